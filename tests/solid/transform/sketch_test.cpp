// The pictorial sketch checked against a ray cast along z written here: which pieces of the
// edges, hole loops and pipe outlines are stored, in which line type, and what running the
// command twice or without solids stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "solid/solid_menu.h"
#include "solid/transform/sketch.h"
#include "solid/solid_fixture.h"

namespace vn::test::sketch_test {
namespace {

struct Piece {
  double x1, y1, x2, y2;
  int type;
};

// The line store orders a line's ends: pieces compare with their ends in that order.
Piece Ordered(Piece p) {
  if (p.x2 < p.x1 - 1e-9 || (std::fabs(p.x2 - p.x1) <= 1e-9 && p.y2 < p.y1)) {
    std::swap(p.x1, p.x2);
    std::swap(p.y1, p.y2);
  }
  return p;
}

bool operator<(const Piece& a, const Piece& b) {
  const double ka[] = {a.x1, a.y1, a.x2, a.y2}, kb[] = {b.x1, b.y1, b.x2, b.y2};
  for (int i = 0; i < 4; ++i)
    if (std::fabs(ka[i] - kb[i]) > 1e-6) return ka[i] < kb[i];
  return a.type < b.type;
}

// A horizontal plate face: the rectangle [x0, x1] x [y0, y1] at height z.
struct Face {
  double x0, y0, x1, y1, z;
  bool covers(double x, double y) const { return x0 <= x && x <= x1 && y0 <= y && y <= y1; }
  double margin(double x, double y) const {
    return std::min({std::fabs(x - x0), std::fabs(x - x1), std::fabs(y - y0), std::fabs(y - y1)});
  }
};

class Sketch : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    f.RittaiMode = RittaiMode::On;
  }
  // The rectangle's corners as slots from `first` (closed: the fifth repeats the first).
  void Rectangle(Block3DRecord& b, int first, const Face& r) {
    const double xs[] = {r.x0, r.x1, r.x1, r.x0, r.x0}, ys[] = {r.y0, r.y0, r.y1, r.y1, r.y0};
    for (int k = 0; k < 5; ++k) b.Chouten[first + k] = {float(xs[k]), float(ys[k]), float(r.z)};
  }
  // The sketch as the 3D menu runs it.
  void RunSketch() {
    Events::Run([&] { mnu3D_Click(f, 3); });
    Events::Drain();
  }
  // The lines the sketch stored, taken back through the reflection it stores them with.
  std::vector<Piece> Stored(std::int32_t from = 1) const {
    std::vector<Piece> v;
    for (std::int32_t i = from; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] == kJoutaiErased) continue;
      const double kx = 2 * f.MitorizuKijunX, ky = 2 * f.MitorizuKijunY;
      v.push_back(Ordered(
          {kx - f.SenX1[i], ky - f.SenY1[i], kx - f.SenX2[i], ky - f.SenY2[i], f.SenSenshu[i]}));
    }
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(Sketch, AThickPlateBehindAPlateKeepsWhatARayAlongZFindsUncovered) {
  // The front plate at z = 10; behind it a plate from z = 30 to 35, drawn dashed, with a hole
  // partly behind the front plate.
  const Face front{20, 20, 60, 60, 10}, near{40, 40, 100, 100, 30}, far{40, 40, 100, 100, 35};
  const Face hole_near{55, 45, 75, 55, 30}, hole_far{55, 45, 75, 55, 35};
  Block3DRecord& a = f.Block3DTable[1];
  a.Joutai = Block3DJoutai::Shown, a.Kata = BlockKata::Plate, a.ChoutenKazu = 5, a.Iro = 0xFFFF;
  Rectangle(a, 1, front);
  Block3DRecord& b = f.Block3DTable[2];
  b.Joutai = Block3DJoutai::Shown, b.Kata = BlockKata::ThickPlate, b.ChoutenKazu = 5, b.Iro = 0xFF,
  b.SenShu = 2;
  b.AnaFlag = BlockFlag::Yes, b.AnaTenKazu = 5;
  Rectangle(b, 1, near);
  Rectangle(b, 1001, far);
  Rectangle(b, 301, hole_near);
  Rectangle(b, 1301, hole_far);

  // The truth: a point is hidden when a plate face lies between it and z = 0, one unit short
  // of the point; holes are no gaps in a face.
  const Face faces[] = {front, near, far};
  auto hidden = [&](double x, double y, double z) {
    for (const Face& fc : faces) {
      if (fc.z > z - 1) continue;
      // The fixture keeps every tested point clear of the borders of the faces in front.
      const double m = fc.margin(x, y);
      EXPECT_TRUE(m == 0 || m > 0.15) << x << "," << y;
      if (fc.covers(x, y)) return true;
    }
    return false;
  };
  std::vector<Piece> want;
  auto divided = [&](const Face& r, int type) {  // each hundredth kept by its start
    const double xs[] = {r.x0, r.x1, r.x1, r.x0, r.x0}, ys[] = {r.y0, r.y0, r.y1, r.y1, r.y0};
    for (int k = 0; k < 4; ++k) {
      const double dx = (xs[k + 1] - xs[k]) / 100, dy = (ys[k + 1] - ys[k]) / 100;
      for (int i = 0; i < 100; ++i) {
        const double x = xs[k] + i * dx, y = ys[k] + i * dy;
        if (!hidden(x, y, r.z)) want.push_back(Ordered({x, y, x + dx, y + dy, type}));
      }
    }
  };
  auto chain = [&](const Face& r) {  // each side kept by its far end, in solid lines
    const double xs[] = {r.x0, r.x1, r.x1, r.x0, r.x0}, ys[] = {r.y0, r.y0, r.y1, r.y1, r.y0};
    for (int k = 0; k < 4; ++k)
      if (!hidden(xs[k + 1], ys[k + 1], r.z))
        want.push_back(Ordered({xs[k], ys[k], xs[k + 1], ys[k + 1], 0}));
  };
  divided(front, 0);
  divided(near, 2);
  divided(far, 2);
  chain(hole_near);
  chain(hole_far);
  std::sort(want.begin(), want.end());

  RunSketch();
  const std::vector<Piece> got = Stored();
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x1, want[i].x1, 1e-4) << i;
    EXPECT_NEAR(got[i].y1, want[i].y1, 1e-4) << i;
    EXPECT_NEAR(got[i].x2, want[i].x2, 1e-4) << i;
    EXPECT_NEAR(got[i].y2, want[i].y2, 1e-4) << i;
    EXPECT_EQ(got[i].type, want[i].type) << i;
  }
  // The chain rule shows on the hole: its first side runs under the front plate but ends in
  // the open, so it is kept whole; the side back to the covered corner is dropped whole.
  EXPECT_TRUE(std::binary_search(got.begin(), got.end(), Ordered({55, 45, 75, 45, 0})));
  EXPECT_FALSE(std::binary_search(got.begin(), got.end(), Ordered({75, 55, 55, 55, 0})));
}

