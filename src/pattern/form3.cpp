// The pattern-parts dialog's window: its controls and their design places, the load and layout
// steps, the routines that hide the inputs and show the NC output controls, the figure menu's
// clearing, the preview keys, Enter as Tab, and the two closing buttons.
#include "pattern/form3.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/runtime_error.h"
#include "base/scoped_set.h"
#include "base/stored_flag.h"
#include "pattern/pattern_dialog.h"
#include "pattern/jig_washer_ring.h"
#include "pattern/pattern_figures.h"
#include "pattern/pattern_render.h"
#include "pattern/plate_figures.h"
#include "platform/captioned.h"
#include "platform/dialog_units.h"
#include "platform/error_trap.h"
#include "platform/option_column.h"
#include "platform/ui.h"
#include "state/cleared_codes.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kFont = "ＭＳ Ｐゴシック";

int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// A label and its box of the first input column: names, caption, label left, box left, top.
struct InputRow {
  const char* label;
  const char* box;
  const char* caption;
  int label_left, box_left, top;
};
constexpr InputRow kInputRows[] = {
    {"lblm", "Textm", "種類の数", 240, 1320, 0},
    {"lbln", "textn", "切込数", 240, 1200, 360},
    {"lbla", "texta", "Aの長さ", 240, 1200, 720},
    {"lblb", "textb", "Bの長さ", 240, 1200, 1080},
    {"lbld", "textd", "Dの長さ", 240, 1200, 1440},
    {"lble", "texte", "Eのピッチ", 240, 1200, 1800},
    {"lblk", "textk", "K面取り", 240, 1200, 2280},
    {"lbls", "texts", "S面取り", 240, 1200, 2640},
    {"lblx", "Textx", "Xの長さ", 120, 1560, 3120},
    {"lbly", "Texty", "Yの長さ", 120, 1560, 3480},
    {"lblkakur", "textkakur", "角穴のR", 120, 1320, 3840},
    {"lblkegaki", "textkegaki", "内径ケガキ幅", 120, 1290, 4200},
};

struct ButtonRow {
  const char* name;
  const char* caption;
  int left, top;
};
constexpr ButtonRow kFigureButtons[] = {
    {"cmdkkata", "R型作図(&k)", 240, 4800},      {"cmdrkata2", "R型R止あり(&J)", 240, 5400},
    {"cmdmawari", "終(続の後押す)", 240, 6120},  {"cmdmawarie", "入力続", 240, 6720},
    {"cmdsim", "シム図形描く(&Z)", 240, 7320},   {"CMDPIPEJIG", "パイプ冶具", 240, 7800},
    {"cmdshim2", "シム２", 240, 8400},           {"cmdkikuzagane", "菊座金入力END", 240, 9000},
    {"cmdfranji", "終(続の後押す)", 1800, 6120}, {"cmden", "終", 1785, 6840},
    {"cmdfranjie", "入力続", 1800, 7560},
};

struct MenuRow {
  const char* name;
  const char* caption;
};
constexpr MenuRow kMenuItems[] = {
    {"mnushim", "シム(&s)"},           {"mnurkata", "R型(&k)"},
    {"mnurkata2", "R型（R止付)(&R)"},  {"mnumawari", "回りとめ(&M)"},
    {"mnufranji", "フランジ(&F)"},     {"mnuen", "分割円(&E)"},
    {"menukikuzagane", "菊座金(&z)"},  {"menushim2", "シム2(&T)"},
    {"menujig", "パイプ受け字具(&P)"},
};

struct FrameRow {
  const char* name;
  const char* caption;
  int left, top, width, height;
  std::vector<std::pair<const char*, const char*>> options;
  int selected;  // -1 none
};
const std::vector<FrameRow>& frame_rows() {
  static const std::vector<FrameRow> k = {
      {"Frame1",
       "回りとめ",
       240,
       4305,
       1695,
       1695,
       {{"optnon", "外周加工のみ"},
        {"optana", "穴サブ"},
        {"Optkaku", "角穴"},
        {"optkegaki", "ケガキサブ"}},
       -1},
      {"Frame2",
       "フランジ",
       960,
       4560,
       1935,
       1335,
       {{"optfnon", "穴なし外周のみ"}, {"optfana", "穴サブ"}, {"optfkegaki", "ケガキサブ"}},
       -1},
      {"Frame3",
       "加工条件",
       12000,
       960,
       1215,
       1215,
       {{"opt1", "薄板"}, {"opt2", "厚板"}, {"opt3", "ケガキ"}},
       1},
      {"Frame4", "NC", 13320, 1080, 1095, 855, {{"opt4", "M30"}, {"opt5", "M99"}}, 0},
  };
  return k;
}

