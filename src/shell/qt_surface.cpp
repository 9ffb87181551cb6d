#include "shell/qt_surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "shell/pixel_lines.h"
#include "platform/system.h"

namespace vn::qt {

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QImage blank(int w, int h, std::int32_t c) {
  QImage im(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
  im.fill(ToQColor(c));
  return im;
}

QImage resized(const QImage& old, int w, int h, std::int32_t c) {
  QImage im = blank(w, h, c);
  QPainter p(&im);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, old);
  return im;
}

// Dash patterns of the draw styles in pixels (on, off, ...); they do not follow the zoom.
QList<qreal> dash_pattern(int style) {
  switch (style) {
    case kDrawStyleDash: return {18, 6};
    case kDrawStyleDot: return {3, 3};
    case kDrawStyleDashDot: return {9, 6, 3, 6};
    case kDrawStyleDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

QPen make_pen(std::int32_t color, int width, int dash_style) {
  QPen pen(ToQColor(color));
  pen.setWidth(width);
  // Flat caps leave out the last pixel of a one-pixel line, as a device context does, so that
  // connected lines share no pixel.
  pen.setCapStyle(width <= 1 ? Qt::FlatCap : Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (dash_style != kDrawStyleSolid) pen.setDashPattern(dash_pattern(dash_style));
  return pen;
}

int iround(double v) {
  if (!(v > -1e9)) return -1000000000;
  if (v > 1e9) return 1000000000;
  // lround's halves away from zero, inline (an arc's chords round two per point): the whole
  // part toward zero and what is left of v, which the subtraction gives exactly.
  const long long whole = static_cast<long long>(v);
  const double left = v - static_cast<double>(whole);
  return static_cast<int>(whole + (left >= 0.5 ? 1 : 0) - (left <= -0.5 ? 1 : 0));
}

}  // namespace

void InstallFontSubstitutions() {
  static bool done = false;
  if (done) return;
  done = true;
  const struct {
    const char* from;
    const char* to;
  } subs[] = {{"ＭＳ ゴシック", "IPAGothic"},   {"ＭＳ Ｐゴシック", "IPAPGothic"},
              {"ＭＳ 明朝", "IPAMincho"},       {"ＭＳ Ｐ明朝", "IPAPMincho"},
              {"MS Gothic", "IPAGothic"},       {"MS PGothic", "IPAPGothic"},
              {"MS Mincho", "IPAMincho"},       {"MS PMincho", "IPAPMincho"},
              {"ＭＳ UI Gothic", "IPAPGothic"}, {"MS UI Gothic", "IPAPGothic"},
              {"MS ゴジック", "IPAGothic"}};
  for (auto& s : subs)
    QFont::insertSubstitution(QString::fromUtf8(s.from), QString::fromUtf8(s.to));
}

QFont MakeFont(const FontSpec& font) {
  InstallFontSubstitutions();
  QFont f(qs(font.name.empty() ? std::string("ＭＳ ゴシック") : font.name));
  f.setPixelSize(std::max(1, std::abs(font.height)));
  int w = font.weight <= 0 ? 400 : std::clamp(font.weight, 1, 1000);
  f.setWeight(static_cast<QFont::Weight>(w));
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeout);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setKerning(false);
  if (font.width > 0) {
    QFontMetrics fm(f);
    int avg = fm.averageCharWidth();
    if (avg > 0) f.setStretch(std::clamp(font.width * 100 / avg, 1, 4000));
  }
  return f;
}

QImage ToQImage(const Image& image) {
  QImage im(std::max(1, image.width), std::max(1, image.height), QImage::Format_RGB32);
  if (image.empty()) {
    im.fill(Qt::white);
    return im;
  }
  for (int y = 0; y < image.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(im.scanLine(y));
    for (int x = 0; x < image.width; ++x) {
      std::int32_t c = image.at(x, y);
      line[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
  }
  return im;
}

Image FromQImage(const QImage& src) {
  QImage im =
      src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32);
  Image out;
  out.width = im.width();
  out.height = im.height();
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    auto* line = reinterpret_cast<const QRgb*>(im.constScanLine(y));
    for (int x = 0; x < out.width; ++x) {
      QRgb p = line[x];
      out.pixels[static_cast<size_t>(y) * out.width + x] =
          qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
    }
  }
  return out;
}

QtSurface::QtSurface() {
  InstallFontSubstitutions();
  screen_ = blank(width_, height_, back_color_);
  persistent_ = screen_;
}

QtSurface::~QtSurface() { flush(); }

void QtSurface::SyncForPaint() {
  flush();
  screen_told_ = false;
  if (auto_redraw_ && pending_) {
    show_persistent();
    pending_ = false;
  }
  if (on_paint) on_paint();
}

void QtSurface::Resize(int width, int height) {
  flush();
  Surface::Resize(width, height);
  screen_ = resized(screen_, width_, height_, back_color_);
  persistent_ = resized(persistent_, width_, height_, back_color_);
  notify_changed();
}

// Every redraw clears the persistent image and draws onto a screen image that starts as a copy
// of it. The buffers of a canvas the size of a screen are reused rather than allocated anew for
// each: a fresh one costs its pages' faults and zeroing again.
void QtSurface::keep_spare(QImage&& im) {
  QImage old = std::move(im);
  im = QImage();
  if (old.isDetached() && old.size() == persistent_.size() && old.format() == persistent_.format())
    spare_ = std::move(old);
}

void QtSurface::show_persistent() {
  if (screen_.constBits() == persistent_.constBits()) return;
  keep_spare(std::move(screen_));
  screen_ = persistent_;
}

void QtSurface::clear_in_place(QImage& im) const {
  if (!im.isDetached() || im.width() != std::max(1, width_) ||
      im.height() != std::max(1, height_) || im.format() != QImage::Format_RGB32) {
    im = cleared();
    return;
  }
  im.fill(ToQColor(back_color_));
  if (!picture_.empty()) {
    QPainter p(&im);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, ToQImage(picture_));
  }
}

void QtSurface::own_target() {
  QImage& im = target();
  if (im.isDetached() || spare_.isNull() || spare_.size() != im.size() ||
      spare_.format() != im.format() || !spare_.isDetached())
    return;  // Qt copies it on the first drawing call
  QImage copy = std::move(spare_);
  spare_ = QImage();
  std::memcpy(copy.bits(), im.constBits(), static_cast<std::size_t>(im.sizeInBytes()));
  im = std::move(copy);
}

QImage QtSurface::cleared() const {
  QImage im = blank(width_, height_, back_color_);
  if (!picture_.empty()) {
    QPainter p(&im);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, ToQImage(picture_));
  }
  return im;
}

