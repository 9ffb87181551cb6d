#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "nc/nc_codes.h"
#include "nc/nc_harness.h"
#include "nc/nc_start.h"

namespace vn::test::nc_manual_path_test {
namespace {

constexpr double kTol = 1e-9;
const double kQ = kPiT / 4;  // the outer circle's entry angle, as the automatic path takes it

class ManualPath;

struct PathCase {
  const char* what;
  std::function<void(ManualPath&)> draw;
  int code;
  const char* joint;  // Textx
  const char* lead;   // Texty
  double click_x, click_y;
  std::vector<Element> want;
};

class ManualPath : public NcHarness {
 public:
  using NcHarness::Arc;
  using NcHarness::Circle;
  using NcHarness::DShape;
  using NcHarness::PlainLine;
  using NcHarness::Point;
  using NcHarness::Rectangle;
  using NcHarness::Slot;
};

// The green square (10, 10)-(20, 20) drawn dotted: its lines carry a micro-joint.
void DottedSquare(ManualPath& m) {
  m.PlainLine(10, 10, 20, 10, kGreenC, 2);
  m.PlainLine(20, 10, 20, 20, kGreenC, 2);
  m.PlainLine(20, 20, 10, 20, kGreenC, 2);
  m.PlainLine(10, 20, 10, 10, kGreenC, 2);
}

std::vector<PathCase> Cases() {
  const double c45 = 13 * std::cos(kQ), s45 = 13 * std::sin(kQ);
  return {
      {"rectangle, code 1, bottom edge, M 2",
       [](ManualPath& m) { m.Rectangle(0, 0, 100, 50); },
       1,
       "2",
       "3",
       50,
       0.3,
       {Rapid(100, -3), Lead(100, 0, 1), Cut(100, 50), Cut(0, 50), Cut(0, 0), Cut(98, 0),
        Rapid(106, 50)}},
      {"rectangle, code 6 cuts clockwise, M not read",
       [](ManualPath& m) { m.Rectangle(0, 0, 100, 50); },
       6,
       "2",
       "3",
       50,
       0.3,
       {Rapid(0, -3), Lead(0, 0, 1), Cut(0, 50), Cut(100, 50), Cut(100, 0), Cut(0, 0),
        Rapid(-6, 50)}},
      {"D shape picked on its arc, code 1",
       [](ManualPath& m) { m.DShape(kYellowC); },
       1,
       "0",
       "3",
       50,
       9.8,
       {Rapid(50, 13), Lead(50, 10, 1), ArcCut(40, 0, 10, kPiT / 2, kPiT / 2), Cut(60, 0),
        ArcCut(50, 10, 10, 0, kPiT / 2), Rapid(66, 10)}},
      {"D shape picked on its line: lead-in radial at the arc's start, code 1",
       [](ManualPath& m) { m.DShape(kYellowC); },
       1,
       "0",
       "3",
       50,
       0.3,
       {Rapid(63, 0), Lead(60, 0, 1), ArcCut(40, 0, 10, 0, kPiT), Cut(60, 0), Rapid(66, 10)}},
      {"open yellow line clicked near its second end",
       [](ManualPath& m) { m.PlainLine(0, 0, 100, 0); },
       1,
       "0",
       "3",
       90,
       0.3,
       {Rapid(100, 0), Lead(100, 0, 1), Cut(0, 0), Rapid(106, 0)}},
      {"green square, code 2, bottom edge",
       [](ManualPath& m) { m.Rectangle(10, 10, 20, 20, kGreenC); },
       2,
       "1",
       "3",
       15,
       10.3,
       {Rapid(15, 13), Lead(15, 10, 4), Cut(20, 10), Cut(20, 20), Cut(10, 20), Cut(10, 10),
        Cut(15, 10)}},
      {"green square, code 1, dotted bottom edge, M 1",
       DottedSquare,
       1,
       "1",
       "3",
       15,
       10.3,
       {Rapid(15, 13), Lead(15, 10, 4), Cut(20, 10), Cut(20, 20), Cut(10, 20), Cut(10, 10),
        Cut(14, 10)}},
      {"green square, code 1, solid, M 1: no joint",
       [](ManualPath& m) { m.Rectangle(10, 10, 20, 20, kGreenC); },
       1,
       "1",
       "3",
       15,
       10.3,
       {Rapid(15, 13), Lead(15, 10, 4), Cut(20, 10), Cut(20, 20), Cut(10, 20), Cut(10, 10),
        Cut(15, 10)}},
      {"green square, code 1, dotted, M 6 longer than half the edge",
       DottedSquare,
       1,
       "6",
       "3",
       15,
       10.3,
       {Rapid(15, 13), Lead(15, 10, 4), Cut(20, 10), Cut(20, 20), Cut(10, 20), Cut(10, 10),
        Cut(15, 10)}},
      {"green D shape picked on its arc: pierce inside, closing arc forward",
       [](ManualPath& m) { m.DShape(kGreenC); },
       1,
       "0",
       "3",
       50,
       9.8,
       {Rapid(50, 7), Lead(50, 10, 4), ArcCut(40, 0, 10, kPiT / 2, kPiT / 2), Cut(60, 0),
        ArcCut(50, 10, 10, 0, kPiT / 2)}},
      {"D shape on its arc, M 2: the closing arc ends M short of the entry",
       [](ManualPath& m) { m.DShape(kYellowC); },
       1,
       "2",
       "3",
       50,
       9.8,
       {Rapid(50, 13), Lead(50, 10, 1), ArcCut(40, 0, 10, kPiT / 2, kPiT / 2), Cut(60, 0),
        ArcCut(50 + 10 * std::cos(kPiT / 2 - 0.2), 10 * std::sin(kPiT / 2 - 0.2), 10, 0,
               kPiT / 2 - 0.2),
        Rapid(66, 10)}},
      {"D shape on its arc, 2M equal to the chord: the closing arc ends at the entry",
       [](ManualPath& m) { m.DShape(kYellowC); },
       1,
       "10",
       "3",
       50,
       9.8,
       {Rapid(50, 13), Lead(50, 10, 1), ArcCut(40, 0, 10, kPiT / 2, kPiT / 2), Cut(60, 0),
        ArcCut(50, 10, 10, 0, kPiT / 2), Rapid(66, 10)}},
      {"D shape on its arc, 2M beyond the chord: no closing arc",
       [](ManualPath& m) { m.DShape(kYellowC); },
       1,
       "11",
       "3",
       50,
       9.8,
       {Rapid(50, 13), Lead(50, 10, 1), ArcCut(40, 0, 10, kPiT / 2, kPiT / 2), Cut(60, 0),
        Rapid(66, 10)}},
      // As the automatic path cuts it, and as an outer outline of the same shape is cut.
      {"dotted green D shape on its arc, 2M equal to the chord: the closing arc ends at the entry",
       [](ManualPath& m) {
         m.Arc(50, 0, 10, 0, 180, kGreenC, 2);
         m.PlainLine(40, 0, 60, 0, kGreenC, 2);
       },
       1,
       "10",
       "3",
       50,
       9.8,
       {Rapid(50, 7), Lead(50, 10, 4), ArcCut(40, 0, 10, kPiT / 2, kPiT / 2), Cut(60, 0),
        ArcCut(50, 10, 10, 0, kPiT / 2)}},
      // Counter-clockwise on the machines that cut so, as the automatic path cuts it.
      {"cyan circle, code 1, dotted, M 2",
       [](ManualPath& m) { m.Arc(0, 0, 10, 0, 360, kCyanC, 2); },
       1,
       "2",
       "3",
       0,
       10,
       {Rapid(c45, s45), Lead(10 * std::cos(kQ), 10 * std::sin(kQ), 1),
        ArcCut(10 * std::cos(kQ - 0.2), 10 * std::sin(kQ - 0.2), 10, kQ, 2 * kPiT - 0.2),
        Rapid(15, 10)}},
      {"cyan circle, code 1, solid: the whole turn back to the entry",
       [](ManualPath& m) { m.Arc(0, 0, 10, 0, 360, kCyanC); },
       1,
       "2",
       "3",
       0,
       10,
       {Rapid(c45, s45), Lead(10 * std::cos(kQ), 10 * std::sin(kQ), 1),
        ArcCut(10 * std::cos(kQ), 10 * std::sin(kQ), 10, kQ, 2 * kPiT), Rapid(15, 10)}},
      {"cyan circle, code 6: entry at 135 degrees, parking on the left",
       [](ManualPath& m) { m.Arc(0, 0, 10, 0, 360, kCyanC, 2); }, 6, "2", "3", 0, 10,
       [] {
         const double q = 3 * kPiT / 4;
         return std::vector<Element>{
             Rapid(13 * std::cos(q), 13 * std::sin(q)), Lead(10 * std::cos(q), 10 * std::sin(q), 1),
             ArcCut(10 * std::cos(q), 10 * std::sin(q), 10, q, -2 * kPiT), Rapid(-15, 10)};
       }()},
      // A hole is one more hole of its size, cut by the machine's hole program as the
      // automatic path cuts it: the path holds the move to its pierce point.
      {"green circle of radius 2: the lead-in cut to the radius",
       [](ManualPath& m) { m.Arc(0, 0, 2, 0, 360, kGreenC); },
       1,
       "0",
       "3",
       0,
       2,
       {Rapid(0, 0)}},
      {"green dotted circle right after the set-up",
       [](ManualPath& m) { m.Arc(0, 0, 5, 0, 360, kGreenC, 2); },
       1,
       "2",
       "3",
       0,
       5,
       {Rapid(2, 0)}},
      {"magenta circle: marked once round",
       [](ManualPath& m) { m.Arc(0, 0, 5, 0, 360, kMagentaC); },
       1,
       "0",
       "3",
       0,
       5,
       {Rapid(5, 0), ArcCut(5, 0, 5, 0, 2 * kPiT, 2)}},
      {"magenta open arc chain: from its start to its end",
       [](ManualPath& m) {
         m.Arc(10, 0, 10, 0, 180, kMagentaC);
         m.Arc(30, 0, 10, 180, 360, kMagentaC);
       },
       1,
       "0",
       "3",
       10,
       9.8,
       {Rapid(0, 0), Lead(0, 0, 2), ArcCut(20, 0, 10, kPiT, -kPiT), ArcCut(40, 0, 10, kPiT, kPiT)}},
      {"magenta closed loop: once round from the picked element",
       [](ManualPath& m) { m.Rectangle(0, 0, 20, 10, kMagentaC); },
       1,
       "0",
       "3",
       20.3,
       5,
       {Rapid(20, 0), Lead(20, 0, 2), Cut(20, 10), Cut(0, 10), Cut(0, 0), Cut(20, 0)}},
      {"a drawing point: a punch",
       [](ManualPath& m) { m.Point(30, 40); },
       1,
       "0",
       "3",
       30.2,
       40,
       {Rapid(30, 40, 3)}},
      {"a lead-in that is no number is 0; leading digits count",
       [](ManualPath& m) { m.Rectangle(0, 0, 100, 50); },
       1,
       "0",
       "4mm",
       50,
       0.3,
       {Rapid(100, -4), Lead(100, 0, 1), Cut(100, 50), Cut(0, 50), Cut(0, 0), Cut(100, 0),
        Rapid(107, 50)}},
  };
}

TEST_F(ManualPath, EachFigureAppendsItsElementsAndTheyPlotBack) {
  for (const PathCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    Fresh();
    f.NcKishu = static_cast<std::uint8_t>(c.code);
    c.draw(*this);
    f.Textx->SetText(c.joint);
    f.Texty->SetText(c.lead);
    Click(c.click_x, c.click_y);
    const std::vector<Element> got = Path();
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE("element " + std::to_string(i + 1));
      EXPECT_EQ(got[i].idou, c.want[i].idou);
      EXPECT_EQ(got[i].kind, c.want[i].kind);
      EXPECT_NEAR(got[i].x, c.want[i].x, kTol);
      EXPECT_NEAR(got[i].y, c.want[i].y, kTol);
      EXPECT_NEAR(got[i].r, c.want[i].r, kTol);
      if (c.want[i].r != 0) {
        EXPECT_NEAR(got[i].start, c.want[i].start, kTol);
        EXPECT_NEAR(got[i].sweep, c.want[i].sweep, kTol);
      }
    }
    // Every arc ends where its centre, radius, start angle and sweep take it; only a closing
    // piece that a micro-joint shortens ends elsewhere: on its circle, M along it from the entry.
    for (long long k = 1; k <= Count(); ++k) {
      if (f.NcHankei[k] == 0 || NcHolds(f.NcIdou[k], NcIdou::Rapid)) continue;
      double cx, cy, ex, ey;
      ArcEnd(k, cx, cy, ex, ey);
      const double x = f.NcXSuuchi[k], y = f.NcYSuuchi[k], r = f.NcHankei[k];
      if (std::hypot(ex - x, ey - y) < kTol) continue;
      const bool closing = k + 1 <= Count() ? NcHolds(f.NcIdou[k + 1], NcIdou::Rapid) : true;
      EXPECT_TRUE(closing) << "arc " << k << " ends off its sweep";
      EXPECT_NEAR(std::hypot(x - cx, y - cy), r, kTol) << "arc " << k;
      const double entry = std::atan2(f.NcYSuuchi[2] - cy, f.NcXSuuchi[2] - cx);
      double apart = std::fabs(std::atan2(y - cy, x - cx) - entry);
      if (apart > kPiT) apart = 2 * kPiT - apart;
      EXPECT_NEAR(apart * r, std::stod(c.joint), 1e-6) << "arc " << k;
    }
    // The traced entities are plain again.
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain);
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) EXPECT_EQ(f.EnJoutai[i], kJoutaiPlain);
  }
}

}  // namespace
}  // namespace vn::test::nc_manual_path_test

