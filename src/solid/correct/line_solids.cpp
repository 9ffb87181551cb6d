// A line solid's clicked end moved along the line onto a second solid: the face of a plate or
// the cutting square through the clicked point, the outer surface of a pipe, or the quads of an
// elbow, a sphere or a curved surface. The line is probed from its fixed end through the
// clicked one, so a target between the ends shortens it and one beyond lengthens it. The copy
// is built in a work block and takes a block of its own only when it is committed, so a line
// that meets nothing leaves no second solid behind.
#include "base/runtime_error.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "solid/correct/correction_family.h"
#include "solid/correct/corrections.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kNoLineEnd = "線の交点が定まりません。図形を回転さして再度クリックせよ。";

// The line's ends: the clicked one moves, the other stays.
struct LineEnds {
  int clicked = 0, moving = 0, fixed = 0;
};

// The ends the first click shows; false with the message when it shows no vertex of the line.
bool clicked_ends(Form1& f, LineEnds& ends) {
  const int v = Krick2Dto3DPointNoPP(f, 0);
  if (v == 0) {
    correction_prompt(f, kNoLineEnd);
    release_picks(f);
    return false;
  }
  ends.clicked = v;
  ends.moving = v < 1000 ? 1 : 1001;
  ends.fixed = v < 1000 ? 1001 : 1;
  return true;
}

void abandon(Form1& f) {
  SetBusyCursor(f.ui, false);
  release_picks(f);
}

// Probes the line against the quad of corners a, b, c, d of block s; a crossing on the quad is
// entered in the table. False when the table is already full: an eleventh crossing ends the
// correction.
bool probe_quad(Form1& f, LineCrossingTable& t, Block3DRecord& s, const Block3DRecord& line,
                const LineEnds& ends, int a, int b, int c, int d) {
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Men3DTenKazu = 4;
  k.Men3DTen[1] = slot_point(SlotAt(s, a));
  k.Men3DTen[2] = slot_point(SlotAt(s, b));
  k.Men3DTen[3] = slot_point(SlotAt(s, c));
  k.Men3DTen[4] = slot_point(SlotAt(s, d));
  const Vec3 from = slot_point(line.Chouten[ends.fixed]);
  k.Kouten3DVec[1] = from;
  k.Kouten3DVec[2] = slot_point(line.Chouten[ends.moving]);
  MenSen3DKouten(f);
  if (k.MenNaiFlag != CrossingFlag::Yes) return true;
  if (t.Kouten3DKouhoKazu >= LineCrossingTable::kMost) return false;
  const int i = ++t.Kouten3DKouhoKazu;
  const Vec3 p = k.Kouten3DVec[0];
  t.Kouten3DKouhoX[i] = p.x;
  t.Kouten3DKouhoY[i] = p.y;
  t.Kouten3DKouhoZ[i] = p.z;
  t.Kouten3DKouhoKyori[i] = length(p - from);
  return true;
}

// The pipe and mesh corrections: every quad of the target probed, then the choice.
template <typename EachQuad>
void correct_by_quads(Form1& f, EachQuad each_quad) {
  const std::uint8_t L = f.Senhozon3D[0];
  LineEnds ends;
  if (!clicked_ends(f, ends)) return;
  SetBusyCursor(f.ui, true);
  Block3DRecord& work = f.Block3DTable[kFirstScratchBlock];
  work = f.Block3DTable[L];
  LineCrossingTable t;
  if (!each_quad([&](Block3DRecord& s, int a, int b, int c, int d) {
        return probe_quad(f, t, s, work, ends, a, b, c, d);
      })) {
    // The table holds ten: the eleventh shows the same subscript box as any other run-time
    // error of the command, and nothing is made.
    RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [] { RaiseError(kErrIndexOutOfRange); });
    abandon(f);
    return;
  }
  SyuseiIchiShitei(f, t, L, kFirstScratchBlock, static_cast<std::int16_t>(ends.moving));
}

}  // namespace

