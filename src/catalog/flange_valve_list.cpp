// The flange and valve list of the piping palette: a pipe flange or a valve end by pressure
// class, with the set-backs from the flange, face-to-face and gasket boxes.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "base/numeric.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kSizeCount = 36;
constexpr int kClassCount = 7;  // 5K, 10K, 16K, 20K, 30K, 40K, 63K
using SizeTable = std::array<float, kSizeCount>;

// Outside diameter and thickness of the flanges by class and main size index; sizes outside a
// class's range are refused before these are read (the zeros inside are the table's own).
constexpr std::array<SizeTable, kClassCount> kFlangeOd = {{
    {0,   0,   75,  80,  85,  95,  115, 120, 130, 155, 180, 190, 200,  235,  265,  300,  320,  345,
     385, 430, 480, 540, 605, 655, 720, 770, 825, 875, 945, 995, 1045, 1095, 1195, 1305, 1420, 0},
    {0,   0,   90,  95,  100, 125, 135, 140, 155, 175, 185, 195,  210,  250,  280,  305,  330,  350,
     400, 445, 490, 560, 620, 675, 745, 795, 845, 905, 970, 1020, 1070, 1120, 1235, 1345, 1465, 0},
    {0,   0,   90,  95,  100, 125, 135, 140, 155, 175, 200, 210,
     225, 270, 305, 330, 430, 480, 540, 605, 675, 730, 795, 845},
    {0,   0,   90,  95,  100, 125, 135, 140, 155, 175, 200, 210,
     225, 270, 305, 350, 430, 480, 540, 605, 675, 730, 795, 845},
    {0,   0,   110, 115, 120, 130, 140, 160, 165, 200,
     210, 230, 240, 275, 325, 370, 450, 515, 560, 630},
    {0,   0,   110, 115, 120, 130, 140, 160, 165, 200,
     210, 230, 250, 300, 355, 405, 475, 540, 585, 645},
    {0,   0,   115, 120, 135, 140, 150, 175, 185, 220,
     230, 255, 270, 325, 365, 425, 500, 560, 615, 680},
}};
constexpr std::array<SizeTable, kClassCount> kFlangeT = {{
    {0,  0,  9,  9,  10, 10, 12, 12, 14, 14, 14, 14, 16, 16, 18, 20, 20, 22,
     22, 24, 24, 24, 24, 26, 26, 26, 26, 28, 28, 28, 30, 32, 32, 34, 0,  0},
    {0,  0,  12, 12, 14, 14, 16, 16, 16, 18, 18, 18, 18, 20, 22, 22, 22, 22,
     24, 24, 26, 28, 30, 30, 32, 32, 34, 34, 36, 36, 36, 38, 40, 42, 44, 0},
    {0, 0, 12, 12, 14, 14, 15, 15, 18, 20, 20, 22, 22, 24, 26, 28, 30, 31, 38, 40, 42, 44, 46, 0},
    {0, 0, 14, 14, 16, 16, 18, 18, 18, 20, 22, 24, 24, 26, 28, 30, 34, 36, 40, 46, 48, 50, 52, 56},
    {0, 0, 16, 18, 18, 20, 22, 22, 22, 26, 28, 30, 32, 36, 38, 42, 48, 52, 54, 60},
    {0, 0, 18, 20, 20, 22, 24, 24, 26, 30, 32, 34, 36, 40, 44, 50, 56, 60, 64, 70},
    {0, 0, 23, 23, 25, 27, 30, 32, 34, 38, 40, 42, 44, 50, 54, 60, 68, 77, 81, 89},
}};
// The largest main size index each class has (all start at 10A, index 2).
constexpr std::array<int, kClassCount> kFlangeLast = {34, 35, 23, 23, 19, 19, 19};

// Socket-welding and screwed valve ends, 6A to 100A (index 11, 90A, does not exist).
constexpr std::array<float, 13> kValveBody = {22, 22, 27, 32, 38, 46, 56, 63, 76, 95, 110, 0, 138};
constexpr std::array<float, 13> kValveEnd = {10, 10, 13, 13, 16, 16, 18, 19, 22, 26, 29, 0, 35};

