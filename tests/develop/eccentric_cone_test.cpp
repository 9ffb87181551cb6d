// The eccentric cone: the dialog's check and the half cone it leaves on the plate's mid-surface,
// the unfolding of a folded strip with its bend angles and stretch, and the pattern drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "develop/development.h"
#include "develop/dialog/form2.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::eccentric_cone_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kMagenta = 0xFF00FF;

struct Cone25 {
  const char *sd, *d, *h, *u2, *bun, *t;
};

std::vector<std::pair<int, std::string>> values(const Cone25& c) {
  return {{kBoxSD, c.sd}, {kBoxD, c.d},     {kBoxU2, c.u2},
          {kBoxH, c.h},   {kBoxBun, c.bun}, {kBoxT, c.t}};
}

// Runs the check through the 3D button, which leaves the dialog open and the list unfolded;
// gives the box holding the focus afterwards.
std::string check_only(Scenario& s, const Cone25& c) {
  std::string focus;
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("mnuJougo");
    for (const auto& [box, text] : values(c)) u.type(box, text);
    u.press("Cmd3DHensui");
    focus = u.focused();
    u.press("Cmdcan");
  });
  return focus;
}

P3 at(const Form1& f, std::int32_t i) {
  const GaikeiRecord& r = f.ImtoTen[i];
  return {r.X, r.Y, r.Z};
}

// The frustum as the test knows it: rims, apex, and the point on the mid-surface.
struct Frustum {
  double R, r, H, e, T;
  P3 apex() const {
    const double hc = R * H / (R - r);
    return {e * hc / H, hc, 0};
  }
  P3 rim(bool top, double theta) const {
    return top ? P3{e + r * std::cos(theta), H, r * std::sin(theta)}
               : P3{R * std::cos(theta), 0, R * std::sin(theta)};
  }
  // The rim point moved T/2 along the surface normal: across the generator, in the plane of the
  // generator and the rim's radius, away from the axis.
  P3 mid(bool top, double theta) const {
    const P3 p = rim(top, theta);
    const P3 g = apex() - p;
    const P3 gu = g * (1 / Norm(g));
    const P3 radial{std::cos(theta), 0, std::sin(theta)};
    P3 n = radial - gu * Dot(radial, gu);
    n = n * (1 / Norm(n));
    return p + n * (T / 2);
  }
};

// Record numbers of the top and bottom point at division j (angle j * pi / n).
std::int32_t top_record(int n, int j) { return j == 0 ? 1 : j + 1; }
std::int32_t bottom_record(int n, int j) { return j == 0 ? 0 : j == n ? n + 2 : n + 2 + (n - j); }

TEST(EccentricConeList, EveryRecordLiesOnTheMidSurfaceAtItsAngle) {
  const struct {
    Cone25 in;
    Frustum cone;
  } cases[] = {
      {{"200", "600", "300", "0", "24", "0"}, {300, 100, 300, 0, 0}},
      {{"200", "600", "300", "80", "24", "12"}, {300, 100, 300, 80, 12}},
      {{"150", "500", "400", "-60", "24", "-9"}, {250, 75, 400, -60, -9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.in.u2) + " " + c.in.t);
    Scenario s;
    ASSERT_EQ(check_only(s, c.in), "Cmd3DHensui");
    const Form1& f = *s.f;
    ASSERT_EQ(f.TenkaiOK, -1);
    const int n = 48;
    ASSERT_EQ(f.ImtoKazu, 2 * n + 2);
    ASSERT_EQ(f.GaikeiSenBangou, 2 * n - 2);
    ASSERT_EQ(f.ImtoTen.Upper(), 2 * n + 2);
    for (int j = 0; j <= n; ++j) {
      const double theta = j * kPiTrue / n;
      const P3 top = at(f, top_record(n, j)), bottom = at(f, bottom_record(n, j));
      EXPECT_LT(Distance(top, c.cone.mid(true, theta)), 1e-9) << j;
      EXPECT_LT(Distance(bottom, c.cone.mid(false, theta)), 1e-9) << j;
      // Half the thickness from the rim, across the generator.
      EXPECT_NEAR(Distance(top, c.cone.rim(true, theta)), std::fabs(c.cone.T) / 2, 1e-9);
      EXPECT_NEAR(Dot(top - c.cone.rim(true, theta), c.cone.apex() - c.cone.rim(true, theta)), 0,
                  1e-7);
    }
    // Segment numbers: generator k joins top k to bottom GaikeiSenBangou + 1 - k at one angle.
    for (int k = 1; k <= n - 1; ++k) {
      EXPECT_EQ(f.ImtoTen[top_record(n, k)].SenBangou, k);
      EXPECT_EQ(f.ImtoTen[bottom_record(n, k)].SenBangou, f.GaikeiSenBangou + 1 - k);
    }
    for (std::int32_t i : {0, 1, n + 1, n + 2, 2 * n + 2}) EXPECT_EQ(f.ImtoTen[i].SenBangou, 0);
    EXPECT_EQ(f.ImtoTen[2 * n + 2].X, f.ImtoTen[0].X);
    EXPECT_EQ(f.ImtoTen[2 * n + 2].Y, f.ImtoTen[0].Y);
  }
}

