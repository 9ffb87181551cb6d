// The table editor's files: the table file's exact bytes and its reading back, long tables and
// trailing bytes, what each kind of name is read and written as, texts by items and by lines in
// CP932, pictures beside the table file, and saves that fail without harming the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "state/form1.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test::table_files_test {
namespace {

namespace fs = std::filesystem;

Image filled(int w, int h, std::int32_t color) {
  Image im;
  im.width = w;
  im.height = h;
  im.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), color);
  return im;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void spit(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

class TableFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("vn_table_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    old_cwd = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(old_cwd);
    fs::remove_all(dir);
  }
  FormEx& open() {
    mnuTable_Click(f);
    return *f.HyouWindow;
  }
  // A table of the given size, each data cell naming its place "r,c".
  FormEx& table(int rows, int cols) {
    FormEx& w = open();
    f.HyouGyouSu = rows;
    f.HyouRetuSu = cols;
    HyouShokika(w);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= cols; ++c)
        w.FG1->SetTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
    GridToCell(w);
    return w;
  }
  void save_as(FormEx& w, const fs::path& p) {
    s.ui.AnswerSave(p.string());
    w.mnuFileHozon->Click();
  }
  FormEx& read(const fs::path& p) {
    FormEx& w = open();
    s.ui.AnswerOpen(p.string());
    w.mnuFileOpen->Click();
    return w;
  }
  std::vector<std::string> column1(FormEx& w) {
    std::vector<std::string> out;
    for (int r = 1; r <= f.HyouGyouSu; ++r) {
      out.push_back(w.FG1->TextMatrix(r, 1));
      EXPECT_EQ(f.HyouCell[1][static_cast<std::size_t>(r)].Moji, out.back()) << r;
    }
    return out;
  }
  HeadlessPlatform platform;
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  fs::path dir, old_cwd;
};

TEST_F(TableFiles, TheOneCellTableIsWrittenAsItsExactBytesAndReadsBack) {
  FormEx& w = open();
  f.HyouGyouSu = 1;
  f.HyouRetuSu = 1;
  HyouShokika(w);
  w.FG1->SetTextMatrix(1, 1, "abc");
  GridToCell(w);
  save_as(w, dir / "one.tab");
  const std::string bytes = slurp(dir / "one.tab");
  ASSERT_EQ(bytes.size(), 927u);
  std::string want(927, '\0');
  want[21 + 2] = '\xE8';  // record 1: column 1's width 1000
  want[21 + 3] = '\x03';
  want[441 + 2] = 1;  // record 21: one column, one row
  want[441 + 6] = 1;
  want[462 + 6] = '\x90';  // record 22: row 1's height 400
  want[462 + 7] = '\x01';
  want[483] = 3;  // record 23: abc
  want.replace(485, 3, "abc");
  EXPECT_EQ(bytes, want);
  EXPECT_EQ(w.HyouFileMei, (dir / "one.tab").string());

  mnuExit_Click(w);
  FormEx& back = read(dir / "one.tab");
  EXPECT_EQ(f.HyouGyouSu, 1);
  EXPECT_EQ(f.HyouRetuSu, 1);
  EXPECT_EQ(back.FG1->Rows(), 2);
  EXPECT_EQ(back.FG1->Cols(), 2);
  EXPECT_EQ(back.FG1->TextMatrix(1, 1), "abc");
  EXPECT_EQ(back.FG1->ColWidth(1), 1000);
  EXPECT_EQ(back.FG1->RowHeight(1), 400);
  EXPECT_TRUE(back.FG1->Visible());
}

