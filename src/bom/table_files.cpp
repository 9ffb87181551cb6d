// The table editor's files: the table file ".tab" (every cell record of the cell array, texts in
// CP932) with the pictures of its cells beside it, and plain texts read into column 1 and
// written back from it line by line.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/cp932.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "files/atomic_write.h"
#include "interaction/settings.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

namespace fs = std::filesystem;

constexpr int kCountsColumn = kHyouRetuUpper;  // cell (21, 0) holds the counts
constexpr int kColumnsPerRow = kHyouRetuUpper + 1;
constexpr int kFirstReadRows = 1000;
constexpr std::size_t kFixedRecordBytes = 21;
constexpr std::size_t kMaxTextBytes = 0xFFFF;
constexpr int kTextRowHeight = 400;

constexpr const char* kOverwritten = "上書しました。";
constexpr const char* kCannotWrite = "この種類のファイル名には保存できません。";
constexpr const char* kSaveFailed = "ファイルを保存できませんでした。";
constexpr int kErrDeviceIO = 57;

enum class NameKind { Table, ItemText, LineText, Other };

// What a name is read or written as: its last three letters decide.
NameKind name_kind(const std::string& name) {
  std::string t = name.size() >= 3 ? name.substr(name.size() - 3) : name;
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "tab") return NameKind::Table;
  if ((t.size() >= 2 && t.compare(t.size() - 2, 2, "nc") == 0) || t == "dxf" || t == "dat" ||
      t == "nwd")
    return NameKind::ItemText;
  if (t == "txt") return NameKind::LineText;
  return NameKind::Other;
}

void put_u16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
void put_u32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A CP932 text cut to at most `limit` bytes without splitting a double-byte character.
std::string cut_cp932(std::string bytes, std::size_t limit) {
  if (bytes.size() <= limit) return bytes;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const std::size_t n = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 2 : 1;
    if (i + n > limit) break;
    i += n;
  }
  bytes.resize(i);
  return bytes;
}

void put_record(std::string& out, const TableCell& c) {
  const std::string text = cut_cp932(Utf8ToCp932(c.Moji), kMaxTextBytes);
  put_u16(out, static_cast<std::uint16_t>(text.size()));
  out += text;
  put_u32(out, static_cast<std::uint32_t>(c.Haba));
  put_u32(out, static_cast<std::uint32_t>(c.Takasa));
  put_u32(out, static_cast<std::uint32_t>(c.Yobi));
  put_u16(out, static_cast<std::uint16_t>(c.ZukeiFlag));
  out += static_cast<char>(c.HyouShurui);
  put_u16(out, static_cast<std::uint16_t>(c.WakuFlag));
  put_u16(out, static_cast<std::uint16_t>(c.KasenFlag));
}

// Reads records in array order into `cells` (rows 0..rows) until they are full or the bytes end.
void read_records(const std::string& bytes, TableCells& cells, int rows) {
  cells = TableCells(kColumnsPerRow, std::vector<TableCell>(static_cast<std::size_t>(rows) + 1));
  std::size_t p = 0;
  auto u16 = [&](std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c < kColumnsPerRow; ++c) {
      if (p + 2 > bytes.size()) return;
      const std::size_t n = u16(p);
      if (p + 2 + n + kFixedRecordBytes - 2 > bytes.size()) return;
      TableCell& cell = cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
      cell.Moji = Cp932ToUtf8(std::string_view(bytes).substr(p + 2, n));
      const std::size_t f = p + 2 + n;
      cell.Haba = static_cast<std::int32_t>(u32(f));
      cell.Takasa = static_cast<std::int32_t>(u32(f + 4));
      cell.Yobi = static_cast<std::int32_t>(u32(f + 8));
      cell.ZukeiFlag = static_cast<std::int16_t>(u16(f + 12));
      cell.HyouShurui = static_cast<std::uint8_t>(bytes[f + 14]);
      cell.WakuFlag = static_cast<std::int16_t>(u16(f + 15));
      cell.KasenFlag = static_cast<std::int16_t>(u16(f + 17));
      p = f + 19;
    }
}

