// The extents of the whole drawing (into HaniXmin..HaniYmax) as the DXF writer needs them.
#pragma once

namespace vn {

struct Form1;

void DxfZentaiHani(Form1& f);

}  // namespace vn
