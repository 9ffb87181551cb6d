// Transformations the main window's keys call; not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Selects every plain entity and every group member (state 2, or 2000 + group); does nothing yet.
void ZenSentak(Form1& f);
// Moves the selection by (dx, dy): blanks it and stores it moved; does nothing yet.
void HeikouIdou(Form1& f, double dx, double dy);
// Moves every dimension of the selected-dimension list by (dx, dy); does nothing yet.
void SunpouHeikouIdou(Form1& f, double dx, double dy);
// Stores the selection moved by (dx, dy) and turned by `angle` about (cx, cy) as new entities;
// does nothing yet.
void IdouKaitenStock(Form1& f, double cx, double cy, double dx, double dy, double angle);

}  // namespace vn
