// Automatic nesting: the parts below the x axis collected into the part table, each round or
// outline part made a group with what lies inside it; then every part placed on the sheet as
// often as its quantity text asks, copies first, and the whole run taken back by Esc.
#include "nest/auto_nesting.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "kernel/outline_overlap.h"
#include "model/extents.h"
#include "model/primitives.h"
#include "model/redraw.h"
#include "model/redraw_mark_sets.h"
#include "model/stores.h"
#include "nc/nc_path.h"
#include "nest/group_transform.h"
#include "nest/manual_placement.h"
#include "nest/nesting.h"
#include "nest/slide_search.h"
#include "outline/loop_trace.h"
#include "nc/part_conversion.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/groups.h"
#include "select/marked_sets.h"
#include "select/window_select.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "state/state_codes.h"
#include "select/value_rows.h"

namespace vn {

NestEditSteps NestEdit;

namespace {

constexpr std::int32_t kLastCopyColumn = 1998;
constexpr std::int32_t kMaxStartGroup = 200;
constexpr std::int32_t kCopyUngrouped = kJoutaiNew;

constexpr const char* kTooManyAtStart =
    "グループ図形が200を超えます。グループ解除して再度ネスティングする事。";
constexpr const char* kTooManyRound =
    "1グループ図形が199を超えます。グループ解除して再度ネスティングする事。";
constexpr const char* kTooManyOutlines =
    "2グループ図形が199を超えます。グループ解除して再度ネスティングする事。";
constexpr const char* kNothingToNest = "ネスティング図形がありません。";
constexpr const char* kTooManyCopies = "ネスティング図形が198を超えましたのでネスティング終了";
constexpr const char* kOutsideSheet = "白枠内に入りません(計算)";

bool is_cyan_full_circle(const Form1& f, std::int32_t i) {
  return f.EnIro[i] == kCyan && is_full_circle_entry(f, i);
}

// The rounded centre of the extents HaniXmax .. HaniYmin as the turn centre.
void centre_from_extents(Form1& f) {
  f.NestCx = ToInt32(RoundHalfEven((f.HaniXmin + f.HaniXmax) / 2));
  f.NestCy = ToInt32(RoundHalfEven((f.HaniYmin + f.HaniYmax) / 2));
}

// The contour in ImtoTen added to the part table as a part waiting to be placed.
void add_waiting(Form1& f) {
  if (NestBuhinTsuika(f)) f.NestPartTable(f.NestPartKazu - 1, 0).Waiting = true;
}

// The contour in ImtoTen added to the part table as group j of the given kind, turned about
// the centre of its extents and widened by the gap.
void add_part(Form1& f, std::int32_t j, std::int32_t kind) {
  centre_from_extents(f);
  ImtoSukimaSet(f);
  f.NestGroopBangou = ToInt16(j);
  f.ImtoTen[0].SenBangou = kind;
  add_waiting(f);
}

double clock_seconds() { return static_cast<double>(NestClockNow()) / 1000.0; }

double box_number(TextBox* box) { return box != nullptr ? LeadingNumber(box->Text()) : 0; }

// Whether the next group number j has passed the limit of round or outline parts.
bool past_group_limit(Form1& f, std::int32_t j, const char* message) {
  if (j <= kGroopLast) return false;
  value_keys::prompt(f, message);
  return true;
}

// The closed outlines the last trace stored in the loop store, each as its contour's corners.
std::vector<std::vector<Vec2>> traced_outlines(Form1& f) {
  std::vector<std::vector<Vec2>> out;
  for (std::int32_t i = 0; i <= f.LoopKosuu - 1; ++i) {
    f.ImtoKazu = f.LoopStore.Jouhou[i].YousoKazu;
    ImtoLoopSet(f, i, f.ImtoKazu);
    std::vector<Vec2>& c = out.emplace_back();
    for (std::int32_t k = 0; k <= f.ImtoKazu - 1; ++k)
      c.push_back({f.ImtoTen[k].X, f.ImtoTen[k].Y});
  }
  return out;
}

// Whether the figure through the points lies inside the closed outline. Distinct closed outlines
// do not cross, so the first point clearly off the outline tells on which side the figure lies.
bool lies_inside(const std::vector<Vec2>& outline, const std::vector<Vec2>& figure) {
  constexpr double kOnOutline = 1e-6;
  if (outline.size() < 3) return false;
  for (const Vec2 p : figure) {
    const int side = outline_side(outline, p, kOnOutline);
    if (side != 0) return side > 0;
  }
  return false;
}

bool inside_any(const std::vector<std::vector<Vec2>>& outlines, const std::vector<Vec2>& figure) {
  for (const std::vector<Vec2>& o : outlines)
    if (lies_inside(o, figure)) return true;
  return false;
}

// The yellow outlines below the x axis, traced and let go again: what a round part must not lie
// inside to be a part of its own.
std::vector<std::vector<Vec2>> outline_parts_waiting(Form1& f) {
  NcPathClear(f);
  LoopAllSet(f);
  LoopKiiroClear(f);
  std::vector<std::vector<Vec2>> out = traced_outlines(f);
  NcPathClear(f);
  return out;
}

// Whether the point lies inside the sheet frame's window: a figure that starts there is a fixed
// figure of the sheet (collected as such when the sheet was set up), not a part to place, even on
// a sheet drawn below the x axis among the parts.
bool in_sheet_window(const Form1& f, Vec2 p) {
  return f.NcMadoXmin < p.x && p.x < f.NcMadoXmax && f.NcMadoYmin < p.y && p.y < f.NcMadoYmax;
}

// A round part as collected: its circle and its group.
struct RoundPart {
  Vec2 centre;
  double radius;
  std::int32_t group;
};

// Whether circle c lies inside another of the circles.
bool inside_circle(const Form1& f, std::int32_t c, const std::vector<std::int32_t>& circles) {
  for (const std::int32_t k : circles)
    if (k != c && std::hypot(f.EnCX[c] - f.EnCX[k], f.EnCY[c] - f.EnCY[k]) + f.EnR[c] < f.EnR[k])
      return true;
  return false;
}

// The round parts. When nesting, a circle inside a yellow outline or inside a larger circle (a
// disc cut from a plate's scrap, a plate's or a ring's round cut-out) is left plain: it belongs to
// the figure that holds it and travels with it, where it was drawn. All of them are let go before
// the first figure is grouped, so that the figure takes them whichever comes first in the table.
// A circle on the sheet is a fixed figure and stays where it is.
bool collect_round_parts(Form1& f, std::int32_t& j, const std::vector<std::vector<Vec2>>& outlines,
                         std::vector<RoundPart>& collected, bool nesting) {
  NestEnBuhinSet(f);
  std::vector<std::int32_t> circles;
  for (long long k = 0; k <= f.EnAnaList.Upper(); ++k) {
    if (f.EnAnaList[k].Bangou == 0) break;
    circles.push_back(f.EnAnaList[k].Bangou);
  }
  f.EnAnaList.Fresh(0);
  std::vector<std::int32_t> parts;
  for (const std::int32_t c : circles) {
    const double x = f.EnCX[c], y = f.EnCY[c], r = f.EnR[c];
    const bool held =
        nesting && (in_sheet_window(f, {x, y}) || inside_circle(f, c, circles) ||
                    inside_any(outlines, {{x + r, y}, {x, y + r}, {x - r, y}, {x, y - r}}));
    if (held) f.EnJoutai[c] = kJoutaiPlain;
    else parts.push_back(c);
  }
  for (const std::int32_t c : parts) {
    f.EnKouho[0] = c;
    f.EnAnaKazu = 0;
    EnAnaLoopSet(f);
    f.EnJoutai[c] = j;
    NestJoutaiOkikae(f, kJoutaiPlain, j);
    collected.push_back({{f.EnCX[c], f.EnCY[c]}, f.EnR[c], j});
    ImtoEnAnaSet(f, 0);
    add_part(f, j, kContourRound);
    JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
    ++j;
    if (past_group_limit(f, j, kTooManyRound)) return false;
  }
  return true;
}

// The lines and arcs of a stored loop made members of group g.
void loop_into_group(Form1& f, const Slots<LoopRecord>& loop, std::int32_t count, std::int32_t g) {
  for (std::int32_t e = 0; e <= count - 1; ++e) {
    const LoopRecord& r = loop[e];
    if (r.Shurui == kLoopArc) f.EnJoutai[r.Bangou] = g;
    else f.SenJoutai[r.Bangou] = g;
  }
}

// For every traced outline the outermost outline it lies inside, or itself.
std::vector<std::size_t> outermost_of(const std::vector<std::vector<Vec2>>& outlines) {
  const std::size_t n = outlines.size();
  std::vector<std::vector<std::size_t>> holders(n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < n; ++k)
      if (k != i && lies_inside(outlines[k], outlines[i])) holders[i].push_back(k);
  std::vector<std::size_t> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    out[i] = i;
    for (const std::size_t k : holders[i])
      if (holders[k].empty()) out[i] = k;
  }
  return out;
}

// The outline parts. When nesting, an outline inside another (a cut-out of a plate, a part drawn
// in that cut-out, its own cut-outs) or inside a round part is no part of its own: it joins the
// group of the figure that holds it, so the figure is placed once, as drawn. An outline on the
// sheet is a fixed figure and stays where it is.
bool collect_outline_parts(Form1& f, std::int32_t& j, bool nesting,
                           const std::vector<RoundPart>& discs) {
  NcPathClear(f);
  LoopAllSet(f);
  LoopKiiroClear(f);
  const LoopStoreTable work = f.LoopStore;
  const std::int32_t loops = f.LoopKosuu;
  const auto count_of = [&work](std::size_t k) {
    return work.Jouhou[static_cast<long long>(k)].YousoKazu;
  };
  std::vector<std::size_t> outermost;
  std::vector<std::int32_t> held_by_disc;
  std::vector<bool> fixed;
  if (nesting) {
    const std::vector<std::vector<Vec2>> outlines = traced_outlines(f);
    outermost = outermost_of(outlines);
    held_by_disc.assign(outlines.size(), 0);
    fixed.assign(outlines.size(), false);
    for (std::size_t i = 0; i < outlines.size(); ++i)
      fixed[i] = !outlines[i].empty() && in_sheet_window(f, outlines[i][0]);
    for (std::size_t i = 0; i < outlines.size(); ++i)
      for (const RoundPart& d : discs)
        if (!outlines[i].empty() &&
            std::hypot(outlines[i][0].x - d.centre.x, outlines[i][0].y - d.centre.y) < d.radius)
          held_by_disc[i] = d.group;
  }
  for (std::int32_t i = 0; i <= loops - 1; ++i) {
    const std::size_t u = static_cast<std::size_t>(i);
    if (nesting && (outermost[u] != u || fixed[u])) continue;
    if (nesting && held_by_disc[u] != 0) {
      for (std::size_t k = 0; k < outermost.size(); ++k)
        if (outermost[k] == u) loop_into_group(f, work.Rows[k], count_of(k), held_by_disc[u]);
      continue;
    }
    LoopStockClear(f);
    GaikeiLoopSetFrom(f, work.Rows[u][0]);
    NestJoutaiOkikae(f, kJoutaiLoop, j);
    NestJoutaiOkikae(f, kJoutaiPlain, j);
    f.ImtoKazu = f.LoopKazu;
    ImtoLoopSet(f, 0, f.LoopKazu);
    ImtoMinMax(f);
    add_part(f, j, kContourOutline);
    LoopJoutaiClear(f);
    JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
    // The outlines inside it (set aside by the trace, being yellow) are members too.
    for (std::size_t k = 0; nesting && k < outermost.size(); ++k)
      if (k != u && outermost[k] == u) loop_into_group(f, work.Rows[k], count_of(k), j);
    ++j;
    if (past_group_limit(f, j, kTooManyOutlines)) return false;
  }
  return true;
}

// The rounded leading number of a text, as the quantity reads it.
double quantity_of(const std::string& text) { return LeadingNumber(text); }

// The placed copy's group dissolved: its members become new entities without a group.
void dissolve_copy(Form1& f, std::int32_t copy_group) {
  f.Groopkk = copy_group;
  if (NestEdit.GroopSentakSet != nullptr) NestEdit.GroopSentakSet(f);
  f.GroopMode = GroopMode::Ungroup;
  Joutai3Sentak(f, static_cast<std::uint8_t>(kCopyUngrouped));
  f.GroopMode = GroopMode::None;
}

// One copy of group g made in place; its group number in NestGroopBangou. False when the copy
// got no group.
bool copy_group_in_place(Form1& f, std::int32_t g) {
  GroopSentak2000(f, static_cast<std::uint8_t>(g));
  f.Groop2000Mode = Groop2000Mode::Shown;
  const bool copied = NestEdit.HeikouCopy != nullptr && NestEdit.HeikouCopy(f, 0, 0, 1);
  Groop3000Kakutei(f);
  return copied && f.NestGroopBangou != g && IsGroopCode(f.NestGroopBangou);
}

// Loads column i as the working contour with its group and turn centre.
void load_part(Form1& f, std::int32_t i) {
  const NestPart head = f.NestPartTable(i, 0);
  f.ImtoKazu = head.BuhinTenKazu;
  f.ImtoTen.Fresh(f.ImtoKazu);
  for (std::int32_t k = 0; k <= f.ImtoKazu; ++k) {
    const NestPart& p = f.NestPartTable(i, k);
    f.ImtoTen[k].X = p.X;
    f.ImtoTen[k].Y = p.Y;
  }
  f.ImtoTen[0].SenBangou = head.EnFlag == EnFlag::Round ? kContourRound : kContourOutline;
  f.ImtoMoto = f.ImtoTen;
  f.NestGroopBangou = head.Groop;
  f.NestCx = ToInt32(RoundHalfEven((static_cast<double>(head.Xmin) + head.Xmax) / 2));
  f.NestCy = ToInt32(RoundHalfEven((static_cast<double>(head.Ymax) + head.Ymin) / 2));
}

// The placement half of the run. False when it must end without the report.
bool place_parts(Form1& f, std::int32_t& placed) {
  NestMensekiJun(f, f.NestPartKazu);
  std::int32_t next_column = f.NestPartKazu;
  for (std::int32_t i = f.NestSortStart; i <= f.NestPartKazu - 1; ++i) {
    if (f.ui != nullptr) f.ui->DoEvents();
    if (f.NestJidouTeishi == -1) return false;
    load_part(f, i);
    std::int32_t q = NestKosuu(f, f.NestGroopBangou);
    f.NestPartTable(i, 0).Kosuu = q;
    NestSearch(f).NestGenzai = i;
    bool copy_failed = false;
    while (q != 1) {
      const std::int32_t own = f.NestPartTable(i, 0).Groop;
      if (!copy_group_in_place(f, own)) {
        copy_failed = true;
        break;
      }
      NestBuhinCopy(f, i, next_column);
      f.NestPartTable(next_column, 0).Groop = f.NestGroopBangou;
      const std::int32_t copy_group = f.NestGroopBangou;
      f.ImtoTen = f.ImtoMoto;
      if (!NestJidouOki(f, next_column)) {
        GroopKesu(f, copy_group);
        if (f.NestJidouTeishi == -1) return false;
        copy_failed = true;
        break;
      }
      ++placed;
      ++next_column;
      if (next_column > kLastCopyColumn) {
        value_keys::prompt(f, kTooManyCopies);
        return false;
      }
      f.NestGroopBangou = ToInt16(own);
      NestKosuuMojiSet(f, own, 0);
      f.ImtoTen = f.ImtoMoto;
      dissolve_copy(f, copy_group);
      q = NestKosuu(f, own);
    }
    f.NestGroopBangou = f.NestPartTable(i, 0).Groop;
    if (!copy_failed) {
      const std::string head = std::to_string(f.NestPartKazu) + "中" + std::to_string(i + 1);
      if (NestJidouOki(f, i)) {
        ++placed;
        value_keys::prompt(f, head + "番をネスティングしました。 ");
      } else if (f.NestJidouTeishi == -1) {
        return false;
      } else {
        value_keys::prompt(f, head + "番をネスティング出来ませんでした。 ");
      }
    }
    if (clock_seconds() - NestSearch(f).NestKaishiByou > 30)
      value_keys::prompt(f, std::to_string(i) + "番が30秒以上時間が掛かったので中止した");
  }
  return true;
}

}  // namespace

