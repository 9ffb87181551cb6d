// The branch pipe meeting a main pipe and the hole it cuts there: the dialog's shared set-up and
// its two checks, and both patterns measured against a 3D model of the two cylinders written
// here: every generator of the branch is intersected with the main pipe's surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "develop/dialog/form2.h"
#include "develop/kind_table.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::branch_pipe_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kGreen = 0x00FF00;
constexpr std::int32_t kMagenta = 0xFF00FF;
constexpr double kTol = 1e-9;

// ---- the two cylinders

// One connection: the main pipe (axis along x, up z) and the branch at angle a from it,
// its axis through (0, e, 0).
struct Pipes {
  double sd = 100, d = 200;
  double a = 90;  // degrees
  double e = 0;
  double g = 300;    // branch length from its axis point level with the main axis
  double hhw = 400;  // from that point to the main pipe's end edge
  double tm = 0, t = 0;
  int n = 24;
  int basis = 44;
  double kei = 0;
  int contact = 1;  // the kind's own option, 1..4

  double rad() const { return a * kPiTrue / 180; }
  P3 u() const { return {std::cos(rad()), 0, std::sin(rad())}; }
  // Generator theta of the branch surface of radius rho: its point in the plane square to the
  // axis through the axis point, and the direction u.
  P3 foot(double rho, double theta) const {
    const P3 across{std::sin(rad()), 0, -std::cos(rad())};
    return P3{0, e, 0} + across * (rho * std::cos(theta)) + P3{0, 1, 0} * (rho * std::sin(theta));
  }
  // How far along u from the foot the generator meets the upper half of the main surface of
  // radius p; a generator that passes beside it is cut where it crosses the main axis's level.
  double meeting(P3 foot, double p) const {
    const Cylinder main{{0, 0, 0}, {1, 0, 0}, p};
    const std::vector<double> ts = LineCylinder(foot, u(), main);
    if (ts.empty()) return -foot.z / u().z;
    return *std::max_element(ts.begin(), ts.end());
  }
};

std::string text_of(double v) { return FormatGeneral(v); }

// Runs one kind through the dialog: every box typed but the division count, which is put in
// as it stands, so that counts the box would adjust on leaving reach the check.
void develop(Scenario& s, const Pipes& c, bool hole) {
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("menusoukan");
    Form2Window& w = u.window();
    u.type(kBoxSD, text_of(c.sd));
    u.type(kBoxD, text_of(c.d));
    u.type(kBoxH, text_of(c.hhw));
    u.type(kBoxU1, text_of(c.a));
    u.type(kBoxU2, text_of(c.g));
    u.type(kBoxS1, text_of(c.e));
    u.type(kBoxS2, text_of(c.tm));
    u.type(kBoxT, text_of(c.t));
    u.type(kBoxEt, text_of(c.kei));
    w.TXTBUN->SetText(std::to_string(c.n));
    auto choose = [&](const char* name) {
      OptionButton* o = w.option(name);
      u.focus(o);
      Events::RunModal([&] { o->Press(); });
    };
    if (c.basis == 55) choose("opt55");
    const char* branch[] = {"optoo", "optoio", "optio", "optiio"};
    const char* main[] = {"Option1", "Option2", "Option3", "Option4"};
    choose(hole ? main[c.contact - 1] : branch[c.contact - 1]);
    u.press(hole ? "cmdsoukanana" : "cmdsoukan");
    if (w.form.Visible()) {
      ADD_FAILURE() << "the check refused the case, focus in " << u.focused();
      u.close();
    }
  });
}

// ---- reading a chain of three-point arcs back

struct Element {
  bool arc;
  double x1, y1, x2, y2;
  double cx = 0, cy = 0, r = 0;
};

std::vector<Element> elements_of(const Pattern& p, size_t skip_lines) {
  std::vector<Element> out;
  for (size_t i = skip_lines; i < p.lines.size(); ++i) {
    const PatternLine& l = p.lines[i];
    out.push_back({false, l.x1, l.y1, l.x2, l.y2});
  }
  for (const PatternArc& a : p.arcs) out.push_back({true, a.sx, a.sy, a.ex, a.ey, a.cx, a.cy, a.r});
  return out;
}

