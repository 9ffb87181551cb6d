// The canvas press: the steps every press makes, the chain of command blocks in its fixed
// order, and the error box.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/runtime_error.h"
#include "canvas/canvas_harness.h"
#include "canvas/mouse_down.h"

namespace vn::test::mouse_down_test {
namespace {

using Blocks = std::vector<std::uint8_t>;

class MouseDown : public CanvasHarness {
 protected:
  Blocks PressBlocks(int button, float x = 1, float y = 2) {
    Press(button, x, y);
    return f.MouseDownBlocks;
  }
};

// Each command kind armed alone reaches exactly its block.
TEST_F(MouseDown, EachArmedCommandReachesItsBlock) {
  struct Case {
    const char* what;
    std::function<void(Form1&)> arm;
    int button;
    std::uint8_t block;
  };
  const Case cases[] = {
      {"image copy", [](Form1& f) { f.ClipMode = ClipMode::ImageCopy; }, 1, 1},
      {"monochrome image copy", [](Form1& f) { f.ClipMode = ClipMode::MonochromeImageCopy; }, 1, 1},
      {"polygon", [](Form1& f) { f.TakakukeiMode = TakakukeiMode::Inscribed; }, 2, 2},
      {"catalogue", [](Form1& f) { f.KouzaiShurui = KouzaiShurui::Pipe; }, 1, 3},
      {"paste", [](Form1& f) { f.ClipMode = ClipMode::Paste; }, 4, 4},
      {"part placing", [](Form1& f) { f.BuhinMode = BuhinMode::Place; }, 4, 4},
      {"part saving", [](Form1& f) { f.BuhinMode = BuhinMode::Register; }, 2, 4},
      {"copy", [](Form1& f) { f.ClipMode = ClipMode::Copy; }, 2, 4},
      {"cut", [](Form1& f) { f.ClipMode = ClipMode::Cut; }, 2, 4},
      {"corner", [](Form1& f) { f.KadoShurui = KadoShurui::UGroove; }, 1, 5},
      {"segment", [](Form1& f) { f.ZukeiShurui = ZukeiShurui::Segment; }, 1, 6},
      {"figure 21", [](Form1& f) { f.ZukeiShurui = ZukeiShurui::LineJoin; }, 2, 6},
      {"colour change", [](Form1& f) { f.IroHenkanMode = IroHenkanMode::Armed; }, 1, 7},
      {"selection add", [](Form1& f) { f.SentakMode = SentakMode::Add; }, 1, 8},
      {"erase", [](Form1& f) { f.KesuMode = KesuMode::Erase; }, 1, 9},
      {"group pick",
       [](Form1& f) {
         f.GroopMode = GroopMode::Group;
         f.GroopCtrlFlag = true;
       },
       1, 10},
      {"grouping", [](Form1& f) { f.GroopMode = GroopMode::Group; }, 2, 11},
      {"hatching", [](Form1& f) { f.HachinguMode = HachinguMode::On; }, 1, 12},
      {"offset", [](Form1& f) { f.OffsetShurui = OffsetShurui::BothSides; }, 1, 13},
      {"cut at intersections", [](Form1& f) { f.SyuseiShurui = SyuseiShurui::BreakAtCrossing; }, 1,
       14},
      {"stretch", [](Form1& f) { f.SyuseiShurui = SyuseiShurui::Stretch; }, 1, 14},
      {"distance dimension", [](Form1& f) { f.SunpouShurui = SunpouShurui::Parallel; }, 1, 15},
      {"radius dimension", [](Form1& f) { f.SunpouShurui = SunpouShurui::Radius; }, 1, 16},
      {"leader text", [](Form1& f) { f.SunpouShurui = SunpouShurui::LeaderText; }, 1, 17},
      {"move", [](Form1& f) { f.IdouMode = IdouMode::Move; }, 1, 18},
      {"move-rotate", [](Form1& f) { f.IdouMode = IdouMode::MoveRotateCopy; }, 1, 18},
      {"origin", [](Form1& f) { f.IdouMode = IdouMode::MoveOrigin; }, 1, 19},
      {"area", [](Form1& f) { f.ZokuseiMode = ZokuseiMode::AreaCentroid; }, 1, 20},
      {"centre line", [](Form1& f) { f.CyusenMode = true; }, 1, 21},
      {"manual NC", [](Form1& f) { f.NcMode = NcMode::Manual; }, 1, 22},
      {"semi-automatic NC", [](Form1& f) { f.NcMode = NcMode::SemiAutomatic; }, 1, 23},
      {"automatic NC", [](Form1& f) { f.NcMode = NcMode::Automatic; }, 1, 24},
      {"piping", [](Form1& f) { f.HaikanMode = true; }, 1, 25},
      {"text", [](Form1& f) { f.MojiMode = MojiMode::Text; }, 1, 26},
      {"finish symbol", [](Form1& f) { f.KigouMode = KigouMode::On; }, 1, 27},
      {"3D", [](Form1& f) { f.RittaiMode = RittaiMode::On; }, 1, 28},
      {"nesting", [](Form1& f) { f.NestMode = NestMode::On; }, 1, 29},
      {"dimension values", [](Form1& f) { f.SunpouHenkouMode = SunpouHenkouMode::TrueValue; }, 1,
       30},
      {"composition", [](Form1& f) { f.GouseiMode = GouseiMode::Compose; }, 1, 31},
      {"same figure", [](Form1& f) { f.DouituCheckMode = DouituCheckMode::Armed; }, 1, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form1 g;
    g.picmain = &canvas;
    g.ui = &ui;
    c.arm(g);
    if (g.BuhinMode == BuhinMode::Register)
      ui.AnswerSave("");  // the part saving asks for a name: cancelled
    float x = 3, y = 4;
    Picmain_MouseDown(g, c.button, 0, x, y);
    EXPECT_EQ(g.MouseDownBlocks, Blocks{c.block});
  }
}

TEST_F(MouseDown, ButtonConditionsOfTheBlocks) {
  f.ClipMode = ClipMode::ImageCopy;
  EXPECT_EQ(PressBlocks(2), Blocks{});  // the image frame takes only the left button
  f.ClipMode = ClipMode::None;
  f.SentakMode = SentakMode::Add;
  EXPECT_EQ(PressBlocks(2), Blocks{});
  f.SentakMode = SentakMode::None;
  f.GroopMode = GroopMode::Group;
  EXPECT_EQ(PressBlocks(1), Blocks{});  // a left click groups only with Ctrl held
  f.GroopMode = GroopMode::None;
  f.CyusenMode = true;
  f.ZukeiShurui = ZukeiShurui::Rectangle;
  EXPECT_EQ(PressBlocks(1), Blocks{6});  // the centre lines stand aside for figure 13
  f.ZukeiShurui = ZukeiShurui::None;
  f.CyusenMode = false;
  f.IdouMode = IdouMode::MoveOrigin;
  EXPECT_EQ(PressBlocks(2), Blocks{});
}

TEST_F(MouseDown, SeveralArmedBlocksRunInChainOrderUntilOneEndsThePress) {
  f.NestMode = NestMode::On;
  f.ZukeiShurui = ZukeiShurui::Segment;
  f.SyuseiShurui = SyuseiShurui::Cut;
  f.KadoShurui = KadoShurui::Corner;
  EXPECT_EQ(PressBlocks(1), (Blocks{5, 6, 14, 29}));
  f.GroopMode = GroopMode::Group;  // the right-button grouping ends the press
  EXPECT_EQ(PressBlocks(2), (Blocks{5, 6, 11}));
  f.GroopMode = GroopMode::None;
  f.ClipMode = ClipMode::Copy;  // copy ends the press
  EXPECT_EQ(PressBlocks(2), (Blocks{4}));
  f.ClipMode = ClipMode::Paste;  // paste lets it go on
  EXPECT_EQ(PressBlocks(4), (Blocks{4, 5, 6, 14, 29}));
}

TEST_F(MouseDown, LaterTestsSeeWhatEarlierBlocksLeft) {
  // A chain whose first block ends the image copy and moves the press point, as the image-frame
  // block does at its second corner.
  static const MouseDownRow chain[] = {
      {"image frame",
       [](const Form1& g, const MouseDownPress& p) {
         return g.ClipMode == ClipMode::ImageCopy && p.Button == 1;
       },
       [](Form1& g, MouseDownPress& p) {
         g.ClipMode = ClipMode::None;
         p.X = 70;
         p.Y = 80;
         return StepFlow::kGoOn;
       }},
      {"sees the image copy",
       [](const Form1& g, const MouseDownPress&) { return g.ClipMode == ClipMode::ImageCopy; },
       [](Form1&, MouseDownPress&) { return StepFlow::kGoOn; }},
      {"sees the new point",
       [](const Form1&, const MouseDownPress& p) { return p.X == 70 && p.Y == 80; },
       [](Form1&, MouseDownPress&) { return StepFlow::kGoOn; }},
  };
  f.ClipMode = ClipMode::ImageCopy;
  float x = 5, y = 6;
  CanvasPress(f, 1, 0, x, y, chain);
  EXPECT_EQ(f.MouseDownBlocks, (Blocks{1, 3}));
  EXPECT_EQ(x, 70);  // the handler's arguments carry the overwritten point
  EXPECT_EQ(y, 80);
}

TEST_F(MouseDown, EveryPressClearsTheStatusAndKeepsItsPoint) {
  f.lblStatus->SetCaption("端点");
  EXPECT_EQ(PressBlocks(2, 12.5f, -3.25f), Blocks{});  // nothing armed
  EXPECT_EQ(Status(), "");
  EXPECT_TRUE(f.MouseDownFlag);
  EXPECT_EQ(f.MouseDownX, 12.5);
  EXPECT_EQ(f.MouseDownY, -3.25f);
}

TEST_F(MouseDown, PressDuringADragPanIsIgnored) {
  f.GamenIdouFlag = GamenIdouFlag::Panning;
  f.ZuumMode = ZuumMode::Armed;
  f.ZukeiShurui = ZukeiShurui::Segment;
  f.lblStatus->SetCaption("x");
  EXPECT_EQ(PressBlocks(1, 7, 8), Blocks{});
  EXPECT_TRUE(f.MouseDownFlag);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(f.WakuKaishiX, 0);  // not even the zoom corner
}

TEST_F(MouseDown, ZoomModes) {
  f.ZukeiShurui = ZukeiShurui::Segment;
  f.ZuumMode = ZuumMode::Armed;
  EXPECT_EQ(PressBlocks(2, 7, 8), Blocks{});
  EXPECT_EQ(f.WakuKaishiX, 7);
  EXPECT_EQ(f.WakuKaishiY, 8);
  f.ZuumMode = ZuumMode::Fitting;
  EXPECT_EQ(PressBlocks(1, 9, 10), Blocks{});
  EXPECT_EQ(f.WakuKaishiX, 7);
}

TEST_F(MouseDown, MiddleClickDuringABand) {
  f.GomuMode = GomuMode::Shown;
  f.SyuseiShurui = SyuseiShurui::BreakAtCrossing;
  f.SyuseiDankai = SyuseiDankai::FirstPicked;
  EXPECT_EQ(PressBlocks(4), Blocks{});  // the trim band ignores it
  f.SyuseiShurui = SyuseiShurui::None;
  f.ZukeiShurui = ZukeiShurui::Segment;
  EXPECT_EQ(PressBlocks(4), Blocks{6});  // the segment band lets it through
}

TEST_F(MouseDown, MiddleClickStartsAWindowFrameOrATrimFence) {
  f.HaniSentak = HaniSentak::Inside;
  f.ZukeiShurui = ZukeiShurui::Segment;
  f.KousaSenKazu = 3;
  f.KousaEnKazu = 2;
  EXPECT_EQ(PressBlocks(4, 11, 12), Blocks{});
  EXPECT_EQ(f.WakuKaishiX, 11);
  EXPECT_EQ(f.WakuKaishiY, 12);
  EXPECT_EQ(f.KousaSenKazu, 0);
  EXPECT_EQ(f.KousaEnKazu, 0);
  f.SyuseiDankai = SyuseiDankai::FirstPicked;  // after the first pick of an edit command the click
                                               // goes to the chain
  EXPECT_EQ(PressBlocks(4, 13, 14), Blocks{6});
  EXPECT_EQ(f.KrickJoutai,
            KrickJoutai::PointHeld);  // the segment command took the click as its start point
  EXPECT_EQ(f.WakuKaishiX, 13);

  f.HaniSentak = HaniSentak::None;
  f.ZukeiShurui = ZukeiShurui::None;
  f.SyuseiDankai = SyuseiDankai::NothingPicked;
  f.SyuseiShurui = SyuseiShurui::PartialDelete;  // partial delete: a fence
  f.KousaSenKazu = 1;
  EXPECT_EQ(PressBlocks(4, 15, 16), Blocks{});
  EXPECT_EQ(f.WakuKaishiX, 15);
  EXPECT_EQ(f.KousaSenKazu, 0);
  f.SyuseiShurui = SyuseiShurui::Cut;  // cut at a point: no fence
  EXPECT_EQ(PressBlocks(4, 17, 18), Blocks{14});
}

TEST_F(MouseDown, RunTimeErrorShowsTheErrorBoxAndEndsThePress) {
  static const MouseDownRow chain[] = {
      {"changes, then fails", [](const Form1&, const MouseDownPress&) { return true; },
       [](Form1& g, MouseDownPress&) -> StepFlow {
         g.KrickJoutai = 2;
         RaiseError(kErrIndexOutOfRange);
       }},
      {"never reached", [](const Form1&, const MouseDownPress&) { return true; },
       [](Form1&, MouseDownPress&) { return StepFlow::kGoOn; }},
  };
  float x = 1, y = 1;
  CanvasPress(f, 1, 0, x, y, chain);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].prompt, " エラーNo9 :   " + ErrorDescription(kErrIndexOutOfRange));
  EXPECT_EQ(ui.messages[0].style, kMbOkOnly);
  EXPECT_EQ(f.MouseDownBlocks, Blocks{1});
  EXPECT_EQ(f.KrickJoutai, 2);  // what the block changed stays changed
  EXPECT_TRUE(f.MouseDownFlag);
}

TEST_F(MouseDown, TheCanvasEventReachesTheHandler) {
  WireCanvas(f);
  f.ZukeiShurui = ZukeiShurui::Segment;
  f.Picmain->MouseDownAt(1, 0, 10, 10);
  EXPECT_EQ(f.MouseDownBlocks, Blocks{6});
  EXPECT_TRUE(f.MouseDownFlag);
}

}  // namespace
}  // namespace vn::test::mouse_down_test
