#include <array>
#include <string>

#include "state/form1.h"
#include "app/machine_menu.h"

namespace vn {

void MachineItemClick(Form1& f, std::string_view name) {
  const MachineMenuItem* item = FindMachineMenuItem(name);
  if (!item || item->code < 0) return;
  auto items = MachineMenuItems();
  std::array<std::string_view, 13> captions;
  MachineCaptionsAfterChoice(name, captions);
  for (std::size_t k = 0; k < items.size() && k < captions.size(); ++k) {
    static_cast<Menu*>(items[k].member.get(f, -1))->SetCaption(std::string(captions[k]));
  }
  f.NcKishu = static_cast<std::uint8_t>(item->code);
  if (item->sets_40cf >= 0) f.NcKishu40CF = static_cast<std::uint8_t>(item->sets_40cf);
  if (!item->prompt.empty()) f.Text1->SetText(std::string(item->prompt));
}

void mnuHVP_Click(Form1& f) { MachineItemClick(f, "mnuHVP"); }
void mnu40CFL_Click(Form1& f) { MachineItemClick(f, "mnu40CFL"); }
void mnuMitubisi_Click(Form1& f) { MachineItemClick(f, "mnuMitubisi"); }
void mnuSibuyaHantokei_Click(Form1& f) { MachineItemClick(f, "mnuSibuyaHantokei"); }
void mnuKomatuSubari_Click(Form1& f) { MachineItemClick(f, "mnuKomatuSubari"); }
void mnuKomatuSubNasi_Click(Form1& f) { MachineItemClick(f, "mnuKomatuSubNasi"); }
void mnuHV2_Click(Form1& f) { MachineItemClick(f, "mnuHV2"); }
void mnuSibuyaTokei_Click(Form1& f) { MachineItemClick(f, "mnuSibuyaTokei"); }
void mnuKomatuTokeiSubari_Click(Form1& f) { MachineItemClick(f, "mnuKomatuTokeiSubari"); }
void mnuKomatuTokeisabunasi_Click(Form1& f) { MachineItemClick(f, "mnuKomatuTokeisabunasi"); }
void mnuHVPR_Click(Form1& f) { MachineItemClick(f, "mnuHVPR"); }

}  // namespace vn
