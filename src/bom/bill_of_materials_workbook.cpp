// The bill of materials' workbook file.
#include "bom/bill_of_materials_workbook.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/color.h"
#include "base/runtime_error.h"
#include "base/stored_flag.h"
#include "bom/bill_of_materials_sheet.h"
#include "bom/bill_of_materials_window.h"
#include "bom/steel_lists.h"
#include "files/atomic_write.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

FormCell caption(int row, int column, const char* text, bool framed = false) {
  FormCell c;
  c.row = row;
  c.column = column;
  c.text = text;
  c.framed = framed;
  return c;
}

FormCell heading(int row, int column, const char* text) {
  FormCell c = caption(row, column, text, true);
  c.bold = true;
  c.centred = true;
  return c;
}

FormCell title(int row, int column) {
  FormCell c = caption(row, column, "材料表");
  c.bold = true;
  c.font_size = 16;
  return c;
}

void boxes(PageForm& p, int first_row, int last_row, const std::vector<int>& columns) {
  for (int r = first_row; r <= last_row; ++r)
    for (int c : columns) p.cells.push_back(caption(r, c, "", true));
}

}  // namespace

PageForm ZaiHyouPageForm(std::uint8_t style) {
  const ZaiHyouSiki s = ZaiHyouSikiOf(style);
  PageForm p;
  p.rows = s.page_rows;
  const int first = s.data_offset + 1, last = s.page_rows - 2;
  p.row_heights.assign(static_cast<std::size_t>(s.page_rows), 13.5);
  for (int r = first; r <= last; ++r) p.row_heights[static_cast<std::size_t>(r - 1)] = 18;
  if (s.berka) {
    // A … U: the header down column A, the part number in B … E, the figure in U.
    p.column_widths = {14, 3, 3, 3, 3, 8, 12, 2, 2, 8, 2, 8, 5, 6, 10, 14, 2, 7, 12, 8, 16};
    p.cells = {title(1, 8),           caption(1, 1, "作成日"), caption(4, 1, "工事番号"),
               caption(7, 1, "図番"), caption(10, 1, "名称"),  caption(14, 1, "製作数"),
               caption(16, 1, "納期"), caption(20, 1, "注意")};
    const std::pair<int, const char*> heads[] = {
        {2, "番号"}, {6, "材質"},  {7, "板厚"},  {10, "X"},   {12, "Y"},  {13, "数量"},
        {14, "単重"}, {15, "条件"}, {16, "品名"}, {18, "重量"}, {19, "備考"}, {21, "図"}};
    for (const auto& [c, t] : heads) p.cells.push_back(heading(3, c, t));
    boxes(p, first, last, {2, 3, 4, 5, 6, 7, 10, 12, 13, 14, 15, 16, 18, 19, 21});
  } else {
    // A … S: the header in rows 2 to 4, the part number in A … C, the figure in S.
    p.column_widths = {4, 4, 6, 14, 8, 8, 2, 8, 8, 8, 5, 10, 10, 2, 14, 2, 2, 2, 16};
    p.cells = {title(1, 5),           caption(2, 1, "作成日"), caption(3, 1, "工事番号"),
               caption(4, 1, "名称"), caption(2, 7, "図番"),   caption(3, 7, "製作数"),
               caption(4, 7, "納期")};
    const std::pair<int, const char*> heads[] = {
        {1, "番号"}, {4, "品名"},   {5, "材質"},  {6, "板厚"},  {8, "X"},   {10, "Y"},
        {11, "数量"}, {12, "発注先"}, {13, "条件"}, {15, "備考"}, {19, "図"}};
    for (const auto& [c, t] : heads) p.cells.push_back(heading(7, c, t));
    boxes(p, first, last, {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 15, 19});
  }
  return p;
}

namespace {

void plot(Image& im, int x, int y) {
  if (x < 0 || y < 0 || x >= im.width || y >= im.height) return;
  im.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(im.width) +
            static_cast<std::size_t>(x)] = kBlack;
}

