// The turn-and-move of one whole group, which nesting places figures with and the same-figure
// check lays one figure onto another with.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Every line, circle or arc, point and text whose state is g: each point turned about (cx, cy)
// by GroopKaitenKaku degrees counter-clockwise, then moved by (dx, dy). Arc angles and text
// angles get GroopKaitenKaku added (arcs not brought back into 0..360). The group is redrawn
// only while the same-figure check is off.
void GroopKaitenIdou(Form1& f, std::int32_t g, double dx, double dy, double cx, double cy);
// The same turn by `degrees`, which need not be whole: a join that must lie exactly along an
// edge cannot be turned by a rounded angle.
void GroopKaitenIdouKaku(Form1& f, std::int32_t g, double degrees, double dx, double dy, double cx,
                         double cy);

}  // namespace vn
