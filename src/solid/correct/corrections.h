// The 3D correction command: one solid is lengthened or shortened up to another solid, or up to
// the plane through a clicked point. The pair of picked solids (slots 0 and 1 of Senhozon3D) is
// dispatched by their types to one correction of the family; each correction builds the
// reshaped copy in the work blocks and commits it as a new solid (state 3), leaving the
// corrected solid selected and hidden (state 2) until the next click or the command reset.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The point target: the clicked point lives in slot 0 of this work block, a plate of 5 corners
// whose slots 1..5 each correction lays afresh as the cutting square.
inline constexpr int kPointTargetBlock = 240;

// Runs the correction for the types of the solids in slots 0 and 1 of Senhozon3D; a pair
// without a correction does nothing.
void Kouten3DBunki(Form1& f);

// -1 while Ctrl is held in the correction command, else 0 (the key handlers keep it).
std::int16_t ShuseiCtrlFlag(const Form1& f);

// A plate's clicked edge slid parallel to its preceding edge onto the face of a second plate
// (or the cutting square of the point target).
void ItaIta3DKouten(Form1& f);
// A plate's clicked edge fitted to a pipe: the stretch the pipe meets is divided and every
// vertex of it moved within its face onto the pipe.
void ItaKan3DKouten(Form1& f);
// A plate's clicked edge fitted to an elbow, a sphere or a curved surface by their quad meshes.
void ItaKyokumen3DKouten(Form1& f);
// Divides the edge b -> c of the plate in work block 103 (block p's copy) into steps of about
// 2, 10 to 90 of them, within 300 corners; the step count, below 3 when nothing changed.
std::int32_t Hen3DBunkatu(Form1& f, std::uint8_t p, std::int16_t b, std::int32_t c);
// One probe of edge point v + i of work block 103 from x = x0 through x = 0 against the quad
// in the face scratch.
void Block103Mensen(Form1& f, std::int32_t x0, std::int32_t i, std::int32_t v);

// A pipe's clicked end (its ring, its row of edge midpoints and its end of the centre line)
// moved along the pipe onto a plate's face, or onto the cutting square through the clicked
// vertex (square to the axis, or at the angle of Texty for a pipe of type 5).
void Block3DMenCut(Form1& f);
// A pipe's clicked end fitted to a second pipe, generator by generator (both wall surfaces of a
// thick pipe), onto the second pipe's outer surface or onto its second wall when that was
// clicked; a generator meeting both walls asks once, for the run, whether to take the nearer.
void Kouten3DShusei(Form1& f);

// A line solid's clicked end moved along the line onto a plate (or the cutting square through
// the clicked point), a pipe's outer surface, or the quads of a mesh solid. A line that meets
// the target more than once asks once which crossing to take.
void SenIta3DSyusei(Form1& f);
void SenKan3DSyusei(Form1& f);
void SenKyuu3DSyusei(Form1& f);

// The crossings a line correction found, entries 1..Kouten3DKouhoKazu, with their distances
// from the line's fixed end.
struct LineCrossingTable {
  static constexpr int kMost = 10;
  double Kouten3DKouhoX[kMost + 1] = {};
  double Kouten3DKouhoY[kMost + 1] = {};
  double Kouten3DKouhoZ[kMost + 1] = {};
  double Kouten3DKouhoKyori[kMost + 1] = {};
  std::int32_t Kouten3DKouhoKazu = 0;
};
// Vertex e of block n takes the crossing of the table: the only one, or the one the near-or-far
// question chooses; then block n is committed in place of line block l. False, with the picks
// released and nothing made, when the table is empty.
bool SyuseiIchiShitei(Form1& f, const LineCrossingTable& t, std::uint8_t l, std::uint8_t n,
                      std::int16_t e);

// A pipe's clicked end fitted, generator by generator (both wall surfaces of a thick pipe), to
// the quads of an elbow, a sphere or a curved surface; a generator meeting the surface more
// than once asks once, for the run, whether to take the crossing nearest the far end. True when
// it made its new solid (Shusei3DBangou).
bool PPEQK3D(Form1& f);
// The block the last fit of a pipe to a mesh solid made (0 before any).
std::uint8_t& Shusei3DBangou(Form1& f);

// A cut sphere's rim fitted to a plate's clicked face; a whole sphere, or any with Ctrl held, cut
// by the face's plane into two cap candidates.
void KyuuIta3DKouten(Form1& f);
// A cut sphere's rim fitted to a pipe's wall (the inner one when an inner edge was clicked).
void KyuuKan3DKouten(Form1& f);

}  // namespace vn