bool SyuseiIchiShitei(Form1& f, const LineCrossingTable& t, std::uint8_t l, std::uint8_t n,
                      std::int16_t e) {
  const int count = t.Kouten3DKouhoKazu;
  if (count == 0) {
    abandon(f);
    return false;
  }
  int pick = 1;
  if (count > 1) {
    const bool nearer = f.ui == nullptr || f.ui->MsgBox("パイプの近いほうに修正は[Y]", kMbYesNo,
                                                        "修正位置指定") == kIdYes;
    pick = 0;
    double best = nearer ? 1000000 : -1;
    for (int i = 1; i <= count; ++i) {
      const double d = t.Kouten3DKouhoKyori[i];
      if (nearer ? d < best : d > best) {
        best = d;
        pick = i;
      }
    }
  }
  Block3DRecord& made = f.Block3DTable[n];
  if (pick != 0)
    set_slot(made.Chouten[e],
              {t.Kouten3DKouhoX[pick], t.Kouten3DKouhoY[pick], t.Kouten3DKouhoZ[pick]});
  SetBusyCursor(f.ui, false);
  release_picks(f);
  return commit_correction(f, n, l, f.Block3DTable[l].ChoutenKazu, false);
}

void SenIta3DSyusei(Form1& f) {
  const std::uint8_t L = f.Senhozon3D[0], S = f.Senhozon3D[1];
  const std::int32_t line1 = f.KrickSen[1];
  LineEnds ends;
  if (!clicked_ends(f, ends)) return;
  int h = 1;
  if (S == kPointTargetBlock) {
    const int v = ends.clicked;
    Setsudan3DMenSet(f, v > 1000 ? v - 1000 : v + 1000, v, L);
  } else {
    h = Sen2DtoBlockTenNo(f, line1, S);
    if (h == 0) {
      correction_prompt(f, "2" + std::string(kNoEdge));
      release_picks(f);
      return;
    }
  }
  SetBusyCursor(f.ui, true);
  Block3DRecord& work = f.Block3DTable[kFirstScratchBlock];
  work = f.Block3DTable[L];
  const Block3DRecord& target = f.Block3DTable[S];
  SolidKernelScratch& k = SolidKernelOf(f);
  const int face = h >= 1000 ? 1000 : 0;
  k.Men3DTenKazu = static_cast<std::int16_t>(target.ChoutenKazu - 1);
  for (int i = 1; i < target.ChoutenKazu && i <= kMen3DTenUpper; ++i)
    k.Men3DTen[i] = slot_point(target.Chouten[face + i]);
  k.Kouten3DVec[1] = slot_point(work.Chouten[ends.fixed]);
  k.Kouten3DVec[2] = slot_point(work.Chouten[ends.moving]);
  MenSen3DKouten(f);
  if (k.MenNaiFlag != CrossingFlag::Yes) {
    abandon(f);
    return;
  }
  set_slot(work.Chouten[ends.moving], k.Kouten3DVec[0]);
  SetBusyCursor(f.ui, false);
  release_picks(f);
  commit_correction(f, kFirstScratchBlock, L, f.Block3DTable[L].ChoutenKazu, false);
}

void SenKan3DSyusei(Form1& f) {
  Block3DRecord& s = f.Block3DTable[f.Senhozon3D[1]];
  correct_by_quads(f, [&](auto&& quad) {
    for (int i = 1; i <= s.ChoutenKazu - 1; ++i)
      if (!quad(s, i, i + 1, i + 1001, i + 1000)) return false;
    return true;
  });
}

void SenKyuu3DSyusei(Form1& f) {
  Block3DRecord& s = f.Block3DTable[f.Senhozon3D[1]];
  MeshQuads m{};
  if (!mesh_quads_of(s, m)) return;
  correct_by_quads(f, [&](auto&& quad) {
    for (int i = m.row_from; i <= m.row_to; ++i)
      for (int j = m.column_from; j <= m.column_to; ++j) {
        const int p = m.first + m.stride * i + j;
        if (!quad(s, p, p + 1, p + m.stride + 1, p + m.stride)) return false;
      }
    return true;
  });
}

}  // namespace vn
