// The small steps the dialog's part builders and their menu items and buttons share: writing a
// whole contour entry, filling and drawing the sketch table, reading and showing the input
// boxes, the count check, and running a builder so that a failed build shows nothing.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

#include "pattern/form3.h"

namespace vn {

// Whole-entry writes: every field of entry i is set (a line has radius 0, no jump, path kind
// `kind`), so an entry above the resets' reach holds nothing of an earlier figure. An entry
// outside 0..50000 raises error 9.
void PatLine(PatternBuffers& b, int i, double x, double y, double kind = 0);
void PatArc(PatternBuffers& b, int i, double x, double y, double r, double start, double sweep);
void PatJump(PatternBuffers& b, int i, double x, double y);

// One row of the sketch table: the label, the two points, the leader's length (0 for a
// dimension or a plain text) and the direction in degrees.
struct PatSketchRow {
  const char* text;
  double x1, y1, x2, y2, leader, angle;
};
// Fills the sketch table with the rows (the row after them left empty) and draws it over the
// preview with extension lines of the given length.
void PatSketch(Form1& f, Form3& d, std::initializer_list<PatSketchRow> rows, double length);

// The leading number of a first-column box's text (0 when it has none).
double PatBoxNumber(Form3& d, const char* box);
// Shows a first-column label with its box, the label captioned when a caption is given.
void PatShowInput(Form3& d, const char* label, const char* box, const char* caption = nullptr);
// Shows the NC output controls, puts the focus into the file-name box and lets the preview keys
// work.
void PatOpenNcOutput(Form3& d);

// A count typed into a box: an empty text counts 0; a text that is no whole number of 0 or more
// gets the dialog's number message, the focus back in the box with its text selected, and no
// value.
std::optional<double> PatCountFromBox(Form1& f, TextBox& box);

// Runs a builder under the dialog's error trap. When it fails the error box is shown and the
// element count becomes 0, so that neither the preview keys nor the NC save reach the half-built
// list; the result says whether the build was whole.
bool PatBuild(Form1& f, Form3& d, const std::function<void()>& build);
// A part's button after it has read its boxes: the build, and when it is whole the render, no
// sub-programs for the save, and the NC output offered.
void PatBuildAndOffer(Form1& f, Form3& d, const std::function<void()>& build);

}  // namespace vn
