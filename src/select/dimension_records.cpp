#include "select/dimension_records.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/assert.h"
#include "select/dimension_kinds.h"
#include "select/dimension_lists.h"
#include "select/dimension_number.h"
#include "state/form1.h"
#include "kernel/arc_angles.h"
#include "kernel/line_ends.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "model/tables.h"
#include "model/table_traits.h"
#include "platform/ui.h"
#include "base/color.h"

namespace vn {

namespace {

std::int32_t code_of(std::int16_t kind, std::int32_t number) {
  return kind * kSunpouCodeBase + number;
}

// An arc drawn from the table without letting the primitive change the stored values.
void arc_print(Form1& f, std::int32_t i, std::int32_t colour) {
  double cx = f.EnCX[i], cy = f.EnCY[i], r = f.EnR[i];
  double s = f.EnKaishiKaku[i], e = f.EnShuuryouKaku[i];
  EnkoPrint(f, cx, cy, r, colour, s, e, 0);
}

void point_print(Form1& f, std::int32_t i, std::int32_t colour) {
  double x = f.TenX[i], y = f.TenY[i];
  TenPrint(f, x, y, colour);
}

void line_clip_print(Form1& f, std::int32_t i, std::int32_t colour) {
  SenClipPrint(f, f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i], colour, 0,
               Radians(f.SenKakudoArr[i]));
}

// Every entry of one table coded `code` erased, then wiped by `wipe` (walked on StockNo).
template <class T, class Wipe>
void erase_coded(Form1& f, std::int32_t code, Wipe wipe) {
  for_each_entry<T>(f, Walk::OnStockNo, [&](std::int32_t i) {
    if (T::state(f, i) != code) return;
    T::set_state(f, i, kJoutaiErased);
    wipe(i);
  });
}

// Every entry of one table coded `provisional` committed by `keep`, or erased.
template <class T, class Keep>
void settle_provisional(Form1& f, std::int32_t provisional, bool commit, Keep keep) {
  for_each_entry<T>(f, Walk::Local, [&](std::int32_t i) {
    if (T::state(f, i) != provisional) return;
    if (commit) keep(i);
    else T::set_state(f, i, kJoutaiErased);
  });
}

}  // namespace

void SunpouBangouSet(Form1& f) {
  f.SunpouShurui = static_cast<std::int16_t>(f.Groopkk / kSunpouCodeBase);
  f.SunpouBangou = f.Groopkk % kSunpouCodeBase;
}

double dimension_value(double measured) { return std::floor(measured * 100000 + 0.5) / 100000; }

std::string SunpouChiMojiText(const std::string& value) {
  std::string t = value.substr(0, 20);
  t.resize(20, ' ');
  return t;
}

std::int32_t SunpouAkiBangou(Form1& f, std::int16_t kind) {
  for (std::int32_t n = 1; n <= kSunpouNumberUpper; ++n)
    if (f.SunpouHyou(kind, n).Joutai == kJoutaiErased) return n;
  f.Text1->SetText(std::to_string(kind) + "の寸法表示数が200を超えました");
  return 200;
}

void SunpouKariStock(Form1& f, std::string& text, std::int16_t kind, double a, double b, double p1x,
                     double p1y, double p2x, double p2y, double p3x, double p3y, double p4x,
                     double p4y, double p5x, double p5y, double p6x, double p6y, double p7x,
                     double p7y, double p8x, double p8y, double c, const std::string& value,
                     double factor) {
  if (!DimensionsChained(f) &&
      (kind == SunpouShurui::Horizontal || kind == SunpouShurui::Vertical ||
       kind == SunpouShurui::Parallel || kind == SunpouShurui::ArcLength ||
       kind == SunpouShurui::Angle || kind == SunpouShurui::Width))
    p7y = f.SunpouKigouCode;

  std::string prefix = text, suffix;
  const auto comma = text.find(',');
  if (comma != std::string::npos) {
    prefix = text.substr(0, comma);
    suffix = text.substr(comma + 1);
    const auto second = suffix.find(',');
    if (second != std::string::npos) suffix.resize(second);
  }
  const int code = static_cast<int>(p7y);
  std::string symbol;
  if (code == 1 || (code >= 64 && code <= 126)) {
    if (code == 93) symbol = "□";
    else if (code == 91) symbol.clear();
    else if (code == 1) symbol = "φ";
    else symbol = std::string(1, static_cast<char>(code));
  }
  prefix += symbol;
  const std::string moji = prefix.empty() ? suffix : prefix + "," + suffix;

  SunpouRecord& d = f.SunpouHyou(kind, 0);
  d.Joutai = kJoutaiPlain;
  d.A = a;
  d.B = b;
  d.P1 = {p1x, p1y};
  d.P2 = {p2x, p2y};
  d.P3 = {p3x, p3y};
  d.P4 = {p4x, p4y};
  d.P5 = {p5x, p5y};
  d.P6 = {p6x, p6y};
  d.P7 = {p7x, p7y};
  d.P8 = {p8x, p8y};
  d.C = c;
  d.ChiMoji = SunpouChiMojiText(value);
  d.Bairitu = factor;
  d.Moji = moji;
  f.SunpouKigouCode = 0;
  text.clear();
}

