// Text turned into drawing geometry, so that lettering can be cut like any other outline: the
// characters of TextMoji at the text origin (MojiX, MojiY), either in the built-in stroke font
// (one polyline per character on a 4 x 8 grid, stored as lines) or as the outline of the main
// window's font (lines, and the curved pieces as chains of three-point arcs).
#pragma once

#include <string>

namespace vn {

struct Form1;

// Converts TextMoji with the height in Textx and the width factor GaikeiHabaHi; the stroke font
// when MojiCtrlFlag is set (Ctrl while the command is armed), else the font outline. Every
// character advances MojiX (a blank neither draws nor advances). MojiCtrlFlag is off afterwards.
void MojiSenka(Form1& f);

// One character's outline in the main window's font ("ＭＳ Ｐ明朝" when none) at the height in
// Textx, at the text origin; returns its advance in drawing units (the width factor applied).
// Draws nothing without a canvas or an outline.
double MojiGaikeiSenka(Form1& f, const std::string& character);

// One quadratic piece from (ax, ay) with control point (bx, by) to (cx, cy), as seven arcs
// through fifteen samples (a line where an arc is refused).
void NijiBezierEnko(Form1& f, double ax, double ay, double bx, double by, double cx, double cy);

// The stroke-font glyph of a character code (0..95): comma-separated grid points ended by 99;
// "99" alone for a code without a glyph, and for every other code.
const char* SenMojiGlyph(int code);

}  // namespace vn
