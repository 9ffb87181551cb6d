// The tab washer: its sample picture, the plain and the toothed outline, the worked example,
// the geometry of random washers, and the counts and sizes that build nothing.
#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <algorithm>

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

namespace vn::test::tab_washer_test {
namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr double kQuarterPi = 0.7853981633974475;

using TabWasherTest = PatternPartTest;

struct Sizes {
  const char *a, *b, *d, *e, *x, *y, *s, *k, *u, *t;
};
constexpr Sizes kWorked{"100", "80", "50", "40", "10", "10", "0", "4", "5", "2"};

void type_washer(Form3& d, const Sizes& s) {
  d.w->boxes["texta"]->SetText(s.a);
  d.w->boxes["textb"]->SetText(s.b);
  d.w->boxes["textd"]->SetText(s.d);
  d.w->boxes["texte"]->SetText(s.e);
  d.w->boxes["Textx"]->SetText(s.x);
  d.w->boxes["Texty"]->SetText(s.y);
  d.w->boxes["texts"]->SetText(s.s);
  d.w->boxes["textk"]->SetText(s.k);
  d.w->boxes["textkakur"]->SetText(s.u);
  d.w->textc1->SetText(s.t);
}

void build(Form3& d, const Sizes& s) {
  d.w->mnuview->Click();
  d.w->menu_items["menukikuzagane"]->Click();
  type_washer(d, s);
  d.w->figure_buttons["cmdkikuzagane"]->Click();
}

TEST_F(TabWasherTest, SampleShowsTheFixedPictureSketchAndInputs) {
  std::string letters;
  open([&](Form3& d) {
    d.w->mnuview->Click();
    d.w->menu_items["menukikuzagane"]->Click();
    EXPECT_EQ(d.PatPathKazu, 24);
    EXPECT_EQ(d.PatGamenHaba, 1000);
    EXPECT_EQ(d.PatGentenXHi, 4);
    EXPECT_EQ(d.PatGentenYHi, 2);
    EXPECT_EQ(d.PatX[0], 20);
    EXPECT_EQ(d.PatY[0], 100);
    EXPECT_EQ(d.PatHankei[5], 100);
    EXPECT_NEAR(d.PatKaishiKaku[5] * 180 / 3.14159265358979, 101.5, 1e-12);
    EXPECT_NEAR(d.PatKakudo[5] * 180 / 3.14159265358979, 336.9, 1e-12);
    for (int i : {6, 10, 23}) EXPECT_EQ(d.PatIdou[i], 1) << i;
    EXPECT_EQ(d.PatX[18], 550);
    EXPECT_EQ(d.PatY[19], 90);
    EXPECT_EQ(d.PatX[24], 550);
    letters = PrintedOnPreview(d);
    EXPECT_TRUE(d.SetumeiMoji[0].empty());
    const std::pair<const char*, const char*> shown[] = {
        {"lbla", "A外径"}, {"lblb", "B径"},    {"lbld", "D内径"},
        {"lble", "E"},     {"lblk", "歯の数"}, {"lbls", "S曲角度"},
        {"lblx", "X"},     {"lbly", "Y"},      {"lblkakur", "U"}};
    for (const auto& [label, caption] : shown) {
      EXPECT_TRUE(d.w->labels[label]->Visible()) << label;
      EXPECT_EQ(d.w->labels[label]->Caption(), caption);
    }
    EXPECT_EQ(d.w->lblc1->Caption(), "板厚");
    EXPECT_TRUE(d.w->textc1->Visible());
    EXPECT_TRUE(d.w->boxes["textkakur"]->Visible());
    EXPECT_TRUE(d.w->figure_buttons["cmdkikuzagane"]->Visible());
    EXPECT_EQ(d.w->form.ActiveControl(), d.w->boxes["texta"]);
    EXPECT_FALSE(d.w->frames["Frame3"]->Visible());
  });
  EXPECT_EQ(letters, "ABEDXYUS");
}

TEST_F(TabWasherTest, NoTeethGiveOneCircleFromFortyFiveDegrees) {
  open([&](Form3& d) {
    build(d, {"100", "80", "50", "40", "10", "10", "0", "0", "5", "2"});
    EXPECT_EQ(d.PatPathKazu, 16);
    EXPECT_EQ(d.PatIdou[13], 1);
    EXPECT_EQ(d.PatKakouShurui[14], 1);
    EXPECT_NEAR(std::hypot(d.PatX[13], d.PatY[13]), 53, 1e-12);
    EXPECT_NEAR(std::hypot(d.PatX[13] - d.PatX[14], d.PatY[13] - d.PatY[14]), 3, 1e-12);
    EXPECT_NEAR(std::atan2(d.PatY[14], d.PatX[14]), kQuarterPi, 1e-12);
    EXPECT_EQ(d.PatHankei[15], 50);
    EXPECT_EQ(d.PatKaishiKaku[15], kQuarterPi);
    EXPECT_EQ(d.PatKakudo[15], kTwoPi);
    EXPECT_EQ(d.PatX[16], 110);
    EXPECT_EQ(d.PatIdou[16], 1);
    EXPECT_EQ(d.PatGamenHaba, 200);
    EXPECT_EQ(d.PatRHankei, 5);
    EXPECT_TRUE(d.w->frames["Frame3"]->Visible());
    EXPECT_EQ(d.w->form.ActiveControl(), d.w->Textfile);
    EXPECT_EQ(d.PatZukeiAri, -1);
  });
}

TEST(TabWasherSizes, BendAngleDevelopsTheOuterDiameter) {
  auto b = std::make_unique<PatternBuffers>();
  const struct { double s, developed; } cases[] = {{0, 100}, {30, 103.094010767585}, {60, 120}};
  for (const auto& c : cases) {
    double a = 100;
    KikuzaganeSakusei(*b, a, 80, 50, 40, 10, 10, c.s, 0, 5, 2);
    EXPECT_NEAR(a, c.developed, 1e-12) << c.s;
    EXPECT_NEAR(b->PatGamenHaba, 2 * c.developed, 1e-11) << c.s;
  }
}

TEST_F(TabWasherTest, WorkedExampleGivesItsCutsAndThirtyTwoEntries) {
  open([&](Form3& d) {
    build(d, kWorked);
    EXPECT_EQ(d.PatPathKazu, 32);
    EXPECT_EQ(d.PatGamenHaba, 200);
    EXPECT_NEAR(d.PatX[2], 17, 1e-12);    // the tongue's base line
    EXPECT_NEAR(d.PatX[1], 19, 1e-12);    // entered from t outside it
    EXPECT_NEAR(d.PatX[7], 11.6, 1e-12);  // its free end
    EXPECT_NEAR(d.PatX[10], std::sqrt(600.0), 1e-12);
    EXPECT_NEAR(d.PatX[3], 11.6, 1e-12);  // f < c: the side cuts run on to f
    EXPECT_NEAR(d.PatX[6], 11.6, 1e-12);
    EXPECT_NEAR(d.PatY[8], -4, 1e-12);  // the cross cut starts 1 above its end
    EXPECT_EQ(d.PatX[11], d.PatX[10]);  // a lead-in of no length
    EXPECT_EQ(d.PatY[11], d.PatY[10]);
    EXPECT_NEAR(d.PatKaishiKaku[12], 0.201358, 1e-6);
    EXPECT_NEAR(d.PatKakudo[12], 5.880469, 1e-6);
    EXPECT_NEAR(d.PatKakudo[15], 0.100167, 1e-6);      // gamma
    EXPECT_NEAR(d.PatKaishiKaku[17], 0.125328, 1e-6);  // beta
    EXPECT_NEAR(d.PatX[16], 39.6863, 1e-4);
    EXPECT_NEAR(d.PatX[15], 49.7494, 1e-4);
    EXPECT_NEAR(d.PatKakudo[17], 1.570796326794895 - 2 * d.PatKaishiKaku[17], 1e-15);
    EXPECT_EQ(d.PatX[31], 50);
    EXPECT_EQ(d.PatY[31], 0);
    EXPECT_EQ(d.PatX[32], 110);
    EXPECT_EQ(d.PatIdou[32], 1);
    EXPECT_EQ(d.PatSubKazu, 0);
  });
}

TEST_F(TabWasherTest, LongTongueEndsTheSideCutsAtTheBore) {
  open([&](Form3& d) {
    build(d, {"100", "80", "50", "60", "10", "10", "0", "4", "5", "2"});
    const double c = std::sqrt(600.0);
    ASSERT_GE(d.PatX[7], c);  // f = 31.6
    // The side cuts run between the bore and the base line h = 37, entered from the bore.
    EXPECT_NEAR(d.PatX[2], c, 1e-12);
    EXPECT_NEAR(d.PatX[5], c, 1e-12);
    EXPECT_NEAR(d.PatX[3], 37, 1e-12);
    EXPECT_NEAR(d.PatX[6], 37, 1e-12);
    EXPECT_NEAR(d.PatX[7], 31.6, 1e-12);
    EXPECT_NEAR(d.PatX[9], 31.6, 1e-12);
  });
}

// The side cuts that free the tongue are pierced off the washer: the lead of length t from
// each pierce point lies in the bore (or the strip that falls out with it), never in the ring
// of material between the bore and the teeth, and the cut still runs the whole way from the
// bore to the tongue's base line.
TEST_F(TabWasherTest, TheTonguesSideCutsArePiercedOffTheWasher) {
  namespace bg = boost::geometry;
  using BPoint = bg::model::d2::point_xy<double>;
  using BPolygon = bg::model::polygon<BPoint>;
  using BSegment = bg::model::segment<BPoint>;
  struct Washer {
    const char* name;
    Sizes sizes;
    double base, inner;  // the base line h and where the side cuts end, by hand
  };
  const double c_long = std::sqrt(35.0 * 35 - 36);
  const Washer washers[] = {
      // h = 3 + 90 - 35 = 58, f = 58 - 8 - 0.6 = 49.4 beyond the bore's edge c = 34.48.
      {"140/110, bore 70", {"140", "110", "70", "90", "12", "8", "0", "0", "8", "3"}, 58, c_long},
      {"140/110, bore 70, 12 teeth of 16",
       {"140", "110", "70", "90", "12", "16", "0", "12", "8", "3"}, 58, c_long},
      // h = 17, f = 11.6 within the bore.
      {"the worked example", kWorked, 17, 11.6},
  };
  for (const Washer& w : washers) {
    open([&](Form3& d) {
      build(d, w.sizes);
      const double t = std::stod(w.sizes.t), bore = std::stod(w.sizes.d) / 2;
      // The ring of material, the bore taken out: out to the rim of a plain washer, to the
      // teeth's roots (and, where the tongue's side cuts run, within the tooth on the x axis,
      // 16 wide) of a toothed one.
      const bool teeth = std::string(w.sizes.k) != "0";
      const double root = (teeth ? std::stod(w.sizes.b) : std::stod(w.sizes.a)) / 2;
      BPolygon ring;
      for (int k = 0; k < 720; ++k)
        bg::append(ring.outer(), BPoint(root * std::cos(k * kTwoPi / 720),
                                        root * std::sin(k * kTwoPi / 720)));
      ring.inners().resize(1);
      for (int k = 0; k < 720; ++k)
        bg::append(ring.inners()[0], BPoint(bore * std::cos(k * kTwoPi / 720),
                                            bore * std::sin(k * kTwoPi / 720)));
      bg::correct(ring);
      for (const int jump : {1, 4}) {
        const std::string at = std::string(w.name) + " entry " + std::to_string(jump);
        const double half_x = std::stod(w.sizes.x) / 2;
        ASSERT_EQ(d.PatIdou[jump], 1) << at;
        const BPoint pierce(d.PatX[jump], d.PatY[jump]);
        const BPoint entry(d.PatX[jump + 1], d.PatY[jump + 1]);
        EXPECT_NEAR(bg::distance(pierce, entry), t, 1e-9) << at;
        EXPECT_FALSE(bg::covered_by(pierce, ring))
            << at << ": pierced at (" << pierce.x() << ", " << pierce.y() << ")";
        if (teeth) {
          // Tooth 0 straddles the x axis, 8 to either side, out to the developed rim.
          const double tip = std::stod(w.sizes.a) / 2, r = std::hypot(pierce.x(), pierce.y());
          EXPECT_FALSE(std::fabs(pierce.y()) < 8 && r >= root && r < tip && pierce.x() > 0)
              << at << ": pierced in the tooth at (" << pierce.x() << ", " << pierce.y() << ")";
        }
        // All of the lead but its end on the cut's line, which may touch the bore's edge (held
        // here in chords up to 0.0004 inside it).
        const double shy = 0.01 / t;
        const BPoint short_of(entry.x() + (pierce.x() - entry.x()) * shy,
                              entry.y() + (pierce.y() - entry.y()) * shy);
        EXPECT_FALSE(bg::intersects(BSegment(pierce, short_of), ring)) << at;
        // The cut runs along y = +-X/2 between the bore end and the base line.
        EXPECT_NEAR(d.PatY[jump + 1], jump == 1 ? half_x : -half_x, 1e-12) << at;
        EXPECT_NEAR(d.PatY[jump + 2], jump == 1 ? half_x : -half_x, 1e-12) << at;
        const double lo = std::min(d.PatX[jump + 1], d.PatX[jump + 2]);
        const double hi = std::max(d.PatX[jump + 1], d.PatX[jump + 2]);
        EXPECT_NEAR(lo, w.inner, 1e-9) << at;
        EXPECT_NEAR(hi, w.base, 1e-9) << at;
      }
    });
  }
}

// The angle of the vertex i about the origin, and its distance from it.
double radius_of(const PatternBuffers& b, int i) { return std::hypot(b.PatX[i], b.PatY[i]); }
// The distance of the vertex i from the line through the origin at angle th.
double off_line(const PatternBuffers& b, int i, double th) {
  return std::abs(-std::sin(th) * b.PatX[i] + std::cos(th) * b.PatY[i]);
}

TEST(TabWasherGeometry, RandomWashersKeepFlanksRootsAndTipsOnTheirLines) {
  std::mt19937 rng(83);
  auto b = std::make_unique<PatternBuffers>();
  for (int run = 0; run < 200; ++run) {
    SCOPED_TRACE(run);
    const double bb = std::uniform_real_distribution<double>(40, 300)(rng);
    double a = bb + std::uniform_real_distribution<double>(5, 60)(rng);
    const double d0 = std::uniform_real_distribution<double>(10, bb / 2)(rng);
    const double x = std::uniform_real_distribution<double>(1, d0 / 2)(rng);
    const double y = std::uniform_real_distribution<double>(1, bb / 8)(rng);
    const double s = std::uniform_real_distribution<double>(0, 60)(rng);
    const double k = std::uniform_int_distribution<int>(1, 16)(rng);
    const double e = std::uniform_real_distribution<double>(d0, bb / 2)(rng);
    KikuzaganeSakusei(*b, a, bb, d0, e, x, y, s, k, 3, 1.5);
    ASSERT_EQ(b->PatPathKazu, 4 * k + 16);
    const double ro = a / 2, rr = bb / 2, p = kTwoPi / k;
    // Every arc ends where its centre, radius and angles put it, and is centred on the washer.
    for (int i = 12; i <= 4 * k + 15; ++i) {
      if (b->PatHankei[i] == 0) continue;
      const double r = b->PatHankei[i], st = b->PatKaishiKaku[i], sw = b->PatKakudo[i];
      const double cx = b->PatX[i - 1] - r * std::cos(st), cy = b->PatY[i - 1] - r * std::sin(st);
      EXPECT_NEAR(cx, 0, 1e-9) << i;
      EXPECT_NEAR(cy, 0, 1e-9) << i;
      EXPECT_NEAR(cx + r * std::cos(st + sw), b->PatX[i], 1e-9) << i;
      EXPECT_NEAR(cy + r * std::sin(st + sw), b->PatY[i], 1e-9) << i;
      EXPECT_GT(sw, 0) << i;
    }
    EXPECT_NEAR(radius_of(*b, 15), ro, 1e-9);
    EXPECT_NEAR(radius_of(*b, 16), rr, 1e-9);
    EXPECT_NEAR(off_line(*b, 15, 0), y / 2, 1e-9);
    EXPECT_NEAR(off_line(*b, 16, 0), y / 2, 1e-9);
    for (int i = 1; i <= k; ++i) {
      const double th = i * p;
      const int n = 4 * i;
      EXPECT_NEAR(radius_of(*b, n + 13), rr, 1e-9) << i;  // root points
      EXPECT_NEAR(radius_of(*b, n + 14), ro, 1e-9) << i;  // tip points
      EXPECT_NEAR(off_line(*b, n + 13, th), y / 2, 1e-9) << i;
      EXPECT_NEAR(off_line(*b, n + 14, th), y / 2, 1e-9) << i;
      if (i < k) {
        EXPECT_NEAR(radius_of(*b, n + 15), ro, 1e-9) << i;
        EXPECT_NEAR(radius_of(*b, n + 16), rr, 1e-9) << i;
        EXPECT_NEAR(off_line(*b, n + 15, th), y / 2, 1e-9) << i;
        EXPECT_NEAR(off_line(*b, n + 16, th), y / 2, 1e-9) << i;
      }
    }
    // The outline closes where it started, on tooth 0's centre line.
    EXPECT_NEAR(b->PatX[4 * k + 15], ro, 1e-9);
    EXPECT_NEAR(b->PatY[4 * k + 15], 0, 1e-9);
  }
}

TEST(TabWasherEntries, EntriesBeyondTheResetAreWrittenWhole) {
  auto b = std::make_unique<PatternBuffers>();
  for (int i = 201; i <= 300; ++i) {
    b->PatHankei[i] = 7, b->PatIdou[i] = 1, b->PatKakouShurui[i] = 2, b->PatSubBangou[i] = 10;
    b->PatKaishiKaku[i] = 3, b->PatKakudo[i] = 4;
  }
  double a = 400;
  KikuzaganeSakusei(*b, a, 380, 100, 80, 10, 4, 0, 60, 5, 2);
  ASSERT_EQ(b->PatPathKazu, 256);
  for (int i = 201; i <= 256; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b->PatSubBangou[i], 0);
    EXPECT_EQ(b->PatKakouShurui[i], 0);
    EXPECT_EQ(b->PatIdou[i], i == 256 ? 1 : 0);
    const bool line = i % 2 == 0 && i != 256 && i != 255;
    if (line) {
      EXPECT_EQ(b->PatHankei[i], 0);
      EXPECT_EQ(b->PatKaishiKaku[i], 0);
      EXPECT_EQ(b->PatKakudo[i], 0);
    }
  }
  EXPECT_EQ(b->PatHankei[257], 7);  // beyond the list: untouched
}

