// Orientation, extents and start element of a traced loop (LoopGenzai): counter-clockwise for
// machines that cut so (NcTokeiFlag 0), clockwise for the others (-1), beginning next to the
// rightmost (leftmost) point; open chains in left-to-right order; the smallest enclosing
// rectangle of a loop.
#pragma once

namespace vn {

struct Form1;

// After a trace: orients a closed loop for the machine direction and picks its first element;
// orders an open chain.
void LoopHoukouSet(Form1& f);
// The counter-clockwise orientation of the outer-contour check.
void GaikeiLoopHoukouSet(Form1& f);
// A picked closed loop oriented counter-clockwise, kept in LoopHozonList and highlighted.
void LoopSentakuHozon(Form1& f);

void LoopMukiHantei(Form1& f);
void LoopMukiHanteiTokei(Form1& f);
void LoopMukiHanten(Form1& f);
void LoopHanten(Form1& f);
void RenzokuHanten(Form1& f);
inline void LoopGyakuJun(Form1& f) { LoopHanten(f); }
void RenzokuHoukouSet(Form1& f);
void LoopKaishiEnKaihi(Form1& f);
void LoopKaishiMigiSen(Form1& f);
void LoopKaishiHidariSen(Form1& f);

// Extents of the loop in the frame turned counter-clockwise by `angle` degrees into HaniXmax ..
// HaniYmin, with the positions and arc flags of the x extremes.
void LoopMinMax(Form1& f, double angle);
// Extents of an open chain in the drawing frame.
void RenzokuMinMax(Form1& f);
// Rotates LoopGenzai left by the rotation count of the machine direction.
void LoopYousoOkuri(Form1& f);
// The rectangle of least area about the traced loop, turned in 1-degree steps: its four sides
// stored, its angle and area written into the prompt box.
void LoopShikakuKakomi(Form1& f);
// The clicked entity (Senhozon or Enhozon slot 0) becomes the first element of the kept loop.
void LoopKaishiSet(Form1& f);

}  // namespace vn
