// The pieces of the pictorial sketch (solid/pictorial_sketch.h): the solids seen along z, each
// edge kept where no face of a plain solid lies between it and the plane z = 0, and the outline
// lines of pipes, elbows and spheres.
#pragma once

#include <cstdint>

#include "kernel/vec.h"

namespace vn {

struct Form1;

// -1 when no face of a plain solid 1..100 meets the vertical segment from (x, y, 0) to
// (x, y, z), else 0. The sketch passes a point's own z less one, so the faces through the point
// never hide it.
std::int16_t MitorizuKashiHantei(Form1& f, double x, double y, double z);
// Slots b + 1 .. b + c - 1 of block n (c its vertex count) into the face scratch 1 .. c - 1.
void Block3DMenTaKakuTen(Form1& f, int n, int b);

// The two outline generators of pipe block n as seen along z, set as its silhouette points;
// -1 when found, 0 when not (the points stay).
std::int16_t KanRinkaku3DSet(Form1& f, int n);
// The silhouette points of block n from its generators b and e (a pipe with plate thickness
// from its offset face); nothing for other types.
void KanRinkaku3DStock(Form1& f, int n, int b, int e);
// The slot 1 .. vertex count of block n with the largest or smallest y, or direction angle of
// its generator; the first of equal values; 0 when none passes the start value.
int Ten3DYMaxBangou(Form1& f, int n);
int Ten3DYMinBangou(Form1& f, int n);
int BosenKakuMax(Form1& f, int n);
int BosenKakuMin(Form1& f, int n);
// Block `into` gets the x and y of slots 1..2010 of block n, relative to its slot `about` and
// turned in the plan so that the direction from `about` to `towards` becomes +x; with `heights`
// also their z relative to that slot.
void PlanTurnedCopy(Form1& f, int n, int about, int towards, int into, bool heights);

// Silhouette point k (1..4) of block n: S1 -> S2 and S3 -> S4 are its outline lines. Work block
// 110 keeps them in its slots 201..204; every other block's live outside its record.
Vec3 SilhouettePoint(Form1& f, int n, int k);
void SetSilhouettePoint(Form1& f, int n, int k, Vec3 p);

// The drawers, each storing its visible pieces in `colour` with the solid's own line type: the
// edge from slot j to j + 1 and from j to j + 1000 in hundredths, one meridian of a sphere from
// slot b, and the two silhouette lines whole or in hundredths.
void MitorizuHenPrint(Form1& f, int n, int j, std::int32_t colour);
void MitorizuBosenPrint(Form1& f, int n, int j, std::int32_t colour);
void MitorizuKeisenPrint(Form1& f, int n, int b, std::int32_t colour);
void MitorizuRinkakuPrint(Form1& f, int n, std::int32_t colour);
void MitorizuRinkakuBunkatuPrint(Form1& f, int n, std::int32_t colour);

}  // namespace vn
