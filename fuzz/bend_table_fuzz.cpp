// The input as the bend table the start-up reads from the program folder.
#include <string>

#include "develop/compose/bend_table_file.h"
#include "fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vn::fuzz::FuzzWindow w(vn::fuzz::FuzzWindow::Kind::kBeforeStartUp);
  w.put(std::string(vn::kBendTableFileName), vn::fuzz::Bytes(data, size));
  w.start();
  return 0;
}
