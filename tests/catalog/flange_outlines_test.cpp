// The outlines of the flanges, valve ends, square and L-shaped flanges and stub ends in the
// fitting's own frame (joint at the origin, pipe along +x), before they are turned onto the
// drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/piping_outlines.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "piping_harness.h"

namespace vn::test::flange_outlines_test {
namespace {

struct Pt {
  double x, y;
};

struct Case {
  const char* name;
  std::uint8_t code;
  std::uint8_t slot;
  float a, b, t1;          // the slot's dimensions
  float zai_a, zai_t;      // the palette's current ZaiA and ZaiT
  const char* gasket;      // TextPakkn
  const char* length;      // TextMenkan
  std::vector<Pt> points;  // P0 ..
};

class FlangeOutlines : public PipingHarness {
 protected:
  // The fitting registered at slot `slot` of the start end of element 0, its joint at the
  // origin; the slots before it hold 20 of length in all.
  PipeEndRecord& Joint(const Case& c) {
    // Loading the palette clears the fitting choice, so it comes first.
    FormHaikan& w = HaikanPalette(f);
    f.HaikanRoot.assign(2, PipeRouteRecord{});
    f.HaikanBuhinNo = c.code;
    f.HaikanKakudo = 0;
    f.HaikanSentaku = 1;
    f.KasaneNo1 = c.slot;
    f.KasaneNo2 = 0;
    PipeEndRecord& e = f.HaikanRoot[0].Hajime;
    if (c.slot > 0) e.T2[0] = 20;
    e.Code[c.slot] = c.code;
    e.A[c.slot] = c.a;
    e.B[c.slot] = c.b;
    e.T1[c.slot] = c.t1;
    SteelSection.ZaiA = c.zai_a;
    SteelSection.ZaiT = c.zai_t;
    w.TextPakkn->SetText(c.gasket);
    w.TextMenkan->SetText(c.length);
    for (std::size_t i = 0; i < f.HaikanTen.size(); ++i)
      f.HaikanTen[i] = {static_cast<float>(1000 + i), -7};
    return e;
  }
  bool Untouched() const {
    for (std::size_t i = 0; i < f.HaikanTen.size(); ++i)
      if (f.HaikanTen[i].x != static_cast<float>(1000 + i) || f.HaikanTen[i].y != -7) return false;
    return true;
  }
};

TEST_F(FlangeOutlines, EachFamilyDrawsItsPointsAboutTheJointOrItsPlaceInThePipe) {
  const Case cases[] = {
      {"flange 10K 100A, gasket 3",
       18,
       0,
       210,
       0,
       18,
       0,
       0,
       "3",
       "",
       {{-1.5, 105},
        {-1.5, -105},
        {-19.5, -105},
        {-19.5, 105},
        {-1.5, 105},
        {1.5, 105},
        {19.5, 105},
        {19.5, -105},
        {1.5, -105},
        {1.5, 105}}},
      // Flanges stand at the joint plane whatever their slot.
      {"flange at slot 1, no gasket",
       17,
       1,
       100,
       0,
       10,
       0,
       0,
       "x",
       "",
       {{0, 50},
        {0, -50},
        {-10, -50},
        {-10, 50},
        {0, 50},
        {0, 50},
        {10, 50},
        {10, -50},
        {0, -50},
        {0, 50}}},
      {"flanged valve 16K 50A, face to face 100",
       26,
       0,
       0,
       0,
       0,
       155,
       18,
       "3",
       "100",
       {{-32, 77.5},  {-32, -77.5}, {-71, -77.5}, {-71, 77.5}, {-53, 77.5}, {-53, -77.5},
        {-50, -77.5}, {-50, 77.5},  {-32, 77.5},  {32, -77.5}, {71, -77.5}, {71, 77.5},
        {53, 77.5},   {53, -77.5},  {50, -77.5},  {50, 77.5},  {32, 77.5},  {32, -77.5},
        {32, 77.5},   {-32, -77.5}, {-32, 77.5}}},
      {"socket-weld valve 25A at slot 1",
       31,
       1,
       0,
       0,
       0,
       46,
       16,
       "",
       "80",
       {{4, 23},
        {-44, -23},
        {-60, -23},
        {-60, 23},
        {-44, 23},
        {4, -23},
        {20, -23},
        {20, 23},
        {4, 23}}},
      {"screwed valve at the joint",
       32,
       0,
       0,
       0,
       0,
       32,
       13,
       "",
       " 60 ",
       {{17, 16},
        {-17, -16},
        {-30, -16},
        {-30, 16},
        {-17, 16},
        {17, -16},
        {30, -16},
        {30, 16},
        {17, 16}}},
      {"square flange 28 MPa 50A",
       15,
       0,
       139,
       0,
       60,
       0,
       0,
       "",
       "",
       {{0, 69.5},
        {0, -69.5},
        {-60, -69.5},
        {-60, 69.5},
        {60, 69.5},
        {60, -69.5},
        {0, -69.5},
        {0, 69.5}}},
      {"L-shaped flange 50A",
       39,
       0,
       85,
       0,
       150,
       0,
       0,
       "",
       "",
       {{52.5, 42.5}, {52.5, -42.5}, {-75, -42.5}, {-75, 42.5}, {52.5, 42.5}}},
      {"stub ends 50A",
       5,
       0,
       60.5f,
       96,
       50,
       0,
       2.8f,
       "",
       "",
       {{0, -48},
        {0, -48},
        {0, 48},
        {2.8, 48},
        {2.8, 30.25},
        {50, 30.25},
        {50, -30.25},
        {2.8, -30.25},
        {2.8, -48},
        {-2.8, -48},
        {-2.8, -30.25},
        {-50, -30.25},
        {-50, 30.25},
        {-2.8, 30.25},
        {-2.8, 48},
        {0, 48}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Joint(c);
    ASSERT_TRUE(HaikanPoint(f, 0));
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_NEAR(f.HaikanTen[i].x, c.points[i].x, 1e-3) << "P" << i;
      EXPECT_NEAR(f.HaikanTen[i].y, c.points[i].y, 1e-3) << "P" << i;
    }
    // Nothing past the outline's last point is written.
    const std::size_t past = c.points.size();
    if (past < f.HaikanTen.size()) {
      EXPECT_EQ(f.HaikanTen[past].x, static_cast<float>(1000 + past));
    }
  }
}

// A face-to-face box that does not read as a number draws no valve and says why; the flanges,
// which do not read it, still draw.
TEST_F(FlangeOutlines, AValveWithoutAFaceToFaceNumberDrawsNothing) {
  for (const char* text : {"", "abc", "80mm"}) {
    for (std::uint8_t code : {24, 31}) {
      SCOPED_TRACE(std::string(text) + " code " + std::to_string(code));
      s.ui.messages.clear();
      Joint({"", code, 0, 0, 0, 0, 155, 18, "3", text, {}});
      EXPECT_FALSE(HaikanPoint(f, 0));
      EXPECT_TRUE(Untouched());
      ASSERT_FALSE(s.ui.messages.empty());
    }
  }
  s.ui.messages.clear();
  Joint({"", 18, 0, 210, 0, 18, 0, 0, "3", "", {}});
  EXPECT_TRUE(HaikanPoint(f, 0));
  EXPECT_TRUE(s.ui.messages.empty());
}

}  // namespace
}  // namespace vn::test::flange_outlines_test
