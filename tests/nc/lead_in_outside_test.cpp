// Outlines traced and oriented as a part pick does, stored on every machine with every snap
// kind: the pierce point lies off the part, at the lead-in length from the entry point.
#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "nc/nc_harness.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "nc/nc_start.h"

namespace vn::test::lead_in_outside_test {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false>;  // counter-clockwise rings

class LeadInOutside : public NcHarness {
 protected:
  // The traced loop as a polygon, its arcs cut into short chords.
  BPolygon Traced() const {
    BPolygon poly;
    for (std::int32_t k = 0; k < f.LoopKazu; ++k) {
      const LoopRecord& e = f.LoopGenzai[k];
      if (e.Shurui != kLoopArc) {
        bg::append(poly.outer(), BPoint(e.HajimeX, e.HajimeY));
        continue;
      }
      const std::int32_t a = e.Bangou;
      const double cx = f.EnCX[a], cy = f.EnCY[a], r = f.EnR[a];
      double from = std::atan2(e.HajimeY - cy, e.HajimeX - cx);
      double to = std::atan2(e.OwariY - cy, e.OwariX - cx);
      const bool ccw = std::fabs(e.HajimeX - f.EnSX[a]) < 0.0008 &&
                       std::fabs(e.HajimeY - f.EnSY[a]) < 0.0008;
      if (ccw && to <= from) to += 2 * kPiT;
      if (!ccw && to >= from) to -= 2 * kPiT;
      const int steps = 720;
      for (int s = 0; s < steps; ++s) {
        const double t = from + (to - from) * s / steps;
        bg::append(poly.outer(), BPoint(cx + r * std::cos(t), cy + r * std::sin(t)));
      }
    }
    bg::correct(poly);
    return poly;
  }
};

TEST_F(LeadInOutside, PiercePointLiesOffThePartOnEveryMachine) {
  struct Shape {
    const char* name;
    std::function<std::int32_t()> draw;  // returns the entity to pick
    bool arc;                            // the picked entity is an arc
  };
  const Shape shapes[] = {
      {"rectangle", [this] { Rectangle(0, 0, 100, 50); return std::int32_t{1}; }, false},
      {"D shape",
       [this] {
         const std::int32_t a = PlainArc(50, 0, 10, 0, 180);
         PlainLine(40, 0, 60, 0);
         return a;
       },
       true},
      {"rounded slot",
       [this] {
         PlainLine(10, 0, 50, 0);
         const std::int32_t a = PlainArc(50, 10, 10, 270, 90);
         PlainLine(50, 20, 10, 20);
         PlainArc(10, 10, 10, 90, 270);
         return a;
       },
       true},
      {"two-arc disc",
       [this] {
         const std::int32_t a = PlainArc(0, 0, 10, 0, 180);
         PlainArc(0, 0, 10, 180, 360);
         return a;
       },
       true},
  };
  for (const Shape& shape : shapes) {
    for (const std::int16_t snap : {1, 2, 10}) {
      for (std::uint8_t code = 0; code <= 9; ++code) {
        for (const double lead : {3.0, 0.0}) {
          Fresh();
          const std::int32_t picked = shape.draw();
          if (shape.arc) PickArc(picked);
          else PickLine(picked);
          f.KrickShurui = snap;
          f.NcKishu = code;
          LoopKrickset(f);
          const std::string at = std::string(shape.name) + " snap " + std::to_string(snap) +
                                 " code " + std::to_string(code) + " L " + std::to_string(lead);
          ASSERT_EQ(f.LoopTojiFlag, 1) << at;
          f.LoopMaxKazu = f.LoopKazu;
          f.NcTokeiFlag = code >= 5 ? -1 : 0;
          LoopHoukouSet(f);
          NcKaishiSet(f);
          const BPolygon part = Traced();
          LoopStock(f, lead);
          ASSERT_EQ(f.LoopKosuu, 1) << at;
          const LoopJouhouRecord& h = f.LoopStore.Jouhou[0];
          EXPECT_NEAR(std::hypot(h.AproachX - h.KaishiX, h.AproachY - h.KaishiY), lead, 1e-9)
              << at;
          if (lead > 0) {
            EXPECT_FALSE(bg::within(BPoint(h.AproachX, h.AproachY), part)) << at;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vn::test::lead_in_outside_test
