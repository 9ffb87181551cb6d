// Boost.Geometry as the nesting tests use it to check contours and the raster.
#pragma once

// Boost 1.74 snaps the points its overlay computes to an integer grid for robustness; the inward
// corners of a buffer come out of that overlay and land up to about 1e-5 away from the true
// mitre. The shapes checked here are well formed, so the overlay is run in plain double
// precision. Every test of this binary that includes Boost.Geometry does so through this header,
// so all of them see the same setting.
#ifndef BOOST_GEOMETRY_NO_ROBUSTNESS
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#endif

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace vn::test {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false>;  // counter-clockwise, closed
using BMulti = bg::model::multi_polygon<BPolygon>;

}  // namespace vn::test
