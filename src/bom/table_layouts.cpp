// The table editor's fixed layouts: the drawing-frame table of the title block and parts list,
// the bill-of-materials sheet, the moving-figure table with the steps the main window records
// into it, and the 3D point table of a curved surface.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

int whole(double v) { return static_cast<int>(RoundHalfEven(v)); }

// The table made anew with the layout's counts, every cell empty, and the grid of that shape.
void fresh_table(FormEx& w, int rows, int cols) {
  Form1& f = w.f;
  f.HyouGyouSu = rows;
  f.HyouRetuSu = cols;
  f.HyouCell =
      TableCells(kHyouRetuUpper + 1, std::vector<TableCell>(static_cast<std::size_t>(rows) + 1));
  w.FG1->SetRows(rows + 1);
  w.FG1->SetCols(cols + 1);
}

void row_heights(FormEx& w, int height) {
  for (int r = 1; r <= w.f.HyouGyouSu; ++r) TableCellRef(w.f.HyouCell, 0, r).Takasa = height;
}

// Marks the data cells of a block as inside a print frame; rows the table lacks are skipped.
void frame_block(FormEx& w, int col1, int col2, int row1, int row2) {
  w.SentakRetu1 = col1;
  w.SentakRetu2 = col2;
  w.SentakGyou1 = row1;
  w.SentakGyou2 = row2;
  for (int c = col1; c <= col2; ++c)
    for (int r = row1; r <= std::min(row2, w.f.HyouGyouSu); ++r)
      TableCellRef(w.f.HyouCell, c, r).WakuFlag = CellFlag::Yes;
}

void cell_font(FormEx& w) {
  w.FG1->SetFontSize(static_cast<double>(w.FormHaba) * static_cast<double>(w.MojiBairitsu));
}

void current_first(FormEx& w) {
  w.FG1->SetRow(std::min(1, w.FG1->Rows() - 1));
  w.FG1->SetCol(std::min(1, w.FG1->Cols() - 1));
  w.f.HyouGenGyou = w.FG1->Row();
  w.f.HyouGenRetu = w.FG1->Col();
}

double r1(double v) { return std::floor(10 * v + 0.5) / 10; }
double r2(double v) { return std::floor(100 * v + 0.5) / 100; }

constexpr int kMovingRowHeight = 250;

}  // namespace

void WakuHyouMidashi(FormEx& w) {
  static const char* const kTitles[] = {"名     称", "会 社 名", "図     番", "符号",
                                        "品  名",    "材質",     " 個数 ",    "摘要"};
  for (int c = 1; c <= 8; ++c) TableCellRef(w.f.HyouCell, c, 0).Moji = kTitles[c - 1];
  frame_block(w, 4, 8, 1, 43);
  frame_block(w, 1, 2, 1, 2);
  frame_block(w, 3, 3, 1, 1);
  TableCellRef(w.f.HyouCell, 0, 0).HyouShurui = kHyouShuruiFrame;
}

void WakuHyouSettei(FormEx& w) {
  Form1& f = w.f;
  const int a = whole(w.FormHaba * 0.8);
  fresh_table(w, 43, 9);
  static const double kRatios[] = {0.2, 0.15, 0.18, 0.05, 0.2, 0.1, 0.05, 0.15};
  for (int c = 1; c <= 8; ++c)
    f.HyouCell[static_cast<std::size_t>(c)][0].Haba = whole(a * kRatios[c - 1]);
  row_heights(w, 380);
  for (int r = 1; r <= 43; ++r) f.HyouCell[4][static_cast<std::size_t>(r)].Moji = std::to_string(r);
  WakuHyouMidashi(w);
  cell_font(w);
  current_first(w);
  CellToGrid(w);
  for (int c = 1; c <= 8; ++c) f.HyouCell[static_cast<std::size_t>(c)][0].WakuFlag = CellFlag::Yes;
  current_first(w);
}

void ZairyouHyouMidashi(FormEx& w) {
  static const char* const kTitles[] = {"品番 名称", "材質",    "  所要 寸法", "数",
                                        "重量",      "条件",    "  支給 寸法", "数",
                                        "重量",      "  備　考"};
  for (int c = 2; c <= 11; ++c) TableCellRef(w.f.HyouCell, c, 0).Moji = kTitles[c - 2];
  frame_block(w, 2, 11, 1, 25);
  TableCellRef(w.f.HyouCell, 0, 0).HyouShurui = kHyouShuruiMaterials;
}

void mnuZairyou_Click(FormEx& w) {
  Form1& f = w.f;
  HyouBackup(w);
  const int a = whole(w.FormHaba * 0.9);
  w.FG1->Clear();
  fresh_table(w, 25, 11);
  static const double kRatios[] = {0.14, 0.11, 0.07, 0.12, 0.04, 0.06,
                                   0.06, 0.15, 0.04, 0.06, 0.11};
  for (int c = 1; c <= 11; ++c)
    f.HyouCell[static_cast<std::size_t>(c)][0].Haba = whole(a * kRatios[c - 1]);
  row_heights(w, 380);
  ZairyouHyouMidashi(w);
  cell_font(w);
  current_first(w);
  CellToGrid(w);
  for (int c = 2; c <= 11; ++c) f.HyouCell[static_cast<std::size_t>(c)][0].WakuFlag = CellFlag::Yes;
}

void mnuAnime1_Click(FormEx& w) {
  mnuMoniM_Click(w);
  UgokuHyouSettei(w, kHyouShuruiMoving);
}

