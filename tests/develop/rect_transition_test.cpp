// The rectangle-to-rectangle transition developed: measured against a model of its own, the two
// rounded rectangles in space, and against the planes of its faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "develop/dialog/form2.h"
#include "develop/development.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::rect_transition_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kMagenta = 0xFF00FF;
constexpr std::int32_t kGreen = 0x00FF00;

struct Duct {
  double A, B, SA, SB, H, DX, DY;
  int N;
  double T, rp, up;
  std::string name() const {
    return "A " + FormatGeneral(A) + " B " + FormatGeneral(B) + " SA " + FormatGeneral(SA) +
           " SB " + FormatGeneral(SB) + " H " + FormatGeneral(H) + " DX " + FormatGeneral(DX) +
           " DY " + FormatGeneral(DY) + " N " + std::to_string(N) + " T " + FormatGeneral(T) +
           " rp " + FormatGeneral(rp) + " up " + FormatGeneral(up);
  }
};

// Typed into the dialog as a user does; `pipe` chooses "パイプ径の角".
void develop(Scenario& s, const Duct& d, bool pipe = false) {
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("mnukakukaku");
    const std::map<int, double> v = {{kBoxSD, d.A},  {kBoxD, d.B},   {kBoxH, d.H},   {kBoxU1, d.SA},
                                     {kBoxU2, d.SB}, {kBoxS1, d.DX}, {kBoxS2, d.DY}, {kBoxT, d.T},
                                     {kBoxR1, d.rp}, {kBoxEt, d.up}};
    for (const auto& [box, x] : v) u.type(box, FormatGeneral(x));
    if (pipe) {
      OptionButton* o = u.window().option("Optk1");
      u.focus(o);
      Events::RunModal([&] { o->Press(); });
    }
    // The count as it is, even below what the box makes of a count it is left with.
    u.window().TXTBUN->SetText(std::to_string(d.N));
    u.press("CmdKaku");
    ASSERT_FALSE(u.window().form.Visible()) << "the check refused " << d.name();
  });
}

// ---- the model: the bottom rectangle at z 0, the top one at z H, each corner a quarter circle