void QtSurface::SetPicture(const Image& picture) {
  flush();
  picture_ = picture;
  persistent_ = cleared();
  screen_ = persistent_;
  pending_ = false;
  notify_changed();
}

void QtSurface::SetBackColor(std::int32_t c) {
  flush();
  Surface::SetBackColor(c);
  screen_ = cleared();
  persistent_ = screen_;
  pending_ = false;
  notify_changed();
}

void QtSurface::SetAutoRedraw(bool on) {
  flush();
  if (!on && auto_redraw_ && pending_) {
    show_persistent();
    pending_ = false;
    notify_changed();
  }
  Surface::SetAutoRedraw(on);
}

void QtSurface::Cls() {
  flush();
  ++passes_;
  if (auto_redraw_) {
    // The screen lets go of its share first, so that the persistent image is cleared in place.
    keep_spare(std::move(screen_));
    clear_in_place(persistent_);
    screen_ = persistent_;
    pending_ = false;
  } else {
    show_persistent();
  }
  current_x_ = current_y_ = 0;
  notify_changed();
}

void QtSurface::Refresh() {
  flush();
  if (auto_redraw_ || pending_) show_persistent();
  pending_ = false;
  notify_changed();
}

void QtSurface::drawn() {
  if (auto_redraw_) {
    pending_ = true;
  } else if (!screen_told_) {
    // One update per batch: the paint it asks for shows every primitive drawn before it.
    screen_told_ = true;
    notify_changed();
  }
}

void QtSurface::flush() const {
  if (!queue_.batches[queue_.batch].items.empty()) const_cast<QtSurface*>(this)->draw_queued();
  finish_bands();
  if (painter_ && painter_->isActive()) painter_->end();
}

namespace {

// The processors this process may run on, asked once.
int processors() {
  static const int n = sys::ProcessorsToRunOn();
  return n;
}

// At most this many threads draw a canvas's bands.
constexpr int kMaxBandThreads = 4;
// A batch below both is drawn on the caller's thread over the whole image.
constexpr std::size_t kFewItems = 256, kFewPoints = 2048;

// The rows of a band: a band of a screen-wide image stays in a processor's own cache while its
// lines are drawn.
constexpr int kBandBytes = 512 * 1024;

int band_rows_for(int width) {
  int rows = 8;
  while (rows < 1024 && static_cast<long long>(rows) * 2 * width * 4 <= kBandBytes) rows *= 2;
  return rows;
}

int log2_of(int rows) {
  int shift = 0;
  while ((1 << (shift + 1)) <= rows) ++shift;
  return shift;
}

// A line wholly outside a `width` by `height` image by more than its pen's width lights no
// pixel: it never reaches Qt (a zoomed-in redraw of a large drawing sends most of its lines
// here).
bool lies_off_image(int x0, int y0, int x, int y, int pen_width, int width, int height) {
  const int margin = (pen_width <= 1 ? 1 : pen_width) + 2;
  return std::max(x0, x) < -margin || std::min(x0, x) > width + margin ||
         std::max(y0, y) < -margin || std::min(y0, y) > height + margin;
}

// The 32-bit pixel of a colour (red in the low byte), as the copy pen leaves it.
std::uint32_t pixel_of(std::int32_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  return 0xFF000000u | ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
}

}  // namespace


