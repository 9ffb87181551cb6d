#include "catalog/piping_palette.h"

#include <type_traits>
#include <utility>

#include "base/numeric.h"
#include "catalog/pipe_route.h"
#include "catalog/steel_sections.h"
#include "platform/dialog_units.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

const char* const kSizes =
    "6A(1/8),8A(1/4),10A(3/8),15A(1/2),20A(3/4),25A(1),32A(1*1/4),40A(1*1/2),50A(2),"
    "65A(2*1/2),80A(3),90A(3*1/2),100A(4),125A(5),150A(6),200A(8),250A(10),300A(12),350A(14),"
    "400A(16),450A(18),500A(20),550A(22),600A(24),650A(26),700A(28),750A(30),800A(32),"
    "850A(34),900A(36),950A(38),1000A(40),1050A(42),1100A(44),1150A(46),1200A(48)";
const char* const kDiameters =
    "10.5,13.8,17.3,21.7,27.2,34,42.7,48.6,60.5,76.3,89.1,101.6,114.3,139.8,165.2,216.3,267.4,"
    "318.5,355.6,406.4,457.2,508.0,558.8,609.6,660.4,711.2,762.0,812.8,863.6,914.4,965.2,1016.0,"
    "1066.8,1117.6,1168.4,1219.2";
const char* const kElbows =
    "L45°鋼管製E,L90°鋼管製E,L自由角度鋼管製E,S45°鋼管製E,S90°鋼管製E,S自由角度鋼管製E,"
    "L90°ネックE,S90°ネックE,90°E Sch80,90°E Sch160,45°E Sch80,45°E Sch160,径違い90°E,"
    "メスオス90°E,差込自由角度E";
const char* const kOthers =
    "レジューサー,ティー,スタブエンド,チーズSch80,チーズSch160,クロスSch80,クロスSch160,"
    "ユニオンSch80,ユニオンSch160,カップリング,ハーフカップリング(ボス),捻込ソケット,六角ニップル,"
    "径違いニップル,ブッシング,インサート,21MPa角フランジ,28MPa角フランジ,35MPa角フランジ,"
    "長さ指定継手,長さ/2指定継手,鋼板製キャップE,キャップ,21MPaL形特殊フランジ,"
    "WRMインサート(Sch80),WRMインサート(Sch160),WRCレジューサ(Sch80),WRCレジュサー(Sch160),"
    "径違いソケット";
const char* const kFlanges = "フランジ,フランジ形,差込溶接形,ねじ込み形";
const char* const kClasses = "5K,10K,16K,20K,30K,40K,63K";
const char* const kValves = "玉形弁,ボール弁,仕切弁,バタフライ弁,逆止弁,ストレーナ";
const char* const kStandards = "IHI,その他,FCMB";

// Insertion depths by size index; the B tables and socket 2 end early.
const char* const kScrewedA =
    "4,6,6.5,8.2,9.5,10.5,13,13,16,17.5,20.7,23,25.5,28.6,28.6,38,38,38,38,38,38,38,38,38,38,38,"
    "38,38,38,38,38,38,38,38,38,38";
const char* const kScrewedB = "6,8,8,11,12,14,16,16,21,23,27,27,32,37,37,40,40,40,40,40,40,40,40,50";
const char* const kSocketA =
    "10,10,12,12,14,16,18,19,22,26,29,29,36,40,40,40,40,40,40,40,40,40,0,40,40,40,40,40,40,40,40,"
    "40,40,40,40,40,50";
const char* const kSocketB = "10,10,12,12,14,16,18,19,22,26,29,29,36,40,40,40,40,40,40,40,40,40,50";
const char* const kSocket2 =
    "10,12,12,14,16,18,19,22,25,29,31,48,50,50,50,50,50,50,50,50,50,50,50,50,50,50,50,50,50,50,50,"
    "50,50,50,50";

std::vector<std::string> split(const char* list) {
  std::vector<std::string> out(1);
  for (const char* p = list; *p != '\0'; ++p) {
    if (*p == ',') out.emplace_back();
    else out.back() += *p;
  }
  return out;
}