struct V2 {
  double x, y;
};
double dist(V2 a, V2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
double dist3(V2 bottom, V2 top, double h) {
  return Distance({bottom.x, bottom.y, 0}, {top.x, top.y, h});
}

struct ModelCorner {
  bool left, back;
  std::vector<V2> bottom, top;  // samples 0 (on the end face) .. N (towards the side face)
  V2 bottom_side, top_middle, bottom_middle;  // tangent point on the side face, seam ends
  double a, b;                                // runs of the side and the end face
};

// The plate's mid-surface takes the radii up by half the thickness times the mean cosine of the
// faces' inclinations.
double radius_growth(const Duct& d) {
  const double runs[4] = {d.DX + d.A / 2 - d.SA / 2, d.A / 2 - d.DX - d.SA / 2,
                          d.DY + d.B / 2 - d.SB / 2, d.B / 2 - d.DY - d.SB / 2};
  double sum = 0;
  for (double r : runs) sum += std::cos(std::atan(r / d.H));
  return static_cast<float>(d.T) / 2 * sum / 4;
}

ModelCorner model_corner(const Duct& d, bool left, bool back, double grow) {
  ModelCorner c{left, back, {}, {}, {}, {}, {}, 0, 0};
  const double bx = left ? -d.DX - d.A / 2 : -d.DX + d.A / 2;  // the bottom's side edge
  const double by = back ? d.B : 0;                            // the bottom's end edge
  const double yc = d.B / 2 + d.DY;
  const double tx = left ? -d.SA / 2 : d.SA / 2;
  const double ty = back ? yc + d.SB / 2 : yc - d.SB / 2;
  const double out = left ? -1 : 1, in = back ? -1 : 1;
  const double rb = d.rp + grow, rt = d.up + grow;
  for (int i = 0; i <= d.N; ++i) {
    const double t = d.N == 0 ? 0 : i * kPiTrue / 2 / d.N;
    c.bottom.push_back(
        {bx - out * d.rp + out * rb * std::sin(t), by + in * rb * (1 - std::cos(t))});
    c.top.push_back({tx - out * d.up + out * rt * std::sin(t), ty + in * rt * (1 - std::cos(t))});
  }
  c.bottom_side = {bx, by + in * d.rp};
  c.top_middle = {tx, yc};
  c.bottom_middle = {bx, d.B / 2};
  c.a = std::abs(bx) - std::abs(tx);
  c.b = back ? d.B - ty : ty;
  return c;
}

// ---- the pattern read back

bool same(V2 a, V2 b) { return dist(a, b) < 1e-7; }

// The vertices of a chain of lines stored one after the other, each sharing an end with the
// next: B0, T0, T1, B1, B2, T2, ... for a corner's strips.
std::vector<V2> chain_vertices(const std::vector<PatternLine>& ls) {
  std::vector<V2> v;
  for (size_t k = 0; k + 1 < ls.size(); ++k) {
    const V2 a{ls[k].x1, ls[k].y1}, b{ls[k].x2, ls[k].y2};
    const V2 c{ls[k + 1].x1, ls[k + 1].y1}, e{ls[k + 1].x2, ls[k + 1].y2};
    const bool b_shared = same(b, c) || same(b, e);
    if (k == 0) v.push_back(b_shared ? a : b);
    v.push_back(b_shared ? b : a);
  }
  const PatternLine& l = ls.back();
  const V2 a{l.x1, l.y1}, b{l.x2, l.y2};
  v.push_back(same(a, v.back()) ? b : a);
  return v;
}

struct Strips {
  std::vector<V2> B, T;  // developed 0..N
};
Strips strips_of(const std::vector<PatternLine>& polyline, int n) {
  const std::vector<V2> v = chain_vertices(polyline);
  Strips s{std::vector<V2>(n + 1), std::vector<V2>(n + 1)};
  for (int j = 0; j + 2 <= n; j += 2) {
    s.B[j] = v[2 * j], s.T[j] = v[2 * j + 1], s.T[j + 1] = v[2 * j + 2], s.B[j + 1] = v[2 * j + 3];
  }
  s.B[n] = v[2 * n], s.T[n] = v[2 * n + 1];
  return s;
}

// The corners' strip chains in the order they are drawn: left-front, right-front, left-back,
// right-back; each half begins with its face's centre line.
std::vector<Strips> corner_strips(const Form1& f, int n) {
  const Pattern m = PatternOf(f, kMagenta);
  std::vector<Strips> out;
  const size_t per = 2 * n + 1;
  size_t at = 0;
  for (int half = 0; half < 2; ++half) {
    ++at;  // the centre line
    for (int k = 0; k < 2; ++k) {
      out.push_back(strips_of({m.lines.begin() + at, m.lines.begin() + at + per}, n));
      at += per;
    }
  }
  return out;
}

// The other end of the one yellow line from p that does not run along the corner's own edges.
bool line_from(const Pattern& y, V2 p, const std::vector<V2>& edge, V2& other) {
  int found = 0;
  for (const PatternLine& l : y.lines) {
    const V2 a{l.x1, l.y1}, b{l.x2, l.y2};
    V2 o;
    if (same(a, p)) o = b;
    else if (same(b, p)) o = a;
    else continue;
    if (std::any_of(edge.begin(), edge.end(), [&](V2 e) { return same(e, o); })) continue;
    other = o;
    ++found;
  }
  return found == 1;
}

bool has_line(const Pattern& y, V2 p, V2 q) {
  for (const PatternLine& l : y.lines) {
    const V2 a{l.x1, l.y1}, b{l.x2, l.y2};
    if ((same(a, p) && same(b, q)) || (same(a, q) && same(b, p))) return true;
  }
  return false;
}

// Both halves close under the loop engine and take every yellow entity but the plan's edges.
void expect_two_closed_halves(Form1& f, size_t plan_edges) {
  const Pattern y = PatternOf(f, kYellow);
  const std::vector<TracedChain> chains = TraceOutlines(f, kYellow);
  ASSERT_GE(chains.size(), 2u);
  size_t in_halves = 0;
  for (int h = 0; h < 2; ++h) {
    EXPECT_TRUE(chains[h].closed) << "half " << h;
    in_halves += chains[h].lines.size() + chains[h].arcs.size();
  }
  EXPECT_EQ(in_halves + plan_edges, y.lines.size() + y.arcs.size());
  std::string where;
  EXPECT_TRUE(AllFinite(f, &where)) << where;
}

// Each half's side faces: the straight half edges, the seam and the face's diagonal, and the
// straight edges of its end face.
void expect_faces(const Form1& f, const Duct& d, const std::vector<Strips>& st,
                  const ModelCorner (&mc)[4]) {
  const Pattern y = PatternOf(f, kYellow);
  const int n = d.N;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("corner " + std::to_string(k));
    const ModelCorner& c = mc[k];
    // Not along the corner's own edges, nor, without strips, the end face's straight edge.
    const Strips& partner = st[k ^ 1];
    std::vector<V2> tops = st[k].T, bottoms = st[k].B;
    tops.push_back(partner.T[0]);
    bottoms.push_back(partner.B[0]);
    V2 t_mid, b_mid;
    ASSERT_TRUE(line_from(y, st[k].T[n], tops, t_mid));
    ASSERT_TRUE(line_from(y, st[k].B[n], bottoms, b_mid));
    EXPECT_NEAR(dist(st[k].T[n], t_mid), d.SB / 2 - d.up, 1e-9);
    EXPECT_NEAR(dist(st[k].B[n], b_mid), d.B / 2 - d.rp, 1e-9);
    EXPECT_TRUE(has_line(y, t_mid, b_mid)) << "no seam";
    EXPECT_NEAR(dist(t_mid, b_mid), dist3(c.bottom_middle, c.top_middle, d.H), 1e-9);
    EXPECT_NEAR(dist(st[k].B[n], t_mid), dist3(c.bottom_side, c.top_middle, d.H), 1e-9);
  }
  for (int h = 0; h < 2; ++h) {
    const Strips &l = st[2 * h], &r = st[2 * h + 1];
    const ModelCorner &ml = mc[2 * h], &mr = mc[2 * h + 1];
    EXPECT_TRUE(has_line(y, l.B[0], r.B[0]));
    EXPECT_TRUE(has_line(y, l.T[0], r.T[0]));
    EXPECT_NEAR(dist(l.B[0], r.B[0]), d.A - 2 * d.rp, 1e-9);
    EXPECT_NEAR(dist(l.T[0], r.T[0]), d.SA - 2 * d.up, 1e-9);
    EXPECT_NEAR(dist(l.B[0], r.T[0]), dist3(ml.bottom[0], mr.top[0], d.H), 1e-9);
  }
}

