// The Komatsu programs line by line: the flat program of codes 4 and 8, the main program and
// hole sub-programs of codes 3 and 7, their cutting-start words, the words the two machines
// of a family differ in, and a program that meets an error on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "files/file_save.h"
#include "nc/nc_komatsu.h"
#include "nc/nc_program_harness.h"
#include "state/form1.h"

namespace vn::test::komatsu_writers_test {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

class Komatsu : public NcProgramHarness {
 protected:
  void SetUp() override {
    NcProgramHarness::SetUp();
    f.NcACode = "12";
    f.NcAproachNagasa = 3;
  }
  // A 50 x 20 plate entered from below its corner, two holes of one size and two punches.
  void Plate() {
    Lay({RapidTo(0, -3), CutTo(0, 0, 1), CutTo(50, 0), CutTo(50, 20), CutTo(0, 20), CutTo(0, 0),
         RapidTo(56, 20), HoleAt(20, 10, 1), HoleAt(30, 10, 1), RapidTo(40, 10, 3),
         RapidTo(41, 10, 3)});
    HoleSize(1, 6, 3);
  }
  // The first line that begins with `prefix` after line `from`, or "".
  static std::string FirstFrom(const Lines& lines, const std::string& prefix, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].rfind(prefix, 0) == 0) return lines[i];
    return "";
  }
};

TEST_F(Komatsu, TheFlatProgramOfAPlate) {
  Plate();
  const Lines want = {
      "%", "O1000", "(Sheet Size:X56.000Y23.000:サブ無し)", "M50A12.", "M102", "G90",
      "G92X0.Y0.", "M17",
      // the outer contour, entered by an arc because its first line turns off the lead-in
      "M13", "N0001(CUT)", "G00X0.000Y-3.000G40", "M11T2", "G01G42X-0.885Y-1.615",
      "G02X0.000Y0.000I0.885J0.565", "G01X50.000Y0.000", "G01X50.000Y20.000", "G01X0.000Y20.000",
      "G01X0.000Y0.000",
      // left by the quarter circle built beside the last line
      "G02X-1.800Y-1.800I-1.800J0.000M22", "M13", "G00X56.000Y20.000G40",
      // two holes in a row: one opening M13
      "M13", "N0002(CUT)", "G00X20.000Y10.000G40", "M11T1", "G01G41X21.385Y9.115",
      "G03X23.000Y10.000I0.565J0.885", "G03X22.017Y7.779I-3.000",
      "G03X23.000Y10.000I-2.017J2.221M22", "G03X21.708Y10.708I-0.840", "G01X20.600Y10.000",
      "G40G00", "M13", "N0003(CUT)", "G00X30.000Y10.000G40", "M11T1", "G01G41X31.385Y9.115",
      "G03X33.000Y10.000I0.565J0.885", "G03X32.017Y7.779I-3.000",
      "G03X33.000Y10.000I-2.017J2.221M22", "G03X31.708Y10.708I-0.840", "G01X30.600Y10.000",
      "G40G00", "M13",
      // two punches in a row: one opening M13
      "M13", "N0004(PUNC)", "G00X40.000Y10.000", "M11B3", "N0005(PUNC)", "G00X41.000Y10.000",
      "M11B3",
      "M13", "M103", "M18", "M30", "%"};
  EXPECT_EQ(Program(4), want);
  EXPECT_EQ(f.NcNamae, "1000");
}

