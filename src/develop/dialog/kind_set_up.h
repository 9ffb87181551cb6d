// What the set-ups of the development kinds share: the start of a set-up, the writing of a
// kind's explanatory sketch (its path step by step from point 0: straight steps, arcs given by
// their start and sweep in degrees, moves; and its two kinds of label).
#pragma once

#include <cstdint>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "develop/dialog/sketch.h"
#include "state/develop_params.h"

namespace vn {

class Surface;
struct Form1;
struct Form2;
struct Form2Window;

// The start of a kind's set-up: the dialog's caption from the kind's row, the kind by which the
// Enter key walks the boxes, and the sketch picture, which keeps what is drawn on it, with
// 12-point text (bold unless told otherwise) in black. Gives the picture's surface.
Surface& BeginKindSetUp(Form2& d, std::uint8_t kind, bool bold = true);

class SketchPath {
 public:
  // Point 0 of the path.
  SketchPath(SketchState& z, double x, double y);
  void line(double x, double y, int style = 0);
  // Solid lines from the last point through each of `points` in turn.
  void lines(std::initializer_list<std::array<double, 2>> points);
  void move(double x, double y);
  // An arc of radius r from the last point to (x, y), its start and sweep in degrees
  // (a negative sweep turns clockwise).
  void arc(double x, double y, double r, double start, double sweep);
  // Dash-dot lines, each reached by a move: from (x1, y1) to (x2, y2) of each row.
  void centre_lines(std::initializer_list<std::array<double, 4>> lines);
  // A rectangle with quarter-circle corners of radius r, anticlockwise from the left end of the
  // straight part of its upper side (where the path stands when it begins).
  void rounded_rectangle(double left, double top, double right, double bottom, double r);
  // The number of steps written, kept in SetumeiTenKazu as they are written.
  int count() const { return n_; }

 private:
  void step(double x, double y, int idou, double r, double start, double sweep, int style);
  SketchState& z_;
  int n_ = 0;
};

// Shows the OK button of the kind being set up, its 3D button where it has one, and its option
// frames.
void ShowKindButtons(Form2& d);

// The sketch path as its points from point 0 on, with the steps that are moves and those drawn
// dash-dot.
void SketchPointPath(SketchState& z, std::initializer_list<std::pair<double, double>> points,
                     std::initializer_list<int> moves, std::initializer_list<int> dash_dot);

// Draws the kind's sketch path on its picture with a margin of 5.
void PrintKindPath(Form2& d, Surface& s);

// A label of a kind's sketch: its text written between two points, with their extension lines,
// at the direction in degrees (Between); or at the end of a leader from (x, y) of the given
// length and direction, whose second stroke turns by `turn` degrees (Leader).
struct SketchLabel {
  const char* text;
  double x1, y1, x2, y2;
  double direction;
  double leader = 0, turn = 0;
};
constexpr SketchLabel Between(const char* text, double x1, double y1, double x2, double y2,
                              double direction) {
  return {text, x1, y1, x2, y2, direction};
}
constexpr SketchLabel Leader(const char* text, double x, double y, double length, double direction,
                             double turn) {
  return {text, x, y, kSketchNoSecondPoint, 0, direction, length, turn};
}
// A kind's labels in the order they are numbered, from 0.
using SketchLabels = std::span<const SketchLabel>;

// Writes the labels from the first on and ends the list after the last of them, then draws them
// on the kind's picture with extension lines of the given length.
void PrintKindLabels(Surface& s, SketchState& z, SketchLabels labels, double extension);

// A kind's sketch on its picture: the path written so far, `width` units wide and drawn with a
// margin of 5, then its labels, with extension lines of the given length.
void PrintKindSketch(Form2& d, Surface& s, double width, SketchLabels labels,
                     double extension = 150);
// The same for the path `fill` writes, which sets the picture's width itself.
void PrintKindSketch(Form2& d, Surface& s, void (*fill)(SketchState&), SketchLabels labels);

// A sketch step drawn as the whole circle of radius r whose centre lies r left of its start.
void SketchFullCircle(SketchState& z, int i, double r);

// Text from now on without the underline of the sketch font.
void SketchUnderlineOff(Surface& s);

// The orange of the kinds' instruction lines, RGB(255, 100, 0).
constexpr std::int32_t kInstructionOrange = 0x0064FF;

// Lines of text in the colour, from height `top` down, each from x.
void PrintLines(Surface& s, std::int32_t colour, double x, double top,
                std::initializer_list<const char*> lines);
// The kind's instruction lines in orange under its sketch, from height `top` down, each from the
// picture's left edge.
void PrintInstructionLines(Surface& s, double top, std::initializer_list<const char*> lines);

}  // namespace vn
