#include "select/group_stores.h"

#include <cmath>
#include <utility>

#include "base/angle_orders.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "model/table_traits.h"
#include "model/tables.h"
#include "base/numeric.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "select/window_select.h"

namespace vn {

namespace {

// Group points are drawn in this colour, whatever colour they carry.
constexpr std::int32_t kGroopTenIro = 16776976;

// A copy with kk above 199 would carry a state (3200 and up) that no settling resolves, so
// every store refuses it, not only the text store.
bool group_number_ok(std::int32_t kk) { return kk >= 1 && kk <= kGroopLast; }

double reduce_angle(double a) {
  return a - 360.0 * static_cast<double>(IntDiv(RoundHalfEven(a), 360));
}

}  // namespace

void GroopSenStock(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                   std::uint8_t line_type, std::uint8_t infinite, std::int32_t kk) {
  if (!group_number_ok(kk)) return;
  if (x1 == x2 && y1 == y2) return;
  if (x1 == x2) {
    if (y2 > y1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
  } else if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const std::int32_t i = open_entry<LineTraits>(f);
  f.SenJoutai[i] = kGroopNewBase + kk;
  f.SenMugen[i] = infinite;
  f.SenX1[i] = Round15(x1);
  f.SenY1[i] = Round15(y1);
  f.SenX2[i] = Round15(x2);
  f.SenY2[i] = Round15(y2);
  f.SenIro[i] = colour;
  f.SenSenshu[i] = line_type;
  SenKakudoSeppen(f, x1, y1, x2, y2);
  f.SenKakudoArr[i] = Round15(f.SenKakudo);
  f.SenSeppenArr[i] = Round15(f.SenSeppen);
  SenClipPrint(f, x1, y1, x2, y2, colour, line_type, RadiansDividedFirst(f.SenKakudoArr[i]));
  f.Groop3000Mode = Groop3000Mode::Shown;
  f.SenWhiteFlag[i] = WhiteFlag::Shown;
  ++f.SenSaigo;
  append_visible(f.SenHyoujiList, f.SenHyoujiKazu, i);
}

void GroopEnStock(Form1& f, double cx, double cy, double r, double& start, double& end, double seam,
                  std::uint8_t line_type, std::int32_t colour, std::int32_t kk) {
  if (r > 1000000 && std::floor(100000 * start) == std::floor(100000 * end)) return;
  if (!group_number_ok(kk)) return;
  // A circle of no size cannot be drawn or picked; the plain store refuses it too.
  if (!(r > 0)) return;
  const std::int32_t i = open_entry<CircleTraits>(f);
  ++f.EnSaigo;

  start = reduce_angle(start);
  end = reduce_angle(end);
  if (start < 0) start += 360;
  if (end <= 0) end += 360;
  if (start > 359.9999) start = 0;
  if (start > end - 1e-6 && start < end + 1e-6) {
    start = 0;
    end = 360;
  }
  f.EnJoutai[i] = kGroopNewBase + kk;
  f.EnCX[i] = Round15(cx);
  f.EnCY[i] = Round15(cy);
  f.EnR[i] = Round15(r);
  f.EnZentaiKaku[i] = seam;
  f.EnKaishiKaku[i] = Round15(start);
  f.EnShuuryouKaku[i] = Round15(end);
  f.EnSX[i] = cx + r * std::cos(RadiansDividedFirst(start));
  f.EnSY[i] = cy + r * std::sin(RadiansDividedFirst(start));
  f.EnEX[i] = cx + r * std::cos(RadiansDividedFirst(end));
  f.EnEY[i] = cy + r * std::sin(RadiansDividedFirst(end));
  f.EnSenshu[i] = line_type;
  f.EnIro[i] = colour;
  f.EnWhiteFlag[i] = WhiteFlag::Shown;
  double dcx = cx, dcy = cy, dr = r, ds = start, de = end;
  EnkoPrint(f, dcx, dcy, dr, colour, ds, de, line_type);
  f.Groop3000Mode = Groop3000Mode::Shown;
  append_visible(f.EnHyoujiList, f.EnHyoujiKazu, i);
}

void GroopTenStock(Form1& f, double x, double y, double colour, std::int32_t kk) {
  if (!group_number_ok(kk)) return;
  const std::int32_t i = open_entry<PointTraits>(f);
  ++f.TenSaigo;
  f.TenJoutai[i] = static_cast<std::int16_t>(kGroopNewBase + kk);
  f.TenX[i] = x;
  f.TenY[i] = y;
  f.TenIro[i] = colour;
  double px = x, py = y;
  TenPrint(f, px, py, kGroopTenIro);
  f.Groop3000Mode = Groop3000Mode::Shown;
  append_visible(f.TenHyoujiList, f.TenHyoujiKazu, i);
}

void GroopJMojiStock(Form1& f, std::int32_t angle, double x, double y, double height,
                     const std::string& text, std::int32_t kk) {
  if (!group_number_ok(kk)) return;
  const std::int32_t i = open_entry<TextTraits>(f);
  f.MojiKazu = f.JMojiKazu;
  JMojiRecord& r = f.JMojiTable[i];
  r.Joutai = static_cast<std::int16_t>(kGroopNewBase + kk);
  r.Takasa = height;
  r.X = x;
  r.Y = y;
  r.Text = text;
  r.Kakudo = angle;
  r.HabaHi = f.MojiHabaHi;
  r.Font = f.MojiFont;
  r.Iro = f.MojiIro;
  f.Moji3Flag = MarkDisplay::Shown;
  // What is drawn is what was stored.
  f.MojiX = x;
  f.MojiY = y;
  f.MojiTakasa = height;
  f.MojiKakudo = angle;
  f.MojiText = text;
  JMojiPrintSub(f, f.picmain);
  f.Groop3000Mode = Groop3000Mode::Shown;
}

void GroopSentakListAdd(Form1& f, std::int32_t code) {
  for (int i = 0; i <= kGroopSentakUpper; ++i) {
    if (f.GroopSentakHyou[i] == code) return;
    if (f.GroopSentakHyou[i] == 0) {
      f.GroopSentakHyou[i] = static_cast<std::int16_t>(code);
      f.GroopSentakKazu = static_cast<std::int16_t>(i);
      return;
    }
  }
}

void GroopSentakList(Form1& f) {
  f.GroopSentakHyou.fill(0);
  f.GroopSentakKazu = 0;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (IsGroopSelectedCode(f.EnJoutai[i])) GroopSentakListAdd(f, f.EnJoutai[i]);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (IsGroopSelectedCode(f.SenJoutai[i])) GroopSentakListAdd(f, f.SenJoutai[i]);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (IsGroopSelectedCode(f.TenJoutai[i])) GroopSentakListAdd(f, f.TenJoutai[i]);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (IsGroopSelectedCode(f.JMojiTable[i].Joutai)) GroopSentakListAdd(f, f.JMojiTable[i].Joutai);
}

void GroopSentakSet(Form1& f) {
  mark_group_members(f, f.Groopkk, SelectingForTransform(f) ? kGroopSelectedBase : kGroopNewBase);
}

}  // namespace vn
