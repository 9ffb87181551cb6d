// Area, centroid, second moment of area, section moduli and weight of a closed figure (a
// yellow outline or a cyan full circle, less the green holes inside it), and the attribute
// report of a clicked entity.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/measure.h"

namespace vn {

struct Form1;

// The part picks the area command measures with, handed down by the command's caller (they are
// the cutting path's): `clear` empties the loop stores and the collected holes; `outline_part`
// picks the part whose yellow outline holds SenKouho(0) or EnKouho(0), `circle_part` the one
// whose cyan circle is EnKouho(0), each keeping the outline in the loop store and collecting
// the holes inside it (the command builds no path).
struct MeasureSteps {
  void (*clear)(Form1& f) = nullptr;
  void (*outline_part)(Form1& f) = nullptr;
  void (*circle_part)(Form1& f) = nullptr;
};

// The area command for a click at (x, y).
void MensekiJuusin(Form1& f, double x, double y, const MeasureSteps& steps);
// The yellow outline under the click measured into Menseki, JuusinX, JuusinY; LoopTojiFlag 1
// when a closed outline was measured.
void GaikeiMensekiSet(Form1& f, const MeasureSteps& steps);
// Second moment (cm4) of the current loop about y = JuusinY, by n strips on each side.
double DanmenNijiMoment(Form1& f, std::int16_t n);
// Area (mm2, positive counter-clockwise) and centroid of the current closed loop.
void LoopMensekiJuusin(Form1& f);
inline void LoopJuusinKeisan(Form1& f) { LoopMensekiJuusin(f); }
// Whether the current closed loop runs out and back along itself: thinner on average than the
// gap a trace bridges, it encloses nothing and has no centroid (LoopMensekiJuusin then stands
// the middle of the extents in for one, which no report or centre line should claim).
bool LoopEnclosesNothing(const Form1& f);
// The current closed loop as the pieces its area is taken of: each element from its record's
// start to its end, an arc along itself with straight joins to where the trace met it.
std::vector<ChainPiece> LoopChainPieces(const Form1& f);
// The report: a point at the centroid, the weight and thickness texts, the line in Text1.
void MensekiHyouji(Form1& f);
// Side of (px, py) relative to the directed line (x1, y1) -> (x2, y2): 2 left, 1 right, 0 on.
void HoKo(Form1& f, double px, double py, double x1, double y1, double x2, double y2,
          std::uint8_t& side);
// Area of the triangle with these corners (0 for three points in a line).
double Heron(double x0, double y0, double x1, double y1, double x2, double y2);

// The attribute report of the entity (or text) under a click at (x, y) into Text1.
void ZukeiZokusei(Form1& f, double x, double y);

}  // namespace vn
