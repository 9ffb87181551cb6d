// The main window's load step: brings the whole program into its ready state in one pass.
#pragma once

#include <string>

namespace vn {

struct Form1;

inline constexpr const char* kProgramTitle = "Vornel";

// Runs once when the main window is created. Any failure shows the error box and ends the step;
// the window is shown all the same.
void Form_Load(Form1& f);

}  // namespace vn
