// The table editor "表": a grid of text cells in which a cell may carry a picture, its cell array
// HyouCell (what files, printing and the main window read), the one-level undo, the in-place
// edit box and the keys, the rows/columns dialog, and pictures in cells with the sketch pad.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/status_bar.h"
#include "state/table_cells.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;

struct FormEx : DialogWindow {
  explicit FormEx(Form1& owner);
  Grid* FG1 = nullptr;
  Grid FG2{"FG2"};  // never shown: the grid half of the undo snapshot
  TextBox* TxtForEdit = nullptr;
  StatusBar* Sbr = nullptr;
  Menu* mnuFile = nullptr;
  Menu* mnuFileOpen = nullptr;
  Menu* mnuFileHozon = nullptr;
  Menu* mnuFileUwagaki = nullptr;
  Menu* mnuPset = nullptr;
  Menu* mnuprint = nullptr;
  Menu* mnuWaku = nullptr;
  Menu* mnuWakuToru = nullptr;
  Menu* mnuWakuC = nullptr;
  Menu* mnuKasen1 = nullptr;
  Menu* mnuUsakujo = nullptr;
  Menu* mnuExit = nullptr;
  Menu* mnuEdit = nullptr;
  Menu* mnuMojiDai = nullptr;
  Menu* mnuMoniM = nullptr;
  Menu* mnuMojiS = nullptr;
  Menu* mnuGyoRetSet = nullptr;
  Menu* mnuRetuFuyasu = nullptr;
  Menu* mnuRetuheru = nullptr;
  Menu* mnusort1 = nullptr;
  Menu* mnuSort2 = nullptr;
  Menu* mnuClear = nullptr;
  Menu* mnuHyouSakusei = nullptr;
  Menu* mnuZairyou = nullptr;
  Menu* mnuAnime1 = nullptr;
  Menu* mnuZukei = nullptr;
  Menu* mnuP = nullptr;
  Menu* mnuZcopy = nullptr;
  Menu* mnuKesu = nullptr;
  Menu* mnuDraw = nullptr;
  Menu* mnuPopup = nullptr;
  Menu* mnuPP = nullptr;
  Menu* mnuPc = nullptr;
  Menu* mnupCut = nullptr;

  // The window width in twips after loading; 32 bits, as a screen over 2184 pixels wide at 15
  // twips a pixel is wider than 16 bits hold.
  std::int32_t FormHaba = 0;
  float MojiBairitsu = 0.0006f;
  // The horizontal scale of the table printed last: its widths shrunk to the paper, never
  // enlarged (0 .. 1).
  float HyouInsatuBairitsu = 1;
  std::uint8_t InsatuHoukouMoto = 0;  // the printer's orientation before the editor set portrait
  // The cell under the edit box.
  std::int16_t HenshuRetu = 0, HenshuGyou = 0;
  // The block the left button selected (left, right column; top, bottom row).
  std::int32_t SentakRetu1 = 0, SentakRetu2 = 0, SentakGyou1 = 0, SentakGyou2 = 0;
  // The top-left target of a middle-button copy.
  std::int32_t HaritsukeRetu = 0, HaritsukeGyou = 0;
  std::int32_t MouseGyou = 0;  // the row under the mouse at the last press
  // The cell the sketch pad draws for.
  std::int32_t DrawRetu = 0, DrawGyou = 0;
  // The full name of the current table file; "" until one is opened or saved here.
  std::string HyouFileMei;
  // The window's outer size in twips.
  double WidthTwips = 0, HeightTwips = 0;
};

// ---- openers: each sets HyouMode, then loads (unless loaded) and shows the editor
// The menu item "簡易表(&T)...": the plain table, modeless.
void mnuTable_Click(Form1& f);
// Shows the table editor modally in the mode HyouMode; in the title-block mode (2) it leaves
// the parts list and the title texts when it closes.
void FormExShowModal(Form1& f);
// The point table of the curved-surface 3D command, modal; its closing fills block 210.
void FormExShowPoints(Form1& f);
// The moving-figure table, modeless; it hands nothing over when it closes.
void FormExShowMoving(Form1& f);
// The text of cell (column, row) of the table; "" outside it.
std::string HyouCellText(Form1& f, int column, int row);

// ---- the window
void FormEx_Load(FormEx& w);
void FormEx_Unload(FormEx& w);
void mnuExit_Click(FormEx& w);
void mnuMojiDai_Click(FormEx& w);
void mnuMoniM_Click(FormEx& w);
void mnuMojiS_Click(FormEx& w);

// ---- the cells and the grid
void HyouShokika(FormEx& w);
void GridSettei(FormEx& w, int rows, int cols);
void GyouMidashiSettei(FormEx& w);
void GridToCell(FormEx& w);
void CellToGrid(FormEx& w);
void HyouHabaAwase(FormEx& w, std::int16_t n);
void HyouBackup(FormEx& w);
void HyouModosu(FormEx& w);
void RetuHabaJidou(FormEx& w, int col);
void KyokuMenTenSet(FormEx& w);
void WakuHyouOkuri(FormEx& w);

// ---- editing
void FG1_KeyPress(FormEx& w, int& key_ascii);
void FG1_KeyDown(FormEx& w, int& key_code, int shift);
void FG1_EnterCell(FormEx& w);
void FG1_Scroll(FormEx& w);
void FG1_MouseDown(FormEx& w, int button);
void FG1_MouseUp(FormEx& w, int button);
void TxtForEdit_KeyDown(FormEx& w, int& key_code, int shift);
void TxtForEdit_KeyPress(FormEx& w, int& key_ascii);
void TxtForEdit_LostFocus(FormEx& w);
void HenshuKaishi(FormEx& w, int code);
void HenshuKey(FormEx& w, int key_code, int shift);
void GyouSounyuu(FormEx& w, int r);
void GyouSakujo(FormEx& w, int r);
void mnuGyoRetSet_Click(FormEx& w);

