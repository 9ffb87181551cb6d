// The automatic cutting path: every yellow outline traced and stored, then every circular and
// outlined part of the drawing converted into one path in the machine's cutting order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "kernel/outline_overlap.h"
#include "kernel/vec.h"
#include "nc/contour_entry.h"
#include "nc/lead_in.h"
#include "nc/nc_path.h"
#include "outline/loop_search.h"
#include "nc/uncut_figures.h"
#include "outline/loop_orient.h"
#include "outline/loop_shape.h"
#include "outline/loop_states.h"
#include "outline/loop_trace.h"
#include "nc/part_conversion.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

namespace {

// The outlines kept while the store is refilled: rows 0..500 until the first copy.
constexpr std::size_t kKeptOutlineRows = 501;

bool nesting(const Form1& f) { return f.NestMode != NestMode::None; }

// Two lines traced as a loop are one line drawn twice over, not a part to place.
bool doubled_line(const Form1& f) {
  return f.LoopKazu == 2 && f.LoopGenzai[0].Shurui == kLoopLine &&
         f.LoopGenzai[1].Shurui == kLoopLine;
}

// The members of every group are parts to cut like the plain entities: a nested part keeps
// its group (the undo of the nesting carries it back by it), and a user's group is still a
// part. The traces and collectors take plain entities only and leave them plain, so for the
// run each member is plain and afterwards it goes back to its group.
class GroupsTakenAsPlain {
 public:
  explicit GroupsTakenAsPlain(Form1& f) : f_(f) {
    take(f.SenJoutai, f.SenSaigo, lines_);
    take(f.EnJoutai, f.EnSaigo, circles_);
    take(f.TenJoutai, f.TenSaigo, points_);
  }
  ~GroupsTakenAsPlain() {
    give_back(f_.SenJoutai, lines_);
    give_back(f_.EnJoutai, circles_);
    give_back(f_.TenJoutai, points_);
  }
  GroupsTakenAsPlain(const GroupsTakenAsPlain&) = delete;
  GroupsTakenAsPlain& operator=(const GroupsTakenAsPlain&) = delete;

 private:
  struct Member {
    std::int32_t index, code;
  };
  Form1& f_;
  std::vector<Member> lines_, circles_, points_;