TEST(EccentricConeList, TheDivisionsFollowTheLargeRadius) {
  const struct {
    const char* d;
    int n;
  } cases[] = {{"998", 48}, {"999.9", 48}, {"1000", 96}, {"3999", 144}, {"4000", 192}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    Scenario s;
    check_only(s, {"100", c.d, "500", "0", "24", "0"});
    EXPECT_EQ(s.f->TenkaiU1.Number(), c.n);
    EXPECT_EQ(s.f->ImtoKazu, 2 * c.n + 2);
    EXPECT_EQ(s.f->GaikeiSenBangou, 2 * c.n - 2);
  }
}

// The marking count is taken as typed when it is even from 0 to 250; any other is refused with
// a message that names those counts, and left in its box.
TEST(EccentricConeCheck, TheMarkingCountIsTakenAsTypedOrRefusedWithItsRange) {
  for (const char* count : {"0", "24", "250", "25", "252", "-2", "12.5"}) {
    SCOPED_TRACE(count);
    Scenario s;
    const std::string focus = check_only(s, {"200", "600", "300", "80", count, "12"});
    const bool fits =
        std::string(count) == "0" || std::string(count) == "24" || std::string(count) == "250";
    EXPECT_EQ(focus, fits ? "Cmd3DHensui" : "TXTBUN");
    EXPECT_EQ(s.f->TenkaiOK, fits ? -1 : 0);
    if (fits) {
      EXPECT_EQ(s.f->TenkaiBunkatu.Number(), std::stod(count));
      EXPECT_TRUE(s.shown_messages().empty());
    } else {
      ASSERT_EQ(s.shown_messages().size(), 1u);
      EXPECT_EQ(s.shown_messages()[0].prompt, "罫書き数は0から250までの偶数を入力してください");
    }
  }
}

TEST(EccentricConeCheck, TheSetUpShowsTheLastValuesAndThe3DWindowTakesTheLargerOfDAndH) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnuJougo");
    Form2Window& w = u.window();
    EXPECT_EQ(w.form.Caption(), "偏芯円錐展開");
    EXPECT_EQ(w.lblsd->Caption(), "SD 円錐小径");
    EXPECT_EQ(w.LBLT->Caption(), "円錐の板厚 ");
    EXPECT_EQ(w.txtd->Text(), "");
    EXPECT_EQ(w.TxtT->Text(), "0");
    EXPECT_FALSE(w.txtu1->Visible());
    EXPECT_EQ(u.focused(), "Txtsd");
    u.press("Cmdcan");
  });
  check_only(s, {"100", "300", "500", "20", "24", "3"});
  EXPECT_DOUBLE_EQ(s.f->Rittai3DHaba.Number(), 500);
  check_only(s, {"100", "800", "500", "20", "24", "3"});
  EXPECT_DOUBLE_EQ(s.f->Rittai3DHaba.Number(), 800);
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnuJougo");
    Form2Window& w = u.window();
    EXPECT_EQ(w.Txtsd->Text(), "100");
    EXPECT_EQ(w.txtd->Text(), "800");
    EXPECT_EQ(w.txth->Text(), "500");
    EXPECT_EQ(w.txtu2->Text(), "20");
    EXPECT_EQ(w.TXTBUN->Text(), "24");
    EXPECT_EQ(w.TxtT->Text(), "3");
    u.press("Cmdcan");
  });
}

// ---- the unfolding