std::int32_t GroopKiiroSenKensaku(Form1& f, std::int32_t g) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenIro[i] == kYellow && f.SenJoutai[i] == g) return i;
  return 0;
}

void NestJoutaiOkikae(Form1& f, std::int32_t a, std::int32_t b) {
  ReplaceState(f, a, b, f.NestMode != NestMode::None || f.GouseiMode == GouseiMode::Compose);
}

void NestEnBuhinSet(Form1& f) {
  f.EnAnaKazu = 0;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (!is_cyan_full_circle(f, i) || f.EnJoutai[i] != kJoutaiPlain || !(f.EnCY[i] < 0)) continue;
    f.EnJoutai[i] = kJoutaiLoopDone;
    f.StockNo = i;
    EnAnaStock(f);
    ++f.EnAnaKazu;
  }
}

void NestGroopBuhinSet(Form1& f) {
  std::vector<std::int32_t> groups;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    const std::int32_t s = f.SenJoutai[i];
    if (!(f.SenY1[i] < 0) || f.SenIro[i] != kYellow || f.SenSenshu[i] != 0 || !IsGroopCode(s))
      continue;
    bool known = false;
    for (const std::int32_t g : groups) known = known || g == s;
    if (!known && groups.size() < 201) groups.push_back(s);
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    const std::int32_t s = f.EnJoutai[i];
    if (f.EnCY[i] < 0 && f.EnIro[i] == kCyan && IsGroopCode(s)) YMinusJoutaiSet(f, s, kJoutaiPlain);
  }
  for (const std::int32_t g : groups) {
    if (GroopKiiroSenKensaku(f, g) == 0) continue;
    GroopHani(f, g);
    if (!(f.HaniXmax >= f.HaniXmin && f.HaniYmax >= f.HaniYmin)) continue;
    const double xs[5] = {f.HaniXmax, f.HaniXmax, f.HaniXmin, f.HaniXmin, f.HaniXmax};
    const double ys[5] = {f.HaniYmin, f.HaniYmax, f.HaniYmax, f.HaniYmin, f.HaniYmin};
    f.ImtoKazu = 4;
    f.ImtoTen.Fresh(4);
    for (int k = 0; k < 5; ++k) {
      f.ImtoTen[k].X = xs[k];
      f.ImtoTen[k].Y = ys[k];
    }
    f.ImtoTen[0].SenBangou = kContourOutline;
    f.NestGroopBangou = ToInt16(g);
    centre_from_extents(f);
    f.ImtoMoto = f.ImtoTen;
    ImtoSukimaSet(f);
    add_waiting(f);
  }
}

