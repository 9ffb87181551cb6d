// The main window's menu bar: every item with the member it is kept in and the handler its click
// runs (MainMenuRows, main_form_members.h).
#pragma once

namespace vn {

struct Form1;

// "終了(&X)": closes the main window, which asks the close question first.
void mnuExit_Click(Form1& f);

// The text items of the edit menu: each runs its text option button.
void mnutext_Click(Form1& f, int index);

}  // namespace vn
