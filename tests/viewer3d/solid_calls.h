// The two displays of the solids, on recorded calls: a window open on mode 22, blocks whose
// vertex v lies at x = v (so that every vertex sent names its number), and the recorded frame
// read back as primitives with the normal, light colour and line pattern each was drawn with.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/form1.h"
#include "support/recording_gl.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "viewer3d/viewer_draws.h"

namespace vn::test {

using Rgb3 = std::array<double, 3>;

struct Primitive {
  unsigned mode = 0;
  std::vector<int> v;         // the vertex numbers, in the order sent
  std::vector<Rgb3> normals;  // the normal in force at each vertex
  Rgb3 light{};               // light 0's diffuse colour while it was drawn
  double pattern = -1;        // the last line pattern set before it (-1: none)
  // Cells: one quad per pair of vertices after the first pair of a strip, one triangle per
  // three vertices of a triangle strip.
  int quads() const { return mode == gl::kQuadStrip ? static_cast<int>(v.size()) / 2 - 1 : 0; }
  // The lines of a primitive of separate lines, as vertex pairs.
  std::vector<std::pair<int, int>> segments() const {
    std::vector<std::pair<int, int>> s;
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) s.push_back({v[i], v[i + 1]});
    return s;
  }
};

class SolidDisplayTest : public testing::Test {
 protected:
  static constexpr double kRef = 3000;  // the reference point, beyond every vertex number

  void SetUp() override {
    f.Rittai3DHaba = 100;
    f.MitorizuKijunX = kRef;
    f.MitorizuKijunY = kRef;
    f.MitorizuKijunZ = kRef;
    f.TenkaiSyurui = TenkaiSyurui::UserSolids;
    w = MakeForm4(f);
    Form4_Load(f, *w);
    w->form.ClientResized(600, 600);
  }
  RecordingGl& gl() { return *gl_service.last; }

  // Block b shown, of a type and colour, with vertex v at (v, 2v mod 7 + 1, 3v mod 11 + 1).
  Block3DRecord& block(int b, int kata, std::int16_t count, std::int32_t colour = 0xFFFFFF) {
    Block3DRecord& r = f.Block3DTable[b];
    r = Block3DRecord{};
    for (int v = 0; v <= kChoutenUpper; ++v)
      r.Chouten[v] = {static_cast<float>(v), static_cast<float>(2 * v % 7 + 1),
                      static_cast<float>(3 * v % 11 + 1)};
    r.Joutai = Block3DJoutai::Shown;
    r.Kata = static_cast<std::uint8_t>(kata);
    r.ChoutenKazu = count;
    r.Iro = colour;
    return r;
  }
  void clear_blocks() {
    for (int b = 0; b <= 101; ++b) f.Block3DTable[b] = Block3DRecord{};
  }

  // Draws one frame through the window's redraw, with the surface display (frame_display 0) or
  // the frame display (-1), and reads it back.
  std::vector<Primitive> draw(std::int16_t frame_display) {
    f.View3DIroMode = frame_display;
    gl().calls.clear();
    s.ui.messages.clear();
    RittaiSaiga(f, *w);
    return primitives();
  }
  std::vector<Primitive> surface() { return draw(0); }
  std::vector<Primitive> frame() { return draw(-1); }

  std::vector<Primitive> primitives() const {
    std::vector<Primitive> out;
    Rgb3 normal{}, light{};
    double pattern = -1;
    bool open = false;
    for (const GlCall& c : gl_service.last->calls) {
      // Inside a primitive OpenGL takes vertices, normals and colours only: it drops the rest.
      if (open && c.name != "Vertex3d" && c.name != "Normal3d" && c.name != "Color3d" &&
          c.name != "End")
        ADD_FAILURE() << c.name << " inside a primitive";
      if (c.name == "Normal3d") {
        normal = {c.args[0], c.args[1], c.args[2]};
      } else if (c.name == "Lightfv" && c.args[0] == gl::kLight0 && c.args[1] == gl::kDiffuse) {
        light = {c.args[2], c.args[3], c.args[4]};
      } else if (c.name == "LineStipple") {
        pattern = c.args[1];
      } else if (c.name == "Begin") {
        EXPECT_FALSE(open) << "a primitive begun inside another";
        open = true;
        out.push_back({static_cast<unsigned>(c.args[0]), {}, {}, light, pattern});
      } else if (c.name == "End") {
        EXPECT_TRUE(open) << "an end without a begin";
        open = false;
      } else if (c.name == "Vertex3d") {
        EXPECT_TRUE(open) << "a vertex outside a primitive";
        if (!open) continue;
        out.back().v.push_back(static_cast<int>(std::lround(kRef - c.args[0])));
        out.back().normals.push_back(normal);
      }
    }
    EXPECT_FALSE(open) << "the frame left a primitive open";
    return out;
  }

  static int quads(const std::vector<Primitive>& p) {
    int n = 0;
    for (const Primitive& x : p) n += x.quads();
    return n;
  }
  static std::vector<Primitive> of_mode(const std::vector<Primitive>& p, unsigned mode) {
    std::vector<Primitive> out;
    for (const Primitive& x : p)
      if (x.mode == mode) out.push_back(x);
    return out;
  }
  // Every segment of the primitives of separate lines.
  static std::vector<std::pair<int, int>> segments(const std::vector<Primitive>& p) {
    std::vector<std::pair<int, int>> out;
    for (const Primitive& x : p)
      if (x.mode == gl::kLines)
        for (auto s : x.segments()) out.push_back(s);
    return out;
  }
  static bool has_segment(const std::vector<std::pair<int, int>>& s, int a, int b) {
    for (auto [x, y] : s)
      if ((x == a && y == b) || (x == b && y == a)) return true;
    return false;
  }
  int swaps() const { return static_cast<int>(gl_service.last->Named("SwapBuffers").size()); }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  RecordingGlService gl_service;
  std::unique_ptr<Form4> w;
};

}  // namespace vn::test
