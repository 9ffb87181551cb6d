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

namespace vn::test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kMagenta = 0xFF00FF;

struct Cone25 {
  const char *sd, *d, *h, *u2, *bun, *t;
};

std::vector<std::pair<int, std::string>> values(const Cone25& c) {
  return {{kBoxSD, c.sd}, {kBoxD, c.d},   {kBoxU2, c.u2},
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
    const double span = std::acos(((first.x - cx) * (last.x - cx) + (first.y - cy) * (last.y - cy)) /
                                  (slant * slant)) *
                        180 / kPiTrue;
    EXPECT_NEAR(span, expected, 1e-7);
    EXPECT_NEAR(span, c.span, 0.05);
  }
}

}  // namespace
}  // namespace vn::test
