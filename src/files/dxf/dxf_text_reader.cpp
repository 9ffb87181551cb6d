// TEXT and MTEXT entities of a DXF file into the text table.
#include <cmath>
#include <string>
#include <utility>

#include "state/form1.h"
#include "model/tables.h"
#include "base/numeric.h"
#include "files/dxf/dxf_colour.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_ocs.h"
#include "files/dxf/dxf_reader_internal.h"
#include "state/state_codes.h"
#include "base/color.h"

namespace vn {

namespace {

// Case-insensitive search of an ASCII code ("\P", "\f") in a text.
std::size_t find_nocase(const std::string& s, const char* code) {
  const std::size_t n = std::char_traits<char>::length(code);
  for (std::size_t i = 0; i + n <= s.size(); ++i) {
    bool eq = true;
    for (std::size_t k = 0; k < n && eq; ++k) {
      char a = s[i + k], b = code[k];
      if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
      if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
      eq = a == b;
    }
    if (eq) return i;
  }
  return std::string::npos;
}

bool outside_range(double x, double y) { return std::fabs(x) > 1000000 || std::fabs(y) > 1000000; }

// Appends a plain text made of the text variables (height, text, angle, width factor, colour)
// with its top-left corner at (x, y), in `font`.
void append_text(Form1& f, double x, double y, std::string font) {
  JMojiRecord rec;
  rec.Joutai = kJoutaiPlain;
  rec.Takasa = f.MojiTakasa;
  rec.X = x;
  rec.Y = y;
  rec.Text = f.MojiText;
  rec.Kakudo = f.SenKakudo;
  rec.HabaHi = f.MojiHabaHi;
  rec.Iro = DxfShownColour(f, f.PenIro);
  rec.Font = std::move(font);
  // The table grows before the count: a growth that fails leaves no count ahead of its rows.
  if (f.JMojiKazu + 1 > f.JMojiTable.Upper()) grow_texts_ahead(f, f.JMojiKazu + 1);
  f.JMojiKazu += 1;
  f.MojiKazu = f.JMojiKazu;
  f.JMojiTable[f.JMojiKazu] = rec;
  f.StockNo = f.JMojiKazu;
}

}  // namespace

void DxfTextEntity(DxfReading& rd, const DxfEntity& e) {
  Form1& f = rd.f;
  f.MojiHabaHi = 1.0;
  f.PenIro = kCyan;
  f.MojiText.clear();
  f.SenKakudo = 0;
  f.MojiX = f.MojiY = 0;
  DxfMojiLayerIro(f, rd.layer_of(e));
  DxfExtrusion ext;
  double z = 0;
  DxfPlanePairs(e, ext, z, [&](const DxfPair& p) {
    switch (p.code) {
      case 62: {
        long v = DxfWholeNumber(p.value);
        f.PenIro = DxfTextColour(v);
        break;
      }
      case 10: f.MojiX = DxfValue(p.value); break;
      case 20: f.MojiY = DxfValue(p.value); break;
      case 40: f.MojiTakasa = DxfValue(p.value); break;
      case 1: f.MojiText = rd.shown(p.value); break;
      case 50: f.SenKakudo = DxfValue(p.value); break;
      case 41: {
        double w = DxfValue(p.value);
        f.MojiHabaHi = (w >= 0.1 && w <= 4) ? w : 1.0;
        break;
      }
      default: break;  // group codes a text does not use are skipped
    }
  });
  if (!ext.world()) {
    // Written in the plane of its extrusion: the start of its base line and the base line's
    // direction are brought into the drawing's plane, the height by how the plane's upward
    // direction is seen.
    const DxfAffine m = ext.map(z);
    const double a = Radians(f.SenKakudo);
    double dx, dy, ux, uy;
    m.apply(f.MojiX, f.MojiY, f.MojiX, f.MojiY);
    m.vec(std::cos(a), std::sin(a), dx, dy);
    m.vec(-std::sin(a), std::cos(a), ux, uy);
    f.SenKakudo = Degrees(std::atan2(dy, dx));
    f.MojiTakasa *= std::hypot(ux, uy);
  }
  if (!DxfTextStock(f)) rd.stored(e.name, DxfStored::OutOfReach);
}

bool DxfTextStock(Form1& f) {
  f.MojiX -= f.HaniXmin;
  f.MojiY -= f.HaniYmin;
  if (outside_range(f.MojiX, f.MojiY)) return false;
  const double h = f.MojiTakasa;
  const double a = Radians(f.SenKakudo);
  // The table keeps the top-left corner; the file gives the start of the base line.
  append_text(f, f.MojiX - h * std::sin(a), f.MojiY + h * std::cos(a),
              f.MojiText == "○" ? "@HG正楷書体-PRO" : "ＭＳ ゴシック");
  return true;
}

void DxfMTextEntity(DxfReading& rd, const DxfEntity& e) {
  Form1& f = rd.f;
  double dx = 0, dy = 0;
  f.PenIro = kCyan;
  f.MojiX = f.MojiY = 0;
  DxfMojiLayerIro(f, rd.layer_of(e));
  // A long content comes in pieces of code 3 before its last piece of code 1.
  std::string content;
  for (const DxfPair& p : e.pairs) {
    switch (p.code) {
      case 10: f.MojiX = DxfValue(p.value); break;
      case 20: f.MojiY = DxfValue(p.value); break;
      case 40: f.MojiTakasa = DxfValue(p.value); break;
      case 3: content += rd.text(p.value); break;
      case 1: content += rd.text(p.value); break;
      case 11: dx = DxfValue(p.value); break;
      case 21: dy = DxfValue(p.value); break;
      default: break;  // group codes a multi-line text does not use are skipped
    }
  }
  f.MojiText = DxfCodesToSigns(content);
  if (dy == 0) f.SenKakudo = 0;
  else if (dx == 0) f.SenKakudo = 90;
  else f.SenKakudo = Degrees(std::atan(dy / dx));
  f.MojiHabaHi = 1.0;
  if (!DxfMTextGyou(f)) rd.stored("MTEXT", DxfStored::OutOfReach);
}

bool DxfMTextGyou(Form1& f) {
  std::string& t = f.MojiText;
  if (!t.empty() && t.front() == '{') t = t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string();
  f.MojiX -= f.HaniXmin;
  f.MojiY -= f.HaniYmin;
  if (outside_range(f.MojiX, f.MojiY)) return false;
  if (find_nocase(t, "\\P") == std::string::npos) {
    DxfMTextSeikei(f);
    return true;
  }
  const std::string whole_text = t;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = whole_text.find("\\P", start);
    std::string piece =
        whole_text.substr(start, at == std::string::npos ? std::string::npos : at - start);
    f.MojiY -= f.MojiTakasa;
    f.MojiText = piece;
    DxfMTextSeikei(f);
    if (at == std::string::npos) break;
    start = at + 2;
  }
  return true;
}

