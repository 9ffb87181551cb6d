// The outer outline kept in the loop store: the entry point where the cut meets the outline and
// the pierce point at the lead-in length before it, by element kinds, machine and snap kind.
#include <gtest/gtest.h>

#include "nc/contour_entry.h"
#include "nc/lead_in.h"

#include <cmath>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "nc/nc_harness.h"

namespace vn::test::loop_stock_test {
namespace {

class LoopStoring : public NcHarness {
 protected:
  using El = TracedElement;
  void Loop(const std::vector<El>& els) {
    SetTracedLoop(els);
    f.LoopMaxKazu = f.LoopKazu;
  }
  El Edge(double x1, double y1, double x2, double y2) {
    return {kLoopLine, PlainLine(x1, y1, x2, y2), x1, y1, x2, y2};
  }
  // The rectangle (0, 0)-(100, 50) from its lower left corner, counter-clockwise or clockwise.
  void RectangleLoop(bool counter_clockwise) {
    if (counter_clockwise)
      Loop({Edge(0, 0, 100, 0), Edge(100, 0, 100, 50), Edge(100, 50, 0, 50), Edge(0, 50, 0, 0)});
    else Loop({Edge(0, 0, 0, 50), Edge(0, 50, 100, 50), Edge(100, 50, 100, 0), Edge(100, 0, 0, 0)});
    f.HaniXmax = 100;
    f.HaniXmin = 0;
    f.HaniYmax = 50;
    f.HaniYmin = 0;
  }
  // The upper half circle of radius 10 about the origin, run counter-clockwise, closed by its
  // diameter.
  void HalfCircleLoop() {
    const std::int32_t arc = PlainArc(0, 0, 10, 0, 180);
    Loop({{kLoopArc, arc, 10, 0, -10, 0}, Edge(-10, 0, 10, 0)});
  }
  const LoopJouhouRecord& Head(long long s = 0) const { return f.LoopStore.Jouhou[s]; }
};

TEST_F(LoopStoring, EntryAndPierceByLoopMachineAndLeadIn) {
  struct Case {
    const char* name;
    int loop;  // 0 counter-clockwise rectangle, 1 clockwise rectangle, 2 half circle
    std::int16_t snap;
    std::uint8_t code;
    double ex, ey;
    // The pierce point is the entry point moved by L along (dx, dy).
    double dx, dy;
  };
  const Case cases[] = {
      {"rectangle ccw, code 1: right of the first edge", 0, 10, 1, 100, 0, 0, -1},
      {"rectangle ccw, code 2: behind the second edge", 0, 10, 2, 100, 0, 0, -1},
      {"rectangle cw, code 9: left of the first edge", 1, 10, 9, 0, 50, -1, 0},
      {"rectangle cw, code 6: behind the second edge", 1, 10, 6, 0, 50, -1, 0},
      {"half circle, automatic snap, code 1: outward at the top", 2, 10, 1, 0, 10, 0, 1},
      {"half circle, automatic snap, code 2", 2, 10, 2, 0, 10, 0, 1},
      {"half circle, automatic snap, code 6: inward", 2, 10, 6, 0, 10, 0, -1},
      {"half circle, automatic snap, code 9: inward", 2, 10, 9, 0, 10, 0, -1},
      {"half circle, end-point snap: at its end, outward", 2, 2, 1, -10, 0, -1, 0},
      // The clockwise machines take the other radius, as in the midpoint case.
      {"half circle, end-point snap, code 9: inward", 2, 2, 9, -10, 0, 1, 0},
      {"half circle, intersection snap, code 6: inward", 2, 1, 6, -10, 0, 1, 0},
      {"half circle, intersection snap, code 4: outward", 2, 1, 4, -10, 0, -1, 0},
  };
  for (const Case& c : cases) {
    for (const double lead : {5.0, 0.0, -5.0}) {
      Fresh();
      f.KrickShurui = c.snap;
      f.NcKishu = c.code;
      if (c.loop == 2) HalfCircleLoop();
      else RectangleLoop(c.loop == 0);
      // Stored as the cutting path stores it, with the drawing's scrap held.
      f.NcScrap = std::make_shared<const ScrapRegion>(DrawingScrap(f));
      LoopStock(f, lead);
      f.NcScrap.reset();
      const std::string at = std::string(c.name) + " L " + FormatGeneral(lead);
      EXPECT_EQ(f.LoopKosuu, 1) << at;
      EXPECT_EQ(Head().YousoKazu, f.LoopKazu) << at;
      EXPECT_EQ(Head().TojiFlag, -1) << at;
      if (std::string(c.name).find("inward") != std::string::npos && lead > 0) {
        // The machine's own rule would pierce inside the half disc: the lead moves along the
        // outline to where it lies off the part, at its full length.
        const double ex = Head().KaishiX, ey = Head().KaishiY;
        const double px = Head().AproachX, py = Head().AproachY;
        const bool on_arc = std::fabs(std::hypot(ex, ey) - 10) < 1e-9 && ey >= -1e-9;
        const bool on_diameter = std::fabs(ey) < 1e-9 && std::fabs(ex) <= 10;
        EXPECT_TRUE(on_arc || on_diameter) << at << ": entry (" << ex << ", " << ey << ")";
        EXPECT_NEAR(std::hypot(px - ex, py - ey), lead, 1e-9) << at;
        EXPECT_TRUE(std::hypot(px, py) > 10 + kLeadClearance || py < -kLeadClearance)
            << at << ": pierced at (" << px << ", " << py << ")";
        continue;
      }
      EXPECT_NEAR(Head().KaishiX, c.ex, 1e-9) << at;
      EXPECT_NEAR(Head().KaishiY, c.ey, 1e-9) << at;
      EXPECT_NEAR(Head().AproachX, c.ex + lead * c.dx, 1e-9) << at;
      EXPECT_NEAR(Head().AproachY, c.ey + lead * c.dy, 1e-9) << at;
      for (std::int32_t e = 0; e < f.LoopKazu; ++e)
        EXPECT_EQ(f.LoopStore.Rows[0][e].Bangou, f.LoopGenzai[e].Bangou) << at;
    }
  }
}

TEST_F(LoopStoring, HeaderKeepsTheExtentsAndTheNextLoopTakesTheNextSlot) {
  f.NcKishu = NcKishu::Mitsubishi;
  RectangleLoop(true);
  LoopStock(f, 0);
  LoopStock(f, 0);
  EXPECT_EQ(f.LoopKosuu, 2);
  EXPECT_EQ(Head(1).YousoKazu, 4);
  EXPECT_EQ(Head(0).ChuusinX, 50);
  EXPECT_EQ(Head(0).ChuusinY, 25);
  EXPECT_EQ(Head(0).Xmax, 100);
  EXPECT_EQ(Head(0).Ymin, 0);
}

TEST_F(LoopStoring, OpenChainsAndSingleElementsAreNotKept) {
  RectangleLoop(true);
  f.LoopTojiFlag = LoopTojiFlag::Open;
  LoopStock(f, 0);
  EXPECT_EQ(f.LoopKosuu, 0);
  EXPECT_EQ(Head().YousoKazu, 0);
  Loop({Edge(0, 0, 10, 0)});
  LoopStock(f, 0);
  EXPECT_EQ(f.LoopKosuu, 0);
}

// A lead-in that is no number is read as the number it begins with, and the outline is stored
// with it.
TEST_F(LoopStoring, LeadInTextIsReadAsItsLeadingNumber) {
  f.NcKishu = NcKishu::Mitsubishi;
  const struct {
    const char* text;
    double lead;
  } cases[] = {{"4mm", 4}, {"abc", 0}, {"", 0}, {" 2.5", 2.5}};
  for (const auto& c : cases) {
    Fresh();
    f.Texty->SetText(c.text);
    RectangleLoop(true);
    const double lead = TypedLeadIn(f);
    EXPECT_EQ(lead, c.lead) << c.text;
    LoopStock(f, lead);
    EXPECT_NEAR(Head().AproachY, -c.lead, 1e-9) << c.text;
    // The entry is whole: counted once, with every element of the outline.
    EXPECT_EQ(f.LoopKosuu, 1) << c.text;
    ASSERT_EQ(Head().YousoKazu, 4) << c.text;
    for (std::int32_t e = 0; e < 4; ++e)
      EXPECT_EQ(f.LoopStore.Rows[0][e].Bangou, f.LoopGenzai[e].Bangou) << c.text;
  }
}

// A full store ends the conversion with a message instead of leaving the outline out.
TEST_F(LoopStoring, FullStoreStopsWithTheLimitInsteadOfDroppingAnOutline) {
  RectangleLoop(true);
  for (long long k = 0; k <= kLoopStoreSlots; ++k) LoopStock(f, 0);
  EXPECT_EQ(f.LoopKosuu, kLoopStoreSlots + 1);
  try {
    LoopStock(f, 0);
    FAIL() << "the 1002nd outline was taken";
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.description.find("1001"), std::string::npos) << e.description;
  }
  EXPECT_EQ(f.LoopKosuu, kLoopStoreSlots + 1);
}

// The pierce point of a clockwise machine's arc-first outline lies outside the part: the
// half disc traced clockwise from the arc's end, with the end-point snap.
TEST_F(LoopStoring, ArcFirstOnClockwiseMachinesPiercesOutside) {
  const std::int32_t arc = PlainArc(0, 0, 10, 0, 180);
  for (const std::int16_t snap : {1, 2, 10}) {
    for (std::uint8_t code = 5; code <= 9; ++code) {
      f.LoopStore.Empty(kLoopStoreSlots);
      f.KrickShurui = snap;
      f.NcKishu = code;
      Loop({{kLoopArc, arc, 10, 0, -10, 0}, Edge(-10, 0, 10, 0)});
      // Reversed: the arc runs clockwise from (-10, 0) to (10, 0), then the diameter back.
      f.LoopGenzai[0].HajimeX = -10;
      f.LoopGenzai[0].OwariX = 10;
      f.LoopGenzai[1].HajimeX = 10;
      f.LoopGenzai[1].OwariX = -10;
      LoopStock(f, 4);
      const double px = Head().AproachX, py = Head().AproachY;
      const double ex = Head().KaishiX, ey = Head().KaishiY;
      const std::string at = "snap " + std::to_string(snap) + " code " + std::to_string(code);
      EXPECT_GT(std::hypot(px, py), 10 - 1e-9) << at;
      EXPECT_NEAR(std::hypot(px - ex, py - ey), 4, 1e-9) << at;
    }
  }
}

}  // namespace
}  // namespace vn::test::loop_stock_test
