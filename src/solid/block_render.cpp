// The two block renderers: BLOCK0DRAW draws a solid in its own colour and stores its projection
// with the solid's state code; Block3DIroPrint draws it in the caller's colour and stores
// nothing. Both dispatch on the block type in the same order.
#include "platform/error_trap.h"
#include "solid/projection.h"
#include "solid/solid_display.h"
#include "model/stores.h"
#include "state/form1.h"

namespace vn {

namespace {

// What a branch does with each edge and point mark: draw it in `colour` and, when storing,
// store it for block n as well.
struct Pen {
  Form1& f;
  int n;
  bool store;
  std::int32_t colour;
  int style;

  void edge(int p, int q) {
    const Block3DRecord& b = f.Block3DTable[n];
    const Block3DPoint& a = b.Chouten[p];
    const Block3DPoint& e = b.Chouten[q];
    Block3Dprint(f, a.X, a.Y, a.Z, e.X, e.Y, e.Z, colour, style);
    if (store)
      Block3D5000Stock(f, a.X, a.Y, a.Z, e.X, e.Y, e.Z, colour, style,
                       static_cast<std::uint8_t>(n));
  }
  void point_mark(int p) {
    const Block3DPoint& v = f.Block3DTable[n].Chouten[p];
    const double x = v.X, y = v.Y, z = v.Z;
    const double at[3][2] = {{-x, -y}, {-x, z}, {z, -y}};
    for (const auto& a : at) Ten3DPrint(f, a[0], a[1], colour);
    if (store)
      for (const auto& a : at) Ten5000Stock(f, a[0], a[1], static_cast<std::uint8_t>(n));
  }
};

// The branches of the types whose wireframes are drawn here; the others draw nothing yet.
void render(Form1& f, int n, Pen& pen) {
  Block3DRecord& b = f.Block3DTable[n];
  // Pipes draw every s-th generator of their rims only.
  const int s = b.ChoutenKazu < 14 ? 1 : 4;
  (void)s;
  switch (b.Kata) {
    case 10:
      if (!pen.store && b.Chouten[1].X == 0 && b.Chouten[1].Y == 0 && b.Chouten[1].Z == 0) {
        b.Joutai = 0;  // a point block at the origin is a left-over: freed, not drawn
        return;
      }
      if (pen.store) f.PenIro = b.Iro;
      pen.point_mark(1);
      return;
    case 11:
      if (pen.store) f.PenIro = b.Iro;
      pen.edge(1, 1001);
      return;
    case 9:
    case 7:
    case 12:
    case 3:
    case 1:
    case 2:
    case 5:
    case 6: return;
    default: return;  // no other type is drawn on the canvas
  }
}

}  // namespace

void BLOCK0DRAW(Form1& f, std::uint8_t n) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("BLOCK0DRAW  "), [&] {
    const Block3DRecord& b = f.Block3DTable[n];
    Pen pen{f, n, true, b.Iro, b.SenShu};
    render(f, n, pen);
  });
}

void Block3DIroPrint(Form1& f, int n, std::int32_t colour) {
  const Block3DRecord& b = f.Block3DTable[n];
  Pen pen{f, n, false, colour, b.SenShu};
  render(f, n, pen);
}

}  // namespace vn
