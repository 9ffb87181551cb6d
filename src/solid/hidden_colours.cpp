/*
 * Builds a modal dialog of tick boxes, one per palette colour that can be hidden, and answers
 * whether a given colour is hidden now. Form_Load copies the state in HihyoujiIro3D into the
 * boxes, and from then on every click writes straight back to it, so closing the dialog has
 * nothing to save or undo. Iro3DHihyoujiHantei reads the same array. Boxes count from 0 and the
 * array from 1.
 */
#include "solid/hidden_colours.h"

#include "platform/captioned.h"
#include "platform/ui.h"
#include "solid/solid_display.h"
#include "state/form1.h"

namespace vn {

namespace {

struct Box {
  const char* caption;
  std::int32_t text_colour;
};

// Each box in the colour it hides (the dark ones lightened to read on black).
constexpr std::array<Box, kHiddenColourBoxes> kBoxes = {{
    {"赤色消す", 0x000000FF},
    {"黄色消す", 0x0000FFFF},
    {"緑色消す", 0x0000C000},
    {"水色消す", 0x00FFFF00},
    {"青色消す", 0x00FF8080},
    {"紫色消す", 0x00C000C0},
    {"白色消す", 0x00FFFFFF},
}};

constexpr int kBoxLeft = 12, kBoxTop = 12, kBoxWidth = 140, kBoxHeight = 24;

}  // namespace

FormIro3D::FormIro3D(Form1& owner) : DialogWindow(owner, "FormIro3D") {
  form.SetCaption("3D非表示色設定");
  form.BackColor = 0;
  form.BorderStyle = 3;  // fixed: no minimise or maximise button
  form.ShowInTaskbar = false;
  form.StartUpPosition = 2;
  for (int i = 0; i < kHiddenColourBoxes; ++i) {
    CheckBox& c =
        AddCaptioned<CheckBox>(form, "CheckIro", i, kBoxes[static_cast<std::size_t>(i)].caption);
    c.SetBackColor(0);
    c.SetForeColor(kBoxes[static_cast<std::size_t>(i)].text_colour);
    c.Move(kBoxLeft, kBoxTop + i * kBoxHeight, kBoxWidth, kBoxHeight);
    c.SetTabIndex(i);
    CheckIro[static_cast<std::size_t>(i)] = &c;
  }
  form.Move(0, 0, 2 * kBoxLeft + kBoxWidth + 16,
            2 * kBoxTop + kHiddenColourBoxes * kBoxHeight + 40);
}

void Form_Load(FormIro3D& d) {
  for (int i = 1; i <= kHiddenColourBoxes; ++i)
    d.CheckIro[static_cast<std::size_t>(i - 1)]->SetValue(d.f.HihyoujiIro3D[i] != 0 ? 1 : 0);
  // Wired only after the ticks are set, so filling the boxes cannot run CheckIro_Click and write
  // to the state being read.
  for (int i = 0; i < kHiddenColourBoxes; ++i)
    d.CheckIro[static_cast<std::size_t>(i)]->Click = [&d, i] { CheckIro_Click(d, i); };
}

void CheckIro_Click(FormIro3D& d, int index) {
  if (index < 0 || index >= kHiddenColourBoxes) return;
  const bool ticked = d.CheckIro[static_cast<std::size_t>(index)]->Value() == 1;
  // The slot keeps the colour value itself, with 0 for not hidden: ticking box 2 copies
  // IroTable[3] into slot 3.
  d.f.HihyoujiIro3D[index + 1] = ticked ? d.f.IroTable[index + 1] : 0;
}

void FormIro3DShowModal(Form1& f) { LoadThenShowModal<FormIro3D>(f.ui, f, Form_Load); }

void Iro3DHihyoujiHantei(Form1& f, std::int32_t colour, std::int16_t& flag) {
  flag = 0;
  for (int i = 1; i <= kHiddenColourBoxes; ++i) {
    const std::int32_t hidden = f.HihyoujiIro3D[i];
    // Without the zero test, a solid of colour 0 would match every unticked slot.
    if (hidden != 0 && hidden == colour) {
      flag = -1;
      return;
    }
  }
}

}  // namespace vn
