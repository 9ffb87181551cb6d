// The solids of the block array as a frame display: lines and closed loops only, in each
// block's pen colour and line style, nothing filled. Colour tracking is on and no colour of the
// block's own is sent, so the colour reaches the screen through the lights alone.
#include <cstdint>
#include <vector>

#include "state/form1.h"
#include "viewer3d/block_slots.h"
#include "viewer3d/form4.h"
#include "viewer3d/solid_draw.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

// The block's pen: its line style (solid for any style outside 0..4) and its pen colour at full
// intensity (white for any other colour) in both lights.
void block_pen(Form1& f, Form4& w, int b, double nx, double ny, double nz) {
  const Block3DRecord& r = f.Block3DTable[b];
  Gl11& gl = *w.gl;
  gl.Enable(gl::kLineStipple);
  std::uint16_t pattern = 0xFFFF;
  LineStylePattern(r.SenShu, pattern);
  gl.LineStipple(1, pattern);
  double rgb[3];
  OutlineColour(r.Iro, rgb);
  for (int i = 0; i < 3; ++i) w.store.HikariIro[i] = static_cast<float>(rgb[i]);
  gl.Normal3d(nx, ny, nz);
  HikariIroSet(w);
  gl.LineWidth(1);
}

void line(Form1& f, Form4& w, int b, int from, int to) {
  ViewVertex(f, w, b, from);
  ViewVertex(f, w, b, to);
}

// The edge from vertex k + a to vertex k + b.
void edge(Form1& f, Form4& w, int b, int k, int from, int to) {
  BlockNitenSenDraw(f, w, static_cast<std::int16_t>(b), static_cast<std::int16_t>(k),
                    static_cast<std::int16_t>(from), static_cast<std::int16_t>(to));
}

// Meridians every third column and parallels every third ring of the 31 × 61 mesh.
void sphere(Form1& f, Form4& w, int b) {
  auto v = [](int ring, int column) { return 10 + 61 * ring + column; };
  {
    GlPrimitive meridians(*w.gl, gl::kLines);
    for (int c = 0; c <= 60; c += 3)
      for (int r = 0; r <= 29; ++r) line(f, w, b, v(r, c), v(r + 1, c));
  }
  GlPrimitive parallels(*w.gl, gl::kLines);
  for (int r = 0; r <= 30; r += 3)
    for (int c = 0; c <= 59; ++c) line(f, w, b, v(r, c), v(r, c + 1));
}

// The first and the last ring, and 16 lines along the bend.
void elbow(Form1& f, Form4& w, int b) {
  const int n = f.Block3DTable[b].ChoutenKazu;
  {
    GlPrimitive first(*w.gl, gl::kLines);
    for (int v = 10; v <= 105; ++v) line(f, w, b, v, v + 1);
  }
  {
    GlPrimitive last(*w.gl, gl::kLines);
    for (int v = n - 96; v <= n - 1; ++v) line(f, w, b, v, v + 1);
  }
  const int rings = (n - 9) / 97;
  GlPrimitive along(*w.gl, gl::kLines);
  for (int p = 1; p <= 95; p += 6)
    for (int j = 0; j <= rings - 2; ++j) line(f, w, b, 9 + 97 * j + p, 9 + 97 * (j + 1) + p);
}

// The indices 0, 2, 4, … up to `last` of a grid line, then `last` (drawn twice when it is even).
std::vector<int> every_second(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; i += 2) v.push_back(i);
  v.push_back(last);
  return v;
}

// A grid line through `first`, the even indices 2, 4, … up to `below`, and `last`.
std::vector<int> through_even(int first, int below, int last) {
  std::vector<int> v{first};
  for (int i = 2; i <= below; i += 2) v.push_back(i);
  v.push_back(last);
  return v;
}

// Every second row and column of a grid of rows 44 slots apart, columns from slot 1.
void surface_grid(Form1& f, Form4& w, int b) {
  const Block3DRecord& r = f.Block3DTable[b];
  const int rows = r.KazuA, columns = r.KazuC;
  auto v = [](int row, int column) { return 44 * row + column; };
  {
    GlPrimitive row_lines(*w.gl, gl::kLines);
    const std::vector<int> along = through_even(1, columns - 1, columns);
    for (int row : every_second(0, rows - 1))
      for (std::size_t k = 0; k + 1 < along.size(); ++k)
        line(f, w, b, v(row, along[k]), v(row, along[k + 1]));
  }
  GlPrimitive column_lines(*w.gl, gl::kLines);
  const std::vector<int> down = through_even(0, rows - 1, rows - 1);
  std::vector<int> columns_drawn;
  for (int c = 1; c <= columns; c += 2) columns_drawn.push_back(c);
  columns_drawn.push_back(columns);
  for (int column : columns_drawn)
    for (std::size_t k = 0; k + 1 < down.size(); ++k)
      line(f, w, b, v(down[k], column), v(down[k + 1], column));
}

