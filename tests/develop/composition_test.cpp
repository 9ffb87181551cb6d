// Figure composition: a copy of the moving pattern joined onto the base edge across the bend
// strip, the strip's lines, what a failed click leaves, and the 3D steps' calls.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/command_window.h"
#include "develop/compose/bend_table.h"
#include "develop/compose/composition.h"
#include "files/file_open.h"
#include "model/stores.h"
#include "nest/manual_placement.h"
#include "outline/loop_trace.h"
#include "outline/outline_harness.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "state/state_codes.h"
#include "support/temp_home.h"

namespace vn::test::composition_test {
namespace {

constexpr double kDeg = 3.14159265358979 / 180;

struct Calls {
  int base = 0, fold = 0, draw = 0;
};
Calls g_calls;

// The 3D steps replaced by counters for the life of a test; the real ones come back after it.
struct Counted3DSteps {
  Counted3DSteps() : saved(composition_3d_steps()) {
    g_calls = {};
    composition_3d_steps().base_block = [](Form1&) { ++g_calls.base; };
    composition_3d_steps().fold = [](Form1&) {
      ++g_calls.fold;
      return true;
    };
    composition_3d_steps().draw_blocks = [](Form1&) { ++g_calls.draw; };
  }
  ~Counted3DSteps() { composition_3d_steps() = saved; }
  Counted3DSteps(const Counted3DSteps&) = delete;
  Counted3DSteps& operator=(const Counted3DSteps&) = delete;
  Composition3DSteps saved;
};

class Composition : public OutlineHarness {
 public:
  using CanvasHarness::f;
  using OutlineHarness::PlainLine;
  using OutlineHarness::Rectangle;

 protected:
  void SetUp() override {
    OutlineHarness::SetUp();
    f.GouseiSen[0] = f.GouseiSen[1] = 0;
    f.GouseiMode = GouseiMode::Compose;
    f.KrickShurui = KrickShurui::EndPoint;
    for (TextBox* b : {f.Textx, f.Texty, f.Textr}) b->SetVisible(true);
    Values("2", "0.3", "90");
  }