// The threads that draw bands beside the canvas's own: `helpers` of them, each waiting for the
// next batch, started with the canvas's first batch of more than one band and ended with it.
class QtSurface::BandThreads {
 public:
  BandThreads(QtSurface* surface, int helpers) : surface_(surface) {
    for (int k = 1; k <= helpers; ++k) threads_.emplace_back([this, k] { serve(k); });
  }
  ~BandThreads() {
    {
      std::lock_guard<std::mutex> lock(m_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  int helpers() const { return static_cast<int>(threads_.size()); }
  // The helpers 1 .. `helpers` start on the batch being drawn.
  void start(int helpers) {
    {
      std::lock_guard<std::mutex> lock(m_);
      wanted_ = helpers;
      pending_ = helpers;
      ++generation_;
    }
    wake_.notify_all();
  }
  // Until the helpers started are done.
  void wait() {
    std::unique_lock<std::mutex> lock(m_);
    done_.wait(lock, [this] { return pending_ == 0; });
  }

 private:
  void serve(int k) {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
      if (stop_) return;
      seen = generation_;
      if (k > wanted_) continue;
      lock.unlock();
      surface_->draw_taken_bands(k);
      lock.lock();
      if (--pending_ == 0) done_.notify_one();
    }
  }
  QtSurface* surface_;
  std::mutex m_;
  std::condition_variable wake_, done_;
  std::uint64_t generation_ = 0;
  int wanted_ = 0, pending_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

void QtSurface::SetLineBands(int rows, int threads) {
  flush();
  band_rows_ = rows > 0 ? 1 << log2_of(rows) : 0;
  band_threads_ = std::max(0, threads);
}

bool QtSurface::plain_pen() const {
  return draw_mode_ == kDrawModeCopyPen && draw_width_ <= 1 && draw_style_ == kDrawStyleSolid;
}

void QtSurface::queue_line(int x0, int y0, int x, int y, std::int32_t color) {
  LineQueue::Batch& b = queue_.batches[queue_.batch];
  b.items.push_back(
      LineQueue::Item{x0, y0, x, y, std::min(y0, y), std::max(y0, y), pixel_of(color), 0, 0});
  if (b.items.size() == LineQueue::kMaxItems) draw_queued();
}

void QtSurface::queue_polyline(const PixelPoint* points, std::size_t count, std::int32_t color) {
  if (count < 2) return;
  LineQueue::Batch& b = queue_.batches[queue_.batch];
  int top = points[0].y, bottom = points[0].y;
  for (std::size_t k = 1; k < count; ++k) {
    top = std::min(top, points[k].y);
    bottom = std::max(bottom, points[k].y);
  }
  const auto at = static_cast<std::uint32_t>(b.points.size());
  b.points.insert(b.points.end(), points, points + count);
  b.items.push_back(LineQueue::Item{0, 0, 0, 0, top, bottom, pixel_of(color), at,
                                    static_cast<std::uint32_t>(count)});
  if (b.items.size() == LineQueue::kMaxItems || b.points.size() >= LineQueue::kMaxPoints)
    draw_queued();
}

void QtSurface::queue_arc(int x0, int y0, int cx, int cy, int radius, float start, float sweep,
                          std::int32_t color) {
  LineQueue::Batch& b = queue_.batches[queue_.batch];
  // Every chord end lies within the radius of the centre, in whole pixels.
  const long long r = std::abs(static_cast<long long>(radius));
  const int top = static_cast<int>(std::min<long long>(y0, cy - r));
  const int bottom = static_cast<int>(std::max<long long>(y0, cy + r));
  const auto at = static_cast<std::uint32_t>(b.arcs.size());
  b.arcs.push_back(LineQueue::Arc{x0, y0, cx, cy, radius, start, sweep, passes_});
  b.items.push_back(
      LineQueue::Item{0, 0, 0, 0, top, bottom, pixel_of(color), at, LineQueue::kArc});
  if (b.items.size() == LineQueue::kMaxItems) draw_queued();
}

const std::vector<DotSpan>& DotSpans(int width) {
  // One slot per width, none moved when another is filled: a band thread reads a width's spans
  // while the caller may fill another's.
  static std::vector<DotSpan> spans[kMaxDotWidth + 1];
  static bool made[kMaxDotWidth + 1] = {};
  const int w = std::clamp(width, 1, kMaxDotWidth);
  if (made[w]) return spans[w];
  // The painter's fill may reach a little beyond its box: the image leaves room around it.
  constexpr int kRoom = 4;
  QImage im(w + 2 * kRoom, w + 2 * kRoom, QImage::Format_RGB32);
  im.fill(Qt::black);
  {
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Qt::white));
    p.drawEllipse(QRect(kRoom, kRoom, w, w));
  }
  std::vector<DotSpan>& out = spans[w];
  for (int y = 0; y < im.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(im.constScanLine(y));
    for (int x = 0; x < im.width();) {
      if (qRed(row[x]) == 0) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < im.width() && qRed(row[x]) != 0) ++x;
      out.push_back(DotSpan{y - kRoom, from - kRoom, x - 1 - kRoom});
    }
  }
  made[w] = true;
  return out;
}

bool QtSurface::queue_dot(int cx, int cy, int width, std::int32_t color) {
  if (draw_mode_ != kDrawModeCopyPen || width < 2 || width > kMaxDotWidth) return false;
  const std::vector<DotSpan>& spans = DotSpans(width);
  const int x0 = cx - width / 2, y0 = cy - width / 2;
  const QImage& im = target();
  // Wholly off the image, with the room the spans may take beyond the box: nothing to draw.
  constexpr int kRoom = 4;
  if (x0 + width + kRoom < 0 || x0 - kRoom >= im.width() || y0 + width + kRoom < 0 ||
      y0 - kRoom >= im.height())
    return true;
  int top = y0, bottom = y0;
  if (!spans.empty()) top = y0 + spans.front().dy, bottom = y0 + spans.back().dy;
  LineQueue::Batch& b = queue_.batches[queue_.batch];
  b.items.push_back(
      LineQueue::Item{x0, y0, width, 0, top, bottom, pixel_of(color), 0, LineQueue::kDot});
  if (b.items.size() == LineQueue::kMaxItems) draw_queued();
  return true;
}

void QtSurface::draw_queued() {
  LineQueue& q = queue_;
  LineQueue::Batch& b = q.batches[q.batch];
  if (b.items.empty()) return;
  // The batch before is drawn to its end before this one starts: bands of the two meet.
  finish_bands();
  QImage& im = target();
  const int height = im.height();
  const int rows = band_rows_ > 0 ? band_rows_ : band_rows_for(im.width());
  const int band_count = std::max(1, (height + rows - 1) / rows);
  // A batch of a few lines (what a path growing part by part, or a rapid move between its
  // contours, hands over) is drawn here at once: waking the band threads would cost more than
  // its pixels.
  const bool few = b.items.size() + b.lines.size() < kFewItems && b.points.size() < kFewPoints;
  // On two threads with the rows left open (as on two processors left to itself), the other
  // thread draws each batch whole while this one queues the next: the queueing costs more than
  // the pixels, so two threads drawing bands would only wait for it, and sorting the items into
  // bands costs the processors more than it saves.
  const bool beside =
      !few && band_rows_ == 0 &&
      (band_threads_ == 2 || (band_threads_ == 0 && processors() == 2));
  const int threads =
      few || beside
          ? 1
          : std::min(band_threads_ > 0 ? band_threads_ : std::min(processors(), kMaxBandThreads),
                     band_count);
  own_target();
  Drawing& d = drawing_;
  d.batch = q.batch;
  d.rows = rows;
  d.band_count = band_count;
  d.bits = reinterpret_cast<std::uint32_t*>(im.bits());
  d.stride = im.bytesPerLine() / 4;
  d.width = im.width();
  d.height = height;
  d.next.store(0, std::memory_order_relaxed);
  q.batch ^= 1;
  LineQueue::Batch& next = q.batches[q.batch];
  next.items.clear();
  next.points.clear();
  next.arcs.clear();
  next.lines.clear();
  d.whole = beside;
  if (beside) {
    if (!band_helpers_) band_helpers_ = std::make_unique<BandThreads>(this, 1);
    band_helpers_->start(1);
    return;
  }
  if (threads <= 1) {
    // One thread: the whole image at once, or band after band when the rows are set.
    if (band_count == 1 || few || band_rows_ == 0) {
      draw_items(b, b.items.data(), b.items.size(),
                 PixelRows{d.bits, d.stride, d.width, d.height, 0, d.height}, arc_log());
    } else {
      sort_into_bands(b, rows, band_count, d.width, height);
      d.sorted.store(true, std::memory_order_relaxed);
      draw_taken_bands(0);
    }
    d.batch = -1;
    return;
  }
  // The other threads start on the batch, the first of them sorting it into its bands, and the
  // caller goes on queueing lines; it takes the bands left when it next draws or hands over
  // (finish_bands).
  d.sorted.store(false, std::memory_order_relaxed);
  if (!band_helpers_ || band_helpers_->helpers() < threads - 1) {
    band_helpers_.reset();
    band_helpers_ = std::make_unique<BandThreads>(this, threads - 1);
  }
  band_helpers_->start(threads - 1);
}

