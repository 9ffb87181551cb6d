// The two block renderers: BLOCK0DRAW draws a solid in its own colour and stores its projection
// with the solid's state code; Block3DIroPrint draws it in the caller's colour and stores
// nothing. Both dispatch on the block type in the same order.
#include "base/runtime_error.h"
#include "platform/error_trap.h"
#include "solid/solid_display.h"
#include "solid/wire_pen.h"
#include "state/form1.h"

namespace vn {

namespace {

// The branches in the order the types are tested; a type without a branch draws nothing.
// `entry` is the table's record the pen draws (none for a probe).
void render(WirePen& pen, Block3DRecord* entry) {
  const Block3DRecord& b = pen.block();
  switch (b.Kata) {
    case BlockKata::Point:
      if (!pen.storing() && entry != nullptr && b.Chouten[1].X == 0 && b.Chouten[1].Y == 0 &&
          b.Chouten[1].Z == 0) {
        // A point block at the origin is a left-over: freed, not drawn.
        entry->Joutai = Block3DJoutai::Free;
        return;
      }
      pen.ordinary();
      pen.stored_mark(1);
      return;
    case BlockKata::Sphere: DrawSphereWire(pen); return;
    case BlockKata::Elbow: DrawElbowWire(pen); return;
    case BlockKata::Line:
      pen.ordinary();
      pen.edge(1, kLineEndSlot);
      return;
    case BlockKata::SurfaceGrid: DrawMeshWire(pen); return;
    case BlockKata::Polyline: DrawCurveWire(pen); return;
    case BlockKata::Plate:
    case BlockKata::ThickPlate: DrawPlateWire(pen); return;
    case BlockKata::Pipe: DrawThinPipeWire(pen); return;
    case BlockKata::ThickPipe: DrawThickPipeWire(pen); return;
    default: return;  // no other type is drawn on the canvas
  }
}

}  // namespace

void BLOCK0DRAW(Form1& f, std::uint8_t n) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("BLOCK0DRAW  "), [&] {
    WirePen pen(f, n, true, f.Block3DTable[n].Iro);
    render(pen, &f.Block3DTable[n]);
  });
}

void Block3DIroPrint(Form1& f, int n, std::int32_t colour) {
  WirePen pen(f, n, false, colour);
  render(pen, &f.Block3DTable[n]);
}

bool WireWithinSlots(const Block3DRecord& b) {
  WirePen probe(b);
  try {
    render(probe, nullptr);
  } catch (const RuntimeError& e) {
    if (e.number == kErrIndexOutOfRange) return false;
    throw;
  }
  return true;
}

}  // namespace vn
