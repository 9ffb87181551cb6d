// The pipe walls of a middle click in piping mode: the outline of the pipe on every straight
// run between the fittings at its ends, two wall arcs on every bend, a size label on each run
// and the total pipe length.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The middle click at the raw cursor point (x, y).
void HaikanPipePrint(Form1& f, float x, float y);
// The pipe radius the walls of element i (of k) take.
float HabaSet(const Form1& f, std::uint8_t i, std::uint8_t k);
// Points 0..4 of HaikanTen: the wall rectangle of straight element i.
void HaikanPipeTenSet(Form1& f, std::uint8_t i, std::uint8_t k);
// The length along element i taken by the fittings at its start (family 1) or finish (2) end.
float TsugiteNagasa(const Form1& f, std::uint8_t i, std::uint8_t family);

}  // namespace vn
