// Constructions the main window's Enter and Shift keys finish or cycle; not built yet (see
// PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Draws candidate circle n in the background colour; does nothing yet.
void SetsuEnKouhoKesu(Form1& f, int n);
// Circle centred on marker 1 through marker 2; does nothing yet.
void ChuushinTenEn(Form1& f);
// Circle centred on marker 1 tangent to the first picked line; does nothing yet.
void ChuushinSenEn(Form1& f);
// Candidate circles centred on marker 1 tangent to the first picked circle; does nothing yet.
void ChuushinEnEn(Form1& f);

}  // namespace vn
