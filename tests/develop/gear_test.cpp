// The spur gear pair: the dialog's live calculations, measured against the gear relations
// (centre distance, working pressure angle and profile shift), its check, and the drawn pair,
// measured as geometry: involute flanks, rack-cut roots, meshing without overlap, closed
// outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "develop/dialog/form2.h"
#include "develop/kind_table.h"
#include "develop/plates/gear_tooth.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::gear_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kCyan = 0xFFFF00;
const double kAlpha = 20 * kPiTrue / 180;

double inv(double a) { return std::tan(a) - a; }
double value(const TextBox* b) { return std::stod(b->Text().empty() ? "0" : b->Text()); }

// The pair typed in as a user does: module, the tooth counts (which write the standard centre
// distance), then the centre distance with Enter.
void type_pair(DialogUser& u, const std::string& m, const std::string& z1, const std::string& z2,
               const std::string& a) {
  u.choose("mnuGear");
  u.type(kBoxSD, m);
  u.type(kBoxD, z1);
  u.type(kBoxH, z2);
  u.type(kBoxU1, a);
}

// ---- the dialog

TEST(GearDialog, TheFirstSetUpShowsItsBoxesAndTheRatioOne) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnuGear");
    Form2Window& w = u.window();
    EXPECT_EQ(w.form.Caption(), "歯車");
    const std::vector<std::pair<int, std::string>> captions = {
        {kBoxSD, "m モジュール"},   {kBoxD, "Z1 小歯車歯数"}, {kBoxH, "Z2 大歯車歯数"},
        {kBoxU1, "a 中心距離"},     {kBoxU2, "i 速度比"},     {kBoxS1, "小歯車転位係数"},
        {kBoxS2, "大歯車転位係数"}, {kBoxBun, "圧力角"}};
    for (const auto& [n, caption] : captions) {
      EXPECT_TRUE(w.box[n]->Visible()) << n;
      EXPECT_EQ(w.lbl[n]->Caption(), caption);
    }
    EXPECT_FALSE(w.TxtT->Visible());
    EXPECT_FALSE(w.txtet->Visible());
    EXPECT_TRUE(w.ok("CmdGear")->Visible());
    for (auto& [name, b] : w.buttons_3d) EXPECT_FALSE(b->Visible()) << name;
    const std::vector<std::string> texts = {"", "", "", "", "1", "0", "0", "20"};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(w.box[n]->Text(), texts[n - 1]) << n;
    EXPECT_EQ(u.focused(), "Txtsd");
    u.close();
  });
}

TEST(GearDialog, EnterStepsFillTheRatioAndTheStandardCentreDistance) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnuGear");
    Form2Window& w = u.window();
    u.type(kBoxSD, "0");  // no module: the focus stays
    EXPECT_EQ(u.focused(), "Txtsd");
    u.type(kBoxSD, "2.5");  // a module between whole numbers is taken as typed
    EXPECT_EQ(u.focused(), "txtd");
    u.type(kBoxD, "20");
    EXPECT_EQ(u.focused(), "txth");
    u.type(kBoxH, "40");
    EXPECT_EQ(w.txtu2->Text(), "0.5");
    EXPECT_EQ(w.txtu1->Text(), "75");  // the standard distance 2.5 x (20 + 40) / 2
    EXPECT_EQ(u.focused(), "txtu1");
    u.type(kBoxU1, "60");
    EXPECT_EQ(w.TXTBUN->Text(), "0");
    EXPECT_EQ(u.focused(), "txtu1");
    u.type(kBoxU1, "75");
    EXPECT_EQ(u.focused(), "txtu2");
    // The ratio gives the tooth counts of an unshifted pair: 2 x 75 / 2.5 = 60 teeth in all,
    // 12 and 48 for the ratio 1 : 4.
    u.type(kBoxU2, "0.25");
    EXPECT_EQ(w.txtd->Text(), "12");
    EXPECT_EQ(w.txth->Text(), "48");
    EXPECT_EQ(u.focused(), "txts1");
    // A small module walks the same cycle: 0.1 x (20 + 40) / 2 = 3.
    u.type(kBoxSD, "0.1");
    EXPECT_EQ(u.focused(), "txtd");
    u.type(kBoxD, "20");
    u.type(kBoxH, "40");
    EXPECT_EQ(w.txtu1->Text(), "3");
    u.close();
  });
}