TEST_F(Komatsu, TheMainProgramAndTheHoleSubProgramOfAPlate) {
  Plate();
  f.Textr->SetText("2345");
  const Lines want = {
      "%", "O0001(Main:Sheet Size:X56.000Y23.000:サブ有り)", "M50A12.", "M102", "G90",
      "G92X0.Y0.", "M17",
      "M13", "N0001(CUT)", "G00X0.Y-3.G40", "M11T2", "G42", "G01X-0.885Y-1.615",
      "G02X0.Y0.I0.885J0.565", "G01X50.", "Y20.", "X0.", "Y0.", "G02X-1.8Y-1.8I-1.8M22", "M13",
      "G00X56.Y20.G40",
      // both holes call the one sub-program of their size
      "M13", "N0002(CUT)", "G00X20.Y10.G40", "M98P2", "N0003(CUT)", "G00X30.Y10.G40", "M98P2",
      "M13", "N0004(PUNC)", "G00X40.Y10.", "M11B3", "N0005(PUNC)", "G00X41.Y10.", "M11B3",
      "M13", "M103", "M18", "M30", " ",
      "O0002(Sub)", "G91", "G00X0.Y0.", "M11T1", "G41", "G01X1.385Y-0.885",
      "G03X1.615Y0.885I0.565J0.885", "G03X-0.983Y-2.221I-3.000",
      "G03X0.983Y2.221I-2.017J2.221M22", "G03X-1.292Y0.708I-0.840", "G01X-1.108Y-0.708",
      "G40G00", "M13", "G90", "M99", "%"};
  EXPECT_EQ(Program(3), want);
  EXPECT_EQ(f.NcNamae, "0001") << "whatever number was typed";
}

TEST_F(Komatsu, TheTypedNumberNamesOnlyTheFlatProgram) {
  Plate();
  f.Textr->SetText("ＡＢ１２");
  EXPECT_EQ(Program(8).at(1), "Oab12");
  EXPECT_EQ(Program(7).at(1).substr(0, 5), "O0001");
}

// The words of a line: each letter with the number text after it.
std::vector<std::pair<char, std::string>> Words(const std::string& line) {
  std::vector<std::pair<char, std::string>> out;
  const std::regex word(R"(([A-Z])([-0-9.]*))");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), word); it != std::sregex_iterator();
       ++it)
    out.emplace_back((*it)[1].str()[0], (*it)[2].str());
  return out;
}

// What one family's two machines write differently on one path: the outer contours'
// compensation and arc words, and their lead-in and closing points mirrored across the lead-in
// (here the y axis for both outer contours).
TEST_F(Komatsu, TheTwoMachinesOfAFamilyDifferInTheOuterContoursWordsOnly) {
  const double pi = 3.14159265358979;
  Lay({RapidTo(0, -3), CutTo(0, 0, 1), CutTo(50, 0), CutTo(50, 20), CutTo(0, 20), CutTo(0, 0),
       RapidTo(10, 7), CutTo(10, 10, 4), CutTo(5, 10), CutTo(5, 5), CutTo(10, 10),
       RapidTo(0, -33), CutTo(0, -30, 1), CutTo(20, -30), ArcTo(0, -30, 10, 0, pi),
       RapidTo(30, -40), HoleAt(40, 40, 1)});
  HoleSize(1, 6, 3);
  for (const auto& [ccw, cw] : {std::pair<int, int>{4, 8}, {3, 7}}) {
    const Lines a = Program(static_cast<std::uint8_t>(ccw));
    const Lines b = Program(static_cast<std::uint8_t>(cw));
    ASSERT_EQ(a.size(), b.size()) << ccw;
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] == b[i]) continue;
      ++differing;
      auto wa = Words(a[i]), wb = Words(b[i]);
      // An arc word may repeat the block before on one machine and so be left out there.
      for (auto* longer : {&wa, &wb}) {
        auto& shorter = longer == &wa ? wb : wa;
        if (longer->size() == shorter.size() + 1 && longer->front().first == 'G' &&
            shorter.front().first != 'G')
          longer->erase(longer->begin());
      }
      ASSERT_EQ(wa.size(), wb.size()) << a[i] << " / " << b[i];
      for (std::size_t w = 0; w < wa.size(); ++w) {
        const auto& [letter, text] = wa[w];
        ASSERT_EQ(letter, wb[w].first) << a[i] << " / " << b[i];
        if (letter == 'X' || letter == 'I') {
          EXPECT_NEAR(std::stod(wb[w].second), -std::stod(text), 0.0011) << a[i] << " / " << b[i];
        } else if (letter == 'G' && text != wb[w].second) {
          const bool swapped = (text == "42" && wb[w].second == "41") ||
                               (text == "02" && wb[w].second == "03");
          EXPECT_TRUE(swapped) << a[i] << " / " << b[i];
        } else {
          EXPECT_EQ(text, wb[w].second) << a[i] << " / " << b[i];
        }
      }
    }
    // Per outer contour: its lead-in line and arc and its closing arc, and with sub-programs
    // the compensation line.
    EXPECT_EQ(differing, ccw == 4 ? 6 : 8) << ccw;
  }
}

