#include "catalog/pipe_route.h"

#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "model/geometry.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

PipeRouteRecord& element(Form1& f, long long e) {
  CheckIndex(e, static_cast<long long>(f.HaikanRoot.size()) - 1);
  return f.HaikanRoot[static_cast<std::size_t>(e)];
}

const PipeRouteRecord& element(const Form1& f, long long e) {
  CheckIndex(e, static_cast<long long>(f.HaikanRoot.size()) - 1);
  return f.HaikanRoot[static_cast<std::size_t>(e)];
}

PipeEndRecord& end_of(PipeRouteRecord& r, std::uint8_t family) {
  return family == 1 ? r.Hajime : r.Owari;
}

// Fittings with a large and a small side; seen from the neighbouring element the same fitting is
// reversed, except the insert (13).
bool reversible(std::uint8_t c) {
  switch (c) {
    case 3: case 13: case 33: case 34: case 40: case 41: case 42: case 43: case 44: case 45:
    case 46: return true;
    default: return false;
  }
}
bool mirror_reversed(std::uint8_t c) { return c != 13 && reversible(c); }

// A whole number of degrees 0..359 from one direction to the next.
int turn(double from, double to) {
  const double n = RoundHalfEven(to - from + 360);
  return static_cast<int>(std::floor(std::fmod(n, 360.0) + 0.1));
}

// The ends of a route that closes on itself meet within the gap the trace bridges.
constexpr float kJointGap = 0.0008f;

// A snapped point at an end of an element. A run's end at a bend is the bend's computed end
// point, a hair away from the run's own end that the click snaps to.
bool at_end(const PipeEndRecord& E, float x, float y) {
  return std::fabs(E.X - x) < kJointGap && std::fabs(E.Y - y) < kJointGap;
}

bool route_closed(const Form1& f) {
  if (f.HaikanRoot.size() < 3) return false;  // two elements at least
  const PipeEndRecord& last = f.HaikanRoot[f.HaikanRoot.size() - 2].Owari;
  const PipeEndRecord& first = f.HaikanRoot[0].Hajime;
  return at_end(first, last.X, last.Y);
}

// The element that meets element e at its start (family 1) or finish (2) end; -1 at an open end
// of the route. A closed route's last element meets its first at the closing joint.
std::int32_t neighbour_of(const Form1& f, std::int32_t e, std::uint8_t family) {
  const std::int32_t n = element(f, e).YousoKazu;
  if (family == 1) {
    if (e >= 1) return e - 1;
  } else if (e < n - 1) {
    return e + 1;
  }
  if (!route_closed(f)) return -1;
  return family == 1 ? n - 1 : 0;
}

// The direction of travel of element e at its start (family 1) or finish (2) end, in degrees:
// a straight element's own direction, a bend's tangent at that end. A bend's chord is not the
// way the pipe runs into the joint.
double heading(const Form1& f, std::int32_t e, std::uint8_t family) {
  const PipeRouteRecord& r = element(f, e);
  if (r.Shurui != kRouteArc) return r.Kakudo;
  const PipeEndRecord& E = family == 1 ? r.Hajime : r.Owari;
  const std::int32_t c = r.ZukeiNo;
  const double radial = HoukouKaku(f.EnCX[c], f.EnCY[c], E.X, E.Y);
  return radial + (r.EnMuki != 0 ? 90 : -90);
}

float cut_angle(float t2, float radius) {
  return static_cast<float>(DegreesOfArcLength(t2, radius, Pai()));
}

// The free-angle elbow: its centre-to-end length follows the turn of the centre line; a turn
// beyond 180 bends the other way.
void free_angle_lengths(double delta) {
  const int n = static_cast<int>(std::fmod(RoundHalfEven(delta), 360.0));
  if (n > 180) delta = n - 360;
  SteelSection.ZaiT1 = static_cast<float>(SteelSection.ZaiR * std::tan(delta * Pai() / 360));
  SteelSection.ZaiT2 = SteelSection.ZaiT1;
}

