// The program's error trap: a step runs under it, a run-time error raised inside ends the step
// and shows the box of the procedure that trapped it, and the procedure goes on after the trap.
//
// The outermost event dispatch has a trap too: an error no procedure trapped shows the run-time
// error box there, and the program goes on with the next event.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/runtime_error.h"
#include "platform/ui.h"

namespace vn {

// How a trap words its box.
enum class ErrorBoxForm {
  Tagged,       // the number, the procedure's tag exactly as stored, the description
  NoTag,        // the number, two blanks, the description
  Numbered,     // " エラーNo", the number, " :   ", the description (the canvas events)
  Description,  // the description alone
  Silent,       // no box: the step just ends
};

// The box of one trap: its form, the procedure's tag (Tagged only) and the title ("" shows the
// program's name). The box has only an OK button.
struct ErrorBox {
  ErrorBoxForm form = ErrorBoxForm::NoTag;
  std::string_view tag;
  std::string_view title;

  static constexpr ErrorBox Tagged(std::string_view tag) { return {ErrorBoxForm::Tagged, tag, {}}; }
  static constexpr ErrorBox NoTag() { return {ErrorBoxForm::NoTag, {}, {}}; }
  static constexpr ErrorBox Numbered() { return {ErrorBoxForm::Numbered, {}, {}}; }
  static constexpr ErrorBox Description() { return {ErrorBoxForm::Description, {}, {}}; }
  static constexpr ErrorBox Silent() { return {ErrorBoxForm::Silent, {}, {}}; }
  constexpr ErrorBox Titled(std::string_view t) const { return {form, tag, t}; }
};

// The text of the box for an error ("" for a silent trap).
std::string ErrorTrapText(const ErrorBox& box, const RuntimeError& e);
// Shows the box for an error (nothing without a ui or for a silent trap).
void ShowErrorBox(Ui* ui, const ErrorBox& box, const RuntimeError& e);

// The text of a box made when the error comes, for a tag that names the state at that moment
// (the dimension kind being drawn). The box has only an OK button and the program's name.
using ErrorBoxFormatter = std::function<std::string(const RuntimeError&)>;
void ShowErrorBox(Ui* ui, const ErrorBoxFormatter& text, const RuntimeError& e);

// Runs `step` under the error trap. A RuntimeError raised in it ends the step and shows the box;
// it comes back as the result, so that the caller can do what its procedure does after the trap
// (without an error the result is empty). Other exceptions pass on untouched. `box` is an
// ErrorBox or an ErrorBoxFormatter.
template <class Box, class Step>
std::optional<RuntimeError> RunUnderErrorTrap(Ui* ui, const Box& box, Step&& step) {
  try {
    std::forward<Step>(step)();
  } catch (const RuntimeError& e) {
    ShowErrorBox(ui, box, e);
    return e;
  }
  return std::nullopt;
}

// ---- the outermost dispatch

// The Ui that shows the run-time error box of an error no procedure trapped. The platform's Ui
// registers itself while it lives; without one such an error is dropped silently.
void SetRunTimeErrorUi(Ui* ui);
Ui* RunTimeErrorUi();

// The run-time error box: the number, two blanks and the description, OK button, the program's
// title.
void ShowRunTimeErrorBox(const RuntimeError& e);

// The last resort of an event from the windowing system: runs `event`; a RuntimeError or any
// other std::exception that got out of it shows the run-time error box (an exception of the
// library as the error it stands for), and the queued events run. Nothing gets past it.
void RunShellEvent(const std::function<void()>& event);

}  // namespace vn