bool near(double x1, double y1, double x2, double y2, double tol) {
  return std::abs(x1 - x2) <= tol && std::abs(y1 - y2) <= tol;
}

// Checks that the chain through the points is stored as one element per pair of steps, each
// from point 2k to point 2k + 2 and, where it is an arc, through point 2k + 1.
void expect_chain(const std::vector<Element>& chain, const std::vector<P3>& pts, double tol) {
  const size_t m = pts.size() - 1;
  ASSERT_EQ(chain.size(), m / 2);
  for (size_t k = 0; k + 2 <= m; k += 2) {
    const P3 a = pts[k], mid = pts[k + 1], b = pts[k + 2];
    const Element* found = nullptr;
    for (const Element& e : chain) {
      if ((near(e.x1, e.y1, a.x, a.y, tol) && near(e.x2, e.y2, b.x, b.y, tol)) ||
          (near(e.x1, e.y1, b.x, b.y, tol) && near(e.x2, e.y2, a.x, a.y, tol))) {
        found = &e;
        break;
      }
    }
    ASSERT_NE(found, nullptr) << "no element from point " << k << " (" << a.x << ", " << a.y
                              << ") to (" << b.x << ", " << b.y << ")";
    if (found->arc) {
      EXPECT_NEAR(std::hypot(mid.x - found->cx, mid.y - found->cy), found->r, tol)
          << "point " << k + 1;
    }
  }
}

// ---- the branch pipe

// The developed points (i x L / M, Z(i)) from the model.
std::vector<P3> branch_points(const Pipes& c) {
  const int m = 2 * c.n;
  const double t = static_cast<float>(c.t);
  const double dd = c.basis == 55 ? c.kei : c.sd - t;
  const double width = kPiTrue * dd;
  const double ro = c.sd / 2, ri = c.sd / 2 - t;
  const double p = c.contact >= 3 ? c.d / 2 - c.tm : c.d / 2;
  std::vector<P3> pts;
  for (int i = 0; i <= m; ++i) {
    const double theta = 2 * kPiTrue * i / m;
    double z = c.g - c.meeting(c.foot(ro, theta), p);
    if (c.contact == 2 || c.contact == 4) z = std::min(z, c.g - c.meeting(c.foot(ri, theta), p));
    pts.push_back({width * i / m, z, 0});
  }
  return pts;
}

void expect_closed(Form1& f, std::int32_t colour, int elements) {
  const TracedOutline t = TraceOutline(f, colour);
  EXPECT_TRUE(t.closed) << "colour " << colour;
  EXPECT_EQ(t.elements, elements) << "colour " << colour;
}