void show_grid(FormEx& w, bool on) {
  w.FG1->SetVisible(on);
  w.FG1->SetScrollBars(on ? 3 : 0);
}

void message(FormEx& w, const std::string& text) {
  if (w.f.ui) w.f.ui->MsgBox(text, kMbOkOnly);
}

// Column 1 from a list of texts: the texts in rows 1..k and one empty row after them.
void texts_into_column(FormEx& w, const std::vector<std::string>& texts) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  g.Clear();
  const int rows = static_cast<int>(texts.size()) + 1;
  f.HyouGyouSu = rows;
  f.HyouRetuSu = 1;
  f.HyouCell =
      TableCells(kColumnsPerRow, std::vector<TableCell>(static_cast<std::size_t>(rows) + 1));
  f.HyouCellBackup = f.HyouCell;
  const double grid_width = static_cast<double>(g.Width()) * TwipsPerPixelX(w);
  f.HyouCell[1][0].Haba = static_cast<std::int32_t>(RoundHalfEven(grid_width * 0.7));
  for (int r = 1; r <= rows; ++r)
    f.HyouCell[0][static_cast<std::size_t>(r)].Takasa = kTextRowHeight;
  for (std::size_t i = 0; i < texts.size(); ++i) f.HyouCell[1][i + 1].Moji = texts[i];
  f.HyouGenGyou = 1;
  f.HyouGenRetu = 1;
  g.SetRow(1);
  g.SetCol(1);
  CellToGrid(w);
}

void commit_edit(FormEx& w) {
  if (w.TxtForEdit->Visible()) TxtForEdit_LostFocus(w);
}

void name_window(FormEx& w, const std::string& name) {
  SetStatus(w, 1, name);
  w.form.SetCaption("表 " + FileMeiRyaku(name));
}

// Runs a save; a failure says so, and the old file stays as it was.
bool guarded_save(FormEx& w, const std::function<void()>& save) {
  const auto error = RunUnderErrorTrap(w.f.ui, ErrorBox::Silent(), save);
  if (error) message(w, kSaveFailed);
  return !error;
}

// The file named in the open or save dialog of `title` offering `filters`; "" when it is
// cancelled or there is no screen to ask on.
std::string ask_file(FormEx& w, bool open, const char* title, std::vector<FileFilter> filters) {
  FileDialogRequest req;
  req.title = title;
  req.filters = std::move(filters);
  if (w.f.ui == nullptr) return {};
  return open ? w.f.ui->OpenFile(req) : w.f.ui->SaveFile(req);
}

}  // namespace

std::string TableFileBytes(const TableCells& cells, int rows, int cols) {
  std::string out;
  const std::size_t last_row = cells.empty() ? 0 : cells[0].size();
  out.reserve(last_row * kColumnsPerRow * kFixedRecordBytes);
  for (std::size_t r = 0; r < last_row; ++r)
    for (int c = 0; c < kColumnsPerRow; ++c) {
      TableCell cell = TableCellAt(cells, c, static_cast<int>(r));
      if (c == kCountsColumn && r == 0) {
        cell.Haba = cols;
        cell.Takasa = rows;
      }
      put_record(out, cell);
    }
  return out;
}

std::string TablePictureName(const std::string& table_file, int k) {
  const fs::path p(table_file);
  std::string base = p.filename().string();
  base = base.substr(0, base.find('.'));
  return (p.parent_path() / (base + "-" + std::to_string(k) + ".bmp")).string();
}

void mnuFileOpen_Click(FormEx& w) {
  Form1& f = w.f;
  show_grid(w, false);
  f.HyouGenGyou = 1;
  f.HyouGenRetu = 1;
  commit_edit(w);
  const std::string name = ask_file(w, true, "ファイルを開く",
                                    {{"All Files", "*.*"},
                                     {"表ファイル(*.tab)", "*.tab"},
                                     {"Ncファイル(*.nc)", "*.nc"},
                                     {"txtファイル(*.txt)", "*.txt"}});
  if (!name.empty()) {
    name_window(w, name);
    HyouFileYomikomi(w, name);
  }
  show_grid(w, true);
}

