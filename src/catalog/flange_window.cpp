#include "catalog/flange_window.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/color.h"
#include "catalog/catalogue_grids.h"
#include "catalog/standard_parts.h"
#include "catalog/steel_sections.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kNoData = "データーが存在しません";

const std::array<const char*, kFlangeClasses> kClasses = {"10K", "5K",  "16K", "20K",
                                                          "30K", "40K", "63K"};

// One nominal size: its pipe's outside diameter as the table writes it, and per class (in the
// order of the buttons) the flange's outside diameter, thickness, P.C.D, holes and hole
// diameter; empty where the class has no flange of that size. The 5K flange of 225 has no
// outside diameter in the table and is no choice.
struct FlangeSize {
  const char* size;
  const char* pipe;
  std::array<const char*, kFlangeClasses> dims;
};

const std::array<FlangeSize, kFlangeSizes> kSizes = {{
    {"10",
     "17.3",
     {"90,12,65,4,15", "75,9,55,4,12", "90,12,65,4,15", "90,14,65,4,15", "110,16,75,4,19", "", ""}},
    {"15",
     "21.7",
     {"95,12,70,4,15", "80,9,60,4,12", "95,12,70,4,15", "95,14,70,4,15", "115,18,80,4,19",
      "115,20,80,4,19", "120,23,85,4,19"}},
    {"20",
     "27.2",
     {"100,14,75,4,15", "85,10,65,4,12", "100,14,75,4,15", "100,16,75,4,15", "120,18,85,4,19",
      "120,20,85,4,19", "135,25,95,4,23"}},
    {"25",
     "34",
     {"125,14,90,4,15", "95,10,75,4,12", "125,14,90,4,19", "125,16,90,4,19", "130,20,95,4,19",
      "130,22,95,4,19", "140,27,100,4,23"}},
    {"32",
     "42.7",
     {"135,16,100,4,19", "115,12,90,4,15", "135,16,100,4,19", "135,18,100,4,19", "140,22,105,4,19",
      "140,24,105,4,19", "150,30,110,4,23"}},
    {"40",
     "48.6",
     {"140,16,105,4,19", "120,12,95,4,15", "140,16,105,4,19", "140,18,105,4,19", "160,22,120,4,23",
      "160,24,120,4,23", "175,32,130,4,25"}},
    {"50",
     "60.5",
     {"155,16,120,4,19", "130,14,105,4,15", "155,16,120,8,19", "155,18,120,8,19", "165,22,130,8,19",
      "165,26,130,8,19", "185,34,145,8,23"}},
    {"65",
     "76.3",
     {"175,18,140,4,19", "155,14,130,4,15", "175,18,140,8,19", "175,20,140,8,19", "200,26,160,8,23",
      "200,30,160,8,23", "220,38,175,8,25"}},
    {"80",
     "89.1",
     {"185,18,150,8,19", "180,14,145,4,19", "200,20,160,8,23", "200,22,160,8,23", "210,28,170,8,23",
      "210,32,170,8,23", "230,40,185,8,25"}},
    {"90",
     "101.6",
     {"195,18,160,8,19", "190,14,155,4,19", "210,20,170,8,23", "210,24,170,8,23", "230,30,185,8,25",
      "230,34,185,8,25", "255,42,205,8,27"}},
    {"100",
     "114.3",
     {"210,18,175,8,19", "200,16,165,8,19", "225,22,185,8,23", "225,24,185,8,23", "240,32,195,8,25",
      "250,36,205,8,25", "270,44,220,8,27"}},
    {"125",
     "139.8",
     {"250,20,210,8,23", "235,16,200,8,19", "270,22,225,8,25", "270,26,225,8,25", "275,36,230,8,25",
      "300,40,250,8,27", "325,50,265,8,33"}},
    {"150",
     "165.2",
     {"280,22,240,8,23", "265,18,230,8,19", "305,24,260,12,25", "305,28,260,12,25",
      "325,38,275,12,27", "355,44,295,12,33", "365,54,305,12,33"}},
    {"175", "190.7", {"305,22,265,12,23", "300,18,260,8,23", "", "", "", "", ""}},
    {"200",
     "216.3",
     {"330,22,290,12,23", "320,20,280,8,23", "350,26,305,12,25", "350,30,305,12,25",
      "370,42,320,12,27", "405,50,345,12,33", "425,60,360,12,33"}},
    {"225", "241.8", {"350,22,310,12,23", ",20,305,12,23", "", "", "", "", ""}},
    {"250",
     "267.4",
     {"400,24,355,12,25", "385,22,345,12,23", "430,28,380,12,27", "430,34,380,12,27",
      "450,48,390,12,33", "475,56,410,12,33", "500,68,430,12,39"}},
    {"300",
     "318.5",
     {"445,24,400,16,25", "430,22,390,12,23", "480,30,430,16,27", "480,36,430,16,27",
      "515,52,450,16,33", "540,60,470,16,39", "560,77,485,16,39"}},
    {"350",
     "355.6",
     {"490,26,445,16,25", "480,24,435,12,25", "540,34,480,16,33", "540,40,480,16,33",
      "560,54,495,16,33", "585,64,515,16,39", "615,81,530,16,46"}},
    {"400",
     "406.5",
     {"560,28,510,16,27", "540,24,495,16,25", "605,38,540,16,33", "605,46,540,16,33",
      "630,60,560,16,39", "645,70,570,16,39", "680,89,590,16,46"}},
    {"450",
     "457.2",
     {"620,30,565,20,27", "605,24,555,16,25", "675,40,605,20,33", "675,48,605,20,33", "", "", ""}},
    {"500",
     "508.0",
     {"675,30,620,20,27", "655,24,605,20,25", "730,42,660,20,33", "730,50,660,20,33", "", "", ""}},
    {"550",
     "558.8",
     {"745,32,680,20,33", "720,26,665,20,27", "795,44,720,20,39", "795,52,720,20,39", "", "", ""}},
    {"600",
     "609.6",
     {"795,32,730,24,33", "770,26,715,20,27", "845,46,770,24,39", "845,56,770,24,39", "", "", ""}},
    {"650", "660.4", {"845,34,780,24,33", "825,26,770,24,27", "", "", "", "", ""}},
    {"700", "711.2", {"905,34,840,24,33", "875,26,820,24,27", "", "", "", "", ""}},
    {"750", "762.0", {"970,36,900,24,33", "945,28,880,24,33", "", "", "", "", ""}},
    {"800", "812.8", {"1020,36,950,28,33", "995,28,930,24,33", "", "", "", "", ""}},
    {"850", "863.6", {"1070,36,1000,28,33", "1045,28,980,24,33", "", "", "", "", ""}},
    {"900", "914.4", {"1120,38,1050,28,33", "1095,30,1030,24,33", "", "", "", "", ""}},
    {"1000", "1016.0", {"1235,40,1160,28,39", "1195,32,1130,28,33", "", "", "", "", ""}},
    {"1100", "1117.6", {"1345,42,1270,28,39", "1305,32,1240,28,33", "", "", "", "", ""}},
    {"1200", "1219.2", {"1465,44,1380,32,39", "1420,34,1350,32,33", "", "", "", "", ""}},
    {"1350", "1371.6", {"1630,48,1540,36,45", "1575,34,1505,32,33", "", "", "", "", ""}},
    {"1500", "1524.0", {"1795,50,1700,40,45", "1730,36,1660,36,33", "", "", "", "", ""}},
}};