 public:
  void Values(const char* t, const char* d, const char* angle) {
    f.Textx->SetText(t);
    f.Texty->SetText(d);
    f.Textr->SetText(angle);
  }
  // The moving rectangle 100 x 30 turned by 37.3 degrees about its corner (-130, -100); its
  // first line is the edge from that corner along the turn.
  std::int32_t MovingRectangle() {
    const double c = std::cos(37.3 * kDeg), s = std::sin(37.3 * kDeg);
    const auto at = [&](double u, double v) {
      return std::pair<double, double>{-130 + u * c - v * s, -100 + u * s + v * c};
    };
    const auto p0 = at(0, 0), p1 = at(100, 0), p2 = at(100, 30), p3 = at(0, 30);
    const std::int32_t first = PlainLine(p0.first, p0.second, p1.first, p1.second);
    PlainLine(p1.first, p1.second, p2.first, p2.second);
    PlainLine(p2.first, p2.second, p3.first, p3.second);
    PlainLine(p3.first, p3.second, p0.first, p0.second);
    return first;
  }
  // A point on the moving edge 2 from its start corner.
  void ClickMovingEdge() {
    ZukeiGousei(f, -130 + 2 * std::cos(37.3 * kDeg), -100 + 2 * std::sin(37.3 * kDeg) + 0.1);
  }
  // The base 100 x 50 (lines 1..4, bottom first) chosen at its corner (100, 0).
  void ChooseBase() {
    Rectangle(0, 0, 100, 50);
    ZukeiGousei(f, 97, 0.1);
  }
  // The stored line from a to b (either way round) of the given colour and state; 0 if none.
  std::int32_t FindLine(double ax, double ay, double bx, double by, std::int32_t state,
                        std::int32_t colour = kYellowC) {
    const auto same = [](double u, double v) { return std::fabs(u - v) < 1e-9; };
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] != state || f.SenIro[i] != colour) continue;
      if ((same(f.SenX1[i], ax) && same(f.SenY1[i], ay) && same(f.SenX2[i], bx) &&
           same(f.SenY2[i], by)) ||
          (same(f.SenX1[i], bx) && same(f.SenY1[i], by) && same(f.SenX2[i], ax) &&
           same(f.SenY2[i], ay)))
        return i;
    }
    return 0;
  }
  std::int32_t CountLines(std::int32_t state) const {
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] == state;
    return n;
  }
  std::string GoFile() const {
    std::ifstream in(home.path() / "Go.TXT", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  TempHome home;
  Counted3DSteps steps_;
};

TEST_F(Composition, TheCopyLiesAlongTheBaseEdgeAcrossTheStripAndTheOutlineCloses) {
  ChooseBase();
  EXPECT_EQ(f.GouseiSen[0], 1);
  EXPECT_EQ(Prompt(), "次に移動図形の線を左クリックせよ");
  EXPECT_EQ(g_calls.base, 1);
  MovingRectangle();
  ClickMovingEdge();

  // d = |2 * D * tan 45| with D the single-precision 0.3: the copy's edge ran from V = (100, -d)
  // to (0, -d), parallel to the base edge, and is dropped; the rest of the copy is new and lies
  // below it.
  const double d = 2.0 * static_cast<double>(0.3f);
  const std::int32_t h = f.Senhozon[1];
  EXPECT_NEAR(f.SenY1[h], -d, 1e-9);
  EXPECT_NEAR(f.SenY2[h], -d, 1e-9);
  EXPECT_EQ(f.SenJoutai[h], kJoutaiErased);
  EXPECT_NE(FindLine(0, -d, 0, -30 - d, kJoutaiNew), 0);
  EXPECT_NE(FindLine(0, -30 - d, 100, -30 - d, kJoutaiNew), 0);
  EXPECT_NE(FindLine(100, -30 - d, 100, -d, kJoutaiNew), 0);
  // The strip: its side P -> V, its far side, the magenta bend line along its middle.
  EXPECT_NE(FindLine(100, 0, 100, -d, kJoutaiNew), 0);
  EXPECT_NE(FindLine(0, -d, 0, 0, kJoutaiNew), 0);
  EXPECT_NE(FindLine(100, -d / 2, 0, -d / 2, kJoutaiNew, 0xFF00FF), 0);
  // Base 4, moving 4, its one copy 4, strip 3: the base figure has no copy.
  EXPECT_EQ(f.SenSaigo, 15);
  EXPECT_EQ(f.NestGroopBangou, 0);
  EXPECT_EQ(g_calls.fold, 1);
  // The base edge and the copy's edge are blanked, to be erased at the next press.
  EXPECT_EQ(f.SenWhiteFlag[1], WhiteFlag::Blanked);
  EXPECT_EQ(f.SenKesuMode, SenKesuMode::Erase);
  EXPECT_EQ(Prompt(),
            "３Ｄ表示は[Ｆ１０]ファンクションキーを押せ。\r\n続けるなら、基本図形をクリックせよ");
  EXPECT_EQ(f.GouseiSen[0], 0);
  EXPECT_EQ(f.GoItaatu[13], 2.0f);
  EXPECT_EQ(f.GoKyori[13], 0.3f);
  EXPECT_EQ(GoFile(), FormatBendTableFile(BendTableOf(f)));

  SenhozonClear(f);
  EXPECT_EQ(f.SenJoutai[1], kJoutaiErased);
  JoutaiOkikae(f, kJoutaiNew, kJoutaiPlain);  // as the next command reset settles them
  f.SenKouho[0] = 2;                          // the base's right edge
  f.EnKouho[0] = 0;
  LoopKrickset(f);
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Closed);
  EXPECT_EQ(f.LoopKazu, 8);
}

TEST_F(Composition, ThicknessZeroKeepsTheCopyAGroupAtTheDistanceItself) {
  Values("0", "5", "90");
  ChooseBase();
  MovingRectangle();
  ClickMovingEdge();
  EXPECT_GT(f.NestGroopBangou, 9);
  const std::int32_t g = f.NestGroopBangou;
  EXPECT_NE(FindLine(0, -5, 0, -35, g), 0);
  EXPECT_EQ(CountLines(kJoutaiNew), 0);  // no strip
  EXPECT_EQ(f.SenKesuMode, 0);
  EXPECT_EQ(g_calls.fold, 0);
}

TEST_F(Composition, NegativeThicknessDrawsTheStripWithoutTheFold) {
  Values("-2", "0.5", "90");
  ChooseBase();
  MovingRectangle();
  ClickMovingEdge();
  EXPECT_EQ(g_calls.fold, 0);
  EXPECT_NE(FindLine(100, 0, 100, -1, kJoutaiNew), 0);  // d = 1
}

