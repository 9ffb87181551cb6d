#include "catalog/bolt_window.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/numeric.h"
#include "catalog/catalogue_grids.h"
#include "catalog/standard_parts.h"
#include "catalog/steel_sections.h"
#include "platform/captioned.h"
#include "platform/ui.h"
#include "select/value_rows.h"
#include "state/form1.h"

namespace vn {

namespace {

bool passes_filter(int key) { return (key >= 0 && key <= 31) || (key >= '*' && key <= '9'); }

void key_press(FormBolt& w, TextBox& box, void (*next)(FormBolt&), int& key) {
  if (!passes_filter(key)) {
    key = 0;
    return;
  }
  if (key != kKeyReturn) return;
  value_keys::evaluate(w.f, &box);
  next(w);
}

void select_box(FormBolt& w, TextBox& box) {
  if (box.Visible()) w.form.SetFocus(box);
  box.SelectAll();
}

}  // namespace

FormBolt::FormBolt(Form1& owner) : DialogWindow(owner, "FormBolt") {
  form.SetCaption("六角ボルト");
  form.BorderStyle = 3;
  LabelD = &AddCaptioned<Label>(form, "LabelD", "ボルト呼び径");
  TextD = &form.Add<TextBox>("TextD");
  TextD->SetText("0");
  LabelL = &AddCaptioned<Label>(form, "LabelL", "呼び長さ");
  TextL = &form.Add<TextBox>("TextL");
  LabelS = &AddCaptioned<Label>(form, "LabelS", "ねじ部長さ");
  TextS = &form.Add<TextBox>("TextS");
  for (TextBox* b : {TextD, TextL, TextS}) b->InputMethodOff = true;
  TextD->KeyPress = [this](int& k) { TextD_KeyPress(*this, k); };
  TextL->KeyPress = [this](int& k) { TextL_KeyPress(*this, k); };
  TextS->KeyPress = [this](int& k) { TextS_KeyPress(*this, k); };
}

void Form_Load(FormBolt& w) {
  const ScreenMetrics screen = w.f.ui != nullptr ? w.f.ui->Screen() : ScreenMetrics{};
  const TwipsLayout t{std::max(screen.twips_per_pixel_x, 1), std::max(screen.twips_per_pixel_y, 1)};
  // The host sizes the client area: the outer design height less the caption, and never less
  // than the last box needs.
  w.form.Move(0, 0, t.x(3405), std::max(t.y(1350) - screen.caption_height, t.y(1095) + 2));
  t.place(*w.LabelD, 120, 120, 1215, 255);
  t.place(*w.TextD, 1440, 0, 1695, 375);
  t.place(*w.LabelL, 120, 480, 1215, 255);
  t.place(*w.TextL, 1440, 360, 1695, 375);
  t.place(*w.LabelS, 120, 840, 1215, 255);
  t.place(*w.TextS, 1440, 720, 1695, 375);
  w.TextD->SetText(FormatSingle(SteelSection.ZaiA));
  w.TextL->SetText(FormatSingle(SteelSection.ZaiR));
  w.TextS->SetText(FormatSingle(SteelSection.ZaiR2));
  TextDSentaku(w);
}

void TextD_KeyPress(FormBolt& w, int& key_ascii) {
  key_press(w, *w.TextD, TextLSentaku, key_ascii);
}
void TextL_KeyPress(FormBolt& w, int& key_ascii) {
  key_press(w, *w.TextL, TextSSentaku, key_ascii);
}
void TextS_KeyPress(FormBolt& w, int& key_ascii) {
  key_press(w, *w.TextS, TextDSentaku, key_ascii);
}

void TextDSentaku(FormBolt& w) { select_box(w, *w.TextD); }
void TextLSentaku(FormBolt& w) { select_box(w, *w.TextL); }
void TextSSentaku(FormBolt& w) { select_box(w, *w.TextS); }

void Form_Unload(FormBolt& w) {
  SteelSection.ZaiA = CellNumber(w.TextD->Text());
  SteelSection.ZaiR = CellNumber(w.TextL->Text());
  SteelSection.ZaiR2 = CellNumber(w.TextS->Text());
}

// However the window goes, its boxes are handed over: the menu arms the bolt when the diameter
// is not 0.
bool FormBoltShowModal(Form1& f) {
  auto w = std::make_unique<FormBolt>(f);
  Form_Load(*w);
  if (f.ui == nullptr) return false;
  Events::RunModal([&] { f.ui->ShowModal(w->form); });
  Form_Unload(*w);
  f.ui->Unload(w->form);
  return true;
}

}  // namespace vn
