// The input as the settings file the start-up reads from the program folder.
#include <string>

#include "fuzz_window.h"
#include "interaction/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vn::fuzz::FuzzWindow w(vn::fuzz::FuzzWindow::Kind::kBeforeStartUp);
  w.put(std::string(vn::kSettingsFileName), vn::fuzz::Bytes(data, size));
  w.start();
  return 0;
}
