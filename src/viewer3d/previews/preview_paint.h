// What the development previews' draws share: the rim-strip drawer that shows the formed plate
// from its four rims, the rims themselves, the light colour of a group and the line groups in
// the two line styles.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;
struct Form4;
struct PreviewStore;

// Line stipple patterns: outlines are solid, axes and centre lines dash-dot.
inline constexpr std::uint16_t kSolidLine = 0xFFFF;
inline constexpr std::uint16_t kDashDotLine = 0xFF18;

// One rim of the preview store, 1 to 4: rim 1 and rim 2 the plate's first face (its upper and
// lower rim), rims 3 and 4 the same offset through the thickness.
struct RimRef {
  const double* x;
  const double* y;
  const double* z;
};
RimRef PreviewRim(const PreviewStore& s, int rim);

// The rim-strip drawer: the plate as four quad strips over the entries 0..BunkatuSuu, rim 1 with
// rim 3, rim 2 with rim 4, rim 3 with rim 4 and rim 1 with rim 2. Nothing while the view size
// Rittai3DHaba is 0. Leaves the current colour (0.3, 0.3, 0.5) and both lights at the colour of
// the last strip.
void FuchiMenDraw(Form1& f, Form4& w);

// Puts (r, g, b) into HikariIro and loads it into both lights.
void PreviewLight(Form4& w, double r, double g, double b);

// Begins a group of lines: width 1, stippling on with `pattern`, the normal, the light colour,
// then glBegin(mode). The caller sends the vertices and ends it.
void PreviewLinesBegin(Form4& w, unsigned mode, std::uint16_t pattern, double r, double g, double b,
                       double nx = 1, double ny = 1, double nz = 1);
// A white dash-dot group of separate lines (centre and reference lines).
void PreviewCentreLinesBegin(Form4& w);

// Entry i of a rim, less the pan offsets.
void RimVertex(Form1& f, Form4& w, const RimRef& r, int i);
// A line between two points given whole, less the pan offsets.
void PreviewLine(Form1& f, Form4& w, double x1, double y1, double z1, double x2, double y2,
                 double z2);

// N × share rounded to the nearest entry: N/2, N/4 and 3N/4 of a rim.
int RimEntry(int n, double share);

// Centre lines of a round rim: the diameter between entries 0 and N/2 in the plane z = 0 (the
// entries' x and y), the one between N/4 and 3N/4 in the plane x = 0 (their y and z), and the
// chord between entries i and j as they stand.
void RimDiameterXY(Form1& f, Form4& w, const RimRef& r);
void RimDiameterZ(Form1& f, Form4& w, const RimRef& r);
void RimChord(Form1& f, Form4& w, const RimRef& r, int i, int j);

// True when the build left a preview: a build that was refused leaves no entries (count 0), and
// the draw then shows the empty frame.
bool PreviewBuilt(const PreviewStore& s);

// The opening of a preview's draw (DrawFrameBegin); when there is no preview it shows the empty
// frame at once and gives false, and the draw sends nothing more.
bool PreviewFrameBegin(Form1& f, Form4& w, bool colour_tracking);
// PreviewFrameBegin, then the plate's faces (FuchiMenDraw) when there is a preview.
bool PreviewPlateBegin(Form1& f, Form4& w, bool colour_tracking);
// Ends the group of lines and the frame.
void PreviewLinesEnd(Form4& w);
// The draw of a plate with its centre lines: PreviewPlateBegin, then `lines` sends the white
// dash-dot centre lines, then the group and the frame end; nothing more without a preview.
template <class Lines>
void PreviewPlateWithCentreLines(Form1& f, Form4& w, bool colour_tracking, Lines lines) {
  if (!PreviewPlateBegin(f, w, colour_tracking)) return;
  PreviewCentreLinesBegin(w);
  lines();
  PreviewLinesEnd(w);
}

}  // namespace vn
