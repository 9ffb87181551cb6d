// The NC program text: number texts, sheet size, the append rule, and the Mitsubishi and
// Shibuya programs line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "nc/nc_program_harness.h"
#include "nc/nc_writers.h"
#include "state/form1.h"

namespace vn::test::nc_writers_test {
namespace {

using Lines = std::vector<std::string>;

// The sign survives only when a digit does: -0.0006 becomes "-0.001", while -0.0004 in the singles
// below becomes plain "0.000", without a minus.
TEST(NcNumberTexts, ThreeDecimalsRoundedHalfUp) {
  const struct {
    double v;
    const char* text;
  } doubles[] = {{5, "5.000"},      {12.3456, "12.346"},     {0.05, "0.050"},
                 {0.0004, "0.000"}, {1234.5678, "1234.568"}, {-12.5, "-12.500"},
                 {-0.5, "-0.500"},  {-0.0006, "-0.001"}};
  for (const auto& c : doubles) EXPECT_EQ(NcKeta3Set(c.v), c.text) << c.v;
  // The text form reads its argument as a number first, so a short text is padded to three
  // decimals, and exponent notation is accepted: 1E-05 is 0.00001, which rounds to "0.000".
  EXPECT_EQ(NcKeta3Set(std::string("2.5")), "2.500");
  EXPECT_EQ(NcKeta3Set(std::string("1E-05")), "0.000");

  const struct {
    float v;
    const char* text;
  } singles[] = {{0, "0.000"},        {-1.5F, "-1.500"},  {-0.25F, "-0.250"}, {0.005F, "0.005"},
                 {-0.0004F, "0.000"}, {1219, "1219.000"}, {610.5F, "610.500"}};
  for (const auto& c : singles) EXPECT_EQ(NcKeta3Moji(c.v), c.text) << c.v;

  // Magnitudes: the sign goes, the writer puts its own.
  EXPECT_EQ(NcKeta3Magnitude(-5), "5.000");
  // Unlike the three-decimal texts, these two keep the number's own digits: -30 gives "30" with no
  // decimal point.
  EXPECT_EQ(NcMagnitudeText(-30), "30");
  // The single form has to print at single precision, because the same value widened to double
  // would show further digits after 0.9933467.
  EXPECT_EQ(NcMagnitudeTextSingle(-0.9933467F), "0.9933467");
}

// A value of this size raises an error, so no cut-off or malformed coordinate can reach a program
// line.
TEST(NcNumberTexts, AValueBeyondWhatTheTextHoldsIsRefused) {
  EXPECT_THROW(NcKeta3Set(1e300), RuntimeError);
}

class NcText : public NcProgramHarness {};

// A path element stores no centre, so an arc's extent has to come from its start point, radius and
// start angle. From (60, 50) with radius 10 at angle 0 the centre is (50, 50), and a full turn
// spans 40 to 60 both ways, hence 20 by 20. A partial arc adds only the extremes its sweep passes:
// from angle pi a sweep of -pi goes over the top and one of +pi under the bottom, and each adds 10
// to the height.
TEST_F(NcText, SheetSizeIsTheBoxAroundThePath) {
  const struct {
    const char* name;
    std::vector<Step> path;
    const char* x;
    const char* y;
  } cases[] = {
      {"one line from the origin", {RapidTo(0, 0), CutTo(100, 50)}, "100.000", "50.000"},
      {"a full circle entered and left at its point of largest x",
       {RapidTo(60, 50), ArcTo(60, 50, 10, 0, 6.28318530717958)},
       "20.000",
       "20.000"},
      {"a circle widens the box only where it reaches beyond it",
       {RapidTo(0, 50), CutTo(100, 50), RapidTo(60, 50), ArcTo(60, 50, 10, 0, 6.28318530717958)},
       "100.000",
       "20.000"},
      {"the origin counts only when the path passes it",
       {RapidTo(10, 20), CutTo(30, 25)},
       "20.000",
       "5.000"},
      // An arc holds the sheet size to the whole of it, not only its end points.
      {"a clockwise half circle over the top",
       {RapidTo(0, 0), ArcTo(20, 0, 10, 3.14159265358979, -3.14159265358979)},
       "20.000",
       "10.000"},
      {"a counter-clockwise half circle under the bottom",
       {RapidTo(0, 0), ArcTo(20, 0, 10, 3.14159265358979, 3.14159265358979)},
       "20.000",
       "10.000"},
      {"a quarter that passes no extreme but its ends",
       {RapidTo(10, 0), ArcTo(0, 10, 10, 0, 3.14159265358979 / 2)},
       "10.000",
       "10.000"},
      {"three quarters from the top round past the left, bottom and right",
       {RapidTo(0, 10), ArcTo(10, 0, 10, 3.14159265358979 / 2, 3 * 3.14159265358979 / 2)},
       "20.000",
       "20.000"},
  };
  for (const auto& c : cases) {
    Lay(c.path);
    // The text object works on the form's own line store. NcSheetSize leaves the width and height
    // in it as finished three-decimal texts, which the header lines of the programs then show.
    NcProgramText t(f.NcGyou);
    NcSheetSize(f, t);
    EXPECT_EQ(t.NcSheetX, c.x) << c.name;
    EXPECT_EQ(t.NcSheetY, c.y) << c.name;
  }
}

// The path itself holds only the two pierce points, which are 50 by 30 apart. The size must also
// take in the circles cut from them, one diameter of 10 more each way, which gives 60 by 40.
TEST_F(NcText, SheetSizeHoldsTheHolesCutFromThePath) {
  // Holes of diameter 10 pierced 3 left of their rightmost points: centres at (7, 0) and
  // (57, 30), so the holes reach from x 2 to 62 and y -5 to 35.
  Lay({HoleAt(10, 0, 1), HoleAt(60, 30, 1)});
  HoleSize(1, 10, 3);
  NcProgramText t(f.NcGyou);
  NcSheetSize(f, t);
  EXPECT_EQ(t.NcSheetX, "60.000");
  EXPECT_EQ(t.NcSheetY, "40.000");
}

TEST_F(NcText, AppendTakesTheFirstFreeLineFromItsStartLine) {
  f.NcGyou.Fresh(kNcLineSlots);
  NcProgramText t(f.NcGyou);
  t.Set(0, "a");
  t.Set(9, "held");
  NcGyouTsuika(t, "b");
  NcGyouTsuika(t, "");  // an empty text changes nothing
  NcGyouTsuika(t, "c");
  NcGyouTsuika(t, "d");
  EXPECT_EQ(f.NcGyou[8], "b");
  EXPECT_EQ(f.NcGyou[9], "held");
  EXPECT_EQ(f.NcGyou[10], "c");
  EXPECT_EQ(f.NcGyou[11], "d");
  EXPECT_EQ(t.Length(), 1) << "line 1 is still free";
  EXPECT_FALSE(t.Dropped());
  // A line emptied below where the search stopped is found again.
  t.Set(8, "");
  NcGyouTsuika(t, "e");
  EXPECT_EQ(f.NcGyou[8], "e");

  // The loop includes kNcLineSlots because that is the last index of the store, not its size. With
  // no free line left the append overwrites nothing and raises no error. It only sets the dropped
  // mark, so a caller has to look at that mark to learn that the text is lost.
  for (long long i = 8; i <= kNcLineSlots; ++i) f.NcGyou[i] = "x";
  const auto before = f.NcGyou.vec();
  NcGyouTsuika(t, "past the end");
  EXPECT_EQ(f.NcGyou.vec(), before);
  EXPECT_TRUE(t.Dropped());
}

TEST_F(NcText, HoleSizeCodes) {
  NcProgramText t(f.NcGyou);
  const struct {
    double d;
    const char* code;
  } cases[] = {{3.9, "M103"}, {4, "M104"},    {9.99, "M104"},
               {10, "M105"},  {19.9, "M105"}, {20, "M106"}};
  for (const auto& c : cases) {
    NcAnaMcodeSet(t, c.d);
    EXPECT_EQ(t.NcAnaCode, c.code) << c.d;
  }
}

// Both cases give an empty list and no exception, so a caller has to test for an empty program
// itself before it writes a file.
TEST_F(NcText, NoPathWritesNothingAndACodeWithoutAWriterWritesNothing) {
  for (std::uint8_t code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    Lay({});
    EXPECT_TRUE(Program(code).empty()) << int(code);
  }
  for (std::uint8_t code : {10, 255}) {
    Lay({RapidTo(0, 0), CutTo(10, 0)});
    EXPECT_TRUE(Program(code).empty()) << int(code);
  }
}

// All writers fill the same line store. Lines left by the Mitsubishi run would follow the end of
// the Shibuya program, which is why its last line must be "%". Lines left by an equal run would
// make the second result differ from the first.
TEST_F(NcText, EveryRunStartsFromEmptyLines) {
  Lay({RapidTo(25, 40, 3)});
  const Lines first = Program(1);
  EXPECT_EQ(Program(1), first);
  Lay({RapidTo(0, 0), CutTo(10, 0), CutTo(10, 10)});
  const Lines shibuya = Program(2);
  EXPECT_EQ(Program(2), shibuya);
  EXPECT_EQ(shibuya.back(), "%");
}

// The first rapid move is counted among the 8 header lines, so a path of n elements has n - 1 cuts
// and gives 8 + (n - 1) + 4 + 5 = n + 16 lines. The loop therefore stops at exactly the longest
// program allowed, and the one cut added later makes it one line too long.
TEST_F(NcText, AProgramLongerThanTheLimitIsRefusedWhole) {
  // 8 header lines, one line per cut, 4 closing lines and 5 trailer lines.
  std::vector<Step> path = {RapidTo(0, 0)};
  while (path.size() + 16 < kNcProgramMaxLines) path.push_back(CutTo(double(path.size()), 0));
  Lay(path);
  const Lines longest = Program(1);
  EXPECT_EQ(static_cast<long long>(longest.size()), kNcProgramMaxLines);
  EXPECT_EQ(longest.back(), "(#_)%(#_)");
  path.push_back(CutTo(-1, -1));
  Lay(path);
  EXPECT_THROW(Program(1), RuntimeError);
  // Twenty further cuts test the other way to be too long: lines that no longer fit the store are
  // dropped, and what remains must not pass for a whole program.
  path.insert(path.end(), 20, CutTo(-2, -2));
  Lay(path);
  EXPECT_THROW(Program(9), RuntimeError) << "lines dropped past the last one";
}

// ---------------------------------------------------------------------------------------------
// Mitsubishi

class Mitsubishi : public NcProgramHarness {};

// A single point has a box without extent, so both maxima are 0.000, and with an empty name only
// the two spaces stand before maxX. The first rapid move writes G40 before its coordinates,
// whereas later ones write it after them.
TEST_F(Mitsubishi, PunchOnlyProgram) {
  Lay({RapidTo(25, 40, 3)});
  const Lines want = {"(#_)%(#_)", "(  maxX0.000 maxY0.000)", "#501=106", "#502=109", "M66", "G90",
                      "G92X0.Y0.", "G00G40X25.000Y40.000", "M98P9010", "M121", "M199", "G00G40",
                      "M30", "(CUTTING LENGTH=0MM)",
                      // the rapid move from the origin to (25, 40)
                      "(SEND= 47.16991MM)", "(KEGAKI=0MM)", "(TOTAL=47.16991MM)", "(#_)%(#_)"};
  EXPECT_EQ(Program(1), want);
}

// Codes 0 and 1 offset the outer contour to the right (G42), codes 5 and 9 to the left (G41). The
// 40CF flag changes the marking macro of code 0 and adds "M110" on codes 0 and 1; codes 5 and 9
// give the same lines with or without it.
TEST_F(Mitsubishi, HeaderVariablesMarkingMacroAndOuterLeadInOfEachMachine) {
  const struct {
    std::uint8_t code, cf40;
    const char *v501, *v502;
    Lines marking;
    const char* outer;
  } cases[] = {
      {0, 0, "#501=107", "#502=109", {"M98P9080"}, "G01G42X"},
      {0, 1, "#501=107", "#502=109", {"M98P9119", "M110"}, "G01G42X"},
      {1, 0, "#501=106", "#502=109", {"M98P9012"}, "G01G42X"},
      // The 40CF flag outlives a change to code 1: its marking macro stays, "M110" follows.
      {1, 1, "#501=106", "#502=109", {"M98P9012", "M110"}, "G01G42X"},
      {5, 0, "#501=109", "#502=112", {"M98P9019"}, "G01G41X"},
      {5, 1, "#501=109", "#502=112", {"M98P9019"}, "G01G41X"},
      {9, 0, "#501=107", "#502=109", {"M98P9080"}, "G01G41X"},
      {9, 1, "#501=107", "#502=109", {"M98P9080"}, "G01G41X"},
  };
  for (const auto& c : cases) {
    const std::string at = "code " + std::to_string(c.code) + " 40CF " + std::to_string(c.cf40);
    f.NcKishu40CF = c.cf40;
    // One contour for each lead-in kind, each reached by a rapid move to an x of its own, so that
    // LinesFrom finds the right one by its G00 line. Kind 2 is marking, 1 the outer lead-in, 4 a
    // lead-in with G41 on all these machines, and 5 one without offset (G40).
    Lay({RapidTo(0, 0), CutTo(5, 0, 2), CutTo(9, 0), RapidTo(20, 0), CutTo(23, 0, 1), CutTo(30, 0),
         RapidTo(40, 0), CutTo(41, 0, 4), CutTo(42, 5), RapidTo(50, 0), CutTo(51, 0, 5)});
    const Lines p = Program(c.code);
    ASSERT_GT(p.size(), 4u) << at;
    EXPECT_EQ(p[2], c.v501) << at;
    EXPECT_EQ(p[3], c.v502) << at;
    Lines marking = c.marking;
    marking.push_back("G01G40X5.000Y0.000");
    EXPECT_EQ(LinesFrom(p, c.marking[0], marking.size()), marking) << at;
    EXPECT_EQ(LinesFrom(p, "G00X20.000Y0.000G40", 3),
              (Lines{"G00X20.000Y0.000G40", "M98P9010", std::string(c.outer) + "23.000Y0.000"}))
        << at;
    EXPECT_EQ(LinesFrom(p, "G00X40.000Y0.000G40", 3),
              (Lines{"G00X40.000Y0.000G40", "M98P9010", "G01G41X41.000Y0.000"}))
        << at;
    EXPECT_EQ(LinesFrom(p, "G00X50.000Y0.000G40", 3),
              (Lines{"G00X50.000Y0.000G40", "M98P9010", "G01G40X51.000Y0.000"}))
        << at;
  }
}

// A hole in the main program is only a rapid move and a call, M98H10, where 10 is the hole code
// the path carries for size 1. M121 and M199 come before a rapid move that follows a cut or ends a
// row of holes, but not between two holes, since the sub program ends with that pair itself. N10
// is written once for its three calls, and a size that is not used gets no sub program.
TEST_F(Mitsubishi, HolesInARowShareOneSubProgram) {
  Lay({HoleAt(10, 10, 1), CutTo(0, 0), HoleAt(30, 10, 1), HoleAt(50, 10, 1), RapidTo(0, 0)});
  HoleSize(1, 10, 3);
  const Lines p = Program(0);
  const Lines want_main = {"G00G40X10.000Y10.000",
                           "M98H10",
                           "G01X0.000Y0.000",
                           "M121",
                           "M199",
                           "G00X30.000Y10.000G40",
                           "M98H10",
                           "G00X50.000Y10.000G40",
                           "M98H10",
                           "M121",
                           "M199",
                           "G00X0.000Y0.000G40",
                           "M121",
                           "M199",
                           "G00G40",
                           "M30"};
  EXPECT_EQ(LinesFrom(p, "G00G40X10.000Y10.000", want_main.size()), want_main);
  EXPECT_EQ(std::count(p.begin(), p.end(), "N10"), 1);
  EXPECT_EQ(std::count(p.begin(), p.end(), "N20"), 0);
}

// The joint in Textx is a length along the circle. A joint of 1 on radius 5 is an angle of 0.2, so
// the cut ends 5 - 5 cos 0.2 = 0.100 left of its start and 5 sin 0.2 = 0.993 below it, or above it
// when clockwise. Only type 2 reads the joint, and 0 or a text that is no number gives the full
// circle. The body is incremental (G91) so that one sub program serves each place it is called
// from; G90 must come back before M99, as the main program is absolute.
TEST_F(Mitsubishi, HoleSubPrograms) {
  const struct {
    const char* name;
    std::uint8_t type;
    const char* joint;
    bool clockwise;
    Lines body;  // from the size code or the lead-in on
  } cases[] = {
      {"full circle", 0, "1", false, {"M105", "G09G01G41X3.000", "G03I-5.000"}},
      {"micro-joint", 2, "1", false, {"M105", "G09G01G41X3.000", "G03X-0.100Y-0.993I-5.000"}},
      // Clockwise the bridge is left above the start, where the clockwise cut ends.
      {"micro-joint clockwise",
       2,
       "1",
       true,
       {"M105", "G09G01G42X3.000", "G02X-0.100Y0.993I-5.000"}},
      {"clockwise full circle", 0, "1", true, {"M105", "G09G01G42X3.000", "G02I-5.000"}},
      {"joint of 0", 2, "0", false, {"M105", "G09G01G41X3.000", "G03I-5.000"}},
      {"joint not a number", 2, "abc", false, {"M105", "G09G01G41X3.000", "G03I-5.000"}},
      {"no size code", 1, "1", false, {"G09G01G41X3.000", "G03I-5.000"}},
  };
  for (const auto& c : cases) {
    Lay({HoleAt(12, 10, 1)});
    HoleSize(1, 10, 3, c.type);
    f.Textx->SetText(c.joint);
    f.NcGyakuFlag = c.clockwise;
    const Lines p = Program(c.clockwise ? 9 : 1);
    Lines want = {"N10", "G91", "M98P9010"};
    want.insert(want.end(), c.body.begin(), c.body.end());
    for (const char* s : {"M121", "M199", "G90", "M99"}) want.push_back(s);
    EXPECT_EQ(LinesFrom(p, "N10", want.size()), want) << c.name;
    EXPECT_FALSE(f.NcGyakuFlag) << c.name << ": the request holds for one program";
  }
}

// The box is compared as it stands, neither trimmed nor folded in case, so a trailing blank is
// enough to end the program with M30.
TEST_F(Mitsubishi, M99EndsTheMainProgramOnlyForExactlyLowerCaseM99) {
  const struct {
    const char* text;
    const char* end;
  } cases[] = {{"m99", "M99"}, {"M99", "M30"}, {"m99 ", "M30"}, {"", "M30"}};
  for (const auto& c : cases) {
    Lay({RapidTo(1, 1)});
    f.TextMoji->SetText(c.text);
    const Lines p = Program(5);
    EXPECT_EQ(LinesFrom(p, "G00G40", 2), (Lines{"G00G40", c.end})) << '"' << c.text << '"';
  }
}

// The cutting length is 1219 + 610.5 = 1829.5, and the rapid move to the origin adds nothing. If
// the build did not reset the three totals, the 1234.5 set here would be added to it.
TEST_F(Mitsubishi, NameLineAndLengthTrailer) {
  Lay({RapidTo(0, 0), CutTo(1219, 0), CutTo(1219, 610.5)});
  f.NcNamae = "1000";
  // Totals a repaint or an earlier estimate left behind are no part of this program.
  f.NcCutNagasa = 1234.5F;
  f.NcOkuriNagasa = 0.25F;
  f.NcKegakiNagasa = 10;
  const Lines p = Program(1);
  EXPECT_EQ(p[1], "(1000  maxX1219.000 maxY610.500)");
  const Lines trailer(p.end() - 5, p.end());
  EXPECT_EQ(trailer, (Lines{"(CUTTING LENGTH=1829.5MM)", "(SEND= 0MM)", "(KEGAKI=0MM)",
                            "(TOTAL=1829.5MM)", "(#_)%(#_)"}));
}

TEST_F(Mitsubishi, ArcsByTheSignOfTheirSweep) {
  Lay({RapidTo(10, 0), ArcTo(0, 10, 10, 0, 1.5707963267949),
       ArcTo(10, 0, 10, 1.5707963267949, -1.5707963267949), ArcTo(0, 10, 10, 0, 1.5, 2)});
  const Lines p = Program(1);
  EXPECT_EQ(LinesFrom(p, "G03X0.000Y10.000I-10.000J0.000", 4),
            (Lines{"G03X0.000Y10.000I-10.000J0.000", "G02X10.000Y0.000I0.000J-10.000", "M98P9012",
                   "G03X0.000Y10.000I-10.000J0.000"}));
}

// ---------------------------------------------------------------------------------------------
// Shibuya

class Shibuya : public NcProgramHarness {};

TEST_F(Shibuya, TwoHolesOfOneSpeedClassShareTheirSpeedLine) {
  Lay({HoleAt(10, 10, 1), HoleAt(30, 10, 2)});
  HoleSize(1, 5, 2.5);
  HoleSize(2, 6, 3);
  const Lines want = {"%",
                      "O1000",
                      "(SHEETSIZE:X25.500Y6.000)",  // both holes, 7.5 to 33 by 7 to 13
                      "M94Z1I5",
                      "G90G92X0.Y0.",
                      "G64",
                      "M05",
                      "G00X10.000Y10.000G40",
                      "T2F400D10",
                      "M03",
                      "G01G41X12.500",
                      "G03I-2.500",
                      "M05",
                      "G00X30.000Y10.000G40",
                      "M03",
                      "G01G41X33.000",
                      "G03I-3.000",
                      "M05",
                      "M05",
                      "G00G40",
                      "M30",
                      "%"};
  EXPECT_EQ(Program(2), want);
}

// The box replaces M03 for cutting only when its text matches in case and length; anything else is
// ignored without a message. Marking starts with M04 in all four rows.
TEST_F(Shibuya, StartCodeM06OnlyForExactlyM06) {
  const struct {
    const char* text;
    const char* start;
  } cases[] = {{"M06", "M06"}, {"m06", "M03"}, {"", "M03"}, {"M06 ", "M03"}};
  for (const auto& c : cases) {
    Lay({RapidTo(0, 0), CutTo(3, 0, 1), CutTo(20, 0), RapidTo(5, 5), CutTo(6, 5, 2)});
    f.TextMoji->SetText(c.text);
    const Lines p = Program(6);
    EXPECT_EQ(LinesFrom(p, "T4F1500D13", 3), (Lines{"T4F1500D13", c.start, "G01G41X3.000Y0.000"}))
        << '"' << c.text << '"';
    EXPECT_EQ(LinesFrom(p, "T7F4000D0", 3), (Lines{"T7F4000D0", "M04", "G01G40X6.000Y5.000"}))
        << "marking never takes the start code";
  }
}

// The speed line is written only when it differs from the last one. The second kind 4 contour
// repeats T4F900D10 and gets none, kind 5 needs a new one for its D0, and the outer contour
// changes to the high speed 1500 and the outer offset number 13. Only the outer lead-in differs
// between the two codes.
TEST_F(Shibuya, ContourLeadInsAndRepeatedSpeedLines) {
  const struct {
    std::uint8_t code;
    const char* outer;
  } cases[] = {{2, "G01G42X"}, {6, "G01G41X"}};
  for (const auto& c : cases) {
    Lay({RapidTo(0, 0), CutTo(1, 0, 4), CutTo(2, 2), RapidTo(10, 0), CutTo(11, 0, 4), CutTo(12, 2),
         RapidTo(20, 0), CutTo(21, 0, 5), RapidTo(30, 0), CutTo(33, 0, 1),
         ArcTo(40, 7, 7, 0, 1.0)});
    const Lines p = Program(c.code);
    const Lines want = {"M05",
                        "G00X0.000Y0.000G40",
                        "T4F900D10",
                        "M03",
                        "G01G41X1.000Y0.000",
                        "G01X2.000Y2.000",
                        "M05",
                        "G00X10.000Y0.000G40",
                        "M03",
                        "G01G41X11.000Y0.000",
                        "G01X12.000Y2.000",
                        "M05",
                        "G00X20.000Y0.000G40",
                        "T4F900D0",
                        "M03",
                        "G01G40X21.000Y0.000",
                        "M05",
                        "G00X30.000Y0.000G40",
                        "T4F1500D13",
                        "M03",
                        std::string(c.outer) + "33.000Y0.000",
                        "G03X40.000Y7.000I-7.000J0.000"};
    // Skips the 6 header lines and the 4 closing lines, which leaves what the path elements
    // produced.
    EXPECT_EQ(Lines(p.begin() + 6, p.end() - 4), want) << int(c.code);
  }
}

// The dwell is chosen by its text and not by its value: "0" and "0.0" mean no dwell, but "0.00"
// still writes one. Without a dwell the point becomes a circle of radius 0.5, so the move goes to
// 100 + 0.5 = 100.5 and I-0.5 leads back to the point as centre.
TEST_F(Shibuya, PunchPointsDwellOrCutASmallCircle) {
  const struct {
    const char* stop;
    Lines lines;
  } cases[] = {
      {"0.5", {"M05", "G00X100.000Y50.000G40", "M04", "T8", "G04X0.5"}},
      {"0.00", {"M05", "G00X100.000Y50.000G40", "M04", "T8", "G04X0.00"}},
      {"0", {"M05", "G00G40X100.5Y50.000G40", "T2F400D10", "M03", "G02I-0.5J0"}},
      {"0.0", {"M05", "G00G40X100.5Y50.000G40", "T2F400D10", "M03", "G02I-0.5J0"}},
  };
  for (const auto& c : cases) {
    Lay({RapidTo(100, 50, 3)});
    f.NcPunchStop = c.stop;
    const Lines p = Program(2);
    EXPECT_EQ(Lines(p.begin() + 6, p.end() - 4), c.lines) << c.stop;
  }
}

// Under 4 mm the feed comes from NcStopSibuya, up to the limit from NcTeisoku and above it from
// NcChuusoku. The limit itself is still slow: at thickness 3.2 a hole of 6.4 gets F400 and one of
// 8 gets F900. The step at 4.5 lowers the limit, so 8.8 is slow at thickness 4.4 while 5 is
// already middle speed at 4.5.
TEST_F(Shibuya, HoleSpeedClassesByThickness) {
  const struct {
    float thickness;
    double d;
    const char* line;
  } cases[] = {
      {6, 3, "T1F200D10"},  // under 4 mm, whatever the limit
      {6, 6, "T2F400D10"},      {6, 6.5, "T3F900D10"},
      {3.2F, 8, "T3F900D10"},  // limit twice the thickness, 6.4
      {3.2F, 6, "T2F400D10"},   {3.2F, 6.4, "T2F400D10"},
      {4.5F, 4.5, "T2F400D10"},  // from 4.5 on the limit is the thickness itself
      {4.5F, 5, "T3F900D10"},   {4.4F, 8.8, "T2F400D10"},
  };
  NcProgramText t(f.NcGyou);
  for (const auto& c : cases) {
    f.NcItaatuSibuya = c.thickness;
    NcSibuyaAnaGyou(f, t, c.d);
    EXPECT_EQ(t.NcAnaCode, c.line) << c.thickness << " / " << c.d;
  }
}

// An empty box raises no error and gets no default: M94 stands alone, and the speed line keeps its
// F without a number. A diameter of 3 is chosen because that class takes its feed from the emptied
// NcStopSibuya.
TEST_F(Shibuya, EmptyConditionsAreWrittenAsTheyAre) {
  f.NcZaishituSibuya.clear();
  f.NcJoukenSibuya.clear();
  f.NcStopSibuya.clear();
  f.Textr->SetText("ＡＢ１");
  Lay({HoleAt(10, 10, 1)});
  HoleSize(1, 3, 1.5);
  const Lines p = Program(2);
  EXPECT_EQ(p[1], "Oab1") << "the number box in half-width lower case";
  EXPECT_EQ(f.NcNamae, "ab1");
  EXPECT_EQ(p[3], "M94");
  EXPECT_EQ(p[8], "T1FD10");
}

}  // namespace
}  // namespace vn::test::nc_writers_test