TEST(GearDialog, TheCentreDistanceGivesShiftsThatSatisfyTheGearRelations) {
  struct Case {
    const char *m, *z1, *z2, *a;
  };
  const Case cases[] = {{"2", "20", "40", "60"},      {"2", "20", "40", "61"},
                        {"3", "12", "31", "66"},      {"1.5", "17", "17", "25"},
                        {"5", "40", "90", "320"},     {"2", "20", "40", "58.5"},
                        {"1", "1000", "1000", "1003"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m) + " " + c.z1 + " " + c.z2 + " " + c.a);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      type_pair(u, c.m, c.z1, c.z2, c.a);
      Form2Window& w = u.window();
      const double m = std::stod(c.m), z1 = std::stod(c.z1), z2 = std::stod(c.z2);
      const double a = std::stod(c.a), zs = z1 + z2;
      const double y = value(w.TxtT), aw = value(w.TXTBUN) * kPiTrue / 180;
      const double x1 = value(w.txts1), x2 = value(w.txts2);
      EXPECT_NEAR(y, a / m - zs / 2, 1e-12);
      EXPECT_NEAR(a, zs * m * std::cos(kAlpha) / (2 * std::cos(aw)), 1e-9 * a);
      // The shifts are rounded to five decimals each.
      EXPECT_NEAR(inv(aw), inv(kAlpha) + 2 * std::tan(kAlpha) * (x1 + x2) / zs,
                  2e-5 * 2 * std::tan(kAlpha) / zs);
      EXPECT_NEAR(x1 * z1, x2 * z2, 1e-5 * (z1 + z2));  // in inverse proportion to the counts
      EXPECT_EQ(u.focused(), "txtu2");
      u.close();
    });
  }
}

TEST(GearDialog, ACentreDistanceAtTheContactLimitShowsNoPressureAngle) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    // 30 x 2 x cos 20 = 56.38: at and below it no working pressure angle exists.
    for (const char* a : {"56.3", "40"}) {
      SCOPED_TRACE(a);
      type_pair(u, "2", "20", "40", a);
      Form2Window& w = u.window();
      EXPECT_EQ(w.TXTBUN->Text(), "0");
      EXPECT_EQ(w.Lblstatus->Caption(), "転位係数が小さすぎる");
      EXPECT_EQ(u.focused(), "txtu1");
      u.press("CmdGear");
      EXPECT_EQ(w.Lblstatus->Caption(), "転位係数が小さすぎる");
      EXPECT_EQ(u.focused(), "txtu1");
      EXPECT_TRUE(w.form.Visible());
    }
    // A negative shift whose one-module steps down from 57.6 jump past the contact limit
    // 56.38 ends there, with no working pressure angle.
    type_pair(u, "2", "20", "40", "60");
    u.type(kBoxS2, "-0.4");
    EXPECT_EQ(u.window().TXTBUN->Text(), "0");
    EXPECT_EQ(u.window().Lblstatus->Caption(), "転位係数が小さすぎる");
    EXPECT_EQ(u.focused(), "txtu1");
    u.close();
  });
  EXPECT_EQ(s.f->TenkaiOK, 0);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(s.f->SenSaigo, 0);
}

TEST(GearDialog, ATypedShiftFindsTheCentreDistanceThatGivesIt) {
  struct Case {
    int box;  // the shift typed
    const char* shift;
    double sum;  // x1 + x2 the search must reach
    const char* focus;
  };
  const Case cases[] = {{kBoxS1, "0.5", 0.75, "txts2"},
                        {kBoxS2, "0.25", 0.75, "Txtsd"},
                        {kBoxS1, "-0.2", -0.3, "txts2"},
                        {kBoxS2, "-0.15", -0.45, "Txtsd"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shift);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      type_pair(u, "2", "20", "40", "60");
      Form2Window& w = u.window();
      u.type(c.box, c.shift);
      const double a = value(w.txtu1), aw = value(w.TXTBUN) * kPiTrue / 180;
      const double x1 = value(w.txts1), x2 = value(w.txts2);
      EXPECT_NEAR(x1 + x2, c.sum, 1e-5 + 1e-12);
      EXPECT_NEAR(x2, x1 * 20 / 40, 1e-5);
      EXPECT_NEAR(a, 60 * 2 * std::cos(kAlpha) / (2 * std::cos(aw)), 1e-9);
      EXPECT_NEAR(inv(aw), inv(kAlpha) + 2 * std::tan(kAlpha) * c.sum / 60, 1e-5 * 2 * 0.364 / 60);
      // A positive shift lies between the standard centre distance and that moved by the whole
      // shift; a negative one below the standard distance.
      if (c.sum > 0) {
        EXPECT_GT(a, 60);
        EXPECT_LT(a, 60 + 2 * c.sum);
      } else {
        EXPECT_LT(a, 60);
      }
      EXPECT_EQ(u.focused(), c.focus);
      u.close();
    });
  }
}

