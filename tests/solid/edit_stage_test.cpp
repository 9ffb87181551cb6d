// The edit stage of the 3D click and the value boxes' rows of the 3D edits: the right click that
// ends a selection, the clicks each edit kind collects before it hands over its work, and the
// focus moves and prompts of the typed values.
#include <gtest/gtest.h>

#include <string>

#include "input/value_keys.h"
#include "app/keyboard.h"
#include "platform/controls.h"
#include "solid/build/click_3d.h"
#include "solid/solid_display.h"
#include "solid_fixture.h"

namespace vn::test::edit_stage_test {
namespace {

// Drives the edit stage from two sides: s.click sends canvas clicks in drawing coordinates, and
// Enter hands a typed value straight to a box's key handler. Arm puts the form into one edit kind
// first, and the checks then read the solids, the prompt and the focus. In the views clicked here
// x runs to the left, so a solid's x = 30 is clicked at -30; in the plan view y is turned the same
// way.
class EditStage : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    f.RittaiMode = RittaiMode::On;
    f.KrickShurui = KrickShurui::Point;
    for (TextBox* b : {f.Textx, f.Texty, f.Textr, f.textk, f.Textx2, f.Texty2}) b->SetVisible(true);
  }
  // Writes the selection fields in both cases, so arming a kind without a selection also clears
  // one left by an earlier call.
  void Arm(std::uint8_t kind, bool selection = false) {
    f.Henshu3DKind = kind;
    f.HaniSentak = selection ? 1 : 0;
    f.SentakMode = selection ? SentakMode::Add : SentakMode::None;
  }
  // Calls the handler directly with the Return key, so the box needs no focus and the keyboard
  // need not be wired. The handler takes the key by reference, hence the local variable.
  void Enter(TextBox* box, void (*handler)(Form1&, int&), const std::string& text) {
    box->SetText(text);
    int key = kKeyReturn;
    handler(f, key);
  }
};

TEST_F(EditStage, TheRightClickEndsTheSelectionWithTheKindsPrompt) {
  struct Case {
    std::uint8_t kind;
    const char* prompt;
  };
  const Case cases[] = {
      {1, "基準点をマウスクリックせよ。又は移動座標量をテキストに打ち込め"},
      {2, "基準点をマウスクリックせよ。又は移動座標量をテキストに打ち込め"},
      {3, "平面の回転中心点か[Ctrl]キーを押しながら軸となる立体線をマウスでクリックせよ。"},
      {4, "平面の回転中心点か[Ctrl]キーを押しながら軸となる立体線をマウスでクリックせよ。"},
      {5, "ミラー軸をマウスでクリックせよ。　"},
      {6, "ミラー軸をマウスでクリックせよ。　"},
      {7, "拡大率をテキストに打ち込む事。"},
      {8, "拡大率をテキストに打ち込む事。"},
      {17, "基準点をマウスクリックせよ。"},
      {11, "before"},  // a kind without a selection prompt keeps the prompt box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Arm(c.kind, true);
    f.Text1->SetText("before");
    s.click(-40, -40, kRightButton);
    EXPECT_EQ(s.prompt(), c.prompt);
    EXPECT_EQ(f.HaniSentak, HaniSentak::None);
    EXPECT_EQ(f.SentakMode, SentakMode::None);
    EXPECT_EQ(f.Henshu3DKind, c.kind);
    // The focus goes to Textx on every row, even for kind 11, which leaves the prompt alone.
    EXPECT_EQ(s.focused(), "Textx");
  }
}

TEST_F(EditStage, ALeftClickDuringTheSelectionOnlyAsksForTheRightClickUnlessErasing) {
  Arm(7, true);
  s.click(-40, -40);
  EXPECT_EQ(s.prompt(), "右マウスをクリックして図形選択を終了する事。");
  // With the erase armed the click goes on to the scaling, about the origin.
  f.KesuMode = KesuMode::Erase;
  solid_edit_stage(f, -40, -40, false, true, false);
  // No solid was set up, so the scaling finds no point to work on. This answer shows that the
  // click got past the request for the right button.
  EXPECT_EQ(s.prompt(), "立体点が無い");
}

