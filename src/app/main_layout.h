// The main window's design: every control with its kind, caption, colours, font, visibility and
// its place as fractions of the window's inner size, and the computation that turns those
// fractions into pixels. Controls are placed once when the window opens; a later change of the
// window's size moves nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "app/main_form_members.h"

namespace vn {

enum class MainControlKind : std::uint8_t {
  kPictureBox,
  kTextBox,
  kMultiLineTextBox,
  kLabel,
  kCommandButton,
  kOptionButton,
  kFrame,
};

// The container a control sits in. Controls of the two frames are placed in the frame's own
// layout units (1/1440 inch), measured from the frame's top-left corner.
enum class MainControlParent : std::uint8_t { kWindow, kFrameTen, kFramZukei };

// A size fraction of kOwnSize means the control keeps its own size (a label sized to its text).
inline constexpr double kOwnSize = -1.0;
inline constexpr std::int32_t kNoColour = -1;

struct MainControlDesign {
  std::string_view name;  // the control's name; arrays carry their entry in `index`
  int index;              // -1 for a single control
  MainControlMember member;
  MainControlKind kind;
  MainControlParent parent;
  std::string_view caption;  // caption or initial text
  bool visible;
  // Left and width are fractions of the inner width (window) or of FW (frames); top and height
  // fractions of the inner height or of FH.
  double left, top, width, height;
  std::int32_t back_colour;  // kNoColour: the kind's default
  std::int32_t fore_colour;
  std::string_view tool_tip;
  MainHandler handler;
};

// Every placed control of the main window, in the order the layout places them.
std::span<const MainControlDesign> MainControlDesigns();
// The design entry of a named control (index -1 for single controls); nullptr when there is none.
const MainControlDesign* FindMainControlDesign(std::string_view name, int index = -1);

// The base measures read once after the window size has been set.
struct MainLayoutBase {
  float MadoHaba;    // SW: inner width in pixels
  float MadoTakasa;  // SH: inner height in pixels
  float WakuHaba;    // FW = 11 * SW, layout units
  float WakuTakasa;  // FH = 15 * SH, layout units
  // What the contents of each frame are scaled by so that they end inside the frame (1 when
  // they fit): the palette's forty rows are one SH high but the palette starts 0.022 SH down,
  // and the six snap buttons are 0.22 SW wide in a frame of 0.218 SW.
  double ten_fit_x = 1, ten_fit_y = 1;
  double zukei_fit_x = 1, zukei_fit_y = 1;
};
MainLayoutBase MakeMainLayoutBase(double inner_width, double inner_height);

// Layout units of 1/1440 inch per pixel: this program always works at 96 dpi in the frames, so
// the two palette columns and the six snap buttons fill their frames exactly on every screen.
inline constexpr double kLayoutUnitsPerPixel = 15.0;

struct PixelRect {
  double left, top, width, height;  // width/height < 0: own size
};

// The place of a control in pixels, relative to its container (the window's client area or
// the frame's top-left corner). Every control ends inside its container and the window: a
// frame is cut at the window's edges, the contents of a frame are scaled to fit it (keeping
// their order and proportions), and a control of the window that would reach past an edge is
// moved back inside.
PixelRect PlaceMainControl(const MainControlDesign& design, const MainLayoutBase& base);

// Moves a control of the window (its size known) back inside the inner area.
PixelRect KeepInsideWindow(PixelRect r, const MainLayoutBase& base);

// The canvas: left 0, top 0.075 SH, width 0.888 SW, height = width * gamen_hi, but no lower
// than the window's inner area; the view then takes the canvas's own proportions
// (CanvasProportion).
PixelRect PlaceCanvas(const MainLayoutBase& base, double gamen_hi);
// Height to width of a placed canvas.
float CanvasProportion(const PixelRect& canvas);

// The font size of the value-box labels, TextMoji and the prompt box: inner height * 0.048 / 5
// to the nearest whole number.
std::uint8_t MojiSizeFor(double inner_height);

// Fonts of the design.
inline constexpr std::string_view kButtonFont = "ＭＳ Ｐゴシック";
inline constexpr double kButtonFontSize = 9.0;
inline constexpr double kUndoButtonFontSize = 11.25;  // Optback and Optgo, bold

// True for the palette headings: white text on &H808000, centred.
bool IsPaletteHeading(std::string_view name);

}  // namespace vn
