// The automatic nesting side by side with libnest2d: the same generated part sets (rectangles,
// L shapes and discs with a hole, with quantities) on the same sheet with the same gap, turned
// by half turns {0, 180} and by the four quarter turns. Each side fills one sheet and leaves off
// what does not fit. Every placement of either side is checked with Boost.Geometry on the true
// outlines, in the order placed: one that leaves the sheet or overlaps a valid placement before
// it is not counted (libnest2d lays L and U shapes over each other). The figures are the sheet's
// use (the valid placements' area over the sheet's), the valid parts placed, the overlaps, and
// the time, each as ours over the peer's; the targets are a use of at least 0.75 of the peer's
// and a time at most the peer's. The peer runs twice: with the true outlines, and with the
// convex hulls of the concave parts (which it cannot lay into each other), its placements
// checked on the true outlines either way ("_hulls"); "_best" is the better of its two runs per
// set by valid use, the figure ours is held to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "../alternate.h"
#include "app/command_buttons.h"
#include "base/color.h"
#include "canvas/mouse_down.h"
#include "model/stores.h"
#include "model/tables.h"
#include "model/view.h"
#include "nest2d_peer.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSheetW = 300, kSheetH = 180;
constexpr double kGap = 4;
constexpr const char* kGapText = "4";
constexpr const char* kCellText = "2";
constexpr int kKinds = 12;
constexpr int kRounds = 3;
// Twelve generated sets: a median over three moved by several hundredths with the seeds.
constexpr unsigned kSets = 12;
constexpr int kDiscSides = 72;  // the peer's polygon of a disc
constexpr const char* kReportCount = "ネスティング総数 ";

// One kind of part: its outline (counter-clockwise) or a disc, and how many of it.
struct Part {
  std::vector<std::array<double, 2>> outline;  // empty for a disc
  double cx = 0, cy = 0, r = 0;
  int quantity = 1;
  double area() const {
    if (outline.empty()) return kPi * r * r;
    double a = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const auto& p = outline[i];
      const auto& q = outline[(i + 1) % outline.size()];
      a += p[0] * q[1] - q[0] * p[1];
    }
    return a / 2;
  }
  std::array<double, 2> centre() const {
    if (outline.empty()) return {cx, cy};
    double x0 = 1e18, x1 = -1e18, y0 = 1e18, y1 = -1e18;
    for (const auto& p : outline) {
      x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
      y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
    }
    return {(x0 + x1) / 2, (y0 + y1) / 2};
  }
};

// Kinds drawn side by side below the x axis, 110 apart, so that their centres differ; their
// copies more than fill the sheet.
std::vector<Part> make_parts(unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<Part> parts;
  for (int i = 0; i < kKinds; ++i) {
    const double x = 110.0 * i, y = -150;
    Part p;
    p.quantity = pick(1, 4);
    switch (i % 3) {
      case 0: {
        const double w = pick(30, 100), h = pick(20, 70);
        p.outline = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        break;
      }
      case 1: {
        const double w = pick(40, 100), h = pick(40, 90), t = pick(12, 25);
        p.outline = {{x, y},         {x + w, y},     {x + w, y + t},
                     {x + t, y + t}, {x + t, y + h}, {x, y + h}};
        break;
      }
      default:
        p.r = pick(12, 40);
        p.cx = x + 50;
        p.cy = y + 50;
        break;
    }
    parts.push_back(p);
  }
  return parts;
}

// The main window with nesting armed and the parts and the sheet drawn; the press on the
// sheet's frame starts the run.
struct Drawing {
  std::unique_ptr<vn::Surface> canvas;
  std::unique_ptr<vn::Form1> f;
};

void line(vn::Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour) {
  vn::SenStockPub(f, x1, y1, x2, y2, colour, 0);
}