// The record of class k and size a, as the window holds it.
std::string record(int k, int a) {
  const FlangeSize& s = kSizes[static_cast<std::size_t>(a)];
  const std::string dims = s.dims[static_cast<std::size_t>(k)];
  return std::string(s.size) + "," + s.pipe + "," + (dims.empty() ? ",,,," : dims);
}

// A font of `points`, its height in pixels of the screen.
FontSpec font(const TwipsLayout& t, double points, bool bold) {
  FontSpec s;
  s.name = "ＭＳ Ｐゴシック";
  s.height = std::max(1, t.y(points * 20));
  s.weight = bold ? 700 : 400;
  return s;
}

}  // namespace

const char* flange_class_caption(int k) {
  return k >= 0 && k < kFlangeClasses ? kClasses[static_cast<std::size_t>(k)] : "";
}
const char* flange_size_caption(int a) {
  return a >= 0 && a < kFlangeSizes ? kSizes[static_cast<std::size_t>(a)].size : "";
}

FormFrang::FormFrang(Form1& owner) : f(owner) {
  form.SetCaption("フランジ");
  Framek = &form.Add<Frame>("Framek");
  Framek->SetCaption("圧力");
  for (int k = 0; k < kFlangeClasses; ++k) {
    OptionButton& o = form.Add<OptionButton>("OptK", k);
    o.SetContainer(Framek);
    o.SetCaption(kClasses[static_cast<std::size_t>(k)]);
    OptK[static_cast<std::size_t>(k)] = &o;
  }
  FrameA = &form.Add<Frame>("FrameA");
  FrameA->SetCaption("呼び径");
  for (int a = 0; a < kFlangeSizes; ++a) {
    OptionButton& o = form.Add<OptionButton>("OptA", a);
    o.SetContainer(FrameA);
    o.SetCaption(kSizes[static_cast<std::size_t>(a)].size);
    OptA[static_cast<std::size_t>(a)] = &o;
  }
  OptK[0]->SetValue(true);
  OptA[0]->SetValue(true);
  Label1 = &form.Add<Label>("Label1");
  Label1->SetCaption(
      "呼び径　　鋼管外形　  F外径　      厚さ　   　　P.C.D 　  　穴数　   　　穴内径");
  for (int i = 0; i < 7; ++i) Lbl[static_cast<std::size_t>(i)] = &form.Add<Label>("Lbl", i);
  Labelk = &form.Add<Label>("Labelk");
  Labelcoment = &form.Add<Label>("Labelcoment");
  Command1 = &form.Add<CommandButton>("Command1");
  Command1->SetCaption("戻る");
}

