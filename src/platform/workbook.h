// A worksheet the program writes a workbook through: cells addressed by row and column, both
// counted from 1, each holding a text or a number; a picture fitted into a cell; and the printed
// form of one page, which the sheet repeats on every page it reaches.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vn {

// A cell's rectangle in points from the sheet's top left corner, y growing downwards.
struct CellRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// One cell of a page's form, its row counted from the page's first row (1).
struct FormCell {
  int row = 1;
  int column = 1;
  std::string text;  // printed on every page; "" leaves a box to be filled
  double font_size = 0;  // 0: the form's size
  bool bold = false;
  bool framed = true;  // a thin line all round
  bool centred = false;
};

// The printed form of one page: the page is `rows` rows long and the form is laid on every page
// the sheet reaches, each page printed on a sheet of paper of its own.
struct PageForm {
  int rows = 0;
  std::vector<double> column_widths;  // characters, columns 1.. (missing: the standard width)
  std::vector<double> row_heights;    // points, rows 1..rows of a page (missing or 0: standard)
  std::vector<FormCell> cells;
  std::string font_name = "ＭＳ Ｐゴシック";
  double font_size = 10;
  bool landscape = true;
};

class WorkbookSheet {
 public:
  virtual ~WorkbookSheet() = default;
  virtual void SetText(int row, int column, const std::string& text) = 0;
  virtual void SetNumber(int row, int column, double value) = 0;
  // Where a cell lies, by the form's widths and heights.
  virtual CellRect CellRectOf(int row, int column) = 0;
  // A picture (PNG bytes) in a cell, shrunk or grown to fit inside it with its proportions kept,
  // its top left corner one pixel inside the cell's.
  virtual void SetPicture(int row, int column, const std::string& png) = 0;
  virtual void SetPageForm(const PageForm& form) = 0;
};

// A workbook of one worksheet, kept in memory until it is saved.
class Workbook : public WorkbookSheet {
 public:
  // Writes the whole workbook as a new .xlsx file at `path` (a file there is replaced). Failures
  // raise RuntimeError.
  virtual void Save(const std::string& path) = 0;
};

// The .xlsx workbook. Raises error 429 in a binary built without the workbook writer.
std::unique_ptr<Workbook> NewXlsxWorkbook();

// The writer behind NewXlsxWorkbook is libxlsxwriter's, in a library of its own (vn_workbook) that
// only the program and the tests of workbooks link; linking it installs it before main.
using WorkbookMaker = std::unique_ptr<Workbook> (*)();
bool InstallXlsxWorkbook(WorkbookMaker make);

// Excel's column width in characters as pixels, and points as pixels (96 per inch).
int ColumnPixels(double characters);
double PointsToSheetPixels(double points);

}  // namespace vn
