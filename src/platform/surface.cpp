#include "platform/surface.h"

#include <cmath>
#include <utility>

#include "base/numeric.h"

namespace vn {

Surface::Surface() = default;
Surface::~Surface() = default;

void Surface::Resize(int width, int height) {
  width_ = width < 1 ? 1 : width;
  height_ = height < 1 ? 1 : height;
  if (!user_scale_) {
    scale_width_ = static_cast<float>(width_);
    scale_height_ = static_cast<float>(height_);
  }
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
  user_scale_ = true;
  scale_left_ = static_cast<float>(x1);
  scale_top_ = static_cast<float>(y1);
  scale_width_ = static_cast<float>(x2 - x1);
  scale_height_ = static_cast<float>(y2 - y1);
}

void Surface::ScalePixels() {
  user_scale_ = false;
  scale_left_ = 0;
  scale_top_ = 0;
  scale_width_ = static_cast<float>(width_);
  scale_height_ = static_cast<float>(height_);
}

namespace {

// One side of the scale set on its own: from then on a resize keeps the scale as set.
void set_user_scale(bool& user_scale, float& side, double v) {
  user_scale = true;
  side = static_cast<float>(v);
}

}  // namespace

void Surface::SetScaleLeft(double v) { set_user_scale(user_scale_, scale_left_, v); }
void Surface::SetScaleTop(double v) { set_user_scale(user_scale_, scale_top_, v); }
void Surface::SetScaleWidth(double v) { set_user_scale(user_scale_, scale_width_, v); }
void Surface::SetScaleHeight(double v) { set_user_scale(user_scale_, scale_height_, v); }

double Surface::ToPixelX(double x) const {
  if (scale_width_ == 0) return 0;
  return (x - static_cast<double>(scale_left_)) * width_ / static_cast<double>(scale_width_);
}
double Surface::ToPixelY(double y) const {
  if (scale_height_ == 0) return 0;
  return (y - static_cast<double>(scale_top_)) * height_ / static_cast<double>(scale_height_);
}
double Surface::FromPixelX(double px) const {
  return static_cast<double>(scale_left_) + px * static_cast<double>(scale_width_) / width_;
}
double Surface::FromPixelY(double py) const {
  return static_cast<double>(scale_top_) + py * static_cast<double>(scale_height_) / height_;
}

PixelPoint Surface::to_pixel(double x, double y) const {
  return {PixelRound(ToPixelX(x)), PixelRound(ToPixelY(y))};
}

void Surface::SetBackColor(std::int32_t c) { back_color_ = c; }

void Surface::DeviceLines(const DeviceLine* lines, std::size_t count) {
  const int style = draw_style_;
  for (std::size_t k = 0; k < count; ++k) {
    const DeviceLine& l = lines[k];
    SetForeColor(l.color);
    SetDrawStyle(l.style);
    MoveTo(l.x1, l.y1);
    LineTo(l.x2, l.y2);
    SetDrawStyle(style);
  }
}
void Surface::SetAutoRedraw(bool on) { auto_redraw_ = on; }

namespace {

// Keeps the state, draws nothing: the surface of a picture box when no platform is installed.
class NullSurface final : public Surface {
 public:
  void Cls() override { current_x_ = current_y_ = 0; }
  void Refresh() override {}
  void SetPicture(const Image& p) override { picture_ = p; }
  void PSet(double, double, std::int32_t) override {}
  void Line(double, double, double x2, double y2, std::int32_t) override {
    current_x_ = x2;
    current_y_ = y2;
  }
  void Box(double, double, double, double, std::int32_t, bool) override {}
  void Circle(double, double, double, std::int32_t) override {}
  void Print(const std::string&) override {}
  double TextWidth(const std::string& t) override { return 0; }
  double TextHeight(const std::string&) override { return 0; }
  std::int32_t Point(double, double) const override { return -1; }
  void LineTo(int x, int y) override { MoveTo(x, y); }
  void Polyline(const std::vector<PixelPoint>&) override {}
  void AngleArc(int, int, int, float, float) override {}
  void TextOut(int, int, const std::string&, const FontSpec&, std::int32_t) override {}
  std::vector<GlyphOutline> GlyphOutlines(const std::string&, const FontSpec&) override {
    return {};
  }
  Image CopyImage(int, int, int w, int h) const override { return filled(w, h); }
  void PaintImage(const Image&, int, int) override {}
  Image ScreenImage() const override { return filled(width_, height_); }
  Image PersistentImage() const override { return filled(width_, height_); }

 private:
  Image filled(int w, int h) const {
    Image im;
    im.width = w > 0 ? w : 0;
    im.height = h > 0 ? h : 0;
    im.pixels.assign(static_cast<size_t>(im.width) * im.height, back_color_);
    return im;
  }
};

SurfaceMaker& maker() {
  static SurfaceMaker m;
  return m;
}

}  // namespace

void SetSurfaceMaker(SurfaceMaker m) { maker() = std::move(m); }

std::unique_ptr<Surface> MakeSurface() {
  if (maker()) {
    if (auto s = maker()()) return s;
  }
  return std::make_unique<NullSurface>();
}

}  // namespace vn
