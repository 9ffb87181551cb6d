// Geometry the DXF writer and reader need from the drawing model: the direction and intercept of
// a line (into SenKakudo, SenSeppen, SenNagasa, as the line store computes them) and the extents
// of the whole drawing (into HaniXmin..HaniYmax).
#pragma once

namespace vn {

struct Form1;

void DxfKakudoSeppen(Form1& f, double x1, double y1, double x2, double y2);
void DxfZentaiHani(Form1& f);

}  // namespace vn