void fill(ComboBox& c, const char* list) {
  for (const std::string& s : split(list)) c.AddItem(s);
}

std::string chosen_text(const ComboBox& c) { return c.ListIndex() >= 0 ? c.Text() : std::string(); }

void fittings_captions(FormHaikan& w) {
  ShowCaption(*w.ComboElbo, "エルボ類");
  ShowCaption(*w.ComboSonota, "その他配管継手");
}

// A control at its design place in twips.
template <class T>
T& place(FormHaikan& w, const char* name, const char* text, int left, int top, int width,
         int height, Control* frame = nullptr) {
  T& c = w.form.Add<T>(name);
  if (frame != nullptr) c.SetContainer(frame);
  c.Move(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
  c.SetFont(PointFont("ＭＳ Ｐゴシック", 9));
  if constexpr (std::is_same_v<T, ComboBox> || std::is_same_v<T, TextBox>) c.SetText(text);
  else c.SetCaption(text);
  return c;
}

// Labels size themselves to their caption; this is the room they take at the design font.
constexpr int kAutoWidth = 9000;
constexpr int kAutoHeight = 240;

float diameter(const FormHaikan& w, int index) {
  if (index < 0 || index >= static_cast<int>(w.PipeGaikei.size())) return 0;
  return static_cast<float>(LeadingNumber(w.PipeGaikei[static_cast<std::size_t>(index)]));
}

void delete_palette(FormHaikan* w) { delete w; }

}  // namespace

void ShowCaption(ComboBox& c, const std::string& caption) {
  Handler click = std::move(c.Click);
  c.SetListIndex(-1);
  c.Click = std::move(click);
  c.SetText(caption);
}

const std::vector<std::string>& PipeSizeTexts() {
  static const std::vector<std::string> v = split(kSizes);
  return v;
}

const std::vector<std::string>& PipeOutsideDiameters() {
  static const std::vector<std::string> v = split(kDiameters);
  return v;
}

bool TwoSizeFitting(std::uint8_t code) {
  switch (code) {
    case 3: case 4: case 13: case 33: case 34: case 40: case 41: case 42: case 43: case 44:
    case 46: return true;
    default: return false;
  }
}

