// The print job on a recording printer: the window of the drawing that goes on the sheet, the
// print colours and pen widths, what lies on the window's edge, the date stamp, the dimension
// numbers, and the frame modes the job leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "select/dimension_number.h"
#include "model/view.h"
#include "output/print_dimensions.h"
#include "output/print_drawing.h"
#include "output/print_job.h"
#include "output/recording_printer.h"
#include "state/printing.h"
#include "support/scenario.h"

namespace vn::test::print_job_test {
namespace {

constexpr std::int32_t kRed = 0xFF, kYellow = 0xFFFF, kWhite = 0xFFFFFF, kGreen = 0xFF00;
constexpr std::int32_t kDimensionColour = 0xC0C000;

// The main window after its load step, a landscape A4 printer of 600 dpi without margins, the
// view 0 .. 300 wide about y = 0, dimensions in their own colour and the date stamp off.
class PrintJob : public ::testing::Test {
 protected:
  PrintJob() {
    f.HidukeInsatu = 0;
    // The command reset erases what has the background's colour: a grey background lets
    // black and white lines stay.
    f.HaikeiIroL = 0x808080;
    f.SunpouIro = kDimensionColour;
    view(0.6f);
    FixPrintClock();
  }
  ~PrintJob() override { SetPrintClock(nullptr); }
  void view(float hi) { PrintView(f, hi); }
  void print(std::uint8_t kuro = 0) {
    f.PrintWakuMode = PrintWakuMode::PrintRange;
    p.calls.clear();
    ZukeiInsatu(f, kuro);
  }
  // The window a fit print takes, worked out here: the view as the canvas has it, grown to the
  // sheet's shape about its centre, so that all of it is on the page.
  struct Window {
    double left, top, width, height;
  };
  Window expected_window() const {
    const Surface& v = *f.picmain;
    const double r = double(p.sheet.printable_width) / p.sheet.printable_height;
    const double vw = std::fabs(v.ScaleWidth()), vh = std::fabs(v.ScaleHeight());
    const double w = vw / vh >= r ? vw : vh * r, h = w / r;
    const double cx = v.ScaleLeft() + v.ScaleWidth() / 2.0, cy = v.ScaleTop() + v.ScaleHeight() / 2.0;
    return {cx - w / 2, cy + h / 2, w, h};
  }
  std::vector<PrinterCall> strokes() const {
    std::vector<PrinterCall> out;
    for (const PrinterCall& c : p.calls)
      if (c.op == "Line" || c.op == "Arc" || c.op == "Circle") out.push_back(c);
    return out;
  }

