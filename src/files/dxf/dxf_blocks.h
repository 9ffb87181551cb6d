// The BLOCKS section of a DXF file being read.
#pragma once

namespace vn {

struct DxfReading;

// Reads the BLOCKS section from the current place up to its ENDSEC. Block definitions are not
// kept yet: the section is passed over, and INSERTs are only collected in the InsertList.
// False when the data ended inside the section.
bool DxfBlocksYomikomi(DxfReading& rd);

}  // namespace vn