double turn(V2 o, V2 a, V2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Each strip lies across its strip line from the one before, the first across from the end
// face: the corner wraps outwards and never folds back over the face.
void expect_unfolded(const std::vector<Strips>& st, int n) {
  for (int k = 0; k < 4; ++k) {
    const Strips& c = st[k];
    V2 before = st[k ^ 1].B[0];  // a point of the end face
    for (int i = 0; i < n; ++i) {
      EXPECT_LT(turn(c.B[i], c.T[i], c.T[i + 1]) * turn(c.B[i], c.T[i], before), 0)
          << "corner " << k << " strip " << i;
      before = c.B[i];
    }
  }
}

// The model's corners in the order the pattern draws their strips.
void model_corners(const Duct& d, double grow, ModelCorner (&mc)[4]) {
  mc[0] = model_corner(d, true, false, grow);
  mc[1] = model_corner(d, false, false, grow);
  mc[2] = model_corner(d, true, true, grow);
  mc[3] = model_corner(d, false, true, grow);
}

TEST(RectTransition, EveryStripLineAndDiagonalHasItsTrueLength) {
  const Duct ducts[] = {
      {300, 300, 200, 200, 100, 0, 0, 24, 9, 20, 20},
      {400, 300, 200, 150, 250, 40, -30, 8, 6, 30, 10},
      {200, 180, 300, 260, 150, 10, 20, 12, 3, 15, 40},  // the top overhangs all round
      {500, 300, 200, 360, 200, 120, 0, 6, 0, 40, 25},   // runs of both signs
      {260, 240, 120, 100, 80, -70, 45, 2, 12, 60, 5},
      {300, 200, 300, 200, 90, 0, 0, 10, 2, 35, 0},  // sharp top corners
  };
  for (const Duct& d : ducts) {
    SCOPED_TRACE(d.name());
    Scenario s;
    develop(s, d);
    Form1& f = *s.f;
    ASSERT_EQ(f.KakuKakuKijun, 2);
    const double grow = radius_growth(d);
    ModelCorner mc[4];
    model_corners(d, grow, mc);
    const std::vector<Strips> st = corner_strips(f, d.N);
    const double a_bottom = kPiTrue * (d.rp + grow) / (2 * d.N);
    const double a_top = kPiTrue * (d.up + grow) / (2 * d.N);
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("corner " + std::to_string(k));
      for (int i = 0; i <= d.N; ++i) {
        EXPECT_NEAR(dist(st[k].B[i], st[k].T[i]), dist3(mc[k].bottom[i], mc[k].top[i], d.H), 1e-9)
            << "strip line " << i;
        if (i == d.N) continue;
        EXPECT_NEAR(dist(st[k].B[i], st[k].T[i + 1]), dist3(mc[k].bottom[i], mc[k].top[i + 1], d.H),
                    1e-9)
            << "diagonal " << i;
        // Along the edges each strip is as wide as its share of the corner's arc.
        EXPECT_NEAR(dist(st[k].B[i], st[k].B[i + 1]), a_bottom, 1e-9);
        EXPECT_NEAR(dist(st[k].T[i], st[k].T[i + 1]), a_top, 1e-9);
      }
    }
    expect_unfolded(st, d.N);
    expect_faces(f, d, st, mc);
    expect_two_closed_halves(f, 8);
    // The plan: its corners as green quarter circles of the typed radii.
    const Pattern g = PatternOf(f, kGreen);
    EXPECT_EQ(g.arcs.size(), d.up == 0 ? 4u : 8u);
    for (const PatternArc& a : g.arcs) EXPECT_TRUE(a.r == d.rp || a.r == d.up);
    EXPECT_EQ(f.Text1->Text().find("曲げ角度"), std::string::npos);
  }
}