void DxfMTextSeikei(Form1& f) {
  const std::string line = f.MojiText;
  if (line.find(';') == std::string::npos) {
    DxfMTextStock(f);
    return;
  }
  std::string result;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = line.find(';', start);
    std::string part = line.substr(start, at == std::string::npos ? std::string::npos : at - start);
    std::size_t k;
    if ((k = find_nocase(part, "\\f")) != std::string::npos) {
      // The font name runs to the "|" before its options; a name without options (a shape
      // font) runs to the end of the code.
      std::size_t bar = part.find('|', k + 2);
      f.MojiFont = part.substr(k + 2, bar == std::string::npos ? std::string::npos : bar - k - 2);
    } else if ((k = find_nocase(part, "\\C")) != std::string::npos) {
      int digit = 0;
      if (k + 2 < part.size() && part[k + 2] >= '0' && part[k + 2] <= '9')
        digit = part[k + 2] - '0';
      f.PenIro = f.IroTable[digit % 8];
    } else if (find_nocase(part, "\\H") != std::string::npos) {
      std::string num = part.size() > 2 ? part.substr(2) : std::string();
      if (part.find_first_of("xX") != std::string::npos) {
        if (!num.empty()) num.pop_back();
        f.MojiTakasa = f.MojiTakasa * LeadingNumber(num);
      } else {
        f.MojiTakasa = Single7(LeadingNumber(num));
      }
    } else if (part.find('\\') == std::string::npos) {
      result += part;
    }
    if (at == std::string::npos) break;
    start = at + 1;
  }
  f.MojiText = result;
  DxfMTextStock(f);
}

void DxfMTextStock(Form1& f) {
  if (f.MojiFont.empty()) f.MojiFont = "ＭＳ Ｐ明朝";
  append_text(f, f.MojiX, f.MojiY, f.MojiFont);
}

}  // namespace vn
