/*
 * Words a RuntimeError for a message box and shows it through a Ui, either the caller's or the
 * registered one. RunShellEvent sends errors that escape an event to the registered one, giving
 * other standard exceptions an error number first. That Ui is a plain global pointer, not owned
 * here, so it must be reset before the Ui dies.
 */
#include "platform/error_trap.h"

#include <new>

#include "platform/controls.h"

namespace vn {

std::string ErrorTrapText(const ErrorBox& box, const RuntimeError& e) {
  switch (box.form) {
    case ErrorBoxForm::Tagged: return ErrorBoxText(e, std::string(box.tag));
    case ErrorBoxForm::NoTag: return ErrorBoxTextNoTag(e);
    case ErrorBoxForm::Numbered:
      // Number 7 with description "X" gives " エラーNo7 :   X".
      return " エラーNo" + std::to_string(e.number) + " :   " + e.description;
    case ErrorBoxForm::Description: return e.description;
    case ErrorBoxForm::Silent: break;
  }
  return {};
}

void ShowErrorBox(Ui* ui, const ErrorBox& box, const RuntimeError& e) {
  if (ui == nullptr || box.form == ErrorBoxForm::Silent) return;
  ui->MsgBox(ErrorTrapText(box, e), kMbOkOnly, std::string(box.title));
}

void ShowErrorBox(Ui* ui, const ErrorBoxFormatter& text, const RuntimeError& e) {
  // Calling an empty std::function would throw std::bad_function_call.
  if (ui == nullptr || !text) return;
  ui->MsgBox(text(e), kMbOkOnly, "");
}

namespace {
Ui* g_runtime_error_ui = nullptr;
}  // namespace

void SetRunTimeErrorUi(Ui* ui) { g_runtime_error_ui = ui; }
Ui* RunTimeErrorUi() { return g_runtime_error_ui; }

void ShowRunTimeErrorBox(const RuntimeError& e) {
  ShowErrorBox(g_runtime_error_ui, ErrorBox::NoTag(), e);
}

void RunShellEvent(const std::function<void()>& event) {
  // Stays 0 when the RuntimeError branch has already shown its box, so no second one follows.
  int number = 0;
  try {
    if (event) event();
    return;
  } catch (const RuntimeError& e) {
    ShowRunTimeErrorBox(e);
  } catch (const std::bad_alloc&) {
    number = kErrOutOfMemory;
  } catch (const std::exception&) {
    // A library's own failure (a conversion, a container) counts as an invalid argument, as at
    // the start-up.
    number = kErrInvalidArgument;
  }
  if (number != 0) ShowRunTimeErrorBox(RuntimeError(number, ErrorDescription(number)));
  // The events the failed one queued (the focus moves) still run.
  Events::Drain();
}

}  // namespace vn
