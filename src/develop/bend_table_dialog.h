// The bend-table dialog of figure composition: thirteen pairs of plate thickness and the
// distance from the inside of a bend to the neutral plane, and the current pair in two hidden
// boxes; its button saves all fourteen pairs into the table and "Go.TXT".
#pragma once

#include <array>

#include "platform/controls.h"

namespace vn {

struct Form1;

struct BendTableDialog {
  explicit BendTableDialog(Form1& f);
  Form form{"FormGousei"};
  Label* Label1 = nullptr;
  Label* Label2 = nullptr;
  Label* Label3 = nullptr;
  std::array<TextBox*, 14> Text1{};  // plate thickness of each pair; pair 13 hidden
  std::array<TextBox*, 14> Text2{};  // inside to neutral plane of each pair; pair 13 hidden
  CommandButton* Command1 = nullptr;
};

// The dialog, made (loaded, hidden) when it does not exist yet.
BendTableDialog& BendTableDialogOf(Form1& f);

// Writes GoItaatu and GoKyori rows 0..13 into the dialog's boxes as plain number text.
void FormGouseiBoxesSet(Form1& f);
// The menu item that shows the bend-table dialog modally, filled from the table in memory.
void mnuGouseiSet_Click(Form1& f);
// The save button "保存して戻る": the boxes into the table, the file written, the dialog closed.
void FormGousei_Command1_Click(Form1& f);

}  // namespace vn
