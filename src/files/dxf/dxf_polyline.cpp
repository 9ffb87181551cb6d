// The POLYLINE entity with its VERTEX entities, as the entity pass and the block pass read it.
#include "files/dxf/dxf_reader_internal.h"

namespace vn {

DxfPolylineRead DxfReadPolyline(DxfReading& rd, const DxfEntity& e,
                                long (*flag_number)(std::string_view)) {
  DxfPolylineRead pl;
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
      DxfVertex x;
      for (const DxfPair& p : ve.pairs) {
        if (p.code == 10) x.x = DxfValue(p.value);
        else if (p.code == 20) x.y = DxfValue(p.value);
        else if (p.code == 42) x.bulge = DxfValue(p.value);
      }
      pl.vertices.push_back(x);
      continue;
    }
    if (ve.name != "SEQEND") rd.r.Seek(m);  // an entity that is not ours: leave it to the pass
    break;
  }
  return pl;
}

}  // namespace vn
