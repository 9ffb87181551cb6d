#include "geometry/text_strokes.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/stored_flag.h"
#include "base/utf8.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "geometry/circles.h"
#include "model/line_intersections.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "platform/surface.h"

namespace vn {

namespace {

struct Glyph {
  int code;
  const char* points;
};

// The stroke font: digits, capital letters and a few signs.
constexpr Glyph kGlyphs[] = {
    {42, "0,2,4,6,2,4,0,6,4,2,99"},
    {43, "0,4,4,4,2,4,2,6,2,2,99"},
    {45, "0,4,4,4,99"},
    {47, "0,0,4,8,99"},
    {48, "1,0,3,0,4,1,4,7,3,8,1,8,0,7,0,1,1,0,99"},
    {49, "1,0,3,0,2,0,2,8,1,7,99"},
    {50, "0,7,1,8,3,8,4,7,4,6,0,0,4,0,99"},
    {51, "0,7,1,8,3,8,4,7,4,5,2,4,4,3,4,1,3,0,1,0,0,1,99"},
    {52, "3,0,3,8,0,2,4,2,99"},
    {53, "4,8,0,8,0,4,3,4,4,3,4,1,3,0,1,0,0,1,99"},
    {54, "4,8,1,8,0,7,0,1,1,0,3,0,4,1,4,3,3,4,0,4,99"},
    {55, "0,0,4,6,4,8,0,8,99"},
    {56, "1,4,0,3,0,1,1,0,3,0,4,1,4,3,3,4,4,5,4,7,3,8,1,8,0,7,0,5,1,4,3,4,99"},
    {57, "0,0,3,0,4,1,4,7,3,8,1,8,0,7,0,5,1,4,4,4,99"},
    {60, "4,8,0,4,4,0,99"},
    {62, "0,8,4,4,0,0,99"},
    {65, "0,0,2,8,4,0,3,4,1,4,99"},
    {66, "0,0,0,8,3,8,4,7,4,5,3,4,0,4,3,4,4,3,4,1,3,0,0,0,99"},
    {67, "4,7,3,8,1,8,0,7,0,1,1,0,3,0,4,1,99"},
    {68, "0,0,0,8,3,8,4,7,4,1,3,0,0,0,99"},
    {69, "4,8,0,8,0,4,4,4,0,4,0,0,4,0,99"},
    {70, "4,8,0,8,0,4,4,4,0,4,0,0,99"},
    {71, "4,7,3,8,1,8,0,7,0,1,1,0,3,0,4,1,4,0,4,4,2,4,99"},
    {72, "0,0,0,8,0,4,4,4,4,8,4,0,99"},
    {73, "1,8,3,8,2,8,2,0,1,0,3,0,99"},
    {74, "4,8,4,1,3,0,1,0,0,1,0,2,99"},
    {75, "0,0,0,8,0,4,4,8,0,4,4,0,99"},
    {76, "4,0,0,0,0,8,99"},
    {77, "0,0,0,8,2,0,4,8,4,0,99"},
    {78, "0,0,0,8,4,0,4,8,99"},
    {79, "1,0,3,0,4,1,4,7,3,8,1,8,0,7,0,1,1,0,99"},
    {80, "0,0,0,8,3,8,4,7,4,5,3,4,0,4,99"},
    {81, "5,0,4,1,4,7,3,8,1,8,0,7,0,1,1,0,3,0,4,1,2,2,99"},
    {82, "0,0,0,8,3,8,4,7,4,5,3,4,0,4,4,0,99"},
    {83, "0,1,1,0,3,0,4,1,4,3,3,4,1,4,0,5,0,7,1,8,3,8,4,7,99"},
    {84, "0,8,4,8,2,8,2,0,99"},
    {85, "0,8,0,1,1,0,3,0,4,1,4,8,99"},
    {86, "0,8,2,0,4,8,99"},
    {87, "0,8,1,0,2,8,3,0,4,8,99"},
    {88, "0,8,4,0,2,4,4,8,0,0,99"},
    {89, "0,8,2,4,2,0,2,4,4,8,99"},
    {90, "0,8,4,8,0,0,4,0,99"},
};

std::vector<double> split_numbers(const char* s) {
  std::vector<double> out;
  const std::string text(s);
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string part =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    out.push_back(LeadingNumber(part));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// The arcs through samples (0,1,2), (2,3,4) ... of a chain of fifteen; a line where refused.
void arc_chain(Form1& f, const double* px, const double* py) {
  for (int j = 1; j <= 13; j += 2) {
    f.BatuTenX[0] = px[j - 1];
    f.BatuTenY[0] = py[j - 1];
    f.BatuTenX[1] = px[j];
    f.BatuTenY[1] = py[j];
    SantenEnko(f, px[j + 1], py[j + 1]);
    if (f.SantenEnkoNG == StoredFlag::On) stock_line(f, px[j - 1], py[j - 1], px[j + 1], py[j + 1], false);
  }
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> characters_of(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t len = DecodeUtf8(s, i).length;
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

// A quadratic piece the outline hands over as a cubic has its controls two thirds of the way to
// the quadratic's control point; a true cubic is sampled as it is.
void cubic_piece(Form1& f, double ax, double ay, double c1x, double c1y, double c2x, double c2y,
                 double ex, double ey) {
  const double bx1 = (3 * c1x - ax) / 2, by1 = (3 * c1y - ay) / 2;
  const double bx2 = (3 * c2x - ex) / 2, by2 = (3 * c2y - ey) / 2;
  const double scale = std::fabs(ax) + std::fabs(ay) + std::fabs(ex) + std::fabs(ey) + 1;
  if (std::fabs(bx1 - bx2) + std::fabs(by1 - by2) <= 1e-9 * scale) {
    NijiBezierEnko(f, ax, ay, (bx1 + bx2) / 2, (by1 + by2) / 2, ex, ey);
    return;
  }
  double px[15], py[15];
  for (int k = 0; k <= 14; ++k) {
    const double t = k / 14.0, s = 1 - t;
    px[k] = s * s * s * ax + 3 * s * s * t * c1x + 3 * s * t * t * c2x + t * t * t * ex;
    py[k] = s * s * s * ay + 3 * s * s * t * c1y + 3 * s * t * t * c2y + t * t * t * ey;
  }
  arc_chain(f, px, py);
}

}  // namespace

const char* SenMojiGlyph(int code) {
  for (const Glyph& g : kGlyphs)
    if (g.code == code) return g.points;
  return "99";
}

void NijiBezierEnko(Form1& f, double ax, double ay, double bx, double by, double cx, double cy) {
  double px[15], py[15];
  px[0] = ax;
  py[0] = ay;
  float t = 0;
  for (int k = 1; k <= 14; ++k) {
    t = static_cast<float>(t + 1.0f / 14.0f);
    const double u = t, s = 1 - u;
    px[k] = s * s * ax + 2 * s * u * bx + u * u * cx;
    py[k] = s * s * ay + 2 * s * u * by + u * u * cy;
  }
  arc_chain(f, px, py);
}

double MojiGaikeiSenka(Form1& f, const std::string& character) {
  if (f.picmain == nullptr) return 0;
  // The main window's font for outlines (a picked text makes its own font the main window's)
  // at the typed height.
  FontSpec font;
  font.name = f.MainFontName.empty() ? std::string("ＭＳ Ｐ明朝") : f.MainFontName;
  const double h = BoxNumber(f.Textx);
  font.height = h >= 1 && h < 10000 ? static_cast<int>(std::lround(h)) : 12;
  const std::vector<GlyphOutline> outlines = f.picmain->GlyphOutlines(character, font);
  if (outlines.empty()) return 0;
  const GlyphOutline& g = outlines.front();
  const double w = f.GaikeiHabaHi;
  // Device pixels run downwards from the top of the character cell; the drawing's y runs up
  // from the text origin.
  auto X = [&](double x) { return f.MojiX + x * w; };
  auto Y = [&](double y) { return f.MojiY - y; };
  bool open = false;
  double sx = 0, sy = 0, cx = 0, cy = 0;
  for (const OutlineElement& e : g.path) {
    switch (e.kind) {
      case OutlineElement::Move:
        if (open) stock_line(f, cx, cy, sx, sy, false);
        sx = cx = X(e.x[0]);
        sy = cy = Y(e.y[0]);
        open = true;
        break;
      case OutlineElement::Line:
        stock_line(f, cx, cy, X(e.x[0]), Y(e.y[0]), false);
        cx = X(e.x[0]);
        cy = Y(e.y[0]);
        break;
      case OutlineElement::Cubic:
        cubic_piece(f, cx, cy, X(e.x[0]), Y(e.y[0]), X(e.x[1]), Y(e.y[1]), X(e.x[2]), Y(e.y[2]));
        cx = X(e.x[2]);
        cy = Y(e.y[2]);
        break;
    }
  }
  if (open) stock_line(f, cx, cy, sx, sy, false);
  return w * g.advance;
}

void MojiSenka(Form1& f) {
  const std::string s = f.TextMoji->Text();
  const double h = BoxNumber(f.Textx);
  const float a = static_cast<float>(h / 8);
  const double w = f.GaikeiHabaHi;
  for (const std::string& ch : characters_of(s)) {
    if (ch == " ") {
      // A blank in the stroke font takes one character pitch, so that words stay apart.
      if (f.MojiCtrlFlag) f.MojiX += w * (static_cast<double>(a) * 8 * 0.8);
      continue;
    }
    const int code = ch.size() == 1 ? static_cast<unsigned char>(ch[0]) : 0x8000;
    if (f.MojiCtrlFlag) {
      if (code >= 1 && code <= 95) {
        const std::vector<double> c = split_numbers(SenMojiGlyph(code));
        const std::size_t m = c.size() - 1;  // c[m] is the closing 99
        for (std::size_t j = 0; j + 3 <= m; j += 2)
          stock_line(f, f.MojiX + a * c[j] * w, f.MojiY + a * c[j + 1], f.MojiX + a * c[j + 2] * w,
                     f.MojiY + a * c[j + 3], false);
      }
      f.MojiX += w * (static_cast<double>(a) * 8 * 0.8);
    } else {
      f.MojiX += MojiGaikeiSenka(f, ch);
    }
  }
  f.MojiCtrlFlag = false;
}

}  // namespace vn