template <class T>
T& add(Form& form, const char* name, int left, int top, int width, int height, int index = -1) {
  T& c = form.Add<T>(name, index);
  c.Move(px(left), px(top), px(width), px(height));
  return c;
}

void trapped(Form1& f, const std::function<void()>& step) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), step);
}

// The next control in tab order that can take the focus, after the one that has it.
Control* next_in_tab_order(Form& form) {
  std::vector<Control*> order;
  for (const auto& c : form.Controls()) {
    if (!c->CanFocus() || !c->Visible() || !c->Enabled() || !c->TabStop()) continue;
    if (c->Container() && !c->Container()->Visible()) continue;
    order.push_back(c.get());
  }
  if (order.empty()) return nullptr;
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  auto it = std::find(order.begin(), order.end(), form.ActiveControl());
  if (it == order.end() || ++it == order.end()) return order.front();
  return *it;
}

std::unique_ptr<Form3Window> make_window(Form1& f, Form3& d) {
  auto w = std::make_unique<Form3Window>();
  Form& form = w->form;
  form.SetCaption("パターン図形Ｎｃ");
  form.StartUpPosition = 0;
  form.Move(px(225), px(870), px(14715), px(10950));
  int tab = 0;
  auto box = [&](const char* name, int left, int top, int width, int index = -1) -> TextBox& {
    TextBox& b = add<TextBox>(form, name, left, top, width, 285, index);
    b.SetTabIndex(tab++);
    return b;
  };
  auto label = [&](const char* name, const char* caption, int left, int top, int width,
                   int index = -1) -> Label& {
    Label& l = add<Label>(form, name, left, top, width, 255, index);
    l.SetCaption(caption);
    return l;
  };

  w->mnuview = &AddCaptioned<Menu>(form, "mnuview", "表示(&V)");
  w->mnuview->Click = [&f, &d] { mnuview_Click(f, d); };
  for (const MenuRow& m : kMenuItems) {
    Menu& item = AddCaptioned<Menu>(form, m.name, m.caption);
    item.SetParentMenu(w->mnuview);
    w->menu_items[m.name] = &item;  // each figure wires its own item
  }

  for (const InputRow& r : kInputRows) {
    w->labels[r.label] = &label(r.label, r.caption, r.label_left, r.top, r.box_left - r.label_left);
    TextBox& b = box(r.box, r.box_left, r.top, 975);
    w->boxes[r.box] = &b;
  }
  w->boxes["Textm"]->SetEnabled(false);
  w->boxes["texta"]->SetVisible(false);

  w->lblc1 = &label("lblc1", "Cの長さ", 2520, 0, 960);
  w->textc1 = &box("textc1", 3480, 0, 975);
  w->textc1->SetFont(PointFont(kFont, 12, 700));
  w->lblf1 = &label("lblf1", "Fの長さ", 4560, 0, 960);
  w->textf1 = &box("textf1", 5520, 0, 975);
  w->textf1->SetText("50");
  w->lblr1 = &label("lblr1", "Rの半径", 6840, 0, 960);
  w->textr1 = &box("textr1", 7800, 0, 975);
  w->textr1->SetText("10");
  for (int i = 0; i < 10; ++i) {
    const int top = 240 + 240 * i;
    w->lblc[i] = &label("lblc", "Cの長さ", 2520, top, 960, i);
    w->textc[i] = &box("textc", 3480, top, 975, i);
    w->textc[i]->SetText("50");
    if (i == 0) w->textc[i]->SetFont(PointFont(kFont, 9.75));
    w->lblf[i] = &label("lblf", "Fの長さ", 4560, top, 960, i);
    w->textf[i] = &box("textf", 5520, top, 975, i);
    w->textf[i]->SetText("50");
    if (i > 0) w->textf[i]->SetFont(PointFont(kFont, 11.25, 700));
    w->lblr[i] = &label("lblr", "Label1", 6840, top, 960, i);
    w->Textr[i] = &box("Textr", 7800, top, 975, i);
    w->Textr[i]->SetText("10");
    w->Textr[i]->SetFont(PointFont(kFont, 11.25, 700));
  }
  for (int i = 0; i < 4; ++i) {
    w->Check1[i] = &add<CheckBox>(form, "Check1", 9000, 240 + 240 * i, 855, 255, i);
    w->Check1[i]->SetCaption("面取り");
    w->Check1[i]->SetTabIndex(tab++);
  }

  for (const ButtonRow& r : kFigureButtons) {
    CommandButton& b = add<CommandButton>(form, r.name, r.left, r.top, 1455, 495);
    b.SetCaption(r.caption);
    b.SetTabIndex(tab++);
    w->figure_buttons[r.name] = &b;  // each figure wires its own button
  }

  for (const FrameRow& r : frame_rows()) {
    Frame& fr = add<Frame>(form, r.name, r.left, r.top, r.width, r.height);
    fr.SetCaption(r.caption);
    w->frames[r.name] = &fr;
    AddOptionColumn(form, fr, r.options, 16, px(r.width) - 16, r.selected, w->options, &tab);
  }

  w->Lblfail = &label("Lblfail", "三菱NC用ファイル名", 10020, 330, 2325);
  w->Textfile = &box("Textfile", 10005, 630, 2325);
  w->Textfile->SetHeight(px(375));
  w->Textfile->SetFont(PointFont(kFont, 18));
  w->Textfile->GotFocus = [&d] { d.PatEnterFlag = PatEnterFlag::None; };
  w->Textfile->LostFocus = [&f, &d] {
    // Only Enter saves: leaving the box by Tab or a click does not.
    if (d.PatEnterFlag == PatEnterFlag::Pressed) {
      try {
        PatNcHozon(f, d);
      } catch (const RuntimeError&) {
      }
    }
    d.PatEnterFlag = PatEnterFlag::None;
  };
  w->LblNcNone = &label("LblNcNone", "", 12500, 0, 2200);
  w->LblNcNone->SetVisible(false);

  w->CmdReturn = &add<CommandButton>(form, "CmdReturn", 9885, 1425, 1650, 465);
  w->CmdReturn->SetCaption("戻る(描画無)");
  w->CmdReturn->SetFont(PointFont(kFont, 11.25));
  w->CmdReturn->SetTabIndex(tab++);
  w->CmdReturn->Click = [&f, &d] {
    f.PatSyugamen = 0;
    Form3Unload(f, d);
  };
  w->CmdNcDraw = &add<CommandButton>(form, "CmdNcDraw", 9870, 1860, 1650, 465);
  w->CmdNcDraw->SetCaption("主画面描画");
  w->CmdNcDraw->SetFont(PointFont(kFont, 11.25));
  w->CmdNcDraw->SetTabIndex(tab++);
  w->CmdNcDraw->Click = [&f, &d] {
    f.PatSyugamen = StoredFlag::On;
    Form3Unload(f, d);
  };

  w->pct1 = &add<PictureBox>(form, "pct1", 4800, 5160, 2295, 1695);
  w->pct1->SetBackColor(0x000000);
  w->pct1->SetForeColor(0xFFFFFF);
  Surface& s = w->pct1->surface();
  s.SetAutoRedraw(true);
  s.SetForeColor(0xFFFFFF);
  FontSpec font = PointFont(kFont, 12, 700);
  font.italic = true;
  s.SetFont(font);
  w->pct1->SetFont(font);

  w->Label1 = &label("Label1", "[D]-縮小、[U]-拡大、[↓←↑→]-移動", 11400, 2640, 3015);

  form.KeyDown = [&f, &d](int& key, int) { Form3_KeyDown(f, d, key); };
  form.KeyPress = [&f, &d](int& key_ascii) { Form3_KeyPress(f, d, key_ascii); };
  return w;
}

