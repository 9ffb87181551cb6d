// Pixel checks of the Qt drawing surface on the offscreen platform.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <chrono>
#include <set>

#include "shell/qt_surface.h"

namespace vn::qt::surface_qt_test {
namespace {

constexpr std::int32_t kWhiteRgb = 0xFFFFFF;

// The tests' repeatable draws: numbers in [0, range) from one linear congruential sequence.
struct Draws {
  unsigned seed;
  int operator()(int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  }
};

class InvertTwice : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(InvertTwice, LineBoxArcAndTextDrawnTwiceLeaveTheImageBitIdentical) {
  QtSurface s;
  s.Resize(320, 240);
  s.SetBackColor(GetParam());
  s.Scale(-160, 120, 160, -120);
  // Some content under the figures, in both images.
  s.SetAutoRedraw(true);
  s.Line(-150, -100, 150, 100, 0x00FF00);
  s.Circle(0, 0, 50, 0x0000FF);
  s.Refresh();
  s.SetAutoRedraw(false);
  const Image before = s.ScreenImage();
  s.SetDrawMode(kDrawModeNotMergePen);
  s.SetForeColor(0);
  FontSpec f;
  f.height = 20;
  f.escapement = 300;
  for (int style : {0, 3}) {
    s.SetDrawStyle(style);
    for (int k = 0; k < 2; ++k) {
      s.Line(-120, -80, 130, 90, 0);
      s.Box(-100, 100, 60, -40, 0);
      s.MoveTo(10, 10);
      s.AngleArc(160, 120, 70, 20, 300);
      s.TextOut(40, 200, "寸法ABC", f, 0);
    }
    EXPECT_EQ(s.ScreenImage(), before) << "style " << style;
  }
  // Drawn once, the figures do change the image.
  s.Line(-120, -80, 130, 90, 0);
  EXPECT_NE(s.ScreenImage(), before);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, InvertTwice, ::testing::Values(0, kWhiteRgb));

TEST(QtSurface, PolylineInvertsASharedVertexOnceAndLinesLeaveOutTheirLastPixel) {
  QtSurface s;
  s.Resize(100, 100);
  s.SetBackColor(0);
  s.SetDrawMode(kDrawModeNotMergePen);
  s.SetForeColor(0);
  s.Polyline({{10, 10}, {50, 10}, {50, 40}});
  Image im = s.ScreenImage();
  EXPECT_EQ(im.at(10, 10), kWhiteRgb);
  EXPECT_EQ(im.at(50, 10), kWhiteRgb);  // the shared vertex: inverted once
  EXPECT_EQ(im.at(50, 39), kWhiteRgb);
  EXPECT_EQ(im.at(50, 40), 0);  // the last pixel is left out
  s.MoveTo(10, 60);
  s.LineTo(40, 60);
  s.LineTo(40, 90);
  im = s.ScreenImage();
  EXPECT_EQ(im.at(40, 60), kWhiteRgb);  // the end of the first line is the start of the second
  EXPECT_EQ(s.PenX(), 40);
  EXPECT_EQ(s.PenY(), 90);
}

TEST(QtSurface, PersistentImageOnClsAndRefreshLeaveBothImagesAtTheBackColour) {
  QtSurface s;
  s.Resize(120, 90);
  s.SetBackColor(0);
  s.SetAutoRedraw(true);
  s.Line(0, 0, 100, 80, kWhiteRgb);
  s.Refresh();
  s.SetAutoRedraw(false);
  s.Line(0, 80, 100, 0, 0x0000FF);  // on the screen only
  s.SetAutoRedraw(true);
  s.SetBackColor(0x00FFFF);
  s.Line(0, 0, 100, 80, kWhiteRgb);
  s.Cls();
  s.Refresh();
  Image back;
  back.width = 120;
  back.height = 90;
  back.pixels.assign(120 * 90, 0x00FFFF);
  EXPECT_EQ(s.ScreenImage(), back);
  EXPECT_EQ(s.PersistentImage(), back);
}

TEST(QtSurface, PersistentImageOffDrawsOnTheScreenOnlyAndClsRestoresIt) {
  QtSurface s;
  s.Resize(120, 90);
  s.SetBackColor(0);
  s.SetAutoRedraw(true);
  s.Line(0, 45, 120, 45, kWhiteRgb);
  s.Refresh();
  s.SetAutoRedraw(false);
  const Image persistent = s.PersistentImage();
  s.Cls();
  EXPECT_EQ(s.ScreenImage(), persistent);
  s.Line(60, 0, 60, 90, 0x0000FF);
  EXPECT_EQ(s.PersistentImage(), persistent);
  EXPECT_EQ(s.ScreenImage().at(60, 10), 0x0000FF);
  EXPECT_EQ(s.CopyImage(55, 5, 10, 10).at(5, 5), 0x0000FF);  // copies come from the screen
  s.Cls();
  EXPECT_EQ(s.ScreenImage(), persistent);
}

// The row of pixels a horizontal line of the style leaves, from pixel 10 to 290.
std::vector<int> dash_row(int style, double zoom) {
  QtSurface s;
  s.Resize(300, 20);
  s.SetBackColor(0);
  s.Scale(0, 10 / zoom, 300 / zoom, -10 / zoom);
  s.SetDrawStyle(style);
  s.Line(10 / zoom, 0, 290 / zoom, 0, kWhiteRgb);
  Image im = s.ScreenImage();
  std::vector<int> row;
  for (int x = 10; x < 290; ++x) row.push_back(im.at(x, 10) == kWhiteRgb);
  return row;
}

TEST(QtSurface, DrawStylesGiveFourPixelPatternsThatDoNotScaleWithTheZoom) {
  std::set<std::vector<int>> patterns;
  for (int style = 1; style <= 4; ++style) {
    auto row = dash_row(style, 1.0);
    EXPECT_EQ(row, dash_row(style, 7.5)) << "style " << style;
    int on = 0;
    for (int v : row) on += v;
    EXPECT_GT(on, 20) << "style " << style;
    EXPECT_LT(on, static_cast<int>(row.size()) - 20) << "style " << style << " has gaps";
    patterns.insert(row);
  }
  EXPECT_EQ(patterns.size(), 4u);
  auto solid = dash_row(0, 1.0);
  for (int v : solid) EXPECT_EQ(v, 1);
}

// Device lines reach the surface with ends up to a billion pixels out (where the pixel
// rounding stops): Qt cuts them to the image itself, whatever the pen, so each is drawn at once
// and lights the pixels on the image a line from inside would.
TEST(QtSurface, LinesABillionPixelsOutAreDrawnAtOnceWithEveryPen) {
  const struct {
    const char* what;
    int style, width, mode;
  } pens[] = {{"solid", kDrawStyleSolid, 1, kDrawModeCopyPen},
              {"dashed", kDrawStyleDash, 1, kDrawModeCopyPen},
              {"dash-dot-dot", kDrawStyleDashDotDot, 1, kDrawModeCopyPen},
              {"three pixels wide", kDrawStyleSolid, 3, kDrawModeCopyPen},
              {"inverting", kDrawStyleDot, 1, kDrawModeNotMergePen}};
  constexpr int kFar = 1000000000;
  for (const auto& pen : pens) {
    SCOPED_TRACE(pen.what);
    const auto draw = [&](QtSurface& s, int x0, int y0, int x1, int y1) {
      s.Resize(300, 200);
      s.SetBackColor(kWhiteRgb);
      s.SetDrawStyle(pen.style);
      s.SetDrawWidth(pen.width);
      s.SetDrawMode(pen.mode);
      s.SetForeColor(0);
      s.MoveTo(x0, y0);
      s.LineTo(x1, y1);
      return s.ScreenImage();
    };
    const auto start = std::chrono::steady_clock::now();
    QtSurface far, steep, diagonal;
    const Image across = draw(far, -kFar, 50, kFar, 50);
    draw(steep, 100, kFar, 140, -kFar);
    draw(diagonal, -kFar, -kFar + 20, kFar, kFar + 20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Across: the row of a line from just off the left edge to just off the right one.
    QtSurface near;
    const Image near_across = draw(near, -1, 50, 301, 50);
    int lit = 0;
    for (int x = 0; x < 300; ++x) {
      lit += across.at(x, 50) != kWhiteRgb;
      if (pen.style == kDrawStyleSolid) {
        EXPECT_EQ(across.at(x, 50), near_across.at(x, 50)) << x;
      }
    }
    EXPECT_GT(lit, 100);
    for (const Image& im : {steep.ScreenImage(), diagonal.ScreenImage()}) {
      int on = 0;
      for (std::int32_t px : im.pixels) on += px != kWhiteRgb;
      EXPECT_GT(on, 60);
    }
  }
}

TEST(QtSurface, JapaneseTextAtThirtyDegreesTurnsCounterClockwiseFromItsTopLeft) {
  FontSpec f;
  f.name = "ＭＳ ゴシック";
  f.height = 20;
  f.escapement = 300;
  QFont qf = MakeFont(f);
  EXPECT_EQ(QFontInfo(qf).family(), "IPAGothic");
  QFontMetrics fm(qf);
  for (char32_t ch : {U'寸', U'法'}) EXPECT_TRUE(fm.inFontUcs4(ch));
  FontSpec p = f;
  p.name = "ＭＳ Ｐゴシック";
  EXPECT_EQ(QFontInfo(MakeFont(p)).family(), "IPAPGothic");
  p.name = "ＭＳ 明朝";
  EXPECT_EQ(QFontInfo(MakeFont(p)).family(), "IPAMincho");

  QtSurface s;
  s.Resize(300, 200);
  s.SetBackColor(kWhiteRgb);
  const int ox = 30, oy = 150;
  s.TextOut(ox, oy, "寸法ABC", f, 0);
  Image im = s.ScreenImage();
  int count = 0, min_x = 1000, max_x = -1, y_at_min_x = 0, y_at_max_x = 0, max_y = -1;
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x) {
      if (im.at(x, y) != 0) continue;
      ++count;
      if (x < min_x) {
        min_x = x;
        y_at_min_x = y;
      }
      if (x > max_x) {
        max_x = x;
        y_at_max_x = y;
      }
      max_y = std::max(max_y, y);
    }
  EXPECT_GT(count, 150);                   // glyph pixels, not a few box outlines
  EXPECT_GE(min_x, ox - 2);                // starts at the origin
  EXPECT_GT(max_x - min_x, 50);            // 70 pixels of text along 30 degrees
  EXPECT_LT(y_at_max_x, y_at_min_x - 20);  // the far end is higher: counter-clockwise
  EXPECT_LE(max_y, oy + 20);               // the cell hangs below the top-left corner only
  // The same text, unrotated, has no pixel above its top-left corner.
  QtSurface flat;
  flat.Resize(300, 200);
  flat.SetBackColor(kWhiteRgb);
  f.escapement = 0;
  flat.TextOut(ox, oy, "寸法ABC", f, 0);
  Image fl = flat.ScreenImage();
  for (int y = 0; y < oy - 1; ++y)
    for (int x = 0; x < fl.width; ++x) ASSERT_EQ(fl.at(x, y), kWhiteRgb) << x << "," << y;
}

TEST(QtSurface, GlyphOutlinesGiveClosedContoursPerCharacter) {
  QtSurface s;
  FontSpec f;
  f.height = 40;
  auto glyphs = s.GlyphOutlines("寸A", f);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].character, "寸");
  EXPECT_GT(glyphs[0].advance, 30);
  ASSERT_FALSE(glyphs[1].path.empty());
  EXPECT_EQ(glyphs[1].path.front().kind, OutlineElement::Move);
  for (auto& e : glyphs[1].path) {
    EXPECT_GE(e.x[0], glyphs[0].advance - 1);  // the second glyph sits after the first
    EXPECT_LE(e.y[0], 41);
  }
}

}  // namespace
}  // namespace vn::qt::surface_qt_test

