#include "fuzz_window.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/main_form.h"
#include "app/startup.h"
#include "files/file_open.h"
#include "platform/ui.h"
#include "select/erase_commands.h"
#include "support/recording_surface.h"

namespace vn::fuzz {

FuzzWindow::FuzzWindow(Kind kind) : Scenario(TablesOnly{}) {
  ui.cancel_unexpected = true;
  if (kind == Kind::kStarted) start();
  if (kind != Kind::kFiles) return;
  platform.emplace();
  f = std::make_unique<Form1>();
  f->ui = &ui;
  f->MainForm = &files_form_;
  files_form_.Move(0, 0, 1000, 800);
  f->Text1 = &files_form_.Add<TextBox>("Text1");
  f->lblStatus = &files_form_.Add<Label>("lblStatus");
  f->Optback = &files_form_.Add<OptionButton>("Optback");
  f->Optgo = &files_form_.Add<OptionButton>("Optgo");
  f->Optclear = &files_form_.Add<OptionButton>("Optclear");
  f->Commandjibairitu = &files_form_.Add<CommandButton>("Commandjibairitu");
  auto& box = files_form_.Add<PictureBox>("Picture2");
  box.Move(0, 0, 320, 240);
  f->Picture2 = &box;
  f->GamenHi = 0.75f;
  f->Groopkk = 10;
}

// The window goes before the form it reports to.
FuzzWindow::~FuzzWindow() { f.reset(); }

void FuzzWindow::start() {
  platform.emplace();
  ui.screen.width = 1920;
  ui.screen.height = 1080;
  f = std::make_unique<Form1>();
  f->ui = &ui;
  f->form.ClientResized(1920, 1000);
  WireMainForm(*f);
  Form_Load(*f);
  ui.messages.clear();
}

std::string FuzzWindow::path(const std::string& name) const {
  return (home.path() / name).string();
}

std::string FuzzWindow::put(const std::string& name, std::string_view bytes) const {
  const std::string p = path(name);
  std::ofstream(p, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p;
}

void FuzzWindow::preview(const std::string& file) {
  ui.AnswerOpen("");
  FileHirakuDialog(*f);
  if (ui.open_requests.empty() || !ui.open_requests.back().preview)
    Fail("preview", "the open dialog has no preview");
  ui.open_requests.back().preview(file);
}

FuzzWindow& FuzzWindow::fresh() {
  ZenKesu(*f);
  f->FileMei.clear();
  f->OpenFileMei.clear();
  f->UnDoKazu = 0;
  f->UnDoNo = 0;
  ui.messages.clear();
  ui.open_requests.clear();
  ui.save_requests.clear();
  // The headless surfaces record every call drawn on them: kept from one input to the next,
  // the records of the previews alone would fill the memory of a long run.
  for (PictureBox* box : {f->Picture2, f->Picmain})
    if (box != nullptr)
      if (auto* rec = dynamic_cast<test::RecordingSurface*>(&box->surface())) rec->ClearCalls();
  Events::Drain();
  return *this;
}

FuzzWindow& Window(int slot) {
  static std::unique_ptr<FuzzWindow> windows[3];
  auto& w = windows[slot];
  if (!w) w = std::make_unique<FuzzWindow>();
  return w->fresh();
}

void Fail(const char* target, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", target, why.c_str());
  std::abort();
}

}  // namespace vn::fuzz
