// What every value box's Enter shares and what the commands' value rows use: the key filter,
// the evaluation in place, reading the boxes and writing the prompt.
#pragma once

#include <string>

namespace vn {

struct Form1;
class TextBox;

namespace value_keys {

// Runs the formula key filter on the key; true when what is left is Enter, which is then
// swallowed (set to 0).
bool enter_pressed(TextBox* box, int& key);

// Copies the box text into SuusikiKekka and evaluates it in place. A number is written back
// into the box and gives true. A text that does not evaluate stays in the box as typed, whole
// selected for correcting, and gives false: the chain then does nothing, so nothing stored or
// marked so far is touched.
bool evaluate(Form1& f, TextBox* box);

// SuusikiKekka as a number (0 when it holds no number).
double value(const Form1& f);
// The number a box's text begins with (0 for none or no box).
double number(const TextBox* box);
bool empty(const TextBox* box);
// A number as the boxes show it: five decimals, as a typed value is left (BoxNumberText).
void show(TextBox* box, double v);
void show(TextBox* box, const std::string& text);
// The prompt line (Text1) shows the text; nothing while the window has no prompt line.
void prompt(Form1& f, const std::string& text);

// a less whole multiples of m: the quotient from the rounded value, its fraction dropped.
// Values too large for a 32-bit quotient use the floating-point remainder instead of failing.
double less_whole_turns(double a, double m);

// The typed point: the numbers in the x and y boxes.
double typed_x(const Form1& f);
double typed_y(const Form1& f);

// A typed point becomes the base point of the line commands (as a marked click does).
void set_base_point(Form1& f, double x, double y);
// The scratch point := the typed point, then marked like a clicked point.
void mark_typed_point(Form1& f);

}  // namespace value_keys
}  // namespace vn
