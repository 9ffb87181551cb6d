// Point linking (点連結): the free points of the drawing, such as the outline points a bitmap
// import leaves, chained to their near neighbours, each chain reduced to a few vertices and
// stored as straight lines or as a polygon curve of arcs. The gap is the number in textk.
#pragma once

namespace vn {

struct Form1;

// One linking run with point processing 0 (corners), 1 (midpoints of straight runs) or 2
// (corners and midpoints): every chain traced and reduced into the chain store, at most 5000;
// "連続線数=" and the count into Text1. Every point is free again afterwards.
void TenRenketuKado(Form1& f);
void TenRenketuChuuten(Form1& f);
void TenRenketuKadoChuuten(Form1& f);

// Traces one chain from the free point of lowest index into LoopGenzai (LoopKazu 0 when no free
// point is left); an open chain is traced again from its far end, so it runs end to end.
void TenRenketuHajime(Form1& f);
// Links points to the chain's end until none is near; LoopTojiFlag 1 when it closed.
void TenRenketuEnchou(Form1& f);
// Links one more point: for r = 0 .. gap the radius r + 1.1, the free point of lowest index
// inside the first radius that holds any. RenketuHakken tells whether one was linked.
void TenRenketuKensaku(Form1& f);

// The reductions of the traced chain into LoopHozonList (vertex 0 the first point, then
// RenketuTenKazu vertices; kind byte 1 marks a corner of processing 2).
void RenketuKadoSet(Form1& f);
void RenketuChuutenSet(Form1& f);
void RenketuKadoChuutenSet(Form1& f);
// Puts the vertex list into the first free slot of the chain store (a chain without vertices
// is dropped).
void RenketuLoopStock(Form1& f);

// Every chain of the store as straight lines (the closing line of a closed one included).
void RenketuSenStock(Form1& f);
// Every chain of two vertices or more as quadratic pieces between its corner vertices.
void RenketuKyokusenStock(Form1& f);
// The steps from vertex k of chain c to its next corner vertex (whose kind byte is cleared), or
// to the chain's last vertex (a closed chain's copy of vertex 0).
int RenketuKadoKensaku(Form1& f, int c, int k);

}  // namespace vn
