#include "platform/gl11.h"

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

std::unique_ptr<Gl11> CreateGl11(PictureBox& box) {
  if (!factory()) return nullptr;
  return factory()(box);
}

}  // namespace vn
