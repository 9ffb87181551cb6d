// The input as the undo snapshot that "戻る" loads: snapshot 1 of two, the drawing at 2, on the
// main window's canvas (the redraw after the load draws what was read).
#include <filesystem>

#include "files/iow_file.h"
#include "files/undo.h"
#include "fuzz_canvas.h"
#include "fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vn::fuzz::FuzzWindow& w = vn::fuzz::Window();
  vn::Form1& f = *w.f;
  const vn::fuzz::OnCanvas canvas(f);
  f.UnDoKazu = 2;
  f.UnDoNo = 2;
  w.put(std::filesystem::path(vn::UnDoFileName(1)).filename().string(),
        vn::fuzz::Bytes(data, size));
  vn::Optback_Click(f);
  vn::Optgo_Click(f);  // snapshot 2 is missing: its error box
  vn::UnDoFilesDelete(f);
  return 0;
}
