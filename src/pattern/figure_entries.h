// What the dialog's figure builders and their menu items and buttons share: writing contour
// entries, the sketch rows, reading and showing the input boxes, and opening the NC output.
#pragma once

#include <functional>
#include <initializer_list>

#include "pattern/pattern_buffers.h"

namespace vn {

struct Form1;
struct Form3;

// A contour entry with all of its fields, for builders that cannot count on a reset having
// cleared the entry (entries above 200, or builders that run no reset).
struct PatEntry {
  double x = 0, y = 0;
  int idou = 0;       // 1 positioning point
  double hankei = 0;  // arc radius, 0 straight
  double kaishi = 0;  // arc start angle
  double kakudo = 0;  // arc sweep
  double kakou = 0;   // 1 lead-in
  double sub = 0;     // 10 x the sub-figure row placed at a positioning point
};

// How many times a loop "For j = 1 To bound" runs over a count typed as any number.
inline long long PatLoopCount(double bound) {
  return bound >= 1 ? static_cast<long long>(bound) : 0;
}

// Only the point, the arc fields or the jump flag of entry i; the other fields stay.
void PatPut(PatternBuffers& b, long long i, double x, double y);
void PatPutArc(PatternBuffers& b, long long i, double x, double y, double r, double start,
               double sweep);
void PatPutJump(PatternBuffers& b, long long i, double x, double y);
// Every field of entry i. An entry beyond the list, or a positioning point beyond the
// sub-figure numbers' table, is run-time error 9.
void PatPutEntry(PatternBuffers& b, long long i, const PatEntry& e);

// One annotation of the explanatory sketch.
struct PatSketchRow {
  const char* text;
  double x1, y1, x2, y2, leader, angle;
};
// Fills the annotations from 0 on, ends the list after them, and draws them over the preview
// with extension lines of length `nagasa`.
void PatSketch(Form1& f, Form3& d, std::initializer_list<PatSketchRow> rows, double nagasa);

// The leading number of an input box's text (0 when there is none).
double PatBoxNumber(Form3& d, const char* box);
// Shows an input row (label and box), with a new caption when one is given.
void PatShowPair(Form3& d, const char* label, const char* box, const char* caption = nullptr);
// A finished figure: the NC output controls shown, the focus in the file-name box, the preview
// keys enabled.
void PatOpenNcOutput(Form3& d);

// Runs a handler's step under the dialog's error box (the number, two blanks, the description).
void PatTrapped(Form1& f, const std::function<void()>& step);

}  // namespace vn