  InstalledPrinter installed;
  RecordingPrinter& p = installed.printer;
  Scenario s;
  Form1& f = *s.f;
};

TEST_F(PrintJob, EntitiesPrintInTheirPaperColoursAndPenWidths) {
  const struct {
    bool circle;
    std::int32_t colour;
    std::uint8_t type;
    std::int32_t colour_printed;
    int width;
  } cases[] = {
      {false, kYellow, 0, 16576, 4},
      {false, kWhite, 0, 0, 4},
      {false, 0, 0, 0, 4},
      {false, kRed, 0, kRed, 4},
      {false, kDimensionColour, 0, kDimensionColour, 2},
      {false, 16746581, 0, 16746581, 2},
      {false, kRed, 2, kRed, 3},
      {false, kDimensionColour, 1, kDimensionColour, 3},
      {true, kDimensionColour, 0, kDimensionColour, 2},
      {true, 16746581, 0, 16746581, 4},  // only the dimension colour thins an arc
      {true, kYellow, 0, 16576, 4},
      {true, kGreen, 3, kGreen, 3},
  };
  for (const auto& c : cases) {
    for (const std::uint8_t kuro : {0, 1}) {
      f.SenKazu = f.SenSaigo = f.EnKazu = f.EnSaigo = 0;
      if (c.circle) add_circle(f, 100, 0, 20, c.colour, c.type);
      else add_line(f, 10, 5, 200, 5, c.colour, c.type);
      print(kuro);
      const auto got = strokes();
      ASSERT_FALSE(got.empty()) << c.colour;
      for (const PrinterCall& k : got) {
        EXPECT_EQ(k.color, kuro == 1 ? 0 : c.colour_printed)
            << (c.circle ? "circle " : "line ") << c.colour << " type " << int(c.type);
        EXPECT_EQ(k.draw_width, c.width)
            << (c.circle ? "circle " : "line ") << c.colour << " type " << int(c.type);
      }
    }
  }
}

TEST_F(PrintJob, WhatLiesOnTheWindowsEdgeOrBelongsToASolidIsLeftOut) {
  const Window window = expected_window();
  const double left = window.left, top = window.top;
  add_point(f, left, 0);      // on the left edge
  add_point(f, 50, top);      // on the top edge
  add_point(f, 50, 0, 5001);  // a solid's point
  add_point(f, 50, 0);        // inside
  add_text(f, left, 0, 5, "EDGE", kRed);
  add_text(f, 200, 1, 5, "INSIDE", kRed);
  add_line(f, 20, 5, 40, 5, kRed, 0, 5001);  // a solid's projection prints
  print();
  const auto dots = p.CallsOf("Dot");
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_DOUBLE_EQ(dots[0].args[0], 50 - left);
  EXPECT_EQ(dots[0].color, 0);
  EXPECT_EQ(dots[0].draw_width, 15);
  const auto texts = p.CallsOf("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "INSIDE");
  EXPECT_EQ(p.CallsOf("Line").size(), 1u);
}

// Everything the view shows is on the page: the window is the view grown to the sheet's shape
// about its centre (taller than the view on a sheet narrower than it, wider on a wider one), and
// it is stretched over the printable area.
TEST_F(PrintJob, FitPrintingPutsTheWholeViewOnThePage) {
  const struct {
    float hi;
    int sheet_w, sheet_h;
  } cases[] = {{0.6f, 7016, 4961}, {0.75f, 6000, 4000}, {0.6f, 4961, 7016}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hi) + " " + std::to_string(c.sheet_w) + "x" +
                 std::to_string(c.sheet_h));
    p.sheet = PrinterSheet{0, 0, c.sheet_w, c.sheet_h, c.sheet_w, c.sheet_h, 600, 600};
    view(c.hi);
    const Window w = expected_window();
    const Surface& v = *f.picmain;
    const double vl = v.ScaleLeft(), vr = v.ScaleLeft() + v.ScaleWidth();
    const double vt = v.ScaleTop(), vb = v.ScaleTop() + v.ScaleHeight();
    f.SenKazu = f.SenSaigo = f.TenKazu = f.TenSaigo = 0;
    add_line(f, 10, 3, 20, 3, kRed);
    // The view's four corners, just inside: all print.
    for (const double x : {vl + 0.01, vr - 0.01})
      for (const double y : {vt - 0.01, vb + 0.01}) add_point(f, x, y);
    // Just beyond the window's edges: none prints.
    add_point(f, w.left - 0.01, 0);
    add_point(f, w.left + w.width + 0.01, 0);
    add_point(f, 150, w.top + 0.01);
    add_point(f, 150, w.top - w.height - 0.01);
    print();
    EXPECT_NEAR(p.ScaleWidth(), w.width, 1e-3);
    EXPECT_NEAR(p.ScaleHeight(), w.height, 1e-3);
    EXPECT_NEAR(PrintVars().InsatuBairitu, c.sheet_w / w.width, 1e-6);
    // The window's width or height is the view's, the other reaches beyond it.
    EXPECT_TRUE(std::fabs(w.width - (vr - vl)) < 1e-6 || std::fabs(w.height - (vt - vb)) < 1e-6);
    EXPECT_GE(w.width, vr - vl - 1e-6);
    EXPECT_GE(w.height, vt - vb - 1e-6);
    const auto lines = p.CallsOf("Line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].args[0], 10 - w.left, 1e-6);
    EXPECT_NEAR(lines[0].args[1], w.top - 3, 1e-6);
    const auto dots = p.CallsOf("Dot");
    ASSERT_EQ(dots.size(), 4u);
    for (const auto& d : dots) {
      EXPECT_GT(d.args[0], 0);
      EXPECT_LT(d.args[0], w.width);
      EXPECT_GT(d.args[1], 0);
      EXPECT_LT(d.args[1], w.height);
    }
    EXPECT_EQ(f.PrintWakuMode, PrintWakuMode::None);
    EXPECT_DOUBLE_EQ(f.GamenTakasa, double(f.GamenHi) * f.GamenHaba);
    EXPECT_EQ(p.CallsOf("EndDoc").size(), 1u);
  }
}

TEST_F(PrintJob, RealSizeKeepsTheSheetFrameAndDrawsItAgain) {
  s.press(s.find("mnuPrinterWakuJ"));
  ASSERT_EQ(f.PrintWakuMode, PrintWakuMode::SheetFrame);
  const PrintState& v = PrintVars();
  const double corner_x = v.InsatuWakuX, corner_y = v.InsatuWakuY;
  add_line(f, corner_x + 10, corner_y - 20, corner_x + 110, corner_y - 20, kRed);
  s.canvas().ClearCalls();
  p.calls.clear();
  ZukeiInsatu(f, 0);
  EXPECT_EQ(f.PrintWakuMode, PrintWakuMode::SheetFrame);
  EXPECT_EQ(p.ScaleWidth(), 297);
  EXPECT_EQ(p.ScaleHeight(), 210);
  const auto lines = p.CallsOf("Line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].args, (std::vector<double>{10, 20, 110, 20}));
  bool frame = false;
  for (const auto& c : s.canvas().CallsOf("Box")) frame = frame || c.color == 5636010;
  EXPECT_TRUE(frame);
}

TEST_F(PrintJob, TheDateStampStandsInTheTopLeftCornerWhenItIsOn) {
  EXPECT_EQ(HidukeMojiText(std::tm{0, 7, 14, 31, 11, 121}), "2021/12/31/14:7");
  f.form.SetCaption("VN308");
  print();
  EXPECT_TRUE(p.CallsOf("TextOut").empty());
  s.press(s.find("mnuHidukeOn"));
  EXPECT_EQ(f.HidukeInsatu, -1);
  print();
  const auto texts = p.CallsOf("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "VN3082021/3/2/9:5印刷");
  EXPECT_EQ(texts[0].args, (std::vector<double>{0, 0}));
  EXPECT_EQ(texts[0].font.height, static_cast<int>(std::lround(p.sheet.printable_width / 80.0)));
  EXPECT_EQ(texts[0].color, 0);
  s.press(s.find("mnuHidukeoff"));
  EXPECT_EQ(f.HidukeInsatu, 0);
}

TEST_F(PrintJob, DimensionNumbersPrintRoundedWithTheirTolerancesInBlack) {
  const struct {
    std::string value;
    int decimals;
    double upper, lower;
    std::vector<std::string> texts;  // as printed, in order
  } cases[] = {
      {"12.35", 1, 0, 0, {"12.4"}},
      {"12.5", 0, 0, 0, {"13"}},
      {"20", 0, 0.1, -0.1, {"20", "±0.1"}},
      {"20", 0, 0.1, 0.1, {"20"}},  // equal deviations show nothing, as on the canvas
      {"20", 0, 0.2, -0.1, {"20", "＋0.2", "－0.1"}},
      {"20", 0, 0.2, 0.1, {"20", "＋0.2", "+0.1"}},
      {"20", 0, -0.1, -0.1, {"20"}},
  };
  for (const auto& c : cases) {
    f.SunpouHyou.Clear();
    add_dimension(f, 7, 100, 0, c.value, c.decimals, c.upper, c.lower);
    add_dimension(f, 8, 100, f.GamenUe + 50, "99", 0);  // outside the window
    print();
    const auto texts = p.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), c.texts.size()) << c.value << " " << c.upper << "/" << c.lower;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, c.texts[i]);
      EXPECT_EQ(texts[i].color, 0);
      EXPECT_EQ(texts[i].font.name, "ＭＳ ゴシック");
    }
    // Numbers stand 90 % of their size factor high; two tolerances half of that each.
    const double k = PrintVars().InsatuBairitu;
    EXPECT_EQ(texts[0].font.height, static_cast<int>(std::lround(k * 0.9 * 10)));
    if (texts.size() == 3) {
      EXPECT_EQ(texts[2].font.height, static_cast<int>(std::lround(k * 0.45 * 10)));
    }
  }
}