TEST_F(EditStage, KindsThatActNotOnTheCanvasIgnoreItsClicks) {
  LineBlock(1, 10, 20, 30, 50, 20, 30);
  BLOCK0DRAW(f, 1);
  for (std::uint8_t kind : {0, 15, 19, 21, 24}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Arm(kind);
    f.Text1->SetText("before");
    // The point lies on the line's front projection (x = 30 between 10 and 50, z = 30), so a kind
    // that did take canvas clicks would have a solid to pick here.
    for (int button : {kLeftButton, kMiddleButton, kRightButton}) s.click(-30, 30, button);
    EXPECT_EQ(s.prompt(), "before");
    EXPECT_EQ(f.Senhozon3D[0], 0);
    EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  }
}

TEST_F(EditStage, TwoMiddleClicksInAViewMoveTheSelectionAndTheRightClickEndsIt) {
  LineBlock(1, 10, 20, 30, 50, 20, 30, 2);
  Arm(1);
  s.click(-10, -10, kMiddleButton);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
  s.click(-30, -25, kMiddleButton);  // the plan view: 20 along x, 15 along y
  // The move moves the solid in place: no new block.
  const Block3DRecord& moved = f.Block3DTable[1];
  ASSERT_EQ(moved.Joutai, 3);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 0);
  // The clicks land on pixels: within a pixel of the points asked for.
  EXPECT_NEAR(moved.Chouten[1].X, 30, 0.3);
  EXPECT_NEAR(moved.Chouten[1].Y, 35, 0.3);
  EXPECT_EQ(s.prompt(), "[Esc]キーで戻る。移動決定は右マウス");
  s.click(-60, -60, kRightButton);
  EXPECT_EQ(f.Idou3DTen[6], 0);
  EXPECT_EQ(f.Henshu3DKind, Henshu3DKind::None);  // the command reset ended the move
  EXPECT_EQ(moved.Joutai, Block3DJoutai::Shown);
  EXPECT_NEAR(moved.Chouten[1].X, 30, 0.3);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 0);
}

// Sixty solids, every one of them selected: line solids from (10 + k, 20, 30) to
// (50 + k, 20, 30), drawn with their projections.
void SixtySelected(Form1& f) {
  for (int k = 1; k <= 60; ++k) {
    const float x = static_cast<float>(k);
    Block3DRecord& b = f.Block3DTable[k];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Line;
    b.ChoutenKazu = 1;
    b.Iro = 0xFFFF;
    // A line solid keeps its start in slot 1 and its end in slot 1001, with a count of 1. The
    // shift by k makes each solid's x different, so a mix-up between blocks shows.
    b.Chouten[1] = {10 + x, 20, 30};
    b.Chouten[1001] = {50 + x, 20, 30};
    BLOCK0DRAW(f, static_cast<std::uint8_t>(k));
    // Set only after the drawing, so that each solid already has its projections in the drawing
    // when the edit takes it over.
    b.Joutai = Block3DJoutai::Selected;
  }
}

TEST_F(EditStage, AMoveOfSixtyOfSixtySolidsMovesEveryOneInPlace) {
  SixtySelected(f);
  Arm(1);
  s.click(-10, -10, kMiddleButton);
  s.click(-15, -10, kMiddleButton);  // the plan view: 5 along x
  EXPECT_TRUE(s.ui.messages.empty());
  s.click(-60, -60, kRightButton);  // settles the move
  EXPECT_TRUE(s.ui.messages.empty());
  int solids = 0;
  // Counts the blocks in any state but free: a move that worked through copies and left some
  // behind would give more than 60.
  for (int n = 1; n <= kLastUserBlock; ++n)
    solids += f.Block3DTable[n].Joutai != Block3DJoutai::Free;
  EXPECT_EQ(solids, 60);
  for (int k = 1; k <= 60; ++k) {
    const Block3DRecord& b = f.Block3DTable[k];
    ASSERT_EQ(b.Joutai, 1) << k;
    EXPECT_NEAR(b.Chouten[1].X, 15 + k, 0.3) << k;
    // Both clicks share the same y, so the displacement in y is exactly 0 and can be compared
    // exactly, while x depends on the pixel the click lands on.
    EXPECT_EQ(b.Chouten[1].Y, 20) << k;
    EXPECT_NEAR(b.Chouten[1001].X - b.Chouten[1].X, 40, 1e-4) << k;
    EXPECT_EQ(LinesTagged(kBlockCodeBase + k), 3) << k;  // one projection, the moved one
  }
}

