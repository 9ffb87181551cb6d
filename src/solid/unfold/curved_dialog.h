// The small modal dialog that asks how a curved surface is to be developed: by area or by true
// length. It only records the choice in KyokumenTenkaiHouhou (the option's index + 1); closing it
// with "戻る" keeps what was chosen before within the same command.
#pragma once

#include <array>

#include "platform/controls.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;

struct FormKyokumen : DialogWindow {
  explicit FormKyokumen(Form1& owner);
  Label* Label1 = nullptr;
  std::array<OptionButton*, 2> Option1{};
  CommandButton* Command1 = nullptr;
};

// Wires the options and the return button.
void Form_Load(FormKyokumen& d);
// Option `index` (0 by area, 1 by true length) chooses method index + 1.
void Option1_Click(FormKyokumen& d, int index);

}  // namespace vn
