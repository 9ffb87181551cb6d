// The table editor's files: the table file ".tab" (every cell record of the cell array, texts in
// CP932) with the pictures of its cells beside it, and plain texts read into column 1 and
// written back from it line by line.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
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

// A flag of a cell record: a writer puts -1 or 0 there and nothing else.
bool flag_sound(std::int16_t v) { return v == CellFlag::No || v == CellFlag::Yes; }

// Whether a record's values are ones a writer puts there: its flags, and a text that is CP932
// (bytes that are not would come back altered from the next save).
bool record_sound(const TableCell& c, std::string_view text) {
  if (!(flag_sound(c.ZukeiFlag) && flag_sound(c.WakuFlag) && flag_sound(c.KasenFlag)))
    return false;
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
  return ascii || Utf8ToCp932(c.Moji) == text;
}

// What one reading of the records met: where it stopped, how many whole records it read and
// how many of them held values no writer puts there.
struct RecordsRead {
  std::size_t end = 0;
  std::size_t records = 0;
  long long unsound = 0;
};

// Reads records in array order into `cells` (rows 0..rows) until they are full or the bytes end.
// `from`: the offset the first record begins at.
RecordsRead read_records(const std::string& bytes, TableCells& cells, int rows,
                         std::size_t from = 0) {
  cells = TableCells(kColumnsPerRow, std::vector<TableCell>(static_cast<std::size_t>(rows) + 1));
  RecordsRead got;
  got.end = from;
  std::size_t p = from;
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
      if (p + 2 > bytes.size()) return got;
      const std::size_t n = u16(p);
      if (p + 2 + n + kFixedRecordBytes - 2 > bytes.size()) return got;
      TableCell& cell = cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
      const std::string_view text = std::string_view(bytes).substr(p + 2, n);
      cell.Moji = Cp932ToUtf8(text);
      const std::size_t f = p + 2 + n;
      cell.Haba = static_cast<std::int32_t>(u32(f));
      cell.Takasa = static_cast<std::int32_t>(u32(f + 4));
      cell.Yobi = static_cast<std::int32_t>(u32(f + 8));
      cell.ZukeiFlag = static_cast<std::int16_t>(u16(f + 12));
      cell.HyouShurui = static_cast<std::uint8_t>(bytes[f + 14]);
      cell.WakuFlag = static_cast<std::int16_t>(u16(f + 15));
      cell.KasenFlag = static_cast<std::int16_t>(u16(f + 17));
      p = f + 19;
      got.end = p;
      ++got.records;
      if (!record_sound(cell, text)) ++got.unsound;
    }
  return got;
}

// Whether the bytes from `from` on are whole rows of sound records: the rows of the cell array
// past the table's counts, which a writer may leave there and a reader passes over. Anything
// else after the table's records is not part of it.
bool spare_rows_only(const std::string& bytes, std::size_t from) {
  TableCells row;
  for (std::size_t p = from; p < bytes.size();) {
    const RecordsRead got = read_records(bytes, row, 0, p);
    if (got.records != kColumnsPerRow || got.unsound > 0) return false;
    p = got.end;
  }
  return true;
}

// What a reading of a table file left out, for its box.
struct TableNotRead {
  std::size_t missing = 0;     // records the counts call for that the file does not hold
  long long unsound = 0;       // records of values no writer puts there
  std::size_t after_end = 0;   // bytes after the table's records that are no spare rows
  bool Whole() const { return missing == 0 && unsound == 0 && after_end == 0; }
};

// The box of a table file read in part: the file, each thing left out in words, and that the
// file is not the table's file now.
std::string not_read_box(const std::string& name, const TableNotRead& n) {
  std::string box = name + "は全部は読み込めませんでした。読めたところまでを表にしました。";
  if (n.missing > 0)
    box += "\r\nファイルが途中で切れていて、表のセル " + std::to_string(n.missing) +
           " 個がありません。";
  if (n.unsound > 0)
    box += "\r\n値の壊れたセル（印が -1 でも 0 でもない、文字が CP932 でない）が " +
           std::to_string(n.unsound) + " 個あります。";
  if (n.after_end > 0)
    box += "\r\n表の終わりの後の " + std::to_string(n.after_end) + " バイトを読みませんでした。";
  return box + "\r\nこのファイルへの上書き保存はしません。保存するときは名前を指定してください。";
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
  if (!name.empty()) HyouFileYomikomi(w, name);
  show_grid(w, true);
}

