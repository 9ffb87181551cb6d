// Cutting solids by faces: a plate split along a face, a pipe split at a face, and the section
// of the solids by a face without thickness.
#pragma once

namespace vn {

struct Form1;

// The cut of the two picked solids: the first (slot 0 of Senhozon3D) by the face of the second.
// A second solid that is no flat polygon without thickness is refused in the prompt box.
void Block3DSetsudan(Form1& f);
// Splits the plate in slot 0 along the face of the solid in slot 1.
void Takakukei3DBunkatu(Form1& f);
// Splits the pipe in slot 0 at the face of the solid in slot 1.
void PP3DCUT(Form1& f);
// The section of the solids by the face picked in slot 0.
void Danmen3DSakusei(Form1& f);

}  // namespace vn
