// The open dialog's preview of the input as an NC program.
#include "fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vn::fuzz::FuzzWindow& w = vn::fuzz::Window();
  w.preview(w.put("shown.nc", vn::fuzz::Bytes(data, size)));
  return 0;
}