void Form_Load(FormFrang& w) {
  const ScreenMetrics screen = w.f.ui != nullptr ? w.f.ui->Screen() : ScreenMetrics{};
  const TwipsLayout t{std::max(screen.twips_per_pixel_x, 1), std::max(screen.twips_per_pixel_y, 1)};
  // The host sizes the client area: the outer design size less the caption.
  w.form.Move(0, 0, t.x(15660), std::max(1, t.y(4590) - screen.caption_height));
  t.place(*w.Framek, 600, 225, 6555, 855);
  t.place(*w.FrameA, 555, 1245, 14490, 1095);
  for (int k = 0; k < kFlangeClasses; ++k)
    t.place(*w.OptK[static_cast<std::size_t>(k)], 6555.0 / 7 * k + 50, 855 / 2.5, 615, 315);
  for (int a = 0; a < kFlangeSizes; ++a) {
    const bool second = a >= 18;
    t.place(*w.OptA[static_cast<std::size_t>(a)], 14490.0 / 19 * (second ? a - 18 : a) + 50,
            1095 / 4.5 * (second ? 2.5 : 1), 765, 225);
  }
  const FontSpec big = font(t, 14.25, true);
  w.Label1->SetFont(big);
  w.Label1->SetForeColor(kRed);
  t.place(*w.Label1, 1000, 2600, 14000, 360);
  w.Labelk->SetFont(big);
  w.Labelk->SetForeColor(kBlue);
  t.place(*w.Labelk, 200, 3000, 1000, 360);
  for (int i = 0; i < 7; ++i) {
    Label& l = *w.Lbl[static_cast<std::size_t>(i)];
    l.SetFont(big);
    l.SetForeColor(kBlue);
    t.place(l, 1200 + 1500 * i, 3000, 1400, 360);
  }
  w.Labelcoment->SetFont(font(t, 15.75, false));
  w.Labelcoment->SetForeColor(kRed);
  t.place(*w.Labelcoment, 960, 3660, 6000, 400);
  w.Command1->SetFont(font(t, 14.25, false));
  t.place(*w.Command1, 14055, 3555, 1260, 645);
  w.Command1->Click = [&w] { Command1_Click(w); };
  for (int k = 0; k < kFlangeClasses; ++k)
    w.OptK[static_cast<std::size_t>(k)]->Click = [&w, k] { OptK_Click(w, k); };
  for (int a = 0; a < kFlangeSizes; ++a)
    w.OptA[static_cast<std::size_t>(a)]->Click = [&w, a] { OptA_Click(w, a); };

  w.FrangSunpouHyou.clear();
  for (int k = 0; k < kFlangeClasses; ++k)
    for (int a = 0; a < kFlangeSizes; ++a) w.FrangSunpouHyou.push_back(record(k, a));
  w.ClassIndex = 0;
  w.SizeIndex = 0;
  FrangSunpouHyouji(w);
}

