#include "nc/condition_dialog.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/scoped_set.h"
#include "interaction/formula.h"
#include "nc/nc_conditions.h"
#include "nc/nc_program.h"
#include "platform/dialog_units.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/dialect.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kEnter = 13;

FormNcTime* g_shown = nullptr;
constexpr const char* kFont = "ＭＳ Ｐゴシック";
constexpr const char* kCaption = "レーザ切断条件設定";

// ---- the built-in tables

// One Shibuya row: from this thickness up to the row above it.
struct SibuyaRow {
  float from;
  const char* code;
  const char* t1;
  int t2, t3, t4;
};
constexpr float kBelow = -std::numeric_limits<float>::infinity();

constexpr SibuyaRow kSibuyaSS[] = {
    {16, "I9", "50", 50, 500, 700},       {12, "I8", "50", 50, 600, 950},
    {9, "I7", "100", 100, 800, 1300},     {6, "I6", "150", 150, 1000, 2000},
    {4.5f, "I5", "200", 200, 1200, 2500}, {3.2f, "I4", "200", 200, 1800, 3000},
    {2.3f, "I3", "250", 250, 2000, 3600}, {1.6f, "I2", "250", 250, 2500, 4000},
    {1, "I1", "300", 300, 3000, 4500},    {kBelow, "I0", "300", 1200, 3000, 4500},
};
constexpr SibuyaRow kSibuyaSus[] = {
    {12, "I10", "50", 100, 150, 150},       {10, "I9", "50", 100, 150, 200},
    {9, "I8", "50", 100, 200, 250},         {8, "I7", "50", 100, 200, 300},
    {6, "I6", "100", 150, 300, 500},        {5, "I5", "100", 200, 400, 700},
    {4, "I4", "100", 200, 500, 1000},       {3, "I3", "100", 500, 800, 1500},
    {2, "I2", "200", 800, 2000, 4000},      {1.5f, "I2", "500", 900, 2500, 3000},
    {1, "I1", "300", 1000, 1000, 5000},     {0.8f, "I0", "500", 1000, 3000, 4000},
    {kBelow, "I0", "500", 900, 1500, 1800},
};
// Nitrogen cutting of stainless steel goes to 4 mm at most: from the 4 mm row of the oxygen
// table down.
constexpr std::size_t kSusNitrogenFirstRow = 6;

// The Mitsubishi records: thickness, cutting speed, pierce time, marking speed, stop time,
// closed by "0".
constexpr const char* kMitubisiSS =
    "0.4,4000,0.2,10000,0.3,0.5,4000,0.2,10000,0.3,0.6,4000,0.2,10000,0.3,0.8,4000,0.3,10000,0.3,"
    "1.0,4500,1,10000,0.35,1.2,3700,1,10000,0.35,1.6,4000,1,10000,0.35,2.0,3000,1,10000,0.5,"
    "2.3,2800,1,8000,0.5,3.2,2600,2,6000,1.5,4.5,2100,2,10000,7.5,6.0,1700,3,10000,8.5,"
    "9.0,1100,6,10000,2,12,900,13,10000,13,14,900,13,10000,16,16,700,20,10000,17,0";
constexpr const char* kMitubisiSus =
    "0.1,5000,0.1,10000,0.5,0.2,5000,0.1,10000,0.5,0.3,4000,0.2,10000,0.5,0.5,3500,0.2,10000,0.5,"
    "0.8,4500,0.4,10000,0.5,1.0,4000,0.8,10000,0.8,1.5,3000,0.8,10000,0.8,2.0,3000,2,6000,0.5,"
    "2.5,2500,2,10000,0.5,3,2000,2,10000,0.5,4,1000,2,10000,0.5,5,500,3.5,10000,0.5,"
    "6,500,4,10000,0.5,8,300,6,5000,0.5,9,300,6,10000,0.5,10,300,6,10000,0.5,"
    "12,200,8,10000,0.5,14,150,15,10000,0.5,16,100,20,10000,0.5,0";
