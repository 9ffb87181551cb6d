#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nc/nc_harness.h"

namespace vn::test::nc_path_display_test {
namespace {

class NcDisplay : public NcHarness {
 protected:
  // Appends an element ending at (x, y).
  long long Add(double x, double y, double idou = 0, double kind = 0) {
    f.NcPathKosuu += 1;
    NcPathReDim(f);
    const long long k = f.NcPathKosuu;
    f.NcXSuuchi[k] = x;
    f.NcYSuuchi[k] = y;
    f.NcIdou[k] = idou;
    f.NcShurui[k] = kind;
    f.NcPathKazu = static_cast<float>(k);
    return k;
  }
  void AddArc(double x, double y, double r, double start, double sweep, double kind = 0) {
    const long long k = Add(x, y, 0, kind);
    f.NcHankei[k] = r;
    f.NcKaishiKaku[k] = start;
    f.NcKakudo[k] = sweep;
  }
  // The arcs drawn: start and sweep in degrees.
  std::vector<std::pair<double, double>> Arcs() const {
    std::vector<std::pair<double, double>> out;
    for (const SurfaceCall& c : canvas.CallsOf("AngleArc")) out.push_back({c.args[3], c.args[4]});
    return out;
  }
  void Draw() {
    canvas.ClearCalls();
    NcPathPrint(f);
  }
};

TEST_F(NcDisplay, AnEmptyPathDrawsNothingButZeroesTheTotals) {
  f.NcCutNagasa = 5;
  f.NcKegakiNagasa = 6;
  f.NcOkuriNagasa = 7;
  Draw();
  EXPECT_TRUE(canvas.calls.empty());
  EXPECT_EQ(f.NcCutNagasa, 0);
  EXPECT_EQ(f.NcKegakiNagasa, 0);
  EXPECT_EQ(f.NcOkuriNagasa, 0);
}

TEST_F(NcDisplay, FullCirclesInOneOrTwoArcs) {
  const double q = kPiT / 4;
  const struct {
    const char* what;
    double start, sweep;
    std::vector<std::pair<double, double>> arcs;  // start, sweep in degrees
  } cases[] = {
      {"counter-clockwise from 0", 0, 2 * kPiT, {{0, 360}}},
      {"counter-clockwise from 45", q, 2 * kPiT, {{0, 360}}},
      {"clockwise from 45", q, -2 * kPiT, {{0, 45}, {45, 315}}},
      {"a quarter clockwise from 90", 2 * q, -2 * q, {{0, 90}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NcPathClear(f);
    Add(10 * std::cos(c.start), 10 * std::sin(c.start), 1);
    AddArc(10 * std::cos(c.start + c.sweep), 10 * std::sin(c.start + c.sweep), 10, c.start,
           c.sweep);
    Draw();
    const auto got = Arcs();
    ASSERT_EQ(got.size(), c.arcs.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first, c.arcs[i].first, 1e-4);
      EXPECT_NEAR(got[i].second, c.arcs[i].second, 1e-4);
    }
  }
}

TEST_F(NcDisplay, AStartAngleJustBelowAFullTurnIsStoredAsZero) {
  Add(10, 0, 1);
  AddArc(10, 0, 10, 6.2831850, 2 * kPiT);
  Draw();
  EXPECT_EQ(f.NcKaishiKaku[2], 0);
  ASSERT_EQ(Arcs().size(), 1u);
  EXPECT_NEAR(Arcs()[0].first, 0, 1e-4);
}

TEST_F(NcDisplay, RapidMovesDottedWhiteAndCutsInTheirContoursColour) {
  Add(20, 0, 1);                     // rapid
  AddArc(20, 0, 5, 0, 2 * kPiT, 2);  // a marking circle: blue
  Add(40, 0, 1);                     // rapid
  Add(43, 0, 0, 1);                  // lead-in after the marking: still blue
  Add(43, 10);                       // its contour's first cut: red
  Draw();
  const auto lines = canvas.CallsOf("Line");
  ASSERT_EQ(lines.size(), 2u);
  for (const SurfaceCall& c : lines) {
    EXPECT_EQ(c.color, kWhiteC);
    EXPECT_EQ(c.draw_style, 2);
  }
  EXPECT_EQ(canvas.DrawStyle(), 0);
  const auto arcs = canvas.CallsOf("AngleArc");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].color, 0xFF0000);
  std::vector<std::int32_t> cut_colours;
  for (const SurfaceCall& c : canvas.calls)
    if (c.op == "LineTo" || c.op == "Polyline") cut_colours.push_back(c.color);
  ASSERT_EQ(cut_colours.size(), 2u);
  EXPECT_EQ(cut_colours[0], 0xFF0000);
  EXPECT_EQ(cut_colours[1], 255);
  EXPECT_EQ(f.PenIro, 255);
}

// A path grown part by part and shown after each part, with only the new part drawn, leaves
// what a display of the whole path leaves each time: the canvas, the pen and the hole marker's
// joint. The first lead-in takes the pen the display starts with; when that pen changes between
// the parts the lead-in is drawn anew.
TEST_F(NcDisplay, AGrowingPathShowsAsTheWholePathWould) {
  const std::vector<std::function<void()>> parts = {
      [&] {
        Add(20, 0, 1);
        Add(23, 0, 0, 1);  // the lead-in: the display's starting pen
        Add(23, 10);
        Add(20, 10);
      },
      [&] {
        const long long k = Add(40, 0, 1);
        f.NcAnaBangou[k] = 10;  // to a hole: its marker
        f.NcPathByte[k] = 2;    // the hole's line type: a micro-joint
        Add(55, 0, 1);
        AddArc(55, 0, 5, 0, 2 * kPiT, 2);  // a marking circle: blue
      },
      [&] { Add(23, 5, 1); },  // only a rapid move, back across the first part
      [&] {
        Add(60, 5, 1);
        Add(63, 5, 0, 1);
        Add(21, 5);  // a cut across the first lead-in's part
      },
  };
  struct Shown {
    Image screen, kept;
    std::int32_t pen;
    float joint;
    std::size_t calls;
  };
  auto show = [&](bool grown, bool pen_changes) {
    NcPathClear(f);
    f.NcKishu = NcKishu::Mitsubishi;
    f.Textx->SetText("2");
    f.NcAnaKeiKazu = 1;
    f.NcAnaKei[1] = 10;
    f.NcAnaJouken[1] = 3;
    canvas.Cls();
    canvas.ClearCalls();
    f.NcMJNagasa = 0;
    std::optional<NcPathGrowing> growing;
    if (grown) growing.emplace(f);
    std::vector<Shown> out;
    for (std::size_t p = 0; p < parts.size(); ++p) {
      parts[p]();
      // What the pen is when the part is shown (the conversion's trace leaves its colour).
      f.PenIro = pen_changes && p % 2 == 1 ? kGreenC : kYellowC;
      NcPathPrint(f);
      out.push_back({canvas.ScreenImage(), canvas.PersistentImage(), f.PenIro, f.NcMJNagasa,
                     canvas.calls.size()});
    }
    return out;
  };
  for (bool pen_changes : {false, true}) {
    SCOPED_TRACE(pen_changes ? "the starting pen changes" : "one starting pen");
    const std::vector<Shown> grown = show(true, pen_changes), whole = show(false, pen_changes);
    for (std::size_t p = 0; p < parts.size(); ++p) {
      SCOPED_TRACE(p);
      EXPECT_TRUE(grown[p].screen == whole[p].screen);
      EXPECT_TRUE(grown[p].kept == whole[p].kept);
      EXPECT_EQ(grown[p].pen, whole[p].pen);
      EXPECT_EQ(grown[p].joint, whole[p].joint);
    }
    EXPECT_GT(whole.back().joint, 0);
    // With one starting pen each part after the first draws only itself.
    if (!pen_changes) {
      for (std::size_t p = 1; p < parts.size(); ++p)
        EXPECT_LT(grown[p].calls - grown[p - 1].calls, whole[p].calls - whole[p - 1].calls);
    }
  }
}

TEST_F(NcDisplay, AHoleMarkerHasAGapAsLongAsTheJointOnMitsubishiMachines) {
  const struct {
    const char* joint;
    int code;
    std::uint8_t type;
    double end;
  } cases[] = {
      {"0", 1, 2, 360},
      {"2", 1, 2, 360 - 720 / (10 * kPiT)},
      {"2", 1, 0, 360},
      {"2", 2, 2, 360},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.joint) + " code " + std::to_string(c.code));
    NcPathClear(f);
    f.NcKishu = static_cast<std::uint8_t>(c.code);
    f.Textx->SetText(c.joint);
    f.NcAnaKeiKazu = 1;
    f.NcAnaKei[1] = 10;
    f.NcAnaJouken[1] = 3;
    const long long k = Add(20, 0, 1);
    f.NcAnaBangou[k] = 10;
    f.NcPathByte[k] = c.type;
    Draw();
    const auto arcs = canvas.CallsOf("AngleArc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].color, 0xFF5599);
    EXPECT_NEAR(arcs[0].args[3], 0, 1e-4);
    EXPECT_NEAR(arcs[0].args[4], c.end, 1e-3);
  }
}

}  // namespace
}  // namespace vn::test::nc_path_display_test
