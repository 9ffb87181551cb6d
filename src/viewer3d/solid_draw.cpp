#include "viewer3d/solid_draw.h"

#include <cmath>
#include <limits>

#include "base/runtime_error.h"
#include "platform/error_trap.h"
#include "state/form1.h"
#include "viewer3d/form4.h"

namespace vn {

namespace {

std::int16_t add16(std::int16_t a, std::int16_t b) {
  const int s = a + b;
  if (s < std::numeric_limits<std::int16_t>::min() || s > std::numeric_limits<std::int16_t>::max())
    RaiseError(kErrOverflow);
  return static_cast<std::int16_t>(s);
}

double finite(double v) {
  if (!std::isfinite(v)) RaiseError(kErrOverflow);
  return v;
}

}  // namespace

void DrawBlockOfKind(Form1& f, Form4& w, int b, const BlockKindDraws& draws) {
  BlockDraw draw = nullptr;
  switch (f.Block3DTable[b].Kata) {
    case BlockKata::Sphere: draw = draws.sphere; break;
    case BlockKata::Elbow: draw = draws.elbow; break;
    case BlockKata::SurfaceGrid: draw = draws.surface_grid; break;
    case BlockKata::Plate: draw = draws.plate; break;
    case BlockKata::ThickPlate: draw = draws.thick_plate; break;
    case BlockKata::Polyline: draw = draws.polyline; break;
    case BlockKata::Pipe: draw = draws.pipe; break;
    case BlockKata::ThickPipe: draw = draws.thick_pipe; break;
    case BlockKata::Line: draw = draws.line; break;
    default: return;  // points, laid-out developments and unknown kinds from files: no body to draw
  }
  draw(f, w, b);
}

bool LineStylePattern(int style, std::uint16_t& pattern) {
  static constexpr std::uint16_t kPatterns[] = {0xFFFF, 0xF0F0, 0xAAAA, 0xFF18, 0xFCCC};
  if (style < 0 || style > 4) return false;
  pattern = kPatterns[style];
  return true;
}

void BlockNitenSenDraw(Form1& f, Form4& w, std::int16_t b, std::int16_t v, std::int16_t c,
                       std::int16_t d) {
  Gl11& gl = *w.gl;
  gl.Normal3d(1, 1, 1);
  gl.Color3d(1, 1, 1);
  gl.LineWidth(1);
  const std::int16_t from = add16(v, c), to = add16(v, d);
  GlPrimitive line(gl, gl::kLines);
  ViewVertex(f, w, b, from);
  ViewVertex(f, w, b, to);
}

void BlockLineLoop(Form1& f, Form4& w, int b, int first, int count) {
  GlPrimitive loop(*w.gl, gl::kLineLoop);
  for (int j = first; j < first + count; ++j) ViewVertex(f, w, b, j);
}

void MenHousenSet(Form1& f, Form4& w, double x1, double y1, double z1, double x2, double y2,
                  double z2, double x3, double y3, double z3) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    const double ux = finite(x3 - x2), uy = finite(y3 - y2), uz = finite(z3 - z2);
    const double vx = finite(x1 - x2), vy = finite(y1 - y2), vz = finite(z1 - z2);
    const double nx = finite(uy * vz - uz * vy);
    const double ny = finite(uz * vx - ux * vz);
    const double nz = finite(ux * vy - uy * vx);
    const double len = finite(std::sqrt(finite(nx * nx + ny * ny + nz * nz)));
    if (len == 0) return;
    double* n = w.store.MenHousen;
    n[0] = nx / len;
    n[1] = ny / len;
    n[2] = nz / len;
  });
}

}  // namespace vn
