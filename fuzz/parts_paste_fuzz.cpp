// Pastes the input as a part file at a paste point, as the parts command does after the click.
#include <cstring>

#include "files/parts_library.h"
#include "fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vn::fuzz::FuzzWindow& w = vn::fuzz::Window();
  vn::Form1& f = *w.f;
  f.HaritukeX = 25;
  f.HaritukeY = -40;
  f.OpenFileMei = w.put("part.bhn", vn::fuzz::Bytes(data, size));
  vn::BuhinYobidashi(f);
  return 0;
}
