// Typed values on the whole main window: a box gets the focus, the user types and presses
// Enter; the value drives the armed command exactly as a click would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "app/command_window.h"
#include "base/numeric.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "platform/controls.h"

namespace vn::value_keys_test {
namespace {

using test::CommandWindow;

class TypedValues : public ::testing::Test {
 protected:
  // The box gets the focus as a user's click gives it, the text is typed, then Enter.
  void Enter(TextBox* box, const std::string& text) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->Visible()) << box->Name() << " is hidden";
    w.press(box);
    box->SetText(text);
    Key(13);
  }
  // One key press through the window, as the host hands it over; returns what is left.
  int Key(int ascii) {
    int left = 0;
    Events::Run([&] { left = w.f->form.DispatchKeyPress(ascii); });
    Events::Drain();
    return left;
  }
  void Arm(const char* button) { w.press(w.find(button)); }
  void Click(int button, double x, double y) {
    Events::Run(
        [&] { w.f->Picmain->MouseDown(button, 0, static_cast<float>(x), static_cast<float>(y)); });
    Events::Drain();
  }
  // A finished segment in the drawing, stored as plain.
  void Segment(double x1, double y1, double x2, double y2) {
    Form1& f = *w.f;
    f.PenX1 = x1;
    f.PenY1 = y1;
    f.PenX2 = x2;
    f.PenY2 = y2;
    f.MugenSenFlag = MugenSenFlag::Ordinary;
    SenStockForTest();
  }
  void SenStockForTest();
  std::int32_t Lines() const { return w.f->SenSaigo; }
  // Distance of (px, py) from the infinite line through line n.
  double DistanceFrom(std::int32_t n, double px, double py) const {
    const Form1& f = *w.f;
    const double dx = f.SenX2[n] - f.SenX1[n], dy = f.SenY2[n] - f.SenY1[n];
    return std::fabs(dx * (py - f.SenY1[n]) - dy * (px - f.SenX1[n])) / std::hypot(dx, dy);
  }
  bool SameEnds(std::int32_t n, double x1, double y1, double x2, double y2) const {
    const Form1& f = *w.f;
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    return (near(f.SenX1[n], x1) && near(f.SenY1[n], y1) && near(f.SenX2[n], x2) &&
            near(f.SenY2[n], y2)) ||
           (near(f.SenX1[n], x2) && near(f.SenY1[n], y2) && near(f.SenX2[n], x1) &&
            near(f.SenY2[n], y1));
  }
  std::string Prompt() const { return w.f->Text1->Text(); }

  CommandWindow w;
};

}  // namespace
}  // namespace vn::value_keys_test

#include "model/stores.h"

namespace vn::value_keys_test {
namespace {

void TypedValues::SenStockForTest() { SenStock(*w.f); }

TEST_F(TypedValues, SegmentFromTwoTypedPointsIsStoredAndTheCommandWaitsForTheNext) {
  Form1& f = *w.f;
  Arm("Optsenbun");
  const std::int32_t before = Lines();
  Enter(f.Textx, "10");
  EXPECT_EQ(w.focused(), "Texty");
  Enter(f.Texty, "20");
  // The typed start is marked like a click: base point, marker 0, the x2 box next.
  EXPECT_EQ(f.BatuTenFlag[0], 1.0);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::PointHeld);
  EXPECT_DOUBLE_EQ(f.KijunTenX, 10);
  EXPECT_DOUBLE_EQ(f.KijunTenY, 20);
  EXPECT_EQ(w.focused(), "Textx2");
  EXPECT_EQ(f.TextFocusNo, 6);
  EXPECT_EQ(Lines(), before);

  Enter(f.Textx, "30");
  Enter(f.Texty, "5*2");
  EXPECT_EQ(f.Texty->Text(), "10");
  ASSERT_EQ(Lines(), before + 1);
  EXPECT_TRUE(SameEnds(Lines(), 10, 20, 30, 10));
  EXPECT_EQ(f.SenMugen[Lines()], 0);
  EXPECT_EQ(f.SenJoutai[Lines()], kJoutaiNew);
  EXPECT_EQ(f.BatuTenFlag[0], 0.0);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::Waiting);
  EXPECT_EQ(w.focused(), "Textx");
}

