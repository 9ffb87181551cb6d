// The cutting path's part picks: a yellow closed outline or a cyan full circle picked as a part
// (outline/part_pick.h), its outline started for the lead-in and kept in the loop store, and what
// lies inside it collected and converted into the path; the semi-automatic and the manual clicks
// of the cutting path.
#pragma once

namespace vn {

struct Form1;
struct LoopElement;
struct MeasureSteps;

// The part whose yellow outline holds SenKouho(0) or EnKouho(0): kept as an outer contour and,
// unless grouping, nesting or composing takes it as it is, converted into the path.
void GaikeiLoopSet(Form1& f);
// The same part traced again from a stored outline's first element (a line or an arc).
void GaikeiLoopSetFrom(Form1& f, const LoopElement& first);
// The circular part whose outer contour is EnKouho(0), the only entry of the circle list.
void EnAnaLoopSet(Form1& f);
// Collects the picked part's inside and builds the path of it, with the command's lead-in
// (NcAproachNagasa, read by TypedLeadIn when the command began).
void NcHenkan(Form1& f);
// A semi-automatic cutting-path click at (x, y).
void NcKrick(Form1& f, double x, double y);
// A manual cutting-path click at (x, y): the picks, then the dispatcher.
void LoopKrickJunbi(Form1& f, double x, double y);
// Chooses the manual path step by the candidates and the point search of the click.
void TedouNcBunki(Form1& f);
inline void NcTedouKrick(Form1& f) { TedouNcBunki(f); }

// The two steps a part's conversion ends with: the path built from the stores and the collected
// lists, and the path drawn. A test may put its own in their place (to make a build fail, or to
// draw the whole path each time) and puts these back.
struct ConversionSteps {
  void (*build)(Form1& f) = nullptr;
  void (*show)(Form1& f) = nullptr;
};
ConversionSteps& conversion_steps();

// The picks the area command measures with (outline/measure.h): the cutting path's stores
// emptied, a part picked by its outline or its circle with the holes inside it collected.
const MeasureSteps& CuttingPathMeasureSteps();

}  // namespace vn
