#include "annotate/text_entry.h"

#include <cmath>
#include <vector>

#include "state/form1.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "geometry/text_strokes.h"
#include "interaction/value_focus.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/marked_sets.h"
#include "select/point_markers.h"

namespace vn {

namespace {

const char* const kCircleFont = "@HG正楷書体-PRO";
const char* const kInnerFont = "ＭＳ Ｐ明朝";

void show_origin(Form1& f, double x, double y) {
  f.Textx3->SetText(FormatGeneral(x));
  f.Texty3->SetText(FormatGeneral(y));
}

void keep_last_origin(Form1& f, double x, double y) {
  f.BatuTenX[kLastTextMarkerSlot] = x;
  f.BatuTenY[kLastTextMarkerSlot] = y;
}

void store_current_text(Form1& f) {
  JMojiStock(f, f.MojiKakudo, f.MojiX, f.MojiY, f.MojiTakasa, f.MojiText);
}

// The lines of the box: split at CR LF (or a lone LF).
std::vector<std::string> box_lines(const TextBox* box) {
  std::vector<std::string> lines;
  const std::string t = box->Text();
  std::size_t start = 0;
  while (true) {
    const std::size_t lf = t.find('\n', start);
    std::string line = t.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  return lines;
}

}  // namespace

std::int32_t typed_text_colour(Form1& f) {
  const std::int32_t n = ToInt32(BoxNumber(f.Texty2));
  CheckIndex(n, 7);
  return f.IroTable[n];
}

void MaruMojiStock(Form1& f, double angle) {
  const double H = 1.2 * BoxNumber(f.Textx);
  const double x0 = f.MojiX, y0 = f.MojiY;
  keep_last_origin(f, x0, y0);

  f.MojiFont = kCircleFont;
  f.MojiText = "○";
  f.MojiTakasa = H;
  f.MojiKakudo = ToInt32(angle);
  f.MojiHabaHi = 1.0;
  f.MojiIro = typed_text_colour(f);
  store_current_text(f);

  f.MojiText = f.TextMoji->Text();
  double dx, dy;
  if (MojiByteSu(f.MojiText) == 1) {
    dx = 0.25 * H;
    dy = -0.15 * H;
    f.MojiTakasa = H / 1.5;
    f.MojiHabaHi = 1.0;
  } else {
    f.MojiHabaHi = Divide(2, MojiByteSu(f.MojiText));
    dx = 0.15 * H;
    dy = -0.2 * H;
    f.MojiTakasa = H / 1.8;
  }
  const double a = Radians(f.MojiKakudo);
  f.MojiX = x0 + dx * std::cos(a) - dy * std::sin(a);
  f.MojiY = y0 + dy * std::cos(a) + dx * std::sin(a);
  f.MojiFont = kInnerFont;
  store_current_text(f);
  f.MojiFont = f.MainFontName;

  BatuTenClear(f);
  f.MojiX = x0;
  f.MojiY = f.MojiY - 1.2 * BoxNumber(f.Textx);
  BatuTenStock(f, f.MojiX, f.MojiY);
  show_origin(f, f.MojiX, f.MojiY);
  TextMojiSet(f);
}

void MojiHenshuuKesu(Form1& f) {
  const std::int32_t i = f.MojiHenshuuNo;
  if (i <= 0 || i > f.MojiKazu) return;
  JMojiRecord& r = f.JMojiTable[i];
  f.MojiFont = r.Font;
  r.Joutai = kJoutaiErased;
  f.MojiText = r.Text;
  f.MojiHabaHi = r.HabaHi;
  f.MojiTakasa = r.Takasa;
  f.MojiKakudo = ToInt32(r.Kakudo);
  f.MojiX = BoxNumber(f.Textx3);
  f.MojiY = BoxNumber(f.Texty3);
  f.MojiIro = f.HaikeiIroL;
  JMojiPrintSub(f, f.picmain);
}

std::string TextMojiGyou(const TextBox* box, int i) {
  const std::vector<std::string> lines = box_lines(box);
  if (i < 0 || i >= static_cast<int>(lines.size())) return {};
  return lines[static_cast<std::size_t>(i)];
}

int TextMojiGyouSu(const TextBox* box) { return static_cast<int>(box_lines(box).size()); }

}  // namespace vn
