// The part pick: a yellow closed outline or a cyan full circle picked as a part's outer contour,
// and the inside of it told apart from the rest of the drawing (every other plain entity set
// aside in state 6), for the step its caller hands it: the cutting path converts the part,
// grouping, nesting and composing take it as it is.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Inside the circle EnKouho(0): every plain entity -> 6, what lies within the circle -> 1.
void EnNaiSentak(Form1& f);
// Inside the traced outline LoopGenzai: the same by the four-ray point test.
void LoopNaiSentak(Form1& f);
// Whether a point one unit away from (x, y) diagonally lies inside the outline.
bool LoopKinbouHantei(Form1& f, double x, double y);
// The four-ray test of (x, y) against LoopGenzai into KousaHoukouSu (4 = inside); returns it.
std::uint8_t LoopTenHantei(Form1& f, double x, double y);

// What the caller of a part pick does with the part. `keep` runs on the traced and oriented
// outline (or with the circle picked) before its inside is told apart;
// `take` runs with the inside plain (state 1) and the rest of the drawing set aside (state 6),
// which is plain again after it. Without `take` the set-aside is left to the caller.
struct PartSteps {
  void (*keep)(Form1& f) = nullptr;
  void (*take)(Form1& f) = nullptr;
};

// The part whose yellow outline holds SenKouho(0) or EnKouho(0): traced, oriented for the
// machine's direction and handed to the steps. An outline that does not close says so in the
// prompt and reaches no step.
void PickOutlinePart(Form1& f, const PartSteps& steps);
// The circular part whose outer contour is EnKouho(0).
void PickCirclePart(Form1& f, const PartSteps& steps);

}  // namespace vn
