// The cutting path built from what the collectors gathered: marking circles and chains, punch
// points, holes, inner contours, circular parts and outer contours, in that order, each contour
// reached by a rapid move, entered along its lead-in and, where the drawing asks for it, left
// a little short of its entry point so that a micro-joint holds the part.
#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdint>
#include <string>

#include "base/runtime_error.h"
#include "model/geometry.h"
#include "nc/contour_entry.h"
#include "nc/lead_in.h"
#include "nc/path_build.h"
#include "nc/nc_path.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "base/numeric.h"

namespace vn {

namespace {

constexpr double kTol = 0.0008;

bool near(double x, double y, double px, double py) {
  return px - kTol < x && x < px + kTol && py - kTol < y && y < py + kTol;
}

class PathBuilder {
  friend void vn::AppendOuterContour(Form1&, const LoopJouhouRecord&, const Slots<LoopRecord>&,
                                     double, double);
  friend void vn::AppendInnerContour(Form1&, const LoopJouhouRecord&, const Slots<LoopRecord>&,
                                     float);
  friend void vn::AppendRoundPart(Form1&, const EnAnaRecord&, double, double);
  friend void vn::AppendHoleGroup(Form1&, const Slots<EnAnaRecord>&, double);

 public:
  PathBuilder(Form1& f, double lead, float joint)
      : f_(f), lead_(lead), joint_(joint), scrap_(f) {}

  void Run() {
    marking_circles();
    marking_chains();
    punch_points();
    holes();
    inner_contours();
    circular_parts();
    outer_contours();
    f_.NcPathKazu = static_cast<float>(f_.NcPathKosuu);
  }

 private:
  Form1& f_;
  double lead_;
  float joint_;
  const ScrapInUse scrap_;

  // A new element at the end of the path, every field empty: an element taken back leaves
  // nothing of itself in the one that reuses its index.
  long long append() {
    f_.NcPathKosuu += 1;
    NcPathReDim(f_);
    const long long k = f_.NcPathKosuu;
    for (Slots<double>* a : {&f_.NcXSuuchi, &f_.NcYSuuchi, &f_.NcHankei, &f_.NcKaishiKaku,
                             &f_.NcKakudo, &f_.NcShurui, &f_.NcIdou, &f_.NcAnaBangou})
      (*a)[k] = 0;
    f_.NcPathByte[k] = 0;
    return k;
  }
  void take_back() { f_.NcPathKosuu -= 1; }

  long long rapid(double x, double y) {
    const long long k = append();
    f_.NcIdou[k] = NcIdou::Rapid;
    f_.NcXSuuchi[k] = x;
    f_.NcYSuuchi[k] = y;
    return k;
  }
  long long straight(double x, double y, double kind = NcShurui::None) {
    const long long k = append();
    f_.NcShurui[k] = kind;
    f_.NcXSuuchi[k] = x;
    f_.NcYSuuchi[k] = y;
    return k;
  }
  void arc_fields(long long k, double r, double start_deg, double sweep_deg) {
    f_.NcHankei[k] = r;
    f_.NcKaishiKaku[k] = Radians(start_deg);
    f_.NcKakudo[k] = Radians(sweep_deg);
  }

  // Whether the loop element runs its arc counter-clockwise: it ends where the arc ends.
  bool forward(const LoopRecord& e) const {
    return near(e.OwariX, e.OwariY, f_.EnEX[e.Bangou], f_.EnEY[e.Bangou]);
  }
  static double ccw_span(double from, double to) { return from > to ? to + 360 - from : to - from; }

  // A stored loop element as a path element: its end point and, for an arc, its radius, start
  // angle and signed sweep in the direction it is travelled.
  long long element(const LoopRecord& e) {
    const long long k = straight(e.OwariX, e.OwariY);
    if (e.Shurui != kLoopArc) return k;
    const std::int32_t a = e.Bangou;
    const double s = f_.EnKaishiKaku[a], t = f_.EnShuuryouKaku[a];
    if (forward(e)) arc_fields(k, f_.EnR[a], s, ccw_span(s, t));
    else arc_fields(k, f_.EnR[a], t, -ccw_span(s, t));
    return k;
  }

  // The line type of the drawing entity a loop element was traced from.
  std::uint8_t drawn_type(const LoopRecord& e) const {
    return e.Shurui == kLoopArc ? f_.EnSenshu[e.Bangou] : f_.SenSenshu[e.Bangou];
  }
  float joint_of(const LoopRecord& e0) const { return drawn_type(e0) == 2 ? joint_ : 0.0F; }

