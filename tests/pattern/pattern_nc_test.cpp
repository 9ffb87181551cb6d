// The Mitsubishi program the pattern-parts dialog writes for its part: the number texts, the
// length totals, the main program and the sub-programs, played by the independent back-plot,
// and the save behind Enter in the file-name box.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/numeric.h"
#include "files/atomic_write.h"
#include "nc/peer_harness.h"
#include "pattern/dialog_harness.h"
#include "pattern/form3.h"
#include "pattern/pattern_figures.h"
#include "support/scenario.h"

namespace vn::test::pattern_nc_test {
namespace {

namespace fs = std::filesystem;

// The program tests lay a contour by hand into the arrays of an open pattern dialog, have
// PatNcProgram turn it into text lines and compare these with the exact words expected. The last
// test goes further: it writes the lines to a file, has them played back as moves and compares end
// points and arc centres. Order matters within a script: elements and rows go in first, done()
// then sets the element count, and only after that is the program made or the lengths summed.
// Results come back both as the returned lines and as totals in the main form f.
constexpr double kPiDialog = 3.14159265358979;
// Half of kPiDialog digit for digit, so a quarter turn and a half turn laid with the two constants
// meet at the same angle.
constexpr double kHalfPi = 1.570796326794895;

// The speeds and the time per pierce are fixed here so that the expected times follow from the
// laid lengths alone.
class PatternNcTest : public PatternDialogHarness {
 protected:
  void SetUp() override {
    f.NcSetsudanSokudo[0] = 1000;
    f.NcSetsudanSokudo[1] = 6000;
    f.NcKegakiSokudo = 4000;
    // With this at zero the pierces are still counted but add nothing to the time.
    f.NcPiasJikan = 0;
  }
};

// The contour list as the figure builders lay it.
struct Lay {
  // Elements are numbered from 1, and n is the last one written. line() and arc() do not touch
  // PatIdou, and line() does not touch PatHankei, so a script has to start with these slots clear
  // or a line would pass for a jump or an arc.
  Form3& d;
  int n = 0;
  // The row is stored times ten, which is the number its sub-program carries: row 3 is called with
  // H30 and starts at N30. Row 0 means a jump that calls nothing.
  void jump(double x, double y, int row = 0) {
    ++n;
    d.PatIdou[n] = 1, d.PatX[n] = x, d.PatY[n] = y, d.PatSubBangou[n] = 10.0 * row;
  }
  void line(double x, double y, int kind = 0) {
    ++n;
    d.PatX[n] = x, d.PatY[n] = y, d.PatKakouShurui[n] = kind;
  }
  // The arc starts at the vertex before it, so the centre has to be worked out before n moves on.
  // From (10, 20) with r 10 and start 0 the centre is (0, 20); a sweep of a quarter turn ends at
  // (0, 30). A negative sweep runs clockwise.
  void arc(double r, double start, double sweep) {
    const double cx = d.PatX[n] - r * std::cos(start), cy = d.PatY[n] - r * std::sin(start);
    ++n;
    d.PatHankei[n] = r, d.PatKaishiKaku[n] = start, d.PatKakudo[n] = sweep;
    d.PatX[n] = cx + r * std::cos(start + sweep), d.PatY[n] = cy + r * std::sin(start + sweep);
  }
  // The highest row number given becomes the row count, so rows may be laid in any order.
  void row(int r, double kind, double k, double s, double corner = 0) {
    d.PatSubShurui[r] = kind, d.PatSubXNagasa[r] = k, d.PatSubYNagasa[r] = s;
    d.PatSubKadoR[r] = corner;
    d.PatSubKazu = std::max<double>(d.PatSubKazu, r);
  }
  // Has to be called again after adding elements to a contour already closed, because the count is
  // only copied here.
  void done() {
    d.PatPathKazu = static_cast<float>(n);
    d.PatZukeiAri = -1;
  }
};

// Returns up to count lines starting at the first whole-line match. When there is no match the
// result is empty, so the comparison fails and prints an empty list instead of reading past the
// end.
std::vector<std::string> lines_from(const std::vector<std::string>& lines, const std::string& first,
                                    std::size_t count) {
  auto it = std::find(lines.begin(), lines.end(), first);
  std::vector<std::string> out;
  for (; it != lines.end() && out.size() < count; ++it) out.push_back(*it);
  return out;
}

// ---------------------------------------------------------------- number texts

struct WordCase {
  double v;
  const char* text;
};

// Just below zero too the word has its three decimals and no blank, and a value that rounds to
// zero has no sign: "-0.5 " and " 0 " are not read alike by every control.
TEST(PatternNcWords, NumberTextsKeepThreeDecimalsWithoutBlanksOrASignedZero) {
  // The two halves both go upwards: 0.0005 becomes 0.001 and -1.0005 becomes -1.000. On either
  // side of the sign rule, -0.0004 loses its minus because nothing is left of it, while -0.0006
  // keeps it as -0.001.
  const WordCase cases[] = {
      {12.3456, "12.346"},       {5, "5.000"},        {0, "0.000"},      {0.05, "0.050"},
      {-1, "-1.000"},            {-12.3456, "-12.346"}, {-0.5, "-0.500"}, {-0.0004, "0.000"},
      {-0.0006, "-0.001"}, {-0.99995, "-1.000"}, {-0.9999, "-1.000"},
      {-6.123e-16, "0.000"},     {0.0005, "0.001"},   {-1.0005, "-1.000"},
      {2147483.5, "2147483.500"},
  };
  for (const WordCase& c : cases) EXPECT_EQ(PatNcSuuchi(c.v), c.text) << c.v;
}

// ---------------------------------------------------------------- the program

TEST_F(PatternNcTest, OneElementFigureGivesHeaderRapidEndAndComments) {
  std::vector<std::string> lines;
  open([&](Form3& d) {
    Lay l{d};
    // The jump from the origin to (3, 4) is 5 long, which is the whole of SEND and TOTAL.
    l.jump(3, 4);
    l.done();
    d.w->Textfile->SetText("P1");
    lines = PatNcProgram(f, d);
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"(#_)%(#_)", "(P1)", "#501=106", "#502=109", "M66",
                                             "G90", "G92X0.Y0.", "G00G40X3.000Y4.000", "M30",
                                             "(CUTTING LENGTH=0MM)", "(SEND= 5MM)", "(KEGAKI=0MM)",
                                             "(TOTAL=5MM)", "(#_)%(#_)"}));
  EXPECT_EQ(f.NcNamae, "P1");
}

TEST_F(PatternNcTest, MainProgramWordsPerElementKind) {
  std::vector<std::string> lines;
  open([&](Form3& d) {
    Lay l{d};
    l.jump(13, 0);
    // Kind 1 gives the two lines of the cut's start: the call of 9011, then the move that carries
    // G42.
    l.line(10, 0, 1);               // lead-in
    l.line(10, 20);                 // plain line
    l.arc(10, 0, kHalfPi);          // counter-clockwise
    // Starts at (0, 30) with its centre 5 below at (0, 25), so the half turn ends at (0, 20) and
    // the words carry I0 and J-5.
    l.arc(5, kHalfPi, -kPiDialog);  // clockwise
    l.jump(40, 5);                  // a plain jump in the middle
    // Kind 2 puts four code lines, M198 to M120, ahead of its move. The next jump then follows
    // without the M121 and M199 that close the cut before the earlier jump.
    l.line(45, 5, 2);               // marking line
    l.jump(60, 0, 1);               // a jump to a row
    // The row is still called and still gets its N10 block, only with no moves between G91 and
    // M121.
    l.row(1, 7, 1, 1);              // a kind that cuts nothing
    l.done();
    d.w->options["opt1"]->SetValue(true);
    d.w->options["opt5"]->SetValue(true);
    lines = PatNcProgram(f, d);
  });
  EXPECT_EQ(lines_from(lines, "G00G40X13.000Y0.000", 21),
            (std::vector<std::string>{"G00G40X13.000Y0.000", "M98P9011", "G09G01G42X10.000Y0.000",
                                      "G01X10.000Y20.000", "G03X0.000Y30.000I-10.000J0.000",
                                      // cos(pi/2) leaves a trace below zero: no sign
                                      "G02X0.000Y20.000I0.000J-5.000", "M121", "M199",
                                      "G00X40.000Y5.000G40", "M198", "S0", "M#502", "M120",
                                      "G01X45.000Y5.000", "G00X60.000Y0.000G40", "M98H10", "M99",
                                      "N10", "G91", "M121", "M199"}));
}

struct CodeCase {
  double k, s;
  const char* code;
};

// The larger of the two sizes picks the code, and each limit belongs to the step above it: below 4
// gives M103, from 4 M104, from 10 M105, from 20 M106. So 2 x 19.99 is still M105, and 8 x 30
// gives the same M106 as 30 x 8.
TEST_F(PatternNcTest, HoleSizeCodeFollowsTheLargerSize) {
  const CodeCase cases[] = {{3.999, 3.999, "M103"}, {4, 4, "M104"},    {10, 10, "M105"},
                            {20, 20, "M106"},       {30, 8, "M106"},   {8, 30, "M106"},
                            {9.999, 2, "M104"},     {2, 19.99, "M105"}};
  open([&](Form3& d) {
    int r = 0;
    for (const CodeCase& c : cases) {
      ++r;
      d.PatSubXNagasa[r] = c.k, d.PatSubYNagasa[r] = c.s;
      EXPECT_EQ(PatAnaMCode(d, r, "M98P9010"), c.code) << c.k << " x " << c.s;
      // The code goes only with the call of 9010; for 9012 the text is empty whatever the size.
      EXPECT_EQ(PatAnaMCode(d, r, "M98P9012"), "") << c.k << " x " << c.s;
    }
  });
}

TEST_F(PatternNcTest, HoleBodiesEnterDirectlyOrFromFiveBeforeTheOutline) {
  std::vector<std::string> lines;
  open([&](Form3& d) {
    Lay l{d};
    l.jump(10, 10, 1);
    l.jump(40, 10, 2);
    l.jump(70, 10, 3);
    // The limit is a size of 11. At 10.999 the half size 5.4995 is cut straight from the centre as
    // X5.500. At 11 the half size is 5.5, so a rapid move of 0.500 comes first and the cut in is
    // 5.0.
    l.row(1, 1, 10.999, 10.999);
    l.row(2, 1, 11, 11);
    // Half of 12 is 6, hence a rapid move of 1 and a cut in of 5. The relative sides then add up
    // to zero in X and in Y, so the outline closes at the middle of its right side, where it
    // began.
    l.row(3, 2, 12, 8, 0);
    l.done();
    lines = PatNcProgram(f, d);
  });
  EXPECT_EQ(lines_from(lines, "N10", 9),
            (std::vector<std::string>{"N10", "G91", "M98P9010", "M105", "G09G01G41X5.500",
                                      "G03I-5.500", "M121", "M199", "G90"}));
  EXPECT_EQ(lines_from(lines, "N20", 7),
            (std::vector<std::string>{"N20", "G91", "G00X0.500", "M98P9010", "M105",
                                      "G09G01G41X5.0", "G03I-5.500"}));
  // A square hole is cut counter-clockwise as the round ones are: its kerf goes inside (G41).
  // With no corner radius its corners are where its sides meet: no arc of radius 0.
  EXPECT_EQ(lines_from(lines, "N30", 12),
            (std::vector<std::string>{"N30", "G91", "G00X1.000", "M98P9010", "M105",
                                      "G09G01G41X5.0", "G01Y4.000", "G01X-12.000", "G01Y-8.000",
                                      "G01X12.000", "G01Y4.000", "M121"}));
}

// With opt3 set the hole calls 9012, and its size code is empty but still takes up a line of its
// own. The scribe row keeps its usual four code lines.
TEST_F(PatternNcTest, MarkingConditionLeavesAnEmptyCodeLine) {
  std::vector<std::string> lines;
  open([&](Form3& d) {
    Lay l{d};
    l.jump(10, 10, 1);
    l.jump(30, 10, 2);
    l.row(1, 1, 6, 6);
    l.row(2, 3, 5, -2);
    l.done();
    d.w->options["opt3"]->SetValue(true);
    lines = PatNcProgram(f, d);
  });
  EXPECT_EQ(lines_from(lines, "N10", 5),
            (std::vector<std::string>{"N10", "G91", "M98P9012", "", "G09G01G41X3.000"}));
  EXPECT_EQ(lines_from(lines, "N20", 8),
            (std::vector<std::string>{"N20", "G91", "M198", "S0", "M#502", "M120",
                                      "G01X5.000Y-2.000", "M121"}));
}

// Row 10 is the first with a three-digit number. Whole lines are counted, so M98H10 and N10 of row
// 1 cannot be taken for M98H100 and N100.
TEST_F(PatternNcTest, TenRowsAreNumberedUpToHundred) {
  std::vector<std::string> lines;
  open([&](Form3& d) {
    Lay l{d};
    for (int r = 1; r <= 10; ++r) {
      l.jump(10.0 * r, 0, r);
      l.row(r, 1, 2, 2);
    }
    l.done();
    lines = PatNcProgram(f, d);
  });
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "M98H100"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "N100"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "G91"), 10);
}

