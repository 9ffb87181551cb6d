// Entities written in the plane of their extrusion, as mirroring tools write them: what the
// reader stores against ezdxf's own object-to-world conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "state/form1.h"
#include "base/numeric.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "support/temp_home.h"

namespace vn::dxf_extrusion_test {
namespace {

using test::Num;

constexpr double kTol = 1e-9;
constexpr double kPiFull = 3.14159265358979323846;

bool near(double a, double b, double tol = kTol) { return std::fabs(a - b) <= tol; }
bool near_angle(double a, double b, double tol = kTol) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d <= tol || d >= 360 - tol;
}

struct Pt {
  double x, y;
};

// A stored arc or circle holds the point when the point lies on its circle and within its
// counter-clockwise span.
bool arc_holds(const Form1& f, std::int32_t i, Pt p) {
  if (!near(std::hypot(p.x - f.EnCX[i], p.y - f.EnCY[i]), f.EnR[i])) return false;
  const double a = std::atan2(p.y - f.EnCY[i], p.x - f.EnCX[i]) * 180 / kPiFull;
  double from = std::fmod(a - f.EnKaishiKaku[i], 360.0);
  if (from < 0) from += 360;
  // The end angle may lie below the start angle when the arc runs through 0 degrees.
  double span = std::fmod(f.EnShuuryouKaku[i] - f.EnKaishiKaku[i], 360.0);
  if (span <= 0) span += 360;
  // Within the span; an end is allowed to show as the full turn next to it.
  const double slack = kTol / f.EnR[i] * 180 / kPiFull;
  return from <= span + slack || from >= 360 - slack;
}

bool same_point(Pt a, Pt b) { return near(a.x, b.x) && near(a.y, b.y); }

// One arc of ezdxf's listing: centre, radius and points along it from its start to its end.
struct WantArc {
  double cx, cy, r;
  std::vector<Pt> pts;
};

// The same point set: same circle, the same two ends, the same span, and every listed point
// on the stored arc.
bool same_arc(const Form1& f, std::int32_t i, const WantArc& w) {
  if (!near(f.EnCX[i], w.cx) || !near(f.EnCY[i], w.cy) || !near(f.EnR[i], w.r)) return false;
  const Pt s{f.EnSX[i], f.EnSY[i]}, e{f.EnEX[i], f.EnEY[i]};
  const Pt ws = w.pts.front(), we = w.pts.back();
  if (!((same_point(s, ws) && same_point(e, we)) || (same_point(s, we) && same_point(e, ws))))
    return false;
  for (const Pt& p : w.pts)
    if (!arc_holds(f, i, p)) return false;
  return true;
}

class DxfExtrusion : public ::testing::Test {
 protected:
  test::TempHome home;
  std::unique_ptr<Form1> f = test::NewForm();
};

TEST_F(DxfExtrusion, FiguresSeenFromBelowLandWhereEzdxfPutsThemAlsoInsideBlocks) {
  const auto file = home.path() / "below.dxf";
  const auto listing = home.path() / "below.txt";
  ASSERT_TRUE(test::RunPeer("extrusion", file, listing)) << "ezdxf peer failed";
  f->OpenFileMei = file.string();
  DxfYomikomi(*f);
  EXPECT_EQ(f->DxfYomikomiHoukoku, "");
  EXPECT_EQ(f->InsertKazu, 2);
  EXPECT_TRUE(DxfInsertHaichi(*f));

  std::vector<bool> arc_used(static_cast<std::size_t>(f->EnSaigo) + 1, false);
  std::vector<bool> line_used(static_cast<std::size_t>(f->SenSaigo) + 1, false);
  std::vector<bool> text_used(static_cast<std::size_t>(f->MojiKazu) + 1, false);
  int arcs = 0, lines = 0, texts = 0;
  for (const auto& w : test::ReadListing(listing)) {
    SCOPED_TRACE(w[0] + " " + w[1] + " " + w[2]);
    bool found = false;
    if (w[0] == "ARC") {
      ++arcs;
      WantArc want{Num(w[1]), Num(w[2]), Num(w[3]), {}};
      for (std::size_t k = 4; k + 1 < w.size(); k += 2)
        want.pts.push_back({Num(w[k]), Num(w[k + 1])});
      for (std::int32_t i = 1; i <= f->EnSaigo && !found; ++i)
        if (!arc_used[i] && same_arc(*f, i, want)) found = arc_used[i] = true;
    } else if (w[0] == "CIRCLE") {
      ++arcs;
      for (std::int32_t i = 1; i <= f->EnSaigo && !found; ++i)
        if (!arc_used[i] && near(f->EnCX[i], Num(w[1])) && near(f->EnCY[i], Num(w[2])) &&
            near(f->EnR[i], Num(w[3])) && near(f->EnShuuryouKaku[i] - f->EnKaishiKaku[i], 360))
          found = arc_used[i] = true;
    } else if (w[0] == "LINE") {
      ++lines;
      const Pt a{Num(w[1]), Num(w[2])}, b{Num(w[3]), Num(w[4])};
      for (std::int32_t i = 1; i <= f->SenSaigo && !found; ++i) {
        const Pt s{f->SenX1[i], f->SenY1[i]}, e{f->SenX2[i], f->SenY2[i]};
        if (!line_used[i] &&
            ((same_point(s, a) && same_point(e, b)) || (same_point(s, b) && same_point(e, a))))
          found = line_used[i] = true;
      }
    } else if (w[0] == "TEXT") {
      ++texts;
      for (std::int32_t i = 1; i <= f->MojiKazu && !found; ++i) {
        const JMojiRecord& t = f->JMojiTable[i];
        // The table keeps the top-left corner: back to the start of the base line.
        const double a = t.Kakudo * kPi / 180;
        const Pt start{t.X + t.Takasa * std::sin(a), t.Y - t.Takasa * std::cos(a)};
        if (!text_used[i] && same_point(start, {Num(w[1]), Num(w[2])}) &&
            near_angle(t.Kakudo, Num(w[3])) && near(t.Takasa, Num(w[4])))
          found = text_used[i] = true;
      }
    } else {
      ADD_FAILURE() << "unexpected entity";
    }
    EXPECT_TRUE(found) << "not stored where ezdxf puts it";
  }
  // Each figure three times: in the drawing and in the two inserts.
  EXPECT_EQ(arcs, 3 * 5);
  EXPECT_EQ(lines, 3 * 2);
  EXPECT_EQ(texts, 3);
  EXPECT_EQ(f->EnSaigo, arcs);
  EXPECT_EQ(f->SenSaigo, lines);
  EXPECT_EQ(f->MojiKazu, texts);
}

// On a plane tilted against the drawing's (extrusion (0, -1, 1)) a circle is seen from above as
// an ellipse squeezed to 1/sqrt(2) in y, stored as lines through its points.
TEST_F(DxfExtrusion, ACircleOnATiltedPlaneIsSeenAsAnEllipse) {
  test::ReadDxfText(*f, home.path(),
                    test::EntitiesFile({"0", "CIRCLE", "8", "0", "10", "0", "20", "0", "30", "0",
                                        "40", "10", "210", "0", "220", "-1", "230", "1"}));
  EXPECT_EQ(f->EnKazu, 0);
  ASSERT_EQ(f->SenKazu, 96);
  double xmax = 0, ymax = 0;
  for (std::int32_t i = 1; i <= f->SenKazu; ++i) {
    for (const Pt p : {Pt{f->SenX1[i], f->SenY1[i]}, Pt{f->SenX2[i], f->SenY2[i]}}) {
      xmax = std::max(xmax, std::fabs(p.x));
      ymax = std::max(ymax, std::fabs(p.y));
      EXPECT_NEAR(p.x * p.x / 100 + p.y * p.y * 2 / 100, 1, 1e-9);
    }
  }
  EXPECT_NEAR(xmax, 10, 1e-9);
  EXPECT_NEAR(ymax, 10 / std::sqrt(2.0), 1e-3);
}

}  // namespace
}  // namespace vn::dxf_extrusion_test
