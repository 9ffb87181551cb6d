#include "solid/temp_points.h"

#include "base/color.h"
#include "base/numeric.h"
#include "interaction/value_focus.h"
#include "kernel/vec.h"
#include "platform/controls.h"
#include "select/point_markers.h"
#include "select/snap.h"
#include "solid/projection.h"
#include "solid/solid_display.h"
#include "solid/solid_step.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kLastSlot = 100;
constexpr std::int32_t kTempPointIro = kRed;

// The three dots of slot s's point, one in each view region.
void slot_dots(Form1& f, int s, std::int32_t colour) {
  PointDotsPrint(f, f.BatuTenX[s], f.BatuTenY[s], f.BatuTenZ[s], colour);
}

Block3DPoint& work_vertex(Form1& f) { return f.Block3DTable[0].Chouten[1]; }

bool holds_point(const Block3DPoint& p) { return p.X != 0 && p.Y != 0 && p.Z != 0; }

void clear_work_vertex(Form1& f) {
  Block3DPoint& p = work_vertex(f);
  p.X = p.Y = p.Z = 0;
  f.Block3DTable[0].Joutai = Block3DJoutai::Free;
}

// Candidate Kouho3DTenNo drawn through block 0 as a point block, which is left in state 0 with
// the candidate in its vertex slot 1.
void mark_candidate(Form1& f, std::int32_t colour) {
  const Vec3 c = Pick3DTenAt(f, static_cast<int>(f.Kouho3DTenNo));
  if (c.x == 0) return;
  WorkPointBlockSet(f, c);
  Block3DIroPrint(f, 0, colour);
  f.Block3DTable[0].Joutai = Block3DJoutai::Free;
}

}  // namespace

void KariTen3DStock(Form1& f, double x, double y, double z) {
  for (int s = 0; s <= kLastSlot; ++s) {
    if (f.BatuTenFlag[s] != BatuTenFlag::Free) continue;
    f.BatuTenFlag[s] = BatuTenFlag::InUse;
    f.BatuTenX[s] = x;
    f.BatuTenY[s] = y;
    f.BatuTenZ[s] = z;
    f.TsukatenKazu = static_cast<std::int16_t>(s + 1);
    return;
  }
}

void KariTen3DClear(Form1& f) {
  for (int s = 0; s <= kLastSlot; ++s) {
    if (f.BatuTenFlag[s] == BatuTenFlag::InUse) slot_dots(f, s, f.HaikeiIroL);
    // The 2D marker of every slot goes too, used or not.
    f.BatuTenBangou = s;
    BatuTenKesu(f);
    f.BatuTenFlag[s] = BatuTenFlag::Free;
    f.BatuTenX[s] = f.BatuTenY[s] = f.BatuTenZ[s] = 0;
  }
  f.TsukatenKazu = 0;
}

void KariTen3DPrint(Form1& f) {
  for (int s = 0; s <= kLastSlot; ++s)
    if (f.BatuTenFlag[s] == BatuTenFlag::InUse) slot_dots(f, s, kTempPointIro);
}

void Pick3DTenClear(Form1& f) {
  for (int k = 0; k <= kLastSlot; ++k) SetPick3DTen(f, k, {});
}

void Ten3DMarkPrint(Form1& f) { mark_candidate(f, kMarkRed); }

void Ten3DMarkKesu(Form1& f) { mark_candidate(f, f.HaikeiIroL); }

void Block3DChoutenKouho(Form1& f, double x, double y, std::uint8_t n) {
  const Block3DRecord& b = f.Block3DTable[n];
  Vec3 p;
  for (int j = 1; j <= 2000; ++j) {
    if (!ChoutenUnderClick(x, y, b.Chouten[j], p)) continue;
    if (f.Kouho3DTenNo > kLastSlot) return;
    SetPick3DTen(f, static_cast<int>(f.Kouho3DTenNo), p);
    f.Kouho3DTenNo += 1;
  }
}

void Ten3DKrickStock(Form1& f, float x, float y) {
  KrickTenKensaku(f, x, y);
  const int first = f.Senhozon3D[0];
  if (first == 0) return;
  const std::uint8_t line_type = f.EnkoSenshu;
  f.EnkoSenshu = f.Block3DTable[first].SenShu;
  Block3DIroPrint(f, first, f.Block3DTable[first].Iro);
  f.EnkoSenshu = line_type;

  f.Kouho3DTenNo = 0;
  Pick3DTenClear(f);
  const double sx = f.TenKensakuX[0], sy = f.TenKensakuY[0];
  for (int k = 0; k <= f.Senhozon3D.Upper() && f.Senhozon3D[k] != 0; ++k)
    Block3DChoutenKouho(f, sx, sy, f.Senhozon3D[k]);
  f.Kouho3DTenKazu = f.Kouho3DTenNo;
  f.Kouho3DTenNo = 0;
  Ten3DMarkPrint(f);

  const Block3DPoint& p = work_vertex(f);
  if (!holds_point(p)) return;
  KariTen3DStock(f, p.X, p.Y, p.Z);
  if (f.Kataban3D == Kataban3D::Line) {
    // The line command shows the point it took and waits for the next.
    f.Texty->SetText(FormatSingle(p.X));
    f.Textr->SetText(FormatSingle(p.Y));
    f.Textx2->SetText(FormatSingle(p.Z));
    Texty2Set(f);
  }
  clear_work_vertex(f);
}

void Ten3DBlock0Hozon(Form1& f) {
  const Block3DPoint& p = work_vertex(f);
  if (p.X == 0) return;
  if (f.TsukatenKazu < 1) return;
  f.BatuTenFlag[f.TsukatenKazu - 1] = BatuTenFlag::Free;
  KariTen3DStock(f, p.X, p.Y, p.Z);
  clear_work_vertex(f);
}

void Ten3DBlockStock(Form1& f) {
  if (f.Kataban3D != Kataban3D::Point || f.Sakusei3DMode != Sakusei3DMode::FromPoints) return;
  if (f.BatuTenX[0] == 0 || f.BatuTenY[0] == 0 || f.BatuTenZ[0] == 0) return;
  if (f.BatuTenFlag[0] != BatuTenFlag::InUse) return;
  Ten3DBlock0Hozon(f);
  WorkPointBlockSet(f, {f.BatuTenX[0], f.BatuTenY[0], f.BatuTenZ[0]});
  f.Block3DTable[0].Iro = f.GenzaiIro;
  KariTen3DClear(f);
  f.PenIro = f.GenzaiIro;
  BLOCK0DRAW(f, 0);
  Block0Stock(f);
}

}  // namespace vn