TEST(GearDialog, ASearchThatCannotReachItsShiftEndsWithTheBoxesOfItsLastStep) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    type_pair(u, "2", "20", "40", "60");
    Form2Window& w = u.window();
    // A shift so large that the centre distance's last digit moves the shift sum by more than
    // the search's tolerance.
    u.type(kBoxS1, "1E12");
    const double a = value(w.txtu1);
    EXPECT_GT(a, 60);
    EXPECT_LE(a, 60 + 2 * 1.5e12);
    EXPECT_NEAR(value(w.TxtT), a / 2 - 30, 1e-3);  // y written from the last centre distance
    EXPECT_GT(value(w.TXTBUN), 20);
    EXPECT_LT(value(w.TXTBUN), 90);
    u.close();
  });
}

TEST(GearDialog, LiveCalculationsLeaveTheBoxesAloneWithoutPositiveValues) {
  struct Case {
    const char *m, *z1, *z2;
  };
  const Case cases[] = {{"2", "-20", "40"}, {"2", "20", "-40"}, {"2", "20", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.z1) + " " + c.z2);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("mnuGear");
      Form2Window& w = u.window();
      u.type(kBoxSD, c.m);
      u.type(kBoxD, c.z1);
      u.type(kBoxH, c.z2);
      u.type(kBoxU1, "60");
      EXPECT_EQ(w.TXTBUN->Text(), "20");
      EXPECT_EQ(w.TxtT->Text(), "0");
      u.type(kBoxS1, "0.5");
      EXPECT_EQ(w.TXTBUN->Text(), "20");
      EXPECT_EQ(w.txtu1->Text(), "60");
      u.close();
    });
  }
}

TEST(GearDialog, LeavingThePressureAngleKeepsItAsWritten) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnuGear");
    Form2Window& w = u.window();
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"21.3", "21.3"}, {"20.5", "20.5"}, {"7", "7"}, {"20+1.5", "21.5"}}) {
      u.type(kBoxBun, typed);
      EXPECT_EQ(u.focused(), "TXTBUN");  // not in the Enter cycle
      u.focus(w.Txtsd);
      EXPECT_EQ(w.TXTBUN->Text(), kept) << typed;
    }
    u.close();
  });
}

// The values set straight into the boxes, as typed without Enter, then the gear button.
struct CheckRun {
  const char *m, *z1, *z2, *a, *x1, *x2, *aw, *y;
};
struct CheckResult {
  std::string focus;  // "" when the dialog closed
  std::int16_t ok = 0;
  std::vector<std::string> messages;
};

CheckResult run_check(const CheckRun& r) {
  Scenario s;
  const TenkaiGenerator none = ReplaceTenkaiGenerator(TenkaiSyurui::Gear, [](Form1&) {});
  CheckResult out;
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("mnuGear");
    Form2Window& w = u.window();
    const char* texts[] = {r.m, r.z1, r.z2, r.a, "0.5", r.x1, r.x2, r.aw, r.y};
    for (int n = 1; n <= 9; ++n) w.box[n]->SetText(texts[n - 1]);
    u.press("CmdGear");
    if (w.form.Visible()) {
      out.focus = u.focused();
      u.close();
    }
  });
  ReplaceTenkaiGenerator(TenkaiSyurui::Gear, none);
  out.ok = s.f->TenkaiOK;
  for (const ShownMessage& m : s.ui.messages) out.messages.push_back(m.prompt);
  return out;
}

