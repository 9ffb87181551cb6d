#include "solid/pipes/pipe_scratch.h"

#include <map>
#include <memory>

namespace vn {

PipeScratch& PipeScratchOf(Form1& f) {
  // One scratch per main window, found by its address, like the module variables it stands for.
  static std::map<const Form1*, std::unique_ptr<PipeScratch>> scratch;
  std::unique_ptr<PipeScratch>& s = scratch[&f];
  if (!s) s = std::make_unique<PipeScratch>();
  return *s;
}

}  // namespace vn