void plate(Form1& f, Form4& w, int b) {
  const Block3DRecord& r = f.Block3DTable[b];
  BlockLineLoop(f, w, b, 1, r.ChoutenKazu);
  if (r.AnaFlag == BlockFlag::Yes) BlockLineLoop(f, w, b, 301, r.AnaTenKazu);
}

void thick_plate(Form1& f, Form4& w, int b) {
  const Block3DRecord& r = f.Block3DTable[b];
  const int n = r.ChoutenKazu, h = r.AnaTenKazu;
  BlockLineLoop(f, w, b, 1, n);
  BlockLineLoop(f, w, b, 1001, n);
  for (int k = 1; k <= n; ++k) edge(f, w, b, k, 1000, 0);
  if (r.AnaFlag != BlockFlag::Yes) return;
  BlockLineLoop(f, w, b, 301, h);
  BlockLineLoop(f, w, b, 1301, h);
  for (int k = 1; k <= h; ++k) edge(f, w, b, k, 1300, 300);
}

void polyline(Form1& f, Form4& w, int b) {
  GlPrimitive lines(*w.gl, gl::kLines);
  for (int k = 1; k <= f.Block3DTable[b].ChoutenKazu - 1; ++k) line(f, w, b, k, k + 1);
}

void single_line(Form1& f, Form4& w, int b) {
  GlPrimitive lines(*w.gl, gl::kLines);
  line(f, w, b, 1, kLineEndSlot);
}

// ---- pipes

// A ring edge between two ring vertices is left out when a cut took it: both codes in {0, s}
// and at least one of them s (s = 3 at end ring 1, s = 1 at end ring 2).
bool ring_edge_drawn(int code1, int code2, int s) {
  const bool taken =
      (code1 == 0 || code1 == s) && (code2 == 0 || code2 == s) && (code1 == s || code2 == s);
  return !taken;
}

// The end rings of one surface of a cut pipe (`shift` 0 the first surface, 300 the second),
// by the codes of its ring-1 vertices.
void cut_rings(Form1& f, Form4& w, int b, int shift) {
  const int n = f.Block3DTable[b].ChoutenKazu;
  for (int k = 1; k <= n - 1; ++k)
    if (ring_edge_drawn(BlockSlot(f, b, shift + k).Code, BlockSlot(f, b, shift + k + 1).Code, 3))
      edge(f, w, b, k, shift, shift + 1);
  for (int k = 1; k <= n - 1; ++k)
    if (ring_edge_drawn(BlockSlot(f, b, shift + k).Code, BlockSlot(f, b, shift + k + 1).Code, 1))
      edge(f, w, b, k, shift + 1000, shift + 1001);
}

// What a cut left of generator k of one surface, by the code of its ring-1 vertex.
void cut_generators(Form1& f, Form4& w, int b, int shift) {
  const int n = f.Block3DTable[b].ChoutenKazu;
  for (int k = 1; k <= n - 1; ++k) {
    const int code = BlockSlot(f, b, shift + k).Code;
    if (code == 0) edge(f, w, b, k, shift, shift + 1000);
    if (code == 1 || code == 2) edge(f, w, b, k, shift, shift + 200);
    if (code == 2 || code == 3) edge(f, w, b, k, shift + 1200, shift + 1000);
  }
}

void hole_outline(Form1& f, Form4& w, int b, int first, int count) {
  if (count != 0) BlockLineLoop(f, w, b, first, count);
}