void QtSurface::sort_into_bands(LineQueue::Batch& b, int rows, int band_count, int width,
                                int height) {
  // Each item into the bands its pixels may reach (a row beyond its ends either way, where a
  // line cut at the image's edge or a polyline's corner may set one), in the queue's order.
  const int shift = log2_of(rows);
  const int last_band = band_count - 1;
  const auto band_of = [&](int y) { return std::clamp(y >> shift, 0, last_band); };
  // Calls put(item, first band, last band) for every item and every line of a run that may set
  // a pixel, in their order.
  const auto each = [&](auto&& put) {
    for (const LineQueue::Item& it : b.items) {
      if (it.count == LineQueue::kRun) {
        const DeviceLine* l = b.lines.data() + it.points;
        for (const DeviceLine* e = l + it.x0; l != e; ++l) {
          if ((l->x1 == l->x2 && l->y1 == l->y2) ||
              lies_off_image(l->x1, l->y1, l->x2, l->y2, 1, width, height))
            continue;
          const int top = std::min(l->y1, l->y2), bottom = std::max(l->y1, l->y2);
          put(LineQueue::Item{l->x1, l->y1, l->x2, l->y2, top, bottom, pixel_of(l->color), 0, 0},
              band_of(top - 2), band_of(bottom + 2));
        }
        continue;
      }
      if (it.bottom + 2 < 0 || it.top - 2 >= height) continue;
      put(it, band_of(it.top - 2), band_of(it.bottom + 2));
    }
  };
  b.band_ends.assign(static_cast<std::size_t>(band_count) + 1, 0u);
  each([&](const LineQueue::Item&, int from, int to) {
    for (int k = from; k <= to; ++k) ++b.band_ends[static_cast<std::size_t>(k) + 1];
  });
  for (int k = 0; k < band_count; ++k) b.band_ends[k + 1] += b.band_ends[k];
  b.band_items.resize(b.band_ends[band_count]);
  std::vector<std::uint32_t>& at = b.fill;
  at.assign(b.band_ends.begin(), b.band_ends.end() - 1);
  LineQueue::Item* band_items = b.band_items.data();
  each([&](const LineQueue::Item& it, int from, int to) {
    for (int k = from; k <= to; ++k) band_items[at[k]++] = it;
  });
}

// The chords of the arcs of the last pass over the drawing, in their order, for the next pass:
// a redraw of an unchanged view (an undo, a command's redraw) draws the same arcs in the same
// order, and ArcPolyline's cosines and sines cost more than the rest of a small arc. Kept as
// offsets from each arc's centre, so that a pan finds them too: an arc is known by its start,
// its sweep, its radius and the offset from its centre of the position it starts from, and its
// chord ends are those offsets from its centre wherever it lies, when no product of the radius
// and a cosine or sine lies within 2^-20 of a half (for centres within 2^29 pixels the sum with
// the centre is then off the exact one by at most 2^-23, which moves no rounding). An arc with
// such a product, or too large or too far out for those bounds, is worked out every time.
// One thread at a time uses it: the one that draws whole batches in their order.
class QtSurface::ArcLog {
 public:
  void chords(const LineQueue::Arc& a, std::vector<PixelPoint>& out) {
    constexpr long long kReach = 1 << 29, kLargest = 1 << 20;
    const long long dx0 = static_cast<long long>(a.x0) - a.cx;
    const long long dy0 = static_cast<long long>(a.y0) - a.cy;
    if (std::llabs(a.cx) >= kReach || std::llabs(a.cy) >= kReach ||
        std::llabs(a.radius) >= kLargest || std::llabs(dx0) >= kReach ||
        std::llabs(dy0) >= kReach)
      return ArcPolyline(a.x0, a.y0, a.cx, a.cy, a.radius, a.start, a.sweep, out);
    // A new pass reads the last one from its start.
    if (a.pass != pass_) {
      pass_ = a.pass;
      next_ = 0;
    }
    const Key key{static_cast<int>(dx0), static_cast<int>(dy0), a.radius, bits(a.start),
                  bits(a.sweep)};
    if (next_ < entries_.size() && entries_[next_].key == key) {
      const Entry& e = entries_[next_++];
      if (e.count == 0)
        return ArcPolyline(a.x0, a.y0, a.cx, a.cy, a.radius, a.start, a.sweep, out);
      out.resize(e.count);
      const PixelPoint* from = offsets_.data() + e.at;
      for (std::uint32_t j = 0; j < e.count; ++j)
        out[j] = PixelPoint{from[j].x + a.cx, from[j].y + a.cy};
      return;
    }
    // Another arc than the last pass had here (a changed one, or the arcs after one added or
    // taken away): it takes that place, its points go after all the others. A log grown too
    // large starts again.
    if (next_ >= kMaxEntries || offsets_.size() + kMaxChords + 2 > kMaxOffsets) {
      entries_.clear();
      offsets_.clear();
      next_ = 0;
    }
    const bool kept = about_centre(key, a.start, a.sweep, out);
    const Entry e{key, static_cast<std::uint32_t>(offsets_.size()),
                  kept ? static_cast<std::uint32_t>(out.size()) : 0};
    if (next_ < entries_.size()) entries_[next_] = e;
    else entries_.push_back(e);
    ++next_;
    if (!kept) return ArcPolyline(a.x0, a.y0, a.cx, a.cy, a.radius, a.start, a.sweep, out);
    offsets_.insert(offsets_.end(), out.begin(), out.end());
    for (PixelPoint& q : out) q = PixelPoint{q.x + a.cx, q.y + a.cy};
  }