FormHaikan::FormHaikan(Form1& owner) : DialogWindow(owner, "FormHaikan") {
  form.SetCaption("配管表");
  form.BorderStyle = 3;
  form.ShowInTaskbar = false;
  form.StartUpPosition = 0;
  form.Move(0, 0, TwipsToPixels(9930), TwipsToPixels(1935));
  Label1 = &place<vn::Label>(*this, "Label1",
                             "呼径を選ぶ→エルボ等選→取り付ける位置の中心線をクリックする→最後に中ボタンで中心線をクリックせよ",
                             -15, 45, kAutoWidth, kAutoHeight);
  Label1->SetFont(PointFont("ＭＳ Ｐゴシック", 9.75, 700));
  LblName = &place<vn::Label>(*this, "LblName", "名称", 60, 345, kAutoWidth, kAutoHeight);
  LblName->SetFont(PointFont("ＭＳ Ｐゴシック", 9.75, 700));
  LblName->SetForeColor(0x000080);  // dark red
  CmdCancel = &place<CommandButton>(*this, "CmdCancel", "コンボリセット", 4005, 345, 1500, 375);
  ComboPipe1 = &place<ComboBox>(*this, "ComboPipe1", "母菅呼径", 60, 1005, 1275, 300);
  ComboPipe2 = &place<ComboBox>(*this, "ComboPipe2", "枝管呼径", 75, 1335, 1260, 300);
  ComboElbo = &place<ComboBox>(*this, "ComboElbo", "エルボ類", 1380, 1020, 2200, 300);
  ComboSonota = &place<ComboBox>(*this, "ComboSonota", "その他配管継手", 1350, 1320, 2200, 300);
  Frame1 = &place<Frame>(*this, "Frame1", "", 1485, 555, 1500, 400);
  Frame1->SetToolTipText("差込か捻じ込みを指定");
  OptSasi = &place<OptionButton>(*this, "OptSasi", "差込", 45, 210, 870, 195, Frame1);
  OptNeji = &place<OptionButton>(*this, "OptNeji", "捻込", 810, 195, 855, 240, Frame1);
  ComboKg = &place<ComboBox>(*this, "ComboKg", "圧力？", 3645, 750, 1000, 300);
  ComboBalbSyurui = &place<ComboBox>(*this, "ComboBalbSyurui", "バルブ種類", 3615, 1050, 1600, 300);
  ComboF = &place<ComboBox>(*this, "ComboF", "フランジ・弁継手", 3615, 1365, 1600, 300);
  ComboKikaku = &place<ComboBox>(*this, "ComboKikaku", "規格指定", 5250, 1365, 1400, 300);
  Label2 = &place<vn::Label>(*this, "Label2", "フランジ控え寸法", 5805, 465, 1400, kAutoHeight);
  TextF = &place<TextBox>(*this, "TextF", "5", 7245, 405, 555, 285);
  TextF->SetToolTipText("フランジの端面からパイプ端までの距離");
  Label = &place<vn::Label>(*this, "Label", "バルブの面間距離", 5685, 780, 1500, kAutoHeight);
  TextMenkan = &place<TextBox>(*this, "TextMenkan", "0", 7215, 735, 555, 285);
  Label3 = &place<vn::Label>(*this, "Label3", "パッキン厚", 6180, 1095, 1000, kAutoHeight);
  TextPakkn = &place<TextBox>(*this, "TextPakkn", "3", 7200, 1080, 555, 285);
  for (TextBox* t : {TextF, TextMenkan, TextPakkn}) {
    t->InputMethodOff = true;
  }
  // The design has 差込 chosen; loading chooses 捻込.
  OptSasi->SetValue(true);

  CmdCancel->Click = [this] { CmdCancel_Click(*this); };
  ComboPipe1->Click = [this] { ComboPipe1_Click(*this); };
  ComboPipe2->Click = [this] { ComboPipe2_Click(*this); };
  ComboKg->Click = [this] { ComboKg_Click(*this); };
  ComboBalbSyurui->Click = [this] { ComboBalbSyurui_Click(*this); };
  ComboElbo->Click = [this] { ComboElbo_Click(*this); };
  ComboSonota->Click = [this] { ComboSonota_Click(*this); };
  ComboF->Click = [this] { ComboF_Click(*this); };
  // The standard is read from its list when a fitting is chosen.
  OptNeji->Click = [this] { OptNeji_Click(*this); };
  OptSasi->Click = [this] { OptSasi_Click(*this); };
  TextF->LostFocus = [this] { TextF_LostFocus(*this); };
  TextF->KeyPress = [this](int& k) { TextF_KeyPress(*this, k); };
  TextMenkan->KeyPress = [this](int& k) { TextMenkan_KeyPress(*this, k); };
  TextPakkn->KeyPress = [this](int& k) { TextPakkn_KeyPress(*this, k); };
}

void Form_Load(FormHaikan& w) {
  ComboReset(w);
  w.PipeYobikei = PipeSizeTexts();
  w.PipeGaikei = PipeOutsideDiameters();
  for (const std::string& s : w.PipeYobikei) w.ComboPipe1->AddItem(s);
  for (const std::string& s : w.PipeYobikei) w.ComboPipe2->AddItem(s);
  ComboListTakasa(*w.ComboPipe1, 50);
  ComboListTakasa(*w.ComboPipe2, 50);
  fill(*w.ComboElbo, kElbows);
  ComboListTakasa(*w.ComboElbo, 20);
  fill(*w.ComboSonota, kOthers);
  ComboListTakasa(*w.ComboSonota, 35);
  fill(*w.ComboF, kFlanges);
  fill(*w.ComboKg, kClasses);
  fill(*w.ComboBalbSyurui, kValves);
  fill(*w.ComboKikaku, kStandards);
  w.OptNeji->SetValue(true);
  KomiFukasaSet(w);
}

