// Arming a command that shows value boxes: the boxes with their labels' captions and starting
// texts, the prompt and the box that takes the focus, given as rows of data.
#pragma once

#include <initializer_list>

namespace vn {

struct Form1;
class Label;
class TextBox;

// One value box an arming shows: the box, its label (none: a box without one), the label's
// caption (none: the caption stays) and the box's starting text (none: the text stays). The
// controls are named as members of the main window, so that a table of rows can be a constant.
struct ArmedBox {
  TextBox* Form1::*box = nullptr;
  Label* Form1::*label = nullptr;
  const char* caption = nullptr;
  const char* text = nullptr;
};

// Shows the boxes in order, each with its label, caption and text; a row without a box ends the
// list (the unused rows of a fixed-size table).
void ShowBoxes(Form1& f, const ArmedBox* first, const ArmedBox* last);
inline void ShowBoxes(Form1& f, std::initializer_list<ArmedBox> boxes) {
  ShowBoxes(f, boxes.begin(), boxes.end());
}

// The arming of a drawing command: the command reset, the boxes (the y2 label in black, as
// another command may have coloured it), the prompt box at the width given as a fraction of the
// window's and the prompt, then the focus step (none: the focus stays where it is).
void ArmBoxes(Form1& f, std::initializer_list<ArmedBox> boxes, double width, const char* prompt,
              void (*focus)(Form1&) = nullptr);

}  // namespace vn