constexpr const char* kMitubisiSusN =
    "0.5,3500,0.2,8000,0.5,1.0,3000,0.5,8000,0.5,1.5,2000,0.8,8000,0.5,2.0,2000,1,8000,0.5,"
    "3.0,2000,2,8000,0.5,4.0,1000,2,8000,0.5,5.0,800,5,8000,0.5,0";
constexpr const char* kMitubisiAl =
    "0.5,3500,1,8000,0.5,1.0,2000,1,8000,0.5,1.5,2000,1.5,8000,0.5,2.0,1200,2,8000,0.5,"
    "2.5,700,2,8000,0.5,3.0,700,2.5,8000,0.5,4.0,1000,3,8000,0.5,5.0,500,5,8000,0.5,"
    "6.0,500,5,8000,0.5,0";

constexpr const char* kACodeZaishitu =
    "1,1,1,0,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,2,2,2,2,2,2,2,2,2,2,0,3,3,3,3,3,3,3,0,0,0,0,2,2,2,2,"
    "2,2,2,2,0,0,0,0";
constexpr const char* kACodeItaatu =
    "1.2,1.6,2.3,0,0,1.6,2.3,3.2,4.5,6.0,4.5,6.0,9.0,12.0,9.0,12,16,19,22,25,1,2,3,4,5,6,9,10,12,"
    "15,0,1,2,3,4,5,6,8,0,0,0,0,3,4,5,6,9,10,12,15,0,0,0";
constexpr const char* kACodeNozuru =
    "0,0,0,4,4,1,1,1,1,1,2,2,2,2,3,3,3,3,3,3,1,1,1,1,1,2,2,3,3,3,4,1,1,1,1,1,2,2,4,4,4,4,1,1,1,2,"
    "2,3,3,3,4,4,4,4";
constexpr int kDefaultACode = 12;
constexpr int kLastACode = 50;

std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> out;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) out.push_back(item);
  return out;
}

// ---- numbers and texts of the boxes

double value_of(const std::string& text) { return LeadingNumber(text); }
bool numeric(const std::string& text) { return WholeNumber(text).has_value(); }

// The box's text through the formula evaluator: the number it gives (its leading number when
// it cannot be evaluated), left in SuusikiKekka.
double evaluated(Form1& f, const TextBox* box) {
  f.SuusikiKekka = box->Text();
  SuusikiKeisan(f.SuusikiKekka);
  const FormulaValue& v = f.SuusikiKekka;
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int16_t>(&v)) return *i;
  if (const auto* s = std::get_if<std::string>(&v)) return LeadingNumber(*s);
  return 0;
}

void NcTextSet(FormNcTime& d, TextBox* box) {
  if (!box->Visible()) return;
  d.form.SetFocus(*box);
  box->SelectAll();
}

// Entry n - 1 of an A-code table; a code outside the table is an index error.
const std::string& entry(const std::vector<std::string>& table, long long code) {
  if (code < 1 || code > static_cast<long long>(table.size())) RaiseError(kErrIndexOutOfRange);
  return table[static_cast<std::size_t>(code - 1)];
}

// The material and nozzle options and the thickness text of A-code n.
void show_acode(FormNcTime& d, long long n) {
  const long long z = static_cast<long long>(value_of(entry(d.ACodeZaishitu, n)));
  const long long k = static_cast<long long>(value_of(entry(d.ACodeNozuru, n)));
  if (z < 0 || z >= static_cast<long long>(d.OptionZ.size()) || k < 0 ||
      k >= static_cast<long long>(d.OptionN.size()))
    RaiseError(kErrIndexOutOfRange);
  d.OptionZ[static_cast<std::size_t>(z)]->SetValue(true);
  d.OptionN[static_cast<std::size_t>(k)]->SetValue(true);
}

void ACodeHyouSakusei(FormNcTime& d) {
  d.ACodeZaishitu = split(kACodeZaishitu);
  d.ACodeItaatu = split(kACodeItaatu);
  d.ACodeNozuru = split(kACodeNozuru);
}

std::string general_text(double v) { return FormatGeneral(v); }

// ---- the key handlers

// The general boxes take the characters * + , - . / and the digits, and control keys.
bool filtered_out(int key) { return !(key < 32 || (key >= '*' && key <= '9')); }