TEST(GearCheck, BoundsSendTheFocusToTheirBox) {
  struct Case {
    CheckRun run;
    const char* focus;
    bool tip_message = false;  // past the bounds, the tip is too thin
  };
  const Case cases[] = {
      {{"2", "20", "40", "60", "0", "0", "20", "0"}, ""},
      {{"0.09", "20", "40", "60", "0", "0", "20", "0"}, "Txtsd"},
      {{"2", "4", "40", "60", "0", "0", "20", "0"}, "txtd"},
      {{"2", "20", "4", "60", "0", "0", "20", "0"}, "txth"},
      {{"2", "20", "40", "0.99", "0", "0", "20", "0"}, "txtu1"},
      {{"2", "1001", "40", "60", "0", "0", "20", "0"}, "txtd"},
      {{"2", "20", "1001", "60", "0", "0", "20", "0"}, "txth"},
      {{"2", "1000", "1000", "2000", "0", "0", "20", "0"}, ""},
      {{"2", "5", "5", "1", "0", "0", "20", "0"}, ""},
      {{"0.1", "20", "40", "3", "0", "0", "20", "0"}, ""},  // the smallest module is usable
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.run.m) + " " + c.run.z1 + " " + c.run.z2 + " " + c.run.a);
    const CheckResult r = run_check(c.run);
    EXPECT_EQ(r.focus, c.focus);
    EXPECT_EQ(r.ok, std::string(c.focus).empty() ? -1 : 0);
    EXPECT_EQ(r.messages.size(), c.tip_message ? 1u : 0u);
  }
}

TEST(GearCheck, UnusableTeethAreRefusedWithTheirGearsMessage) {
  const std::string small = "小歯車の歯先幅が尖りすぎ中心距離を少なくせよ";
  const std::string large = "大歯車の歯先幅が尖りすぎ。中心距離を短くせよ";
  struct Case {
    CheckRun run;
    std::string message;
  };
  const Case cases[] = {
      // The tip thickness of a shifted gear falls below 0.2.
      {{"2", "20", "40", "60", "1.5", "0", "20", "0"}, small},
      {{"2", "40", "20", "60", "0", "1.5", "20", "0"}, large},
      // The other gear's shift takes the tip circle inside the base circle.
      {{"2", "20", "40", "60", "0", "3", "20", "0"}, small},
      {{"2", "200", "20", "220", "1.7", "0", "20", "0"}, large},
      // The root circle reaches the tip circle.
      {{"10", "300", "300", "3000", "1.5", "1", "20", "0"}, small},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.run.x1) + " " + c.run.x2);
    const CheckResult r = run_check(c.run);
    EXPECT_EQ(r.focus, "txts1");
    EXPECT_EQ(r.ok, 0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], c.message);
  }
}

// The tip thickness is measured in modules: a pair has the same teeth, only larger, at every
// module, and so the same verdict. For 20 teeth the tip is 0.695 modules thick unshifted, 0.233
// with a shift of 0.9 and 0.164 with a shift of 1 (da (pi / 2z + 2x tan 20 / z + inv 20 - inv aa),
// worked out apart from the program); the thinnest tip taken is 0.2 modules.
TEST(GearCheck, TheTipTestScalesWithTheModule) {
  const std::string small = "小歯車の歯先幅が尖りすぎ中心距離を少なくせよ";
  const std::string large = "大歯車の歯先幅が尖りすぎ。中心距離を短くせよ";
  struct Case {
    const char *z1, *z2, *x1, *x2;
    std::string refusal;  // empty: accepted
  };
  const Case cases[] = {
      {"20", "40", "0", "0", ""},
      {"20", "40", "0.9", "0", ""},
      {"20", "40", "1", "0", small},
      {"40", "20", "0", "1", large},
  };
  for (const char* m : {"0.1", "0.25", "1", "2.5", "10"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string("m ") + m + " z " + c.z1 + "/" + c.z2 + " x " + c.x1 + "/" + c.x2);
      const std::string a = std::to_string(std::stod(m) * 30 + 1);
      const CheckResult r = run_check({m, c.z1, c.z2, a.c_str(), c.x1, c.x2, "20", "0"});
      EXPECT_EQ(r.ok, c.refusal.empty() ? -1 : 0);
      ASSERT_EQ(r.messages.size(), c.refusal.empty() ? 0u : 1u);
      if (!c.refusal.empty()) {
        EXPECT_EQ(r.messages[0], c.refusal);
      }
    }
  }
}