void store(Form1& f, std::int16_t e, std::uint8_t family, std::uint8_t s, std::int16_t rot) {
  const SteelSectionRecord& z = SteelSection;
  const std::uint8_t c = f.HaikanBuhinNo;
  PipeRouteRecord& r = element(f, e);
  PipeEndRecord& E = end_of(r, family);
  CheckIndex(s, kPipeSlots - 1);
  E.Mei = f.HaikanMei;
  E.BoKei[s] = f.HaikanBoKei;
  E.EdaKei[s] = f.HaikanEdaKei;
  E.A[s] = z.ZaiA;
  E.B[s] = z.ZaiB;
  E.Code[s] = c;
  E.T1[s] = z.ZaiT1;
  E.T[s] = z.ZaiT;
  E.T2[s] = z.ZaiT2;
  E.Hikae2[s] = f.HaikanHikae2;
  E.R = z.ZaiR;
  if (rot == 180) {
    E.BoKei[s] = f.HaikanEdaKei;
    E.EdaKei[s] = f.HaikanBoKei;
    if (c == 44 || c == 45) {  // the two legs of the reducing elbow change places
      E.T1[s] = z.ZaiT;
      E.T[s] = z.ZaiT1;
      E.T2[s] = f.HaikanHikae2;
      E.Hikae2[s] = z.ZaiT2;
    }
  }
  if (r.Shurui == kRouteArc && s == 0 && r.Hankei != 0)
    E.KiriKaku = cut_angle(JointTakeOut(E), r.Hankei);
  if (reversible(c)) {
    if (f.HantenKaku == 180) {
      E.A[s] = z.ZaiB;
      E.B[s] = z.ZaiA;
      E.T1[s] = z.ZaiT;
      E.T[s] = z.ZaiT1;
    } else {
      E.BoKei[s] = f.HaikanEdaKei;
      E.EdaKei[s] = f.HaikanBoKei;
      if (rot == 180) {
        E.BoKei[s] = f.HaikanBoKei;
        E.EdaKei[s] = f.HaikanEdaKei;
      }
    }
  }
  if (!MirroredToNeighbour(f, e, family, s, c)) return;
  PipeRouteRecord& nr = element(f, neighbour_of(f, e, family));
  PipeEndRecord& N = end_of(nr, family == 1 ? 2 : 1);
  N.Mei = E.Mei;
  N.BoKei[0] = E.BoKei[0];
  N.EdaKei[0] = E.EdaKei[0];
  N.A[0] = z.ZaiA;
  N.B[0] = z.ZaiB;
  N.Code[0] = c;
  N.R = z.ZaiR;
  N.T1[0] = z.ZaiT1;
  N.T[0] = z.ZaiT;
  N.T2[0] = z.ZaiT2;
  if ((c == 44 || c == 45) && rot == 0) N.T2[0] = f.HaikanHikae2;
  if (nr.Shurui == kRouteArc && nr.Hankei != 0) N.KiriKaku = cut_angle(JointTakeOut(N), nr.Hankei);
  if (mirror_reversed(c)) {
    N.BoKei[0] = E.EdaKei[0];
    N.EdaKei[0] = E.BoKei[0];
    N.A[0] = z.ZaiB;
    N.B[0] = z.ZaiA;
    N.T1[0] = z.ZaiT;
    N.T[0] = z.ZaiT1;
  }
}

// Fittings refused as the first at an end, and stacked behind another.
bool finish_first_refused(std::uint8_t c) { return c == 13; }
bool start_first_refused(std::uint8_t c) { return c == 13 || (c >= 40 && c <= 43); }
bool stacked_refused(std::uint8_t c) {
  return c == 2 || c == 5 || c == 10 || (c >= 14 && c <= 30);
}

// The orientation of a fitting at the finish (family 2) or start (1) end of straight element i;
// false when the joint does not take it.
bool orient(Form1& f, std::int32_t i, std::uint8_t family, std::uint8_t s,
            std::int16_t rot) {
  PipeRouteRecord& r = element(f, i);
  PipeEndRecord& E = end_of(r, family);
  const float a = r.Kakudo;
  const std::int32_t other = neighbour_of(f, i, family);
  const bool open_end = other < 0;
  // The turn at the joint, from the way the pipe runs in to the way it runs on.
  int delta = 0;
  if (!open_end) delta = family == 2 ? turn(heading(f, i, 2), heading(f, other, 1))
                                     : turn(heading(f, i, 1), heading(f, other, 2));
  const float elbow = f.HaikanKakudo;
  if (elbow == 0) {
    if (s >= 1) {
      if (E.BoKei[s - 1] == f.HaikanEdaKei) f.HantenKaku = 180;
      E.Muki = family == 2 ? a : a + 180;
      return true;
    }
    if (delta != 0 && delta != 180) return false;
    E.Muki = (family == 2 ? a : a + 180) + rot;
    return true;
  }
  if (elbow == 90) {
    if (open_end) E.Muki = family == 2 ? a : a + 90;
    else if (delta == 90) E.Muki = family == 2 ? a + 270 : a + 90;
    else if (delta == 270) E.Muki = family == 2 ? a : a + 180;
    else return false;
    return true;
  }
  if (elbow == 45) {
    if (open_end) E.Muki = family == 2 ? a : a + 45;
    else if (delta == 45) E.Muki = family == 2 ? a + 225 : a - 315;
    else if (delta == 315) E.Muki = family == 2 ? a : a - 180;
    else return false;
    return true;
  }
  if (elbow == 180) {
    f.MagariKaku = static_cast<float>(delta);
    // Out through the joint, as every fitting at that end: along the element at its finish,
    // against it at its start.
    E.Muki = (family == 2 ? a : a - 180) + rot;
    free_angle_lengths(delta);
    return true;
  }
  return true;  // any other angle keeps the end's orientation
}

