// The origin move armed from its button: each arrow key makes one corner of the drawing's extent
// the origin, and any other key moves nothing.
#include <gtest/gtest.h>

#include "model/stores.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::origin_keys_test {
namespace {

using test::Scenario;

TEST(OriginKeys, EachArrowTakesItsCornerOfTheExtentToTheOrigin) {
  const struct {
    int key;
    double x1, y1, x2, y2;  // the line from (10, 20) to (30, 50) afterwards
  } cases[] = {
      {kKeyLeft, 0, 0, 20, 30},     // lower left
      {kKeyUp, 0, -30, 20, 0},      // upper left
      {kKeyRight, -20, -30, 0, 0},  // upper right
      {kKeyDown, -20, 0, 0, 30},    // lower right
      {kKeyF5, 10, 20, 30, 50},     // not an arrow: nothing moves
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Scenario w;
    Form1& f = *w.f;
    SenStockPub(f, 10, 20, 30, 50, 255, 0);
    w.press(f.Optgentenidou);
    ASSERT_EQ(f.IdouMode, IdouMode::MoveOrigin);
    w.key(c.key);
    EXPECT_NEAR(f.SenX1[1], c.x1, 1e-9);
    EXPECT_NEAR(f.SenY1[1], c.y1, 1e-9);
    EXPECT_NEAR(f.SenX2[1], c.x2, 1e-9);
    EXPECT_NEAR(f.SenY2[1], c.y2, 1e-9);
  }
}

}  // namespace
}  // namespace vn::origin_keys_test
