// A drawing surface: the client area of a picture box.
//
// Two kinds of coordinates meet here. The user scale maps a rectangle of drawing units onto the
// client area (set from two corners, read back in single precision, y may point up); PSet, Line,
// Box, Circle and Print take user units. The device calls (MoveTo, LineTo, Polyline, AngleArc,
// TextOut) take whole device pixels, origin at the top left, y down, like a device context.
//
// Colours are 32-bit RGB with red in the low byte (base/color.h). Draw modes are those of the
// picture box: 13 copies the pen, 2 (not-merge pen: NOT(pen OR screen)) with pen colour 0
// inverts, so that drawing a figure twice restores every pixel it touched.
//
// With the persistent image on (AutoRedraw), drawing goes into the persistent image, and the
// screen image shows it after Refresh. With it off, drawing goes to the screen image only, and
// Cls restores the screen from the persistent image.
//
// The base class keeps the state (scale, colours, modes, size, pen position) and the mapping; a
// platform implements the drawing itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vn {

// Draw modes used by the program.
inline constexpr int kDrawModeNotMergePen = 2;  // with pen colour 0: inverts
inline constexpr int kDrawModeInvert = 6;
inline constexpr int kDrawModeXorPen = 7;
inline constexpr int kDrawModeCopyPen = 13;

// Draw styles (line types 0 to 4).
inline constexpr int kDrawStyleSolid = 0;
inline constexpr int kDrawStyleDash = 1;
inline constexpr int kDrawStyleDot = 2;
inline constexpr int kDrawStyleDashDot = 3;
inline constexpr int kDrawStyleDashDotDot = 4;

// A font as a device context takes it. Height and width are in pixels (a negative height means
// the same as its absolute value; width 0 keeps the font's own proportions); escapement is in
// tenths of a degree, counter-clockwise; weight 400 normal, 700 bold.
struct FontSpec {
  std::string name = "ＭＳ ゴシック";
  int height = 12;
  int width = 0;
  int escapement = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool operator==(const FontSpec&) const = default;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// A line between two device pixels, in a colour and a draw style (0 to 4; others draw solid).
struct DeviceLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int32_t color = 0;
  int style = kDrawStyleSolid;
};

// A raster image: pixels row by row from the top left, each an RGB value with red in the low byte.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::int32_t> pixels;
  std::int32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Image&) const = default;
};

// The outline of one glyph of a text, in device pixels (y down) relative to the text's origin
// (top left of the first character cell), as a path of move/line/cubic elements. Closed contours
// start with a Move; each Cubic takes three points (two controls, then the end).
struct OutlineElement {
  enum Kind { Move, Line, Cubic } kind = Move;
  double x[3] = {0, 0, 0};
  double y[3] = {0, 0, 0};
};
struct GlyphOutline {
  std::string character;  // the character as UTF-8
  double advance = 0;     // pixels to the next character along the baseline
  std::vector<OutlineElement> path;
};

