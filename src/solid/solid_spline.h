// The builders that lay splines through 3D points on the solid store: the space curve through
// typed or picked 3D points, the curved surface through table sections, and the curved surface
// through picked pipe shapes. They use the spline engine in 3D mode (src/geometry/spline.h,
// which samples without drawing). A run-time error inside one of them ends the build with its
// box and leaves the work block as it was.
#pragma once

namespace vn {

struct Form1;

// The space curve through the TsukatenKazu 3D points of the marker slots into work block 0.
void TsukatenSpline3D(Form1& f);
// The table of sections the curved surface is laid through, as the table editor fills it: point
// d of section k in slot d + 20 (k - 1).
inline constexpr int kSplineSectionsBlock = 210;
inline constexpr int kSplineSectionPitch = 20;

// The curved surface through the sections of block 210 (count in Textx, points in Texty).
void KyokuMen(Form1& f);
// The curved surface through the line-string solids of the picked-solid list.
void PipeKyokumen(Form1& f);

// True when no two consecutive passing points coincide in x and in the coordinate held in
// BatuTenY (within 0.0008); else "ダブった点があるので駄目です｡" in the prompt box.
bool DaburiTenCheck(Form1& f);
// The space curve through the passing points as a line string of Kyokusen3DTensu vertices in
// block 0: a spline of (x, y) and one of (x, z), joined by x. False, with block 0 not rebuilt,
// when the points repeat or are fewer than three.
bool Spline3DSakusei(Form1& f);
// The rows the mesh is laid through: point k of row i (from 0) in slot k + 100 i.
inline constexpr int kSplineRowsBlock = 211;
inline constexpr int kSplineRowPitch = 100;

// The mesh through the rows of block 211 (a rows of TsukatenKazu points across) into block 0 as
// a curved surface, shifted so that no coordinate lies below 0. False, with a message and block 0
// as it was, when a row cannot carry a curve.
bool KyokumenMeshSakusei(Form1& f, int a);

}  // namespace vn
