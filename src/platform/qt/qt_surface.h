// The drawing surface on Qt: a persistent and a screen QImage, drawn with antialiasing off so
// that the raster operations of the inverting pens restore every pixel when a figure is drawn
// twice. The widget of a picture box paints the screen image.
#pragma once

#include <QFont>
#include <QImage>
#include <QPen>

#include <memory>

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
  void Polyline(const std::vector<PixelPoint>& points) override;
  void AngleArc(int cx, int cy, int radius, float start, float sweep) override;
  void TextOut(int x, int y, const std::string& text, const FontSpec& font,
               std::int32_t color) override;
  std::vector<GlyphOutline> GlyphOutlines(const std::string& text, const FontSpec& font) override;
  Image CopyImage(int x, int y, int w, int h) const override;
  void PaintImage(const Image& image, int x, int y) override;
  Image ScreenImage() const override { return FromQImage(screen()); }
  Image PersistentImage() const override { return FromQImage(persistent()); }

 private:
  QImage& target() { return auto_redraw_ ? persistent_ : screen_; }
  const QImage& target() const { return auto_redraw_ ? persistent_ : screen_; }
  // The painter on the current target, set to the draw mode and a pen of the colour. One
  // painter stays open across drawing calls (opening one per line costs more than the line);
  // flush() closes it before the images are read, copied or replaced.
  QPainter& paint(std::int32_t color, bool styled = true);
  void flush() const;
  void drawn();
  QImage cleared() const;  // the back colour with the picture
  QImage screen_, persistent_;
  bool pending_ = false;
  // Drawn onto the screen image since the widget last painted it: the host was told once and
  // paints every primitive drawn until then in one go.
  bool screen_told_ = false;
  mutable std::unique_ptr<QPainter> painter_;
  const QImage* painter_target_ = nullptr;
  int painter_mode_ = -1;
  // The pen last built, and what it was built from.
  QPen pen_;
  std::int32_t pen_color_ = -1;
  int pen_width_ = -1, pen_style_ = -1;
  bool pen_styled_ = false;
};

}  // namespace vn::qt