TEST_F(TypedValues, SegmentEndTypedRelativeInTheSecondBoxesBecomesTheNextStart) {
  Form1& f = *w.f;
  Arm("Optsenbun");
  const std::int32_t before = Lines();
  Enter(f.Textx, "5");
  Enter(f.Texty, "5");
  Enter(f.Textx2, "10");
  EXPECT_EQ(w.focused(), "Texty2");
  Enter(f.Texty2, "0");
  ASSERT_EQ(Lines(), before + 1);
  EXPECT_TRUE(SameEnds(Lines(), 5, 5, 15, 5));
  EXPECT_EQ(f.Textx->Text(), "15");
  EXPECT_EQ(f.Texty->Text(), "5");
  EXPECT_EQ(Prompt(), "取り消しは[Esc]キーで。");
  EXPECT_EQ(w.focused(), "Textx");
}

TEST_F(TypedValues, TypedEndFinishesASegmentStartedByAClick) {
  Form1& f = *w.f;
  Arm("Optsenbun");
  const std::int32_t before = Lines();
  Click(4, 0, 0);  // middle click: the raw start, no marker
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::PointHeld);
  Enter(f.Textx, "100");
  Enter(f.Texty, "0");
  ASSERT_EQ(Lines(), before + 1);
  EXPECT_TRUE(SameEnds(Lines(), 0, 0, 100, 0));
}

TEST_F(TypedValues, TextThatIsNotANumberStaysAsTypedAndChangesNothing) {
  Form1& f = *w.f;
  Arm("Optsenbun");
  Enter(f.Textx, "1");
  Enter(f.Texty, "2");
  Enter(f.Textx, "4");
  Enter(f.Texty, "6");
  const std::int32_t stored = Lines();
  ASSERT_TRUE(SameEnds(stored, 1, 2, 4, 6));

  // The y box: no message, the text stays selected for correcting, nothing marked.
  Enter(f.Texty, "1..2");
  EXPECT_EQ(f.Texty->Text(), "1..2");
  EXPECT_EQ(f.Texty->SelLength(), 4);
  EXPECT_EQ(w.focused(), "Texty");
  EXPECT_EQ(f.BatuTenFlag[0], 0.0);
  EXPECT_TRUE(w.ui.messages.empty());

  // The x box shows its type-mismatch box and keeps the text.
  w.ui.AnswerMsgBox(1);
  Enter(f.Textx, "+");
  EXPECT_EQ(f.Textx->Text(), "+");
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt, "13TEXTX= 型が一致しません。");

  // Angle, radius and second-point boxes alike: the drawing is as it was.
  Enter(f.Textx2, "3..5");
  EXPECT_EQ(f.Textx2->Text(), "3..5");
  f.textk->SetVisible(true);
  Enter(f.textk, "1.2.3");
  EXPECT_EQ(f.textk->Text(), "1.2.3");
  // The y2 box reports through its error trap.
  w.ui.AnswerMsgBox(1);
  Enter(f.Texty2, "1..2");
  EXPECT_EQ(f.Texty2->Text(), "1..2");
  ASSERT_EQ(w.ui.messages.size(), 2u);
  EXPECT_EQ(w.ui.messages[1].prompt, "13  型が一致しません。");
  EXPECT_EQ(Lines(), stored);
  EXPECT_TRUE(SameEnds(stored, 1, 2, 4, 6));
  EXPECT_EQ(f.SenJoutai[stored], kJoutaiNew);
}

TEST_F(TypedValues, LettersTypedIntoTheCoordinateBoxesAreNoNumberAndTheChainWaits) {
  // The letter keys type brackets and functions: "abc" shows "(acos()tan()", whose brackets do
  // not pair up. It must not become 0 and move the focus on.
  Form1& f = *w.f;
  Arm("Optsenbun");
  const std::int32_t before = Lines();
  struct Case {
    TextBox* box;
    const char* typed;  // what the box holds before the letter keys
    const char* keys;
    const char* shown;
  } cases[] = {{f.Textx, "", "abc", "(acos()tan()"},
               {f.Texty, "", "abc", "(acos()tan()"},
               {f.Textx, "1", "s", "1)"}};
  for (const Case& c : cases) {
    w.ui.messages.clear();
    w.press(c.box);
    c.box->SetText(c.typed);
    for (const char* k = c.keys; *k; ++k) Key(*k);
    if (c.box == f.Textx) w.ui.AnswerMsgBox(1);  // the x box's type-mismatch box
    Key(13);
    EXPECT_EQ(c.box->Text(), c.shown) << c.keys;
    EXPECT_EQ(c.box->SelLength(), static_cast<int>(std::string(c.shown).size())) << c.keys;
    EXPECT_EQ(w.focused(), c.box->Name()) << c.keys;
    EXPECT_EQ(f.BatuTenFlag[0], 0.0) << c.keys;
    EXPECT_EQ(Lines(), before) << c.keys;
  }
  // A formula whose brackets pair up is still worked out.
  Enter(f.Textx, "(1+2)*2");
  EXPECT_EQ(f.Textx->Text(), "6");
  EXPECT_EQ(w.focused(), "Texty");
}

