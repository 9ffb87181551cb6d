// The side of the kerf in the programs of every pattern part, read from the program text and
// played by the independent back-plot: along every cut with compensation, the side the kerf is
// taken on is scrap and the other side is the part. Scrap and part are told from the cut
// outlines the back-plot plays (inside an odd number of closed outlines is the part), for the
// tab washer's open bore from the washer's own sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kernel/vec.h"
#include "nc/peer_harness.h"
#include "pattern/dialog_harness.h"
#include "pattern/form3.h"
#include "pattern/jig_washer_ring.h"
#include "pattern/pattern_figures.h"
#include "pattern/plate_figures.h"

namespace vn::test::pattern_kerf_test {
namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;

// The compensation word of each cut in the order the program plays it, sub-programs in their
// calls' places: "G41", "G42" or "" (a cut without compensation, such as a marking line). A cut
// is the run of motion blocks between two rapid moves.
std::vector<std::string> compensation_in_play_order(const std::vector<std::string>& lines) {
  std::map<std::string, std::vector<std::string>> subs;
  std::vector<std::string> main;
  std::vector<std::string>* into = &main;
  bool in_sub = false, main_ended = false;
  for (const std::string& l : lines) {
    if (!main_ended) {
      main.push_back(l);
      if (l == "M30" || l == "M99") main_ended = true;
      continue;
    }
    if (l.size() > 1 && l[0] == 'N' && std::isdigit(static_cast<unsigned char>(l[1]))) {
      into = &subs[l.substr(1)];
      in_sub = true;
      continue;
    }
    if (in_sub && l == "M99") in_sub = false;
    else if (in_sub) into->push_back(l);
  }
  std::vector<std::string> runs;
  bool motion = false;
  std::string comp;
  const auto close = [&] {
    if (motion) runs.push_back(comp);
    motion = false;
    comp.clear();
  };
  std::function<void(const std::vector<std::string>&)> walk = [&](const std::vector<std::string>& ls) {
    for (const std::string& l : ls) {
      if (l.rfind("M98H", 0) == 0) {
        walk(subs[l.substr(4)]);
        continue;
      }
      if (l.rfind("G00", 0) == 0) {
        close();
        continue;
      }
      const bool moves = l.rfind("G01", 0) == 0 || l.rfind("G02", 0) == 0 ||
                         l.rfind("G03", 0) == 0 || l.rfind("G09G01", 0) == 0;
      if (!moves) continue;
      motion = true;
      if (l.find("G41") != std::string::npos) comp = "G41";
      if (l.find("G42") != std::string::npos) comp = "G42";
    }
  };
  walk(main);
  close();
  return runs;
}

// The points along a move, arcs in steps of at most a quarter degree.
std::vector<Vec2> points_of(const Move& m) {
  std::vector<Vec2> out{{m.x1, m.y1}};
  if (m.arc()) {
    const double r = std::hypot(m.x1 - m.cx, m.y1 - m.cy);
    const double a1 = std::atan2(m.y1 - m.cy, m.x1 - m.cx);
    double sweep = std::atan2(m.y2 - m.cy, m.x2 - m.cx) - a1;
    if (m.motion == "G3") {
      while (sweep <= 1e-12) sweep += 2 * kPi;
    } else {
      while (sweep >= -1e-12) sweep -= 2 * kPi;
    }
    const int n = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 720))));
    for (int i = 1; i < n; ++i) {
      const double a = a1 + sweep * i / n;
      out.push_back({m.cx + r * std::cos(a), m.cy + r * std::sin(a)});
    }
  }
  out.push_back({m.x2, m.y2});
  return out;
}

// A point of a move at the fraction t of its way, and its direction of travel there.
void along(const Move& m, double t, Vec2& p, Vec2& dir) {
  if (!m.arc()) {
    p = {m.x1 + (m.x2 - m.x1) * t, m.y1 + (m.y2 - m.y1) * t};
    const double l = std::hypot(m.x2 - m.x1, m.y2 - m.y1);
    dir = {(m.x2 - m.x1) / l, (m.y2 - m.y1) / l};
    return;
  }
  const std::vector<Vec2> pts = points_of(m);
  const std::size_t i = std::min(pts.size() - 2, static_cast<std::size_t>(t * (pts.size() - 1)));
  p = {(pts[i].x + pts[i + 1].x) / 2, (pts[i].y + pts[i + 1].y) / 2};
  const double l = std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
  dir = {(pts[i + 1].x - pts[i].x) / l, (pts[i + 1].y - pts[i].y) / l};
}