class Surface {
 public:
  Surface();
  virtual ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // ---- size and user scale
  // The client size in pixels; set by the picture box that owns the surface. The images keep
  // their top-left content and grow with the back colour.
  virtual void Resize(int width, int height);
  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }

  // User scale with (x1, y1) at the top left and (x2, y2) at the bottom right corner.
  void Scale(double x1, double y1, double x2, double y2);
  // Scale in pixels: left 0, top 0, width and height of the client area.
  void ScalePixels();
  void SetScaleLeft(double v);
  void SetScaleTop(double v);
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  float ScaleLeft() const { return scale_left_; }
  float ScaleTop() const { return scale_top_; }
  float ScaleWidth() const { return scale_width_; }
  float ScaleHeight() const { return scale_height_; }
  bool UserScale() const { return user_scale_; }

  // Mapping between user units and (fractional) pixels.
  double ToPixelX(double x) const;
  double ToPixelY(double y) const;
  double FromPixelX(double px) const;
  double FromPixelY(double py) const;

  // ---- pen and colours
  void SetForeColor(std::int32_t c) { fore_color_ = c; }
  std::int32_t ForeColor() const { return fore_color_; }
  // Setting the back colour clears the surface in that colour, as a picture box does.
  virtual void SetBackColor(std::int32_t c);
  std::int32_t BackColor() const { return back_color_; }
  void SetDrawMode(int mode) { draw_mode_ = mode; }
  int DrawMode() const { return draw_mode_; }
  void SetDrawStyle(int style) { draw_style_ = (style >= 0 && style <= 4) ? style : 0; }
  int DrawStyle() const { return draw_style_; }
  void SetDrawWidth(int w) { draw_width_ = w < 1 ? 1 : w; }
  int DrawWidth() const { return draw_width_; }
  // The persistent image (AutoRedraw). Switching it off while drawings in the persistent image
  // were not yet refreshed shows them first.
  virtual void SetAutoRedraw(bool on);
  bool AutoRedraw() const { return auto_redraw_; }
  // Position of the next Print, user units.
  void SetCurrentX(double x) { current_x_ = x; }
  void SetCurrentY(double y) { current_y_ = y; }
  double CurrentX() const { return current_x_; }
  double CurrentY() const { return current_y_; }
  // The font of Print, TextWidth and TextHeight (escapement ignored there).
  void SetFont(const FontSpec& f) { font_ = f; }
  const FontSpec& Font() const { return font_; }

  // ---- whole-surface operations
  // With the persistent image on: both images become the back colour. Off: the screen image
  // becomes the persistent image. CurrentX and CurrentY go to 0.
  virtual void Cls() = 0;
  // Shows the persistent image on the screen when it is on.
  virtual void Refresh() = 0;
  // The background picture (top left): both images become the back colour with the picture, and
  // Cls with the persistent image on clears to it. An empty image removes it.
  virtual void SetPicture(const Image& picture) = 0;
  const Image& Picture() const { return picture_; }

  // ---- drawing in user units (current draw mode, style and width)
  virtual void PSet(double x, double y, std::int32_t color) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, std::int32_t color) = 0;
  // Rectangle between two corners: the outline, or filled with the colour.
  virtual void Box(double x1, double y1, double x2, double y2, std::int32_t color,
                   bool filled = false) = 0;
  virtual void Circle(double cx, double cy, double r, std::int32_t color) = 0;
  // Text at CurrentX/CurrentY in the surface font and the fore colour; CurrentY moves down a line.
  virtual void Print(const std::string& text) = 0;
  virtual double TextWidth(const std::string& text) = 0;   // user units
  virtual double TextHeight(const std::string& text) = 0;  // user units
  // Colour of the pixel under a user point in the current target, or -1 outside.
  virtual std::int32_t Point(double x, double y) const = 0;

  // ---- device calls in pixels (pen: fore colour, draw style, draw width, draw mode)
  // Lines do not include their last pixel, so connected lines share no pixel.
  void MoveTo(int x, int y) {
    pen_x_ = x;
    pen_y_ = y;
  }
  virtual void LineTo(int x, int y) = 0;
  // The lines in turn, each as SetForeColor, SetDrawStyle, MoveTo and LineTo draw it with the
  // draw style put back after it: the fore colour and the pen position end as the last line
  // leaves them, the draw style as it was. A redraw hands over its lines in runs; a platform may
  // draw a run in fewer calls, with the same pixels.
  virtual void DeviceLines(const DeviceLine* lines, std::size_t count);
  virtual void Polyline(const std::vector<PixelPoint>& points) = 0;
  // Arc of a circle from `start` degrees sweeping `sweep` degrees counter-clockwise (clockwise for
  // a negative sweep), preceded by a line from the current position to the arc's start; the
  // current position ends at the arc's end.
  virtual void AngleArc(int cx, int cy, int radius, float start, float sweep) = 0;
  // Text with its cell's top-left corner at (x, y), turned counter-clockwise about that corner by
  // the font's escapement, in the given colour (the draw mode applies).
  virtual void TextOut(int x, int y, const std::string& text, const FontSpec& font,
                       std::int32_t color) = 0;
  // Glyph outlines of a text in that font, one per character, in pixels (escapement ignored).
  virtual std::vector<GlyphOutline> GlyphOutlines(const std::string& text,
                                                  const FontSpec& font) = 0;
  int PenX() const { return pen_x_; }
  int PenY() const { return pen_y_; }

  // ---- images
  // Copies a rectangle (pixels) out of the current target: the persistent image when it is on,
  // else the screen image. Parts outside the client area come out in the back colour.
  virtual Image CopyImage(int x, int y, int w, int h) const = 0;
  // Draws an image with its top-left corner at (x, y) pixels into the current target.
  virtual void PaintImage(const Image& image, int x, int y) = 0;
  // Whole images, for checks and the host's painting.
  virtual Image ScreenImage() const = 0;
  virtual Image PersistentImage() const = 0;

  // Called after the screen image changed (the host repaints the widget).
  std::function<void()> on_changed;

 protected:
  void notify_changed() {
    if (on_changed) on_changed();
  }
  // Pixel of a user point, rounded to the nearest whole pixel.
  PixelPoint to_pixel(double x, double y) const;

  int width_ = 300;
  int height_ = 200;
  bool user_scale_ = false;
  float scale_left_ = 0, scale_top_ = 0, scale_width_ = 300, scale_height_ = 200;
  std::int32_t fore_color_ = 0;
  std::int32_t back_color_ = 0xFFFFFF;
  int draw_mode_ = kDrawModeCopyPen;
  int draw_style_ = kDrawStyleSolid;
  int draw_width_ = 1;
  bool auto_redraw_ = false;
  double current_x_ = 0, current_y_ = 0;
  int pen_x_ = 0, pen_y_ = 0;
  FontSpec font_;
  Image picture_;
};

// Surfaces are made by the platform: the Qt program installs a maker of Qt surfaces, tests one of
// recording surfaces. Without one, MakeSurface gives a surface that keeps its state and draws
// nothing.
using SurfaceMaker = std::function<std::unique_ptr<Surface>()>;
void SetSurfaceMaker(SurfaceMaker maker);
std::unique_ptr<Surface> MakeSurface();

}  // namespace vn
