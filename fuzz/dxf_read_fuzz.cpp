// Opens the input as a DXF file through the open command, on the main window's canvas (the
// redraw after the open draws what was read). Beyond the sanitizers: a file read whole saves as
// DXF into a file that reads back whole with as many lines, arcs and points.
#include <string>

#include "files/dxf/dxf.h"
#include "files/file_open.h"
#include "fuzz_canvas.h"
#include "fuzz_window.h"

using vn::fuzz::Fail;
using vn::fuzz::FuzzWindow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWindow& w = vn::fuzz::Window(0);
  vn::Form1& f = *w.f;
  const vn::fuzz::OnCanvas canvas(f);
  f.OpenFileMei = w.put("in.dxf", vn::fuzz::Bytes(data, size));
  vn::FileYomikomi(f);
  if (f.FileMei != f.OpenFileMei) return 0;  // read in part: not the drawing's file
  f.FileMei = w.path("saved.dxf");
  vn::DxfFileHozon(f);
  FuzzWindow& again = vn::fuzz::Window(1);
  const vn::fuzz::OnCanvas again_canvas(*again.f);
  again.f->OpenFileMei = f.FileMei;
  vn::FileYomikomi(*again.f);
  if (again.f->FileMei != f.FileMei)
    Fail("dxf_read_fuzz", "a saved DXF file does not read back whole");
  if (again.f->ZukeiTotal != f.ZukeiTotal)
    Fail("dxf_read_fuzz", "a saved DXF file reads back " + std::to_string(again.f->ZukeiTotal) +
                              " lines, arcs and points of " + std::to_string(f.ZukeiTotal));
  return 0;
}