TEST_F(Komatsu, MarkingAndOpenContoursHaveNoLeadInsOrLeadOuts) {
  const double pi = 3.14159265358979;
  Lay({RapidTo(0, 0), CutTo(10, 0, 2), CutTo(10, 10), RapidTo(20, 0), ArcTo(30, 0, 5, pi, -pi, 2),
       RapidTo(40, 0), CutTo(50, 0, 5), CutTo(50, 10), RapidTo(0, 0)});
  const Lines flat = Program(4);
  EXPECT_EQ(Lines(flat.begin() + 8, flat.end()),
            (Lines{"M13", "N0001(MARK)", "G00X0.000Y0.000G40", "M11B2", "G01G40X10.000Y0.000",
                   "G01X10.000Y10.000", "M13", "N0002(MARK)", "G00X20.000Y0.000G40", "M11B2",
                   "G02X30.000Y0.000I5.000J0.000", "M13", "N0003(CUT)", "G00X40.000Y0.000G40",
                   "M11", "G01G40X50.000Y0.000", "G01X50.000Y10.000", "M13", "G00X0.000Y0.000G40",
                   "M13", "M103", "M18", "M30", "%"}));
  const Lines subs = Program(3);
  EXPECT_EQ(Lines(subs.begin() + 7, subs.end()),
            (Lines{"M13", "N0001(MARK)", "G00X0.Y0.G40", "M11B2", "G41", "G01X10.Y0.", "Y10.",
                   "M13", "N0002(MARK)", "G00X20.Y0.G40", "M11B2", "G02X30.Y0.I5.", "M13",
                   "N0003(CUT)", "G00X40.Y0.G40", "M11", "G01X50.Y0.G40", "Y10.", "M13",
                   "G00X0.Y0.G40", "M13", "M103", "M18", "M30", " ", "%"}));
}

TEST_F(Komatsu, AClosedInnerContourIsEnteredAndLeftByArcs) {
  Lay({RapidTo(10, 7), CutTo(10, 10, 4), CutTo(5, 10), CutTo(5, 5), CutTo(10, 10), RapidTo(0, 0)});
  const Lines flat = Program(8);
  EXPECT_EQ(Lines(flat.begin() + 8, flat.end() - 5),
            (Lines{"M13", "N0001(CUT)", "G00X10.000Y7.000G40", "M11T1", "G01G41X10.885Y8.385",
                   "G03X10.000Y10.000I-0.885J0.565", "G01X5.000Y10.000", "G01X5.000Y5.000",
                   "G01X10.000Y10.000", "G03X9.292Y8.708I0.000J-0.840M22", "G01X10.000Y7.600",
                   "M13", "G00X0.000Y0.000G40"}));
  const Lines subs = Program(7);
  EXPECT_EQ(Lines(subs.begin() + 7, subs.end() - 6),
            (Lines{"M13", "N0001(CUT)", "G00X10.Y7.G40", "M11T1", "G41", "G01X10.885Y8.385",
                   "G03X10.Y10.I-0.885J0.565", "G01X5.", "Y5.", "X10.Y10.",
                   "G03X9.292Y8.708J-0.84M22", "G01X10.Y7.6", "M13", "G00X0.Y0.G40"}));
}

// A contour of one line out and back, `length` long in all, after a lead-in of the kind.
std::vector<Step> OutAndBack(double length, double kind) {
  return {RapidTo(0, -3), CutTo(0, 0, kind), CutTo(length / 2, 0), CutTo(0, 0), RapidTo(-9, -9)};
}

