// The colour change with its undo record, the colour buttons, the background switch between
// black and white, and the black-and-white mode of monochrome copies.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// ---- the undo record of the last colour change
void IroHenkanKirokuStock(Form1& f, std::uint8_t kind, std::int32_t index, std::int32_t old_colour,
                          std::uint8_t old_line_type);
void IroHenkanKirokuClear(Form1& f);
// Replays the record from the oldest change; GenzaiIro is the same afterwards.
void IroHenkanModosu(Form1& f);

// ---- changes; each records the old colour and line type first, when it changes either
void SenIroHenkan(Form1& f, std::uint8_t line_type);  // line ZukeiNo
void EnIroHenkan(Form1& f, std::uint8_t line_type);   // circle or arc ZukeiNo
void SenIroOkikae(Form1& f, std::uint8_t line_type);  // redraw line ZukeiNo in GenzaiIro
void EnIroOkikae(Form1& f, std::uint8_t line_type);
void TenIroHenkan(Form1& f, std::int32_t i);
void JMojiIroHenkan(Form1& f, std::int32_t i);
// Every line and circle of state s (a whole group); leader lines keep their colour.
void JoutaiIroHenkan(Form1& f, std::int32_t s);
// Every line and arc of the current traced outline.
void LoopIroHenkan(Form1& f);

// ---- buttons and menu
// The colour button `index` 0..6 (red .. white): the current colour.
void cmdIro_GotFocus(Form1& f, std::int16_t index);
// "画面色（黒又は白）": switches the canvas between black and white, swapping white and black in
// the drawing.
void mnuGmenIro_Click(Form1& f);
// Enter and leave the black-and-white mode of a monochrome copy. Leaving it puts back the
// background the canvas had when the mode was entered (ShirokuroMaeHaikei).
void ShirokuroSet(Form1& f);
void ShirokuroModosu(Form1& f);

}  // namespace vn
