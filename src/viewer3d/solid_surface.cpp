// The solids of the block array as lit faces: meshes as quads cell by cell, plates from the
// triangle lists their builders leave in the links, pipes as quads between the generators. The
// lights carry the colour (colour tracking stays off), so every group of faces first loads its
// colour into both lights.
#include <cstdint>

#include "base/runtime_error.h"
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/solid_draw.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

constexpr int kLastSolid = 100;
constexpr int kLastTriangleStart = 2000;  // the list's last group starts at record 1999

const Block3DPoint& point(const Form1& f, int b, int v) {
  CheckIndex(v, kChoutenUpper);
  return f.Block3DTable[b].Chouten[v];
}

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

// One mesh cell: a quad strip of four vertices lit by the normal N1 of its first vertex.
void mesh_cell(Form1& f, Form4& w, int b, int v1, int v2, int v3, int v4) {
  GlPrimitive cell(*w.gl, gl::kQuadStrip);
  NormalN1(f, w, b, v1);
  ViewVertex(f, w, b, v1);
  ViewVertex(f, w, b, v2);
  ViewVertex(f, w, b, v3);
  ViewVertex(f, w, b, v4);
}

// 31 rings of 61 vertices from vertex 10: the 30 × 60 cells between them, whatever the vertex
// count says.
void sphere(Form1& f, Form4& w, int b) {
  block_colour_again(w);
  group_setup(w);
  for (int i = 0; i <= 29; ++i)
    for (int j = 0; j <= 59; ++j) {
      const int v = 61 * i + 10 + j;
      mesh_cell(f, w, b, v, v + 1, v + 61, v + 62);
    }
}

// Rings of 97 vertices from vertex 10, as many whole rings as the vertex count holds; the cells
// go column by column along the bend.
void elbow(Form1& f, Form4& w, int b) {
  block_colour_again(w);
  group_setup(w);
  const int rings = (f.Block3DTable[b].ChoutenKazu - 9) / 97;
  for (int j = 1; j <= 96; ++j)
    for (int i = 0; i <= rings - 2; ++i) {
      const int v = 97 * i + 9 + j;
      mesh_cell(f, w, b, v, v + 1, v + 97, v + 98);
    }
}

// Rows 44 slots apart; a row's columns from slot 1.
void surface_grid(Form1& f, Form4& w, int b) {
  block_colour_again(w);
  group_setup(w);
  const Block3DRecord& r = f.Block3DTable[b];
  const int rows = r.KazuA, columns = r.KazuC;
  for (int i = 0; i <= rows - 2; ++i)
    for (int j = 2; j <= columns - 1; ++j) {
      const int a = 44 * i + j - 1, c = 44 * (i + 1) + j - 1;
      mesh_cell(f, w, b, a, a + 1, c, c + 1);
    }
}

// The face division of a plate: the links of records 1, 2, 3, … in threes name the corners of
// its triangles, up to a first link of 0 and at most 667 triangles. The triangles take the
// normal of the group set-up.
void triangle_list(Form1& f, Form4& w, int b, int offset) {
  for (int i = 1; i <= kLastTriangleStart; i += 3) {
    const int first = point(f, b, i).Link;
    if (first == 0) return;
    const int second = point(f, b, i + 1).Link, third = point(f, b, i + 2).Link;
    GlPrimitive triangle(*w.gl, gl::kTriangleStrip);
    ViewVertex(f, w, b, first + offset);
    ViewVertex(f, w, b, second + offset);
    ViewVertex(f, w, b, third + offset);
  }
}

// A closed line through vertices first .. first + count − 1.
void line_loop(Form1& f, Form4& w, int b, int first, int count) {
  GlPrimitive loop(*w.gl, gl::kLineLoop);
  for (int j = first; j < first + count; ++j) ViewVertex(f, w, b, j);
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
  if (r.AnaFlag == 0 && c < kFilledBelow) {
    block_colour_again(w);
    group_setup(w);
    triangle_list(f, w, b, 0);
    return;
  }
  outline_setup(f, w, b);
  line_loop(f, w, b, 1, c);
  if (r.AnaFlag == -1) line_loop(f, w, b, 301, r.AnaTenKazu);
}

