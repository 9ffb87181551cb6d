// The cone or pyramid from a section (a point chain) to a 3D point: side faces from every edge
// of the section to the point, and with a plate thickness the offset rings of the plate, its
// corners trimmed where neighbouring offset faces meet. PipeKeiTenRenketsu
// (solid/solid_shape_edits.h) is this join as the 3D join command calls it.
#pragma once

namespace vn {

struct Form1;

// The join of the picked section (Senhozon3D slot 0) with the point block found at the click
// (Ten3DKensakuBlock), the thickness typed in the y box.
void Ensui3DRenketu(Form1& f);
// Block n from section s and point block p: the section as ring 1, the point as ring 2, and
// with thickness the offset edge of every side face in rows 300 + 2i and 301 + 2i.
void Ensui3DSakusei(Form1& f, int n, int s, int p);
// Lengthens or shortens each offset edge to where it meets the neighbouring offset face.
void Ensui3DKadoAwase(Form1& f, int n);
// Ring 1 of the plate's offset surface (rows 301..) from the trimmed offset edges.
void Ensui3DItaatuTen(Form1& f, int n);
// Ring 2 of the offset surface (rows 1301..): ring 1's offsets carried to the point.
void Ensui3DKakouTen(Form1& f, int n);

}  // namespace vn
