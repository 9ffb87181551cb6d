// The steps of the command reset that reach into every command: the dispatch layer passes them to
// the reset service (interaction/command_reset.h) when the main window is built.
#pragma once

namespace vn {

struct Form1;

void CommandResetSteps(Form1& f);

}  // namespace vn
