// The gore of the dished-head film: along the meridian from pole (colatitude 0) to pole in 45
// steps of 4 degrees, the arc length s from the first pole and the half width w of one gore.
#pragma once

#include <array>

namespace vn {

struct FilmGore {
  static constexpr int kSteps = 45;
  std::array<double, kSteps + 1> s{}, w{};
};

// sd: the short axis (along the axis of revolution), d: the long axis, h: the number of gores.
FilmGore KagamiFilmGore(double sd, double d, double h);

}  // namespace vn