std::int16_t register_click(Form1& f, std::uint8_t table, std::int16_t m, std::int32_t k, float x,
                            float y, float button, std::int16_t& found) {
  f.HaikanSentaku = HaikanSentaku::None;
  std::int32_t i = -1;
  for (std::int32_t e = 0; e < k; ++e) {
    const PipeRouteRecord& r = element(f, e);
    if (r.Shurui == table && r.ZukeiNo == m) {
      i = e;
      break;
    }
  }
  if (i < 0) return kNoRouteElement;
  found = static_cast<std::int16_t>(i);
  const std::uint8_t c = f.HaikanBuhinNo;
  if (c < 2) return found;
  f.KasaneNo1 = AkiKasaneNo(f, ToByte(i), 1);
  f.KasaneNo2 = AkiKasaneNo(f, ToByte(i), 2);
  if (f.KasaneNo1 == kPipeFullEnd || f.KasaneNo2 == kPipeFullEnd) return found;
  if (f.FormHaikanWindow) HaikanMeiSet2(*f.FormHaikanWindow);
  f.HantenKaku = 0;
  PipeRouteRecord& r = element(f, i);
  std::uint8_t family = HaikanSentaku::None;
  if (at_end(r.Owari, x, y)) family = HaikanSentaku::AtEnd;
  else if (at_end(r.Hajime, x, y)) family = HaikanSentaku::AtStart;
  if (family == HaikanSentaku::None) {
    f.HaikanSentaku = HaikanSentaku::None;
    if (f.ui != nullptr) f.ui->MsgBox("データが選択されていません", kMbOkOnly | kMbCritical);
    return found;
  }
  const std::uint8_t s = family == 1 ? f.KasaneNo1 : f.KasaneNo2;
  std::int16_t rot = 0;
  if (s == 0) {
    rot = button == 2.0f ? 180 : 0;
    if (family == 2 ? finish_first_refused(c) : start_first_refused(c)) return found;
  } else if (stacked_refused(c)) {
    return found;
  }
  f.HaikanSentaku = family;
  if (r.Shurui == kRouteArc) {
    // A bend takes its fitting turned by the button alone: its ends are oriented by the arc.
    end_of(r, family).Muki += rot;
  } else if (!orient(f, i, family, s, rot)) {
    f.HaikanSentaku = HaikanSentaku::None;
    return found;
  }
  if (family == 2) OwariTsugiteStock(f, found, s, rot);
  else HajimeTsugiteStock(f, found, s, rot);
  return found;
}

}  // namespace

void HaikanRootSet(Form1& f) {
  const std::int32_t n = f.LoopKazu;
  f.HaikanRoot.assign(static_cast<std::size_t>(n) + 1, PipeRouteRecord{});
  for (std::int32_t i = 0; i < n; ++i) {
    const LoopElement& el = f.LoopGenzai[i];
    PipeRouteRecord& r = f.HaikanRoot[static_cast<std::size_t>(i)];
    r.YousoKazu = static_cast<std::uint8_t>(n);
    r.Hajime.X = static_cast<float>(el.HajimeX);
    r.Hajime.Y = static_cast<float>(el.HajimeY);
    r.Owari.X = static_cast<float>(el.OwariX);
    r.Owari.Y = static_cast<float>(el.OwariY);
    r.Shurui = el.Shurui;
    r.ZukeiNo = el.Bangou;
    if (el.Shurui == kRouteArc) {
      const std::int32_t b = el.Bangou;
      r.Hankei = static_cast<float>(f.EnR[b]);
      if (el.OwariX == f.EnSX[b] && el.OwariY == f.EnSY[b]) {
        r.Hajime.Muki = static_cast<float>(f.EnShuuryouKaku[b] + 90);
        r.Owari.Muki = static_cast<float>(f.EnKaishiKaku[b] - 90);
        r.EnMuki = 0;
      } else if (el.OwariX == f.EnEX[b] && el.OwariY == f.EnEY[b]) {
        r.Hajime.Muki = static_cast<float>(f.EnKaishiKaku[b] + 90);
        r.Owari.Muki = static_cast<float>(f.EnShuuryouKaku[b] - 90);
        r.EnMuki = -1;
      }
    }
    r.Nagasa = static_cast<float>(std::hypot(static_cast<double>(r.Owari.X) - r.Hajime.X,
                                             static_cast<double>(r.Owari.Y) - r.Hajime.Y));
    r.Kakudo = static_cast<float>(HoukouKaku(r.Hajime.X, r.Hajime.Y, r.Owari.X, r.Owari.Y));
  }
}