// Sixty copies need sixty free blocks, but only 61 to 100 are left, which is forty. The copy must
// be refused as a whole, with one message, instead of filling those forty and stopping.
TEST_F(EditStage, ACopyThatCannotBeMadeWholeIsRefusedAndLeavesTheDrawingAsItWas) {
  SixtySelected(f);
  // Taken after the sixty solids are drawn, so their own lines are in the count and only lines
  // added by the refused copy would change it.
  const std::int32_t lines = f.SenSaigo;
  const std::uint8_t shown = f.Sentak3DHyoujiJoutai;
  Arm(2);
  s.click(-10, -10, kMiddleButton);
  s.click(-15, -10, kMiddleButton);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt, "立体図形の数が１００を越えました");
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, shown);
  for (int n = 61; n <= 100; ++n) EXPECT_EQ(f.Block3DTable[n].Joutai, 0) << n;
  for (int k = 1; k <= 60; ++k) {
    EXPECT_EQ(f.Block3DTable[k].Joutai, 2) << k;
    EXPECT_EQ(f.Block3DTable[k].Chouten[1].X, 10 + k) << k;
    EXPECT_EQ(LinesTagged(kBlockCodeBase + k), 3) << k;
  }
}

TEST_F(EditStage, AMovedSolidComesBackAsItWasWhenTheMoveIsTakenBack) {
  // The Escape further down comes in through s.key, unlike the typed values of the other tests,
  // which go directly to a handler.
  WireKeyboard(f);
  LineBlock(1, 10, 20, 30, 50, 20, 30);
  BLOCK0DRAW(f, 1);
  f.Block3DTable[1].Joutai = Block3DJoutai::Selected;
  // A full copy of the record, since the move changes block 1 in place.
  const Block3DRecord before = f.Block3DTable[1];
  Arm(1);
  s.click(-10, -10, kMiddleButton);
  s.click(-30, -10, kMiddleButton);  // 20 along x
  EXPECT_NEAR(f.Block3DTable[1].Chouten[1].X, 30, 0.3);
  // A further end point moves the solid from where it was, not from where it was shown.
  s.click(-20, -10, kMiddleButton);
  // Measured from the base at x = 10, the new end point at x = 20 gives a displacement of 10, so
  // 10 + 10 = 20. Added to the position shown before, it would give 30 + 10 = 40.
  EXPECT_NEAR(f.Block3DTable[1].Chouten[1].X, 20, 0.3);
  EXPECT_NEAR(f.Block3DTable[1].Chouten[1001].X, 60, 0.3);
  EXPECT_EQ(LinesTagged(kBlockCodeBase + 1), 3);
  s.key(kKeyEscape);
  const Block3DRecord& b = f.Block3DTable[1];
  EXPECT_EQ(b.Joutai, Block3DJoutai::Shown);
  for (int j : {1, 1001}) {
    // Compared without a tolerance: the old coordinates must come back exactly, which taking the
    // displacement off again in floating point would not guarantee.
    EXPECT_EQ(b.Chouten[j].X, before.Chouten[j].X) << j;
    EXPECT_EQ(b.Chouten[j].Y, before.Chouten[j].Y) << j;
    EXPECT_EQ(b.Chouten[j].Z, before.Chouten[j].Z) << j;
  }
  EXPECT_EQ(LinesTagged(kBlockCodeBase + 1), 3);
  EXPECT_EQ(f.Idou3DMoto.size(), 0u);
  for (int n = 2; n <= 100; ++n) EXPECT_EQ(f.Block3DTable[n].Joutai, 0) << n;
}

TEST_F(EditStage, TypedDisplacementsMoveTheSelection) {
  LineBlock(1, 10, 20, 30, 50, 20, 30, 2);
  Arm(2);
  Enter(f.Textx, Textx_KeyPress, "5");
  EXPECT_EQ(s.focused(), "Texty");
  Enter(f.Texty, Texty_KeyPress, "-4");
  EXPECT_EQ(s.focused(), "Textr");
  Enter(f.Textr, Textr_KeyPress, "7");
  const Block3DRecord& copy = f.Block3DTable[2];
  ASSERT_EQ(copy.Joutai, 3);
  // The end (50, 20, 30) plus the typed (5, -4, 7). No pixel is involved, so the values are exact.
  // Textr takes the z displacement here, and Enter in it completes the copy.
  EXPECT_EQ(copy.Chouten[1001].X, 55);
  EXPECT_EQ(copy.Chouten[1001].Y, 16);
  EXPECT_EQ(copy.Chouten[1001].Z, 37);
  EXPECT_EQ(f.Idou3DNyuuryokuFlag, -1);
  EXPECT_EQ(s.prompt(), "[Esc]キーで戻る。決定は右マウス。再度座標を打つ事も出来る。");
  EXPECT_EQ(s.focused(), "Textx");
}