TEST_F(TabWasherTest, ToothCountMustBeAWholeNumberOfNoughtOrMore) {
  for (const char* k : {"2.5", "-1", "x", "3abc"}) {
    SCOPED_TRACE(k);
    open([&](Form3& d) {
      build(d, kWorked);
      ASSERT_EQ(d.PatPathKazu, 32);
      d.w->frames["Frame3"]->SetVisible(false);
      const double x20 = d.PatX[20];
      const double a = d.SunpouA;
      d.w->boxes["textk"]->SetText(k);
      w.ui.messages.clear();
      d.w->figure_buttons["cmdkikuzagane"]->Click();
      ASSERT_EQ(w.ui.messages.size(), 1u);
      EXPECT_EQ(w.ui.messages[0].prompt, "数値を入力してください");
      EXPECT_EQ(w.ui.messages[0].title, "数値入力");
      EXPECT_EQ(d.PatPathKazu, 32);
      EXPECT_EQ(d.PatX[20], x20);
      EXPECT_EQ(d.SunpouA, a);
      EXPECT_FALSE(d.w->frames["Frame3"]->Visible());
      EXPECT_EQ(d.w->form.ActiveControl(), d.w->boxes["textk"]);
    });
  }
}

struct FailCase {
  const char* what;
  Sizes sizes;
  int error;
};