TEST(BranchPipe, EveryGeneratorIsCutWhereItMeetsTheMainPipe) {
  std::vector<Pipes> cases;
  auto add = [&](auto edit) {
    Pipes c;
    edit(c);
    cases.push_back(c);
  };
  add([](Pipes& c) { c.tm = 3.2, c.t = 3.2; });
  add([](Pipes& c) { c.a = 60, c.tm = 3.2, c.t = 3.2, c.n = 12; });
  add([](Pipes& c) { c.a = 120, c.tm = 3.2, c.t = 3.2, c.contact = 2; });
  add([](Pipes& c) { c.a = 60, c.e = 20, c.tm = 20, c.t = 12, c.contact = 3; });
  add([](Pipes& c) { c.a = 60, c.e = -20, c.tm = 20, c.t = 12, c.contact = 4, c.n = 48; });
  add([](Pipes& c) { c.e = 70, c.tm = 6, c.t = 6; });  // e + ro > Po: some generators miss
  add([](Pipes& c) { c.a = 120, c.e = -70, c.t = 8, c.contact = 2, c.basis = 55, c.kei = 150; });
  add([](Pipes& c) { c.sd = 200, c.t = 4; });  // as wide as the main pipe
  add([](Pipes& c) { c.sd = 200, c.a = 60, c.tm = 50, c.t = 40, c.contact = 4; });
  add([](Pipes& c) { c.a = 60, c.e = 20, c.t = 0.5, c.contact = 2, c.basis = 55, c.kei = 99; });
  add([](Pipes& c) { c.a = 75, c.e = 10, c.tm = 2, c.t = 2.3, c.contact = 1, c.n = 450; });
  for (const Pipes& c : cases) {
    SCOPED_TRACE("A " + text_of(c.a) + " e " + text_of(c.e) + " SD " + text_of(c.sd) + " option " +
                 std::to_string(c.contact) + " basis " + std::to_string(c.basis) + " N " +
                 std::to_string(c.n));
    Scenario s;
    develop(s, c, false);
    Form1& f = *s.f;
    std::string where;
    EXPECT_TRUE(AllFinite(f, &where)) << where;
    const std::vector<P3> pts = branch_points(c);
    const double width = pts.back().x;
    const Pattern outline = PatternOf(f, kYellow);
    ASSERT_GE(outline.lines.size(), 3u);
    // The end generators and the far end, the pattern's full width.
    EXPECT_NEAR(outline.lines[0].x1, 0, kTol);
    EXPECT_NEAR(std::abs(outline.lines[0].y2 - outline.lines[0].y1), std::abs(pts[0].y), kTol);
    EXPECT_NEAR(outline.lines[1].x1, width, kTol);
    EXPECT_NEAR(std::abs(outline.lines[1].y2 - outline.lines[1].y1), std::abs(pts.back().y), kTol);
    EXPECT_NEAR(outline.lines[2].x2 - outline.lines[2].x1, width, kTol);
    expect_chain(elements_of(outline, 3), pts, kTol);
    // The marking lines at a quarter, half and three quarters round.
    const Pattern marks = PatternOf(f, kMagenta);
    ASSERT_EQ(marks.lines.size(), 3u);
    for (int q = 1; q <= 3; ++q) {
      const PatternLine& l = marks.lines[q - 1];
      EXPECT_NEAR(l.x1, width * q / 4, kTol);
      EXPECT_NEAR(l.y1 + l.y2, pts[q * c.n / 2].y, kTol);  // one end on the far end
    }
    expect_closed(f, kYellow, c.n + 3);
  }
}

TEST(BranchPipe, AtRightAnglesWithoutEccentricityItIsTheTee) {
  Pipes c;
  c.sd = 120, c.d = 300, c.n = 48;
  Scenario s;
  develop(s, c, false);
  const double po = c.d / 2, ro = c.sd / 2, dd = c.sd;
  std::vector<P3> tee;
  for (int i = 0; i <= 2 * c.n; ++i) {
    const double theta = kPiTrue * i / c.n, sn = std::sin(theta);
    tee.push_back({kPiTrue * dd * i / (2 * c.n), c.g - std::sqrt(po * po - ro * ro * sn * sn), 0});
  }
  expect_chain(elements_of(PatternOf(*s.f, kYellow), 3), tee, kTol);
}

TEST(BranchPipe, WithoutAWallTheShortestGeneratorIsTheOuterOne) {
  for (int contact : {1, 3}) {
    Pipes outer;
    outer.a = 60, outer.e = 15, outer.tm = 10, outer.contact = contact;
    Pipes shortest = outer;
    shortest.contact = contact + 1;
    Scenario a, b;
    develop(a, outer, false);
    develop(b, shortest, false);
    const Pattern pa = PatternOf(*a.f, kYellow), pb = PatternOf(*b.f, kYellow);
    ASSERT_EQ(pa.arcs.size(), pb.arcs.size());
    for (size_t i = 0; i < pa.arcs.size(); ++i) {
      EXPECT_EQ(pa.arcs[i].sx, pb.arcs[i].sx);
      EXPECT_EQ(pa.arcs[i].sy, pb.arcs[i].sy);
      EXPECT_EQ(pa.arcs[i].r, pb.arcs[i].r);
    }
  }
}

// ---- the hole in the main pipe

// The hole points unrolled on the developed diameter Dn: round the pipe from the branch axis's
// contact point (x towards -y), along the pipe from it (y towards -a), both shifted by the
// distance between the contact surface's and the developed surface's contact points.
struct Hole {
  std::vector<P3> pts;
  double dn = 0, shift = 0, end = 0, s0 = 0;
};