// The centre of the circle through three points of the plane.
std::pair<double, double> centre_of(P3 a, P3 b, P3 c) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  return {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
          (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
}

TEST(EccentricConeUnfold, ARightFrustumUnfoldsOntoTwoArcsAboutItsApex) {
  const struct {
    Cone25 in;
    double big, small, height, span;  // span of the half in degrees, as the sector gives it
  } cases[] = {
      {{"5", "8", "4", "0", "24", "0"}, 4, 2.5, 4, 63.2},
      {{"4", "8", "2", "0", "24", "0"}, 4, 2, 2, 127.3},  // a 90 degree apex
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    Scenario s;
    check_only(s, c.in);
    Form1& f = *s.f;
    const int n = 48;
    HEnsuiMageKakudo(f, 0);
    const double apex_h = c.big * c.height / (c.big - c.small);
    const double slant = std::hypot(apex_h, c.big), slant_top = slant * c.small / c.big;
    const auto [cx, cy] = centre_of(at(f, 0), at(f, bottom_record(n, n / 2)), at(f, n + 2));
    for (int j = 0; j <= n; ++j) {
      const P3 b = at(f, bottom_record(n, j)), t = at(f, top_record(n, j));
      EXPECT_NEAR(std::hypot(b.x - cx, b.y - cy), slant, 1e-9) << j;
      EXPECT_NEAR(std::hypot(t.x - cx, t.y - cy), slant_top, 1e-9) << j;
    }
    if (c.span < 100) {
      EXPECT_NEAR(slant, 11.39, 0.005);
      EXPECT_NEAR(slant_top, 7.12, 0.005);
    }
    // Each facet turns the chord's angle about the apex; n chords span a little less than the
    // sector's half.
    const double chord = 2 * c.big * std::sin(kPiTrue / (2 * n));
    const double expected = n * 2 * std::asin(chord / 2 / slant) * 180 / kPiTrue;
    const P3 first = at(f, 0), last = at(f, n + 2);
    const double span =
        std::acos(((first.x - cx) * (last.x - cx) + (first.y - cy) * (last.y - cy)) /
                  (slant * slant)) *
        180 / kPiTrue;
    EXPECT_NEAR(span, expected, 1e-7);
    EXPECT_NEAR(span, c.span, 0.05);
  }
}

// The corners of facet j, between the generators at j and j + 1: the fold line's bottom and top,
// then the next one's top and bottom.
struct FacetCorners {
  std::int32_t q, p, r, s;
};
FacetCorners facet(int n, int j) {
  return {bottom_record(n, j), top_record(n, j), top_record(n, j + 1), bottom_record(n, j + 1)};
}

// Twice the signed area of the triangle a, b, c in the plane.
double turn(P3 a, P3 b, P3 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Every facet comes flat with the true lengths of its fold lines, its two rim chords and the
// diagonal it is closed across, measured on the cone the test builds. A facet of a cone is
// plane, and then keeps its other diagonal too; off a cone (an eccentric cone with a thickness,
// whose mid-surface points are offset square to the generators) it is closed across the
// diagonal from its bottom to the next top.
TEST(EccentricConeUnfold, EveryFacetComesFlatWithTheTrueLengthsOfItsEdges) {
  const struct {
    Cone25 in;
    Frustum cone;
  } cases[] = {
      {{"200", "600", "300", "0", "24", "0"}, {300, 100, 300, 0, 0}},
      {{"200", "600", "300", "80", "24", "0"}, {300, 100, 300, 80, 0}},
      {{"200", "600", "300", "0", "24", "12"}, {300, 100, 300, 0, 12}},
      {{"200", "600", "300", "80", "24", "12"}, {300, 100, 300, 80, 12}},
      {{"150", "500", "400", "-60", "24", "-9"}, {250, 75, 400, -60, -9}},
      {{"400", "1200", "500", "250", "24", "20"}, {600, 200, 500, 250, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.in.u2) + " " + c.in.t);
    Scenario s;
    check_only(s, c.in);
    Form1& f = *s.f;
    const int n = static_cast<int>(f.TenkaiU1.Number());
    f.Text1->SetText("x");
    HEnsuiMageKakudo(f, 0);
    for (std::int32_t i = 0; i <= f.ImtoKazu; ++i) EXPECT_NEAR(f.ImtoTen[i].Z, 0, 1e-9) << i;
    EXPECT_NEAR(Norm(at(f, 0)), 0, 1e-12);
    EXPECT_NEAR(at(f, 1).y, 0, 1e-12);
    EXPECT_GT(at(f, 1).x, 0);
    const bool plane = c.cone.e == 0 || c.cone.T == 0;
    auto truth = [&](int j, bool top) { return c.cone.mid(top, j * kPiTrue / n); };
    for (int j = 0; j < n; ++j) {
      const FacetCorners k = facet(n, j);
      const P3 q = truth(j, false), p = truth(j, true), r = truth(j + 1, true),
               sb = truth(j + 1, false);
      const struct {
        std::int32_t a, b;
        P3 ta, tb;
        const char* what;
      } edges[] = {
          {k.q, k.p, q, p, "fold line"},       {k.p, k.r, p, r, "top chord"},
          {k.r, k.s, r, sb, "next fold line"}, {k.s, k.q, sb, q, "bottom chord"},
          {k.q, k.r, q, r, "diagonal"},
      };
      for (const auto& e : edges)
        EXPECT_NEAR(Distance(at(f, e.a), at(f, e.b)), Distance(e.ta, e.tb), 1e-9)
            << e.what << " " << j;
      if (plane) {
        EXPECT_NEAR(Distance(at(f, k.p), at(f, k.s)), Distance(p, sb), 1e-9) << j;
      }
      // Each facet follows the last on the same side: none is folded back over another.
      EXPECT_GT(turn(at(f, k.q), at(f, k.p), at(f, k.r)), 0) << j;
    }
    // Far more segments than are listed: no angle texts, and the prompt box emptied.
    for (const std::string& m : f.MageKakudoMoji) EXPECT_EQ(m, "");
    EXPECT_EQ(f.Text1->Text(), "");
  }
}

// ---- a strip of plane facets folded in the test

// m facets between m - 1 bend lines, flat in the plane z = 0, listed as the cone is: up the
// first end, along the top edge, down the far end, back along the bottom edge; bend line k
// joins top point k (number k) to bottom point k (number GaikeiSenBangou + 1 - k). The top edge
// lies at y = -width, so that the list runs counter-clockwise and later facets lie on the left
// of each bend line from bottom to top; `clockwise` puts it at y = +width instead. With `odd`
// the far end's top corner takes the middle number, giving an odd GaikeiSenBangou with the same
// bend lines. `ends` gives square bend lines at those x and the far end at the last.
struct Strip {
  int m;
  bool odd = false;
  bool square = false;  // bend lines square to the strip and parallel
  bool clockwise = false;
  double width = 40;
  std::vector<double> ends = {};
  double xt(int k) const {
    if (!ends.empty()) return k == 0 ? 0 : ends[static_cast<std::size_t>(k - 1)];
    return k == m ? xt(m - 1) + 30 : 24.0 * k + (square ? 0 : 2.0 * k * k);
  }
  double xb(int k) const {
    if (!ends.empty()) return xt(k);
    return k == m ? xb(m - 1) + 28 : 24.0 * k - (square ? 0 : 3.0 * k);
  }
  std::int32_t kazu() const { return 2 * m + 2; }
  std::int32_t top(int k) const { return k + 1; }  // k = 0 ... m
  std::int32_t bottom(int k) const { return k == 0 ? 0 : k == m ? m + 2 : 2 * m + 2 - k; }
  int sen() const { return 2 * m - 2 + (odd ? 1 : 0); }
  // +1 when the flat strip's list runs counter-clockwise seen from +z.
  double sense() const { return clockwise ? -1 : 1; }

  std::vector<P3> flat() const {
    std::vector<P3> v(static_cast<std::size_t>(kazu() + 1));
    for (int k = 0; k <= m; ++k) {
      v[static_cast<std::size_t>(top(k))] = {xt(k), -sense() * width, 0};
      v[static_cast<std::size_t>(bottom(k))] = {xb(k), 0, 0};
    }
    v.back() = v[0];
    return v;
  }
  void store(Form1& f, const std::vector<P3>& v) const {
    f.ImtoKazu = kazu();
    f.ImtoTen.Fresh(kazu());
    for (std::int32_t i = 0; i <= kazu(); ++i) {
      GaikeiRecord& r = f.ImtoTen[i];
      r.X = v[static_cast<std::size_t>(i)].x;
      r.Y = v[static_cast<std::size_t>(i)].y;
      r.Z = v[static_cast<std::size_t>(i)].z;
    }
    for (int k = 1; k < m; ++k) {
      f.ImtoTen[top(k)].SenBangou = static_cast<std::int16_t>(k);
      f.ImtoTen[bottom(k)].SenBangou = static_cast<std::int16_t>(sen() + 1 - k);
    }
    if (odd) f.ImtoTen[top(m)].SenBangou = static_cast<std::int16_t>(m);
    f.GaikeiSenBangou = static_cast<std::int16_t>(sen());
  }
};

// p turned by a (radians, right-handed) about the line through o along the unit vector u.
P3 rotated(P3 p, P3 o, P3 u, double a) {
  const P3 v = p - o;
  return o + v * std::cos(a) + Cross(u, v) * std::sin(a) + u * (Dot(u, v) * (1 - std::cos(a)));
}

// The strip folded along its bend lines, the last first so that each turn is about a bend line
// still where the flat strip has it: a positive angle lifts the part beyond bend line k towards
// +z, the side the flat strip is seen from (right-handedly about the line from its bottom to its
// top when the list runs counter-clockwise, about the line from its top to its bottom when it
// runs clockwise). Left where the flat strip lay.
std::vector<P3> folded_in_place(const Strip& st, const std::vector<double>& degrees) {
  std::vector<P3> v = st.flat();
  for (int k = st.m - 1; k >= 1; --k) {
    const P3 q = v[static_cast<std::size_t>(st.bottom(k))],
             p = v[static_cast<std::size_t>(st.top(k))];
    const P3 u = (p - q) * (st.sense() / Norm(p - q));
    for (std::int32_t i = st.top(k) + 1; i < st.bottom(k); ++i)
      v[static_cast<std::size_t>(i)] =
          rotated(v[static_cast<std::size_t>(i)], q, u,
                  degrees[static_cast<std::size_t>(k - 1)] * kPiTrue / 180);
  }
  return v;
}

// The same, somewhere in space, tilted, so that the alignment has work to do.
std::vector<P3> folded(const Strip& st, const std::vector<double>& degrees) {
  std::vector<P3> v = folded_in_place(st, degrees);
  for (P3& p : v) p = rotated(p, P3{5, -7, 3}, P3{0.6, 0, 0.8}, 0.7) + P3{11, 13, -17};
  return v;
}

// The bend angle at bend line k from the two facets' normals: 180 degrees less their inner
// angle, signed by the side the part beyond is turned to, as folded() turns it.
double bend_from_normals(const Strip& st, const std::vector<P3>& v, int k) {
  auto pt = [&](std::int32_t i) { return v[static_cast<std::size_t>(i)]; };
  const P3 q = pt(st.bottom(k)), p = pt(st.top(k));
  const P3 axis = (p - q) * (st.sense() / Norm(p - q));
  const P3 n1 = Cross(pt(st.bottom(k - 1)) - q, p - q);
  const P3 n2 = Cross(pt(st.top(k + 1)) - p, q - p);
  return std::atan2(Dot(Cross(n1, n2), axis), Dot(n1, n2)) * 180 / kPiTrue;
}

// The flat strip and the unfolded one agree up to a rigid motion: every distance between two
// records and the sense in which the outline runs.
void expect_flat_strip(const Form1& f, const Strip& st) {
  const std::vector<P3> flat = st.flat();
  for (std::int32_t i = 0; i <= st.kazu(); ++i) {
    EXPECT_NEAR(f.ImtoTen[i].Z, 0, 1e-9) << i;
    for (std::int32_t j = i + 1; j <= st.kazu(); ++j)
      EXPECT_NEAR(Distance(at(f, i), at(f, j)),
                  Distance(flat[static_cast<std::size_t>(i)], flat[static_cast<std::size_t>(j)]),
                  1e-9)
          << i << " " << j;
  }
  EXPECT_GT(turn(at(f, 0), at(f, 1), at(f, 2)) * turn(flat[0], flat[1], flat[2]), 0);
}

TEST(BendUnfold, AFoldedStripUnfoldsOntoTheFlatStripAndListsItsBendAngles) {
  const Strip st{4};
  const std::vector<double> bends = {30.5001, -12.34567, 0.0004};
  const std::vector<P3> v = folded(st, bends);
  Scenario s;
  Form1& f = *s.f;
  st.store(f, v);
  f.Text1->SetText("x");
  HEnsuiMageKakudo(f, 0);
  expect_flat_strip(f, st);
  EXPECT_EQ(f.Text1->Text(), "1番曲げ角度=30.5 2番曲げ角度=-12.346 3番曲げ角度=0 ");
  ASSERT_EQ(f.MageKakudoMoji.size(), 11u);
  for (int k = 1; k <= 3; ++k) {
    const double truth = bend_from_normals(st, v, k);
    EXPECT_NEAR(truth, bends[static_cast<std::size_t>(k - 1)], 1e-9) << k;
    // Rounded to the nearest thousandth of a degree.
    const double listed = std::stod(f.MageKakudoMoji[static_cast<std::size_t>(k)]);
    EXPECT_LE(std::fabs(listed - truth), 0.0005 + 1e-12) << k;
  }
}

// The sense in which the list runs round seen along z, from its own x and y: +1
// counter-clockwise, -1 clockwise.
double view_sense(const std::vector<P3>& v) {
  double a = 0;
  for (std::size_t i = 0; i + 1 < v.size(); ++i) a += v[i].x * v[i + 1].y - v[i + 1].x * v[i].y;
  return a > 0 ? 1 : -1;
}

// Every record of the unfolded list on the flat strip laid with record 0 at the origin and
// record 1 on the positive x axis: the strip itself, or its mirror image when the pattern is
// to come out turned over.
void expect_on_flat_strip(const Form1& f, const Strip& st, bool turned_over) {
  const std::vector<P3> flat = st.flat();
  const P3 o = flat[0], d = flat[1] - flat[0];
  const double c = d.x / Norm(d), s = d.y / Norm(d);
  for (std::int32_t i = 0; i <= st.kazu(); ++i) {
    const P3 p = flat[static_cast<std::size_t>(i)] - o;
    const double x = p.x * c + p.y * s, y = -p.x * s + p.y * c;
    EXPECT_NEAR(f.ImtoTen[i].X, x, 1e-9) << i;
    EXPECT_NEAR(f.ImtoTen[i].Y, turned_over ? -y : y, 1e-9) << i;
    EXPECT_NEAR(f.ImtoTen[i].Z, 0, 1e-9) << i;
  }
}

// The prompt text of bend angles given in whole degrees.
std::string listed_whole(const std::vector<int>& degrees) {
  std::string t;
  for (std::size_t k = 0; k < degrees.size(); ++k)
    t += std::to_string(k + 1) + "番曲げ角度=" + std::to_string(degrees[k]) + " ";
  return t;
}

// A 300 x 50 strip bent at x = 100 and 200, listed from its bottom start up to its top start,
// along the top, down the far end and back along the bottom: with the top at y = -50 the list
// runs counter-clockwise, at y = +50 clockwise. Either way, and whichever way each line is
// bent, the pattern is the flat strip itself and each bend is listed with its own sign: the
// part beyond rising towards the side the pattern is seen from is positive.
TEST(BendUnfold, AStripListedEitherWayUnfoldsOntoItselfWithItsSignedBends) {
  const std::vector<std::vector<int>> folds = {{30, -45}, {-30, 45}, {30, 45}, {-30, -45}};
  for (bool clockwise : {false, true}) {
    const Strip st{3, false, true, clockwise, 50, {100, 200, 300}};
    for (const std::vector<int>& fold : folds) {
      SCOPED_TRACE(std::string(clockwise ? "clockwise " : "counter-clockwise ") +
                   std::to_string(fold[0]) + " " + std::to_string(fold[1]));
      const std::vector<P3> v = folded(st, {double(fold[0]), double(fold[1])});
      ASSERT_EQ(view_sense(v), st.sense());
      for (int k = 1; k <= 2; ++k)
        ASSERT_NEAR(bend_from_normals(st, v, k), fold[static_cast<std::size_t>(k - 1)], 1e-9);
      Scenario s;
      Form1& f = *s.f;
      st.store(f, v);
      HEnsuiMageKakudo(f, 0);
      expect_on_flat_strip(f, st, false);
      EXPECT_EQ(f.Text1->Text(), listed_whole(fold));
    }
  }
  // Bend lines across the strip at a slant, and bends that round.
  for (bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise);
    const Strip st{4, false, false, clockwise};
    Scenario s;
    Form1& f = *s.f;
    st.store(f, folded(st, {30.5001, -12.34567, 0.0004}));
    HEnsuiMageKakudo(f, 0);
    expect_on_flat_strip(f, st, false);
    EXPECT_EQ(f.Text1->Text(), "1番曲げ角度=30.5 2番曲げ角度=-12.346 3番曲げ角度=0 ");
  }
}

// The same folded strip turned over before it is listed runs round the other way in the view:
// it unfolds as the mirror image of the flat strip, and every bend, seen from the other side of
// the plate, changes its sign.
TEST(BendUnfold, AStripTurnedOverUnfoldsAsItsMirrorImageWithItsBendsReversed) {
  for (bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise);
    const Strip st{3, false, true, clockwise, 50, {100, 200, 300}};
    std::vector<P3> v = folded_in_place(st, {30, -45});
    for (P3& p : v)
      p = rotated(rotated(p, P3{0, 0, 0}, P3{1, 0, 0}, kPiTrue), P3{5, -7, 3}, P3{0.6, 0, 0.8},
                  0.7);
    ASSERT_EQ(view_sense(v), -st.sense());
    Scenario s;
    Form1& f = *s.f;
    st.store(f, v);
    HEnsuiMageKakudo(f, 0);
    expect_on_flat_strip(f, st, true);
    EXPECT_EQ(f.Text1->Text(), listed_whole({-30, 45}));
  }
}

