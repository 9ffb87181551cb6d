// The open dialog's preview of the input as a DXF file.
#include "fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vn::fuzz::FuzzWindow& w = vn::fuzz::Window();
  w.preview(w.put("shown.dxf", vn::fuzz::Bytes(data, size)));
  return 0;
}
