// Texts whose bytes the file's code page does not read (a CP932 text in a release-2018 file, a
// UTF-8 text in a CP932 file) or whose code page the program does not know are named with how
// many there are and the code page they were read in; the file is then not the drawing's file,
// so 上書 cannot write the replacement signs over the bytes it held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../drawing_fixture.h"
#include "dxf_test_support.h"
#include "files/file_open.h"
#include "files/file_save.h"

namespace vn::test::dxf_text_codepage_test {
namespace {

const std::string kBuhinCp932 = "\x95\x94\x95\x69";              // 部品 in CP932
const std::string kNihongoUtf8 = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // 日本語 in UTF-8

// A file with a header naming the release and the code page (either may be empty: not named)
// and a TEXT for each of the texts.
std::string file_with(const std::string& acadver, const std::string& codepage,
                      const std::vector<std::string>& texts) {
  std::vector<std::string> l = {"0", "SECTION", "2", "HEADER"};
  if (!acadver.empty()) l.insert(l.end(), {"9", "$ACADVER", "1", acadver});
  if (!codepage.empty()) l.insert(l.end(), {"9", "$DWGCODEPAGE", "3", codepage});
  l.insert(l.end(), {"0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"});
  double y = 0;
  for (const std::string& t : texts) {
    l.insert(l.end(), {"0", "TEXT", "8", "0", "10", "0", "20", std::to_string(y), "40", "2.5",
                       "1", t});
    y += 10;
  }
  l.insert(l.end(), {"0", "ENDSEC", "0", "EOF"});
  return DxfFrom(l);
}

TEST(DxfTextCodepage, TextsThatCannotBeReadWholeAreNamedAndTheFileIsKept) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<const char*> named;  // pieces of the message; none: read whole
    const char* first_text;          // the first text as stored, when it can be told
  };
  const Case cases[] = {
      {"CP932 texts in a release-2018 file",
       file_with("AC1032", "ANSI_932", {kBuhinCp932, "PLAIN", kBuhinCp932 + "A"}),
       {"UTF-8", "文字列が 2 個"}, nullptr},
      {"a UTF-8 text in a CP932 file", file_with("AC1015", "ANSI_932", {kNihongoUtf8}),
       {"CP932", "文字列が 1 個"}, nullptr},
      {"a UTF-8 text in a file that names no code page", file_with("", "", {kNihongoUtf8}),
       {"CP932", "文字列が 1 個"}, nullptr},
      {"a code page number iconv does not know",
       file_with("AC1015", "ANSI_99999", {kNihongoUtf8}),
       {"「ANSI_99999」", "文字列 1 個を UTF-8 として"}, "日本語"},
      {"a code page name the program does not know",
       file_with("AC1015", "MACROMAN_X", {kBuhinCp932, "ASCII"}),
       {"「MACROMAN_X」", "文字列 1 個を CP932 として"}, "部品"},
      // Read whole: nothing to name.
      {"CP932 texts in a CP932 file", file_with("AC1015", "ANSI_932", {kBuhinCp932}), {},
       "部品"},
      {"UTF-8 texts in a release-2018 file", file_with("AC1032", "", {kNihongoUtf8}), {},
       "日本語"},
      {"ASCII texts under an unknown code page", file_with("AC1015", "ANSI_99999", {"M10"}),
       {}, "M10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileWindow w;
    const std::string file = w.path("texts.dxf");
    WriteBytes(file, c.file);
    w.f->OpenFileMei = file;
    FileYomikomi(*w.f);
    ASSERT_GE(w.f->JMojiKazu, 1);
    if (c.first_text) {
      EXPECT_EQ(w.f->JMojiTable[1].Text, c.first_text);
    }
    if (c.named.empty()) {
      EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages[0].prompt;
      EXPECT_EQ(w.f->FileMei, file);
      continue;
    }
    ASSERT_EQ(w.ui.messages.size(), 1u);
    const std::string& prompt = w.ui.messages[0].prompt;
    for (const char* piece : c.named) EXPECT_NE(prompt.find(piece), std::string::npos) << prompt;
    EXPECT_EQ(w.f->FileMei, "");
    // 上書 asks where to save: the file keeps the bytes it held.
    w.ui.AnswerSave("");
    UwagakiHozon(*w.f);
    EXPECT_EQ(w.ui.save_requests.size(), 1u);
    EXPECT_EQ(ReadBytes(file), c.file);
  }
}

// A text and the layer name of the same entity, both in a code page the file does not use,
// count as the two texts they are; a value read twice over (a block's text and the text of its
// anonymous block) counts once.
TEST(DxfTextCodepage, EachUnreadableValueOfTheFileCountsOnce) {
  FileWindow w;
  const std::string file = w.path("blocks.dxf");
  WriteBytes(file,
             DxfFrom({"0",  "SECTION", "2",  "HEADER", "9", "$ACADVER", "1", "AC1032", "0",
                      "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "*D1", "70",
                      "1", "10", "0", "20", "0", "0", "TEXT", "8", "0", "10", "0", "20", "0",
                      "40", "2.5", "1", kBuhinCp932, "0", "ENDBLK", "0", "ENDSEC", "0",
                      "SECTION", "2", "ENTITIES", "0", "TEXT", "8", kBuhinCp932, "10", "0",
                      "20", "0", "40", "2.5", "1", kBuhinCp932, "0", "ENDSEC", "0", "EOF"}));
  w.f->OpenFileMei = file;
  FileYomikomi(*w.f);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_NE(w.ui.messages[0].prompt.find("文字列が 3 個"), std::string::npos)
      << w.ui.messages[0].prompt;
  EXPECT_EQ(w.f->FileMei, "");
}

}  // namespace
}  // namespace vn::test::dxf_text_codepage_test
