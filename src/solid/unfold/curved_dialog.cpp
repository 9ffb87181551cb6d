#include "solid/unfold/curved_dialog.h"

#include "base/color.h"
#include "platform/captioned.h"
#include "platform/dialog_units.h"
#include "platform/ui.h"
#include "solid/solid_unfolding.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr std::int32_t kLightRed = Rgb(255, 192, 192);

void place(Control& c, int left, int top, int width, int height) {
  c.Move(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace

FormKyokumen::FormKyokumen(Form1& owner) : DialogWindow(owner, "FormKyokumen") {
  form.SetCaption("曲面展開");
  form.BackColor = kLightRed;
  form.BorderStyle = 3;  // fixed: no minimise or maximise button
  form.ShowInTaskbar = false;
  form.StartUpPosition = 2;
  Label1 = &AddCaptioned<Label>(form, "Label1", "展開方法を選べ");
  Label1->SetBackColor(kLightRed);
  place(*Label1, 240, 120, 2655, 375);
  const char* captions[2] = {"面積展開", "実長さ展開"};
  for (int i = 0; i < 2; ++i) {
    OptionButton& o = AddCaptioned<OptionButton>(form, "Option1", i, captions[i]);
    o.SetBackColor(kLightRed);
    place(o, 240, 480 + 360 * i, 2415, 375);
    o.SetTabIndex(i);
    Option1[static_cast<std::size_t>(i)] = &o;
  }
  Command1 = &AddCaptioned<CommandButton>(form, "Command1", "戻る");
  Command1->SetFont(PointFont("ＭＳ ゴシック", 12));
  place(*Command1, 1800, 240, 1095, 975);
  Command1->SetTabIndex(2);
  form.Move(0, 0, TwipsToPixels(3090), TwipsToPixels(1365));
}

void Form_Load(FormKyokumen& d) {
  for (int i = 0; i < 2; ++i)
    d.Option1[static_cast<std::size_t>(i)]->Click = [&d, i] { Option1_Click(d, i); };
  d.Command1->Click = [&d] {
    if (d.f.ui != nullptr) d.f.ui->Hide(d.form);
  };
}

void Option1_Click(FormKyokumen& d, int index) {
  if (index < 0 || index > 1) return;
  d.f.KyokumenTenkaiHouhou = static_cast<std::uint8_t>(index + 1);
}

void FormKyokumenShowModal(Form1& f) { LoadThenShowModal<FormKyokumen>(f.ui, f, Form_Load); }

}  // namespace vn
