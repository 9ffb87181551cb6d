// The square-to-round transition: its dialog's set-up, remembered values and check, and the two
// pieces of its pattern measured against the rectangle and the circle in space.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::square_to_round_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kMagenta = 0xFF00FF;

// ---- the dialog

using Typed = std::vector<std::pair<int, std::string>>;

const Typed kBase = {{kBoxSD, "300"}, {kBoxD, "200"}, {kBoxH, "400"}, {kBoxS1, "10"},
                     {kBoxS2, "-20"}, {kBoxT, "3"},   {kBoxR1, "150"}};

Typed with(Typed v, const Typed& changes) {
  for (const auto& [box, text] : changes) {
    bool found = false;
    for (auto& [b, t] : v)
      if (b == box) t = text, found = true;
    if (!found) v.emplace_back(box, text);
  }
  return v;
}

// Types the values, puts the count into its box as it is (leaving the box would adjust it) and
// presses the OK button; gives the box with the focus when the dialog stayed open.
std::string check(DialogUser& u, const Typed& typed, const std::string& count) {
  for (const auto& [box, text] : typed) u.type(box, text);
  u.window().TXTBUN->SetText(count);
  u.press("Cmdkakumaru");
  return u.window().form.Visible() ? u.focused() : std::string();
}

TEST(SquareToRoundDialog, TheFirstSetUpShowsItsEightBoxesEmptyButTheCountAndDY) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menukakumaru");
    Form2Window& w = u.window();
    EXPECT_EQ(w.form.Caption(), "角丸");
    EXPECT_EQ(u.dialog().HyoujiSyurui, TenkaiSyurui::SquareToRound);
    const std::pair<int, const char*> shown[] = {
        {kBoxSD, "A 下面の横長"},  {kBoxD, "B 下面の縦長"},   {kBoxH, "H  高さ"},
        {kBoxS1, "DX 横偏芯の値"}, {kBoxS2, "DY 縦偏芯の値"}, {kBoxBun, "分割数"},
        {kBoxT, "板厚"},           {kBoxR1, "D直径"}};
    for (const auto& [n, caption] : shown) {
      EXPECT_TRUE(w.box[n]->Visible()) << n;
      EXPECT_EQ(w.lbl[n]->Caption(), caption);
      EXPECT_EQ(w.box[n]->Text(), n == kBoxBun || n == kBoxS2 ? "0" : "") << n;
    }
    EXPECT_FALSE(w.box[kBoxU1]->Visible());
    EXPECT_FALSE(w.box[kBoxEt]->Visible());
    EXPECT_TRUE(w.ok("Cmdkakumaru")->Visible());
    EXPECT_TRUE(w.buttons_3d.at("Cmd3Dkakumaru")->Visible());
    EXPECT_EQ(u.focused(), "Txtsd");
    auto& rec = dynamic_cast<RecordingSurface&>(w.pct1->surface());
    std::vector<std::string> printed;
    for (const auto& t : rec.CallsOf("Print")) printed.push_back(t.text);
    EXPECT_EQ(
        printed,
        (std::vector<std::string>{
            "A", "B", "DX", "DY", "D", "内径寸法を入力せよ。外径の場合は板厚はマイナスの事　 ",
            "展開図は裏面である。", "板厚無しの角は内寸で丸は板中心の寸法入力が良い"}));
    u.press("Cmdcan");
  });
}