void general_box_key(Form1& f, FormNcTime& d, TextBox* box, TextBox* next, int& key) {
  if (filtered_out(key)) {
    key = 0;
    return;
  }
  if (key != kEnter) return;
  key = 0;
  box->SetText(general_text(evaluated(f, box)));
  NcTextSet(d, next);
}

void komatu_key(Form1& f, FormNcTime& d, int& key) {
  if (key != kEnter) return;
  key = 0;
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    const std::string typed = d.TextKomatu->Text();
    long long code = kDefaultACode;
    if (numeric(typed)) {
      double v = value_of(typed);
      if (v < 1 || v > kLastACode) {
        d.TextKomatu->SetText(std::to_string(kDefaultACode));
        v = kDefaultACode;
      }
      code = static_cast<long long>(RoundHalfEven(v));
    } else {
      d.TextKomatu->SetText(std::to_string(kDefaultACode));
    }
    d.ACodeBangou = static_cast<std::uint8_t>(code);
    show_acode(d, code);
    d.TextT->SetText(entry(d.ACodeItaatu, code));
    f.NcACode = general_text(static_cast<double>(code));
    NcTextSet(d, d.TextKomatu);
  });
}

void thickness_search_key(Form1& f, FormNcTime& d, int& key) {
  if (filtered_out(key)) {
    key = 0;
    return;
  }
  if (key != kEnter) return;
  key = 0;
  d.TextT->SetText(general_text(evaluated(f, d.TextT)));
  NcTextSet(d, d.TextT);
  Ui* ui = f.ui;
  const std::uint8_t n = ItaatuACodeKensaku(f, d, 1);
  if (n == 0) {
    if (ui) ui->MsgBox("指定板厚なし(ss=1.2~25 sus=1~15 A5052=1~8) ", kMbCritical, "指定板厚");
    return;
  }
  if (!ui ||
      ui->MsgBox("検索終了[はい(Y)]、再度検索[いいえ(N)]を打て", kMbYesNo, "指定板厚") == kIdYes)
    return;
  const std::uint8_t m = ItaatuACodeKensaku(f, d, static_cast<std::uint8_t>(n + 1));
  if (m == 0) {
    ui->MsgBox("指定板厚の条件は他には無い ", kMbCritical, "指定");
    return;
  }
  if (ui->MsgBox("検索終了[はい(Y)]、再再度検索[いいえ(N)]を打て", kMbYesNo, "指定") == kIdYes)
    return;
  if (ItaatuACodeKensaku(f, d, static_cast<std::uint8_t>(m + 1)) == 0)
    ui->MsgBox("指定板厚の条件は他には無い ", kMbCritical, "指定");
}

void mitubisi_key(FormNcTime& d, int& key) {
  if (key != kEnter) return;
  d.LblComent->SetCaption("");
  const std::string typed = d.TxtT->Text();
  if (!numeric(typed)) {
    NcTextSet(d, d.TxtT);
    return;
  }
  const float t = static_cast<float>(value_of(typed));
  const char* list = d.OptMss->Value()     ? kMitubisiSS
                     : d.OptMsus->Value()  ? kMitubisiSus
                     : d.OptMsusN->Value() ? kMitubisiSusN
                     : d.OptMAL->Value()   ? kMitubisiAl
                                           : "";
  const std::vector<std::string> fields = split(list);
  bool found = false;
  for (std::size_t r = 0; r + 5 <= fields.size(); r += 5) {
    if (static_cast<float>(value_of(fields[r])) != t) continue;
    d.TextVcut->SetText(fields[r + 1]);
    d.TextTpias->SetText(fields[r + 2]);
    d.TextVkegaki->SetText(fields[r + 3]);
    d.TextSTime->SetText(fields[r + 4]);
    found = true;
    break;
  }
  if (!found) d.LblComent->SetCaption("データが無い");
  NcTextSet(d, d.TxtT);
}

void punch_stop(Form1& f, FormNcTime& d, const std::string& text) {
  f.NcPunchStop = text;
  d.TextPiaTime->SetText(text);
}

void thin_sheet_has_no_dwell(Form1& f, FormNcTime& d) {
  if (value_of(d.TextItaatu->Text()) < 3) punch_stop(f, d, "0");
}

