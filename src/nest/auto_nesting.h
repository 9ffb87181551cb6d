// Automatic nesting: the parts gathered from below the x axis, each a group of its own, placed
// on the sheet as often as its quantity text asks, and the run taken back again.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The edit commands' steps that the run copies and dissolves groups with; they lie above
// nesting, so the main window hands them in.
struct NestEditSteps {
  // The parallel copy of the selected set (offsets and count); false when it refuses.
  bool (*HeikouCopy)(Form1& f, double dx, double dy, std::int32_t count) = nullptr;
  // Every member of group Groopkk marked as pending.
  void (*GroopSentakSet)(Form1& f) = nullptr;
};
extern NestEditSteps NestEdit;

// The collection of the parts: fixed contours (outside the material records), group parts,
// then round and outline parts, each made a group. When nesting, a figure is the outermost
// outline or circle with everything drawn inside it (cut-outs, parts drawn in them), and what
// lies on the sheet already stays fixed. False when a group limit ended it (with its prompt in
// the box). `materials` collects for the material records: no fixed contours, no group parts,
// and every outline and circle as drawn.
bool NestBuhinShuushuu(Form1& f, bool materials);
// The plain cyan full circles below the x axis: state 5, each appended to EnAnaList.
void NestEnBuhinSet(Form1& f);
// The user groups owning a yellow solid line below the x axis, each as the rectangle of its
// extents (groups owning a cyan circle there are dissolved first).
void NestGroopBuhinSet(Form1& f);
// The first yellow line (from 1) whose state is g; 0 when none.
std::int32_t GroopKiiroSenKensaku(Form1& f, std::int32_t g);
// State b for every point, line and circle in state a, and for texts while nesting or
// composing.
void NestJoutaiOkikae(Form1& f, std::int32_t a, std::int32_t b);

// Places the working contour (group NestGroopBangou, centre NestCx, NestCy) and records it in
// `column`: pre-check, slide test, raster mark, group turned and moved. False when it found no
// place.
bool NestJidouOki(Form1& f, std::int32_t column);
// The size pre-check of the working contour against the sheet, turning it by the step of the
// rotation box until its extents fit; the contour stays at the last angle tried.
bool NestWakuHantei(Form1& f);
// 2 when the turned contour (widened by half the gap) fits the frame window (an outline sheet's
// narrowed by half the gap) both ways, 1 one way, 0 neither.
std::int32_t NestWakuSunpouHantei(Form1& f);
// The quantity of group g: the largest leading number above 1 of its texts, rounded; else 1.
std::int32_t NestKosuu(Form1& f, std::int32_t g);
// The quantity text of group g: with 0 counted down by one (when 2 or more), with a value above
// 0 rewritten to it (when 1 or more).
void NestKosuuMojiSet(Form1& f, std::int32_t g, std::int32_t value);

}  // namespace vn