void chain(vn::Form1& f, const std::vector<std::array<double, 2>>& pts, std::int32_t colour) {
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const auto& a = pts[i];
    const auto& b = pts[(i + 1) % pts.size()];
    line(f, a[0], a[1], b[0], b[1], colour);
  }
}

void circle(vn::Form1& f, double cx, double cy, double r, std::int32_t colour) {
  f.GenzaiIro = f.PenIro = colour;
  f.PenCX = cx;
  f.PenCY = cy;
  f.PenR = r;
  f.PenKaishiKaku = 0;
  f.PenShuuryouKaku = 360;
  vn::EnStock(f);
}

Drawing make_drawing(const std::vector<Part>& parts, const char* step) {
  Drawing d;
  d.f = std::make_unique<vn::Form1>();
  d.canvas = vn::MakeSurface();  // keeps its scale, draws nothing
  d.canvas->Resize(1203, 902);
  vn::Form1& f = *d.f;
  f.picmain = d.canvas.get();
  f.GamenHi = 0.75f;
  f.PixelHaba = 1200;
  f.GamenCX = 300;
  f.GamenCY = 0;
  f.GamenHaba = 1400;
  f.GamenTakasa = 1050;
  vn::ApplyView(f);
  vn::HairetsuShokika(f);
  f.SentakHaba = 2;
  f.KrickShurui = vn::kKrickShuruiJidou;
  vn::CmdNest_GotFocus(f);
  chain(f, {{0, 0}, {kSheetW, 0}, {kSheetW, kSheetH}, {0, kSheetH}}, vn::kWhite);
  f.Textx->SetText("2");
  f.Texty->SetText(kGapText);
  f.Textx2->SetText(kCellText);
  f.textk->SetText(step);
  for (const Part& p : parts) {
    if (p.outline.empty()) {
      circle(f, p.cx, p.cy, p.r, vn::kCyan);
      circle(f, p.cx, p.cy, p.r / 3, vn::kGreen);  // a hole, which travels with its disc
    } else {
      chain(f, p.outline, vn::kYellow);
    }
    if (p.quantity > 1) {
      const auto at = p.outline.empty()
                          ? std::array<double, 2>{p.cx + p.r / 2, p.cy}
                          : std::array<double, 2>{p.outline[0][0] + 1, p.outline[0][1] + 1};
      vn::JMojiStock(f, 0, at[0], at[1], 2, std::to_string(p.quantity));
    }
  }
  return d;
}

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;

// Where a side put a part: every point p goes to move + R(p - about), R the turn by `turn`
// radians counter-clockwise.
struct Pose {
  double turn = 0;
  std::array<double, 2> about{0, 0}, move{0, 0};
};

// The part's true outline where the pose puts it; a disc as the polygon of 360 sides round it
// (its corners stand r / cos(half a degree) out), so that nothing of the disc is left out.
BPolygon placed_outline(const Part& p, const Pose& at) {
  const double c = std::cos(at.turn), s = std::sin(at.turn);
  BPolygon poly;
  auto add = [&](double x, double y) {
    const double u = x - at.about[0], v = y - at.about[1];
    bg::append(poly.outer(), BPoint(at.move[0] + u * c - v * s, at.move[1] + u * s + v * c));
  };
  if (p.outline.empty()) {
    const double r = p.r / std::cos(kPi / 360);
    for (int i = 0; i < 360; ++i)
      add(p.cx + r * std::cos(kPi * (2 * i + 1) / 360), p.cy + r * std::sin(kPi * (2 * i + 1) / 360));
  } else {
    for (const auto& q : p.outline) add(q[0], q[1]);
  }
  bg::append(poly.outer(), poly.outer().front());
  bg::correct(poly);
  return poly;
}

// The placements of one side that count: in the order placed, one that lies on the sheet and
// overlaps no placement counted before it. Those short of the gap from a counted one are
// counted apart (a figure, not a refusal).
struct Checked {
  int valid = 0, overlapping = 0, outside = 0, short_of_gap = 0;
  double area = 0;
};

