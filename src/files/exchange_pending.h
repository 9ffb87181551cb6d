// The steps after a DXF read, called by the opener and the DWG route; not built yet (see
// PENDING.md).
#pragma once

namespace vn {

struct Form1;

// The steps after a DXF read: places the collected block insertions (InsertKazu > 0) and
// rebuilds the collected dimensions (DxfSunpouKazu > 0); does nothing yet.
void DxfYomikomiAto(Form1& f);

}  // namespace vn