TEST_F(Sketch, AFaceOfThreeHundredCornersHidesWhatLiesBehindIt) {
  // The square [20, 60]^2 at z = 10 with each side in 75 pieces; behind it, wholly covered, the
  // plate [30, 50]^2 at z = 30.
  Block3DRecord& a = f.Block3DTable[1];
  a.Joutai = Block3DJoutai::Shown, a.Kata = BlockKata::Plate, a.ChoutenKazu = 301, a.Iro = 0xFFFF;
  const double xs[] = {20, 60, 60, 20, 20}, ys[] = {20, 20, 60, 60, 20};
  int slot = 1;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 75; ++i, ++slot) {
      const double t = i / 75.0;
      a.Chouten[slot] = {float(xs[k] + t * (xs[k + 1] - xs[k])),
                         float(ys[k] + t * (ys[k + 1] - ys[k])), 10};
    }
  a.Chouten[301] = a.Chouten[1];
  Block3DRecord& b = f.Block3DTable[2];
  b.Joutai = Block3DJoutai::Shown, b.Kata = BlockKata::Plate, b.ChoutenKazu = 5, b.Iro = 0xFF;
  Rectangle(b, 1, {30, 30, 50, 50, 30});

  RunSketch();
  const std::vector<Piece> got = Stored();
  ASSERT_FALSE(got.empty());
  auto on_border = [](double x, double y) {
    return std::fabs(x - 20) < 1e-4 || std::fabs(x - 60) < 1e-4 || std::fabs(y - 20) < 1e-4 ||
           std::fabs(y - 60) < 1e-4;
  };
  for (const Piece& p : got)
    EXPECT_TRUE(on_border(p.x1, p.y1) && on_border(p.x2, p.y2))
        << p.x1 << "," << p.y1 << " - " << p.x2 << "," << p.y2;
}