void pipe(Form1& f, Form4& w, int b) {
  const Block3DRecord& r = f.Block3DTable[b];
  const int n = r.ChoutenKazu;
  block_pen(f, w, b, -1, -1, 1);
  if (r.AnaFlag == BlockFlag::No) {
    for (int k = 1; k <= n - 1; ++k) edge(f, w, b, k, 0, 1);
    for (int k = 1; k <= n - 1; ++k) edge(f, w, b, k, 1000, 1001);
    for (int k = 1; k <= n; ++k) edge(f, w, b, k, 0, 1000);
    return;
  }
  cut_rings(f, w, b, 0);
  cut_generators(f, w, b, 0);
  hole_outline(f, w, b, 601, r.KazuA);
  hole_outline(f, w, b, 801, r.KazuC);
}

// The lines joining the two surfaces' outlines of one hole, drawn only for outlines of exactly
// 97 vertices on both.
void hole_joins(Form1& f, Form4& w, int b, int outer, int inner, int count_outer, int count_inner) {
  if (count_outer != 97 || count_inner != 97) return;
  GlPrimitive lines(*w.gl, gl::kLines);
  for (int k = 1; k <= 97; ++k) line(f, w, b, inner + k, outer + k);
}

void thick_pipe(Form1& f, Form4& w, int b) {
  const Block3DRecord& r = f.Block3DTable[b];
  const int n = r.ChoutenKazu;
  Gl11& gl = *w.gl;
  if (r.ChuusinFlag == BlockFlag::Yes) {
    gl.LineStipple(1, 0xFF18);
    w.store.HikariIro[0] = w.store.HikariIro[1] = w.store.HikariIro[2] = 1;
    gl.Normal3d(1, 1, 1);
    HikariIroSet(w);
    gl.LineWidth(1);
    GlPrimitive centre(gl, gl::kLines);
    line(f, w, b, kAxisFirstSlot, kAxisSecondSlot);
  }
  block_pen(f, w, b, 1, 1, 1);
  if (r.AnaFlag == BlockFlag::No) {
    // The first surface's rings run to n: their last edges reach vertices n + 1 and 1001 + n.
    for (int k = 1; k <= n; ++k) edge(f, w, b, k, 0, 1);
    for (int k = 1; k <= n; ++k) edge(f, w, b, k, 1000, 1001);
    for (int k = 1; k <= n - 1; ++k) edge(f, w, b, k, 300, 301);
    for (int k = 1; k <= n - 1; ++k) edge(f, w, b, k, 1300, 1301);
    if (r.TojiFlag == BlockFlag::No) {
      // An open section: the seams between the two surfaces at both of its edges.
      {
        GlPrimitive seams(gl, gl::kLines);
        line(f, w, b, 300 + n, n);
        line(f, w, b, 301, 1);
      }
      GlPrimitive seams(gl, gl::kLines);
      line(f, w, b, 1300 + n, 1000 + n);
      line(f, w, b, 1301, 1001);
    }
    for (int k = 1; k <= n; ++k) edge(f, w, b, k, 0, 1000);
    for (int k = 1; k <= n; ++k) edge(f, w, b, k, 300, 1300);
    return;
  }
  cut_rings(f, w, b, 0);
  cut_rings(f, w, b, 300);
  if (r.ChuusinFlag == BlockFlag::Yes) edge(f, w, b, 0, kAxisFirstSlot, kAxisSecondSlot);
  cut_generators(f, w, b, 0);
  hole_outline(f, w, b, 601, r.KazuA);
  hole_outline(f, w, b, 801, r.KazuC);
  cut_generators(f, w, b, 300);
  hole_outline(f, w, b, 1601, r.KazuB);
  hole_outline(f, w, b, 1801, r.KazuD);
  hole_joins(f, w, b, 600, 1600, r.KazuA, r.KazuB);
  hole_joins(f, w, b, 800, 1800, r.KazuC, r.KazuD);
}

// Points, composition plates and the rest: the pen alone.
constexpr BlockKindDraws kDraws = {sphere,   elbow, surface_grid, plate,      thick_plate,
                                   polyline, pipe,  thick_pipe,   single_line};

void draw_block(Form1& f, Form4& w, int b) { DrawBlockOfKind(f, w, b, kDraws); }

void draw_solids(Form1& f, Form4& w) {
  for (int b = 1; b <= kLastUserBlock; ++b) {
    if (f.Block3DTable[b].Joutai != Block3DJoutai::Shown) continue;
    block_pen(f, w, b, 1, 1, 1);
    draw_block(f, w, b);
  }
}

}  // namespace

void Block3DIroView(Form1& f, Form4& w) {
  DrawKeptSolidsFrame(f, w, true, kFrameDisplay, draw_solids);
}

}  // namespace vn
