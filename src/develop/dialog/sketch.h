// The explanatory sketch of the development dialog: a path of straight steps, arcs and moves and
// a list of labels that a kind's set-up fills, drawn into the dialog's picture. It is only a
// picture: nothing reads it back.
#pragma once

#include <array>
#include <string>

namespace vn {

class Surface;

inline constexpr int kSketchPoints = 51;  // entries 0..50
inline constexpr double kSketchNoSecondPoint = 999.99;

// A step of the sketch's path is drawn or only moves the pen (SetumeiIdou); the path holds doubles.
namespace SetumeiIdou {
inline constexpr double Draw = 0;
inline constexpr double Move = 1;
static_assert(Draw == 0 && Move == 1);
}  // namespace SetumeiIdou

struct SketchState {
  // The path: point 0 the start, step i from point i - 1 to point i.
  std::array<double, kSketchPoints> SetumeiX{}, SetumeiY{};
  std::array<double, kSketchPoints> SetumeiIdou{};        // 1: the step is a move
  std::array<double, kSketchPoints> SetumeiHankei{};      // 0 straight, else the arc's radius
  std::array<double, kSketchPoints> SetumeiKaishiKaku{};  // arc start angle, radians
  std::array<double, kSketchPoints> SetumeiEnkoKaku{};    // arc sweep, radians, + anticlockwise
  std::array<double, kSketchPoints> SetumeiIro{};         // 2 red, 1 light green, else yellow
  std::array<double, kSketchPoints> SetumeiSenSyurui{};   // line style 0..4
  int SetumeiTenKazu = 0;
  double SetumeiHaba = 0;    // width of the picture in sketch units
  double SetumeiYohaku = 0;  // margin divisor
  // The labels, up to the first empty text.
  std::array<std::string, kSketchPoints> SetumeiMojiRetu{};
  std::array<double, kSketchPoints> SetumeiMojiX1{}, SetumeiMojiY1{};
  std::array<double, kSketchPoints> SetumeiMojiX2{}, SetumeiMojiY2{};  // X2 999.99: no 2nd point
  std::array<double, kSketchPoints> SetumeiMojiKakudo{};               // degrees
  std::array<double, kSketchPoints> SetumeiHikidasi{};                 // leader length, 0 none
  std::array<double, kSketchPoints> SetumeiHikidasiKaku{};
  double SetumeiHojoNagasa = 0;  // extension line length of two-point labels
};

// The picture's coordinate system for the sketch: W = |SetumeiHaba| units wide, y up, the origin
// W/50 + W/k right of the left edge and Hs/50 + Hs/k below the top (Hs = ratio x W).
void SetumeiScale(Surface& s, double haba, double k, double ratio);

// What every kind's set-up does to the picture first: it keeps what is drawn on it, writes in
// the sketch font ("MS ゴジック", 12 points, bold unless told otherwise) and in black.
void sketch_picture_start(Surface& s, bool bold = true);

// Writes the text with its top left at (x, y).
void SketchPrintAt(Surface& s, double x, double y, const std::string& text);

// Clears the picture, scales it (k = SetumeiYohaku) and draws the path.
void SetumeiZuPrint(Surface& s, const SketchState& z, double ratio);
// Draws the labels in the picture's text colour, magenta from the first two-point label on.
void SetumeiMojiPrint(Surface& s, const SketchState& z);
// Empties the labels and the line styles for the next kind.
void SetumeiZuClear(SketchState& z);
// The opening of the view menu: the picture cleared, the path and labels emptied.
void SetumeiMenuClear(Surface& s, SketchState& z);
// An ellipse of half-axes r (x) and r x aspect (y) about a centre, in the colour.
void SetumeiDaen(Surface& s, double cx, double cy, double r, double aspect, int colour);

}  // namespace vn
