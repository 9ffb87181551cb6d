// The circle, arc and ellipse constructions that typed values hand their points and radii to.
// The circles are built (circles_*.cpp); the ellipse does nothing yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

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

}  // namespace vn