Checked check_placements(const std::vector<BPolygon>& placed, const std::vector<double>& areas) {
  BPolygon sheet;
  // A micrometre of slack: the peer rounds its turned outlines to whole micrometres.
  for (const auto& q : std::vector<std::array<double, 2>>{
           {-1e-3, -1e-3}, {-1e-3, kSheetH + 1e-3}, {kSheetW + 1e-3, kSheetH + 1e-3},
           {kSheetW + 1e-3, -1e-3}, {-1e-3, -1e-3}})
    bg::append(sheet.outer(), BPoint(q[0], q[1]));
  Checked out;
  std::vector<std::size_t> counted;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (!bg::covered_by(placed[i], sheet)) {
      ++out.outside;
      continue;
    }
    bool overlaps = false, near = false;
    for (std::size_t j : counted) {
      std::vector<BPolygon> common;
      bg::intersection(placed[i], placed[j], common);
      double a = 0;
      for (const BPolygon& c : common) a += bg::area(c);
      overlaps = overlaps || a > 1e-3;
      near = near || bg::distance(placed[i], placed[j]) < kGap - 0.01;
    }
    if (overlaps) {
      ++out.overlapping;
      continue;
    }
    counted.push_back(i);
    ++out.valid;
    out.area += areas[i];
    if (near) ++out.short_of_gap;
  }
  return out;
}

struct Outcome {
  int placed = 0;    // every placement the side made
  int reported = 0;  // the placements the run's report counts
  double seconds = 0;
  Checked checked;   // those that count
};

// Our run: the press on the sheet's frame, timed; then the columns placed, each known by its
// part's centre before the run.
Outcome run_ours(const std::vector<Part>& parts, const char* step) {
  Drawing d = make_drawing(parts, step);
  vn::Form1& f = *d.f;
  float x = 0, y = static_cast<float>(kSheetH / 2);
  Outcome out;
  out.seconds = vn::bench::Seconds([&] { vn::Picmain_MouseDown(f, vn::kLeftButton, 0, x, y); });
  // The count the run reports, to hold the columns read below against.
  const std::string report = f.Text1 != nullptr ? f.Text1->Text() : std::string();
  const std::string::size_type at = report.find(kReportCount);
  out.reported = at == std::string::npos
                     ? -1
                     : std::atoi(report.c_str() + at + std::string(kReportCount).size());
  std::vector<BPolygon> placed;
  std::vector<double> areas;
  for (long long k = f.NestSortStart; k < vn::kNestSheetColumn; ++k) {
    const vn::NestPart& head = f.NestPartTable(k, 0);
    if (head.BuhinTenKazu == 0) break;
    if (head.OkiX == 0 && head.OkiY == 0 && head.Kakudo == 0) continue;
    for (const Part& p : parts) {
      const auto c = p.centre();
      if (std::nearbyint(c[0]) == head.MotoX && std::nearbyint(c[1]) == head.MotoY) {
        ++out.placed;
        const Pose at{head.Kakudo * kPi / 180,
                      {double(head.MotoX), double(head.MotoY)},
                      {double(head.OkiX), double(head.OkiY)}};
        placed.push_back(placed_outline(p, at));
        areas.push_back(p.area());
        break;
      }
    }
  }
  out.checked = check_placements(placed, areas);
  return out;
}

