// The previews of the open dialog: the view they choose and what they draw, without touching
// the drawing.
#include <gtest/gtest.h>

#include <chrono>

#include "drawing_fixture.h"
#include "files/dxf/dxf.h"
#include "files/file_open.h"
#include "files/file_preview.h"
#include "files/figure_clipboard.h"
#include "files/binary_io.h"
#include "files/iow_file.h"
#include "files/iow_records.h"
#include "files/atomic_write.h"
#include "platform/ui.h"
#include "support/recording_surface.h"

namespace vn::test::file_preview_test {
namespace {

struct PreviewWindow {
  HeadlessPlatform platform;
  FileWindow w;
  PictureBox* box = nullptr;
  PreviewWindow() {
    box = &w.form.Add<PictureBox>("Picture2");
    box->Move(0, 0, 320, 240);
    w.f->Picture2 = box;
    w.f->GamenHi = 0.75f;
  }
  RecordingSurface& surface() { return dynamic_cast<RecordingSurface&>(box->surface()); }
};

TEST(FilePreview, TheViewIsTheExtentsWithAMarginAtTheScreensProportions) {
  PreviewWindow p;
  PreviewView v;
  PicScaleSet(*p.w.f, v, *p.box, 100, 50, 0, 0);
  EXPECT_DOUBLE_EQ(v.PicHaba, 120);
  EXPECT_DOUBLE_EQ(v.PicTakasa, 90);
  EXPECT_DOUBLE_EQ(v.PicCX, 50);
  EXPECT_DOUBLE_EQ(v.PicCY, 25);
  PicScaleSet(*p.w.f, v, *p.box, 100, 100, 0, 0);
  EXPECT_NEAR(v.PicHaba, 160, 1e-5);
  EXPECT_NEAR(v.PicTakasa, 120, 1e-5);
  // A part's header (width, 0, 0, -height) centres it at (width/2, -height/2).
  PicScaleSet(*p.w.f, v, *p.box, 40, 0, 0, -30);
  EXPECT_DOUBLE_EQ(v.PicCX, 20);
  EXPECT_DOUBLE_EQ(v.PicCY, -15);
  // One point: the centre moves, the width stays.
  const double haba = v.PicHaba;
  PicScaleSet(*p.w.f, v, *p.box, 7, 7, 7, 7);
  EXPECT_DOUBLE_EQ(v.PicCX, 7);
  EXPECT_DOUBLE_EQ(v.PicHaba, haba);
}

// Extents centred beyond the reach of a drawing leave the whole view as it was, its centre with
// its width and the box's scale: the lines (drawn through the view) and the points (drawn in
// the box's scale) of the file still meet.
TEST(FilePreview, ExtentsOutOfReachLeaveTheWholeViewAsItWas) {
  PreviewWindow p;
  PreviewView v;
  PicScaleSet(*p.w.f, v, *p.box, 100, 50, 0, 0);
  const Surface& s = p.box->surface();
  const double left = s.ScaleLeft(), top = s.ScaleTop();
  ASSERT_DOUBLE_EQ(left, -10);  // 120 wide about x = 50
  ASSERT_DOUBLE_EQ(top, 70);    // 90 high about y = 25
  const struct {
    double xmax, ymax, xmin, ymin;
  } cases[] = {{3e6, 10, 1e6, 0}, {10, -1e6, 0, -3e6}, {1e308, 1e308, 1e308, 1e308},
               {std::nan(""), 10, 0, 0}};
  for (const auto& c : cases) {
    PicScaleSet(*p.w.f, v, *p.box, c.xmax, c.ymax, c.xmin, c.ymin);
    EXPECT_DOUBLE_EQ(v.PicCX, 50) << c.xmax;
    EXPECT_DOUBLE_EQ(v.PicCY, 25) << c.xmax;
    EXPECT_DOUBLE_EQ(v.PicHaba, 120) << c.xmax;
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), left) << c.xmax;
    EXPECT_DOUBLE_EQ(s.ScaleTop(), top) << c.xmax;
  }
}

