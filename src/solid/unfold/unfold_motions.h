// The rigid motions the unfoldings apply to their work blocks, and the steps the plate and the
// pipe unfolding share: the caption of a pattern, the flatness report and the wipe of the work
// blocks.
#pragma once

#include <initializer_list>
#include <string>

#include "kernel/vec.h"

namespace vn {

struct Form1;

// Slots 1 .. last of one block.
struct SlotRange {
  int block;
  int last;
};
// The blocks one motion moves, at most two (a pipe's copy and its reference surface).
struct Moved {
  SlotRange r[2] = {};
  int count = 0;
  Moved(std::initializer_list<SlotRange> l) {
    for (const SlotRange& x : l)
      if (count < 2) r[count++] = x;
  }
  const SlotRange* begin() const { return r; }
  const SlotRange* end() const { return r + count; }
};

// Vertex s of block n as doubles.
Vec3 slot_point(const Form1& f, int n, int s);

// About z through p by g: the direction g from p comes onto +x, p onto the origin.
void z_turn(Form1& f, const Moved& blocks, Vec3 p, double g);
// About y by g: a point of the xz plane at direction g comes onto +x.
void y_turn(Form1& f, const Moved& blocks, double g);
// About x by b: a point at direction b in the yz plane comes into the xy plane.
void x_turn(Form1& f, const Moved& blocks, double b);
// Every vertex moved by (dx, dy).
void shift(Form1& f, const Moved& blocks, double dx, double dy);

// A white caption of the given height at (x, y) in group Groopkk.
void store_caption(Form1& f, double x, double y, double height, const std::string& text);
// "Z最大誤差＝" and e rounded to thousandths in the prompt box.
void report_z_error(Form1& f, double e);
// Blocks 110 and 111 cleared with the blank template.
void wipe_work_blocks(Form1& f);

}  // namespace vn
