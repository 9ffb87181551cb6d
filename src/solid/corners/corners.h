// The 3D corner of two picked solids (edit kind 9): line blocks meet in a sharp corner, a round
// elbow or the centre line of a lobster-back elbow; plates meet on the line where their face
// planes cross, with a bend of the typed radius between them. KadoSyori3D, the command's entry,
// is declared with the other shape edits (solid/solid_shape_edits.h).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The work blocks of the line corner: line A from its far end to the corner, line B from the
// corner to its far end, in the corner frame after a call.
inline constexpr int kCornerLineA = 201, kCornerLineB = 202;

// The most pieces of a lobster-back centre line.
inline constexpr int kMostCornerPieces = 48;

// Message of a division count that is not 0 or a whole number from 2 on.
inline constexpr const char* kLineCornerCountRefused = "分割数は0か2から48までの整数を打て";
// Message of a division count of a plate joint that is not a whole number from 0 on.
inline constexpr const char* kPlateCornerCountRefused = "分割数は0以上の整数を打て";

// The corner of the line blocks in Senhozon3D slots 0 and 1, picked at the canvas points in
// Pick3DTen entries 20 and 21: bend radius r (0 a sharp corner), division count s (0 a round
// elbow of the pipe radius in Textr, R / 10 when that is not above 0; otherwise s pieces of a
// lobster-back centre line), the new solids in `colour`. The picked lines become selected and
// blanked; the new ones are new solids.
void SenSen3DKadoSyori(Form1& f, double r, double s, std::int32_t colour);

// 1 when both side edges of the edge of block c that starts at vertex d, extended beyond that
// edge, reach the plane of block b's first ring; else 0.
std::uint8_t SokuhenKoutenHantei(Form1& f, int d, int b, int c);

// Vertex e of the thick plate x moved onto the face of x that faces the side edge of block y
// ending at vertex f; 0 when that side edge does not reach x's first face plane.
std::int16_t KinmenTenNoSentaku(Form1& f, int e, int fv, int x, int y);

}  // namespace vn