bool NestBuhinShuushuu(Form1& f, bool materials) {
  SetBusyCursor(f.ui, false);
  f.NestPartKazu = 0;
  f.EnAnaList.Fresh(0);
  if (!materials) {
    LoopwhiteSub(f);
    NestGroopBuhinSet(f);
  }
  Groopkk2000(f);
  std::int32_t j = f.Groopkk;
  if (j > kMaxStartGroup) {
    value_keys::prompt(f, kTooManyAtStart);
    return false;
  }
  // The material records list every outline as drawn; nesting moves whole figures.
  const std::vector<std::vector<Vec2>> outlines =
      materials ? std::vector<std::vector<Vec2>>{} : outline_parts_waiting(f);
  std::vector<RoundPart> discs;
  if (!collect_round_parts(f, j, outlines, discs, !materials)) return false;
  return collect_outline_parts(f, j, !materials, discs);
}

std::int32_t NestKosuu(Form1& f, std::int32_t g) {
  double best = 1;
  for (std::int32_t i = 0; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai != g) continue;
    const double v = quantity_of(f.JMojiTable[i].Text);
    if (v > 1 && v > best) best = v;
  }
  return ToInt32(RoundHalfEven(best));
}

void NestKosuuMojiSet(Form1& f, std::int32_t g, std::int32_t value) {
  std::int32_t found = -1;
  double largest = 0;
  for (std::int32_t i = 0; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai != g) continue;
    const double v = RoundHalfEven(quantity_of(f.JMojiTable[i].Text));
    if (v > largest) {
      largest = v;
      found = i;
    }
  }
  if (found < 0) return;
  if (value == 0) {
    if (largest < 2) return;
    JMojiPrint(f, found, f.HaikeiIro);
    f.JMojiTable[found].Text = std::to_string(ToInt32(largest) - 1);
  } else if (value > 0 && largest >= 1) {
    f.JMojiTable[found].Text = std::to_string(value);
  }
}

