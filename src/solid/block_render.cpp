// The two block renderers: BLOCK0DRAW draws a solid in its own colour and stores its projection
// with the solid's state code; Block3DIroPrint draws it in the caller's colour and stores
// nothing. Both dispatch on the block type in the same order.
#include "platform/error_trap.h"
#include "solid/solid_display.h"
#include "solid/wire_pen.h"
#include "state/form1.h"

namespace vn {

namespace {

// The branches in the order the types are tested; a type without a branch draws nothing.
void render(Form1& f, int n, WirePen& pen) {
  Block3DRecord& b = f.Block3DTable[n];
  switch (b.Kata) {
    case BlockKata::Point:
      if (!pen.storing() && b.Chouten[1].X == 0 && b.Chouten[1].Y == 0 && b.Chouten[1].Z == 0) {
        b.Joutai =
            Block3DJoutai::Free;  // a point block at the origin is a left-over: freed, not drawn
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
    render(f, n, pen);
  });
}

void Block3DIroPrint(Form1& f, int n, std::int32_t colour) {
  WirePen pen(f, n, false, colour);
  render(f, n, pen);
}

}  // namespace vn
