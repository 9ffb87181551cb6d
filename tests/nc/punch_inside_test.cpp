// Which punch points go with a part: those inside its outline, told by Boost.Geometry on a
// polygon built here. The part is a C whose cavity opens to the outside through a slit, so that
// a point in the cavity has the outline on all four sides, and some points sit where rays along
// x and y run through the outline's corners or along its edges.
#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>
#include <string>
#include <vector>

#include "nc/nc_codes.h"
#include "nc/nc_path.h"
#include "nc/path_build_harness.h"
#include "state/form1.h"

namespace vn::test::punch_inside_test {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;

class PunchInside : public PathBuildHarness {};

TEST_F(PunchInside, APartTakesThePunchPointsInsideItsOutlineAndNoneInItsCavity) {
  // The C: a square 100 with a cavity (20, 20)-(80, 80) open to the right by a slit 45 < y < 55.
  const std::vector<Vec2> c{{0, 0},   {100, 0},  {100, 45}, {80, 45},  {80, 20},  {20, 20},
                            {20, 80}, {80, 80},  {80, 55},  {100, 55}, {100, 100}, {0, 100}};
  BPolygon part;
  for (const Vec2& p : c) bg::append(part.outer(), BPoint(p.x, p.y));
  bg::correct(part);
  const std::vector<Vec2> dots{
      {50, 30},   // in the cavity, the outline on all four sides of it
      {50, 45},   // in the cavity, level with the slit's lower edge and its corners
      {50, 70},   // in the cavity, above the slit
      {90, 50},   // in the slit
      {10, 50},   // in the left wall
      {90, 30},   // in the lower jaw, level with nothing
      {90, 45.5}, // in the slit, just above its lower edge
      {10, 20},   // in the left wall, level with the cavity's floor and its corners
      {50, 10},   // below the cavity
      {60, 90},   // above the cavity
      {90, 80},   // in the upper jaw, level with the cavity's roof
      {110, 50},  // off the part
  };
  for (const std::uint8_t code : {std::uint8_t{1}, std::uint8_t{6}}) {
    SCOPED_TRACE("code " + std::to_string(code));
    Fresh();
    for (std::size_t k = 0; k < c.size(); ++k) {
      const Vec2 a = c[k], b = c[(k + 1) % c.size()];
      Line(a.x, a.y, b.x, b.y, kYellowC);
    }
    for (const Vec2& d : dots) Dot(d.x, d.y);
    f.NcKishu = code;
    f.NcMode = NcMode::Automatic;
    f.Textx->SetText("0");
    f.Texty->SetText("3");
    NcJidouset(f);
    std::vector<Vec2> punched;
    for (long long i = 1; i <= static_cast<long long>(f.NcPathKazu); ++i)
      if (NcHolds(f.NcIdou[i], NcIdou::Rapid) && NcHolds(f.NcShurui[i], NcShurui::Punch))
        punched.push_back({f.NcXSuuchi[i], f.NcYSuuchi[i]});
    for (const Vec2& d : dots) {
      const bool inside = bg::within(BPoint(d.x, d.y), part);
      int times = 0;
      for (const Vec2& p : punched) times += std::hypot(p.x - d.x, p.y - d.y) < 1e-9;
      EXPECT_EQ(times, inside ? 1 : 0) << "the point (" << d.x << ", " << d.y << ")";
    }
  }
}

}  // namespace
}  // namespace vn::test::punch_inside_test
