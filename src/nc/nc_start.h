// The start of the cutting path on a traced outline, and the manual cutting-path steps, which
// append one clicked figure at a time to the cutting path.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Chooses the start element of LoopGenzai for the lead-in (NcKaishiHantei) and rotates the list
// to begin there (LoopGenzaiKaiten).
void NcKaishiSet(Form1& f);
// The start element: on a closed loop the picked line (else arc) into NcKaishiBangou; an open
// chain that ends with the picked element is reversed; a single element is turned to start at
// the end nearer the click.
void NcKaishiHantei(Form1& f);
// LoopGenzai rotated left by NcKaishiBangou places.
void LoopGenzaiKaiten(Form1& f);

// The steps of the manual mode for the figure under the click: a yellow outline, a green inner
// outline, a cyan outer circle, a green hole, a magenta marking circle or chain, a punch point.
// Each appends its elements to the cutting path and draws the path again.
void NcLoopPathSet(Form1& f);
void NcNaikeiPathSet(Form1& f);
void NcGaikeiEnPathSet(Form1& f);
void NcAnaEnPathSet(Form1& f);
void NcKegakiEnPathSet(Form1& f);
void NcKegakiLoopPathSet(Form1& f);
void NcPunchTenSet(Form1& f);
// A rapid move to the raw click point (the middle button of the manual and semi-automatic modes).
void NcPathIdouStock(Form1& f, float x, float y);

}  // namespace vn