TEST(GearCheck, TheDialogRemembersThePairButNotItsShifts) {
  Scenario s;
  const TenkaiGenerator none = ReplaceTenkaiGenerator(TenkaiSyurui::Gear, [](Form1&) {});
  RunDevelopDialog(s, [](DialogUser& u) {
    type_pair(u, "2", "20", "40", "61");
    u.press("CmdGear");
  });
  EXPECT_EQ(s.f->TenkaiOK, -1);
  EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::Gear);
  EXPECT_DOUBLE_EQ(s.f->TenkaiSD, 2);
  EXPECT_DOUBLE_EQ(s.f->TenkaiU1, 61);
  EXPECT_NEAR(s.f->TenkaiItaatu, 0.5, 1e-12);
  EXPECT_GT(s.f->TenkaiBunkatu.Number(), 20);
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnuGear");
    Form2Window& w = u.window();
    const std::vector<std::string> texts = {"2", "20", "40", "61", "0.5", "0", "0", "20"};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(w.box[n]->Text(), texts[n - 1]) << n;
    u.close();
  });
  ReplaceTenkaiGenerator(TenkaiSyurui::Gear, none);
}

// ---- the drawn pair

void draw_pair(Scenario& s, const std::string& m, const std::string& z1, const std::string& z2,
               const std::string& a, const std::string& x1 = "") {
  RunDevelopDialog(s, [&](DialogUser& u) {
    type_pair(u, m, z1, z2, a);
    if (!x1.empty()) u.type(kBoxS1, x1);
    u.press("CmdGear");
  });
  ASSERT_EQ(s.f->TenkaiOK, -1);
}

bool has_circle(const Pattern& p, double cx, double r, int line_type) {
  for (const PatternArc& c : p.arcs)
    if (std::abs(c.cx - cx) < 1e-9 && std::abs(c.cy) < 1e-9 && std::abs(c.r - r) < 1e-9 &&
        c.line_type == line_type && c.start == 0 && c.end == 360)
      return true;
  return false;
}

TEST(GearPair, StandardPairDataTextsAndPlacement) {
  Scenario s;
  draw_pair(s, "2", "20", "40", "60");
  EXPECT_EQ(s.prompt(),
            "モジュール 2  中心距離 60  速度比 0.5  かみあい圧力角 20\r\n 中心距離修正係数 0"
            "　噛み合い長さ 9.654  噛み合い率 1.635\r\nZ1の歯先円　44 z2の歯先円 84  z1の基礎円 "
            "37.588  z2の基礎円 75.176");
  Form1& f = *s.f;
  ASSERT_EQ(f.JMojiKazu, 8);
  const std::vector<std::string> texts = {"モジュール　2",    "歯数 20",         "転位係数 0",
                                          "噛合ピッチ円 φ40", "モジュール　2",   "歯数 40",
                                          "転位係数 0",       "噛合ピッチ円 φ80"};
  for (int k = 0; k < 8; ++k) {
    const JMojiRecord& t = f.JMojiTable[k + 1];
    EXPECT_EQ(t.Text, texts[k]);
    EXPECT_DOUBLE_EQ(t.Takasa, 2);
    EXPECT_NEAR(t.X, k < 4 ? -10 : 50, 1e-12);
    EXPECT_NEAR(t.Y, 6 - 2.4 * (k % 4), 1e-12);
    EXPECT_EQ(t.Kakudo, 0);
  }
  // Reference circles: pitch and base, no working pitch circle without shift.
  const Pattern white = PatternOf(f, 0xFFFFFF);
  EXPECT_EQ(white.arcs.size(), 4u);
  EXPECT_TRUE(has_circle(white, 0, 20, 3));
  EXPECT_TRUE(has_circle(white, 0, 18.794, 2));
  EXPECT_TRUE(has_circle(white, 60, 40, 3));
  EXPECT_TRUE(has_circle(white, 60, 37.588, 2));
  // Gear 2's centre lines cross at (60, 0), one along 184.5 degrees.
  const Pattern cyan = PatternOf(f, kCyan);
  ASSERT_EQ(cyan.lines.size(), 4u);
  const double t = 184.5 * kPiTrue / 180;
  bool along = false;
  for (const PatternLine& l : cyan.lines) {
    EXPECT_EQ(l.line_type, 3);
    const double mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
    const double cross = (l.x2 - l.x1) * std::sin(t) - (l.y2 - l.y1) * std::cos(t);
    if (std::abs(mx - 60) < 1e-9 && std::abs(my) < 1e-9 && std::abs(cross) < 1e-9) along = true;
  }
  EXPECT_TRUE(along);
  // Gear 2's tooth 0 points along 184.5 degrees: its tip arc passes (60 + 42 cos, 42 sin).
  const double tx = 60 + 42 * std::cos(t), ty = 42 * std::sin(t);
  bool tip = false;
  for (const PatternArc& c : PatternOf(f, kRed).arcs)
    tip = tip || std::abs(std::hypot(tx - c.cx, ty - c.cy) - c.r) < 1e-9;
  EXPECT_TRUE(tip);
  std::string where;
  EXPECT_TRUE(AllFinite(f, &where)) << where;
}

