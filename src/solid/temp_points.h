// The temporary 3D points a build from 3D points collects one by one, and the candidates of a
// vertex pick. The points share the marker slots 0..100 (BatuTenFlag, BatuTenX, BatuTenY and
// BatuTenZ holding x, y and z, not a canvas position); each shows as three red dots, one per
// view region. The candidates of the last pick are Pick3DTen entries 0..Kouho3DTenKazu - 1, the
// current one Kouho3DTenNo, and also sits in vertex slot 1 of the work block 0 until it is kept.
//
// (KariTen3DClear, KariTen3DPrint and Ten3DBlockStock are declared in solid/solid_step.h;
// Ten3DMarkPrint and Ten3DMarkKesu in solid/solid_display.h.)
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Keeps a point in the lowest free slot 0..100 (none when all are used); TsukatenKazu becomes
// that slot + 1. Draws nothing.
void KariTen3DStock(Form1& f, double x, double y, double z);
// Zeroes the 101 candidate triples of Pick3DTen.
void Pick3DTenClear(Form1& f);
// The vertices of the solids under a click: the snap lists the solids with a projection point
// there; the first is redrawn in its own colour, every vertex of a listed solid under the
// snapped point becomes a candidate, the first is marked and kept as a temporary point.
void Ten3DKrickStock(Form1& f, float x, float y);
// The current candidate (vertex slot 1 of block 0) takes the place of the point kept last.
void Ten3DBlock0Hozon(Form1& f);
// Appends every vertex of block n under the snapped point (x, y) to the candidates at
// Kouho3DTenNo, up to entry 100.
void Block3DChoutenKouho(Form1& f, double x, double y, std::uint8_t n);

}  // namespace vn