// ---- whole-table operations of the edit menu; each keeps the undo copy first
// Adds a column of width 1200 at the current one, or after it when it is the last; 20 at most.
void mnuRetuFuyasu_Click(FormEx& w);
// Removes the current column; the last one left stays.
void mnuRetuheru_Click(FormEx& w);
// Sort the selected rows by the current column, ascending and descending.
void mnusort1_Click(FormEx& w);
void mnuSort2_Click(FormEx& w);
// Empties every data cell and removes every picture; sizes, marks and layout titles stay.
void mnuClear_Click(FormEx& w);
void RetuZukeiClear(FormEx& w, int col);
void ZenZukeiClear(FormEx& w);

// The rows/columns dialog "行数・列数".
struct FormGouREtu {
  explicit FormGouREtu(FormEx& owner);
  FormEx& w;
  Form form{"FormGouREtu"};
  TextBox* TextGyo = nullptr;
  TextBox* TextREtu = nullptr;
  CommandButton* CmdOK = nullptr;
  CommandButton* CmdC = nullptr;
  std::int16_t GyouRetuKekka = 0;  // -1 after OK
};
void FormGouREtu_Load(FormGouREtu& d);
void FormGouREtu_CmdOK_Click(FormGouREtu& d);

// ---- pictures in cells
void ZukeiCopy(FormEx& w);
void ZukeiHaritsuke(FormEx& w);
void ZukeiKiritori(FormEx& w);
void mnuDraw_Click(FormEx& w);

// The sketch pad "お絵描き": draws five times the cell's size; its result goes to the clipboard.
struct FormDraw {
  explicit FormDraw(FormEx& owner);
  FormEx& w;
  Form form{"FormDraw"};
  PictureBox* Pic = nullptr;
  CommandButton* Command1 = nullptr;
  Label* Labels[6] = {};
  double WidthTwips = 0, HeightTwips = 0;  // the window's outer size
  double PicWidth = 0, PicHeight = 0;      // the drawing surface, twips
  double CellWidth = 0, CellHeight = 0;    // the result, twips
  double LastX = 0, LastY = 0;
  int AnchorX = 0, AnchorY = 0;  // the middle-button drag's other point; x 0 means none
  bool CircleKey = false, RectKey = false;
  int KesiHaba = 0;  // half the eraser's side
  // The drawing before the last button press: what Esc puts back. Kept here rather than on a
  // file or the clipboard, which another program may change.
  Image UndoImage;
  bool HasUndo = false;
  bool Done = false;  // "戻る" handed the result over
};
void FormDraw_Load(FormDraw& d);
void Pic_KeyDown(FormDraw& d, int key_code);
void Pic_KeyUp(FormDraw& d);
void Pic_MouseDown(FormDraw& d, int button, float x, float y);
void Pic_MouseMove(FormDraw& d, int button, float x, float y);
void Pic_MouseUp(FormDraw& d);
void Command1_Click(FormDraw& d);
void DrawUndoHozon(FormDraw& d);
void DrawUndoModosu(FormDraw& d);
void DrawKekkaOkuri(FormDraw& d);

// ---- print frames and underlines of the selected block, which each command uses once
void HyouWakuSet(FormEx& w, std::int16_t flag, std::int32_t color);
void HyouKasenSet(FormEx& w, std::int16_t flag);
// Removes every print frame of the data cells.
void mnuWakuC_Click(FormEx& w);

// ---- table files: ".tab" with its pictures beside it, and texts read into column 1
void mnuFileOpen_Click(FormEx& w);
void mnuFileHozon_Click(FormEx& w);
void mnuFileUwagaki_Click(FormEx& w);
// Reads a file into the table by the kind of its name; false when nothing was read.
bool HyouFileYomikomi(FormEx& w, const std::string& name);
void HyouZukeiYomikomi(FormEx& w, const std::string& name);
// Column 1 from a text: its items (comma or line separated, quotes kept together) or its lines.
void TextKoumokuYomikomi(FormEx& w, const std::string& cp932_text);
void TextGyouYomikomi(FormEx& w, const std::string& cp932_text);
// Writes HyouFileMei by the kind of its name; true when written. A failure says so and leaves
// the old file whole.
bool HyouFileKakikomi(FormEx& w);
bool TabFileKakikomi(FormEx& w);
bool TextFileKakikomi(FormEx& w);
// The bytes of a table file for the cells (the counts cell filled in from the counts).
std::string TableFileBytes(const TableCells& cells, int rows, int cols);
// The picture file of the k-th picture cell of a table file: beside it, base name cut at its
// first dot.
std::string TablePictureName(const std::string& table_file, int k);

// ---- the layouts of the fixed tables (drawing frame, 3D points, moving figures)
void WakuHyouSettei(FormEx& w);
void WakuHyouMidashi(FormEx& w);
void KyokuMenHyouSettei(FormEx& w);
void UgokuHyouSettei(FormEx& w, std::uint8_t kind);
void UgokuHyouMidashi(FormEx& w, std::uint8_t kind);
// The menu items "材料表(&Z)" and "動く図形".
void mnuZairyou_Click(FormEx& w);
void ZairyouHyouMidashi(FormEx& w);
void mnuAnime1_Click(FormEx& w);
// One step of one group (1..10) into the moving-figure table: frame Koma's row of the group,
// the frames since the group's last step interpolated; the table grows past its end.
void MovetoFG1(FormEx& w, float Koma, std::uint8_t GroopBangou, std::uint8_t FSuu, double XIdou,
               double YIdou, double XChuushin, double YChuushin, const double& ZKakudo);

}  // namespace vn
