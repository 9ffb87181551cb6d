#include "files/dxf/dxf_blocks.h"

#include "files/dxf/dxf_reader_internal.h"

namespace vn {

bool DxfBlocksYomikomi(DxfReading& rd) {
  DxfPair p;
  while (rd.r.Next(p))
    if (p.code == 0 && p.value == "ENDSEC") return true;
  return false;
}

}  // namespace vn
