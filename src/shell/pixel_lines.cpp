#include "shell/pixel_lines.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace vn::qt {

namespace {

// The walk of one line, in Qt's terms: ends in 26.6 fixed point, the position across the line
// in 16.16 fixed point stepped once per pixel along the main axis. Lines of one call (the pieces
// of a polyline) pass on the direction and the last pixel of the line before, so that a corner
// neither sets a pixel twice nor leaves a gap.
enum Direction : int {
  kNoDirection = 0,
  kTopToBottom = 1,
  kBottomToTop = 2,
  kLeftToRight = 4,
  kRightToLeft = 8,
};
constexpr int kVerticalMask = kTopToBottom | kBottomToTop;
constexpr int kHorizontalMask = kLeftToRight | kRightToLeft;
constexpr int kCapBegin = 1, kCapEnd = 2;

struct Pixel {
  int x, y;
  bool operator==(const Pixel&) const = default;
};
// No last pixel: a pixel a little off the image (the line is cut a pixel beyond it) is one.
constexpr int kNoX = std::numeric_limits<int>::min();
constexpr Pixel kNoPixel{kNoX, kNoX};

int to_26_6(double v) { return static_cast<int>(v * 64.0); }

// x / y in 16.16 fixed point.
int fixed_ratio(int x, int y) {
  if (std::abs(x) > 0x7fff) return static_cast<int>((static_cast<long long>(x) * 65536) / y);
  return (x * 65536) / y;
}

int swapped_caps(int caps) { return ((caps & kCapBegin) << 1) | ((caps & kCapEnd) >> 1); }

// Half a pixel more at the ends that take a cap.
void widen_by_caps(int caps, int& from, int& to, int& across, int step) {
  if (caps & kCapBegin) {
    from -= 32;
    across -= step >> 1;
  }
  if (caps & kCapEnd) to += 32;
}

class Stroke {
 public:
  Stroke(const PixelRows& rows, std::uint32_t pixel)
      : rows_(rows),
        pixel_(pixel),
        // The line is cut a pixel beyond the image whatever rows are written.
        xmin_(-1),
        xmax_(rows.width + 1),
        ymin_(-1),
        ymax_(rows.height + 1) {}

  // Returns false only for a piece of no length that set no pixel.
  bool line(double x1, double y1, double x2, double y2, int caps);
  // Before the first piece of a closed polyline: the direction and last pixel of its last piece.
  void end_of(double x1, double y1, double x2, double y2);
  void forget_last_pixel() { last_ = kNoPixel; }

 private:
  // Cuts the line to the image and a pixel around it; true when nothing of it is left.
  bool cut(double& x1, double& y1, double& x2, double& y2);
  // The same along one axis: (a1, b1) to (a2, b2) cut to lo <= a <= hi, a the coordinate
  // along that axis and b the other.
  bool cut_axis(double& a1, double& b1, double& a2, double& b2, double lo, double hi);
  // One pixel per step along the major axis (rows for a steep line, columns for a shallow one),
  // from the 26.6 ends (a1, b1) to (a2, b2) given as (major, minor); true when it set a pixel.
  template <bool kSteep>
  bool along_major(int a1, int b1, int a2, int b2, int caps, Pixel& last);
  // The last pixel and direction the same line would leave, without drawing it (end_of).
  template <bool kSteep>
  void end_along_major(int a1, int b1, int a2, int b2);
  // The pixel at major step a, minor position b (16.16 fixed point).
  template <bool kSteep>
  static Pixel pixel_at(int a, int b) {
    return kSteep ? Pixel{b >> 16, a} : Pixel{a, b >> 16};
  }
  void put(int x, int y) const {
    if (x < 0 || x >= rows_.width || y < rows_.row_begin || y >= rows_.row_end) return;
    rows_.bits[static_cast<std::ptrdiff_t>(y) * rows_.stride + x] = pixel_;
  }
  // Drops the first pixel when the line before ended on it; adds one before the first when the
  // turn from the line before would leave a gap.
  template <class Shorten, class Lengthen>
  void join(const Pixel& first, int dir, bool axis_aligned, Shorten shorten, Lengthen lengthen) {
    if (last_.x == kNoX) return;
    if (first == last_) {
      shorten();
    } else if (last_dir_ != dir &&
               (((axis_aligned && last_axis_aligned_) && last_.x != first.x &&
                 last_.y != first.y) ||
                (std::abs(last_.x - first.x) > 1 || std::abs(last_.y - first.y) > 1))) {
      lengthen();
    }
  }