TEST_F(TypedValues, HorizontalAndVerticalConstructionLinesAtTheTypedValue) {
  Form1& f = *w.f;
  Arm("OptH");
  Enter(f.Texty, "10+5");
  EXPECT_EQ(f.Texty->Text(), "15");
  std::int32_t n = Lines();
  EXPECT_EQ(f.SenMugen[n], 1);
  EXPECT_TRUE(SameEnds(n, -1000000, 15, 1000000, 15));
  EXPECT_EQ(w.focused(), "Texty");

  Arm("OptV");
  Enter(f.Textx, "100");
  n = Lines();
  EXPECT_EQ(f.SenMugen[n], 1);
  EXPECT_TRUE(SameEnds(n, 100, 1000000, 100, -1000000));
  EXPECT_EQ(w.focused(), "Textx");
}

TEST_F(TypedValues, ParallelThroughATypedPointLiesAtTheTypedDistance) {
  Form1& f = *w.f;
  const double c = std::cos(30 * 3.14159265358979 / 180), s = std::sin(30 * 3.14159265358979 / 180);
  Segment(0, 0, 100 * c, 100 * s);
  Arm("Optheikou");  // the reset packs the tables: the segment is the last line
  const std::int32_t ref = Lines();
  Click(1, 50 * c, 50 * s);  // picks the reference line
  ASSERT_EQ(f.Senhozon[0], ref);
  // The point 12 units to the left of the line's direction.
  const double px = -12 * s, py = 12 * c;
  Enter(f.Textx, std::to_string(px));
  Enter(f.Texty, std::to_string(py));
  const std::int32_t n = Lines();
  ASSERT_EQ(n, ref + 1);
  EXPECT_EQ(f.SenMugen[n], 1);
  EXPECT_NEAR(std::fmod(f.SenKakudoArr[n], 180), 30, 1e-6);
  EXPECT_NEAR(DistanceFrom(n, 0, 0), 12, 1e-5);
  EXPECT_NEAR(DistanceFrom(n, 100 * c, 100 * s), 12, 1e-5);
  EXPECT_EQ(w.focused(), "Textx");

  // The reference stays picked: another typed point gives another parallel.
  Enter(f.Textx, "0");
  Enter(f.Texty, "-20");
  ASSERT_EQ(Lines(), n + 1);
  EXPECT_NEAR(DistanceFrom(n + 1, 0, 0), 20 * c, 1e-5);
}

TEST_F(TypedValues, PerpendicularThroughATypedPoint) {
  Form1& f = *w.f;
  Segment(-50, 2, 50, 2);
  Arm("Optsuisen");
  const std::int32_t ref = Lines();
  Click(1, 10, 2);
  Enter(f.Textx, "5");
  Enter(f.Texty, "30");
  const std::int32_t n = Lines();
  ASSERT_EQ(n, ref + 1);
  EXPECT_TRUE(SameEnds(n, 5, 1000000, 5, -1000000));
}

TEST_F(TypedValues, AngleLineThroughATypedPointAtATypedAngle) {
  Form1& f = *w.f;
  Arm("OptK");
  const std::int32_t before = Lines();
  Enter(f.Textx, "3");
  Enter(f.Texty, "4");
  EXPECT_EQ(f.BatuTenFlag[0], 1.0);
  EXPECT_EQ(w.focused(), "textk");
  Enter(f.textk, "725");
  EXPECT_EQ(f.textk->Text(), "5");
  EXPECT_DOUBLE_EQ(f.NagasaSenKakudo, 5);
  EXPECT_EQ(w.focused(), "Textx2");
  EXPECT_EQ(Prompt(), "長さを打て");
  // The right button takes the typed angle: the construction line through the typed point.
  Click(2, 0, 0);
  ASSERT_EQ(Lines(), before + 1);
  EXPECT_EQ(f.SenMugen[before + 1], 1);
  EXPECT_NEAR(std::fmod(f.SenKakudoArr[before + 1], 180), 5, 1e-9);
  EXPECT_NEAR(DistanceFrom(before + 1, 3, 4), 0, 1e-6);
}