// Where a text stands relative to its dimension's number position, in drawing units, with its
// angle and its text (full-width signs read as the canvas writes them).
struct PlacedText {
  double dx, dy;
  int escapement;
  std::string text;
};

std::string half_width_signs(std::string t) {
  for (const auto& [full, half] : {std::pair<std::string, std::string>{"＋", "+"}, {"－", "-"}})
    for (std::size_t at = t.find(full); at != std::string::npos; at = t.find(full))
      t.replace(at, full.size(), half);
  return t;
}

TEST_F(PrintJob, DimensionNumbersPrintAsTheCanvasShowsThemAtEveryAngle) {
  // The number of each kind at (150, 0), turned into every quadrant (and onto the axes), with
  // two tolerances; the canvas draws it, then the printer prints it. Both lay the texts out
  // about the number's position alike; the printer's number is smaller (0.9 of the size factor
  // against 1.25 on the canvas), so its offsets are the canvas's scaled by that ratio.
  const double kx = 150, ky = 0, kC = 40;
  const struct {
    std::int16_t kind;
    const char* value;
  } kinds[] = {{1, "20"}, {2, "20"}, {3, "20"}, {4, "31"}, {5, "45"}, {6, "20"}, {7, "20"},
               {8, "20"}};
  const double angles[] = {0, 30, 90, 120, 180, 210, 270, 300, 345};
  const double ks = double(f.PixelHaba) / f.GamenHaba;
  for (const auto& k : kinds) {
    for (const double angle : angles) {
      SCOPED_TRACE("kind " + std::to_string(k.kind) + " at " + std::to_string(angle));
      f.SunpouHyou.Clear();
      f.JMojiKazu = f.MojiKazu = 0;
      const bool about_arc = k.kind == SunpouShurui::ArcLength || k.kind == SunpouShurui::Angle;
      SunpouRecord& d = f.SunpouHyou(k.kind, 1);
      d.Joutai = 1;
      d.A = angle;
      d.B = angle;
      d.C = kC;
      d.P2 = about_arc ? SunpouPoint{kx - kC * std::cos(angle * kPi / 180),
                                     ky - kC * std::sin(angle * kPi / 180)}
                       : SunpouPoint{kx, ky};
      d.P7 = {1, 0};  // no decimals, the number centred on its position
      d.P8 = {0.2, -0.1};
      d.ChiMoji = k.value + std::string(20 - std::string(k.value).size(), ' ');
      d.Bairitu = 10;

      // The canvas: its texts from the pixel origin of the view's top-left corner.
      s.canvas().ClearCalls();
      f.SunpouKeta = 3;
      suujikakusaub(f, k.kind, d.Bairitu / 40, 1, kDimensionColour);
      const double corner_x = f.GamenCX - f.GamenHaba / 2, corner_y = f.GamenCY + f.GamenTakasa / 2;
      std::vector<PlacedText> shown;
      for (const auto& c : s.canvas().CallsOf("TextOut"))
        shown.push_back({corner_x + c.args[0] / ks - kx, corner_y - c.args[1] / ks - ky,
                         c.font.escapement, c.text});

      // The printer: a reference text at the number's position gives its device point.
      add_text(f, kx, ky, 5, "REF", kRed);
      print();
      const auto texts = p.CallsOf("TextOut");
      ASSERT_FALSE(texts.empty());
      ASSERT_EQ(texts[0].text, "REF");
      const double kp = PrintVars().InsatuBairitu;
      std::vector<PlacedText> printed;
      for (std::size_t i = 1; i < texts.size(); ++i)
        printed.push_back({(texts[i].args[0] - texts[0].args[0]) / kp,
                           -(texts[i].args[1] - texts[0].args[1]) / kp, texts[i].font.escapement,
                           half_width_signs(texts[i].text)});

      ASSERT_EQ(printed.size(), shown.size());
      ASSERT_GE(shown.size(), 3u);  // the number, (the arc sign,) two tolerances
      const double ratio = 0.9 / 1.25;
      for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(printed[i].text, shown[i].text) << i;
        EXPECT_EQ(printed[i].escapement, shown[i].escapement) << shown[i].text;
        // An upright text reads left to right: its angle lies outside (110, 300).
        const int a = ((shown[i].escapement / 10) % 360 + 360) % 360;
        EXPECT_FALSE(a > 110 && a < 300) << shown[i].text << " at " << a;
        // The same place about the number's position, at the printer's size; one pixel of the
        // canvas is the slack.
        const double slack = 1.5 / ks;
        EXPECT_NEAR(printed[i].dx, ratio * shown[i].dx, slack) << shown[i].text;
        EXPECT_NEAR(printed[i].dy, ratio * shown[i].dy, slack) << shown[i].text;
      }
    }
  }
}

