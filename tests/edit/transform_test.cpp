// The copy stores of the transform commands: displacement, copies and their states, rotation
// about a centre, mirroring about a line, scaling, and the numbering of group copies.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "canvas/canvas_harness.h"
#include "select/group_stores.h"
#include "edit/transform.h"
#include "model/colors.h"
#include "state/state_codes.h"
#include "select/marked_sets.h"
#include "select/window_select.h"
#include "support/recording_surface.h"

namespace vn::test::transform_test {
namespace {

// Runs the transform commands on a small drawing built through the harness and checks the rows
// they append. An entity counts as selected through two things: its state in the table and the
// display flag of its kind, so the Sel helpers set both. Copies are stored after the last row in
// use, which is why the tests look for results at the source's index plus one and up. Functions
// ending in Stock just store the copies; the full commands also end the old selection or blank its
// sources. Group members carry their group number added to a base: 12 is a plain member, 2012 a
// picked one, 3016 a new one.
class TransformTest : public CanvasHarness {
 protected:
  std::int32_t SelLine(double x1, double y1, double x2, double y2) {
    const auto i = Line(x1, y1, x2, y2);
    f.SenJoutai[i] = kJoutaiSelected;
    f.Sen2Flag = MarkDisplay::Shown;
    return i;
  }
  // The default sweep of 0 to 360 makes a full circle; other angles make an arc, which the scale
  // commands treat differently.
  std::int32_t SelCircle(double cx, double cy, double r, double s = 0, double e = 360) {
    const auto i = Circle(cx, cy, r, s, e);
    f.EnJoutai[i] = kJoutaiSelected;
    f.En2Flag = MarkDisplay::Shown;
    return i;
  }
  // The width ratio, colour and font are set before the text is stored, while angle and state are
  // written into the stored row afterwards. The selected flag is raised just for the selected
  // state, so a caller passing a group state must show the group marks itself.
  std::int32_t Text(double x, double y, double angle, double height, const std::string& s,
                    std::int16_t state = kJoutaiSelected) {
    f.MojiHabaHi = 1;
    f.MojiIro = 255;
    f.MojiFont = "ＭＳ ゴシック";
    JMojiStock(f, 0, x, y, height, s);
    f.JMojiTable[f.StockNo].Kakudo = angle;
    f.JMojiTable[f.StockNo].Joutai = state;
    if (state == kJoutaiSelected) f.Moji2Flag = MarkDisplay::Shown;
    return f.StockNo;
  }
  // Lines whose state is s.
  std::vector<std::int32_t> LinesIn(std::int32_t s) const {
    // Rows are listed in ascending order, so element 0 is the member stored first; the group tests
    // rely on this to tell the copies apart.
    std::vector<std::int32_t> v;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == s) v.push_back(i);
    return v;
  }
  std::vector<std::int32_t> CirclesIn(std::int32_t s) const {
    std::vector<std::int32_t> v;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnJoutai[i] == s) v.push_back(i);
    return v;
  }
  void Plain() {
    // The entities stored by the harness are new; make them the plain drawing.
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == kJoutaiNew) f.SenJoutai[i] = kJoutaiPlain;
    f.Sen3Flag = MarkDisplay::Undecided;
    f.En3Flag = MarkDisplay::Undecided;
    f.Ten3Flag = MarkDisplay::Undecided;
    f.Moji3Flag = MarkDisplay::Undecided;
  }
};

// Each step is offset from the source, giving x = 10, 20 and 30. The last copy takes over the
// selection, the earlier ones stay new, and the source falls back to plain.
TEST_F(TransformTest, ParallelCopyMakesCountStepsAndSelectsTheLast) {
  const auto src = SelLine(0, 0, 0, 10);
  f.IdouMode = IdouMode::Copy;
  canvas.ClearCalls();
  HeikouCopy(f, 10, 0, 3);
  ASSERT_EQ(f.SenSaigo, src + 3);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_DOUBLE_EQ(f.SenX1[src + j], 10.0 * j);
    EXPECT_DOUBLE_EQ(f.SenX2[src + j], 10.0 * j);
  }
  EXPECT_EQ(f.SenJoutai[src + 1], kJoutaiNew);
  EXPECT_EQ(f.SenJoutai[src + 2], kJoutaiNew);
  EXPECT_EQ(f.SenJoutai[src + 3], kJoutaiSelected);
  EXPECT_EQ(f.SenJoutai[src], kJoutaiPlain);
  EXPECT_EQ(f.Sen2Flag, MarkDisplay::Shown);
}

