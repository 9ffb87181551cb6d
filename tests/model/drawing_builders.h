// Entities put straight into the tables for tests of the redraws, the extents and the marked
// sets: each appends one entity with the given state and returns its index.
#pragma once

#include <cmath>
#include <string>

#include "state/form1.h"
#include "base/numeric.h"
#include "model/tables.h"

namespace vn::test {

inline std::int32_t AddLine(Form1& f, double x1, double y1, double x2, double y2,
                            std::int32_t state = 1, std::int32_t colour = 0x00FFFF,
                            std::uint8_t line_type = 0) {
  const std::int32_t i = ++f.SenKazu;
  redim_lines(f, i);
  f.SenSaigo = i;
  f.SenX1[i] = x1, f.SenY1[i] = y1, f.SenX2[i] = x2, f.SenY2[i] = y2;
  double a = std::atan2(y2 - y1, x2 - x1) * 180 / kPi;
  if (a < 0) a += 360;
  f.SenKakudoArr[i] = a;
  f.SenJoutai[i] = state;
  f.SenIro[i] = colour;
  f.SenSenshu[i] = line_type;
  return i;
}

inline std::int32_t AddCircle(Form1& f, double cx, double cy, double r, double start = 0,
                              double end = 360, std::int32_t state = 1,
                              std::int32_t colour = 0x00FFFF) {
  const std::int32_t i = ++f.EnKazu;
  redim_circles(f, i);
  f.EnSaigo = i;
  f.EnCX[i] = cx, f.EnCY[i] = cy, f.EnR[i] = r;
  f.EnKaishiKaku[i] = start, f.EnShuuryouKaku[i] = end;
  f.EnSX[i] = cx + r * std::cos(start * kPi / 180);
  f.EnSY[i] = cy + r * std::sin(start * kPi / 180);
  f.EnEX[i] = cx + r * std::cos(end * kPi / 180);
  f.EnEY[i] = cy + r * std::sin(end * kPi / 180);
  f.EnJoutai[i] = state;
  f.EnIro[i] = colour;
  return i;
}

inline std::int32_t AddPoint(Form1& f, double x, double y, std::int16_t state = 1,
                             std::int32_t colour = 0x00FFFF) {
  const std::int32_t i = ++f.TenKazu;
  redim_points(f, i);
  f.TenSaigo = i;
  f.TenX[i] = x, f.TenY[i] = y;
  f.TenJoutai[i] = state;
  f.TenIro[i] = colour;
  return i;
}

inline std::int32_t AddText(Form1& f, double x, double y, const std::string& text,
                            std::int16_t state = 1, double height = 10, double angle = 0,
                            std::int32_t colour = 0x00FFFF) {
  const std::int32_t i = ++f.JMojiKazu;
  redim_texts(f, i);
  f.MojiKazu = i;
  JMojiRecord& m = f.JMojiTable[i];
  m.X = x, m.Y = y, m.Text = text, m.Joutai = state, m.Takasa = height, m.Kakudo = angle;
  m.HabaHi = 1, m.Iro = colour, m.Font = "ＭＳ ゴシック";
  return i;
}

// Empty tables with no erased slot 1: the builders then hand out indices from 1.
inline void EmptyTables(Form1& f) {
  HairetsuShokika(f);
  f.SenKazu = f.EnKazu = f.TenKazu = f.JMojiKazu = 0;
  f.SenSaigo = f.EnSaigo = f.TenSaigo = f.MojiKazu = 0;
}

}  // namespace vn::test