namespace vn::test::nc_manual_path_test {
namespace {

// The length of the drawing's own lines and arcs.
double Perimeter(const Form1& f) {
  double sum = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    sum += std::hypot(f.SenX2[i] - f.SenX1[i], f.SenY2[i] - f.SenY1[i]);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    double span = f.EnShuuryouKaku[i] - f.EnKaishiKaku[i];
    if (span <= 0) span += 360;
    sum += f.EnR[i] * span * kPiT / 180;
  }
  return sum;
}

bool OnALine(const Form1& f, double x, double y) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    const double dx = f.SenX2[i] - f.SenX1[i], dy = f.SenY2[i] - f.SenY1[i];
    const double len = std::hypot(dx, dy);
    const double along = ((x - f.SenX1[i]) * dx + (y - f.SenY1[i]) * dy) / len;
    const double off = ((y - f.SenY1[i]) * dx - (x - f.SenX1[i]) * dy) / len;
    if (std::fabs(off) < 1e-9 && along > -1e-9 && along < len + 1e-9) return true;
  }
  return false;
}

bool OnAnArc(const Form1& f, double cx, double cy, double r) {
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (std::fabs(f.EnCX[i] - cx) < 1e-9 && std::fabs(f.EnCY[i] - cy) < 1e-9 &&
        std::fabs(f.EnR[i] - r) < 1e-9)
      return true;
  return false;
}

