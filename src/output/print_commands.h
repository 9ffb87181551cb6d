// The print commands of the main window and the copies dialog.
#pragma once

#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;

// Prepares one copy of a print run (the command reset, the printer status, the print-range
// frame when none is shown) and asks whether the range is right; true on Yes.
bool InsatuKakunin(Form1& f);

// The copies dialog: a number typed into one box and the window closed.
struct FormPMaisu : DialogWindow {
  explicit FormPMaisu(Form1& owner);
  Label* Label1 = nullptr;
  TextBox* TextP = nullptr;
};
void Form_Load(FormPMaisu& d);
void Form_Unload(FormPMaisu& d);
void TextP_GotFocus(FormPMaisu& d);
void TextP_KeyPress(FormPMaisu& d, int& key_ascii);

// The number of copies a typed text asks for: the number rounded to a whole one, halves to the
// even neighbour; `keep` for a text that is no number or lies outside 16 bits.
std::int16_t CopiesOfText(const std::string& text, std::int16_t keep);

}  // namespace vn
