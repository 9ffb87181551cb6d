// The cutting-machine menu "レーザ選択": its thirteen items, their captions, and the handlers
// that choose a machine (mark the item with "●", set the machine code, write the machine's
// label into the prompt box). A machine item is its machine's row (state/dialect.h).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "app/main_form_members.h"

namespace vn {

struct Form1;

struct MachineMenuItem {
  std::string_view name;             // the menu item
  MainControlMember member;          // where the window keeps it
  std::string_view parent;           // "mnuR" or the sub-menu head that holds it
  int code;                          // NcKishu it sets; -1 for a sub-menu head
  int sets_40cf;                     // NcKishu40CF it sets: 0, 1, or -1 (unchanged)
  std::string_view start_caption;    // when the program starts
  std::string_view chosen_caption;   // when it is the chosen one
  std::string_view other_caption;    // when another item is chosen
  std::string_view prompt;           // written into Text1; empty: Text1 keeps its text
  std::string_view greeting_suffix;  // what start-up appends to the greeting
  bool clockwise;                    // the machine cuts its outer contours clockwise
};

// The thirteen items in menu order (the two sub-menu heads included).
std::span<const MachineMenuItem> MachineMenuItems();
const MachineMenuItem* FindMachineMenuItem(std::string_view name);
// The item start-up runs for a machine code 0..9 (code 0 runs the HVP35CX item).
const MachineMenuItem& MachineItemForCode(int code);

// The captions after `chosen` was picked, in the order of MachineMenuItems(): the chosen item,
// and its sub-menu head for the counter-clockwise Shibuya and Komatsu items, get their chosen
// captions; every other item its caption without the mark.
void MachineCaptionsAfterChoice(std::string_view chosen, std::span<std::string_view> out);

// The click handler of a machine item (by name).
void MachineItemClick(Form1& f, std::string_view name);

// Each named handler.
void mnuHVP_Click(Form1& f);
void mnu40CFL_Click(Form1& f);
void mnuMitubisi_Click(Form1& f);
void mnuSibuyaHantokei_Click(Form1& f);
void mnuKomatuSubari_Click(Form1& f);
void mnuKomatuSubNasi_Click(Form1& f);
void mnuHV2_Click(Form1& f);
void mnuSibuyaTokei_Click(Form1& f);
void mnuKomatuTokeiSubari_Click(Form1& f);
void mnuKomatuTokeisabunasi_Click(Form1& f);
void mnuHVPR_Click(Form1& f);

}  // namespace vn