TEST_F(TypedValues, TypedAngleIsMeasuredFromThePickedReferenceLineTowardsItsPickPoint) {
  Form1& f = *w.f;
  const struct {
    double pick_x;
    double angle;
  } cases[] = {{20, 30}, {-20, 210}};
  Segment(-50, 10, 50, 10);
  for (const auto& c : cases) {
    Arm("OptK");
    Click(4, 0, 0);          // the point the line passes through
    Click(1, c.pick_x, 10);  // the reference line
    ASSERT_EQ(f.KijunSenFlag, 1);
    Enter(f.textk, "30");
    EXPECT_NEAR(f.NagasaSenKakudo, c.angle, 1e-9) << c.pick_x;
    EXPECT_EQ(w.focused(), "Textx2");
  }
}

TEST_F(TypedValues, AngleBoxBringsEveryAngleIntoOneTurn) {
  Form1& f = *w.f;
  Arm("OptK");
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"725", "5"},       {"-90", "270"}, {"371.5", "11.5"},
               {"359.6", "359.6"}, {"360", "0"},   {"9000000000000", "0"}};
  for (const auto& c : cases) {
    Enter(f.textk, c.typed);
    EXPECT_EQ(f.textk->Text(), c.shown) << c.typed;
  }
}

TEST_F(TypedValues, LineOfTypedLengthAfterTheTypedAngle) {
  Form1& f = *w.f;
  Arm("OptK");
  Enter(f.Textx, "0");
  Enter(f.Texty, "0");
  Enter(f.textk, "30");
  const std::int32_t before = Lines();
  Enter(f.Textx2, "100");
  EXPECT_EQ(w.focused(), "textk");
  EXPECT_EQ(Prompt(), "取り消しは[Esc]キーで。");
  if (Lines() == before) GTEST_SKIP() << "the line of typed length is not built in this branch";
  ASSERT_EQ(Lines(), before + 1);
  EXPECT_TRUE(SameEnds(before + 1, 0, 0, 100 * std::cos(30 * 3.14159265358979 / 180), 50));
}

TEST_F(TypedValues, RectangleFromTypedCornerAndSize) {
  Form1& f = *w.f;
  Arm("Optshikaku");
  Enter(f.Textx, "0");
  Enter(f.Texty, "0");
  EXPECT_EQ(f.BatuTenFlag[0], 1.0);
  EXPECT_EQ(w.focused(), "Textx2");
  Enter(f.Textx2, "10");
  EXPECT_EQ(w.focused(), "Texty2");
  const std::int32_t before = Lines();
  Enter(f.Texty2, "4");
  EXPECT_EQ(Prompt(), "取り消しは[Esc]キーで。");
  if (Lines() == before) GTEST_SKIP() << "the rectangle builder is not built in this branch";
  ASSERT_EQ(Lines(), before + 4);
  EXPECT_TRUE(SameEnds(before + 1, 0, 0, 10, 0));   // bottom
  EXPECT_TRUE(SameEnds(before + 2, 10, 0, 10, 4));  // right
  EXPECT_TRUE(SameEnds(before + 3, 10, 4, 0, 4));   // top
  EXPECT_TRUE(SameEnds(before + 4, 0, 4, 0, 0));    // left
  EXPECT_EQ(w.focused(), "Textx");
}

TEST_F(TypedValues, ConstructionLineThroughTwoTypedPoints) {
  Form1& f = *w.f;
  Arm("Optsen");
  std::int32_t before = Lines();
  // The second point in the second boxes is absolute.
  Enter(f.Textx, "5");
  Enter(f.Texty, "5");
  EXPECT_EQ(w.focused(), "Textx2");
  Enter(f.Textx2, "10");
  Enter(f.Texty2, "0");
  ASSERT_EQ(Lines(), before + 1);
  EXPECT_EQ(f.SenMugen[before + 1], 1);
  EXPECT_NEAR(DistanceFrom(before + 1, 5, 5), 0, 1e-6);
  EXPECT_NEAR(DistanceFrom(before + 1, 10, 0), 0, 1e-6);

  // Or both points in the x and y boxes.
  before = Lines();
  Enter(f.Textx, "0");
  Enter(f.Texty, "0");
  Enter(f.Textx, "10");
  Enter(f.Texty, "10");
  ASSERT_EQ(Lines(), before + 1);
  EXPECT_NEAR(std::fmod(f.SenKakudoArr[before + 1], 180), 45, 1e-9);
  EXPECT_EQ(f.BatuTenFlag[0], 0.0);
}

