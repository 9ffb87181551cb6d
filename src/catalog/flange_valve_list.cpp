// The flange and valve list of the piping palette: a pipe flange or a valve end by pressure
// class, with the set-backs from the flange, face-to-face and gasket boxes.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "base/numeric.h"
#include "catalog/flange_table.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"

namespace vn {

namespace {

// The pressures of the classes in the order of ComboKg.
constexpr std::array<int, 7> kPressures = {5, 10, 16, 20, 30, 40, 63};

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
  const bool classed = k >= 0 && k < static_cast<int>(kPressures.size());
  // The flange of the class and the main size, from the one flange table the catalogue's
  // flange window also shows: none for a size the class does not have.
  std::optional<FlangeDimensions> flange;
  if (classed && m >= 0 && m < w.ComboPipe1->ListCount())
    flange = FlangeOf(FlangeClassColumn(kPressures[static_cast<std::size_t>(k)]),
                      LeadingNumber(w.ComboPipe1->List(m)));
  constexpr const char* kNoClassSize = "規格がありません。再度母菅呼径を選択してください。";
  SteelSectionRecord& z = SteelSection;
  switch (entry) {
    case 0:  // a pipe flange
      if (classed) {
        if (!flange) return refuse(kNoClassSize);
        z.ZaiA = flange->outside;
        z.ZaiT1 = flange->thickness;
        f.HaikanBuhinNo = static_cast<std::uint8_t>(17 + k);
      }
      z.ZaiT = single(static_cast<double>(z.ZaiT1) - flange_back);
      z.ZaiT2 = single(packing / 2 + z.ZaiT1 - z.ZaiT);
      break;
    case 1:  // a flanged valve end
      if (no_face_to_face()) return refuse("バルブ面間距離が0です");
      if (classed) {
        if (!flange) return refuse(kNoClassSize);
        z.ZaiA = flange->outside;
        z.ZaiT = flange->thickness;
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
    default: break;  // a click that leaves no entry chosen (-1) fills in nothing
  }
  HaikanMeiSet(w);
}

}  // namespace vn