// A first facet seen edge-on, as the one-sheet development passes a side drawn square to the
// front view: a hair's tilt either way must not turn the pattern over or lay a facet back onto
// the one before. The sense of the whole list in the view decides, and it does not change with
// the hair.
TEST(BendUnfold, AFirstFacetSteepToTheViewLeavesThePatternWhole) {
  for (bool clockwise : {false, true}) {
    for (double tilt : {-0.01, 0.0, 0.01}) {
      SCOPED_TRACE(std::to_string(clockwise) + " " + std::to_string(tilt));
      const Strip st{3, false, true, clockwise, 50, {100, 200, 300}};
      std::vector<P3> v = folded_in_place(st, {30, -45});
      for (P3& p : v)
        p = rotated(p, P3{0, 0, 0}, P3{0, 1, 0}, (90 + tilt) * kPiTrue / 180) + P3{3, 4, 5};
      // Seen along z the first facet is a sliver at most; the bent ones give the list its sense.
      const double sense = view_sense(v);
      const bool turned_over = sense != st.sense();
      Scenario s;
      Form1& f = *s.f;
      st.store(f, v);
      HEnsuiMageKakudo(f, 0);
      expect_on_flat_strip(f, st, turned_over);
      EXPECT_EQ(f.Text1->Text(), turned_over ? listed_whole({-30, 45}) : listed_whole({30, -45}));
    }
  }
}

