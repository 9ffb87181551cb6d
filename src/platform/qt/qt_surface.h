// The drawing surface on Qt: a persistent and a screen QImage, drawn with antialiasing off so
// that the raster operations of the inverting pens restore every pixel when a figure is drawn
// twice. The widget of a picture box paints the screen image.
#pragma once

#include <QFont>
#include <QImage>

#include "platform/surface.h"

class QPainter;

namespace vn::qt {

// Maps the Windows Japanese font names to the IPA fonts (once per program).
void InstallFontSubstitutions();
// A QFont for a font description (pixel height, width as stretch, weight, no antialiasing).
QFont MakeFont(const FontSpec& font);

QImage ToQImage(const Image& image);
Image FromQImage(const QImage& image);
inline QColor ToQColor(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

class QtSurface : public Surface {
 public:
  QtSurface();
  ~QtSurface() override;

  const QImage& screen() const { return screen_; }
  const QImage& persistent() const { return persistent_; }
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
  Image ScreenImage() const override { return FromQImage(screen_); }
  Image PersistentImage() const override { return FromQImage(persistent_); }

 private:
  QImage& target() { return auto_redraw_ ? persistent_ : screen_; }
  const QImage& target() const { return auto_redraw_ ? persistent_ : screen_; }
  // Sets up a painter on the current target with the draw mode and a pen of the colour.
  void begin(QPainter& p, std::int32_t color, bool styled = true);
  void drawn();
  QImage cleared() const;  // the back colour with the picture
  QImage screen_, persistent_;
  bool pending_ = false;
};

}  // namespace vn::qt