 private:
  static std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }
  struct Key {
    int dx0, dy0, radius;
    std::uint32_t start, sweep;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    std::uint32_t at, count;  // count 0: worked out every time
  };
  // ArcPolyline of an arc centred on 0, 0, from its offset; false when a product comes too
  // near a half.
  static bool about_centre(const Key& key, float start, float sweep, std::vector<PixelPoint>& out);
  // Room for a few hundred thousand small arcs; a log that outgrows it starts again.
  static constexpr std::size_t kMaxEntries = std::size_t{1} << 18;
  static constexpr std::size_t kMaxOffsets = std::size_t{1} << 21;
  static constexpr std::size_t kMaxChords = 4000;  // arc_chords' most
  std::vector<Entry> entries_;
  std::vector<PixelPoint> offsets_;
  std::uint32_t pass_ = 0;
  std::size_t next_ = 0;  // the entry the next arc of this pass is held to
};

QtSurface::ArcLog* QtSurface::arc_log() {
  if (!arc_log_) arc_log_ = std::make_unique<ArcLog>();
  return arc_log_.get();
}

void QtSurface::draw_items(const LineQueue::Batch& b, const LineQueue::Item* items,
                           std::size_t count, const PixelRows& rows, ArcLog* log) {
  for (std::size_t k = 0; k < count; ++k) {
    const LineQueue::Item& it = items[k];
    if (it.count == 0) {
      StrokePixelLine(rows, it.x0, it.y0, it.x1, it.y1, it.pixel);
    } else if (it.count == LineQueue::kRun) {
      const DeviceLine* l = b.lines.data() + it.points;
      for (const DeviceLine* e = l + it.x0; l != e; ++l)
        StrokePixelLine(rows, l->x1, l->y1, l->x2, l->y2, pixel_of(l->color));
    } else if (it.count == LineQueue::kDot) {
      for (const DotSpan& span : DotSpans(it.x1)) {
        const int y = it.y0 + span.dy;
        if (y < rows.row_begin || y >= rows.row_end) continue;
        const int from = std::max(0, it.x0 + span.x_from);
        const int to = std::min(rows.width - 1, it.x0 + span.x_to);
        std::uint32_t* row = rows.bits + static_cast<std::ptrdiff_t>(y) * rows.stride;
        for (int x = from; x <= to; ++x) row[x] = it.pixel;
      }
    } else if (it.count == LineQueue::kArc) {
      thread_local std::vector<PixelPoint> chords;
      const LineQueue::Arc& a = b.arcs[it.points];
      if (log != nullptr) log->chords(a, chords);
      else ArcPolyline(a.x0, a.y0, a.cx, a.cy, a.radius, a.start, a.sweep, chords);
      StrokePixelPolyline(rows, chords.data(), chords.size(), it.pixel);
    } else {
      StrokePixelPolyline(rows, b.points.data() + it.points, it.count, it.pixel);
    }
  }
}

void QtSurface::draw_taken_bands(int t) {
  Drawing& d = drawing_;
  LineQueue::Batch& b = queue_.batches[d.batch];
  if (d.whole) {
    if (t == 1) draw_items(b, b.items.data(), b.items.size(),
                           PixelRows{d.bits, d.stride, d.width, d.height, 0, d.height}, arc_log());
    return;
  }
  if (t == 1) {
    sort_into_bands(b, d.rows, d.band_count, d.width, d.height);
    d.sorted.store(true, std::memory_order_release);
    d.sorted.notify_all();
  } else {
    d.sorted.wait(false, std::memory_order_acquire);
  }
  for (int k; (k = drawing_.next.fetch_add(1, std::memory_order_relaxed)) < d.band_count;) {
    const std::uint32_t from = b.band_ends[k], to = b.band_ends[k + 1];
    if (from == to) continue;
    const PixelRows rows{d.bits,   d.stride,   d.width,
                         d.height, k * d.rows, std::min(d.height, (k + 1) * d.rows)};
    draw_items(b, b.band_items.data() + from, to - from, rows);
  }
}

void QtSurface::finish_bands() const {
  if (drawing_.batch < 0) return;
  auto* self = const_cast<QtSurface*>(this);
  self->draw_taken_bands(0);
  band_helpers_->wait();
  self->drawing_.batch = -1;
}

const QPen& QtSurface::pen_for(std::int32_t color, int width, int dash_style) {
  for (const CachedPen& c : pens_)
    if (c.color == color && c.width == width && c.dash_style == dash_style) return c.pen;
  CachedPen& c = pens_[pens_next_];
  pens_next_ = (pens_next_ + 1) % kCachedPens;
  c.pen = make_pen(color, width, dash_style);
  c.color = color;
  c.width = width;
  c.dash_style = dash_style;
  if (painter_pen_ == &c.pen) painter_pen_ = nullptr;  // that slot now holds another pen
  return c.pen;
}