TEST_F(PrintJob, DecimalsOutOfRangeAreMendedInTheRecordAndTheBox) {
  print();
  const struct {
    int field;   // decimals + 1 as stored
    int mended;  // the field afterwards
    const char* printed;
    const char* box;
  } cases[] = {{0, 2, "3.1", "1"}, {8, 6, "3.14159", "5"}};
  for (const auto& c : cases) {
    f.Txtketa->SetText("");
    SunpouRecord& d = add_dimension(f, 5, 100, 0, "3.14159265", 0);
    d.P7.X = c.field;
    double size = 0.2;
    SunpouSuujiInsatu(f, 1, size, 5, 0);
    EXPECT_DOUBLE_EQ(size, 0.2 * 0.9);
    EXPECT_EQ(d.P7.X, c.mended);
    EXPECT_EQ(f.Txtketa->Text(), c.box);
    EXPECT_EQ(p.calls.back().op, "TextOut");
    EXPECT_EQ(p.calls.back().text, c.printed);
  }
  EXPECT_TRUE(InsatuHaniNai(f, 100, 0));
  EXPECT_FALSE(InsatuHaniNai(f, f.GamenHidari, 0));
  EXPECT_FALSE(InsatuHaniNai(f, 100, f.GamenShita));
}

TEST_F(PrintJob, AnArcLengthPrintsWhereItsNumberStandsWhateverItsCentre) {
  SunpouRecord& d = f.SunpouHyou(4, 3);
  d.Joutai = 1;
  d.P2 = {100, f.GamenUe + 40};  // the centre lies above the window
  d.A = 270;
  d.C = 50;  // the number 10 below the window's top
  d.P7.X = 1;
  d.ChiMoji = "31.4" + std::string(16, ' ');
  d.Bairitu = 10;
  print();
  const auto texts = p.CallsOf("TextOut");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "31");
  EXPECT_EQ(texts[1].text, "⌒");
}

}  // namespace
}  // namespace vn::test::print_job_test
