// The drawing surface on Qt: a persistent and a screen QImage, drawn with antialiasing off so
// that the raster operations of the inverting pens restore every pixel when a figure is drawn
// twice. The widget of a picture box paints the screen image.
#pragma once

#include <QFont>
#include <QImage>
#include <QPen>
#include <QPolygon>

#include <QLine>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "shell/pixel_lines.h"
#include "platform/surface.h"

class QPainter;

namespace vn::qt {

// Maps the Windows Japanese font names to the IPA fonts (once per program).
void InstallFontSubstitutions();
// A QFont for a font description (pixel height, width as stretch, weight, no antialiasing).
QFont MakeFont(const FontSpec& font);

QImage ToQImage(const Image& image);
Image FromQImage(const QImage& image);
inline QColor ToQColor(std::int32_t c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The polyline of an angle arc: from (x0, y0), the current position, to the arc's start and
// along the arc in chords of at most a few pixels, no point twice in a row.
void ArcPolyline(int x0, int y0, int cx, int cy, int radius, float start, float sweep,
                 std::vector<PixelPoint>& out);

class QtSurface : public Surface {
 public:
  QtSurface();
  ~QtSurface() override;

  const QImage& screen() const {
    flush();
    return screen_;
  }
  const QImage& persistent() const {
    flush();
    return persistent_;
  }
  // Before painting the widget: with the persistent image on, what was drawn into it shows.
  void SyncForPaint();
  // Called by SyncForPaint, as the widget takes the image to paint it (the start benchmark's
  // report of the first drawn window).
  std::function<void()> on_paint;

  void Resize(int width, int height) override;
  void SetBackColor(std::int32_t c) override;
  void SetAutoRedraw(bool on) override;
  void Cls() override;
  void Refresh() override;
  void SetPicture(const Image& picture) override;
  void PSet(double x, double y, std::int32_t color) override;
  void Line(double x1, double y1, double x2, double y2, std::int32_t color) override;
  void Box(double x1, double y1, double x2, double y2, std::int32_t color,
           bool filled = false) override;
  void Circle(double cx, double cy, double r, std::int32_t color) override;
  void Print(const std::string& text) override;
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  std::int32_t Point(double x, double y) const override;
  void LineTo(int x, int y) override;
  void DeviceLines(const DeviceLine* lines, std::size_t count) override;
  void Polyline(const std::vector<PixelPoint>& points) override;
  void AngleArc(int cx, int cy, int radius, float start, float sweep) override;
  void TextOut(int x, int y, const std::string& text, const FontSpec& font,
               std::int32_t color) override;
  std::vector<GlyphOutline> GlyphOutlines(const std::string& text, const FontSpec& font) override;
  Image CopyImage(int x, int y, int w, int h) const override;
  void PaintImage(const Image& image, int x, int y) override;
  Image ScreenImage() const override { return FromQImage(screen()); }
  Image PersistentImage() const override { return FromQImage(persistent()); }

  // How the queued lines are drawn: in bands of `rows` image rows (a power of two), on up to
  // `threads` threads at once; 0 for either leaves it to the image's width and to the
  // processors the program may run on. With the rows left open, one thread draws each batch
  // whole on the caller's thread and two draw it whole on the other thread while the caller
  // queues the next (as on two processors left to itself). The tests hold every choice to one
  // painter's image.
  void SetLineBands(int rows, int threads);

 private:
  QImage& target() { return auto_redraw_ ? persistent_ : screen_; }
  const QImage& target() const { return auto_redraw_ ? persistent_ : screen_; }
  // The painter on the current target, set to the draw mode and a pen of the colour. One
  // painter stays open across drawing calls (opening one per line costs more than the line);
  // flush() closes it before the images are read, copied or replaced.
  QPainter& paint(std::int32_t color, bool styled = true);
  // The painter on the current target with that composition and the pen of that colour, width
  // and dash style (0 for a solid pen).
  QPainter& painter_for(int mode, std::int32_t color, int width, int dash_style);
  const QPen& pen_for(std::int32_t color, int width, int dash_style);
  // The line of LineTo in the current pen, unless it lies off the image.
  void line_from(int x0, int y0, int x, int y);
  // Copy mode, one pixel wide, solid: the pen whose lines the canvas sets into the pixels itself.
  bool plain_pen() const;
  // A line, or the points of a polyline, of the plain pen in `color`, queued for drawing after
  // the ones queued before it.
  void queue_line(int x0, int y0, int x, int y, std::int32_t color);
  void queue_polyline(const PixelPoint* points, std::size_t count, std::int32_t color);
  // The angle arc from the current position (x0, y0), as AngleArc draws it in the plain pen.
  void queue_arc(int x0, int y0, int cx, int cy, int radius, float start, float sweep,
                 std::int32_t color);
  // The dot of PSet `width` pixels wide about (cx, cy) in the copy pen, queued for drawing
  // after the ones queued before it; false for a width it does not queue.
  bool queue_dot(int cx, int cy, int width, std::int32_t color);
  // Hands the queued lines over for drawing: with more than one thread, the other threads start
  // on them and the caller goes on (finish_bands waits for them).
  void draw_queued();
  // Thread `t`'s share of the batch being drawn: the bands it takes next, one after another.
  // Thread 1, the first helper, sorts the batch into its bands first; the others wait for it.
  // A batch drawn whole is thread 1's alone.
  void draw_taken_bands(int t);
  // The batch being drawn on other threads, drawn to its end (the caller takes bands too).
  // Anything else that draws on, reads or replaces the images comes after it.
  void finish_bands() const;
  void flush() const;
  void drawn();
  QImage cleared() const;  // the back colour with the picture
  // The image cleared to the back colour with the picture, in its own buffer when it has one.
  void clear_in_place(QImage& im) const;
  // The screen image shows the persistent one; the buffer it had is kept for the next copy.
  void show_persistent();
  // Keeps an image's buffer as the spare when nothing else holds it; the image is left null.
  void keep_spare(QImage&& im);
  // Before drawing: a target that shares its pixels takes the spare buffer as its own copy.
  void own_target();
  QImage screen_, persistent_;
  QImage spare_;
  bool pending_ = false;
  // Drawn onto the screen image since the widget last painted it: the host was told once and
  // paints every primitive drawn until then in one go.
  bool screen_told_ = false;
  mutable std::unique_ptr<QPainter> painter_;
  const QImage* painter_target_ = nullptr;
  int painter_mode_ = -1;
  // The pens last built, with what each was built from: a redraw of a large drawing changes
  // between a few colours from one line to the next, and building a pen costs more than a line.
  struct CachedPen {
    std::int32_t color = -1;
    int width = -1, dash_style = -1;
    QPen pen;
  };
  static constexpr int kCachedPens = 16;
  CachedPen pens_[kCachedPens];
  int pens_next_ = 0;
  const QPen* painter_pen_ = nullptr;  // the cached pen the painter holds

  // The lines and polylines of the plain pen drawn since the last other drawing call, in their
  // order. The canvas sets their pixels itself (pixel_lines.h), the pixels Qt's painter would
  // set for each drawn alone, in bands of rows shared out among threads: each band's pixels are
  // set by one thread, item after item in the queue's order, and a line is cut at the image's
  // edges alike in every band, so that the image is that of the items drawn one after another.
  struct LineQueue {
    static constexpr std::size_t kMaxItems = std::size_t{1} << 16;
    static constexpr std::size_t kMaxPoints = std::size_t{1} << 18;
    // A line from (x0, y0) to (x1, y1), a polyline of `count` points from `points` on, or
    // (`count` kArc) the chords of the arc `points` of the batch's arcs; its rows run from `top`
    // to `bottom`.
    // Or (`count` kRun) `x0` lines of the plain pen as a redraw hands them over, from `points`
    // on in the batch's lines; each goes into its bands as a line of its own.
    static constexpr std::uint32_t kArc = ~std::uint32_t{0};
    static constexpr std::uint32_t kRun = kArc - 1;
    // Or (`count` kDot) a dot of the copy pen `x1` pixels wide, its box's top-left corner at
    // (x0, y0), filled as the painter fills it (dot_spans).
    static constexpr std::uint32_t kDot = kArc - 2;
    struct Item {
      int x0, y0, x1, y1;
      int top, bottom;
      std::uint32_t pixel;
      std::uint32_t points, count;
    };
    // An angle arc whose chords the thread that draws it works out (ArcPolyline).
    struct Arc {
      int x0, y0, cx, cy, radius;
      float start, sweep;
      std::uint32_t pass;  // the canvas's clearings before it (ArcLog)
    };
    struct Batch {
      std::vector<Item> items;
      std::vector<PixelPoint> points;
      std::vector<Arc> arcs;
      std::vector<DeviceLine> lines;
      // The items whose pixels may lie in each band, copied band after band in their order;
      // band k's run from band_ends[k] to band_ends[k + 1]. Copies rather than indices: a band
      // reads its items one after another, where an index into the batch would fetch a line
      // of the cache for every item (a band holds about one item in each band count of them).
      std::vector<Item> band_items;
      std::vector<std::uint32_t> band_ends;
      std::vector<std::uint32_t> fill;  // where each band's next item goes while sorting
    };
    // Two batches: one filled while the other may still be being drawn.
    Batch batches[2];
    int batch = 0;  // the one filled next
  };
  // Sorts a batch's items into its bands (band_items, band_ends), the lines of its runs each
  // as an item of its own.
  static void sort_into_bands(LineQueue::Batch& b, int rows, int band_count, int width,
                              int height);
  // `count` items from `items` on, of a batch (whose points the polylines index), drawn into
  // the rows.
  // With `log`, the items are the whole batch in its order, drawn by the one thread that draws
  // whole batches (ArcLog).
  class ArcLog;
  static void draw_items(const LineQueue::Batch& b, const LineQueue::Item* items,
                         std::size_t count, const PixelRows& rows, ArcLog* log = nullptr);
  LineQueue queue_;
  // How often the canvas was cleared: the drawing after a clearing is one pass over the
  // drawing, which an unchanged view repeats arc for arc.
  std::uint32_t passes_ = 0;
  std::unique_ptr<ArcLog> arc_log_;
  ArcLog* arc_log();  // made on first use
  int band_rows_ = 0, band_threads_ = 0;
  class BandThreads;
  std::unique_ptr<BandThreads> band_helpers_;
  // The batch being drawn: the target's pixels, its bands and rows, and the next band to take.
  struct Drawing {
    int batch = -1;  // none
    int rows = 0, band_count = 0;
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0, height = 0;
    std::atomic<int> next{0};
    std::atomic<bool> sorted{false};  // the items are in their bands
    bool whole = false;  // drawn whole, in bands of none, by the first helper
  };
  Drawing drawing_;
  std::vector<PixelPoint> arc_points_;  // AngleArc's points, kept for their buffer
};

// The pixels of a dot `width` pixels wide (1 up to kMaxDotWidth) as the painter fills it with no
// pen and antialiasing off (an ellipse in the box of width by width pixels): rows and columns
// from the box's top-left corner, one span of columns in a row after another. Worked out by the
// painter itself once per width, on the first call; every call after reads it.
struct DotSpan {
  int dy, x_from, x_to;  // x_to included
};
constexpr int kMaxDotWidth = 32;
const std::vector<DotSpan>& DotSpans(int width);

}  // namespace vn::qt
