// Whether a line meets the window held in GamenHidari, GamenMigi, GamenUe, GamenShita.
#pragma once

namespace vn {

struct Form1;

// WakuKoutenFlag := 1 when the line (a construction line while MugenSenFlag is not 0) meets the
// window, else 0. The ends are rounded in place to 15 significant digits.
void SenWakuKoutenHantei(Form1& f, double& x1, double& y1, double& x2, double& y2);

}  // namespace vn
