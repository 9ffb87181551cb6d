// Picking at a click: the lines, circles and arcs and texts under a point, with the pick
// tolerance of the visible width / 200, handed to the pick lists.
#pragma once

#include <cstdint>
#include <string>

namespace vn {

struct Form1;

// Line candidates under (x, y) into SenKouho/SenKouhoKazu; the first handed to the picked-line
// list (and, by the 3D rules, the picked-solid list).
void SenSentak(Form1& f, double x, double y);
// Circle and arc candidates under (x, y); the first handed to the picked-circle list.
void EnSentak(Form1& f, double x, double y);
// The start of a Ctrl pick (of a chain, of a loop): the Ctrl state ends, both pick lists are
// emptied, then the line and the circle under (x, y) are picked.
void start_ctrl_pick(Form1& f, double x, double y);
// The first line whose extension passes within 0.0008 of the point.
void SenSentak2(Form1& f, double x, double y);
// Every circle within 0.0008 of the point, whatever the arc's sweep.
void EnSentak2(Form1& f, double x, double y);
// The first edge of a solid under the point: the solid's type, number and vertex count on the
// status line, slot 0 of the picked-solid list with the nearer end, the edge drawn in magenta.
void SenJouhouHyouji(Form1& f, double x, double y);
// A whole number as the solid reports show it: a blank where a negative number has its sign.
std::string WithSignPlace(long long v);
// SentakNo := the first text of state 1..199 whose box contains the point, else 0.
void MojiSentak(Form1& f, double x, double y);
// Point-on-line test: SenKouhoKazu 0 off the line, 1 on the segment, 2 on its extension
// (then the end beyond which the point lies in TantenX/TantenY).
void SenTenHanteiSub(Form1& f, std::int32_t n, double px, double py);
void SenTenHantei(Form1& f, std::int32_t n, double px, double py);
// A line of the given direction (half turn, within 0.5 degree) through the point, or 0.
std::int32_t KakudoSenKensaku(Form1& f, double direction, double x, double y);

}  // namespace vn