  template <class Code>
  static void take(Slots<Code>& state, std::int32_t last, std::vector<Member>& out) {
    for (std::int32_t i = 1; i <= last && i <= state.Upper(); ++i) {
      if (!IsGroopCode(state[i])) continue;
      out.push_back({i, static_cast<std::int32_t>(state[i])});
      state[i] = kJoutaiPlain;
    }
  }
  template <class Code>
  static void give_back(Slots<Code>& state, const std::vector<Member>& members) {
    for (const Member& m : members)
      if (m.index <= state.Upper()) state[m.index] = static_cast<Code>(m.code);
  }
};

// One part the automatic path converts: a cyan circle (its index) or a stored yellow outline
// (its slot), with the shape that tells what lies inside it.
struct Part {
  std::int32_t circle = 0;
  std::int32_t slot = -1;
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  Vec2 centre;
  double radius = 0;
  std::vector<Vec2> corners;  // of an outline
};

// Where q lies against the part: 1 inside, 0 on its outline, -1 outside.
int side_of(const Part& p, Vec2 q) {
  constexpr double kOn = 1e-6;
  if (p.slot < 0) {
    const double d = distance(q, p.centre);
    return d < p.radius - kOn ? 1 : d <= p.radius + kOn ? 0 : -1;
  }
  return outline_side(p.corners, q, kOn);
}

// Points of the part's outline to test against another part.
std::vector<Vec2> outline_points(const Part& p) {
  if (p.slot >= 0) return p.corners;
  std::vector<Vec2> out;
  for (int k = 0; k < 16; ++k) {
    const double a = k * kPi / 8;
    out.push_back({p.centre.x + p.radius * std::cos(a), p.centre.y + p.radius * std::sin(a)});
  }
  return out;
}

// Whether part b lies inside part a: in a cut-out of a, or anywhere within its outline.
bool encloses(const Part& a, const Part& b) {
  if (b.xmin < a.xmin || b.xmax > a.xmax || b.ymin < a.ymin || b.ymax > a.ymax) return false;
  bool within = false;
  for (const Vec2& q : outline_points(b)) {
    const int side = side_of(a, q);
    if (side < 0) return false;
    within = within || side > 0;
  }
  return within;
}

// The parts in the order given, each moved after every part that lies inside it: a part held
// in another's cut-out is cut while the slug around it still holds the sheet together, and its
// holes go with it, not with the part around it (the conversion of a part takes what lies
// inside it and is not taken yet). Parts that hold nothing keep their places.
std::vector<std::size_t> innermost_first(const std::vector<Part>& parts) {
  const std::size_t n = parts.size();
  // A part lies inside another only within its extents, so for each part only the parts whose
  // left edge lies within its own are looked at (through the parts sorted by left edge). Parts
  // whose extents are not numbers, or run backwards, are looked at by every part, and look at
  // every part.
  std::vector<std::size_t> by_left, odd;
  for (std::size_t k = 0; k < n; ++k) {
    const Part& p = parts[k];
    if (std::isnan(p.xmin) || std::isnan(p.xmax) || std::isnan(p.ymin) || std::isnan(p.ymax) ||
        p.xmin > p.xmax)
      odd.push_back(k);
    else
      by_left.push_back(k);
  }
  std::stable_sort(by_left.begin(), by_left.end(),
                   [&](std::size_t a, std::size_t b) { return parts[a].xmin < parts[b].xmin; });
  std::vector<std::vector<std::size_t>> inside(n);
  std::vector<std::size_t> near;
  for (std::size_t a = 0; a < n; ++a) {
    near = odd;
    if (std::find(odd.begin(), odd.end(), a) != odd.end()) {
      near.insert(near.end(), by_left.begin(), by_left.end());
    } else {
      auto from = std::lower_bound(
          by_left.begin(), by_left.end(), parts[a].xmin,
          [&](std::size_t k, double x) { return parts[k].xmin < x; });
      for (auto it = from; it != by_left.end() && !(parts[*it].xmin > parts[a].xmax); ++it)
        near.push_back(*it);
    }
    std::sort(near.begin(), near.end());
    for (const std::size_t b : near)
      if (a != b && encloses(parts[a], parts[b]) && !encloses(parts[b], parts[a]))
        inside[a].push_back(b);
  }
  std::vector<std::size_t> order;
  std::vector<bool> done(n, false);
  std::size_t first_not_done = 0;
  while (order.size() < n) {
    while (done[first_not_done]) ++first_not_done;
    // Outlines that do not cross always leave one ready; should they cross, the first one left
    // goes, as found.
    std::size_t pick = n;
    for (std::size_t p = first_not_done; p < n && pick == n; ++p) {
      if (done[p]) continue;
      bool ready = true;
      for (const std::size_t q : inside[p]) ready = ready && done[q];
      if (ready) pick = p;
    }
    if (pick == n) pick = first_not_done;
    done[pick] = true;
    order.push_back(pick);
  }
  return order;
}

// The cyan full circles of the drawing, as parts in their cutting order; a circle of radius 0
// is no part and is skipped, counted in `skipped`.
std::vector<Part> circle_parts(Form1& f, int& skipped) {
  EnAnaSet(f);
  std::vector<Part> parts;
  for (long long k = 0; k <= f.EnAnaList.Upper() && f.EnAnaList[k].Bangou != 0; ++k) {
    const EnAnaRecord& c = f.EnAnaList[k];
    if (f.EnR[c.Bangou] == 0) {
      ++skipped;
      continue;
    }
    Part p;
    p.circle = c.Bangou;
    p.centre = {c.X, c.Y};
    p.radius = c.Hankei;
    p.xmin = c.X - c.Hankei;
    p.xmax = c.X + c.Hankei;
    p.ymin = c.Y - c.Hankei;
    p.ymax = c.Y + c.Hankei;
    parts.push_back(std::move(p));
  }
  f.EnAnaList.Fresh(0);
  return parts;
}

// Every yellow outline traced and stored, kept in LoopStoreHozon, as parts in cutting order;
// their contours are added to `contours`.
std::vector<Part> outline_parts(Form1& f, std::vector<PartOutline>& contours) {
  LoopAllSet(f);
  const std::vector<PartOutline> stored_outlines = StoredPartOutlines(f, f.LoopKosuu);
  contours.insert(contours.end(), stored_outlines.begin(), stored_outlines.end());
  LoopKiiroClear(f);
  LoopStoreHozonSet(f);
  // Each conversion refills the store and recounts it: the outlines are the ones found here.
  std::vector<Part> parts;
  for (std::int32_t i = 0; i < f.LoopKosuu; ++i) {
    const LoopJouhouRecord& h = f.LoopStore.Jouhou[i];
    Part p;
    p.slot = i;
    p.xmin = h.Xmin;
    p.xmax = h.Xmax;
    p.ymin = h.Ymin;
    p.ymax = h.Ymax;
    p.corners = LoopCorners(f, f.LoopStoreHozon[static_cast<std::size_t>(i)], h.YousoKazu);
    parts.push_back(std::move(p));
  }
  return parts;
}

// The part converted with what lies inside it: a circle as picked, an outline traced again from
// its first element.
void convert(Form1& f, const Part& p) {
  LoopStockClear(f);
  if (p.slot < 0) {
    f.EnKouho[0] = p.circle;
    EnAnaLoopSet(f);
    return;
  }
  GaikeiLoopSetFrom(f, f.LoopStoreHozon[static_cast<std::size_t>(p.slot)][0]);
}

// The circular parts in ascending |x|, then the outlines in the order of the loop store, with
// every part that lies inside another moved before it. The contours of the parts converted are
// added to `contours`; the answer is how many cyan circles of radius 0 were skipped.
int all_parts(Form1& f, std::vector<PartOutline>& contours) {
  int zero_circles = 0;
  std::vector<Part> parts = circle_parts(f, zero_circles);
  for (const Part& p : parts) contours.push_back(CircleOutline(p.centre.x, p.centre.y, p.radius));
  std::vector<Part> outlines = outline_parts(f, contours);
  for (Part& p : outlines) parts.push_back(std::move(p));
  if (nesting(f)) {
    for (const Part& p : parts) convert(f, p);
  } else {
    for (const std::size_t k : innermost_first(parts)) convert(f, parts[k]);
  }
  return zero_circles;
}

// What the path left out of a part, in the program's words; empty when nothing.
std::string left_out_note(int zero_circles, int uncut) {
  std::string note;
  if (zero_circles > 0)
    note += "半径0の外形円" + std::to_string(zero_circles) + "個は切断しません。";
  if (uncut > 0)
    note += "外形の内側に切断しない色の閉じた図形が" + std::to_string(uncut) +
            "個あります。内形は緑で描く事。";
  return note;
}

}  // namespace

