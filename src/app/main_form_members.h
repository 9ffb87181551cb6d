// How a row of the main window's tables names the member its control is kept in and the handler
// its control runs.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "state/main_form_controls.h"

namespace vn {

struct Form1;

// What a control of the main window runs on its focus and on its click. An entry of a control
// array passes its index to an indexed handler; a row with neither connects nothing (a label, or
// a box whose keys the value entry connects).
struct MainHandler {
  using Plain = void (*)(Form1&);
  using Indexed = void (*)(Form1&, int index);
  struct Slot {
    Plain plain = nullptr;
    Indexed indexed = nullptr;
    constexpr bool empty() const { return plain == nullptr && indexed == nullptr; }
  };
  Slot got_focus, click, lost_focus;

  constexpr bool empty() const { return got_focus.empty() && click.empty() && lost_focus.empty(); }
  // A button that arms on the focus and acts once more on the click (the zoom buttons).
  constexpr MainHandler AndClick(Plain h) const {
    MainHandler m = *this;
    m.click = {h, nullptr};
    return m;
  }
};

inline constexpr MainHandler kNoHandler{};
// A handler with one event's slot filled.
constexpr MainHandler On(MainHandler::Slot MainHandler::*event, MainHandler::Slot slot) {
  MainHandler m;
  m.*event = slot;
  return m;
}
constexpr MainHandler OnFocus(MainHandler::Plain h) { return On(&MainHandler::got_focus, {h, nullptr}); }
constexpr MainHandler OnFocus(MainHandler::Indexed h) {
  return On(&MainHandler::got_focus, {nullptr, h});
}
constexpr MainHandler OnClick(MainHandler::Plain h) { return On(&MainHandler::click, {h, nullptr}); }
constexpr MainHandler OnClick(MainHandler::Indexed h) { return On(&MainHandler::click, {nullptr, h}); }
// A value box that takes its value when the focus leaves it.
constexpr MainHandler OnLeave(MainHandler::Plain h) { return On(&MainHandler::lost_focus, {h, nullptr}); }

// Where a created control is kept in the window's controls struct: a pointer to the member
// (for an array, to the array, the entry being the design's index). Binding through it needs
// no look-up by name; a row whose member is of another kind than the control it makes stops the
// window's creation rather than leaving a member that points at the wrong kind.
struct MainControlMember {
  void (*bind)(MainFormControls& f, Control* made, int index) = nullptr;
  Control* (*get)(const MainFormControls& f, int index) = nullptr;
};

template <auto kMember>
constexpr MainControlMember Member() {
  return {
      [](MainFormControls& f, Control* made, int index) {
        auto& slot = f.*kMember;
        auto typed = [made](auto* kind) {
          auto* t = dynamic_cast<decltype(kind)>(made);
          if (!t) throw std::logic_error("main window control of the wrong kind: " + made->Name());
          return t;
        };
        if constexpr (requires { slot.size(); }) {
          using T =
              std::remove_pointer_t<typename std::remove_reference_t<decltype(slot)>::value_type>;
          slot.at(static_cast<std::size_t>(index)) = typed(static_cast<T*>(nullptr));
        } else {
          using T = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
          slot = typed(static_cast<T*>(nullptr));
        }
      },
      [](const MainFormControls& f, int index) -> Control* {
        const auto& slot = f.*kMember;
        if constexpr (requires { slot.size(); }) {
          return slot.at(static_cast<std::size_t>(index));
        } else {
          return slot;
        }
      }};
}

// A menu of the main window with the member it is kept in; MainMenuDesigns() lists the same
// menus without it.
struct MainMenuRow {
  std::string_view name;
  int index;
  MainControlMember member;
  std::string_view parent;
  std::string_view caption;
  bool visible;
  MainHandler handler;  // the item's click
};
std::span<const MainMenuRow> MainMenuRows();

}  // namespace vn
