// A recorded batch of OpenGL calls, played back as calls and as indexed draws: what reaches the
// target is read back as vertices with the normal and colour in force at each, and the state
// calls between them, and compared with the calls the recorder was given.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl_batch.h"
#include "support/recording_gl.h"

namespace vn::test::gl_batch_test {
namespace {

using F3 = std::array<float, 3>;

struct Vertex {
  unsigned mode;
  F3 position, normal, colour;
  bool operator==(const Vertex&) const = default;
};

// The calls as OpenGL takes them: each vertex with the primitive's mode and the current normal
// and colour, in single precision; every other call by its name and numbers. The normal and
// colour calls themselves leave no trace but the state they set.
struct Taken {
  std::vector<Vertex> vertices;
  std::vector<std::string> calls;  // "name args", and "|" where vertices came between
};

Taken take(const std::vector<GlCall>& calls) {
  Taken t;
  F3 normal = {0, 0, 1}, colour = {1, 1, 1};
  unsigned mode = 0;
  auto f3 = [](const GlCall& c) {
    return F3{static_cast<float>(c.args[0]), static_cast<float>(c.args[1]),
              static_cast<float>(c.args[2])};
  };
  for (const GlCall& c : calls) {
    if (c.name == "Normal3d") {
      normal = f3(c);
    } else if (c.name == "Color3d") {
      colour = f3(c);
    } else if (c.name == "Begin") {
      mode = static_cast<unsigned>(c.args[0]);
    } else if (c.name == "End") {
      if (t.calls.empty() || t.calls.back() != "|") t.calls.push_back("|");
    } else if (c.name == "Vertex3d") {
      t.vertices.push_back({mode, f3(c), normal, colour});
    } else {
      std::string s = c.name;
      for (double a : c.args) s += " " + std::to_string(a);
      t.calls.push_back(s);
    }
  }
  return t;
}

// A drawing with state calls between its groups, a normal per cell set outside and inside the
// primitives, a colour change inside one, and primitives of every kind.
void drawing(Gl11& gl) {
  gl.MatrixMode(gl::kProjection);
  gl.LoadIdentity();
  const float light[4] = {1, 0.5f, 0.25f, 0};
  gl.Lightfv(gl::kLight0, gl::kDiffuse, light);
  for (int cell = 0; cell < 3; ++cell) {
    gl.Begin(gl::kQuadStrip);
    gl.Normal3d(cell, 0.1, 1);
    for (int k = 0; k < 4; ++k) gl.Vertex3d(cell + k % 2, k / 2, 0.3 * cell);
    gl.End();
  }
  gl.Normal3d(0, 1, 0);
  gl.Begin(gl::kQuadStrip);  // a strip of three quads
  for (int k = 0; k < 8; ++k) {
    if (k == 4) gl.Color3d(0.5, 0.25, 1);
    gl.Vertex3d(k / 2, k % 2, 1);
  }
  gl.End();
  gl.Enable(gl::kLineStipple);
  gl.LineStipple(1, 0xF0F0);
  gl.Begin(gl::kLines);
  gl.Vertex3d(0, 0, 0);
  gl.Vertex3d(1, 1, 1);
  gl.End();
  gl.Begin(gl::kLineLoop);
  for (int k = 0; k < 5; ++k) gl.Vertex3d(k, k * k, 2);
  gl.End();
  gl.Begin(gl::kLines);
  gl.Vertex3d(2, 2, 2);
  gl.Vertex3d(3, 3, 3);
  gl.End();
  gl.Begin(gl::kTriangleStrip);
  gl.Vertex3d(0, 0, 5);
  gl.Vertex3d(1, 0, 5);
  gl.Vertex3d(0, 1, 5);
  gl.End();
  gl.Begin(gl::kPolygon);
  for (int k = 0; k < 6; ++k) gl.Vertex3d(k, 6 - k, 7);
  gl.End();
  gl.LineWidth(2);
}

TEST(GlBatch, PlaysBackTheCallsAsTheyWereMade) {
  RecordingGl direct;
  drawing(direct);
  GlRecorder recorder;
  drawing(recorder);
  const std::shared_ptr<const GlBatch> batch = recorder.Take();
  RecordingGl played;
  batch->Play(played);
  const Taken want = take(direct.calls), got = take(played.calls);
  EXPECT_EQ(got.calls, want.calls);
  EXPECT_EQ(got.vertices, want.vertices);
  // The strip of three quads keeps its two inner pairs twice, once for each quad.
  EXPECT_EQ(batch->VertexCount(), want.vertices.size() + 4);
}

// The draws from the arrays, with a target that draws them vertex by vertex: the strips' quads are the
// strip's own (v0 v1 v3 v2 around), the joined primitives keep their order between the state
// calls, and the loop and the polygon draw alone.
TEST(GlBatch, DrawsJoinedPrimitivesAsFewDrawsOfTheSameShapes) {
  GlRecorder recorder;
  drawing(recorder);
  const std::shared_ptr<const GlBatch> batch = recorder.Take();
  RecordingGl drawn;
  batch->PlayArrays(drawn);
  // Quads (3 cells and a strip of 3), lines, loop, lines, triangle, polygon.
  EXPECT_EQ(batch->DrawCount(), 6u);
  const Taken got = take(drawn.calls);
  RecordingGl direct;
  drawing(direct);
  const Taken want = take(direct.calls);
  // The state calls and where draws came between them.
  std::vector<std::string> want_calls;
  for (const std::string& c : want.calls)
    if (want_calls.empty() || c != "|" || want_calls.back() != "|") want_calls.push_back(c);
  EXPECT_EQ(got.calls, want_calls);

  // Every quad of a strip v0 v1 v2 v3 ... comes as (v2, v0, v1, v3): the same corners around.
  std::vector<Vertex> quads;
  for (const Vertex& v : got.vertices)
    if (v.mode == gl::kQuads) quads.push_back(v);
  ASSERT_EQ(quads.size(), 4u * 6);
  std::vector<Vertex> strips;
  for (const Vertex& v : want.vertices)
    if (v.mode == gl::kQuadStrip) strips.push_back(v);
  auto strip_quad = [&](int first, int pair) {
    const int base = first + 2 * pair;
    std::vector<Vertex> q;
    for (int k : {base + 2, base, base + 1, base + 3}) {
      Vertex v = strips[static_cast<std::size_t>(k)];
      v.mode = gl::kQuads;
      q.push_back(v);
    }
    return q;
  };
  std::vector<Vertex> want_quads;
  for (int cell = 0; cell < 3; ++cell)
    for (const Vertex& v : strip_quad(4 * cell, 0)) want_quads.push_back(v);
  for (int pair = 0; pair < 3; ++pair)
    for (const Vertex& v : strip_quad(12, pair)) want_quads.push_back(v);
  EXPECT_EQ(quads, want_quads);

  // The rest in order: two separate lines joined, the loop, the triangle, the polygon.
  std::vector<unsigned> modes;
  for (const Vertex& v : got.vertices)
    if (v.mode != gl::kQuads) modes.push_back(v.mode);
  std::vector<unsigned> want_modes;
  for (const Vertex& v : want.vertices)
    if (v.mode != gl::kQuadStrip)
      want_modes.push_back(v.mode == gl::kTriangleStrip ? gl::kTriangles : v.mode);
  EXPECT_EQ(modes, want_modes);
}

// A batch drawn inside another is kept by it; a recorder's next batch starts empty with the
// normal and colour the last one left.
TEST(GlBatch, KeepsABatchDrawnInsideAndCarriesTheCurrentNormalOn) {
  GlRecorder inner_recorder;
  drawing(inner_recorder);
  std::shared_ptr<const GlBatch> inner = inner_recorder.Take();
  EXPECT_EQ(inner_recorder.CallCount(), 0u);
  GlRecorder outer_recorder;
  outer_recorder.Clear(gl::kColorBufferBit);
  outer_recorder.DrawBatch(inner);
  outer_recorder.SwapBuffers();
  const std::weak_ptr<const GlBatch> weak = inner;
  inner.reset();
  const std::shared_ptr<const GlBatch> outer = outer_recorder.Take();
  ASSERT_FALSE(weak.expired());
  RecordingGl played;
  outer->Play(played);
  RecordingGl direct;
  direct.Clear(gl::kColorBufferBit);
  drawing(direct);
  direct.SwapBuffers();
  EXPECT_EQ(take(played.calls).vertices, take(direct.calls).vertices);
  EXPECT_EQ(take(played.calls).calls, take(direct.calls).calls);

  inner_recorder.Begin(gl::kLines);
  inner_recorder.Vertex3d(0, 0, 0);
  inner_recorder.Vertex3d(1, 0, 0);
  inner_recorder.End();
  RecordingGl next;
  inner_recorder.Take()->Play(next);
  const Taken t = take(next.calls);
  ASSERT_EQ(t.vertices.size(), 2u);
  EXPECT_EQ(t.vertices[0].normal, (F3{0, 1, 0})) << "the normal the drawing left";
}

}  // namespace
}  // namespace vn::test::gl_batch_test
