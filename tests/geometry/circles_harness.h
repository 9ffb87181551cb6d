// The circle constructions' fixture: a main window with the pen's angles of a full circle,
// helpers that store and pick lines and circles with pick points, and the candidates read back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "canvas/canvas_harness.h"
#include "select/candidate_circles.h"

namespace vn::test {

struct C {
  double x, y, r;
};

class Circles : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    f.PenKaishiKaku = 0;
    f.PenShuuryouKaku = 360;
    circles0 = f.EnSaigo;
  }
  void Mark(int slot, double x, double y) {
    f.BatuTenFlag[slot] = BatuTenFlag::InUse;
    f.BatuTenX[slot] = x;
    f.BatuTenY[slot] = y;
  }
  // A stored line picked as entry k at the pick point (qx, qy).
  std::int32_t PickLine(int k, double x1, double y1, double x2, double y2, double qx = 0,
                        double qy = 0) {
    const std::int32_t n = Line(x1, y1, x2, y2);
    f.Senhozon[k] = n;
    f.SenhozonX[k] = qx;
    f.SenhozonY[k] = qy;
    return n;
  }
  std::int32_t PickCircle(int k, double cx, double cy, double r, double qx = 0, double qy = 0) {
    const std::int32_t n = Circle(cx, cy, r);
    PickSame(k, n, qx, qy);
    return n;
  }
  void PickSame(int k, std::int32_t n, double qx, double qy) {
    f.Enhozon[k] = n;
    f.EnhozonX[k] = qx;
    f.EnhozonY[k] = qy;
  }
  std::vector<C> Candidates() const {
    std::vector<C> out;
    for (int n = 0; n < f.SetsuEnKouhoKazu; ++n) {
      out.push_back({f.SetsuEnKouhoX[n], f.SetsuEnKouhoY[n], f.SetsuEnKouhoR[n]});
    }
    return out;
  }
  void ExpectCandidates(const std::vector<C>& want, double tol = 1e-4) {
    const auto got = Candidates();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, tol) << "slot " << i;
      EXPECT_NEAR(got[i].y, want[i].y, tol) << "slot " << i;
      EXPECT_NEAR(got[i].r, want[i].r, tol) << "slot " << i;
    }
  }
  // Distance of (x, y) from the infinite line through (x1, y1), (x2, y2).
  static double LineDist(double x, double y, double x1, double y1, double x2, double y2) {
    return std::fabs((x2 - x1) * (y1 - y) - (x1 - x) * (y2 - y1)) / std::hypot(x2 - x1, y2 - y1);
  }
  static bool TouchesCircle(const C& c, double cx, double cy, double R, double tol = 1e-9) {
    const double d = std::hypot(c.x - cx, c.y - cy);
    return std::fabs(d - (R + c.r)) < tol || std::fabs(d - std::fabs(R - c.r)) < tol;
  }
  // Circles stored since the start, and the last one.
  std::int32_t Stored() const { return f.EnSaigo - circles0; }
  std::int32_t circles0 = 0;
};

}  // namespace vn::test
