// The colours hidden in 3D: solids of a chosen palette colour are left out of the redraw, the
// line pick and the point snap. Chosen in a small dialog whose every tick acts at once.
#pragma once

#include <array>

#include "platform/controls.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;

inline constexpr int kHiddenColourBoxes = 7;

struct FormIro3D : DialogWindow {
  explicit FormIro3D(Form1& owner);
  std::array<CheckBox*, kHiddenColourBoxes> CheckIro{};
};

// Ticks the boxes of the colours hidden now and wires the boxes.
void Form_Load(FormIro3D& d);
// Box `index` hides palette colour index + 1 while ticked.
void CheckIro_Click(FormIro3D& d, int index);
// Loads the dialog, shows it modally and unloads it.
void FormIro3DShowModal(Form1& f);

}  // namespace vn