struct ClosedCase {
  const char* what;
  std::function<void(ManualPath&)> draw;
  double click_x, click_y;
};

// Without a micro-joint the cuts of a closed outline run on its own lines and arcs and cover
// its whole length once, on every machine code.
TEST_F(ManualPath, WithoutAJointTheCutsCoverTheOutlineOnce) {
  const std::vector<ClosedCase> cases = {
      {"yellow rectangle, bottom edge", [](ManualPath& m) { m.Rectangle(0, 0, 100, 50); }, 50, 0.3},
      {"yellow D shape, arc", [](ManualPath& m) { m.DShape(kYellowC); }, 50, 9.8},
      {"yellow D shape, line", [](ManualPath& m) { m.DShape(kYellowC); }, 50, 0.3},
      {"yellow slot, arc", [](ManualPath& m) { m.Slot(kYellowC); }, 60, 10},
      {"yellow slot, line", [](ManualPath& m) { m.Slot(kYellowC); }, 30, 0.3},
      {"green rectangle, left edge", [](ManualPath& m) { m.Rectangle(0, 0, 100, 50, kGreenC); },
       0.3, 25},
      {"green D shape, arc", [](ManualPath& m) { m.DShape(kGreenC); }, 50, 9.8},
      {"green slot, arc", [](ManualPath& m) { m.Slot(kGreenC); }, 0, 10},
      {"green slot, line", [](ManualPath& m) { m.Slot(kGreenC); }, 30, 19.7},
  };
  for (const ClosedCase& c : cases) {
    for (int code = 0; code <= 9; ++code) {
      SCOPED_TRACE(std::string(c.what) + ", code " + std::to_string(code));
      Fresh();
      f.NcKishu = static_cast<std::uint8_t>(code);
      c.draw(*this);
      f.Textx->SetText("0");
      f.Texty->SetText("3");
      Click(c.click_x, c.click_y);
      ASSERT_GT(Count(), 2);
      double cut = 0;
      for (long long k = 3; k <= Count(); ++k) {
        if (NcHolds(f.NcIdou[k], NcIdou::Rapid)) continue;
        const double px = f.NcXSuuchi[k - 1], py = f.NcYSuuchi[k - 1];
        const double x = f.NcXSuuchi[k], y = f.NcYSuuchi[k];
        if (f.NcHankei[k] == 0) {
          EXPECT_TRUE(OnALine(f, (px + x) / 2, (py + y) / 2)) << "cut " << k;
          cut += std::hypot(x - px, y - py);
        } else {
          double cx, cy, ex, ey;
          ArcEnd(k, cx, cy, ex, ey);
          EXPECT_TRUE(OnAnArc(f, cx, cy, f.NcHankei[k])) << "arc " << k;
          cut += f.NcHankei[k] * std::fabs(f.NcKakudo[k]);
        }
      }
      EXPECT_NEAR(cut, Perimeter(f), 1e-9);
    }
  }
}

