// Sphere meshes in the work block 0: 31 rings of 61 vertices from slot 10 (column 60 repeating
// column 0), the centre in slot 1 and the ends of three diameters in slots 1910..1915. Only the
// vertices and the radius are written; the caller sets the other fields and draws.
#pragma once

namespace vn {

struct Form1;

// The sphere meridian of column j (vertex slots 10 + j + 61 i, ring i = 0..30).
inline int sphere_slot(int ring, int column) { return 61 * ring + 10 + column; }

// A whole sphere whose rings run about the y axis through the centre.
void KyuuSakusei(Form1& f, double cx, double cy, double cz, double r);
// A cap whose rings run about the z axis, from the +z pole to the opening angle a (radians);
// a = pi gives the whole sphere. The diameter ends are the whole sphere's.
void CutKyuuSakusei(Form1& f, double a, double cx, double cy, double cz, double r);

// The sphere command's solid in the work block: centre the absolute values of the x, y and z
// boxes (Texty, Textr, Textx2), radius r, in the current colour and draw style, drawn; the focus
// goes back to the x box.
void sphere_solid_from_boxes(Form1& f, double r);

}  // namespace vn