void hide(std::initializer_list<Control*> cs) {
  for (Control* c : cs)
    if (c) c->SetVisible(false);
}

}  // namespace

namespace {
Form3* g_open = nullptr;
}  // namespace

Form3* PatternDialogOpen() { return g_open; }

void Form3_Load(Form1& f, Form3& d) {
  trapped(f, [&] {
    d.w->form.KeyPreview = true;
    NyuuryokuHihyouji(d);
    d.PatZukeiAri = 0;
  });
}

void Form3_Layout(Form1& f, Form3& d, double w, double h) {
  trapped(f, [&] {
    d.PatGamenHaba = 1500;
    PreviewPlace& p = d.preview;
    p.width = w * 0.8;
    p.height = h * 0.7;
    p.left = (w - p.width) / 0.9;
    p.top = (h - p.height) * 0.8;
    PictureBox* pct = d.w->pct1;
    pct->Move(px(p.left), px(p.top), px(p.width), px(p.height));
    // The ratio of the new inner size; the scale set below is not read back, so that every
    // layout gets a positive ratio and y keeps pointing up.
    d.PatGamenHi = static_cast<float>(p.height / p.width);
    Surface& s = pct->surface();
    s.SetScaleWidth(d.PatGamenHaba);
    s.SetScaleHeight(-std::floor(static_cast<double>(d.PatGamenHi) * s.ScaleWidth()));
    s.SetScaleLeft(-std::floor(s.ScaleWidth() / 8.0));
    s.SetScaleTop(-std::floor(s.ScaleHeight() / 1.2));
    d.key_help_top = p.top + 0.95 * p.height;
    d.w->Label1->Move(px(100), px(d.key_help_top), d.w->Label1->Width(), d.w->Label1->Height());
    const FontSpec nine = PointFont(kFont, 9);
    d.w->textc1->SetFont(nine);
    for (d.LoopI = 0; d.LoopI <= 9; ++d.LoopI) {
      d.w->Textr[d.LoopI]->SetFont(nine);
      d.w->textf[d.LoopI]->SetFont(nine);
      d.w->textc[d.LoopI]->SetFont(nine);
    }
  });
}

