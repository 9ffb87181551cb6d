#include <vector>

#include "app/machine_menu.h"
#include "base/assert.h"
#include "state/dialect.h"
#include "state/kinds.h"

namespace vn {

namespace {

// The menu's controls in its order. A machine item's code, 40CF flag, captions and prompt are
// its machine's row (state/dialect.h), found by the item's name; the two sub-menu heads have
// their own captions. The un-chosen caption of the Komatsu head is written without its
// direction once another machine has been chosen.
struct MenuControl {
  std::string_view name;
  MainControlMember member;
  std::string_view parent;
  // A sub-menu head's captions: at start, chosen, not chosen. Empty for a machine item.
  std::string_view start_caption, chosen_caption, other_caption;
};

const MenuControl kControls[] = {
    {"mnuMitubisi", Member<&MainFormControls::mnuMitubisi>(), "mnuR", "", "", ""},
    {"mnuHV2", Member<&MainFormControls::mnuHV2>(), "mnuR", "", "", ""},
    {"mnu40CFL", Member<&MainFormControls::mnu40CFL>(), "mnuR", "", "", ""},
    {"mnuHVP", Member<&MainFormControls::mnuHVP>(), "mnuR", "", "", ""},
    {"mnuHVPR", Member<&MainFormControls::mnuHVPR>(), "mnuR", "", "", ""},
    {"mnuSibuya3530", Member<&MainFormControls::mnuSibuya3530>(), "mnuR", "　　渋谷SPL3530C",
     " ●渋谷SPL3530C", "　　渋谷SPL3530C"},
    {"mnuSibuyaHantokei", Member<&MainFormControls::mnuSibuyaHantokei>(), "mnuSibuya3530", "",
     "", ""},
    {"mnuSibuyaTokei", Member<&MainFormControls::mnuSibuyaTokei>(), "mnuSibuya3530", "", "", ""},
    {"mnuKomatu", Member<&MainFormControls::mnuKomatu>(), "mnuR", "　こまつTFP3051反時計",
     "●コマツTFP3051反時計", "　コマツTFP3051"},
    {"mnuKomatuSubari", Member<&MainFormControls::mnuKomatuSubari>(), "mnuKomatu", "", "", ""},
    {"mnuKomatuSubNasi", Member<&MainFormControls::mnuKomatuSubNasi>(), "mnuKomatu", "", "", ""},
    {"mnuKomatuTokeisabunasi", Member<&MainFormControls::mnuKomatuTokeisabunasi>(), "mnuR", "",
     "", ""},
    {"mnuKomatuTokeiSubari", Member<&MainFormControls::mnuKomatuTokeiSubari>(), "mnuR", "", "",
     ""},
};

// The row entry of a machine item, and its row; nullptr for a sub-menu head.
const MachineMenuEntry* entry_of(std::string_view name, const MachineRow** row) {
  for (const MachineRow& r : MachineRows()) {
    for (const MachineMenuEntry* e : {&r.menu, &r.menu_model}) {
      if (!e->item.empty() && e->item == name) {
        *row = &r;
        return e;
      }
    }
  }
  return nullptr;
}

std::vector<MachineMenuItem> build_items() {
  std::vector<MachineMenuItem> items;
  for (const MenuControl& c : kControls) {
    MachineMenuItem i{c.name, c.member, c.parent, -1, -1, c.start_caption, c.chosen_caption,
                      c.other_caption, "", "", false};
    const MachineRow* row = nullptr;
    if (const MachineMenuEntry* e = entry_of(c.name, &row)) {
      VN_ASSERT(e->position == static_cast<int>(items.size()),
                "a row names the place of its item; the controls above are listed in that order");
      i.code = row->code;
      i.sets_40cf = e->sets_40cf;
      i.start_caption = e->start_caption;
      i.chosen_caption = e->chosen_caption;
      i.other_caption = e->other_caption;
      i.prompt = e->prompt;
      i.greeting_suffix = e->greeting_suffix;
      i.clockwise = row->clockwise;
    }
    items.push_back(i);
  }
  return items;
}

const std::vector<MachineMenuItem>& items() {
  static const std::vector<MachineMenuItem> built = build_items();
  return built;
}

}  // namespace

std::span<const MachineMenuItem> MachineMenuItems() { return items(); }

const MachineMenuItem* FindMachineMenuItem(std::string_view name) {
  for (const auto& i : items()) {
    if (i.name == name) return &i;
  }
  return nullptr;
}

const MachineMenuItem& MachineItemForCode(int code) {
  // The item of the code's row: code 0 runs the HVP35CX item, not the 40CF one.
  const std::uint8_t machine = NcKishu::Mitsubishi;
  const MachineRow& row =
      MachineRowOf(IsMachineCode(code) ? static_cast<std::uint8_t>(code) : machine);
  return *FindMachineMenuItem(row.menu.item);
}

void MachineCaptionsAfterChoice(std::string_view chosen, std::span<std::string_view> out) {
  // A counter-clockwise item in a sub-menu marks its head too.
  std::string_view head;
  if (const MachineMenuItem* c = FindMachineMenuItem(chosen);
      c != nullptr && c->code >= 0 && !c->clockwise && c->parent != "mnuR")
    head = c->parent;
  const auto& all = items();
  for (std::size_t k = 0; k < all.size() && k < out.size(); ++k) {
    const auto& i = all[k];
    out[k] = (i.name == chosen || (!head.empty() && i.name == head)) ? i.chosen_caption
                                                                     : i.other_caption;
  }
}

}  // namespace vn