void NcMadoFromHani(Form1& f) {
  f.NcMadoXmax = f.HaniXmax;
  f.NcMadoYmax = f.HaniYmax;
  f.NcMadoXmin = f.HaniXmin;
  f.NcMadoYmin = f.HaniYmin;
}

void NcJidouset(Form1& f) {
  const GroupsTakenAsPlain groups(f);
  std::string note;
  // The pass traces and converts part after part but moves no line or arc; the states it
  // changes are tracked, so that each part costs what it touches.
  const LoopPlacesHeld places;
  const LoopStatesTracked states(f);
  // Every lead of the run is fitted into the scrap of the whole drawing as it stands now.
  const CuttingScrapHeld scrap(f);
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(" NcJidouset "), [&] {
    f.NcAproachNagasa = TypedLeadIn(f);
    SetBusyCursor(f.ui, true);
    f.LoopStoreHozon.assign(kKeptOutlineRows, Slots<LoopRecord>(1));
    f.NcPathKosuu = 0;
    f.NcPathKazu = 0;
    f.NcAnaKeiKazu = 0;
    NcPathClear(f);
    f.NcTokeiFlag = NcTokeiFlagOf(f.NcKishu);
    std::vector<PartOutline> parts;
    int zero_circles = 0;
    {
      // Each part converted appends its own path and shows it: only the new part is drawn.
      const NcPathGrowing growing(f);
      zero_circles = all_parts(f, parts);
    }
    LoopStockClear(f);
    LoopJoutaiClear(f);
    note = left_out_note(zero_circles, UncutClosedFigures(f, parts));
    NcPathSakusei(f);
    for (const std::string& tight : f.NcLeadTight) note += tight;
    f.NcLeadTight.clear();
    NcPathMojiHenkan(f);
    SetBusyCursor(f.ui, false);
    NcJikanHyouji(f);
    f.NcTokeiFlag = NcTokeiFlag::CounterClockwise;
  });
  // After a failure the pointer must not go on saying the program is busy: what was built so
  // far stays, and the user can work on.
  SetBusyCursor(f.ui, false);
  // Nothing a shop would cut goes missing in silence: the prompt keeps the note under the
  // estimate, and a box says it before the program is written.
  if (!note.empty()) {
    if (f.Text1 != nullptr) f.Text1->SetText(f.Text1->Text() + "\r\n" + note);
    if (f.ui != nullptr) f.ui->MsgBox(note);
  }
}

void LoopAllSet(Form1& f) {
  f.PenIro = kYellow;
  f.LoopKosuu = 0;
  // Each trace takes its outline out of the plain state for good.
  const LoopStartsOnward onward;
  for (;;) {
    f.LoopTojiFlag = LoopTojiFlag::Open;
    if (nesting(f) && f.NcMode != NcMode::Batch) loopknestset(f);
    else Loopkset(f);
    if (nesting(f) && doubled_line(f)) f.LoopTojiFlag = LoopTojiFlag::Open;
    // Every trace takes its entities out of the plain state, so the drawing runs out of
    // outlines and the loop ends.
    if (f.LoopKazu == 0) break;
    LoopSumiSet(f);
    LoopHoukouSet(f);
    f.LoopMaxKazu = std::max(f.LoopMaxKazu, f.LoopKazu);
    LoopStock(f, f.NcAproachNagasa);
  }
  f.LoopKazu = f.LoopKosuu;
  if (!nesting(f)) LoopJunban(f);
}

}  // namespace vn