// ---- one tooth, as geometry

// The polar angle of a point on the involute of base radius rb at radius rho, up to a constant.
double involute_angle(double rb, double rho) { return inv(std::acos(std::min(1.0, rb / rho))); }

struct ToothCase {
  double m, z, x, aw;
  bool fillet;  // the tool's tip line inside the involute's start
  int steps;
};

GearTooth tooth_of(const ToothCase& c) {
  const double r = c.z * c.m / 2, rb = std::floor(1000 * r * std::cos(kAlpha) + 0.5) / 1000;
  const double ra = std::floor(1000 * (r + c.m + c.x * c.m) + 0.5) / 1000;
  return HagataTooth(static_cast<int>(c.z), c.m, ra, r, rb, c.x, c.aw);
}

TEST(GearTooth, FlanksAreInvolutesOfTheBaseCircleDownToTheRoot) {
  const ToothCase cases[] = {{2, 20, 0, 20, true, 20},    {2, 42, 0, 20, false, 20},
                             {2, 100, 0, 20, false, 40},  {2, 12, 0.4, 21.5, true, 20},
                             {5, 30, -0.3, 19, true, 20}, {1, 1000, 0, 20, false, 320}};
  for (const ToothCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.z) + " " + std::to_string(c.x));
    const GearTooth g = tooth_of(c);
    const double r = c.z * c.m / 2, rb = std::floor(1000 * r * std::cos(kAlpha) + 0.5) / 1000;
    EXPECT_EQ(g.tool_tip_inside, c.fillet);
    EXPECT_EQ(g.steps, c.steps);
    const int last = g.flank_last;
    ASSERT_EQ(g.outline.size(), static_cast<size_t>(2 * last + 3));
    // The tip sample lies on the tip circle; from there inwards every sample of the involute
    // keeps the involute's polar angle, and the flank below it is the tool's root.
    const Vec2 tip = g.outline[last];
    const double rho_tip = std::hypot(tip.x, tip.y);
    int run = 0;
    double lowest = rho_tip;
    for (int q = last - 1; q >= 0; --q) {
      const Vec2 p = g.outline[q];
      const double rho = std::hypot(p.x, p.y);
      const double expect = involute_angle(rb, rho_tip) - involute_angle(rb, rho);
      const double got = std::atan2(tip.y, tip.x) - std::atan2(p.y, p.x);
      if (std::abs(got - expect) > 1e-9) break;
      ++run;
      lowest = rho;
    }
    EXPECT_GE(run, 8);
    const double root = r + c.m * c.x - 1.25 * c.m;
    if (c.fillet) {
      // Below the involute the flank is the path of the tool's tip corner (dx, dy) off the
      // tool's reference point as the tool rolls on the pitch circle: turned back by the roll
      // angle t, a point sits at (r + dx, r t + dy). The topmost may be the crossing instead.
      const double dx = c.m * c.x - 1.25 * c.m;
      const double dy = kPiTrue * c.m / 4 - 1.25 * c.m * std::tan(kAlpha) + 0.01;
      for (int q = 0; q < last - run - 1; ++q) {
        const double turn = kPiTrue / c.z;  // the root belongs to the space below the tooth
        const Vec2 p = g.outline[q];
        const Vec2 u{p.x * std::cos(turn) - p.y * std::sin(turn),
                     p.x * std::sin(turn) + p.y * std::cos(turn)};
        const double rho = std::hypot(u.x, u.y), psi = std::atan2(u.y, u.x);
        double best = 1e300;
        for (double sgn : {-1.0, 1.0}) {
          const double t = sgn * std::acos(std::min(1.0, (r + dx) / rho)) - psi;
          const double y = u.x * std::sin(t) + u.y * std::cos(t);
          best = std::min(best, std::abs(y - (r * t + dy)));
        }
        EXPECT_LT(best, 1e-9) << q;
      }
      EXPECT_LT(lowest, rho_tip);
    } else {
      EXPECT_NEAR(g.outline[0].x, root, 1e-9);  // the flank starts on the tool's tip line
      EXPECT_LE(last - run, 2);                 // only the start and a midpoint are not samples
    }
    for (int q = 0; q <= last; ++q) {
      EXPECT_NEAR(g.outline[2 * last + 2 - q].x, g.outline[q].x, 0);
      EXPECT_NEAR(g.outline[2 * last + 2 - q].y, -g.outline[q].y, 0);
    }
    EXPECT_NEAR(g.outline[last + 1].x, rho_tip, 1e-12);
  }
}

