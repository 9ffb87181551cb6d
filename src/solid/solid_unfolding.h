// The developments of picked solids: plates, pipes, spheres and curved surfaces.
#pragma once

namespace vn {

struct Form1;

// The development of plate n, of pipe n and of the sphere; the curved surface's is
// Kyokumen3DTenkai (solid/unfold/curved_unfold.h).
void Ita3DTenkai(Form1& f, int n);
void Kan3DTenkai(Form1& f, int n);
void Kyuu3DTenkai(Form1& f);
// The curved-surface dialog, shown modally before the surface is developed or cut.
void FormKyokumenShowModal(Form1& f);

}  // namespace vn