// Strips folded every which way and set down anywhere in space, listed either way round: each
// unfolds onto the flat strip, or onto its mirror image when it lies turned over in the view,
// with every bend listed to the nearest thousandth and signed as the pattern lies.
TEST(BendUnfold, AnyFoldInAnyPoseUnfoldsOntoTheFlatStrip) {
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / double(1u << 24);  // 0 <= x < 1
  };
  for (int trial = 0; trial < 24; ++trial) {
    SCOPED_TRACE(trial);
    const Strip st{5, trial % 3 == 0, false, trial % 2 == 1};
    std::vector<double> folds;
    for (int k = 1; k < st.m; ++k) folds.push_back((next() < 0.5 ? -1 : 1) * (1 + 170 * next()));
    std::vector<P3> v = folded_in_place(st, folds);
    const P3 axis{next() - 0.5, next() - 0.5, next() - 0.5};
    const double turn_by = 2 * kPiTrue * next();
    for (P3& p : v) p = rotated(p, P3{1, 2, 3}, axis * (1 / Norm(axis)), turn_by) + P3{-40, 9, 70};
    const bool turned_over = view_sense(v) != st.sense();
    Scenario s;
    Form1& f = *s.f;
    st.store(f, v);
    HEnsuiMageKakudo(f, 0);
    expect_on_flat_strip(f, st, turned_over);
    for (int k = 1; k < st.m; ++k) {
      const double fold = folds[static_cast<std::size_t>(k - 1)] * (turned_over ? -1 : 1);
      const double listed = std::stod(f.MageKakudoMoji[static_cast<std::size_t>(k)]);
      EXPECT_NEAR(listed, fold, 0.0005 + 1e-9) << k;
    }
  }
}

