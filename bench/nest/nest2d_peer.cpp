// libnest2d on one sheet: the parts sorted by area, largest first, as its first-fit selection
// does, each offered to the one sheet's no-fit-polygon placer and left off when it does not
// fit; the gap is kept as libnest2d's own nester keeps it, by growing every part by half of it.
// The placer runs on one thread, as the program's nesting does. Where it put each part is
// handed back, for the placements to be checked against each other.
#include "nest2d_peer.h"

#include <libnest2d/libnest2d.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

namespace vn::bench {

namespace {

constexpr double kUnitsPerMm = 1000;  // libnest2d works in whole numbers

libnest2d::Coord units(double mm) {
  return static_cast<libnest2d::Coord>(std::llround(mm * kUnitsPerMm));
}

}  // namespace

PeerPlacement NestWithLibnest2d(const std::vector<PeerOutline>& parts, double w, double h,
                                double gap, const std::vector<double>& turns) {
  using namespace libnest2d;
  std::vector<Item> items;
  items.reserve(parts.size());
  for (const PeerOutline& outline : parts) {
    // Its contours run clockwise and closed.
    ClipperLib::Path path;
    for (auto it = outline.rbegin(); it != outline.rend(); ++it)
      path.push_back({units((*it)[0]), units((*it)[1])});
    path.push_back(path.front());
    items.emplace_back(path);
  }
  std::vector<int> order(parts.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return items[static_cast<std::size_t>(a)].area() > items[static_cast<std::size_t>(b)].area();
  });

  NfpPlacer::Config config;
  config.rotations.clear();
  for (double t : turns) config.rotations.emplace_back(t * Pi / 180);
  config.parallel = false;
  const Coord grow = static_cast<Coord>(std::ceil(units(gap) / 2.0));

  PeerPlacement out;
  const auto t0 = std::chrono::steady_clock::now();
  for (Item& item : items) item.inflate(grow);
  {
    // The sheet from (0, 0) to (w, h), as ours lies (a box of a width and height alone would
    // stand about the origin).
    NfpPlacer placer(Box(PointImpl{0, 0}, PointImpl{units(w), units(h)}));
    placer.configure(config);
    for (int k : order)
      if (placer.pack(items[static_cast<std::size_t>(k)])) out.placed.push_back(k);
    // The placer moves its pile into the sheet as it goes out of scope: only then do the
    // items stand where it leaves them.
  }
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  for (int k : out.placed) {
    const Item& item = items[static_cast<std::size_t>(k)];
    const auto at = item.translation();
    out.poses.push_back({static_cast<double>(item.rotation()), getX(at) / kUnitsPerMm,
                         getY(at) / kUnitsPerMm});
  }
  return out;
}

}  // namespace vn::bench
