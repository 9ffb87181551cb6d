// The pattern-parts dialog: its window of control models and the figure tables, made afresh at
// each opening and gone when it closes.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "pattern/pattern_buffers.h"
#include "platform/controls.h"
#include "state/typed_values.h"

namespace vn {

struct Form1;

struct Form3Window {
  Form form{"Form3"};
  Menu* mnuview = nullptr;
  std::map<std::string, Menu*> menu_items;
  std::map<std::string, Label*> labels;   // the first input column's labels
  std::map<std::string, TextBox*> boxes;  // the first input column's boxes
  Label *lblc1 = nullptr, *lblf1 = nullptr, *lblr1 = nullptr;
  TextBox *textc1 = nullptr, *textf1 = nullptr, *textr1 = nullptr;
  std::array<Label*, 10> lblc{}, lblf{}, lblr{};
  std::array<TextBox*, 10> textc{}, textf{}, Textr{};
  std::array<CheckBox*, 4> Check1{};
  std::map<std::string, Frame*> frames;  // Frame1 .. Frame4
  std::map<std::string, OptionButton*> options;
  std::map<std::string, CommandButton*> figure_buttons;
  Label* Lblfail = nullptr;
  TextBox* Textfile = nullptr;
  CommandButton *CmdReturn = nullptr, *CmdNcDraw = nullptr;
  PictureBox* pct1 = nullptr;
  Label* Label1 = nullptr;
  Label* LblNcNone = nullptr;  // "no NC data", shown where the save found no figure
};

// The preview's place in twips, as the last layout computed it.
struct PreviewPlace {
  double left = 0, top = 0, width = 0, height = 0;
};

struct Form3 : PatternBuffers {
  PreviewPlace preview;
  double key_help_top = 0;         // twips
  std::unique_ptr<Form3Window> w;  // the controls of the current (or last) opening
  FormulaValue PatSuusikiKekka;    // the last box text the leaving check evaluated
  // The notch count the F, R and C rows were last laid out for, which the copy-down of the
  // columns fills; 0 while no notch rows are in use (another figure's boxes may stand in those
  // rows, and its builders keep their own counts in PatKazu).
  int PatKirikomiKazu = 0;
  std::string PatNcFileMei;  // the path the last save chose
};

// The dialog that is open now (it is modal, so there is at most one), or null.
Form3* PatternDialogOpen();

void Form3_Load(Form1& f, Form3& d);
// Lays the preview and the key help out for an outer size in twips, resets the preview's scale
// and the row boxes' fonts.
void Form3_Layout(Form1& f, Form3& d, double w, double h);
void Form3_Resize(Form1& f, Form3& d);
void NyuuryokuHihyouji(Form3& d);
void RetuHihyouji(Form3& d);
void NcNyuuryokuHyouji(Form3& d);
void mnuview_Click(Form1& f, Form3& d);
void Form3_KeyDown(Form1& f, Form3& d, int key_code);
void Form3_KeyPress(Form1& f, Form3& d, int& key_ascii);
// Renders the dialog's contour list into the preview and the element list.
void PatZukeiRender(Form1& f, Form3& d);
// Closes the dialog: the main window's wait ends.
void Form3Unload(Form1& f, Form3& d);

}  // namespace vn