// ---------------------------------------------------------------- lengths and time

TEST_F(PatternNcTest, CommentLengthsAreTheSumsOfTheOutlines) {
  const double a = 10, sa = 20, sb = 10, qa = 20, qb = 10, qr = 2;
  std::vector<std::string> lines;
  open([&](Form3& d) {
    Lay l{d};
    l.jump(10, 0, 1);
    l.jump(40, 0, 2);
    l.jump(70, 0, 3);
    l.jump(100, 0, 4);
    l.row(1, 1, a, a);
    l.row(2, 1, sa, sb);
    l.row(3, 2, qa, qb, qr);
    l.row(4, 3, 5, 5);  // a scribe line adds no cut
    l.line(100, 50);
    l.done();
    lines = PatNcProgram(f, d);
  });
  // Each hole adds a cut in of 5 and its outline: 36.416 for the round one, 56.416 for the slot (a
  // circle of 10 and two straights of 10), 61.566 for the square one, whose four corners each swap
  // 2 x 2 of side for a quarter circle. With the line of 50 the sum is about 204.398.
  const double cut = (5 + kPiDialog * a) + (5 + kPiDialog * sb + 2 * (sa - sb)) +
                     (5 + 2 * (qa + qb) - 8 * qr + 2 * kPiDialog * qr) + 50;
  // The jumps run along X from the origin to 100. Moves inside the sub-programs are not part of
  // this sum.
  const double send = 100;
  EXPECT_NEAR(f.NcCutNagasa, cut, 1e-3);
  EXPECT_EQ(f.NcOkuriNagasa, 100);
  EXPECT_EQ(f.NcKegakiNagasa, 0);
  // One pierce for each of the three cut holes; neither the scribe row nor the plain line adds
  // one.
  EXPECT_EQ(f.NcPiasKazu, 3);
  const std::vector<std::string> tail(lines.end() - 5, lines.end());
  EXPECT_EQ(tail[0], "(CUTTING LENGTH=" + FormatSingle(static_cast<float>(cut)) + "MM)");
  EXPECT_EQ(tail[1], "(SEND= 100MM)");
  EXPECT_EQ(tail[3], "(TOTAL=" + FormatSingle(static_cast<float>(cut + send)) + "MM)");
}