TEST(SquareToRoundDialog, EachTestSendsTheFocusToItsBoxAndTheSmallestValuesPass) {
  struct Case {
    const char* what;
    Typed typed;
    const char* count;
    const char* focus;        // "" when the check passes
    const char* count_after;  // the count's box after the check
  };
  const Case cases[] = {
      {"the base values", kBase, "48", "", "48"},
      {"the largest count", kBase, "400", "", "400"},
      {"the smallest sizes",
       with(kBase, {{kBoxSD, "1"}, {kBoxD, "1"}, {kBoxH, "1"}, {kBoxR1, "1"}}), "48", "", "48"},
      {"offsets beyond the faces", with(kBase, {{kBoxS1, "-900"}, {kBoxS2, "700"}}), "48", "",
       "48"},
      {"A below 1", with(kBase, {{kBoxSD, "0.5"}}), "48", "Txtsd", "48"},
      {"B below 1", with(kBase, {{kBoxD, "0"}}), "48", "txtd", "48"},
      {"H below 1", with(kBase, {{kBoxH, "-3"}}), "48", "txth", "48"},
      {"a count over 400", kBase, "400.5", "TXTBUN", "400.5"},
      {"a count under 48", kBase, "46", "TXTBUN", "46"},
      {"an odd count", kBase, "49", "TXTBUN", "49"},
      {"no count", kBase, "", "TXTBUN", ""},
      {"D below 1", with(kBase, {{kBoxR1, "0.5"}}), "48", "txtr1", "48"},
      {"D no number", with(kBase, {{kBoxR1, "abc"}}), "48", "txtr1", "48"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menukakumaru");
      const std::string focus = check(u, c.typed, c.count);
      EXPECT_EQ(focus, c.focus);
      if (focus.empty()) {
        EXPECT_EQ(s.f->TenkaiOK, -1);
        EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::SquareToRound);
        return;
      }
      EXPECT_EQ(u.window().TXTBUN->Text(), c.count_after);
      EXPECT_EQ(s.f->TenkaiOK, 0);
      EXPECT_NE(s.f->TenkaiSyurui, TenkaiSyurui::SquareToRound);
      u.close();
    });
  }
}

// A missing count is refused with the counts the kind takes and stays missing: nothing is put
// in its place, and pressing OK again refuses it again.
TEST(SquareToRoundDialog, AMissingCountIsRefusedUntilOneIsTyped) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menukakumaru");
    EXPECT_EQ(check(u, kBase, "0"), "TXTBUN");
    EXPECT_EQ(u.window().TXTBUN->Text(), "0");
    u.press("Cmdkakumaru");
    EXPECT_TRUE(u.window().form.Visible());
    EXPECT_EQ(u.focused(), "TXTBUN");
    u.type(kBoxBun, "48");
    u.press("Cmdkakumaru");
    EXPECT_FALSE(u.window().form.Visible());
  });
  ASSERT_EQ(s.shown_messages().size(), 2u);
  for (const ShownMessage& m : s.shown_messages())
    EXPECT_EQ(m.prompt, "分割数は48から400までの偶数を入力してください");
  EXPECT_EQ(s.f->TenkaiBunkatu.Number(), 48);
}

TEST(SquareToRoundDialog, APassedCheckHandsOverTheValuesWithAnEvenCount) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menukakumaru");
    EXPECT_EQ(check(u, with(kBase, {{kBoxT, "-4.5"}}), "48"), "");
  });
  const Form1& f = *s.f;
  EXPECT_EQ(f.TenkaiSD.Number(), 300);
  EXPECT_EQ(f.TenkaiD.Number(), 200);
  EXPECT_EQ(f.TenkaiH.Number(), 400);
  EXPECT_EQ(f.TenkaiS1, 10);
  EXPECT_EQ(f.TenkaiS2.Number(), -20);
  EXPECT_EQ(f.TenkaiItaatu, -4.5);  // outer sizes: the thickness goes over unchanged
  EXPECT_EQ(f.TenkaiPipeR, 150);
  EXPECT_EQ(f.TenkaiBunkatu.Number(), 48);
}

TEST(SquareToRoundDialog, TheValuesComeBackAtTheNextOpeningEvenAfterAFailedCheck) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menukakumaru");
    EXPECT_EQ(check(u, with(kBase, {{kBoxH, "0"}}), "60"), "txth");
    u.close();
  });
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menukakumaru");
    const Form2Window& w = u.window();
    EXPECT_EQ(w.Txtsd->Text(), "300");
    EXPECT_EQ(w.txtd->Text(), "200");
    EXPECT_EQ(w.txth->Text(), "0");
    EXPECT_EQ(w.txts1->Text(), "10");
    EXPECT_EQ(w.txts2->Text(), "-20");
    EXPECT_EQ(w.TxtT->Text(), "3");
    EXPECT_EQ(w.TXTBUN->Text(), "60");
    EXPECT_EQ(w.txtr1->Text(), "150");
    u.press("Cmdcan");
  });
}