Hole hole_points(const Pipes& c) {
  Hole h;
  const int m = 2 * c.n;
  const double t = static_cast<float>(c.t);
  h.dn = c.basis == 55 ? c.kei : c.d - c.tm;
  const double rho = c.contact >= 3 ? c.sd / 2 - t : c.sd / 2;
  const double p = c.contact == 2 || c.contact == 4 ? c.d / 2 - c.tm : c.d / 2;
  const P3 axis_point{0, c.e, 0};
  const P3 contact = axis_point + c.u() * c.meeting(axis_point, p);
  const double phi0 = std::atan2(contact.y, contact.z);
  // Where the branch axis meets the developed surface, measured along the main axis.
  const double zn = std::sqrt(std::max(h.dn * h.dn / 4 - c.e * c.e, 0.0));
  const double a_dev = zn / std::tan(c.rad());
  h.shift = a_dev - contact.x;
  h.end = c.hhw - a_dev;
  h.s0 = phi0 * h.dn / 2;
  for (int i = 0; i <= m; ++i) {
    const P3 foot = c.foot(rho, 2 * kPiTrue * i / m);
    const P3 q = foot + c.u() * c.meeting(foot, p);
    const double phi = std::atan2(q.y, q.z);
    h.pts.push_back({(phi0 - phi) * h.dn / 2, h.shift + (contact.x - q.x), 0});
  }
  return h;
}

void expect_hole(Form1& f, const Pipes& c) {
  std::string where;
  EXPECT_TRUE(AllFinite(f, &where)) << where;
  const Hole h = hole_points(c);
  expect_chain(elements_of(PatternOf(f, kGreen), 0), h.pts, kTol);
  // The main pipe's outline: from its end edge to half as far again beyond the hole's centre
  // as the hole reaches, seamed on its bottom line half the developed girth either side of the
  // top line.
  const Pattern pipe = PatternOf(f, kYellow);
  ASSERT_EQ(pipe.lines.size(), 4u);
  const double width = kPiTrue * h.dn,
               top = 1.5 * (c.sd / 2 - (c.contact >= 3 ? c.t : 0)) / std::sin(c.rad());
  double xl = 1e300, xr = -1e300, yb = 1e300, yt = -1e300;
  for (const PatternLine& l : pipe.lines) {
    xl = std::min({xl, l.x1, l.x2}), xr = std::max({xr, l.x1, l.x2});
    yb = std::min({yb, l.y1, l.y2}), yt = std::max({yt, l.y1, l.y2});
  }
  EXPECT_NEAR(xr - xl, width, kTol);
  EXPECT_NEAR((xl + xr) / 2, h.s0, kTol);
  EXPECT_NEAR(yb, -h.end, kTol);
  EXPECT_NEAR(yt, top, 1e-6);  // the branch radius in single precision
  // The hole's centre lines and the pipe's own two, as centre lines.
  const Pattern marks = PatternOf(f, kMagenta);
  ASSERT_EQ(marks.lines.size(), 4u);
  EXPECT_EQ(marks.lines[0].line_type, 0);
  EXPECT_EQ(marks.lines[1].line_type, 0);
  EXPECT_NEAR(marks.lines[1].y1, h.shift, kTol);
  EXPECT_NEAR(marks.lines[1].x1, h.pts[c.n / 2].x - 10, kTol);
  EXPECT_NEAR(marks.lines[1].x2, h.pts[3 * c.n / 2].x + 10, kTol);
  EXPECT_EQ(marks.lines[2].line_type, 3);
  EXPECT_NEAR(marks.lines[2].x1, h.s0, kTol);
  EXPECT_EQ(marks.lines[3].line_type, 3);
  EXPECT_NEAR(marks.lines[3].x2 - marks.lines[3].x1, width, kTol);
  expect_closed(f, kGreen, c.n);
  expect_closed(f, kYellow, 4);
}