bool SunpouShinkiStock(Form1& f, std::int16_t kind, const NewSunpou& d, SunpouDraw draw) {
  const double factor = BoxNumber(f.TxtBairitu);
  const double upper = BoxNumber(f.Textx);
  const double lower = BoxNumber(f.Texty);
  std::string text = f.TextMoji->Text();
  if (SunpouAkiBangou(f, kind) == 200) return false;
  SunpouKariStock(f, text, kind, d.a, d.b, d.p1x, d.p1y, d.p2x, d.p2y, d.p3x, d.p3y, d.p4x, d.p4y,
                  d.p5x, d.p5y, d.value, 0, 0, 0, upper, lower, d.c, d.value_text, factor);
  f.SunpouBangou = 0;
  f.PenIro = kYellow;
  draw(f, kind, 0, f.PenIro);
  return true;
}

void SunpouZenKesu(Form1& f) { f.SunpouHyou.Clear(); }

void SunpouSenStock(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour,
                    double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return;
  const std::int32_t i = open_entry<LineTraits>(f);
  ++f.SenSaigo;
  order_line_ends(std::fabs(x1 - x2) < 0.0008, x1, y1, x2, y2);
  SenKakudoSeppen(f, x1, y1, x2, y2);
  f.SenKakudoArr[i] = Round15(f.SenKakudo);
  f.SenSeppenArr[i] = Round15(f.SenSeppen);
  f.SenX1[i] = Round15(x1);
  f.SenY1[i] = Round15(y1);
  f.SenX2[i] = Round15(x2);
  f.SenY2[i] = Round15(y2);
  f.SenJoutai[i] = code_of(kind, number);
  f.SenMugen[i] = 0;
  f.SenSenshu[i] = 0;
  f.SenIro[i] = f.SunpouIro;
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  if (number == 0) {
    colour = f.SunpouIro;
    f.SunpouKariHyouji = 1;
  }
  append_visible(f.SenHyoujiList, f.SenHyoujiKazu, i);
  if (f.DxfSunpouFlag == DxfSunpouFlag::Reading) return;
  SenClipPrint(f, x1, y1, x2, y2, colour, 0, Radians(f.SenKakudoArr[i]));
  f.SenWhiteFlag[i] = WhiteFlag::Shown;
}

void SunpouEnStock(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour,
                   double cx, double cy, double r, double& start, double& end) {
  if (std::floor(100000 * start) == std::floor(100000 * end) && r > 1000000) return;
  const std::int32_t i = open_entry<CircleTraits>(f);
  ++f.EnSaigo;
  f.EnJoutai[i] = code_of(kind, number);
  f.EnCX[i] = Round15(cx);
  f.EnCY[i] = Round15(cy);
  f.EnR[i] = Round15(r);
  wrap_arc_angles(start, end);
  if (start > 359.9999) start = 0;
  if (start > end - 0.000001 && start < end + 0.000001) {
    start = 0;
    end = 360;
  }
  f.EnZentaiKaku[i] = f.PenZentaiKaku;
  f.EnKaishiKaku[i] = Round15(start);
  f.EnShuuryouKaku[i] = Round15(end);
  f.EnSX[i] = cx + r * std::cos(Radians(start));
  f.EnSY[i] = cy + r * std::sin(Radians(start));
  f.EnEX[i] = cx + r * std::cos(Radians(end));
  f.EnEY[i] = cy + r * std::sin(Radians(end));
  f.EnIro[i] = f.SunpouIro;
  f.EnSenshu[i] = 0;
  if (number == 0) {
    colour = f.SunpouIro;
    f.SunpouKariHyouji = 1;
  }
  append_visible(f.EnHyoujiList, f.EnHyoujiKazu, i);
  double pcx = cx, pcy = cy, pr = r, ps = start, pe = end;
  EnkoPrint(f, pcx, pcy, pr, colour, ps, pe, 0);
  f.EnWhiteFlag[i] = WhiteFlag::Shown;
}

