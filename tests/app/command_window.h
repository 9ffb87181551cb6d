// The loaded main window of the scenario harness, for the tests that arm a command by giving
// its button the focus alone (press) and choose menu items by their click.
#pragma once

#include <memory>
#include <string>

#include "state/form1.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "support/scenario.h"

namespace vn::test {

struct CommandWindow : Scenario {
  // The button gets the focus and the queued focus events run; its Click does not.
  void press(Control* c) { focus(c); }
  // Chooses a menu item: its click runs and then the queued focus events.
  void click(Control* c) {
    Events::Run([&] { c->Click(); });
    Events::Drain();
  }
  using Scenario::click;
  TempHome& temp = home;
};

}  // namespace vn::test