TEST_F(Composition, CtrlGivesTheBaseThePlateThicknessOnUnequalEdges) {
  Rectangle(0, 0, 120, 50);
  ZukeiGousei(f, 117, 0.1);
  MovingRectangle();
  f.GouseiItaatuPlus = true;
  ClickMovingEdge();
  // E = (0, 0): the base gets E -> E + T n.
  EXPECT_NE(FindLine(0, 0, 0, -2, kJoutaiNew), 0);
  // The bend line still ends on the strip's middle.
  const double d = 2.0 * static_cast<double>(0.3f);
  EXPECT_NE(FindLine(120, -d / 2, 20, -d / 2, kJoutaiNew, 0xFF00FF), 0);
}

TEST_F(Composition, ALineOfAnotherGroupOnTheClickedEdgeIsNotTakenForTheCopysEdge) {
  ChooseBase();
  const std::int32_t k = MovingRectangle();
  // An old copy's edge lying on the moving edge, stored after everything else.
  const std::int32_t other = PlainLine(f.SenX1[k], f.SenY1[k], f.SenX2[k], f.SenY2[k]);
  f.SenJoutai[other] = 50;
  ClickMovingEdge();
  EXPECT_NE(f.Senhozon[1], other);
  EXPECT_EQ(f.SenJoutai[other], 50);
  const double d = 2.0 * static_cast<double>(0.3f);
  EXPECT_NE(FindLine(0, -30 - d, 100, -30 - d, kJoutaiNew), 0);
}