void SunpouTenStock(Form1& f, float x, float y, std::int32_t number, std::uint8_t kind) {
  f.PenCX = x;
  f.PenCY = y;
  f.PenIro = f.SunpouIro;
  f.SunpouBangou = number;
  ++f.TenKazu;
  redim_points(f, f.TenKazu);
  const std::int32_t i = f.TenKazu;
  f.StockNo = i;
  ++f.TenSaigo;
  ++f.HenkouKaunta;
  f.TenX[i] = f.PenCX;
  f.TenY[i] = f.PenCY;
  f.TenIro[i] = f.SunpouIro;
  f.TenJoutai[i] = static_cast<std::int16_t>(f.SunpouBangou + kind * kSunpouCodeBase);
  if (f.SunpouBangou == 0) f.SunpouKariHyouji = 1;
  append_visible(f.TenHyoujiList, f.TenHyoujiKazu, i);
  if (f.DxfSunpouFlag == DxfSunpouFlag::Reading) return;
  TenPrint(f, f.PenCX, f.PenCY, f.PenIro);
}

void SunpouP5TenStock(Form1& f, std::int16_t kind, std::int32_t number) {
  const SunpouRecord& d = f.SunpouHyou(kind, number);
  SunpouTenStock(f, static_cast<float>(d.P5.X), static_cast<float>(d.P5.Y), number,
                 static_cast<std::uint8_t>(kind));
}

void SunpouRyoutanTenStock(Form1& f, std::int16_t kind, double, std::int32_t number, std::int32_t) {
  const SunpouRecord& d = f.SunpouHyou(kind, number);
  const float p1x = static_cast<float>(d.P1.X), p1y = static_cast<float>(d.P1.Y);
  SunpouTenStock(f, static_cast<float>(d.P5.X), static_cast<float>(d.P5.Y), number,
                 static_cast<std::uint8_t>(kind));
  SunpouTenStock(f, p1x, p1y, number, static_cast<std::uint8_t>(kind));
}

void SunpouHyoujiKind(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour) {
  switch (kind) {
    case SunpouShurui::Horizontal:
    case SunpouShurui::Vertical:
    case SunpouShurui::Parallel:
    case SunpouShurui::Width: Heikousunpouhyouji(f, kind, number, colour); break;
    case SunpouShurui::ArcLength: EnkoSunpouHyouji(f, kind, number, colour); break;
    case SunpouShurui::Angle: KakudoSunpouHyouji(f, kind, number, colour); break;
    case SunpouShurui::Diameter: ChokkeiSunpouHyouji(f, kind, number, colour); break;
    case SunpouShurui::Radius: HankeiSunpouHyouji(f, kind, number, colour); break;
    default: VN_ASSERT(false, "a dimension kind outside horizontal to width");
  }
}

std::int32_t SunpouKakutei(Form1& f, std::int16_t kind) {
  f.SunpouBangou = 0;
  const SunpouRecord& src = f.SunpouHyou(kind, 0);
  f.SunpouSuujiSize = src.Bairitu / 40;
  for (std::int32_t n = 1; n <= kSunpouNumberUpper; ++n) {
    SunpouRecord& d = f.SunpouHyou(kind, n);
    if (d.Joutai != kJoutaiErased) continue;
    f.SunpouKakuteiBangou = n;
    d = src;
    d.Joutai = kJoutaiPlain;
    return n;
  }
  return 200;
}