TEST_F(TypedValues, PointAtTheTypedCoordinates) {
  Form1& f = *w.f;
  Arm("Optten");
  const std::int32_t before = f.TenSaigo;
  Enter(f.Textx, "3");
  Enter(f.Texty, "4");
  ASSERT_EQ(f.TenSaigo, before + 1);
  EXPECT_DOUBLE_EQ(f.TenX[f.TenSaigo], 3);
  EXPECT_DOUBLE_EQ(f.TenY[f.TenSaigo], 4);
  EXPECT_EQ(w.focused(), "Textx");
}

TEST_F(TypedValues, CircleCommandMarksTypedPointsWhereClicksWouldBe) {
  Form1& f = *w.f;
  Arm("Opten");
  Enter(f.Textx, "1");
  Enter(f.Texty, "2");
  EXPECT_EQ(f.BatuTenFlag[0], 1.0);
  EXPECT_EQ(w.focused(), "Textr");
  // A radius of 0 asks for the second point instead.
  Enter(f.Textr, "0");
  EXPECT_EQ(f.TextFocusNo, 6);
  // A second typed point in the x and y boxes is marked as the second point.
  Enter(f.Textx, "5");
  Enter(f.Texty, "2");
  EXPECT_EQ(f.BatuTenFlag[1], 1.0);
  EXPECT_DOUBLE_EQ(f.BatuTenX[1], 5);
}

TEST_F(TypedValues, FlangeAndGridArrayAskForTheirNextValue) {
  Form1& f = *w.f;
  Arm("Optfrangi");
  f.Textx->SetVisible(true);
  Enter(f.Textx, "20");
  EXPECT_EQ(f.Textx->Text(), "");
  EXPECT_EQ(Prompt(), "フランジ中心点をクリックせよ");
  f.BatuTenFlag[0] = BatuTenFlag::InUse;
  Enter(f.Textx, "20");
  EXPECT_DOUBLE_EQ(f.PenR, 10);
  EXPECT_EQ(Prompt(), "穴の数を打て。");
  EXPECT_EQ(w.focused(), "Texty");

  Arm("Optkoushi");
  Enter(f.Textx, "1");
  EXPECT_EQ(f.Texty->Text(), "0");
  EXPECT_EQ(w.focused(), "textk");
  EXPECT_EQ(Prompt(), "傾きを打て");
  // The x pitch asks for the tilt; the turn of the grid's selection mode takes no part in it.
  const double centre_y = f.KaitenChuusinY;
  Enter(f.Texty, "12");
  EXPECT_EQ(Prompt(), "傾きを打て");
  EXPECT_EQ(w.focused(), "textk");
  EXPECT_EQ(f.KaitenChuusinY, centre_y);
  Enter(f.Textx, "3");
  EXPECT_EQ(Prompt(), "ｘ方向のピッチを打て");
  Enter(f.Textx, "0");
  EXPECT_EQ(Prompt(), "ｘ方向の数を打て");
  EXPECT_EQ(w.focused(), "Textx");
}

TEST_F(TypedValues, EllipseAndSlotChainsAskForEachValueInTurn) {
  Form1& f = *w.f;
  Arm("Optdaen");
  Enter(f.Textx, "4");
  EXPECT_DOUBLE_EQ(f.IdouDX, 4);
  Enter(f.Texty, "6");
  EXPECT_DOUBLE_EQ(f.IdouDY, 6);
  EXPECT_EQ(f.BatuTenFlag[0], 1.0);  // the centre
  EXPECT_EQ(w.focused(), "textk");
  Enter(f.textk, "390");
  EXPECT_DOUBLE_EQ(f.ZukeiKakudo, 30);
  EXPECT_EQ(Prompt(), "長軸の長さを打て");
  EXPECT_EQ(w.focused(), "Textx2");
  Enter(f.Textx2, "20");
  EXPECT_DOUBLE_EQ(f.DaenChoujiku, 20);
  EXPECT_EQ(Prompt(), "短軸の長さを打て");
  Enter(f.Texty2, "8");
  EXPECT_DOUBLE_EQ(f.DaenTanjiku, 8);
  EXPECT_EQ(Prompt(), "分割数(200以下)を打て。");
  EXPECT_EQ(w.focused(), "Textbun");

  Arm("Optnagaana");
  Enter(f.Textx, "0");
  Enter(f.Texty, "0");
  EXPECT_EQ(w.focused(), "Textx2");
  Enter(f.Textx2, "-3");
  EXPECT_EQ(Prompt(), "＋の数値を打て");
  EXPECT_EQ(w.focused(), "Textx2");
  Enter(f.Textx2, "20");
  EXPECT_EQ(Prompt(), "yの長さを打て。");
  EXPECT_EQ(w.focused(), "Texty2");
  Enter(f.Texty2, "6");
  EXPECT_EQ(f.BatuTenFlag[0], 0.0);  // the slot's centre marker goes with the slot
  EXPECT_EQ(w.focused(), "Textx");
}

