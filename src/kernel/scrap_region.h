// The scrap of a sheet: what is left of it once every part's body is taken away. It is held as
// the walls of the drawing, the contours that bound the parts' material (outer outlines, round
// parts, holes and cut-outs) and the fences that bound the sheet itself. A point lies in a
// part's material when a ray from it crosses the material walls an odd number of times (a part
// held in another part's cut-out, and that part's own holes, count right by the same rule); a
// path lies in the scrap when its start does and it comes near no wall of either kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kernel/vec.h"

namespace vn {

class ScrapRegion {
 public:
  // A straight wall from a to b. `material` walls bound a part's material; the others are
  // fences (the sheet's edge), which a path may not cross but which bound no part. `owner` is
  // the caller's tag of the contour the wall belongs to.
  void AddWall(Vec2 a, Vec2 b, bool material, std::int32_t owner);
  // A circle or an arc (counter-clockwise from `from` to `to`, radians) as chords no further
  // than `sag` from the true curve.
  void AddArc(Vec2 centre, double r, double from, double to, bool material, std::int32_t owner,
              double sag = 0.01);
  // How many chords AddArc lays for that arc (none for a radius or angles it cannot take).
  [[nodiscard]] static int ArcChords(double r, double from, double to, double sag = 0.01);
  // Room for `walls` walls with `ends` ends between them (an arc of n chords has n + 1), so
  // that a region whose size is known is laid out in one piece of memory, touched once.
  void Reserve(std::size_t walls, std::size_t ends);
  // No walls, the memory kept for the next ones.
  void Clear();

  [[nodiscard]] bool Empty() const { return walls_.empty(); }

  // Whether p lies inside some part's material (the even-odd rule over the material walls).
  [[nodiscard]] bool InMaterial(Vec2 p) const;
  // Whether the segment a-b keeps more than `clearance` from every wall; when it does not,
  // `hit` gets the owner of the nearest offending wall and `at` the wall point nearest to it.
  // Walls of the owners in `exempt_owners` that come within `exempt_radius` of `exempt_at` are
  // not held against the segment (a lead's own contour where the lead meets it); outside that
  // circle they are held to `exempt_clearance` when it is not negative, else to `clearance`.
  [[nodiscard]] bool Clear(Vec2 a, Vec2 b, double clearance, std::int32_t* hit = nullptr,
                           Vec2* at = nullptr, const std::vector<std::int32_t>* exempt_owners =
                                                   nullptr,
                           Vec2 exempt_at = {}, double exempt_radius = 0,
                           double exempt_clearance = -1) const;
  // The owners (among `among`, when given) that have a wall within `within` of p, each once.
  [[nodiscard]] std::vector<std::int32_t> OwnersNear(
      Vec2 p, double within, const std::vector<std::int32_t>* among = nullptr) const;

 private:
  // A wall as the queries see it.
  struct Wall {
    Vec2 a, b;
    bool material;
    std::int32_t owner;
  };
  // A wall as it is kept: it runs from ends_[from] to ends_[from + 1], so that the chords of an
  // arc, and lines laid end to end, share their ends (the same values, not copies that might
  // round apart); the top bit of `from` marks a material wall.
  struct Kept {
    std::uint32_t from;
    std::int32_t owner;
  };
  static constexpr std::uint32_t kMaterialBit = 0x80000000U;
  std::vector<Vec2> ends_;
  std::vector<Kept> walls_;
  // A wall in a cell, with its box in steps of a 250th of the cell's side from the cell's
  // corner, widened by a step (0 and 255 stand for beyond the cell): a query tells from the
  // box alone most of the walls that cannot count for it, without reading them.
  struct Item {
    std::int32_t wall;
    std::uint8_t x0, x1, y0, y1;
  };
  // A uniform grid over the walls, built on the first query after a wall was added: the walls
  // of cell i are items_[first_[i]] .. items_[first_[i + 1] - 1].
  mutable std::vector<std::int32_t> first_;
  mutable std::vector<Item> items_;
  mutable std::vector<std::uint32_t> end_cells_;  // the index's scratch: the cell of each end
  mutable double x0_ = 0, y0_ = 0, cell_ = 1, steps_ = 1;  // steps_: box steps a unit
  mutable std::int32_t nx_ = 0, ny_ = 0;
  mutable bool indexed_ = false;
  mutable std::vector<std::uint32_t> seen_;
  mutable std::uint32_t stamp_ = 0;

  [[nodiscard]] Wall wall(std::size_t k) const {
    const Kept w = walls_[k];
    const std::uint32_t from = w.from & ~kMaterialBit;
    return {ends_[from], ends_[from + 1], (w.from & kMaterialBit) != 0, w.owner};
  }
  void index() const;
  // Visits the walls of cell (i, j) not visited since the stamp was raised and whose box in the
  // cell may meet [x0, x1] x [y0, y1] (drawing units; the box is widened by a step, so a wall
  // passed over lies further from that box than any rounding of the coordinates could bring).
  template <class Visit>
  void each_wall_in(std::int32_t i, std::int32_t j, double x0, double x1, double y0, double y1,
                    Visit&& visit) const;
  [[nodiscard]] std::int32_t column(double x) const;
  [[nodiscard]] std::int32_t row(double y) const;
};

// The distance between the segments a-b and c-d, and the point of c-d nearest to a-b.
[[nodiscard]] double SegmentDistance(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2* nearest = nullptr);

}  // namespace vn
