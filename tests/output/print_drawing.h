// Small drawings for the print-job tests: entities written straight into the tables, as a
// drawing file would leave them.
#pragma once

#include <cmath>
#include <ctime>
#include <string>

#include "model/tables.h"
#include "model/view.h"
#include "output/print_job.h"
#include "state/form1.h"

namespace vn::test {

inline void add_line(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                     std::uint8_t type = 0, std::int32_t state = 1) {
  const long long i = f.SenKazu + 1;
  redim_lines(f, i);
  f.SenKazu = f.SenSaigo = static_cast<std::int32_t>(i);
  f.SenX1[i] = x1;
  f.SenY1[i] = y1;
  f.SenX2[i] = x2;
  f.SenY2[i] = y2;
  f.SenIro[i] = colour;
  f.SenSenshu[i] = type;
  f.SenJoutai[i] = state;
  double deg = std::atan2(y2 - y1, x2 - x1) * 180 / 3.14159265358979;
  f.SenKakudoArr[i] = deg < 0 ? deg + 360 : deg;
}

inline void add_circle(Form1& f, double cx, double cy, double r, std::int32_t colour,
                       std::uint8_t type = 0, double a0 = 0, double a1 = 360,
                       std::int32_t state = 1) {
  const long long i = f.EnKazu + 1;
  redim_circles(f, i);
  f.EnKazu = f.EnSaigo = static_cast<std::int32_t>(i);
  f.EnCX[i] = cx;
  f.EnCY[i] = cy;
  f.EnR[i] = r;
  f.EnKaishiKaku[i] = a0;
  f.EnShuuryouKaku[i] = a1;
  f.EnIro[i] = colour;
  f.EnSenshu[i] = type;
  f.EnJoutai[i] = state;
}

inline void add_point(Form1& f, double x, double y, std::int16_t state = 1) {
  const long long i = f.TenKazu + 1;
  redim_points(f, i);
  f.TenKazu = f.TenSaigo = static_cast<std::int32_t>(i);
  f.TenX[i] = x;
  f.TenY[i] = y;
  f.TenJoutai[i] = state;
}

inline void add_text(Form1& f, double x, double y, double height, const std::string& text,
                     std::int32_t colour, std::int16_t state = 1) {
  const long long i = f.JMojiKazu + 1;
  redim_texts(f, i);
  f.JMojiKazu = f.MojiKazu = static_cast<std::int32_t>(i);
  JMojiRecord& r = f.JMojiTable[i];
  r.X = x;
  r.Y = y;
  r.Takasa = height;
  r.HabaHi = 1;
  r.Text = text;
  r.Font = "ＭＳ ゴシック";
  r.Iro = colour;
  r.Joutai = state;
}

// A horizontal dimension of number n whose number stands at (x, y), with its value text,
// decimals and tolerances.
inline SunpouRecord& add_dimension(Form1& f, std::int32_t n, double x, double y,
                                   const std::string& value, int decimals, double upper = 0,
                                   double lower = 0) {
  SunpouRecord& d = f.SunpouHyou(1, n);
  d.Joutai = 1;
  d.P2 = {x, y};
  d.B = 0;
  d.P7.X = decimals + 1;
  d.P8 = {upper, lower};
  d.ChiMoji = value + std::string(20 - value.size(), ' ');
  d.Bairitu = 10;
  return d;
}

// The print job's date stamp reads 2021-03-02 09:05 (undone by SetPrintClock(nullptr)).
inline void FixPrintClock() {
  SetPrintClock([] {
    std::tm t{};
    t.tm_year = 2021 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 2;
    t.tm_hour = 9;
    t.tm_min = 5;
    return t;
  });
}

// The canvas shows x 0..300 (centre 150, 0) at the height ratio hi.
inline void PrintView(Form1& f, float hi) {
  f.GamenHi = hi;
  f.GamenCX = 150;
  f.GamenCY = 0;
  f.GamenHaba = 300;
  f.GamenTakasa = hi * 300;
  ApplyView(f);
}

}  // namespace vn::test