// Up to 19 segments every bend line is listed; from 20 on none, and the prompt box is emptied.
// Without segments the list is only aligned and the prompt box keeps its text.
TEST(BendUnfold, OnlyShortStripsListTheirAngles) {
  const struct {
    int m;
    int listed;
    std::string prompt;
  } cases[] = {{1, 0, "x"}, {2, 1, ""}, {10, 9, ""}, {11, 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m);
    const Strip st{c.m};
    std::vector<double> bends;
    for (int k = 1; k < c.m; ++k) bends.push_back(k % 2 == 0 ? 8.25 : -15.5);
    Scenario s;
    Form1& f = *s.f;
    st.store(f, folded(st, bends));
    f.Text1->SetText("x");
    HEnsuiMageKakudo(f, 0);
    expect_flat_strip(f, st);
    int listed = 0;
    for (const std::string& m : f.MageKakudoMoji) listed += m.empty() ? 0 : 1;
    EXPECT_EQ(listed, c.listed);
    if (c.listed == 0) {
      EXPECT_EQ(f.Text1->Text(), c.prompt);
    }
    const std::string text = f.Text1->Text(), label = "番曲げ角度=";
    int shown = 0;
    for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1))
      ++shown;
    EXPECT_EQ(shown, c.listed);
  }
}

