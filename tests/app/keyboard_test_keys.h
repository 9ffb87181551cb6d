// Keys pressed on a headless main window the way the host hands them over: the form previews
// the key, then the control with the focus gets what is left; queued focus events run after.
#pragma once

#include <string>

#include "app/command_window.h"
#include "model/stores.h"
#include "platform/controls.h"

namespace vn::test {

inline constexpr int kF1 = kKeyF1;
inline constexpr int kF2 = kKeyF1 + 1;
inline constexpr int kF3 = kKeyF1 + 2;
inline constexpr int kF4 = kKeyF1 + 3;
inline constexpr int kF5 = kKeyF1 + 4;
inline constexpr int kF6 = kKeyF1 + 5;
inline constexpr int kF10 = kKeyF1 + 9;
inline constexpr int kF11 = kKeyF1 + 10;
inline constexpr int kF12 = kKeyF1 + 11;

inline void key_down(CommandWindow& w, int key) {
  w.f->form.DispatchKeyDown(key, 0);
  Events::Drain();
}

inline void key_up(CommandWindow& w, int key, bool auto_repeat = false) {
  w.f->form.DispatchKeyUp(key, 0, auto_repeat);
  Events::Drain();
}

inline void type_char(CommandWindow& w, char c) {
  w.f->form.DispatchKeyPress(static_cast<unsigned char>(c));
  Events::Drain();
}

inline void store_line(Form1& f, double x1, double y1, double x2, double y2) {
  f.PenX1 = x1;
  f.PenY1 = y1;
  f.PenX2 = x2;
  f.PenY2 = y2;
  SenStock(f);
}

}  // namespace vn::test
