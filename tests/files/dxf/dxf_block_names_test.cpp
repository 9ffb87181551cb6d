// INSERTs the drawing cannot place as the file means them are named, as an INSERT of a block
// the file does not define is: a block inserted inside itself (directly or round a loop of
// blocks) and an array count beyond the 16 bits DXF holds it in. Block names are found as DXF
// finds them, whatever the letter case.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../drawing_fixture.h"
#include "dxf_test_support.h"
#include "files/file_open.h"
#include "files/file_save.h"

namespace vn::test::dxf_block_names_test {
namespace {

// A block of one line from (0, 0) to (length, 0), with INSERTs of the named blocks at (0, 10).
std::vector<std::string> block(const std::string& name, int length,
                               const std::vector<std::string>& inserts) {
  std::vector<std::string> b = {"0",  "BLOCK", "2",  name, "70", "0", "10", "0", "20", "0",
                                "0",  "LINE",  "8",  "0",  "10", "0", "20", "0", "11",
                                std::to_string(length), "21", "0"};
  for (const std::string& in : inserts)
    b.insert(b.end(), {"0", "INSERT", "8", "0", "2", in, "10", "0", "20", "10"});
  b.insert(b.end(), {"0", "ENDBLK"});
  return b;
}

std::string file_of(const std::vector<std::vector<std::string>>& blocks,
                    const std::vector<std::string>& entities) {
  std::vector<std::string> l = {"0", "SECTION", "2", "BLOCKS"};
  for (const auto& b : blocks) l.insert(l.end(), b.begin(), b.end());
  l.insert(l.end(), {"0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"});
  l.insert(l.end(), entities.begin(), entities.end());
  l.insert(l.end(), {"0", "ENDSEC", "0", "EOF"});
  return DxfFrom(l);
}

std::vector<std::string> insert_of(const std::string& name, const std::vector<std::string>& more = {}) {
  std::vector<std::string> e = {"0", "INSERT", "8", "0", "2", name, "10", "100", "20", "0"};
  e.insert(e.end(), more.begin(), more.end());
  return e;
}

TEST(DxfBlockNames, InsertsThatCannotBePlacedAsTheFileMeansThemAreNamed) {
  struct Case {
    const char* what;
    std::string file;
    const char* named;  // nullptr: read whole
    std::multiset<Seg> lines;
  };
  const Case cases[] = {
      {"a block inserting itself", file_of({block("A", 5, {"A"})}, insert_of("A")),
       "INSERT(ブロック自身の挿入) 1", {{100, 0, 105, 0}}},
      {"A -> B -> C -> A",
       file_of({block("A", 1, {"B"}), block("B", 2, {"C"}), block("C", 3, {"A"})},
               insert_of("A")),
       "INSERT(ブロック自身の挿入) 1", {{100, 0, 101, 0}, {100, 10, 102, 10}, {100, 20, 103, 20}}},
      {"40,000 columns",
       file_of({block("A", 5, {})}, insert_of("A", {"70", "40000", "44", "10"})),
       "INSERT(配列の数が範囲外) 1", {}},
      {"2,147,483,647 rows",
       file_of({block("A", 5, {})}, insert_of("A", {"71", "2147483647", "45", "10"})),
       "INSERT(配列の数が範囲外) 1", {}},
      {"-3 columns", file_of({block("A", 5, {})}, insert_of("A", {"70", "-3", "44", "10"})),
       "INSERT(配列の数が範囲外) 1", {}},
      // Counts no double or no whole number holds: not 0 (one copy), but out of range.
      {"1e999 columns", file_of({block("A", 5, {})}, insert_of("A", {"70", "1e999", "44", "10"})),
       "INSERT(配列の数が範囲外) 1", {}},
      {"-1e999 rows", file_of({block("A", 5, {})}, insert_of("A", {"71", "-1e999", "45", "10"})),
       "INSERT(配列の数が範囲外) 1", {}},
      {"nan columns", file_of({block("A", 5, {})}, insert_of("A", {"70", "nan", "44", "10"})),
       "INSERT(配列の数が範囲外) 1", {}},
      {"inf rows", file_of({block("A", 5, {})}, insert_of("A", {"71", "inf", "45", "10"})),
       "INSERT(配列の数が範囲外) 1", {}},
      {"2.5 columns", file_of({block("A", 5, {})}, insert_of("A", {"70", "2.5", "44", "10"})),
       "INSERT(配列の数が範囲外) 1", {}},
      {"3x columns", file_of({block("A", 5, {})}, insert_of("A", {"70", "3x", "44", "10"})),
       "INSERT(配列の数が範囲外) 1", {}},
      {"1e999 columns inside a block",
       file_of({block("A", 5, {}),
                {"0", "BLOCK", "2", "G", "70", "0", "10", "0", "20", "0", "0", "INSERT", "2",
                 "A", "10", "0", "20", "0", "70", "1e999", "44", "10", "0", "ENDBLK"}},
               insert_of("G")),
       "INSERT(配列の数が範囲外) 1", {}},
      {"40,000 columns inside a block",
       file_of({block("A", 5, {}),
                {"0", "BLOCK", "2", "G", "70", "0", "10", "0", "20", "0", "0", "INSERT", "2",
                 "A", "10", "0", "20", "0", "70", "40000", "44", "10", "0", "ENDBLK"}},
               insert_of("G")),
       "INSERT(配列の数が範囲外) 1", {}},
      // Read whole.
      {"INSERTs of AB for the block Ab and of door for DOOR",
       file_of({block("Ab", 5, {"door"}), block("DOOR", 7, {})}, insert_of("AB")),
       nullptr, {{100, 0, 105, 0}, {100, 10, 107, 10}}},
      {"2 columns written as 2.0, with blanks",
       file_of({block("A", 5, {})}, insert_of("A", {"70", " 2.0 ", "44", "10"})),
       nullptr, {{100, 0, 105, 0}, {110, 0, 115, 0}}},
      {"3 columns, 0 rows", file_of({block("A", 5, {})},
                                    insert_of("A", {"70", "3", "71", "0", "44", "10", "45", "7"})),
       nullptr, {{100, 0, 105, 0}, {110, 0, 115, 0}, {120, 0, 125, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileWindow w;
    const std::string file = w.path("blocks.dxf");
    WriteBytes(file, c.file);
    w.f->OpenFileMei = file;
    FileYomikomi(*w.f);
    EXPECT_EQ(LinesOf(*w.f), c.lines);
    if (!c.named) {
      EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages[0].prompt;
      EXPECT_EQ(w.f->FileMei, file);
      continue;
    }
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_NE(w.ui.messages[0].prompt.find(c.named), std::string::npos)
        << w.ui.messages[0].prompt;
    EXPECT_EQ(w.f->FileMei, "");
    // 上書 asks where to save: the file stays as it was.
    w.ui.AnswerSave("");
    UwagakiHozon(*w.f);
    EXPECT_EQ(w.ui.save_requests.size(), 1u);
    EXPECT_EQ(ReadBytes(file), c.file);
  }
}

}  // namespace
}  // namespace vn::test::dxf_block_names_test
