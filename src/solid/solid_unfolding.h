// The developments of picked solids: plates, pipes, spheres and curved surfaces.
#pragma once

namespace vn {

struct Form1;

// The development of plate n, of pipe n, of the sphere and of the curved surface in slot 0 of
// Senhozon3D.
void Ita3DTenkai(Form1& f, int n);
void Kan3DTenkai(Form1& f, int n);
void Kyuu3DTenkai(Form1& f);
void Kyokumen3DTenkai(Form1& f);
// The curved-surface dialog, shown modally before the surface is developed or cut.
void FormKyokumenShowModal(Form1& f);

}  // namespace vn
