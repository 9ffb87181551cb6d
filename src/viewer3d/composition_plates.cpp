// The plates of a figure composition: every development block 0..19 with its thickness layer
// 60 higher, as both outlines, the edges across the thickness and the side faces between them,
// each item in the colour of the drawing entity it came from. The outline faces stay open, so
// the plate is seen through them.
#include <cstdint>

#include "state/form1.h"
#include "viewer3d/block_slots.h"
#include "viewer3d/form4.h"
#include "viewer3d/solid_draw.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

constexpr int kLastPlate = 19;
constexpr int kLayerOffset = 60;

// The side face's normal from vertex k of the plate, its partner on the other face and the
// partner of vertex k + 1, in block coordinates.
void side_normal(Form1& f, Form4& w, int z, int k) {
  const Block3DPoint& p1 = BlockSlot(f, z, k);
  const Block3DPoint& p2 = BlockSlot(f, z + kLayerOffset, k);
  const Block3DPoint& p3 = BlockSlot(f, z + kLayerOffset, k + 1);
  MenHousenSet(f, w, p1.X, p1.Y, p1.Z, p2.X, p2.Y, p2.Z, p3.X, p3.Y, p3.Z);
  const double* n = w.store.MenHousen;
  w.gl->Normal3d(n[0], n[1], n[2]);
}

void item_colour(Form1& f, Form4& w, int z, int j) {
  double rgb[3];
  TagColour(BlockSlot(f, z, j).Tag, rgb);
  for (int i = 0; i < 3; ++i) w.store.HikariIro[i] = static_cast<float>(rgb[i]);
  w.gl->Normal3d(1, 1, 1);
  HikariIroSet(w);
  w.gl->LineWidth(1);
}

void straight_edge(Form1& f, Form4& w, int z, int j) {
  const int layer = z + kLayerOffset;
  BlockNitenSenDraw(f, w, static_cast<std::int16_t>(z), static_cast<std::int16_t>(j), 0, 1);
  BlockNitenSenDraw(f, w, static_cast<std::int16_t>(layer), static_cast<std::int16_t>(j), 0, 1);
  for (const int k : {j, j + 1}) {
    GlPrimitive across(*w.gl, gl::kLines);
    ViewVertex(f, w, z, k);
    ViewVertex(f, w, layer, k);
  }
  GlPrimitive face(*w.gl, gl::kPolygon);
  side_normal(f, w, z, j);
  ViewVertex(f, w, z, j);
  ViewVertex(f, w, layer, j);
  ViewVertex(f, w, layer, j + 1);
  ViewVertex(f, w, z, j + 1);
}

// An arc of e chords from vertex j: the two polylines and one side face per chord.
void arc(Form1& f, Form4& w, int z, int j, int e) {
  const int layer = z + kLayerOffset;
  for (const int b : {z, layer}) {
    GlPrimitive strip(*w.gl, gl::kLineStrip);
    for (int k = j; k <= j + e; ++k) ViewVertex(f, w, b, k);
  }
  for (int k = j; k <= j + e - 1; ++k) {
    GlPrimitive face(*w.gl, gl::kQuadStrip);
    side_normal(f, w, z, k);
    ViewVertex(f, w, z, k);
    ViewVertex(f, w, z, k + 1);
    ViewVertex(f, w, layer, k);
    ViewVertex(f, w, layer, k + 1);
  }
}

}  // namespace

void KumiawaseItaDraw(Form1& f, Form4& w) {
  for (int z = 0; z <= kLastPlate; ++z) {
    const int count = f.Block3DTable[z].ChoutenKazu;
    int j = 1;
    while (j <= count) {
      item_colour(f, w, z, j);
      const int e = BlockSlot(f, z, j).Code;
      if (e < 0) {
        ++j;
      } else if (e == 0) {
        straight_edge(f, w, z, j);
        j += 2;
      } else {
        arc(f, w, z, j, e);
        j += e + 1;
      }
    }
  }
}

}  // namespace vn