bool HyouFileYomikomi(FormEx& w, const std::string& name) {
  Form1& f = w.f;
  w.HyouFileMei = name;
  const NameKind kind = name_kind(name);
  if (kind == NameKind::Other) return false;
  std::string bytes;
  // A file that cannot be read leaves the table as it was.
  const auto error =
      RunUnderErrorTrap(f.ui, ErrorBox::Silent(), [&] { bytes = ReadWholeFile(fs::path(name)); });
  if (kind == NameKind::Table) {
    TableCells cells;
    if (!error) read_records(bytes, cells, kFirstReadRows);
    const TableCell counts = TableCellAt(cells, kCountsColumn, 0);
    const int rows = counts.Takasa, cols = counts.Haba;
    // Counts that no table can have are a damaged file: a row takes at least 22 records.
    const bool sound =
        rows > 0 && cols > 0 && cols <= kHyouDataRetuMax &&
        (rows <= kFirstReadRows ||
         static_cast<std::size_t>(rows) <= bytes.size() / (kColumnsPerRow * kFixedRecordBytes));
    if (!sound) {
      f.HyouCell = f.HyouCellBackup;
      CellToGrid(w);
      show_grid(w, true);
      return false;
    }
    f.HyouGyouSu = rows;
    f.HyouRetuSu = cols;
    read_records(bytes, f.HyouCell, rows);
    ResizeTableRows(f.HyouCellBackup, rows);
    // A layout's titles (and the sheet's frames) come back from the layout itself.
    if (f.HyouCell[0][0].HyouShurui == kHyouShuruiMaterials) ZairyouHyouMidashi(w);
    if (f.HyouCell[0][0].HyouShurui == kHyouShuruiMoving) UgokuHyouMidashi(w, kHyouShuruiMoving);
    w.FG1->Clear();
    w.FG1->SetRow(1);
    w.FG1->SetCol(1);
    f.HyouGenGyou = 1;
    f.HyouGenRetu = 1;
    CellToGrid(w);
    HyouZukeiYomikomi(w, name);
    if (f.HyouCell[0][0].HyouShurui == kHyouShuruiPoints) {
      if (f.Textx) f.Textx->SetText(std::to_string(f.HyouGyouSu / 3));
      if (f.Texty) f.Texty->SetText(std::to_string(f.HyouRetuSu));
    }
  } else {
    if (error) {
      show_grid(w, true);
      return false;
    }
    if (kind == NameKind::ItemText) TextKoumokuYomikomi(w, bytes);
    else TextGyouYomikomi(w, bytes);
    w.form.SetCaption(name);
  }
  show_grid(w, true);
  return true;
}

void HyouZukeiYomikomi(FormEx& w, const std::string& name) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  const int kr = g.Row(), kc = g.Col();
  int k = 0;
  for (int c = 1; c <= f.HyouRetuSu && c < kHyouRetuUpper; ++c)
    for (int r = 1; r <= f.HyouGyouSu; ++r) {
      if (TableCellAt(f.HyouCell, c, r).ZukeiFlag != CellFlag::Yes) continue;
      ++k;
      const std::string file = TablePictureName(name, k);
      Image picture;
      std::error_code ec;
      if (!fs::exists(file, ec) || !f.ui || !f.ui->LoadImageFile(file, picture)) continue;
      if (r >= g.Rows() || c >= g.Cols()) continue;
      g.SetRow(r);
      g.SetCol(c);
      g.SetCellPicture(picture);
    }
  g.SetRow(kr);
  g.SetCol(kc);
}

void TextKoumokuYomikomi(FormEx& w, const std::string& text) {
  std::vector<std::string> items;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto line_end = [&](std::size_t at) { return at < n && (text[at] == '\r' || text[at] == '\n'); };
  auto skip_line_end = [&] {
    if (i < n && text[i] == '\r') ++i;
    if (i < n && text[i] == '\n') ++i;
  };
  while (i < n) {
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string item;
    if (i < n && text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      const std::size_t end = close == std::string::npos ? n : close;
      item = text.substr(i + 1, end - i - 1);
      i = close == std::string::npos ? n : close + 1;
      // What follows the closing quote up to the separator is not part of the item.
      while (i < n && text[i] != ',' && !line_end(i)) ++i;
    } else {
      const std::size_t start = i;
      while (i < n && text[i] != ',' && !line_end(i)) ++i;
      item = text.substr(start, i - start);
      while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    }
    if (i < n && text[i] == ',') ++i;
    else skip_line_end();
    items.push_back(Cp932ToUtf8(item));
  }
  texts_into_column(w, items);
}

