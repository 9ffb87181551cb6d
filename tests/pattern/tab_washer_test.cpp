// The tab washer: its sample picture, the plain and the toothed outline, the worked example,
// the geometry of random washers, and the counts and sizes that build nothing.
#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <algorithm>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "kernel/vec.h"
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
    // The base line h = 17 lies within the bore (c = 24.495): the side cuts run from the
    // tongue's free end f = 11.6, pierced t before it in the slug, out to the bore's edge,
    // where the tongue joins the washer.
    EXPECT_NEAR(d.PatX[1], 9.6, 1e-12);
    EXPECT_NEAR(d.PatX[2], 11.6, 1e-12);
    EXPECT_NEAR(d.PatX[3], std::sqrt(600.0), 1e-12);
    EXPECT_NEAR(d.PatX[4], 9.6, 1e-12);
    EXPECT_NEAR(d.PatX[5], 11.6, 1e-12);
    EXPECT_NEAR(d.PatX[6], std::sqrt(600.0), 1e-12);
    EXPECT_NEAR(d.PatX[7], 11.6, 1e-12);  // its free end
    EXPECT_NEAR(d.PatX[10], std::sqrt(600.0), 1e-12);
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
    double base, inner;  // where the side cuts begin (the tongue's base) and end, by hand
  };
  const double c_long = std::sqrt(35.0 * 35 - 36);
  const Washer washers[] = {
      // h = 3 + 90 - 35 = 58, f = 58 - 8 - 0.6 = 49.4 beyond the bore's edge c = 34.48.
      {"140/110, bore 70", {"140", "110", "70", "90", "12", "8", "0", "0", "8", "3"}, 58, c_long},
      {"140/110, bore 70, 12 teeth of 16",
       {"140", "110", "70", "90", "12", "16", "0", "12", "8", "3"}, 58, c_long},
      // h = 17 and f = 11.6 within the bore: the tongue joins the washer at c = 24.495.
      {"the worked example", kWorked, std::sqrt(600.0), 11.6},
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
        // The cut runs along y = +-X/2 between the bore end and the tongue's base.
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

// Whatever E is, the tongue's cuts free the bore's slug: the slug, the bore less the tongue
// (the strip |y| < X/2 from the tongue's free end f = h - U - 0.2 t outward), has all of its
// edge cut, by the bore's arc, the side cuts and the cross cut; the side cuts run along
// y = +-X/2 from min(f, c) to the tongue's base, the base line h = t + E - D/2 or, when that
// lies within the bore, the bore's edge c = sqrt((D/2)^2 - (X/2)^2); each is pierced inside the
// slug, t before its end. All against the closed form, not the builder's numbers.
TEST(TabWasherGeometry, TheTongueCutsFreeTheBoreSlugForEveryE) {
  namespace bg = boost::geometry;
  using BPoint = bg::model::d2::point_xy<double>;
  using BPolygon = bg::model::polygon<BPoint>;
  using BMulti = bg::model::multi_polygon<BPolygon>;
  auto b = std::make_unique<PatternBuffers>();
  const double d0 = 50, x = 10, t = 2, u = 5, bore = d0 / 2;
  const double c = std::sqrt(bore * bore - x * x / 4);
  // E from the tongue's base past the bore's centre (h < 0) to well out in the ring.
  for (const double e : {20.0, 24.0, 26.0, 29.0, 33.0, 40.0, 45.0, 48.0, 52.0, 60.0}) {
    SCOPED_TRACE("E = " + std::to_string(e));
    double a = 100;
    KikuzaganeSakusei(*b, a, 80, d0, e, x, 10, 0, 4, u, t);
    const double h = t + e - d0 / 2, tip = h - u - 0.2 * t;
    const double from = std::min(tip, c), to = std::max(h, c);
    // The slug as a polygon: the bore (in chords a hair outside it) less the tongue.
    BPolygon disc, tongue;
    for (int k = 0; k < 3600; ++k)
      bg::append(disc.outer(), BPoint(bore * std::cos(k * kTwoPi / 3600),
                                      bore * std::sin(k * kTwoPi / 3600)));
    bg::correct(disc);
    for (const auto& [px, py] :
         {std::pair{tip, -x / 2}, {bore + 1, -x / 2}, {bore + 1, x / 2}, {tip, x / 2}})
      bg::append(tongue.outer(), BPoint(px, py));
    bg::correct(tongue);
    BMulti slug;
    bg::difference(disc, tongue, slug);
    ASSERT_EQ(slug.size(), 1u);
    // The cuts of entries 1 to 12: every line that is no jump, and the bore's arc.
    struct Cut {
      Vec2 a, b;
    };
    std::vector<Cut> lines;
    double arc_from = 0, arc_sweep = 0, arc_r = 0;
    for (int i = 1; i <= 12; ++i) {
      if (b->PatIdou[i] == PatIdou::Jump) continue;
      if (b->PatHankei[i] != 0) {
        arc_r = b->PatHankei[i], arc_from = b->PatKaishiKaku[i], arc_sweep = b->PatKakudo[i];
        continue;
      }
      lines.push_back({{b->PatX[i - 1], b->PatY[i - 1]}, {b->PatX[i], b->PatY[i]}});
    }
    ASSERT_NEAR(arc_r, bore, 1e-12);
    const auto cut_at = [&](Vec2 p) {
      for (const Cut& l : lines) {
        const Vec2 dd = l.b - l.a;
        const double len2 = dot(dd, dd);
        const double s = len2 > 0 ? std::clamp(dot(p - l.a, dd) / len2, 0.0, 1.0) : 0;
        if (distance(p, l.a + s * dd) < 1e-9) return true;
      }
      double off = std::atan2(p.y, p.x) - arc_from;
      while (off < 0) off += kTwoPi;
      return std::fabs(std::hypot(p.x, p.y) - bore) < 1e-9 && off <= arc_sweep + 1e-12;
    };
    // The slug's edge by hand: the arc from the tongue's upper side round to its lower side,
    // then along the lower side to the tongue's end, across it and back along the upper side.
    const double alpha = std::atan2(x / 2, c);
    std::vector<Vec2> edge;
    for (int k = 0; k <= 2000; ++k) {
      const double th = alpha + (kTwoPi - 2 * alpha) * k / 2000;
      edge.push_back({bore * std::cos(th), bore * std::sin(th)});
    }
    // Along the tongue's sides between the bore and its end (into the bore, or out in the ring
    // when the tongue stops short of the bore).
    for (int k = 0; k <= 200; ++k) edge.push_back({c + (tip - c) * k / 200, -x / 2});
    for (int k = 0; k <= 200; ++k) edge.push_back({c + (tip - c) * k / 200, x / 2});
    // The cross cut frees the tongue's end from the slug (or from the strip that falls out with
    // it).
    for (int k = 0; k <= 100; ++k) edge.push_back({tip, -x / 2 + x * k / 100});
    int uncut = 0;
    for (const Vec2& p : edge)
      if (!cut_at(p) && ++uncut <= 3)
        ADD_FAILURE() << "the slug's edge is left uncut at (" << p.x << ", " << p.y << ")";
    for (const int jump : {1, 4}) {
      const double side = jump == 1 ? 1 : -1;
      SCOPED_TRACE("entry " + std::to_string(jump));
      ASSERT_EQ(b->PatIdou[jump], 1);
      const Vec2 pierce{b->PatX[jump], b->PatY[jump]};
      // Pierced inside the slug, well clear of its edge, with a lead t long.
      EXPECT_TRUE(bg::within(BPoint(pierce.x, pierce.y), slug))
          << "pierced at (" << pierce.x << ", " << pierce.y << ")";
      const bg::model::linestring<BPoint> slug_edge(slug[0].outer().begin(),
                                                    slug[0].outer().end());
      EXPECT_GT(bg::distance(BPoint(pierce.x, pierce.y), slug_edge), 0.1);
      EXPECT_NEAR(pierce.x, from - t, 1e-9);
      EXPECT_NEAR(pierce.y, side * x / 2, 1e-12);
      EXPECT_NEAR(b->PatX[jump + 1], from, 1e-9);
      EXPECT_NEAR(b->PatY[jump + 1], side * x / 2, 1e-12);
      EXPECT_NEAR(b->PatX[jump + 2], to, 1e-9);
      EXPECT_NEAR(b->PatY[jump + 2], side * x / 2, 1e-12);
    }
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