std::uint8_t AkiKasaneNo(const Form1& f, std::uint8_t e, std::uint8_t family) {
  if (family != 1 && family != 2) return kPipeFullEnd;
  const PipeRouteRecord& r = element(f, e);
  const PipeEndRecord& E = family == 1 ? r.Hajime : r.Owari;
  for (std::uint8_t i = 0; i < kPipeFullEnd; ++i)
    if (E.Code[i] == 0) return i;
  return kPipeFullEnd;
}

std::int16_t KrickNO(Form1& f, std::uint8_t table, std::int16_t m, std::int32_t k, float x,
                     float y, float button) {
  std::int16_t found = kNoRouteElement;
  try {
    return register_click(f, table, m, k, x, y, button, found);
  } catch (const RuntimeError& e) {
    if (f.ui != nullptr) f.ui->MsgBox(ErrorBoxTextNoTag(e), kMbOkOnly);
    return found;
  }
}

bool KricKOnOFF(const Form1& f, std::uint8_t table, std::int16_t m, std::int32_t k) {
  for (std::int32_t e = 0; e < k && e < static_cast<std::int32_t>(f.HaikanRoot.size()); ++e) {
    const PipeRouteRecord& r = f.HaikanRoot[static_cast<std::size_t>(e)];
    if (r.Shurui == table && r.ZukeiNo == m) return true;
  }
  return false;
}

void HajimeTsugiteStock(Form1& f, std::int16_t e, std::uint8_t s, std::int16_t rot) {
  store(f, e, 1, s, rot);
}

void OwariTsugiteStock(Form1& f, std::int16_t e, std::uint8_t s, std::int16_t rot) {
  store(f, e, 2, s, rot);
}

bool MirroredToNeighbour(const Form1& f, std::int32_t e, std::uint8_t family, std::uint8_t s,
                         std::uint8_t code) {
  if (s != 0 || code == 10 || code == 36) return false;
  return neighbour_of(f, e, family) >= 0;
}

float JointTakeOut(const PipeEndRecord& E) {
  // The butt-welding tee keeps its branch's length in T2; along the run it takes T1.
  return E.Code[0] == kTeeCode ? E.T1[0] : E.T2[0];
}

void HaikanSlotClear(Form1& f, std::int32_t e, std::uint8_t family, std::uint8_t s,
                     bool neighbour_too) {
  auto clear = [](PipeEndRecord& E, std::uint8_t j) {
    E.Code[j] = 0;
    E.T1[j] = 0;
    E.T2[j] = 0;
    E.Hikae2[j] = 0;
    E.BoKei[j] = 0;
    E.EdaKei[j] = 0;
  };
  CheckIndex(s, kPipeSlots - 1);
  clear(end_of(element(f, e), family), s);
  const std::int32_t other = neighbour_too ? neighbour_of(f, e, family) : -1;
  if (other >= 0) clear(end_of(element(f, other), family == 1 ? 2 : 1), 0);
}

void HaikanHensukesu(Form1& f, std::uint8_t element_no, std::uint8_t count) {
  (void)count;
  const std::uint8_t family = static_cast<std::uint8_t>(f.HaikanSentaku);
  if (family != 1 && family != 2) return;
  if (element_no >= f.HaikanRoot.size()) return;
  const std::uint8_t free_slot = AkiKasaneNo(f, element_no, family);
  if (free_slot == 0) return;
  const std::uint8_t s = static_cast<std::uint8_t>(free_slot - 1);
  const std::uint8_t code = end_of(element(f, element_no), family).Code[s];
  HaikanSlotClear(f, element_no, family, s, MirroredToNeighbour(f, element_no, family, s, code));
}

void HaikanTenIdou(Form1& f, std::uint8_t n, std::uint8_t family, std::uint8_t e) {
  if (family != 1 && family != 2) return;
  const PipeEndRecord& E = family == 1 ? element(f, e).Hajime : element(f, e).Owari;
  HaikanTenKaiten(f, E.X, E.Y, n, E.Muki);
  f.HaikanMojiKaku = 0;
}

void HaikanTenKaiten(Form1& f, float x, float y, std::uint8_t n, double angle) {
  CheckIndex(n, static_cast<long long>(f.HaikanTen.size()) - 1);
  const double a = RadiansDividedFirstWith(angle, Pai());
  const double c = std::cos(a), s = std::sin(a);
  for (std::uint8_t i = 0; i <= n; ++i) {
    PipePoint& p = f.HaikanTen[i];
    const double px = p.x, py = p.y;
    p.x = static_cast<float>(px * c - py * s + x);
    p.y = static_cast<float>(px * s + py * c + y);
  }
}

}  // namespace vn