void TextGyouYomikomi(FormEx& w, const std::string& text) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t cr = text.find('\r', i);
    const std::size_t end = cr == std::string::npos ? text.size() : cr;
    lines.push_back(Cp932ToUtf8(std::string_view(text).substr(i, end - i)));
    i = end;
    if (i < text.size()) ++i;                     // the carriage return
    if (i < text.size() && text[i] == '\n') ++i;  // and its line feed
  }
  texts_into_column(w, lines);
}

void mnuFileHozon_Click(FormEx& w) {
  commit_edit(w);
  const std::string name = ask_file(w, false, "ファイルを保存",
                                    {{"表ファイル(*.tab)", "*.tab"},
                                     {"Ncファイル(*.nc)", "*.nc"},
                                     {"テキストファイル(*.txt)", "*.txt"},
                                     {"dxfファイル(*.dxf)", "*.dxf"}});
  if (name.empty()) return;
  w.HyouFileMei = name;
  name_window(w, name);
  HyouFileKakikomi(w);
}

void mnuFileUwagaki_Click(FormEx& w) {
  commit_edit(w);
  bool written = false;
  if (!w.HyouFileMei.empty()) {
    written = HyouFileKakikomi(w);
  } else {
    const std::string name = ask_file(w, false, "ファイルを保存", {{"表ファイル(*.tab)", "*.tab"}});
    if (name.empty()) return;
    w.HyouFileMei = name;
    written = HyouFileKakikomi(w);
  }
  if (written) SetStatus(w, 2, kOverwritten);
}

bool HyouFileKakikomi(FormEx& w) {
  if (w.HyouFileMei.empty()) return false;
  switch (name_kind(w.HyouFileMei)) {
    case NameKind::Table: return TabFileKakikomi(w);
    case NameKind::ItemText:
    case NameKind::LineText: return TextFileKakikomi(w);
    case NameKind::Other: break;
  }
  message(w, kCannotWrite);
  return false;
}

bool TabFileKakikomi(FormEx& w) {
  Form1& f = w.f;
  GridToCell(w);
  const std::string name = w.HyouFileMei;
  TableCell& counts = TableCellRef(f.HyouCell, kCountsColumn, 0);
  counts.Haba = f.HyouRetuSu;
  counts.Takasa = f.HyouGyouSu;
  const std::string bytes = TableFileBytes(f.HyouCell, f.HyouGyouSu, f.HyouRetuSu);
  return guarded_save(w, [&] {
    AtomicWriteFile(fs::path(name), bytes);
    // The pictures go beside the table, where its reader looks for them.
    Grid& g = *w.FG1;
    int k = 0;
    for (int c = 1; c <= f.HyouRetuSu && c < kHyouRetuUpper; ++c)
      for (int r = 1; r <= f.HyouGyouSu; ++r) {
        if (TableCellAt(f.HyouCell, c, r).ZukeiFlag != CellFlag::Yes) continue;
        ++k;
        if (r >= g.Rows() || c >= g.Cols()) continue;
        const Image& picture = g.CellPictureAt(r, c);
        if (picture.empty() || !f.ui) continue;
        if (!f.ui->SaveImageFile(picture, TablePictureName(name, k))) RaiseError(kErrDeviceIO);
      }
  });
}

bool TextFileKakikomi(FormEx& w) {
  Form1& f = w.f;
  GridToCell(w);
  if (f.HyouGyouSu < 1) return false;
  std::string bytes;
  for (int r = 1; r <= f.HyouGyouSu; ++r)
    bytes += Utf8ToCp932(TableCellAt(f.HyouCell, 1, r).Moji) + "\r\n";
  const std::string name = w.HyouFileMei;
  return guarded_save(w, [&] { AtomicWriteFile(fs::path(name), bytes); });
}

}  // namespace vn
