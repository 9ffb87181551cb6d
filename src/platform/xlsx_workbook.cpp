// The .xlsx workbook, written with libxlsxwriter. Cells, pictures and the page form are kept in
// memory and written in one pass when the workbook is saved, so that a value lands in the box the
// form draws around it (a cell has one format, and the form's frame belongs to it).
#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include "base/runtime_error.h"
#include "platform/workbook.h"

namespace vn {

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
constexpr double kStandardWidth = 8.43;
constexpr double kStandardHeight = 15;

void check_cell(int row, int column) {
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
    RaiseError(kErrIndexOutOfRange);
}

// The pixel size a PNG's header gives; false for bytes that are no PNG.
bool png_size(const std::string& png, std::uint32_t& w, std::uint32_t& h) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (png.size() < 33) return false;
  for (int i = 0; i < 8; ++i)
    if (static_cast<unsigned char>(png[static_cast<std::size_t>(i)]) != kSignature[i]) return false;
  if (png.compare(12, 4, "IHDR") != 0) return false;
  const auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
    return v;
  };
  w = be32(16);
  h = be32(20);
  return w > 0 && h > 0;
}

[[noreturn]] void raise_lxw(lxw_error e) {
  switch (e) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE: RaiseError(75, "パス名が無効です。");
    case LXW_ERROR_MEMORY_MALLOC_FAILED: RaiseError(kErrOutOfMemory);
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
    case LXW_ERROR_WORKSHEET_MAX_NUMBER_URLS_EXCEEDED: RaiseError(kErrInvalidArgument);
    default: RaiseError(57, std::string("デバイス I/O エラーです。 ") + lxw_strerror(e));
  }
}

struct FormatKey {
  double size;
  bool bold, framed, centred;
  auto operator<=>(const FormatKey&) const = default;
};

class XlsxWorkbook : public Workbook {
 public:
  void SetText(int row, int column, const std::string& text) override {
    check_cell(row, column);
    cells_[{row, column}] = Value{false, text, 0};
  }
  void SetNumber(int row, int column, double value) override {
    check_cell(row, column);
    if (!std::isfinite(value)) RaiseError(kErrOverflow);
    cells_[{row, column}] = Value{true, {}, value};
  }

  CellRect CellRectOf(int row, int column) override {
    check_cell(row, column);
    CellRect r;
    for (int c = 1; c < column; ++c) r.left += column_points(c);
    r.width = column_points(column);
    const int rows = std::max(form_.rows, 1);
    double page = 0;
    for (int k = 1; k <= rows; ++k) page += row_points(k);
    const int whole_pages = (row - 1) / rows;
    r.top = page * whole_pages;
    // The rows above it on its own page; every page repeats the form's rows.
    const int above = (row - 1) % rows;
    for (int k = 1; k <= above; ++k) r.top += row_points(k);
    r.height = row_points(row);
    return r;
  }

  void SetPicture(int row, int column, const std::string& png) override {
    check_cell(row, column);
    std::uint32_t w = 0, h = 0;
    if (!png_size(png, w, h)) RaiseError(kErrInvalidArgument);
    pictures_.push_back(Picture{row, column, png});
  }

  void SetPageForm(const PageForm& form) override {
    if (form.rows < 1 || form.rows > kMaxRows) RaiseError(kErrInvalidArgument);
    form_ = form;
    form_cells_.clear();
    for (const FormCell& c : form_.cells) {
      if (c.row < 1 || c.row > form_.rows) RaiseError(kErrInvalidArgument);
      check_cell(c.row, c.column);
      form_cells_[{c.row, c.column}] = &c;
    }
  }

  void Save(const std::string& path) override {
    lxw_workbook* wb = workbook_new(path.c_str());
    if (wb == nullptr) RaiseError(75, "パス名が無効です。");
    // workbook_close frees the workbook whatever happens; a failure before it still closes it.
    lxw_error failed = LXW_NO_ERROR;
    try {
      fill(wb);
    } catch (...) {
      workbook_close(wb);
      throw;
    }
    failed = workbook_close(wb);
    if (failed != LXW_NO_ERROR) raise_lxw(failed);
  }

 private:
  struct Value {
    bool number;
    std::string text;
    double value;
  };
  struct Picture {
    int row, column;
    std::string png;
  };

  double column_width(int column) const {
    const auto i = static_cast<std::size_t>(column - 1);
    return i < form_.column_widths.size() ? form_.column_widths[i] : kStandardWidth;
  }
  double column_points(int column) const { return ColumnPixels(column_width(column)) * 0.75; }
  double row_points(int row) const {
    if (form_.rows < 1) return kStandardHeight;
    const auto i = static_cast<std::size_t>((row - 1) % form_.rows);
    const double h = i < form_.row_heights.size() ? form_.row_heights[i] : 0;
    return h > 0 ? h : kStandardHeight;
  }

  lxw_format* format_of(lxw_workbook* wb, const FormCell* c) {
    const FormatKey key{c != nullptr && c->font_size > 0 ? c->font_size : form_.font_size,
                        c != nullptr && c->bold, c != nullptr && c->framed,
                        c != nullptr && c->centred};
    auto it = formats_.find(key);
    if (it != formats_.end()) return it->second;
    lxw_format* f = workbook_add_format(wb);
    if (f == nullptr) RaiseError(kErrOutOfMemory);
    format_set_font_name(f, form_.font_name.c_str());
    format_set_font_size(f, key.size);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    if (key.bold) format_set_bold(f);
    if (key.framed) format_set_border(f, LXW_BORDER_THIN);
    if (key.centred) format_set_align(f, LXW_ALIGN_CENTER);
    formats_.emplace(key, f);
    return f;
  }

