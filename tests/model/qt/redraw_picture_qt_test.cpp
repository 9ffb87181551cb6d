// The picture a full redraw leaves on the Qt canvas, pixel for pixel against the same redraw's
// device calls each drawn by a QPainter of its own on a black image: the canvas sets the pixels
// of its one-pixel solid lines and arcs itself, in bands on threads, and must not change the
// picture. Lines short and long, construction lines, arcs and circles small and larger than
// the view, dashed lines among them, in several colours over one another, at zoom-all, zoomed
// in, and with the view over the sheet's corner so that much is cut at the canvas's edges; and
// the quick repaint of a wheel step in at each of those views.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <string>
#include <vector>

#include "../drawing_builders.h"
#include "support/recording_surface.h"
#include "state/form1.h"
#include "model/redraw.h"
#include "model/view.h"
#include "platform/qt/qt_surface.h"

namespace vn::redraw_picture_qt_test {
namespace {

// The device calls of a redraw in their order, with the pen position an angle arc starts from
// (the recording surface does not keep it).
struct DeviceCall {
  enum Kind { kLine, kPolyline, kArc } kind;
  std::vector<PixelPoint> points;  // the line's two ends, the polyline, or the arc's chords
  std::int32_t colour;
  int style, mode, width;
};

class DeviceCallSurface : public test::RecordingSurface {
 public:
  std::vector<DeviceCall> device;
  void LineTo(int x, int y) override {
    device.push_back({DeviceCall::kLine,
                      {{PenX(), PenY()}, {x, y}},
                      ForeColor(),
                      DrawStyle(),
                      DrawMode(),
                      DrawWidth()});
    RecordingSurface::LineTo(x, y);
  }
  void Polyline(const std::vector<PixelPoint>& points) override {
    device.push_back(
        {DeviceCall::kPolyline, points, ForeColor(), DrawStyle(), DrawMode(), DrawWidth()});
    RecordingSurface::Polyline(points);
  }
  void AngleArc(int cx, int cy, int radius, float start, float sweep) override {
    DeviceCall c{DeviceCall::kArc, {}, ForeColor(), DrawStyle(), DrawMode(), DrawWidth()};
    qt::ArcPolyline(PenX(), PenY(), cx, cy, radius, start, sweep, c.points);
    device.push_back(std::move(c));
    RecordingSurface::AngleArc(cx, cy, radius, start, sweep);
  }
};

// Each call by a QPainter of its own, as the canvas drew it before it set pixels itself.
QImage painted_one_by_one(const std::vector<DeviceCall>& calls, int w, int h) {
  QImage im(w, h, QImage::Format_RGB32);
  im.fill(Qt::black);
  for (const DeviceCall& c : calls) {
    EXPECT_EQ(c.mode, kDrawModeCopyPen);
    EXPECT_EQ(c.width, 1);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    QPen pen(qt::ToQColor(c.colour));
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (c.style == kDrawStyleDash) pen.setDashPattern({18, 6});
    p.setPen(pen);
    if (c.kind == DeviceCall::kLine) {
      if (c.points[0] != c.points[1])
        p.drawLine(c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y);
    } else if (c.points.size() >= 2) {
      QPolygon poly;
      for (const PixelPoint& q : c.points) poly << QPoint(q.x, q.y);
      p.drawPolyline(poly);
    }
  }
  return im;
}

constexpr int kWidth = 643, kHeight = 482;

// A sheet 4000 by 3000 about the origin.
void fill_sheet(Form1& f) {
  test::EmptyTables(f);
  unsigned seed = 4711;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 100000) / 100000.0;
  };
  const std::int32_t colours[] = {0xFF, 0xFFFF, 0xFF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0xFFFFFF};
  for (int k = 0; k < 30000; ++k) {
    const double x = next() * 4000 - 2000, y = next() * 3000 - 1500;
    const double len = k % 50 == 0 ? 200 + next() * 2000 : 1 + next() * 20;
    const double a = next() * 2 * kPi;
    double x2 = x + len * std::cos(a), y2 = y + len * std::sin(a);
    // The table holds a line with its ends ordered by x.
    if (x2 < x) test::AddLine(f, x2, y2, x, y, 1, colours[k % 7], k % 40 == 0 ? 1 : 0);
    else test::AddLine(f, x, y, x2, y2, 1, colours[k % 7], k % 40 == 0 ? 1 : 0);
  }
  // Construction lines across the whole sheet.
  test::AddLine(f, -1000000, 37, 1000000, 37, 1, 0xFFFFFF);
  test::AddLine(f, -1000000, -1000000 + 250, 1000000, 1000000 + 250, 1, 0xFF00);
  for (int k = 0; k < 6000; ++k) {
    const double cx = next() * 4000 - 2000, cy = next() * 3000 - 1500;
    const double r = k % 100 == 0 ? 300 + next() * 3000 : 0.5 + next() * 40;
    const bool whole = k % 3 == 0;
    test::AddCircle(f, cx, cy, r, whole ? 0 : std::floor(next() * 360),
                    whole ? 360 : std::floor(next() * 360) + 1, 1, colours[(k + 3) % 7]);
  }
}

