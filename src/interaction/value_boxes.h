// The prompt box Text1 and the labelled value boxes of the main window: their default sizes,
// the hiding of every box by the command reset and the groups the command buttons show.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;
class Control;

// Text1 at the top left corner, 0.048 of the inner height tall, width as a fraction of the
// inner width (0.22 by default).
void Text1Haba(Form1& f, double width_fraction);
void Text1Kakudai(Form1& f);  // width 0.32
void Text1Haba30(Form1& f);   // width 0.3
// TextMoji at left 0.08, top 0.0467, height 0.0225, width as a fraction of the inner width.
void TextMojiHaba(Form1& f, double width_fraction);

// Hides every value box and its label (Lbly2's caption goes back to black).
void NyuryokuBoxKakusu(Form1& f);

// Lbly2's caption in the colour a text will be drawn in: a light colour on black, as on the
// canvas, a dark one on the form's face, so that white or yellow stays readable on the form.
void Lbly2Colour(Form1& f, std::int32_t colour);

// Show groups: they only make controls visible, never change a caption.
void HyoujiXY(Form1& f);
void HyoujiXYXY2(Form1& f);
void HyoujiXYR(Form1& f);
void HyoujiXYK(Form1& f);
void Hyouji6(Control* a, Control* b, Control* c, Control* d, Control* e, Control* g);
void Hyouji8(Control* a, Control* b, Control* c, Control* d, Control* e, Control* g, Control* h,
             Control* i);

}  // namespace vn