// A count of zero must leave the selection as it was; ending it here would cost the user the
// picked line though nothing was stored.
TEST_F(TransformTest, ParallelCopyWithCountZeroChangesNothing) {
  const auto src = SelLine(0, 0, 0, 10);
  HeikouCopy(f, 10, 0, 0);
  EXPECT_EQ(f.SenSaigo, src);
  EXPECT_EQ(f.SenJoutai[src], kJoutaiSelected);
}

TEST_F(TransformTest, CopiesWaitingInStateSevenAreNotCopiedAgain) {
  const auto src = SelLine(0, 0, 0, 10);
  f.IdouMode = IdouMode::RotateCopy;
  HeikouCopyStock(f, 10, 0, 1, kCopyMode);
  HeikouCopyStock(f, 0, 20, 1, kCopyMode);
  ASSERT_EQ(f.SenSaigo, src + 2);
  EXPECT_DOUBLE_EQ(f.SenX1[src + 1], 10);
  // The stored first end of the source is the one at y = 10, hence 10 + 20 = 30. Had the first
  // copy counted as selected, the second call would have stored two lines and the row count above
  // would be src + 3.
  EXPECT_DOUBLE_EQ(f.SenY1[src + 2], 30);  // the source moved up, not the first copy
  // The old selection is settled before the waiting copies are promoted; this takes the source out
  // of the selected state, so the list below holds the two copies alone.
  Joutai2Kakutei(f);
  CopySentakSet(f, 1);
  EXPECT_EQ(LinesIn(kJoutaiSelected), (std::vector<std::int32_t>{src + 1, src + 2}));
}

// A move works in two phases: the command stores the moved line and merely blanks the source, and
// the source row becomes erased once the selection is settled by Joutai2Kakutei.
TEST_F(TransformTest, MoveBlanksTheSourceAndStoresTheMovedLine) {
  const auto src = SelLine(0, 0, 5, 5);
  f.IdouMode = IdouMode::Move;
  HeikouIdou(f, 3, -2);
  EXPECT_EQ(f.Sen2Flag, MarkDisplay::Blanked);  // erased when the selection is ended
  EXPECT_EQ(f.SenJoutai[src + 1], kJoutaiNew);
  EXPECT_DOUBLE_EQ(f.SenX1[src + 1], 3);
  EXPECT_DOUBLE_EQ(f.SenY1[src + 1], -2);
  Joutai2Kakutei(f);
  EXPECT_EQ(f.SenJoutai[src], kJoutaiErased);
}

TEST_F(TransformTest, TextCopiesTakeTheirAngleRoundedHalfToEven) {
  const auto a = Text(0, 0, 12.5, 5, "AB");
  const auto b = Text(0, 10, 13.5, 5, "CD");
  f.IdouMode = IdouMode::Copy;
  HeikouCopyStock(f, 1, 1, 1, kMoveMode);
  // Both halves are needed to pin the rule: 12.5 goes down to 12, where rounding half up would
  // give 13, and 13.5 goes up to 14, where truncation would give 13.
  EXPECT_DOUBLE_EQ(f.JMojiTable[b + 1].Kakudo, 12);
  EXPECT_DOUBLE_EQ(f.JMojiTable[b + 2].Kakudo, 14);
  EXPECT_DOUBLE_EQ(f.JMojiTable[b + 1].X, 1);
  (void)a;
}

