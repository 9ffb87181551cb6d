// The outlines of the tees, crosses, reducers and the other two-size fittings, and of the
// unions, couplings, sockets, nipples and caps, in the fitting's own frame (joint at the origin,
// pipe along +x) before they are turned onto the drawing: in the pipe at their distance from the
// joint, or at the joint whatever their slot.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "catalog/piping_outlines.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "piping_harness.h"

namespace vn::test::inline_fitting_outlines_test {
namespace {

struct Pt {
  double x, y;
};

struct Dims {
  float a = 0, b = 0, t1 = 0, t2 = 0, t = 0, d1 = 0, d2 = 0;
  float zai_a = 0, zai_b = 0, zai_r = 0, hex = 0;
};

struct Case {
  const char* name;
  std::uint8_t code;
  std::uint8_t family;  // 1 start end, 2 finish end
  std::uint8_t slot;
  float before;  // the take-off of the slot-0 fitting, for a fitting at slot 1 or later
  Dims d;
  std::vector<Pt> points;  // P0 ..
};

class InlineOutlines : public PipingHarness {
 protected:
  void Joint(const Case& c) {
    // Loading the palette clears the fitting choice, so it comes first.
    FormHaikan& w = HaikanPalette(f);
    f.HaikanRoot.assign(2, PipeRouteRecord{});
    f.HaikanBuhinNo = c.code;
    f.HaikanKakudo = 0;
    f.HaikanSentaku = c.family;
    f.KasaneNo1 = c.family == 1 ? c.slot : 0;
    f.KasaneNo2 = c.family == 2 ? c.slot : 0;
    PipeEndRecord& e = c.family == 1 ? f.HaikanRoot[0].Hajime : f.HaikanRoot[0].Owari;
    e.T2[0] = c.before;
    const std::size_t s = c.slot;
    e.Code[s] = c.code;
    e.A[s] = c.d.a;
    e.B[s] = c.d.b;
    e.T1[s] = c.d.t1;
    e.T2[s] = c.d.t2;
    e.T[s] = c.d.t;
    e.BoKei[s] = c.d.d1;
    e.EdaKei[s] = c.d.d2;
    SteelSection.ZaiA = c.d.zai_a;
    SteelSection.ZaiB = c.d.zai_b;
    SteelSection.ZaiR = c.d.zai_r;
    w.HaikanHosun = c.d.hex;
    for (std::size_t i = 0; i < f.HaikanTen.size(); ++i)
      f.HaikanTen[i] = {static_cast<float>(1000 + i), -7};
  }
};

Dims D(float a, float b, float t1, float t2 = 0, float t = 0) {
  Dims d;
  d.a = a;
  d.b = b;
  d.t1 = t1;
  d.t2 = t2;
  d.t = t;
  return d;
}

TEST_F(InlineOutlines, EachFittingDrawsItsPointsWhereItStands) {
  const double taper = std::tan(5 / 180.0 * 3.14159265358979);
  Dims nipple = D(15.3f, 27.6f, 28.15f, 0, 25.85f);
  nipple.zai_r = 43.88f;
  nipple.hex = 11;
  const double sn = taper * 28.15;
  Dims socket = D(0, 0, 31.75f, 0, 26.25f);
  socket.d1 = 60.5f;
  socket.d2 = 34;
  Dims insert = D(21.7f, 0, 13.4f, 2.4f);
  insert.zai_b = 27;
  Dims wrc = D(27.2f, 0, 17.75f, 4.75f, 17.75f);
  wrc.zai_a = 27.2f;
  wrc.zai_b = 42;
  const double sh = taper * 26;
  const Case cases[] = {
      // The large end touches the joint when the fitting before takes no length.
      {"reducer 50A x 20A at slot 1",
       3,
       1,
       1,
       0,
       D(27.2f, 60.5f, 38.1f),
       {{-76.2, 13.6}, {-76.2, -13.6}, {0, -30.25}, {0, 30.25}, {-76.2, 13.6}}},
      {"tee 100A x 40A at slot 2",
       4,
       1,
       2,
       20,
       D(114.3f, 48.6f, 104.8f, 85.7f),
       {{104.8, -57.15},
        {-104.8, -57.15},
        {-104.8, 57.15},
        {-24.3, 57.15},
        {-24.3, 85.7},
        {24.3, 85.7},
        {24.3, 57.15},
        {104.8, 57.15},
        {104.8, -57.15}}},
      {"tee Sch80 100A behind a fitting of no length",
       6,
       1,
       1,
       0,
       D(138, 0, 102.7f),
       {{0, -69},
        {-205.4, -69},
        {-205.4, 69},
        {-171.7, 69},
        {-171.7, 102.7},
        {-33.7, 102.7},
        {-33.7, 69},
        {0, 69},
        {0, -69}}},
      {"cross 50A",
       7,
       1,
       0,
       0,
       D(76, 0, 60),
       {{38, -60},
        {-38, -60},
        {-38, -38},
        {-60, -38},
        {-60, 38},
        {-38, 38},
        {-38, 60},
        {38, 60},
        {38, 38},
        {60, 38},
        {60, -38},
        {38, -38},
        {38, -60}}},
      {"insert 15A x 6A",
       13,
       1,
       0,
       0,
       insert,
       {{13.4, 10.85},
        {13.4, -10.85},
        {0, -10.85},
        {-2.4, -13.5},
        {-13.4, -13.5},
        {-13.4, 13.5},
        {-2.4, 13.5},
        {0, 10.85},
        {13.4, 10.85}}},
      {"WRC reducer Sch160 20A x 15A",
       43,
       1,
       0,
       0,
       wrc,
       {{17.75, 18.6},
        {17.75, -18.6},
        {0, -18.6},
        {0, -21},
        {-17.75, -21},
        {-17.75, 21},
        {0, 21},
        {0, 18.6},
        {17.75, 18.6}}},
      {"bushing 25A x 15A",
       34,
       1,
       0,
       0,
       D(34, 36, 17.5f),
       {{17.5, 17},
        {17.5, -17},
        {0, -17},
        {0, -18},
        {-17.5, -18},
        {-17.5, 18},
        {0, 18},
        {0, 17},
        {17.5, 17}}},
      {"reducing nipple 25A x 15A",
       33,
       1,
       0,
       0,
       nipple,
       {{5.5, -21.94},
        {-5.5, -21.94},
        {-5.5, -7.65 - sn},
        {-25.85, -7.65},
        {-25.85, 7.65},
        {-5.5, 7.65 + sn},
        {-5.5, 21.94},
        {5.5, 21.94},
        {5.5, 13.8 + sn},
        {28.15, 13.8},
        {28.15, -13.8},
        {5.5, -13.8 - sn},
        {5.5, -21.94}}},
      {"reducing socket at a start end",
       46,
       1,
       0,
       0,
       socket,
       {{31.75, 20.4},
        {31.75, -20.4},
        {0, -20.4},
        {0, -36.3},
        {-26.25, -36.3},
        {-26.25, 36.3},
        {0, 36.3},
        {0, 20.4},
        {31.75, 20.4}}},
      // At a finish end the main part takes the length T too.
      {"reducing socket at a finish end, slot 1",
       46,
       2,
       1,
       0,
       socket,
       {{-5.5, 36.3},
        {-5.5, -36.3},
        {-31.75, -36.3},
        {-31.75, -20.4},
        {-63.5, -20.4},
        {-63.5, 20.4},
        {-31.75, 20.4},
        {-31.75, 36.3},
        {-5.5, 36.3}}},
      {"union Sch80 50A",
       8,
       1,
       0,
       0,
       D(75, 104, 35.5f, 19.5f),
       {{19.5, -52},
        {-19.5, -52},
        {-19.5, -37.5},
        {-35.5, -37.5},
        {-35.5, 37.5},
        {-19.5, 37.5},
        {-19.5, 52},
        {19.5, 52},
        {19.5, 37.5},
        {35.5, 37.5},
        {35.5, -37.5},
        {19.5, -37.5},
        {19.5, -52}}},
      {"coupling at slot 1",
       9,
       1,
       1,
       0,
       D(34, 0, 25),
       {{0, -17}, {-50, -17}, {-50, 17}, {0, 17}, {0, -17}}},
      {"given length",
       35,
       1,
       0,
       0,
       D(72.6f, 0, 50),
       {{50, -36.3}, {-50, -36.3}, {-50, 36.3}, {50, 36.3}, {50, -36.3}}},
      {"cap at slot 2, drawn at the joint",
       38,
       1,
       2,
       20,
       D(76, 0, 36),
       {{0, 38}, {0, -38}, {-36, -38}, {-36, 38}, {0, 38}}},
      {"half coupling at slot 1",
       10,
       1,
       1,
       30,
       D(46, 0, 45),
       {{0, 23}, {0, -23}, {-45, -23}, {-45, 23}, {0, 23}}},
      {"half length given",
       36,
       1,
       0,
       0,
       D(72.6f, 0, 100),
       {{0, 36.3}, {0, -36.3}, {-100, -36.3}, {-100, 36.3}, {0, 36.3}}},
      {"screwed socket 90A",
       11,
       1,
       0,
       0,
       D(109, 109, 38.5f, 0, 9),
       {{9, -68.125},
        {-9, -68.125},
        {-9, -54.5},
        {-38.5, -54.5},
        {-38.5, 54.5},
        {-9, 54.5},
        {-9, 68.125},
        {9, 68.125},
        {9, 54.5},
        {38.5, 54.5},
        {38.5, -54.5},
        {9, -54.5},
        {9, -68.125}}},
      {"hexagon nipple 25A",
       12,
       1,
       0,
       0,
       D(27.6f, 35, 26, 0, 5.5f),
       {{5.5, -21.875},
        {-5.5, -21.875},
        {-5.5, -13.8 - sh},
        {-26, -13.8},
        {-26, 13.8},
        {-5.5, 13.8 + sh},
        {-5.5, 21.875},
        {5.5, 21.875},
        {5.5, 13.8 + sh},
        {26, 13.8},
        {26, -13.8},
        {5.5, -13.8 - sh},
        {5.5, -21.875}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Joint(c);
    ASSERT_TRUE(HaikanPoint(f, 0));
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_NEAR(f.HaikanTen[i].x, c.points[i].x, 1e-3) << "P" << i;
      EXPECT_NEAR(f.HaikanTen[i].y, c.points[i].y, 1e-3) << "P" << i;
    }
    const std::size_t past = c.points.size();
    EXPECT_EQ(f.HaikanTen[past].x, static_cast<float>(1000 + past)) << "P" << past;
  }
}

// The steel-plate cap's dome is the arc through P2, P1 and P5 about the pipe's centre at its
// skirt; P0 and P6 are no part of it and keep what they held.
TEST_F(InlineOutlines, TheSteelPlateCapDrawsItsDomeAtTheJoint) {
  const Case c{"", 37, 1, 1, 20, D(114.3f, 0, 64), {}};
  Joint(c);
  ASSERT_TRUE(HaikanPoint(f, 0));
  const std::vector<Pt> want = {
      {0, 0}, {-57.15, -57.15}, {-64, -57.15}, {-64, 57.15}, {-57.15, 57.15}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(f.HaikanTen[i + 1].x, want[i].x, 1e-3) << "P" << i + 1;
    EXPECT_NEAR(f.HaikanTen[i + 1].y, want[i].y, 1e-3) << "P" << i + 1;
  }
  EXPECT_EQ(f.HaikanTen[0].x, 1000);
  EXPECT_EQ(f.HaikanTen[6].x, 1006);
  // The three points of the dome lie at the half diameter from (-57.15, 0).
  for (int i : {1, 2, 5})
    EXPECT_NEAR(std::hypot(f.HaikanTen[i].x + 57.15, f.HaikanTen[i].y), 57.15, 1e-3) << i;
}

}  // namespace
}  // namespace vn::test::inline_fitting_outlines_test
