#include "files/dxf/dxf_blocks.h"

#include "files/dxf/dxf_reader_internal.h"

namespace vn {

void DxfBlocksYomikomi(DxfReading& rd) {
  DxfPair p;
  while (rd.r.Next(p))
    if (p.code == 0 && p.value == "ENDSEC") break;
}

}  // namespace vn