void punch_time_key(Form1& f, FormNcTime& d, int& key) {
  if (key != kEnter) return;
  key = 0;
  double v = evaluated(f, d.TextPiaTime);
  if (v > 2) v = 2;
  // A dwell shorter than nothing is no dwell.
  if (v < 0) v = 0;
  const long long k = static_cast<long long>(std::floor(10 * v));
  punch_stop(f, d, std::to_string(k / 10) + "." + std::to_string(k % 10));
  NcTextSet(d, d.TextPiaTime);
  thin_sheet_has_no_dwell(f, d);
}

void sibuya_thickness_key(Form1& f, FormNcTime& d, int& key) {
  if (key != kEnter) return;
  key = 0;
  const std::string typed = d.TextItaatu->Text();
  if (!numeric(typed)) return;
  f.NcItaatuSibuya = static_cast<float>(value_of(typed));
  SibuyaJoukenSet(f, d);
  NcTextSet(d, d.TextItaatu);
  if (f.NcItaatuSibuya < 3) punch_stop(f, d, "0");
}

void sibuya_t_key(FormNcTime& d, TextBox* box, TextBox* next, int& key) {
  if (key != kEnter) return;
  key = 0;
  if (numeric(box->Text())) NcTextSet(d, next);
}

void outer_d_key(Form1& f, FormNcTime& d, int& key) {
  if (key != kEnter) return;
  key = 0;
  double r = evaluated(f, d.TextO);
  if (r < 13 || r > 32) r = 13;
  d.TextO->SetText(general_text(r));
  NcTextSet(d, d.TextA);
}

void inner_d_key(Form1& f, FormNcTime& d, int& key) {
  if (key != kEnter) return;
  key = 0;
  double r = evaluated(f, d.TextA);
  if (r < 1 || r > 13) r = 10;
  d.TextA->SetText(r < 10 ? "0" + general_text(r) : general_text(r));
  NcTextSet(d, d.TextO);
}

// ---- closing

struct SpeedBox {
  TextBox* box;
  const char* name;
};

// The estimate divides by the three speeds, and they are whole numbers: a speed must be a
// number above 0 that fits one.
bool speeds_usable(Form1& f, FormNcTime& d) {
  for (const SpeedBox s : {SpeedBox{d.TextVcut, "切断速度"}, SpeedBox{d.TextVkegaki, "罫書き速度"},
                           SpeedBox{d.TextVsend, "送り速度"}}) {
    const double v = RoundHalfEven(value_of(s.box->Text()));
    if (v > 0 && v <= std::numeric_limits<std::int32_t>::max()) continue;
    if (f.ui)
      f.ui->MsgBox(std::string(s.name) + "は0より大きい数値を打て", kMbExclamation, kCaption);
    NcTextSet(d, s.box);
    return false;
  }
  return true;
}

// ---- the layout

int tw(int twips) { return TwipsToPixels(twips); }

template <class T>
T& add(Form& form, const std::string& name, int left, int top, int width, int height,
       Control* frame = nullptr, int index = -1) {
  T& c = form.Add<T>(name, index);
  c.Move(tw(left), tw(top), tw(width), tw(height));
  c.SetFont(PointFont(kFont, 11));
  if (frame != nullptr) c.SetContainer(frame);
  return c;
}

Label& label(Form& form, const std::string& name, const std::string& caption, int left, int top,
             int width, Control* frame = nullptr) {
  Label& l = add<Label>(form, name, left, top, width, 300, frame);
  l.SetCaption(caption);
  return l;
}

TextBox& box(Form& form, const std::string& name, const std::string& text, int left, int top,
             int& tab, Control* frame = nullptr, int width = 1000) {
  TextBox& b = add<TextBox>(form, name, left, top, width, 360, frame);
  b.SetText(text);
  b.SetTabIndex(tab++);
  return b;
}

OptionButton& option(Form& form, const std::string& name, const std::string& caption, int left,
                     int top, int& tab, Control* frame, int index = -1) {
  OptionButton& o = add<OptionButton>(form, name, left, top, 1200, 300, frame, index);
  o.SetCaption(caption);
  o.SetTabIndex(tab++);
  return o;
}

}  // namespace