struct SideCase {
  const char* what;
  std::function<void(ManualPath&)> draw;
  double click_x, click_y;
  bool outer;
};

// The beam pierces outside an outer outline and inside an inner one, whatever the element
// picked, on the counter-clockwise machines.
TEST_F(ManualPath, TheLeadInLiesOutsideAnOuterAndInsideAnInnerOutline) {
  const std::vector<SideCase> cases = {
      {"rectangle, bottom", [](ManualPath& m) { m.Rectangle(0, 0, 100, 50); }, 50, 0.3, true},
      {"rectangle, left", [](ManualPath& m) { m.Rectangle(0, 0, 100, 50); }, 0.3, 25, true},
      {"D shape, arc", [](ManualPath& m) { m.DShape(kYellowC); }, 50, 9.8, true},
      {"D shape, line", [](ManualPath& m) { m.DShape(kYellowC); }, 50, 0.3, true},
      {"slot, right arc", [](ManualPath& m) { m.Slot(kYellowC); }, 60, 10, true},
      {"slot, bottom line", [](ManualPath& m) { m.Slot(kYellowC); }, 30, 0.3, true},
      {"slot, top line", [](ManualPath& m) { m.Slot(kYellowC); }, 30, 19.7, true},
      {"cyan circle", [](ManualPath& m) { m.Arc(0, 0, 10, 0, 360, kCyanC); }, 0, 10, true},
      {"green rectangle, bottom", [](ManualPath& m) { m.Rectangle(0, 0, 100, 50, kGreenC); }, 50,
       0.3, false},
      {"green rectangle, top", [](ManualPath& m) { m.Rectangle(0, 0, 100, 50, kGreenC); }, 50, 49.7,
       false},
      {"green D shape, arc", [](ManualPath& m) { m.DShape(kGreenC); }, 50, 9.8, false},
      {"green D shape, line", [](ManualPath& m) { m.DShape(kGreenC); }, 50, 0.3, false},
      {"green slot, left arc", [](ManualPath& m) { m.Slot(kGreenC); }, 0, 10, false},
      {"green slot, top line", [](ManualPath& m) { m.Slot(kGreenC); }, 30, 19.7, false},
      {"green circle", [](ManualPath& m) { m.Arc(0, 0, 10, 0, 360, kGreenC); }, 0, 10, false},
      // Narrower than the lead-in: pierced half way across instead of in the part beyond.
      {"green rectangle 2 wide, right", [](ManualPath& m) { m.Rectangle(0, 0, 2, 50, kGreenC); },
       1.9, 25, false},
      {"green rectangle 2 high, bottom", [](ManualPath& m) { m.Rectangle(0, 0, 20, 2, kGreenC); },
       10, 0.1, false},
      {"green slot 2 wide, top line",
       [](ManualPath& m) {
         m.PlainLine(10, 0, 50, 0, kGreenC);
         m.Arc(50, 1, 1, 270, 90, kGreenC);
         m.PlainLine(50, 2, 10, 2, kGreenC);
         m.Arc(10, 1, 1, 90, 270, kGreenC);
       },
       30, 1.9, false},
  };
  for (const SideCase& c : cases) {
    for (int code = 0; code <= 4; ++code) {
      SCOPED_TRACE(std::string(c.what) + ", code " + std::to_string(code));
      Fresh();
      f.NcKishu = static_cast<std::uint8_t>(code);
      c.draw(*this);
      f.Textx->SetText("0");
      f.Texty->SetText("3");
      Click(c.click_x, c.click_y);
      ASSERT_GE(Count(), 1);
      ASSERT_EQ(f.NcIdou[1], 1);
      EXPECT_EQ(InsideDrawing(f.NcXSuuchi[1], f.NcYSuuchi[1]), !c.outer)
          << "pierce at " << f.NcXSuuchi[1] << ", " << f.NcYSuuchi[1];
      // A hole is cut by the hole program from the move to its pierce point.
      if (f.NcAnaBangou[1] != 0) continue;
      ASSERT_GE(Count(), 2);
      EXPECT_EQ(f.NcShurui[2], c.outer ? 1 : 4);
    }
  }
}

}  // namespace
}  // namespace vn::test::nc_manual_path_test