TEST(FilePreview, TheOpenDialogPreviewsADrawingFileWithoutOpeningIt) {
  PreviewWindow p;
  Form1& f = *p.w.f;
  EmptyDrawing(f);
  AddLine(f, 0, 0, 300, 200);
  AddLine(f, 0, 200, 300, 0, 2);
  AddCircle(f, 150, 100, 50, 0, 0);
  AddCircle(f, 150, 100, 80, 30, 120);
  AddPoint(f, 10, 10);
  AddText(f, "板厚", 20, 150);
  const std::string file = p.w.path("shown.iow");
  AtomicWriteFile(file, IowFileBytes(f));
  f.FileMei = p.w.path("shown.DXF");
  DxfFileHozon(f);
  f.FileMei.clear();
  EmptyDrawing(f);
  AddLine(f, 1, 2, 3, 4);
  f.HaniXmax = 11;
  f.GamenCX = 5;
  f.ZukeiTotal = 1;
  p.w.ui.AnswerOpen("");
  FileHirakuDialog(f);
  ASSERT_EQ(p.w.ui.open_requests.size(), 1u);
  const FileDialogRequest& req = p.w.ui.open_requests[0];
  ASSERT_TRUE(req.preview);
  EXPECT_EQ(req.preview_box, p.box);
  p.surface().ClearCalls();
  req.preview(file);
  EXPECT_FALSE(p.surface().CallsOf("Cls").empty());
  EXPECT_FALSE(p.surface().CallsOf("LineTo").empty());
  EXPECT_FALSE(p.surface().CallsOf("AngleArc").empty());
  EXPECT_FALSE(p.surface().CallsOf("TextOut").empty());
  EXPECT_FALSE(p.surface().CallsOf("PSet").empty());
  // The drawing is as it was.
  EXPECT_EQ(f.SenKazu, 1);
  EXPECT_EQ(f.EnKazu, 0);
  EXPECT_EQ(f.MojiKazu, 0);
  EXPECT_EQ(f.HaniXmax, 11);
  EXPECT_EQ(f.GamenCX, 5);
  EXPECT_EQ(f.FileMei, "");
  EXPECT_EQ(f.Block3DKazu, 0);

  // A DXF file goes to the DXF preview, whatever the case of its extension.
  p.surface().ClearCalls();
  req.preview(p.w.path("shown.DXF"));
  EXPECT_FALSE(p.surface().CallsOf("LineTo").empty());
  EXPECT_EQ(f.SenKazu, 1);

  // A damaged file draws what comes before the damage; other types draw nothing.
  const std::string bytes = Slurp(file);
  AtomicWriteFile(p.w.path("cut.iow"), bytes.substr(0, bytes.size() / 2));
  AtomicWriteFile(p.w.path("x.dwg"), "dwg");
  for (const char* name : {"cut.iow", "x.dwg", "missing.bhn"}) {
    p.surface().ClearCalls();
    req.preview(p.w.path(name));
    EXPECT_EQ(f.SenKazu, 1) << name;
  }
  EXPECT_TRUE(p.surface().CallsOf("LineTo").empty());
}

// A text's angle may be any number the file holds: the preview takes it within a turn, so that
// the escapement in tenths of a degree neither overflows nor turns the text differently.
TEST(FilePreview, ATextAtAnyAngleIsDrawnAtThatAngleWithinATurn) {
  PreviewWindow p;
  Form1& f = *p.w.f;
  const struct {
    double angle;
    int escapement;
  } cases[] = {{3e8, 1200}, {390, 300}, {-45.4, -450}, {30, 300}, {-1e15, -2800}};
  for (const auto& c : cases) {
    EmptyDrawing(f);
    AddText(f, "A", 20, 150);
    f.JMojiTable[1].Kakudo = c.angle;
    const std::string file = p.w.path("angle.iow");
    AtomicWriteFile(file, IowFileBytes(f));
    p.w.ui.AnswerOpen("");
    FileHirakuDialog(f);
    ASSERT_FALSE(p.w.ui.open_requests.empty());
    p.surface().ClearCalls();
    p.w.ui.open_requests.back().preview(file);
    const auto texts = p.surface().CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 1u) << c.angle;
    EXPECT_EQ(texts[0].font.escapement, c.escapement) << c.angle;
  }
}

