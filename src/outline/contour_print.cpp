// The contour placed for the 3D window and for the drawing, and the flat pattern stored with its
// bend or marking lines and the bend angles.
#include <cstdint>
#include <string>

#include "base/color.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "base/scoped_set.h"
#include "model/stores.h"
#include "outline/outline_contour.h"
#include "platform/error_trap.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace vn {

namespace {

// The first record numbered v; when none is, the one found last stays (record 0 at first).
class NumberedRecords {
 public:
  explicit NumberedRecords(const Form1& f) : f_(f) {}
  std::int32_t first(std::int32_t v) {
    for (std::int32_t i = 0; i <= f_.ImtoKazu; ++i) {
      if (f_.ImtoTen[i].SenBangou == v) {
        last_ = i;
        break;
      }
    }
    return last_;
  }

 private:
  const Form1& f_;
  std::int32_t last_ = 0;
};

void pen_line(Form1& f, std::int32_t a, std::int32_t b) {
  set_pen_line(f, f.ImtoTen[a].X, f.ImtoTen[a].Y, f.ImtoTen[b].X, f.ImtoTen[b].Y);
  f.MugenSenFlag = MugenSenFlag::Ordinary;
}

void draw_pattern(Form1& f) {
  if (f.IMTBunkatuSuu == 0) f.IMTBunkatuSuu = 1;
  if (f.IMTKegakiSuu == 0) f.IMTKegakiSuu = 1;
  if (f.IMTKegakiSuu > f.IMTBunkatuSuu) f.IMTKegakiSuu = ToInt16(f.IMTBunkatuSuu);
  const std::int32_t s = IntDiv(f.IMTBunkatuSuu, f.IMTKegakiSuu);
  // The lines of the pattern take the pen's colour and line type while it is drawn.
  const ScopedSet pattern_pen(f.GaikeiPrintChuu, -1, 0);
  f.PenIro = kYellow;
  f.PenSenshu = 0;
  for (std::int32_t i = 0; i <= f.ImtoKazu - 2; ++i) {
    pen_line(f, i, i + 1);
    SenStock(f);
  }
  if (f.ImtoKazu >= 1) {
    pen_line(f, f.ImtoKazu - 1, 0);
    SenStock(f);
  }
  const std::int32_t c = f.GaikeiSenBangou;
  if (c <= 0) return;
  const std::int32_t b = ToInt32(f.IMTBunkatuSuu);
  NumberedRecords numbered(f);
  if (c >= 2 * b) {
    // Marking lines across each fan of the development, every s-th division.
    f.PenIro = kMagenta;
    for (std::int32_t j = 0; j <= c / (2 * b) - 1; ++j) {
      for (std::int32_t k = 0; k <= b; k += s) {
        const std::int32_t from = numbered.first(j * (b + 1) + k + 1);
        const std::int32_t to = numbered.first(c - k - j * (b + 1));
        if (to - from == 1 || to - from == f.ImtoKazu - 1) continue;
        pen_line(f, from, to);
        SenStock(f);
      }
    }
    return;
  }
  for (std::int32_t n = 1; n <= c / 2; ++n) {
    const std::int32_t from = numbered.first(n);
    const std::int32_t to = numbered.first(c - n + 1);
    f.PenIro = kMagenta;
    pen_line(f, from, to);
    MageKakudoPrint(f, n);
    SenStock(f);
  }
}

}  // namespace

void GaikeiHantenChuusin(Form1& f) {
  const double cx = (f.HaniXmax + f.HaniXmin) / 2;
  const double cy = (f.HaniYmax + f.HaniYmin) / 2;
  const double cz = (f.Block3DZmax + f.Block3DZmin) / 2;
  for (std::int32_t i = 0; i <= f.ImtoKazu; ++i) {
    GaikeiRecord& p = f.ImtoTen[i];
    p.X -= cx;
    p.Y -= cy;
    p.Z = cz - p.Z;
  }
}

void GaikeiHantenGenten(Form1& f) {
  const double d = f.GamenHaba / 20;
  const double x0 = f.HaniXmin, y0 = f.HaniYmin;
  for (std::int32_t i = 0; i <= f.ImtoKazu; ++i) {
    GaikeiRecord& p = f.ImtoTen[i];
    p.X = p.X - x0 + d;
    p.Y = p.Y - y0 + d;
  }
}

void GaikeiPrint(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { draw_pattern(f); });
}

void MageKakudoPrint(Form1& f, std::int32_t n) {
  if (n < 0 || static_cast<std::size_t>(n) >= f.MageKakudoMoji.size()) return;
  const std::string& angle = f.MageKakudoMoji[static_cast<std::size_t>(n)];
  if (LeadingNumber(angle) == 0) return;
  f.MojiX = (f.PenX1 + f.PenX2) / 2;
  f.MojiY = (f.PenY1 + f.PenY2) / 2;
  const double width = f.picmain != nullptr ? f.picmain->ScaleWidth() : f.GamenHaba;
  f.MojiTakasa = width / 100;
  f.MojiKakudo = 0;
  f.MojiHabaHi = 1.0;
  f.MojiIro = kWhite;
  f.MojiText = angle + "度";
  JMojiStock(f, f.MojiKakudo, f.MojiX, f.MojiY, f.MojiTakasa, f.MojiText);
}

}  // namespace vn
