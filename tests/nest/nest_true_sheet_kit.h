// An automatic nesting run checked on the parts' true outlines: the sheet (a white rectangle
// anywhere, or a white full circle) and the parts drawn as the user draws them, the run started
// by a press on the frame, and every placed part found again in the drawing and measured with
// Boost.Geometry against the sheet's edge and against every other part.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "nest/nesting.h"
#include "nest/slide_search.h"
#include "nest_outline_kit.h"
#include "nest_press_kit.h"
#include "platform/controls.h"
#include "state/state_codes.h"

namespace vn::test {

// A short name of a polygon for a failure message: its box.
inline std::string where(const BPolygon& p) {
  bg::model::box<BPoint> b;
  bg::envelope(p, b);
  std::ostringstream out;
  out << bg::wkt(b);
  return out.str();
}

// The yellow lines and arcs and the cyan circles the drawing holds: a nesting run moves them and
// makes copies, but loses and doubles none.
inline int pieces_drawn(const Form1& f) {
  int n = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    n += f.SenJoutai[i] != kJoutaiErased && f.SenIro[i] == kYellow ? 1 : 0;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    n += f.EnJoutai[i] != kJoutaiErased && (f.EnIro[i] == kYellow || f.EnIro[i] == kCyan) ? 1 : 0;
  return n;
}
// The same pieces of the figures drawn, each as often as its quantity asks.
inline int pieces_of(const std::vector<TruePart>& figures) {
  int n = 0;
  for (const TruePart& p : figures) {
    int one = static_cast<int>(p.outline.size() + p.inner_discs.size());
    for (const std::vector<Piece>& o : p.inner) one += static_cast<int>(o.size());
    n += one * p.quantity;
  }
  return n;
}

class TrueSheet : public NestSheet {
 protected:
  struct SetClock : NestClock {
    std::int64_t now = 0;
    std::int64_t Milliseconds() override { return now; }
  };

  void SetUp() override {
    NestSheet::SetUp();
    SetNestClock(&clock);
    NestSearch(f) = NestSearchState{};
  }
  void TearDown() override { SetNestClock(nullptr); }
  // An empty canvas with automatic nesting armed again, for the next run of a test.
  void Restart() {
    s.reset_canvas();
    f.KrickShurui = kKrickShuruiJidou;
    Arm();
    parts.clear();
    fixed.clear();
    NestSearch(f) = NestSearchState{};
  }
  void Boxes2(const std::string& gap, const char* cell, const char* step) {
    Boxes("2", gap.c_str(), cell);
    f.textk->SetText(step);
  }
  // The sheet (x0, y0)-(x0 + w, y0 + h).
  void Sheet(double w, double h, const std::string& gap, const char* cell, const char* step,
             Pt origin = {0, 0}) {
    round = false;
    x0 = origin.x, y0 = origin.y, x1 = x0 + w, y1 = y0 + h;
    WhiteRect(x0, y0, x1, y1);
    Boxes2(gap, cell, step);
  }
  // The round sheet of radius r about c.
  void RoundSheet(Pt c, double r, const std::string& gap, const char* cell, const char* step) {
    round = true;
    centre = c, radius = r;
    x0 = c.x - r, y0 = c.y - r, x1 = c.x + r, y1 = c.y + r;
    ColouredCircle(kWhite, c.x, c.y, r);
    Boxes2(gap, cell, step);
  }
  void Draw(const TruePart& p) {
    draw_part(f, p);
    parts.push_back(p);
  }
  // A figure drawn on the sheet before the run: it stays, and the parts keep the gap from it.
  void DrawFixed(const TruePart& p) {
    draw_part(f, p);
    fixed.push_back(p);
  }
  // The press on the frame's edge that starts the run.
  void Run() {
    if (round) Left(centre.x + radius, centre.y);
    else Left(x0, (y0 + y1) / 2);
  }

  // The placed parts as the drawing now holds them, each found by its turn centre.
  std::vector<TruePart> Placed() {
    std::vector<TruePart> out;
    for (long long k = f.NestSortStart; k < kNestSheetColumn; ++k) {
      const NestPart& head = f.NestPartTable(k, 0);
      if (head.BuhinTenKazu == 0) break;
      if (head.OkiX == 0 && head.OkiY == 0 && head.Kakudo == 0) continue;
      // The part whose box centre lies nearest the column's turn centre (which is rounded).
      const TruePart* part = nullptr;
      double nearest = 1;
      for (const TruePart& p : parts) {
        const Pt m = box_centre(p);
        const double d = std::hypot(m.x - head.MotoX, m.y - head.MotoY);
        if (d < nearest) nearest = d, part = &p;
      }
      EXPECT_NE(part, nullptr) << "column " << k << " turned about " << head.MotoX << ", "
                               << head.MotoY;
      if (part == nullptr) continue;
      out.push_back(placed_part(head, *part));
      EXPECT_TRUE(drawing_holds(f, out.back())) << "column " << k << " moved as its contour";
    }
    return out;
  }

  // How far the polygon keeps inside the sheet's true edge (negative: it reaches out).
  double Margin(const BPolygon& p) const {
    if (round) {
      double far = 0;
      for (const BPoint& q : p.outer())
        far = std::max(far, std::hypot(q.x() - centre.x, q.y() - centre.y));
      return radius - far;
    }
    bg::model::box<BPoint> b;
    bg::envelope(p, b);
    return std::min({b.min_corner().x() - x0, b.min_corner().y() - y0, x1 - b.max_corner().x(),
                     y1 - b.max_corner().y()});
  }

  // Every placed part lies on the sheet at least `margin` from its edge, and every two, and every
  // part and fixed figure, keep the gap between their true outlines without overlapping; the
  // fixed figures are where they were drawn. Returns the count placed.
  int Check(double gap, double margin) {
    const std::vector<TruePart> placed = Placed();
    std::vector<BPolygon> polys;
    for (const TruePart& p : placed) polys.push_back(covering_polygon(p));
    const std::size_t moved = polys.size();
    for (const TruePart& p : fixed) {
      EXPECT_TRUE(drawing_holds(f, p)) << "a fixed figure stays where it was drawn";
      polys.push_back(covering_polygon(p));
    }
    double worst = 1e18;
    for (std::size_t a = 0; a < moved; ++a) {
      EXPECT_GE(Margin(polys[a]), margin - 0.01) << where(polys[a]);
      bg::model::box<BPoint> ba;
      bg::envelope(polys[a], ba);
      for (std::size_t b = a + 1; b < polys.size(); ++b) {
        bg::model::box<BPoint> bb;
        bg::envelope(polys[b], bb);
        // Boxes farther apart than the gap hold parts farther apart.
        if (bg::distance(ba, bb) > gap) continue;
        EXPECT_FALSE(bg::intersects(polys[a], polys[b]))
            << where(polys[a]) << " over " << where(polys[b]);
        const double d = bg::distance(polys[a], polys[b]);
        worst = std::min(worst, d);
        EXPECT_GE(d, gap - 0.01) << where(polys[a]) << " near " << where(polys[b]);
      }
    }
    RecordProperty("closest", std::to_string(worst));
    return static_cast<int>(moved);
  }

  SetClock clock;
  std::vector<TruePart> parts, fixed;
  bool round = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Pt centre{0, 0};
  double radius = 0;
};

}  // namespace vn::test
