// The value boxes' shared steps live in select/value_rows.h; this file wires the boxes.
#pragma once

#include <cstdint>
#include <span>

#include "interaction/event_rows.h"
#include "select/value_rows.h"

namespace vn {

class TextBox;

// The Enter of a numeric box: the box is evaluated as a formula in place (a text that does not
// evaluate ends the key there) and its value runs the box's rows in order. Other keys only go
// through the formula filter.
void RunBoxEnter(Form1& f, TextBox* box, int& key, std::span<const EventRow<BoxEnter>> rows);

// The corner kinds whose x and y boxes take the lengths: the chamfer, the notch and the grooves.
bool corner_values(const Form1& f);

// The command-state tests that the Enter tables of several boxes share.
bool composing(const Form1& f);
bool nesting(const Form1& f);
bool hatching(const Form1& f);
bool dimensioning(const Form1& f);
bool writing_texts(const Form1& f);
bool writing_outlines(const Form1& f);
bool joining_points(const Form1& f);
bool placing_symbol(const Form1& f);
bool drawing_circles(const Form1& f);
// A transform mode is armed, other than by the grid array, which arms one only for its
// selection.
bool transforming(const Form1& f);

// No figure, offset, modify, dimension, transform or text command is armed: the boxes then
// belong to the one-sheet development when it is on.
bool no_command_kind(const Form1& f);
// With no command armed and the one-sheet development on, the boxes hold its values.
bool sheet_development_boxes(const Form1& f);
// The one-sheet development's counts from a typed value. Divisions: 48 above 1000, 4 below 1,
// else the value plus 1 lowered to a multiple of 4. Markings: 2 below 1, else the whole value
// lowered to an even number.
double sheet_division_count(double v);
std::int16_t sheet_marking_count(double v);

// The Enter of a box that takes one of the one-sheet development's counts: the count `rule`
// makes of the typed value goes into the member `count`, the box `box` shows it, and `next`
// moves the focus on.
template <auto count, auto rule, auto box, void (*next)(Form1&), class Event>
StepFlow sheet_count_step(Form1& f, Event& e) {
  f.*count = rule(e.value);
  value_keys::show(f.*box, f.*count);
  next(f);
  return StepFlow::kGoOn;
}

}  // namespace vn
