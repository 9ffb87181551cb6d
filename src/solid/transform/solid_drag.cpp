// The free drag of the selected solids (the 3D move-rotate): its inverting preview, the move made
// permanent, and what the command reset does with a drag still pending.
#include "interaction/band_pen.h"
#include "model/redraw_mark_sets.h"
#include "platform/surface.h"
#include "solid/kernel/vertex_point.h"
#include "solid/solid_display.h"
#include "solid/solid_step.h"
#include "solid/solid_turn.h"
#include "solid/transform/region_motion.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kDragImage = 250;

// The drag acts in the region where it started, whatever region the cursor is in now.
ViewRegion drag_region(const Form1& f) { return ViewRegionOf(f.IdouKijunX, f.IdouKijunY); }

bool marker_in_use(const Form1& f, int slot) { return f.BatuTenFlag[slot] != BatuTenFlag::Free; }

void cursor_preview(Form1& f) {
  Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

}  // namespace

void Block3DDragPrint(Form1& f, double cx, double cy, double dx, double dy, double angle) {
  BandDrawMode(f, kDrawModeNotMergePen);
  const ViewRegion r = drag_region(f);
  Block3DArray& t = f.Block3DTable;
  for (int i = 1; i <= kLastUserBlock; ++i) {
    if (t[i].Joutai != Block3DJoutai::Selected) continue;
    Block3DRecord& image = t[kDragImage];
    image = t[i];
    for (int j = 1; j <= 2000; ++j)
      set_slot(image.Chouten[j], RegionMotion(r, slot_point(t[i].Chouten[j]), cx, cy, dx, dy, angle));
    Block3DIroPrint(f, kDragImage, f.PenIro);
  }
  BandDrawMode(f, kDrawModeCopyPen);
}

void Block3DDragIdou(Form1& f, double cx, double cy, double dx, double dy, double angle) {
  BandDrawMode(f, kDrawModeCopyPen);
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Rest;
  const ViewRegion r = drag_region(f);
  for (int i = 1; i <= kLastUserBlock; ++i) {
    Block3DRecord& b = f.Block3DTable[i];
    if (b.Joutai != Block3DJoutai::Selected) continue;
    b.Joutai = Block3DJoutai::Shown;
    for (int j = 1; j <= 2000; ++j)
      set_slot(b.Chouten[j], RegionMotion(r, slot_point(b.Chouten[j]), cx, cy, dx, dy, angle));
    ++f.HenkouKaunta;
    Zukei5000Kesu(f, static_cast<std::uint8_t>(i));
    BLOCK0DRAW(f, static_cast<std::uint8_t>(i));
  }
}

void Idou3DSakiPrint(Form1& f) {
  Block3DDragPrint(f, f.Idou3DSakiX, f.Idou3DSakiY, f.Idou3DSakiX - f.IdouKijunX,
                   f.Idou3DSakiY - f.IdouKijunY, f.Idou3DSakiKaku);
}

void Idou3DSakiIdou(Form1& f) {
  Block3DDragIdou(f, f.Idou3DSakiX, f.Idou3DSakiY, f.Idou3DSakiX - f.IdouKijunX,
                  f.Idou3DSakiY - f.IdouKijunY, f.Idou3DSakiKaku);
}

void Idou3DKaitenKettei(Form1& f) {
  // Both previews go before the move is made at the fixed target.
  cursor_preview(f);
  Idou3DSakiPrint(f);
  Idou3DSakiIdou(f);
}

void Idou3DKaitenPreviewKesu(Form1& f) {
  // Once a target is marked its preview is the one that stands for the drag (the callers take
  // the cursor's away themselves); before that, the cursor's.
  if (marker_in_use(f, 1)) Idou3DSakiPrint(f);
  else cursor_preview(f);
}

}  // namespace vn