// A one-pixel line between two pixel centres, both ends included.
void line(Image& im, double x1, double y1, double x2, double y2) {
  int ax = static_cast<int>(std::lround(x1)), ay = static_cast<int>(std::lround(y1));
  const int bx = static_cast<int>(std::lround(x2)), by = static_cast<int>(std::lround(y2));
  const int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
  const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    plot(im, ax, ay);
    if (ax == bx && ay == by) return;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      ax += sx;
    }
    if (e2 <= dx) {
      err += dx;
      ay += sy;
    }
  }
}

}  // namespace

Image ZaiZukeiGazou(const Form1& f, long long column, int width, int height) {
  Image im;
  im.width = std::max(width, 1);
  im.height = std::max(height, 1);
  im.pixels.assign(static_cast<std::size_t>(im.width) * static_cast<std::size_t>(im.height),
                   kWhite);
  const NestPart& head = f.NestPartTable(column, 0);
  const double w = head.Xmax, h = head.Ymax;
  // The scale that fills the width or the height first; a side of no length sets no limit.
  double scale = -1;
  if (w > 0) scale = (im.width - 1) / w;
  if (h > 0) scale = scale < 0 ? (im.height - 1) / h : std::min(scale, (im.height - 1) / h);
  if (scale <= 0) return im;
  const long long n = std::min<long long>(head.BuhinTenKazu, f.NestPartTable.PointUpper());
  double lx = head.X, ly = head.Y;
  for (long long j = 1; j <= n; ++j) {
    const NestPart& p = f.NestPartTable(column, j);
    const double d = std::hypot(scale * (p.X - lx), scale * (p.Y - ly));
    if (d <= 0.5) continue;
    line(im, scale * lx, -0.9 * scale * ly, scale * p.X, -0.9 * scale * p.Y);
    lx = p.X;
    ly = p.Y;
  }
  return im;
}

namespace {

void lists_only(Form1& f) {
  if (ZaiListSakusei != StoredFlag::On) return;
  KouzaiListSakusei(f);
  KouzaiRiyouritu();
  BuhinListSakusei(f);
}

std::string ask_path(Form1& f) {
  if (f.ui == nullptr) return {};
  FileDialogRequest req;
  req.title = "材料表作成";
  std::filesystem::path folder;
  if (!f.FileMei.empty()) folder = std::filesystem::path(f.FileMei).parent_path();
  if (folder.empty()) folder = sys::ProgramFolder();
  req.folder = folder.string();
  req.default_name = "材料表.xlsx";
  req.filters = {{"Excel ブック(*.xlsx)", "*.xlsx"}};
  std::string path = f.ui->SaveFile(req);
  if (!path.empty() && std::filesystem::path(path).extension().empty()) path += ".xlsx";
  return path;
}

}  // namespace

void ZaiHyouSakusei(Form1& f, std::uint8_t style, const std::string& tag) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(tag), [&] {
    const std::string path = ask_path(f);
    if (path.empty()) {
      lists_only(f);
      return;
    }
    // Every run writes a new workbook: nothing of an earlier bill can stay behind in it.
    const std::unique_ptr<Workbook> book = NewXlsxWorkbook();
    const std::string summary = ZaiHyouKakikomi(f, *book, style);
    RefuseReadOnlyTarget(path);
    AtomicFile out(path);
    book->Save(out.temp_path());
    out.Commit();
    if (f.Text1 != nullptr) f.Text1->SetText(summary);
    if (f.ui != nullptr && !f.ui->OpenDocument(path))
      f.ui->MsgBox(path + "\r\nを開くプログラムが見つかりません。", kMbExclamation);
  });
}

void EXCELOPEN1(Form1& f) { ZaiHyouSakusei(f, 1, "  EXCELOPEN1"); }
void EXCELOPEN2(Form1& f) { ZaiHyouSakusei(f, 2, "  EXCELOPEN2"); }

}  // namespace vn
