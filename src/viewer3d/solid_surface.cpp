// The solids of the block array as lit faces: meshes as quads cell by cell, plates from the
// triangle lists their builders leave in the links, pipes as quads between the generators. The
// lights carry the colour (colour tracking stays off), so every group of faces first loads its
// colour into both lights. Every face is lit by its own outward normal: per vertex on the round
// solids (spheres, elbows, pipes), so that they shade round, per face on the flat ones.
#include <cstdint>
#include <vector>

#include "state/form1.h"
#include "viewer3d/block_slots.h"
#include "viewer3d/form4.h"
#include "viewer3d/solid_draw.h"
#include "viewer3d/solid_normals.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

constexpr int kLastTriangleStart = 2000;  // the list's last group starts at record 1999

// The view vertices reverse every axis about the reference point, and so do the normals.
void send_normal(Form4& w, Vec3 n) { w.gl->Normal3d(-n.x, -n.y, -n.z); }

void light(Form4& w, double r, double g, double b) {
  float* c = w.store.HikariIro;
  c[0] = static_cast<float>(r);
  c[1] = static_cast<float>(g);
  c[2] = static_cast<float>(b);
  HikariIroSet(w);
}

// A drawing that changed the lights for some of its groups goes back to the block's colour.
void block_colour_again(Form4& w) {
  const double* c = w.store.BlockIro;
  light(w, c[0], c[1], c[2]);
}

// The normal (1, 1, 1), the current colour white (no effect while colour tracking is off) and
// lines 1 pixel wide.
void group_setup(Form4& w) {
  w.gl->Normal3d(1, 1, 1);
  w.gl->Color3d(1, 1, 1);
  w.gl->LineWidth(1);
}

// One mesh cell: a quad strip of four vertices, each with its normal.
void mesh_cell(Form1& f, Form4& w, int b, const int (&v)[4], const Vec3 (&n)[4]) {
  GlPrimitive cell(*w.gl, gl::kQuadStrip);
  for (int k = 0; k < 4; ++k) {
    send_normal(w, n[k]);
    ViewVertex(f, w, b, v[k]);
  }
}

// The cells of a mesh of rows of `columns` vertices from slot `first`, `stride` slots apart:
// vertex (i, j) lit by the normal of the mesh there.
void mesh(Form1& f, Form4& w, int b, int rows, int columns, int first, int stride) {
  const std::vector<Vec3> n = MeshVertexNormals(f, b, rows, columns, first, stride);
  auto at = [&](int i, int j) { return n[static_cast<std::size_t>(i * columns + j)]; };
  for (int i = 0; i + 1 < rows; ++i)
    for (int j = 0; j + 1 < columns; ++j) {
      const int v = first + stride * i + j;
      mesh_cell(f, w, b, {v, v + 1, v + stride, v + stride + 1},
                {at(i, j), at(i, j + 1), at(i + 1, j), at(i + 1, j + 1)});
    }
}

// 31 rings of 61 vertices from vertex 10: the 30 × 60 cells between them, whatever the vertex
// count says.
void sphere(Form1& f, Form4& w, int b) {
  block_colour_again(w);
  group_setup(w);
  mesh(f, w, b, 31, 61, 10, 61);
}

// Rings of 97 vertices from vertex 10, as many whole rings as the vertex count holds; the cells
// go column by column along the bend.
void elbow(Form1& f, Form4& w, int b) {
  block_colour_again(w);
  group_setup(w);
  const int rings = (f.Block3DTable[b].ChoutenKazu - 9) / 97;
  if (rings < 2) return;
  const std::vector<Vec3> n = RingNormals(f, b, rings, 97, 10, 97);
  auto at = [&](int i, int j) { return n[static_cast<std::size_t>(i * 97 + j)]; };
  for (int j = 0; j <= 95; ++j)
    for (int i = 0; i <= rings - 2; ++i) {
      const int v = 97 * i + 10 + j;
      mesh_cell(f, w, b, {v, v + 1, v + 97, v + 98},
                {at(i, j), at(i, j + 1), at(i + 1, j), at(i + 1, j + 1)});
    }
}

