// Length change, partial delete, stretch and the cuts of circles: the edit commands that work on
// the edit lists Senhozon2 (lines) and Enhozon2 (circles and arcs).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Length change of lines: the second click, to a point, by the amount in Textx, to the
// boundary line (picked line 0) or circle (picked circle 0).
void SenchouShuseiSentaku(Form1& f, double x, double y);
void SenchouShuseiTen(Form1& f, double x, double y);
void SenchouShusei(Form1& f);
void SenchouShuseiSen(Form1& f);
void SenchouShuseiEn(Form1& f);
// Length change of arcs: by the angle in Textx, to a point, to a boundary line or circle.
void EnkoShusei(Form1& f);
void EnkoShuseiTen(Form1& f, double x, double y);
void EnkoShuseiSen(Form1& f);
void EnkoShuseiEn(Form1& f);
void EnkoShuseiKouten(Form1& f, std::int32_t i);
void EnkoTanShusei(Form1& f, std::int32_t i);

// Partial delete: the boundary click, the line cutters, the kept pieces of a line, the circle
// cutters and the cut of one circle or arc between two points.
void BubunSakujoSentaku(Form1& f, double x, double y);
void SenBubunSenSen(Form1& f);
void SenBubunEnEn(Form1& f);
void SenBubunSenEn(Form1& f);
void SenBubunTenSen(Form1& f);
void SenBubunTenEn(Form1& f);
void SenBubunTenTen(Form1& f);
void BubunSenStock(Form1& f, double x1, double y1, double x2, double y2, double px, double py,
                   std::int32_t n);
void EnBubunSenSen(Form1& f);
void EnBubunSenEn(Form1& f);
void EnBubunEnEn(Form1& f);
void EnBubunTenSen(Form1& f);
void EnBubunTenEn(Form1& f);
void BubunEnCut(Form1& f, double x1, double y1, double x2, double y2, std::int32_t c);
// The crossing of the segments i and j into PenCX, PenCY with TenKensakuSu 1, else 0.
void SenbunKoutenKeisan(Form1& f, std::int32_t i, std::int32_t j);

// Cuts of circles: every listed circle at its crossing with the line or circle under the click
// (true when something was cut; "交点が無い。" otherwise), and one circle split towards a point.
bool EnKoutenCut(Form1& f, double x, double y);
void EnTenCut(Form1& f, double x, double y, std::int32_t c);

// Stretch: the listed lines' recorded ends moved by (dx, dy), and the line store it uses.
void StrechSen(Form1& f, double dx, double dy);
void StrechSenStock(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                    std::int16_t& mugen, double angle, double intercept, std::uint8_t line_type);
// Re-stores every dimension of the selected-dimension list with its framed points moved by
// (dx, dy).
void StrechSunpou(Form1& f, double dx, double dy);

// The fence selection of the trim commands from the held corner to (x, y).
void KousaZukeiSentaku(Form1& f, float x, float y);

}  // namespace vn