std::int32_t NestWakuSunpouHantei(Form1& f) {
  // Both sides already carry the gap: the contour is widened by half of it all round, an outline
  // frame's window narrowed by half of it. So the part fits when the contour's extents fit the
  // window; taking the gap off again would refuse parts that fit.
  ImtoMinMax(f);
  constexpr double kSlack = 1e-6;
  const bool too_wide = f.HaniXmax - f.HaniXmin > f.NcMadoXmax - f.NcMadoXmin + kSlack;
  const bool too_tall = f.HaniYmax - f.HaniYmin > f.NcMadoYmax - f.NcMadoYmin + kSlack;
  if (too_wide && too_tall) return 0;
  return too_wide || too_tall ? 1 : 2;
}

bool NestWakuHantei(Form1& f) {
  std::int32_t r = NestWakuSunpouHantei(f);
  if (r == 2) return true;
  if (r == 0) return false;
  const double s = RoundHalfEven(box_number(f.textk));
  // A step of 0 or less would never pass 360: the contour is tried at its one angle only.
  if (s <= 0) return false;
  for (double a = s; a <= 360; a += s) {
    ImtoKaiten(f, a);
    r = NestWakuSunpouHantei(f);
    if (r == 2 || r == 0) break;
  }
  return r == 2;
}

