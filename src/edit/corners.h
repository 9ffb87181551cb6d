// Corners between two picked entities: to their intersection, rounded, chamfered, notched and
// bridged by an arc about the corner (lap corner), and the rounding of every corner of a traced
// closed outline. Each routine reads the picked-line and picked-circle lists with their pick
// points and the value boxes, blanks the picked entities (erased at the next clearing of the
// lists) and stores the new pieces as the new set.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// To the intersection: two lines (picked lines 0, 1), a line and a circle (picked line 0,
// picked circle 0), two circles (picked circles 0, 1). BatuTenX slots 9 and 10 get the pieces
// stored for the first and second entity (0 when the store refused a piece).
void SenSenKado(Form1& f);
void SenEnKado(Form1& f);
void EnEnKado(Form1& f);
// Only the corner point of a line and a circle / of two circles into TenKensaku slot 0 (of two
// intersections the one strictly nearer the (first) circle's pick point).
void SenEnKadoKouten(Form1& f);
void EnEnKadoKouten(Form1& f);

// Rounded with the radius at the start of Textr (0: a sharp corner of two lines).
void SenSenMaru(Form1& f);
void SenEnMaru(Form1& f);
void EnEnMaru(Form1& f);
// Line n cut back to the tangent point (tx, ty) towards the corner in TenKensaku slot 0; returns
// the index of the stored piece (0 when refused).
std::int32_t SenMaruCut(Form1& f, std::int32_t n, double tx, double ty, double r);
// Every corner between consecutive lines of the traced outline LoopGenzai rounded with Textr.
void LoopMaru(Form1& f);
void LoopMaruKado(Form1& f);

// Chamfers by the lengths in Textx (first entity) and Texty (second), the notch of two lines,
// and the shared cut-back of two lines.
void SenSenKiritsume(Form1& f);
void SenSenMentori(Form1& f);
void SenEnMentori(Form1& f);
void EnEnMentori(Form1& f);
void SenSenKakugiri(Form1& f);

// Lap corners: cut back by |Textr| from the corner and bridged by an arc of that radius about
// it (the shorter arc, the longer for a negative value).
void SenSenShikarap(Form1& f);
void SenEnShikarap(Form1& f);
void EnEnShikarap(Form1& f);
void ShikarapEnkoStock(Form1& f);

}  // namespace vn
