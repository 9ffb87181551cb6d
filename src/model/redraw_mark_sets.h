// The group-member mark sets (selected members 2001..2999, new or picked members 3001..3199),
// the settling of new lines, and the routines that drop marks no decision is pending for.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

void Groop3000Kirikae(Form1& f);
void Groop3000White(Form1& f);
void Groop3000Print(Form1& f);
void Groop3000Kakutei(Form1& f);
void Groop2000Kirikae(Form1& f);
void Groop2000White(Form1& f);
void Groop2000Print(Form1& f);
void Groop2000Kakutei(Form1& f);
// Settles the new lines by Sen3Flag: shown become plain, blanked are erased; Sen3Flag 0.
void Sen3Kakutei(Form1& f);
// Returns to plain the marks of every table whose set has no display decision.
void JoutaiZenKakutei(Form1& f);
// Returns every selected mark (2 and 2001..2999) of the four tables to plain.
void Joutai2Modosu(Form1& f);
// Draws every line, point, circle and text of state g in the background colour.
void GroopBackPrint(Form1& f, std::uint8_t g);
// Erases every line and point of the projection of solid n (state 5000 + n).
void Zukei5000Kesu(Form1& f, std::uint8_t n);

// The displays of the marked sets: new (state 3) lines, circles and arcs, points and texts in
// their own colours, selected (state 2) ones in the selection colour (points in white).
void Sen3Print(Form1& f);
void En3Print(Form1& f);
void Ten3Print(Form1& f);
void Moji3Print(Form1& f);
void Sen2Print(Form1& f);
void En2Print(Form1& f);
void Ten2Print(Form1& f);  // the selected points in white
void Moji2Print(Form1& f);

// The picked-line and picked-circle lists on the canvas: in the selection colour, or blanked.
void SenhozonSentakIro(Form1& f);
void Senhozon2SentakIro(Form1& f);
void EnWhite(Form1& f);  // circle GenzaiEn in the background colour, blanked flag set
void EnhozonWhite(Form1& f);
void EnhozonSentakIro(Form1& f);
void Enhozon2SentakIro(Form1& f);

// Redraws every circle or arc, point, line and text of group g (10 and above) in its own colour.
void GroopPrint(Form1& f, std::int32_t g);

}  // namespace vn