TEST(RectTransition, AStraightDuctDevelopsItsCornersIntoRectangularStrips) {
  const Duct d{300, 200, 300, 200, 150, 0, 0, 12, 4, 25, 25};
  Scenario s;
  develop(s, d);
  const std::vector<Strips> st = corner_strips(*s.f, d.N);
  const double r = d.rp + d.T / 2;
  const double width = kPiTrue * r / (2 * d.N);
  // The strips are triangulated over their chords, so a corner of arcs closes short of a right
  // angle by the chord's shortfall against the arc.
  const double chord = 2 * r * std::sin(kPiTrue / 4 / d.N);
  const double skew = (width * width - chord * chord) / (2 * d.H * width);
  for (const Strips& c : st) {
    for (int i = 0; i < d.N; ++i) {
      EXPECT_NEAR(dist(c.B[i], c.T[i]), d.H, 1e-9);
      EXPECT_NEAR(dist(c.B[i], c.B[i + 1]), width, 1e-9);
      EXPECT_NEAR(dist(c.T[i], c.T[i + 1]), width, 1e-9);
      EXPECT_NEAR(dist(c.B[i + 1], c.T[i + 1]), d.H, 1e-9);
      const V2 up{c.T[i].x - c.B[i].x, c.T[i].y - c.B[i].y};
      const V2 along{c.B[i + 1].x - c.B[i].x, c.B[i + 1].y - c.B[i].y};
      const double cosine = (up.x * along.x + up.y * along.y) / (d.H * width);
      EXPECT_NEAR(std::abs(cosine), skew, 1e-9);
    }
  }
  expect_two_closed_halves(*s.f, 8);
}