// Rows 44 slots apart; a row's columns from slot 1. An open surface: each cell is lit flat by
// its own normal, on the side from which its corners run counter-clockwise.
void surface_grid(Form1& f, Form4& w, int b) {
  block_colour_again(w);
  group_setup(w);
  const Block3DRecord& r = f.Block3DTable[b];
  const int rows = r.KazuA, columns = r.KazuC;
  for (int i = 0; i <= rows - 2; ++i)
    for (int j = 2; j <= columns - 1; ++j) {
      const int a = 44 * i + j - 1, c = 44 * (i + 1) + j - 1;
      const Vec3 n = UnitOrZero(
          cross(BlockPoint(f, b, c + 1) - BlockPoint(f, b, a), BlockPoint(f, b, c) - BlockPoint(f, b, a + 1)));
      mesh_cell(f, w, b, {a, a + 1, c, c + 1}, {n, n, n, n});
    }
}

// The face division of a plate: the links of records 1, 2, 3, … in threes name the corners of
// its triangles, up to a first link of 0 and at most 667 triangles. The triangles take the
// normal in force (the plate's).
void triangle_list(Form1& f, Form4& w, int b, int offset) {
  for (int i = 1; i <= kLastTriangleStart; i += 3) {
    const int first = BlockSlot(f, b, i).Link;
    if (first == 0) return;
    const int second = BlockSlot(f, b, i + 1).Link, third = BlockSlot(f, b, i + 2).Link;
    GlPrimitive triangle(*w.gl, gl::kTriangleStrip);
    ViewVertex(f, w, b, first + offset);
    ViewVertex(f, w, b, second + offset);
    ViewVertex(f, w, b, third + offset);
  }
}

// A plate's outlines: in the block's line style over a solid start, and in its pen colour, white
// for any other colour (a grey plate's outline stays visible although its lights are black).
void outline_setup(Form1& f, Form4& w, int b) {
  const Block3DRecord& r = f.Block3DTable[b];
  Gl11& gl = *w.gl;
  gl.Enable(gl::kLineStipple);
  gl.LineStipple(1, 0xFFFF);
  std::uint16_t pattern = 0;
  if (LineStylePattern(r.SenShu, pattern)) gl.LineStipple(1, pattern);
  double rgb[3];
  OutlineColour(r.Iro, rgb);
  w.store.HikariIro[0] = static_cast<float>(rgb[0]);
  w.store.HikariIro[1] = static_cast<float>(rgb[1]);
  w.store.HikariIro[2] = static_cast<float>(rgb[2]);
  gl.Normal3d(1, 1, 1);
  HikariIroSet(w);
  gl.LineWidth(1);
}

// Large plates (100 vertices or more) and plates with a hole have no face division to fill.
constexpr int kFilledBelow = 100;

void plate(Form1& f, Form4& w, int b) {
  const Block3DRecord& r = f.Block3DTable[b];
  const int c = r.ChoutenKazu;
  if (r.AnaFlag == BlockFlag::No && c < kFilledBelow) {
    block_colour_again(w);
    group_setup(w);
    // A plate without thickness has no inside: it faces the side its outline runs
    // counter-clockwise from.
    send_normal(w, UnitOrZero(OutlineNormal(f, b, 1, c)));
    triangle_list(f, w, b, 0);
    return;
  }
  outline_setup(f, w, b);
  BlockLineLoop(f, w, b, 1, c);
  if (r.AnaFlag == BlockFlag::Yes) BlockLineLoop(f, w, b, 301, r.AnaTenKazu);
}

// The walls of a plate with thickness face out square to their edges: for an outline that runs
// counter-clockwise about `up`, edge × up.
Vec3 wall_normal(const Form1& f, int b, int from, int to, Vec3 up, double winding) {
  return UnitOrZero(cross(BlockPoint(f, b, to) - BlockPoint(f, b, from), up)) * winding;
}

