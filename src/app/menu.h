// The main window's menu bar: every item connected to its handler.
#pragma once

namespace vn {

struct Form1;

void WireMainMenu(Form1& f);

// "終了(&X)": closes the main window, which asks the close question first.
void mnuExit_Click(Form1& f);

}  // namespace vn