QPainter& QtSurface::painter_for(int mode, std::int32_t color, int width, int dash_style) {
  finish_bands();
  QImage& im = target();
  if (!painter_) painter_ = std::make_unique<QPainter>();
  if (!painter_->isActive() || painter_target_ != &im) {
    if (painter_ && painter_->isActive()) painter_->end();
    own_target();
    painter_->begin(&im);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painter_target_ = &im;
    painter_mode_ = -1;
    painter_pen_ = nullptr;
  }
  QPainter& p = *painter_;
  if (painter_mode_ != mode) {
    p.setCompositionMode(static_cast<QPainter::CompositionMode>(mode));
    painter_mode_ = mode;
  }
  const QPen& pen = pen_for(color, width, dash_style);
  // A call that set another pen (the points and fills) forgets the one held.
  // Every call that may set a brush of its own comes through paint(), which forgets the pen
  // held: while the pen is held, so is the empty brush.
  if (painter_pen_ != &pen) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    painter_pen_ = &pen;
  }
  return p;
}

QPainter& QtSurface::paint(std::int32_t color, bool styled) {
  // Every other drawing call comes after the lines queued before it.
  draw_queued();
  QPainter::CompositionMode mode;
  switch (draw_mode_) {
    case kDrawModeNotMergePen:
      mode = (color & 0xFFFFFF) == 0 ? QPainter::RasterOp_NotDestination
                                     : QPainter::RasterOp_NotSourceAndNotDestination;
      break;
    case kDrawModeInvert: mode = QPainter::RasterOp_NotDestination; break;
    case kDrawModeXorPen: mode = QPainter::RasterOp_SourceXorDestination; break;
    default: mode = QPainter::CompositionMode_Source; break;
  }
  const bool dashed = styled && draw_width_ <= 1 && draw_style_ != kDrawStyleSolid;
  QPainter& p = painter_for(static_cast<int>(mode), color, draw_width_ <= 1 ? 1 : draw_width_,
                            dashed ? draw_style_ : kDrawStyleSolid);
  // The caller may set a pen of its own (no pen for points and fills).
  painter_pen_ = nullptr;
  return p;
}

void QtSurface::PSet(double x, double y, std::int32_t color) {
  PixelPoint c = to_pixel(x, y);
  // A dot of the copy pen (a redraw's points) is set into the pixels with the queued lines.
  if (draw_width_ > 1 && queue_dot(c.x, c.y, draw_width_, color)) {
    current_x_ = x;
    current_y_ = y;
    drawn();
    return;
  }
  QPainter& p = paint(color, false);
  if (draw_width_ <= 1) {
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(c.x, c.y, 1, 1), ToQColor(color));
  } else {
    int w = draw_width_;
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(color));
    p.drawEllipse(QRect(c.x - w / 2, c.y - w / 2, w, w));
  }
  current_x_ = x;
  current_y_ = y;
  drawn();
}

void QtSurface::Line(double x1, double y1, double x2, double y2, std::int32_t color) {
  PixelPoint a = to_pixel(x1, y1), b = to_pixel(x2, y2);
  QPainter& p = paint(color);
  if (a == b) p.drawPoint(a.x, a.y);
  else p.drawLine(a.x, a.y, b.x, b.y);
  current_x_ = x2;
  current_y_ = y2;
  drawn();
}

void QtSurface::Box(double x1, double y1, double x2, double y2, std::int32_t color, bool filled) {
  PixelPoint a = to_pixel(x1, y1), b = to_pixel(x2, y2);
  int l = std::min(a.x, b.x), r = std::max(a.x, b.x), t = std::min(a.y, b.y),
      bo = std::max(a.y, b.y);
  QPainter& p = paint(color);
  if (filled) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(color));
    p.drawRect(QRect(QPoint(l, t), QPoint(r, bo)));
  } else if (l == r || t == bo) {
    p.drawLine(l, t, r, bo);
  } else {
    // One closed polyline: every corner is drawn exactly once.
    QPolygon poly;
    poly << QPoint(l, t) << QPoint(r, t) << QPoint(r, bo) << QPoint(l, bo) << QPoint(l, t);
    p.drawPolyline(poly);
  }
  current_x_ = x2;
  current_y_ = y2;
  drawn();
}

void QtSurface::Circle(double cx, double cy, double r, std::int32_t color) {
  PixelPoint c = to_pixel(cx, cy);
  double pr = std::abs(r * width_ / (scale_width_ == 0 ? 1.0 : static_cast<double>(scale_width_)));
  int ir = iround(pr);
  QPainter& p = paint(color);
  p.drawEllipse(QPoint(c.x, c.y), ir, ir);
  current_x_ = cx;
  current_y_ = cy;
  drawn();
}

void QtSurface::Print(const std::string& text) {
  QFont f = MakeFont(font_);
  QFontMetrics fm(f);
  PixelPoint at = to_pixel(current_x_, current_y_);
  QPainter& p = paint(fore_color_, false);
  p.setFont(f);
  p.drawText(at.x, at.y + fm.ascent(), qs(text));
  current_y_ += TextHeight(text);
  drawn();
}

double QtSurface::TextWidth(const std::string& text) {
  QFontMetrics fm(MakeFont(font_));
  return fm.horizontalAdvance(qs(text)) * static_cast<double>(scale_width_) / width_;
}

double QtSurface::TextHeight(const std::string&) {
  QFontMetrics fm(MakeFont(font_));
  return fm.height() * static_cast<double>(scale_height_) / height_;
}

std::int32_t QtSurface::Point(double x, double y) const {
  flush();
  PixelPoint c = to_pixel(x, y);
  const QImage& im = target();
  if (c.x < 0 || c.y < 0 || c.x >= im.width() || c.y >= im.height()) return -1;
  QRgb px = im.pixel(c.x, c.y);
  return qRed(px) | (qGreen(px) << 8) | (qBlue(px) << 16);
}