class GroupCopyTest : public TransformTest {
 protected:
  // Two plain groups of three lines each, 12 and 15, both picked (selected members).
  void SetUp() override {
    // The base fixture has to be set up first, because the lines below are stored into its form.
    TransformTest::SetUp();
    for (int k = 0; k < 3; ++k) f.SenJoutai[Line(0, k, 10, k)] = kGroopSelectedBase + 12;
    for (int k = 0; k < 3; ++k) f.SenJoutai[Line(0, 20 + k, 10, 20 + k)] = kGroopSelectedBase + 15;
    f.Groop2000Mode = Groop2000Mode::Shown;
    f.Sen3Flag = MarkDisplay::Undecided;
  }
  int Members(std::int32_t state) const { return static_cast<int>(LinesIn(state).size()); }
};

TEST_F(GroupCopyTest, EveryCopyOfEveryPickedGroupBecomesItsOwnGroup) {
  f.IdouMode = IdouMode::Copy;
  HeikouCopyStock(f, 0, 100, 2, kCopyMode);
  // The next free number is 16; group 12 is listed first (its lines come first).
  EXPECT_EQ(f.Groopkk, 16);
  EXPECT_EQ(Members(3000 + 16), 3);
  EXPECT_EQ(Members(3000 + 17), 3);
  EXPECT_EQ(Members(3000 + 18), 3);
  EXPECT_EQ(Members(3000 + 19), 3);
  // Numbers run through the copies of one group before the next group starts: group 12 gets 16 and
  // 17, group 15 gets 18 and 19. So 17 is the second copy of the line at y = 0, at 2 * 100, and 18
  // the first copy of the line at y = 20, at 120.
  EXPECT_DOUBLE_EQ(f.SenY1[LinesIn(3000 + 17)[0]], 200);
  EXPECT_DOUBLE_EQ(f.SenY1[LinesIn(3000 + 18)[0]], 120);
  EXPECT_EQ(f.NestGroopBangou, 16);
}

TEST_F(GroupCopyTest, StretchAndBlankedMarksCopyNoGroup) {
  f.SyuseiShurui = SyuseiShurui::Stretch;
  HeikouCopyStock(f, 0, 100, 1, kMoveMode);
  // Nothing was stored, so 16 is still the next free number for the calls that follow.
  EXPECT_EQ(Members(3000 + 16), 0);
  f.SyuseiShurui = SyuseiShurui::None;
  f.Groop2000Mode = Groop2000Mode::Blanked;  // marks blanked: a copy leaves the groups out
  HeikouCopyStock(f, 0, 100, 1, kCopyMode);
  EXPECT_EQ(Members(3000 + 16), 0);
  f.Groop2000Mode = Groop2000Mode::Blanked;  // a move shows them first and so moves them
  HeikouCopyStock(f, 0, 100, 1, kMoveMode);
  EXPECT_EQ(Members(3000 + 16), 3);
  EXPECT_EQ(f.Groop2000Mode, Groop2000Mode::Blanked);  // blanked: erased when the selection ends
}

TEST_F(GroupCopyTest, RotateMirrorAndScaleNumberOneNewGroupPerPickedGroup) {
  f.IdouMode = IdouMode::ScaleCopy;
  // The Stock function reads the scaling centre from these fields, whereas DaisyouIdou and
  // DaisyouCopy take it as arguments.
  f.DaisyouChuusinX = 0;
  f.DaisyouChuusinY = 0;
  DaisyouCopyStock(f, 2, 2, kCopyMode);
  EXPECT_EQ(Members(3000 + 16), 3);
  EXPECT_EQ(Members(3000 + 17), 3);
  // Number 16 belongs to the copy of group 12, whose lines end at x = 10; doubled about the origin
  // that gives 20.
  EXPECT_DOUBLE_EQ(f.SenX2[LinesIn(3000 + 16)[0]], 20);
}

