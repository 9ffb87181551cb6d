// The headless main window every fuzz target opens its input in: the program's own window after
// its start-up, in a temporary program folder, on the scripted Ui with every dialog nobody
// answers cancelled. A target puts its input into a file there and calls the program's entry
// that reads such a file; Fail() stops the run with the reason, and libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/scenario.h"

namespace vn::fuzz {

class FuzzWindow : public test::Scenario {
 public:
  enum class Kind {
    // The main window's state with the controls the file commands and the open dialog's
    // preview report to, as the file tests have it: cheap enough for thousands of runs.
    kFiles,
    // The whole window after its start-up.
    kStarted,
    // Only the program folder and the Ui, for a target that puts files there for the start-up
    // to read (then start()).
    kBeforeStartUp,
  };
  explicit FuzzWindow(Kind kind = Kind::kFiles);
  ~FuzzWindow() override;
  // The main window's start-up, as the program runs it.
  void start();
  // The drawing erased as the erase-all command does (and as the undo does before it loads a
  // snapshot), the Ui's records cleared: a window of kind kFiles for the next input, since
  // making the main window's tables anew for each would cost most of a run.
  FuzzWindow& fresh();
  // Writes bytes into the program folder; returns the file's path.
  std::string put(const std::string& name, std::string_view bytes) const;
  std::string path(const std::string& name) const;
  // The open dialog's preview of a file, as the dialog calls it for a selected file.
  void preview(const std::string& file);

 private:
  Form files_form_{"Form1"};
};

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// One window of kind kFiles per slot, made on first use and kept for the whole run.
FuzzWindow& Window(int slot = 0);

[[noreturn]] void Fail(const char* target, const std::string& why);

}  // namespace vn::fuzz