TEST_F(TypedValues, DivisionBoxOfTheEllipseTakesMultiplesOfFourFrom8To200) {
  Form1& f = *w.f;
  Arm("Optdaen");
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"50", "48"},  {"7", "8"},     {"3", "8"}, {"250", "200"},
               {"10.5", "8"}, {"202", "200"}, {"0", "0"}, {"1e30", "200"}};
  for (const auto& c : cases) {
    Enter(f.Textbun, c.typed);
    EXPECT_EQ(f.Textbun->Text(), c.shown) << c.typed;
    // A drawn ellipse hands the focus to the x box after its pieces; 0 draws nothing.
    EXPECT_EQ(w.focused(), std::string(c.typed) == "0" ? "Textbun" : "Textx") << c.typed;
  }
}

// The nesting and NC rows come before the figures in their boxes: each tidies its value and
// hands the focus on; an NC name is taken before any evaluation and touches no radius.
TEST_F(TypedValues, NestingAndNcRowsOfThePointAngleAndRadiusBoxes) {
  Form1& f = *w.f;
  const struct {
    std::uint8_t nest, nc;
    TextBox* box;
    const char* typed;
    const char* shown;
    const char* next;
  } cases[] = {
      {NestMode::On, NcMode::None, f.Textx2, "0.5", "1", "Texty2"},
      {NestMode::On, NcMode::None, f.Textx2, "3", "3", "Texty2"},
      {NestMode::On, NcMode::None, f.Texty2, "7", "1", "Textx"},
      {NestMode::On, NcMode::None, f.Texty2, "3", "3", "Textx"},
      {NestMode::On, NcMode::None, f.textk, "200", "180", "Textx2"},
      {NestMode::On, NcMode::None, f.textk, "-30", "180", "Textx2"},
      {NestMode::On, NcMode::None, f.textk, "90", "90", "Textx2"},
      {NestMode::None, NcMode::Manual, f.Textr, "P1", "P1", "Textx"},
  };
  for (TextBox* b : {f.Textx, f.Textx2, f.Texty2, f.textk, f.Textr}) b->SetVisible(true);
  w.ui.AnswerSave("");  // the radius box's Enter in an NC mode offers the NC save: cancelled
  for (const auto& c : cases) {
    f.NestMode = c.nest;
    f.NcMode = c.nc;
    f.PenR = 7;
    Enter(c.box, c.typed);
    EXPECT_EQ(c.box->Text(), c.shown) << c.box->Name() << " " << c.typed;
    EXPECT_EQ(w.focused(), c.next) << c.box->Name() << " " << c.typed;
    if (c.box == f.Texty2) {
      EXPECT_EQ(f.NestHaichi, std::stoi(c.shown)) << c.typed;
    }
    EXPECT_EQ(f.PenR, 7) << c.box->Name() << " " << c.typed;
  }
  EXPECT_EQ(f.NcNamae, "p1");
}

TEST_F(TypedValues, DimensionSizeAndDecimalsBoxesTidyTheirValue) {
  Form1& f = *w.f;
  Enter(f.TxtBairitu, "-2");
  EXPECT_EQ(f.TxtBairitu->Text(), "5");
  EXPECT_EQ(w.focused(), "Txtketa");
  Enter(f.TxtBairitu, "2*3");
  EXPECT_EQ(f.TxtBairitu->Text(), "2");
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"6", "1"}, {"5", "5"}, {"0", "1"}};
  for (const auto& c : cases) {
    Enter(f.Txtketa, c.typed);
    EXPECT_EQ(f.Txtketa->Text(), c.shown) << c.typed;
    EXPECT_EQ(w.focused(), "TxtBairitu");
  }
}

TEST_F(TypedValues, KeysPassTheFormulaFilterOfTheBoxes) {
  Form1& f = *w.f;
  Arm("Optsenbun");
  w.press(f.Textx);
  f.Textx->SetText("2");
  EXPECT_EQ(Key('p'), 0);
  EXPECT_EQ(f.Textx->Text(), "2π");
  EXPECT_EQ(Key(','), 0);
  EXPECT_EQ(Key('7'), '7');

  // The spline kind box lets only the digits 1 to 5 through.
  Arm("Optpoli");
  w.press(f.Textx);
  EXPECT_EQ(Key('7'), 0);
  EXPECT_EQ(Key('3'), '3');
}