// The stretch, shared out over GaikeiSenBangou - 1, moves the two sides of each bend line apart
// by its share: each strip between two bend lines widens by twice the share, each end strip by
// once, and the bend lines keep their lengths.
TEST(BendUnfold, TheStretchMovesBothSidesOfEveryBendLine) {
  for (bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise);
    Strip st{6, true, true, clockwise};
    ASSERT_EQ(st.sen(), 11);
    const std::vector<double> bends = {20, -35, 10, 45, -5};
    auto unfolded = [&](double stretch) {
      Scenario s;
      Form1& f = *s.f;
      st.store(f, folded(st, bends));
      HEnsuiMageKakudo(f, stretch);
      std::vector<P3> v;
      for (std::int32_t i = 0; i <= st.kazu(); ++i) v.push_back(at(f, i));
      return v;
    };
    const std::vector<P3> plain = unfolded(0), stretched = unfolded(10);
    auto width = [&](const std::vector<P3>& v, int a, int b) {
      return Distance(v[static_cast<std::size_t>(st.top(a))],
                      v[static_cast<std::size_t>(st.top(b))]);
    };
    for (int k = 0; k < st.m; ++k) {
      const double share = (k == 0 || k == st.m - 1) ? 1 : 2;
      EXPECT_NEAR(width(stretched, k, k + 1), width(plain, k, k + 1) + share, 1e-9) << k;
    }
    for (int k = 1; k < st.m; ++k) {
      auto line = [&](const std::vector<P3>& v) {
        return Distance(v[static_cast<std::size_t>(st.top(k))],
                        v[static_cast<std::size_t>(st.bottom(k))]);
      };
      EXPECT_NEAR(line(stretched), line(plain), 1e-9) << k;
    }
    for (const P3& p : stretched) EXPECT_NEAR(p.z, 0, 1e-9);
  }
}

