// The pipe piece with two inclined cut ends: its computation and the print routines that the
// equal-diameter pipe and the lobster-back elbow share. The computation reads the development
// parameters anew each time and leaves the piece in DoukeiState; the print routines draw the
// curves as they stand, so a caller may move them first.
#pragma once

namespace vn {

struct Form1;

// The two cut curves of the piece in TenkaiD, TenkaiH, TenkaiU2, TenkaiS2, TenkaiS1,
// TenkaiBunkatu, TenkaiItaatu, TenkaiKei, TenkaiKijun and TenkaiTakasaKijun. False, and nothing
// computed, for a division count below 2, which gives no quarter points.
bool DoukeiCutKeisan(Form1& f);
// The magenta marking lines at the quarter points, and the twisted half-point line.
void DoukeiOrisenPrint(Form1& f);
// The first and the second cut curve, in the current pen colour.
void DoukeiKirikuchi1Print(Form1& f);
void DoukeiKirikuchi2Print(Form1& f);
// The two end edges, in the current pen colour.
void DoukeiHashiSenPrint(Form1& f);

// One separate piece of the lobster-back elbow: the piece in the development parameters,
// moved down by a, with its marking lines, cut curves and end edges.
void EbiKanPrint(Form1& f, double a);

}  // namespace vn