// A pipe of 16 generators between two rings of radius 10 about the line from a to a + axis.
void Pipe(Block3DRecord& b, Vec3 a, Vec3 axis, Vec3 u, Vec3 v) {
  b.Joutai = Block3DJoutai::Shown, b.Kata = BlockKata::Pipe, b.ChoutenKazu = 17, b.Iro = 0xFFFF,
  b.SenShu = 1;
  for (int i = 1; i <= 17; ++i) {
    const double t = (i - 1) * 3.14159265358979323846 / 8;
    const Vec3 p = a + u * (10 * std::cos(t)) + v * (10 * std::sin(t));
    const Vec3 q = p + axis;
    b.Chouten[i] = {float(p.x), float(p.y), float(p.z)};
    b.Chouten[1000 + i] = {float(q.x), float(q.y), float(q.z)};
  }
}

TEST_F(Sketch, APipeAcrossTheViewGetsItsTwoOutlinesAndOneAlongZNone) {
  Pipe(f.Block3DTable[1], {10, 50, 50}, {100, 0, 0}, {0, 1, 0}, {0, 0, 1});
  RunSketch();
  // The rings project to lines across x; the outlines are the pieces along x, on the two
  // generators tangent to the view direction (y = 60 and y = 40), in the pipe's line type.
  double along_60 = 0, along_40 = 0;
  int others = 0;
  for (const Piece& p : Stored()) {
    if (std::fabs(p.y1 - p.y2) > 1e-9) continue;  // a piece of a ring
    EXPECT_EQ(p.type, 1);
    if (std::fabs(p.y1 - 60) < 1e-4) along_60 += std::fabs(p.x2 - p.x1);
    else if (std::fabs(p.y1 - 40) < 1e-4) along_40 += std::fabs(p.x2 - p.x1);
    else ++others;
  }
  EXPECT_NEAR(along_60, 100, 1e-3);
  EXPECT_NEAR(along_40, 100, 1e-3);
  EXPECT_EQ(others, 0);

  SetUp();
  Pipe(f.Block3DTable[1], {50, 50, 10}, {0, 0, 100}, {1, 0, 0}, {0, 1, 0});
  RunSketch();
  // Only ring pieces: every stored line is a chord of the circle of radius 10.
  const std::vector<Piece> got = Stored();
  EXPECT_EQ(got.size(), 32u);  // both rings whole: the pipe's walls contain the view direction
  for (const Piece& p : got) {
    EXPECT_NEAR(std::hypot(p.x1 - 50, p.y1 - 50), 10, 1e-3);
    EXPECT_NEAR(std::hypot(p.x2 - 50, p.y2 - 50), 10, 1e-3);
    EXPECT_EQ(p.type, 0);
  }
}

TEST_F(Sketch, RunningTwiceStoresEveryLineTwiceAndWithoutSolidsNothing) {
  RunSketch();
  EXPECT_EQ(f.SenSaigo, 0);

  LineBlock(1, 10, 20, 30, 60, 70, 30);
  RunSketch();
  const std::vector<Piece> once = Stored();
  ASSERT_EQ(once.size(), 100u);  // a line solid in hundredths, nothing in front of it
  const std::int32_t after_first = f.SenSaigo;
  RunSketch();
  const std::vector<Piece> again = Stored(after_first + 1);
  ASSERT_EQ(again.size(), once.size());
  for (std::size_t i = 0; i < once.size(); ++i) {
    EXPECT_NEAR(again[i].x1, once[i].x1, 1e-9);
    EXPECT_NEAR(again[i].y2, once[i].y2, 1e-9);
  }
}

