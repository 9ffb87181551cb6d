// The development dialog and the flat-pattern generators of the development kinds, the
// lobster-back elbow figure and the bend angles of the one-sheet development.
#pragma once

namespace vn {

struct Form1;

// Shows the development dialog modally; it leaves the kind in TenkaiSyurui (0 when cancelled),
// its values in the development parameters, and TenkaiOK -1 when its check passed.
void TenkaiDialogShow(Form1& f);

// The diameter a pipe's shell is developed on: the typed development diameter when the dialog's
// basis asks for it, else the given diameter through the middle of the plate.
double DevelopedDiameter(const Form1& f, double mid_plate);

// The generators of the development kinds.
void IkeiTenkaizu(Form1& f);         // 1
void SoukanTenkaizu(Form1& f);       // 2
void SoukanAnaTenkaizu(Form1& f);    // 3
void UzuTenkaizu(Form1& f);          // 4
void DoukeiTenkaizu(Form1& f);       // 5
void EntouDanmenTenkaizu(Form1& f);  // 6
void EnsuicutTenkaizu(Form1& f);     // 8
void KakuKakuTenkaizu(Form1& f);     // 10
void KakumaruTenkaizu(Form1& f);     // 11
void EnsuiEdaTenkaizu(Form1& f);     // 12
void Manhole1Tenkaizu(Form1& f);     // 13
void Manhole2Tenkaizu(Form1& f);     // 14
void HisashiTenkaizu(Form1& f);      // 15
void BaketTenkaizu(Form1& f);        // 16
void RibTenkaizu(Form1& f);          // 17
void BoxTenkaizu(Form1& f);          // 18
void ScrewTenkaizu(Form1& f);        // 19
void GearPrint(Form1& f);            // 20
void HEnsuiTenkaizu(Form1& f);       // 25
void EbiTenkaizu(Form1& f);          // 26
void KagamiFilmTenkaizu(Form1& f);   // 27

// Unfolds the contour array, a strip of facets between its bend lines, into the plane z = 0,
// lists the bend angles of up to 19 segments in the prompt box, and moves the two sides of every
// bend line apart by the stretch shared out over the bend lines.
void HEnsuiMageKakudo(Form1& f, double kyokushin_ryou);
// Draws the eccentric cone's unfolded half from the contour array: its outline and every
// marking line the marking count asks for.
void HEnsuiPrint(Form1& f);

}  // namespace vn
