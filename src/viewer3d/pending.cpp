// The 3D window's procedures that are not built yet: each does nothing (PENDING.md).
#include "viewer3d/viewer_draws.h"

namespace vn {

void Manhole1Set(Form1&, Form4&) {}
void Manhole2Set(Form1&, Form4&) {}
void HisashiSet(Form1&, Form4&) {}
void RibSet(Form1&, Form4&) {}
void ScrewSet(Form1&, Form4&) {}
void IchimaiSet(Form1&, Form4&) {}

void Manhole1Draw(Form1&, Form4&) {}
void Manhole2Draw(Form1&, Form4&) {}
void HisashiDraw(Form1&, Form4&) {}
void RibDraw(Form1&, Form4&) {}
void ScrewDraw(Form1&, Form4&) {}
void IchimaiDraw(Form1&, Form4&) {}

}  // namespace vn