void CmdCancel_Click(FormHaikan& w) { ComboReset(w); }

void ComboReset(FormHaikan& w) {
  Form1& f = w.f;
  f.HaikanBoKei = 0;
  f.HaikanEdaKei = 0;
  // These captions differ from the design's ("枝菅", the half-width "?").
  ShowCaption(*w.ComboPipe1, "母菅呼径");
  ShowCaption(*w.ComboPipe2, "枝菅呼径");
  ShowCaption(*w.ComboElbo, "エルボ類");
  ShowCaption(*w.ComboSonota, "その他配管継手");
  ShowCaption(*w.ComboKg, "圧力?");
  ShowCaption(*w.ComboF, "フランジ・弁継手");
  ShowCaption(*w.ComboBalbSyurui, "バルブ種類");
  f.HaikanMei.clear();
  w.LblName->SetCaption(f.HaikanMei);
  f.HaikanBuhinNo = 0;
}

void ComboPipe1_Click(FormHaikan& w) {
  Form1& f = w.f;
  f.HaikanMei.clear();
  ShowCaption(*w.ComboElbo, "エルボ類");
  ShowCaption(*w.ComboSonota, "その他");
  w.BoKanNo = static_cast<std::int16_t>(w.ComboPipe1->ListIndex());
  f.HaikanBoKei = diameter(w, w.BoKanNo);
  HaikanMeiSet(w);
}

void ComboPipe2_Click(FormHaikan& w) {
  Form1& f = w.f;
  w.EdaKanNo = ToByte(w.ComboPipe2->ListIndex());
  f.HaikanEdaKei = diameter(w, w.EdaKanNo);
  f.HaikanBuhinNo = 1;
  HaikanMeiSet(w);
}

void ComboKg_Click(FormHaikan& w) {
  if (w.ComboPipe1->ListIndex() < 0) {
    TejunError(w, "最初は母菅呼径を選択せよ");
    return;
  }
  fittings_captions(w);
  HaikanMeiSet(w);
}

void ComboBalbSyurui_Click(FormHaikan& w) {
  fittings_captions(w);
  HaikanMeiSet(w);
}

void OptNeji_Click(FormHaikan& w) {
  KomiFukasaSet(w);
  w.KomiFukasa = split(kScrewedB);
  fittings_captions(w);
}

void OptSasi_Click(FormHaikan& w) {
  KomiFukasaSet(w);
  w.KomiFukasa = split(kSocketB);
  fittings_captions(w);
}

void KomiFukasaSet(FormHaikan& w) {
  if (w.OptNeji->Value()) {
    w.KomiFukasa = split(kScrewedA);
    w.KomiFukasa2 = split(kScrewedA);
  } else {
    w.KomiFukasa = split(kSocketA);
    w.KomiFukasa2 = split(kSocket2);
  }
}

float KomiFukasaAt(const std::vector<std::string>& table, int i) {
  if (i < 0 || i >= static_cast<int>(table.size())) return 0;
  return static_cast<float>(LeadingNumber(table[static_cast<std::size_t>(i)]));
}

void FrangeHikaeSet(FormHaikan& w) {
  double flange = LeadingNumber(w.TextF->Text());
  if (flange == 0) flange = 5;
  const double packing = LeadingNumber(w.TextPakkn->Text());
  SteelSection.ZaiT2 = static_cast<float>(flange + packing / 2);
}

void TextF_LostFocus(FormHaikan& w) { FrangeHikaeSet(w); }

void TextF_KeyPress(FormHaikan& w, int& key) {
  if (key != kKeyReturn) return;
  FrangeHikaeSet(w);
  TextSentaku(*w.TextMenkan);
}

void TextMenkan_KeyPress(FormHaikan& w, int& key) {
  if (key != kKeyReturn) return;
  TextSentaku(*w.TextPakkn);
  FrangeHikaeSet(w);
}

