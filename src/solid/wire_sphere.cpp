// The wireframe of a sphere or solid of revolution: 31 rings of 61 points from slot 10, the
// centre in slot 1 and three axis segments in slots 1910 to 1915. Every second meridian and
// every second ring is drawn; the vertex count is not read.
#include "solid/wire_pen.h"

namespace vn {

namespace {

constexpr int kRingPoints = 61;
constexpr int kRings = 31;

int mesh_slot(int ring, int point) { return kRingsFirstSlot + kRingPoints * ring + point; }

}  // namespace

void DrawSphereWire(WirePen& pen) {
  pen.centre_line();
  pen.edge(1910, 1911);
  pen.edge(1912, 1913);
  pen.edge(1914, 1915);
  pen.ordinary();
  pen.stored_mark(1);
  for (int i = 0; i < kRingPoints; i += 2)
    for (int k = 1; k < kRings; ++k) pen.edge(mesh_slot(k - 1, i), mesh_slot(k, i));
  for (int k = 0; k < kRings; k += 2)
    for (int j = 1; j < kRingPoints; ++j) pen.edge(mesh_slot(k, j - 1), mesh_slot(k, j));
}

}  // namespace vn