// The convex hull of an outline, counter-clockwise and not closed (Andrew's monotone chain).
vn::bench::PeerOutline convex_hull(vn::bench::PeerOutline pts) {
  std::sort(pts.begin(), pts.end());
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return pts;
  auto cross = [](const std::array<double, 2>& o, const std::array<double, 2>& a,
                  const std::array<double, 2>& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
  };
  vn::bench::PeerOutline hull(2 * pts.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  hull.resize(k - 1);
  return hull;
}

// The peer's run; with `hulls`, each part handed over as its convex hull (libnest2d lays
// concave parts into each other, which the check then refuses; a hull cannot be laid so), its
// placements still checked on the true outlines.
Outcome run_peer(const std::vector<Part>& parts, const std::vector<double>& turns,
                 bool hulls = false) {
  std::vector<vn::bench::PeerOutline> outlines;
  std::vector<double> areas;
  std::vector<const Part*> kinds;
  for (const Part& p : parts) {
    vn::bench::PeerOutline o = hulls && !p.outline.empty() ? convex_hull(p.outline) : p.outline;
    if (o.empty())
      for (int i = 0; i < kDiscSides; ++i) {
        // The polygon round the disc, so that the peer's disc is never smaller than ours.
        const double a = 2 * kPi * i / kDiscSides, r = p.r / std::cos(kPi / kDiscSides);
        o.push_back({p.cx + r * std::cos(a), p.cy + r * std::sin(a)});
      }
    for (int q = 0; q < p.quantity; ++q) {
      outlines.push_back(o);
      areas.push_back(p.area());
      kinds.push_back(&p);
    }
  }
  const vn::bench::PeerPlacement r =
      vn::bench::NestWithLibnest2d(outlines, kSheetW, kSheetH, kGap, turns);
  Outcome out;
  out.seconds = r.seconds;
  out.placed = static_cast<int>(r.placed.size());
  std::vector<BPolygon> placed;
  std::vector<double> placed_areas;
  for (std::size_t i = 0; i < r.placed.size(); ++i) {
    const std::size_t k = static_cast<std::size_t>(r.placed[i]);
    const vn::bench::PeerPose& pose = r.poses[i];
    placed.push_back(placed_outline(*kinds[k], {pose.turn, {0, 0}, {pose.dx, pose.dy}}));
    placed_areas.push_back(areas[k]);
  }
  out.checked = check_placements(placed, placed_areas);
  return out;
}

void BM_NestAgainstLibnest2d(benchmark::State& state) {
  const bool quarter = state.range(0) == 90;
  const char* step = quarter ? "90" : "180";
  const std::vector<double> turns =
      quarter ? std::vector<double>{0, 90, 180, 270} : std::vector<double>{0, 180};
  vn::bench::ReportLoad(state);
  std::vector<double> use_ratio, placed_ratio, ours_s, peer_s, ours_use, peer_use;
  std::vector<double> hull_s, hull_use, best_use_ratio, best_placed_ratio;
  int hull_placed = 0, hull_invalid = 0, best_placed = 0;
  int ours_placed = 0, peer_placed = 0, total = 0;
  int ours_overlaps = 0, peer_overlaps = 0, ours_short = 0, peer_short = 0, peer_all = 0;
  for (auto _ : state) {
    for (unsigned seed = 1; seed <= kSets; ++seed) {
      const std::vector<Part> parts = make_parts(seed);
      for (const Part& p : parts) total += p.quantity;
      Outcome ours, peer, hull;
      const auto t = vn::bench::Alternate(kRounds, {
                                                       [&] {
                                                         ours = run_ours(parts, step);
                                                         return ours.seconds;
                                                       },
                                                       [&] {
                                                         peer = run_peer(parts, turns);
                                                         return peer.seconds;
                                                       },
                                                       [&] {
                                                         hull = run_peer(parts, turns, true);
                                                         return hull.seconds;
                                                       },
                                                   });
      if (ours.placed != ours.reported) {
        state.SkipWithError("the columns placed differ from the count the run reports");
        return;
      }
      ours_s.insert(ours_s.end(), t[0].begin(), t[0].end());
      peer_s.insert(peer_s.end(), t[1].begin(), t[1].end());
      hull_s.insert(hull_s.end(), t[2].begin(), t[2].end());
      const double sheet = kSheetW * kSheetH;
      const Checked& a = ours.checked;
      const Checked& b = peer.checked;
      const Checked& c = hull.checked;
      // The peer's best of its two runs by valid use, for the ratio ours is held to.
      const Checked& best = c.area > b.area ? c : b;
      hull_use.push_back(c.area / sheet);
      best_use_ratio.push_back(best.area > 0 ? a.area / best.area : 0);
      best_placed_ratio.push_back(best.valid > 0 ? double(a.valid) / best.valid : 0);
      hull_placed += c.valid;
      hull_invalid += c.overlapping + c.outside;
      best_placed += best.valid;
      std::printf("seed %u, turns %s, peer given convex hulls: valid use %.3f, valid placed %d "
                  "(overlapping %d, off the sheet %d), %.3f s\n",
                  seed, step, c.area / sheet, c.valid, c.overlapping, c.outside,
                  vn::bench::Median(t[2]));
      ours_use.push_back(a.area / sheet);
      peer_use.push_back(b.area / sheet);
      use_ratio.push_back(b.area > 0 ? a.area / b.area : 0);
      placed_ratio.push_back(b.valid > 0 ? double(a.valid) / b.valid : 0);
      ours_placed += a.valid;
      peer_placed += b.valid;
      peer_all += peer.placed;
      ours_overlaps += a.overlapping + a.outside;
      peer_overlaps += b.overlapping + b.outside;
      ours_short += a.short_of_gap;
      peer_short += b.short_of_gap;
      std::printf(
          "seed %u, turns %s: valid use %.3f / %.3f, valid placed %d / %d (overlapping %d / %d, "
          "off the sheet %d / %d, short of the gap %d / %d), %.3f s / %.3f s\n",
          seed, step, a.area / sheet, b.area / sheet, a.valid, b.valid, a.overlapping,
          b.overlapping, a.outside, b.outside, a.short_of_gap, b.short_of_gap,
          vn::bench::Median(t[0]), vn::bench::Median(t[1]));
    }
  }
  state.counters["parts"] = total;
  // The uses over the sets, each with its lowest and highest.
  vn::bench::Report(state, "use_ours", vn::bench::Spread(ours_use));
  vn::bench::Report(state, "use_peer", vn::bench::Spread(peer_use));
  vn::bench::Report(state, "use_ratio", vn::bench::Spread(use_ratio));
  state.counters["placed_ours"] = ours_placed;
  state.counters["placed_peer"] = peer_placed;
  state.counters["placed_peer_all"] = peer_all;
  state.counters["invalid_ours"] = ours_overlaps;
  state.counters["invalid_peer"] = peer_overlaps;
  state.counters["short_gap_ours"] = ours_short;
  state.counters["short_gap_peer"] = peer_short;
  state.counters["placed_ratio"] = vn::bench::Median(placed_ratio);
  auto ms = [](std::vector<double> v) {
    for (double& x : v) x *= 1000;
    return vn::bench::Spread(v);
  };
  vn::bench::Report(state, "time_ours_ms", ms(ours_s));
  vn::bench::Report(state, "time_peer_ms", ms(peer_s));
  vn::bench::Report(state, "time_ratio", vn::bench::RatioOf(ours_s, peer_s));
  // The peer given convex hulls of the concave parts, and the best of its two runs per set.
  vn::bench::Report(state, "use_peer_hulls", vn::bench::Spread(hull_use));
  state.counters["placed_peer_hulls"] = hull_placed;
  state.counters["invalid_peer_hulls"] = hull_invalid;
  vn::bench::Report(state, "time_peer_hulls_ms", ms(hull_s));
  vn::bench::Report(state, "time_ratio_hulls", vn::bench::RatioOf(ours_s, hull_s));
  state.counters["placed_peer_best"] = best_placed;
  vn::bench::Report(state, "use_ratio_best", vn::bench::Spread(best_use_ratio));
  state.counters["placed_ratio_best"] = vn::bench::Median(best_placed_ratio);
}
BENCHMARK(BM_NestAgainstLibnest2d)->Arg(180)->Arg(90)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