TEST(SquareToRoundDialog, The3DButtonSizesTheViewByTheLargestOfAB_H) {
  const struct {
    const char *a, *b, *h;
    double haba;
  } cases[] = {{"300", "200", "400", 400}, {"300", "500", "400", 500}, {"600", "500", "400", 600}};
  for (const auto& c : cases) {
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menukakumaru");
      for (const auto& [box, text] : with(kBase, {{kBoxSD, c.a}, {kBoxD, c.b}, {kBoxH, c.h}}))
        u.type(box, text);
      u.window().TXTBUN->SetText("48");
      u.press("Cmd3Dkakumaru");
      EXPECT_TRUE(u.window().form.Visible());
      EXPECT_EQ(s.f->TenkaiOK, -1);
      EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::SquareToRound);
      u.close();
    });
    EXPECT_EQ(s.f->Rittai3DHaba.Number(), c.haba) << c.a << " " << c.b << " " << c.h;
  }
}

// ---- the pattern

struct Transition {
  double A, B, H, DX, DY, D, T;
  int N;
  std::string name() const {
    return "A " + FormatGeneral(A) + " B " + FormatGeneral(B) + " H " + FormatGeneral(H) + " DX " +
           FormatGeneral(DX) + " DY " + FormatGeneral(DY) + " D " + FormatGeneral(D) + " T " +
           FormatGeneral(T) + " N " + std::to_string(N);
  }
};

void develop(Scenario& s, const Transition& t) {
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("menukakumaru");
    const Typed typed = {{kBoxSD, FormatGeneral(t.A)},  {kBoxD, FormatGeneral(t.B)},
                         {kBoxH, FormatGeneral(t.H)},   {kBoxS1, FormatGeneral(t.DX)},
                         {kBoxS2, FormatGeneral(t.DY)}, {kBoxT, FormatGeneral(t.T)},
                         {kBoxR1, FormatGeneral(t.D)}};
    ASSERT_EQ(check(u, typed, std::to_string(t.N)), "") << t.name();
  });
}

// The solid at the plate's mid-surface: each size grows by half the thickness over the cosine of
// the slope of the faces it bounds (the diameter by the mean of them).
struct Solid {
  double A, B, R;
  P3 corner[4];  // K1 (+x +y), K2 (-x +y), K3 (+x -y), K4 (-x -y)
  P3 circle(int k, double phi) const {
    const double sx = k == 0 || k == 2 ? 1 : -1, sy = k < 2 ? 1 : -1;
    return {sx * R * std::sin(phi), sy * R * std::cos(phi), H};
  }
  double H;
};

Solid solid_of(const Transition& t) {
  const double r = t.D / 2;
  auto cosine = [&](double run) { return t.H / std::hypot(run, t.H); };
  const double cx = cosine(t.A / 2 + t.DX - r) + cosine(t.A / 2 - t.DX - r);
  const double cy = cosine(t.B / 2 + t.DY - r) + cosine(t.B / 2 - t.DY - r);
  Solid s{};
  s.A = t.A + t.T / 2 * cx;
  s.B = t.B + t.T / 2 * cy;
  s.R = (t.D + t.T / 2 * (cx + cy) / 2) / 2;
  s.H = t.H;
  s.corner[0] = {t.DX + s.A / 2, t.DY + s.B / 2, 0};
  s.corner[1] = {t.DX - s.A / 2, t.DY + s.B / 2, 0};
  s.corner[2] = {t.DX + s.A / 2, t.DY - s.B / 2, 0};
  s.corner[3] = {t.DX - s.A / 2, t.DY - s.B / 2, 0};
  return s;
}

double length(const PatternLine& l) { return std::hypot(l.x2 - l.x1, l.y2 - l.y1); }