TEST_F(Composition, FailedClicksLeaveTheirMessagesAndState) {
  struct Case {
    const char* what;
    void (*draw)(Composition&);
    double x, y;
    const char* prompt;
    std::int32_t base;  // GouseiSen(0) afterwards
  };
  const Case cases[] = {
      {"an open base line", [](Composition& c) { c.PlainLine(0, 0, 100, 0); }, 97, 0.1,
       "ループ図形を選択せよ", 0},
      {"an open moving line",
       [](Composition& c) {
         c.Rectangle(0, 0, 100, 50);
         ZukeiGousei(c.f, 97, 0.1);
         c.PlainLine(-100, -100, -50, -100);
       },
       -97, -99.9, "図形がループで無い", 1},
      {"a moving line already new",
       [](Composition& c) {
         c.Rectangle(0, 0, 100, 50);
         ZukeiGousei(c.f, 97, 0.1);
         const std::int32_t i = c.PlainLine(-100, -100, -50, -100);
         c.f.SenJoutai[i] = kJoutaiNew;
       },
       -97, -99.9,
       "３Ｄ表示は[Ｆ１０]ファンクションキーを押せ。\r\n続けるなら、基本図形をクリックせよ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Empty();
    f.GouseiSen[0] = 0;
    std::filesystem::remove(home.path() / "Go.TXT");
    c.draw(*this);
    ZukeiGousei(f, c.x, c.y);
    EXPECT_EQ(Prompt(), c.prompt);
    EXPECT_EQ(f.GouseiSen[0], c.base);
  }
  // The last case reached the end step: the file is written although nothing was joined.
  EXPECT_TRUE(std::filesystem::exists(home.path() / "Go.TXT"));
}

TEST_F(Composition, AGroupedMovingFigureIsDissolvedFirst) {
  ChooseBase();
  const std::int32_t k = MovingRectangle();
  for (std::int32_t i = k; i < k + 4; ++i) f.SenJoutai[i] = 40;
  ClickMovingEdge();
  for (std::int32_t i = k; i < k + 4; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain);
  const double d = 2.0 * static_cast<double>(0.3f);
  EXPECT_NE(FindLine(0, -30 - d, 100, -30 - d, kJoutaiNew), 0);
}

TEST_F(Composition, AClickAsFarFromBothEndsJoinsTheMovingLinesSecondEnd) {
  ChooseBase();
  // The moving edge (-130, -100) -> (-30, -100); the mid-point snap puts Q on its middle.
  const std::int32_t k = PlainLine(-130, -100, -30, -100);
  PlainLine(-30, -100, -30, -70);
  PlainLine(-30, -70, -130, -70);
  PlainLine(-130, -70, -130, -100);
  f.KrickShurui = KrickShurui::MidPoint;
  ZukeiGousei(f, -80, -99.9);
  const double d = 2.0 * static_cast<double>(0.3f);
  // The second end lands on V = (100, -d), so the copy of the first end lies at the base edge's
  // far end and the rest of the copy is not turned over.
  const std::int32_t h = f.Senhozon[1];
  ASSERT_NE(h, 0);
  EXPECT_NE(h, k);
  EXPECT_NEAR(f.SenX1[h], 0, 1e-9);
  EXPECT_NEAR(f.SenY1[h], -d, 1e-9);
  EXPECT_NEAR(f.SenX2[h], 100, 1e-9);
  EXPECT_NE(FindLine(0, 30 - d, 100, 30 - d, kJoutaiNew), 0);
}

TEST_F(Composition, ClicksThatFindNoBaseSegmentOrNoCopiedEdgeKeepTheirState) {
  // Block 0 already in use: the base line must have its segment there (none in this drawing).
  f.Block3DTable[0].ChoutenKazu = 8;
  ChooseBase();
  EXPECT_EQ(Prompt(), "最初は基準図をクリックせよ");
  EXPECT_EQ(f.GouseiSen[0], 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  EXPECT_EQ(g_calls.base, 0);

  // The copy could not be stored: no copied edge; the base stays chosen.
  f.Block3DTable[0].ChoutenKazu = 0;
  ZukeiGousei(f, 97, 0.1);
  ASSERT_EQ(f.GouseiSen[0], 1);
  MovingRectangle();
  const NestCopyStockStep copy = NestCopyStock;
  NestCopyStock = [](Form1&, double, double, std::int32_t, std::int16_t) {};
  ClickMovingEdge();
  NestCopyStock = copy;
  EXPECT_EQ(Prompt(), "移動図形が存在しません");
  EXPECT_EQ(f.Senhozon[0], 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  EXPECT_EQ(f.GouseiSen[0], 1);
  EXPECT_FALSE(std::filesystem::exists(home.path() / "Go.TXT"));
}

TEST_F(Composition, GroupStateChangeShowsTheGroupAsNew) {
  const std::int32_t a = PlainLine(0, 0, 10, 0);
  const std::int32_t b = PlainLine(0, 5, 10, 5);
  f.SenJoutai[a] = 12;
  f.SenWhiteFlag[a] = WhiteFlag::Blanked;
  f.Sen3Flag = MarkDisplay::Undecided;
  GroopJoutaiSet(f, 12, kJoutaiNew);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiNew);
  EXPECT_EQ(f.SenWhiteFlag[a], WhiteFlag::Shown);
  EXPECT_EQ(f.SenJoutai[b], kJoutaiPlain);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Shown);
}

// The composition on the loaded main window: its menu item, canvas presses, keys and boxes.
class CompositionWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    w.click(f.mnuGOUSEIGo);
    f.KrickShurui = KrickShurui::EndPoint;
    f.Textx->SetText("2");
    f.Texty->SetText("0.3");
    f.Textr->SetText("90");
    // The base 100 x 50 (lines 1..4 of the figures) and the moving 100 x 30, its bottom edge
    // first.
    base_ = Rect(0, 0, 100, 50);
    moving_ = Rect(-130, -100, -30, -70);
    ZentaiHyouji(f);
  }

  std::int32_t Line(double x1, double y1, double x2, double y2) {
    SenStockPub(f, x1, y1, x2, y2, kYellowC, 0);
    f.SenJoutai[f.StockNo] = kJoutaiPlain;
    return f.StockNo;
  }
  std::int32_t Rect(double x0, double y0, double x1, double y1) {
    const std::int32_t first = Line(x0, y0, x1, y0);
    Line(x1, y0, x1, y1);
    Line(x1, y1, x0, y1);
    Line(x0, y1, x0, y0);
    return first;
  }
  // The base chosen near its corner (100, 0), then the moving edge near (-130, -100).
  void Join(int shift = 0) {
    w.click(99.5, 0.05);
    w.click(-129.5, -99.95, kLeftButton, shift);
  }
  std::int32_t Count(std::int32_t state) const {
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] == state;
    return n;
  }
  bool HasLine(double ax, double ay, double bx, double by, std::int32_t state) const {
    const auto at = [](double u, double v) { return std::fabs(u - v) < 1e-9; };
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] != state) continue;
      if ((at(f.SenX1[i], ax) && at(f.SenY1[i], ay) && at(f.SenX2[i], bx) && at(f.SenY2[i], by)) ||
          (at(f.SenX1[i], bx) && at(f.SenY1[i], by) && at(f.SenX2[i], ax) && at(f.SenY2[i], ay)))
        return true;
    }
    return false;
  }

  CommandWindow w;
  Form1& f = *w.f;
  std::int32_t base_ = 0, moving_ = 0;
  Counted3DSteps steps_;
};

