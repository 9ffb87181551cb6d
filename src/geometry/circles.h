// The circles and arcs by constraints that the canvas steps of the circle and arc commands, the
// value boxes and the Enter key call. Each reads the marked points, the picked lines and circles
// with their pick points and the pen's start and end angle, and either stores its answer or
// offers the answers as candidate circles.
#pragma once

namespace vn {

struct Form1;

// The centre of the circle through markers 0 and 1 and (x, y) into PenCX, PenCY; 10,000,000
// in both when there is none.
void SantenEnChuushin(Form1& f, double x, double y);
// The arc from marker 0 through marker 1 to (x, y); refused with a prompt and SantenEnkoNG -1.
void SantenEnko(Form1& f, double x, double y);
// The arc of the radius in Textr about the centre in Textx, Texty from the direction of marker
// 1 to that of (x, y).
void REnkoChuushin(Form1& f, double x, double y);

// The three arcs of the circle through markers 0, 1 tangent to the first picked line / circle.
void SetsuEnkoNitenSen(Form1& f);
void SetsuEnkoNitenEn(Form1& f);

// Circles through marker 0 tangent to the first two picked lines.
void SetsuEnTenNisen(Form1& f);
// Circles tangent to the first three picked lines.
void SetsuEnSansen(Form1& f);
// Circles tangent to the first two picked lines and the first picked circle.
void SetsuEnNisenEn(Form1& f);
// Circles tangent to the first three picked circles.
void SetsuEnSanen(Form1& f);
// Circles tangent to the first picked line and the first two picked circles.
void SetsuEnSenNien(Form1& f);

// The radius solvers the rounded corners share: the centre of radius PenR tangent to the two
// picked lines in the sector of their pick points (PenCX, PenCY); the candidates of radius PenR
// tangent to the picked line and circle, or to the two picked circles, with their tangent
// points.
void SenSenRKeisan(Form1& f);
void ensenrkeisan(Form1& f);
void EnEnRKeisan(Form1& f, double r);

// Circle through markers 0 and 1 and (x, y); then the pick lists and markers are cleared.
void SantenEn(Form1& f, double x, double y);
// Circles through markers 0 and 1 tangent to the first picked line / circle, as candidates.
void SetsuEnNitenSen(Form1& f);
void SetsuEnNitenEn(Form1& f);
// Circles through marker 0 tangent to the first picked line and the first picked circle.
void SetsuEnTenSenEn(Form1& f);
// Circles tangent to the first picked circle along the ray from its centre through (x, y).
void SetsuEnEnTen(Form1& f, double x, double y);

// Circles (REn...) and arcs (REnko...) of radius r: through markers 0 and 1, through marker 0
// tangent to the first picked line or circle, tangent to two lines, a line and a circle, or two
// circles; a single solution is stored, several are offered as candidates.
void REnNiten(Form1& f, double r);
void REnkoNiten(Form1& f, double r);
void REnTenSen(Form1& f, double r);
void REnkoTenSen(Form1& f, double r);
void REnTenEn(Form1& f, double r);
void REnNisen(Form1& f, double r);
void REnkoNisen(Form1& f, double r);
void REnSenEn(Form1& f, double r);
void REnNien(Form1& f, double r);
// The circle of radius r about marker 0.
void ChuushinREn(Form1& f, double r);

// Circle centred on marker 1 through marker 2.
void ChuushinTenEn(Form1& f);
// Circle centred on marker 1 tangent to the first picked line.
void ChuushinSenEn(Form1& f);
// Candidate circles centred on marker 1 tangent to the first picked circle.
void ChuushinEnEn(Form1& f);

}  // namespace vn
