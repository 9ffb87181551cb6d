/*
 * Supplies the default one-call-at-a-time drawing of vertex arrays and recorded batches, and
 * passes the making of a Gl11 on to PictureService.
 */
#include "platform/gl11.h"

#include "platform/gl_batch.h"

#include <utility>

#include "platform/picture_service.h"

namespace vn {

GlFactory SetGlService(GlFactory f) { return PictureService<Gl11>::Set(std::move(f)); }

void Gl11::DrawArrays(unsigned mode, const GlVertices& v, int first, int count) {
  Begin(mode);
  for (int i = first; i < first + count; ++i) {
    const std::size_t k = 3 * static_cast<std::size_t>(i);
    Normal3d(v.normals[k], v.normals[k + 1], v.normals[k + 2]);
    // Without a colour array c points at the one shared colour, so each vertex gets the same three
    // values.
    const float* c = v.colours.empty() ? v.colour : v.colours.data() + k;
    Color3d(c[0], c[1], c[2]);
    Vertex3d(v.positions[k], v.positions[k + 1], v.positions[k + 2]);
  }
  End();
}

void Gl11::DrawBatch(const std::shared_ptr<const GlBatch>& batch) {
  if (batch) batch->Play(*this);
}

std::unique_ptr<Gl11> CreateGl11(PictureBox& box) { return PictureService<Gl11>::Create(box); }

}  // namespace vn
