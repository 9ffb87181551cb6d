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
  // processors the program may run on. The tests hold every choice to one painter's image.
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
  // A line of the plain pen (copy, one pixel, solid) in `color`, queued for drawing with the
  // other lines of its colour; the target image is `width` by `height` pixels.
  void queue_line(int x0, int y0, int x, int y, std::int32_t color, int width, int height);
  // Hands the queued lines over for drawing, one call per colour and band: with more than one
  // thread, the other threads start on them and the caller goes on (finish_bands waits for them).
  void draw_queued();
  // Draws the bands of a batch of queued lines: on the canvas's own painter when it is one band
  // for one thread, else on `threads` threads, each band by one of them.
  void draw_bands(int batch, int rows, int threads);
  // Thread `t`'s share of the batch being drawn: the bands it takes next, one after another.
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

  // The lines of the plain pen drawn since the last other drawing call. Only lines of different
  // colours whose pixels may meet must keep their order (a line's pixels lie within its box, a
  // pixel or two wider, so lines whose boxes touch no common tile of the image never meet):
  // each line goes into a layer, the lowest that comes after every line of another colour
  // queued before it in a tile it touches, and at no lower layer than a line of its colour
  // there. Drawn layer by layer, one drawLines call per colour in each layer, every pixel ends
  // in the colour of the line drawn last over it. The image is drawn in bands of rows, each
  // band by one painter clipped to it, the bands shared out among threads: Qt cuts a line to
  // the image alike whatever the clip, and clips its pixels one by one, so that a line lights
  // in a band the pixels it lights there on the whole image.
  struct LineQueue {
    static constexpr int kTile = 8;       // pixels a side
    static constexpr int kColours = 15;   // queued at once
    static constexpr int kMaxTiles = 64;  // a longer line is drawn at once
    static constexpr std::uint32_t kMaxLayer = 4000;
    static constexpr std::size_t kMaxLines = std::size_t{1} << 16;
    // The directions of a line as Qt's one-pixel lines tell them.
    enum Direction { kDown, kUp, kRight, kLeft, kDirections };
    // The order of a colour's lines in its call: by direction, each direction meeting the one
    // before it on the other axis, then the lines Qt clips (whose direction may come out
    // otherwise there), each led in by its own direction.
    enum Place { kFirstDown, kThenRight, kThenUp, kThenLeft, kClipped, kPlaces };
    struct Queued {
      QLine line;
      std::uint32_t key;  // (layer * 16 + colour) * kPlaces + place
    };
    std::vector<Queued> lines, by_row;
    std::vector<QLine> sorted;
    std::vector<std::uint32_t> ends;  // per key, the end of its lines in `sorted`
    std::int32_t colours[kColours] = {};
    int colour_count = 0;
    std::uint32_t top_layer = 0;
    // Per tile: the round it was last marked in (upper 16 bits), one more than the layer of the
    // last line there (12 bits) and that line's colour (lower 4 bits).
    std::vector<std::uint32_t> tiles;
    int tiles_wide = 0, tiles_high = 0;
    std::uint32_t round = 1;
    // The lines that may light a pixel of one band of image rows, in the order of the calls
    // they are drawn in, each call led in where a line follows one the other way (as one call
    // over the whole image would be): every line lights in each band the pixels it lights
    // there drawn alone, and a band's pixels are drawn by one thread only.
    struct Band {
      std::vector<QLine> call;
      struct Group {
        std::uint32_t begin;  // in `call`
        int colour;           // of `colours`
      };
      std::vector<Group> groups;
      // The end in `call` of group g's lines.
      std::uint32_t end_of(std::size_t g) const {
        return g + 1 < groups.size() ? groups[g + 1].begin
                                     : static_cast<std::uint32_t>(call.size());
      }
      std::uint32_t group = ~0u;  // the key's colour group of the last line in
      int last = -1;              // that line's direction
    };
    // Two batches: one filled while the other may still be being drawn.
    std::vector<Band> bands[2];
    int batch = 0;  // the one filled next
  };
  LineQueue queue_;
  int band_rows_ = 0, band_threads_ = 0;
  // A painter per thread on an image that shares the target's pixels.
  struct BandPainter;
  std::vector<std::unique_ptr<BandPainter>> band_painters_;
  class BandThreads;
  std::unique_ptr<BandThreads> band_helpers_;
  // The batch being drawn: its bands, their colours and rows, and the next band to take.
  struct Drawing {
    int batch = -1;  // none
    int rows = 0, band_count = 0;
    std::int32_t colours[LineQueue::kColours] = {};
    std::atomic<int> next{0};
  };
  Drawing drawing_;
  QPolygon arc_points_;  // AngleArc's points, kept for their buffer
};

}  // namespace vn::qt
