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

double val(const TextBox* b) { return b != nullptr ? LeadingNumber(b->Text()) : 0; }

std::string box_text(const TextBox* b) { return b != nullptr ? b->Text() : std::string(); }

// The colour of a colour number typed in Texty2; a number outside 0..7 is an index error.
std::int32_t typed_colour(Form1& f) {
  const std::int32_t n = ToInt32(val(f.Texty2));
  CheckIndex(n, 7);
  return f.IroTable[n];
}

void show_origin(Form1& f, double x, double y) {
  if (f.Textx3 != nullptr) f.Textx3->SetText(FormatGeneral(x));
  if (f.Texty3 != nullptr) f.Texty3->SetText(FormatGeneral(y));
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
  const std::string t = box_text(box);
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

// Every line of the box as a text of its own, each one text height below the previous.
void place_lines(Form1& f) {
  const int n = TextMojiGyouSu(f.TextMoji);
  for (int i = 0; i < n; ++i) {
    f.MojiText = TextMojiGyou(f.TextMoji, i);
    if (f.MojiHenshuuNo != 0 && f.MojiHenshuuNo <= f.MojiKazu) {
      const JMojiRecord& r = f.JMojiTable[f.MojiHenshuuNo];
      if (r.X == f.MojiX && r.Y == f.MojiY) {
        MojiHenshuuKesu(f);
        f.MojiText = TextMojiGyou(f.TextMoji, i);
      }
    }
    f.MojiTakasa = val(f.Textx);
    f.MojiFont = f.MainFontName;
    f.MojiKakudo = ToInt32(val(f.Textx2));
    f.MojiHabaHi = val(f.Texty);
    f.MojiIro = typed_colour(f);
    f.MojiX = val(f.Textx3);
    f.MojiY = val(f.Texty3);
    keep_last_origin(f, f.MojiX, f.MojiY);
    store_current_text(f);
    BatuTenClear(f);
    f.MojiY = f.MojiY - f.MojiTakasa;
    BatuTenStock(f, f.MojiX, f.MojiY);
    show_origin(f, f.MojiX, f.MojiY);
    TextMojiSet(f);
  }
  f.MojiHenshuuNo = 0;
}

// The text on a horizontal shelf at the end of the leader from marker 0 to marker 1.
void place_leader_text(Form1& f) {
  f.MojiText = box_text(f.TextMoji);
  if (f.MojiText.empty()) {
    TextMojiSet(f);
    return;
  }
  const double h = val(f.Textx);
  f.MojiTakasa = h;
  f.MojiFont = f.MainFontName;
  f.MojiIro = typed_colour(f);
  f.MojiKakudo = 0;
  const int n = MojiByteSu(f.MojiText);
  const double w = val(f.Texty);
  f.MojiHabaHi = w;
  const double x1 = f.BatuTenX[1], y1 = f.BatuTenY[1];
  f.MojiY = y1 + h;
  double x2;
  if (f.BatuTenX[0] > x1) {
    x2 = x1 - (n + 3) * 0.5 * h * w;
    f.MojiX = x2 + h / 2;
  } else {
    x2 = x1 + (n + 2) * 0.5 * h * w;
    f.MojiX = x1;
  }
  f.PenIro = kLeaderIro;
  f.PenSenshu = 0;
  f.PenX1 = x1;
  f.PenY1 = y1;
  f.PenX2 = x2;
  f.PenY2 = y1;
  SenStock(f);
  JMojiStock(f, 0, f.MojiX, f.MojiY, f.MojiTakasa, f.MojiText);
  BatuTenClear(f);
  TextxSet(f);
}

void key_down(Form1& f, int key) {
  TextBox* box = f.TextMoji;
  if (box == nullptr) return;
  if (box->Font().name != f.MainFontName) {
    FontSpec font = box->Font();
    font.name = f.MainFontName;
    box->SetFont(font);
  }
  if (box->Text().empty() || f.MojiMode != MojiMode::Text || key != kKeyF5) return;
  // The main window's keys answer F5 on a text being edited first: they erase it and place it
  // encircled. A second circle here would put the same text on top of it.
  if (f.MojiHenshuuNo != 0 && f.MojiHenshuuNo <= f.MojiKazu &&
      f.JMojiTable[f.MojiHenshuuNo].Joutai == kJoutaiErased) {
    f.MojiHenshuuNo = 0;
    return;
  }
  MaruMojiStock(f, val(f.Textx2));
}

void key_press(Form1& f, int& key) {
  f.Up.TextMojiKrok(f);
  Moji3Kakutei(f);
  if (key != kKeyReturn) return;
  key = 0;  // the box gets no line break
  if (f.MojiMode == MojiMode::Outline) {
    BatuTenClear(f);
    MojiSenka(f);
  } else if (f.MojiMode == MojiMode::Text) {
    place_lines(f);
  } else if (f.SunpouShurui == SunpouShurui::LeaderText) {
    place_leader_text(f);
  } else if (f.SunpouShurui > SunpouShurui::None) {
    TextxSet(f);
  }
}

}  // namespace

void MaruMojiStock(Form1& f, double angle) {
  const double H = 1.2 * val(f.Textx);
  const double x0 = f.MojiX, y0 = f.MojiY;
  keep_last_origin(f, x0, y0);

  f.MojiFont = kCircleFont;
  f.MojiText = "○";
  f.MojiTakasa = H;
  f.MojiKakudo = ToInt32(angle);
  f.MojiHabaHi = 1.0;
  f.MojiIro = typed_colour(f);
  store_current_text(f);

  f.MojiText = box_text(f.TextMoji);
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
  const double a = f.MojiKakudo * kPi / 180;
  f.MojiX = x0 + dx * std::cos(a) - dy * std::sin(a);
  f.MojiY = y0 + dy * std::cos(a) + dx * std::sin(a);
  f.MojiFont = kInnerFont;
  store_current_text(f);
  f.MojiFont = f.MainFontName;

  BatuTenClear(f);
  f.MojiX = x0;
  f.MojiY = f.MojiY - 1.2 * val(f.Textx);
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
  f.MojiX = val(f.Textx3);
  f.MojiY = val(f.Texty3);
  f.MojiIro = f.HaikeiIroL;
  JMojiPrintSub(f, f.picmain);
}

std::string TextMojiGyou(const TextBox* box, int i) {
  const std::vector<std::string> lines = box_lines(box);
  if (i < 0 || i >= static_cast<int>(lines.size())) return {};
  return lines[static_cast<std::size_t>(i)];
}

int TextMojiGyouSu(const TextBox* box) { return static_cast<int>(box_lines(box).size()); }

void TextMoji_KeyDown(Form1& f, int& key, int) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(" TextMoji_Keydown "), [&] { key_down(f, key); });
}

void TextMoji_KeyPress(Form1& f, int& key) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("TextMojiKeypress  "), [&] { key_press(f, key); });
}

void WireTextMoji(Form1& f) {
  if (f.TextMoji == nullptr) return;
  f.TextMoji->KeyDown = [&f](int& key, int shift) { TextMoji_KeyDown(f, key, shift); };
  f.TextMoji->KeyPress = [&f](int& key) { TextMoji_KeyPress(f, key); };
}

}  // namespace vn
