// The OpenGL calls of a drawing kept in a compact form: the state calls as small records, the
// vertices of every primitive in three arrays (positions, normals and colours, as OpenGL keeps
// them: three floats each), in the order they are drawn. A batch plays back in two ways:
//  - Play: the calls exactly as they were made (a recording target sees the same stream);
//  - PlayArrays: the state calls as they were made, and the primitives between them as draws
//    from the arrays, consecutive quads, quad strips, triangles and separate lines joined into
//    one draw each. The primitives keep their vertices and their order, so the picture is the
//    one the calls make.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/gl11.h"

namespace vn {

class GlBatch {
 public:
  // The vertices, three floats each.
  const GlVertices& Vertices() const { return vertices_; }
  std::size_t VertexCount() const { return vertices_.positions.size() / 3; }
  // The draws PlayArrays makes, and the calls kept (a primitive, a batch drawn: one each).
  std::size_t DrawCount() const;
  std::size_t CallCount() const { return calls_.size(); }

  void Play(Gl11& gl) const;
  void PlayArrays(Gl11& gl) const;

 private:
  friend class GlRecorder;
  enum class Op : std::uint8_t {
    MatrixMode, LoadIdentity, LoadMatrixd, Frustum, Translatef, Scalef, Rotated, Lightfv,
    Enable, Viewport, Clear, Primitive, Normal, Color, LineWidth, LineStipple, Swap, Batch,
  };
  struct Call {
    Op op;
    // A quad strip kept as its quads, each in the order OpenGL splits the strip into triangles
    // (the two new corners last): v2 v0 v1 v3, v4 v2 v3 v5, ...
    bool strip_as_quads = false;
    unsigned a = 0, b = 0;     // enumerants; a primitive's mode; the index of a batch drawn
    int first = 0, count = 0;  // a primitive's vertices; a state call's numbers in values_
  };
  // One draw of PlayArrays (mode, vertices), or the call `call`.
  struct Step {
    unsigned mode = 0;
    int call = -1;
    int first = 0, count = 0;
  };
  void play_call(const Call& c, Gl11& gl, bool arrays) const;
  void play_primitive(const Call& c, Gl11& gl) const;
  void seal();

  std::vector<Call> calls_;
  std::vector<double> values_;
  std::vector<std::shared_ptr<const GlBatch>> batches_;
  GlVertices vertices_;
  std::vector<Step> steps_;
};

// A Gl11 that keeps the calls made on it as a batch. Inside a primitive only vertices, normals
// and colours count, as in OpenGL; each vertex takes the normal and colour in force.
class GlRecorder : public Gl11 {
 public:
  explicit GlRecorder(double device_pixel_ratio = 1) : ratio_(device_pixel_ratio) {}

  // The calls since the last Take, as a batch; the recorder starts a new one (the current
  // normal and colour carry on).
  std::shared_ptr<const GlBatch> Take();
  std::size_t CallCount() const { return batch_->calls_.size(); }

  void MatrixMode(unsigned mode) override;
  void LoadIdentity() override;
  void LoadMatrixd(const double m[16]) override;
  void Frustum(double l, double r, double b, double t, double n, double f) override;
  void Translatef(float x, float y, float z) override;
  void Scalef(float x, float y, float z) override;
  void Rotated(double a, double x, double y, double z) override;
  void Lightfv(unsigned light, unsigned name, const float v[4]) override;
  void Enable(unsigned cap) override;
  void Viewport(int x, int y, int w, int h) override;
  void Clear(unsigned mask) override;
  void Begin(unsigned mode) override;
  void End() override;
  void Vertex3d(double x, double y, double z) override;
  void Normal3d(double x, double y, double z) override;
  void Color3d(double r, double g, double b) override;
  void LineWidth(float w) override;
  void LineStipple(int factor, std::uint16_t pattern) override;
  void DrawBatch(const std::shared_ptr<const GlBatch>& batch) override;
  void SwapBuffers() override;
  double DevicePixelRatio() const override { return ratio_; }

 private:
  GlBatch::Call& add(GlBatch::Op op, std::initializer_list<double> values = {});
  bool outside() const { return !open_; }

  double ratio_;
  std::shared_ptr<GlBatch> batch_ = std::make_shared<GlBatch>();
  bool open_ = false;
  float normal_[3] = {0, 0, 1};  // OpenGL's initial normal and colour
  float colour_[3] = {1, 1, 1};
};

}  // namespace vn