TEST_F(Komatsu, TheCuttingStartWordFollowsTheContoursLength) {
  const struct {
    const char* what;
    double kind, length;
    const char* word;
  } contours[] = {{"outer", 1, 329.9, "M11T2"},  {"outer", 1, 330, "M11"},
                  {"outer", 1, 5, "M11T2"},      {"inner", 4, 329.9, "M11T1"},
                  {"inner", 4, 330, "M11T2"},    {"inner", 4, 1999.9, "M11T2"},
                  {"inner", 4, 2000, "M11"}};
  for (const auto& c : contours) {
    for (std::uint8_t code : {3, 4, 7, 8}) {
      Lay(OutAndBack(c.length, c.kind));
      EXPECT_EQ(FirstFrom(Program(code), "M11"), c.word)
          << c.what << " " << c.length << " code " << int(code);
    }
  }
  const struct {
    double diameter;
    const char* flat;
    const char* subs;
  } holes[] = {{100, "M11T1", "M11T1"}, {105.1, "M11T2", "M11T2"}, {200, "M11T2", "M11T2"},
               {636.7, "M11", "M11"},   {700, "M11", "M11"}};
  for (const auto& h : holes) {
    for (std::uint8_t code : {3, 4, 7, 8}) {
      Lay({RapidTo(0, 0), HoleAt(h.diameter / 2 - 3, 0, 1), RapidTo(0, 0)});
      HoleSize(1, h.diameter, 3);
      const bool subs = code == 3 || code == 7;
      const Lines lines = Program(code);
      EXPECT_EQ(FirstFrom(lines, "M11"), subs ? h.subs : h.flat) << h.diameter << " " << int(code);
    }
  }
}

TEST_F(Komatsu, AnOuterLeadInInLineWithTheFirstLineHasNoArc) {
  const double l = 3;
  const struct {
    double turn;  // of the first line against the lead-in, radians
    bool arc;
  } cases[] = {{0, false}, {0.09, false}, {-0.09, false}, {0.11, true}, {1.5707963, true}};
  for (const auto& c : cases) {
    // The lead-in runs up the y axis; the first line turns right of it by `turn`.
    const double dx = 10 * std::sin(c.turn), dy = 10 * std::cos(c.turn);
    Lay({RapidTo(0, -l), CutTo(0, 0, 1), CutTo(dx, dy), CutTo(dx - 10, dy), CutTo(0, 0),
         RapidTo(-9, -9)});
    for (std::uint8_t code : {4, 3}) {
      const Lines lines = Program(code);
      const std::string start = FirstFrom(lines, "M11");
      const auto at = std::find(lines.begin(), lines.end(), start) - lines.begin();
      const std::string lead = lines.at(at + (code == 3 ? 2 : 1));
      const std::string after = lines.at(at + (code == 3 ? 3 : 2));
      const bool arc = after.rfind("G02", 0) == 0;
      EXPECT_EQ(arc, c.arc) << c.turn << " code " << int(code) << ": " << lead << " / " << after;
      if (!c.arc) {
        EXPECT_NE(lead.find("Y0"), std::string::npos) << lead << ": straight to the start";
      }
    }
  }
}