TEST(RectTransition, ACornerOfNoRadiusFansItsStripsFromOnePoint) {
  const Duct d{300, 260, 200, 180, 120, 15, -10, 8, 0, 0, 30};
  Scenario s;
  develop(s, d);
  Form1& f = *s.f;
  ModelCorner mc[4];
  model_corners(d, 0, mc);
  // The bottom corner is one point: every strip line of the left-front corner leaves it.
  const double x0 = -d.DX - d.A / 2, h2 = d.H / 2;
  std::vector<double> lengths, expected;
  for (const PatternLine& l : PatternOf(f, kMagenta).lines) {
    const bool from = (std::abs(l.x1 - x0) < 1e-9 && std::abs(l.y1 + h2) < 1e-9) ||
                      (std::abs(l.x2 - x0) < 1e-9 && std::abs(l.y2 + h2) < 1e-9);
    if (from) lengths.push_back(std::hypot(l.x2 - l.x1, l.y2 - l.y1));
  }
  for (int i = 0; i <= d.N; ++i) expected.push_back(dist3(mc[0].bottom[i], mc[0].top[i], d.H));
  std::sort(lengths.begin(), lengths.end());
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(lengths.size(), expected.size());
  for (size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], expected[i], 1e-9);
  expect_two_closed_halves(f, 8);
}

TEST(RectTransition, NoRadiusGivesSharpCornersAndTheOptionStaysSharp) {
  for (bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "pipe corners" : "round cuts");
    const Duct d{400, 300, 240, 200, 150, 30, -20, 24, 5, 0, 0};
    Scenario s;
    develop(s, d, pipe);
    Form1& f = *s.f;
    EXPECT_EQ(f.KakuKakuKijun, 0);
    EXPECT_TRUE(PatternOf(f, kGreen).arcs.empty());
    EXPECT_TRUE(PatternOf(f, kYellow).arcs.empty());
    // Per half its centre line and the two corner lines; the plan's axis, seams and one line
    // per corner.
    const Pattern m = PatternOf(f, kMagenta);
    ASSERT_EQ(m.lines.size(), 3u + 3u + 3u + 4u);
    ModelCorner mc[4];
    model_corners({d.A, d.B, d.SA, d.SB, d.H, d.DX, d.DY, 0, d.T, 0, 0}, 0, mc);
    const int order[4] = {1, 0, 3, 2};  // right then left in each half
    std::vector<Strips> st(4);
    for (int k = 0; k < 4; ++k) {
      const PatternLine& l = m.lines[1 + (k / 2) * 3 + (k % 2)];
      const int c = order[k];
      const V2 a{l.x1, l.y1}, b{l.x2, l.y2};
      // The end nearer its face's base line is the bottom corner.
      const bool a_bottom = c < 2 ? a.y > b.y : a.y < b.y;
      st[c].B = {a_bottom ? a : b};
      st[c].T = {a_bottom ? b : a};
      EXPECT_NEAR(dist(a, b), dist3(mc[c].bottom[0], mc[c].top[0], d.H), 1e-9);
    }
    expect_faces(f, {d.A, d.B, d.SA, d.SB, d.H, d.DX, d.DY, 0, d.T, 0, 0}, st, mc);
    // The plan's two rectangles close too.
    const std::vector<TracedChain> chains = TraceOutlines(f, kYellow);
    ASSERT_EQ(chains.size(), 4u);
    for (const TracedChain& c : chains) EXPECT_TRUE(c.closed);
    EXPECT_EQ(chains[2].lines.size() + chains[3].lines.size(), 8u);
    std::string where;
    EXPECT_TRUE(AllFinite(f, &where)) << where;
  }
  // The next check sets the option again.
  Scenario s;
  develop(s, {400, 300, 240, 200, 150, 30, -20, 24, 5, 0, 0});
  EXPECT_EQ(s.f->KakuKakuKijun, 0);
  develop(s, {400, 300, 240, 200, 150, 30, -20, 24, 5, 10, 10});
  EXPECT_EQ(s.f->KakuKakuKijun, 2);
}

TEST(RectTransition, WithoutStripsARoundedCornerDrawsNothing) {
  for (std::uint8_t option : {1, 2}) {
    Scenario s;
    Form1& f = *s.f;
    f.TenkaiSD = 300, f.TenkaiD = 300, f.TenkaiU1 = 200, f.TenkaiU2 = 200, f.TenkaiH = 100;
    f.TenkaiS1 = 0, f.TenkaiS2 = 0, f.TenkaiItaatu = 9, f.TenkaiPipeR = 20, f.TenkaiKei = 20;
    f.KakuKakuKijun = option;
    const auto lines = f.SenSaigo, arcs = f.EnSaigo;
    for (int n : {0, -4}) {
      f.TenkaiBunkatu = TenkaiValue::Long(n);
      KakuKakuTenkaizu(f);
      EXPECT_EQ(f.SenSaigo, lines);
      EXPECT_EQ(f.EnSaigo, arcs);
    }
  }
}