TEST_F(TableFiles, LongTablesLoadWholeAndSpareRowsAfterTheCountsArePassedOver) {
  // 1500 rows, more than the first reading holds.
  TableCells cells(kHyouRetuUpper + 1, std::vector<TableCell>(1501));
  cells[1][0].Haba = 1000;
  cells[2][0].Haba = 1300;
  for (int r = 1; r <= 1500; ++r) {
    cells[0][static_cast<std::size_t>(r)].Takasa = 400;
    cells[2][static_cast<std::size_t>(r)].Moji = "行" + std::to_string(r);
  }
  spit(dir / "long.tab", TableFileBytes(cells, 1500, 2));
  // The same rows with more rows in the array than the counts say: a writer may leave them.
  TableCells more = cells;
  for (auto& col : more) col.resize(1601);
  more[2][1550].Moji = "beyond";
  spit(dir / "tail.tab", TableFileBytes(more, 1500, 2));

  for (const char* name : {"long.tab", "tail.tab"}) {
    FormEx& w = read(dir / name);
    EXPECT_EQ(f.HyouGyouSu, 1500) << name;
    EXPECT_EQ(f.HyouRetuSu, 2) << name;
    EXPECT_EQ(w.FG1->Rows(), 1501) << name;
    EXPECT_EQ(w.FG1->TextMatrix(1500, 2), "行1500") << name;
    EXPECT_EQ(w.FG1->TextMatrix(1001, 2), "行1001") << name;
    EXPECT_EQ(w.FG1->ColWidth(2), 1300) << name;
    EXPECT_EQ(w.HyouFileMei, (dir / name).string()) << name << ": read whole";
    mnuExit_Click(w);
  }
  EXPECT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].prompt;
}

TEST_F(TableFiles, ATableFileWithoutCountsLeavesTheTableAsItsUndoCopy) {
  spit(dir / "empty.tab", "");
  spit(dir / "short.tab", std::string(21 * 10, '\0'));
  for (const char* name : {"empty.tab", "short.tab", "missing.tab"}) {
    FormEx& w = table(5, 5);
    HyouBackup(w);
    s.ui.AnswerOpen((dir / name).string());
    w.mnuFileOpen->Click();
    EXPECT_EQ(f.HyouGyouSu, 5) << name;
    EXPECT_EQ(w.FG1->TextMatrix(2, 3), "2,3") << name;
    EXPECT_TRUE(w.FG1->Visible()) << name;
    mnuExit_Click(w);
  }
}

TEST_F(TableFiles, TextsAreReadByItemsOrByLinesByTheKindOfName) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"x.nc", "a,b\r\nc", {"a", "b", "c", ""}},
      {"notes.inc", "a,b\r\nc", {"a", "b", "c", ""}},
      {"part.DXF", "0\r\nSECTION\r\n", {"0", "SECTION", ""}},
      {"x.txt", "a,b\r\nc", {"a,b", "c", ""}},
      {"readme.txt", "one\rtwo\nthree\r\n", {"one", "two\nthree", ""}},
      {"q.nc", "\"x,y\"", {"x,y", ""}},
      {"q2.nc", "  lead ,\"p q\" ,last\r\n", {"lead", "p q", "last", ""}},
      {"blank.nc", "", {""}},
      {"jp.nc", Utf8ToCp932("(穴あけ)\r\nG00X0\r\n"), {"(穴あけ)", "G00X0", ""}},
  };
  for (const Case& c : cases) {
    spit(dir / c.name, c.bytes);
    FormEx& w = read(dir / c.name);
    EXPECT_EQ(column1(w), c.rows) << c.name;
    EXPECT_EQ(f.HyouRetuSu, 1) << c.name;
    EXPECT_EQ(w.form.Caption(), (dir / c.name).string()) << c.name;
    mnuExit_Click(w);
  }
}

