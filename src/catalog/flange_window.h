// The steel pipe flange's window: a pressure class and a nominal size picked with option
// buttons; every pick shows the flange's dimensions, writes a summary into the prompt box and
// fills SteelSection at once, or shows that the table has no flange for the pick.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalog/flange_table.h"
#include "platform/controls.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;

struct FormFrang : DialogWindow {
  explicit FormFrang(Form1& owner);
  Frame* Framek = nullptr;
  std::array<OptionButton*, kFlangeClasses> OptK{};
  Frame* FrameA = nullptr;
  std::array<OptionButton*, kFlangeSizes> OptA{};
  Label* Label1 = nullptr;
  std::array<Label*, 7> Lbl{};
  Label* Labelk = nullptr;
  Label* Labelcoment = nullptr;
  CommandButton* Command1 = nullptr;
  int ClassIndex = 0;  // the OptK button picked: 10K, 5K, 16K, 20K, 30K, 40K, 63K
  int SizeIndex = 0;   // the OptA button picked: 10 to 1500
  // One record per class and size (class-major): size, pipe outside diameter, flange outside
  // diameter, thickness, P.C.D, number of holes, hole diameter; a record without a flange
  // leaves its dimensions empty.
  std::vector<std::string> FrangSunpouHyou;
};

// The caption of class button k and of size button a.
const char* flange_class_caption(int k);
const char* flange_size_caption(int a);

// Lays the buttons out, writes the table and shows 10 at 10K.
void Form_Load(FormFrang& w);
void OptK_Click(FormFrang& w, int index);
void OptA_Click(FormFrang& w, int index);
void Command1_Click(FormFrang& w);
// Shows the record of the current class and size: its fields in the labels, and, when it has
// dimensions, the fields in SteelSection and the summary in the prompt box; otherwise the
// message, SteelSection all 0 and an empty prompt box.
void FrangSunpouHyouji(FormFrang& w);

}  // namespace vn
