// The section marks on a curved-surface pattern: pipes piercing a cylinder patch leave, on the
// developed pattern, one mark per generatrix where that generatrix pierces the surface, inside
// the developed cell it pierces, by either method and in either half of the pattern; a plain
// development and solids that are not shown leave none.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solid/unfold/curved_unfold.h"
#include "solid/unfold/solid_section.h"
#include "unfold_fixture.h"

namespace vn::test::curved_section_test {
namespace {

constexpr std::int32_t kPattern = kGroopNewBase + 10;
constexpr double kRadius = 100, kRowStep = 20;
constexpr int kM = 11, kN = 7, kDivisions = 24;
constexpr double kPipeRadius = 6, kPipeFrom = 60, kPipeTo = 140;

struct Pipe {
  int n;
  double angle, height;
  std::int32_t colour;
};

class CurvedSection : public UnfoldTest {
 protected:
  Vec3 GridPoint(int r, int k) const {
    const double a = step_ * (k - 1);
    return {kRadius * std::cos(a), kRadius * std::sin(a), kRowStep * (r - 1)};
  }
  // Surface 1: the cylinder patch of radius 100 about the z axis, its sections `step` radians
  // apart (counter-clockwise when positive), picked first.
  void Surface(double step = 0.1) {
    step_ = step;
    CurvedSurface(1, kM, kN, [this](int r, int k) { return GridPoint(r, k); });
    f.Senhozon3D[0] = 1;
  }
  // A closed pipe whose axis runs out from the z axis at `angle` and `height`, from radius 60 to
  // 140, so that each generatrix pierces the patch once.
  Vec3 Generatrix(const Pipe& p, int i, double along) const {
    const double psi = 2 * kUnfoldPi * i / kDivisions;
    const Vec3 u{std::cos(p.angle), std::sin(p.angle), 0},
        t{-std::sin(p.angle), std::cos(p.angle), 0};
    return u * along + t * (kPipeRadius * std::cos(psi)) +
           Vec3{0, 0, p.height + kPipeRadius * std::sin(psi)};
  }
  void Build(const Pipe& p, std::uint8_t state = 1) {
    Block3DRecord& b = f.Block3DTable[p.n];
    b.Joutai = state;
    b.Kata = BlockKata::Pipe;
    b.Iro = p.colour;
    b.TojiFlag = BlockFlag::Yes;
    b.ChoutenKazu = kDivisions + 1;
    for (int i = 0; i <= kDivisions; ++i) {
      const Vec3 a = Generatrix(p, i, kPipeFrom), e = Generatrix(p, i, kPipeTo);
      b.Chouten[i + 1] = P(a.x, a.y, a.z);
      b.Chouten[i + 1001] = P(e.x, e.y, e.z);
    }
  }
  // Where generatrix i of the pipe should be marked: it pierces the flat cell (r, k) at
  // corner (r, k) + a along the section + b along the row, which the developed cell carries.
  Vec2 Expected(const Pipe& p, int i) const {
    const Vec3 o = Generatrix(p, i, kPipeFrom), d = Generatrix(p, i, kPipeTo) - o;
    for (int k = 1; k < kM; ++k)
      for (int r = 1; r < kN; ++r) {
        const Vec3 c = GridPoint(r, k), s = GridPoint(r + 1, k) - c, w = GridPoint(r, k + 1) - c;
        const Vec3 nrm = cross(s, w);
        const double t = dot(c - o, nrm) / dot(d, nrm);
        const Vec3 x = o + d * t - c;
        const double a = dot(x, s) / dot(s, s), b = dot(x, w) / dot(w, w);
        if (t < 0 || t > 1 || a < 0 || a > 1 || b < 0 || b > 1) continue;
        const Vec2 dc = Drawn(r, k);
        return dc + (Drawn(r + 1, k) - dc) * a + (Drawn(r, k + 1) - dc) * b;
      }
    ADD_FAILURE() << "generatrix " << i << " misses the patch";
    return {};
  }
  double step_ = 0.1;

