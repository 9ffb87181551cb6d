// The drawing primitives: every line, circle, arc, point and text of the drawing reaches the
// canvas through these. They draw in whatever draw mode the caller has set and leave the
// canvas draw style as they found it. Without a canvas they draw nothing.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vn {

struct Form1;
struct JMojiRecord;
class Surface;

// ---- lines
// The line (x1, y1)-(x2, y2) in drawing units with its direction `angle` in radians: skipped
// when it lies wholly outside a band of twice the view width about the view centre, cut to
// twice the canvas scale width along itself, and drawn as one move and one line in the line
// type's dash pattern. Sets SenPrintFlag -1 when it drew.
void SenClipPrint(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                  std::uint8_t line_type, double angle);
// The line passes SenClipPrint's band test (both ends well inside it, whatever the direction)
// and lies wholly off the canvas: SenClipPrint would list it and light no pixel.
bool SenListedOffCanvas(const Form1& f, const Surface& s, double x1, double y1, double x2,
                        double y2);
// SenListedOffCanvas with what it reads of the view and the canvas taken once, for a loop over
// many lines while neither changes.
class LineOffCanvasTest {
 public:
  LineOffCanvasTest(const Form1& f, const Surface& s);
  // In the header: a redraw asks it of every line, and a call costs as much as the test.
  bool operator()(double x1, double y1, double x2, double y2) const {
    // Both ends nearer the view centre than the band's half width and the cut length: the line
    // passes the band test whatever its direction and is not cut. Lying wholly off the canvas
    // as well, it lights no pixel, and nothing needs the turn into the line's frame (a
    // zoomed-in redraw of a large drawing meets mostly such lines).
    // Every part is worked out and the parts joined without a branch between them: over a
    // drawing's lines the outcome of each part follows no pattern the processor could guess.
    const double ax = x1 - cx_, ay = y1 - cy_;
    const double bx = x2 - cx_, by = y2 - cy_;
    const double px1 = (x1 - left_) * k_, py1 = (top_ - y1) * k_;
    const double px2 = (x2 - left_) * k_, py2 = (top_ - y2) * k_;
    const bool a_line = !((x2 == x1) & (y2 == y1));
    const bool near = (ax * ax + ay * ay < r2_) & (bx * bx + by * by < r2_);
    const double x_lo = std::min(px1, px2), x_hi = std::max(px1, px2);
    const double y_lo = std::min(py1, py2), y_hi = std::max(py1, py2);
    const bool off = (x_hi < -2) | (x_lo > w_) | (y_hi < -2) | (y_lo > h_);
    return a_line & usable_ & near & off;
  }
  // The length SenClipPrint cuts a line to along itself, each way from the view centre.
  double CutLength() const { return cut_; }
  // The line between these drawing points, drawn with the canvas pen, lies off the canvas by
  // more than the pen's width at every rounding of its ends to pixels: it lights no pixel. False
  // for ends the device mapping cannot take (beyond the whole-number range, not a number).
  bool LightsNoPixel(double x1, double y1, double x2, double y2) const {
    const double px1 = (x1 - left_) * k_, py1 = (top_ - y1) * k_;
    const double px2 = (x2 - left_) * k_, py2 = (top_ - y2) * k_;
    return LightsNoPixelAt(px1, py1, px2, py2, InPixelRange(px1, py1, px2, py2));
  }
  // Device coordinates the whole-number conversion takes without overflow (not a NaN).
  static bool InPixelRange(double px1, double py1, double px2, double py2) {
    constexpr double kRange = 1e9;
    return (std::fabs(px1) < kRange) & (std::fabs(py1) < kRange) & (std::fabs(px2) < kRange) &
           (std::fabs(py2) < kRange);
  }
  // LightsNoPixel of ends the caller has mapped to device coordinates as the canvas maps them
  // (from the view's corner, PixelHaba / GamenHaba pixels to the unit), with InPixelRange of
  // them: a redraw maps the ends it draws once for both.
  bool LightsNoPixelAt(double px1, double py1, double px2, double py2, bool mapped) const {
    const double x_lo = std::min(px1, px2), x_hi = std::max(px1, px2);
    const double y_lo = std::min(py1, py2), y_hi = std::max(py1, py2);
    const bool off = (x_hi < -pen_margin_) | (x_lo > client_w_ + pen_margin_) |
                     (y_hi < -pen_margin_) | (y_lo > client_h_ + pen_margin_);
    return usable_ & mapped & off;
  }

