// The circles and arcs by constraints that the canvas steps of the circle and arc commands
// call besides those the value boxes call (circle_constructions_pending.h) and those Enter
// finishes (circle_keys_pending.h). Each reads the marked points, the picked lines and
// circles with their pick points and the pen's start and end angle, and either stores its
// answer or offers the answers as candidate circles.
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

}  // namespace vn
