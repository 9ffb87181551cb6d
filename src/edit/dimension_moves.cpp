// The dimensions of the selected-dimension list follow the figures they measure: a move shifts
// them, a scale scales them, a stretch moves the framed points of each. A dimension is never
// edited in place: its record is stored again, shifted or scaled, as a new dimension of its
// kind (the provisional record committed under the first free number and listed as new).
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>
#include <algorithm>

#include "select/dimension_lists.h"
#include "select/dimension_records.h"
#include "base/color.h"
#include "base/numeric.h"
#include "edit/transform.h"
#include "edit/trims.h"
#include "model/geometry.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

namespace {

SunpouPoint shifted(SunpouPoint p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

// The five points that place a dimension (P1 to P5) moved by (dx, dy).
void shift_dimension(SunpouRecord& r, double dx, double dy) {
  for (SunpouPoint* p : {&r.P1, &r.P2, &r.P3, &r.P4, &r.P5}) *p = shifted(*p, dx, dy);
}

double distance(SunpouPoint a, SunpouPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// The direction from a to b in degrees, 0 <= d < 360.
double direction(SunpouPoint a, SunpouPoint b) {
  double d = Degrees(Atn2(b.Y - a.Y, b.X - a.X));
  if (d < 0) d += 360;
  return d;
}

// One listed dimension: its list entry, kind, number and a copy of its record.
struct Listed {
  int entry;
  std::int16_t kind;
  std::int32_t number;
  SunpouRecord r;
};

// The listed dimensions of the kinds that have records, in the list's order.
std::vector<Listed> listed_dimensions(Form1& f) {
  std::vector<Listed> out;
  for (int e = 0; e <= kSunpouListUpper; ++e) {
    const std::int32_t code = f.Sunpou2List[e];
    if (code <= kSunpouCodeBase) continue;
    f.Groopkk = code;
    SunpouBangouSet(f);
    const std::int16_t kind = f.SunpouShurui;
    if (kind < SunpouShurui::Horizontal || kind > kSunpouKindUpper) continue;
    out.push_back({e, kind, f.SunpouBangou, f.SunpouHyou(kind, f.SunpouBangou)});
  }
  return out;
}

// Stores r again as a new dimension of its kind with the value text `value`, drawn in cyan,
// committed and listed as new. The extra text and the prefix key stay exactly those of the
// record (the provisional store would read them as typed input). False when the kind is full
// (its message is in the prompt box).
bool store_again(Form1& f, std::int16_t kind, const SunpouRecord& r, const std::string& value) {
  if (SunpouAkiBangou(f, kind) == 200) return false;
  std::string text = r.Moji;
  SunpouKariStock(f, text, kind, r.A, r.B, r.P1.X, r.P1.Y, r.P2.X, r.P2.Y, r.P3.X, r.P3.Y, r.P4.X,
                  r.P4.Y, r.P5.X, r.P5.Y, r.P6.X, r.P6.Y, r.P7.X, r.P7.Y, r.P8.X, r.P8.Y, r.C,
                  value, r.Bairitu);
  SunpouRecord& d = f.SunpouHyou(kind, 0);
  d.Moji = r.Moji;
  d.P7 = r.P7;
  f.Sunpou3Hyouji = 1;
  f.SunpouBangou = 0;
  // A kind whose graphic is not drawn gets no number: no earlier number is listed as new.
  f.SunpouKakuteiBangou = 0;
  std::int32_t colour = kCyan;
  SunpouKariPrint(f, kind, colour, 0);
  return true;
}

bool linear_kind(std::int16_t kind) {
  return kind == SunpouShurui::Horizontal || kind == SunpouShurui::Vertical ||
         kind == SunpouShurui::Parallel || kind == SunpouShurui::Width;
}

}  // namespace

void SunpouHeikouIdou(Form1& f, double dx, double dy) {
  const std::vector<Listed> listed = listed_dimensions(f);
  // The record's own size factor is drawn, not the automatic one of the view.
  const std::uint8_t automatic = f.JidouBairitu;
  f.JidouBairitu = JidouBairitu::Off;
  std::vector<const Listed*> moved;
  for (const Listed& l : listed) {
    SunpouRecord r = l.r;
    shift_dimension(r, dx, dy);
    if (!store_again(f, l.kind, r, r.ChiMoji)) break;
    moved.push_back(&l);
  }
  f.JidouBairitu = automatic;
  // A move frees the records it moved from; only after the walk, so that a number freed here
  // is not handed to a later dimension of the same walk while the list still names it.
  if (f.IdouMode == IdouMode::Copy) return;
  for (const Listed* l : moved) f.SunpouHyou(l->kind, l->number).Joutai = kJoutaiErased;
}

void SunpouDaisyou(Form1& f, double sx, double sy, double value_factor) {
  if (!(sx > 0) || !(sy > 0)) return;
  const double m = std::min(sx, sy);
  const double cx = f.DaisyouChuusinX, cy = f.DaisyouChuusinY;
  if (f.IdouMode == IdouMode::ScaleMove || f.Henshu3DKind == Henshu3DKind::ScaleMove) {
    f.Sunpou2Hyouji = 1;
    Sunpou2Kirikae(f);
  }
  auto scaled = [&](SunpouPoint p) {
    return SunpouPoint{cx + sx * (p.X - cx), cy + sy * (p.Y - cy)};
  };
  for (const Listed& l : listed_dimensions(f)) {
    // Round kinds stay round only under equal factors.
    if (!linear_kind(l.kind) && sx != sy) continue;
    SunpouRecord r = l.r;
    for (SunpouPoint* p : {&r.P1, &r.P2, &r.P3, &r.P4, &r.P5}) *p = scaled(*p);
    r.P6.X = sx * r.P6.X;
    r.C = m * r.C;
    std::string value;
    if (l.kind == SunpouShurui::Angle) value = r.ChiMoji;
    // The arc length grows with the arc; the chord between the ends of the dimension arc
    // would not be its length.
    else if (l.kind == SunpouShurui::ArcLength)
      value = FormatGeneral(dimension_value(LeadingNumber(r.ChiMoji) * sx));
    else if (sx == sy) value = FormatGeneral(dimension_value(distance(r.P1, r.P5)));
    else value = FormatGeneral(LeadingNumber(r.ChiMoji) * value_factor);
    if (!store_again(f, l.kind, r, value)) break;
  }
}

void StrechSunpou(Form1& f, double dx, double dy) {
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);
  bool full = false;
  for (const Listed& l : listed_dimensions(f)) {
    const int mark = f.Sunpou2ListTen[l.entry];
    const bool one_end = mark == 1 || mark == 2;
    const bool linear = l.kind == SunpouShurui::Horizontal || l.kind == SunpouShurui::Vertical ||
                        l.kind == SunpouShurui::Parallel;
    bool stored = false;
    if (!full && (mark == 0 || (one_end && linear))) {
      SunpouRecord r = l.r;
      std::string value = r.ChiMoji;
      if (mark == 0) {
        shift_dimension(r, dx, dy);
      } else {
        // The framed measured point and the end of the dimension line on its extension line
        // move; the number moves half way. A horizontal (vertical) dimension keeps its line's
        // height (place).
        SunpouPoint& p = mark == 1 ? r.P3 : r.P4;
        SunpouPoint& end = mark == 1 ? r.P5 : r.P1;
        const SunpouPoint old_end = end, old_number = r.P2;
        p = shifted(p, dx, dy);
        end = shifted(end, dx, dy);
        r.P2 = shifted(r.P2, dx / 2, dy / 2);
        double v = 0;
        if (l.kind == SunpouShurui::Horizontal) {
          end.Y = old_end.Y;
          r.P2.Y = old_number.Y;
          v = std::fabs(r.P3.X - r.P4.X);
        } else if (l.kind == SunpouShurui::Vertical) {
          end.X = old_end.X;
          r.P2.X = old_number.X;
          v = std::fabs(r.P3.Y - r.P4.Y);
        } else {
          v = distance(r.P3, r.P4);
          r.B = mark == 1 ? direction(r.P4, r.P3) : direction(r.P3, r.P4);
        }
        v = dimension_value(v);
        r.P6 = {v, 0};
        value = FormatGeneral(v);
      }
      stored = store_again(f, l.kind, r, value);
      full = !stored;
    }
    if (!stored) {
      // Not stretched (a round kind with one point framed, or its kind is full): it stays in
      // the drawing as it was and leaves the list, so that the list's end does not delete it.
      SunpouPrint(f, l.kind, l.number);
      f.Sunpou2List[l.entry] = 0;
    }
  }
}

}  // namespace vn