// A text far taller than the preview (a font of millions of pixels) is not drawn: no glyph of
// it could be seen in the box, and a font that size is not made. One a few boxes tall is.
TEST(FilePreview, ATextFarTallerThanThePreviewIsNotDrawn) {
  PreviewWindow p;
  const struct {
    double height;
    bool drawn;
  } cases[] = {{1e12, false}, {1e6, false}, {1e4, false}, {20, true}, {500, true}};
  for (const auto& c : cases) {
    // Extents of 100 x 100: the view is a few hundred units across its 300 pixels.
    std::string bytes;
    ByteWriter w(bytes);
    w.U8(kIowTagHani);
    WriteIowHeader(w, {100, 100, 0, 0});
    w.U8(kIowTagMoji);
    IowMojiRecord m;
    m.X = 20;
    m.Y = 50;
    m.Takasa = c.height;
    m.HabaHi = 1;
    m.Moji = "A";
    m.Joutai = 1;
    m.Font = "ＭＳ ゴシック";
    WriteIowMoji(w, m);
    w.U8(kIowTagEnd);
    const std::string file = p.w.path("tall.iow");
    AtomicWriteFile(file, bytes);
    p.surface().ClearCalls();
    FileOpenPic(*p.w.f, *p.box, file);
    const auto texts = p.surface().CallsOf("TextOut");
    ASSERT_EQ(texts.size(), c.drawn ? 1u : 0u) << c.height;
    if (c.drawn) {
      EXPECT_GT(texts[0].font.height, 0) << c.height;
      EXPECT_LE(texts[0].font.height, 3000) << c.height;
    }
  }
}

// A header may claim any extents: a tiny one makes the lines of the file reach a billion pixels
// past the picture. Each line is cut to the picture's neighbourhood before it is drawn, so the
// preview takes no longer than the picture's size and lights the line's own pixels.
TEST(FilePreview, LinesReachingFarPastThePictureAreCutToItAndDrawnAtOnce) {
  PreviewWindow p;
  std::string bytes;
  ByteWriter w(bytes);
  w.U8(kIowTagHani);
  WriteIowHeader(w, {0.001, 0.001, -0.001, -0.001});
  const auto line = [&](double x1, double y1, double x2, double y2) {
    w.U8(kIowTagSen);
    IowSenRecord s;
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    s.Iro = 0xFF;
    s.Joutai = 1;
    WriteIowSen(w, s);
  };
  line(-1e5, 0, 1e5, 0);  // across the middle
  line(0, 1e5, 0, -1e5);  // down the middle
  line(-1e5, -1e5 + 1e-4, 1e5, 1e5);  // a diagonal, nine pixels off the middle
  w.U8(kIowTagEnd);
  const std::string file = p.w.path("far.iow");
  AtomicWriteFile(file, bytes);
  p.surface().ClearCalls();
  const auto start = std::chrono::steady_clock::now();
  FileOpenPic(*p.w.f, *p.box, file);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // The view: 0.0032 wide (the extents with the margin at the screen's proportions), 300
  // pixels across it, its top left at (-0.0016, 0.0012): the origin is at pixel (150, 112.5).
  const Image im = p.surface().ScreenImage();
  ASSERT_EQ(im.width, 320);
  ASSERT_EQ(im.height, 240);
  for (int x = 0; x < im.width; ++x) EXPECT_EQ(im.at(x, 113), 0xFF) << x;
  for (int y = 0; y < im.height; ++y) EXPECT_EQ(im.at(150, y), 0xFF) << y;
  const auto calls = p.surface().CallsOf("LineTo");
  ASSERT_EQ(calls.size(), 3u);
  for (const SurfaceCall& c : calls)
    for (int k = 0; k < 4; ++k) {
      EXPECT_GE(c.args[k], -320);
      EXPECT_LE(c.args[k], (k % 2 == 0 ? 320 : 240) + 320);
    }
}

}  // namespace
}  // namespace vn::test::file_preview_test