TEST(MainPipeHole, EveryHolePointIsWhereAGeneratorMeetsTheMainPipeUnrolled) {
  std::vector<Pipes> cases;
  auto add = [&](auto edit) {
    Pipes c;
    edit(c);
    cases.push_back(c);
  };
  add([](Pipes&) {});
  add([](Pipes& c) { c.a = 60, c.e = 20; });
  add([](Pipes& c) { c.a = 120, c.e = -20, c.contact = 2, c.n = 12; });
  add([](Pipes& c) { c.a = 60, c.e = 70, c.t = 6, c.contact = 3; });  // e + ro > Po
  add([](Pipes& c) { c.a = 90, c.e = -20, c.t = 12, c.contact = 4, c.n = 48; });
  add([](Pipes& c) { c.sd = 200, c.a = 60; });
  add([](Pipes& c) { c.a = 45, c.e = 30, c.t = 2.3, c.n = 450; });
  for (const Pipes& c : cases) {
    SCOPED_TRACE("A " + text_of(c.a) + " e " + text_of(c.e) + " SD " + text_of(c.sd) + " option " +
                 std::to_string(c.contact) + " N " + std::to_string(c.n));
    Scenario s;
    develop(s, c, true);
    expect_hole(*s.f, c);
  }
}

TEST(MainPipeHole, AWallMovesTheHoleOntoTheDevelopedDiameter) {
  std::vector<Pipes> cases;
  for (int contact = 1; contact <= 4; ++contact) {
    Pipes c;
    c.a = 60, c.e = 25, c.tm = 12, c.t = 6, c.contact = contact;
    cases.push_back(c);
  }
  Pipes typed;
  typed.a = 120, typed.e = -15, typed.tm = 9, typed.basis = 55, typed.kei = 230;
  cases.push_back(typed);
  for (const Pipes& c : cases) {
    SCOPED_TRACE("option " + std::to_string(c.contact) + " basis " + std::to_string(c.basis));
    Scenario s;
    develop(s, c, true);
    expect_hole(*s.f, c);
  }
}

TEST(MainPipeHole, ABranchAsWideAsTheMainPipeReachesAQuarterRoundEachSide) {
  Pipes c;
  c.sd = 200, c.tm = 10, c.n = 48;
  Scenario s;
  develop(s, c, true);
  double lo = 1e300, hi = -1e300;
  for (const auto& [x, y] : SampleOf(PatternOf(*s.f, kGreen)).points) {
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  const double dn = c.d - c.tm;
  EXPECT_NEAR(lo, -kPiTrue * dn / 4, kTol);
  EXPECT_NEAR(hi, kPiTrue * dn / 4, kTol);
}

TEST(MainPipeHole, AThinBranchCutsTheAreaOfItsObliqueSection) {
  for (double a : {90.0, 60.0}) {
    Pipes c;
    c.sd = 10, c.a = a, c.n = 48;
    Scenario s;
    develop(s, c, true);
    const TracedOutline t = TraceOutline(*s.f, kGreen);
    ASSERT_TRUE(t.closed);
    const double expected = kPiTrue * c.sd * c.sd / (4 * std::sin(c.rad()));
    EXPECT_NEAR(t.area / expected, 1, 0.01) << "A " << a;
  }
}

// ---- the set-up and the checks

TEST(BranchPipeDialog, TheFirstSetUpShowsOnlyTheAngleAndTheDevelopmentDiameter) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menusoukan");
    Form2Window& w = u.window();
    EXPECT_EQ(w.form.Caption(), "円筒相関");
    EXPECT_EQ(u.dialog().HyoujiSyurui, TenkaiSyurui::BranchPipe);
    for (int n = kBoxSD; n <= kBoxEt; ++n) {
      EXPECT_TRUE(w.box[n]->Visible()) << n;
      EXPECT_EQ(w.box[n]->Text(), n == kBoxU1 ? "90" : n == kBoxEt ? "0" : "") << n;
    }
    EXPECT_FALSE(w.txtr1->Visible());
    EXPECT_EQ(w.lbld->Caption(), "D   母管の直径");
    EXPECT_EQ(w.lbl[kBoxS2]->Caption(), "母管の板厚 ");
    for (const char* b : {"cmdsoukan", "cmdsoukanana", "Cmd3DSoukan"})
      EXPECT_TRUE(w.form.Find(b)->Visible()) << b;
    for (const char* fr : {"Frame1", "Frame2", "Frame7"}) EXPECT_TRUE(w.frames.at(fr)->Visible());
    EXPECT_EQ(u.focused(), "Txtsd");
    auto& rec = dynamic_cast<RecordingSurface&>(w.pct1->surface());
    std::vector<std::string> printed;
    for (const auto& t : rec.CallsOf("Print")) printed.push_back(t.text);
    EXPECT_EQ(printed,
              (std::vector<std::string>{"SD", "D", "H", "HHW", "U", "A", "外径寸法を入力せよ。　 ",
                                        "展開図は裏面である。", "始点は下部から"}));
    // The front view and the plan: six centre lines dash-dot, the main pipe in plan as one arc
    // of 342 degrees from the move's end, the labels' strokes cyan.
    int centre_lines = 0, moves = 0;
    for (const auto& l : rec.CallsOf("Line")) {
      if (l.draw_style == 3) ++centre_lines;
      if (l.color == 0x000000) ++moves;
    }
    EXPECT_EQ(centre_lines, 6);
    EXPECT_EQ(moves, 3);
    const auto arcs = rec.CallsOf("AngleArc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_FLOAT_EQ(arcs[0].args[3], 0);
    EXPECT_FLOAT_EQ(arcs[0].args[4], 342);
    // The empty division count passes its upper bound; the empty SD fails next.
    u.press("cmdsoukan");
    EXPECT_EQ(u.focused(), "Txtsd");
    EXPECT_TRUE(w.form.Visible());
    u.close();
  });
  EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::BranchPipe);
  EXPECT_EQ(s.f->TenkaiOK, 0);
  EXPECT_EQ(s.f->SenSaigo, 0);
}

