// The POLYLINE entity with its VERTEX entities, as the entity pass and the block pass read it.
#include "files/dxf/dxf_reader_internal.h"

#include <algorithm>
#include <cmath>

namespace vn {

DxfPolylineRead DxfReadPolyline(DxfReading& rd, const DxfEntity& e,
                                long (*flag_number)(std::string_view)) {
  DxfPolylineRead pl;
  pl.not_finite = DxfHoldsNotFinite(e);
  for (const DxfPair& p : e.pairs) {
    if (pl.ext.take(p)) continue;
    if (p.code == 70) pl.flags = flag_number(p.value);
    else if (p.code == 30) pl.elevation = DxfValue(p.value);
  }
  DxfEntity ve;
  for (;;) {
    DxfPairReader::Mark m = rd.r.Here();
    if (!rd.next_entity(ve)) break;
    if (ve.name == "VERTEX") {
      pl.damaged = pl.damaged || ve.damaged;
      pl.not_finite = pl.not_finite || DxfHoldsNotFinite(ve);
      DxfVertex x;
      for (const DxfPair& p : ve.pairs) {
        if (p.code == 10) x.x = DxfValue(p.value);
        else if (p.code == 20) x.y = DxfValue(p.value);
        else if (p.code == 42) x.bulge = DxfValue(p.value);
        else if (p.code == 30) x.z = DxfValue(p.value);
      }
      pl.vertices.push_back(x);
      continue;
    }
    if (ve.name != "SEQEND") rd.r.Seek(m);  // an entity that is not ours: leave it to the pass
    break;
  }
  return pl;
}

const char* DxfPolylineAs2D(DxfPolylineRead& pl) {
  constexpr long kClosed = 1, kCurveFit = 2, kSplineFit = 4, k3D = 8, kMesh = 16, kPolyface = 64;
  if (pl.flags & (kMesh | kPolyface)) return "POLYLINE(メッシュ)";
  // The fitted vertices stand beside the frame's own: drawn through all of them, the curve
  // would not be the one the file shows.
  if (pl.flags & (kCurveFit | kSplineFit)) return "POLYLINE(曲線あてはめ)";
  if (pl.flags & k3D) {
    // Vertices in world coordinates, without bulges; one height for all is a 2D polyline.
    for (const DxfVertex& v : pl.vertices)
      if (std::fabs(v.z - pl.vertices.front().z) > 1e-9 * std::max(1.0, std::fabs(v.z)))
        return "POLYLINE(3D)";
    for (DxfVertex& v : pl.vertices) v.bulge = 0;
    pl.ext = DxfExtrusion{};
    pl.elevation = 0;
  }
  pl.flags &= kClosed;
  return nullptr;
}

}  // namespace vn
