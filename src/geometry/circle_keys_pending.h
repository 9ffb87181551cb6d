// Constructions the main window's Enter, Shift and Esc keys finish, cycle or discard (built in
// candidate_circles.cpp and circles_three_points.cpp).
#pragma once

namespace vn {

struct Form1;

// Draws candidate circle n in the background colour.
void SetsuEnKouhoKesu(Form1& f, int n);
// Circle centred on marker 1 through marker 2.
void ChuushinTenEn(Form1& f);
// Circle centred on marker 1 tangent to the first picked line.
void ChuushinSenEn(Form1& f);
// Candidate circles centred on marker 1 tangent to the first picked circle.
void ChuushinEnEn(Form1& f);

}  // namespace vn
