// The divided ring: the sample, the frame offsets, the scribe meander's end, holes and slots on
// the pitch circle, the three outline kinds, the rotation, random rings, and the inputs that
// build nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pattern/form3.h"
#include "pattern/jig_washer_ring.h"
#include "pattern/pattern_render.h"
#include "pattern/dialog_harness.h"

namespace vn::test::divided_ring_test {
namespace {

constexpr double kPiDialog = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kHalfPi = 1.570796326794895;

double rad(double deg) { return deg / 180 * kPiDialog; }

// One ring's inputs; the builder's order.
struct Ring {
  double n = 2, alpha0 = 15, delta = 30, p = 400, theta = 60, a = 500, b = 300, l = 100, w = 50;
  double d = 0, e = 0, r = 0, kegaki = 0;
};

void build(PatternBuffers& b, const Ring& g) {
  b.PatKegakiHaba = g.kegaki;
  BunkatuEnSakusei(b, g.n, g.alpha0, g.delta, g.p, g.theta, g.a, g.b, g.l, g.w, g.d, g.e, g.r);
}

// The ring's frame from the list: x0 from the preview width, and the end jump's target.
double frame_x0(const PatternBuffers& b) { return b.PatGamenHaba / 4; }

double polar(double x0, double a, double x, double y) {
  double t = std::atan2(y + a, x + x0);
  if (t < 0) t += 2 * kPiDialog;
  return t;
}

using DividedRingTest = PatternPartTest;

TextBox& box(Form3& d, const char* name) { return *d.w->boxes[name]; }

void type_ring(Form3& d, const Ring& g) {
  auto num = [](double v) { return std::to_string(v); };
  box(d, "texta").SetText(num(g.a));
  box(d, "textb").SetText(num(g.b));
  box(d, "textkakur").SetText(num(g.p));
  d.w->textf1->SetText(num(g.n));
  box(d, "Textx").SetText(num(g.alpha0));
  box(d, "Texty").SetText(num(g.delta));
  box(d, "textk").SetText(num(g.l));
  box(d, "texts").SetText(num(g.w));
  box(d, "textd").SetText(num(g.d));
  box(d, "texte").SetText(num(g.e));
  d.w->textr1->SetText(num(g.r));
  box(d, "textkegaki").SetText(num(g.kegaki));
  d.w->textc1->SetText(num(g.theta));
}

TEST_F(DividedRingTest, SampleGivesTwoSlotsThePlainOutlineAndTheEndJump) {
  std::string letters;
  open([&](Form3& d) {
    d.w->mnuview->Click();
    d.w->menu_items["mnuen"]->Click();
    EXPECT_EQ(d.PatPathKazu, 21);
    EXPECT_NEAR(frame_x0(d), 250, 1e-9);
    EXPECT_EQ(d.PatGentenXHi, 1.4);
    EXPECT_EQ(d.PatGentenYHi, 4);
    EXPECT_EQ(d.PatIdou[21], 1);
    EXPECT_EQ(d.PatX[21], 0);
    EXPECT_NEAR(d.PatY[21], -222.16198, 1e-5);
    // The slots' middles, entered by the jumps 1 and 8, at 75 and 105 degrees about the centre.
    const double middles[][2] = {{1, 75}, {8, 105}};
    for (const auto& m : middles) {
      const int j = static_cast<int>(m[0]);
      EXPECT_EQ(d.PatIdou[j], 1) << j;
      // A slot is a hole: its lead-in keeps the kerf on its inside.
      EXPECT_EQ(d.PatKakouShurui[j + 1], kPatLeadInHole) << j;
      EXPECT_NEAR(std::hypot(d.PatX[j] + 250, d.PatY[j] + 500), 400, 1e-9) << j;
      EXPECT_NEAR(polar(250, 500, d.PatX[j], d.PatY[j]), rad(m[1]), 1e-12) << j;
    }
    EXPECT_EQ(d.PatIdou[15], 1);  // the outline's start
    EXPECT_EQ(d.PatKakouShurui[16], 1);
    EXPECT_NEAR(d.PatX[16], 0, 1e-9);  // x = 0 through the outer right corner
    EXPECT_EQ(d.PatHankei[17], 500);
    EXPECT_EQ(d.PatHankei[19], 300);
    for (const auto& [label, caption] :
         std::vector<std::pair<const char*, const char*>>{{"lblkakur", "穴のP.C.D半径"},
                                                          {"lbla", "A外半径"},
                                                          {"lblb", "B内半径"},
                                                          {"lbld", "左の切幅D"},
                                                          {"lble", "右の切幅E"},
                                                          {"lblk", "穴の長径"},
                                                          {"lbls", "穴の短径"},
                                                          {"lblkegaki", "内径ケガキ幅"},
                                                          {"lblx", "右端と穴の角度"},
                                                          {"lbly", "穴と穴との角度"}}) {
      EXPECT_TRUE(d.w->labels[label]->Visible()) << label;
      EXPECT_EQ(d.w->labels[label]->Caption(), caption);
    }
    EXPECT_EQ(d.w->lblf1->Caption(), "穴の数");
    EXPECT_EQ(d.w->lblr1->Caption(), "角R");
    EXPECT_EQ(d.w->lblc1->Caption(), "製品の角度");
    EXPECT_TRUE(d.w->textf1->Visible());
    EXPECT_TRUE(d.w->textr1->Visible());
    EXPECT_EQ(d.w->textf1->Text(), "");
    EXPECT_EQ(d.w->textr1->Text(), "");
    EXPECT_EQ(box(d, "textd").Text(), "");
    EXPECT_EQ(d.w->textc1->Text(), "180");
    EXPECT_TRUE(d.w->figure_buttons["cmden"]->Visible());
    EXPECT_FALSE(d.w->frames["Frame3"]->Visible());
    EXPECT_EQ(d.w->form.ActiveControl(), &box(d, "texta"));
    EXPECT_EQ(d.PatZukeiAri, 0);
    EXPECT_EQ(d.PatSubKazu, 0);
    letters = PrintedOnPreview(d);
    EXPECT_TRUE(d.SetumeiMoji[0].empty());
  });
  EXPECT_EQ(letters, "ABPDE");
}

TEST(DividedRingFrame, OffsetsFollowTheProductAngle) {
  auto b = std::make_unique<PatternBuffers>();
  const struct { double theta, x0, y_end; } cases[] = {{60, 250, 222.16198}, {200, 500, 460.47248}};
  for (const auto& c : cases) {
    Ring g;
    g.theta = c.theta;
    g.n = 0;
    build(*b, g);
    EXPECT_NEAR(frame_x0(*b), c.x0, 1e-9) << c.theta;
    const int last = static_cast<int>(b->PatPathKazu);
    EXPECT_NEAR(b->PatY[last], -c.y_end, 1e-5) << c.theta;
  }
}

TEST(DividedRingMarks, MeanderEndsWhereTheNextPartOfTheListBegins) {
  auto b = std::make_unique<PatternBuffers>();
  const struct {
    double theta, kegaki;
    int next;
  } cases[] = {{60, 40, 14}, {180, 38, 48}, {179, 38, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theta);
    Ring g;
    g.n = 0, g.theta = c.theta, g.kegaki = c.kegaki;
    build(*b, g);
    EXPECT_EQ(b->PatIdou[1], 1);
    EXPECT_EQ(b->PatKakouShurui[2], 2);
    // The outline's jump stands at the entry after the meander.
    EXPECT_EQ(b->PatIdou[c.next], 1);
    EXPECT_EQ(b->PatKakouShurui[c.next + 1], 1);
    EXPECT_EQ(b->PatPathKazu, c.next + 6);
    for (int i = 2; i < c.next; ++i) EXPECT_EQ(b->PatIdou[i], 0) << i;
  }
  // Seven divisions of the inner edge: six radial marks from 0.5 outside to 0.5 inside.
  Ring g;
  g.n = 0, g.kegaki = 40;
  build(*b, g);
  const double x0 = frame_x0(*b);
  for (int i = 1; i <= 6; ++i) {
    const int outer = i % 2 ? 2 * i : 2 * i + 1, inner = i % 2 ? 2 * i + 1 : 2 * i;
    const double want = rad(60) + i * rad(60) / 7;
    EXPECT_NEAR(std::hypot(b->PatX[outer] + x0, b->PatY[outer] + 500), 500.5, 1e-9) << i;
    EXPECT_NEAR(std::hypot(b->PatX[inner] + x0, b->PatY[inner] + 500), 299.5, 1e-9) << i;
    EXPECT_NEAR(polar(x0, 500, b->PatX[outer], b->PatY[outer]), want, 1e-12) << i;
    EXPECT_NEAR(polar(x0, 500, b->PatX[inner], b->PatY[inner]), want, 1e-12) << i;
  }
}

TEST(DividedRingHoles, RoundHolesPierceAtTheCentreOrFiveInsideTheEdge) {
  auto b = std::make_unique<PatternBuffers>();
  const struct { double size, lead_in, pierce_off; } cases[] = {{8, 4, 0}, {10, 5, 0}, {20, 5, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Ring g;
    g.n = 3, g.l = c.size, g.w = c.size;
    build(*b, g);
    EXPECT_EQ(b->PatPathKazu, 9 + 7);
    const double x0 = frame_x0(*b);
    for (int i = 0; i < 3; ++i) {
      const int j = 1 + 3 * i;
      const double phi = rad(60) + rad(15) + i * rad(30);
      const double cx = 400 * std::cos(phi) - x0, cy = 400 * std::sin(phi) - 500;
      EXPECT_EQ(b->PatIdou[j], 1);
      EXPECT_NEAR(b->PatX[j], cx + c.pierce_off, 1e-9);
      EXPECT_NEAR(b->PatY[j], cy, 1e-9);
      EXPECT_EQ(b->PatKakouShurui[j + 1], 1);
      EXPECT_NEAR(b->PatX[j + 1] - b->PatX[j], c.lead_in, 1e-9);
      EXPECT_EQ(b->PatHankei[j + 2], c.size / 2);
      EXPECT_EQ(b->PatKaishiKaku[j + 2], 0);
      EXPECT_EQ(b->PatKakudo[j + 2], -kTwoPi);
      ExpectArcEndsAtItsVertex(*b, j + 2);
    }
  }
  Ring g;
  g.n = 1, g.l = 40, g.w = 40.0001;  // no longer round: a slot
  build(*b, g);
  EXPECT_EQ(b->PatPathKazu, 7 + 7);
}

TEST_F(DividedRingTest, RoundHolesAreHandedOverGreenAndTheOutlineYellow) {
  open([&](Form3& d) {
    d.w->mnuview->Click();
    d.w->menu_items["mnuen"]->Click();
    Ring g;
    g.l = 20, g.w = 20;
    type_ring(d, g);
    d.w->figure_buttons["cmden"]->Click();
    EXPECT_EQ(d.PatPathKazu, 13);
    EXPECT_TRUE(d.w->frames["Frame3"]->Visible());
    EXPECT_EQ(d.w->form.ActiveControl(), d.w->Textfile);
    EXPECT_EQ(d.PatZukeiAri, -1);
  });
  ASSERT_EQ(f.PatYousoKazu, 2 + 4);
  EXPECT_EQ(f.PatYouso[1].Iro, kPatGreen);
  EXPECT_NEAR(f.PatYouso[1].KaishiKaku, -360, 1e-9);
  EXPECT_EQ(f.PatYouso[2].Iro, kPatGreen);
  for (int i = 3; i <= 6; ++i) EXPECT_EQ(f.PatYouso[i].Iro, kPatYellow) << i;
}

TEST(DividedRingOutline, NegativeWidthsGiveTabsOfThatLength) {
  auto b = std::make_unique<PatternBuffers>();
  Ring g;
  g.n = 0, g.d = -20, g.e = -20;
  build(*b, g);
  ASSERT_EQ(b->PatPathKazu, 11);
  auto len = [&](int i) {
    return std::hypot(b->PatX[i] - b->PatX[i - 1], b->PatY[i] - b->PatY[i - 1]);
  };
  for (int i : {3, 5, 7, 9}) EXPECT_NEAR(len(i), 20, 1e-9) << i;
  EXPECT_EQ(b->PatHankei[4], 500);
  EXPECT_EQ(b->PatKaishiKaku[4], kHalfPi - rad(30));
  EXPECT_EQ(b->PatKakudo[4], rad(60));
  EXPECT_EQ(b->PatHankei[8], 300);
  EXPECT_EQ(b->PatKakudo[8], -rad(60));
  for (int i : {4, 8}) ExpectArcEndsAtItsVertex(*b, i);
  // The cut ends where its lead-in ended.
  EXPECT_EQ(b->PatX[10], b->PatX[2]);
  EXPECT_EQ(b->PatY[10], b->PatY[2]);
  // The symmetric piece: the left corners mirror the right ones about x = -x0.
  const double x0 = frame_x0(*b);
  EXPECT_NEAR(b->PatX[5] + x0, -(b->PatX[2] + x0), 1e-9);
  EXPECT_NEAR(b->PatY[5], b->PatY[2], 1e-9);
}

// Whatever the signs of the two cut widths, the outer and inner arcs are centred on the ring's
// centre and end where the next edge starts; a set-back end's corners lie on the circles the
// width inside the division line, a tab's corners the width beyond it.
TEST(DividedRingOutline, EveryKindOfEndMeetsTheArcsAtTheirEnds) {
  struct Case {
    double e, d;
    int entries;  // of the outline, lead-in to the end jump
  } const cases[] = {{0, -10, 9},  {5, -10, 9},  {0, 0, 7},   {5, 8, 7},
                     {-10, 0, 9},  {-10, 5, 9},  {-20, -20, 11}};
  auto b = std::make_unique<PatternBuffers>();
  for (const Case& c : cases) {
    SCOPED_TRACE("E " + std::to_string(c.e) + ", D " + std::to_string(c.d));
    Ring g;
    g.n = 0, g.e = c.e, g.d = c.d;
    build(*b, g);
    EXPECT_EQ(b->PatPathKazu, c.entries);
    const double x0 = frame_x0(*b), h = rad(g.theta) / 2;
    // The cut's last vertex, back at the lead-in's end, before the end jump.
    const int last = static_cast<int>(b->PatPathKazu) - 1;
    EXPECT_EQ(b->PatX[last], b->PatX[2]);
    EXPECT_EQ(b->PatY[last], b->PatY[2]);
    int arcs = 0;
    for (int i = 3; i <= last; ++i) {
      if (b->PatHankei[i] == 0) continue;
      ++arcs;
      ExpectArcEndsAtItsVertex(*b, i);
      const PatArcCentre m = ArcCentreOf(*b, i);
      EXPECT_NEAR(m.x, -x0, 1e-9) << i;
      EXPECT_NEAR(m.y, -g.a, 1e-9) << i;
    }
    EXPECT_EQ(arcs, 2);
    // The distance of each vertex beyond the division line of its end (negative inside the
    // piece): the line through the centre at the end's polar angle.
    auto beyond = [&](int i, double angle) {
      const double ux = std::cos(angle), uy = std::sin(angle);
      return ((b->PatX[i] + x0) * uy - (b->PatY[i] + g.a) * ux) * (angle < kHalfPi ? 1 : -1);
    };
    const double right = kHalfPi - h, left = kHalfPi + h;
    double most_right = -1e9, most_left = -1e9;
    for (int i = 2; i <= last; ++i) {
      most_right = std::max(most_right, beyond(i, right));
      most_left = std::max(most_left, beyond(i, left));
    }
    EXPECT_NEAR(most_right, -c.e, 1e-9);
    EXPECT_NEAR(most_left, -c.d, 1e-9);
  }
}

TEST(DividedRingOutline, CornerRadiusRoundsTheCornersOnlyWithoutARightWidth) {
  auto b = std::make_unique<PatternBuffers>();
  Ring g;
  g.n = 0, g.r = 30, g.d = 15;  // the left width is not used by the rounded kind
  build(*b, g);
  ASSERT_EQ(b->PatPathKazu, 12);
  const double x0 = frame_x0(*b);
  int corners = 0;
  for (int i = 2; i <= 11; ++i) {
    if (b->PatHankei[i] == 0) continue;
    ExpectArcEndsAtItsVertex(*b, i);
    const PatArcCentre c = ArcCentreOf(*b, i);
    const double dist = std::hypot(c.x + x0, c.y + 500);
    if (b->PatHankei[i] == 30) {
      ++corners;
      // Tangent to its circle: the corner's centre lies R inside the outer or outside the inner.
      EXPECT_TRUE(std::abs(dist - 470) < 1e-9 || std::abs(dist - 330) < 1e-9) << i << " " << dist;
    } else {
      EXPECT_NEAR(dist, 0, 1e-9) << i;
    }
  }
  EXPECT_EQ(corners, 4);
  EXPECT_EQ(b->PatX[11], b->PatX[2]);  // back to the lead-in's end, the middle of the edge
  g.e = 5;
  build(*b, g);
  EXPECT_EQ(b->PatPathKazu, 7);  // a right width: the plain kind, the radius unused
}

TEST(DividedRingRotation, TurnsVerticesAndArcStartsAboutThePoint) {
  auto b = std::make_unique<PatternBuffers>();
  b->PatX[5] = 3, b->PatY[5] = 2;  // right of the centre
  b->PatX[6] = 1, b->PatY[6] = 5;  // straight above it
  b->PatX[7] = -1, b->PatY[7] = 2, b->PatHankei[7] = 2, b->PatKaishiKaku[7] = 1;
  b->PatKakudo[7] = 0.5;
  b->PatX[8] = 9, b->PatY[8] = 9;  // beyond the count
  PatKaiten(*b, 1, 2, kHalfPi, 3, 5);
  EXPECT_NEAR(b->PatX[5], 1, 1e-12);
  EXPECT_NEAR(b->PatY[5], 4, 1e-12);
  EXPECT_NEAR(b->PatX[6], -2, 1e-12);
  EXPECT_NEAR(b->PatY[6], 2, 1e-12);
  EXPECT_NEAR(b->PatX[7], 1, 1e-12);
  EXPECT_NEAR(b->PatY[7], 0, 1e-12);
  EXPECT_EQ(b->PatHankei[7], 2);
  EXPECT_EQ(b->PatKaishiKaku[7], 1 + kHalfPi);
  EXPECT_EQ(b->PatKakudo[7], 0.5);
  EXPECT_EQ(b->PatX[8], 9);
  EXPECT_EQ(b->PatKaishiKaku[5], 0);  // a line keeps no angle

  // A vertex a hair left of the vertical through the centre, the same to 15 digits, still turns
  // as one straight above it.
  b->PatX[9] = 250 - 1e-13, b->PatY[9] = 7;
  PatKaiten(*b, 250, 2, kHalfPi, 1, 9);
  EXPECT_NEAR(b->PatX[9], 245, 1e-9);
  EXPECT_NEAR(b->PatY[9], 2, 1e-9);
}

TEST(DividedRingGeometry, RandomRingsPutHolesOnThePitchCircleAndArcsOnTheCentre) {
  std::mt19937 rng(83);
  auto b = std::make_unique<PatternBuffers>();
  for (int run = 0; run < 300; ++run) {
    SCOPED_TRACE(run);
    Ring g;
    g.a = std::uniform_real_distribution<double>(200, 1500)(rng);
    g.b = g.a * std::uniform_real_distribution<double>(0.3, 0.8)(rng);
    g.theta = std::uniform_real_distribution<double>(20, 300)(rng);
    g.p = (g.a + g.b) / 2;
    g.n = std::uniform_int_distribution<int>(0, 5)(rng);
    g.delta = g.theta / (g.n + 1);
    g.alpha0 = g.delta / 2;
    const double band = g.a - g.b;
    g.w = band * std::uniform_real_distribution<double>(0.1, 0.4)(rng);
    g.l = run % 3 == 0 ? g.w : g.w * std::uniform_real_distribution<double>(1.1, 3)(rng);
    enum { kPlain = 0, kSetBack = 1, kTabbed = 2, kRounded = 3 };
    const int kind = run % 4;
    g.e = kind == kSetBack ? band * 0.1 : kind == kTabbed ? -band * 0.1 : 0;
    g.d = kind == kSetBack ? band * 0.05 : kind == kTabbed ? -band * 0.2 : 0;
    g.r = kind == kRounded ? band * 0.2 : 0;
    g.kegaki = run % 5 == 0 ? g.b * rad(g.theta) / 9.5 : 0;
    build(*b, g);
    const double x0 = frame_x0(*b);
    const int count = static_cast<int>(b->PatPathKazu);
    ASSERT_GT(count, 6);
    const double right_end = kHalfPi - rad(g.theta) / 2;
    const int contour = g.r > 0 && g.e == 0 ? 11 : g.e < 0 ? 10 : 6;
    const int first = count - contour - (g.l == g.w ? 3 : 7) * static_cast<int>(g.n);
    if (g.kegaki != 0) {
      const int half = static_cast<int>(std::floor(g.b * rad(g.theta) / g.kegaki)) / 2;
      EXPECT_TRUE(first == 4 * half || first == 4 * half + 2) << first;
    } else {
      EXPECT_EQ(first, 1);
    }
    // Every hole or slot centre on the pitch circle at alpha0 + i delta from the right end.
    for (int i = 0; i < g.n; ++i) {
      double hx, hy;
      if (g.l == g.w) {
        const int j = first + 3 * i;
        const PatArcCentre c = ArcCentreOf(*b, j + 2);
        hx = c.x, hy = c.y;
        EXPECT_EQ(b->PatKakudo[j + 2], -kTwoPi);
      } else {
        const int j = first + 7 * i;
        hx = b->PatX[j], hy = b->PatY[j];
        EXPECT_EQ(b->PatIdou[j], 1);
        // The slot's ends are half circles centred on the pitch circle too.
        for (int e : {j + 3, j + 5}) {
          const PatArcCentre c = ArcCentreOf(*b, e);
          EXPECT_NEAR(std::hypot(c.x + x0, c.y + g.a), g.p, 1e-8) << e;
        }
      }
      EXPECT_NEAR(std::hypot(hx + x0, hy + g.a), g.p, 1e-8) << i;
      const double want = right_end + rad(g.alpha0) + i * rad(g.delta);
      double got = std::atan2(hy + g.a, hx + x0);
      if (got < want - kPiDialog) got += kTwoPi;
      EXPECT_NEAR(got, want, 1e-9) << i;
    }
    // Every arc ends at its vertex; the outer and inner arcs are centred on (-x0, -a).
    for (int i = first; i <= count; ++i) {
      if (b->PatHankei[i] == 0 || b->PatIdou[i] == PatIdou::Jump) continue;
      ExpectArcEndsAtItsVertex(*b, i);
      if (b->PatHankei[i] == g.a || b->PatHankei[i] == g.b) {
        const PatArcCentre c = ArcCentreOf(*b, i);
        EXPECT_NEAR(c.x, -x0, 1e-8) << i;
        EXPECT_NEAR(c.y, -g.a, 1e-8) << i;
      }
    }
    EXPECT_EQ(b->PatIdou[count], 1);
    EXPECT_EQ(b->PatX[count], 0);
  }
}

TEST_F(DividedRingTest, PressingTheButtonTwiceGivesTheSameList) {
  open([&](Form3& d) {
    d.w->mnuview->Click();
    d.w->menu_items["mnuen"]->Click();
    Ring g;
    g.n = 3, g.kegaki = 40, g.e = -10, g.d = 5;
    type_ring(d, g);
    d.w->figure_buttons["cmden"]->Click();
    const std::vector<double> x(d.PatX.begin(), d.PatX.begin() + 301);
    const std::vector<double> y(d.PatY.begin(), d.PatY.begin() + 301);
    const std::vector<double> s(d.PatKaishiKaku.begin(), d.PatKaishiKaku.begin() + 301);
    const std::vector<std::int32_t> jumps(d.PatIdou.begin(), d.PatIdou.begin() + 301);
    const float count = d.PatPathKazu;
    const auto records = f.PatYouso;
    d.w->figure_buttons["cmden"]->Click();
    EXPECT_EQ(d.PatPathKazu, count);
    EXPECT_EQ(std::vector<double>(d.PatX.begin(), d.PatX.begin() + 301), x);
    EXPECT_EQ(std::vector<double>(d.PatY.begin(), d.PatY.begin() + 301), y);
    EXPECT_EQ(std::vector<double>(d.PatKaishiKaku.begin(), d.PatKaishiKaku.begin() + 301), s);
    EXPECT_EQ(std::vector<std::int32_t>(d.PatIdou.begin(), d.PatIdou.begin() + 301), jumps);
    ASSERT_EQ(f.PatYouso.size(), records.size());
    EXPECT_EQ(f.PatYousoKazu, static_cast<std::int32_t>(records.size()) - 1);
  });
}

TEST(DividedRingEntries, EntriesBeyondTheResetHoldNothingOfAnEarlierFigure) {
  auto b = std::make_unique<PatternBuffers>();
  for (int i = 201; i <= 400; ++i) {
    b->PatHankei[i] = 7, b->PatIdou[i] = 1, b->PatKakouShurui[i] = 2, b->PatKaishiKaku[i] = 3;
  }
  Ring g;
  g.n = 70, g.l = 8, g.w = 8, g.delta = 0.5;
  build(*b, g);
  ASSERT_EQ(b->PatPathKazu, 210 + 7);
  for (int i = 201; i <= 210; ++i) {
    SCOPED_TRACE(i);
    const int in_hole = (i - 1) % 3;  // 0 jump, 1 lead-in, 2 circle
    EXPECT_EQ(b->PatIdou[i], in_hole == 0 ? 1 : 0);
    EXPECT_EQ(b->PatKakouShurui[i], in_hole == 1 ? 1 : 0);
    EXPECT_EQ(b->PatHankei[i], in_hole == 2 ? 4 : 0);
    EXPECT_EQ(b->PatKaishiKaku[i], 0);
  }
  EXPECT_EQ(b->PatHankei[400], 7);  // beyond the list: untouched
}

TEST_F(DividedRingTest, HoleCountMustBeAWholeNumberOfNoughtOrMore) {
  for (const char* n : {"2.5", "-1", "x"}) {
    SCOPED_TRACE(n);
    open([&](Form3& d) {
      d.w->mnuview->Click();
      d.w->menu_items["mnuen"]->Click();
      Ring g;
      type_ring(d, g);
      d.w->textf1->SetText(n);
      const double x5 = d.PatX[5];
      w.ui.messages.clear();
      d.w->figure_buttons["cmden"]->Click();
      ASSERT_EQ(w.ui.messages.size(), 1u);
      EXPECT_EQ(w.ui.messages[0].prompt, "数値を入力してください");
      EXPECT_EQ(d.PatPathKazu, 21);
      EXPECT_EQ(d.PatX[5], x5);
      EXPECT_FALSE(d.w->frames["Frame3"]->Visible());
      EXPECT_EQ(d.w->form.ActiveControl(), d.w->textf1);
    });
  }
}

TEST_F(DividedRingTest, InnerRadiusNotBelowTheOuterBuildsNothingAndSaysNothing) {
  open([&](Form3& d) {
    d.w->mnuview->Click();
    d.w->menu_items["mnuen"]->Click();
    Ring g;
    g.b = 500;
    type_ring(d, g);
    const double x5 = d.PatX[5];
    w.ui.messages.clear();
    d.w->figure_buttons["cmden"]->Click();
    EXPECT_TRUE(w.ui.messages.empty());
    EXPECT_EQ(d.PatX[5], x5);
    EXPECT_EQ(d.w->form.ActiveControl(), &box(d, "texta"));
    EXPECT_FALSE(d.w->frames["Frame3"]->Visible());
  });
}

struct FailCase {
  const char* what;
  Ring ring;
  int error;
};

TEST_F(DividedRingTest, ImpossibleRingsEndWithTheErrorBoxAndNoNcOutput) {
  Ring corner;
  corner.r = 260;  // 2R > A
  Ring set_back;
  set_back.e = 300;  // the set-back reaches the inner circle
  Ring slot;
  slot.p = 20;  // the slot is longer than its pitch circle allows
  Ring marks;
  marks.kegaki = -5;
  const FailCase cases[] = {
      {"corner", corner, 5}, {"set back", set_back, 11}, {"slot", slot, 5}, {"marks", marks, 9}};
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.what);
    open([&](Form3& d) {
      d.w->mnuview->Click();
      d.w->menu_items["mnuen"]->Click();
      const std::int32_t records = f.PatYousoKazu;
      type_ring(d, c.ring);
      w.ui.messages.clear();
      d.w->figure_buttons["cmden"]->Click();
      ASSERT_EQ(w.ui.messages.size(), 1u);
      EXPECT_TRUE(IsErrorBox(w.ui.messages[0].prompt, c.error)) << w.ui.messages[0].prompt;
      EXPECT_EQ(f.PatYousoKazu, records);
      EXPECT_EQ(d.PatPathKazu, 0);
      EXPECT_FALSE(d.w->frames["Frame3"]->Visible());
      EXPECT_EQ(d.PatZukeiAri, 0);
    });
  }
}

}  // namespace
}  // namespace vn::test::divided_ring_test
