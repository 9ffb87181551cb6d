// Opens the input as an NC program through the open command; the first byte chooses the
// machine whose dialect the program is drawn in.
#include "files/file_open.h"
#include "fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  vn::fuzz::FuzzWindow& w = vn::fuzz::Window();
  w.f->NcKishu = static_cast<std::uint8_t>(data[0] % 10);
  w.f->OpenFileMei = w.put("program.nc", vn::fuzz::Bytes(data + 1, size - 1));
  vn::FileYomikomi(*w.f);
  return 0;
}
