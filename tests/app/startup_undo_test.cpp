// A drawing opened at start, named on the command line or opened once the window is up, writes
// no undo snapshot of the drawing it just read; the first change takes the snapshots, and 戻る
// after it brings back the drawing as opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/main_form.h"
#include "app/startup.h"
#include "files/dxf/dxf.h"
#include "files/file_open.h"
#include "files/iow_file.h"
#include "files/undo.h"
#include "model/colors.h"
#include "state/form1.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::startup_undo_test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> snapshot_files(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().rfind("UnDo", 0) == 0) out.push_back(e.path().filename());
  return out;
}

// A line as the DXF store adds it (state 1, not drawn).
void AddLineThroughStore(Form1& f, double y) {
  f.PenX1 = 0, f.PenY1 = y, f.PenX2 = 10, f.PenY2 = y, f.PenIro = 0xFFFF;
  DxfSenStock(f);
}

int live_lines(const Form1& f) {
  int n = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] > kJoutaiErased;
  return n;
}

TEST(StartupUndo, ADrawingOpenedAtStartTakesNoSnapshotUntilTheFirstChange) {
  struct Case {
    const char* ext;
    bool command_line;  // else opened once the start is over
  };
  for (const Case& c :
       {Case{"dxf", true}, Case{"iow", true}, Case{"dxf", false}, Case{"iow", false}}) {
    const std::string name =
        std::string(c.ext) + (c.command_line ? " on the command line" : " after the start");
    test::TempHome home;
    const fs::path file = home.path() / (std::string("plan.") + c.ext);
    {
      auto w = std::make_unique<Form1>();
      IroTableSet(*w);
      for (int i = 1; i <= 3; ++i) AddLineThroughStore(*w, i);
      w->FileMei = file.string();
      if (std::string(c.ext) == "dxf") DxfFileHozon(*w);
      else IowFileHozon(*w);
    }
    test::ScriptedUi ui;
    ui.screen.width = 1920;
    ui.screen.height = 1080;
    auto f = std::make_unique<Form1>();
    f->ui = &ui;
    f->form.ClientResized(1920, 1000);
    WireMainForm(*f);
    if (c.command_line) f->KidouHikisu = file.string();
    Form_Load(*f);
    if (!c.command_line) {
      f->OpenFileMei = file.string();
      FileYomikomi(*f);
    }
    EXPECT_EQ(f->UnDoKazu, 0) << name;
    // Only the link that stands for the opened file, no snapshot written.
    EXPECT_EQ(snapshot_files(home.path()).size(), 1u) << name;
    EXPECT_FALSE(f->Optback->Enabled()) << name;
    ZUKEITOTAL(*f);  // a command that changes nothing
    EXPECT_EQ(f->UnDoKazu, 0) << name;

    AddLineThroughStore(*f, 99);
    ZUKEITOTAL(*f);
    EXPECT_EQ(f->UnDoKazu, 2) << name;
    EXPECT_EQ(live_lines(*f), 4) << name;
    while (f->UnDoNo > 1) Optback_Click(*f);
    EXPECT_EQ(live_lines(*f), 3) << name << ": 戻る brings back the opened drawing";
    while (f->UnDoNo < f->UnDoKazu) Optgo_Click(*f);
    EXPECT_EQ(live_lines(*f), 4) << name;
    EXPECT_TRUE(ui.messages.empty()) << name << ": " << ui.messages.front().prompt;
  }
}

}  // namespace
}  // namespace vn::startup_undo_test