void Form3_Resize(Form1& f, Form3& d) {
  if (!d.w || d.w->form.WindowState() != 0) return;
  Form3_Layout(f, d, d.w->form.Width() * 15.0, d.w->form.Height() * 15.0);
}

void NyuuryokuHihyouji(Form3& d) {
  Form3Window& w = *d.w;
  auto lb = [&](const char* n) -> Control* { return w.labels[n]; };
  auto bx = [&](const char* n) -> Control* { return w.boxes[n]; };
  auto bt = [&](const char* n) -> Control* { return w.figure_buttons[n]; };
  hide({lb("lbla"),         bx("texta"),        bt("cmdsim"),        lb("lblb"),
        bx("textb"),        bt("cmdkkata"),     lb("lbld"),          bx("textd"),
        bt("cmdrkata2"),    lb("lblk"),         bx("textk"),         bt("cmdmawari"),
        lb("lbls"),         bx("texts"),        bt("cmdmawarie"),    lb("lbln"),
        bx("textn"),        bt("cmdfranji"),    lb("lble"),          bx("texte"),
        bt("cmdfranjie"),   lb("lblx"),         bx("Textx"),         bt("cmden"),
        lb("lbly"),         bx("Texty"),        bt("cmdkikuzagane"), lb("lblm"),
        bx("Textm"),        bt("cmdshim2"),     lb("lblkegaki"),     bx("textkegaki"),
        bt("CMDPIPEJIG"),   lb("lblkakur"),     bx("textkakur"),     w.frames["Frame1"],
        w.frames["Frame2"], w.frames["Frame3"], w.frames["Frame4"]});
  RetuHihyouji(d);
}

void RetuHihyouji(Form3& d) {
  Form3Window& w = *d.w;
  hide({w.lblc1, w.textc1, w.lblf1, w.textf1, w.lblr1, w.textr1});
  for (d.LoopI = 0; d.LoopI <= 9; ++d.LoopI) {
    const int i = d.LoopI;
    hide({w.lblc[i], w.textc[i], w.lblf[i], w.textf[i], w.lblr[i], w.Textr[i]});
  }
  for (d.LoopI = 0; d.LoopI <= 3; ++d.LoopI) {
    const int i = d.LoopI;
    hide({w.Check1[i], w.lblr[i], w.Textr[i]});
  }
}

void NcNyuuryokuHyouji(Form3& d) {
  for (Control* c :
       {static_cast<Control*>(d.w->Textfile), static_cast<Control*>(d.w->Lblfail),
        static_cast<Control*>(d.w->frames["Frame3"]), static_cast<Control*>(d.w->frames["Frame4"])})
    c->SetVisible(true);
}