 private:
  double cx_, cy_;
  bool usable_;
  double r2_ = 0, left_ = 0, top_ = 0, k_ = 0, w_ = 0, h_ = 0;
  double cut_ = 0, client_w_ = 0, client_h_ = 0, pen_margin_ = 0;
};
// A line's ends in the frame about the view centre whose first axis runs along the line's
// direction (radians): u along the line, w across it.
struct LineFrame {
  double c, sn;
  double u1, w1, u2, w2;
};
LineFrame SenFrame(const Form1& f, double x1, double y1, double x2, double y2, double angle);
// The ends SenClipPrint draws of a line in its band, in drawing units: cut to `cut` along the
// line each way from the view centre.
struct LineEnds {
  double x1, y1, x2, y2;
};
LineEnds SenCutEnds(const Form1& f, const LineFrame& l, double cut);
// The line lies wholly outside SenClipPrint's band: it draws nothing of it.
bool SenOutsideBand(const Form1& f, const LineFrame& l);
// A table line's direction in degrees as SenPrint hands it on.
double SenAngleRadians(double degrees);
// Line i of the table in the given colour with its own line type; PenIro keeps its colour.
void SenPrint(Form1& f, std::int32_t i, std::int32_t colour);
// A short line between two drawing points, without clipping and without touching any flag.
void SenHdcPrint(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                 std::uint8_t line_type);
// A line between two device pixels with the current pen.
void PixelSenPrint(Form1& f, double px1, double py1, double px2, double py2);

// ---- circles and arcs
// The circle (cx, cy, r) from `start` to `end` degrees counter-clockwise. The arguments are the
// caller's variables: the angles come back reduced into 0..360 (end 0 becomes 360), the centre
// and radius rounded to 15 significant digits, and on the drawing paths the end raised by 360
// when it is below the start. Small circles go to the device as one angle arc; circles at least
// as large as the view as chords of their visible part. Sets EnPrintFlag -1 when it drew.
void EnkoPrint(Form1& f, double& cx, double& cy, double& r, std::int32_t colour, double& start,
               double& end, std::uint8_t line_type);
// Circle or arc i in the given colour with its own line type, through the pen variables.
void EnPrint(Form1& f, std::int32_t i, std::int32_t colour);
// EnPrint for the full redraw, which prints every circle of the table in turn: the same
// drawing and the same values left, with the directions of each circle's start and end kept
// from the last time it went through here while its angles stay the same.
void EnPrintInRedraw(Form1& f, std::int32_t i, std::int32_t colour);
// EnPrint of many table circles one after another, in one colour, on a canvas whose strokes no
// one sees, as UnseenLinePrints does for lines: the state the prints leave is the state the same
// EnPrints in the same order leave. A circle that EnkoPrint's own tests send, on the same
// values, to the one angle arc of a small circle in reach of the view sets the same variables
// and the same canvas state as any other such circle, each to a value of its own or one that
// every such print gives alike: of a run of them only the last is printed, before any other
// print is made and at Finish. Every other circle (one drawn in chords, off the view, of no
// size or sweep, one whose pixels could pass the whole-number range) is printed at once.
class UnseenCirclePrints {
 public:
  UnseenCirclePrints(Form1& f, std::int32_t colour);
  // As EnPrint(f, i, colour), or put off.
  void Print(std::int32_t i);
  // The put-off print leaves what it would have; also before any other print is made.
  void Finish();

 private:
  bool small_arc(std::int32_t i) const;

  Form1& f_;
  std::int32_t colour_;
  bool usable_ = false;
  double width_ = 0;  // the canvas's scale width as EnkoPrint takes it
  std::int32_t put_off_ = 0;
};
// The arc from s to e degrees (e > s) as chords, about one per degree; nothing when e <= s.
void EnkoSenbunPrint(Form1& f, double cx, double cy, double r, std::int32_t colour, double s,
                     double e, std::uint8_t line_type);
// A piece through 0 degrees: e is raised by 360 in the caller's variable first.
void EnkoSenbunPrint360(Form1& f, double cx, double cy, double r, std::int32_t colour, double s,
                        double& e, std::uint8_t line_type);

// ---- points, texts, the origin mark
// A dot four pixels wide at (x, y) when strictly inside the visible rectangle; x and y are
// rounded in place to 15 significant digits. Leaves the pen width at 1. Sets TenPrintFlag.
void TenPrint(Form1& f, double& x, double& y, std::int32_t colour);
// Text i of the table in the given colour, unless it is smaller than 1/400 of the view width.
void JMojiPrint(Form1& f, std::int32_t i, std::int32_t colour);
// The current text (MojiX, MojiY, ...) on the target, when its origin lies in the visible
// rectangle widened by one view width to the left and upwards. Sets MojiPrintFlag.
void JMojiPrintSub(Form1& f, Surface* target);
// The current-text variables MojiX, MojiY, MojiText, MojiTakasa, MojiHabaHi and MojiKakudo
// (whole degrees) loaded from the record; font and colour are left as they are.
void load_current_text(Form1& f, const JMojiRecord& m);
// The current text at MojiX, MojiY drawn on the target in its own font and colour, k pixels to
// the drawing unit, from the upper-left corner of the view (GamenHaba wide, GamenTakasa high,
// centred on GamenCX, GamenCY); the character cell is `width_ratio` times as wide as it is high.
// Returns false, drawing nothing, when the cell rounds to no pixel.
bool print_current_text(Form1& f, Surface& target, double k, double width_ratio);
// The origin mark: a green X 1/50 of the view wide, when the origin is strictly inside the view.
void GentenPrint(Form1& f);

// The canvas's current draw style, which is the current line type (GenzaiSenshu without a
// canvas).
std::uint8_t canvas_line_type(const Form1& f);

// Refreshes GamenUe, GamenShita, GamenHidari, GamenMigi from the canvas scale.
void refresh_visible_rectangle(Form1& f);

}  // namespace vn
