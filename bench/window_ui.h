// What the benchmarks that run the program's own window share: a program folder of their own,
// and the window's dialogs answered as a user answers them.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ui.h"
#include "shell/qt_ui.h"

namespace vn::bench {

// A program folder in the temporary folder for this run (`name` and the process id), set as
// VORNEL_HOME; the caller removes it at the end.
inline std::filesystem::path MakeProgramFolder(const std::string& name) {
  const std::filesystem::path p = std::filesystem::temp_directory_path() /
                                  ("vornel-bench-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(p);
  ::setenv("VORNEL_HOME", p.c_str(), 1);
  return p;
}

// The save dialog answered with the file the benchmark names; a message box is counted (none
// is expected) and answered with its first button. The screen is a shop's 1920 x 1080 one,
// whatever the offscreen platform says.
class ShopUi : public qt::QtUi {
 public:
  ShopUi() : QtUi("Vornel") {}
  std::string save_as;
  int messages = 0;
  std::string last_message;
  std::string SaveFile(const FileDialogRequest&) override { return save_as; }
  int MsgBox(const std::string& prompt, int, const std::string&) override {
    ++messages;
    last_message = prompt;
    return kIdOk;
  }
  ScreenMetrics Screen() override {
    ScreenMetrics s = QtUi::Screen();
    s.width = 1920;
    s.height = 1080;
    return s;
  }
};

}  // namespace vn::bench