namespace {

// A file that was not read whole is not the table's file: the window names none, and the next
// overwrite asks for a name, so that it cannot write less than the file held over it.
void not_adopted(FormEx& w, const std::string& box) {
  w.HyouFileMei.clear();
  SetStatus(w, 1, "");
  w.form.SetCaption("表");
  message(w, box);
}

// The reason a table file's counts cell makes no table, in words; "" for sound counts.
std::string counts_trouble(int rows, int cols, std::size_t bytes) {
  if (rows == 0 && cols == 0) return "表の行数・列数の記録がありません。";
  if (rows <= 0 || cols <= 0)
    return "行数 " + std::to_string(rows) + "、列数 " + std::to_string(cols) +
           " が記録されていますが、どちらも 1 以上でなければなりません。";
  if (cols > kHyouDataRetuMax)
    return "列数 " + std::to_string(cols) + " が記録されていますが、表の列は " +
           std::to_string(kHyouDataRetuMax) + " までです。";
  // A row takes at least 22 records of 21 bytes.
  const std::size_t most = bytes / (kColumnsPerRow * kFixedRecordBytes);
  if (rows > kFirstReadRows && static_cast<std::size_t>(rows) > most)
    return "行数 " + std::to_string(rows) + " が記録されていますが、このファイルの大きさでは " +
           std::to_string(most) + " 行までしか入りません。";
  return {};
}

// A table file: the counts cell, then the records the counts call for. False when it makes no
// table (the cells go back to the undo copy).
bool read_table_file(FormEx& w, const std::string& name, const std::string& bytes) {
  Form1& f = w.f;
  TableCells cells;
  read_records(bytes, cells, kFirstReadRows);
  const TableCell counts = TableCellAt(cells, kCountsColumn, 0);
  const int rows = counts.Takasa, cols = counts.Haba;
  const std::string trouble = counts_trouble(rows, cols, bytes.size());
  if (!trouble.empty()) {
    f.HyouCell = f.HyouCellBackup;
    CellToGrid(w);
    show_grid(w, true);
    not_adopted(w, name + "は表ファイルとして読めません。" + trouble + "表はそのままです。");
    return false;
  }
  f.HyouGyouSu = rows;
  f.HyouRetuSu = cols;
  const RecordsRead got = read_records(bytes, f.HyouCell, rows);
  TableNotRead n;
  n.missing = static_cast<std::size_t>(rows + 1) * kColumnsPerRow - got.records;
  n.unsound = got.unsound;
  if (n.missing == 0 && !spare_rows_only(bytes, got.end)) n.after_end = bytes.size() - got.end;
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
  if (n.Whole()) {
    w.HyouFileMei = name;
    name_window(w, name);
  } else {
    not_adopted(w, not_read_box(name, n));
  }
  return true;
}

// The texts of column 1 that hold bytes the code page has no character for.
int undecoded_texts(const FormEx& w) {
  const Form1& f = w.f;
  int n = 0;
  for (int r = 1; r <= f.HyouGyouSu; ++r)
    if (TableCellAt(f.HyouCell, 1, r).Moji.find("\xEF\xBF\xBD") != std::string::npos) ++n;
  return n;
}

}  // namespace

bool HyouFileYomikomi(FormEx& w, const std::string& name) {
  const NameKind kind = name_kind(name);
  if (kind == NameKind::Other) {
    // Nothing is read; the name stays the window's, which no save writes to.
    w.HyouFileMei = name;
    name_window(w, name);
    return false;
  }
  std::string bytes;
  // A file that cannot be read leaves the table as it was, and says why.
  const auto error =
      RunUnderErrorTrap(w.f.ui, ErrorBox::Silent(), [&] { bytes = ReadWholeFile(fs::path(name)); });
  if (error) {
    if (kind == NameKind::Table) {
      w.f.HyouCell = w.f.HyouCellBackup;
      CellToGrid(w);
    }
    show_grid(w, true);
    not_adopted(w, name + "を読み込めませんでした（" + error->description + "）。表はそのままです。");
    return false;
  }
  if (kind == NameKind::Table) {
    const bool read = read_table_file(w, name, bytes);
    show_grid(w, true);
    return read;
  }
  if (kind == NameKind::ItemText) TextKoumokuYomikomi(w, bytes);
  else TextGyouYomikomi(w, bytes);
  // Bytes that are no CP932 character would be written back as '?' by the next save.
  if (const int undecoded = undecoded_texts(w); undecoded > 0) {
    not_adopted(w, name + "は全部は読み込めませんでした。CP932 の文字として読めないバイトを含む行が " +
                       std::to_string(undecoded) +
                       " 行あり、その文字を置き換えて表にしました。\r\n"
                       "このファイルへの上書き保存はしません。保存するときは名前を指定してください。");
  } else {
    w.HyouFileMei = name;
    name_window(w, name);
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
