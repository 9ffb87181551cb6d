// A whole sheet on every machine: the groups in their order, every drawn entity cut once and in
// its direction, the lengths cut around joints; the cutting order of the stored chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "nc/nc_codes.h"
#include "path_build_harness.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "nc/nc_start.h"

namespace vn::test::path_sheet_test {
namespace {

class PathSheet : public PathBuildHarness {
 protected:
  // One cut piece of the path: where it starts, its element.
  struct Piece {
    double x0, y0, x1, y1, r, start, sweep;
    double cx() const { return r == 0 ? 0 : x0 - r * std::cos(start); }
    double cy() const { return r == 0 ? 0 : y0 - r * std::sin(start); }
    double length() const { return r == 0 ? std::hypot(x1 - x0, y1 - y0) : r * std::fabs(sweep); }
    // Twice the signed area the piece sweeps about the origin.
    double area2() const {
      if (r == 0) return x0 * y1 - x1 * y0;
      const double a = start, b = start + sweep;
      return r * r * sweep +
             r * (cx() * (std::sin(b) - std::sin(a)) - cy() * (std::cos(b) - std::cos(a)));
    }
    void mid(double& x, double& y) const {
      if (r == 0) {
        x = (x0 + x1) / 2;
        y = (y0 + y1) / 2;
        return;
      }
      const double a = start + sweep / 2;
      x = cx() + r * std::cos(a);
      y = cy() + r * std::sin(a);
    }
  };
  Piece PieceAt(long long k) const {
    return {f.NcXSuuchi[k - 1], f.NcYSuuchi[k - 1], f.NcXSuuchi[k], f.NcYSuuchi[k],
            f.NcHankei[k],      f.NcKaishiKaku[k],  f.NcKakudo[k]};
  }