// 1239 at a speed of 1000 is 1.239, which has to give 1.23; the case would not tell cutting down
// from rounding if the third decimal were below 5, so keep it high.
TEST_F(PatternNcTest, TimeIsCutDownToHundredths) {
  open([&](Form3& d) {
    Lay l{d};
    l.jump(0, 0);
    l.line(1239, 0);
    l.done();
    f.NcPiasJikan = 0;
    PatNcNagasaKeisan(f, d);
    EXPECT_EQ(f.NcPiasKazu, 0);
    EXPECT_FLOAT_EQ(f.NcGoukeiJikan, 1.23f);
    // A start angle just short of a full turn becomes 0 before the words are made.
    l.arc(5, 6.2831853, -6.28318530717958);
    // The arc is element 3, and without this second call the count would still end at the line.
    // Its full turn of radius 5 adds 31.416 to the cut.
    l.done();
    PatNcNagasaKeisan(f, d);
    EXPECT_EQ(d.PatKaishiKaku[3], 0);
    EXPECT_NEAR(f.NcCutNagasa, 1239 + 31.4159265358979, 1e-3);
  });
}

// ---------------------------------------------------------------- the back-plot

// A move the test expects: its motion, end point and (arcs) centre, relative to a hole's
// centre when it belongs to a sub-program.
struct Want {
  const char* motion;
  double x, y, cx = 0, cy = 0;
};