FormNcTime::FormNcTime(Form1& f) {
  form.SetCaption(kCaption);
  form.Move(0, 0, tw(11500), tw(7600));
  form.BorderStyle = 3;
  form.StartUpPosition = 2;
  int tab = 0;
  // The general values, a row each: its caption, its box, its unit.
  struct ValueRow {
    const char* caption;
    TextBox* FormNcTime::*box;
    const char* name;
    const char* text;
    const char* unit;
  };
  const ValueRow values[] = {
      {"切断速度", &FormNcTime::TextVcut, "TextVcut", "3000", "M/Min"},
      {"罫書き速度", &FormNcTime::TextVkegaki, "TextVkegaki", "10000", "M/Min"},
      {"送り速度", &FormNcTime::TextVsend, "TextVsend", "6000", "M/Min"},
      {"ピアッシング時間", &FormNcTime::TextTpias, "TextTpias", "2", "秒"},
      {"ストップT", &FormNcTime::TextSTime, "TextSTime", "0", "秒"},
  };
  for (int i = 0; i < 5; ++i) {
    const ValueRow& r = values[i];
    const int top = 240 + 440 * i;
    label(form, "Label" + std::to_string(2 * i + 1), r.caption, 240, top, 1400);
    this->*r.box = &box(form, r.name, r.text, 1700, top - 40, tab);
    label(form, "Label" + std::to_string(2 * i + 2), r.unit, 2800, top, 700);
  }

  // Mitsubishi.
  FrameMitubisi = &add<Frame>(form, "FrameMitubisi", 3700, 120, 3600, 2400);
  FrameMitubisi->SetCaption("三菱ＮＣ");
  OptMss = &option(form, "OptMss", "SS", 3840, 420, tab, FrameMitubisi);
  OptMsus = &option(form, "OptMsus", "SUS(O2)", 5400, 420, tab, FrameMitubisi);
  OptMsusN = &option(form, "OptMsusN", "SUS(N2)", 3840, 780, tab, FrameMitubisi);
  OptMAL = &option(form, "OptMAL", "Al", 5400, 780, tab, FrameMitubisi);
  OptMss->SetValue(true);
  label(form, "Label11", "板厚", 3840, 1240, 700, FrameMitubisi);
  TxtT = &box(form, "TxtT", "6", 4600, 1200, tab, FrameMitubisi);
  label(form, "Label12", "mm", 5700, 1240, 500, FrameMitubisi);
  LblComent = &label(form, "LblComent", "", 3840, 1800, 3200, FrameMitubisi);
  LblComent->SetForeColor(kRed);

  // Shibuya.
  FrameSibuya = &add<Frame>(form, "FrameSibuya", 240, 2640, 7060, 3000);
  FrameSibuya->SetCaption("渋谷SPL3530");
  OptSS = &option(form, "OptSS", "SS400", 360, 2940, tab, FrameSibuya);
  OptSUS = &option(form, "OptSUS", "SUS(O2)", 1700, 2940, tab, FrameSibuya);
  Optsusn = &option(form, "Optsusn", "SUS(N2)", 3040, 2940, tab, FrameSibuya);
  OptSS->SetValue(true);
  label(form, "Label13", "板厚", 360, 3400, 600, FrameSibuya);
  TextItaatu = &box(form, "TextItaatu", "9", 1000, 3360, tab, FrameSibuya, 800);
  label(form, "Label14", "mm", 1850, 3400, 400, FrameSibuya);
  // The times T1..T4 side by side.
  const ValueRow times[] = {
      {"T1", &FormNcTime::Textstop, "Textstop", "0", nullptr},
      {"T2", &FormNcTime::TextTeisoku, "TextTeisoku", "150", nullptr},
      {"T3", &FormNcTime::TextCyuusoku, "TextCyuusoku", "900", nullptr},
      {"T4", &FormNcTime::TextKousoku, "TextKousoku", "900", nullptr},
  };
  for (int i = 0; i < 4; ++i) {
    const ValueRow& r = times[i];
    const int left = 360 + 1300 * i;
    label(form, "Label" + std::to_string(15 + i), r.caption, left, 3860, 400, FrameSibuya);
    this->*r.box = &box(form, r.name, r.text, left + 400, 3820, tab, FrameSibuya, 800);
  }
  label(form, "Label19", "Dコード 番号を打て", 360, 4320, 2200, FrameSibuya);
  label(form, "Label20", "内形 D", 360, 4740, 800, FrameSibuya);
  TextA = &box(form, "TextA", "10", 1160, 4700, tab, FrameSibuya, 600);
  label(form, "Label21", "1～12の数", 1800, 4740, 1200, FrameSibuya);
  label(form, "Label22", "外形 D", 3100, 4740, 800, FrameSibuya);
  TextO = &box(form, "TextO", "13", 3900, 4700, tab, FrameSibuya, 600);
  label(form, "Label23", "13～32の数", 4540, 4740, 1300, FrameSibuya);
  label(form, "Label24", "ポンチ穴ピアッシング時間(秒）", 360, 5200, 3200, FrameSibuya);
  TextPiaTime = &box(form, "TextPiaTime", "0", 3600, 5160, tab, FrameSibuya, 700);
  TextPiaTime->SetToolTipText("0は1φの貫通穴");

  // Komatsu.
  label(form, "Label25", "A", 7500, 240, 300);
  TextKomatu = &box(form, "TextKomatu", "12", 7800, 160, tab, nullptr, 1200);
  TextKomatu->SetFont(PointFont(kFont, 18));
  TextKomatu->SetHeight(tw(480));
  label(form, "Label26", "板厚", 7500, 800, 600);
  TextT = &box(form, "TextT", "t", 8100, 760, tab, nullptr, 900);
  FrameZ = &add<Frame>(form, "FrameZ", 7500, 1260, 1700, 1800);
  FrameZ->SetCaption("材質");
  const char* materials[] = {"無し", "SS400", "SUS304", "A5052"};
  for (int i = 0; i < 4; ++i)
    OptionZ[static_cast<std::size_t>(i)] =
        &option(form, "OptionZ", materials[i], 7620, 1540 + 360 * i, tab, FrameZ, i);
  OptionZ[1]->SetValue(true);
  FrameN = &add<Frame>(form, "FrameN", 9300, 1260, 1700, 2160);
  FrameN->SetCaption("ノズル");
  const char* nozzles[] = {"0.4", "0.8", "1.1", "1.3", "無"};
  for (int i = 0; i < 5; ++i)
    OptionN[static_cast<std::size_t>(i)] =
        &option(form, "OptionN", nozzles[i], 9420, 1540 + 360 * i, tab, FrameN, i);
  OptionN[2]->SetValue(true);

  Label& hint =
      label(form, "Label27",
            "渋谷レーザは材質、板厚を打ち込んでEnteせよ。　コマツTFPはＡコード又は板厚を打て", 240,
            5800, 10800);
  hint.SetForeColor(kBlue);
  CmdEnd = &add<CommandButton>(form, "CmdEnd", 8800, 6400, 2000, 600);
  CmdEnd->SetCaption("終了");
  CmdEnd->SetTabIndex(tab++);

  // The handlers, wired once the design-time choices are made so that those raise nothing.
  FormNcTime& d = *this;
  TextVcut->KeyPress = [&f, &d](int& k) { general_box_key(f, d, d.TextVcut, d.TextVkegaki, k); };
  TextVkegaki->KeyPress = [&f, &d](int& k) {
    general_box_key(f, d, d.TextVkegaki, d.TextVsend, k);
  };
  TextVsend->KeyPress = [&f, &d](int& k) { general_box_key(f, d, d.TextVsend, d.TextTpias, k); };
  TextTpias->KeyPress = [&f, &d](int& k) { general_box_key(f, d, d.TextTpias, d.TextVcut, k); };
  TxtT->KeyPress = [&d](int& k) { mitubisi_key(d, k); };
  TextItaatu->KeyPress = [&f, &d](int& k) { sibuya_thickness_key(f, d, k); };
  TextItaatu->MouseDown = [&d](int, int, float, float) { NcTextSet(d, d.TextItaatu); };
  Textstop->KeyPress = [&d](int& k) { sibuya_t_key(d, d.Textstop, d.TextTeisoku, k); };
  TextTeisoku->KeyPress = [&d](int& k) { sibuya_t_key(d, d.TextTeisoku, d.TextCyuusoku, k); };
  TextCyuusoku->KeyPress = [&d](int& k) { sibuya_t_key(d, d.TextCyuusoku, d.TextKousoku, k); };
  TextKousoku->KeyPress = [&d](int& k) { sibuya_t_key(d, d.TextKousoku, d.TextItaatu, k); };
  TextA->KeyPress = [&f, &d](int& k) { inner_d_key(f, d, k); };
  TextO->KeyPress = [&f, &d](int& k) { outer_d_key(f, d, k); };
  TextPiaTime->KeyPress = [&f, &d](int& k) { punch_time_key(f, d, k); };
  TextPiaTime->MouseDown = [&d](int, int, float, float) { NcTextSet(d, d.TextPiaTime); };
  TextKomatu->KeyPress = [&f, &d](int& k) { komatu_key(f, d, k); };
  TextT->KeyPress = [&f, &d](int& k) { thickness_search_key(f, d, k); };
  for (OptionButton* o : {OptSS, OptSUS, Optsusn})
    o->Click = [&f, &d] {
      f.NcItaatuSibuya = static_cast<float>(value_of(d.TextItaatu->Text()));
      SibuyaJoukenSet(f, d);
    };
  form.Activate = [&f, &d] {
    NcTextSet(d, MachineRowOf(f.NcKishu).conditions_focus_acode ? d.TextKomatu : d.TxtT);
  };
  form.QueryUnload = [&f, &d](int& cancel, int) {
    if (!speeds_usable(f, d)) cancel = 1;
  };
  form.Unload = [&f, &d] {
    f.NcDUchi = d.TextA->Text();
    f.NcDSoto = d.TextO->Text();
    NcJoukenSet(f, d);
  };
  CmdEnd->Click = [&d] { d.form.RequestClose(1); };
}