// ---- pipe-radius corners

// The bend of a corner: 180 degrees less the angle between its two faces inside the part, seen
// across the line where the faces meet. Runs a (side face) and b (end face) as in the plan.
double bend_degrees(double a, double b, double h) {
  const P3 axis = P3{a, b, h} * (1 / Norm(P3{a, b, h}));
  // Along each face, from the corner inwards, at right angles to the axis.
  const P3 e1{1, 0, 0}, e2{0, 1, 0};
  const P3 p1 = e1 - axis * Dot(e1, axis), p2 = e2 - axis * Dot(e2, axis);
  const double inside = std::acos(Dot(p1, p2) / (Norm(p1) * Norm(p2)));
  return 180 - inside * 180 / kPiTrue;
}

std::vector<double> bend_line(const std::string& text) {
  static const std::regex kAngle("＝([-0-9.E+]+)");
  std::vector<double> v;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kAngle);
       it != std::sregex_iterator(); ++it)
    v.push_back(std::stod((*it)[1]));
  return v;
}

// The plan's strip lines of each corner, bottom point to top point, in the order left-front,
// right-front, left-back, right-back; the top point lies the corner's runs inwards. They are
// the last magenta lines (a seam of no length is not stored before them).
std::vector<Strips> plan_strip_lines(const Form1& f, int n, const double (&runs)[4][2]) {
  const Pattern m = PatternOf(f, kMagenta);
  const size_t start = m.lines.size() - 4 * (n + 1);
  std::vector<Strips> out(4, Strips{std::vector<V2>(n + 1), std::vector<V2>(n + 1)});
  for (int i = 0; i <= n; ++i)
    for (int k = 0; k < 4; ++k) {
      const PatternLine& l = m.lines.at(start + 4 * i + k);
      const V2 inward{(k % 2 == 0 ? 1 : -1) * runs[k][0], (k < 2 ? 1 : -1) * runs[k][1]};
      const V2 p{l.x1, l.y1}, q{l.x2, l.y2};
      const bool p_bottom = std::hypot(q.x - p.x - inward.x, q.y - p.y - inward.y) < 1e-6;
      out[k].B[i] = p_bottom ? p : q;
      out[k].T[i] = p_bottom ? q : p;
    }
  return out;
}

TEST(RectTransitionPipe, VerticalCornersBendAtRightAngles) {
  const Duct d{300, 200, 300, 200, 150, 0, 0, 12, 4, 25, 25};
  Scenario s;
  develop(s, d, true);
  Form1& f = *s.f;
  EXPECT_EQ(f.Text1->Text(), "左下曲げ角度＝90　左上曲げ角度＝90右下曲げ角度＝90右上曲げ角度＝90");
  // Each corner a quarter circle in the plan, in green arcs from face to face.
  for (const PatternArc& a : PatternOf(f, kGreen).arcs) EXPECT_NEAR(a.r, d.rp, 1e-9);
  const std::vector<Strips> st = corner_strips(f, d.N);
  const double width = std::floor(10000 * (d.rp + d.T / 2) * kPiTrue / 2 / d.N) / 10000;
  for (const Strips& c : st)
    for (int i = 0; i < d.N; ++i) {
      EXPECT_NEAR(dist(c.B[i], c.T[i]), d.H, 1e-9);
      EXPECT_NEAR(dist(c.B[i], c.B[i + 1]), width, 1e-9);
    }
  expect_two_closed_halves(f, 8);
}

