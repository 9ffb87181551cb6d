// Marked-set services the window selection ends with, standing in until the selection core's
// own versions are merged (see PENDING.md); their definitions then replace these.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Ends a window selection of pending entities (blank, ungroup or highlight); does nothing yet.
void Joutai3Sentak(Form1& f, std::uint8_t a);
// Highlights the selected set; does nothing yet.
void Joutai2SentakIro(Form1& f);
// Returns every selected mark (2 and 2001..2999) of the four tables to plain. The stand-in
// changes the state codes only; the core's version also redraws what it changes.
void Joutai2Modosu(Form1& f);
// Settles the selected set at the start of the stretch frame; does nothing yet.
void Joutai2Kakutei(Form1& f);

}  // namespace vn

namespace vn {

// Appends the first line candidate to the edit-line list with the point; does nothing yet.
void Senhozon2Stock(Form1& f, double x, double y);
// Draws line n in the colour; does nothing yet.
void SenIroPrint(Form1& f, std::int32_t n, std::int32_t colour);

}  // namespace vn
