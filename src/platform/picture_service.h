// The one factory of a service made for a picture box (an OpenGL context, a media player): the
// shell installs it, a test may replace it, and without one the service is not there.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace vn {

class PictureBox;

template <class Service>
class PictureService {
 public:
  using Factory = std::function<std::unique_ptr<Service>(PictureBox& box)>;

  // Installs a factory and gives back the one it replaces.
  static Factory Set(Factory f) {
    Factory old = std::move(slot());
    slot() = std::move(f);
    return old;
  }
  // The service for a box; null without a factory.
  static std::unique_ptr<Service> Create(PictureBox& box) {
    if (!slot()) return nullptr;
    return slot()(box);
  }

 private:
  static Factory& slot() {
    static Factory f;
    return f;
  }
};

}  // namespace vn
