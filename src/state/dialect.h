// The cutting machines, one row each: what a machine code stands for everywhere the program
// asks (its maker and writer family, the direction it cuts, its sub-programs, the words its
// writer puts into the program, the boxes and keys that depend on it, its place in the machine
// menu). Every caller reads the row of the current code; no caller compares codes. A new
// machine is a row here and, for a new maker, its writer and back-plot in nc/.
//
// The rows live in the state layer, not beside the writers: the outline tracing (a service,
// below the NC feature) reads the cutting direction too, and the machine menu reads the rows'
// captions; the state layer is the lowest one every such caller reaches.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vn {

// The writer family of a machine; None for a code that stands for no machine.
enum class MachineMaker : std::uint8_t { None, Mitsubishi, Shibuya, Komatsu };

// How the back-plot knows a punch point in a program of the machine.
enum class PunchReading : std::uint8_t {
  None,            // it has no punch start: a punch is drawn as what it cuts
  MacroBeamOff,    // the cutting macro followed at once by the beam off ("M121")
  SmallCircle,     // the 1 mm circle "G02I-0.5J0" about the point
};

// One item of the machine menu "レーザ選択" that chooses the machine.
struct MachineMenuEntry {
  std::string_view item;             // the menu item's control name; empty: no such item
  int position = -1;                 // its place in the menu, from 0 (the sub-menu heads count)
  int sets_40cf = -1;                // the NcKishu40CF it sets: 0, 1, or -1 (unchanged)
  std::string_view start_caption;    // when the program starts
  std::string_view chosen_caption;   // when it is the chosen one
  std::string_view other_caption;    // when another item is chosen
  std::string_view prompt;           // written into Text1; empty: Text1 keeps its text
  std::string_view greeting_suffix;  // what start-up appends to the greeting
};

struct MachineRow {
  std::uint8_t code = 0;  // NcKishu
  MachineMaker maker = MachineMaker::None;
  bool clockwise = false;     // outer contours (and circular parts) are cut clockwise
  bool sub_programs = false;  // round holes are cut by sub-programs the main program calls
  // The x box of the NC commands holds a micro-joint length (and the path offset), and holes
  // drawn dotted are shown with their joint's gap.
  bool typed_joint = false;
  // Ctrl asks for round holes cut clockwise in the next program.
  bool ctrl_clockwise_holes = false;
  std::string_view lead_in_text;  // the lead-in length the NC commands start with in the y box
  std::string_view f5_text;       // what F5 types into TextMoji in an NC command; empty: nothing

  // The words of the program.
  std::string_view outer_compensation;  // the outer contour's lead-in: "G42" or "G41"
  std::string_view inner_compensation;  // the inner contours' and holes' lead-in
  std::string_view outer_arc;           // the outer contour's entry and exit arcs (Komatsu)
  std::string_view line_501, line_502;  // the machine's two header lines (Mitsubishi)
  std::string_view marking;             // the marking macro
  std::string_view marking_40cf;        // the marking macro with the 40CF model flag set
  bool m110_with_40cf = false;          // "M110" after the marking macro with the 40CF flag set
  PunchReading punch_reading = PunchReading::None;

  // The cutting-condition dialog.
  bool conditions_focus_acode = false;  // it opens on the Komatsu A-code box
  bool conditions_d_prompt = false;     // after it closes, the D power codes go to Text1

  MachineMenuEntry menu;        // the item that chooses the code (start-up runs it)
  MachineMenuEntry menu_model;  // a second model under the same code; item empty: none
};

// The rows of the codes 0..9, in code order.
std::span<const MachineRow> MachineRows();
// The row of a code; a code without a machine gets a row of maker None, counter-clockwise,
// without words, which no writer takes.
const MachineRow& MachineRowOf(std::uint8_t code);
// Whether a code stands for a machine.
bool IsMachineCode(int code);

// The row's shorthand: outer contours cut clockwise on these machines.
inline bool IsClockwiseMachine(std::uint8_t code) { return MachineRowOf(code).clockwise; }
// The row's shorthand: the Mitsubishi machines.
inline bool IsMitsubishiMachine(std::uint8_t code) {
  return MachineRowOf(code).maker == MachineMaker::Mitsubishi;
}
// The row's shorthand: the Komatsu machines.
inline bool IsKomatsuMachine(std::uint8_t code) {
  return MachineRowOf(code).maker == MachineMaker::Komatsu;
}

}  // namespace vn