void FormNcTime_Load(Form1& f, FormNcTime& d) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    d.TextItaatu->SetText(f.NcItaatuSibuya > 0 ? FormatSingle(f.NcItaatuSibuya) : "9");
    const NcConditions& c = NcJouken(f);
    const std::string z = c.NcZaishituSibuya;
    if (z == "Z2") d.OptSUS->SetValue(true);
    else if (z == "Z3") d.Optsusn->SetValue(true);
    else d.OptSS->SetValue(true);
    SibuyaJoukenSet(f, d);
    ACodeHyouSakusei(d);
    long long n = kDefaultACode;
    if (!f.NcACode.empty()) {
      const std::optional<double> v = WholeNumber(f.NcACode);
      if (!v) RaiseError(kErrTypeMismatch);
      n = ToByte(*v);
    }
    d.ACodeBangou = static_cast<std::uint8_t>(n);
    d.TextKomatu->SetText(f.NcACode);
    show_acode(d, n);
    d.TextT->SetText(entry(d.ACodeItaatu, n));
    f.NcACode = general_text(static_cast<double>(n));
    d.TextVcut->SetText(std::to_string(f.NcSetsudanSokudo[0]));
    d.TextVsend->SetText(std::to_string(f.NcSetsudanSokudo[1]));
    d.TextVkegaki->SetText(std::to_string(f.NcKegakiSokudo));
    d.TextTpias->SetText(FormatSingle(c.NcPiasJikan));
    d.TextSTime->SetText(FormatSingle(c.NcLossJikan));
    d.TxtT->SetText(FormatSingle(c.NcItaatuMitubisi));
    d.TextA->SetText(f.NcDUchi);
    d.TextO->SetText(f.NcDSoto);
    d.TextPiaTime->SetText(f.NcPunchStop);
  });
}

