// What the type branches of the two block renderers share: the pen of one renderer run. The
// storing renderer draws each edge in the colour it has put into PenIro and stores its
// projection with the block's state code; the recolouring one draws in its caller's colour and
// stores nothing. Every slot is checked (error 9) before it is read, so a count that runs past
// the record ends the run after the edges already drawn.
#pragma once

#include <cstdint>

#include "state/block_array.h"

namespace vn {

struct Form1;

class WirePen {
 public:
  WirePen(Form1& f, int n, bool store, std::int32_t caller_colour);
  // A pen that draws nothing and only checks each slot an edge or mark would read (error 9).
  explicit WirePen(const Block3DRecord& b);

  const Block3DRecord& block() const { return b_; }
  bool probing() const { return f_ == nullptr; }
  int number() const { return n_; }
  bool storing() const { return store_; }
  // Generator step of the pipes: 1 below 14 vertices, else 4.
  int step() const { return b_.ChoutenKazu < 14 ? 1 : 4; }

  // The pens. Ordinary: the block's colour (put into PenIro when storing) or the caller's, in the
  // block's line style. Centre line: when storing always white dash-dot (put into PenIro);
  // when recolouring white dash-dot for a non-zero colour, else the colour in the block's
  // style. Axis: stored like an ordinary edge, recoloured like a centre line.
  void ordinary();
  void centre_line();
  void axis();

  // Slot p's vertex, checked.
  const Block3DPoint& slot(int p) const;
  // The edge p → q in the current pen: drawn, and stored when storing.
  void edge(int p, int q);
  // The edges a → a + 1, ..., b - 1 → b; none when b <= a.
  void chain(int a, int b);
  // The dots of slot p in the three regions, in the current colour; never stored.
  void mark(int p);
  // The same dots, followed when storing by the three stored points.
  void stored_mark(int p);

 private:
  Form1* f_;  // null for a probe
  int n_;
  const Block3DRecord& b_;
  bool store_;
  std::int32_t caller_;
  std::int32_t colour_;
  int style_;
};

// Walks a polyline through slots, drawing each edge as the next slot is reached.
class WireTrace {
 public:
  WireTrace(WirePen& pen, int first) : pen_(pen), last_(first) {}
  void to(int q) {
    pen_.edge(last_, q);
    last_ = q;
  }

 private:
  WirePen& pen_;
  int last_;
};

// The type branches, each in its own file.
void DrawSphereWire(WirePen& pen);     // type 9
void DrawElbowWire(WirePen& pen);      // type 7
void DrawMeshWire(WirePen& pen);       // type 12
void DrawCurveWire(WirePen& pen);      // type 3
void DrawPlateWire(WirePen& pen);      // types 1 and 2
void DrawThinPipeWire(WirePen& pen);   // type 5
void DrawThickPipeWire(WirePen& pen);  // type 6

}  // namespace vn
