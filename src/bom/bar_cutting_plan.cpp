// The menu item of the bill of materials: the window, then the cutting plan of the steel list
// drawn into the drawing, one long rectangle per standard bar with its pieces, their part
// numbers and lengths, and what is left of the bar.
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "base/color.h"
#include "base/cp932.h"
#include "base/stored_flag.h"
#include "bom/bill_of_materials.h"
#include "bom/bill_of_materials_window.h"
#include "bom/steel_lists.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "model/stores.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace vn {

namespace {

std::uint8_t line_type(const Form1& f) {
  return f.picmain != nullptr ? static_cast<std::uint8_t>(f.picmain->DrawStyle()) : f.GenzaiSenshu;
}
void set_line_type(Form1& f, std::uint8_t t) {
  if (f.picmain != nullptr) f.picmain->SetDrawStyle(t);
  else f.GenzaiSenshu = t;
}

// An upright rectangle of four lines, bottom, right, top, left, in the current colour and the
// canvas's line type.
void rectangle(Form1& f, double x1, double y1, double x2, double y2) {
  f.PenIro = f.GenzaiIro;
  f.PenSenshu = line_type(f);
  const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  for (int k = 0; k < 4; ++k) stock_line(f, xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], false);
}

void text(Form1& f, std::int32_t colour, double x, double y, double height, const std::string& s) {
  f.MojiIro = colour;
  JMojiStock(f, 0, x, y, height, s);
}

void draw_bar(Form1& f, const TeisyakuBou& bar, int number, const std::string& kind, double y) {
  const float L = KouzaiTeisyaku;
  set_line_type(f, 2);
  f.GenzaiIro = kYellow;
  rectangle(f, 0, y, L, y + 150);
  f.MojiFont = f.MainFontName;
  text(f, kYellow, 50, y + 250, 90,
       "No" + std::to_string(number) + " " + kind + FormatSingle(L / 1000.0f) + "M定尺 " +
           "利用率 " + FormatGeneral(std::floor(bar.Nagasa / L * 100.0f)) + "% ");
  if (bar.BuhinSuu <= 0) return;
  double x = 4;
  for (std::int32_t j = 1; j <= bar.BuhinSuu; ++j) {
    const float e = bar.BuhinNagasa[static_cast<std::size_t>(j)];
    set_line_type(f, 0);
    f.GenzaiIro = kWhite;
    rectangle(f, x, y + 10, x + e, y + 140);
    const std::string& label = bar.BuhinBangou[static_cast<std::size_t>(j)];
    // A piece without a part number has no label to size.
    if (Utf8CharCount(label) > 0)
      text(f, kWhite, x + 4, y + 130, std::min(90.0, e / Utf8CharCount(label) * 1.5), label);
    const std::string len = FormatSingle(e);
    const double h = std::min(80.0, static_cast<double>(e) / Utf8CharCount(len));
    text(f, kCyan, x + e / 2 - h, y - 10, h, len);
    x += e + 4;
  }
  const double rest = std::floor(L - bar.Nagasa);
  text(f, kCyan, x + rest / 2 - 80, y - 10, 80, FormatGeneral(rest));
}

}  // namespace

void KouzaiSetsudanZu(Form1& f) {
  const std::int32_t colour = f.GenzaiIro;
  const std::uint8_t type = line_type(f);
  if (ZaiListSakusei == StoredFlag::On && KouzaiListKazu != 0) {
    double y = 0;
    for (int k = 1; k <= KouzaiListKazu; ++k) {
      const ZaiListRecord& e = KouzaiList[static_cast<std::size_t>(k)];
      for (int b = 1; b <= e.BouKazu; ++b) {
        y += 400;
        draw_bar(f, e.Bou[b], b, e.Meisyou, y);
      }
    }
  }
  f.GenzaiIro = colour;
  set_line_type(f, type);
}

void mnuzaiH_Click(Form1& f) {
  FocusOn(f, f.Optclear);
  zukeibackcolorreset(f);
  f.ZairyouHyouMode = true;
  FormzaiRyoShowModal(f);
  KouzaiSetsudanZu(f);
}

}  // namespace vn