  // The line or arc of the drawing a piece lies on, by its middle: 'L' or 'A' and the index.
  std::pair<char, std::int32_t> EntityOf(const Piece& p) const {
    double x = 0, y = 0;
    p.mid(x, y);
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      const double x1 = f.SenX1[i], y1 = f.SenY1[i], x2 = f.SenX2[i], y2 = f.SenY2[i];
      const double len = std::hypot(x2 - x1, y2 - y1);
      const double cross = std::fabs((x2 - x1) * (y - y1) - (y2 - y1) * (x - x1)) / len;
      const double along = ((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / len;
      if (cross < 1e-6 && along > -1e-6 && along < len + 1e-6) return {'L', i};
    }
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      if (std::fabs(std::hypot(x - f.EnCX[i], y - f.EnCY[i]) - f.EnR[i]) > 1e-6) continue;
      double a = std::atan2(y - f.EnCY[i], x - f.EnCX[i]) * 180 / kPiT;
      if (a < 0) a += 360;
      const double s = f.EnKaishiKaku[i], e = f.EnShuuryouKaku[i];
      if (s < e ? (a >= s - 1e-9 && a <= e + 1e-9) : (a >= s || a <= e)) return {'A', i};
    }
    return {'?', 0};
  }
  double EntityLength(std::pair<char, std::int32_t> e) const {
    const std::int32_t i = e.second;
    if (e.first == 'L') return std::hypot(f.SenX2[i] - f.SenX1[i], f.SenY2[i] - f.SenY1[i]);
    double sweep = f.EnShuuryouKaku[i] - f.EnKaishiKaku[i];
    if (sweep <= 0) sweep += 360;
    return f.EnR[i] * sweep * kPiT / 180;
  }
};

enum Group { kMarkCircle, kMarkChain, kPunch, kHole, kInner, kDisc, kOuter };

// A yellow plate holding holes of two sizes, a green slot and an open green chain, a magenta
// circle and chain, punch points, with a cyan disc beside it; the plate and the disc drawn in
// the joint's line type.
TEST_F(PathSheet, GroupsInOrderEveryEntityOnceAndTheDirections) {
  for (std::uint8_t code = 0; code <= 9; ++code) {
    const std::string at = "code " + std::to_string(code);
    Fresh();
    Box(0, 0, 200, 100, kYellowC, 2);
    std::vector<std::int32_t> holes = {PlainArc(20, 20, 3, 0, 360, kGreenC),
                                       PlainArc(40, 20, 3, 0, 360, kGreenC),
                                       PlainArc(20, 50, 5, 0, 360, kGreenC)};
    // The slot, closed.
    Line(60, 20, 100, 20, kGreenC);
    PlainArc(100, 30, 10, 270, 90, kGreenC);
    Line(100, 40, 60, 40, kGreenC);
    PlainArc(60, 30, 10, 90, 270, kGreenC);
    // An open green chain.
    Line(120, 20, 140, 20, kGreenC);
    Line(140, 20, 150, 30, kGreenC);
    const std::int32_t mark_circle = PlainArc(50, 80, 4, 0, 360, kMagentaC);
    Line(100, 80, 120, 80, kMagentaC);
    Line(120, 80, 120, 90, kMagentaC);
    const std::vector<std::int32_t> dots = {Dot(170, 70), Dot(180, 80)};
    const std::int32_t disc = Arc(300, 50, 20, 0, 360, kCyanC, 2);
    Build(code, "2", "3", 1);

    std::vector<Group> order;
    std::map<std::pair<char, std::int32_t>, double> cut;  // length cut per entity
    std::map<std::int32_t, int> hole_moves, dot_moves;
    int mark_circles = 0;
    double contour_area2 = 0;
    Group current = kMarkCircle;
    bool in_contour = false;
    auto close_contour = [&](long long k) {
      if (!in_contour) return;
      in_contour = false;
      const bool ccw = contour_area2 > 0;
      if (current == kInner) {
        EXPECT_TRUE(ccw) << at << " inner contour ending " << k;
      } else {
        EXPECT_EQ(ccw, code <= 4) << at << " outer contour ending " << k;
      }
    };
    double entry_x = 0, entry_y = 0;
    for (long long k = 1; k <= Count(); ++k) {
      const double kind = f.NcShurui[k];
      if (NcHolds(f.NcIdou[k], NcIdou::Rapid)) {
        if (in_contour) {
          // The bridge back to the entry point closes the contour for its area.
          contour_area2 += f.NcXSuuchi[k - 1] * entry_y - entry_x * f.NcYSuuchi[k - 1];
          close_contour(k - 1);
        }
        if (NcHolds(kind, NcShurui::Punch)) {
          for (std::int32_t d : dots)
            if (f.TenX[d] == f.NcXSuuchi[k] && f.TenY[d] == f.NcYSuuchi[k]) ++dot_moves[d];
          order.push_back(kPunch);
        } else if (f.NcAnaBangou[k] != 0) {
          for (std::int32_t h : holes) {
            const double r = f.EnR[h];
            const double lead = r < 3 ? r : 3;
            if (std::fabs(f.EnCX[h] + r - lead - f.NcXSuuchi[k]) < 1e-9 &&
                f.EnCY[h] == f.NcYSuuchi[k])
              ++hole_moves[h];
          }
          order.push_back(kHole);
        }
        continue;
      }
      if (!NcHolds(kind, NcShurui::None)) {
        Group g = kOuter;
        if (NcHolds(kind, NcShurui::Marking))
          g = f.NcHankei[k] != 0 && f.NcKakudo[k] > 6 ? kMarkCircle : kMarkChain;
        else if (NcHolds(kind, NcShurui::InnerLeadIn) || NcHolds(kind, NcShurui::OpenInner))
          g = kInner;
        else if (NcHolds(kind, NcShurui::OuterLeadIn))
          g = std::fabs(f.NcKakudo[k + 1]) > 6 ? kDisc : kOuter;
        order.push_back(g);
        current = g;
        if (g == kMarkCircle) {
          ++mark_circles;
          EXPECT_EQ(f.NcXSuuchi[k], f.EnCX[mark_circle] + 4) << at;
          continue;
        }
        if (g == kDisc) {
          EXPECT_GT(f.NcKakudo[k + 1] * (code < 5 ? 1 : -1), 0) << at;
          const Piece p = PieceAt(k + 1);
          cut[EntityOf(p)] += p.length();
          ++k;
          continue;
        }
        // An open chain has no inside to turn about.
        in_contour = NcHolds(kind, NcShurui::InnerLeadIn) || g == kOuter;
        contour_area2 = 0;
        entry_x = f.NcXSuuchi[k];
        entry_y = f.NcYSuuchi[k];
        continue;  // the lead-in cuts no drawn entity
      }
      const Piece p = PieceAt(k);
      if (p.length() < 1e-9) continue;
      cut[EntityOf(p)] += p.length();
      if (in_contour) contour_area2 += p.area2();
    }
    if (in_contour) {
      contour_area2 += f.NcXSuuchi[Count()] * entry_y - entry_x * f.NcYSuuchi[Count()];
      close_contour(Count());
    }

    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << at;
    for (Group g : {kMarkCircle, kMarkChain, kPunch, kHole, kInner, kDisc, kOuter})
      EXPECT_NE(std::find(order.begin(), order.end(), g), order.end()) << at << " group " << g;
    EXPECT_EQ(std::count(order.begin(), order.end(), kInner), 2) << at;
    EXPECT_EQ(order.front(), kMarkCircle) << at;
    EXPECT_EQ(order.back(), kOuter) << at;
    EXPECT_EQ(mark_circles, 1) << at;
    for (std::int32_t h : holes) EXPECT_EQ(hole_moves[h], 1) << at << " hole " << h;
    for (std::int32_t d : dots) EXPECT_EQ(dot_moves[d], 1) << at << " point " << d;
    EXPECT_EQ(cut.count({'?', 0}), 0u) << at;
    // Every line and arc but the full circles: cut whole, once; the plate's first side and
    // the disc keep the 2 of the joint when the machine takes joints.
    const bool joints = code == 0 || code == 1 || code == 5 || code == 9;
    const std::int32_t first_side = f.LoopStore.Rows[0][0].Bangou;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      const double want = EntityLength({'L', i}) - (joints && i == first_side ? 2 : 0);
      const double got = cut[{'L', i}];
      EXPECT_NEAR(got, want, 1e-6) << at << " line " << i;
    }
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      if (i == mark_circle || std::find(holes.begin(), holes.end(), i) != holes.end()) continue;
      const double want = EntityLength({'A', i}) - (joints && i == disc ? 2 : 0);
      const double got = cut[{'A', i}];
      EXPECT_NEAR(got, want, 1e-6) << at << " arc " << i;
    }
  }
}

