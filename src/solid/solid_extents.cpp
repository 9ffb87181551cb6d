// The extents of the solids (Block3DHani): each type measures only the slots it fills, so that
// empty slots never count as vertices at the origin.
#include "solid/solid_extents.h"

#include <algorithm>

#include "solid/solid_display.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kFar = 1000000;
constexpr int kSphereCentre = 1;
constexpr int kCompositionBlocks = 19;

struct Measure {
  Form1& f;
  int n = 0;
  int measured = 0;

  void vertex(int j) {
    if (j < 0 || j > kChoutenUpper) return;
    Block3DHaniTen(f, n, j);
    ++measured;
  }
  void run(int first, int last) {
    for (int j = first; j <= std::min(last, kChoutenUpper); ++j) vertex(j);
  }
};

void measure_solid(Measure& m) {
  const Block3DRecord& b = m.f.Block3DTable[m.n];
  const int c = b.ChoutenKazu;
  switch (b.Kata) {
    case BlockKata::Sphere:  // sphere: the centre and the mesh of rings
      m.vertex(kSphereCentre);
      m.run(kRingsFirstSlot, kSphereMeshLastSlot);
      return;
    case BlockKata::SurfaceGrid:  // curved surface: KazuA rows of KazuC points, 44 slots a row
      for (int r = 0; r < b.KazuA; ++r) m.run(kGridRowPitch * r + 1, kGridRowPitch * r + b.KazuC);
      return;
    case BlockKata::Pipe:  // pipe: both rims
      m.run(1, c);
      m.run(kRing2Offset + 1, kRing2Offset + c);
      return;
    case BlockKata::ThickPipe:  // pipe with plate thickness: both rims of both faces
      m.run(1, c);
      m.run(kRing2Offset + 1, kRing2Offset + c);
      m.run(kInnerOffset + 1, kInnerOffset + c);
      m.run(kRing2Offset + kInnerOffset + 1, kRing2Offset + kInnerOffset + c);
      return;
    case BlockKata::ThickPlate:  // thick plate: both faces, without the repeated closing vertex
      m.run(1, c - 1);
      m.run(kRing2Offset + 1, kRing2Offset + c - 1);
      return;
    case BlockKata::Elbow:  // elbow: its rings (slot 1 is the bend centre, off the solid)
      m.run(kRingsFirstSlot, c);
      return;
    case BlockKata::Line:  // 3D line: its two ends
      m.vertex(1);
      m.vertex(kLineEndSlot);
      return;
    default:  // the first run without its repeated closing vertex
      m.run(1, c - 1);
      return;
  }
}

}  // namespace

void Block3DHaniTen(Form1& f, int n, int j) {
  const Block3DPoint& p = f.Block3DTable[n].Chouten[j];
  if (p.X > f.HaniXmax) f.HaniXmax = p.X;
  if (p.Y > f.HaniYmax) f.HaniYmax = p.Y;
  if (p.Z > f.Block3DZmax) f.Block3DZmax = p.Z;
  if (p.X < f.HaniXmin) f.HaniXmin = p.X;
  if (p.Y < f.HaniYmin) f.HaniYmin = p.Y;
  if (p.Z < f.Block3DZmin) f.Block3DZmin = p.Z;
}

void Block3DHani(Form1& f) {
  f.HaniXmax = f.HaniYmax = f.Block3DZmax = -kFar;
  f.HaniXmin = f.HaniYmin = f.Block3DZmin = kFar;
  Measure m{f};
  if (f.GouseiMode != GouseiMode::None) {
    // The development blocks of the composition, every vertex.
    for (m.n = 0; m.n <= kCompositionBlocks; ++m.n) {
      const int c = f.Block3DTable[m.n].ChoutenKazu;
      if (c > 0) m.run(1, c);
    }
  } else {
    for (m.n = 1; m.n <= kLastUserBlock; ++m.n)
      if (f.Block3DTable[m.n].Joutai != Block3DJoutai::Free) measure_solid(m);
  }
  const double dx = f.HaniXmax - f.HaniXmin;
  const double dy = f.HaniYmax - f.HaniYmin;
  const double dz = f.Block3DZmax - f.Block3DZmin;
  // Nothing measured leaves every span at -2,000,000: the width is then negative.
  f.Rittai3DHaba = m.measured == 0 ? -2 * kFar : std::max({dx, dy, dz});
  f.MitorizuKijunX = (f.HaniXmax + f.HaniXmin) / 2;
  f.MitorizuKijunY = (f.HaniYmax + f.HaniYmin) / 2;
  f.MitorizuKijunZ = (f.Block3DZmin + f.Block3DZmax) / 2;
}

bool NoSolidMeasured(const Form1& f) { return f.Rittai3DHaba < 0; }

}  // namespace vn
