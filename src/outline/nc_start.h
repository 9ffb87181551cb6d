// The start of the cutting path on a traced outline, and the manual cutting-path steps, which
// append one clicked figure at a time to the cutting path.
#pragma once

namespace vn {

struct Form1;

// Chooses the start element of LoopGenzai for the lead-in and rotates the list to begin there
// (the loop keeps the start its orientation gave it until then).
void NcKaishiSet(Form1& f);

// One path step of the manual mode for the figure under the click: a yellow outline, a cyan
// outer circle, a green hole or inner contour, a magenta marking circle or loop, a punch point.
void NcLoopPathSet(Form1& f);
void TedouNcGaikeiEnSet(Form1& f);
void TedouNcMidoriEnSet(Form1& f);
void TedouNcMidoriLoopSet(Form1& f);
void TedouNcMurasakiEnSet(Form1& f);
void TedouNcMurasakiLoopSet(Form1& f);
void TedouNcTenSet(Form1& f);

}  // namespace vn
