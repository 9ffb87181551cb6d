// Small steps shared by the arming handlers of the buttons and menu items.
#pragma once

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "state/form1.h"
#include "base/color.h"
#include "base/runtime_error.h"
#include "interaction/box_arming.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "platform/error_trap.h"
#include "platform/ui.h"

namespace vn {

// Gives a control the focus; its focus event runs once the handler has returned.
inline void FocusOn(Form1& f, Control* c) {
  f.form.SetFocus(*c);
}

// Shows a value box and its label (none: a box without one), the label with the given caption
// (none: caption kept).
inline void ShowBox(Control* box, Label* label, const char* caption = nullptr) {
  box->SetVisible(true);
  if (label) {
    label->SetVisible(true);
    if (caption) label->SetCaption(caption);
  }
}

inline void SetBoxText(TextBox* t, const std::string& text) {
  t->SetText(text);
}

inline void ShowControl(Control* c) {
  c->SetVisible(true);
}

inline void SetLabelCaption(Label* l, const char* caption) {
  l->SetCaption(caption);
}

// A caption in black, for a label another command may have left coloured.
inline void SetForeBlack(Label* l) {
  l->SetForeColor(kBlack);
}

// The prompt box at the given fraction of the window's width, showing the text.
inline void ArmPrompt(Form1& f, double width, const std::string& text) {
  Text1Haba(f, width);
  f.Text1->SetText(text);
}

// What an arming shows once its command state is set: its value boxes in order (up to four; the
// first empty one ends the list), the prompt at its fraction of the window's width, and the step
// that gives a box the focus (none: the focus stays).
struct Arming {
  ArmedBox boxes[4] = {};
  double width = 0;
  const char* prompt = "";
  void (*focus)(Form1& f) = nullptr;
};

inline void ShowArming(Form1& f, const Arming& a) {
  ShowBoxes(f, std::begin(a.boxes), std::end(a.boxes));
  ArmPrompt(f, a.width, a.prompt);
  if (a.focus != nullptr) a.focus(f);
}

// The row of a command's arming table for one kind; the table must hold it.
template <class Row, std::size_t N>
const Row& ArmingRowOf(const Row (&rows)[N], int kind) {
  for (const Row& r : rows)
    if (r.kind == kind) return r;
  return rows[0];
}

// Arms one kind of a command family: the command reset first, then the family's kind variable,
// and gives that kind's row of the family's arming table, to show once any further state is set.
template <class Kind, class Row, std::size_t N>
const Row& ArmKind(Form1& f, Kind& kind_var, const Row (&rows)[N], int kind) {
  zukeibackcolorreset(f);
  kind_var = static_cast<Kind>(kind);
  return ArmingRowOf(rows, kind);
}

// A starting value in whole units (cut toward minus infinity), as a box shows it.
inline std::string WholeText(double v) {
  return std::to_string(static_cast<long long>(std::floor(v)));
}

// A pick-then-act command starts by adding to the selection; with colours, the selection
// buttons say so.
inline void ArmPickThenAct(Form1& f, bool colours = false) {
  f.HaniSentak = HaniSentak::Inside;
  f.SentakMode = SentakMode::Add;
  if (!colours) return;
  f.cmdHani->SetBackColor(kArmedButtonColour);
  f.cmdTuika->SetBackColor(kArmedButtonColour);
}

// Runs an arming step that traps run-time errors: the box shows the error number, two blanks and
// the description, and what the step had already changed stays.
template <typename Step>
void TrappedNoTag(Form1& f, Step step) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { step(); });
}

}  // namespace vn
