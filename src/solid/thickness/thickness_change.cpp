#include "solid/thickness/thickness_change.h"

#include <cmath>
#include <memory>
#include <string>

#include "base/numeric.h"
#include "base/scoped_set.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/block_store.h"
#include "solid/solid_display.h"
#include "solid/solid_shape_edits.h"
#include "solid/thickness/offset_frame.h"
#include "solid/thickness/pipe_offsets.h"
#include "solid/thickness/slot_points.h"
#include "state/form1.h"
#include "select/value_rows.h"

namespace vn {

namespace {

constexpr int kMaxOffsetRing = 255;
// The first of slots 3..100 further than this off face 1 decides the side.
constexpr float kSideChange = 0.0005f;
// The fourth corner of a face further than this off the plane of the other three makes the
// face twisted.
constexpr float kTwisted = 0.1f;

ThicknessResult as_result(OffsetFault fault) {
  switch (fault) {
    case OffsetFault::ZeroRung: return ThicknessResult::ZeroRung;
    case OffsetFault::FoldedCorner: return ThicknessResult::FoldedCorner;
    case OffsetFault::None: break;
  }
  return ThicknessResult::Done;
}

void plate(const Block3DRecord& src, Block3DRecord& dst, double t) {
  if (t == 0) {
    dst.Hankei = 0;
    dst.Kata = BlockKata::Plate;
    return;
  }
  // The back half of a thin plate is laid from its front half in a copy: the source keeps
  // what its back half holds (a holed plate's axis in 1999 and 2000).
  auto work = std::make_unique<Block3DRecord>(src);
  if (src.Hankei == 0) {
    for (int j = 1; j <= kRing2Offset; ++j) {
      dst.Chouten[kRing2Offset + j].Link = src.Chouten[j].Link;
      dst.Chouten[kRing2Offset + j].Tag = src.Chouten[j].Tag;
      SetSlotPoint(*work, kRing2Offset + j, SlotPoint(*work, j));
    }
  }
  dst.Hankei = t;
  dst.Kata = BlockKata::ThickPlate;
  const int n = src.ChoutenKazu;
  const OffsetFrame fr =
      OffsetFrame::Of(SlotPoint(*work, 1), SlotPoint(*work, 2), SlotPoint(*work, n - 1));
  for (int j = 1; j <= 2 * kRing2Offset; ++j) {
    Vec3 local = fr.into(SlotPoint(*work, j));
    local.z = j > kRing2Offset ? t : 0;
    SetSlotPoint(dst, j, fr.out_of(local));
  }
  SetSlotPoint(dst, kRing2Offset + n, SlotPoint(dst, kRing2Offset + 1));
}

// The hole data of a pipe: cut points and hole outlines. Slots of the rings are kept, as a ring
// of more than 200 vertices reaches into them.
void clear_hole_data(Block3DRecord& dst, int n) {
  dst.AnaFlag = BlockFlag::No;
  for (int j = 1; j <= 2 * kRing2Offset; ++j) dst.Chouten[j].Code = 0;
  const int ranges[][2] = {{201, 300}, {501, 1000}, {1201, 1300}, {1501, 1900}};
  for (const auto& r : ranges) {
    for (int j = r[0]; j <= r[1]; ++j) {
      const bool ring = (j >= 1 && j <= n) || (j > kRing2Offset && j <= kRing2Offset + n);
      if (ring) continue;
      Block3DPoint& p = dst.Chouten[j];
      p.X = p.Y = p.Z = 0;
    }
  }
}

// The four offset rows of every face, in the face's own frame: face 1 stands on the rung at
// vertex 2 with vertex 1 on its negative y side, face k >= 2 on the rung at vertex k with
// vertex k + 1 on the positive side.
OffsetFault pipe_faces(Block3DRecord& r, double t) {
  const int n = r.ChoutenKazu;
  for (int k = 1; k <= n - 1; ++k) {
    const Vec3 a = SlotPoint(r, k), a2 = SlotPoint(r, k + 1);
    const Vec3 g = SlotPoint(r, kRing2Offset + k), g2 = SlotPoint(r, kRing2Offset + 1 + k);
    const std::optional<OffsetFrame> fr =
        k == 1 ? RungFrame(a2, g2, a, true) : RungFrame(a, g, a2, false);
    if (!fr) return OffsetFault::ZeroRung;
    if (k == 1) t = SidedThickness(r, *fr, kSideChange, t);
    SetSlotPoint(r, 300 + 2 * k, fr->lifted(a, t));
    SetSlotPoint(r, 301 + 2 * k, fr->lifted(a2, t));
    SetSlotPoint(r, 1301 + 2 * k, fr->lifted(g2, t));
    SetSlotPoint(r, 1300 + 2 * k, fr->lifted(g, t));
    // The first face is always taken as flat.
    if (k < 2) continue;
    const float off = static_cast<float>(fr->into(a2).z) - static_cast<float>(fr->into(g2).z);
    if (std::fabs(off) <= kTwisted) continue;
    const OffsetFrame tri = OffsetFrame::Of(a2, g, g2);
    SetSlotPoint(r, 1301 + 2 * k, tri.lifted(g2, t));
  }
  return OffsetFault::None;
}

ThicknessResult pipe(Form1& f, Block3DRecord& dst, int m, double t) {
  const int n = dst.ChoutenKazu;
  clear_hole_data(dst, n);
  if (t == 0) {
    dst.Hankei = 0;
    dst.Kata = BlockKata::Pipe;
    return ThicknessResult::Done;
  }
  dst.Hankei = t;
  dst.Kata = BlockKata::ThickPipe;
  for (int j = 1; j <= n; ++j) {
    SlotAt(dst, 300 + j).Tag = SlotAt(dst, j).Tag;
    SlotAt(dst, 1300 + j).Tag = SlotAt(dst, j).Tag;
  }
  if (const OffsetFault fault = pipe_faces(dst, t); fault != OffsetFault::None)
    return as_result(fault);
  if (dst.TojiFlag == BlockFlag::Yes) {
    SetSlotPoint(dst, 300 + 2 * n, SlotPoint(dst, 302));
    SetSlotPoint(dst, 1300 + 2 * n, SlotPoint(dst, 1302));
  }
  if (const OffsetFault fault = Block3DMenSet(f, m); fault != OffsetFault::None)
    return as_result(fault);
  Block3DHenChuuten(f, m);
  return ThicknessResult::Done;
}

void busy(Form1& f, const std::string& status, bool on) {
  ShowStatus(f.lblStatus, status);
  SetBusyCursor(f.ui, on);
}

}  // namespace

ThicknessResult itaatuhenkou3dsub(Form1& f, int n, int m) {
  ThicknessResult result = ThicknessResult::Done;
  const auto error = RunUnderErrorTrap(f.ui, ErrorBox::Tagged(" itaatuhenkou3dsub "), [&] {
    const double t = LeadingNumber(f.Textx->Text());
    const Block3DRecord& src = f.Block3DTable[n];
    Block3DRecord& dst = f.Block3DTable[m];
    dst = src;
    if (BlockKata::IsPlate(src.Kata)) plate(src, dst, t);
    else if (BlockKata::IsPipe(src.Kata)) result = pipe(f, dst, m, t);
  });
  return error ? ThicknessResult::Trapped : result;
}

const char* ThicknessRefusal(const Form1& f, int n, double t) {
  const Block3DRecord& b = f.Block3DTable[n];
  if (t != 0 && BlockKata::IsPipe(b.Kata) && b.ChoutenKazu > kMaxOffsetRing)
    return "頂点が255を越えるパイプ形には板厚を付けられません";
  return nullptr;
}

void Itaatu3DHenkou(Form1& f, int n) {
  if (const char* why = ThicknessRefusal(f, n, BoxNumber(f.Textx))) {
    value_keys::prompt(f, why);
    return;
  }
  const int m = Block3DAkiBangou(f);
  if (m == 0) {
    value_keys::prompt(f, kTooManyBlocks);
    return;
  }
  busy(f, "変換中", true);
  const ScopeExit idle([&f] { busy(f, "", false); });
  const ThicknessResult r = itaatuhenkou3dsub(f, n, m);
  if (r == ThicknessResult::Done) {
    IdouSentak3DCancel(f);
    f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    f.Block3DTable[n].Joutai = Block3DJoutai::Selected;
    Senstock3D200(f);
    f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    f.Block3DTable[m].Joutai = Block3DJoutai::New;
    ++f.HenkouKaunta;
    BLOCK0DRAW(f, static_cast<std::uint8_t>(m));
  } else {
    // The half-built copy goes; the old solid stays as it is, shown.
    f.Block3DTable[m] = f.Block3DTable[kBlankBlock];
    switch (r) {
      case ThicknessResult::ZeroRung:
        value_keys::prompt(f, OffsetFaultMessage(OffsetFault::ZeroRung));
        break;
      case ThicknessResult::FoldedCorner:
        value_keys::prompt(f, OffsetFaultMessage(OffsetFault::FoldedCorner));
        break;
      default: value_keys::prompt(f, "板厚を変更できませんでした"); break;
    }
  }
}

}  // namespace vn