TEST_F(TableFiles, TheKindOfANameDecidesWhatIsWritten) {
  struct Case {
    const char* name;
    bool table;  // written as a table file
    bool lines;  // written as column 1's lines
  };
  const Case cases[] = {
      {"PLAN.TAB", true, false},  {"mytab", true, false},      {"x.nc", false, true},
      {"notes.inc", false, true}, {"readme.txt", false, true}, {"p.dat", false, true},
      {"x.abc", false, false},
  };
  const std::string lines = "1,1\r\n2,1\r\n\r\n";
  for (const Case& c : cases) {
    FormEx& w = table(3, 2);
    w.FG1->SetTextMatrix(3, 1, "");
    GridToCell(w);
    save_as(w, dir / c.name);
    const bool exists = fs::exists(dir / c.name);
    EXPECT_EQ(exists, c.table || c.lines) << c.name;
    if (c.lines) {
      EXPECT_EQ(slurp(dir / c.name), lines) << c.name;
    }
    if (c.table) {
      EXPECT_EQ(slurp(dir / c.name), TableFileBytes(f.HyouCell, 3, 2)) << c.name;
      mnuExit_Click(w);
      FormEx& back = read(dir / c.name);
      EXPECT_EQ(f.HyouGyouSu, 3) << c.name;
      EXPECT_EQ(back.FG1->TextMatrix(2, 2), "2,2") << c.name;
    }
    if (!c.table && !c.lines) {
      ASSERT_FALSE(s.ui.messages.empty()) << c.name;
      EXPECT_NE(s.ui.messages.back().prompt.find("保存できません"), std::string::npos);
    }
    mnuExit_Click(*f.HyouWindow);
  }
}

TEST_F(TableFiles, PicturesGoBesideTheTableFileWhateverTheCurrentFolder) {
  const fs::path t = dir / "t", elsewhere = dir / "elsewhere";
  fs::create_directories(t);
  fs::create_directories(elsewhere);
  fs::current_path(elsewhere);
  FormEx& w = table(3, 2);
  const Image red = filled(6, 5, 0x0000FF), green = filled(4, 3, 0x00FF00);
  for (const auto& [row, col, picture] : {std::tuple{1, 2, red}, std::tuple{3, 1, green}}) {
    w.FG1->ClickCell(row, col);
    s.ui.SetClipboardImage(picture);
    Events::Run([&] { w.mnuP->Click(); });
  }
  const Image at_2_1 = w.FG1->CellPictureAt(1, 2), at_1_3 = w.FG1->CellPictureAt(3, 1);
  save_as(w, t / "m.tab");
  EXPECT_TRUE(fs::exists(t / "m-1.bmp"));
  EXPECT_TRUE(fs::exists(t / "m-2.bmp"));
  EXPECT_TRUE(fs::is_empty(elsewhere));
  mnuExit_Click(w);

  FormEx& back = read(t / "m.tab");
  EXPECT_EQ(back.FG1->CellPictureAt(3, 1), at_1_3);
  EXPECT_EQ(back.FG1->CellPictureAt(1, 2), at_2_1);
  EXPECT_EQ(f.HyouCell[2][1].ZukeiFlag, -1);
  EXPECT_EQ(f.HyouCell[1][3].ZukeiFlag, -1);
  // The first picture file belongs to the first picture cell by columns: (1, 3).
  Image first;
  ASSERT_TRUE(s.ui.LoadImageFile((t / "m-1.bmp").string(), first));
  EXPECT_EQ(first, at_1_3);
  EXPECT_EQ(TablePictureName("/d/hyou/kouji.rev.tab", 2), "/d/hyou/kouji-2.bmp");
}

TEST_F(TableFiles, AFailedSaveSaysSoAndLeavesTheOldFile) {
  // A folder stands where the file would go: the rename over it fails.
  const fs::path target = dir / "busy.tab";
  fs::create_directories(target / "inside");
  FormEx& w = table(2, 2);
  save_as(w, target);
  ASSERT_FALSE(s.ui.messages.empty());
  EXPECT_EQ(s.ui.messages.back().prompt, "ファイルを保存できませんでした。");
  EXPECT_TRUE(fs::is_directory(target / "inside"));
  // The overwrite of a file that cannot be written does not claim it was written.
  w.Sbr->SetPanelText(2, "");
  w.mnuFileUwagaki->Click();
  EXPECT_EQ(w.Sbr->PanelText(2), "");
  // A sound overwrite says so, and keeps the old file's bytes until the new ones are whole.
  spit(dir / "old.tab", "old");
  w.HyouFileMei = (dir / "old.tab").string();
  w.mnuFileUwagaki->Click();
  EXPECT_EQ(w.Sbr->PanelText(2), "上書しました。");
  EXPECT_EQ(slurp(dir / "old.tab"), TableFileBytes(f.HyouCell, 2, 2));
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_TRUE(e.path().filename() == "old.tab" || e.path().filename() == "busy.tab") << e.path();
}