// The provisional graphic is the one coded kind * 200: arcs of a committed dimension are never
// taken for it, whatever the caller passes as the arc number.
void SunpouKariKettei(Form1& f, std::int16_t kind, std::uint8_t) {
  if (f.SunpouKariHyouji == 0) return;
  if (kind < SunpouShurui::Horizontal || kind > kSunpouKindUpper) return;
  const bool commit = f.SunpouKariHyouji == 1;
  std::int32_t n = 0;
  if (commit) {
    n = SunpouKakutei(f, kind);
    if (n == 200) return;
  }
  const std::int32_t provisional = code_of(kind, 0);
  const std::int32_t code = code_of(kind, n);
  settle_provisional<LineTraits>(f, provisional, commit, [&](std::int32_t i) {
    f.SenSenshu[i] = 0;
    f.SenIro[i] = f.SunpouIro;
    f.SenJoutai[i] = code;
    line_clip_print(f, i, f.SunpouIro);
    f.SenWhiteFlag[i] = WhiteFlag::Shown;
  });
  settle_provisional<PointTraits>(f, provisional, commit, [&](std::int32_t i) {
    f.TenIro[i] = f.SunpouIro;
    f.TenJoutai[i] = static_cast<std::int16_t>(code);
    point_print(f, i, f.SunpouIro);
  });
  settle_provisional<CircleTraits>(f, provisional, commit, [&](std::int32_t i) {
    f.EnJoutai[i] = code;
    f.EnIro[i] = f.SunpouIro;
    f.EnSenshu[i] = 0;
    arc_print(f, i, f.SunpouIro);
    f.EnWhiteFlag[i] = WhiteFlag::Shown;
  });
  f.SunpouKariHyouji = 0;
  f.SenKouho[0] = 0;
  f.SenKouho[102] = 0;
}

void SunpouKirikae(Form1& f, std::int16_t kind, std::int32_t number) {
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  if (kind < SunpouShurui::Horizontal || kind > kSunpouKindUpper) return;
  if (f.SunpouKariHyouji == 1) {
    SunpouWhite(f, kind, number);
    f.SunpouKariHyouji = 2;
  } else if (f.SunpouKariHyouji == 2) {
    SunpouPrint(f, kind, number);
    f.SunpouKariHyouji = 1;
  }
}

void SunpouWhite(Form1& f, std::int16_t kind, std::int32_t number) {
  SunpouRecord& d = f.SunpouHyou(kind, number);
  f.SunpouSuujiSize = d.Bairitu / 40;
  SunpouSuujiKetaPrint(f, kind, f.SunpouSuujiSize, number, f.HaikeiIroL);
  d.Joutai = kJoutaiSelected;
  const std::int32_t code = code_of(kind, number);
  erase_coded<LineTraits>(f, code, [&](std::int32_t i) {
    f.SenWhiteFlag[i] = WhiteFlag::Blanked;
    f.SenIro[i] = 0;
    SenPrint(f, i, f.HaikeiIroL);
  });
  erase_coded<CircleTraits>(f, code, [&](std::int32_t i) {
    f.EnIro[i] = 0;
    arc_print(f, i, f.HaikeiIroL);
  });
  erase_coded<PointTraits>(f, code, [&](std::int32_t i) {
    f.TenIro[i] = 0;
    point_print(f, i, f.HaikeiIroL);
  });
}

// A size box that does not hold a positive number keeps the record's own size: a zero size
// would leave the dimension without a readable number.
void SunpouPrint(Form1& f, std::int16_t kind, std::int32_t number) {
  f.PenIro = f.SunpouIro;
  SunpouRecord& d = f.SunpouHyou(kind, number);
  const auto v = WholeNumber(f.TxtBairitu->Text());
  if (v && *v > 0) d.Bairitu = *v;
  SunpouHyoujiKind(f, kind, number, f.PenIro);
  f.SunpouHyou(kind, number).Joutai = kJoutaiPlain;
}