TEST_F(TabWasherTest, TongueOrToothTooWideEndsWithTheErrorBoxAndNoNcOutput) {
  const FailCase cases[] = {
      {"X = D", {"100", "80", "50", "40", "50", "10", "0", "0", "5", "2"}, 11},
      {"X > D", {"100", "80", "50", "40", "60", "10", "0", "4", "5", "2"}, 5},
      {"Y = B", {"100", "80", "50", "40", "10", "80", "0", "4", "5", "2"}, 11},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.what);
    open([&](Form3& d) {
      d.w->mnuview->Click();
      d.w->menu_items["menukikuzagane"]->Click();
      const std::int32_t records = f.PatYousoKazu;
      type_washer(d, c.sizes);
      w.ui.messages.clear();
      d.w->figure_buttons["cmdkikuzagane"]->Click();
      ASSERT_EQ(w.ui.messages.size(), 1u);
      EXPECT_TRUE(IsErrorBox(w.ui.messages[0].prompt, c.error)) << w.ui.messages[0].prompt;
      EXPECT_EQ(f.PatYousoKazu, records);  // the sample stays; nothing of the broken list
      EXPECT_EQ(d.PatPathKazu, 0);
      EXPECT_FALSE(d.w->frames["Frame3"]->Visible());
      EXPECT_EQ(d.PatZukeiAri, 0);
    });
  }
}

}  // namespace
}  // namespace vn::test::tab_washer_test
