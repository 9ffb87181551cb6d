// The print-range and real-size frames on the canvas, and the printer status in the prompt box.
#include <gtest/gtest.h>

#include <cmath>

#include "model/redraw.h"
#include "output/printing.h"
#include "output/recording_printer.h"
#include "state/printing.h"
#include "support/scenario.h"

namespace vn::test::print_frame_test {
namespace {

// The main window after its load step with a landscape A4 printer installed before it: 600
// dpi, the whole sheet printable but for 5 mm at each side.
class PrintFrames : public ::testing::Test {
 protected:
  static PrinterSheet a4_landscape() {
    return PrinterSheet{118, 118, 7016, 4961, 6780, 4724, 600, 600};
  }
  InstalledPrinter installed;
  RecordingPrinter& p = init(installed.printer);
  Scenario s;
  Form1& f = *s.f;
  PrintState& v = PrintVars();

 private:
  static RecordingPrinter& init(RecordingPrinter& r) {
    r.current = "PDF";
    r.orientation = 1;  // the load step turns it to landscape before it keeps the settings
    r.sheet = a4_landscape();
    return r;
  }
};

TEST_F(PrintFrames, TheLoadStepKeepsALandscapePrinter) {
  EXPECT_EQ(v.PrinterMei, "PDF");
  EXPECT_EQ(v.PrinterMuki, 2);
  EXPECT_EQ(v.PrinterYoushi, 9);
}

// A fit print takes the whole view (on a sheet of any shape it reaches beyond two of the view's
// edges): the frame runs round the canvas's border, in its colour, solid and one pixel wide.
TEST_F(PrintFrames, ThePrintRangeFrameShowsThatTheWholeViewPrints) {
  const int sheets[][2] = {{1500, 1000}, {2000, 1000}, {1000, 1414}};
  f.Picmain->Move(f.Picmain->Left(), f.Picmain->Top(), 1003, 566);
  const double w = f.picmain->ClientWidth() - 1, h = f.picmain->ClientHeight() - 1;
  ASSERT_GT(w, 100);
  ASSERT_GT(h, 100);
  for (const auto& [sw, sh] : sheets) {
    p.sheet = PrinterSheet{0, 0, sw, sh, sw, sh, 600, 600};
    s.canvas().ClearCalls();
    f.picmain->SetDrawStyle(kDrawStyleDot);
    InsatuWaku(f);
    const auto lines = s.canvas().CallsOf("LineTo");
    ASSERT_EQ(lines.size(), 4u) << sw;
    const std::vector<std::vector<double>> ends = {
        {0, 0, w, 0}, {0, 0, 0, h}, {w, 0, w, h}, {0, h, w, h}};
    for (std::size_t i = 0; i < 4; ++i) {
      ASSERT_EQ(lines[i].args.size(), 4u);
      for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(lines[i].args[k], ends[i][k], 1.0) << sw << " edge " << i;
      EXPECT_EQ(lines[i].color, 0xAAAA00);
      EXPECT_EQ(lines[i].draw_style, kDrawStyleSolid);
      EXPECT_EQ(lines[i].draw_width, 1);
    }
    EXPECT_EQ(f.picmain->ForeColor(), f.GenzaiIro);
    EXPECT_EQ(f.picmain->DrawStyle(), kDrawStyleDot);
  }
}

TEST_F(PrintFrames, TheRealSizeFrameStandsAboutTheViewCentreUntilEsc) {
  f.GamenCX = 40;
  f.GamenCY = -20;
  s.press(s.find("mnuPrinterWakuJ"));
  EXPECT_EQ(f.PrintWakuMode, PrintWakuMode::SheetFrame);
  EXPECT_EQ(v.YoushiHaba, 297);
  EXPECT_EQ(v.YoushiTakasa, 210);
  EXPECT_DOUBLE_EQ(v.InsatuWakuX, 40 - 297 / 2.0);
  EXPECT_DOUBLE_EQ(v.InsatuWakuY, -20 + 210 / 2.0);
  auto frames = [&] {
    std::vector<SurfaceCall> out;
    for (const SurfaceCall& c : s.canvas().CallsOf("Box"))
      if (c.color == 5636010) out.push_back(c);
    return out;
  };
  const auto boxes = frames();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].draw_width, 3);
  EXPECT_EQ(boxes[0].args,
            (std::vector<double>{40 - v.InsatuHaba / 2.0, -20 + v.InsatuTakasa / 2.0,
                                 40 + v.InsatuHaba / 2.0, -20 - v.InsatuTakasa / 2.0}));
  EXPECT_EQ(boxes[1].draw_width, 1);
  EXPECT_EQ(boxes[1].args, (std::vector<double>{40 - 148.5, 85, 40 + 148.5, -125}));
  // The status stays in the prompt box.
  EXPECT_EQ(s.prompt().rfind("プリンターPDF / A4--横印刷", 0), 0u) << s.prompt();

  // A redraw draws it again; Esc takes it away.
  s.canvas().ClearCalls();
  SaigaCls(f);
  EXPECT_EQ(frames().size(), 2u);
  s.key(kKeyEscape);
  EXPECT_EQ(f.PrintWakuMode, PrintWakuMode::None);
  s.canvas().ClearCalls();
  SaigaCls(f);
  EXPECT_TRUE(frames().empty());
}

TEST_F(PrintFrames, ThePrintRangeMenuDrawsItsFrameAndSaysHowToRemoveIt) {
  s.press(s.find("mnuPrinterWaku"));
  EXPECT_EQ(f.PrintWakuMode, PrintWakuMode::PrintRange);
  EXPECT_EQ(s.prompt(), "枠解除は[Esc]キーで！");
  std::size_t framed = 0;
  for (const SurfaceCall& c : s.canvas().CallsOf("LineTo"))
    if (c.color == 0xAAAA00) ++framed;
  EXPECT_GE(framed, 8u);  // drawn by the menu and again by its redraw
}

TEST_F(PrintFrames, TheStatusNamesThePrinterThePaperAndTheSizes) {
  p.current = "Office Laser";  // put back to the kept printer first
  PrinterJouhouHyouji(f);
  EXPECT_EQ(s.prompt(),
            "プリンターPDF / A4--横印刷  (枠解除は[Esc])\r\n用紙 297X210　　描画範囲 287X200");
  EXPECT_EQ(f.Text1->Left(), 0);
  EXPECT_EQ(f.Text1->Top(), 0);
  EXPECT_EQ(f.Text1->Font().weight, 400);
}

TEST_F(PrintFrames, AnOrientationOtherThanTheTwoLeavesTheStatusAsItWas) {
  v.PrinterMuki = 3;
  f.Text1->SetText("前の案内");
  f.Text1->Move(50, 60, 70, 80);
  PrinterJouhouHyouji(f);
  EXPECT_EQ(s.prompt(), "前の案内");
  EXPECT_EQ(f.Text1->Left(), 0);  // moved and sized all the same
  EXPECT_EQ(f.Text1->Width(), static_cast<int>(std::lround(0.3 * f.form.ScaleWidth())));
}

}  // namespace
}  // namespace vn::test::print_frame_test