struct Boxes {
  std::string sd = "100", d = "200", hhw = "400", a = "60", h = "300", e = "0", tm = "5", n = "24",
              t = "3", kei = "0";
};

// Puts the texts into the boxes as they stand (the boxes' own adjustments on leaving are not
// what is tested here) and presses the button; the focus afterwards, or "" when it passed.
std::string check(Scenario& s, const Boxes& b, const std::string& button) {
  std::string focus;
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("menusoukan");
    Form2Window& w = u.window();
    w.Txtsd->SetText(b.sd), w.txtd->SetText(b.d), w.txth->SetText(b.hhw);
    w.txtu1->SetText(b.a), w.txtu2->SetText(b.h), w.txts1->SetText(b.e);
    w.txts2->SetText(b.tm), w.TXTBUN->SetText(b.n), w.TxtT->SetText(b.t);
    w.txtet->SetText(b.kei);
    u.press(button);
    if (w.form.Visible()) {
      focus = u.focused();
      u.close();
    }
  });
  return focus;
}

// The generators of both kinds replaced by ones that only count their runs, so that a check
// shows what the main window runs after it.
int g_runs[4] = {};
class CountedRuns {
 public:
  CountedRuns() {
    saved_[0] = ReplaceTenkaiGenerator(TenkaiSyurui::BranchPipe, [](Form1&) { ++g_runs[2]; });
    saved_[1] = ReplaceTenkaiGenerator(TenkaiSyurui::BranchHole, [](Form1&) { ++g_runs[3]; });
  }
  ~CountedRuns() {
    ReplaceTenkaiGenerator(TenkaiSyurui::BranchPipe, saved_[0]);
    ReplaceTenkaiGenerator(TenkaiSyurui::BranchHole, saved_[1]);
  }

 private:
  TenkaiGenerator saved_[2] = {};
};