  const PixelRows& rows_;
  std::uint32_t pixel_;
  double xmin_, xmax_, ymin_, ymax_;
  int last_dir_ = kNoDirection;
  bool last_axis_aligned_ = false;
  Pixel last_ = kNoPixel;
};

bool Stroke::cut(double& x1, double& y1, double& x2, double& y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
    return true;
  return cut_axis(x1, y1, x2, y2, xmin_, xmax_) || cut_axis(y1, x1, y2, x2, ymin_, ymax_);
}

bool Stroke::cut_axis(double& a1, double& b1, double& a2, double& b2, double lo, double hi) {
  if (a1 < lo) {
    if (a2 <= lo) return last_.x = kNoX, true;
    b1 += (b2 - b1) / (a2 - a1) * (lo - a1);
    a1 = lo;
  } else if (a1 > hi) {
    if (a2 >= hi) return last_.x = kNoX, true;
    b1 += (b2 - b1) / (a2 - a1) * (hi - a1);
    a1 = hi;
  }
  if (a2 < lo) {
    last_.x = kNoX;
    b2 += (b2 - b1) / (a2 - a1) * (lo - a2);
    a2 = lo;
  } else if (a2 > hi) {
    last_.x = kNoX;
    b2 += (b2 - b1) / (a2 - a1) * (hi - a2);
    a2 = hi;
  }
  return false;
}

template <bool kSteep>
bool Stroke::along_major(int a1, int b1, int a2, int b2, int caps, Pixel& last) {
  int dir = kSteep ? kTopToBottom : kLeftToRight;
  const bool swapped = a1 > a2;
  if (swapped) {
    std::swap(a1, a2);
    std::swap(b1, b2);
    caps = swapped_caps(caps);
    dir = kSteep ? kBottomToTop : kRightToLeft;
  }
  const int step = fixed_ratio(b2 - b1, a2 - a1);
  int b = b1 * 1024;
  if ((last_dir_ ^ (kSteep ? kVerticalMask : kHorizontalMask)) == dir)
    caps |= swapped ? kCapEnd : kCapBegin;
  widen_by_caps(caps, a1, a2, b, step);
  int a = (a1 + 32) >> 6, as = (a2 + 32) >> 6;
  const int round = step > 0 ? 32 : 0;
  if (a == as) return false;
  b += (((a * 64) + round - a1) * step) >> 6;
  Pixel first = pixel_at<kSteep>(a, b);
  last = pixel_at<kSteep>(as - 1, b + (as - a - 1) * step);
  if (swapped) std::swap(first, last);
  const bool axis_aligned = std::abs(step) < (1 << 14);
  join(
      first, dir, axis_aligned,
      [&] {
        if (swapped) {
          --as;
        } else {
          ++a;
          b += step;
        }
      },
      [&] {
        if (swapped) {
          ++as;
        } else {
          --a;
          b -= step;
        }
      });
  last_dir_ = dir;
  last_axis_aligned_ = axis_aligned;
  do {
    const Pixel p = pixel_at<kSteep>(a, b);
    put(p.x, p.y);
    b += step;
  } while (++a < as);
  return true;
}

bool Stroke::line(double rx1, double ry1, double rx2, double ry2, int caps) {
  bool drew = std::fabs(rx2 - rx1) + std::fabs(ry2 - ry1) >= 1.0;
  if (cut(rx1, ry1, rx2, ry2)) return true;
  int x1 = to_26_6(rx1), y1 = to_26_6(ry1), x2 = to_26_6(rx2), y2 = to_26_6(ry2);
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  Pixel last = last_;
  if (dx < dy) {
    if (along_major<true>(y1, x1, y2, x2, caps, last)) drew = true;
  } else {
    if (dx == 0) return true;
    if (along_major<false>(x1, y1, x2, y2, caps, last)) drew = true;
  }
  last_ = last;
  return drew;
}

void Stroke::end_of(double rx1, double ry1, double rx2, double ry2) {
  last_ = kNoPixel;
  if (cut(rx1, ry1, rx2, ry2)) return;
  int x1 = to_26_6(rx1), y1 = to_26_6(ry1), x2 = to_26_6(rx2), y2 = to_26_6(ry2);
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  if (dx < dy) end_along_major<true>(y1, x1, y2, x2);
  else if (dx != 0) end_along_major<false>(x1, y1, x2, y2);
}

template <bool kSteep>
void Stroke::end_along_major(int a1, int b1, int a2, int b2) {
  const bool swapped = a1 > a2;
  if (swapped) std::swap(a1, a2), std::swap(b1, b2);
  const int step = fixed_ratio(b2 - b1, a2 - a1);
  int b = b1 * 1024;
  const int a = (a1 + 32) >> 6, as = (a2 + 32) >> 6;
  const int round = step > 0 ? 32 : 0;
  if (a == as) return;
  b += (((a * 64) + round - a1) * step) >> 6;
  if (swapped) {
    last_ = pixel_at<kSteep>(a, b);
    last_dir_ = kSteep ? kBottomToTop : kRightToLeft;
  } else {
    last_ = pixel_at<kSteep>(as - 1, b + (as - a - 1) * step);
    last_dir_ = kSteep ? kTopToBottom : kLeftToRight;
  }
  last_axis_aligned_ = std::abs(step) < (1 << 14);
}

}  // namespace

void StrokePixelLineCut(const PixelRows& rows, int x1, int y1, int x2, int y2,
                        std::uint32_t pixel) {
  if (x1 == x2 && y1 == y2) return;
  Stroke(rows, pixel).line(x1, y1, x2, y2, 0);
}

void StrokePixelPolyline(const PixelRows& rows, const PixelPoint* points, std::size_t count,
                         std::uint32_t pixel) {
  if (count < 2) return;
  Stroke s(rows, pixel);
  const PixelPoint& first = points[0];
  const PixelPoint& end = points[count - 1];
  s.forget_last_pixel();
  // A polyline that comes back to its start joins its last piece to its first.
  if (first == end && count > 2) {
    const PixelPoint& before = points[count - 2];
    s.end_of(before.x, before.y, first.x, first.y);
  }
  PixelPoint p = first;
  for (std::size_t k = 1; k < count; ++k) {
    const PixelPoint& q = points[k];
    // A piece too short to draw is joined to the next one from the same start, but for the
    // first and the last piece.
    if (s.line(p.x, p.y, q.x, q.y, 0) || k == 1 || k == count - 1) p = q;
  }
}

}  // namespace vn::qt
