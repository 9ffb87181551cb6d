// The pipe route of piping mode: the first click traces the centre line into the route and shows
// it red, later clicks register the chosen fitting at the joint they snap to (or refuse it), and
// Esc takes the last placement back.
#include <gtest/gtest.h>

#include <cmath>

#include "app/keyboard_steps.h"
#include "base/stored_flag.h"
#include "catalog/pipe_route.h"
#include "catalog/piping_mode.h"
#include "catalog/piping_palette.h"
#include "model/geometry.h"
#include "piping_harness.h"

namespace vn::test::pipe_route_test {
namespace {

constexpr double kPi = 3.14159265358979;

// Two angles in degrees that point the same way.
::testing::AssertionResult SameDirection(double a, double b) {
  const double d = std::fmod(std::fmod(a - b, 360.0) + 360.0, 360.0);
  if (d < 1e-3 || d > 360 - 1e-3) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " and " << b << " differ by " << d;
}

using PipeRoute = PipingHarness;

TEST_F(PipeRoute, TheFirstClickOnARectangleTracesFourElementsShownAsARedChainLine) {
  const auto lines = Polyline({{-100, -50}, {100, -50}, {100, 50}, {-100, 50}, {-100, -50}});
  const std::int32_t colour = f.GenzaiIro;
  Trace(0, -50);
  ASSERT_EQ(f.LoopKazu, 4);
  ASSERT_EQ(f.HaikanRoot.size(), 5u);  // the record after the last stays empty
  EXPECT_EQ(f.HaikanRoot[4].Shurui, 0);
  for (std::int32_t l : lines) {
    EXPECT_EQ(f.SenIro[l], 255) << l;
    EXPECT_EQ(f.SenSenshu[l], 3) << l;
  }
  // Element after element, end to start, and round to the first.
  for (int i = 0; i < 4; ++i) {
    const PipeRouteRecord& a = f.HaikanRoot[static_cast<std::size_t>(i)];
    const PipeRouteRecord& b = f.HaikanRoot[static_cast<std::size_t>((i + 1) % 4)];
    EXPECT_EQ(a.YousoKazu, 4);
    EXPECT_EQ(a.Shurui, 1);
    EXPECT_FLOAT_EQ(a.Owari.X, b.Hajime.X) << i;
    EXPECT_FLOAT_EQ(a.Owari.Y, b.Hajime.Y) << i;
    EXPECT_FLOAT_EQ(a.Nagasa, i % 2 == 0 ? 200 : 100) << i;
    EXPECT_TRUE(SameDirection(a.Kakudo, HoukouKaku(a.Hajime.X, a.Hajime.Y, a.Owari.X, a.Owari.Y)));
  }
  // The user's colour and line type are back.
  EXPECT_EQ(f.GenzaiIro, colour);
  EXPECT_EQ(f.PenIro, colour);
  EXPECT_EQ(f.GenzaiSenshu, 0);
  EXPECT_EQ(f.picmain->DrawStyle(), 0);
  EXPECT_EQ(s.prompt(),
            "配管表ダイアログからエルボ等選択→取付位置の配管中心線を右又は左マウスクリック。 "
            "最後に中心線を中マウスクリックする");
  ASSERT_TRUE(f.FormHaikanWindow);
  EXPECT_EQ(ui.shown_forms.back(), "FormHaikan");
  EXPECT_TRUE(f.FormHaikanWindow->form.Visible());
  EXPECT_EQ(f.FormHaikanWindow->form.Owner, &f.form);
}

TEST_F(PipeRoute, ALineAnArcAndALineMakeThreeElementsWithTheArcEndsTurnedAtOnce) {
  Line(-100, 0, 0, 0);
  const std::int32_t arc = Circle(0, 50, 50, 270, 360);  // from (0, 0) to (50, 50)
  Line(50, 50, 50, 130);
  Trace(-50, 0);
  ASSERT_EQ(f.LoopKazu, 3);
  const int e = ElementOf(arc, 2);
  ASSERT_GE(e, 0);
  const PipeRouteRecord& r = f.HaikanRoot[static_cast<std::size_t>(e)];
  EXPECT_FLOAT_EQ(r.Hankei, 50);
  // Each end is turned along the arc, whichever way the trace runs through it.
  if (r.EnMuki == StoredFlag::On) {
    EXPECT_FLOAT_EQ(r.Hajime.Muki, 360);
    EXPECT_FLOAT_EQ(r.Owari.Muki, 270);
    EXPECT_NEAR(r.Owari.X, 50, 1e-6);
  } else {
    EXPECT_FLOAT_EQ(r.Hajime.Muki, 450);
    EXPECT_FLOAT_EQ(r.Owari.Muki, 180);
    EXPECT_NEAR(r.Owari.X, 0, 1e-6);
  }
}

TEST_F(PipeRoute, AFirstClickThatSnapsToNothingTracesNothing) {
  Line(-100, 0, 100, 0);
  Line(0, -100, 0, 100);
  Trace(0, 0);  // two lines under the cursor
  EXPECT_EQ(f.LoopKazu, 0);
  EXPECT_TRUE(f.HaikanRoot.empty());
  EXPECT_FALSE(f.FormHaikanWindow);
}

// The clicked centre line runs from (-100, 0) to the joint at (0, 0); the other leg leaves the
// joint towards `other`. A registered fitting's orientation is given against the clicked line's
// direction out through the joint (0 degrees here).
TEST_F(PipeRoute, TheRegistryTakesOrRefusesAFittingByTheTurnAtTheJoint) {
  struct Case {
    const char* name;
    double other_x, other_y;
    Fitting fitting;
    int button;
    bool taken;
    double muki;  // when taken and checked
    bool check_muki;
  };
  const double c45 = 100 * std::cos(kPi / 4);
  const Case cases[] = {
      {"straight joint", 100, 0, {}, kLeftButton, true, 0, true},
      {"straight joint, right button", 100, 0, {}, kRightButton, true, 180, true},
      {"90 corner to the left, 90 elbow", 0, 100, {2, 90}, kLeftButton, true, 270, true},
      {"90 corner to the right, 90 elbow", 0, -100, {2, 90}, kLeftButton, true, 0, true},
      {"90 corner, coupling", 0, 100, {}, kLeftButton, false, 0, false},
      {"90 corner, 45 elbow", 0, 100, {2, 45}, kLeftButton, false, 0, false},
      {"45 corner, 45 elbow", c45, c45, {2, 45}, kLeftButton, true, 225, true},
      {"45 corner, 90 elbow", c45, c45, {2, 90}, kLeftButton, false, 0, false},
      {"free angle at 120",
       -50,
       100 * std::sin(2 * kPi / 3),
       {2, 180, 60.5f, 0, 0, 0, 40},
       kLeftButton,
       true,
       0,
       false},
      {"insert first at a joint", 100, 0, {13}, kLeftButton, false, 0, false},
      {"no fitting chosen", 100, 0, {0}, kLeftButton, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    const std::int32_t clicked = Line(-100, 0, 0, 0);
    const std::int32_t other = Line(0, 0, c.other_x, c.other_y);
    Trace(-50, 0);
    ASSERT_EQ(f.LoopKazu, 2);
    Choose(c.fitting);
    Place(-10, 0, c.button);
    const int e = ElementOf(clicked), n = ElementOf(other);
    PipeEndRecord& end = EndAt(e, 0, 0);
    PipeEndRecord& neighbour = EndAt(n, 0, 0);
    EXPECT_EQ(f.HaikanSentaku != HaikanSentaku::None, c.taken);
    EXPECT_EQ(f.GaikeiSenBangou, e);
    EXPECT_EQ(end.Code[0], c.taken ? c.fitting.code : 0);
    // A fitting at the joint is recorded on both elements that meet there.
    EXPECT_EQ(neighbour.Code[0], c.taken ? c.fitting.code : 0);
    // The right button turns a first fitting over: its main side faces the other way.
    if (c.taken) {
      EXPECT_FLOAT_EQ(end.BoKei[0], c.button == kRightButton ? 0 : 60.5f);
    }
    if (c.check_muki) {
      EXPECT_TRUE(SameDirection(end.Muki, c.muki));
    }
  }
}

// The free-angle elbow's centre-to-end length follows the turn: tan of half the turn, and a
// turn beyond 180 bends the other way.
TEST_F(PipeRoute, TheFreeAngleElbowTakesItsLengthFromTheTurn) {
  struct Case {
    double turn;
    double half_turn;
  };
  for (const Case c : {Case{120, 60}, Case{300, -30}}) {
    SCOPED_TRACE(c.turn);
    Fresh();
    const std::int32_t clicked = Line(-100, 0, 0, 0);
    const double a = c.turn * kPi / 180;
    Line(0, 0, 100 * std::cos(a), 100 * std::sin(a));
    Trace(-50, 0);
    Choose({2, 180, 60.5f, 0, 0, 0, 40});
    Place(-10, 0);
    ASSERT_NE(f.HaikanSentaku, 0);
    const double expected = 40 * std::tan(c.half_turn * kPi / 180);
    EXPECT_FLOAT_EQ(f.MagariKaku, static_cast<float>(c.turn));
    EXPECT_NEAR(SteelSection.ZaiT1, expected, 1e-4);
    EXPECT_NEAR(SteelSection.ZaiT2, expected, 1e-4);
    EXPECT_NEAR(EndAt(ElementOf(clicked), 0, 0).T1[0], expected, 1e-4);
  }
}

// The open ends of the route have no turn: an elbow is taken there and turned from the route's
// own direction; the right button turns a first fitting over.
TEST_F(PipeRoute, TheOpenEndsTakeElbowsAndTheRightButtonTurnsAFirstFitting) {
  Line(-100, 0, 100, 0);
  Trace(0, 0);
  ASSERT_EQ(f.LoopKazu, 1);
  const PipeRouteRecord& r = f.HaikanRoot[0];
  Choose({2, 90});
  Place(-90, 0);
  Place(90, 0);
  EXPECT_EQ(r.Hajime.Code[0], 2);
  EXPECT_EQ(r.Owari.Code[0], 2);
  EXPECT_TRUE(SameDirection(r.Hajime.Muki, r.Kakudo + 90));
  EXPECT_TRUE(SameDirection(r.Owari.Muki, r.Kakudo));
  // A stacked fitting is never turned: the right button places it like the left one, along
  // the line out through its end.
  Choose({});
  Place(90, 0, kRightButton);
  const PipeEndRecord& end = EndAt(0, 100, 0);
  EXPECT_EQ(end.Code[1], 9);
  EXPECT_TRUE(SameDirection(end.Muki, 0));
  // Stacked elbows are refused.
  Choose({2, 90});
  Place(90, 0);
  EXPECT_EQ(f.HaikanSentaku, 0);
  EXPECT_EQ(end.Code[2], 0);
}

TEST_F(PipeRoute, AnEndWithTwentyOneFittingsRefusesEveryClickOnItsElement) {
  Line(-100, 0, 100, 0);
  Trace(0, 0);
  Choose({});
  for (int i = 0; i < 21; ++i) Place(90, 0);
  const PipeRouteRecord& r = f.HaikanRoot[0];
  const PipeEndRecord& full = std::hypot(r.Owari.X - 100, r.Owari.Y) < 1e-3 ? r.Owari : r.Hajime;
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(full.Code[static_cast<std::size_t>(i)], 9) << i;
  EXPECT_EQ(AkiKasaneNo(f, 0, &full == &r.Owari ? 2 : 1), kPipeFullEnd);
  for (double x : {90.0, -90.0}) {
    Place(x, 0);
    EXPECT_EQ(f.HaikanSentaku, 0) << x;
  }
  EXPECT_EQ(Registrations(), 21);
  EXPECT_EQ(full.Code[21], 0);
  // Esc still takes the last of them back.
  KeyEsc(f);
  EXPECT_EQ(full.Code[20], 0);
  EXPECT_EQ(Registrations(), 20);
}

TEST_F(PipeRoute, APointOnNeitherEndOfTheElementIsReported) {
  const std::int32_t l = Line(-100, 0, 100, 0);
  Trace(0, 0);
  Choose({});
  EXPECT_EQ(KrickNO(f, kRouteLine, static_cast<std::int16_t>(l), f.LoopKazu, 50, 0, 1), 0);
  EXPECT_EQ(f.HaikanSentaku, 0);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().prompt, "データが選択されていません");
  EXPECT_EQ(ui.messages.back().style & kMbCritical, kMbCritical);
  EXPECT_EQ(Registrations(), 0);
  // An entity that is not on the route matches no element.
  EXPECT_EQ(KrickNO(f, kRouteLine, 99, f.LoopKazu, 50, 0, 1), kNoRouteElement);
}

// The bend's circle index 1 is also the index of the first straight line: a click on the bend
// registers on the bend, not on that line.
TEST_F(PipeRoute, AFittingClickedOntoABendRegistersOnThatBend) {
  const std::int32_t first = Line(-100, 0, 0, 0);
  const std::int32_t arc = Circle(0, 50, 50, 270, 360);
  const std::int32_t last = Line(50, 50, 50, 130);
  ASSERT_EQ(first, arc);
  Trace(-50, 0);
  ASSERT_EQ(f.LoopKazu, 3);
  Choose({});
  const double a = 350 * kPi / 180;
  Place(50 * std::cos(a), 50 + 50 * std::sin(a));  // on the arc near (50, 50)
  EXPECT_NE(f.HaikanSentaku, 0);
  EXPECT_EQ(f.GaikeiSenBangou, ElementOf(arc, 2));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(EndAt(ElementOf(arc, 2), 50, 50).Code[0], 9);
  EXPECT_EQ(EndAt(ElementOf(last), 50, 50).Code[0], 9);  // the joint's other element
  const PipeRouteRecord& line = f.HaikanRoot[static_cast<std::size_t>(ElementOf(first))];
  EXPECT_EQ(line.Hajime.Code[0] + line.Owari.Code[0], 0);
}

TEST_F(PipeRoute, EscTakesBackTheLastFittingWithItsLabelAndRegistration) {
  Polyline({{-100, -50}, {100, -50}, {100, 50}, {-100, 50}, {-100, 0}});
  Trace(0, -50);
  ASSERT_EQ(f.LoopKazu, 4);
  Choose({2, 90});
  Place(90, -50);  // corner (100, -50)
  Place(100, 40);  // corner (100, 50)
  Place(-90, 50);  // corner (-100, 50)
  ASSERT_EQ(Texts(), 3);
  ASSERT_EQ(Registrations(), 6);  // each on both elements of its corner
  KeyEsc(f);
  EXPECT_EQ(Texts(), 2);
  EXPECT_EQ(Registrations(), 4);
  for (std::size_t i = 0; i < 4; ++i)
    for (const PipeEndRecord* e : {&f.HaikanRoot[i].Hajime, &f.HaikanRoot[i].Owari})
      if (std::hypot(e->X + 100, e->Y - 50) < 1e-3) {
        EXPECT_EQ(e->Code[0], 0) << i;
      }
  KeyEsc(f);
  EXPECT_EQ(Texts(), 1);
  EXPECT_EQ(Registrations(), 2);
  // The joint freed takes a fitting again.
  Place(100, 40);
  EXPECT_NE(f.HaikanSentaku, 0);
  EXPECT_EQ(Registrations(), 4);
}

// ---- fittings that must stand on the route's own pipes

struct Vec {
  double x, y;
};
Vec unit(double degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; }

// An elbow outline in the point buffer stands on the two pipes of its joint j: one end face
// (P3-P4 or P1-P6) across the clicked pipe `in` (the unit direction from the joint back along
// it) at the tangent length tau, the other across the other pipe `out` at the same length,
// each the pipe's diameter wide. (The elbow is symmetric: which face is which does not show.)
void ExpectElbowOnBothPipes(const Form1& f, Vec j, Vec in, Vec out, double tau, double od) {
  struct Face {
    Vec mid, across;
  };
  const auto face = [&](int a, int b) {
    const PipePoint &p = f.HaikanTen[static_cast<std::size_t>(a)],
                    &q = f.HaikanTen[static_cast<std::size_t>(b)];
    return Face{{(p.x + q.x) / 2.0, (p.y + q.y) / 2.0}, {q.x - p.x, q.y - p.y}};
  };
  const auto on = [&](const Face& k, Vec pipe) {
    return std::hypot(k.mid.x - (j.x + tau * pipe.x), k.mid.y - (j.y + tau * pipe.y)) < 1e-3 &&
           std::fabs(std::hypot(k.across.x, k.across.y) - od) < 1e-3 &&
           std::fabs(k.across.x * pipe.x + k.across.y * pipe.y) < 1e-3;
  };
  const Face a = face(3, 4), b = face(1, 6);
  EXPECT_TRUE((on(a, in) && on(b, out)) || (on(a, out) && on(b, in)))
      << "faces at (" << a.mid.x << ", " << a.mid.y << ") and (" << b.mid.x << ", " << b.mid.y
      << "); the pipes' at (" << j.x + tau * in.x << ", " << j.y + tau * in.y << ") and ("
      << j.x + tau * out.x << ", " << j.y + tau * out.y << ")";
}

// An elbow at a joint of two straight runs, clicked from either run (so at the finish end of
// one element and at the start end of the other), for turns to the left and to the right: its
// legs lie on both runs, tan(half the deflection) x R from the joint. The free-angle elbow
// (180) takes any turn.
TEST_F(PipeRoute, ElbowsStandOnBothRunsFromEitherEndAndEitherTurn) {
  const double od = 60.5, r = 40;
  struct Case {
    float elbow;
    double turn;  // of the centre line at the joint, degrees counter-clockwise
  };
  const Case cases[] = {{180, 60}, {180, 120}, {180, 300}, {180, 240},
                        {90, 90},  {90, 270},  {45, 45},   {45, 315}};
  for (const Case& c : cases) {
    for (const bool on_first : {true, false}) {
      SCOPED_TRACE(testing::Message() << "elbow " << c.elbow << ", turn " << c.turn
                                      << (on_first ? ", first run" : ", second run"));
      Fresh();
      const Vec leg = unit(c.turn);
      Line(-100, 0, 0, 0);
      Line(0, 0, 100 * leg.x, 100 * leg.y);
      Trace(-50, 0);
      Choose({2, c.elbow, static_cast<float>(od), 0, 0, 0, static_cast<float>(r)});
      SteelSection.ZaiA = static_cast<float>(od);
      if (on_first) Place(-10, 0);
      else Place(10 * leg.x, 10 * leg.y);
      ASSERT_NE(f.HaikanSentaku, 0);
      const double deflection = c.turn > 180 ? 360 - c.turn : c.turn;  // its size, either way
      const double tau = r * std::tan(deflection / 2 * kPi / 180);
      const Vec back{-1, 0};
      ExpectElbowOnBothPipes(f, {0, 0}, on_first ? back : leg, on_first ? leg : back, tau, od);
    }
  }
}

// A run ending tangent to a bend runs straight on into it: a straight fitting is taken at that
// joint from the run, turned along the run, and cuts the bend back; an elbow is not taken
// there. A run that meets the bend at a kink turns by the angle to the bend's tangent.
TEST_F(PipeRoute, ARunJoiningABendTurnsByTheBendsTangentNotItsChord) {
  struct Case {
    const char* name;
    Vec start;  // the first run, from here to (0, 0)
    Vec click;  // near the joint the case clicks
    Fitting fitting;
    bool taken;
    Vec joint;
    double out;  // the direction out of the clicked run through the joint, degrees
  };
  const double q = 100 / std::sqrt(2.0);
  const Case cases[] = {
      {"coupling on the first run", {-100, 0}, {-10, 0}, {9, 0, 60.5f, 0, 0, 10}, true, {0, 0}, 0},
      {"coupling on the last run", {-100, 0}, {50, 60}, {9, 0, 60.5f, 0, 0, 10}, true, {50, 50},
       270},
      {"45 elbow at a tangent joint", {-100, 0}, {-10, 0}, {2, 45}, false, {0, 0}, 0},
      {"90 elbow at a tangent joint", {-100, 0}, {-10, 0}, {2, 90}, false, {0, 0}, 0},
      // The run arrives at 45 degrees, the bend leaves along 0: a turn of 45 to the right.
      {"coupling at a kink", {-q, -q}, {-7, -7}, {9, 0, 60.5f, 0, 0, 10}, false, {0, 0}, 45},
      {"45 elbow at a kink", {-q, -q}, {-7, -7}, {2, 45}, true, {0, 0}, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    const std::int32_t first = Line(c.start.x, c.start.y, 0, 0);
    const std::int32_t arc = Circle(0, 50, 50, 270, 360);  // (0, 0) to (50, 50), along +x at (0, 0)
    const std::int32_t last = Line(50, 50, 50, 130);
    Trace(c.start.x / 2, c.start.y / 2);
    ASSERT_EQ(f.LoopKazu, 3);
    Choose(c.fitting);
    Place(c.click.x, c.click.y);
    EXPECT_EQ(f.HaikanSentaku != HaikanSentaku::None, c.taken);
    const int run = ElementOf(c.joint.x == 0 ? first : last), bend = ElementOf(arc, 2);
    const PipeEndRecord& end = EndAt(run, c.joint.x, c.joint.y);
    const PipeEndRecord& bend_end = EndAt(bend, c.joint.x, c.joint.y);
    EXPECT_EQ(end.Code[0], c.taken ? c.fitting.code : 0);
    EXPECT_EQ(bend_end.Code[0], c.taken ? c.fitting.code : 0);
    if (!c.taken || c.fitting.code != 9) continue;
    EXPECT_TRUE(SameDirection(end.Muki, c.out));
    // The bend is cut back by the coupling's take-out along its centre line.
    EXPECT_NEAR(bend_end.KiriKaku, 10 * 180 / (50 * kPi), 1e-4);
  }
}

// A route that closes on itself has a joint between its last element and its first: a fitting
// there is recorded on both, turns by the true corner, and Esc takes both records back.
TEST_F(PipeRoute, TheClosingJointOfAClosedRouteIsAJointLikeEveryOther) {
  const double od = 60.5, r = 40;
  for (const bool from_last : {true, false}) {
    SCOPED_TRACE(from_last ? "from the last element" : "from the first element");
    Fresh();
    Polyline({{-100, -50}, {100, -50}, {100, 50}, {-100, 50}, {-100, -50}});
    Trace(0, -50);
    ASSERT_EQ(f.LoopKazu, 4);
    const PipeRouteRecord& last = f.HaikanRoot[3];
    const PipeRouteRecord& first = f.HaikanRoot[0];
    const Vec j{last.Owari.X, last.Owari.Y};
    const auto toward = [&](const PipeEndRecord& e) {
      const double l = std::hypot(e.X - j.x, e.Y - j.y);
      return Vec{(e.X - j.x) / l, (e.Y - j.y) / l};
    };
    const Vec along_last = toward(last.Hajime), along_first = toward(first.Owari);
    Choose({2, 90, static_cast<float>(od), 0, static_cast<float>(r), static_cast<float>(r),
            static_cast<float>(r)});
    SteelSection.ZaiA = static_cast<float>(od);
    const Vec in = from_last ? along_last : along_first;
    Place(j.x + 10 * in.x, j.y + 10 * in.y);
    ASSERT_NE(f.HaikanSentaku, 0);
    EXPECT_EQ(last.Owari.Code[0], 2);
    EXPECT_EQ(first.Hajime.Code[0], 2);
    EXPECT_EQ(Registrations(), 2);
    ExpectElbowOnBothPipes(f, j, in, from_last ? along_first : along_last, r, od);
    KeyEsc(f);
    EXPECT_EQ(Registrations(), 0);
  }
}

TEST_F(PipeRoute, TheEndOfPipingModeForgetsTheRouteAndClosesThePalette) {
  Line(-100, 0, 100, 0);
  Trace(0, 0);
  ASSERT_TRUE(f.FormHaikanWindow);
  HaikanPaletteClose(f);
  EXPECT_TRUE(f.HaikanRoot.empty());
  EXPECT_FALSE(f.FormHaikanWindow);
}

}  // namespace
}  // namespace vn::test::pipe_route_test

namespace vn::test::pipe_route_test {
namespace {

// A label along a pipe running right to left is turned over, so that it never reads upside
// down.
using PipeLabel = PipingHarness;

TEST_F(PipeLabel, ALabelNeverReadsUpsideDown) {
  const std::pair<float, int> cases[] = {{0, 0},    {95, 95},   {96, -84}, {180, 0},
                                         {274, 94}, {275, 275}, {-90, 90}, {359.6f, 0}};
  f.HaikanMei = "50A(2)";
  for (const auto& [angle, shown] : cases) {
    SCOPED_TRACE(angle);
    f.HaikanMojiKaku = angle;
    HaikanMojiPrint(f, 10, 20, 5);
    const JMojiRecord& t = f.JMojiTable[f.MojiKazu];
    EXPECT_EQ(t.Kakudo, shown);
    EXPECT_EQ(t.Text, "50A(2)");
    EXPECT_EQ(t.X, 10);
    EXPECT_EQ(t.Takasa, 5);
    EXPECT_EQ(t.Font, f.MainFontName);
  }
}

}  // namespace
}  // namespace vn::test::pipe_route_test

