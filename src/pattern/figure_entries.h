// What the dialog's figure builders and their menu items and buttons share: writing contour
// entries, the sketch rows, reading and showing the input boxes, the count check, and running a
// builder under the error box so that a failed build shows nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>

#include "pattern/form3.h"
#include "pattern/pattern_buffers.h"

namespace vn {

struct Form1;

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

// Every field of entry i. An entry beyond the list, or a positioning point beyond the
// sub-figure numbers' table, is run-time error 9.
void PatPutEntry(PatternBuffers& b, long long i, const PatEntry& e);
// The common whole-entry writes: a line (path kind `kind`), an arc, a positioning point; every
// other field of the entry is cleared, so an entry above the resets' reach holds nothing of an
// earlier figure.
void PatLine(PatternBuffers& b, long long i, double x, double y, double kind = 0);
void PatArc(PatternBuffers& b, long long i, double x, double y, double r, double start,
            double sweep);
void PatJump(PatternBuffers& b, long long i, double x, double y);

// One annotation of the explanatory sketch: the label, the two points, the leader's length (0
// for a dimension or a plain text) and the direction in degrees.
struct PatSketchRow {
  const char* text;
  double x1, y1, x2, y2, leader, angle;
};
// Fills the annotations from 0 on, ends the list after them, and draws them over the preview
// with extension lines of length `nagasa`.
void PatSketch(Form1& f, Form3& d, std::initializer_list<PatSketchRow> rows, double nagasa);

// The leading number of an input box's text (0 when there is none).
double PatBoxNumber(Form3& d, const char* box);
// Reads the named sizes from their boxes: each letter of `sizes` (of A, B, D, K and S) names the
// size Sunpou<letter>, read from the box text<letter> in lower case.
void PatReadSizes(Form3& d, const char* sizes);
// The number of the next sub-figure row; a row beyond the table is run-time error 9.
double PatNextRow(const Form3& d);
// Keeps row m as the last one: the row count, shown in its box, and the row's column count (box
// c1) and X pitch (box D). Gives the row's index.
std::size_t PatKeepRow(Form3& d, double m);
// Shows an input row (label and box), with a new caption when one is given.
void PatShowInput(Form3& d, const char* label, const char* box, const char* caption = nullptr);
// An input row of a figure: its label, its box and the label's caption (none: kept).
struct PatInputRow {
  const char* label;
  const char* box;
  const char* caption = nullptr;
};
// Shows the rows in their order.
void PatShowInputs(Form3& d, std::initializer_list<PatInputRow> rows);
// The end of a figure's menu item: its build button shown, no sub-figure rows kept, and the
// focus in the box of size A.
void PatAwaitSizes(Form3& d, const char* button);
// A finished figure: the NC output controls shown, the focus in the file-name box, the preview
// keys enabled.
void PatOpenNcOutput(Form3& d);

// A count typed into a box: an empty text counts 0; a text that is no whole number of 0 or more
// gets the dialog's number message, the focus back in the box with its text selected, and no
// value.
std::optional<double> PatCountFromBox(Form1& f, TextBox& box);

// Runs a handler's step under the dialog's error box (the number, two blanks, the description);
// the result says whether the step ran to its end.
bool PatTrapped(Form1& f, const std::function<void()>& step);
// Runs a builder under the error box. When it fails the element count becomes 0, so that neither
// the preview keys nor the NC save reach the half-built list; the result says whether the build
// was whole.
bool PatBuild(Form1& f, Form3& d, const std::function<void()>& build);
// A part's button after it has read its boxes: the build, and when it is whole the render, no
// sub-programs for the save, and the NC output offered.
void PatBuildAndOffer(Form1& f, Form3& d, const std::function<void()>& build);

}  // namespace vn
