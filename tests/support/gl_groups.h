// Recorded OpenGL calls read back as groups: each glBegin..glEnd with the vertices sent in it
// and the state in force when it began (the two lights' diffuse colours, the stipple pattern,
// the current colour, the normal).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/gl11.h"
#include "support/recording_gl.h"

namespace vn::test {

using GlPoint = std::array<double, 3>;

struct GlGroup {
  unsigned mode = 0;
  GlPoint light0{}, light1{};  // the diffuse colours of the two lights
  double pattern = -1;         // the stipple pattern, -1 when none was set
  GlPoint colour{-1, -1, -1};  // the current colour, (-1, -1, -1) before any
  GlPoint normal{};            // the normal in force at the first vertex
  std::vector<GlPoint> vertices;
  std::vector<GlPoint> normals;  // normals sent inside the group
};

inline std::vector<GlGroup> GlGroupsOf(const std::vector<GlCall>& calls) {
  std::vector<GlGroup> out;
  GlGroup state;
  bool open = false;
  for (const GlCall& c : calls) {
    const std::vector<double>& a = c.args;
    if (c.name == "Lightfv" && a[1] == gl::kDiffuse) {
      GlPoint& l = a[0] == gl::kLight0 ? state.light0 : state.light1;
      l = {a[2], a[3], a[4]};
    } else if (c.name == "LineStipple") {
      state.pattern = a[1];
    } else if (c.name == "Color3d") {
      state.colour = {a[0], a[1], a[2]};
      if (open) out.back().colour = state.colour;
    } else if (c.name == "Normal3d") {
      state.normal = {a[0], a[1], a[2]};
      if (open) out.back().normals.push_back(state.normal);
    } else if (c.name == "Begin") {
      out.push_back(state);
      out.back().mode = static_cast<unsigned>(a[0]);
      out.back().vertices.clear();
      out.back().normals.clear();
      open = true;
    } else if (c.name == "Vertex3d") {
      EXPECT_TRUE(open) << "a vertex outside glBegin";
      if (!open) continue;
      if (out.back().vertices.empty()) out.back().normal = state.normal;
      out.back().vertices.push_back({a[0], a[1], a[2]});
    } else if (c.name == "End") {
      EXPECT_TRUE(open) << "glEnd without glBegin";
      open = false;
    }
  }
  EXPECT_FALSE(open) << "a group left open";
  return out;
}

// A light colour as the lights hold it, in single precision.
inline GlPoint GlLight(double r, double g, double b) {
  return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

}  // namespace vn::test
