// The printer set-up: the set-up dialog, the kept settings put back before every use of the
// printer, and the sheet measured in whole millimetres with the paper's name.
#pragma once

#include <cstdint>
#include <string>

namespace vn {

struct Form1;

// The printer set-up dialog, showing the current printer's settings; true when the user
// confirmed and the choice was applied to the printer.
bool PrinterSetteiDlg(Form1& f);
// Makes the printer of that name (letter case aside) current, then applies the paper,
// orientation and bin to whichever printer is current; true when the named one is.
bool PrinterSentak(Form1& f, const std::string& name, std::int16_t paper, std::int16_t orientation,
                   std::int16_t bin);
// Puts the kept settings back.
void PrinterSetteiModosu(Form1& f);
// Measures the current sheet into YoushiOffsetX ... YoushiShitaYohaku.
void YoushiSokutei(Form1& f);
// Measures the sheet, sets InsatuHaba and InsatuTakasa, and gives the paper's name.
std::string YoushiSizeMei(Form1& f);
// The name users know a paper code by; empty for a code without one.
std::string PaperName(int code);

}  // namespace vn