TEST(BranchPipeDialog, EachTestSendsTheFocusToItsBox) {
  CountedRuns counted;
  struct Case {
    const char* what;
    void (*edit)(Boxes&);
    const char* focus;  // "" when it passes
  };
  const Case cases[] = {
      {"as given", [](Boxes&) {}, ""},
      {"SD = D", [](Boxes& b) { b.sd = "200"; }, ""},
      {"SD above D", [](Boxes& b) { b.sd = "101", b.d = "100"; }, "Txtsd"},
      {"SD below 1", [](Boxes& b) { b.sd = "0.5"; }, "Txtsd"},
      {"D below 1", [](Boxes& b) { b.d = "0.5"; }, "txtd"},
      {"main wall D/2", [](Boxes& b) { b.tm = "100"; }, ""},
      {"main wall above D/2", [](Boxes& b) { b.tm = "100.001"; }, "txts2"},
      {"main wall negative", [](Boxes& b) { b.tm = "-1"; }, "txts2"},
      {"branch wall SD/2", [](Boxes& b) { b.t = "50"; }, ""},
      {"branch wall above SD/2", [](Boxes& b) { b.t = "50.01"; }, "TxtT"},
      {"branch wall negative", [](Boxes& b) { b.t = "-0.1"; }, "TxtT"},
      {"H 0.5", [](Boxes& b) { b.h = "0.5"; }, "txtu2"},
      {"HHW 0.5", [](Boxes& b) { b.hhw = "0.5"; }, "txth"},
      {"450 divisions", [](Boxes& b) { b.n = "450"; }, ""},
      {"451 divisions before D", [](Boxes& b) { b.n = "451", b.d = "0"; }, "TXTBUN"},
      {"11 divisions", [](Boxes& b) { b.n = "11"; }, "TXTBUN"},
      {"11 divisions after H", [](Boxes& b) { b.n = "11", b.h = "0"; }, "txtu2"},
      {"A 0", [](Boxes& b) { b.a = "0"; }, "txtu1"},
      {"A 0.001", [](Boxes& b) { b.a = "0.001"; }, ""},
      {"A 179.9", [](Boxes& b) { b.a = "179.9"; }, ""},
      {"A 180", [](Boxes& b) { b.a = "180"; }, "txtu1"},
      {"A 200", [](Boxes& b) { b.a = "200"; }, "txtu1"},
      {"A -0.1", [](Boxes& b) { b.a = "-0.1"; }, "txtu1"},
      {"A not a number", [](Boxes& b) { b.a = "x"; }, "txtu1"},
      {"eccentricity and development diameter free", [](Boxes& b) { b.e = "-900", b.kei = "-1"; },
       ""},
  };
  for (const Case& c : cases) {
    for (const char* button : {"cmdsoukan", "cmdsoukanana"}) {
      SCOPED_TRACE(std::string(c.what) + " " + button);
      Boxes b;
      c.edit(b);
      Scenario s;
      g_runs[2] = g_runs[3] = 0;
      EXPECT_EQ(check(s, b, button), c.focus);
      const bool passes = std::string(c.focus).empty();
      EXPECT_EQ(s.f->TenkaiOK, passes ? -1 : 0);
      const bool hole = std::string(button) == "cmdsoukanana";
      // The branch's check names its kind before testing, the hole's only on passing.
      EXPECT_EQ(s.f->TenkaiSyurui, hole && !passes ? 0 : hole ? 3 : 2);
      EXPECT_EQ(g_runs[2], passes && !hole ? 1 : 0);
      EXPECT_EQ(g_runs[3], passes && hole ? 1 : 0);
    }
  }
}

TEST(BranchPipeDialog, APassedCheckHandsOnTheValuesInTheirUnits) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menusoukan");
    Form2Window& w = u.window();
    u.type(kBoxSD, "100");
    u.type(kBoxD, "200");
    u.type(kBoxH, "350");
    u.type(kBoxU1, "90");
    u.type(kBoxU2, "300");
    u.type(kBoxS1, "-20");
    u.type(kBoxS2, "4.5");
    u.type(kBoxBun, "28");  // an even count, handed on as typed
    u.type(kBoxT, "3.2");
    u.type(kBoxEt, "120");
    for (const char* o : {"opt55", "optio", "Option4"}) {
      u.focus(w.option(o));
      Events::RunModal([&] { w.option(o)->Press(); });
    }
    u.press("cmdsoukan");
  });
  Form1& f = *s.f;
  EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::BranchPipe);
  EXPECT_EQ(f.TenkaiOK, -1);
  EXPECT_DOUBLE_EQ(f.TenkaiSD, 100);
  EXPECT_DOUBLE_EQ(f.TenkaiD, 200);
  EXPECT_DOUBLE_EQ(f.TenkaiH, 350);
  EXPECT_EQ(f.TenkaiU1.Number(), 90 / 180.0 * 3.14159265358979);
  EXPECT_DOUBLE_EQ(f.TenkaiU1, 1.570796326794895);
  EXPECT_DOUBLE_EQ(f.TenkaiU2, 300);
  EXPECT_EQ(f.TenkaiS1, -20);
  EXPECT_DOUBLE_EQ(f.TenkaiS2, 4.5);
  EXPECT_TRUE(f.TenkaiBunkatu.IsLong());
  EXPECT_EQ(f.TenkaiBunkatu.Number(), 28);
  EXPECT_DOUBLE_EQ(f.TenkaiItaatu, 3.2);
  EXPECT_DOUBLE_EQ(f.TenkaiKei, 120);
  EXPECT_EQ(f.TenkaiKijun, TenkaiKijun::DevelopmentDiameter);
  EXPECT_EQ(f.SoukanKijun, SoukanKijun::MainInnerBranchOuter);
  EXPECT_EQ(f.SoukanAnaKijun, 0);  // the branch's check leaves the hole's option alone
}