TEST(RectTransitionPipe, EachCornerBendsByTheAngleBetweenItsFacesAndItsStripsFollowTheAxis) {
  const Duct ducts[] = {
      {400, 300, 200, 150, 250, 40, -30, 8, 0, 20, 20},
      {200, 180, 300, 260, 150, 10, 20, 12, 0, 15, 15},  // the top overhangs all round
      {500, 300, 200, 360, 200, 120, 0, 6, 3, 30, 30},   // runs of both signs
      {300, 300, 300, 200, 100, 0, 0, 10, 0, 25, 25},    // vertical side faces
      {260, 240, 120, 100, 80, -70, 45, 24, 6, 10, 10},
  };
  for (const Duct& d : ducts) {
    SCOPED_TRACE(d.name());
    Scenario s;
    develop(s, d, true);
    Form1& f = *s.f;
    ASSERT_EQ(f.KakuKakuKijun, 1);
    const double runL = d.DX + d.A / 2 - d.SA / 2, runR = d.A / 2 - d.DX - d.SA / 2;
    const double runF = d.DY + d.B / 2 - d.SB / 2, runB = d.B / 2 - d.DY - d.SB / 2;
    // Left-front, left-back, right-front, right-back, as the line lists them.
    const double bends[4] = {bend_degrees(runL, runF, d.H), bend_degrees(runL, runB, d.H),
                             bend_degrees(runR, runF, d.H), bend_degrees(runR, runB, d.H)};
    const std::vector<double> shown = bend_line(f.Text1->Text());
    ASSERT_EQ(shown.size(), 4u) << f.Text1->Text();
    // Rounded to the nearest thousandth of a degree, as a press-brake operator reads them.
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(shown[k], std::round(bends[k] * 1000) / 1000, 1e-9) << k;

    // Strips in drawing order: left-front, right-front, left-back, right-back.
    const std::vector<Strips> st = corner_strips(f, d.N);
    const double runs[4][2] = {{runL, runF}, {runR, runF}, {runL, runB}, {runR, runB}};
    const double bend_of[4] = {bends[0], bends[2], bends[1], bends[3]};
    expect_unfolded(st, d.N);
    const std::vector<Strips> plan = plan_strip_lines(f, d.N, runs);
    // In the plan each corner runs from the end face's edges to the side face's, at the bottom
    // and at the top.
    for (int k = 0; k < 4; ++k) {
      const bool left = k % 2 == 0, back = k >= 2;
      const double yc = d.B / 2 + d.DY;
      EXPECT_NEAR(plan[k].B[0].y, back ? d.B : 0, 1e-9) << k;
      EXPECT_NEAR(plan[k].T[0].y, back ? yc + d.SB / 2 : yc - d.SB / 2, 1e-9) << k;
      EXPECT_NEAR(plan[k].B[d.N].x, left ? -d.DX - d.A / 2 : -d.DX + d.A / 2, 1e-9) << k;
      EXPECT_NEAR(plan[k].T[d.N].x, left ? -d.SA / 2 : d.SA / 2, 1e-9) << k;
    }
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("corner " + std::to_string(k));
      const double axis = std::sqrt(runs[k][0] * runs[k][0] + runs[k][1] * runs[k][1] + d.H * d.H);
      const double r = d.rp + static_cast<float>(d.T) / 2;
      const double width = std::floor(10000 * r * bend_of[k] * kPiTrue / 180 / d.N) / 10000;
      const V2 b0 = st[k].B[0], t0 = st[k].T[0];
      const V2 dir{(t0.x - b0.x) / axis, (t0.y - b0.y) / axis};
      for (int i = 0; i <= d.N; ++i) {
        const V2 b = st[k].B[i], t = st[k].T[i];
        EXPECT_NEAR(dist(b, t), axis, 1e-9) << "strip line " << i;
        EXPECT_NEAR((t.x - b.x) * dir.y - (t.y - b.y) * dir.x, 0, 1e-9) << "parallel " << i;
        // Strip line i lies i strip widths off strip line 0.
        const double off = std::abs((b.x - b0.x) * dir.y - (b.y - b0.y) * dir.x);
        EXPECT_NEAR(off, i * width, 1e-9) << "offset " << i;
        if (d.T == 0 && i < d.N) {
          // Across one narrow strip the flat pattern and the bent plate (of no thickness, so
          // that the plan's surface is the developed one) agree but for the strip's curvature:
          // the diagonal from the bottom edge to the top edge.
          const double bent = dist3(plan[k].B[i], plan[k].T[i + 1], d.H);
          EXPECT_NEAR(dist(b, st[k].T[i + 1]), bent, 1e-3 * width) << "diagonal " << i;
        }
      }
    }
    expect_two_closed_halves(f, 8);
  }
}

}  // namespace
}  // namespace vn::test::rect_transition_test