TEST_F(PatternNcTest, BackPlotFollowsTheElementsAndCutsEveryHoleAtItsPlace) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  const fs::path file = w.home.path() / "plate.NC";
  std::vector<std::string> lines;
  // The contour is copied out while the dialog's script runs, because the comparison takes place
  // after it.
  std::vector<double> ex, ey, er;
  std::vector<int> ejump, erow;
  open([&](Form3& d) {
    Lay l{d};
    l.jump(20, -20, 1);
    l.jump(50, -20, 2);
    l.jump(20, -50, 3);
    l.jump(50, -50, 4);
    l.jump(70, -60, 5);
    l.jump(103, -80);
    l.line(100, -80, 1);
    l.line(100, -10);
    l.arc(10, 0, kHalfPi);
    l.line(0, 0);
    l.line(0, -80);
    l.line(100, -80);
    l.jump(110, 0);
    l.row(1, 1, 6, 6);
    l.row(2, 1, 20, 8);
    l.row(3, 1, 8, 20);
    l.row(4, 2, 12, 8, 2);
    l.row(5, 3, 5, 3);
    l.done();
    lines = PatNcProgram(f, d);
    for (int i = 1; i <= l.n; ++i) {
      ex.push_back(d.PatX[i]), ey.push_back(d.PatY[i]), er.push_back(d.PatHankei[i]);
      ejump.push_back(d.PatIdou[i]);
      erow.push_back(static_cast<int>(d.PatSubBangou[i] / 10));
    }
  });
  {
    // Binary mode keeps the line ends exactly as written here, CR and LF, on every platform.
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) out << Utf8ToCp932(line) << "\r\n";
  }
  const std::vector<Move> moves = PeerMoves(file);
  // Indexed by row number, so slot 0 stays empty. Points are relative to the hole's centre: the
  // slot of 20 x 8 has ends of radius 4 centred at -6 and 6, and is entered at the middle of its
  // upper side.
  const std::vector<std::vector<Want>> bodies = {
      {},
      {{"G1", 3, 0}, {"G3", 3, 0, 0, 0}},
      {{"G1", 0, 4},
       {"G1", -6, 4},
       {"G3", -6, -4, -6, 0},
       {"G1", 6, -4},
       {"G3", 6, 4, 6, 0},
       {"G1", 0, 4}},
      {{"G1", 4, 0},
       {"G1", 4, 6},
       {"G3", -4, 6, 0, 6},
       {"G1", -4, -6},
       {"G3", 4, -6, 0, -6},
       {"G1", 4, 0}},
      {{"G0", 1, 0},
       {"G1", 6, 0},
       {"G1", 6, 2},
       {"G3", 4, 4, 4, 2},
       {"G1", -4, 4},
       {"G3", -6, 2, -4, 2},
       {"G1", -6, -2},
       {"G3", -4, -4, -4, -2},
       {"G1", 4, -4},
       {"G3", 6, -2, 4, -2},
       {"G1", 6, 0}},
      {{"G1", 5, 3}},
  };
  std::size_t k = 0;
  auto next = [&]() -> const Move* { return k < moves.size() ? &moves[k++] : nullptr; };
  for (std::size_t i = 0; i < ex.size(); ++i) {
    SCOPED_TRACE("element " + std::to_string(i + 1));
    const Move* m = next();
    ASSERT_NE(m, nullptr);
    // Any arc is expected as G3, which holds because the one arc laid above sweeps
    // counter-clockwise. A clockwise one would need G2 here.
    EXPECT_EQ(m->motion, ejump[i] ? "G0" : er[i] == 0 ? "G1" : "G3");
    EXPECT_NEAR(m->x2, ex[i], 0.0005);
    EXPECT_NEAR(m->y2, ey[i], 0.0005);
    // A jump with a row is followed at once by the moves of that row's sub-program, before the
    // next element.
    if (!ejump[i] || erow[i] == 0) continue;
    for (const Want& want : bodies[static_cast<std::size_t>(erow[i])]) {
      SCOPED_TRACE("row " + std::to_string(erow[i]));
      const Move* b = next();
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->motion, want.motion);
      EXPECT_NEAR(b->x2, ex[i] + want.x, 0.0005);
      EXPECT_NEAR(b->y2, ey[i] + want.y, 0.0005);
      if (b->motion == "G3") {
        EXPECT_NEAR(b->cx, ex[i] + want.cx, 0.0005);
        EXPECT_NEAR(b->cy, ey[i] + want.cy, 0.0005);
      }
    }
  }
  // No move may be left over, so an extra move at the end fails too.
  EXPECT_EQ(k, moves.size());
  // Every hole is entered with the kerf inside: G41, never G42.
  int g41 = 0;
  for (const std::string& line : lines) {
    if (line.find("G41") != std::string::npos) ++g41;
  }
  // One for each of rows 1 to 4; the scribe row and the outer contour have none.
  EXPECT_EQ(g41, 4);
}

}  // namespace
}  // namespace vn::test::pattern_nc_test