TEST_F(Sketch, APointSolidIsADotAtItsOwnPlaceAndNothingStored) {
  PointBlock(1, 30, 40, 50);
  LineBlock(2, 10, 20, 30, 60, 70, 30);
  RunSketch();
  EXPECT_EQ(Stored().size(), 100u);  // the line only
  bool dot = false;
  for (const SurfaceCall& c : canvas.CallsOf("PSet"))
    dot = dot || (c.args[0] == 30 && c.args[1] == 40);
  EXPECT_TRUE(dot);
}

TEST_F(Sketch, AnElbowsOutlinesRunOnFromSectionToSectionAlongItsRims) {
  // A quarter bend of radius 50 about (100, 100, 50) in the plane z = 50, pipe radius 10: seen
  // along z its outlines are the rims at radius 60 and 40, one chord a section.
  const double kPi = 3.14159265358979323846, R = 50, rho = 10;
  Block3DRecord& e = f.Block3DTable[1];
  e.Joutai = Block3DJoutai::Shown, e.Kata = BlockKata::Elbow, e.Iro = 0xFFFF, e.SenShu = 3;
  e.ChoutenKazu = 97 * 19 + 106;  // the last slot of the last ring
  for (int r = 0; r <= 19; ++r) {
    const double phi = r * (kPi / 2) / 19;
    for (int k = 0; k <= 96; ++k) {
      const double psi = k * 2 * kPi / 96;
      const double radial = R + rho * std::cos(psi);
      e.Chouten[97 * r + 10 + k] = {float(100 + radial * std::cos(phi)),
                                    float(100 + radial * std::sin(phi)),
                                    float(50 + rho * std::sin(psi))};
    }
  }
  RunSketch();
  std::vector<Piece> outer, inner;
  for (const Piece& p : Stored()) {
    if (p.type != 3) continue;  // the end rings are the sketch's own loops
    const double r1 = std::hypot(p.x1 - 100, p.y1 - 100), r2 = std::hypot(p.x2 - 100, p.y2 - 100);
    if (std::fabs(r1 - 60) < 1e-3 && std::fabs(r2 - 60) < 1e-3) outer.push_back(p);
    else if (std::fabs(r1 - 40) < 1e-3 && std::fabs(r2 - 40) < 1e-3) inner.push_back(p);
    else ADD_FAILURE() << "an outline off the rims at " << p.x1 << "," << p.y1;
  }
  for (std::vector<Piece>* rim : {&outer, &inner}) {
    ASSERT_EQ(rim->size(), 19u);
    auto angle = [](double x, double y) { return std::atan2(y - 100, x - 100); };
    // Each chord from its end at the smaller angle to the one at the larger.
    for (Piece& p : *rim) {
      if (angle(p.x1, p.y1) > angle(p.x2, p.y2)) {
        std::swap(p.x1, p.x2);
        std::swap(p.y1, p.y2);
      }
    }
    std::sort(rim->begin(), rim->end(), [&](const Piece& a, const Piece& b) {
      return angle(a.x1, a.y1) < angle(b.x1, b.y1);
    });
    for (std::size_t i = 0; i + 1 < rim->size(); ++i) {
      const Piece &a = (*rim)[i], &b = (*rim)[i + 1];
      EXPECT_NEAR(a.x2, b.x1, 1e-3) << i;  // each section starts where the last one ended
      EXPECT_NEAR(a.y2, b.y1, 1e-3) << i;
    }
    EXPECT_NEAR(angle(rim->front().x1, rim->front().y1), 0, 1e-4);
    EXPECT_NEAR(angle(rim->back().x2, rim->back().y2), kPi / 2, 1e-4);
  }
}

}  // namespace
}  // namespace vn::test::sketch_test
