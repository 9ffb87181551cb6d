// A temporary program folder for one test: VORNEL_HOME points at it while the object lives, and
// it is removed with everything in it afterwards.
#pragma once

#include <filesystem>

#include "support/source_dir.h"  // the tests that find files of the source tree

namespace vn::test {

class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vn::test