void SunpouZukeiKesu(Form1& f, std::int16_t kind, std::int32_t number) {
  const SunpouRecord& d = f.SunpouHyou(kind, number);
  f.SunpouSuujiSize = d.Bairitu / 40;
  SunpouSuujiSet(f, kind, f.SunpouSuujiSize, number, f.HaikeiIroL);
  const std::int32_t code = code_of(kind, number);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != code) continue;
    f.SenJoutai[i] = kJoutaiErased;
    f.PenIro = f.HaikeiIroL;
    f.MugenSenFlag = MugenSenFlag::Ordinary;
    f.SenIro[i] = 0;
    line_clip_print(f, i, f.HaikeiIroL);
    f.SenWhiteFlag[i] = WhiteFlag::Blanked;
    f.SunpouKariHyouji = 0;
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] != code) continue;
    f.EnJoutai[i] = kJoutaiErased;
    f.PenIro = f.HaikeiIroL;
    f.EnIro[i] = 0;
    arc_print(f, i, f.HaikeiIroL);
    f.SunpouKariHyouji = 0;
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenJoutai[i] != code) continue;
    f.TenJoutai[i] = kJoutaiErased;
    f.TenIro[i] = 0;
    point_print(f, i, f.HaikeiIroL);
    f.SunpouKariHyouji = 0;
  }
}

void SunpouJissunStock(Form1& f, std::int16_t kind, std::int32_t number) {
  SunpouRecord& d = f.SunpouHyou(kind, number);
  d.Joutai = kJoutaiPlain;
  d.ChiMoji = SunpouChiMojiText(FormatGeneral(d.P6.X));
  f.Sunpou2Hyouji = 1;
}

void SunpouJissunSet(Form1& f) {
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);
  for (int e = 0; e <= kSunpouListUpper; ++e) {
    const std::int32_t code = f.Sunpou2List[e];
    if (code <= kGroopLast) continue;
    const auto kind = static_cast<std::int16_t>(code / kSunpouCodeBase);
    const std::int32_t number = code % kSunpouCodeBase;
    f.PenIro = f.SunpouIro;
    if (kind < SunpouShurui::Horizontal || kind > kSunpouKindUpper) continue;
    if (kind == SunpouShurui::Angle) {
      // An angle has no other value to go back to: it is shown again as it was, so that the
      // next clearing of the list does not take it for one blanked to be deleted.
      f.SunpouHyou(kind, number).Joutai = kJoutaiPlain;
      f.Sunpou2Hyouji = 1;
    } else {
      SunpouJissunStock(f, kind, number);
    }
    SunpouHyoujiKind(f, kind, number, f.PenIro);
  }
}

void SunpouKariPrint(Form1& f, std::int16_t kind, std::int32_t& colour, std::int32_t number) {
  SunpouHyoujiKind(f, kind, number, colour);
  // Only a dimension that got a number of its own is new: a full kind commits nothing (the
  // provisional one stays shown), and the number of an earlier commit is not this one's.
  const bool shown = f.SunpouKariHyouji == 1;
  SunpouKariKettei(f, kind, 0);
  if (shown && f.SunpouKariHyouji == 0) Sunpou3Stock(f, kind, f.SunpouKakuteiBangou);
}

ErrorBoxFormatter DimensionErrorBox(const char* routine, const std::int16_t& kind) {
  return [routine, &kind](const RuntimeError& e) {
    return ErrorBoxText(e, std::string(" ") + routine + " sunf=" + std::to_string(kind) + " ");
  };
}

void SunpouDrawTrapped(Form1& f, const char* routine, const std::int16_t& kind, std::int32_t number,
                       const std::function<void(const SunpouRecord&)>& draw) {
  RunUnderErrorTrap(f.ui, DimensionErrorBox(routine, kind), [&] {
    SunpouSizeSet(f, kind, number);
    draw(f.SunpouHyou(kind, number));
  });
}

void sunpouallhyoji(Form1& f) {
  std::int16_t kind = SunpouShurui::Horizontal;
  RunUnderErrorTrap(f.ui, DimensionErrorBox("sunpouallhyoji", kind), [&] {
    for (kind = SunpouShurui::Horizontal; kind <= kSunpouKindUpper; ++kind) {
      for (std::int32_t n = 1; n <= kSunpouNumberUpper; ++n) {
        if (f.SunpouHyou(kind, n).Joutai != kJoutaiPlain) continue;
        f.SunpouBangou = n;
        f.PenIro = kCyan;
        SunpouHyoujiKind(f, kind, f.SunpouBangou, f.PenIro);
      }
    }
    f.Sunpou2Hyouji = 0;
  });
}

}  // namespace vn