TEST_F(CompositionWindow, TheNextPressErasesTheJoinedEdgesAndTheResetSettlesTheJoining) {
  Join();
  ASSERT_EQ(f.SenKesuMode, SenKesuMode::Erase);
  const std::int32_t h = f.Senhozon[1];
  ASSERT_NE(h, 0);
  EXPECT_EQ(g_calls.base, 1);
  EXPECT_EQ(g_calls.fold, 1);
  EXPECT_GT(Count(kJoutaiNew), 0);
  // The next press, wherever it lands, takes the blanked edges away.
  w.click(50, -50);
  EXPECT_EQ(f.SenJoutai[base_], kJoutaiErased);
  EXPECT_EQ(f.SenJoutai[h], kJoutaiErased);
  // Another command ends the composition and makes the joining plain.
  w.press(f.Optsenbun);
  EXPECT_EQ(f.GouseiMode, GouseiMode::None);
  EXPECT_EQ(Count(kJoutaiNew), 0);
}

TEST_F(CompositionWindow, EscTakesBackTheStripAndTheCopyAndShowsTheBaseEdgeAgain) {
  const std::int32_t before = Count(kJoutaiPlain);
  Join();
  ASSERT_GT(Count(kJoutaiNew), 0);
  w.key(kKeyEscape);
  EXPECT_EQ(Count(kJoutaiNew), 0);
  EXPECT_EQ(f.SenKesuMode, 0);
  EXPECT_EQ(f.SenJoutai[base_], kJoutaiPlain);
  EXPECT_EQ(f.SenWhiteFlag[base_], WhiteFlag::Shown);
  EXPECT_EQ(Count(kJoutaiPlain), before);
  EXPECT_EQ(f.GouseiMode, GouseiMode::Compose);
  // The next press erases nothing more.
  w.click(50, -50);
  EXPECT_EQ(f.SenJoutai[base_], kJoutaiPlain);
}

TEST_F(CompositionWindow, WithThicknessZeroEscErasesTheCopysGroup) {
  f.Textx->SetText("0");
  const std::int32_t before = Count(kJoutaiPlain);
  Join();
  const std::int32_t g = f.NestGroopBangou;
  ASSERT_GT(g, 9);
  ASSERT_EQ(Count(g), 4);  // the copy stays a group
  w.key(kKeyEscape);
  EXPECT_EQ(Count(g), 0);
  EXPECT_EQ(Count(kJoutaiPlain), before);  // the base and the moving figure stay
  EXPECT_EQ(f.GouseiMode, GouseiMode::Compose);
}

TEST_F(CompositionWindow, CtrlHeldAtTheSecondClickGivesTheBaseThePlateThickness) {
  // A longer base, so that the edges differ and Ctrl counts.
  for (std::int32_t i = base_; i < base_ + 4; ++i) f.SenJoutai[i] = kJoutaiErased;
  base_ = Rect(0, 0, 120, 50);
  w.click(119.5, 0.05);
  w.click(-129.5, -99.95, kLeftButton, kCtrlMask);
  EXPECT_TRUE(HasLine(0, 0, 0, -2, kJoutaiNew));
  EXPECT_FALSE(f.GouseiItaatuPlus);  // the key's release cleared it
}

TEST_F(CompositionWindow, NoCopiedEdgeKeepsTheBaseForTheNextClick) {
  w.click(99.5, 0.05);
  ASSERT_EQ(f.GouseiSen[0], base_);
  const NestCopyStockStep copy = NestCopyStock;
  NestCopyStock = [](Form1&, double, double, std::int32_t, std::int16_t) {};
  w.click(-129.5, -99.95);
  NestCopyStock = copy;
  EXPECT_EQ(w.prompt(), "移動図形が存在しません");
  EXPECT_EQ(f.GouseiSen[0], base_);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  // The next click is a second click again and joins.
  w.click(-129.5, -99.95);
  EXPECT_EQ(f.SenKesuMode, SenKesuMode::Erase);
}