// A move or copy whose picked groups could get no group number is refused before anything is
// blanked or stored; the picked members stay picked and shown.
TEST_F(GroupCopyTest, TransformsWhoseGroupsGetNoNumberAreRefusedUntouched) {
  const auto axis = Line(-50, -50, -50, 50);
  f.SenJoutai[axis] = kJoutaiPlain;
  // The highest usable number is 199, and a command needs picked groups times copies. With 197 in
  // the drawing a move gets 198 and 199 and goes through; with 198 its second group would need
  // 200. Three copies above 194 would take 195 to 200, and two rotated copies above 196 would take
  // 197 to 200, so both are refused.
  struct Case {
    const char* name;
    std::int32_t highest_group;  // a plain group in the drawing: the next free is one above
    bool (*run)(Form1&, std::int32_t axis);
    bool refused;
  } cases[] = {
      {"move", 199, [](Form1& f, std::int32_t) { return HeikouIdou(f, 0, 100); }, true},
      // Two picked groups: the second would get 200.
      {"move, room for one", 198, [](Form1& f, std::int32_t) { return HeikouIdou(f, 0, 100); },
       true},
      {"move, room for both", 197, [](Form1& f, std::int32_t) { return HeikouIdou(f, 0, 100); },
       false},
      {"copy", 199, [](Form1& f, std::int32_t) { return HeikouCopy(f, 0, 100, 1); }, true},
      // Three copies of two groups take six numbers.
      {"copies", 194, [](Form1& f, std::int32_t) { return HeikouCopy(f, 0, 100, 3); }, true},
      {"rotate", 199, [](Form1& f, std::int32_t) { return KaitenIdou(f, 0, 0, 90); }, true},
      {"rotate copies", 196, [](Form1& f, std::int32_t) { return KaitenCopy(f, 0, 0, 90, 2); },
       true},
      {"mirror", 199, [](Form1& f, std::int32_t a) { return MirrorIdou(f, a); }, true},
      {"mirror copy", 199, [](Form1& f, std::int32_t a) { return MirrorCopy(f, a); }, true},
      {"scale", 199, [](Form1& f, std::int32_t) { return DaisyouIdou(f, 2, 2, 0, 0); }, true},
      {"scale copy", 199, [](Form1& f, std::int32_t) { return DaisyouCopy(f, 2, 0, 0); }, true},
  };
  // This line stands outside both groups and is given highest_group as its state in each case,
  // which fixes the next free number.
  const std::int32_t other = Line(-80, 0, -70, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The accepted case leaves new groups behind. They are erased, and members that dropped to
    // plain are picked again, so each case starts from the same two picked groups. LinesIn returns
    // its own list, so changing states while walking it is harmless.
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] >= kGroopNewBase) f.SenJoutai[i] = kJoutaiErased;
    for (std::int32_t i : LinesIn(12)) f.SenJoutai[i] = kGroopSelectedBase + 12;
    for (std::int32_t i : LinesIn(15)) f.SenJoutai[i] = kGroopSelectedBase + 15;
    f.SenJoutai[other] = c.highest_group;
    f.Groop2000Mode = Groop2000Mode::Shown;
    // The text is emptied so that the message of an earlier refusal cannot satisfy the check
    // below.
    f.Text1->SetText("");
    const auto lines = f.SenSaigo;
    EXPECT_EQ(c.run(f, axis), !c.refused);
    if (!c.refused) continue;
    EXPECT_EQ(f.Text1->Text(), kGroopLimitMessage);
    EXPECT_EQ(f.SenSaigo, lines);
    EXPECT_EQ(Members(2000 + 12), 3);
    EXPECT_EQ(Members(2000 + 15), 3);
    EXPECT_EQ(f.Groop2000Mode, Groop2000Mode::Shown);
  }
}

