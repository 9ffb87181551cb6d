// The builders that lay splines through 3D points on the solid store: the space curve through
// typed or picked 3D points, the curved surface through table sections, and the curved surface
// through picked pipe shapes. They use the spline engine in 3D mode (src/geometry/spline.h,
// which samples into HokanTenX/HokanTenY without drawing while RittaiMode is on).
#pragma once

namespace vn {

struct Form1;

// The space curve through the TsukatenKazu 3D points of the marker slots into work block 0.
void TsukatenSpline3D(Form1& f);
// The curved surface through the sections of block 210 (count in Textx, points in Texty).
void KyokuMen(Form1& f);
// The curved surface through the line-string solids of the picked-solid list.
void PipeKyokumen(Form1& f);

}  // namespace vn