bool NestJidouOki(Form1& f, std::int32_t column) {
  ImtoKaiten(f, 0);
  if (!NestWakuHantei(f)) {
    value_keys::prompt(f, kOutsideSheet);
    return false;
  }
  if (!nesthantei2(f, 0, 0, box_number(f.textk))) return false;
  // Esc during the search has taken the run back and freed the raster: nothing is placed.
  if (f.NestJidouTeishi == -1) return false;
  NestOkiKiroku(f, column);
  NestMasuSet(f, static_cast<std::int16_t>(column), f.NestGroopBangou, f.NestGroopBangou);
  GroopBackPrint(f, static_cast<std::uint8_t>(f.NestGroopBangou));
  GroopKaitenIdouKaku(f, f.NestGroopBangou, f.NestKakudo, f.NestIchiX - f.NestCx,
                      f.NestIchiY - f.NestCy, f.NestCx, f.NestCy);
  return true;
}

void nestjidou(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(" nestjidou "), [&] {
    const double t0 = RoundHalfEven(clock_seconds());
    if (!NestBuhinShuushuu(f, false)) return;
    f.NestJidouTeishi = 0;
    std::int32_t placed = 0;
    if (f.NestPartKazu < 1) {
      value_keys::prompt(f, kNothingToNest);
    } else {
      if (!place_parts(f, placed)) return;
      const std::int32_t e = ToInt32(RoundHalfEven(clock_seconds() - t0));
      value_keys::prompt(f, "種類 " + std::to_string(f.NestPartKazu) + "　ネスティング総数 " +
                                std::to_string(placed) + "\r\n経過時間" + std::to_string(e / 60) +
                                "分" + std::to_string(e % 60) + "秒");
    }
    f.NestJidouTeishi = -1;
    SetBusyCursor(f.ui, false);
    SaigaCls(f);
  });
}