void UgokuHyouMidashi(FormEx& w, std::uint8_t kind) {
  static const char* const kTitles[] = {"番号",   "Ｘ移動量", "Ｙ移動量",
                                        "ｘ中心", "ｙ中心",   "ｚ軸角度"};
  for (int c = 1; c <= 6; ++c) TableCellRef(w.f.HyouCell, c, 0).Moji = kTitles[c - 1];
  TableCellRef(w.f.HyouCell, 0, 0).HyouShurui = kind;
}

void UgokuHyouSettei(FormEx& w, std::uint8_t kind) {
  Form1& f = w.f;
  HyouBackup(w);
  const int a = whole(w.FormHaba * 0.8);
  w.FG1->Clear();
  fresh_table(w, 800, 6);
  f.HyouCell[1][0].Haba = whole(a * 0.05);
  for (int c = 2; c <= 6; ++c) f.HyouCell[static_cast<std::size_t>(c)][0].Haba = whole(a * 0.08);
  Grid& g = *w.FG1;
  const int grid_height = ToPixelsY(w, 6250);
  g.Move(g.Left(), g.Top(), g.Width(), grid_height);
  const ScreenMetrics s = f.ui ? f.ui->Screen() : ScreenMetrics{};
  const int window_height = g.Top() + ToPixelsY(w, 6250 + 200) + w.Sbr->Height() + s.caption_height;
  w.form.Move(w.form.Left(), w.form.Top(), w.form.Width(), window_height);
  w.Sbr->Move(0, g.Top() + grid_height, w.Sbr->Width(), w.Sbr->Height());
  row_heights(w, kMovingRowHeight);
  UgokuHyouMidashi(w, kind);
  cell_font(w);
  current_first(w);
  CellToGrid(w);
}

void KyokuMenHyouSettei(FormEx& w) {
  Form1& f = w.f;
  const int a = whole(w.FormHaba * 0.8);
  const double x = LeadingNumber(BoxText(f.Textx));
  const double y = LeadingNumber(BoxText(f.Texty));
  const int rows = std::max(0, whole(x * 3)), cols = std::max(0, whole(y));
  fresh_table(w, rows, cols);
  for (int c = 1; c <= cols; ++c) TableCellRef(f.HyouCell, c, 0).Haba = whole(a * 0.1);
  static const char* const kLabels[] = {"X =", "Y", "Z"};
  for (int r = 1; r <= rows; ++r) {
    TableCell& head = TableCellRef(f.HyouCell, 0, r);
    head.Moji = kLabels[(r - 1) % 3];
    head.Takasa = 380;
  }
  for (int c = 0; c <= cols; ++c)
    for (int r = 0; r <= rows; ++r) TableCellRef(f.HyouCell, c, r).WakuFlag = CellFlag::Yes;
  for (int c = 1; c <= cols; ++c) TableCellRef(f.HyouCell, c, 0).Moji = std::to_string(c);
  TableCellRef(f.HyouCell, 0, 0).HyouShurui = kHyouShuruiPoints;
  current_first(w);
  CellToGrid(w);
  current_first(w);
}

void MovetoFG1(FormEx& w, float Koma, std::uint8_t GroopBangou, std::uint8_t FSuu, double XIdou,
               double YIdou, double XChuushin, double YChuushin, const double& ZKakudo) {
  Form1& f = w.f;
  if (Koma < 0 || GroopBangou == 0 || GroopBangou > 10) return;
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    const int row = whole(static_cast<double>(Koma) * 10 + GroopBangou);
    if (row > f.HyouGyouSu) {
      // A step past the end grows the table by a tenth, and always far enough for the step.
      f.HyouGyouSu = std::max(row, whole(static_cast<double>(Koma) * 11));
      ResizeTableRows(f.HyouCell, f.HyouGyouSu);
      w.FG1->SetRows(f.HyouGyouSu + 1);
    }
    row_heights(w, kMovingRowHeight);
    current_first(w);
    const double values[] = {r1(XIdou), r1(YIdou), r1(XChuushin), r1(YChuushin), r2(ZKakudo)};
    if (row <= 10) {
      TableCellRef(f.HyouCell, 0, 0).Moji = std::to_string(FSuu);
      TableCellRef(f.HyouCell, 1, row).Moji = std::to_string(GroopBangou);
      for (int c = 2; c <= 6; ++c)
        TableCellRef(f.HyouCell, c, row).Moji = FormatGeneral(values[c - 2]);
    } else {
      // A later frame: the frames since the group's last step move linearly to the new values.
      // One frame back (four frames a second) this gives the new values themselves.
      const int n = row < 20 ? 1 : std::max(1, FSuu / 4);
      const int p = row - 10 * n;
      double old[5];
      for (int c = 2; c <= 6; ++c) old[c - 2] = LeadingNumber(TableCellRef(f.HyouCell, c, p).Moji);
      for (int i = 1; i <= n; ++i) {
        const int ri = row - 10 * (n - i);
        TableCellRef(f.HyouCell, 1, ri).Moji = std::to_string(GroopBangou);
        for (int c = 2; c <= 6; ++c) {
          const double o = old[c - 2], v = values[c - 2];
          TableCellRef(f.HyouCell, c, ri).Moji = FormatGeneral(r1(o + (v - o) / n * i));
        }
      }
    }
    w.FG1->SetTextMatrix(0, 0, std::to_string(FSuu) + "F");
    CellToGrid(w);
  });
}

}  // namespace vn
