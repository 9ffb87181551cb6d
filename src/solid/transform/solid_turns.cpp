// The turns of the selected solids: about a point of a view region, about a 3D line picked on a
// solid, and the menu's turn of every solid about their centre; the mirror in a picked 2D line
// and the scaling about a 3D point.
#include <cmath>
#include <memory>
#include <utility>

#include "base/numeric.h"
#include "model/construction.h"
#include "model/redraw_mark_sets.h"
#include "solid/pictorial_sketch.h"
#include "platform/ui.h"
#include "select/solid_sets.h"
#include "solid/block_store.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/solid_display.h"
#include "solid/solid_extents.h"
#include "solid/solid_turn.h"
#include "solid/transform/copy_selected.h"
#include "solid/transform/region_motion.h"
#include "solid/transform/solid_transforms.h"
#include "solid/view_regions.h"
#include "state/form1.h"
#include "select/value_rows.h"

namespace vn {

namespace K = Henshu3DKind;

void BlankSourcesWhen(Form1& f, bool move_variant) {
  if (move_variant) {
    f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    Senstock3D200(f);
  } else {
    f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Rest;
  }
}

bool RoomForCopies(Form1& f, const char* message) {
  int selected = 0, free = 0;
  for (int i = 1; i <= kLastUserBlock; ++i) {
    selected += f.Block3DTable[i].Joutai == Block3DJoutai::Selected;
    free += f.Block3DTable[i].Joutai == Block3DJoutai::Free;
  }
  if (selected <= free) return true;
  if (f.ui != nullptr && message != nullptr) f.ui->MsgBox(message, kMbOkOnly);
  return false;
}

void KeepBeforeMove(Form1& f, int n) {
  BlockStore::MovedSolid kept;
  kept.n = n;
  kept.before = std::make_unique<Block3DRecord>(f.Block3DTable[n]);
  f.Idou3DMoto.push_back(std::move(kept));
  // The moved solid's projection is stored anew when it is drawn.
  Zukei5000Kesu(f, static_cast<std::uint8_t>(n));
}

void SettleCopy(Form1& f, int n) {
  ++f.HenkouKaunta;
  BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
}

int FreeBlockFor(Form1& f) { return Block3DAkiBangou(f); }

void Ryouiki3DKrickHantei(Form1& f, double x, double y) {
  // The upper-right quarter shows no view of the solids.
  if (x > 0 && y > 0) {
    f.Ryouiki3DFlag = Ryouiki3DFlag::Pending;
    return;
  }
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  f.Ryouiki3DFlag = Ryouiki3DFlag::Completed;
}

void Block3DZenSentak(Form1& f) {
  for (int i = 1; i <= kLastUserBlock; ++i)
    if (f.Block3DTable[i].Joutai == Block3DJoutai::Shown)
      f.Block3DTable[i].Joutai = Block3DJoutai::Selected;
}

namespace {
constexpr const char* kArrayFull = "立体図形の数が100を越えました";
SelectedTransform transform_for(bool move_variant) {
  SelectedTransform how;
  how.in_place = move_variant;
  how.full_message = kArrayFull;
  return how;
}
}  // namespace

void Block3DHanten(Form1& f, double cx, double cy) {
  const double a = f.KaitenKaku;
  const ViewRegion r = ViewRegionOf(cx, cy);
  TransformSelectedSolids(f, transform_for(f.Henshu3DKind == K::RotateMove),
                          [&](Vec3 p) { return RegionMotion(r, p, cx, cy, 0, 0, a); });
}

void Block3DMirror(Form1& f, long long line, double x, double y) {
  const ViewRegion r = ViewRegionOf(x, y);
  const std::int32_t a = static_cast<std::int32_t>(line);
  TransformSelectedSolids(f, transform_for(f.Henshu3DKind == K::MirrorMove), [&](Vec3 p) {
    if (r == ViewRegion::None) return p;
    const Vec2 s = ViewProjection(r, p);
    SuisenAshi(f, a, s.x, s.y);
    return RegionMirror(r, p, f.SuisenAshiX, f.SuisenAshiY);
  });
}

void Block3DKakudai(Form1& f, double factor, double cx, double cy, double cz) {
  if (factor <= 0) return;
  const Vec3 c{cx, cy, cz};
  TransformSelectedSolids(f, transform_for(f.Henshu3DKind == K::ScaleMove),
                          [&](Vec3 p) { return ScaledAbout(p, c, factor); });
}

namespace {

constexpr const char* kNoPlatePoint = "2立体交点が定まりません。図形を回転さして再度クリックせよ。";
constexpr const char* kNoPipePoint = "1立体交点が定まりません。図形を回転さして再度クリックせよ。";

// The slots of the axis ends on block c, by its type; false (with the message) when the click
// gives none.
bool axis_slots(Form1& f, int c, int& p, int& q) {
  switch (f.Block3DTable[c].Kata) {
    case BlockKata::Plate: {
      const int d = Sen2DtoBlockTenNo(f, f.KrickSen[0], c);
      if (d <= 0 || d >= kChoutenUpper) break;
      p = d;
      q = d + 1;
      return true;
    }
    case BlockKata::Line:
      p = 1;
      q = 1001;
      return true;
    case BlockKata::Pipe:
    case BlockKata::ThickPipe: {
      const int g = Krick2Dto3DPointNoPP(f, 0);
      if (g <= 0) {
        value_keys::prompt(f, kNoPipePoint);
        return false;
      }
      p = g;
      if (g < 1000) q = g + 1000;    // a generator, to its end on the second ring
      else if (g == 1999) q = 2000;  // the centre line
      else if (g == 2000) q = 1999;
      else q = g - 1000;
      return true;
    }
    default: break;  // a solid of no other type has a line to turn about
  }
  value_keys::prompt(f, kNoPlatePoint);
  return false;
}

Vec3 slot_point(const Block3DRecord& b, int j) {
  const Block3DPoint& s = b.Chouten[j];
  return {s.X, s.Y, s.Z};
}

}  // namespace

void Block3DKaitenJiku(Form1& f) {
  const double theta = Radians(f.KaitenKaku);
  f.KaitenKaku = theta;
  const int c = f.Senhozon3D[0];
  int p = 0, q = 0;
  if (!axis_slots(f, c, p, q)) return;
  const bool all_solids = f.Henshu3DKind == K::SketchAxes;
  const Block3DRecord& axis = f.Block3DTable[c];
  const AxisFrame frame = AxisFrameOf(slot_point(axis, p), slot_point(axis, q));
  TransformSelectedSolids(f, transform_for(f.Henshu3DKind == K::RotateMove || all_solids),
                          [&](Vec3 v) { return AxisTurn(frame, v, theta, all_solids); });
  if (all_solids) f.KaitenKaku = 0;
}

void MitorizuJiku(Form1& f) {
  const double k = Radians(-BoxNumber(f.textk));
  const double t = Radians(BoxNumber(f.Texty));
  Block3DHani(f);
  if (NoSolidMeasured(f)) return;
  Block3DRecord& axis = f.Block3DTable[150];
  const float cx = static_cast<float>(f.MitorizuKijunX);
  const float cy = static_cast<float>(f.MitorizuKijunY);
  const float cz = static_cast<float>(f.MitorizuKijunZ);
  axis.Chouten[1].X = cx;
  axis.Chouten[1].Y = cy;
  axis.Chouten[1].Z = cz;
  axis.Chouten[kLineEndSlot].X = static_cast<float>(f.MitorizuKijunX + 100);
  axis.Chouten[kLineEndSlot].Y = static_cast<float>(f.MitorizuKijunY + 100 * std::tan(k));
  axis.Chouten[kLineEndSlot].Z = static_cast<float>(f.MitorizuKijunZ + 100 * std::tan(t));
  axis.Kata = BlockKata::Line;
  f.Senhozon3D[0] = 150;
  Block3DZenSentak(f);
  f.KaitenKaku = BoxNumber(f.Textx);
  Block3DKaitenJiku(f);
}

}  // namespace vn
