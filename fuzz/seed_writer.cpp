// Writes the seed files of the fuzz targets that the program itself makes: the test fixture's
// drawing as a drawing file and as DXF, the default bend table and settings, a table file and a
// frame bitmap. Run by hand when a format changes (bash scripts/fuzz.sh --seeds); the seeds are
// committed under fuzz/corpus/<target>/ beside the hand-made ones.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bom/table_editor.h"
#include "develop/compose/bend_table_file.h"
#include "files/dxf/dxf.h"
#include "files/drawing_fixture.h"
#include "files/file_open.h"
#include "files/iow_file.h"
#include "fuzz_window.h"
#include "interaction/settings.h"
#include "support/frame_pictures.h"

namespace fs = std::filesystem;

namespace {

fs::path g_out;

void seed(const char* target, const std::string& name, const std::string& bytes) {
  const fs::path dir = g_out / target;
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  g_out = argv[1];
  vn::fuzz::FuzzWindow w(vn::fuzz::FuzzWindow::Kind::kStarted);
  vn::Form1& f = *w.f;
  vn::test::BuildFixture(f, true);
  const std::string drawing = vn::IowFileBytes(f);
  for (const char* t : {"iow_read_fuzz", "iow_preview_fuzz", "undo_fuzz", "parts_paste_fuzz"})
    seed(t, "fixture.iow", drawing);
  f.FileMei = w.path("fixture.dxf");
  vn::DxfFileHozon(f);
  for (const char* t : {"dxf_read_fuzz", "dxf_preview_fuzz"})
    seed(t, "fixture.dxf", slurp(f.FileMei));
  seed("bend_table_fuzz", "built_in.txt", vn::FormatBendTableFile(vn::BuiltInBendTable()));
  seed("settings_fuzz", "default.ini",
       slurp(vn::AppPathGet() + std::string(vn::kSettingsFileName)));
  vn::mnuTable_Click(f);
  if (f.HyouWindow) {
    vn::FormEx& t = *f.HyouWindow;
    w.ui.AnswerSave(w.path("table.tab"));
    vn::mnuFileHozon_Click(t);
    seed("table_files_fuzz", "table.tab", slurp(w.path("table.tab")));
    vn::mnuExit_Click(t);
  }
  const std::string bmp = w.path("frame.bmp");
  w.ui.SaveImageFile(vn::test::FramePicture(6, 4, 3), bmp);
  seed("frame_bitmaps_fuzz", "frame24.bmp", slurp(bmp));
  return 0;
}