void SibuyaJoukenSet(Form1& f, FormNcTime& d) {
  const SibuyaRow* first = nullptr;
  const SibuyaRow* last = nullptr;
  if (d.OptSS->Value()) {
    NcJouken(f).NcZaishituSibuya = "Z1";
    first = std::begin(kSibuyaSS);
    last = std::end(kSibuyaSS);
  } else if (d.OptSUS->Value()) {
    NcJouken(f).NcZaishituSibuya = "Z2";
    first = std::begin(kSibuyaSus);
    last = std::end(kSibuyaSus);
  } else if (d.Optsusn->Value()) {
    NcJouken(f).NcZaishituSibuya = "Z3";
    first = std::begin(kSibuyaSus) + kSusNitrogenFirstRow;
    last = std::end(kSibuyaSus);
  } else {
    return;
  }
  // The first row whose lower bound the thickness reaches; the last row has none. A sheet
  // thicker than the nitrogen rows go takes the thickest of them.
  const float t = f.NcItaatuSibuya;
  const SibuyaRow* row = first;
  while (row + 1 != last && !(t >= row->from)) ++row;
  NcJouken(f).NcJoukenSibuya = row->code;
  d.Textstop->SetText(row->t1);
  d.TextTeisoku->SetText(std::to_string(row->t2));
  d.TextCyuusoku->SetText(std::to_string(row->t3));
  d.TextKousoku->SetText(std::to_string(row->t4));
  d.TextVcut->SetText(d.TextKousoku->Text());
}