void QtSurface::LineTo(int x, int y) {
  const int x0 = pen_x_, y0 = pen_y_;
  MoveTo(x, y);
  if (x != x0 || y != y0) line_from(x0, y0, x, y);
  drawn();
}

void QtSurface::line_from(int x0, int y0, int x, int y) {
  const QImage& im = target();
  const int w = im.width(), h = im.height();
  if (lies_off_image(x0, y0, x, y, draw_width_, w, h)) return;
  if (plain_pen()) {
    queue_line(x0, y0, x, y, fore_color_);
    return;
  }
  paint(fore_color_).drawLine(x0, y0, x, y);
}

void QtSurface::DeviceLines(const DeviceLine* lines, std::size_t count) {
  if (count == 0) return;
  const QImage& im = target();
  const int w = im.width(), h = im.height();
  const bool plain_pen = draw_mode_ == kDrawModeCopyPen && draw_width_ <= 1;
  // A style out of range draws solid, as SetDrawStyle takes it.
  const auto solid = [](const DeviceLine& l) {
    return l.style <= kDrawStyleSolid || l.style > kDrawStyleDashDotDot;
  };
  // A run of solid lines in the plain pen (a redraw's usual run) is queued as it is: the thread
  // that draws it sorts its lines into the bands.
  if (plain_pen && std::all_of(lines, lines + count, solid)) {
    LineQueue::Batch& b = queue_.batches[queue_.batch];
    b.items.push_back(LineQueue::Item{static_cast<int>(count), 0, 0, 0, 0, 0, 0,
                                      static_cast<std::uint32_t>(b.lines.size()),
                                      LineQueue::kRun});
    b.lines.insert(b.lines.end(), lines, lines + count);
    if (b.items.size() == LineQueue::kMaxItems || b.lines.size() >= LineQueue::kMaxItems)
      draw_queued();
    fore_color_ = lines[count - 1].color;
    MoveTo(lines[count - 1].x2, lines[count - 1].y2);
    drawn();
    return;
  }
  // The solid lines go into the queue here, a redraw's hundreds of thousands of them one after
  // another without a call each; the batch is handed over when it is full.
  std::vector<LineQueue::Item>* items = &queue_.batches[queue_.batch].items;
  for (std::size_t k = 0; k < count; ++k) {
    const DeviceLine& l = lines[k];
    if (plain_pen && solid(l)) {
      if ((l.x1 != l.x2 || l.y1 != l.y2) && !lies_off_image(l.x1, l.y1, l.x2, l.y2, 1, w, h)) {
        if (items->capacity() < LineQueue::kMaxItems) items->reserve(LineQueue::kMaxItems);
        items->push_back(LineQueue::Item{l.x1, l.y1, l.x2, l.y2, std::min(l.y1, l.y2),
                                         std::max(l.y1, l.y2), pixel_of(l.color), 0, 0});
        if (items->size() == LineQueue::kMaxItems) {
          draw_queued();
          items = &queue_.batches[queue_.batch].items;
        }
      }
    } else {
      fore_color_ = l.color;
      const int style = draw_style_;
      SetDrawStyle(l.style);
      MoveTo(l.x1, l.y1);
      LineTo(l.x2, l.y2);
      SetDrawStyle(style);
      // The painter drew what was queued before it: the queue fills another batch now.
      items = &queue_.batches[queue_.batch].items;
    }
  }
  fore_color_ = lines[count - 1].color;
  MoveTo(lines[count - 1].x2, lines[count - 1].y2);
  drawn();
}

void QtSurface::Polyline(const std::vector<PixelPoint>& points) {
  if (points.size() < 2) return;
  if (plain_pen()) {
    queue_polyline(points.data(), points.size(), fore_color_);
    drawn();
    return;
  }
  QPolygon poly;
  for (auto& pt : points) poly << QPoint(pt.x, pt.y);
  QPainter& p = paint(fore_color_);
  p.drawPolyline(poly);
  drawn();
}

namespace {

// An arc of at most this many chords is queued whole (QtSurface::queue_arc).
constexpr int kQueuedArcChords = 32;

// The chords of an arc of `radius` pixels sweeping `sweep` degrees: at most a few pixels each.
int arc_chords(int radius, float sweep) {
  return std::clamp(static_cast<int>(RadiansByDegreeOf(std::abs(sweep), kPi) * radius / 3.0) + 1, 1, 4000);
}

// The cosine and sine of an angle in radians, as std::cos and std::sin give them, remembered
// for the angles met lately on this thread: arcs end (and full circles have every chord end) at
// the same few angles again and again, and each pair costs more than the rest of a chord end.
struct Turn {
  double c, s;
};
Turn turn_of(double a) {
  struct Kept {
    std::uint64_t bits;
    Turn t;
  };
  constexpr int kShift = 52;  // 4096 places
  thread_local Kept kept[std::size_t{1} << (64 - kShift)] = {};
  thread_local bool filled = false;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  Kept& k = kept[(bits * 0x9E3779B97F4A7C15ull) >> kShift];
  // Every place starts out holding the angle 0 (bits 0) with its own cosine and sine.
  if (!filled) {
    for (Kept& e : kept) e = Kept{0, Turn{1, 0}};
    filled = true;
  }
  if (k.bits != bits) k = Kept{bits, Turn{std::cos(a), std::sin(a)}};
  return k.t;
}

}  // namespace

void ArcPolyline(int x0, int y0, int cx, int cy, int radius, float start, float sweep,
                 std::vector<PixelPoint>& out) {
  const double s = start, e = static_cast<double>(start) + sweep;
  const int n = arc_chords(radius, sweep);
  out.clear();
  out.push_back(PixelPoint{x0, y0});
  for (int i = 0; i <= n; ++i) {
    const double a = RadiansByDegreeOf(s + (e - s) * i / n, kPi);
    const Turn t = turn_of(a);
    const PixelPoint q{iround(cx + radius * t.c), iround(cy - radius * t.s)};
    if (q != out.back()) out.push_back(q);
  }
}