bool inside(const std::vector<Vec2>& poly, Vec2 p) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

struct Cut {
  std::string comp;
  std::vector<Move> moves;
};

struct Verdict {
  int checked = 0;             // sample points with the part on one side and scrap on the other
  std::vector<std::string> wrong;  // where the kerf is taken on the part
};

// Plays the program and judges every cut with compensation. `scrap_too` marks scrap that no
// closed outline bounds.
Verdict judge(const fs::path& file, const std::vector<std::string>& lines,
              const std::function<bool(Vec2)>& scrap_too) {
  WriteProgram(file, lines);
  const std::vector<Move> moves = PeerMoves(file);
  std::vector<Cut> cuts;
  for (const Move& m : moves) {
    if (m.motion == "G0") {
      if (!cuts.empty() && !cuts.back().moves.empty()) cuts.push_back({});
      continue;
    }
    if (std::hypot(m.x2 - m.x1, m.y2 - m.y1) < 1e-9 && !m.arc()) continue;
    if (cuts.empty()) cuts.push_back({});
    cuts.back().moves.push_back(m);
  }
  if (!cuts.empty() && cuts.back().moves.empty()) cuts.pop_back();
  const std::vector<std::string> comps = compensation_in_play_order(lines);
  Verdict v;
  if (comps.size() != cuts.size()) {
    v.wrong.push_back("the program has " + std::to_string(comps.size()) +
                      " cuts, the back-plot plays " + std::to_string(cuts.size()));
    return v;
  }
  // The closed outlines: a cut that comes back to where its lead-in ended.
  std::vector<std::vector<Vec2>> closed;
  for (Cut& c : cuts) {
    c.comp = comps[&c - cuts.data()];
    const Move& first = c.moves.front();
    const Move& last = c.moves.back();
    const bool from_lead_in = std::hypot(last.x2 - first.x2, last.y2 - first.y2) < 1e-3;
    const bool from_start = std::hypot(last.x2 - first.x1, last.y2 - first.y1) < 1e-3;
    if (!from_lead_in && !from_start) continue;
    std::vector<Vec2> poly;
    for (std::size_t i = from_lead_in && !from_start ? 1 : 0; i < c.moves.size(); ++i)
      for (const Vec2 p : points_of(c.moves[i])) poly.push_back(p);
    closed.push_back(poly);
  }
  const auto part = [&](Vec2 p) {
    int n = 0;
    for (const std::vector<Vec2>& poly : closed) n += inside(poly, p) ? 1 : 0;
    return n % 2 == 1 && !scrap_too(p);
  };
  const double probe = 0.05;
  for (std::size_t k = 0; k < cuts.size(); ++k) {
    const Cut& c = cuts[k];
    if (c.comp.empty()) continue;
    for (std::size_t i = 0; i < c.moves.size(); ++i)
      for (const double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        Vec2 p, dir;
        along(c.moves[i], t, p, dir);
        const Vec2 left{-dir.y, dir.x};
        const double s = c.comp == "G41" ? 1 : -1;
        const bool kerf_part = part({p.x + s * probe * left.x, p.y + s * probe * left.y});
        const bool other_part = part({p.x - s * probe * left.x, p.y - s * probe * left.y});
        if (kerf_part == other_part) continue;  // a lead-in in the scrap, or a slit in the part
        ++v.checked;
        if (kerf_part)
          v.wrong.push_back("cut " + std::to_string(k + 1) + " (" + c.comp + ") move " +
                            std::to_string(i + 1) + " at " + std::to_string(p.x) + ", " +
                            std::to_string(p.y));
      }
  }
  return v;
}

bool no_more_scrap(Vec2) { return false; }

class PatternKerf : public PatternDialogHarness {
 protected:
  void SetUp() override {
    f.NcSetsudanSokudo[0] = 1000;
    f.NcSetsudanSokudo[1] = 6000;
    f.NcKegakiSokudo = 4000;
  }
  // Builds a part in the open dialog and judges its program.
  void Expect(const char* name, const std::function<void(Form3&)>& build,
              const std::function<bool(Vec2)>& scrap_too = no_more_scrap) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines;
    open([&](Form3& d) {
      d.w->mnuview->Click();
      build(d);
      ASSERT_GT(d.PatPathKazu, 0);
      lines = PatNcProgram(f, d);
    });
    const Verdict v = judge(w.home.path() / "part.NC", lines, scrap_too);
    EXPECT_GE(v.checked, 10);
    for (const std::string& where : v.wrong) ADD_FAILURE() << name << ": kerf on the part at " << where;
  }
};

