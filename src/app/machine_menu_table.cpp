#include <array>

#include "app/machine_menu.h"

namespace vn {

namespace {

// The un-chosen caption of the Komatsu head is written without its direction once another
// machine has been chosen; every other item goes back to its start caption.
const MachineMenuItem kItems[] = {
    {"mnuMitubisi", Member<&MainFormControls::mnuMitubisi>(), "mnuR", 1, -1, "　　三菱", "●三菱",
     "　　三菱", "三菱レーザ", "NCは三菱です"},
    {"mnuHV2", Member<&MainFormControls::mnuHV2>(), "mnuR", 5, -1, "　　三菱(HV2-R)",
     "●三菱( HV2-R)", "　　三菱(HV2-R)", "三菱レーザ(HV2-R)",
     "NCは三菱( HV2-R)です外形は時計回りです"},
    {"mnu40CFL", Member<&MainFormControls::mnu40CFL>(), "mnuR", 0, 1, "　　三菱(40CF反時計回り)",
     "●三菱( 40CF反時計回り)", "　　三菱(40CF反時計回り)", "三菱レーザ(40CF).Ctrlで丸穴右回り", ""},
    {"mnuHVP", Member<&MainFormControls::mnuHVP>(), "mnuR", 0, 0, "　　三菱(HVP35CX)",
     "●三菱( HVP35CX)", "　　三菱(HVP35CX)", "三菱レーザ(HVP35CX).Ctrlで丸穴右回り",
     "NCは三菱( HVP35CX)です"},
    {"mnuHVPR", Member<&MainFormControls::mnuHVPR>(), "mnuR", 9, -1, "　　三菱(HVP35CX)時計回り",
     "●三菱( HVP35CX)時計回り", "　　三菱(HVP35CX)時計回り",
     "三菱レーザ(HVP35CX)時計回り.Ctrlで丸穴右回り", "NCは三菱( HVP35CX)時計回り"},
    {"mnuSibuya3530", Member<&MainFormControls::mnuSibuya3530>(), "mnuR", -1, -1,
     "　　渋谷SPL3530C", " ●渋谷SPL3530C", "　　渋谷SPL3530C", "", ""},
    {"mnuSibuyaHantokei", Member<&MainFormControls::mnuSibuyaHantokei>(), "mnuSibuya3530", 2, -1,
     "反時計回り", "●反時計回り", "反時計回り", "渋谷SPL3530反時計回り", "NCは渋谷(反時計回り)"},
    {"mnuSibuyaTokei", Member<&MainFormControls::mnuSibuyaTokei>(), "mnuSibuya3530", 6, -1,
     "時計周り", " ●時計回り", "時計周り", "渋谷SPL3530時計回り", "NCは渋谷(時計回り)"},
    {"mnuKomatu", Member<&MainFormControls::mnuKomatu>(), "mnuR", -1, -1, "　こまつTFP3051反時計",
     "●コマツTFP3051反時計", "　コマツTFP3051", "", ""},
    {"mnuKomatuSubari", Member<&MainFormControls::mnuKomatuSubari>(), "mnuKomatu", 3, -1,
     "サブ有り", "●サブ有", "サブ有り", "", "NCはコマツTFP3051反時計サブ有りです"},
    {"mnuKomatuSubNasi", Member<&MainFormControls::mnuKomatuSubNasi>(), "mnuKomatu", 4, -1,
     "サブなし", "●サブ無", "サブなし", "コマツTFP3051サブ無",
     "NCはコマツTFP3051反時計サブ無しです"},
    {"mnuKomatuTokeisabunasi", Member<&MainFormControls::mnuKomatuTokeisabunasi>(), "mnuR", 8, -1,
     "　コマツ時計回りサブ無", "●コマツ時計回りサブ無", "　コマツ時計回りサブ無",
     "コマツTFP3051時計回りサブ無し", "NCはコマツTFP3051時計サブ無しです"},
    {"mnuKomatuTokeiSubari", Member<&MainFormControls::mnuKomatuTokeiSubari>(), "mnuR", 7, -1,
     "　コマツ時計回りサブ有", "●コマツ時計回りサブ有", "　コマツ時計回りサブ有",
     "コマツTFP3051時計回りサブ有", "NCはコマツTFP3051時計サブ有りです"},
};

}  // namespace

std::span<const MachineMenuItem> MachineMenuItems() { return kItems; }

const MachineMenuItem* FindMachineMenuItem(std::string_view name) {
  for (const auto& i : kItems) {
    if (i.name == name) return &i;
  }
  return nullptr;
}

const MachineMenuItem& MachineItemForCode(int code) {
  if (code == NcKishu::MitsubishiHvp) return *FindMachineMenuItem("mnuHVP");
  for (const auto& i : kItems) {
    if (i.code == code) return i;
  }
  return *FindMachineMenuItem("mnuMitubisi");
}

void MachineCaptionsAfterChoice(std::string_view chosen, std::span<std::string_view> out) {
  std::string_view head;
  if (chosen == "mnuSibuyaHantokei") head = "mnuSibuya3530";
  if (chosen == "mnuKomatuSubari" || chosen == "mnuKomatuSubNasi") head = "mnuKomatu";
  for (std::size_t k = 0; k < std::size(kItems) && k < out.size(); ++k) {
    const auto& i = kItems[k];
    out[k] = (i.name == chosen || (!head.empty() && i.name == head)) ? i.chosen_caption
                                                                     : i.other_caption;
  }
}

}  // namespace vn