void thick_plate(Form1& f, Form4& w, int b) {
  const Block3DRecord& r = f.Block3DTable[b];
  const int c = r.ChoutenKazu;
  Gl11& gl = *w.gl;
  // Up: square to the top outline, from the bottom face (1000 + j under j) to the top.
  const Vec3 outline = OutlineNormal(f, b, 1, c);
  Vec3 up = UnitOrZero(outline);
  if (dot(up, BlockPoint(f, b, 1) - BlockPoint(f, b, 1001)) < 0) up = up * -1.0;
  const double winding = dot(outline, up) < 0 ? -1 : 1;
  // The side wall walks once round between the top outline and the bottom one.
  block_colour_again(w);
  {
    GlPrimitive wall(gl, gl::kQuadStrip);
    for (int j = 1; j <= c - 1; ++j) {
      send_normal(w, wall_normal(f, b, j, j + 1, up, winding));
      ViewVertex(f, w, b, 1000 + j);
      ViewVertex(f, w, b, j);
      ViewVertex(f, w, b, 1001 + j);
      ViewVertex(f, w, b, j + 1);
    }
    send_normal(w, wall_normal(f, b, c, 1, up, winding));
    ViewVertex(f, w, b, 1000 + c);
    ViewVertex(f, w, b, c);
    ViewVertex(f, w, b, 1001);
    ViewVertex(f, w, b, 1);
  }
  if (r.AnaFlag == BlockFlag::No) {
    block_colour_again(w);
    group_setup(w);
    if (c < kFilledBelow) {
      send_normal(w, up);
      triangle_list(f, w, b, 0);
      send_normal(w, up * -1.0);
      triangle_list(f, w, b, 1000);
      return;
    }
    {
      GlPrimitive top(gl, gl::kPolygon);
      send_normal(w, up);
      for (int j = 1; j <= c; ++j) ViewVertex(f, w, b, j);
      ViewVertex(f, w, b, 1);
    }
    GlPrimitive bottom(gl, gl::kPolygon);
    send_normal(w, up * -1.0);
    for (int j = 1001; j <= 1000 + c; ++j) ViewVertex(f, w, b, j);
    ViewVertex(f, w, b, 1001);
    return;
  }
  // A holed plate shows its hole walls and no faces; nothing closes the last gap of the hole.
  // The hole's walls face into the hole.
  block_colour_again(w);
  const double hole_winding = dot(OutlineNormal(f, b, 301, r.AnaTenKazu), up) < 0 ? 1 : -1;
  for (int j = 1; j <= r.AnaTenKazu - 1; ++j) {
    GlPrimitive wall(gl, gl::kQuadStrip);
    send_normal(w, wall_normal(f, b, 300 + j, 301 + j, up, hole_winding));
    ViewVertex(f, w, b, 300 + j);
    ViewVertex(f, w, b, 1300 + j);
    ViewVertex(f, w, b, 301 + j);
    ViewVertex(f, w, b, 1301 + j);
  }
}

void polyline(Form1& f, Form4& w, int b) {
  block_colour_again(w);
  w.gl->Normal3d(1, 1, 1);
  GlPrimitive lines(*w.gl, gl::kLines);
  for (int j = 1; j <= f.Block3DTable[b].ChoutenKazu - 1; ++j) {
    ViewVertex(f, w, b, j);
    ViewVertex(f, w, b, j + 1);
  }
}

// Lit with whatever normal the block before it left.
void single_line(Form1& f, Form4& w, int b) {
  GlPrimitive line(*w.gl, gl::kLines);
  ViewVertex(f, w, b, 1);
  ViewVertex(f, w, b, 1001);
}

// ---- pipes

// One cell between generators j and j + 1 as the offsets (c, d, e, g) from vertex j, sent in
// that order as a quad strip: the quad j + c, j + d, j + g, j + e.
struct Cell {
  std::int16_t c, d, e, g;
};

