// The copy step of manual placement: the clicked part copied in place as a new group.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The copy step of manual placement for the outline traced into stored loop 0: the outline
// selected, every other plain entity too (the trace has set aside what lies outside it), all
// copied once in place as the new group NestGroopBangou (= Groopkk). Figure composition keeps
// the copy where it is; nesting then searches a place for it.
void NestTeLoopSet(Form1& f);
// The in-place copy of the selected set that the copy step makes (the edit commands' parallel
// copy, which lies above nesting; the main window hands it in).
using NestCopyStockStep = void (*)(Form1& f, double dx, double dy, std::int32_t count,
                                   std::int16_t mode);
extern NestCopyStockStep NestCopyStock;
void NestGroopKa(Form1& f);
void NestSentakSet(Form1& f);
void Joutai7Kesu(Form1& f);
void NestGroopBangouSet(Form1& f);
// The first placement of the copy on the sheet.
void NestTeOkiKaishi(Form1& f);
// The manual placement of the cyan full circle taken as round hole 0.
void NestTeEnSet(Form1& f);
// The part-table column that holds the contour of the manual copy of group g (the one added
// last for g); -1 when none does.
std::int32_t NestGroopColumn(Form1& f, std::int32_t g);
// The table column and the raster cells of the manual copy of group g freed; parts placed
// earlier under the same number keep theirs.
void NestTeKaijo(Form1& f, std::int32_t g);

}  // namespace vn
