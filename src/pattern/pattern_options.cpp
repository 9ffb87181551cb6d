// The option buttons of the flange and the stop plate: each prepares the input rows for the kind
// of the next row of holes, square holes or scribe marks. The seven differ only in their tables.
// And the wiring of those figures' menu items and buttons.
#include <array>
#include <string>

#include "base/numeric.h"
#include "pattern/figure_entries.h"
#include "pattern/form3.h"
#include "pattern/plate_figures.h"
#include "state/form1.h"

namespace vn {

namespace {

enum class Vis { Keep, Show, Hide };
// What a row's box gets: nothing, an empty text, the A box's text, "0", half of A or its
// negative.
enum class Fill { None, Empty, FromA, Zero, HalfA, MinusHalfA };

struct RowSetting {
  Vis vis = Vis::Keep;
  const char* caption = nullptr;
  Fill fill = Fill::None;
};

// The input rows in the order the handlers visit them.
enum Row { A, B, D, K, S, C, F, E, X, Y, M, KakuR, kRows };

struct OptionTable {
  const char* finish;  // the figure's finishing button and its "入力続" button
  const char* more;
  Vis finish_vis;
  std::array<RowSetting, kRows> rows;
  double kind;  // the kind of the next row (PatSubShurui), kKeepRowKind leaves it
};

constexpr double kKeepRowKind = -1;

constexpr RowSetting keep{};
constexpr RowSetting show{Vis::Show};
constexpr RowSetting hide{Vis::Hide};
constexpr RowSetting shown(const char* caption, Fill fill = Fill::None) {
  return {Vis::Show, caption, fill};
}

const OptionTable kOptfnon{"cmdfranji",
                           "cmdfranjie",
                           Vis::Hide,
                           {show, show, hide, hide, keep, hide, keep, hide, hide, hide, show, keep},
                           kKeepRowKind};
const OptionTable kOptfana{
    "cmdfranji",
    "cmdfranjie",
    Vis::Show,
    {shown("A外径"), shown("B内径"), shown("穴のP.C.D.", Fill::Empty), shown("K穴の径"), keep,
     shown("穴の数"), keep, shown("初穴の角度"), hide, hide, show, keep},
    PatSubShurui::Hole};
const OptionTable kOptfkegaki{"cmdfranji",
                              "cmdfranjie",
                              Vis::Show,
                              {show,
                               show,
                               hide,
                               shown("けがきの長さ", Fill::FromA),
                               keep,
                               {Vis::Hide, "横の穴数"},
                               hide,
                               shown("けがきの傾き", Fill::Zero),
                               shown("ケガキ中心ｘ座標", Fill::HalfA),
                               shown("ケガキ中心Y座標", Fill::MinusHalfA),
                               show,
                               keep},
                              PatSubShurui::Scribe};

const OptionTable kOptnon{"cmdmawari",
                          "cmdmawarie",
                          Vis::Show,
                          {show, show, hide, hide, hide, hide, hide, hide, hide, hide, hide, hide},
                          PatSubShurui::None};
const OptionTable kOptana{
    "cmdmawari",
    "cmdmawarie",
    Vis::Show,
    {show, show, shown("Dのピッチ"), shown("K穴の長"), shown("S穴の長"), shown("横の穴数"),
     shown("縦の穴数"), shown("Eのピッチ"), shown("ｘ座標"), shown("Y座標"), show, hide},
    PatSubShurui::Hole};
const OptionTable kOptkaku{"cmdmawari",
                           "cmdmawarie",
                           Vis::Show,
                           {show, show, shown("Dのピッチ", Fill::Empty), shown("角穴の長k"),
                            shown("角穴の長s"), shown("横の角穴数"), shown("縦の角穴数"),
                            shown("Eのピッチ"), shown("ｘ座標"), shown("Y座標"), show, show},
                           PatSubShurui::Square};
const OptionTable kOptkegaki{
    "cmdmawari",
    "cmdmawarie",
    Vis::Show,
    {show, show, shown("Dのピッチ", Fill::Empty), shown("けがき長K"), shown("けがき長S"),
     shown("横けがき数"), shown("縦けがき数"), shown("Eのピッチ"), shown("けがき始点X"),
     shown("ケガキ始点Y"), show, hide},
    PatSubShurui::Scribe};

struct RowControls {
  Label* label;
  TextBox* box;
};

RowControls row_controls(Form3Window& w, int row) {
  static constexpr std::array<std::pair<const char*, const char*>, kRows> kNames{{
      {"lbla", "texta"},
      {"lblb", "textb"},
      {"lbld", "textd"},
      {"lblk", "textk"},
      {"lbls", "texts"},
      {nullptr, nullptr},  // the first C row
      {nullptr, nullptr},  // the first F row
      {"lble", "texte"},
      {"lblx", "Textx"},
      {"lbly", "Texty"},
      {"lblm", "Textm"},
      {"lblkakur", "textkakur"},
  }};
  if (row == C) return {w.lblc1, w.textc1};
  if (row == F) return {w.lblf1, w.textf1};
  const auto& [label, box] = kNames[static_cast<std::size_t>(row)];
  return {w.labels.at(label), w.boxes.at(box)};
}

// A number as the boxes show it; a negative zero is shown as 0.
std::string plain_number(double v) { return FormatGeneral(v + 0.0); }

void apply(Form1& f, Form3& d, const OptionTable& t) {
  PatTrapped(f, [&] {
    Form3Window& w = *d.w;
    w.figure_buttons.at(t.finish)->SetVisible(t.finish_vis == Vis::Show);
    w.figure_buttons.at(t.more)->SetVisible(true);
    for (int row = 0; row < kRows; ++row) {
      const RowSetting& s = t.rows[static_cast<std::size_t>(row)];
      if (s.vis == Vis::Keep) continue;
      const RowControls c = row_controls(w, row);
      c.label->SetVisible(s.vis == Vis::Show);
      c.box->SetVisible(s.vis == Vis::Show);
      // Read at this moment: a row filled before this one may have changed it.
      const std::string a_text = w.boxes.at("texta")->Text();
      const double v = LeadingNumber(a_text);
      switch (s.fill) {
        case Fill::None: break;
        case Fill::Empty: c.box->SetText(""); break;
        case Fill::FromA: c.box->SetText(a_text); break;
        case Fill::Zero: c.box->SetText("0"); break;
        case Fill::HalfA: c.box->SetText(plain_number(v / 2)); break;
        case Fill::MinusHalfA: c.box->SetText(plain_number(-v / 2)); break;
      }
      if (s.caption) c.label->SetCaption(s.caption);
    }
    if (t.kind != kKeepRowKind) d.SubShuruiSentaku = t.kind;
    w.boxes.at("texta")->SetFocus();
  });
}

}  // namespace

void optfnon_Click(Form1& f, Form3& d) { apply(f, d, kOptfnon); }
void optfana_Click(Form1& f, Form3& d) { apply(f, d, kOptfana); }
void optfkegaki_Click(Form1& f, Form3& d) { apply(f, d, kOptfkegaki); }
void optnon_Click(Form1& f, Form3& d) { apply(f, d, kOptnon); }
void optana_Click(Form1& f, Form3& d) { apply(f, d, kOptana); }
void Optkaku_Click(Form1& f, Form3& d) { apply(f, d, kOptkaku); }
void optkegaki_Click(Form1& f, Form3& d) { apply(f, d, kOptkegaki); }

void PatternPlatesWire(Form1& f, Form3& d) {
  Form3Window& w = *d.w;
  using FigureStep = void (*)(Form1&, Form3&);
  const std::pair<const char*, FigureStep> options[] = {
      {"optfnon", optfnon_Click},     {"optfana", optfana_Click}, {"optfkegaki", optfkegaki_Click},
      {"optnon", optnon_Click},       {"optana", optana_Click},   {"Optkaku", Optkaku_Click},
      {"optkegaki", optkegaki_Click},
  };
  for (const auto& [name, handler] : options) {
    FigureStep h = handler;
    w.options.at(name)->Click = [&f, &d, h] { h(f, d); };
  }
  const std::pair<const char*, FigureStep> menus[] = {
      {"mnufranji", mnufranji_Click},
      {"mnumawari", mnumawari_Click},
      {"mnurkata", mnurkata_Click},
      {"mnurkata2", mnurkata2_Click},
  };
  for (const auto& [name, handler] : menus) {
    FigureStep h = handler;
    w.menu_items.at(name)->Click = [&f, &d, h] { h(f, d); };
  }
  const std::pair<const char*, FigureStep> buttons[] = {
      {"cmdfranjie", cmdfranjie_Click}, {"cmdfranji", cmdfranji_Click},
      {"cmdmawarie", cmdmawarie_Click}, {"cmdmawari", cmdmawari_Click},
      {"cmdkkata", cmdkkata_Click},     {"cmdrkata2", cmdrkata2_Click},
  };
  for (const auto& [name, handler] : buttons) {
    FigureStep h = handler;
    w.figure_buttons.at(name)->Click = [&f, &d, h] { h(f, d); };
  }
}

}  // namespace vn
