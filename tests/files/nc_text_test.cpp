// Reading an NC program back: which fields of a file become program lines and the name, and the
// coordinate words picked out of a block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "files/nc_text.h"
#include "state/nc_path.h"

namespace vn::test::nc_text_test {
namespace {

// The lines of a file joined by CR LF, as the writers save them.
std::string file_of(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

struct Read {
  std::vector<std::string> lines;
  std::int32_t count = -1;  // -1: the read failed
  int error = 0;
  std::string name = "old";
};

Read read(const std::string& text) {
  Slots<std::string> lines;
  lines.Fresh(kNcLineSlots);
  Read r;
  try {
    r.count = NcFileYomikomi(text, lines, r.name);
  } catch (const RuntimeError& e) {
    r.error = e.number;
  }
  for (long long i = 0; i <= lines.Upper() && !lines[i].empty(); ++i) r.lines.push_back(lines[i]);
  return r;
}

struct FileCase {
  const char* what;
  std::string text;
  std::vector<std::string> lines;
  std::int32_t count;
  int error;
  const char* name;
};

TEST(NcFileReading, FieldsFromTheStartLineToTheEndLine) {
  const FileCase cases[] = {
      {"lines outside the program are not read",
       file_of({"O0001", "%", "N1G92X0.Y0.", "M30", "%", "X"}),
       {"%", "N1G92X0.Y0.", "M30", "%"}, 4, 0, "old"},
      {"a bracketed second line names the program",
       file_of({"(#_)%(#_)", "(ABC)", "G92X0.Y0.", "(#_)%(#_)"}),
       {"(#_)%(#_)", "(ABC)", "G92X0.Y0.", "(#_)%(#_)"}, 4, 0, "ABC"},
      {"the name keeps its blanks",
       file_of({"(#_)%(#_)", "(1000  maxX1219.000 maxY610.500)", "(#_)%(#_)"}),
       {"(#_)%(#_)", "(1000  maxX1219.000 maxY610.500)", "(#_)%(#_)"}, 3, 0,
       "1000  maxX1219.000 maxY610.500"},
      {"a second line without its opening bracket names nothing",
       file_of({"%", "ABC)", "%"}), {"%", "ABC)", "%"}, 3, 0, "old"},
      {"a program number line names nothing",
       file_of({"%", "O0001(SHEETSIZE:X1000.000Y500.000)", "%"}),
       {"%", "O0001(SHEETSIZE:X1000.000Y500.000)", "%"}, 3, 0, "old"},
      {"an unclosed bracket loses the last character", file_of({"%", "(ABC", "%"}),
       {"%", "(ABC", "%"}, 3, 0, "AB"},
      {"a comma ends a field", file_of({"%", "O1", "G01X10.,Y5.", "%"}),
       {"%", "O1", "G01X10.", "Y5.", "%"}, 5, 0, "old"},
      {"quotes and leading blanks are not kept", file_of({"%", "O1", "  \"G00, X1.\"", "%"}),
       {"%", "O1", "G00, X1.", "%"}, 4, 0, "old"},
      {"a program without an end line is read to the end of the file",
       file_of({"%", "O1", "G92X0.Y0.", "G00X1."}), {"%", "O1", "G92X0.Y0.", "G00X1."}, 4, 0,
       "old"},
      {"a second % is the name line, not the end", file_of({"%", "%", "G92X0.Y0.", "%", "M30"}),
       {"%", "%", "G92X0.Y0.", "%"}, 4, 0, "old"},
      {"a field with () starts the program", file_of({"junk", "O1()", "O2", "%"}),
       {"O1()", "O2", "%"}, 3, 0, "old"},
      {"lines ended by LF alone", "%\nO1\nG92X0.Y0.\n%\n", {"%", "O1", "G92X0.Y0.", "%"}, 4, 0,
       "old"},
      {"no start line: the end of the file", file_of({"O1", "G92X0.Y0.", "M30"}),
       {"M30"}, -1, kErrInputPastEnd, "old"},
      {"the file ends at the start line", file_of({"O1", "%"}), {"%"}, -1, kErrInputPastEnd,
       "old"},
      {"an empty file", "", {}, -1, kErrInputPastEnd, "old"},
      {"a name line of one bracket", file_of({"%", "(", "%"}), {"%", "("}, -1,
       kErrInvalidArgument, "old"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = read(c.text);
    EXPECT_EQ(r.lines, c.lines);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.name, c.name);
  }
}

TEST(NcFileReading, ExactlyTwentyThousandAndOneLinesFitOneMoreDoesNot) {
  std::vector<std::string> lines{"%", "O1"};
  while (lines.size() < 20000) lines.push_back("G01X1.");
  lines.push_back("%");
  ASSERT_EQ(lines.size(), 20001u);
  const Read fits = read(file_of(lines));
  EXPECT_EQ(fits.error, 0);
  EXPECT_EQ(fits.count, 20001);
  EXPECT_EQ(fits.lines.back(), "%");

  // One more: the lines the column holds are read and the caller is told that more followed.
  lines.insert(lines.begin() + 2, "G01X2.");
  const Read over = read(file_of(lines));
  EXPECT_EQ(over.error, 0);
  EXPECT_EQ(over.count, 20001);
  EXPECT_EQ(over.lines.size(), 20001u);
  EXPECT_EQ(over.lines.back(), "G01X1.");
  Slots<std::string> column;
  column.Fresh(kNcLineSlots);
  std::string name;
  bool longer = false;
  NcFileYomikomi(file_of(lines), column, name, &longer);
  EXPECT_TRUE(longer);
  lines.erase(lines.begin() + 2);
  NcFileYomikomi(file_of(lines), column, name, &longer);
  EXPECT_FALSE(longer);
}

struct WordCase {
  const char* block;
  const char* x;
  const char* y;
  const char* i;
  const char* j;
};

TEST(NcWords, TheWordsOfABlock) {
  const WordCase cases[] = {
      {"G01X10.Y5.", "10.", "5.", "", ""},
      {"G01Y5.X10.", "10.", "5.", "", ""},
      {"g01x10.y5.", "10.", "5.", "", ""},
      {"G00X10.Y5.G40", "10.", "5.", "", ""},
      {"G01X10.G40", "10.", "", "", ""},
      {"G01G40X10.Y5.", "10.", "5.", "", ""},
      {"G03X-5.Y5.I-5.J0", "-5.", "5.I-5.J0", "-5.", "0"},
      {"G03I-5.", "", "", "-5.", ""},
      {"G02I-0.5J0", "", "", "-0.5", "0"},
      {"G90G92X0.Y0.", "0.", "0.", "", ""},
      {"M11", "", "", "", ""},
      {"(MAX)", ")", "", "", ""},
      {"G01X10.F500", "10.F500", "", "", ""},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.block);
    EXPECT_EQ(xPoint(c.block), c.x);
    EXPECT_EQ(yPoint(c.block), c.y);
    EXPECT_EQ(IPoint(c.block), c.i);
    EXPECT_EQ(JPoint(c.block), c.j);
  }
}

TEST(NcWords, AJBeforeTheIIsAnInvalidArgument) {
  try {
    IPoint("J0I5.");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrInvalidArgument);
  }
}

TEST(NcWords, TheValueOfAWord) {
  const struct {
    const char* word;
    double value;
  } cases[] = {
      {"10.", 10},        {"5.I-5.J0", 5},  {"10.F500", 10}, {")", 0},       {"", 0},
      {"-0.5", -0.5},     {"10.E5", 1e6},   {"2D2", 200},    {"2d-1", 0.2},  {" 1 2.5", 12.5},
      {"1.5e+1", 15},     {"-.25", -0.25},  {"E5", 0},       {"3D", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_DOUBLE_EQ(NcWordValue(c.word), c.value);
  }
}

}  // namespace
}  // namespace vn::test::nc_text_test
