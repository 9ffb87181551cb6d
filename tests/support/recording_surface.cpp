/*
 * Draws in memory and logs what was asked. A drawing method first records the call with the
 * drawing state of that moment, then turns user units into pixels and goes down through
 * raster_line and dot to plot, which clips and applies the draw mode. Pixels land in the
 * persistent image while auto redraw is on and in the screen image while it is off; pending_ tells
 * that the persistent image has drawing the screen has not been given yet. Refresh, Cls,
 * SetPicture or switching auto redraw off brings the two together. Text is logged but leaves no
 * pixels.
 */
#include "support/recording_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/numeric.h"

namespace vn::test {

namespace {

Image blank(int w, int h, std::int32_t c) {
  Image im;
  im.width = w;
  im.height = h;
  im.pixels.assign(static_cast<size_t>(w) * h, c);
  return im;
}

// Keeps the part both sizes share, from the top left corner, and gives any area gained the colour
// c.
Image resized(const Image& old, int w, int h, std::int32_t c) {
  Image im = blank(w, h, c);
  for (int y = 0; y < std::min(h, old.height); ++y)
    for (int x = 0; x < std::min(w, old.width); ++x)
      im.pixels[static_cast<size_t>(y) * w + x] = old.at(x, y);
  return im;
}

// Pixel dash patterns of the draw styles: on, off, on, off, ...
const std::vector<int>& pattern(int style) {
  // The lengths alternate on and off, so each list has an even count. The empty list means a solid
  // line, and an unknown style falls back to it.
  static const std::vector<int> p[5] = {{}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
  return p[(style >= 0 && style <= 4) ? style : 0];
}

int iround(double v) { return PixelRound(v); }

// Line walks in 64 bits with 128-bit products: the ends may be a billion pixels out.
using Wide = __int128;
// Division in C++ cuts towards zero, so a negative quotient with a remainder goes one lower: -7 /
// 2 gives -3, here -4. Negating the numerator and the result gives the ceiling, which raster_line
// uses.
long long floor_div(Wide n, Wide d) {  // d > 0
  Wide q = n / d;
  if (n % d != 0 && n < 0) --q;
  return static_cast<long long>(q);
}

// Circles and arcs as chords of a pixel or two, but no more chords than this (a radius may be a
// billion pixels).
int chord_count(double wanted, int fewest) {
  constexpr double kMost = 1 << 16;
  // Written as a negation so that a NaN also ends here and never reaches the cast to int. A circle
  // of radius 3 pixels wants 6 chords and gets 8.
  if (!(wanted > fewest)) return fewest;
  return static_cast<int>(std::min(wanted, kMost));
}

// One axis of a line: where it starts, which way it goes, how far.
struct Axis {
  long long start;
  int direction;
  long long length;
};

}  // namespace

RecordingSurface::RecordingSurface() {
  screen_ = blank(width_, height_, back_color_);
  persistent_ = screen_;
}

// Stamps the call with the current drawing state. The returned value is a copy, so text and font
// added later have to go to calls.back().
SurfaceCall RecordingSurface::record(const std::string& op, std::vector<double> args,
                                     std::int32_t color) {
  SurfaceCall c;
  c.op = op;
  c.args = std::move(args);
  c.color = color;
  c.draw_mode = draw_mode_;
  c.draw_style = draw_style_;
  c.draw_width = draw_width_;
  c.auto_redraw = auto_redraw_;
  calls.push_back(c);
  return c;
}

std::vector<SurfaceCall> RecordingSurface::CallsOf(const std::string& op) const {
  std::vector<SurfaceCall> out;
  for (auto& c : calls)
    if (c.op == op) out.push_back(c);
  return out;
}

void RecordingSurface::Resize(int width, int height) {
  // The base goes first, because both images are then sized from width_ and height_.
  Surface::Resize(width, height);
  screen_ = resized(screen_, width_, height_, back_color_);
  persistent_ = resized(persistent_, width_, height_, back_color_);
}

void RecordingSurface::SetBackColor(std::int32_t c) {
  Surface::SetBackColor(c);
  record("BackColor", {}, c);
  // Wipes the drawing from both images whatever auto redraw says; only the picture is laid on the
  // new colour.
  screen_ = cleared();
  persistent_ = screen_;
}

void RecordingSurface::SetAutoRedraw(bool on) {
  // Drawing done under auto redraw must reach the screen before the mode changes, so this is
  // tested while auto_redraw_ still holds the old value.
  if (!on && auto_redraw_ && pending_) {
    screen_ = persistent_;
    pending_ = false;
  }
  Surface::SetAutoRedraw(on);
}

// The picture lies unscaled at the top left, cropped to the surface; the back colour fills what it
// leaves free.
Image RecordingSurface::cleared() const {
  Image im = blank(width_, height_, back_color_);
  for (int y = 0; y < std::min(height_, picture_.height); ++y)
    for (int x = 0; x < std::min(width_, picture_.width); ++x)
      im.pixels[static_cast<size_t>(y) * width_ + x] = picture_.at(x, y);
  return im;
}

void RecordingSurface::SetPicture(const Image& picture) {
  record("Picture", {double(picture.width), double(picture.height)}, 0);
  picture_ = picture;
  persistent_ = cleared();
  screen_ = persistent_;
  pending_ = false;
}

void RecordingSurface::Cls() {
  record("Cls", {}, back_color_);
  if (auto_redraw_) {
    persistent_ = cleared();
    screen_ = persistent_;
    pending_ = false;
  } else {
    // Without auto redraw only the direct drawing goes: what was drawn earlier under auto redraw
    // is in the persistent image and comes back.
    screen_ = persistent_;
  }
  current_x_ = current_y_ = 0;
}

void RecordingSurface::Refresh() {
  record("Refresh", {}, 0);
  // With auto redraw off and nothing pending the screen is left alone, so direct drawing survives
  // a Refresh.
  if (auto_redraw_ || pending_) screen_ = persistent_;
  pending_ = false;
}

void RecordingSurface::plot(int x, int y, std::int32_t color) {
  Image& im = target();
  if (x < 0 || y < 0 || x >= im.width || y >= im.height) return;
  std::int32_t& p = im.pixels[static_cast<size_t>(y) * im.width + x];
  // The masks keep a pixel to its 24 colour bits, also after an inversion. Under xor a second
  // identical stroke restores the pixel: 0x00FFFF on 0xFFFFFF gives 0xFF0000, and once more gives
  // 0xFFFFFF.
  switch (draw_mode_) {
    case kDrawModeNotMergePen: p = ~(color | p) & 0xFFFFFF; break;
    case kDrawModeInvert: p = ~p & 0xFFFFFF; break;
    case kDrawModeXorPen: p = (p ^ color) & 0xFFFFFF; break;
    default: p = color & 0xFFFFFF; break;
  }
  if (auto_redraw_) pending_ = true;
}

void RecordingSurface::dot(int x, int y, std::int32_t color) {
  int w = draw_width_;
  // An odd width is centred on the pixel; an even one reaches one further right and down: width 3
  // covers x-1 to x+1, width 4 covers x-1 to x+2.
  int x0 = x - (w - 1) / 2, y0 = y - (w - 1) / 2;
  for (int dy = 0; dy < w; ++dy)
    for (int dx = 0; dx < w; ++dx) plot(x0 + dx, y0 + dy, color);
}

void RecordingSurface::raster_line(int x0, int y0, int x1, int y1, std::int32_t color) {
  // Dashes apply only to a pen one pixel wide; a wider pen draws solid.
  const auto& pat = pattern(draw_width_ > 1 ? 0 : draw_style_);
  int period = 0;
  for (int v : pat) period += v;
  // The walk of a Bresenham line, one pixel per step along the major axis, its last pixel left
  // out. The ends may lie a billion pixels out on either side: the offset on the minor axis
  // after k steps is worked out directly, so that only the steps whose pixel can touch the
  // image are walked, and the dashes still run from the line's own start.
  const long long dx = std::llabs(static_cast<long long>(x1) - x0);
  const long long dy = std::llabs(static_cast<long long>(y1) - y0);
  const long long steps = std::max(dx, dy);
  const int base = dash_pos_;
  // Advanced by the full length before any clipping, so the next piece of a box, circle or
  // polyline carries on the pattern even if this one lies off the image. With the period 24 of
  // {18, 6}, 30 steps from 0 leave it at 6.
  dash_pos_ = period > 0 ? static_cast<int>((base + steps % period) % period) : 0;
  // Both ends on one pixel draw nothing, as the last pixel is left out.
  if (steps == 0) return;
  const bool x_major = dx >= dy;
  const Axis major{x_major ? x0 : y0, (x_major ? x0 < x1 : y0 < y1) ? 1 : -1, steps};
  const Axis minor{x_major ? y0 : x0, (x_major ? y0 < y1 : x0 < x1) ? 1 : -1,
                   x_major ? dy : dx};
  const auto minor_after = [&](long long k) {
    // The minor offset k * length / steps, rounded to nearest with halves up. From (0,0) to (4,2)
    // the steps 0 to 3 give 0, 1, 1, 2, so the pixels are (0,0), (1,1), (2,1) and (3,2).
    return floor_div(Wide{2} * k * minor.length + steps, Wide{2} * steps);
  };
  // A pixel whose pen dot may reach the image: within a pen's width of it.
  const Image& im = target();
  const long long margin = draw_width_ + 1;
  const long long major_size = x_major ? im.width : im.height;
  const long long minor_size = x_major ? im.height : im.width;
  // Stopping at steps - 1 leaves the end pixel to the next piece, so that a thin xor outline does
  // not flip a joint twice.
  long long first = 0, last = steps - 1;
  const auto offsets = [&](const Axis& a, long long size) {
    // The offsets j from the start at which start + direction * j lies within the margin.
    return a.direction > 0 ? std::pair{-margin - a.start, size + margin - a.start}
                           : std::pair{a.start - size - margin, a.start + margin};
  };
  const auto [major_lo, major_hi] = offsets(major, major_size);
  first = std::max(first, major_lo);
  last = std::min(last, major_hi);
  const auto [minor_lo, minor_hi] = offsets(minor, minor_size);
  // A level or upright line has no minor movement, so it is near the image as a whole or not at
  // all; the formulas below would divide by zero.
  if (minor.length == 0) {
    if (minor_lo > 0 || minor_hi < 0) return;
  } else {
    // minor_after(k) >= j from k = ceil((2j - 1) steps / 2 length) on, and <= j up to
    // k = ceil((2j + 1) steps / 2 length) - 1.
    const Wide twice = Wide{2} * minor.length;
    // For the line (0,0) to (4,2), offset 1 is first reached at k = ceil(1 * 4 / 4) = 1. If first
    // ends up above last, nothing is walked.
    first = std::max(first, -floor_div(-(Wide{2} * minor_lo - 1) * steps, twice));
    last = std::min(last, -floor_div(-(Wide{2} * minor_hi + 1) * steps, twice) - 1);
  }
  for (long long k = first; k <= last; ++k) {
    bool on = true;
    if (period > 0) {
      // Finds the dash entry that holds this step; even entries draw and odd ones are gaps. With
      // {18, 6}, position 20 falls in the second entry and is skipped.
      const int pos = static_cast<int>((base + k % period) % period);
      int acc = 0;
      for (size_t i = 0; i < pat.size(); ++i) {
        acc += pat[i];
        if (pos < acc) {
          on = (i % 2) == 0;
          break;
        }
      }
    }
    if (!on) continue;
    const long long along = major.start + major.direction * k;
    const long long across = minor.start + minor.direction * minor_after(k);
    // Clipping on both axes has kept these near the image, so they fit an int again.
    dot(static_cast<int>(x_major ? along : across), static_cast<int>(x_major ? across : along),
        color);
  }
}

void RecordingSurface::PSet(double x, double y, std::int32_t color) {
  record("PSet", {x, y}, color);
  PixelPoint p = to_pixel(x, y);
  dot(p.x, p.y, color);
  // The current position keeps the caller's own units, not the rounded pixel.
  current_x_ = x;
  current_y_ = y;
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, std::int32_t color) {
  record("Line", {x1, y1, x2, y2}, color);
  PixelPoint a = to_pixel(x1, y1), b = to_pixel(x2, y2);
  dash_pos_ = 0;
  raster_line(a.x, a.y, b.x, b.y, color);
  current_x_ = x2;
  current_y_ = y2;
}

void RecordingSurface::Box(double x1, double y1, double x2, double y2, std::int32_t color,
                           bool filled) {
  record(filled ? "BoxFill" : "Box", {x1, y1, x2, y2}, color);
  PixelPoint a = to_pixel(x1, y1), b = to_pixel(x2, y2);
  // The corners may come in any order; once sorted, the right and bottom edges belong to the box.
  int l = std::min(a.x, b.x), r = std::max(a.x, b.x), t = std::min(a.y, b.y),
      bo = std::max(a.y, b.y);
  if (filled) {
    // Only the part on the image: the corners may be a billion pixels out.
    const Image& im = target();
    for (int y = std::max(t, 0); y <= std::min(bo, im.height - 1); ++y)
      for (int x = std::max(l, 0); x <= std::min(r, im.width - 1); ++x) plot(x, y, color);
  } else {
    // Reset once, so the dashes run on round the corners. Each side leaves its last pixel to the
    // next: (1,1) to (3,3) with a thin pen gives 8 pixels, none drawn twice, while the filled box
    // has 9.
    dash_pos_ = 0;
    raster_line(l, t, r, t, color);
    raster_line(r, t, r, bo, color);
    raster_line(r, bo, l, bo, color);
    raster_line(l, bo, l, t, color);
  }
  current_x_ = x2;
  current_y_ = y2;
}

void RecordingSurface::Circle(double cx, double cy, double r, std::int32_t color) {
  record("Circle", {cx, cy, r}, color);
  PixelPoint c = to_pixel(cx, cy);
  // The radius is scaled by the horizontal scale alone, so the circle stays round in pixels even
  // when the two scales differ.
  double pr = std::abs(r * width_ / (scale_width_ == 0 ? 1 : scale_width_));
  const int n = chord_count(pr * 2, 8);
  std::vector<PixelPoint> pts;
  // Running to n inclusive repeats the first point, which closes the ring.
  for (int k = 0; k <= n; ++k) {
    double a = 2 * 3.14159265358979 * k / n;
    pts.push_back({iround(c.x + pr * std::cos(a)), iround(c.y - pr * std::sin(a))});
  }
  dash_pos_ = 0;
  for (size_t i = 1; i < pts.size(); ++i)
    raster_line(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y, color);
  current_x_ = cx;
  current_y_ = cy;
}

void RecordingSurface::Print(const std::string& text) {
  auto c = record("Print", {current_x_, current_y_}, fore_color_);
  // Print logs the position before the move, then goes down by the text's height; x stays where it
  // was.
  calls.back().text = text;
  calls.back().font = font_;
  current_y_ += TextHeight(text);
}

double RecordingSurface::TextWidth(const std::string& text) {
  int n = 0;
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++n;
  double px = n * std::abs(font_.height) * 0.5;
  return px * scale_width_ / width_;
}

// Gives the height of one line whatever the text holds, line breaks included.
double RecordingSurface::TextHeight(const std::string&) {
  return std::abs(font_.height) * static_cast<double>(scale_height_) / height_;
}

std::int32_t RecordingSurface::Point(double x, double y) const {
  PixelPoint p = to_pixel(x, y);
  // Reads the image being drawn to, so under auto redraw it sees pixels that the screen does not
  // show yet. Outside the image the answer is -1.
  const Image& im = target();
  if (p.x < 0 || p.y < 0 || p.x >= im.width || p.y >= im.height) return -1;
  return im.at(p.x, p.y);
}

void RecordingSurface::LineTo(int x, int y) {
  record("LineTo", {double(pen_x_), double(pen_y_), double(x), double(y)}, fore_color_);
  dash_pos_ = 0;
  raster_line(pen_x_, pen_y_, x, y, fore_color_);
  // Last, because the call and the line both need the old pen position.
  MoveTo(x, y);
}

// Logs the points as a flat x, y list and leaves the pen where it was. Fewer than two points draw
// nothing.
void RecordingSurface::Polyline(const std::vector<PixelPoint>& points) {
  std::vector<double> args;
  for (auto& p : points) {
    args.push_back(p.x);
    args.push_back(p.y);
  }
  record("Polyline", std::move(args), fore_color_);
  dash_pos_ = 0;
  for (size_t i = 1; i < points.size(); ++i)
    raster_line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, fore_color_);
}

// Joins the pen to the arc's start, follows the arc and leaves the pen at its end. Angles are in
// degrees, anticlockwise from the right, hence the minus on y. Centre (100,100), radius 50, start
// 0 and sweep 90 run from about (150,100) to (100,50).
void RecordingSurface::AngleArc(int cx, int cy, int radius, float start, float sweep) {
  record("AngleArc", {double(cx), double(cy), double(radius), start, sweep}, fore_color_);
  const double k = 3.14159265358979 / 180;
  auto at = [&](double deg) {
    return PixelPoint{iround(cx + radius * std::cos(deg * k)),
                      iround(cy - radius * std::sin(deg * k))};
  };
  PixelPoint s = at(start);
  dash_pos_ = 0;
  raster_line(pen_x_, pen_y_, s.x, s.y, fore_color_);
  // About one chord per pixel of arc length: 90 degrees at radius 50 is 78.5 + 1, so 79 chords.
  // The absolute value lets a negative sweep run clockwise.
  const int n = chord_count(std::abs(static_cast<double>(sweep)) * radius * k + 1, 2);
  PixelPoint prev = s;
  for (int i = 1; i <= n; ++i) {
    PixelPoint p = at(start + sweep * i / n);
    raster_line(prev.x, prev.y, p.x, p.y, fore_color_);
    prev = p;
  }
  MoveTo(prev.x, prev.y);
}

void RecordingSurface::TextOut(int x, int y, const std::string& text, const FontSpec& font,
                               std::int32_t color) {
  record("TextOut", {double(x), double(y)}, color);
  calls.back().text = text;
  calls.back().font = font;
}

std::vector<GlyphOutline> RecordingSurface::GlyphOutlines(const std::string& text,
                                                          const FontSpec& font) {
  record("GlyphOutlines", {}, 0);
  calls.back().text = text;
  calls.back().font = font;
  // No outlines are made here, so callers must cope with an empty list.
  return {};
}

Image RecordingSurface::CopyImage(int x, int y, int w, int h) const {
  // A negative size gives an empty image, and parts beyond the surface stay in the back colour.
  Image out = blank(std::max(0, w), std::max(0, h), back_color_);
  const Image& im = target();
  for (int j = 0; j < out.height; ++j)
    for (int i = 0; i < out.width; ++i) {
      int sx = x + i, sy = y + j;
      if (sx >= 0 && sy >= 0 && sx < im.width && sy < im.height)
        out.pixels[static_cast<size_t>(j) * out.width + i] = im.at(sx, sy);
    }
  return out;
}

void RecordingSurface::PaintImage(const Image& image, int x, int y) {
  record("PaintImage", {double(x), double(y), double(image.width), double(image.height)}, 0);
  Image& im = target();
  for (int j = 0; j < image.height; ++j)
    for (int i = 0; i < image.width; ++i) {
      int tx = x + i, ty = y + j;
      // Copies straight into the image, so the draw mode has no effect here, unlike in plot.
      if (tx >= 0 && ty >= 0 && tx < im.width && ty < im.height)
        im.pixels[static_cast<size_t>(ty) * im.width + tx] = image.at(i, j);
    }
  if (auto_redraw_) pending_ = true;
}

}  // namespace vn::test
