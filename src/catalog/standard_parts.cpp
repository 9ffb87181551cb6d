#include "catalog/standard_parts.h"

#include <array>

#include "catalog/catalogue_grids.h"
#include "catalog/rail_profiles.h"
#include "catalog/steel_sections.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "model/redraw.h"
#include "state/form1.h"

namespace vn {

namespace {

// One entry of the catalogue menu: its window, the part it arms, the field that must hold a
// dimension after a choice (none: the choice alone arms), and the placement prompt.
struct CatalogueEntry {
  bool (*show)(Form1& f);
  std::uint8_t kind;
  float SteelSectionRecord::*tested;
  const char* prompt;
};

constexpr const char* kAnglePrompt = "Ｌの右下が原点。マウスで表示位置をクリックせよ";

const std::array<CatalogueEntry, 10> kEntries = {{
    {FormAnglShowModal, KouzaiShurui::EqualAngle, &SteelSectionRecord::ZaiA, kAnglePrompt},
    {FormAngl2ShowModal, KouzaiShurui::UnequalAngle, &SteelSectionRecord::ZaiA, kAnglePrompt},
    {FormCShowModal, KouzaiShurui::Channel, &SteelSectionRecord::ZaiA,
     "[の右下が原点。マウスで表示位置をクリックせよ"},
    {FormPipeShowModal, KouzaiShurui::Pipe, &SteelSectionRecord::ZaiR,
     "マウスで表示位置（パイプ中心が原点）をクリックせよ"},
    {FormHShowModal, KouzaiShurui::HBeam, &SteelSectionRecord::ZaiA,
     "マウスで表示位置（Ｈの左下が原点）をクリックせよ"},
    {FormIShowModal, KouzaiShurui::IBeam, &SteelSectionRecord::ZaiA,
     "マウスで表示位置（Ｉの左下が原点）をクリックせよ"},
    {FormRailShowModal, KouzaiShurui::Rail, nullptr,
     "Ｉの頂点中央が原点。マウスで表示位置をクリックせよ"},
    {FormElboShowModal, KouzaiShurui::Elbow, &SteelSectionRecord::ZaiR,
     "マウスで表示位置（エルボ端面中心が原点で半時計曲がり）をクリックせよ"},
    {FormBoltShowModal, KouzaiShurui::HexBolt, &SteelSectionRecord::ZaiA,
     "頭とねじの付け根中央が原点。マウスで表示位置をクリックせよ"},
    {FormFrangShowModal, KouzaiShurui::PipeFlange, &SteelSectionRecord::ZaiT,
     "  パイプ中心が原点。 マウスで表示位置をクリックせよ"},
}};

constexpr int kElbowEntry = 7;
constexpr int kFlangeEntry = 9;

}  // namespace

float ElboKakudo(float zai_a, float zai_b) {
  if (zai_a == 2.0f) return 45;
  if (zai_a == 3.0f || zai_a == 4.0f) return 90;
  if (zai_a == 5.0f || zai_a == 6.0f) return 180;
  return zai_b;
}

void mnuzai_Click(Form1& f, int index) {
  FocusOn(f, f.Optclear);
  zukeibackcolorreset(f);
  SaigaZen(f);
  Text1Kakudai(f);
  if (index < 0 || index >= static_cast<int>(kEntries.size())) return;
  const CatalogueEntry& e = kEntries[static_cast<std::size_t>(index)];
  // Only a choice made in the window arms the part: the record still holds what an earlier
  // window or the piping palette left, which would otherwise be drawn as this kind of part.
  if (!e.show(f)) return;
  if (e.tested != nullptr && SteelSection.*e.tested == 0) return;
  if (index == kElbowEntry) SteelSection.ZaiB = ElboKakudo(SteelSection.ZaiA, SteelSection.ZaiB);
  f.KouzaiShurui = e.kind;
  if (index == kFlangeEntry) f.Text1->SetText(f.Text1->Text() + "\r\n" + e.prompt);
  else f.Text1->SetText(e.prompt);
}

}  // namespace vn