// The cells drawn between two generators by their edge codes (which pieces of each generator a
// cut left: 0 whole, 1 the piece at end 1, 2 both pieces, 3 the piece at end 2). `thick`: the
// outer wall of a pipe with thickness, whose pair (0, 1) keeps the whole cell. Returns the
// number of cells (0 to 2).
int join_cells(int code1, int code2, bool thick, Cell out[2]) {
  static constexpr Cell kWhole = {0, 1000, 1, 1001};
  static constexpr Cell kEnd1Right = {0, 1000, 1, 201};
  static constexpr Cell kEnd2Right = {0, 1000, 1201, 1001};
  static constexpr Cell kEnd1Left = {0, 200, 1, 1001};
  static constexpr Cell kEnd1Both = {0, 200, 1, 201};
  static constexpr Cell kEnd2Left = {1200, 1000, 1, 1001};
  static constexpr Cell kEnd2Both = {1200, 1000, 1201, 1001};
  auto one = [&](Cell a) {
    out[0] = a;
    return 1;
  };
  auto two = [&](Cell a, Cell b) {
    out[0] = a;
    out[1] = b;
    return 2;
  };
  switch (code1 * 10 + code2) {
    case 0: return one(kWhole);
    case 1: return one(thick ? kWhole : Cell{0, 1000, 201, 1001});
    case 2: return two(kEnd1Right, kEnd2Right);
    case 3: return one(kEnd2Right);
    case 10: return one(kEnd1Left);
    case 11:
    case 12: return one(kEnd1Both);
    case 20: return two(kEnd1Left, kEnd2Left);
    case 21: return one(kEnd1Both);
    case 22: return two(kEnd1Both, kEnd2Both);
    case 23: return one(kEnd2Both);
    case 30: return one(kEnd2Left);
    case 32:
    case 33: return one(kEnd2Both);
    default: return 0;  // (1, 3), (3, 1) and codes outside 0..3 leave the cell open
  }
}

// The codes are read as pairs of single digits: anything outside 0..3 must not alias a pair.
int join_code(const Form1& f, int b, int v) {
  const int code = BlockSlot(f, b, v).Code;
  return code >= 0 && code <= 3 ? code : 9;
}

// How a face of a pipe is lit: a wall square to the axis, away from it (`outward` 1) or
// towards it (-1); an end ring along the axis (`along` -1 at end 1, 1 at end 2).
struct PipeFace {
  const PipeAxis& axis;
  double outward = 0, along = 0;
  Vec3 normal(Vec3 p) const {
    return along != 0 ? axis.direction * along : axis.Radial(p) * outward;
  }
};

void lit_vertex(Form1& f, Form4& w, int b, int v, const PipeFace& face) {
  send_normal(w, face.normal(BlockPoint(f, b, v)));
  ViewVertex(f, w, b, v);
}

// The cells of one wall of a cut pipe; `shift` 300 for the inner wall of a thick pipe.
void cut_wall(Form1& f, Form4& w, int b, bool thick, int shift, const PipeFace& face) {
  const int c = f.Block3DTable[b].ChoutenKazu;
  for (int j = 1; j <= c - 1; ++j) {
    Cell cells[2];
    const int n =
        join_cells(join_code(f, b, shift + j), join_code(f, b, shift + j + 1), thick, cells);
    for (int k = 0; k < n; ++k) {
      const Cell& x = cells[k];
      GlPrimitive cell(*w.gl, gl::kQuadStrip);
      for (int offset : {x.c, x.d, x.e, x.g}) lit_vertex(f, w, b, j + offset + shift, face);
    }
  }
}

// One quad strip pairing vertex j + c with j + d for j = 1..count.
void ring_strip(Form1& f, Form4& w, int b, int count, int c, int d, const PipeFace& face) {
  GlPrimitive strip(*w.gl, gl::kQuadStrip);
  for (int j = 1; j <= count; ++j) {
    lit_vertex(f, w, b, j + c, face);
    lit_vertex(f, w, b, j + d, face);
  }
}

void centre_line(Form1& f, Form4& w, int b) {
  if (f.Block3DTable[b].ChuusinFlag != BlockFlag::Yes) return;
  w.gl->LineStipple(1, 0xFF18);  // and so it stays for the rest of the block
  BlockNitenSenDraw(f, w, static_cast<std::int16_t>(b), 0, 1999, 2000);
}

