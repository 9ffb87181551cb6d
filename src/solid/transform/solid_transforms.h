// Moving, turning, mirroring, scaling and recolouring the solids of the block array, beside the
// procedures their callers reach through solid/solid_turn.h, solid/solid_display.h and
// solid/solid_step.h.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Whether the canvas point (x, y) lies in a view region (or on an axis): Ryouiki3DFlag -1 and
// KaitenChuusinX, KaitenChuusinY := (x, y); in the upper-right quarter Ryouiki3DFlag 0 and the
// centre stays.
void Ryouiki3DKrickHantei(Form1& f, double x, double y);
// Every shown solid 1..100 (state 1) becomes selected (state 2).
void Block3DZenSentak(Form1& f);
// Solid a - 5000 with all its projection lines and points takes the current colour, and the
// solid and its lines the canvas line type; the solid is drawn again.
void Block3DIroHenkou(Form1& f, std::int32_t a);
// The solid the last point search found (Senhozon3D slot 0) takes the current colour and is
// drawn in it; its stored projection keeps its colour until it is next stored.
void KrickBlockIroSet(Form1& f);

}  // namespace vn