TEST(SquareToRound, EveryFoldLineSeamAndEdgeHasItsLengthInSpace) {
  const Transition cases[] = {
      {300, 200, 400, 10, -20, 150, 3, 48},
      {500, 300, 250, -60, 40, 220, 0, 50},    // a quarter of odd divisions
      {200, 200, 300, 0, 0, 200, -6, 64},      // outer sizes
      {400, 260, 150, 180, -150, 120, 2, 96},  // the circle beyond the rectangle's middle
      {120, 80, 500, 0, 35, 300, 0, 400},      // a circle wider than the rectangle
  };
  for (const Transition& t : cases) {
    SCOPED_TRACE(t.name());
    Scenario s;
    develop(s, t);
    Form1& f = *s.f;
    const Solid m = solid_of(t);
    const int q = t.N / 2;
    const double theta = 2 * kPiTrue / (2 * t.N);

    // Magenta: each piece's height line, then one fan after the other, every second circle
    // point from the triangle's apex on.
    const Pattern mg = PatternOf(f, kMagenta);
    const int per_fan = q / 2 + 1;
    ASSERT_EQ(mg.lines.size(), static_cast<size_t>(2 * (1 + 2 * per_fan)));
    const double lift = t.H / 2;
    const double height[2] = {std::hypot(m.B / 2 + t.DY - m.R, t.H),
                              std::hypot(m.B / 2 - t.DY - m.R, t.H)};
    for (int piece = 0; piece < 2; ++piece) {
      const size_t first = piece * (1 + 2 * per_fan);
      EXPECT_NEAR(length(mg.lines[first]), height[piece], 1e-9) << "height line " << piece;
      for (int fan = 0; fan < 2; ++fan) {
        const int k = 2 * piece + fan;
        const double u = fan == 0 ? -(m.A / 2 + t.DX) : m.A / 2 - t.DX;
        for (int j = 0; j < per_fan; ++j) {
          const PatternLine& l = mg.lines[first + 1 + fan * per_fan + j];
          // From the corner, whichever way round the line was stored.
          const double y0 = piece == 0 ? 0 : lift;
          EXPECT_LT(std::min(std::hypot(l.x1 - u, l.y1 - y0), std::hypot(l.x2 - u, l.y2 - y0)),
                    1e-9);
          EXPECT_NEAR(length(l), Distance(m.corner[k], m.circle(k, 2 * j * theta)), 1e-9)
              << "corner " << k + 1 << " point " << 2 * j;
        }
      }
    }

    // Yellow: the two A sides, four half B sides, four seams from the middles of the B sides to
    // the circle, and the circle itself, developed into the curved edges.
    const double seam_p = Distance({t.DX + m.A / 2, t.DY, 0}, {m.R, 0, t.H});
    const double seam_m = Distance({t.DX - m.A / 2, t.DY, 0}, {-m.R, 0, t.H});
    const Pattern y = PatternOf(f, kYellow);
    int seams_p = 0, seams_m = 0, halves = 0;
    for (const PatternLine& l : y.lines) {
      if (std::abs(length(l) - seam_p) < 1e-9) ++seams_p;
      if (std::abs(length(l) - seam_m) < 1e-9) ++seams_m;
      if (std::abs(length(l) - m.B / 2) < 1e-9) ++halves;
    }
    EXPECT_GE(seams_p, 2);
    EXPECT_GE(seams_m, 2);
    EXPECT_GE(halves, 4);
    const double straight = 2 * m.A + 2 * m.B + 2 * seam_p + 2 * seam_m;
    const double curved = y.length() - straight;
    // The edges pass through points one division of arc apart; arcs over two of them make the
    // curve a little longer than its chords.
    EXPECT_NEAR(curved, 2 * kPiTrue * m.R, 2 * kPiTrue * m.R * theta * theta);

    const std::vector<TracedChain> chains = TraceOutlines(f, kYellow);
    ASSERT_EQ(chains.size(), 2u);
    for (const TracedChain& c : chains) EXPECT_TRUE(c.closed);
    std::string where;
    EXPECT_TRUE(AllFinite(f, &where)) << where;
  }
}

bool has_point(const std::vector<std::pair<double, double>>& pts, double x, double y) {
  for (const auto& [px, py] : pts)
    if (std::hypot(px - x, py - y) < 1e-6) return true;
  return false;
}

TEST(SquareToRound, ACentredSquareGivesTwoCongruentPiecesSymmetricAboutTheirHeightLines) {
  Scenario s;
  const Transition t{300, 300, 250, 0, 0, 180, 0, 48};
  develop(s, t);
  Form1& f = *s.f;
  for (std::int32_t colour : {kYellow, kMagenta}) {
    const PatternSample sample = SampleOf(PatternOf(f, colour));
    std::vector<std::pair<double, double>> upper, lower;
    for (const auto& p : sample.points) (p.second > t.H / 4 ? upper : lower).push_back(p);
    ASSERT_FALSE(lower.empty());
    EXPECT_EQ(upper.size(), lower.size());
    for (const auto& [x, yv] : lower) {
      EXPECT_TRUE(has_point(lower, -x, yv)) << x << " " << yv;
      EXPECT_TRUE(has_point(upper, x, t.H / 2 - yv)) << x << " " << yv;
    }
  }
}

}  // namespace
}  // namespace vn::test::square_to_round_test
