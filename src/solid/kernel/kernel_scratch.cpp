#include "solid/kernel/kernel_scratch.h"

#include <map>
#include <memory>

namespace vn {

SolidKernelScratch& SolidKernelOf(Form1& f) {
  // One scratch per main window, found by its address; the program has one window, the tests
  // a few.
  static std::map<const Form1*, std::unique_ptr<SolidKernelScratch>> scratch;
  std::unique_ptr<SolidKernelScratch>& s = scratch[&f];
  if (!s) s = std::make_unique<SolidKernelScratch>();
  return *s;
}

}  // namespace vn