void OptK_Click(FormFrang& w, int index) {
  w.ClassIndex = index;
  FrangSunpouHyouji(w);
}

void OptA_Click(FormFrang& w, int index) {
  w.SizeIndex = index;
  FrangSunpouHyouji(w);
}

void Command1_Click(FormFrang& w) {
  if (w.f.ui != nullptr) w.f.ui->Hide(w.form);
  else w.form.SetVisible(false);
}

void FrangSunpouHyouji(FormFrang& w) {
  SteelSectionRecord& s = SteelSection;
  w.Labelcoment->SetCaption("");
  if (w.f.Text1 != nullptr) w.f.Text1->SetText("");
  s.ZaiA = s.ZaiB = s.ZaiR = s.ZaiT = s.ZaiR2 = s.ZaiT1 = s.ZaiT2 = 0;
  w.Labelk->SetCaption(std::string("(") + flange_class_caption(w.ClassIndex) + ")");
  const std::size_t at = static_cast<std::size_t>(w.ClassIndex * kFlangeSizes + w.SizeIndex);
  std::vector<std::string> fields =
      split_cells(at < w.FrangSunpouHyou.size() ? w.FrangSunpouHyou[at] : std::string());
  fields.resize(std::max<std::size_t>(fields.size(), 7));
  bool complete = true;
  for (std::size_t i = 0; i < 7; ++i) {
    if (fields[i].empty()) {
      w.Labelcoment->SetCaption(kNoData);
      complete = false;
    }
    w.Lbl[i]->SetCaption(fields[i]);
  }
  if (!complete) return;
  s.ZaiA = CellNumber(fields[0]);
  s.ZaiB = CellNumber(fields[1]);
  s.ZaiR = CellNumber(fields[2]);
  s.ZaiT = CellNumber(fields[3]);
  s.ZaiR2 = CellNumber(fields[4]);
  s.ZaiT1 = CellNumber(fields[5]);
  s.ZaiT2 = CellNumber(fields[6]);
  if (w.f.Text1 != nullptr)
    w.f.Text1->SetText("　呼び径" + fields[0] + "　鋼管外径" + fields[1] + "　Ｆ外径" + fields[2] +
                       "  厚さ" + fields[3] + "　P.C.D" + fields[4] + "　穴数" + fields[5] +
                       "　穴径" + fields[6]);
}

// Every pick fills SteelSection at once: the menu arms the flange when the last one had a
// flange.
bool FormFrangShowModal(Form1& f) {
  auto w = std::make_unique<FormFrang>(f);
  Form_Load(*w);
  if (f.ui == nullptr) return false;
  f.ui->ShowModal(w->form);
  f.ui->Unload(w->form);
  return true;
}

}  // namespace vn
