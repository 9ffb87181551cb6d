// Opens the input as a drawing file through the open command, on the main window's canvas (the
// redraw after the open draws what was read). Beyond the sanitizers: whatever the reader left in
// the drawing saves into a file that reads back whole, and what that reads saves into the same
// bytes again.
#include "files/file_open.h"
#include "files/iow_file.h"
#include "fuzz_canvas.h"
#include "fuzz_window.h"

using vn::fuzz::Bytes;
using vn::fuzz::Fail;
using vn::fuzz::FuzzWindow;

namespace {

// The drawing of `bytes` as the open command leaves it; fails when a read should be whole.
std::string reopen(FuzzWindow& w, const std::string& bytes, bool must_be_whole) {
  const vn::fuzz::OnCanvas canvas(*w.f);
  w.f->OpenFileMei = w.put("drawing.iow", bytes);
  vn::FileYomikomi(*w.f);
  if (must_be_whole && !w.ui.messages.empty())
    Fail("iow_read_fuzz", "a saved drawing does not read back whole: " + w.ui.messages[0].prompt);
  return vn::IowFileBytes(*w.f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string first = reopen(vn::fuzz::Window(0), std::string(Bytes(data, size)), false);
  const std::string second = reopen(vn::fuzz::Window(1), first, true);
  if (reopen(vn::fuzz::Window(2), second, true) != second)
    Fail("iow_read_fuzz", "a drawing read back saves into other bytes");
  return 0;
}
