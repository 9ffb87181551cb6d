// The bill of materials' window and its run.
#include "bom/bill_of_materials_window.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "bom/bill_of_materials.h"
#include "bom/steel_lists.h"
#include "platform/captioned.h"
#include "platform/twips_layout.h"
#include "nest/material_records.h"
#include "platform/dialog_units.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "state/kinds.h"

namespace vn {

std::string ZaiSakuseiBi, ZaiKoujiBangou, ZaiZuban, ZaiMeisyou, ZaiMeisyou2, ZaiSeisakuSuu,
    ZaiNouki, ZaiChuui;
std::uint8_t ZaiPageNo = 0;
std::uint8_t ZairyouHyouSiki = 0;
std::int16_t ZaiZuKaku = 0;
std::int16_t ZaiListSakusei = 0;

namespace {

constexpr const char* kFontName = "ＭＳ Ｐゴシック";

const char* const kInstructions[] = {
    "　全てグループ解除して、図形を",
    "　-Y座標に置き。黄色線の図形の中に",
    " ",
    "部品番号      　(P)1-1",
    "材質     　　　　(-)SS400",
    "板厚　      　　 (T)(,)9",
    "X　　　　      　 (X)(.)(L)50",
    "Y   　　　　　    (Y)(^)(;)50",
    "数量   　　　    (N)12",
    "条件　　　       (+)伸ばし0.5",
    "発注先　　      (:)北浜鋼材",
    "品名(その他)　(/)六角ボルト",
    "備考　   　　    (*)曲げ内R100",
    "",
    " 文字の前に()内の記号を付けて書き込む事、ただし板厚Tを用いた場合ｘ、ｙの値を書く必要はない。",
    " 部品数は最大188まで",
    "部品番号は数字の他 A,B,C又はあ,い,う(イロハは駄目)",
    "鋼材リスト作成は板厚欄に文字。ｘ欄に数値を書くこと。",
    "部品リスト作成はは板厚欄に文字。ｘ欄に文字を書くこと。",
};

std::string instruction_text() {
  std::string s;
  for (const char* line : kInstructions) {
    if (line != kInstructions[0]) s += "\r\n";
    s += line;
  }
  return s;
}

// Today as the short date the bill is headed with.
std::string short_date_today() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return buf;
}

TextBox* FormzaiRyo::*const kHeaderBoxes[] = {
    &FormzaiRyo::TextD,     &FormzaiRyo::TextNO,   &FormzaiRyo::TextZUBAN, &FormzaiRyo::TextNAME,
    &FormzaiRyo::TextName2, &FormzaiRyo::TextKAZU, &FormzaiRyo::TextNOKI,  &FormzaiRyo::TextC,
};
std::string* const kHeaderTexts[] = {&ZaiSakuseiBi, &ZaiKoujiBangou, &ZaiZuban, &ZaiMeisyou,
                                     &ZaiMeisyou2,  &ZaiSeisakuSuu,  &ZaiNouki, &ZaiChuui};

void ZaiTextFocus(FormzaiRyo& w, TextBox& box) {
  if (!box.Visible()) return;
  w.form.SetFocus(box);
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
}

void ZaiHyoudaiSet(FormzaiRyo& w) {
  for (std::size_t i = 0; i < 8; ++i) *kHeaderTexts[i] = (w.*kHeaderBoxes[i])->Text();
  const std::optional<double> p = WholeNumber(w.Textp->Text());
  if (!p) RaiseError(kErrTypeMismatch);
  ZaiPageNo = ToByte(*p);
}

void ZaiHyoudaiHyouji(FormzaiRyo& w) {
  for (std::size_t i = 0; i < 8; ++i) (w.*kHeaderBoxes[i])->SetText(*kHeaderTexts[i]);
  if (ZaiPageNo == 0) ZaiPageNo = 1;
  w.Textp->SetText(std::to_string(ZaiPageNo));
  if (ZairyouHyouSiki == 1) w.Option1->SetValue(true);
  else w.Option2->SetValue(true);
}

void close_window(FormzaiRyo& w) {
  if (w.f.ui != nullptr) w.f.ui->Hide(w.form);
}

}  // namespace

