// The text commands: texts (MojiMode 1), text strokes (MojiMode 2) and, through the text box,
// pictures. Their arming, their canvas press, their value-box rows and the function keys of the
// text command.
#pragma once

#include <cstdint>

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// ---- arming
void OptTEXT_GotFocus(Form1& f);
void OptMoji_GotFocus(Form1& f);
// The boxes that the texts and the leader show: the height (a sixtieth of the view's width),
// the width ratio 1, the colour box with the given colour number and its label in the given
// colour, the text box; and the prompt with the given text.
void show_text_boxes(Form1& f, std::int32_t label_colour, const char* colour, const char* text);

// ---- the canvas press: the middle button sets the origin at the click, the left button at the
// snapped point or picks the text under it, the right button makes strokes or shows a picture.
StepFlow text_block(Form1& f, MouseDownPress& p);

// ---- value-box rows (v: the typed value); true when the row ends the box's chain
void text_x_row(Form1& f);               // texts: the height typed, on to the width ratio
void outline_x_row(Form1& f, double v);  // strokes: the font size, 1 to 1000000
void outline_y_row(Form1& f);            // strokes: the width ratio typed, on to the text
void text_y_row(Form1& f);               // texts: the width ratio typed, on to the angle
bool text_y2_row(Form1& f);              // texts: the colour typed, the box stays
// The colour box of the texts and the leader takes one digit, the colour number 0 to 7 shown
// by the label's colour; another key puts 4 back. Enter goes on to the text box.
void text_colour_key(Form1& f, int& key);
void text_colour_enter(Form1& f, int& key);
// The colour of the label Lbly2 for a colour number 0..7; other numbers leave it.
void MojiIroBangouSet(Form1& f);

// ---- the text box TextMoji: Enter places what it holds, F5 encircles it
void text_moji_row(Form1& f);     // texts: every line of the box as a text of its own
void outline_moji_row(Form1& f);  // strokes: the text as strokes at the marked origin
void text_f5_key(Form1& f);       // texts: the box's text inside a circle

// ---- keys
// Ctrl with the strokes command: digits are drawn in the single-stroke font.
void outline_ctrl_key(Form1& f);
// F1 to F6 while a text is armed.
void KeyTextCommand(Form1& f, int key);
// Keeps the text of TextMoji in TextMojiHozon when it is more than blanks.
void TextMojiKrok(Form1& f);
// Moves the current text origin by (dx, dy), marks it, shows it and focuses TextMoji.
void MojiIchiIdou(Form1& f, float dx, float dy);
// One (n 1) or two (n 2) underlines below the text placed last, at text height h.
void MojiKasenStock(Form1& f, float h, std::uint8_t n);
// A frame of four lines about the text placed last, at text height h.
void MojiWakuStock(Form1& f, float h);
// Stores the line (x1, y1)-(x2, y2) turned about (cx, cy) by a degrees.
void MojiSenStock(Form1& f, float cx, float cy, float x1, float y1, float x2, float y2, float a);

}  // namespace vn