void TextPakkn_KeyPress(FormHaikan& w, int& key) {
  if (key != kKeyReturn) return;
  TextSentaku(*w.TextF);
  FrangeHikaeSet(w);
}

void TextSentaku(TextBox& box) {
  if (!box.Visible()) return;
  box.SetFocus();
  box.SelectAll();
}

void ComboListTakasa(ComboBox& combo, std::uint8_t n) { combo.DropDownItems = n; }

void TejunError(FormHaikan& w, const std::string& message) {
  if (w.f.ui != nullptr) w.f.ui->MsgBox(message, kMbOkOnly | kMbCritical, "手順エラー");
  w.f.HaikanBuhinNo = 0;
}

bool FittingChoiceReady(FormHaikan& w, ComboBox& list, const std::string& no_size,
                        const std::string& caption) {
  if (w.ComboKikaku->Text() == "FCMB" && !w.OptNeji->Value()) {
    TejunError(w, "FCMBに差し込みはありません。");
    return false;
  }
  if (w.f.HaikanBoKei == 0) {
    TejunError(w, no_size);
    ShowCaption(list, caption);
    return false;
  }
  return true;
}

namespace {

std::string compose_name(FormHaikan& w, bool with_branch) {
  std::string option;
  if (w.OptNeji->Value()) option = "捻込";
  else if (w.OptSasi->Value()) option = "差込";
  return chosen_text(*w.ComboPipe1) + "-" + (with_branch ? chosen_text(*w.ComboPipe2) : "") +
         chosen_text(*w.ComboElbo) + chosen_text(*w.ComboSonota) + chosen_text(*w.ComboKg) +
         chosen_text(*w.ComboF) + chosen_text(*w.ComboBalbSyurui) + " " + w.ComboKikaku->Text() +
         "(" + option + ")";
}

}  // namespace

void HaikanMeiSet(FormHaikan& w) {
  w.f.HaikanMei = compose_name(w, true);
  w.LblName->SetCaption(w.f.HaikanMei);
}

void HaikanMeiSet2(FormHaikan& w) {
  w.f.HaikanMei = compose_name(w, TwoSizeFitting(w.f.HaikanBuhinNo));
  w.LblName->SetCaption(w.f.HaikanMei);
}

float HaikanBuhinKyori(const Form1& f, std::uint8_t k, std::uint8_t family, std::uint8_t n) {
  if (n == 0 || (family != 1 && family != 2)) return 0;
  if (k >= f.HaikanRoot.size() || n >= kPipeSlots) return 0;
  const PipeRouteRecord& r = f.HaikanRoot[k];
  const PipeEndRecord& e = family == 1 ? r.Hajime : r.Owari;
  float sum = JointTakeOut(e);
  for (int i = 1; i <= n; ++i) sum += e.T1[static_cast<std::size_t>(i)] + e.T2[static_cast<std::size_t>(i)];
  return sum - e.T2[n];
}

FormHaikan& HaikanPalette(Form1& f) {
  if (!f.FormHaikanWindow) {
    f.FormHaikanWindow = std::unique_ptr<FormHaikan, void (*)(FormHaikan*)>(new FormHaikan(f),
                                                                            delete_palette);
    Form_Load(*f.FormHaikanWindow);
  }
  return *f.FormHaikanWindow;
}

void HaikanPaletteShow(Form1& f) {
  FormHaikan& w = HaikanPalette(f);
  w.form.Owner = &f.form;
  if (f.ui != nullptr) f.ui->Show(w.form);
  else w.form.SetVisible(true);
}

void HaikanPaletteClose(Form1& f) {
  f.HaikanRoot.clear();
  f.PipingSteps.clear();
  if (!f.FormHaikanWindow) return;
  if (f.ui != nullptr) f.ui->Unload(f.FormHaikanWindow->form);
  f.FormHaikanWindow.reset();
}

}  // namespace vn