// The lengths cut, lead-in included, around the rectangle 100 x 50 with L 3: the closing piece
// stops j short of the entry along the first side, unless twice j reaches its length.
TEST_F(PathSheet, LengthsCutAroundJoints) {
  struct Case {
    const char* joint;
    std::uint8_t type;
    double bridge;  // left uncut
  };
  for (std::uint8_t code : {0, 5}) {
    Fresh();
    Box(0, 0, 100, 50, kYellowC, 2);
    Build(code, "0", "3", 1);
    const double first = std::hypot(f.LoopStore.Rows[0][0].OwariX - f.LoopStore.Rows[0][0].HajimeX,
                                    f.LoopStore.Rows[0][0].OwariY - f.LoopStore.Rows[0][0].HajimeY);
    const Case cases[] = {{"0", 2, 0},
                          {"3", 2, 3},
                          {"3", 0, 0},
                          {"20", 2, first > 40 ? 20.0 : 0.0},
                          {"25", 2, first > 50 ? 25.0 : 0.0},
                          {"30", 2, first > 60 ? 30.0 : 0.0},
                          {"60", 2, 0}};
    for (const Case& c : cases) {
      const std::string at =
          "code " + std::to_string(code) + " joint " + c.joint + " type " + std::to_string(c.type);
      Fresh();
      Box(0, 0, 100, 50, kYellowC, c.type);
      Build(code, c.joint, "3", 1);
      double total = 0;
      for (long long k = 1; k <= Count(); ++k)
        if (!NcHolds(f.NcIdou[k], NcIdou::Rapid)) total += PieceAt(k).length();
      EXPECT_NEAR(total, 303 - c.bridge, 1e-9) << at;
    }
  }
  // A slot entered in the middle of an arc: a joint shorter than half the arc's chord is left
  // along the arc; a longer one leaves the arc's first half uncut.
  for (const auto& [joint, short_one] : {std::pair{"5", true}, std::pair{"11", false}}) {
    Fresh();
    Line(10, 0, 50, 0, kYellowC, 2);
    const std::int32_t a = Arc(50, 10, 10, 270, 90, kYellowC, 2);
    Line(50, 20, 10, 20, kYellowC, 2);
    Arc(10, 10, 10, 90, 270, kYellowC, 2);
    Build(1, joint, "3", a, true);
    ASSERT_EQ(f.LoopStore.Rows[0][0].Shurui, kLoopArc);
    double total = 0;
    for (long long k = 1; k <= Count(); ++k)
      if (!NcHolds(f.NcIdou[k], NcIdou::Rapid)) total += PieceAt(k).length();
    const double whole = 3 + 80 + 2 * kPiT * 10;
    EXPECT_NEAR(total, whole - (short_one ? 5 : kPiT * 10 / 2), 1e-6) << joint;
  }
}

