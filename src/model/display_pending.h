// Drawing-model services the file commands call that are not built yet: the extents of the
// whole drawing and the redraws. Each does nothing yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// The extents of the whole drawing into HaniXmax, HaniYmax, HaniXmin, HaniYmin (maxima from
// -10,000,000, minima from 10,000,000) and HaniAri.
void ZentaiHani(Form1& f);
// Draws every drawable entity.
void ZukeiZenPrint(Form1& f);
// The full persistent redraw of the canvas.
void SaigaZen(Form1& f);
// Clears the canvas and redraws it.
void SaigaCls(Form1& f);
// The zoom to the whole drawing (the button "全体").
void cmdall_Click(Form1& f);

}  // namespace vn
