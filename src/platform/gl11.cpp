#include "platform/gl11.h"

#include "platform/gl_batch.h"

#include <utility>

namespace vn {

namespace {
GlFactory& factory() {
  static GlFactory f;
  return f;
}
}  // namespace

GlFactory SetGlService(GlFactory f) {
  GlFactory old = std::move(factory());
  factory() = std::move(f);
  return old;
}

void Gl11::DrawElements(unsigned mode, const GlVertices& v, const std::uint32_t* indices,
                        std::size_t count) {
  Begin(mode);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t k = 3 * std::size_t{indices[i]};
    Normal3d(v.normals[k], v.normals[k + 1], v.normals[k + 2]);
    const float* c = v.colours.empty() ? v.colour : v.colours.data() + k;
    Color3d(c[0], c[1], c[2]);
    Vertex3d(v.positions[k], v.positions[k + 1], v.positions[k + 2]);
  }
  End();
}

void Gl11::DrawBatch(const std::shared_ptr<const GlBatch>& batch) {
  if (batch) batch->Play(*this);
}

std::unique_ptr<Gl11> CreateGl11(PictureBox& box) {
  if (!factory()) return nullptr;
  return factory()(box);
}

}  // namespace vn