class LoopOrder : public NcHarness {
 protected:
  static LoopRecord El(double sx, double sy, double ex, double ey) {
    LoopRecord e;
    e.Shurui = 1;
    e.HajimeX = sx;
    e.HajimeY = sy;
    e.OwariX = ex;
    e.OwariY = ey;
    return e;
  }
  // A one-element chain in slot s, entered at its start; `tag` kept in the centre's x.
  static void Chain(LoopStoreTable& store, long long s, double x0, double y0, double x1, double y1,
                    std::int16_t closed = 0) {
    store.Rows[static_cast<std::size_t>(s)].Redim(1);
    store.Rows[static_cast<std::size_t>(s)][0] = El(x0, y0, x1, y1);
    LoopJouhouRecord& h = store.Jouhou[s];
    h.YousoKazu = 1;
    h.TojiFlag = closed;
    h.AproachX = h.KaishiX = x0;
    h.AproachY = h.KaishiY = y0;
  }
  static void Outer(LoopStoreTable& store, long long s, double cx, double cy, double ymax) {
    store.Rows[static_cast<std::size_t>(s)].Redim(1);
    LoopJouhouRecord& h = store.Jouhou[s];
    h.YousoKazu = 1;
    h.ChuusinX = cx;
    h.ChuusinY = cy;
    h.Ymax = ymax;
  }
  static std::vector<double> Starts(const LoopStoreTable& store, long long n) {
    std::vector<double> out;
    for (long long s = 0; s < n; ++s) {
      out.push_back(store.Rows[static_cast<std::size_t>(s)][0].HajimeX);
      out.push_back(store.Rows[static_cast<std::size_t>(s)][0].HajimeY);
    }
    return out;
  }
};

TEST_F(LoopOrder, OuterRowsAndTheEdgeCasesOfTheChains) {
  struct OuterCase {
    const char* name;
    std::uint8_t code;
    double a[3], b[3];  // centre x, centre y, top of two outlines stored in this order
    bool swapped;
  } outer[] = {
      {"equal tops, rows apart", 2, {5, -50, 10}, {0, 50, 10}, false},
      {"centres 19.9 apart in height", 2, {50, 10, 20}, {0, -9.9, 10}, true},
      {"centres 20 apart in height", 2, {50, 10, 20}, {0, -10, 10}, false},
      {"side by side, code 2", 2, {50, 0, 10}, {0, 0, 10}, true},
      {"side by side, code 6", 6, {50, 0, 10}, {0, 0, 10}, false},
      {"side by side, code 6, left first", 6, {0, 0, 10}, {50, 0, 10}, true},
  };
  for (const OuterCase& c : outer) {
    Fresh();
    f.NcKishu = c.code;
    Outer(f.LoopStore, 0, c.a[0], c.a[1], c.a[2]);
    Outer(f.LoopStore, 1, c.b[0], c.b[1], c.b[2]);
    f.LoopKosuu = 2;
    LoopJunban(f);
    EXPECT_EQ(f.LoopStore.Jouhou[0].ChuusinX, c.swapped ? c.b[0] : c.a[0]) << c.name;
  }

  // Two open green chains are neither turned nor reordered, though the second lies nearer.
  Fresh();
  Chain(f.MidoriLoopStore, 0, 50, 0, 40, 0);
  Chain(f.MidoriLoopStore, 1, 20, 0, 10, 0);
  f.LoopKazu = 2;
  MidoriLoopJunban(f);
  EXPECT_EQ(Starts(f.MidoriLoopStore, 2), (std::vector<double>{50, 0, 20, 0}));

  // A chain whose ends lie as far from the origin is not turned; equal distances at a link
  // change nothing, and the last entry stays when its ends are as near.
  Fresh();
  Chain(f.MidoriLoopStore, 0, 1, 1, 1, -1);
  Chain(f.MidoriLoopStore, 1, 2, 0, 1.6, 0.8);
  Chain(f.MidoriLoopStore, 2, 0, 0.1, 1, 0);
  f.LoopKazu = 3;
  MidoriLoopJunban(f);
  EXPECT_EQ(Starts(f.MidoriLoopStore, 3), (std::vector<double>{0, 0.1, 1, 1, 1.6, 0.8}));
  Fresh();
  Chain(f.MurasakiLoopStore, 0, 0, 0, 1, 0);
  Chain(f.MurasakiLoopStore, 1, 1, 1, 1, -1);
  Chain(f.MurasakiLoopStore, 2, 2, 0, 0, 0);
  f.EnAnaKazu = 3;
  MurasakiLoopJunban(f);
  EXPECT_EQ(Starts(f.MurasakiLoopStore, 3), (std::vector<double>{0, 0, 1, 1, 2, 0}));
  // A single marking entry stays as stored.
  Fresh();
  Chain(f.MurasakiLoopStore, 0, 9, 9, 1, 1);
  f.EnAnaKazu = 1;
  MurasakiLoopJunban(f);
  EXPECT_EQ(Starts(f.MurasakiLoopStore, 1), (std::vector<double>{9, 9}));
}

