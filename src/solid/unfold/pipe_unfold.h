// The pipe and cone unfolding's working values, handed from the strip folds to the stage that
// places the flat band and stores it.
#pragma once

#include <vector>

#include "kernel/vec.h"
#include "solid/unfold/unfold_motions.h"
#include "solid/unfold/unfold_support.h"
#include "state/block_array.h"

namespace vn {

struct Form1;

// The block a curved-surface strip is unfolded in: its flat band is left in the work block.
inline constexpr int kSurfaceStripBlock = 109;

struct PipeUnfold {
  int n = 0;           // the solid
  int c = 0;           // its vertex count: c - 1 strips
  double thickness = 0;
  float p = 1.0f;      // width factor of the strip being folded
  double K = 0;        // shift the last stretch gave the rest of the band
  // The vertex slots 0..2010 of the copy and of the reference surface while the band is folded,
  // in double precision: some four hundred motions of 32-bit coordinates would add up their
  // rounding across the pattern. They go back into the work blocks when the band is flat.
  std::vector<Vec3> work, reference;
  bool thick() const { return thickness != 0; }
  // The block whose points give every angle and turning point: the reference surface of a thick
  // pipe, else the copy itself.
  int source() const { return thick() ? kUnfoldReference : kUnfoldWork; }
  // The slots a rigid motion moves.
  Moved moved() const {
    if (thick()) return {{kUnfoldWork, 2000}, {kUnfoldReference, 2000}};
    return {{kUnfoldWork, kChoutenUpper}};
  }
};

// The flat band in the work block, generatrix 1 from the origin along +x, turned upright, placed
// at (100, 100) and stored: outline, hole outlines, marking lines and caption of face A, and for a
// thick pipe face B as a group of its own beside it.
void store_pipe_pattern(Form1& f, const PipeUnfold& u);

}  // namespace vn