  const FormCell* form_cell_at(int row, int column) const {
    if (form_.rows < 1) return nullptr;
    const auto it = form_cells_.find({(row - 1) % form_.rows + 1, column});
    return it == form_cells_.end() ? nullptr : it->second;
  }

  static void check(lxw_error e) {
    if (e != LXW_NO_ERROR) raise_lxw(e);
  }

  void fill(lxw_workbook* wb) {
    formats_.clear();
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    if (ws == nullptr) RaiseError(kErrOutOfMemory);
    const int rows = std::max(form_.rows, 1);
    int last_row = 1, last_column = 1;
    for (const auto& [rc, v] : cells_) {
      last_row = std::max(last_row, rc.first);
      last_column = std::max(last_column, rc.second);
    }
    for (const Picture& p : pictures_) {
      last_row = std::max(last_row, p.row);
      last_column = std::max(last_column, p.column);
    }
    for (const FormCell& c : form_.cells) last_column = std::max(last_column, c.column);
    last_column = std::max(last_column, static_cast<int>(form_.column_widths.size()));
    const int pages = (last_row - 1) / rows + 1;

    for (std::size_t i = 0; i < form_.column_widths.size(); ++i)
      check(worksheet_set_column(ws, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i),
                                 form_.column_widths[i], nullptr));
    if (form_.rows >= 1) {
      for (int k = 0; k < pages; ++k)
        for (int r = 1; r <= rows; ++r) {
          const double h = row_points(r);
          if (h != kStandardHeight)
            check(worksheet_set_row(ws, static_cast<lxw_row_t>(k * rows + r - 1), h, nullptr));
        }
      // The form on every page, where no value of the page stands.
      for (int k = 0; k < pages; ++k)
        for (const FormCell& c : form_.cells) {
          const int row = k * rows + c.row;
          if (cells_.count({row, c.column}) != 0) continue;
          const auto r = static_cast<lxw_row_t>(row - 1);
          const auto col = static_cast<lxw_col_t>(c.column - 1);
          if (c.text.empty()) check(worksheet_write_blank(ws, r, col, format_of(wb, &c)));
          else check(worksheet_write_string(ws, r, col, c.text.c_str(), format_of(wb, &c)));
        }
    }
    for (const auto& [rc, v] : cells_) {
      const auto r = static_cast<lxw_row_t>(rc.first - 1);
      const auto col = static_cast<lxw_col_t>(rc.second - 1);
      lxw_format* f = format_of(wb, form_cell_at(rc.first, rc.second));
      if (v.number) check(worksheet_write_number(ws, r, col, v.value, f));
      else if (v.text.empty()) check(worksheet_write_blank(ws, r, col, f));
      else check(worksheet_write_string(ws, r, col, v.text.c_str(), f));
    }
    for (Picture& p : pictures_) {
      std::uint32_t w = 0, h = 0;
      png_size(p.png, w, h);
      const CellRect cell = CellRectOf(p.row, p.column);
      const double room_w = std::max(ColumnPixels(column_width(p.column)) - 2, 1);
      const double room_h = std::max(std::floor(PointsToSheetPixels(cell.height)) - 2, 1.0);
      lxw_image_options o{};
      o.x_offset = 1;
      o.y_offset = 1;
      o.x_scale = o.y_scale = std::min(room_w / w, room_h / h);
      o.description = const_cast<char*>("");
      check(worksheet_insert_image_buffer_opt(
          ws, static_cast<lxw_row_t>(p.row - 1), static_cast<lxw_col_t>(p.column - 1),
          reinterpret_cast<const unsigned char*>(p.png.data()), p.png.size(), &o));
    }

    if (form_.rows >= 1) {
      if (form_.landscape) worksheet_set_landscape(ws);
      else worksheet_set_portrait(ws);
      worksheet_set_paper(ws, 9);  // A4
      worksheet_set_margins(ws, 0.4, 0.4, 0.5, 0.5);
      worksheet_fit_to_pages(ws, 1, 0);
      // One sheet of paper per page; Excel takes at most 1023 breaks.
      std::vector<lxw_row_t> breaks;
      for (int k = 1; k < pages && k <= 1023; ++k)
        breaks.push_back(static_cast<lxw_row_t>(k * rows));
      breaks.push_back(0);
      if (breaks.size() > 1) check(worksheet_set_h_pagebreaks(ws, breaks.data()));
      check(worksheet_print_area(ws, 0, 0, static_cast<lxw_row_t>(pages * rows - 1),
                                 static_cast<lxw_col_t>(last_column - 1)));
    }
  }

  std::map<std::pair<int, int>, Value> cells_;
  std::vector<Picture> pictures_;
  PageForm form_;
  std::map<std::pair<int, int>, const FormCell*> form_cells_;
  std::map<FormatKey, lxw_format*> formats_;
};

std::unique_ptr<Workbook> new_xlsx_workbook() { return std::make_unique<XlsxWorkbook>(); }

// Linking this file is what gives a binary its workbook writer.
[[maybe_unused]] const bool installed = InstallXlsxWorkbook(&new_xlsx_workbook);

}  // namespace

}  // namespace vn
