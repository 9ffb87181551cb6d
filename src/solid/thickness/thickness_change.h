// The plate thickness change of a plate or pipe solid: the rebuild of a copy at the thickness
// typed into the x box. The command around it (the new block, the swap of the old solid for the
// new one) is Itaatu3DHenkou in solid/solid_shape_edits.h.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

enum class ThicknessResult : std::uint8_t {
  Done,
  Trapped,      // a run-time error ended the rebuild; its box has been shown
  ZeroRung,     // a face of the pipe stands on a generator of no length
  FoldedCorner  // two neighbouring faces of the pipe fold back: their offsets never meet
};

// Copies solid n whole into block m and rebuilds the copy at the thickness t the x box's text
// begins with (0 when it begins with no number), stored in Hankei as typed.
//  - Plate (type 1, 2): with t = 0 type 1 and nothing else. Otherwise type 2: every slot of
//    the front half (1..1000) is dropped onto the plane of slots 1, 2 and n-1 and every slot of
//    the back half (1001..2000) laid at t from it along N = unit((P2 - P1) x (P(n-1) - P1)); a
//    thin plate's back half first takes its front half's places, tags and links; slot 1000+n
//    repeats slot 1001.
//  - Pipe (type 5, 6): the hole flag and the edge codes of slots 1..2000 cleared, and the hole
//    data of slots 201..300, 501..1000, 1201..1300 and 1501..1900 (the rings themselves kept).
//    With t = 0 type 5. Otherwise type 6 with the offset rings 301..300+n and 1301..1300+n at
//    |t| from the faces, on the side of face 1 away from the first of slots 3..100 off its
//    plane for a positive t; their tags are ring 1's.
//  - Any other type: the plain copy.
// Solid n is never written. A run-time error shows the box " itaatuhenkou3dsub " and ends the
// rebuild with what block m holds; so does a fault of the offsets, without a box.
ThicknessResult itaatuhenkou3dsub(Form1& f, int n, int m);

// The message that refuses the change of solid n to thickness t before any work: a pipe of
// more than 255 vertices a ring cannot carry the offset rings. nullptr when it may go on.
const char* ThicknessRefusal(const Form1& f, int n, double t);

}  // namespace vn
