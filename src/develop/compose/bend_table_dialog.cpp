#include "develop/bend_table_dialog.h"

#include <memory>
#include <string>

#include "base/cp932.h"
#include "base/numeric.h"
#include "develop/compose/bend_table.h"
#include "platform/captioned.h"
#include "platform/dialog_units.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

int tw(int twips) { return TwipsToPixels(twips); }

FontSpec dialog_font(double pt) { return PointFont("ＭＳ Ｐゴシック", pt); }

// What a freshly loaded dialog shows.
constexpr const char* kThicknessTexts[kBendTableRows] = {
    "1.0", "1.2", "1.6", "2", "2.3", "3", "3.2", "4", "4.5", "5", "6", "8", "9", "1.0"};
constexpr const char* kDistanceTexts[kBendTableRows] = {
    "0", "0.2", "0.2", "0.3", "0.3", "0.5", "0.5", "0.7", "1", "1", "1", "1", "1", "0"};

// The pairs the dialog shows are the table in memory, so that a save writes back what the shop
// last saved or composed, never the built-in rows over its own table.
void fill_boxes(const Form1& f, BendTableDialog& d) {
  for (int i = 0; i < kBendTableRows; ++i) {
    d.Text1[i]->SetText(FormatSingle(f.GoItaatu[i]));
    d.Text2[i]->SetText(FormatSingle(f.GoKyori[i]));
  }
}

}  // namespace

BendTableDialog::BendTableDialog(Form1& f) {
  form.Move(0, 0, tw(12450), tw(1830));
  form.SetCaption("図形合成");
  Label1 = &AddCaptioned<Label>(form, "Label1", "板　　　厚");
  Label1->Alignment = 2;
  Label1->SetFont(dialog_font(12));
  Label1->Move(tw(240), tw(360), tw(1935), tw(255));
  Label2 = &AddCaptioned<Label>(form, "Label2", "内から中立面までの距離");
  Label2->Alignment = 1;
  Label2->SetFont(dialog_font(9));
  Label2->Move(tw(120), tw(720), tw(2055), tw(375));
  int tab = 0;
  for (int i = 0; i < kBendTableRows; ++i) {
    Text1[i] = &form.Add<TextBox>("Text1", i);
    Text1[i]->SetText(kThicknessTexts[i]);
    Text1[i]->SetTabIndex(tab++);
    Text2[i] = &form.Add<TextBox>("Text2", i);
    Text2[i]->SetText(kDistanceTexts[i]);
    Text2[i]->SetTabIndex(tab++);
    if (i == 13) {
      Text1[i]->Move(tw(11760), tw(240), tw(735), tw(375));
      Text2[i]->Move(tw(11760), tw(720), tw(735), tw(375));
      Text1[i]->SetVisible(false);
      Text2[i]->SetVisible(false);
    } else {
      Text1[i]->Move(tw(2280 + 720 * i), tw(240), tw(735), tw(375));
      Text2[i]->Move(tw(i == 11 ? 10215 : 2280 + 720 * i), tw(720), tw(735), tw(375));
      // The load step's font size of the shown boxes.
      Text1[i]->SetFont(dialog_font(10));
      Text2[i]->SetFont(dialog_font(10));
    }
  }
  Command1 = &AddCaptioned<CommandButton>(form, "Command1", "保存して戻る");
  Command1->SetFont(dialog_font(12));
  Command1->Move(tw(600), tw(1200), tw(1575), tw(615));
  Command1->SetTabIndex(tab++);
  Command1->Click = [&f] { FormGousei_Command1_Click(f); };
  Label3 =
      &AddCaptioned<Label>(form, "Label3", "板厚と曲げ加工による中立面移動量を好きなように変えよ");
  const FontSpec big = dialog_font(12);
  Label3->SetFont(big);
  Label3->SetForeColor(16711680);
  Label3->SetBackColor(form.BackColor);
  Label3->Move(tw(2640), tw(1320), Utf8CharCount(Label3->Caption()) * big.height, tw(255));
}

BendTableDialog& BendTableDialogOf(Form1& f) {
  if (!f.FormGousei) f.FormGousei = std::make_shared<BendTableDialog>(f);
  return *f.FormGousei;
}

void FormGouseiBoxesSet(Form1& f) { fill_boxes(f, BendTableDialogOf(f)); }

void mnuGouseiSet_Click(Form1& f) {
  BendTableDialog& d = BendTableDialogOf(f);
  fill_boxes(f, d);
  if (!f.ui) return;
  // Closed by its button or by the close box: unloaded either way.
  ShowModalThenUnload(*f.ui, d.form);
}

void FormGousei_Command1_Click(Form1& f) {
  BendTableDialog& d = BendTableDialogOf(f);
  // A failed write shows its box; the pairs already taken stay in the table, and the old file
  // stays whole.
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    for (int i = 0; i < kBendTableRows; ++i) {
      f.GoItaatu[i] = BendValueOfText(d.Text1[i]->Text());
      f.GoKyori[i] = BendValueOfText(d.Text2[i]->Text());
    }
    GoFileHozon(f);
  });
  // Hidden here, which ends the modal show; the menu item then unloads it (a window may not be
  // destroyed under its own click).
  if (f.ui) f.ui->Hide(d.form);
}

}  // namespace vn