TEST_F(PatternKerf, EveryCutOfEveryPatternPartTakesItsKerfFromTheScrap) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  Expect("divided ring with slots", [](Form3& d) {
    BunkatuEnSakusei(d, 2, 15, 30, 400, 60, 500, 300, 100, 50, 0, 0, 0);
  });
  Expect("divided ring with slots and rounded corners", [](Form3& d) {
    BunkatuEnSakusei(d, 3, 10, 20, 400, 60, 500, 300, 60, 30, 0, 0, 30);
  });
  Expect("divided ring with round holes and tabs", [](Form3& d) {
    BunkatuEnSakusei(d, 3, 10, 20, 400, 60, 500, 300, 40, 40, -20, -20, 0);
  });
  Expect("divided ring set back on the right, tabbed on the left", [](Form3& d) {
    BunkatuEnSakusei(d, 2, 15, 30, 400, 60, 500, 300, 8, 8, -10, 5, 0);
  });
  // The bore is an open arc: the disc inside it is scrap, but for the tongue reaching into it
  // (its free end at 2 + 60 - 25 - 15 - 0.4).
  const double bore = 25, tongue = 5, tip = 21.6;
  const auto washer_bore = [=](Vec2 p) {
    return std::hypot(p.x, p.y) < bore && !(std::fabs(p.y) < tongue && p.x > tip);
  };
  Expect("tab washer with teeth", [](Form3& d) {
    double a = 100;
    KikuzaganeSakusei(d, a, 80, 50, 60, 10, 10, 0, 4, 15, 2);
  }, washer_bore);
  Expect("tab washer without teeth", [](Form3& d) {
    double a = 100;
    KikuzaganeSakusei(d, a, 80, 50, 60, 10, 10, 0, 0, 15, 2);
  }, washer_bore);
  Expect("flange with a centre hole and bolt holes", [](Form3& d) {
    d.SubPitchX[1] = 350, d.PatSubXNagasa[1] = 30, d.PatSubYNagasa[1] = 30;
    d.SubKakudo[1] = kPi / 4, d.RetuC[1] = 4, d.PatSubShurui[1] = 1;
    d.PatSubKazu = 1;
    FuranjiZukeiSakusei(d, 500, 200, 1);
  });
  Expect("stop plate with a slot, round holes and square holes", [](Form3& d) {
    const struct {
      double kind, x, y, pitch_x, pitch_y, k, s, r, cols, rows;
    } rows[] = {{1, 100, 50, 250, 100, 100, 50, 0, 2, 1},
                {1, 60, 150, 100, 0, 20, 20, 0, 4, 1},
                {2, 120, 100, 0, 0, 40, 30, 0, 1, 1},
                {2, 380, 100, 0, 0, 40, 30, 6, 1, 1}};
    int r = 0;
    for (const auto& row : rows) {
      ++r;
      d.PatSubShurui[r] = row.kind, d.SubX[r] = row.x, d.SubY[r] = row.y;
      d.SubPitchX[r] = row.pitch_x, d.SubPitchY[r] = row.pitch_y;
      d.PatSubXNagasa[r] = row.k, d.PatSubYNagasa[r] = row.s, d.PatSubKadoR[r] = row.r;
      d.RetuC[r] = row.cols, d.RetuF[r] = row.rows;
    }
    d.PatSubKazu = r;
    for (std::size_t i = 0; i < 4; ++i) d.RetuR[i] = 10;
    MawariZukeiSakusei(d, 500, 200, d.PatSubKazu, {false, true, false, true});
  });
  Expect("shim with notches", [](Form3& d) { d.w->menu_items["mnushim"]->Click(); });
  Expect("shim 2", [](Form3& d) { d.w->menu_items["menushim2"]->Click(); });
  Expect("pipe receiving jig", [](Form3& d) { d.w->menu_items["menujig"]->Click(); });
  Expect("R shape", [](Form3& d) { d.w->menu_items["mnurkata"]->Click(); });
  Expect("strap with R stops", [](Form3& d) { d.w->menu_items["mnurkata2"]->Click(); });
}

}  // namespace
}  // namespace vn::test::pattern_kerf_test
