#include "platform/gl_batch.h"

#include <algorithm>

namespace vn {

namespace {

// The mode a primitive joins the others of in one indexed draw; 0 for one that draws alone.
unsigned joined_mode(unsigned mode, int count) {
  switch (mode) {
    case gl::kQuads:
    case gl::kQuadStrip: return gl::kQuads;
    case gl::kTriangles: return gl::kTriangles;
    case gl::kTriangleStrip: return count == 3 ? gl::kTriangles : 0;
    case gl::kLines: return gl::kLines;
    default: return 0;
  }
}

}  // namespace

std::size_t GlBatch::DrawCount() const {
  std::size_t n = 0;
  for (const Step& s : steps_) n += s.call < 0;
  return n;
}

void GlBatch::play_call(const Call& c, Gl11& gl, bool arrays) const {
  switch (c.op) {
    case Op::MatrixMode: gl.MatrixMode(c.a); break;
    case Op::LoadIdentity: gl.LoadIdentity(); break;
    case Op::LoadMatrixd: gl.LoadMatrixd(matrices_[c.b].data()); break;
    case Op::Frustum: gl.Frustum(c.d[0], c.d[1], c.d[2], c.d[3], c.d[4], c.d[5]); break;
    case Op::Translatef:
      gl.Translatef(static_cast<float>(c.d[0]), static_cast<float>(c.d[1]),
                    static_cast<float>(c.d[2]));
      break;
    case Op::Scalef:
      gl.Scalef(static_cast<float>(c.d[0]), static_cast<float>(c.d[1]),
                static_cast<float>(c.d[2]));
      break;
    case Op::Rotated: gl.Rotated(c.d[0], c.d[1], c.d[2], c.d[3]); break;
    case Op::Lightfv: {
      const float v[4] = {static_cast<float>(c.d[0]), static_cast<float>(c.d[1]),
                          static_cast<float>(c.d[2]), static_cast<float>(c.d[3])};
      gl.Lightfv(c.a, c.b, v);
      break;
    }
    case Op::Enable: gl.Enable(c.a); break;
    case Op::Viewport:
      gl.Viewport(static_cast<int>(c.d[0]), static_cast<int>(c.d[1]), static_cast<int>(c.d[2]),
                  static_cast<int>(c.d[3]));
      break;
    case Op::Clear: gl.Clear(c.a); break;
    case Op::Normal:
      if (!arrays) gl.Normal3d(c.d[0], c.d[1], c.d[2]);
      break;
    case Op::Color:
      if (!arrays) gl.Color3d(c.d[0], c.d[1], c.d[2]);
      break;
    case Op::LineWidth: gl.LineWidth(static_cast<float>(c.d[0])); break;
    case Op::LineStipple:
      gl.LineStipple(static_cast<int>(c.a), static_cast<std::uint16_t>(c.b));
      break;
    case Op::Swap: gl.SwapBuffers(); break;
    case Op::Batch: gl.DrawBatch(batches_[c.b]); break;
    case Op::Primitive: {
      // The normal and colour go with the first vertex and wherever they change.
      const GlVertices& v = vertices_;
      gl.Begin(c.a);
      for (int i = c.first; i < c.first + c.count; ++i) {
        const std::size_t k = 3 * static_cast<std::size_t>(i);
        const bool first = i == c.first;
        auto changed = [&](const std::vector<float>& a) {
          return first || !std::equal(a.begin() + k, a.begin() + k + 3, a.begin() + k - 3);
        };
        if (changed(v.normals)) gl.Normal3d(v.normals[k], v.normals[k + 1], v.normals[k + 2]);
        if (v.colours.empty()) {
          if (first) gl.Color3d(v.colour[0], v.colour[1], v.colour[2]);
        } else if (changed(v.colours)) {
          gl.Color3d(v.colours[k], v.colours[k + 1], v.colours[k + 2]);
        }
        gl.Vertex3d(v.positions[k], v.positions[k + 1], v.positions[k + 2]);
      }
      gl.End();
      break;
    }
  }
}

void GlBatch::Play(Gl11& gl) const {
  for (const Call& c : calls_) play_call(c, gl, false);
}

void GlBatch::PlayArrays(Gl11& gl) const {
  for (const Step& s : steps_) {
    if (s.call >= 0) play_call(calls_[static_cast<std::size_t>(s.call)], gl, true);
    else gl.DrawElements(s.mode, vertices_, indices_.data() + s.first, s.count);
  }
}

// The indexed draws: a run of primitives that join one mode grows until a call that is not a
// normal or a colour comes between. A quad strip gives its quads in the order OpenGL splits a
// strip into triangles (the two new vertices last), so that the triangles are the strip's own.
void GlBatch::seal() {
  Step run;
  auto flush = [&] {
    if (run.count > 0) steps_.push_back(run);
    run = Step{};
  };
  for (std::size_t n = 0; n < calls_.size(); ++n) {
    const Call& c = calls_[n];
    if (c.op == Op::Normal || c.op == Op::Color) continue;
    if (c.op != Op::Primitive) {
      flush();
      Step call;
      call.call = static_cast<int>(n);
      steps_.push_back(call);
      continue;
    }
    const unsigned joined = joined_mode(c.a, c.count);
    if (joined == 0 || joined != run.mode) flush();
    run.mode = joined == 0 ? c.a : joined;
    if (run.count == 0) run.first = indices_.size();
    const auto at = [&](int i) { return static_cast<std::uint32_t>(c.first + i); };
    if (c.a == gl::kQuadStrip) {
      for (int i = 0; i + 3 < c.count; i += 2)
        for (int k : {i + 2, i, i + 1, i + 3}) indices_.push_back(at(k));
    } else {
      const int whole = joined == gl::kQuads      ? c.count / 4 * 4
                        : joined == gl::kTriangles ? c.count / 3 * 3
                        : joined == gl::kLines     ? c.count / 2 * 2
                                                   : c.count;
      for (int i = 0; i < whole; ++i) indices_.push_back(at(i));
    }
    run.count = indices_.size() - run.first;
    if (joined == 0) flush();
  }
  flush();
}

// ------------------------------------------------------------------ recorder

GlBatch::Call& GlRecorder::add(GlBatch::Op op) {
  GlBatch::Call c;
  c.op = op;
  batch_->calls_.push_back(c);
  return batch_->calls_.back();
}

std::shared_ptr<const GlBatch> GlRecorder::Take() {
  if (open_) End();
  std::shared_ptr<GlBatch> done = std::move(batch_);
  done->seal();
  for (auto* a : {&done->vertices_.positions, &done->vertices_.normals, &done->vertices_.colours})
    a->shrink_to_fit();
  done->indices_.shrink_to_fit();
  batch_ = std::make_shared<GlBatch>();
  return done;
}

void GlRecorder::MatrixMode(unsigned mode) {
  if (outside()) add(GlBatch::Op::MatrixMode).a = mode;
}
void GlRecorder::LoadIdentity() {
  if (outside()) add(GlBatch::Op::LoadIdentity);
}
void GlRecorder::LoadMatrixd(const double m[16]) {
  if (!outside()) return;
  std::array<double, 16> a;
  std::copy(m, m + 16, a.begin());
  add(GlBatch::Op::LoadMatrixd).b = static_cast<unsigned>(batch_->matrices_.size());
  batch_->matrices_.push_back(a);
}
void GlRecorder::Frustum(double l, double r, double b, double t, double n, double f) {
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::Frustum);
  const double d[6] = {l, r, b, t, n, f};
  std::copy(d, d + 6, c.d);
}
void GlRecorder::Translatef(float x, float y, float z) {
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::Translatef);
  c.d[0] = x, c.d[1] = y, c.d[2] = z;
}
void GlRecorder::Scalef(float x, float y, float z) {
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::Scalef);
  c.d[0] = x, c.d[1] = y, c.d[2] = z;
}
void GlRecorder::Rotated(double a, double x, double y, double z) {
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::Rotated);
  c.d[0] = a, c.d[1] = x, c.d[2] = y, c.d[3] = z;
}
void GlRecorder::Lightfv(unsigned light, unsigned name, const float v[4]) {
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::Lightfv);
  c.a = light, c.b = name;
  for (int i = 0; i < 4; ++i) c.d[i] = v[i];
}
void GlRecorder::Enable(unsigned cap) {
  if (outside()) add(GlBatch::Op::Enable).a = cap;
}
void GlRecorder::Viewport(int x, int y, int w, int h) {
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::Viewport);
  c.d[0] = x, c.d[1] = y, c.d[2] = w, c.d[3] = h;
}
void GlRecorder::Clear(unsigned mask) {
  if (outside()) add(GlBatch::Op::Clear).a = mask;
}
void GlRecorder::Begin(unsigned mode) {
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::Primitive);
  c.a = mode;
  c.first = static_cast<int>(batch_->VertexCount());
  open_ = true;
}
void GlRecorder::End() { open_ = false; }
void GlRecorder::Vertex3d(double x, double y, double z) {
  if (outside()) return;  // OpenGL draws no vertex outside a primitive
  GlVertices& v = batch_->vertices_;
  for (double p : {x, y, z}) v.positions.push_back(static_cast<float>(p));
  v.normals.insert(v.normals.end(), normal_, normal_ + 3);
  // The colours are kept only once a vertex has another colour than the first.
  const std::size_t n = v.positions.size() / 3;
  if (n == 1) std::copy(colour_, colour_ + 3, v.colour);
  if (v.colours.empty() && !std::equal(colour_, colour_ + 3, v.colour)) {
    v.colours.reserve(v.positions.capacity());
    for (std::size_t i = 0; i + 1 < n; ++i) v.colours.insert(v.colours.end(), v.colour, v.colour + 3);
  }
  if (!v.colours.empty()) v.colours.insert(v.colours.end(), colour_, colour_ + 3);
  ++batch_->calls_.back().count;
}
void GlRecorder::Normal3d(double x, double y, double z) {
  normal_[0] = static_cast<float>(x), normal_[1] = static_cast<float>(y),
  normal_[2] = static_cast<float>(z);
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::Normal);
  c.d[0] = normal_[0], c.d[1] = normal_[1], c.d[2] = normal_[2];
}
void GlRecorder::Color3d(double r, double g, double b) {
  colour_[0] = static_cast<float>(r), colour_[1] = static_cast<float>(g),
  colour_[2] = static_cast<float>(b);
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::Color);
  c.d[0] = colour_[0], c.d[1] = colour_[1], c.d[2] = colour_[2];
}
void GlRecorder::LineWidth(float w) {
  if (outside()) add(GlBatch::Op::LineWidth).d[0] = w;
}
void GlRecorder::LineStipple(int factor, std::uint16_t pattern) {
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::LineStipple);
  c.a = static_cast<unsigned>(factor), c.b = pattern;
}
void GlRecorder::DrawBatch(const std::shared_ptr<const GlBatch>& batch) {
  if (!outside() || !batch) return;
  add(GlBatch::Op::Batch).b = static_cast<unsigned>(batch_->batches_.size());
  batch_->batches_.push_back(batch);
}
void GlRecorder::SwapBuffers() {
  if (outside()) add(GlBatch::Op::Swap);
}

}  // namespace vn