// The offsets of a table file's records, walked by their text lengths (each record is its
// 2-byte length, the text, and 19 bytes of fields).
std::vector<std::size_t> record_offsets(const std::string& bytes) {
  std::vector<std::size_t> at;
  for (std::size_t p = 0; p + 2 <= bytes.size();) {
    at.push_back(p);
    const std::size_t n = static_cast<unsigned char>(bytes[p]) |
                          static_cast<std::size_t>(static_cast<unsigned char>(bytes[p + 1])) << 8;
    p += 21 + n;
  }
  return at;
}

// Record k of cell (column c, row r): 22 records to a row.
std::size_t record_of(int c, int r) { return static_cast<std::size_t>(r) * 22 + c; }

// A table file that cannot be read whole is named in a box, with what was left out, and is not
// the table's file: the next overwrite asks for a name (here cancelled), and neither the file
// nor the file the table had before is written. What could be read is shown.
TEST_F(TableFiles, AFileReadInPartIsNamedAndNeverOverwritten) {
  // The sound table the damaged files are made from: 3 rows, 2 columns, each cell "r,c".
  {
    FormEx& w = table(3, 2);
    save_as(w, dir / "sound.tab");
    mnuExit_Click(w);
  }
  const std::string sound = slurp(dir / "sound.tab");
  const std::vector<std::size_t> at = record_offsets(sound);
  ASSERT_EQ(at.size(), 4u * 22);
  ASSERT_EQ(sound.substr(at[record_of(1, 2)] + 2, 3), "2,1");
  const auto patched = [&](std::size_t offset, const std::string& with) {
    std::string b = sound;
    b.replace(offset, with.size(), with);
    return b;
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* said;  // what the box says was left out
    bool shown;        // the table shows the file's first rows
  };
  const std::string counts_at = std::to_string(at[21]);
  const Case cases[] = {
      {"cut.tab", sound.substr(0, sound.size() - 30), "途中で切れていて、表のセル 2 個", true},
      {"cut_in_row2.tab", sound.substr(0, at[record_of(5, 2)]), "表のセル 39 個", true},
      {"zero.tab",
       sound.substr(0, at[record_of(1, 2)]) + std::string(1, '\0') +
           sound.substr(at[record_of(1, 2)]),
       "全部は読み込めませんでした", true},
      {"flag.tab", patched(at[record_of(1, 1)] + 2 + 3 + 17, std::string("\x05\x00", 2)),
       "値の壊れたセル", true},
      {"text.tab", patched(at[record_of(1, 2)] + 2, "\x81\x20x"), "値の壊れたセル", true},
      {"tail.tab", sound + std::string("garbage\x01\x02", 9), "表の終わりの後の 9 バイト", true},
      {"half_row.tab", sound + sound.substr(at[22], at[30] - at[22]), "バイトを読みませんでした",
       true},
      {"rows.tab", patched(at[21] + 2 + 4, std::string("\xA0\x86\x01\x00", 4)),
       "行数 100000 が記録されていますが", false},
      {"cols.tab", patched(at[21] + 2, std::string("\x19\x00\x00\x00", 4)), "列数 25", false},
      {"nocounts.tab", std::string(21 * 30, '\0'), "行数・列数の記録がありません", false},
      {"negative.tab", patched(at[21] + 2 + 4, std::string("\xFF\xFF\xFF\xFF", 4)),
       "行数 -1、列数 2 が記録されていますが", false},
      {"empty.tab", "", "行数・列数の記録がありません", false},
  };
  for (const Case& c : cases) {
    spit(dir / c.name, c.bytes);
    FormEx& w = read(dir / "sound.tab");
    ASSERT_EQ(w.HyouFileMei, (dir / "sound.tab").string());
    ASSERT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].prompt;
    HyouBackup(w);
    s.ui.AnswerOpen((dir / c.name).string());
    w.mnuFileOpen->Click();
    ASSERT_EQ(s.ui.messages.size(), 1u) << c.name;
    const std::string box = s.ui.messages[0].prompt;
    EXPECT_NE(box.find((dir / c.name).string()), std::string::npos) << c.name << ": " << box;
    EXPECT_NE(box.find(c.said), std::string::npos) << c.name << ": " << box;
    EXPECT_EQ(w.HyouFileMei, "") << c.name;
    EXPECT_EQ(w.form.Caption(), "表") << c.name;
    EXPECT_EQ(w.FG1->TextMatrix(1, 1), "1,1") << c.name;
    if (c.shown) {
      EXPECT_EQ(f.HyouGyouSu, 3) << c.name;
      EXPECT_EQ(f.HyouRetuSu, 2) << c.name;
    }
    const std::size_t asked = s.ui.save_requests.size();
    s.ui.AnswerSave("");
    w.mnuFileUwagaki->Click();
    EXPECT_EQ(s.ui.save_requests.size(), asked + 1) << c.name << ": the overwrite asks a name";
    EXPECT_EQ(slurp(dir / c.name), c.bytes) << c.name;
    EXPECT_EQ(slurp(dir / "sound.tab"), sound) << c.name;
    EXPECT_EQ(w.Sbr->PanelText(2), "") << c.name;
    mnuExit_Click(w);
    s.ui.messages.clear();
  }
}

