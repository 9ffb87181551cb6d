// The outline builders of the fitting families, called by the outline frame with the fitting's
// end record, slot and position along the pipe.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vn {

struct Form1;
struct PipeEndRecord;

struct OutlineSlot {
  Form1& f;
  const PipeEndRecord& e;
  std::uint8_t s;  // the slot the fitting occupies at its end
  float p;         // distance from the joint to the fitting's reference point
  bool start;      // at the start end of its element
};

// Writes point i of the piping point buffer.
void OutlinePut(Form1& f, int i, double x, double y);
struct OutlinePoint {
  double x, y;
};
// Writes the points as P1 .. Pn, each `back` to the left of its place (a fitting that stands in
// the pipe about (-p, 0) gives p), and Pn again as P0, which closes the chain. Gives n.
int OutlineClosedChain(Form1& f, std::initializer_list<OutlinePoint> points, double back = 0);

// How much a thread drawn tapered at 5 degrees widens over `length`.
double ThreadTaper(double length);

// A body of half height h and half length t1 with a wider part of half height w over the middle
// from -m to m, standing in the pipe about (-p, 0); the ends step from the middle part's height
// `step` (h, or a thread's taper) to h. Gives the number of points.
int OutlineWithMiddle(const OutlineSlot& o, double h, double t1, double m, double w, double step);

// The flanges, valve ends, square and L-shaped flanges and stub ends: the last point index
// written, or -1 when the code is not one of them or nothing can be drawn.
int FlangeValveOutline(const OutlineSlot& o, std::uint8_t code);
// The tees, crosses, reducers, inserts, bushing, reducing nipple and reducing socket, likewise.
int BranchReducerOutline(const OutlineSlot& o, std::uint8_t code);
// The unions, couplings, sockets, nipples, length-given fittings and caps, likewise.
int CouplingCapOutline(const OutlineSlot& o, std::uint8_t code);

}  // namespace vn