// Random chains with distinct distances: the open green chains and the marking entries come in
// the order of a walk that always goes on at the nearest free end.
TEST_F(LoopOrder, ChainsFollowTheNearestEndWalk) {
  std::mt19937 rng(75);
  std::uniform_real_distribution<double> coord(-500, 500);
  using Seg = std::array<double, 4>;
  auto d = [](double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); };
  for (int run = 0; run < 40; ++run) {
    const bool marking = run % 2 == 1;
    const int n = 3 + run % 9;
    std::vector<Seg> segs;
    for (int k = 0; k < n; ++k) segs.push_back({coord(rng), coord(rng), coord(rng), coord(rng)});
    Fresh();
    LoopStoreTable& store = marking ? f.MurasakiLoopStore : f.MidoriLoopStore;
    for (int k = 0; k < n; ++k) Chain(store, k, segs[k][0], segs[k][1], segs[k][2], segs[k][3]);
    std::vector<Seg> left = segs;
    std::vector<Seg> want;
    if (marking) {
      // The entry starting nearest the origin first, as it is.
      std::size_t best = 0;
      for (std::size_t j = 1; j < left.size(); ++j)
        if (d(left[j][0], left[j][1], 0, 0) < d(left[best][0], left[best][1], 0, 0)) best = j;
      want.push_back(left[best]);
      left.erase(left.begin() + static_cast<long>(best));
      f.EnAnaKazu = static_cast<std::int16_t>(n);
      MurasakiLoopJunban(f);
    } else {
      // Every chain turned to start at its end nearer the origin, the nearest first.
      for (Seg& s : left)
        if (d(s[2], s[3], 0, 0) < d(s[0], s[1], 0, 0)) s = {s[2], s[3], s[0], s[1]};
      std::size_t best = 0;
      for (std::size_t j = 1; j < left.size(); ++j)
        if (d(left[j][0], left[j][1], 0, 0) < d(left[best][0], left[best][1], 0, 0)) best = j;
      want.push_back(left[best]);
      left.erase(left.begin() + static_cast<long>(best));
      f.LoopKazu = n;
      MidoriLoopJunban(f);
    }
    while (!left.empty()) {
      const double qx = want.back()[2], qy = want.back()[3];
      std::size_t best = 0;
      bool flip = false;
      double dist = 1e300;
      for (std::size_t j = 0; j < left.size(); ++j) {
        if (d(qx, qy, left[j][0], left[j][1]) < dist) {
          dist = d(qx, qy, left[j][0], left[j][1]);
          best = j;
          flip = false;
        }
        if (d(qx, qy, left[j][2], left[j][3]) < dist) {
          dist = d(qx, qy, left[j][2], left[j][3]);
          best = j;
          flip = true;
        }
      }
      Seg s = left[best];
      if (flip) s = {s[2], s[3], s[0], s[1]};
      want.push_back(s);
      left.erase(left.begin() + static_cast<long>(best));
    }
    for (int k = 0; k < n; ++k) {
      const LoopRecord& e = store.Rows[static_cast<std::size_t>(k)][0];
      // The last open green chain keeps whichever way it had.
      if (!marking && k == n - 1 && e.HajimeX == want[static_cast<std::size_t>(k)][2]) {
        EXPECT_EQ(e.OwariX, want[static_cast<std::size_t>(k)][0]) << "run " << run;
        continue;
      }
      EXPECT_EQ(e.HajimeX, want[static_cast<std::size_t>(k)][0]) << "run " << run << " slot " << k;
      EXPECT_EQ(e.HajimeY, want[static_cast<std::size_t>(k)][1]) << "run " << run << " slot " << k;
      EXPECT_EQ(e.OwariX, want[static_cast<std::size_t>(k)][2]) << "run " << run << " slot " << k;
    }
  }
}