  static double entry_angle(const Form1& f, std::int32_t arc, double x, double y) {
    return SenKakudoSeppen(f.EnCX[arc], f.EnCY[arc], x, y).SenKakudo;
  }

  // From the entry angle o on element 0 (an arc) on to the end of the element.
  long long opening_arc(const LoopRecord& e0, double o) {
    const std::int32_t a = e0.Bangou;
    const double s = f_.EnKaishiKaku[a], t = f_.EnShuuryouKaku[a];
    const long long k = straight(e0.OwariX, e0.OwariY);
    if (forward(e0)) arc_fields(k, f_.EnR[a], o, ccw_span(o, t));
    else arc_fields(k, f_.EnR[a], o, -ccw_span(s, o));
    return k;
  }

  // From the start of element 0 (an arc) back to the entry angle o; whether it runs backward.
  bool closing_arc(long long k, const LoopRecord& e0, double entry_x, double entry_y, double o) {
    const std::int32_t a = e0.Bangou;
    const double s = f_.EnKaishiKaku[a], t = f_.EnShuuryouKaku[a];
    f_.NcXSuuchi[k] = entry_x;
    f_.NcYSuuchi[k] = entry_y;
    const bool backward = near(f_.NcXSuuchi[k - 1], f_.NcYSuuchi[k - 1], f_.EnEX[a], f_.EnEY[a]);
    if (backward) arc_fields(k, f_.EnR[a], t, -ccw_span(o, t));
    else arc_fields(k, f_.EnR[a], s, ccw_span(s, o));
    return backward;
  }

  // The closing arc k ended the arc length j short of the entry angle o.
  void shorten_arc(long long k, const LoopRecord& e0, double o, double j, bool backward) {
    const std::int32_t a = e0.Bangou;
    const double r = f_.EnR[a];
    const double psi = Radians(o) + (backward ? j / r : -j / r);
    f_.NcXSuuchi[k] = f_.EnCX[a] + r * std::cos(psi);
    f_.NcYSuuchi[k] = f_.EnCY[a] + r * std::sin(psi);
    f_.NcKakudo[k] += backward ? j / r : -j / r;
  }

  // The closing line ended j short of the entry point along element 0.
  void shorten_line(long long k, const LoopRecord& e0, double entry_x, double entry_y, double j) {
    const double d = Atn2(e0.OwariY - e0.HajimeY, e0.OwariX - e0.HajimeX);
    f_.NcXSuuchi[k] = entry_x - j * std::cos(d);
    f_.NcYSuuchi[k] = entry_y - j * std::sin(d);
  }

  static float chord(const LoopRecord& e) {
    return static_cast<float>(std::sqrt((e.OwariY - e.HajimeY) * (e.OwariY - e.HajimeY) +
                                        (e.OwariX - e.HajimeX) * (e.OwariX - e.HajimeX)));
  }

  // The closing arc k against the start chord: shortened by the joint when twice the joint is
  // shorter, taken back when it is longer (the whole stretch up to the entry stays uncut).
  void settle_closing_arc(long long k, const LoopRecord& e0, double o, double j, bool backward,
                          float span) {
    const auto twice = static_cast<float>(2 * j);
    if (twice < span) {
      if (j > 0) shorten_arc(k, e0, o, j, backward);
    } else if (twice > span) {
      take_back();
    }
  }

  // Every stored entry of a loop store in slot order, up to the first free slot.
  template <class Entry>
  static void each_entry(const LoopStoreTable& store, Entry&& entry) {
    for (long long i = 0; i <= store.Capacity(); ++i) {
      const LoopJouhouRecord& h = store.Jouhou[i];
      if (h.YousoKazu == 0) return;
      entry(h, store.Rows[static_cast<std::size_t>(i)]);
    }
  }

  void marking_circles() {
    for (long long i = 0; i <= f_.MurasakiEnList.Upper(); ++i) {
      const EnAnaRecord& c = f_.MurasakiEnList[i];
      if (c.Bangou == 0) break;
      rapid(c.X + c.Hankei, c.Y);
      const long long k = straight(c.X + c.Hankei, c.Y, NcShurui::Marking);
      f_.NcHankei[k] = c.Hankei;
      f_.NcKaishiKaku[k] = 0;
      f_.NcKakudo[k] = kTwoPi;
    }
  }