TEST(BranchPipeDialog, TheHolesCheckAlsoHandsOnItsOwnContact) {
  for (int k = 1; k <= 4; ++k) {
    Scenario s;
    RunDevelopDialog(s, [k](DialogUser& u) {
      u.choose("menusoukan");
      Form2Window& w = u.window();
      w.Txtsd->SetText("80"), w.txtd->SetText("200"), w.txth->SetText("400");
      w.txtu2->SetText("300"), w.TXTBUN->SetText("24");
      OptionButton* o = w.option("Option" + std::to_string(k));
      u.focus(o);
      Events::RunModal([&] { o->Press(); });
      u.press("cmdsoukanana");
    });
    EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::BranchHole);
    EXPECT_EQ(s.f->SoukanAnaKijun, k);
    EXPECT_EQ(s.f->SoukanKijun, SoukanKijun::MainOuterBranchOuter);
    EXPECT_EQ(s.f->TenkaiKijun, TenkaiKijun::NeutralPlane);
  }
}

TEST(BranchPipeDialog, ThePreviewIsAsWideAsTheBranchIsLongAndKeepsTheDialogOpen) {
  Scenario s;
  RunDevelopDialog(s, [&s](DialogUser& u) {
    u.choose("menusoukan");
    Form2Window& w = u.window();
    w.Txtsd->SetText("80"), w.txtd->SetText("200"), w.txth->SetText("400");
    w.txtu2->SetText("300"), w.TXTBUN->SetText("24");
    u.press("Cmd3DSoukan");
    EXPECT_TRUE(w.form.Visible());
    EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::BranchHole);
    EXPECT_EQ(s.f->TenkaiOK, -1);
    EXPECT_DOUBLE_EQ(s.f->Rittai3DHaba, 300);
    // The branch's check then fails: its kind with no pass, so closing develops nothing.
    w.txtd->SetText("0");
    u.press("cmdsoukan");
    EXPECT_TRUE(w.form.Visible());
    EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::BranchPipe);
    EXPECT_EQ(s.f->TenkaiOK, 0);
    u.close();
  });
  EXPECT_EQ(s.f->SenSaigo, 0);
  EXPECT_EQ(s.f->EnSaigo, 0);
}

TEST(BranchPipeDialog, EitherCheckRemembersWhatItReadForTheNextSetUp) {
  Scenario s;
  Boxes b;
  b.sd = "150", b.d = "100";  // fails, but what it read is kept
  b.a = "45", b.e = "-7.5", b.kei = "88";
  check(s, b, "cmdsoukanana");
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menusoukan");
    Form2Window& w = u.window();
    EXPECT_EQ(w.Txtsd->Text(), "150");
    EXPECT_EQ(w.txtd->Text(), "100");
    EXPECT_EQ(w.txth->Text(), "400");
    EXPECT_EQ(w.txtu1->Text(), "45");
    EXPECT_EQ(w.txtu2->Text(), "300");
    EXPECT_EQ(w.txts1->Text(), "-7.5");
    EXPECT_EQ(w.txts2->Text(), "5");
    EXPECT_EQ(w.TXTBUN->Text(), "24");
    EXPECT_EQ(w.TxtT->Text(), "3");
    EXPECT_EQ(w.txtet->Text(), "88");
    // A remembered angle of 0 shows as 90 again.
    w.txtu1->SetText("0");
    u.press("cmdsoukan");
    u.choose("menusoukan");
    EXPECT_EQ(w.txtu1->Text(), "90");
    u.press("Cmdcan");
  });
}

}  // namespace
}  // namespace vn::test::branch_pipe_test