void NestJidouHaichiModosu(Form1& f) {
  f.NestJidouTeishi = 0;
  const long long last = f.NestPartTable.ColumnUpper() < kLastCopyColumn
                             ? f.NestPartTable.ColumnUpper()
                             : kLastCopyColumn;
  std::int32_t end = f.NestSortStart;
  while (end <= last && f.NestPartTable(end, 0).BuhinTenKazu != 0) ++end;
  for (std::int32_t k = f.NestSortStart; k < end; ++k) {
    const std::int16_t g = f.NestPartTable(k, 0).Groop;
    if (!IsGroopCode(g)) continue;
    GroopBackPrint(f, static_cast<std::uint8_t>(g));
    if (f.NestGrid.ColumnUpper() >= 0) NestMasuClear(f, static_cast<std::uint8_t>(g));
  }
  f.NestGrid.Free();
  for (std::int32_t k = f.NestSortStart; k < end; ++k) {
    NestPart& head = f.NestPartTable(k, 0);
    if (head.Kosuu > 1) NestKosuuMojiSet(f, head.Groop, head.Kosuu);
    if (!IsGroopCode(head.Groop)) continue;
    GroopKaitenIdouKaku(f, head.Groop, -head.Kakudo, head.MotoX - head.OkiX, head.MotoY - head.OkiY,
                        head.OkiX, head.OkiY);
    // Taken back once: a second Esc must not move the figure again.
    head.Kakudo = 0;
    head.OkiX = head.MotoX;
    head.OkiY = head.MotoY;
  }
}

}  // namespace vn
