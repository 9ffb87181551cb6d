#include "solid/unfold/unfold_motions.h"

#include <cmath>

#include "base/color.h"
#include "base/numeric.h"
#include "select/group_stores.h"
#include "platform/controls.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/kernel/vertex_point.h"
#include "solid/unfold/unfold_support.h"
#include "state/form1.h"

namespace vn {

namespace {

template <class Step>
void each_vertex(Form1& f, const Moved& blocks, Step&& step) {
  for (const SlotRange& r : blocks) {
    Block3DRecord& b = f.Block3DTable[r.block];
    for (int v = 1; v <= r.last; ++v) step(b.Chouten[v]);
  }
}

}  // namespace

Vec3 slot_point(const Form1& f, int n, int s) { return slot_point(f.Block3DTable[n].Chouten[s]); }

void z_turn(Form1& f, const Moved& blocks, Vec3 p, double g) {
  const double c = std::cos(g), s = std::sin(g);
  each_vertex(f, blocks, [&](Block3DPoint& v) {
    const double dx = v.X - p.x, dy = v.Y - p.y;
    v.X = static_cast<float>(dx * c + dy * s);
    v.Y = static_cast<float>(-dx * s + dy * c);
    v.Z = static_cast<float>(v.Z - p.z);
  });
}

void y_turn(Form1& f, const Moved& blocks, double g) {
  const double c = std::cos(g), s = std::sin(g);
  each_vertex(f, blocks,
              [&](Block3DPoint& v) { TurnVertex(v, &Block3DPoint::X, &Block3DPoint::Z, c, s); });
}

void x_turn(Form1& f, const Moved& blocks, double b) {
  const double c = std::cos(b), s = std::sin(b);
  each_vertex(f, blocks,
              [&](Block3DPoint& v) { TurnVertex(v, &Block3DPoint::Y, &Block3DPoint::Z, c, s); });
}

void shift(Form1& f, const Moved& blocks, double dx, double dy) {
  each_vertex(f, blocks, [&](Block3DPoint& v) {
    v.X = static_cast<float>(v.X + dx);
    v.Y = static_cast<float>(v.Y + dy);
  });
}

void store_caption(Form1& f, double x, double y, double height, const std::string& text) {
  f.MojiX = x;
  f.MojiY = y;
  f.MojiTakasa = height;
  f.MojiKakudo = 0;
  f.MojiText = text;
  f.MojiHabaHi = 1.0;
  f.MojiIro = kWhite;
  GroopJMojiStock(f, 0, x, y, height, text, f.Groopkk);
}

void report_z_error(Form1& f, double e) {
  const double rounded = std::floor(e * 1000 + 0.5) / 1000;
  if (f.Text1 != nullptr) f.Text1->SetText("Z最大誤差＝" + FormatGeneral(rounded));
}

void wipe_work_blocks(Form1& f) {
  f.Block3DTable[kUnfoldWork] = f.Block3DTable[kBlankBlock];
  f.Block3DTable[kUnfoldReference] = f.Block3DTable[kBlankBlock];
}

}  // namespace vn