  // Every stored marking entry, up to the last slot of the store.
  void marking_chains() {
    each_entry(f_.MurasakiLoopStore, [&](const LoopJouhouRecord& h, const Slots<LoopRecord>& row) {
      rapid(h.AproachX, h.AproachY);
      straight(h.KaishiX, h.KaishiY, NcShurui::Marking);
      for (std::int32_t k = 0; k < h.YousoKazu; ++k) element(row[k]);
    });
  }

  void punch_points() {
    for (long long i = 0; i <= f_.NcTenList.Upper(); ++i) {
      const EnAnaRecord& p = f_.NcTenList[i];
      if (p.Bangou == 0) break;
      const long long k = rapid(p.X, p.Y);
      f_.NcShurui[k] = NcShurui::Punch;
    }
  }

  // The lead of a hole runs in from its point of largest x along its radius; one length serves
  // every hole of a size (the programs cut them all by one sub-program). Each hole's rapid move
  // carries the size's line type, as every element carries its own: element n is no hole
  // size's, and a size's type never overwrites the element that has its number.
  void hole_group(const Slots<EnAnaRecord>& group) {
    const auto n = static_cast<std::int16_t>(f_.NcAnaKeiKazu + 1);
    const double r0 = group[0].Hankei;
    f_.NcAnaKei[n] = 2 * r0;
    f_.NcAnaJouken[n] = HoleGroupLead(f_, *scrap_, group, lead_);
    for (long long m = 0; m <= group.Upper() && m <= kHoleGroupMembers; ++m) {
      const EnAnaRecord& h = group[m];
      if (h.Bangou == 0) break;
      const long long k = rapid(h.X + h.Hankei - f_.NcAnaJouken[n], h.Y);
      f_.NcAnaBangou[k] = static_cast<std::int16_t>(10 * n);
      f_.NcPathByte[k] = group[0].Senshu;
    }
    f_.NcAnaKeiKazu = n;
  }

  void holes() {
    for (std::size_t g = 0; g < f_.MidoriEnHyou.size(); ++g) {
      const Slots<EnAnaRecord>& group = f_.MidoriEnHyou[g];
      if (group.empty() || group[0].Bangou == 0) break;
      hole_group(group);
    }
  }

  void inner_contours() {
    each_entry(f_.MidoriLoopStore, [&](const LoopJouhouRecord& h, const Slots<LoopRecord>& row) {
      inner_contour(h, row);
    });
  }

  void inner_contour(const LoopJouhouRecord& h, const Slots<LoopRecord>& row) {
    const LoopRecord& e0 = row[0];
    const bool closed = h.TojiFlag != TojiFlag::Open;
    rapid(h.AproachX, h.AproachY);
    straight(h.KaishiX, h.KaishiY, closed ? NcShurui::InnerLeadIn : NcShurui::OpenInner);
    double o = 0;
    long long k = 0;
    if (!closed) {
      k = element(e0);
    } else if (e0.Shurui != kLoopArc) {
      k = straight(e0.OwariX, e0.OwariY);
    } else {
      o = entry_angle(f_, e0.Bangou, h.KaishiX, h.KaishiY);
      k = opening_arc(e0, o);
    }
    f_.NcPathByte[k] = e0.Senshu;
    for (std::int32_t n = 1; n < h.YousoKazu; ++n) f_.NcPathByte[element(row[n])] = row[n].Senshu;
    if (!closed) return;
    const float span = chord(e0);
    double j = joint_of(e0);
    k = straight(h.KaishiX, h.KaishiY);
    f_.NcPathByte[k] = e0.Senshu;
    if (e0.Shurui != kLoopArc) {
      if (static_cast<float>(2 * j) > span) j = 0;
      shorten_line(k, e0, h.KaishiX, h.KaishiY, j);
      return;
    }
    const bool backward = closing_arc(k, e0, h.KaishiX, h.KaishiY, o);
    settle_closing_arc(k, e0, o, j, backward, span);
  }

  // A circle of radius 0 is no part: it is skipped (the automatic path says how many).
  void circular_parts() {
    for (long long i = 0; i <= f_.EnAnaList.Upper(); ++i) {
      const EnAnaRecord& c = f_.EnAnaList[i];
      if (c.Bangou == 0) break;
      if (c.Hankei == 0) continue;
      round_part(c, f_.EnSenshu[c.Bangou] == 2 ? joint_ : 0.0F);
    }
  }

