// The rubber bands of the segment command.
// Both bands are drawn with the inverting pen (not-merge pen, colour 0), so drawing the same
// band a second time takes it off the canvas and leaves the drawing beneath as it was.
#pragma once

// The segment store lives below the features, for every command that stores a segment.
#include "select/segment_store.h"

namespace vn {

struct Form1;

// Draws the line (x1, y1)-(x2, y2) on the canvas with the inverting pen, then the copy pen again.
void SegmentBandLine(Form1& f, double x1, double y1, double x2, double y2);

// The point band's move step: erases the band from the start point to (PenX2, PenY2), takes the
// cursor (x, y) as the new end, shows the angle in the status line (with Ctrl, whole degrees,
// and line entry 0 := the snapped segment ending at the foot of the perpendicular from the
// cursor), draws the new band to the cursor and keeps the start in marker slot 1000.
void SegmentPointBandMove(Form1& f, double x, double y);

// The tangent band for the band point (px, py): PenX1, PenY1 := the band point; PenX2, PenY2
// := its tangent point on the first picked circle; with Ctrl the angle snaps to multiples of
// 15 degrees and line entry 0 holds the snapped tangent segment; the band is drawn inverted
// and its tangent end kept in marker slot 1000. Drawing it twice for the same point erases it.
void SessenGomuSen(Form1& f, double px, double py);

// Ends a shown segment band: when the segment command has a band on the canvas, the band from
// (WakuKaishiX, WakuKaishiY) to (x, y) is drawn again with the inverting pen (which takes it
// off), GomuMode 0, copy pen.
void GomuSenOwari(Form1& f, double x, double y);

// The direction snapping of the tangent band: 15 * ((Sgn(a) * 7.5 + a) \ 15), with the integer
// division rounding both operands half to even and truncating the quotient.
double SnapTangentAngle(double a);

// Erases the segment band or the trim fence when one is shown (GomuMode 10): drawn inverted,
// inverting it again restores what lay beneath. GomuMode 0 then.
void GomuSenKesu(Form1& f);

}  // namespace vn