namespace vn::qt::surface_qt_test {
namespace {

TEST(QtSurface, ClsClearsDrawingsButKeepsTheBackgroundPicture) {
  QtSurface s;
  s.Resize(40, 30);
  s.SetBackColor(0);
  Image pic;
  pic.width = 10;
  pic.height = 10;
  pic.pixels.assign(100, 0x00FF00);
  s.SetPicture(pic);
  s.SetAutoRedraw(true);
  const Image with_picture = s.PersistentImage();
  EXPECT_EQ(with_picture.at(5, 5), 0x00FF00);
  EXPECT_EQ(with_picture.at(20, 20), 0);
  s.Line(0, 5, 40, 5, 0xFFFFFF);
  s.Cls();
  EXPECT_EQ(s.PersistentImage(), with_picture);
  EXPECT_EQ(s.ScreenImage(), with_picture);
}

// Drawing straight onto the screen asks the host for one repaint per batch of primitives, not
// one per primitive: the next request comes only after the widget painted what was drawn.
TEST(QtSurface, PrimitivesOnTheScreenAskForOneRepaintUntilTheWidgetPaints) {
  QtSurface s;
  s.Resize(64, 48);
  s.SetBackColor(0);
  s.SetAutoRedraw(false);
  int asked = 0;
  s.on_changed = [&] { ++asked; };
  for (int i = 0; i < 500; ++i) s.Line(0, i % 48, 63, 47 - i % 48, 0xFFFFFF);
  s.Circle(30, 20, 10, 0xFF);
  EXPECT_EQ(asked, 1);
  s.SyncForPaint();                               // the widget paints
  EXPECT_EQ(s.ScreenImage().at(0, 0), 0xFFFFFF);  // what was drawn is on the painted image
  s.PSet(5, 5, 0xFF00);
  s.Line(1, 1, 9, 9, 0xFF00);
  EXPECT_EQ(asked, 2);
  s.Refresh();  // the end of a redraw still asks, as before
  EXPECT_EQ(asked, 3);
  s.on_changed = nullptr;
}

// The device lines of a redraw are culled off the image, queued and drawn per colour; the image
// must be what one QPainter call per line gives, in the same order (Qt's drawLines with many
// lines in one call does not give it unless each line meets the direction it has alone):
// overlapping lines of changing colours, runs of one colour, lines partly and wholly outside,
// dashed and inverting lines and a point between them.
TEST(QtSurface, DeviceLinesComeOutAsOneQPainterCallPerLineInTheirOrder) {
  constexpr int W = 120, H = 90;
  QtSurface s;
  s.Resize(W, H);
  s.SetBackColor(0);
  s.SetAutoRedraw(false);
  s.Cls();
  QImage want(W, H, QImage::Format_RGB32);
  want.fill(Qt::black);
  QPainter p(&want);
  p.setRenderHint(QPainter::Antialiasing, false);
  auto pen = [](std::int32_t c, bool dashed) {
    QPen q(ToQColor(c));
    q.setWidth(1);
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::RoundJoin);
    if (dashed) q.setDashPattern({18, 6});
    return q;
  };
  const std::int32_t colours[] = {0xFF, 0xFF00, 0xFF00, 0xFF0000, 0xFFFF, 0xFF, 0xFF00FF};
  Draws draw{3};
  auto next = [&](int range) { return draw(range) - range / 4; };
  for (int i = 0; i < 4000; ++i) {
    const std::int32_t c = colours[(i / 3) % 7];  // runs of three of a colour
    const bool dashed = i % 50 == 49, inverted = i % 70 == 69;
    const int x0 = next(2 * W), y0 = next(2 * H), x1 = next(2 * W), y1 = next(2 * H);
    s.SetForeColor(c);
    s.SetDrawStyle(dashed ? kDrawStyleDash : kDrawStyleSolid);
    s.SetDrawMode(inverted ? kDrawModeInvert : kDrawModeCopyPen);
    s.MoveTo(x0, y0);
    s.LineTo(x1, y1);
    p.setPen(pen(c, dashed));
    p.setCompositionMode(inverted ? QPainter::RasterOp_NotDestination
                                  : QPainter::CompositionMode_Source);
    if (x0 != x1 || y0 != y1) p.drawLine(x0, y0, x1, y1);
    if (i % 90 == 89) {
      s.SetDrawMode(kDrawModeCopyPen);
      s.PSet(0, 0, 0xFFFFFF);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.fillRect(QRect(0, 0, 1, 1), Qt::white);
    }
    // The pen ends where the line ends, drawn or not.
    ASSERT_EQ(s.PenX(), x1);
    ASSERT_EQ(s.PenY(), y1);
  }
  p.end();
  EXPECT_EQ(s.ScreenImage(), FromQImage(want));
}

// The pen the reference draws the canvas's one-pixel lines with: flat ends, round joins.
QPen reference_pen(std::int32_t colour) {
  QPen pen(ToQColor(colour));
  pen.setWidth(1);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Points joined by the reference in one call, as the canvas strokes them (nothing for fewer
// than two).
void draw_reference_polyline(QPainter& p, const std::vector<PixelPoint>& points,
                             std::int32_t colour) {
  QPolygon poly;
  for (const PixelPoint& q : points) poly << QPoint(q.x, q.y);
  p.setPen(reference_pen(colour));
  if (poly.size() >= 2) p.drawPolyline(poly);
}

// A canvas cleared to black that draws on its screen image, beside a black reference image of
// its size with an aliased painter on it.
struct CanvasBesideReference {
  CanvasBesideReference(int w, int h) : want(w, h, QImage::Format_RGB32) {
    s.Resize(w, h);
    s.SetBackColor(0);
    s.SetAutoRedraw(false);
    s.Cls();
    want.fill(Qt::black);
    p.begin(&want);
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  // A line of the plain pen on the canvas, and the same as one QPainter call on the reference.
  void Line(int x0, int y0, int x1, int y1, std::int32_t c) {
    s.SetForeColor(c);
    s.MoveTo(x0, y0);
    s.LineTo(x1, y1);
    p.setPen(reference_pen(c));
    if (x0 != x1 || y0 != y1) p.drawLine(x0, y0, x1, y1);
  }
  QtSurface s;
  QImage want;
  QPainter p;
};

// The queue on a redraw's own scale: hundreds of thousands of short lines over a screen-sized
// image, in nine colours taking turns line by line (more than are queued at once), each line
// with its reverse, the two axes and the diagonals, lines along and across the image's edges,
// and long lines drawn at once between them, against one QPainter drawLine per line in order.
TEST(QtSurface, QueuedShortLinesInManyColoursGiveThePixelsOfOneCallPerLine) {
  constexpr int W = 640, H = 400;
  CanvasBesideReference pair(W, H);
  QPainter& p = pair.p;
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const std::int32_t colours[] = {0xFF,     0xFF00,   0xFF0000, 0xFFFF,  0xFF00FF,
                                  0xFFFF00, 0x808080, 0x80FF,   0xFFFFFF};
  Draws next{11};
  auto draw = [&](int x0, int y0, int x1, int y1, std::int32_t c) { pair.Line(x0, y0, x1, y1, c); };
  const int steps[][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {2, 1}, {1, 2}, {3, -5}, {7, 7}};
  for (int i = 0; i < 300000; ++i) {
    const std::int32_t c = colours[i % 9];
    const int x0 = next(W + 20) - 10, y0 = next(H + 20) - 10;
    const int* d = steps[next(8)];
    const int k = 1 + next(4), sign = next(2) ? 1 : -1;
    const int x1 = x0 + sign * k * d[0], y1 = y0 + sign * k * d[1];
    draw(x0, y0, x1, y1, c);
    if (next(3) == 0) draw(x1, y1, x0, y0, colours[(i + 4) % 9]);             // back the other way
    if (i % 5000 == 0) draw(next(W), -1 - next(3), next(W), H + next(3), c);  // long, across
    if (i % 7000 == 0) draw(0, next(H), W - 1, next(H), c);                   // along the width
  }
  p.end();
  EXPECT_EQ(pair.s.ScreenImage(), FromQImage(pair.want));
}

// Where the queue must draw what it holds before it takes more: more colours than it holds at
// once, and lines of two colours taking turns over one small spot, each after the other, more
// often than it has layers; against one QPainter drawLine per line in order.
TEST(QtSurface, QueuedLinesOfManyColoursAndDeepOverlapsKeepTheirOrder) {
  constexpr int W = 64, H = 48;
  const struct {
    int colours, lines, spread;
  } cases[] = {{40, 20000, 60}, {2, 12000, 3}, {17, 9000, 5}};
  for (const auto& k : cases) {
    CanvasBesideReference pair(W, H);
    QPainter& p = pair.p;
    p.setCompositionMode(QPainter::CompositionMode_Source);
    Draws next{23};
    for (int i = 0; i < k.lines; ++i) {
      const std::int32_t c = 0x10203 * (1 + i % k.colours) & 0xFFFFFF;
      const int x0 = 20 + next(k.spread), y0 = 10 + next(k.spread);
      const int x1 = x0 + next(7) - 3, y1 = y0 + next(7) - 3;
      pair.Line(x0, y0, x1, y1, c);
    }
    p.end();
    EXPECT_EQ(pair.s.ScreenImage(), FromQImage(pair.want)) << k.colours << " colours";
  }
}

// The queued lines drawn in bands of rows, each band by one painter clipped to it, shared out
// among threads, against one QPainter drawLine per line in order on the whole image: bands of
// a few rows (most lines cross a band's edge, many cross several), an image whose last band is
// short, one to four threads, and the one-painter path of a single band. The stream holds
// short lines in every direction and their reverses, lines along and across the bands' edges,
// vertical and horizontal lines, lines partly and wholly off the image and long lines drawn at
// once, in more colours than are queued at once, with dashed, wide and inverting lines between
// them (drawn at once by the canvas's own painter, in their order among the queued ones).
TEST(QtSurface, QueuedLinesDrawnInBandsOnThreadsGiveThePixelsOfOnePainter) {
  constexpr int W = 300, H = 203;
  const struct {
    int rows, threads;
  } cases[] = {{8, 1}, {8, 2}, {16, 3}, {32, 4}, {64, 2}, {1024, 1}, {0, 0}, {0, 1}, {0, 2}};
  const std::int32_t colours[] = {0xFF,     0xFF00,   0xFF0000, 0xFFFF,   0xFF00FF, 0xFFFF00,
                                  0x808080, 0x80FF,   0xFFFFFF, 0x102030, 0x405060, 0x708090,
                                  0xA0B0C0, 0xC0D0E0, 0x203040, 0x304050, 0x506070};
  const int styles[] = {kDrawStyleDash, kDrawStyleDot, kDrawStyleDashDot, kDrawStyleDashDotDot};
  for (const auto& k : cases) {
    CanvasBesideReference pair(W, H);
    QtSurface& s = pair.s;
    QPainter& p = pair.p;
    s.SetLineBands(k.rows, k.threads);
    Draws next{41};
    auto plain = [&](int x0, int y0, int x1, int y1, std::int32_t c) {
      p.setCompositionMode(QPainter::CompositionMode_Source);
      pair.Line(x0, y0, x1, y1, c);
    };
    const int edge = k.rows > 0 && k.rows < H ? k.rows : 64;  // where bands meet
    for (int i = 0; i < 60000; ++i) {
      const std::int32_t c = colours[(i / 2) % 17];
      const int roll = next(100);
      if (roll < 70) {  // short, any direction, and often back
        const int x0 = next(W + 20) - 10, y0 = next(H + 20) - 10;
        const int x1 = x0 + next(15) - 7, y1 = y0 + next(15) - 7;
        plain(x0, y0, x1, y1, c);
        if (next(3) == 0) plain(x1, y1, x0, y0, colours[(i + 5) % 17]);
      } else if (roll < 85) {  // across a band's edge
        const int y = edge * (1 + next(H / edge + 1)) + next(3) - 1;
        const int x0 = next(W), reach = 1 + next(12);
        plain(x0, y - reach, x0 + next(9) - 4, y + next(reach + 1), c);
      } else if (roll < 90) {  // vertical or horizontal, any length
        const int a = next(W), b = next(H), len = next(40) - 20;
        if (next(2)) plain(a, b, a, b + len, c);
        else plain(a, b, a + len, b, c);
      } else if (roll < 93) {  // wholly or partly off the image, or long
        const int x0 = next(3 * W) - W, y0 = next(3 * H) - H;
        plain(x0, y0, next(3 * W) - W, next(3 * H) - H, c);
      } else {  // dashed, two wide or inverting: drawn at once
        const int x0 = next(W), y0 = next(H), x1 = x0 + next(61) - 30, y1 = y0 + next(61) - 30;
        const int what = next(3);
        const int style = what == 0 ? styles[next(4)] : kDrawStyleSolid;
        const int width = what == 1 ? 2 : 1;
        s.SetForeColor(c);
        s.SetDrawStyle(style);
        s.SetDrawWidth(width);
        s.SetDrawMode(what == 2 ? kDrawModeInvert : kDrawModeCopyPen);
        s.MoveTo(x0, y0);
        s.LineTo(x1, y1);
        s.SetDrawStyle(kDrawStyleSolid);
        s.SetDrawWidth(1);
        s.SetDrawMode(kDrawModeCopyPen);
        QPen q(ToQColor(c));
        q.setWidth(width);
        q.setCapStyle(width <= 1 ? Qt::FlatCap : Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
        if (style == kDrawStyleDash) q.setDashPattern({18, 6});
        if (style == kDrawStyleDot) q.setDashPattern({3, 3});
        if (style == kDrawStyleDashDot) q.setDashPattern({9, 6, 3, 6});
        if (style == kDrawStyleDashDotDot) q.setDashPattern({9, 3, 3, 3, 3, 3});
        p.setPen(q);
        p.setCompositionMode(what == 2 ? QPainter::RasterOp_NotDestination
                                       : QPainter::CompositionMode_Source);
        if (x0 != x1 || y0 != y1) p.drawLine(x0, y0, x1, y1);
      }
    }
    p.end();
    const Image got = s.ScreenImage(), want = FromQImage(pair.want);
    long differ = 0;
    for (std::size_t i = 0; i < got.pixels.size(); ++i) differ += got.pixels[i] != want.pixels[i];
    EXPECT_EQ(differ, 0) << "bands of " << k.rows << " rows on " << k.threads << " threads";
  }
}

// While the other threads draw a batch of queued lines, the canvas's own thread goes on; every
// read of the image (a pixel, a copied block) and every picture painted onto it must come
// after the lines queued before it. Batches of lines in more colours than are queued at once,
// each followed by one of those, against one QPainter drawLine per line in order.
TEST(QtSurface, ReadsAndPaintsBetweenBatchesDrawnOnThreadsComeAfterTheLinesBefore) {
  constexpr int W = 320, H = 240;
  const struct { int rows, threads; } cases[] = {{8, 3}, {0, 2}};
  for (const auto& band : cases) {
    CanvasBesideReference pair(W, H);
    QtSurface& s = pair.s;
    QPainter& p = pair.p;
    s.ScalePixels();
    s.SetLineBands(band.rows, band.threads);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    Draws next{29};
    Image patch;
    patch.width = 7;
    patch.height = 5;
    patch.pixels.assign(35, 0x336699);
    for (int r = 0; r < 60; ++r) {
      for (int i = 0; i < 2000; ++i) {
        const int x0 = next(W), y0 = next(H);
        pair.Line(x0, y0, x0 + next(25) - 12, y0 + next(25) - 12, 0x10101 * (1 + i % 19));
      }
      const int x = next(W - 10), y = next(H - 10);
      switch (r % 3) {
        case 0:
          for (int k = 0; k < 40; ++k) {
            const int u = next(W), v = next(H);
            const QRgb w = pair.want.pixel(u, v);
            ASSERT_EQ(s.Point(u, v), qRed(w) | (qGreen(w) << 8) | (qBlue(w) << 16))
                << r << " on " << band.threads;
          }
          break;
        case 1:
          ASSERT_EQ(s.CopyImage(x, y, 9, 6), FromQImage(pair.want.copy(x, y, 9, 6)))
              << r << " on " << band.threads;
          break;
        default:
          s.PaintImage(patch, x, y);
          p.fillRect(QRect(x, y, 7, 5), QColor(0x99, 0x66, 0x33));
          break;
      }
    }
    p.end();
    EXPECT_EQ(s.ScreenImage(), FromQImage(pair.want))
        << "bands of " << band.rows << " rows on " << band.threads << " threads";
  }
}

// A redraw hands its lines over in runs: every line of a run must come out as SetForeColor,
// SetDrawStyle, MoveTo and LineTo draw it alone, in its order, whatever the pen: runs in the
// plain pen and inverting, one and two pixels wide, with solid, dashed, dotted and out-of-range
// line types, lines of no length and lines partly and wholly outside, a point between runs;
// after each run the colour and the pen position are the last line's and the draw style is the
// one set before it. Runs of hundreds of lines among them fill batches that are sorted into
// bands and drawn on threads, as on one thread over the whole image. The reference is one
// QPainter call per line.
TEST(QtSurface, LinesHandedOverInRunsDrawAsEachLineDrawnAlone) {
  constexpr int W = 160, H = 120;
  const struct { int rows, threads; } cases[] = {{0, 0}, {0, 1}, {0, 2}, {8, 1}, {8, 3}, {16, 2}};
  for (const auto& band : cases) {
    CanvasBesideReference pair(W, H);
    QtSurface& s = pair.s;
    QPainter& p = pair.p;
    s.ScalePixels();
    s.SetLineBands(band.rows, band.threads);
    Draws next{17};
    const std::int32_t colours[] = {0xFF, 0xFF00, 0xFF0000, 0xFFFF, 0xFF00FF, 0xFFFFFF};
    // Line types as the canvas takes them: out of range draws solid.
    const int styles[] = {
        kDrawStyleSolid, kDrawStyleSolid, kDrawStyleSolid, kDrawStyleDash, kDrawStyleDot, 9, -2};
    auto dashes = [](int style) -> QList<qreal> {
      if (style == kDrawStyleDash) return {18, 6};
      if (style == kDrawStyleDot) return {3, 3};
      return {};
    };
    for (int r = 0; r < 400; ++r) {
      const bool inverted = r % 9 == 8, wide = r % 7 == 6;
      const int style_before = r % 5 == 4 ? kDrawStyleDashDot : kDrawStyleSolid;
      s.SetDrawMode(inverted ? kDrawModeInvert : kDrawModeCopyPen);
      s.SetDrawWidth(wide ? 2 : 1);
      s.SetDrawStyle(style_before);
      p.setCompositionMode(inverted ? QPainter::RasterOp_NotDestination
                                    : QPainter::CompositionMode_Source);
      std::vector<DeviceLine> run;
      const bool long_run = r % 4 == 1;
      const int n = long_run ? 200 + next(400) : 1 + next(60);
      for (int k = 0; k < n; ++k) {
        DeviceLine l;
        l.x1 = next(W + 40) - 20;
        l.y1 = next(H + 40) - 20;
        const int reach = next(4) == 0 ? 60 : 6;  // mostly short, as a redraw at zoom-all has them
        l.x2 = next(5) == 0 ? l.x1 : l.x1 + next(2 * reach + 1) - reach;
        l.y2 = l.y1 + next(2 * reach + 1) - reach;
        if (next(50) == 0) l.x1 += 400, l.x2 += 400;  // wholly outside
        l.color = colours[next(6)];
        // A long run is solid throughout, as a redraw's are, in the line types that draw solid.
        l.style = long_run ? styles[next(3) == 0 ? 0 : 5 + next(2)] : styles[next(7)];
        run.push_back(l);
        if (l.x1 == l.x2 && l.y1 == l.y2) continue;
        QPen q(ToQColor(l.color));
        q.setWidth(wide ? 2 : 1);
        q.setCapStyle(wide ? Qt::RoundCap : Qt::FlatCap);
        q.setJoinStyle(Qt::RoundJoin);
        if (!wide && !dashes(l.style).isEmpty()) q.setDashPattern(dashes(l.style));
        p.setPen(q);
        p.drawLine(l.x1, l.y1, l.x2, l.y2);
      }
      s.DeviceLines(run.data(), run.size());
      ASSERT_EQ(s.PenX(), run.back().x2) << r;
      ASSERT_EQ(s.PenY(), run.back().y2) << r;
      ASSERT_EQ(s.ForeColor(), run.back().color) << r;
      ASSERT_EQ(s.DrawStyle(), style_before) << r;
      if (r % 10 == 3) {
        const int x = next(W), y = next(H);
        s.SetDrawMode(kDrawModeCopyPen);
        s.SetDrawWidth(1);
        s.PSet(x, y, 0x808080);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(x, y, 1, 1), QColor(0x80, 0x80, 0x80));
      }
    }
    p.end();
    EXPECT_EQ(s.ScreenImage(), FromQImage(pair.want))
        << "bands of " << band.rows << " rows on " << band.threads << " threads";
  }
}

// Polylines of the plain pen are set into the pixels by the canvas itself: each must come out
// as one QPainter drawPolyline of its points gives it, in its order among the lines, in bands
// on threads as on one: open and closed ones (where the last piece meets the first), pieces
// of no length and points repeated, sharp turns, long pieces and pieces crossing the image's
// edges and wholly off it, lines between them, in several colours over one another.
TEST(QtSurface, PolylinesOfThePlainPenGiveThePixelsOfOneQPainterCallEach) {
  constexpr int W = 200, H = 150;
  const struct { int rows, threads; } cases[] = {{0, 0}, {0, 1}, {0, 2}, {8, 1}, {8, 3}, {1024, 1}};
  const std::int32_t colours[] = {0xFF, 0xFF00, 0xFF0000, 0xFFFF, 0xFFFFFF};
  for (const auto& k : cases) {
    CanvasBesideReference pair(W, H);
    QtSurface& s = pair.s;
    QPainter& p = pair.p;
    s.SetLineBands(k.rows, k.threads);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    Draws next{53};
    for (int i = 0; i < 3000; ++i) {
      const std::int32_t c = colours[i % 5];
      std::vector<PixelPoint> pts;
      const int shape = next(4), n = 2 + next(shape == 0 ? 40 : 8);
      const int spread = shape == 1 ? 3 * W : 12;  // long pieces, often across the edges
      int x = next(W + 40) - 20, y = next(H + 40) - 20;
      for (int j = 0; j < n; ++j) {
        pts.push_back({x, y});
        if (next(6) != 0) {  // else the point again: a piece of no length
          x += next(2 * spread + 1) - spread;
          y += next(2 * spread + 1) - spread;
        }
      }
      if (shape == 2) pts.push_back(pts.front());  // closed
      if (shape == 3 && next(3) == 0)
        for (PixelPoint& q : pts) q.x += 3 * W;  // wholly off the image
      s.SetForeColor(c);
      s.Polyline(pts);
      QPolygon poly;
      for (const PixelPoint& q : pts) poly << QPoint(q.x, q.y);
      p.setPen(reference_pen(c));
      p.drawPolyline(poly);
      if (i % 3 == 0) pair.Line(next(W), next(H), next(W), next(H), colours[(i + 2) % 5]);
    }
    p.end();
    EXPECT_EQ(s.ScreenImage(), FromQImage(pair.want))
        << "bands of " << k.rows << " rows on " << k.threads << " threads";
  }
}

// An angle arc of the plain pen is set into the pixels by the canvas: it must come out as one
// QPainter drawPolyline of its chords gives it (the line from the current position first),
// with the arcs over one another in their order: full circles (which end on their start),
// arcs either way round, from far and from near current positions, radii of nothing to larger
// than the image, centres off the image, in bands on threads as on one.
TEST(QtSurface, AngleArcsOfThePlainPenGiveThePixelsOfOneQPainterCallEach) {
  constexpr int W = 240, H = 180;
  const struct { int rows, threads; } cases[] = {{0, 0}, {0, 1}, {0, 2}, {8, 3}, {1024, 1}};
  const std::int32_t colours[] = {0xFF, 0xFF00, 0xFF0000, 0xFFFF, 0xFFFFFF};
  for (const auto& k : cases) {
    CanvasBesideReference pair(W, H);
    QtSurface& s = pair.s;
    QPainter& p = pair.p;
    s.SetLineBands(k.rows, k.threads);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    Draws next{61};
    std::vector<PixelPoint> chords;
    for (int i = 0; i < 2000; ++i) {
      const std::int32_t c = colours[i % 5];
      const int radius = next(5) == 0 ? next(400) : next(30);
      const int cx = next(W + 100) - 50, cy = next(H + 100) - 50;
      const float start = static_cast<float>(next(3600)) / 10;
      const float sweep = next(4) == 0 ? 360.0f : static_cast<float>(next(7200) - 3600) / 10;
      const int px = next(2) ? cx + radius : next(W), py = next(2) ? cy : next(H);
      s.SetForeColor(c);
      s.MoveTo(px, py);
      s.AngleArc(cx, cy, radius, start, sweep);
      ArcPolyline(px, py, cx, cy, radius, start, sweep, chords);
      ASSERT_EQ(s.PenX(), chords.back().x) << i;
      ASSERT_EQ(s.PenY(), chords.back().y) << i;
      draw_reference_polyline(p, chords, c);
    }
    p.end();
    EXPECT_EQ(s.ScreenImage(), FromQImage(pair.want))
        << "bands of " << k.rows << " rows on " << k.threads << " threads";
  }
}

// The dots of PSet wider than a pixel (a redraw's points, four pixels wide) are set into the
// pixels with the queued lines: each must come out as the painter fills it (an aliased ellipse
// in its box, no pen), in its order among the lines over and under it, in bands on threads as
// on one; dots of every width from two to beyond those set so, on the image's edges and corners
// and partly or wholly off it, one- and many-pixel dots between them, and dots of the inverting
// pen (which the painter draws).
TEST(QtSurface, WideDotsGiveThePixelsOfThePaintersFilledEllipseInTheirOrder) {
  constexpr int W = 160, H = 120;
  const struct { int rows, threads; } cases[] = {{0, 0}, {0, 1}, {0, 2}, {8, 3}, {16, 2}};
  const std::int32_t colours[] = {0xFF, 0xFF00, 0xFF0000, 0xFFFF, 0xFFFFFF, 0x405060};
  for (const auto& k : cases) {
    CanvasBesideReference pair(W, H);
    QtSurface& s = pair.s;
    QPainter& p = pair.p;
    s.SetLineBands(k.rows, k.threads);
    Draws next{71};
    for (int i = 0; i < 6000; ++i) {
      const std::int32_t c = colours[i % 6];
      const int roll = next(10);
      if (roll < 4) {  // a short line over or under the dots about it
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const int x0 = next(W), y0 = next(H);
        pair.Line(x0, y0, x0 + next(9) - 4, y0 + next(9) - 4, c);
        continue;
      }
      // On an edge or a corner, a little off the image, or anywhere on it.
      const int where = next(4);
      int x = next(W + 24) - 12, y = next(H + 24) - 12;
      if (where == 0) x = next(2) ? next(5) - 2 : W - 3 + next(5);
      if (where == 1) y = next(2) ? next(5) - 2 : H - 3 + next(5);
      const int width = roll < 7 ? 4 : 1 + next(36);
      const bool invert = next(12) == 0;
      s.SetDrawMode(invert ? kDrawModeInvert : kDrawModeCopyPen);
      s.SetDrawWidth(width);
      s.PSet(x, y, c);
      s.SetDrawWidth(1);
      s.SetDrawMode(kDrawModeCopyPen);
      ASSERT_EQ(s.CurrentX(), x) << i;
      ASSERT_EQ(s.CurrentY(), y) << i;
      p.setCompositionMode(invert ? QPainter::RasterOp_NotDestination
                                  : QPainter::CompositionMode_Source);
      p.setPen(Qt::NoPen);
      if (width <= 1) {
        p.fillRect(QRect(x, y, 1, 1), ToQColor(c));
      } else {
        p.setBrush(ToQColor(c));
        p.drawEllipse(QRect(x - width / 2, y - width / 2, width, width));
        p.setBrush(Qt::NoBrush);
      }
    }
    p.end();
    EXPECT_EQ(s.ScreenImage(), FromQImage(pair.want))
        << "bands of " << k.rows << " rows on " << k.threads << " threads";
  }
}

// A circle's radius in pixels is rounded as lround rounds, halves away from zero: a radius of
// 2.5 pixels draws as 3, of 3.5 as 4, one just under a half as the whole number below it.
TEST(QtSurface, CircleRadiiRoundHalvesAwayFromZero) {
  const struct {
    double r;
    int pixels;
  } cases[] = {{2.5, 3}, {3.5, 4}, {0.5, 1}, {2.4999, 2}, {-2.5, 3}, {6, 6}};
  for (const auto& c : cases) {
    CanvasBesideReference pair(40, 40);
    pair.s.Circle(20, 20, c.r, 0xFF00);
    pair.p.setPen(reference_pen(0xFF00));
    pair.p.drawEllipse(QPoint(20, 20), c.pixels, c.pixels);
    pair.p.end();
    EXPECT_EQ(pair.s.ScreenImage(), FromQImage(pair.want)) << c.r;
  }
}

// The chord ends of an angle arc lie on its circle, rounded to pixels, from its start to its end
// in the direction of its sweep, at most a few pixels apart: over twenty thousand arcs, half at
// whole-degree angles met again and again and half at angles met once, so that the angles
// remembered are replaced many times over.
TEST(QtSurface, ArcChordEndsLieOnTheCircleFromStartToEnd) {
  Draws next{83};
  std::vector<PixelPoint> chords;
  const double k = 3.14159265358979 / 180;
  for (int i = 0; i < 20000; ++i) {
    const bool whole = i % 2 == 0;
    const int radius = 10 + next(200), cx = next(4000) - 2000, cy = next(4000) - 2000;
    const float start = whole ? static_cast<float>(next(360))
                              : static_cast<float>(next(3600000)) / 10000;
    const float sweep = whole ? static_cast<float>(next(721) - 360)
                              : static_cast<float>(next(7200000) - 3600000) / 10000;
    const int px = cx + next(50), py = cy - next(50);
    ArcPolyline(px, py, cx, cy, radius, start, sweep, chords);
    ASSERT_GE(chords.size(), 1u);
    ASSERT_EQ(chords[0], (PixelPoint{px, py})) << i;
    if (chords.size() < 2) continue;
    const auto near = [&](const PixelPoint& q, double degrees) {
      const double x = cx + radius * std::cos(degrees * k), y = cy - radius * std::sin(degrees * k);
      return std::hypot(q.x - x, q.y - y) <= 0.75;
    };
    const bool pen_on_start = chords.size() == 2 || near(chords[0], start);
    EXPECT_TRUE(near(chords[1], start) || pen_on_start) << i;
    EXPECT_TRUE(near(chords.back(), static_cast<double>(start) + sweep)) << i;
    double before = start;  // the angle reached, in the sweep's direction
    for (std::size_t j = 1; j < chords.size(); ++j) {
      const double dx = chords[j].x - cx, dy = cy - chords[j].y;
      ASSERT_NEAR(std::hypot(dx, dy), radius, 0.75) << i << " " << j;
      // The angle of this chord end, taken nearest the angle reached.
      double a = std::atan2(dy, dx) / k;
      a += 360 * std::round((before - a) / 360);
      const double step = (a - before) * (sweep < 0 ? -1 : 1);
      // About three pixels along the circle, with half a pixel either way at each end.
      const double most = (3.5 + 1.5) / radius / k + 1e-9;
      ASSERT_GE(step, -1.5 / radius / k - 1e-9) << i << " " << j;
      ASSERT_LE(step, most) << i << " " << j;
      before = a;
    }
  }
}

// The canvas keeps the chords of the arcs of one pass over the drawing (from one clearing to the
// next) for the next pass: each pass must still give the pixels of one QPainter call per arc.
// The same arcs again; then some of them changed in each thing an arc is drawn from (its start,
// its sweep, its radius, where it starts from); then all moved across the image by a few
// hundred pixels; then some dropped and new ones between them; then the first pass again; on
// one thread, on two (one drawing beside the caller) and in bands on three.
TEST(QtSurface, ArcsDrawnPassAfterPassGiveThePixelsOfOneQPainterCallEach) {
  constexpr int W = 260, H = 200;
  struct Arc {
    int x0, y0, cx, cy, radius;
    float start, sweep;
    std::int32_t colour;
  };
  Draws next{97};
  std::vector<Arc> first;
  const std::int32_t colours[] = {0xFF, 0xFF00, 0xFF0000, 0xFFFF, 0xFFFFFF};
  for (int i = 0; i < 3000; ++i) {
    Arc a;
    a.radius = next(6) == 0 ? next(60) : 1 + next(12);
    a.cx = next(W + 40) - 20, a.cy = next(H + 40) - 20;
    a.start = next(3) ? static_cast<float>(next(360)) : static_cast<float>(next(36000)) / 100;
    a.sweep = next(5) == 0 ? 360.0f : static_cast<float>(next(7200) - 3600) / 10;
    const double s = a.start * 3.14159265358979 / 180;
    a.x0 = a.cx + static_cast<int>(std::lround(a.radius * std::cos(s))) + next(3) - 1;
    a.y0 = a.cy - static_cast<int>(std::lround(a.radius * std::sin(s))) + next(3) - 1;
    a.colour = colours[i % 5];
    first.push_back(a);
  }
  std::vector<Arc> changed = first, moved = first, thinned;
  for (std::size_t i = 0; i < changed.size(); ++i) {
    Arc& a = changed[i];
    if (i % 11 == 1) a.sweep = a.sweep / 2 + 1;
    if (i % 11 == 3) a.start += 7;
    if (i % 11 == 5) a.radius += 2;
    if (i % 11 == 7) a.x0 += 1;
    if (i % 11 == 9) a.y0 -= 2;
  }
  for (Arc& a : moved) a.x0 += 333 - W, a.cx += 333 - W, a.y0 += H - 257, a.cy += H - 257;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (i % 97 == 5) continue;  // dropped
    const Arc& a = first[i];
    if (i % 83 == 3) thinned.push_back(Arc{a.x0, a.y0, a.cx, a.cy, a.radius + 3, a.start, 90.0f, 0x808080});
    thinned.push_back(a);
  }
  const struct { int rows, threads; } cases[] = {{0, 1}, {0, 2}, {8, 3}};
  for (const auto& k : cases) {
    QtSurface s;
    s.Resize(W, H);
    s.SetBackColor(0);
    s.SetAutoRedraw(false);
    s.SetLineBands(k.rows, k.threads);
    std::vector<PixelPoint> chords;
    int pass = 0;
    for (const std::vector<Arc>* arcs : {&first, &first, &changed, &moved, &thinned, &first}) {
      s.Cls();
      QImage want(W, H, QImage::Format_RGB32);
      want.fill(Qt::black);
      QPainter p(&want);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      for (const Arc& a : *arcs) {
        s.SetForeColor(a.colour);
        s.MoveTo(a.x0, a.y0);
        s.AngleArc(a.cx, a.cy, a.radius, a.start, a.sweep);
        ArcPolyline(a.x0, a.y0, a.cx, a.cy, a.radius, a.start, a.sweep, chords);
        draw_reference_polyline(p, chords, a.colour);
      }
      p.end();
      EXPECT_EQ(s.ScreenImage(), FromQImage(want))
          << "pass " << pass << ", bands of " << k.rows << " rows on " << k.threads << " threads";
      ++pass;
    }
  }
}

}  // namespace
}  // namespace vn::qt::surface_qt_test