void mnuview_Click(Form1& f, Form3& d) {
  trapped(f, [&] {
    d.w->pct1->surface().Cls();
    for (d.LoopI = 0; d.LoopI <= 200; ++d.LoopI) {
      const auto i = static_cast<std::size_t>(d.LoopI);
      d.PatX[i] = 0, d.PatY[i] = 0, d.PatHankei[i] = 0, d.PatKaishiKaku[i] = 0;
      d.PatKakudo[i] = 0, d.PatKakouShurui[i] = kPatCut, d.PatIdou[i] = PatIdou::Cut, d.PatSubBangou[i] = 0;
    }
    for (d.LoopI = 0; d.LoopI <= 20; ++d.LoopI) {
      const auto i = static_cast<std::size_t>(d.LoopI);
      d.SubX[i] = 0, d.SubY[i] = 0, d.SubPitchX[i] = 0, d.SubPitchY[i] = 0;
      d.PatSubXNagasa[i] = 0, d.PatSubYNagasa[i] = 0, d.RetuC[i] = 0, d.RetuF[i] = 0;
      d.RetuR[i] = 0, d.SetumeiX1[i] = 0, d.SetumeiY1[i] = 0, d.SetumeiX2[i] = 0;
      d.SetumeiY2[i] = 0;
      d.SetumeiMoji[i].clear();
      d.SetumeiKaku[i] = 0, d.SetumeiHikidasi[i] = 0, d.PatSubKadoR[i] = 0;
      d.PatSubShurui[i] = PatSubShurui::None;
    }
    d.PatSubKazu = 0;
    d.PatKirikomiKazu = 0;
    NyuuryokuHihyouji(d);
  });
}

void PatZukeiRender(Form1& f, Form3& d) {
  draw_figure(f, d, d.w->pct1->surface(), d.PatGamenHaba, d.PatPathKazu, f.ui);
}

void Form3_KeyDown(Form1& f, Form3& d, int key_code) {
  if (d.PatZukeiAri != StoredFlag::On) return;
  trapped(f, [&] {
    switch (key_code) {
      case kKeyUp: d.PatGentenYHi *= 1.2; break;
      case kKeyDown: d.PatGentenYHi /= 1.2; break;
      case kKeyRight: d.PatGentenXHi /= 1.2; break;
      case kKeyLeft: d.PatGentenXHi *= 1.2; break;
      case 'U': d.PatGamenHaba /= 1.2; break;
      case 'D': d.PatGamenHaba *= 1.2; break;
      default: return;  // any other key leaves the view as it is
    }
    PatZukeiRender(f, d);
  });
}

void Form3_KeyPress(Form1&, Form3& d, int& key_ascii) {
  if (key_ascii != kKeyReturn) return;
  d.PatEnterFlag = PatEnterFlag::Pressed;
  key_ascii = 0;
  // As a Tab would: the focus moves to the next control in tab order; its focus events run
  // after this key's handlers.
  if (Control* next = next_in_tab_order(d.w->form)) d.w->form.SetFocus(*next);
}

void Form3Unload(Form1&, Form3& d) {
  // Hiding ends the modal wait; the window itself is unloaded once that wait has returned, so
  // that no handler of the window outlives it.
  d.w->form.SetVisible(false);
}

void PatternDialogShow(Form1& f) {
  if (f.ui == nullptr) return;
  // The tables are large: made on the heap, and only while the dialog is open.
  auto dialog = std::make_unique<Form3>();
  Form3& d = *dialog;
  d.w = make_window(f, d);
  PatternInputsWire(f, d);
  d.w->menu_items["mnushim"]->Click = [&f, &d] { mnushim_Click(f, d); };
  d.w->figure_buttons["cmdsim"]->Click = [&f, &d] { cmdsim_Click(f, d); };
  d.w->menu_items["menushim2"]->Click = [&f, &d] { menushim2_Click(f, d); };
  d.w->figure_buttons["cmdshim2"]->Click = [&f, &d] { cmdshim2_Click(f, d); };
  PatternPlatesWire(f, d);
  JigWasherRingWire(f, d);
  Form& form = d.w->form;
  Form3_Load(f, d);
  Form3_Resize(f, d);
  form.Resize = [&f, &d] { Form3_Resize(f, d); };
  const ScopedSet open(g_open, &d, nullptr);
  ShowModalThenUnload(*f.ui, form);
}

}  // namespace vn