void thick_plate(Form1& f, Form4& w, int b) {
  const Block3DRecord& r = f.Block3DTable[b];
  const int c = r.ChoutenKazu;
  Gl11& gl = *w.gl;
  // The side wall walks once round between the top outline and the bottom one.
  block_colour_again(w);
  {
    GlPrimitive wall(gl, gl::kQuadStrip);
    for (int j = 1; j <= c - 1; ++j) {
      NormalN1(f, w, b, 1000 + j);
      ViewVertex(f, w, b, 1000 + j);
      ViewVertex(f, w, b, j);
      ViewVertex(f, w, b, 1001 + j);
      ViewVertex(f, w, b, j + 1);
    }
    NormalN2(f, w, b, 1000 + c);
    ViewVertex(f, w, b, 1000 + c);
    ViewVertex(f, w, b, c);
    ViewVertex(f, w, b, 1001);
    ViewVertex(f, w, b, 1);
  }
  if (r.AnaFlag == 0) {
    block_colour_again(w);
    group_setup(w);
    if (c < kFilledBelow) {
      triangle_list(f, w, b, 0);
      triangle_list(f, w, b, 1000);
      return;
    }
    {
      GlPrimitive top(gl, gl::kPolygon);
      for (int j = 1; j <= c; ++j) {
        NormalN2(f, w, b, j);
        ViewVertex(f, w, b, j);
      }
      NormalN1(f, w, b, 1);
      ViewVertex(f, w, b, 1);
    }
    GlPrimitive bottom(gl, gl::kPolygon);
    for (int j = 1001; j <= 1000 + c; ++j) ViewVertex(f, w, b, j);
    ViewVertex(f, w, b, 1001);
    return;
  }
  // A holed plate shows its hole walls and no faces; nothing closes the last gap of the hole.
  block_colour_again(w);
  for (int j = 1; j <= r.AnaTenKazu - 1; ++j) {
    GlPrimitive wall(gl, gl::kQuadStrip);
    NormalN1(f, w, b, 1300 + j);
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

// One cell between generators j and j + 1 as the offsets (c, d, e, g) of MenStripKaishi from
// vertex j: the quad j + c, j + d, j + g, j + e.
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
  const int code = point(f, b, v).Code;
  return code >= 0 && code <= 3 ? code : 9;
}

// The cells of one wall of a cut pipe; `shift` 300 for the inner wall of a thick pipe, whose
// cells keep the normal of the outer vertex.
void cut_wall(Form1& f, Form4& w, int b, bool thick, int shift) {
  const int c = f.Block3DTable[b].ChoutenKazu;
  for (int j = 1; j <= c - 1; ++j) {
    Cell cells[2];
    const int n =
        join_cells(join_code(f, b, shift + j), join_code(f, b, shift + j + 1), thick, cells);
    for (int k = 0; k < n; ++k) {
      const Cell& x = cells[k];
      GlPrimitive cell(*w.gl, GlPrimitive::Begun{});
      MenStripKaishi(f, w, static_cast<std::int16_t>(b), static_cast<std::int16_t>(j),
                     static_cast<std::int16_t>(x.c + shift), static_cast<std::int16_t>(x.d + shift),
                     static_cast<std::int16_t>(x.e + shift),
                     static_cast<std::int16_t>(x.g + shift));
    }
  }
}

// One quad strip pairing vertex j + c with j + d for j = 1..count.
void ring_strip(Form1& f, Form4& w, int b, int count, std::int16_t c, std::int16_t d) {
  GlPrimitive strip(*w.gl, gl::kQuadStrip);
  for (int j = 1; j <= count; ++j)
    MenStripTsuika(f, w, static_cast<std::int16_t>(b), static_cast<std::int16_t>(j), c, d, c, d);
}

void centre_line(Form1& f, Form4& w, int b) {
  if (f.Block3DTable[b].ChuusinFlag != -1) return;
  w.gl->LineStipple(1, 0xFF18);  // and so it stays for the rest of the block
  BlockNitenSenDraw(f, w, static_cast<std::int16_t>(b), 0, 1999, 2000);
}

void pipe(Form1& f, Form4& w, int b) {
  centre_line(f, w, b);
  const Block3DRecord& r = f.Block3DTable[b];
  if (r.AnaFlag != 0) {
    cut_wall(f, w, b, false, 0);
    return;
  }
  // The plain wall does not close: no quad joins generator c back to generator 1.
  GlPrimitive wall(*w.gl, gl::kQuadStrip);
  for (int j = 1; j <= r.ChoutenKazu; ++j) {
    NormalN4(f, w, b, j);
    ViewVertex(f, w, b, j);
    ViewVertex(f, w, b, 1000 + j);
  }
}

// The end rings, the outer and the inner wall each in its own shade of the block's colour.
void thick_pipe(Form1& f, Form4& w, int b) {
  centre_line(f, w, b);
  const Block3DRecord& r = f.Block3DTable[b];
  const int c = r.ChoutenKazu;
  const bool cut = r.AnaFlag != 0;
  const double red = w.store.BlockIro[0], green = w.store.BlockIro[1], blue = w.store.BlockIro[2];
  light(w, (cut ? 0.5 : 0.4) * red, 0.8 * green, blue);
  ring_strip(f, w, b, c, 0, 300);
  ring_strip(f, w, b, c, 1000, 1300);
  light(w, 0.8 * red, 0.5 * green, blue);
  if (cut) cut_wall(f, w, b, true, 0);
  else ring_strip(f, w, b, c, 0, 1000);
  light(w, 0.8 * red, 0.8 * green, blue);
  if (cut) cut_wall(f, w, b, true, 300);
  else ring_strip(f, w, b, c, 300, 1300);
}

void draw_block(Form1& f, Form4& w, int b) {
  const std::uint8_t kata = f.Block3DTable[b].Kata;
  if (kata == kKataSphere) return sphere(f, w, b);
  // The composition's plates are drawn whole while visiting the block after a composition block.
  if (f.Block3DTable[b - 1].Kata == kKataComposition) return KumiawaseItaDraw(f, w);
  switch (kata) {
    case kKataElbow: return elbow(f, w, b);
    case kKataSurfaceGrid: return surface_grid(f, w, b);
    case kKataPlate: return plate(f, w, b);
    case kKataThickPlate: return thick_plate(f, w, b);
    case kKataPolyline: return polyline(f, w, b);
    case kKataPipe: return pipe(f, w, b);
    case kKataThickPipe: return thick_pipe(f, w, b);
    case kKataLine: return single_line(f, w, b);
    default: return;
  }
}

void draw_solids(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  Gl11& gl = *w.gl;
  s.BlockIro[0] = s.BlockIro[1] = s.BlockIro[2] = 0;
  for (int b = 1; b <= kLastSolid; ++b) {
    const Block3DRecord& r = f.Block3DTable[b];
    if (r.Joutai != 1) continue;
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
  DrawFrameBegin(f, w, false);
  DrawKeptSolids(f, w, kSurfaceDisplay, draw_solids);
  DrawFrameEnd(w);
}

}  // namespace vn
