// The input read into the table editor as a table file, an item list (NC/DXF kinds) and a text
// of lines: every kind of file its open command takes.
#include "bom/table_editor.h"
#include "fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vn::fuzz::FuzzWindow w(vn::fuzz::FuzzWindow::Kind::kStarted);
  vn::Form1& f = *w.f;
  vn::mnuTable_Click(f);
  if (!f.HyouWindow) vn::fuzz::Fail("table_files_fuzz", "the table editor did not open");
  vn::FormEx& t = *f.HyouWindow;
  const auto bytes = vn::fuzz::Bytes(data, size);
  for (const char* name : {"table.tab", "items.nc", "lines.txt"}) {
    vn::Events::Run([&] { vn::HyouFileYomikomi(t, w.put(name, bytes)); });
  }
  vn::Events::Run([&] { vn::mnuExit_Click(t); });
  return 0;
}
