#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "state/form1.h"
#include "base/numeric.h"
#include "model/device_mapping.h"
#include "model/line_primitive.h"
#include "model/primitives.h"
#include "platform/surface.h"

namespace vn {

namespace {

int to_device(double v) { return ToInt32(v); }

}  // namespace

void PixelSenPrint(Form1& f, double px1, double py1, double px2, double py2) {
  if (f.picmain == nullptr) return;
  f.picmain->MoveTo(to_device(px1), to_device(py1));
  f.picmain->LineTo(to_device(px2), to_device(py2));
}

LineOffCanvasTest::LineOffCanvasTest(const Form1& f, const Surface& s)
    : cx_(f.GamenCX), cy_(f.GamenCY), usable_(f.GamenHaba != 0) {
  const double C = 2 * Single7(s.ScaleWidth());
  const double B = 2 * f.GamenHaba;
  const double R = std::min(B, C) * (1 - 1e-9);
  r2_ = R * R;
  left_ = f.GamenCX - 0.5 * f.GamenHaba;
  top_ = 0.5 * f.GamenTakasa + f.GamenCY;
  k_ = usable_ ? f.PixelHaba / f.GamenHaba : 0;  // nothing is drawn on a view of no width
  w_ = s.ClientWidth() + 2.0;
  h_ = s.ClientHeight() + 2.0;
  cut_ = C;
  client_w_ = s.ClientWidth();
  client_h_ = s.ClientHeight();
  // Rounding moves an end by half a pixel and the pen reaches half its width beyond the line
  // and its caps; a pixel more keeps clear of the canvas's own edge tests.
  pen_margin_ = std::max(1, s.DrawWidth()) + 3.0;
}

bool SenListedOffCanvas(const Form1& f, const Surface& s, double x1, double y1, double x2,
                        double y2) {
  return LineOffCanvasTest(f, s)(x1, y1, x2, y2);
}

LineBandGeometry SenBandGeometry(const Form1& f) {
  return LineBandGeometry{f.GamenCX, f.GamenCY, 2 * f.GamenHaba};
}

LineFrame SenFrame(const Form1& f, double x1, double y1, double x2, double y2, double angle) {
  return SenBandGeometry(f).frame(x1, y1, x2, y2, angle);
}

LineEnds SenCutEnds(const Form1& f, const LineFrame& l, double cut) {
  return SenBandGeometry(f).cut_ends(l, cut);
}

bool SenOutsideBand(const Form1& f, const LineFrame& l) { return SenBandGeometry(f).outside(l); }

double SenAngleRadians(double degrees) { return Radians(degrees); }

namespace {

// SenClipPrint; with the line's frame given, the line is known not to be off the canvas by the
// canvas's test and the frame is the one SenFrame gives.
void clip_print(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                std::uint8_t line_type, double angle, const LineFrame* known) {
  f.SenPrintFlag = PrintFlag::NotDrawn;
  Surface* s = f.picmain;
  if (s == nullptr) return;
  const double C = 2 * Single7(s->ScaleWidth());
  if (x2 == x1 && y2 == y1) return;

  if (known == nullptr && SenListedOffCanvas(f, *s, x1, y1, x2, y2)) {
    // The flags, the colour and the pen position come out as after drawing it.
    const DeviceMapping m = device_mapping(f);
    s->SetForeColor(colour);
    s->MoveTo(to_device(m.px(x2)), to_device(m.py(y2)));
    f.SenPrintFlag = PrintFlag::Drew;
    return;
  }

  const int style = s->DrawStyle();
  s->SetDrawStyle(line_type);

  // Both ends in a frame about the view centre with its first axis along the line: u along the
  // line, w the distance from the centre.
  const LineFrame l = known != nullptr ? *known : SenFrame(f, x1, y1, x2, y2, angle);
  if (SenOutsideBand(f, l)) {
    s->SetDrawStyle(style);
    return;
  }
  const LineEnds e = SenCutEnds(f, l, C);

  s->SetForeColor(colour);
  const DeviceMapping m = device_mapping(f);
  PixelSenPrint(f, m.px(e.x1), m.py(e.y1), m.px(e.x2), m.py(e.y2));
  s->SetDrawStyle(style);
  f.SenPrintFlag = PrintFlag::Drew;
}

// The values SenPrint sets from line i before it draws it.
void take_print_values(Form1& f, std::int32_t i) {
  f.MugenSenFlag = f.SenMugen[i];
  f.SenPrintX1 = f.SenX1[i];
  f.SenPrintY1 = f.SenY1[i];
  f.SenPrintX2 = f.SenX2[i];
  f.SenPrintY2 = f.SenY2[i];
  f.PenIro = f.SenIro[i];
  f.SenPrintKakudo = SenAngleRadians(f.SenKakudoArr[i]);
}

}  // namespace

void SenClipPrint(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                  std::uint8_t line_type, double angle) {
  clip_print(f, x1, y1, x2, y2, colour, line_type, angle, nullptr);
}

void SenPrint(Form1& f, std::int32_t i, std::int32_t colour) {
  take_print_values(f, i);
  SenClipPrint(f, f.SenPrintX1, f.SenPrintY1, f.SenPrintX2, f.SenPrintY2, colour, f.SenSenshu[i],
               f.SenPrintKakudo);
}

void SenPrintInFrame(Form1& f, std::int32_t i, std::int32_t colour, const LineFrame& l) {
  take_print_values(f, i);
  clip_print(f, f.SenPrintX1, f.SenPrintY1, f.SenPrintX2, f.SenPrintY2, colour, f.SenSenshu[i],
             f.SenPrintKakudo, &l);
}

void SenPrintLeftDrawn(Form1& f, std::int32_t i) {
  take_print_values(f, i);
  device_mapping(f);
  f.SenPrintFlag = PrintFlag::Drew;
}

UnseenLinePrints::UnseenLinePrints(Form1& f, std::int32_t colour) : f_(f), colour_(colour) {
  cx_ = f.GamenCX;
  cy_ = f.GamenCY;
  band_ = SenBandGeometry(f).band;
  reach_ = -1;  // nothing is safe on no canvas or a view of no width
  const Surface* s = f.picmain;
  if (s == nullptr || f.GamenHaba == 0) return;
  // Columns shorter than the table (which no store leaves) raise in SenPrint itself.
  for (long long upper : {f.SenMugen.Upper(), f.SenX1.Upper(), f.SenY1.Upper(), f.SenX2.Upper(),
                          f.SenY2.Upper(), f.SenIro.Upper(), f.SenKakudoArr.Upper(),
                          f.SenSenshu.Upper()})
    if (upper < f.SenSaigo) return;
  const double factor = std::fabs(f.PixelHaba / f.GamenHaba);
  if (!std::isfinite(factor)) return;
  // A print maps a line's end, or an end cut to `cut` along the line from the view centre, and
  // the cut end lies within 4 * reach + cut of the centre on each axis for ends within `reach`;
  // from the view's corner that is half the view more. Held to 2^30 pixels, half the range of
  // the pixel conversion, no rounding of these bounds matters.
  const double cut = std::fabs(2 * Single7(s->ScaleWidth()));
  const double corner = 0.5 * std::max(std::fabs(f.GamenHaba), std::fabs(f.GamenTakasa));
  const double reach = (1073741824.0 / factor - cut - corner) / 4;
  // A mapping of no size keeps every finite end at pixel 0; the bound keeps the frame finite.
  if (reach > 0) reach_ = std::min(reach, 1e300);
}

bool UnseenLinePrints::safe(std::int32_t i) const {
  if (!(reach_ > 0)) return false;  // nor are the columns known to hold the line
  // Written so that an end or a centre that is not a number is not safe.
  const auto near = [this](double v, double centre) { return std::fabs(v - centre) <= reach_; };
  return near(f_.SenX1[i], cx_) && near(f_.SenY1[i], cy_) && near(f_.SenX2[i], cx_) &&
         near(f_.SenY2[i], cy_) && std::isfinite(SenAngleRadians(f_.SenKakudoArr[i]));
}

bool UnseenLinePrints::surely_strokes(std::int32_t i) const {
  // A line of some length is stroked, unless it is outside the band: whatever its direction,
  // an end within a quarter of the band's half width on each axis lies within half of it
  // across and along the line, far inside the band's test. (Listed off the canvas, it strokes
  // too.)
  const double x1 = f_.SenX1[i], y1 = f_.SenY1[i], x2 = f_.SenX2[i], y2 = f_.SenY2[i];
  if (x2 == x1 && y2 == y1) return false;
  const double q = band_ / 4;
  return std::fabs(x1 - cx_) <= q && std::fabs(y1 - cy_) <= q && std::fabs(x2 - cx_) <= q &&
         std::fabs(y2 - cy_) <= q;
}

UnseenLinePrints::BlockMasks UnseenLinePrints::Sort(std::int64_t block, int first,
                                                    int last) const {
  BlockMasks m;
  // With no line safe the constructor may not have found the columns long enough to read.
  if (!(reach_ > 0)) return m;
  const std::int64_t base = block * kBlockLines;
  const double* x1 = f_.SenX1.vec().data() + base;
  const double* y1 = f_.SenY1.vec().data() + base;
  const double* x2 = f_.SenX2.vec().data() + base;
  const double* y2 = f_.SenY2.vec().data() + base;
  const double* angle = f_.SenKakudoArr.vec().data() + base;
  const double q = band_ / 4;
  // The tests of safe and surely_strokes, each as a whole, a pass for each column. A line's
  // answers are held as 1 or 0 in doubles and each pass only chooses between two of them, so
  // that nothing branches on a line and the compiler takes the lines two at a time. (Answers
  // held as whole numbers, or a pass that compares one value twice, keep it to one line.)
  double safe[kBlockLines], strokes[kBlockLines];
  constexpr double kLargest = std::numeric_limits<double>::max();
  for (int k = first; k <= last; ++k)  // a direction that is a number and stays one
    safe[k] = std::fabs(SenAngleRadians(angle[k])) <= kLargest ? 1.0 : 0.0;
  for (int k = first; k <= last; ++k) {  // of some length
    const double across = x2[k] != x1[k] ? 1.0 : 0.0;
    strokes[k] = y2[k] != y1[k] ? 1.0 : across;
  }
  const auto near = [&](const double* column, double centre, double bound, double* answer) {
    for (int k = first; k <= last; ++k)
      answer[k] = std::fabs(column[k] - centre) <= bound ? answer[k] : 0.0;
  };
  for (const auto& [column, centre] : {std::pair{x1, cx_}, {y1, cy_}, {x2, cx_}, {y2, cy_}}) {
    near(column, centre, reach_, safe);
    near(column, centre, q, strokes);
  }
  for (int k = first; k <= last; ++k) {
    const bool s = safe[k] != 0;
    m.safe |= std::uint64_t{s} << k;
    m.strokes |= std::uint64_t{s && strokes[k] != 0} << k;
  }
  return m;
}

void UnseenLinePrints::PutOff(std::int64_t block, std::uint64_t lines, std::uint64_t strokes) {
  strokes &= lines;
  if (strokes != 0) {
    // The lines before the last one that strokes leave nothing it does not set again.
    const int last_stroke = 63 - std::countl_zero(strokes);
    put_off_.clear();
    first_block_ = block;
    put_off_.push_back(lines & (~std::uint64_t{0} << last_stroke));
    return;
  }
  if (lines == 0) return;
  if (put_off_.empty()) first_block_ = block;
  put_off_.resize(static_cast<std::size_t>(block - first_block_ + 1));
  put_off_.back() |= lines;
}

void UnseenLinePrints::Print(std::int32_t i) {
  if (safe(i)) {
    const std::int64_t block = i / kBlockLines;
    const std::uint64_t bit = std::uint64_t{1} << (i % kBlockLines);
    PutOff(block, bit, surely_strokes(i) ? bit : 0);
    return;
  }
  Finish();
  SenPrint(f_, i, colour_);
}

void UnseenLinePrints::Finish() {
  if (put_off_.empty()) return;
  // From the end to the last line that strokes (mostly the last line itself): the lines after
  // it leave only the print variables and the flag, which the last line sets again.
  std::int32_t last = -1, printed = -1;
  bool drew = false;
  for (std::size_t w = put_off_.size(); !drew && w-- > 0;) {
    const std::int64_t base = (first_block_ + static_cast<std::int64_t>(w)) * kBlockLines;
    for (std::uint64_t m = put_off_[w]; !drew && m != 0;) {
      const int k = 63 - std::countl_zero(m);
      m &= ~(std::uint64_t{1} << k);
      printed = static_cast<std::int32_t>(base + k);
      if (last < 0) last = printed;
      SenPrint(f_, printed, colour_);
      drew = f_.SenPrintFlag == PrintFlag::Drew;
    }
  }
  if (printed != last) SenPrint(f_, last, colour_);
  put_off_.clear();
}

void SenHdcPrint(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                 std::uint8_t line_type) {
  Surface* s = f.picmain;
  if (s == nullptr) return;
  const int style = s->DrawStyle();
  s->SetForeColor(colour);
  s->SetDrawStyle(line_type);
  const DeviceMapping m = device_mapping(f);
  PixelSenPrint(f, m.px(x1), m.py(y1), m.px(x2), m.py(y2));
  s->SetDrawStyle(style);
}

void refresh_visible_rectangle(Form1& f) {
  Surface* s = f.picmain;
  if (s == nullptr) return;
  // Every circle drawn asks for the rectangle again, and the four roundings of the scale cost
  // more than the circle's own arithmetic: the last scale and its rectangle are kept. The scale
  // is compared bit for bit, so a changed sign of zero or a NaN works the rectangle out anew.
  struct Kept {
    float scale[4];
    double ue, shita, hidari, migi;
  };
  thread_local Kept kept;
  thread_local bool have_kept = false;
  const float scale[4] = {s->ScaleTop(), s->ScaleHeight(), s->ScaleLeft(), s->ScaleWidth()};
  if (!have_kept || std::memcmp(scale, kept.scale, sizeof scale) != 0) {
    std::memcpy(kept.scale, scale, sizeof scale);
    kept.ue = Single7(scale[0]);
    kept.shita = Round15(kept.ue + Single7(scale[1]));
    kept.hidari = Single7(scale[2]);
    kept.migi = Round15(kept.hidari + Single7(scale[3]));
    have_kept = true;
  }
  f.GamenUe = kept.ue;
  f.GamenShita = kept.shita;
  f.GamenHidari = kept.hidari;
  f.GamenMigi = kept.migi;
}

}  // namespace vn