// A base chosen before the composition was left, by another command or by the menu item itself,
// is not joined to on return: the next click chooses a base again and nothing is joined.
void ExpectAFreshBaseOnReturn(CommandWindow& w, std::int32_t moving) {
  Form1& f = *w.f;
  w.click(f.mnuGOUSEIGo);
  EXPECT_EQ(f.GouseiSen[0], 0);
  const std::int32_t lines = f.SenSaigo;
  w.click(-129.5, -99.95);
  EXPECT_EQ(f.GouseiSen[0], moving);
  EXPECT_EQ(w.prompt(), "次に移動図形の線を左クリックせよ");
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(f.SenKesuMode, 0);
  EXPECT_EQ(f.NestGroopBangou, 0);
}

TEST_F(CompositionWindow, AnotherCommandForgetsTheChosenBase) {
  w.click(99.5, 0.05);
  ASSERT_EQ(f.GouseiSen[0], base_);
  w.press(f.Optsenbun);
  EXPECT_EQ(f.GouseiSen[0], 0);
  EXPECT_EQ(f.GouseiSen[1], 0);
  ExpectAFreshBaseOnReturn(w, moving_);
}

TEST_F(CompositionWindow, TheMenuItemAgainForgetsTheChosenBase) {
  w.click(99.5, 0.05);
  ASSERT_EQ(f.GouseiSen[0], base_);
  ExpectAFreshBaseOnReturn(w, moving_);
}

TEST_F(CompositionWindow, ARunTimeErrorShowsItsBoxAndDropsTheBase) {
  w.click(99.5, 0.05);
  ASSERT_EQ(f.GouseiSen[0], base_);
  f.Textx->SetText("1e40");  // beyond a single-precision thickness
  w.answer(kIdOk, "エラーNo");
  w.click(-129.5, -99.95);
  ASSERT_EQ(w.shown_messages().size(), 1u);
  EXPECT_EQ(f.GouseiSen[0], 0);
  EXPECT_EQ(f.GouseiSen[1], 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  EXPECT_EQ(w.prompt(), "");
}

TEST_F(CompositionWindow, TheAngleBoxsEnterSetsTheBendAngleAndGoesBackToTheThickness) {
  w.type(f.Textr, "45");
  EXPECT_EQ(f.GouseiMageKaku, 45);
  EXPECT_EQ(w.focused(), "Textx");
  // The joining reads the box again at its second click.
  f.Textr->SetText("60");
  Join();
  EXPECT_EQ(f.GouseiMageKaku, 60);
}

TEST_F(CompositionWindow, AMiddlePressDrawsTheBlocksOnlyAfterTheWindowsYes) {
  struct Case {
    std::int16_t answer;
    int draws;
  };
  for (const Case c : {Case{0, 0}, Case{-1, 1}}) {
    SCOPED_TRACE(c.answer);
    g_calls = {};
    f.View3DKotae = c.answer;
    f.Block3DTable[0].Chouten[2002].Z = 7;
    w.click(10, 20, kMiddleButton);
    EXPECT_EQ(g_calls.draw, c.draws);
    EXPECT_EQ(f.Block3DTable[0].Chouten[2002].Z, 0);  // every press
    EXPECT_EQ(f.GouseiSen[0], 0);                     // not a composition click
  }
  const Block3DPoint& at = f.Block3DTable[0].Chouten[2002];
  EXPECT_NEAR(at.X, f.HaniXmax + 10, 0.5);
  EXPECT_NEAR(at.Y, f.HaniYmax + 20, 0.5);
}

TEST_F(CompositionWindow, F10OpensTheSolidViewOnlyWhenBlockZeroHasAThickness) {
  w.key(kKeyF10);
  EXPECT_NE(f.TenkaiSyurui, TenkaiSyurui::Composition);
  EXPECT_NE(w.prompt(), "見取り図を描く位置を中マウスでクリックせよ．");
  f.Block3DTable[0].Hankei = 2;
  w.ui.AnswerModal([](Form& form) { form.DispatchKeyDown(kKeyEscape, 0); });
  w.key(kKeyF10);
  EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::Composition);
  EXPECT_EQ(f.View3DIroMode, -1);
  EXPECT_EQ(w.prompt(), "見取り図を描く位置を中マウスでクリックせよ．");
}

}  // namespace
}  // namespace vn::test::composition_test