// ---- the pattern

// The generator run on the list the check left, with the marking count as remembered: the
// division box's own rounding on leaving is the dialog's, not the pattern's.
TEST(EccentricConePattern, OneClosedOutlineAndAMarkingLineOnEveryStepOfGenerators) {
  const Frustum cone{300, 100, 300, 80, 12};
  const int n = 48;
  const struct {
    int count;
    int lines, step, left;  // marking lines, generators between them, the count left
  } cases[] = {
      {24, 23, 2, 24},
      {10, 11, 4, 10},
      {60, 47, 1, 47},
      {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Scenario s;
    Form1& f = *s.f;
    check_only(s, {"200", "600", "300", "80", "24", "12"});
    f.TenkaiBunkatu = TenkaiValue::Long(c.count);
    f.Text1->SetText("x");
    HEnsuiTenkaizu(f);
    EXPECT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].prompt;
    const Pattern outline = PatternOf(f, kYellow), marks = PatternOf(f, kMagenta);
    ASSERT_EQ(outline.lines.size(), static_cast<std::size_t>(2 * n + 2));
    const TracedOutline traced = TraceOutline(f, kYellow);
    EXPECT_TRUE(traced.closed);
    EXPECT_EQ(traced.elements, 2 * n + 2);
    // The first outline line is the generator at 0 degrees on the mid-surface, from the origin
    // along the positive x axis.
    const PatternLine& first = outline.lines[0];
    EXPECT_NEAR(first.x1, 0, 1e-9);
    EXPECT_NEAR(first.y1, 0, 1e-9);
    EXPECT_NEAR(first.y2, 0, 1e-9);
    EXPECT_NEAR(first.x2, Distance(cone.mid(false, 0), cone.mid(true, 0)), 1e-9);
    ASSERT_EQ(marks.lines.size(), static_cast<std::size_t>(c.lines));
    for (int i = 0; i < c.lines; ++i) {
      const double theta = (i + 1) * c.step * kPiTrue / n;
      const PatternLine& l = marks.lines[static_cast<std::size_t>(i)];
      EXPECT_NEAR(std::hypot(l.x2 - l.x1, l.y2 - l.y1),
                  Distance(cone.mid(false, theta), cone.mid(true, theta)), 1e-9)
          << i;
      EXPECT_EQ(l.line_type, 0);
    }
    EXPECT_EQ(f.IMTKegakiSuu, c.left);
    EXPECT_EQ(f.IMTBunkatuSuu, n);
    EXPECT_EQ(f.Text1->Text(), "");
    EXPECT_EQ(f.ImtoSenPrintChu, 0);
    EXPECT_TRUE(outline.arcs.empty() && marks.arcs.empty());
    EXPECT_EQ(f.JMojiKazu, 0);
    std::string where;
    EXPECT_TRUE(AllFinite(f, &where)) << where;
  }
}

}  // namespace
}  // namespace vn::test::eccentric_cone_test
