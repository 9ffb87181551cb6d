/*
 * Records OpenGL calls into a batch and plays them back later, either as they were made or with
 * neighbouring primitives joined into array draws. GlRecorder puts a call's numbers into one
 * shared list and its vertices into common arrays, each vertex with the normal and colour current
 * at that moment. Take closes the recording and has seal work out the joined draws. After that
 * Play follows the calls, while PlayArrays follows the steps that seal made.
 */
#include "platform/gl_batch.h"

#include <algorithm>

namespace vn {

namespace {

// The mode a primitive of `count` vertices joins the others of in one draw; 0 for one that
// draws alone (a loop, a strip, a polygon, or vertices left over that OpenGL would drop).
unsigned joined_mode(unsigned mode, int count, bool strip_as_quads) {
  if (strip_as_quads) return gl::kQuads;
  switch (mode) {
    case gl::kQuads: return count % 4 == 0 ? gl::kQuads : 0;
    case gl::kTriangles: return count % 3 == 0 ? gl::kTriangles : 0;
    case gl::kTriangleStrip: return count == 3 ? gl::kTriangles : 0;
    case gl::kLines: return count % 2 == 0 ? gl::kLines : 0;
    default: return 0;
  }
}

}  // namespace

std::size_t GlBatch::DrawCount() const {
  std::size_t n = 0;
  // A step with a negative call number is an array draw; the others point to a recorded call.
  for (const Step& s : steps_) n += s.call < 0;
  return n;
}

// Sends a primitive as it was first given, under its own mode c.a, even where its vertices were
// stored as quads.
void GlBatch::play_primitive(const Call& c, Gl11& gl) const {
  // The vertex numbers in the order they were sent.
  std::vector<int> order;
  if (c.strip_as_quads) {
    // Undoes the order that End stored. Each quad holds strip vertices 2, 0, 1, 3, so places 1 and
    // 2 of the first quad give strip vertices 0 and 1, and places 0 and 3 of each quad give the
    // next two. A strip of 6 comes back as 0 to 5.
    order = {c.first + 1, c.first + 2};
    for (int q = c.first; q < c.first + c.count; q += 4) {
      order.push_back(q);
      order.push_back(q + 3);
    }
  } else {
    for (int i = c.first; i < c.first + c.count; ++i) order.push_back(i);
  }
  // The normal and colour go with the first vertex and wherever they change.
  const GlVertices& v = vertices_;
  gl.Begin(c.a);
  std::size_t last = 0;
  for (std::size_t n = 0; n < order.size(); ++n) {
    const std::size_t k = 3 * static_cast<std::size_t>(order[n]);
    // Compares with the vertex sent just before, at `last`; the first vertex has none, so its
    // values are always sent.
    auto changed = [&](const std::vector<float>& a) {
      return n == 0 || !std::equal(a.begin() + k, a.begin() + k + 3, a.begin() + last);
    };
    if (changed(v.normals)) gl.Normal3d(v.normals[k], v.normals[k + 1], v.normals[k + 2]);
    if (v.colours.empty()) {
      if (n == 0) gl.Color3d(v.colour[0], v.colour[1], v.colour[2]);
    } else if (changed(v.colours)) {
      gl.Color3d(v.colours[k], v.colours[k + 1], v.colours[k + 2]);
    }
    gl.Vertex3d(v.positions[k], v.positions[k + 1], v.positions[k + 2]);
    last = k;
  }
  gl.End();
}

// With `arrays` set, lone normals and colours are left out, because the array draws bring a normal
// and colour for each vertex.
void GlBatch::play_call(const Call& c, Gl11& gl, bool arrays) const {
  // A primitive's `first` is a vertex number and not a place in values_, so it must not be used as
  // an offset here.
  const double* d = values_.data() + (c.op == Op::Primitive ? 0 : c.first);
  auto f = [&](int i) { return static_cast<float>(d[i]); };
  switch (c.op) {
    case Op::MatrixMode: gl.MatrixMode(c.a); break;
    case Op::LoadIdentity: gl.LoadIdentity(); break;
    case Op::LoadMatrixd: gl.LoadMatrixd(d); break;
    case Op::Frustum: gl.Frustum(d[0], d[1], d[2], d[3], d[4], d[5]); break;
    case Op::Translatef: gl.Translatef(f(0), f(1), f(2)); break;
    case Op::Scalef: gl.Scalef(f(0), f(1), f(2)); break;
    case Op::Rotated: gl.Rotated(d[0], d[1], d[2], d[3]); break;
    case Op::Lightfv: {
      const float v[4] = {f(0), f(1), f(2), f(3)};
      gl.Lightfv(c.a, c.b, v);
      break;
    }
    case Op::Enable: gl.Enable(c.a); break;
    case Op::Viewport:
      gl.Viewport(static_cast<int>(d[0]), static_cast<int>(d[1]), static_cast<int>(d[2]),
                  static_cast<int>(d[3]));
      break;
    case Op::Clear: gl.Clear(c.a); break;
    case Op::Normal:
      if (!arrays) gl.Normal3d(d[0], d[1], d[2]);
      break;
    case Op::Color:
      if (!arrays) gl.Color3d(d[0], d[1], d[2]);
      break;
    case Op::LineWidth: gl.LineWidth(f(0)); break;
    case Op::LineStipple: gl.LineStipple(static_cast<int>(c.a), static_cast<std::uint16_t>(c.b)); break;
    case Op::Swap: gl.SwapBuffers(); break;
    case Op::Batch: gl.DrawBatch(batches_[c.b]); break;
    case Op::Primitive: play_primitive(c, gl); break;
  }
}

void GlBatch::Play(Gl11& gl) const {
  for (const Call& c : calls_) play_call(c, gl, false);
}

void GlBatch::PlayArrays(Gl11& gl) const {
  for (const Step& s : steps_) {
    if (s.call >= 0) play_call(calls_[static_cast<std::size_t>(s.call)], gl, true);
    else gl.DrawArrays(s.mode, vertices_, s.first, s.count);
  }
}

// The draws: a run of primitives that join one mode grows until a call that is not a normal or
// a colour comes between. The vertices are kept in the order they are drawn, so a run is one
// stretch of them.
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
      // Other calls keep their place among the draws by their number in calls_, which PlayArrays
      // looks up.
      call.call = static_cast<int>(n);
      steps_.push_back(call);
      continue;
    }
    // An empty primitive draws nothing, so it does not break a run either.
    if (c.count == 0) continue;
    const unsigned joined = joined_mode(c.a, c.count, c.strip_as_quads);
    // The run so far is closed before a primitive that cannot join it; one that draws alone is
    // closed again right after it is added.
    if (joined == 0 || joined != run.mode) flush();
    if (run.count == 0) {
      run.mode = joined == 0 ? c.a : joined;
      run.first = c.first;
    }
    run.count += c.count;
    if (joined == 0) flush();
  }
  // The last run has no call after it to close it.
  flush();
}

