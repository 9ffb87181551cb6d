// Hatching as a user drives it: the figure menu arms it, a click on the outline traces the
// loop, the count and the angle are typed with Enter. The lines are checked against the closed
// form of the spacing: d = sqrt(W^2 + H^2) / n at right angles to the lines, the first one d
// from the low edge of the extents, every line that crosses the region stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/stores.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::test::hatching_scenario_test {
namespace {

constexpr std::int32_t kYellow = 0x00FFFF;

struct Stretch {
  double x1, y1, x2, y2;
};
// The new lines of the drawing (the hatching; the outline is plain), wherever they stand in the
// table: arming a command compacts the table, so indices taken before it name other lines
// after it. Ordered from the low edge up (upright lines from the left).
std::vector<Stretch> NewLines(const Form1& f, bool upright) {
  std::vector<Stretch> out;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kJoutaiNew) out.push_back({f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
  std::sort(out.begin(), out.end(), [&](const Stretch& a, const Stretch& b) {
    return upright ? a.x1 < b.x1 : a.y1 < b.y1;
  });
  return out;
}

TEST(HatchingScenario, TheClickedOutlineGetsEveryLineOfTheTypedSpacing) {
  struct Case {
    double x0, y0, x1, y1;  // the rectangle
    const char* count;
    const char* angle;
  };
  const Case cases[] = {
      {0, 0, 100, 50, "50", "0"},    // 22 lines from y = 2.2361
      {0, 0, 100, 50, "50", "90"},   // upright: 44 lines from x = 2.2361
      {-30, -20, 50, 40, "37", "0"}, // a plate away from the origin
      {-30, -20, 50, 40, "37", "90"},
      {10, 5, 70, 25, "7", "0"},     // a spacing that does not divide the height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1 << " n="
                                    << c.count << " @" << c.angle);
    Scenario w;
    Form1& f = *w.f;
    SenStockPub(f, c.x0, c.y0, c.x1, c.y0, kYellow, 0);
    SenStockPub(f, c.x1, c.y0, c.x1, c.y1, kYellow, 0);
    SenStockPub(f, c.x1, c.y1, c.x0, c.y1, kYellow, 0);
    SenStockPub(f, c.x0, c.y1, c.x0, c.y0, kYellow, 0);
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenJoutai[i] = kJoutaiPlain;
    Events::Run([&] { f.mnuZu[5]->Click(); });
    Events::Drain();
    ASSERT_EQ(f.HachinguMode, HachinguMode::On);
    // A click on the middle of the bottom edge.
    w.click((c.x0 + c.x1) / 2, c.y0);
    ASSERT_EQ(w.prompt(), "ループ図形だ！八チングの数を打て。");
    w.type(f.Textx, c.count);
    w.type(f.Texty, c.angle);

    const double W = c.x1 - c.x0, H = c.y1 - c.y0, n = std::stod(c.count);
    const double d = std::sqrt(W * W + H * H) / n;
    const bool upright = std::string(c.angle) == "90";
    const double low = upright ? c.x0 : c.y0, span = upright ? W : H;
    // Every line k*d above the low edge that lies strictly inside the rectangle.
    std::vector<double> want;
    for (int k = 1; k <= n && k * d < span - 1e-9; ++k) want.push_back(low + k * d);
    const std::vector<Stretch> got = NewLines(f, upright);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
      const Stretch& l = got[k];
      SCOPED_TRACE(k);
      if (upright) {
        EXPECT_NEAR(l.x1, want[k], 1e-9);
        EXPECT_NEAR(l.x2, want[k], 1e-9);
        EXPECT_NEAR(std::fabs(l.y2 - l.y1), H, 1e-9);
      } else {
        EXPECT_NEAR(l.y1, want[k], 1e-9);
        EXPECT_NEAR(l.y2, want[k], 1e-9);
        EXPECT_NEAR(std::fabs(l.x2 - l.x1), W, 1e-9);
      }
    }
  }
}

// A plate with rounded corners: the lines low enough to cross the corner arcs end on them, at
// the half-width the circle gives at their height.
TEST(HatchingScenario, ARoundedPlateIsHatchedFromItsLowEdgeUp) {
  constexpr double W = 80, H = 40, r = 8;
  Scenario w;
  Form1& f = *w.f;
  SenStockPub(f, r, 0, W - r, 0, kYellow, 0);
  SenStockPub(f, W, r, W, H - r, kYellow, 0);
  SenStockPub(f, W - r, H, r, H, kYellow, 0);
  SenStockPub(f, 0, H - r, 0, r, kYellow, 0);
  const double corners[4][4] = {
      {r, r, 180, 270}, {W - r, r, 270, 360}, {W - r, H - r, 0, 90}, {r, H - r, 90, 180}};
  for (const auto& c : corners) {
    f.PenIro = kYellow;
    f.PenCX = c[0];
    f.PenCY = c[1];
    f.PenR = r;
    f.PenKaishiKaku = c[2];
    f.PenShuuryouKaku = c[3];
    EnStock(f);
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenJoutai[i] = kJoutaiPlain;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) f.EnJoutai[i] = kJoutaiPlain;
  Events::Run([&] { f.mnuZu[5]->Click(); });
  Events::Drain();
  w.click(W / 2, 0);
  ASSERT_EQ(w.prompt(), "ループ図形だ！八チングの数を打て。");
  w.type(f.Textx, "40");
  w.type(f.Texty, "0");

  const double d = std::sqrt(W * W + H * H) / 40;
  std::vector<double> want;
  for (int k = 1; k * d < H; ++k) want.push_back(k * d);
  const std::vector<Stretch> got = NewLines(f, false);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    const Stretch& l = got[k];
    const double y = want[k];
    SCOPED_TRACE(y);
    // How far the outline stands in from the sides at height y.
    const double from_corner = y < r ? r - y : (y > H - r ? y - (H - r) : 0);
    const double inset = r - std::sqrt(r * r - from_corner * from_corner);
    EXPECT_NEAR(l.y1, y, 1e-9);
    EXPECT_NEAR(l.y2, y, 1e-9);
    EXPECT_NEAR(std::min(l.x1, l.x2), inset, 1e-9);
    EXPECT_NEAR(std::max(l.x1, l.x2), W - inset, 1e-9);
  }
}

}  // namespace
}  // namespace vn::test::hatching_scenario_test
