// The output of lines, circles and arcs, texts and points to the printer during a print job.
//
// The job sets the print window (GamenHidari, GamenMigi, GamenUe, GamenShita), the printer's
// scale and pen, and InsatuBairitu. A drawing point (x, y) goes to the printer point
// (x - GamenHidari, GamenUe - y). Each entity is cut to the window, and its line type (0 solid,
// 1 hidden, 2 dashed, 3 centre, 4 phantom; other types print nothing) becomes strokes whose unit
// follows the paper and the view width.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The dash unit in drawing units: the view width over a divisor of the printer's paper.
double HasenTani(Form1& f);
// The line InsatuX1, InsatuY1 - InsatuX2, InsatuY2, cut to the window; the part printed is left
// in PenX1 ... PenY2.
void SenInsatu(Form1& f, std::uint8_t line_type, std::int32_t colour);
// The circle or arc of PenCX, PenCY, PenR, PenKaishiKaku, PenShuuryouKaku, cut to the window.
// The angles come back reduced (start 0 to below 360, end above 0 to 360), the centre and the
// radius rounded to 15 significant digits.
void EnInsatu(Form1& f, std::uint8_t line_type, std::int32_t colour);
// A line between printer points with its line type's pattern.
void SenshuSenInsatu(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                     std::uint8_t line_type);
// An arc about a printer point, counter-clockwise from a0 to a1 radians, with its pattern.
void SenshuEnkoInsatu(Form1& f, double cx, double cy, double r, std::int32_t colour, double a0,
                      double a1, std::uint8_t line_type);
// The arc piece from..to radians, only when it ends before `limit`.
void EnkoBubunInsatu(Form1& f, double cx, double cy, double r, std::int32_t colour, double from,
                     double to, double limit);
// The pen circle's range EnkoHaniKaishi .. EnkoHaniShuuryou; the second form first adds a turn
// to the end, for a range through 0 degrees.
void EnkoHaniInsatu(Form1& f, std::int32_t colour, std::uint8_t line_type);
void EnkoKoeInsatu(Form1& f, std::int32_t colour, std::uint8_t line_type);
// The pen circle's range as chords, about one a degree.
void EnkoOresenInsatu(Form1& f, std::int32_t colour);
// The current text (MojiX, MojiY, MojiTakasa, MojiHabaHi, MojiKakudo, MojiText, MojiFont,
// MojiIro) on the printer.
void MojiInsatu(Form1& f);
// A dot at a drawing point strictly inside the window; x and y come back rounded to 15
// significant digits.
void TenInsatu(Form1& f, double& x, double& y);

}  // namespace vn