// ------------------------------------------------------------------ recorder

GlBatch::Call& GlRecorder::add(GlBatch::Op op, std::initializer_list<double> values) {
  GlBatch::Call c;
  c.op = op;
  c.first = static_cast<int>(batch_->values_.size());
  c.count = static_cast<int>(values.size());
  batch_->values_.insert(batch_->values_.end(), values);
  batch_->calls_.push_back(c);
  return batch_->calls_.back();
}

// A primitive left open is ended first, so that a quad strip still gets its conversion before seal
// reads the counts. The recorder then starts an empty batch, but its current normal and colour
// carry over.
std::shared_ptr<const GlBatch> GlRecorder::Take() {
  if (open_) End();
  std::shared_ptr<GlBatch> done = std::move(batch_);
  done->seal();
  GlVertices& v = done->vertices_;
  for (auto* a : {&v.positions, &v.normals, &v.colours}) a->shrink_to_fit();
  done->calls_.shrink_to_fit();
  done->values_.shrink_to_fit();
  done->steps_.shrink_to_fit();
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
  GlBatch::Call& c = add(GlBatch::Op::LoadMatrixd);
  // The 16 values follow directly at the place add noted as `first`, so only the count has to be
  // set afterwards.
  batch_->values_.insert(batch_->values_.end(), m, m + 16);
  c.count = 16;
}
void GlRecorder::Frustum(double l, double r, double b, double t, double n, double f) {
  if (outside()) add(GlBatch::Op::Frustum, {l, r, b, t, n, f});
}
void GlRecorder::Translatef(float x, float y, float z) {
  if (outside()) add(GlBatch::Op::Translatef, {x, y, z});
}
void GlRecorder::Scalef(float x, float y, float z) {
  if (outside()) add(GlBatch::Op::Scalef, {x, y, z});
}
void GlRecorder::Rotated(double a, double x, double y, double z) {
  if (outside()) add(GlBatch::Op::Rotated, {a, x, y, z});
}
void GlRecorder::Lightfv(unsigned light, unsigned name, const float v[4]) {
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::Lightfv, {v[0], v[1], v[2], v[3]});
  c.a = light, c.b = name;
}
void GlRecorder::Enable(unsigned cap) {
  if (outside()) add(GlBatch::Op::Enable).a = cap;
}
void GlRecorder::Viewport(int x, int y, int w, int h) {
  if (outside()) add(GlBatch::Op::Viewport, {double(x), double(y), double(w), double(h)});
}
void GlRecorder::Clear(unsigned mask) {
  if (outside()) add(GlBatch::Op::Clear).a = mask;
}
void GlRecorder::Begin(unsigned mode) {
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::Primitive);
  c.a = mode;
  // The primitive's vertices start where the arrays end now; Vertex3d raises the count from zero.
  c.first = static_cast<int>(batch_->VertexCount());
  c.count = 0;
  open_ = true;
}