FormzaiRyo::FormzaiRyo(Form1& owner) : DialogWindow(owner, "FormzaiRyo") {
  form.SetCaption("材料表作成");
  form.BorderStyle = 3;
  const char* const labels[7] = {"作 成 日", "工事番号", "図    番", "名    称",
                                 "製 作 数", "納   期",  "注   意"};
  for (int i = 0; i < 7; ++i) {
    Label1[i] = &AddCaptioned<Label>(form, "Label1", i, labels[i]);
  }
  Label2 = &AddCaptioned<Label>(form, "Label2", "名称２");
  const char* const names[8] = {"TextD",     "TextNO",   "TextZUBAN", "TextNAME",
                                "TextName2", "TextKAZU", "TextNOKI",  "TextC"};
  for (std::size_t i = 0; i < 8; ++i) this->*kHeaderBoxes[i] = &form.Add<TextBox>(names[i]);
  Label3 = &AddCaptioned<Label>(form, "Label3", "一枚目のページ番号");
  Textp = &form.Add<TextBox>("Textp");
  Textp->SetText("1");
  Frame1 = &AddCaptioned<Frame>(form, "Frame1", "材料表種類");
  Option1 = &AddCaptioned<OptionButton>(form, "Option1", "ベルカ式");
  Option1->SetContainer(Frame1);
  Option2 = &AddCaptioned<OptionButton>(form, "Option2", "ソラン式");
  Option2->SetContainer(Frame1);
  Frame2 = &AddCaptioned<Frame>(form, "Frame2", "材料表に図を描く");
  OptYes = &form.Add<OptionButton>("OptYes");
  OptNo = &form.Add<OptionButton>("OptNo");
  Frame3 = &AddCaptioned<Frame>(form, "Frame3", "部品・鋼材 リスト作成");
  OptKYes = &form.Add<OptionButton>("OptKYes");
  OptKNo = &form.Add<OptionButton>("OptKNo");
  for (auto [o, fr] : {std::pair{OptYes, Frame2}, std::pair{OptNo, Frame2},
                       std::pair{OptKYes, Frame3}, std::pair{OptKNo, Frame3}})
    o->SetContainer(fr);
  OptYes->SetCaption("Yes");
  OptNo->SetCaption("No");
  OptKYes->SetCaption("Yes");
  OptKNo->SetCaption("No");
  Option2->SetValue(true);
  OptNo->SetValue(true);
  OptKNo->SetValue(true);
  Label4 = &AddCaptioned<Label>(form, "Label4", "鋼材定尺長さ");
  TextL = &form.Add<TextBox>("TextL");
  TextL->SetText("6000");
  CMDGO = &AddCaptioned<CommandButton>(form, "CMDGO", "材料表作成");
  CMDC = &AddCaptioned<CommandButton>(form, "CMDC", "キャンセル");
  lblna = &AddCaptioned<Label>(form, "lblna", "部品数MAX=189");
  Labelcation = &form.Add<Label>("Labelcation");

  // Enter moves round the header boxes and the page number, the key itself passing on.
  TextBox* ring[9] = {TextD,    TextNO,   TextZUBAN, TextNAME, TextName2,
                      TextKAZU, TextNOKI, TextC,     Textp};
  for (int i = 0; i < 9; ++i) {
    TextBox* next = ring[(i + 1) % 9];
    ring[i]->KeyPress = [this, next](int& key) {
      if (key == 13) ZaiTextFocus(*this, *next);
    };
  }
  Option1->Click = [this] {
    if (Option1->Value()) ZairyouHyouSiki = 1;
  };
  Option2->Click = [this] {
    if (Option2->Value()) ZairyouHyouSiki = 2;
  };
  CMDGO->Click = [this] { CMDGO_Click(*this); };
  CMDC->Click = [this] { CMDC_Click(*this); };
}