// A file that cannot be opened says so with its name and why; the table is not tied to it.
TEST_F(TableFiles, AFileThatCannotBeOpenedIsNamedWithTheReason) {
  for (const char* name : {"missing.tab", "missing.nc"}) {
    FormEx& w = table(2, 2);
    w.HyouFileMei = (dir / "before.tab").string();
    s.ui.AnswerOpen((dir / name).string());
    w.mnuFileOpen->Click();
    ASSERT_EQ(s.ui.messages.size(), 1u) << name;
    const std::string box = s.ui.messages[0].prompt;
    EXPECT_EQ(box.rfind((dir / name).string() + "を読み込めませんでした（", 0), 0u) << box;
    // In words: no run-time error number after the file's name.
    EXPECT_EQ(box.substr((dir / name).string().size()).find_first_of("0123456789"),
              std::string::npos)
        << box;
    EXPECT_EQ(w.HyouFileMei, "") << name;
    EXPECT_FALSE(fs::exists(dir / name));
    mnuExit_Click(w);
    s.ui.messages.clear();
  }
}

// Texts read into column 1 with bytes that are no CP932 character would be written back
// altered: named, and the file is not the table's; a sound text is.
TEST_F(TableFiles, ATextWithBytesNoCharacterIsNamedAndNotOverwritten) {
  const std::string bad = std::string("G00X0\r\n(\x81\x20)\r\nM30\r\n");
  spit(dir / "bad.nc", bad);
  FormEx& w = read(dir / "bad.nc");
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_NE(s.ui.messages[0].prompt.find((dir / "bad.nc").string()), std::string::npos);
  EXPECT_NE(s.ui.messages[0].prompt.find("1 行"), std::string::npos) << s.ui.messages[0].prompt;
  EXPECT_EQ(w.HyouFileMei, "");
  EXPECT_EQ(w.FG1->TextMatrix(1, 1), "G00X0");
  s.ui.AnswerSave("");
  w.mnuFileUwagaki->Click();
  EXPECT_EQ(slurp(dir / "bad.nc"), bad);
  mnuExit_Click(w);
}

}  // namespace
}  // namespace vn::test::table_files_test