// A sheet of outlines in rows, with equal tops, centres just within and just beyond a row's
// height, and a top that is not a number: the outer order arranges the store as the exchanges
// of the rule made one by one on the store's slots do, headers and rows alike.
TEST_F(LoopOrder, ManyOutlinesEndAsTheExchangesOneByOneLeaveThem) {
  for (const std::uint8_t code : {std::uint8_t{2}, std::uint8_t{6}}) {
    SCOPED_TRACE(static_cast<int>(code));
    const long long n = 120;
    auto fill = [&] {
      Fresh();
      LoopStoreSlot(f.LoopStore, kLoopStoreSlots, 1);
      std::uint32_t seed = 7;
      for (long long s = 0; s < n; ++s) {
        seed = seed * 1664525u + 1013904223u;
        const double row = static_cast<double>((seed >> 8) % 9) * 19.95;
        const double x = static_cast<double>((seed >> 16) % 40) * 5;
        Outer(f.LoopStore, s, x, row, row + 10 + static_cast<double>(seed % 3));
        f.LoopStore.Rows[static_cast<std::size_t>(s)][0] = El(static_cast<double>(s), 0, 0, 0);
      }
      f.LoopStore.Jouhou[17].Ymax = std::nan("");
      f.LoopKosuu = n;
      f.NcKishu = code;
    };
    fill();
    // The rule, one exchange of two slots at a time.
    for (long long i = 0; i + 1 < n; ++i)
      for (long long j = i + 1; j < n; ++j)
        if (f.LoopStore.Jouhou[i].Ymax < f.LoopStore.Jouhou[j].Ymax)
          LoopStoreIrekae(f, f.LoopStore, i, j);
    const bool ccw = code < 5;
    for (long long i = 0; i + 1 < n; ++i)
      for (long long j = i + 1; j < n; ++j) {
        const LoopJouhouRecord& a = f.LoopStore.Jouhou[i];
        const LoopJouhouRecord& b = f.LoopStore.Jouhou[j];
        if (!(std::fabs(a.ChuusinY - b.ChuusinY) < 20)) continue;
        if (ccw ? b.ChuusinX < a.ChuusinX : b.ChuusinX > a.ChuusinX)
          LoopStoreIrekae(f, f.LoopStore, i, j);
      }
    std::vector<double> want;
    for (long long s = 0; s < n; ++s)
      want.insert(want.end(), {f.LoopStore.Jouhou[s].ChuusinX, f.LoopStore.Jouhou[s].ChuusinY,
                               f.LoopStore.Rows[static_cast<std::size_t>(s)][0].HajimeX,
                               static_cast<double>(f.LoopStore.Rows[static_cast<std::size_t>(s)].Upper())});
    fill();
    LoopJunban(f);
    std::vector<double> got;
    for (long long s = 0; s < n; ++s)
      got.insert(got.end(), {f.LoopStore.Jouhou[s].ChuusinX, f.LoopStore.Jouhou[s].ChuusinY,
                             f.LoopStore.Rows[static_cast<std::size_t>(s)][0].HajimeX,
                             static_cast<double>(f.LoopStore.Rows[static_cast<std::size_t>(s)].Upper())});
    EXPECT_EQ(got, want);
    EXPECT_NE(f.LoopStore.Rows[0][0].HajimeX, 0) << "the sheet is rearranged at all";
  }
}

}  // namespace
}  // namespace vn::test::path_sheet_test
