// The BLOCKS section of a DXF file being read.
#pragma once

namespace vn {

struct DxfReading;
struct Form1;

// Empties the block store and the texts of the anonymous blocks (at the start of every read, so
// that a file without a BLOCKS section never places the blocks of a file read before it).
void DxfBlocksClear(Form1& f);

// Reads the BLOCKS section from the current place up to its ENDSEC into the block store
// (DxfBlockHyou) and the texts of the anonymous blocks (DxfAnonMojiHyou). False when the data
// ended inside the section.
bool DxfBlocksYomikomi(DxfReading& rd);

}  // namespace vn
