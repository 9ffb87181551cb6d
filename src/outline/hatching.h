// Hatching of a traced closed loop and the scan-line machinery behind it: a scratch line (entry 0
// of the line table) laid across the loop, its crossings with the loop's lines and arcs
// collected into KousaTenX / KousaTenY, sorted along x and taken in pairs.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Hatches LoopGenzai with the line count in Textx and the slope angle in Texty.
void HatchingSet(Form1& f);
// The crossings of the scratch line with the current loop, from index 0; returns their count.
std::int32_t SousaKoutenSet(Form1& f);
// Adds the crossings of the last SenEnKouten that lie on circle KoutenEnBangou's arc (and on the
// scratch segment when it is finite) from index k; returns the new count.
std::int32_t EnkoNaiHantei(Form1& f, std::int32_t k);
// Whether (x, y) lies on the scratch segment within 0.0008.
bool SenjouHantei(Form1& f, double x, double y);
// Stores crossing k and keeps one spare entry; returns k + 1.
std::int32_t KoutenTsuika(Form1& f, std::int32_t k, double x, double y);
// Second moment (mm4) of the current loop about y = JuusinY by b strips of height dy.
double NijiMomentSekibun(Form1& f, double dy, std::int32_t b);

}  // namespace vn
