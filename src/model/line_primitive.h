// Line drawing for the full redraw, which has already worked out what SenClipPrint works out of
// a line before it draws it.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "base/numeric.h"
#include "model/primitives.h"

namespace vn {

struct Form1;

// The frame, the cut and the band of SenFrame, SenCutEnds and SenOutsideBand about a view
// centre, and SenAngleRadians, in the header: the full redraw asks them of every line near the
// view that its first test leaves, and a call costs as much as each. Those functions are these.
struct LineBandGeometry {
  double cx, cy;  // the view centre
  double band;    // the band's half width: twice the view width

  LineFrame frame(double x1, double y1, double x2, double y2, double angle) const {
    return frame_along(x1, y1, x2, y2, std::cos(angle), std::sin(angle));
  }
  // The frame whose first axis has this cosine and sine.
  LineFrame frame_along(double x1, double y1, double x2, double y2, double c, double sn) const {
    LineFrame l;
    l.c = c;
    l.sn = sn;
    const double ax = x1 - cx, ay = y1 - cy;
    const double bx = x2 - cx, by = y2 - cy;
    l.u1 = ax * l.c + ay * l.sn;
    l.w1 = -ax * l.sn + ay * l.c;
    l.u2 = bx * l.c + by * l.sn;
    l.w2 = -bx * l.sn + by * l.c;
    return l;
  }
  LineEnds cut_ends(const LineFrame& l, double cut) const {
    const double u1 = l.u1 < -cut ? -cut : l.u1;
    const double u2 = l.u2 > cut ? cut : l.u2;
    return LineEnds{cx + u1 * l.c - l.w1 * l.sn, cy + u1 * l.sn + l.w1 * l.c,
                    cx + u2 * l.c - l.w2 * l.sn, cy + u2 * l.sn + l.w2 * l.c};
  }
  // The parts joined without a branch: the full redraw works this out for many lines in one
  // loop of vector arithmetic.
  bool outside(const LineFrame& l) const {
    return (std::fabs(l.w1) > band) | (l.u1 > band) | (l.u2 < -band);
  }
};
LineBandGeometry SenBandGeometry(const Form1& f);

// SenPrint of line i of the table, for a line whose frame the caller has worked out (SenFrame
// of its ends and its direction as SenPrint hands it on) and that the canvas's
// LineOffCanvasTest did not find off the canvas: the same drawing and the same values left as
// SenPrint, without working out either again.
void SenPrintInFrame(Form1& f, std::int32_t i, std::int32_t colour, const LineFrame& l);

// What SenPrintInFrame leaves in the program's variables after it drew line i (the values it
// takes from the line, the device mapping's corner, the drawn flag), for a line the canvas drew
// in a run with others; the canvas itself holds the colour and the pen position the run left.
void SenPrintLeftDrawn(Form1& f, std::int32_t i);

// SenPrint of many table lines one after another, in one colour, on a canvas whose strokes no
// one sees (the emptying before a drawing is loaded, which clears the canvas after): the state
// the prints leave (the canvas's colour and pen position, the print variables, the drawn flag,
// the device mapping's corner, a run-time error) is the state the same SenPrints in the same
// order leave, without working out the lines whose prints leave nothing that a later print does
// not set again. A line's print sets the print variables and the flag; the pen, the colour and
// the corner only when it strokes. So of a run of put-off lines only the last one that strokes
// and the last one matter; they are printed, in order, before any other print is made and at
// Finish. (A line that surely strokes ends the run before it.) A line whose print could raise (a
// device coordinate out of range, a direction that is not a number, a view of no width) is
// printed at once, so an error comes from the same line, with the same state, as with every
// line printed.
class UnseenLinePrints {
 public:
  UnseenLinePrints(Form1& f, std::int32_t colour);
  // As SenPrint(f, i, colour), or put off.
  void Print(std::int32_t i);
  // The put-off prints leave what they would have; also before any other print is made.
  void Finish();

  // The lines of a table are taken in blocks of 64, block b holding lines 64 b to 64 b + 63,
  // bit k of a block's mask standing for line 64 b + k.
  static constexpr int kBlockLines = 64;
  struct BlockMasks {
    std::uint64_t safe = 0;     // lines whose print may be put off
    std::uint64_t strokes = 0;  // of those, the lines whose print surely strokes
  };
  // What Print would find of lines `first` to `last` of block `block`, read in one pass
  // without a branch per line.
  BlockMasks Sort(std::int64_t block, int first, int last) const;
  // As Print of each line of the mask in turn, for lines that Sort found safe.
  void PutOff(std::int64_t block, std::uint64_t lines, std::uint64_t strokes);

 private:
  bool safe(std::int32_t i) const;
  bool surely_strokes(std::int32_t i) const;

  Form1& f_;
  std::int32_t colour_;
  double cx_ = 0, cy_ = 0;
  double reach_ = 0;  // how far from the view centre a safe line's ends may lie, per axis
  double band_ = 0;   // the band's half width
  // The lines put off since the last one that surely strokes, that one first: a mask for each
  // block from first_block_ on. A vector of line numbers would take a push for every line.
  std::int64_t first_block_ = 0;
  std::vector<std::uint64_t> put_off_;
};

}  // namespace vn