void set_view(Form1& f, double cx, double cy, double width) {
  f.GamenCX = cx;
  f.GamenCY = cy;
  f.GamenHaba = width;
  f.GamenTakasa = f.GamenHi * width;
  ApplyView(f);
}

TEST(RedrawPicture, RedrawsOnTheCanvasAreTheQPainterPictureOfTheirDeviceCalls) {
  qt::InstallFontSubstitutions();
  Form1 f;
  f.GamenHi = static_cast<float>(kHeight) / kWidth;
  f.PixelHaba = kWidth - 3;
  fill_sheet(f);
  const struct {
    const char* name;
    double cx, cy, width;
  } views[] = {
      {"zoom-all", 0, 0, 4100},
      {"zoomed in", 120, -80, 600},
      {"over the corner", 1900, 1400, 900},
      {"far in", -333, 444, 60},
  };
  for (const auto& v : views)
    for (const bool wheel_step : {false, true}) {
      // The full redraw of the view; or, after the full redraw of a view a little wider, the
      // quick repaint of a wheel step in from the lists it left.
      const auto redraw = [&] {
        if (wheel_step) {
          set_view(f, v.cx + v.width / 7, v.cy, v.width * 1.25);
          SaigaCls(f);
          set_view(f, v.cx, v.cy, v.width);
          SaigaZen(f);
        } else {
          set_view(f, v.cx, v.cy, v.width);
          SaigaCls(f);
        }
      };
      qt::QtSurface canvas;
      canvas.Resize(kWidth, kHeight);
      canvas.SetBackColor(0);
      f.picmain = &canvas;
      redraw();
      const Image got = canvas.ScreenImage();
      const std::int32_t lines_listed = f.SenHyoujiKazu, arcs_listed = f.EnHyoujiKazu;

      DeviceCallSurface recorder;
      recorder.Resize(kWidth, kHeight);
      recorder.SetBackColor(0);
      f.picmain = &recorder;
      redraw();
      f.picmain = nullptr;
      // The wheel step paints over a cleared image: only its own calls.
      if (wheel_step) {
        std::size_t from = 0;
        for (std::size_t k = 0; k < recorder.calls.size(); ++k)
          if (recorder.calls[k].op == "Cls" && recorder.calls[k].auto_redraw) from = k;
        std::size_t device_from = 0;
        for (std::size_t k = 0; k < from; ++k) {
          const std::string& op = recorder.calls[k].op;
          device_from += op == "LineTo" || op == "Polyline" || op == "AngleArc";
        }
        recorder.device.erase(recorder.device.begin(),
                              recorder.device.begin() + static_cast<std::ptrdiff_t>(device_from));
      }
      // The same redraw: the same entities reached the canvas.
      const std::string name = std::string(v.name) + (wheel_step ? ", a wheel step" : "");
      EXPECT_EQ(f.SenHyoujiKazu, lines_listed) << name;
      EXPECT_EQ(f.EnHyoujiKazu, arcs_listed) << name;
      for (const char* op : {"PSet", "Line", "Box", "Circle", "Print", "TextOut", "PaintImage"})
        EXPECT_TRUE(recorder.CallsOf(op).empty()) << op << " in " << name;
      const Image want = qt::FromQImage(painted_one_by_one(recorder.device, kWidth, kHeight));
      long differ = 0, lit = 0;
      for (std::size_t i = 0; i < got.pixels.size(); ++i) {
        differ += got.pixels[i] != want.pixels[i];
        lit += want.pixels[i] != 0;
      }
      EXPECT_EQ(differ, 0) << name << ": " << differ << " pixels differ of " << lit << " lit";
      // The view shows a good part of the drawing.
      EXPECT_GT(lit, kWidth * kHeight / 400) << name;
    }
}

}  // namespace
}  // namespace vn::redraw_picture_qt_test