  // A round part cut once round in the machine's sense from where it is entered, ended the
  // joint j short of its entry.
  void round_part(const EnAnaRecord& c, double j) {
    const bool ccw = !IsClockwiseMachine(f_.NcKishu);
    const double r = c.Hankei;
    double theta = 0;
    const LeadChoice lead = RoundPartEntry(f_, *scrap_, c, lead_, theta);
    rapid(c.X + (r + lead.length) * std::cos(theta), c.Y + (r + lead.length) * std::sin(theta));
    straight(c.X + r * std::cos(theta), c.Y + r * std::sin(theta), NcShurui::OuterLeadIn);
    const double end = ccw ? theta - j / r : theta + j / r;
    const long long k = straight(c.X + r * std::cos(end), c.Y + r * std::sin(end));
    f_.NcHankei[k] = r;
    f_.NcKaishiKaku[k] = theta;
    f_.NcKakudo[k] = ccw ? kTwoPi - j / r : -kTwoPi + j / r;
    if (ccw) rapid(c.X + r + 5, c.Y + r);
    else rapid(c.X - r - 5, c.Y + r);
  }

  void outer_contours() {
    each_entry(f_.LoopStore, [&](const LoopJouhouRecord& h, const Slots<LoopRecord>& row) {
      outer_contour(h, row, joint_of(row[0]));
    });
  }

  // An outer contour from its pierce point round to its entry, ended the joint j short of it,
  // and the move off it.
  void outer_contour(const LoopJouhouRecord& h, const Slots<LoopRecord>& row, double j) {
    const LoopRecord& e0 = row[0];
    const bool arc = e0.Shurui == kLoopArc;
    rapid(h.AproachX, h.AproachY);
    straight(h.KaishiX, h.KaishiY, 1);
    double o = 0;
    if (arc && !(e0.OwariX == h.KaishiX && e0.OwariY == h.KaishiY)) {
      o = entry_angle(f_, e0.Bangou, h.KaishiX, h.KaishiY);
      if (359.9992 < o && o < 360.0008) o = 0;
      opening_arc(e0, o);
    }
    for (std::int32_t n = 1; n < h.YousoKazu; ++n) f_.NcPathByte[element(row[n])] = row[n].Senshu;
    const float span = chord(e0);
    if (!arc) {
      const long long k = straight(h.KaishiX, h.KaishiY);
      f_.NcPathByte[k] = e0.Senshu;
      if (!(static_cast<float>(2 * j) >= span)) shorten_line(k, e0, h.KaishiX, h.KaishiY, j);
    } else if (!near(e0.OwariX, e0.OwariY, h.KaishiX, h.KaishiY)) {
      const long long k = straight(h.KaishiX, h.KaishiY);
      f_.NcPathByte[k] = e0.Senshu;
      const bool backward = closing_arc(k, e0, h.KaishiX, h.KaishiY, o);
      settle_closing_arc(k, e0, o, j, backward, span);
    } else {
      // Entered at its end: the closing piece is the whole of element 0.
      const long long k = element(e0);
      f_.NcPathByte[k] = e0.Senshu;
      o = entry_angle(f_, e0.Bangou, h.KaishiX, h.KaishiY);
      if (0 < j && j < span) shorten_arc(k, e0, o, j, !forward(e0));
      else if (span < j) take_back();
    }
    const Vec2 off = ClearOfContour(f_.NcKishu, h.Xmin, h.Xmax, h.Ymax, lead_);
    rapid(off.x, off.y);
  }
};

}  // namespace

void AppendOuterContour(Form1& f, const LoopJouhouRecord& h, const Slots<LoopRecord>& row,
                        double lead, double joint) {
  PathBuilder(f, lead, 0).outer_contour(h, row, joint);
}

void AppendInnerContour(Form1& f, const LoopJouhouRecord& h, const Slots<LoopRecord>& row,
                        float joint) {
  PathBuilder(f, 0, joint).inner_contour(h, row);
}

void AppendRoundPart(Form1& f, const EnAnaRecord& c, double lead, double joint) {
  PathBuilder(f, lead, 0).round_part(c, joint);
}

void AppendHoleGroup(Form1& f, const Slots<EnAnaRecord>& group, double lead) {
  PathBuilder(f, lead, 0).hole_group(group);
}

void NcPathSakusei(Form1& f) {
  f.NcMJNagasa = TypedJoint(f);
  PathBuilder(f, f.NcAproachNagasa, f.NcMJNagasa).Run();
}

}  // namespace vn
