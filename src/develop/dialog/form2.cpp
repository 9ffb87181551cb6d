// The development dialog's window: its controls, the load and layout steps, the routine that
// hides every kind's controls, the view menu, the arrow keys, the click into the sketch, and the
// protocol with the main window (OK, 3D, "戻る", the close box).
#include "develop/dialog/form2.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/stored_flag.h"
#include "develop/development.h"
#include "develop/kind_table.h"
#include "platform/captioned.h"
#include "platform/dialog_units.h"
#include "platform/option_column.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "viewer3d/viewer_window.h"

namespace vn {

namespace {

// What an empty dialog says: its kinds are the items of the menu, which nothing else points to.
constexpr const char* kKindHint = "展開の種類はメニューの「表示(V)」から選ぶ";

struct RowText {
  const char* box;
  const char* label;
  const char* text;
  const char* caption;
};
constexpr RowText kRows[kBoxCount + 1] = {
    {nullptr, nullptr, nullptr, nullptr}, {"Txtsd", "lblsd", "", "SD"},
    {"txtd", "lbld", "100", "D"},         {"txth", "lblh", "100", "H"},
    {"txtu1", "lblu1", "10", "U1"},       {"txtu2", "lblu2", "10", "U2"},
    {"txts1", "lbls1", "10", "S1"},       {"txts2", "lbls2", "10", "S2"},
    {"TXTBUN", "LBLBUN", "24", "分割数"}, {"TxtT", "LBLT", "9", "枝管の板厚"},
    {"txtet", "lblet", " 100", "展開径"}, {"txtr1", "lblr1", "100", "パイプ半径"},
};

struct FrameRow {
  const char* name;
  const char* caption;
  std::vector<std::pair<const char*, const char*>> options;  // the first is selected
};
const std::vector<FrameRow>& frame_rows() {
  static const std::vector<FrameRow> k = {
      {"Frame2", "", {{"opt44", "円筒中立面展開"}, {"opt55", "展開径による展開"}}},
      {"Frame7",
       "",
       {{"optoo", "母管外径－枝管外径"},
        {"optoio", "母管外径－枝管最短"},
        {"optio", "母管内径－枝管外径"},
        {"optiio", "母管内径－枝管最短"}}},
      {"Frame1",
       "",
       {{"Option1", "枝管外径－母管外径"},
        {"Option2", "枝管外径－母管内径"},
        {"Option3", "枝管内径－母管外径"},
        {"Option4", "枝管内径－母管内径"}}},
      {"Frame5",
       "",
       {{"optnaigai", "内外径の高さ"}, {"optnaikei", "内径の高さ"}, {"optgaikei", "外径の高さ"}}},
      {"Frame6", "円筒断面", {{"put4", "貫通穴"}, {"put5", "パイプの蓋"}}},
      {"frmkaku", "角角", {{"Optk2", "切り口が円"}, {"Optk1", "パイプ径の角"}}},
      {"Frame3", "加工条件", {{"opt1", "薄板"}, {"opt2", "厚板"}, {"opt3", "ケガキ"}}},
      {"Frame4", "NC", {{"opt4", "M30"}, {"opt5", "M99"}}},
  };
  return k;
}

// Layout factors: left and width of the window's width, top and height of its height.
struct Place {
  double a, b, c, d;
};

// The place of a control of one kind: its own row's, or the one most of them take.
struct PlaceRow {
  const char* name;
  Place place;
};

Place place_of(const std::string& name, Place usual, std::initializer_list<PlaceRow> own) {
  for (const PlaceRow& r : own)
    if (name == r.name) return r.place;
  return usual;
}

Place ok_place(const std::string& name) {
  return place_of(name, {0.01, 0.40, 0.10, 0.03},
                  {{"cmdsoukan", {0.01, 0.41, 0.10, 0.03}},
                   {"cmdsoukanana", {0.01, 0.59, 0.10, 0.03}},
                   {"cmdensuiana2", {0.01, 0.44, 0.10, 0.03}},
                   {"cmdensuiana", {0.01, 0.54, 0.10, 0.03}},
                   {"CmdGear", {0.01, 0.30, 0.10, 0.03}},
                   {"CmdSc", {0.01, 0.20, 0.10, 0.03}},
                   {"CmdQT", {0.01, 0.20, 0.10, 0.03}}});
}

Place place_3d(const std::string& name) {
  return place_of(name, {0.11, 0.40, 0.05, 0.03},
                  {{"Cmd3DSoukan", {0.11, 0.41, 0.05, 0.03}},
                   {"Cmd3Dikei", {0.12, 0.40, 0.05, 0.03}},
                   {"Cmd3dDoukei", {0.11, 0.40, 0.08, 0.03}},
                   {"Cmd3Dsc", {0.11, 0.20, 0.05, 0.03}}});
}

// Frame6 and frmkaku take the usual place.
Place frame_place(const std::string& name) {
  return place_of(name, {0.01, 0.44, 0.13, 0.10},
                  {{"Frame2", {0.01, 0.30, 0.15, 0.10}},
                   {"Frame7", {0.01, 0.45, 0.15, 0.13}},
                   {"Frame1", {0.01, 0.63, 0.15, 0.13}},
                   {"Frame5", {0.01, 0.44, 0.13, 0.12}}});
}

void place(Control* c, const Place& p, double w, double h) {
  c->Move(static_cast<int>(std::lround(p.a * w)), static_cast<int>(std::lround(p.b * h)),
          static_cast<int>(std::lround(p.c * w)), static_cast<int>(std::lround(p.d * h)));
}

Form4Shower& form4_shower() {
  static Form4Shower show = Form4ShowModal;
  return show;
}

FontSpec point_font(double pt, int weight = 400) {
  return PointFont("ＭＳ Ｐゴシック", pt, weight);
}

// Runs a kind's check, as its OK and 3D buttons do; false for a kind that has no check.
bool run_check(Form1& f, Form2& d, const TenkaiKind& row) {
  if (row.check == nullptr) return false;
  row.check(f, d);
  return true;
}

std::unique_ptr<Form2Window> make_window(Form1& f, Form2& d) {
  auto w = std::make_unique<Form2Window>();
  Form& form = w->form;
  form.BorderStyle = 2;
  form.StartUpPosition = 0;
  form.SetCaption("展開");
  form.Move(0, 0, 15330 / 15, 12720 / 15);
  for (int n = 1; n <= kBoxCount; ++n) {
    w->lbl[n] = &AddCaptioned<Label>(form, kRows[n].label, kRows[n].caption);
    w->box[n] = &form.Add<TextBox>(kRows[n].box);
    w->box[n]->SetText(kRows[n].text);
    w->box[n]->InputMethodOff = true;
    w->box[n]->SetTabIndex(n);
  }
  w->Txtsd = w->box[kBoxSD], w->txtd = w->box[kBoxD], w->txth = w->box[kBoxH];
  w->txtu1 = w->box[kBoxU1], w->txtu2 = w->box[kBoxU2], w->txts1 = w->box[kBoxS1];
  w->txts2 = w->box[kBoxS2], w->TXTBUN = w->box[kBoxBun], w->TxtT = w->box[kBoxT];
  w->txtet = w->box[kBoxEt], w->txtr1 = w->box[kBoxR1];
  w->lblsd = w->lbl[kBoxSD], w->lbld = w->lbl[kBoxD], w->lblh = w->lbl[kBoxH];
  w->LBLT = w->lbl[kBoxT];

  auto add_ok = [&](const char* name, const char* caption, const TenkaiKind* row) {
    if (w->ok_buttons.count(name)) return;
    CommandButton& b = AddCaptioned<CommandButton>(form, name, caption);
    w->ok_buttons[name] = &b;
    if (row == nullptr) return;  // the two buttons no set-up shows
    b.Click = [&f, &d, row] {
      if (run_check(f, d, *row) && f.TenkaiOK != StoredFlag::Off) Form2Unload(f, d);
    };
  };
  for (const TenkaiKind& row : TenkaiKinds()) {
    add_ok(row.ok, row.ok_caption, &row);
    if (row.button_3d == nullptr) continue;
    CommandButton& b = AddCaptioned<CommandButton>(form, row.button_3d, row.caption_3d);
    w->buttons_3d[row.button_3d] = &b;
    const TenkaiKind* r = &row;
    b.Click = [&f, &d, r] {
      if (!run_check(f, d, *r) || f.TenkaiOK != StoredFlag::On) return;
      if (r->haba_3d) f.Rittai3DHaba = r->haba_3d(f);
      form4_shower()(f);
    };
  }
  add_ok("cmdensuiana2", "円錐穴展開", nullptr);
  add_ok("cmdensuiana", "円錐穴", nullptr);

  for (const FrameRow& row : frame_rows()) {
    Frame& fr = AddCaptioned<Frame>(form, row.name, row.caption);
    w->frames[row.name] = &fr;
    AddOptionColumn(form, fr, row.options, 18, 190, 0, w->options);
  }

  w->Cmdcan = &AddCaptioned<CommandButton>(form, "Cmdcan", "戻る");
  w->Cmdcan->SetFont(point_font(15.75));
  w->Cmdcan->Click = [&f, &d] {
    f.TenkaiSyurui = TenkaiSyurui::None;
    Form2Unload(f, d);
  };

  w->pct1 = &form.Add<PictureBox>("pct1");
  w->pct1->SetBackColor(0x000000);
  w->pct1->MouseDown = [&f](int, int, float x, float) {
    if (f.ui) f.ui->MsgBox(FormatSingle(x), kMbOkOnly);
  };

  w->Lblstatus = &form.Add<Label>("Lblstatus");
  w->Lblstatus->Move(120 / 15, 0, 1095 / 15, 255 / 15);

  w->mnuview = &AddCaptioned<Menu>(form, "mnuview", "表示(&V)");
  w->mnuview->Click = [&f, &d] { mnuview_Click(f, d); };
  for (const TenkaiKind& row : TenkaiKinds()) {
    if (w->menu_items.count(row.menu)) continue;
    Menu& m = AddCaptioned<Menu>(form, row.menu, row.menu_caption);
    m.SetParentMenu(w->mnuview);
    w->menu_items[row.menu] = &m;
    const TenkaiKind* r = &row;
    m.Click = [&f, &d, r] {
      if (!r->setup) return;  // a kind without a set-up keeps the page as it stands
      if (d.w->Lblstatus->Caption() == kKindHint) d.w->Lblstatus->SetCaption("");
      r->setup(f, d);
    };
  }

  form.KeyDown = [&f, &d](int& key, int) { Form2_KeyDown(f, d, key); };
  return w;
}

}  // namespace

CommandButton* Form2Window::ok(const std::string& name) const {
  auto it = ok_buttons.find(name);
  return it == ok_buttons.end() ? nullptr : it->second;
}

OptionButton* Form2Window::option(const std::string& name) const {
  auto it = options.find(name);
  return it == options.end() ? nullptr : it->second;
}

Form4Shower ReplaceForm4Shower(Form4Shower show) {
  Form4Shower old = form4_shower();
  form4_shower() = show;
  return old;
}

Form2& TenkaiDialog(Form1& f) {
  if (!f.Form2Dialog) {
    f.Form2Dialog =
        std::unique_ptr<Form2, void (*)(Form2*)>(new Form2(), [](Form2* p) { delete p; });
  }
  return *f.Form2Dialog;
}

void Form2_Load(Form1& f, Form2& d) {
  // Nothing in the load may stop the dialog from opening.
  try {
    d.w->form.KeyPreview = true;
    const ScreenMetrics s = f.ui ? f.ui->Screen() : ScreenMetrics{};
    d.GamenHiritu = s.width > 0 ? static_cast<float>(s.height) / static_cast<float>(s.width) : 0;
    d.sketch.SetumeiHaba = 1500;
  } catch (const RuntimeError&) {
  }
}

void Form2_Resize(Form1& f, Form2& d) {
  if (!d.w) return;
  Form& form = d.w->form;
  // A minimised or maximised window keeps its size; the layout runs again on restore.
  if (form.WindowState() != 0) return;
  const ScreenMetrics s = f.ui ? f.ui->Screen() : ScreenMetrics{};
  const int width = static_cast<int>(std::lround(0.8 * s.width));
  const bool reported = form.Resize && d.chrome_height >= 0;
  int height = reported ? form.ScaleHeight() + d.chrome_height : form.Height();
  if (form.Width() != width || height != form.Height())
    form.Move(form.Left(), form.Top(), width, height);
  const double w = form.Width();
  const double h = form.Height();

  PictureBox* pct = d.w->pct1;
  const int pw = static_cast<int>(std::lround(0.78 * w));
  const int ph = static_cast<int>(std::lround(d.GamenHiritu * pw));
  pct->Move(static_cast<int>(std::lround(0.21 * w)), static_cast<int>(std::lround(0.01 * w)), pw,
            ph);
  SetumeiScale(pct->surface(), d.sketch.SetumeiHaba, 1, d.GamenHiritu);

  // Each label has the room up to its box: the captions ("SD 円錐小径", "円錐中心角始角") are
  // wider than a half of it in the Japanese fonts.
  for (int n = 1; n <= kBoxCount; ++n) {
    place(d.w->lbl[n], {0.01, 0.02 * n, 0.10, 0.02}, w, h);
    place(d.w->box[n], {0.12, 0.02 * n, 0.08, 0.02}, w, h);
  }
  place(d.w->Cmdcan, {0.01, 0.80, 0.07, 0.05}, w, h);
  for (auto& [name, b] : d.w->ok_buttons) place(b, ok_place(name), w, h);
  for (auto& [name, b] : d.w->buttons_3d) place(b, place_3d(name), w, h);
  for (auto& [name, fr] : d.w->frames) {
    if (name == "Frame3" || name == "Frame4") {
      fr->SetVisible(false);  // hidden for good
      continue;
    }
    place(fr, frame_place(name), w, h);
  }
  f.TenkaiOK = 0;
  TenkaiHihyouji(d);
  form.SetCaption("展開");
  // The status line keeps its corner; it is as wide as the column of boxes, for the hint.
  d.w->Lblstatus->Move(120 / 15, 0, std::max(1095 / 15, static_cast<int>(std::lround(0.20 * w))),
                       255 / 15);
  d.w->Lblstatus->SetCaption(kKindHint);
}

void TenkaiHihyouji(Form2& d) {
  if (!d.w) return;
  for (int n = 1; n <= kBoxCount; ++n) {
    d.w->lbl[n]->SetVisible(false);
    d.w->box[n]->SetVisible(false);
  }
  for (auto& [name, b] : d.w->ok_buttons) b->SetVisible(false);
  for (auto& [name, b] : d.w->buttons_3d) b->SetVisible(false);
  for (auto& [name, fr] : d.w->frames) fr->SetVisible(false);
}

void mnuview_Click(Form1&, Form2& d) {
  SetumeiMenuClear(d.w->pct1->surface(), d.sketch);
  TenkaiHihyouji(d);
}

void Form2_KeyDown(Form1&, Form2& d, int key_code) {
  if (key_code == kKeyUp) {
    d.BoxFocusNo = d.BoxFocusNo <= 1 ? kBoxCount : d.BoxFocusNo - 1;
    BoxFocusIdou(d);
  } else if (key_code == kKeyDown) {
    d.BoxFocusNo = d.BoxFocusNo >= kBoxCount ? 1 : d.BoxFocusNo + 1;
    BoxFocusIdou(d);
  }
}

void Form2Unload(Form1&, Form2& d) {
  // Hiding ends the modal wait; the window itself is unloaded once that wait has returned, so
  // that no handler of the window outlives it.
  d.w->form.SetVisible(false);
}

void ShowTenkaiBox(Form2& d, int n, const std::string& caption) {
  d.w->lbl[n]->SetCaption(caption);
  d.w->lbl[n]->SetVisible(true);
  d.w->box[n]->SetVisible(true);
}

void TenkaiDialogShow(Form1& f) {
  if (f.ui == nullptr) return;
  Form2& d = TenkaiDialog(f);
  d.w.reset();
  d.w = make_window(f, d);
  WireTenkaiBoxes(f, d);
  d.chrome_height = -1;
  Form& form = d.w->form;
  Form2_Load(f, d);
  // The first display lays the window out; the size the host then reports sets the height of
  // its title and menu bar, so that later layouts keep the height the user gave it.
  Form2_Resize(f, d);
  const ScreenMetrics s = f.ui->Screen();
  form.Move((s.width - form.Width()) / 2, std::max(0, (s.height - form.Height()) / 2), form.Width(),
            form.Height());
  form.Resize = [&f, &d] {
    Form& fm = d.w->form;
    if (d.chrome_height < 0 && fm.WindowState() == 0)
      d.chrome_height = std::max(0, fm.Height() - fm.ScaleHeight());
    Form2_Resize(f, d);
  };
  ShowModalThenUnload(*f.ui, form);
}

}  // namespace vn