TEST_F(EditStage, TheValueBoxesMoveTheFocusByKindAndValue) {
  struct Case {
    std::uint8_t kind;
    // A pointer to a member of the form, so that the table can name a box before there is a form
    // to take it from; the loop joins the two with f.*c.box.
    TextBox* Form1::*box;
    void (*handler)(Form1&, int&);
    const char* typed;
    const char* focus;
    const char* shown;   // the box's text after Enter, null when not checked
    const char* prompt;  // null when unchanged
  };
  // A value out of range is either corrected or refused. Kind 9 corrects: 150 becomes 99, and -7.6
  // loses its sign and fraction to become 7. Kind 21 refuses 400 and 361 by keeping the focus in
  // the box, but takes -360, so the limit itself is allowed.
  const Case cases[] = {
      {9, &Form1::Texty, Texty_KeyPress, "150", "Textx", "99", nullptr},
      {9, &Form1::Texty, Texty_KeyPress, "-7.6", "Textx", "7", nullptr},
      {9, &Form1::Texty, Texty_KeyPress, "0", "Textr", "0", nullptr},
      {9, &Form1::Textx, Textx_KeyPress, "10", "Texty", nullptr, nullptr},
      {12, &Form1::Textx, Textx_KeyPress, "0.2", "Texty", nullptr, nullptr},
      {12, &Form1::Texty, Texty_KeyPress, "45", "Textx", nullptr, nullptr},
      {10, &Form1::Textx, Textx_KeyPress, "0.3", "Textx", nullptr, nullptr},
      {13, &Form1::Texty, Texty_KeyPress, "3", "Texty", nullptr, nullptr},
      {14, &Form1::Textx, Textx_KeyPress, "0.4", "Texty", nullptr, nullptr},
      {14, &Form1::Textx, Textx_KeyPress, "3", "Textx", nullptr, nullptr},
      {14, &Form1::Texty, Texty_KeyPress, "0.5", "Textr", nullptr, nullptr},
      {14, &Form1::Texty, Texty_KeyPress, "1.5", "Texty", nullptr, nullptr},
      {18, &Form1::Textx, Textx_KeyPress, "2", "Texty", nullptr, "半径を打て"},
      {18, &Form1::Textx, Textx_KeyPress, "3", "Textx", nullptr, nullptr},
      {18, &Form1::Texty, Texty_KeyPress, "25", "Textx", nullptr,
       "三つの立体点を左マウスでクリックせよ"},
      {18, &Form1::Texty, Texty_KeyPress, "-25", "Texty", nullptr, nullptr},
      {21, &Form1::Textx, Textx_KeyPress, "30", "Texty", nullptr, nullptr},
      {21, &Form1::Textx, Textx_KeyPress, "400", "Textx", nullptr, nullptr},
      {21, &Form1::Texty, Texty_KeyPress, "-360", "textk", nullptr, nullptr},
      {21, &Form1::Texty, Texty_KeyPress, "361", "Texty", nullptr, nullptr},
      {21, &Form1::textk, Textk_KeyPress, "45", "Textx", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.typed);
    Arm(c.kind);
    // The rows share one form, so what a row leaves in the boxes reaches the next. Texty starts at
    // a nonzero value because a handler of another box may choose the focus by it, as the next
    // test shows for textk.
    f.Texty->SetText("1");
    f.Text1->SetText("before");
    Enter(f.*c.box, c.handler, c.typed);
    EXPECT_EQ(s.focused(), c.focus);
    if (c.shown != nullptr) {
      EXPECT_EQ((f.*c.box)->Text(), c.shown);
    }
    EXPECT_EQ(s.prompt(), c.prompt != nullptr ? c.prompt : "before");
  }
}

TEST_F(EditStage, TheAngleOfTheCornerJointGoesToTheRadiusWhenTheCountIsZero) {
  Arm(9);
  f.Texty->SetText("0");
  Enter(f.textk, Textk_KeyPress, "0");
  EXPECT_EQ(s.focused(), "Textr");
  // Texty is not set again: the test changes only the angle. An angle of 0 leads to Textr, one of
  // 20 to Textx.
  Enter(f.textk, Textk_KeyPress, "20");
  EXPECT_EQ(s.focused(), "Textx");
}

