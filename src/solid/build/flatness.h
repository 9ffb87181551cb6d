// How far a polygon block departs from a plane.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The largest distance of corners 1..c - 1 of block n (c counting the closing slot) from the
// plane through its first two corners and its last corner, to three decimals; 0 for c < 2.
// Works on a copy in block 210; block n is not changed.
double TakakukeiZGosa(Form1& f, std::uint8_t n, std::uint8_t c);

}  // namespace vn
