// What the set-ups of the development kinds share: the start of a set-up, the writing of a
// kind's explanatory sketch (its path step by step from point 0: straight steps, arcs given by
// their start and sweep in degrees, moves; and its two kinds of label).
#pragma once

#include <cstdint>
#include <initializer_list>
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
  void move(double x, double y);
  // An arc of radius r from the last point to (x, y), its start and sweep in degrees
  // (a negative sweep turns clockwise).
  void arc(double x, double y, double r, double start, double sweep);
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

// Shows the OK button of the kind being set up, and its 3D button where it has one.
void ShowKindButtons(Form2& d);

// The sketch path as its points from point 0 on, with the steps that are moves and those drawn
// dash-dot.
void SketchPointPath(SketchState& z, std::initializer_list<std::pair<double, double>> points,
                     std::initializer_list<int> moves, std::initializer_list<int> dash_dot);

// Draws the kind's sketch path on its picture with a margin of 5.
void PrintKindPath(Form2& d, Surface& s);

// Draws the labels written so far on the kind's picture, with extension lines of the given
// length.
void PrintKindLabels(Surface& s, SketchState& z, double extension);

// A kind's sketch on its picture: the path `fill` writes, drawn with a margin of 5, then the
// labels `labels` writes, with auxiliary lines of 150.
void PrintKindSketch(Form2& d, Surface& s, void (*fill)(SketchState&),
                     void (*labels)(SketchState&));

// The orange of the kinds' instruction lines, RGB(255, 100, 0).
constexpr std::int32_t kInstructionOrange = 0x0064FF;

// The kind's instruction lines in orange under its sketch, from height `top` down, each from the
// picture's left edge.
void PrintInstructionLines(Surface& s, double top, std::initializer_list<const char*> lines);

// A label written between two points, with its extension lines, at the direction in degrees.
void SketchTwoPointLabel(SketchState& z, int i, const char* text, double x1, double y1, double x2,
                         double y2, double direction);
// A label at the end of a leader from (x, y) of the given length and direction, whose second
// stroke turns by `turn` degrees.
void SketchLeaderLabel(SketchState& z, int i, const char* text, double x, double y, double length,
                       double direction, double turn);

}  // namespace vn