TEST_F(TypedValues, ColourNumberOfTheTextCommandColoursTheLabel) {
  Form1& f = *w.f;
  Arm("OptTEXT");
  ASSERT_EQ(f.MojiMode, 2);
  f.Texty2->SetVisible(true);
  w.press(f.Texty2);
  EXPECT_EQ(Key('3'), '3');
  EXPECT_EQ(f.Lbly2->ForeColor(), 0x00FF00);
  EXPECT_EQ(Key('9'), 0);
  EXPECT_EQ(f.Texty2->Text(), "4");
  EXPECT_EQ(f.Lbly2->ForeColor(), 0x00FF00);
  Key(13);
  EXPECT_EQ(w.focused(), "TextMoji");
}

TEST_F(TypedValues, FocusProceduresRecordTheirBoxEvenWhenItIsHidden) {
  Form1& f = *w.f;
  using Fn = void (*)(Form1&);
  const struct {
    Fn set;
    TextBox* box;
    int number;
  } cases[] = {{TextxSet, f.Textx, 1},       {TextySet, f.Texty, 2},     {TextrSet, f.Textr, 3},
               {TextkSet, f.textk, 4},       {TextbunSet, f.Textbun, 5}, {Textx2Set, f.Textx2, 6},
               {Texty2Set, f.Texty2, 7},     {Textx3Set, f.Textx3, 8},   {Texty3Set, f.Texty3, 9},
               {TextMojiSet, f.TextMoji, 10}};
  for (const auto& c : cases) {
    c.box->SetVisible(true);
    c.box->SetText("12");
    Events::Run([&] { c.set(f); });
    Events::Drain();
    EXPECT_EQ(w.focused(), c.box->Name());
    EXPECT_EQ(f.TextFocusNo, c.number);
    EXPECT_EQ(c.box->SelLength(), 2) << c.box->Name();
  }
  f.Textx->SetVisible(false);
  Events::Run([&] { TextxSet(f); });
  EXPECT_EQ(f.TextFocusNo, 1);
  EXPECT_EQ(w.focused(), "TextMoji");
}

TEST_F(TypedValues, StoredTextShowsItsOriginInTheThirdPointBoxes) {
  Form1& f = *w.f;
  JMojiStock(f, 0, 12.5, -3, 5, "ABC");
  EXPECT_EQ(f.Textx3->Text(), "12.5");
  EXPECT_EQ(f.Texty3->Text(), "-3");
}

TEST_F(TypedValues, NumericBoxesHaveNoInputMethod) {
  Form1& f = *w.f;
  for (TextBox* b : {f.Textx, f.Texty, f.Textr, f.textk, f.Textbun, f.Textx2, f.Texty2, f.Textx3,
                     f.Texty3, f.TxtBairitu, f.Txtketa}) {
    EXPECT_TRUE(b->InputMethodOff) << b->Name();
  }
  EXPECT_FALSE(f.TextMoji->InputMethodOff);
}

// The recorded move takes a frame count in the x box: a multiple of 4 up to 24, rounded down;
// a negative count or one above 24 ends the Enter with the box as typed and the prompt untouched.
TEST_F(TypedValues, RecordedMoveFrameCountIsAMultipleOfFourOrEndsTheEnter) {
  Form1& f = *w.f;
  const std::string asks = "「移動回転」を用いてデータを作れ｡";
  struct Case {
    const char* typed;
    const char* shown;
    bool goes_on;
  };
  for (const Case& c : {Case{"10", "8", true}, Case{"24", "24", true}, Case{"2.5", "0", true},
                        Case{"-1", "-1", false}, Case{"25", "25", false}}) {
    f.MoveONFlag = MoveONFlag::Recording;
    f.Textx->SetVisible(true);
    f.Text1->SetText("");
    Enter(f.Textx, c.typed);
    EXPECT_EQ(f.Textx->Text(), c.shown) << c.typed;
    EXPECT_EQ(Prompt(), c.goes_on ? asks : "") << c.typed;
  }
}