// Unequal factors cannot keep an arc an arc: a scale move of a selection holding one (or a round
// dimension) stores nothing and says so, rather than losing it with the blanked sources.
TEST_F(TransformTest, ScaleMoveByUnequalFactorsRefusesArcsAndRoundDimensions) {
  struct Case {
    const char* name;
    // These actions capture the fixture, so they need std::function; a plain function pointer
    // takes only lambdas without captures.
    std::function<void()> add;
    bool refused;
  } cases[] = {
      {"selected arc", [this] { SelCircle(0, 5, 3, 0, 90); }, true},
      {"arc of a picked group",
       [this] {
         f.EnJoutai[Circle(0, 5, 3, 0, 90)] = kGroopSelectedBase + 12;
         f.Groop2000Mode = Groop2000Mode::Shown;
       },
       true},
      {"listed radius dimension",
       [this] { f.Sunpou2List[0] = SunpouShurui::Radius * kSunpouCodeBase + 1; }, true},
      {"full circle", [this] { SelCircle(0, 5, 3); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest calls SetUp once per test, so it is repeated by hand for each case; the first
    // dimension entry is reset separately, or the radius case would carry over into the full
    // circle.
    SetUp();
    f.Sunpou2List[0] = 0;
    const auto src = SelLine(0, 0, 5, 5);
    c.add();
    f.Sen3Flag = MarkDisplay::Undecided;
    f.En3Flag = MarkDisplay::Undecided;
    const auto lines = f.SenSaigo;
    EXPECT_EQ(DaisyouIdou(f, 2, 1, 0, 0), !c.refused);
    if (!c.refused) {
      // A full circle stays round under unequal factors, so the move goes ahead. One line is added
      // because the source keeps its row, merely blanked.
      EXPECT_EQ(f.SenSaigo, lines + 1);
      continue;
    }
    EXPECT_NE(f.Text1->Text().find("倍率"), std::string::npos);
    EXPECT_EQ(f.SenSaigo, lines);
    EXPECT_EQ(f.Sen2Flag, MarkDisplay::Shown);  // the selection is still shown, not blanked
    EXPECT_EQ(f.SenJoutai[src], kJoutaiSelected);
    // Equal factors scale the arc as well.
    EXPECT_TRUE(DaisyouIdou(f, 2, 2, 0, 0));
  }
}

// In ordinary copying the last copy would become the selection; with nesting on it stays in the
// waiting state. A displacement of zero still stores a copy.
TEST_F(TransformTest, NestingLeavesThePlainCopiesWaiting) {
  const auto src = SelLine(0, 0, 0, 10);
  f.NestMode = NestMode::On;
  HeikouCopy(f, 0, 0, 1);
  EXPECT_EQ(f.SenJoutai[src + 1], kJoutaiCopyWaiting);
}

TEST_F(TransformTest, RotateCopyTurnsEachCopyOneStepFurther) {
  const auto src = SelLine(0, 0, 10, 0);
  f.IdouMode = IdouMode::RotateCopy;
  KaitenCopy(f, 0, 0, 90, 3);
  ASSERT_EQ(f.SenSaigo, src + 3);
  const double far[3][2] = {{0, 10}, {-10, 0}, {0, -10}};
  for (int j = 0; j < 3; ++j) {
    const auto i = src + 1 + j;
    // One end stays at the centre; the other lies at the turned far end.
    const bool first_far = std::fabs(f.SenX1[i]) + std::fabs(f.SenY1[i]) > 1;
    // The store may hold a turned line with either end first, so the far end is found by its
    // distance: the centre end is zero up to rounding, the other 10 away, and the threshold of 1
    // separates them.
    const double x = first_far ? f.SenX1[i] : f.SenX2[i];
    const double y = first_far ? f.SenY1[i] : f.SenY2[i];
    EXPECT_NEAR(x, far[j][0], 1e-9) << j;
    EXPECT_NEAR(y, far[j][1], 1e-9) << j;
  }
  EXPECT_EQ(LinesIn(kJoutaiSelected), (std::vector<std::int32_t>{src + 3}));
  EXPECT_EQ(f.SenIro[src + 3], f.SenIro[src]);
}

TEST_F(TransformTest, RotatedArcsWrapAndFullCirclesStayWhole) {
  const auto arc = SelCircle(0, 0, 5, 0, 90);
  const auto full = SelCircle(20, 0, 5);
  KaitenCopyStock(f, 0, 0, 300, 1, kMoveMode);
  ASSERT_EQ(f.EnSaigo, full + 2);
  // The sweep 0 to 90 turned by 300 is 300 to 390, and the end wraps to 30. A full circle must
  // keep 0 and 360, since turning both ends alike would leave it with an empty sweep.
  EXPECT_NEAR(f.EnKaishiKaku[full + 1], 300, 1e-9);
  EXPECT_NEAR(f.EnShuuryouKaku[full + 1], 30, 1e-9);
  EXPECT_EQ(f.EnKaishiKaku[full + 2], 0);
  EXPECT_EQ(f.EnShuuryouKaku[full + 2], 360);
  (void)arc;
}

TEST_F(TransformTest, RotatedTextAngleIsRoundedHalfToEven) {
  const auto t = Text(0, 0, 10, 5, "A");
  KaitenCopyStock(f, 0, 0, 2.5, 1, kMoveMode);
  EXPECT_DOUBLE_EQ(f.JMojiTable[t + 1].Kakudo, 12);
}

struct MirrorArcCase {
  double axis_x2, axis_y2;  // the axis runs from the origin (or its mirror) to this end
  double s, e;
  double want_s, want_e;
};

// Mirroring about an axis at angle m turns an arc s..e into 2m - e .. 2m - s, so start and end
// change places. With m = 0, 30..90 becomes -90..-30, which is stored as 270..330.
TEST_F(TransformTest, MirroredArcsRunTheOtherWayAboutTheAxis) {
  const MirrorArcCase cases[] = {
      {10, 0, 30, 90, 270, 330},  // horizontal axis, m = 0
      {10, 10, 0, 90, 0, 90},     // 45 degrees
  };
  for (const auto& c : cases) {
    HairetsuShokika(f);
    const auto axis = Line(0, 0, c.axis_x2, c.axis_y2);
    f.SenJoutai[axis] = kJoutaiPlain;
    const auto arc = SelCircle(0, 0, 5, c.s, c.e);
    MirrorCopyStock(f, axis, kCopyMode);
    ASSERT_EQ(f.EnSaigo, arc + 1);
    EXPECT_NEAR(f.EnKaishiKaku[arc + 1], c.want_s, 1e-9) << c.s;
    EXPECT_NEAR(f.EnShuuryouKaku[arc + 1], c.want_e, 1e-9) << c.s;
  }
  // An axis stored at 290 degrees: m = 110, the arc 0..90 becomes 130..220.
  HairetsuShokika(f);
  const auto axis = Line(0, 0, 1, -1);
  // The coordinates alone would give -45 degrees and an arc of 180 to 270; the expected 130 to 220
  // shows that the stored angle is what the mirror uses.
  f.SenKakudoArr[axis] = 290;
  const auto arc = SelCircle(0, 0, 5, 0, 90);
  MirrorCopyStock(f, axis, kCopyMode);
  EXPECT_NEAR(f.EnKaishiKaku[arc + 1], 130, 1e-9);
  EXPECT_NEAR(f.EnShuuryouKaku[arc + 1], 220, 1e-9);
}

TEST_F(TransformTest, MirroredTextsStayReadable) {
  const auto axis = Line(-100, 0, 100, 0);
  f.SenJoutai[axis] = kJoutaiPlain;
  const auto t = Text(0, 5, 0, 10, "AB");
  const auto o = Text(0, 30, 0, 8, "○");
  const auto g = Text(0, 5, 0, 10, "AB", 2000 + 20);
  f.Groop2000Mode = Groop2000Mode::Shown;
  MirrorCopyStock(f, axis, kCopyMode);
  const auto& m = f.JMojiTable[g + 1];
  // The text is turned by 180 degrees instead of being reversed, so its anchor moves to the other
  // end of its width. "AB" at height 10 is 10 wide, two half-width letters of 5, which puts the
  // anchor at x = 10.
  EXPECT_NEAR(m.X, 10, 1e-9);
  EXPECT_NEAR(m.Y, -5, 1e-9);
  EXPECT_DOUBLE_EQ(m.Kakudo, -180);
  EXPECT_NEAR(f.JMojiTable[g + 2].X, 8, 1e-9);  // "○": its width is its height
  const auto& gm = f.JMojiTable[g + 3];         // the group member: two bytes wider
  // The member's group is 20, so its copy gets 21, the next free number. Its width is reckoned
  // with four bytes of 5 each, hence x = 20 below.
  EXPECT_EQ(gm.Joutai, 3000 + 21);
  EXPECT_NEAR(gm.X, 20, 1e-9);
  EXPECT_NEAR(gm.Y, -5, 1e-9);
  (void)t;
  (void)o;
}

TEST_F(TransformTest, ScaleByEqualFactorsScalesRadiiAndHeights) {
  const auto c = SelCircle(5, 0, 3);
  const auto a = SelCircle(0, 5, 3, 0, 90);
  const auto t = Text(1, 1, 0, 4, "A");
  f.DaisyouChuusinX = 0;
  f.DaisyouChuusinY = 0;
  DaisyouCopyStock(f, 2, 2, kCopyMode);
  // Copies follow the order of their sources: a + 1 is the full circle's and a + 2 the arc's.
  EXPECT_DOUBLE_EQ(f.EnR[a + 1], 6);
  EXPECT_DOUBLE_EQ(f.EnCX[a + 1], 10);
  EXPECT_DOUBLE_EQ(f.EnR[a + 2], 6);
  EXPECT_DOUBLE_EQ(f.JMojiTable[t + 1].Takasa, 8);
  (void)c;
}

TEST_F(TransformTest, ScaleByUnequalFactorsKeepsCirclesRoundAndDropsArcs) {
  const auto c = SelCircle(5, 0, 3);
  SelCircle(0, 5, 3, 0, 90);
  const auto t = Text(1, 1, 0, 4, "A");
  f.DaisyouChuusinX = 0;
  f.DaisyouChuusinY = 0;
  const auto before = f.EnSaigo;
  DaisyouCopyStock(f, 2, 1, kCopyMode);
  ASSERT_EQ(f.EnSaigo, before + 1);  // the arc is not carried over
  EXPECT_DOUBLE_EQ(f.EnR[before + 1], 3);
  EXPECT_DOUBLE_EQ(f.EnCX[before + 1], 10);
  // The text height follows the factor 2, not the 1 given for y: 4 * 2 = 8. The circle above keeps
  // its radius of 3 while its centre moves from 5 to 10.
  EXPECT_DOUBLE_EQ(f.JMojiTable[t + 1].Takasa, 8);
  (void)c;
}

TEST_F(TransformTest, ScaleWithAZeroFactorDoesNothing) {
  const auto src = SelLine(0, 0, 5, 5);
  // One zero factor is enough to stop the move, and it leaves the selection shown, unlike the copy
  // below.
  DaisyouIdou(f, 2, 0, 0, 0);
  EXPECT_EQ(f.SenSaigo, src);
  EXPECT_EQ(f.Sen2Flag, MarkDisplay::Shown);
  DaisyouCopy(f, 0, 0, 0);  // stores nothing but ends the selection
  EXPECT_EQ(f.SenSaigo, src);
  EXPECT_EQ(f.SenJoutai[src], kJoutaiPlain);
}

TEST_F(TransformTest, DiscardingThePendingSetsErasesShownAndBlankedAlike) {
  const auto l = Line(0, 0, 5, 5);
  const auto c = Circle(0, 0, 5);
  const auto s = SelLine(0, 20, 5, 20);
  // One kind is blanked and the other shown, to show that both end up erased. Just the new rows
  // are affected: the selected line survives, and both flags return to undecided.
  f.Sen3Flag = MarkDisplay::Blanked;
  f.En3Flag = MarkDisplay::Shown;
  Joutai3ZenKettei(f);
  EXPECT_EQ(f.SenJoutai[l], kJoutaiErased);
  EXPECT_EQ(f.EnJoutai[c], kJoutaiErased);
  EXPECT_EQ(f.SenJoutai[s], kJoutaiSelected);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Undecided);
  EXPECT_EQ(f.En3Flag, MarkDisplay::Undecided);
}

}  // namespace
}  // namespace vn::test::transform_test