std::uint8_t ItaatuACodeKensaku(Form1& f, FormNcTime& d, std::uint8_t start) {
  if (start > kLastACode - 1) return 0;
  const FormulaValue& v = f.SuusikiKekka;
  double t = 0;
  if (const auto* x = std::get_if<double>(&v)) t = *x;
  else if (const auto* i = std::get_if<std::int16_t>(&v)) t = *i;
  else if (const auto* s = std::get_if<std::string>(&v)) t = LeadingNumber(*s);
  const std::string wanted = general_text(t);
  for (int code = start; code <= kLastACode; ++code) {
    if (entry(d.ACodeItaatu, code) != wanted) continue;
    show_acode(d, code);
    d.TextKomatu->SetText(general_text(code));
    f.NcACode = general_text(code);
    return static_cast<std::uint8_t>(code);
  }
  return 0;
}

void NcJoukenSet(Form1& f, FormNcTime& d) {
  NcConditions& c = NcJouken(f);
  f.NcKegakiSokudo = ToInt32(value_of(d.TextVkegaki->Text()));
  f.NcSetsudanSokudo[0] = ToInt32(value_of(d.TextVcut->Text()));
  f.NcSetsudanSokudo[1] = ToInt32(value_of(d.TextVsend->Text()));
  // The pierce time keeps its tenths: the thin-sheet rows of the lookup pierce in 0.1 s.
  c.NcPiasJikan = static_cast<float>(value_of(d.TextTpias->Text()));
  c.NcLossJikan = static_cast<float>(value_of(d.TextSTime->Text()));
  c.NcItaatuMitubisi = static_cast<float>(value_of(d.TxtT->Text()));
  c.NcStopSibuya = d.Textstop->Text();
  f.NcTeisoku = d.TextTeisoku->Text();
  f.NcChuusoku = d.TextCyuusoku->Text();
  f.NcKousoku = d.TextKousoku->Text();
  d.HandedOver = true;
}

FormNcTime* FormNcTimeShown() { return g_shown; }

void mnuNC_Click(Form1& f) {
  if (f.ui == nullptr) return;
  auto dialog = std::make_unique<FormNcTime>(f);
  FormNcTime& d = *dialog;
  const ScopedSet shown(g_shown, &d, nullptr);
  FormNcTime_Load(f, d);
  if (d.form.Activate) d.form.Activate();
  Events::RunModal([&] { f.ui->ShowModal(d.form); });
  // A window that went away without its close still hands its values over, as every close does.
  if (!d.HandedOver && d.form.Unload) d.form.RequestClose(1);
  f.ui->Unload(d.form);
  if (MachineRowOf(f.NcKishu).conditions_d_prompt)
    f.Text1->SetText("内形 D" + f.NcDUchi + "  外形 D" + f.NcDSoto);
}

}  // namespace vn