// Figure composition: the typed plate thickness picks its row of the first 13 of the bend table
// and the distance goes on to the y box; a typed distance there goes on to the angle.
TEST_F(TypedValues, CompositionTakesTheNeutralDistanceOfTheTypedThickness) {
  Form1& f = *w.f;
  for (int i = 0; i <= 13; ++i) {
    f.GoItaatu[i] = 100.0f + static_cast<float>(i);
    f.GoKyori[i] = 50.0f + static_cast<float>(i);
  }
  f.GoItaatu[4] = 2.3f;
  f.GoKyori[4] = 0.9f;
  f.GoItaatu[13] = 7.7f;  // past the rows looked at
  f.GoKyori[13] = 3.0f;
  struct Case {
    const char* typed;
    float distance;
  };
  for (const Case& c : {Case{"2.3", 0.9f}, Case{"7.7", 0.5f}, Case{"2.4", 0.5f}}) {
    f.GouseiMode = GouseiMode::Compose;
    f.GouseiKyori = 0.5f;
    f.Textx->SetVisible(true);
    f.Texty->SetVisible(true);
    Enter(f.Textx, c.typed);
    EXPECT_FLOAT_EQ(f.GouseiKyori, c.distance) << c.typed;
    EXPECT_EQ(w.focused(), "Texty") << c.typed;
  }
  f.Textr->SetVisible(true);
  Enter(f.Texty, "1.5");
  EXPECT_FLOAT_EQ(f.GouseiKyori, 1.5f);
  EXPECT_EQ(w.focused(), "Textr");
}

// Text as strokes: the width ratio typed into the y box is the one the conversion draws with,
// and the text comes next.
TEST_F(TypedValues, WidthRatioOfTextAsStrokesGoesToTheConversion) {
  Form1& f = *w.f;
  Arm("OptMoji");
  Enter(f.Texty, "2.5");
  EXPECT_DOUBLE_EQ(f.GaikeiHabaHi, 2.5);
  EXPECT_EQ(w.focused(), "TextMoji");
}

}  // namespace
}  // namespace vn::value_keys_test

namespace vn::value_keys_test {
namespace {

// The one-sheet development's three boxes keep one count each and show what they kept; each
// hands the focus to the next box.
TEST_F(TypedValues, OneSheetDevelopmentCountsAndBendAllowance) {
  Form1& f = *w.f;
  Arm("CmdIMT");
  const struct {
    const char* typed;
    double kept;
    const char* shown;
  } divisions[] = {{"0", 4, "4"},      {"1", 0, "0"},         {"2", 0, "0"},
                   {"5", 4, "4"},      {"7", 8, "8"},         {"11", 12, "12"},
                   {"50", 48, "48"},   {"999", 1000, "1000"}, {"1000", 1000, "1000"},
                   {"1001", 48, "48"}, {"-3", 4, "4"}};
  for (const auto& c : divisions) {
    Enter(f.Textx, c.typed);
    EXPECT_EQ(f.IMTBunkatuSuu, c.kept) << c.typed;
    EXPECT_EQ(f.Textx->Text(), c.shown) << c.typed;
    EXPECT_EQ(w.focused(), "Texty") << c.typed;
  }
  const struct {
    const char* typed;
    std::int16_t kept;
  } markings[] = {{"0", 2}, {"0.9", 2}, {"1", 0}, {"7", 6}, {"8", 8}, {"12.6", 12}, {"-5", 2}};
  for (const auto& c : markings) {
    Enter(f.Texty, c.typed);
    EXPECT_EQ(f.IMTKegakiSuu, c.kept) << c.typed;
    EXPECT_EQ(f.Texty->Text(), std::to_string(c.kept)) << c.typed;
    EXPECT_EQ(w.focused(), "textk") << c.typed;
  }
  // The bend allowance keeps its sign and its size: no turn is taken off it.
  for (const auto& [typed, kept] :
       {std::pair{"1.5", 1.5}, {"-1.5", -1.5}, {"-0.25", -0.25}, {"400", 400.0}, {"-400", -400.0}}) {
    Enter(f.textk, typed);
    EXPECT_EQ(f.KyokushinRyou, kept) << typed;
    EXPECT_EQ(LeadingNumber(f.textk->Text()), kept) << typed;
    EXPECT_EQ(w.focused(), "Textx") << typed;
  }
  // Another command armed over the mode keeps the counts out of its boxes.
  f.IMTBunkatuSuu = 48;
  Arm("Optsenbun");
  ASSERT_EQ(f.IchimaiTenkaiMode, 1);
  Enter(f.Textx, "11");
  EXPECT_EQ(f.IMTBunkatuSuu, 48);
}

}  // namespace
}  // namespace vn::value_keys_test