TEST_F(Komatsu, TheClosingArcOfAnOuterContour) {
  const double pi = 3.14159265358979;
  const struct {
    const char* name;
    std::vector<Step> path;
    std::uint8_t code;
    const char* closing;
  } cases[] = {
      // Ended by a line down the y axis: built from the point beside it, right or left.
      {"a line, code 4",
       {RapidTo(0, -3), CutTo(0, 0, 1), CutTo(50, 0), CutTo(50, 20), CutTo(0, 20), CutTo(0, 0),
        RapidTo(56, 20)},
       4, "G02X-1.800Y-1.800I-1.800J0.000M22"},
      {"a line, code 8",
       {RapidTo(0, -3), CutTo(0, 0, 1), CutTo(-50, 0), CutTo(-50, 20), CutTo(0, 20), CutTo(0, 0),
        RapidTo(-56, 20)},
       8, "G03X1.800Y-1.800I1.800J0.000M22"},
      {"a line, code 3",
       {RapidTo(0, -3), CutTo(0, 0, 1), CutTo(50, 0), CutTo(50, 20), CutTo(0, 20), CutTo(0, 0),
        RapidTo(56, 20)},
       3, "G02X-1.8Y-1.8I-1.8M22"},
      // Ended by an arc: built from the pierce point below the start.
      {"an arc, code 4",
       {RapidTo(0, -3), CutTo(0, 0, 1), CutTo(20, 0), ArcTo(0, 0, 10, 0, pi), RapidTo(30, 0)},
       4, "G02X1.800Y-1.800I0.000J-1.800M22"},
      {"an arc, code 7",
       {RapidTo(0, -3), CutTo(0, 0, 1), CutTo(-20, 0), ArcTo(0, 0, 10, pi, -pi), RapidTo(30, 0)},
       7, "G03X-1.8Y-1.8J-1.8M22"},
  };
  for (const auto& c : cases) {
    Lay(c.path);
    const Lines lines = Program(c.code);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.closing), lines.end()) << c.name;
  }
}

TEST_F(Komatsu, HoleSizesOfOneDiameterShareOneSubProgram) {
  Lay({RapidTo(0, 0), HoleAt(10, 0, 1), HoleAt(20, 0, 2), HoleAt(30, 0, 3), HoleAt(40, 0, 4),
       RapidTo(0, 0)});
  HoleSize(1, 6, 3);
  HoleSize(2, 8, 3);
  HoleSize(3, 8, 3);  // a second entry of one diameter, as a size of too many holes gets
  HoleSize(4, 12, 3);
  const Lines lines = Program(7);
  Lines calls, subs;
  for (const std::string& l : lines) {
    if (l.rfind("M98P", 0) == 0) calls.push_back(l);
    if (l.rfind("O", 0) == 0 && l.find("(Sub)") != std::string::npos) subs.push_back(l);
  }
  EXPECT_EQ(calls, (Lines{"M98P2", "M98P3", "M98P3", "M98P5"}));
  EXPECT_EQ(subs, (Lines{"O0002(Sub)", "O0003(Sub)", "O0005(Sub)"}));
  EXPECT_EQ(lines.back(), "%");
  // Holes in a row get one M13 before the first.
  const auto first = std::find(lines.begin(), lines.end(), "N0001(CUT)");
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(*(first - 1), "M13");
  EXPECT_EQ(std::count(first, std::find(first, lines.end(), "M103"), "M13"), 2)
      << "the one after the holes, before the closing lines";
}

TEST_F(Komatsu, WithoutHolesTheProgramEndsAfterItsMainProgram) {
  Lay({RapidTo(0, 0), RapidTo(5, 5, 3)});
  const Lines lines = Program(3);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{"M30", " ", "%"}));
}

// A hole so small that its last 2.5 mm of arc are more than a quarter turn: the centre lies
// beyond the first arc's end in x, and its offset is written with one sign.
TEST_F(Komatsu, ASmallHolesLastArcHasOneSign) {
  Lay({RapidTo(0, 0), HoleAt(10, 10, 1), RapidTo(0, 0)});
  HoleSize(1, 3, 1.5);
  const Lines lines = Program(4);
  std::string last;
  for (const std::string& l : lines)
    if (l.rfind("G03X11.500Y10.000I", 0) == 0 && l.find("M22") != std::string::npos) last = l;
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(last.find("--"), std::string::npos) << last;
  // From (10 + 1.5 cos z, 10 - 1.5 sin z), z = 2.5 / 1.5, back to the centre (10, 10).
  const double z = 2.5 / 1.5;
  const std::smatch m = [&] {
    std::smatch mt;
    std::regex_search(last, mt, std::regex(R"(I(-?[0-9.]+)J(-?[0-9.]+)M22)"));
    return mt;
  }();
  ASSERT_EQ(m.size(), 3u) << last;
  EXPECT_NEAR(std::stod(m[1]), -1.5 * std::cos(z), 0.0006) << last;
  EXPECT_NEAR(std::stod(m[2]), 1.5 * std::sin(z), 0.0006) << last;
}