void pipe(Form1& f, Form4& w, int b) {
  centre_line(f, w, b);
  const Block3DRecord& r = f.Block3DTable[b];
  const PipeAxis axis = PipeAxisOf(f, b, r.ChoutenKazu);
  const PipeFace wall{axis, 1};
  if (r.AnaFlag != BlockFlag::No) {
    cut_wall(f, w, b, false, 0, wall);
    return;
  }
  // The plain wall does not close: no quad joins generator c back to generator 1.
  ring_strip(f, w, b, r.ChoutenKazu, 0, 1000, wall);
}

// The end rings, the outer and the inner wall each in its own shade of the block's colour.
// Which of the walls at vertices j and 300 + j is the outside one, the builders leave to their
// radii.
void thick_pipe(Form1& f, Form4& w, int b) {
  centre_line(f, w, b);
  const Block3DRecord& r = f.Block3DTable[b];
  const int c = r.ChoutenKazu;
  const bool cut = r.AnaFlag != BlockFlag::No;
  const PipeAxis axis = PipeAxisOf(f, b, c);
  const double first_out = axis.MeanRadius(f, b, 1, c) >= axis.MeanRadius(f, b, 301, c) ? 1 : -1;
  const PipeFace first_wall{axis, first_out}, second_wall{axis, -first_out};
  const PipeFace end1{axis, 0, -1}, end2{axis, 0, 1};
  const double red = w.store.BlockIro[0], green = w.store.BlockIro[1], blue = w.store.BlockIro[2];
  light(w, (cut ? 0.5 : 0.4) * red, 0.8 * green, blue);
  ring_strip(f, w, b, c, 0, 300, end1);
  ring_strip(f, w, b, c, 1000, 1300, end2);
  light(w, 0.8 * red, 0.5 * green, blue);
  if (cut) cut_wall(f, w, b, true, 0, first_wall);
  else ring_strip(f, w, b, c, 0, 1000, first_wall);
  light(w, 0.8 * red, 0.8 * green, blue);
  if (cut) cut_wall(f, w, b, true, 300, second_wall);
  else ring_strip(f, w, b, c, 300, 1300, second_wall);
}

constexpr BlockKindDraws kDraws = {sphere,   elbow, surface_grid, plate,      thick_plate,
                                   polyline, pipe,  thick_pipe,   single_line};

void draw_block(Form1& f, Form4& w, int b) {
  // The composition's plates are drawn whole while visiting the block after a composition block
  // (a sphere there is drawn as a sphere).
  if (f.Block3DTable[b].Kata != BlockKata::Sphere && f.Block3DTable[b - 1].Kata == BlockKata::Composition)
    return KumiawaseItaDraw(f, w);
  DrawBlockOfKind(f, w, b, kDraws);
}

void draw_solids(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  Gl11& gl = *w.gl;
  s.BlockIro[0] = s.BlockIro[1] = s.BlockIro[2] = 0;
  for (int b = 1; b <= kLastUserBlock; ++b) {
    const Block3DRecord& r = f.Block3DTable[b];
    if (r.Joutai != Block3DJoutai::Shown) continue;
    // A style outside 0..4 keeps the pattern set last; faces are not stippled.
    gl.Enable(gl::kLineStipple);
    std::uint16_t pattern = 0;
    if (LineStylePattern(r.SenShu, pattern)) gl.LineStipple(1, pattern);
    double rgb[3];
    BlockColour(r.Iro, rgb);
    for (int i = 0; i < 3; ++i) {
      s.HikariIro[i] = static_cast<float>(rgb[i]);
      s.BlockIro[i] = rgb[i];
    }
    HikariIroSet(w);
    draw_block(f, w, b);
  }
}

}  // namespace

void RittaiZukeiDraw(Form1& f, Form4& w) {
  DrawKeptSolidsFrame(f, w, false, kSurfaceDisplay, draw_solids);
}

}  // namespace vn
