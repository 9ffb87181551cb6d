/*
 * Picks recorded GL calls out by name and, while the service object lives, has windows handed
 * recording contexts, or null with fail.
 */
#include "support/recording_gl.h"

#include <memory>

namespace vn::test {

std::vector<GlCall> RecordingGl::Named(const std::string& name) const {
  std::vector<GlCall> out;
  for (const GlCall& c : calls)
    if (c.name == name) out.push_back(c);
  return out;
}

std::vector<std::string> RecordingGl::Names() const {
  std::vector<std::string> out;
  for (const GlCall& c : calls) out.push_back(c.name);
  return out;
}

RecordingGlService::RecordingGlService(bool fail) {
  // The factory captures this, so the service must outlive its installation.
  previous_ = SetGlService([this, fail](PictureBox&) -> std::unique_ptr<Gl11> {
    if (fail) return nullptr;
    auto gl = std::make_unique<RecordingGl>();
    last = gl.get();
    ++made;
    return gl;
  });
}

RecordingGlService::~RecordingGlService() { SetGlService(std::move(previous_)); }

}  // namespace vn::test
