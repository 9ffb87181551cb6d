// The value boxes' shared steps live in interaction/value_rows.h; this file wires the boxes.
#pragma once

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

}  // namespace vn