constexpr const char* kCaption = "フランジ・弁継手";

float single(double v) { return static_cast<float>(v); }

}  // namespace

void ComboF_Click(FormHaikan& w) {
  Form1& f = w.f;
  if (w.ComboPipe1->ListIndex() < 0) {
    TejunError(w, "母呼径が選択されていません。");
    return;
  }
  const int k = w.ComboKg->ListIndex();
  const int v = w.ComboBalbSyurui->ListIndex();
  // A check valve or a strainer is drawn without a pressure class.
  if (v < 4 && k == -1) {
    TejunError(w, "圧力？が選択されていません。");
    return;
  }
  FrangeHikaeSet(w);
  ShowCaption(*w.ComboElbo, "エルボ類");
  ShowCaption(*w.ComboSonota, "その他配管継手");
  f.HaikanKakudo = 0;

  const int entry = w.ComboF->ListIndex();
  const int m = w.BoKanNo;
  const double flange_back = LeadingNumber(w.TextF->Text());
  const double packing = LeadingNumber(w.TextPakkn->Text());
  const double face_to_face = LeadingNumber(w.TextMenkan->Text());
  auto refuse = [&w](const char* message) {
    TejunError(w, message);
    ShowCaption(*w.ComboF, kCaption);
  };
  // A face-to-face distance that does not read as a number is as unusable as 0.
  auto no_face_to_face = [&w] {
    const std::optional<double> n = WholeNumber(w.TextMenkan->Text());
    return !n || *n == 0;
  };
  const bool classed = k >= 0 && k < kClassCount;
  const bool in_class = classed && m >= 2 && m <= kFlangeLast[static_cast<std::size_t>(k)];
  constexpr const char* kNoClassSize = "規格がありません。再度母菅呼径を選択してください。";
  SteelSectionRecord& z = SteelSection;
  switch (entry) {
    case 0:  // a pipe flange
      if (classed) {
        if (!in_class) return refuse(kNoClassSize);
        z.ZaiA = kFlangeOd[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
        z.ZaiT1 = kFlangeT[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
        f.HaikanBuhinNo = static_cast<std::uint8_t>(17 + k);
      }
      z.ZaiT = single(static_cast<double>(z.ZaiT1) - flange_back);
      z.ZaiT2 = single(packing / 2 + z.ZaiT1 - z.ZaiT);
      break;
    case 1:  // a flanged valve end
      if (no_face_to_face()) return refuse("バルブ面間距離が0です");
      if (classed) {
        if (!in_class) return refuse(kNoClassSize);
        z.ZaiA = kFlangeOd[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
        z.ZaiT = kFlangeT[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
        f.HaikanBuhinNo = static_cast<std::uint8_t>(24 + k);
      }
      z.ZaiT1 = single(face_to_face / 2 + packing + z.ZaiT);
      z.ZaiT2 = single(static_cast<double>(z.ZaiT1) - z.ZaiT + flange_back);
      break;
    case 2:  // socket-welding and screwed valve ends
    case 3: {
      if (no_face_to_face()) return refuse("バルブ面間距離が0です");
      if (m < 0 || m > 12 || m == 11) return refuse("規格外です。再度パイプ径を選択してください。");
      // Choosing the end kind runs its own click when it changes.
      if (entry == 2) w.OptSasi->SetValue(true);
      else w.OptNeji->SetValue(true);
      KomiFukasaSet(w);
      const auto i = static_cast<std::size_t>(m);
      z.ZaiA = kValveBody[i];
      z.ZaiT = kValveEnd[i];
      z.ZaiT1 = single(face_to_face / 2);
      z.ZaiT2 = single(static_cast<double>(z.ZaiT1) - KomiFukasaAt(w.KomiFukasa, m));
      f.HaikanBuhinNo = static_cast<std::uint8_t>(entry == 2 ? 31 : 32);
      break;
    }
    default: break;
  }
  HaikanMeiSet(w);
}

}  // namespace vn