TEST(GearTooth, ASmallUnshiftedGearHasAFilletChordAndTwentyNineArcsATooth) {
  Scenario s;
  draw_pair(s, "2", "20", "40", "60");
  const Pattern yellow = PatternOf(*s.f, kYellow);
  // Each tooth space is closed by a chord on the root radius 17.5, half length
  // pi/2 - 2.5 tan 20 + 0.01.
  int chords = 0;
  const double half = kPiTrue / 2 - 2.5 * std::tan(kAlpha) + 0.01;
  for (const PatternLine& l : yellow.lines) {
    const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    if (std::abs(len - 2 * half) > 1e-9) continue;
    EXPECT_NEAR(std::hypot((l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2), 17.5, 1e-9);
    ++chords;
  }
  EXPECT_EQ(chords, 20);
  EXPECT_NEAR(half, 0.671, 0.0005);
  EXPECT_EQ(yellow.arcs.size() + yellow.lines.size(), 20u * 29 + 20);
}

// ---- meshing

// A pattern of one colour as closed polygons: arcs flattened into short chords.
struct Polygon {
  std::vector<std::pair<Vec2, Vec2>> edges;
};
Polygon flatten(const Pattern& p) {
  Polygon poly;
  for (const PatternLine& l : p.lines) poly.edges.push_back({{l.x1, l.y1}, {l.x2, l.y2}});
  for (const PatternArc& a : p.arcs) {
    double sweep = a.end - a.start;
    if (sweep <= 0) sweep += 360;
    const int n = 24;
    Vec2 prev{a.sx, a.sy};
    for (int k = 1; k <= n; ++k) {
      const double t = (a.start + sweep * k / n) * kPiTrue / 180;
      const Vec2 q =
          k == n ? Vec2{a.ex, a.ey} : Vec2{a.cx + a.r * std::cos(t), a.cy + a.r * std::sin(t)};
      poly.edges.push_back({prev, q});
      prev = q;
    }
  }
  return poly;
}
bool inside(const Polygon& poly, Vec2 p) {
  bool in = false;
  for (const auto& [a, b] : poly.edges)
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  return in;
}
double distance(const Polygon& poly, Vec2 p) {
  double d = 1e300;
  for (const auto& [a, b] : poly.edges) {
    const Vec2 ab = b - a;
    const double l2 = dot(ab, ab);
    const double t = l2 == 0 ? 0 : std::clamp(dot(p - a, ab) / l2, 0.0, 1.0);
    d = std::min(d, std::hypot(p.x - a.x - t * ab.x, p.y - a.y - t * ab.y));
  }
  return d;
}

// Gear 1's tooth on the line of centres sits in gear 2's space: the outlines near the pitch
// point neither cut into each other nor stand apart.
void expect_meshing(Scenario& s, double m, double rw1) {
  Form1& f = *s.f;
  const Polygon g1 = flatten(PatternOf(f, kYellow)), g2 = flatten(PatternOf(f, kRed));
  auto near_pitch = [&](const Polygon& p) {
    std::vector<Vec2> pts;
    for (const auto& [a, b] : p.edges)
      for (int k = 0; k < 4; ++k) {
        const Vec2 q = a + (b - a) * (k / 4.0);
        if (std::hypot(q.x - rw1, q.y) < 3 * m) pts.push_back(q);
      }
    return pts;
  };
  double deepest = 0, closest = 1e300;
  for (const Vec2& q : near_pitch(g2)) {
    const double d = distance(g1, q);
    closest = std::min(closest, d);
    if (inside(g1, q)) deepest = std::max(deepest, d);
  }
  for (const Vec2& q : near_pitch(g1))
    if (inside(g2, q)) deepest = std::max(deepest, distance(g2, q));
  EXPECT_LE(deepest, 0.001 * m);
  EXPECT_LE(closest, 0.01 * m);
}

// The tooth thickness of gear 1's tooth 0 along its reference circle, from the drawn arcs.
double reference_thickness(const Form1& f, double r, double z) {
  std::vector<double> hits;
  for (const PatternArc& a : PatternOf(f, kYellow).arcs) {
    // Where the arc's circle meets the reference circle about the origin.
    const double d = std::hypot(a.cx, a.cy);
    if (d == 0 || d > r + a.r || d < std::abs(r - a.r)) continue;
    const double k = (r * r - a.r * a.r + d * d) / (2 * d), h = std::sqrt(r * r - k * k);
    const Vec2 u{a.cx / d, a.cy / d};
    for (double sgn : {-1.0, 1.0}) {
      const Vec2 p{u.x * k - sgn * u.y * h, u.y * k + sgn * u.x * h};
      double ang = std::atan2(p.y - a.cy, p.x - a.cx) * 180 / kPiTrue;
      if (ang < 0) ang += 360;
      double from = a.start, to = a.end;
      const bool on = from < to ? (ang >= from && ang <= to) : (ang >= from || ang <= to);
      const double polar = std::atan2(p.y, p.x);
      if (on && std::abs(polar) < kPiTrue / z) hits.push_back(polar);
    }
  }
  if (hits.size() < 2) return 0;
  return r * (*std::max_element(hits.begin(), hits.end()) -
              *std::min_element(hits.begin(), hits.end()));
}

TEST(GearPair, PairsMeshWithoutOverlapAndTheReferenceThicknessFitsTheShift) {
  struct Case {
    const char *m, *z1, *z2, *a, *x1;
  };
  const Case cases[] = {
      {"2", "20", "40", "60", ""}, {"3", "24", "24", "72", "0.3"}, {"2", "14", "14", "28", "0.4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.z1) + " " + c.z2 + " " + c.x1);
    Scenario s;
    draw_pair(s, c.m, c.z1, c.z2, c.a, c.x1);
    Form1& f = *s.f;
    const double m = std::stod(c.m), z1 = std::stod(c.z1);
    const double aw = f.TenkaiBunkatu.Number() * kPiTrue / 180;
    const double rw1 = std::floor(1000 * std::floor(1000 * z1 * m / 2 * std::cos(kAlpha) + 0.5) /
                                      1000 / std::cos(aw) +
                                  0.5) /
                       1000;
    expect_meshing(s, m, rw1);
    const double x = f.TenkaiS1;
    EXPECT_NEAR(reference_thickness(f, z1 * m / 2, z1),
                m * (kPiTrue / 2 + 2 * x * std::tan(kAlpha)), 1e-4 * m);
    if (x != 0) {
      EXPECT_EQ(PatternOf(f, 0xFFFFFF).arcs.size(), 6u);  // the working pitch circles
    }
  }
}

// ---- whole outlines

TEST(GearPair, EveryOutlineClosesAndAThousandTeethDraw) {
  struct Case {
    const char *m, *z1, *z2, *a, *x1;
  };
  const Case cases[] = {{"2", "20", "42", "62", ""},
                        {"2", "9", "30", "40", ""},
                        {"1", "1000", "1000", "1000", ""},
                        {"2", "18", "18", "37", ""},
                        {"0.1", "20", "40", "3", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m) + " " + c.z1 + " " + c.z2);
    Scenario s;
    draw_pair(s, c.m, c.z1, c.z2, c.a, c.x1);
    Form1& f = *s.f;
    std::string where;
    EXPECT_TRUE(AllFinite(f, &where)) << where;
    for (std::int32_t colour : {kYellow, kRed}) {
      const Pattern p = PatternOf(f, colour);
      const TracedOutline t = TraceOutline(f, colour);
      EXPECT_TRUE(t.closed) << colour;
      EXPECT_EQ(t.elements, static_cast<int>(p.lines.size() + p.arcs.size())) << colour;
    }
  }
}

}  // namespace
}  // namespace vn::test::gear_test
