// Arming a command that shows value boxes: the boxes with their labels' captions and starting
// texts, the prompt and the box that takes the focus, given as one row of data.
#pragma once

#include <initializer_list>

namespace vn {

struct Form1;
class Label;
class TextBox;

// A value box a command shows, with its label (none: a box without one), the label's caption
// (none: the caption stays) and the box's starting text (none: the text stays).
struct ShownBox {
  TextBox* box;
  Label* label;
  const char* caption = nullptr;
  const char* text = nullptr;
};

// Shows the boxes in order, each with its label, caption and text.
void ShowBoxes(std::initializer_list<ShownBox> boxes);

// The arming of a drawing command: the command reset, the boxes (the y2 label in black, as
// another command may have coloured it), the prompt box at the width given as a fraction of the
// window's and the prompt, then the focus step (none: the focus stays where it is).
void ArmBoxes(Form1& f, std::initializer_list<ShownBox> boxes, double width, const char* prompt,
              void (*focus)(Form1&) = nullptr);

}  // namespace vn