// The save of a program that meets a path text it cannot read: the box of the routine that
// met it, no file, the old file as it was.
class KomatsuSave : public Komatsu {
 protected:
  std::string Path(const char* name) const { return (s.home.path() / name).string(); }
  static std::string Slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(KomatsuSave, AnErrorOnTheWayShowsItsBoxAndWritesNothing) {
  const struct {
    const char* name;
    std::uint8_t code;
    long long element;     // whose X text is spoilt
    const char* x;         // the spoilt text
    double lead;           // the lead-in length
    const char* box;
  } cases[] = {
      {"an outer contour's pierce point that is no number", 4, 8, "1O.000", 3,
       "13コマツ  型が一致しません。"},
      {"the same with sub-programs", 3, 8, "1O.000", 3, "13コマツSUB  型が一致しません。"},
      {"a block coordinate without its point", 7, 9, "5", 3,
       "5ncinputK  プロシージャの呼び出し、または引数が不正です。"},
      // The closing arc is as long as the lead-in the path holds, so a lead-in too long to
      // write fails at its own words, before the arc.
      {"a lead-in too far out to write", 8, 0, "", 1e14, "6コマツ  オーバーフローしました。"},
      {"a lead-in too far out to write, sub-programs", 3, 0, "", 1e14,
       "6コマツSUB  オーバーフローしました。"},
  };
  for (const auto& c : cases) {
    // A hole, an inner contour (not with the long lead-in, which would fail on it first),
    // then an outer contour entered straight and closed by a line.
    std::vector<Step> path = {RapidTo(0, 0), HoleAt(10, 10, 1)};
    if (c.lead < 1000) {
      for (const Step& st : {RapidTo(20, 7), CutTo(20, 10, 4), CutTo(15, 10), CutTo(15, 5),
                             CutTo(20, 10)})
        path.push_back(st);
    }
    // The closing arc is drawn to the lead-in the path holds: a lead-in as long as the typed one.
    const double in = c.lead < 1000 ? 3 : c.lead;
    for (const Step& st : {RapidTo(0, -in), CutTo(0, 0, 1), CutTo(0, 50), CutTo(-20, 50),
                           CutTo(-20, 0), CutTo(0, 0), RapidTo(-9, -9)})
      path.push_back(st);
    Lay(path);
    HoleSize(1, 6, 3);
    f.NcAproachNagasa = c.lead;
    if (c.element > 0) f.NcX[c.element] = c.x;
    { std::ofstream(Path("old.NC"), std::ios::binary) << "old program\r\n"; }
    ui.messages.clear();
    f.NcKishu = c.code;
    ui.AnswerSave(Path("old.NC"));
    FileHozon(f, FileHozonKind::Nc);
    EXPECT_EQ(Slurp(Path("old.NC")), "old program\r\n") << c.name;
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].prompt, c.box) << c.name;
    EXPECT_EQ(Prompt(), Path("old.NC") + "を保存しませんでした") << c.name;

    ui.messages.clear();
    ui.AnswerSave(Path("new.NC"));
    FileHozon(f, FileHozonKind::Nc);
    EXPECT_FALSE(fs::exists(Path("new.NC"))) << c.name;
    EXPECT_EQ(ui.messages.size(), 1u) << c.name;
  }
}

TEST_F(KomatsuSave, AProgramWithoutErrorsIsSaved) {
  for (std::uint8_t code : {3, 4, 7, 8}) {
    Plate();
    f.NcKishu = code;
    ui.messages.clear();
    ui.AnswerSave(Path("plate.NC"));
    FileHozon(f, FileHozonKind::Nc);
    EXPECT_TRUE(ui.messages.empty()) << int(code);
    const std::string text = Slurp(Path("plate.NC"));
    EXPECT_EQ(text.substr(0, 3), "%\r\n") << int(code);
    EXPECT_EQ(text.substr(text.size() - 3), "%\r\n") << int(code);
  }
}

}  // namespace
}  // namespace vn::test::komatsu_writers_test