void Form_Load(FormzaiRyo& w) {
  const ScreenMetrics screen = w.f.ui != nullptr ? w.f.ui->Screen() : ScreenMetrics{};
  const TwipsLayout t{std::max(screen.twips_per_pixel_x, 1), std::max(screen.twips_per_pixel_y, 1)};
  w.form.Move(0, 0, t.x(9870), t.y(9915) - screen.caption_height);
  const int label_top[7] = {300, 660, 1020, 1380, 2070, 2445, 2850};
  const int label_left[7] = {195, 195, 195, 195, 195, 225, 210};
  for (int i = 0; i < 7; ++i) t.place(*w.Label1[i], label_left[i], label_top[i], 960, 240);
  t.place(*w.Label2, 225, 1740, 960, 240);
  const int box_top[8] = {270, 615, 975, 1320, 1680, 2025, 2385, 2730};
  const int box_width[8] = {1500, 1500, 3000, 3000, 3000, 3000, 3000, 4590};
  for (std::size_t i = 0; i < 8; ++i)
    t.place(*(w.*kHeaderBoxes[i]), 1500, box_top[i], box_width[i], 360);
  t.place(*w.Label3, 180, 3285, 1800, 240);
  t.place(*w.Textp, 2055, 3165, 1035, 360);
  t.place(*w.Frame1, 7020, 450, 1695, 1695);
  t.place(*w.Option1, 210, 405, 1320, 360);
  t.place(*w.Option2, 195, 960, 1155, 345);
  t.place(*w.Frame2, 6585, 3210, 2750, 740);
  t.place(*w.OptYes, 120, 285, 1000, 360);
  t.place(*w.OptNo, 1260, 315, 1000, 360);
  t.place(*w.Frame3, 6585, 4275, 2750, 740);
  t.place(*w.OptKYes, 150, 270, 1000, 360);
  t.place(*w.OptKNo, 1260, 345, 1000, 360);
  t.place(*w.Label4, 6840, 5235, 1500, 240);
  t.place(*w.TextL, 6675, 5670, 1530, 540);
  t.place(*w.CMDGO, 7740, 7305, 1560, 800);
  t.place(*w.CMDC, 7740, 8325, 1560, 800);
  t.place(*w.lblna, 6855, 9225, 2055, 480);
  t.place(*w.Labelcation, 60, 4170, 6255, 5250);

  // The window's font, 12 point bold; the header's labels and boxes (but the second name) are
  // regular, the page number's label smaller and the bar length larger.
  const FontSpec bold = PointFont(kFontName, 12, 700), regular = PointFont(kFontName, 12);
  for (const auto& c : w.form.Controls()) c->SetFont(bold);
  for (Label* l : w.Label1) l->SetFont(regular);
  w.Label2->SetFont(regular);
  for (std::size_t i = 0; i < 8; ++i)
    if (kHeaderBoxes[i] != &FormzaiRyo::TextName2) (w.*kHeaderBoxes[i])->SetFont(regular);
  w.Label3->SetFont(PointFont(kFontName, 9.75, 700));
  w.TextL->SetFont(PointFont(kFontName, 20.25, 700));

  w.Labelcation->SetCaption(instruction_text());
  ZaiHyoudaiHyouji(w);
  w.TextD->SetText(short_date_today());
  ZaiTextFocus(w, *w.TextNO);
  w.TextL->SetText("6000");
  KouzaiTeisyaku = 6000;
}

void CMDC_Click(FormzaiRyo& w) {
  w.f.ZairyouHyouMode = false;
  w.f.NestMode = NestMode::None;
  close_window(w);
}

void CMDGO_Click(FormzaiRyo& w) {
  Form1& f = w.f;
  const std::optional<RuntimeError> failed =
      RunUnderErrorTrap(f.ui, ErrorBox::Tagged("cmdgo  "), [&] {
        ZaiHyoudaiSet(w);
        ZaiSakusei(f);
        if (f.NestPartKazu == 0) {
          f.ZairyouHyouMode = false;
          f.NestMode = NestMode::None;
          f.NestPartKazu = 1;
        }
        ZaiBangouBunkai(f);
        ZaiHyouNarabekae(f);
        ZaiZukeiSeiki(f);
        ZaiZuKaku = w.OptYes->Value() ? -1 : 0;
        ZaiListSakusei = w.OptKYes->Value() ? -1 : 0;
        KouzaiTeisyaku = static_cast<float>(LeadingNumber(w.TextL->Text()));
        if (ZairyouHyouSiki == 1) EXCELOPEN1(f);
        else EXCELOPEN2(f);
      });
  if (failed) return;
  f.ZairyouHyouMode = false;
  f.NestMode = NestMode::None;
  close_window(w);
}

void FormzaiRyoShowModal(Form1& f) { LoadThenShowModal<FormzaiRyo>(f.ui, f, Form_Load); }

}  // namespace vn