// A quad strip of an even count of four or more vertices is kept as its quads, so that the
// quads of many cells draw from one stretch of the arrays.
void GlRecorder::End() {
  if (!open_) return;
  open_ = false;
  // The primitive is still the last call, since the recorder adds no others while one is open.
  GlBatch::Call& c = batch_->calls_.back();
  if (c.a != gl::kQuadStrip || c.count < 4 || c.count % 2 != 0) return;
  GlVertices& v = batch_->vertices_;
  const std::size_t from = 3 * static_cast<std::size_t>(c.first);
  const bool colours = !v.colours.empty();
  auto quads = [&](std::vector<float>& a) {
    // The strip is copied out first because its vertices are the tail of the array, which is cut
    // off and rebuilt longer.
    const std::vector<float> strip(a.begin() + static_cast<std::ptrdiff_t>(from), a.end());
    a.resize(from);
    for (int i = 0; i + 3 < c.count; i += 2)
      for (int k : {i + 2, i, i + 1, i + 3})
        a.insert(a.end(), strip.begin() + 3 * k, strip.begin() + 3 * k + 3);
  };
  quads(v.positions);
  quads(v.normals);
  if (colours) quads(v.colours);
  // Each pair after the first makes a quad of four vertices: 6 strip vertices give 2 * (6 - 2) =
  // 8.
  c.count = 2 * (c.count - 2);
  c.strip_as_quads = true;
}

void GlRecorder::Vertex3d(double x, double y, double z) {
  if (outside()) return;  // OpenGL draws no vertex outside a primitive
  GlVertices& v = batch_->vertices_;
  for (double p : {x, y, z}) v.positions.push_back(static_cast<float>(p));
  v.normals.insert(v.normals.end(), normal_, normal_ + 3);
  // The colours are kept only once a vertex has another colour than the first.
  const std::size_t n = v.positions.size() / 3;
  // The batch's first vertex sets the shared colour that stands for all as long as no other colour
  // comes.
  if (n == 1) std::copy(colour_, colour_ + 3, v.colour);
  if (v.colours.empty() && !std::equal(colour_, colour_ + 3, v.colour)) {
    v.colours.reserve(v.positions.capacity());
    // Fills in the vertices before this one: if the fourth is the first with a new colour, three
    // copies of the old one go in, and the line below adds the fourth. From then on the colours
    // match the positions in length.
    for (std::size_t i = 0; i + 1 < n; ++i) v.colours.insert(v.colours.end(), v.colour, v.colour + 3);
  }
  if (!v.colours.empty()) v.colours.insert(v.colours.end(), colour_, colour_ + 3);
  ++batch_->calls_.back().count;
}
// Inside a primitive the normal is only remembered for the vertices that follow; outside it is
// recorded as a call as well. Color3d works the same way.
void GlRecorder::Normal3d(double x, double y, double z) {
  normal_[0] = static_cast<float>(x), normal_[1] = static_cast<float>(y),
  normal_[2] = static_cast<float>(z);
  if (outside()) add(GlBatch::Op::Normal, {normal_[0], normal_[1], normal_[2]});
}
void GlRecorder::Color3d(double r, double g, double b) {
  colour_[0] = static_cast<float>(r), colour_[1] = static_cast<float>(g),
  colour_[2] = static_cast<float>(b);
  if (outside()) add(GlBatch::Op::Color, {colour_[0], colour_[1], colour_[2]});
}
void GlRecorder::LineWidth(float w) {
  if (outside()) add(GlBatch::Op::LineWidth, {w});
}
void GlRecorder::LineStipple(int factor, std::uint16_t pattern) {
  if (!outside()) return;
  GlBatch::Call& c = add(GlBatch::Op::LineStipple);
  c.a = static_cast<unsigned>(factor), c.b = pattern;
}
void GlRecorder::DrawBatch(const std::shared_ptr<const GlBatch>& batch) {
  if (!outside() || !batch) return;
  // The call stores the index the batch is about to get. The shared pointer kept in batches_ holds
  // the nested batch alive as long as this one.
  add(GlBatch::Op::Batch).b = static_cast<unsigned>(batch_->batches_.size());
  batch_->batches_.push_back(batch);
}
void GlRecorder::SwapBuffers() {
  if (outside()) add(GlBatch::Op::Swap);
}

}  // namespace vn
