// The open dialog's preview of the input as a drawing file (and as a part file).
#include "fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vn::fuzz::FuzzWindow& w = vn::fuzz::Window();
  const auto bytes = vn::fuzz::Bytes(data, size);
  w.preview(w.put("shown.iow", bytes));
  w.preview(w.put("shown.bhn", bytes));
  return 0;
}