bool QtSurface::ArcLog::about_centre(const Key& key, float start, float sweep,
                                     std::vector<PixelPoint>& out) {
  // ArcPolyline's steps, centred on 0, 0.
  const double s = start, e = static_cast<double>(start) + sweep;
  const int n = arc_chords(key.radius, sweep);
  out.clear();
  out.push_back(PixelPoint{key.dx0, key.dy0});
  const auto clear_of_half = [](double t) {
    const double left = t - static_cast<double>(static_cast<long long>(t));
    return std::fabs(std::fabs(left) - 0.5) > 1.0 / (1 << 20);
  };
  for (int i = 0; i <= n; ++i) {
    const Turn t = turn_of(RadiansByDegreeOf(s + (e - s) * i / n, kPi));
    const double x = key.radius * t.c, y = -(key.radius * t.s);
    if (!clear_of_half(x) || !clear_of_half(y)) return false;
    const PixelPoint q{iround(x), iround(y)};
    if (q != out.back()) out.push_back(q);
  }
  return true;
}

void QtSurface::AngleArc(int cx, int cy, int radius, float start, float sweep) {
  const double k = RadiansByDegreeOf(1, kPi);
  double s = start, e = static_cast<double>(start) + sweep;
  const int n = arc_chords(radius, sweep);
  // Wholly outside the image (the circle's box and the current position): nothing to draw; the
  // current position goes to the arc's end as below.
  const int margin = (draw_width_ <= 1 ? 1 : draw_width_) + 2;
  const QImage& im = target();
  const long long r = std::abs(static_cast<long long>(radius));
  const long long px = pen_x_, py = pen_y_;
  if (std::max(cx + r, px) < -margin || std::min(cx - r, px) > im.width() + margin ||
      std::max(cy + r, py) < -margin || std::min(cy - r, py) > im.height() + margin) {
    const double a = (s + (e - s) * n / n) * k;  // the last point of the loop below
    const Turn t = turn_of(a);
    MoveTo(iround(cx + radius * t.c), iround(cy - radius * t.s));
    drawn();
    return;
  }
  // A small arc in the plain pen is queued whole and its chords worked out by the thread that
  // draws it (a redraw draws such arcs by the thousand); the current position goes to its last
  // chord end, as below. A large one is worked out here once, not again in every band it
  // crosses.
  if (n <= kQueuedArcChords && plain_pen()) {
    queue_arc(pen_x_, pen_y_, cx, cy, radius, start, sweep, fore_color_);
    const double a = RadiansByDegreeOf(s + (e - s) * n / n, kPi);  // ArcPolyline's last point
    const Turn t = turn_of(a);
    MoveTo(iround(cx + radius * t.c), iround(cy - radius * t.s));
    drawn();
    return;
  }
  // The points go into a list kept from the last arc.
  std::vector<PixelPoint>& poly = arc_points_;
  ArcPolyline(pen_x_, pen_y_, cx, cy, radius, start, sweep, poly);
  if (poly.size() >= 2) {
    if (plain_pen()) {
      queue_polyline(poly.data(), poly.size(), fore_color_);
    } else {
      QPolygon points;
      for (const PixelPoint& q : poly) points << QPoint(q.x, q.y);
      paint(fore_color_).drawPolyline(points);
    }
  }
  MoveTo(poly.back().x, poly.back().y);
  drawn();
}

void QtSurface::TextOut(int x, int y, const std::string& text, const FontSpec& font,
                        std::int32_t color) {
  QFont f = MakeFont(font);
  QFontMetrics fm(f);
  QPainter& p = paint(color, false);
  p.setFont(f);
  p.translate(x, y);
  p.rotate(-font.escapement / 10.0);
  p.drawText(0, fm.ascent(), qs(text));
  p.resetTransform();
  drawn();
}

std::vector<GlyphOutline> QtSurface::GlyphOutlines(const std::string& text, const FontSpec& font) {
  QFont f = MakeFont(font);
  QFontMetricsF fm(f);
  std::vector<GlyphOutline> out;
  QString s = qs(text);
  double pen = 0;
  for (int i = 0; i < s.size();) {
    int len = (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
    QString ch = s.mid(i, len);
    i += len;
    GlyphOutline g;
    g.character = ch.toStdString();
    g.advance = fm.horizontalAdvance(ch);
    QPainterPath path;
    path.addText(QPointF(pen, fm.ascent()), f, ch);
    for (int k = 0; k < path.elementCount(); ++k) {
      auto el = path.elementAt(k);
      OutlineElement o;
      if (el.type == QPainterPath::MoveToElement) {
        o.kind = OutlineElement::Move;
      } else if (el.type == QPainterPath::LineToElement) {
        o.kind = OutlineElement::Line;
      } else if (el.type == QPainterPath::CurveToElement && k + 2 < path.elementCount()) {
        o.kind = OutlineElement::Cubic;
        for (int j = 0; j < 3; ++j) {
          auto e2 = path.elementAt(k + j);
          o.x[j] = e2.x;
          o.y[j] = e2.y;
        }
        k += 2;
        g.path.push_back(o);
        continue;
      } else {
        continue;
      }
      o.x[0] = el.x;
      o.y[0] = el.y;
      g.path.push_back(o);
    }
    pen += g.advance;
    out.push_back(std::move(g));
  }
  return out;
}

Image QtSurface::CopyImage(int x, int y, int w, int h) const {
  flush();
  Image out;
  if (w <= 0 || h <= 0) return out;
  QImage im = blank(w, h, back_color_);
  QPainter p(&im);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(0, 0), target(), QRect(x, y, w, h));
  p.end();
  return FromQImage(im);
}

void QtSurface::PaintImage(const Image& image, int x, int y) {
  flush();
  if (image.empty()) return;
  QPainter p(&target());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(x, y), ToQImage(image));
  p.end();
  drawn();
}

}  // namespace vn::qt