TEST_F(EditStage, PicksOfTheWrongTypeAreRefused) {
  LineBlock(1, 10, 20, 30, 50, 20, 30);
  BLOCK0DRAW(f, 1);
  Arm(14);
  s.click(-30, 30);  // a 3D line has no development
  EXPECT_EQ(s.status(), "型が違います");
  EXPECT_EQ(f.Senhozon3D[0], 0);
  // Joining a 3D line and another solid.
  LineBlock(2, 10, 40, 60, 50, 40, 60);
  BLOCK0DRAW(f, 2);
  Arm(13);
  // The two lines differ in height, so the clicks at z = 30 and z = 60 pick one each. This refusal
  // goes to the prompt, while the one above goes to the status text.
  s.click(-30, 30);
  s.click(-30, 60);
  EXPECT_EQ(s.prompt(), "型が違います。");
  EXPECT_EQ(f.Senhozon3D[0], 0);
}

TEST_F(EditStage, ThePlateThicknessShowsTheThicknessOfThePickedPlate) {
  Block3DRecord& b = f.Block3DTable[1];
  b.Kata = BlockKata::ThickPlate;
  b.Joutai = Block3DJoutai::Shown;
  b.Iro = 0xFFFF;
  b.Hankei = 3.2;
  // The outline is one edge out and back: two corners and the first repeated. Slots 1001 to 1003
  // hold the other face, raised by the thickness in Hankei.
  b.ChoutenKazu = 3;
  b.Chouten[1] = {10, 20, 30};
  b.Chouten[2] = {50, 20, 30};
  b.Chouten[3] = {10, 20, 30};
  b.Chouten[1001] = {10, 20, 33.2f};
  b.Chouten[1002] = {50, 20, 33.2f};
  b.Chouten[1003] = {10, 20, 33.2f};
  BLOCK0DRAW(f, 1);
  Arm(11);
  s.click(-30, 30);
  EXPECT_EQ(f.Textx->Text(), "3.2");
  EXPECT_EQ(s.prompt(), "変更したい板の厚みを打て      ");
  EXPECT_EQ(s.focused(), "Textx");
}

TEST_F(EditStage, TheDragTakesItsBaseAndDestinationsOnlyInTheViews) {
  LineBlock(1, 10, 20, 30, 50, 20, 30, 2);
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  Arm(17);
  s.click(40, 40, kMiddleButton);  // no view up there
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  s.click(-10, -10, kMiddleButton);
  EXPECT_EQ(s.prompt(), "移動点をマウス中央ボタンで打て");
  // The drag keeps drawing coordinates, so the value is the clicked -10 and not the solid's x of
  // 10.
  EXPECT_NEAR(f.IdouKijunX, -10, 0.2);
  s.click(40, 40, kMiddleButton);  // a destination outside: nothing changes
  EXPECT_EQ(f.Idou3DKrickSuu, 0);
  s.click(-30, -20, kMiddleButton);
  EXPECT_EQ(f.Idou3DKrickSuu, 1);
  EXPECT_EQ(s.prompt(), "決定はEnterキー　");
  s.click(-35, -20, kMiddleButton);
  EXPECT_EQ(f.Idou3DKrickSuu, 1);  // the earlier preview erased, one shown
  EXPECT_NEAR(f.Idou3DSakiX, -35, 0.2);
  s.click(-60, -60, kRightButton);
  EXPECT_EQ(f.Idou3DKrickSuu, 0);
  EXPECT_EQ(f.Idou3DSakiX, 0);
  EXPECT_EQ(f.Henshu3DKind, Henshu3DKind::None);  // the command reset ended the drag
}

TEST_F(EditStage, TheSphereByPointsNeedsThreePointsButTakesASingleCandidate) {
  // Slot 110 holds the one candidate. No point is clicked before the right click, so the end z = 6
  // found in block 0 can only come from this line.
  LineBlock(110, 1, 2, 3, 4, 5, 6);
  f.PatQKouhoKazu = 1;
  f.PatQKouhoNo = 0;
  Arm(18);
  s.click(-60, -60, kRightButton);
  EXPECT_EQ(f.Block3DTable[0].Kata, 11);
  EXPECT_EQ(f.Block3DTable[0].Chouten[1001].Z, 6);
  EXPECT_EQ(s.focused(), "Textx");
}

}  // namespace
}  // namespace vn::test::edit_stage_test
