// The segment store that many commands share: the pen segment stored as a finite line.
#pragma once

namespace vn {

struct Form1;

// Stores the segment held in PenX1..PenY2 (with Ctrl in the segment command: the snapped
// segment left in line entry 0, which is then zeroed), after clearing the markers.
void SenbunStock(Form1& f);
// Measures the pen segment, stores it and empties the picked-line and picked-circle lists.
void SenbunKettei(Form1& f);

}  // namespace vn