  std::vector<Vec2> MarksIn(std::int32_t colour) const {
    std::vector<Vec2> r;
    for (std::int32_t i : PointsOf(kPattern))
      if (f.TenIro[i] == colour) r.push_back({f.TenX[i], f.TenY[i]});
    return r;
  }
  void ExpectMarked(const Pipe& p, double tol) {
    SCOPED_TRACE(testing::Message() << "pipe " << p.n);
    const std::vector<Vec2> marks = MarksIn(p.colour);
    // Generatrix 25 closes the ring on generatrix 1 and is marked again.
    ASSERT_EQ(marks.size(), std::size_t(kDivisions + 1));
    for (int i = 0; i <= kDivisions; ++i) {
      const Vec2 e = Expected(p, i);
      double nearest = 1e9;
      for (Vec2 m : marks) nearest = std::fmin(nearest, distance(m, e));
      EXPECT_LT(nearest, tol) << "generatrix " << i;
    }
  }
};

// One pipe through the first band (rows 3 and 4), one through the lower half (rows 1 and 2),
// whose bands the area method lays mirrored, one through the top band.
const Pipe kMiddle{2, 0.45, 50, 0xFF00}, kLow{3, 0.75, 10, 0xFF0000}, kHigh{4, 0.25, 110, 0xFFFF00};
const Pipe kSelected{5, 0.6, 90, 0xFF};

Pipe Turned(Pipe p, double sign) {
  p.angle *= sign;
  return p;
}

TEST_F(CurvedSection, EveryGeneratrixIsMarkedWhereItPiercesTheDevelopedPatch) {
  // With its sections running clockwise the patch is seen from its other side: the area method
  // then lays its pattern the other way round from the cells' own frame.
  struct Case {
    const char* what;
    std::uint8_t method;
    double sign, tol;
  };
  const Case cases[] = {{"by true length", 2, 1, 2e-3},
                        {"by area", 1, 1, 0.05},
                        {"by true length, clockwise", 2, -1, 2e-3},
                        {"by area, clockwise", 1, -1, 0.05}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Surface(0.1 * c.sign);
    const Pipe pipes[] = {Turned(kMiddle, c.sign), Turned(kLow, c.sign), Turned(kHigh, c.sign)};
    for (const Pipe& p : pipes) Build(p);
    Build(Turned(kSelected, c.sign), 2);
    f.Henshu3DKind = Henshu3DKind::Section;
    f.KyokumenTenkaiHouhou = c.method;
    Kyokumen3DTenkai(f);
    ASSERT_EQ(f.Text1->Text(), "");
    EXPECT_EQ(f.Henshu3DKind, Henshu3DKind::Section);
    for (const Pipe& p : pipes) ExpectMarked(p, c.tol);
    EXPECT_TRUE(MarksIn(kSelected.colour).empty());
    // The marks are points of the pattern's group: its lines stay the boundary (and bend marks).
    EXPECT_EQ(Lines(kPattern, kPatternYellow).size(), std::size_t(2 * (kN - 1) + 2 * (kM - 1)));
    EXPECT_TRUE(Wiped(kUnfoldWork));
  }
}

TEST_F(CurvedSection, APlainDevelopmentMarksNoCrossings) {
  Surface();
  Build(kMiddle);
  f.KyokumenTenkaiHouhou = KyokumenTenkaiHouhou::ByTrueLength;
  Kyokumen3DTenkai(f);
  EXPECT_EQ(f.Henshu3DKind, Henshu3DKind::Unfold);
  EXPECT_EQ(PointsOf(kPattern).size(), 1u);  // the first grid point only
  EXPECT_TRUE(MarksIn(kMiddle.colour).empty());
}

TEST_F(CurvedSection, AClickOfTheSectionOnASurfaceDevelopsAndMarksIt) {
  // Surface 1 as above; in the upper-left view (-x, z) its first section is the upright line
  // at -100 from 0 to 120.
  Surface();
  Build(kMiddle);
  BLOCK0DRAW(f, 1);
  BLOCK0DRAW(f, 2);
  f.Henshu3DKind = Henshu3DKind::Section;
  f.KrickShurui = KrickShurui::Point;
  f.KyokumenTenkaiHouhou = KyokumenTenkaiHouhou::None;
  s.ui.AnswerModal([](Form& form) {
    dynamic_cast<OptionButton*>(form.Array("Option1").at(1))->Press();
    dynamic_cast<CommandButton*>(form.Find("Command1"))->Press();
  });
  s.click(-100, 30);
  EXPECT_EQ(f.KyokumenTenkaiHouhou, KyokumenTenkaiHouhou::ByTrueLength);
  EXPECT_EQ(f.Henshu3DKind, Henshu3DKind::Section);
  EXPECT_EQ(Lines(kPattern, kPatternYellow).size(), std::size_t(2 * (kN - 1) + 2 * (kM - 1)));
  ExpectMarked(kMiddle, 2e-3);
  EXPECT_EQ(f.Senhozon3D[0], 0);
}

}  // namespace
}  // namespace vn::test::curved_section_test
