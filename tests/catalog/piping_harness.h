// Piping mode on a recording canvas: centre lines drawn through the program's stores, clicks at
// exact drawing points through the canvas's handler, and a fitting chosen the way the palette's
// fitting lists leave it (code, sizes, angle and dimensions).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "canvas/canvas_harness.h"
#include "catalog/steel_sections.h"
#include "state/state_codes.h"

namespace vn::test {

struct Fitting {
  std::uint8_t code = 9;  // a coupling unless said otherwise
  float angle = 0;        // elbow angle: 45, 90, 180 free, 0 none
  float main_od = 60.5f;
  float branch_od = 0;
  float t1 = 0, t2 = 0, r = 0;
};

class PipingHarness : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    SteelSection = {};
    f.HaikanMode = true;
  }
  void TearDown() override { SteelSection = {}; }

  // Empty tables and no route, for the next case of a table test.
  void Fresh() {
    s.reset_canvas();
    f.HaikanRoot.clear();
    f.PipingSteps.clear();
    f.LoopKazu = 0;
  }

  void Choose(const Fitting& c) {
    f.HaikanBuhinNo = c.code;
    f.HaikanKakudo = c.angle;
    f.HaikanBoKei = c.main_od;
    f.HaikanEdaKei = c.branch_od;
    SteelSection.ZaiT1 = c.t1;
    SteelSection.ZaiT2 = c.t2;
    SteelSection.ZaiR = c.r;
  }

  // A polyline of centre lines through the points; returns their line indices.
  std::vector<std::int32_t> Polyline(const std::vector<std::pair<double, double>>& p) {
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
      out.push_back(Line(p[i].first, p[i].second, p[i + 1].first, p[i + 1].second));
    return out;
  }

  // The first click, on line or arc at (x, y): the route.
  void Trace(double x, double y) {
    Press(kLeftButton, static_cast<float>(x), static_cast<float>(y));
  }

  // A left or right click at a point of a centre line near the joint it snaps to.
  void Place(double x, double y, int button = kLeftButton) {
    Press(button, static_cast<float>(x), static_cast<float>(y));
  }

  // The route element of line (kind 1) or arc (kind 2) `index`; -1 when none.
  int ElementOf(std::int32_t index, std::uint8_t kind = 1) const {
    for (std::size_t i = 0; i + 1 < f.HaikanRoot.size(); ++i)
      if (f.HaikanRoot[i].ZukeiNo == index && f.HaikanRoot[i].Shurui == kind)
        return static_cast<int>(i);
    return -1;
  }
  // The end of element e lying at (x, y).
  PipeEndRecord& EndAt(int e, double x, double y) {
    PipeRouteRecord& r = f.HaikanRoot[static_cast<std::size_t>(e)];
    const bool start = std::hypot(r.Hajime.X - x, r.Hajime.Y - y) < 1e-3;
    EXPECT_TRUE(start || std::hypot(r.Owari.X - x, r.Owari.Y - y) < 1e-3) << e << " at " << x;
    return start ? r.Hajime : r.Owari;
  }

  // The texts in the drawing (each press makes the new ones plain).
  int Texts() const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i) n += f.JMojiTable[i].Joutai != kJoutaiErased;
    return n;
  }
  int Registrations() const {
    int n = 0;
    for (std::size_t i = 0; i + 1 < f.HaikanRoot.size(); ++i)
      for (const PipeEndRecord* e : {&f.HaikanRoot[i].Hajime, &f.HaikanRoot[i].Owari})
        for (std::uint8_t c : e->Code) n += c != 0;
    return n;
  }
};

}  // namespace vn::test
