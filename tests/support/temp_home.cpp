#include "support/temp_home.h"

#include <cstdlib>
#include <random>
#include <string>

namespace vn::test {

TempHome::TempHome() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("vornel-test-" + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
  setenv("VORNEL_HOME", path_.c_str(), 1);
}

TempHome::~TempHome() {
  unsetenv("VORNEL_HOME");
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace vn::test
