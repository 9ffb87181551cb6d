// The hexagon bolt's window: three boxes for the nominal diameter, the nominal length and the
// thread length, which take numbers and formulas and hand their leading numbers to SteelSection
// whenever the window closes.
#pragma once

#include "platform/controls.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;

struct FormBolt : DialogWindow {
  explicit FormBolt(Form1& owner);
  Label* LabelD = nullptr;
  TextBox* TextD = nullptr;  // nominal diameter
  Label* LabelL = nullptr;
  TextBox* TextL = nullptr;  // nominal length
  Label* LabelS = nullptr;
  TextBox* TextS = nullptr;  // thread length
};

// Fills the boxes from SteelSection and puts the focus in the diameter box.
void Form_Load(FormBolt& w);
// The key filter (digits and * + , - . / and control codes pass), and Enter: the box's formula
// evaluated in place, then the focus on the next box, round to the first.
void TextD_KeyPress(FormBolt& w, int& key_ascii);
void TextL_KeyPress(FormBolt& w, int& key_ascii);
void TextS_KeyPress(FormBolt& w, int& key_ascii);
// The focus on a box with its whole text selected.
void TextDSentaku(FormBolt& w);
void TextLSentaku(FormBolt& w);
void TextSSentaku(FormBolt& w);
// The number each box's text begins with into its field (0 for none): a formula not confirmed
// with Enter gives only its leading number.
void Form_Unload(FormBolt& w);

}  // namespace vn
