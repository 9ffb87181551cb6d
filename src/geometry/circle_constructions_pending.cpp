#include "geometry/circle_constructions_pending.h"

namespace vn {

void SantenEn(Form1&, double, double) {}
void SetsuEnNitenSen(Form1&) {}
void SetsuEnNitenEn(Form1&) {}
void SetsuEnTenSenEn(Form1&) {}
void SetsuEnEnTen(Form1&, double, double) {}
void REnNiten(Form1&, double) {}
void REnkoNiten(Form1&, double) {}
void REnTenSen(Form1&, double) {}
void REnkoTenSen(Form1&, double) {}
void REnTenEn(Form1&, double) {}
void REnNisen(Form1&, double) {}
void REnkoNisen(Form1&, double) {}
void REnSenEn(Form1&, double) {}
void REnNien(Form1&, double) {}
void ChuushinREn(Form1&, double) {}
void SenTenBunkatsu(Form1&) {}
void EnTenBunkatsu(Form1&) {}

}  // namespace vn
