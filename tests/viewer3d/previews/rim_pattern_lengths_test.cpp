// The previews' rims against the flat patterns the development generators draw for the same
// values: bending the pattern keeps its lengths, so the rims' lengths plus the seams are the
// pattern's outline length, short only by the chords of the rims.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "develop/development.h"
#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/recording_gl.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_paint.h"

namespace vn::test::rim_pattern_lengths_test {
namespace {

constexpr double kTruePi = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;

std::string text(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

double rim_length(const PreviewStore& s, int r) {
  const RimRef p = PreviewRim(s, r);
  double n = 0;
  for (int i = 0; i < s.BunkatuSuu; ++i)
    n += std::hypot(p.x[i + 1] - p.x[i], p.y[i + 1] - p.y[i], p.z[i + 1] - p.z[i]);
  return n;
}

// How much shorter than a whole circle of radius r its n chords are.
double chord_error(double r, int n) { return 2 * kTruePi * r - 2 * n * r * std::sin(kTruePi / n); }

struct Frustum {
  double sd, d, h, u;
};

TEST(RimPatternLengths, CutConeRimsAndSeamsMeasureItsPatternsOutline) {
  const Frustum cases[] = {
      {100, 200, 100, 30}, {100, 200, 100, 0}, {60, 300, 250, 50}, {120, 180, 60, 10}};
  for (const Frustum& c : cases) {
    SCOPED_TRACE("SD " + text(c.sd) + " D " + text(c.d) + " H " + text(c.h) + " u " + text(c.u));
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menuensuidcut");
      Form2Window& w = u.window();
      w.Txtsd->SetText(text(c.sd));
      w.txtd->SetText(text(c.d));
      w.txth->SetText(text(c.h));
      w.txtu2->SetText(text(c.u));
      w.txts1->SetText("0");
      w.txts2->SetText("360");
      w.TxtT->SetText("0");
      w.TXTBUN->SetText("100");
      u.press("cmdensuicut");
    });
    Form1& f = *s.f;
    ASSERT_EQ(f.TenkaiOK, -1);
    const double outline = PatternOf(f, kYellow).length();
    ASSERT_GT(outline, 0);

    // The preview of the same values.
    RecordingGlService gl;
    f.TenkaiSyurui = 8;
    f.Rittai3DHaba = 100;
    std::unique_ptr<Form4> w = MakeForm4(f);
    Form4_Load(f, *w);
    const PreviewStore& st = w->store;
    ASSERT_EQ(st.BunkatuSuu, 100);
    const double seam =
        std::hypot(st.UeFuchiX[0] - st.ShitaFuchiX[0], st.UeFuchiY[0] - st.ShitaFuchiY[0],
                   st.UeFuchiZ[0] - st.ShitaFuchiZ[0]);
    const double rims = rim_length(st, 1) + rim_length(st, 2);
    const double chords = chord_error(c.sd / 2, 100) + 2 * chord_error(c.d / 2, 100);
    EXPECT_NEAR(rims + 2 * seam, outline, chords) << "rims " << rims << " seam " << seam;
    EXPECT_LE(rims + 2 * seam, outline + 1e-6) << "chords are never longer than their curve";
  }
}

// With no plate thickness the pipe's development diameter is its diameter, and the preview's
// rims lie on the same cylinder.
TEST(RimPatternLengths, PipeCutAtBothEndsRimsAndSeamsMeasureItsPatternsOutline) {
  const struct {
    double u2, s2, s1;  // degrees
  } cases[] = {{30, 20, 0}, {0, 0, 0}, {-25, 40, 0}, {30, 20, 90}, {15, -35, 200}};
  const double d = 100, h = 300;
  for (const auto& c : cases) {
    SCOPED_TRACE("U2 " + text(c.u2) + " S2 " + text(c.s2) + " S1 " + text(c.s1));
    Scenario s;
    Form1& f = *s.f;
    f.TenkaiD = d, f.TenkaiH = h, f.TenkaiItaatu = 0;
    f.TenkaiU2 = c.u2 / 180 * 3.14159265358979;
    f.TenkaiS2 = c.s2 / 180 * 3.14159265358979;
    f.TenkaiS1 = c.s1 / 180 * 3.14159265358979;
    f.TenkaiBunkatu = TenkaiValue::Long(40);
    f.TenkaiKijun = 44;
    f.TenkaiTakasaKijun = 1;
    f.TenkaiChuu = true;
    f.PenSenshu = 0;
    DoukeiTenkaizu(f);
    f.TenkaiChuu = false;
    const double outline = PatternOf(f, kYellow).length();
    ASSERT_GT(outline, 0);

    RecordingGlService gl;
    f.TenkaiSyurui = 5;
    f.Rittai3DHaba = 100;
    std::unique_ptr<Form4> w = MakeForm4(f);
    Form4_Load(f, *w);
    const PreviewStore& st = w->store;
    ASSERT_EQ(st.BunkatuSuu, 80);
    const double seam =
        std::hypot(st.UeFuchiX[0] - st.ShitaFuchiX[0], st.UeFuchiY[0] - st.ShitaFuchiY[0],
                   st.UeFuchiZ[0] - st.ShitaFuchiZ[0]);
    const double rims = rim_length(st, 1) + rim_length(st, 2);
    // The cuts are ellipses whose long half axis is r / cos of the cut's angle.
    const double steep = std::max(std::abs(c.u2), std::abs(c.s2)) * kTruePi / 180;
    const double chords = 2 * chord_error(d / 2 / std::cos(steep), 80);
    EXPECT_NEAR(rims + 2 * seam, outline, chords) << "rims " << rims << " seam " << seam;
    EXPECT_LE(rims + 2 * seam, outline + 1e-6) << "chords are never longer than their curve";
  }
}

}  // namespace
}  // namespace vn::test::rim_pattern_lengths_test
