// A loaded main window on the headless platform, with a verb that presses a button the way a
// user does: the button gets the focus and the queued focus events run.
#pragma once

#include <memory>
#include <string>

#include "state/form1.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::test {

struct CommandWindow {
  CommandWindow() {
    ui.screen.width = 1920;
    ui.screen.height = 1080;
    f = std::make_unique<Form1>();
    f->ui = &ui;
    f->form.ClientResized(1920, 1000);
    WireMainForm(*f);
    Form_Load(*f);
    ui.messages.clear();
  }
  void press(Control* c) {
    Events::Run([&] { f->form.SetFocus(*c); });
    Events::Drain();
  }
  // Chooses a menu item: its click runs and then the queued focus events.
  void click(Control* c) {
    Events::Run([&] { c->Click(); });
    Events::Drain();
  }
  Control* find(const std::string& name, int index = -1) { return f->form.Find(name, index); }
  std::string focused() {
    Control* c = f->form.ActiveControl();
    return c ? c->Name() : "";
  }

  TempHome temp;
  HeadlessPlatform platform;
  ScriptedUi ui;
  std::unique_ptr<Form1> f;
};

}  // namespace vn::test
