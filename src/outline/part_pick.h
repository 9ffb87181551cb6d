// The part pickers of the cutting path: a yellow closed outline or a cyan full circle picked as
// a part's outer contour, the inside of it told apart from the rest of the drawing (every other
// plain entity set aside in state 6), and the part converted into the path.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;
struct LoopElement;

// Inside the circle EnKouho(0): every plain entity -> 6, what lies within the circle -> 1.
void EnNaiSentak(Form1& f);
// Inside the traced outline LoopGenzai: the same by the four-ray point test.
void LoopNaiSentak(Form1& f);
// Whether a point one unit away from (x, y) diagonally lies inside the outline.
bool LoopKinbouHantei(Form1& f, double x, double y);
// The four-ray test of (x, y) against LoopGenzai into KousaHoukouSu (4 = inside); returns it.
std::uint8_t LoopTenHantei(Form1& f, double x, double y);

// The part whose yellow outline holds SenKouho(0) or EnKouho(0).
void GaikeiLoopSet(Form1& f);
// The same part traced again from a stored outline's first element (a line or an arc).
void GaikeiLoopSetFrom(Form1& f, const LoopElement& first);
// The circular part whose outer contour is EnKouho(0).
void EnAnaLoopSet(Form1& f);
// Collects the picked part's inside and builds the path of it.
void NcHenkan(Form1& f);
// A semi-automatic cutting-path click at (x, y).
void NcKrick(Form1& f, double x, double y);
// A manual cutting-path click at (x, y): the picks, then the dispatcher.
void LoopKrickJunbi(Form1& f, double x, double y);
// Chooses the manual path step by the candidates and the point search of the click.
void TedouNcBunki(Form1& f);
inline void NcTedouKrick(Form1& f) { TedouNcBunki(f); }

}  // namespace vn
