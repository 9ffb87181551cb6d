// The Komatsu block writer, the lead-in and lead-out arcs and a contour's cut length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "nc/nc_komatsu.h"
#include "nc/nc_program_harness.h"
#include "nc/nc_writers.h"
#include "state/form1.h"

namespace vn::test::komatsu_kit_test {
namespace {

// One line for the block writer: its fields (g empty: handed over as it is) and the text.
struct Block {
  std::string g, x, y, i, j, tail, line;
};

class KomatsuKit : public NcProgramHarness {
 protected:
  NcKomatsuKit k;

  // Hands the blocks over one by one and returns what each left at its line.
  std::vector<std::string> Hand(NcProgramText& t, const std::vector<Block>& blocks) {
    std::vector<std::string> stored;
    for (const Block& b : blocks) {
      k.NcBlockG = b.g;
      k.NcBlockX = b.x;
      k.NcBlockY = b.y;
      k.NcBlockI = b.i;
      k.NcBlockJ = b.j;
      k.NcBlockMatsubi = b.tail;
      ncinputK(t, k, b.line);
      stored.push_back(f.NcGyou[k.NcSaigoGyouBangou]);
    }
    return stored;
  }
};

const Block kRapid{"G00", "0.000", "0.000", "", "", "G40", "G00X0.000Y0.000G40"};

TEST_F(KomatsuKit, BlocksLeaveOutWhatRepeatsAndTheTrailingZeros) {
  const struct {
    const char* name;
    std::vector<Block> blocks;
    std::vector<std::string> stored;
  } cases[] = {
      {"the worked run",
       {kRapid,
        {"G01", "12.500", "3.000", "", "", "", "G01X12.500Y3.000"},
        {"G01", "12.500", "8.000", "", "", "", "G01X12.500Y8.000"},
        {"G01", "20.000", "8.000", "", "", "", "G01X20.000Y8.000"},
        {"G02", "25.000", "13.000", "0.000", "5.000", "", "G02X25.000Y13.000I0.000J5.000"},
        {"G02", "30.000", "8.000", "5.000", "0.000", "M22", "G02X30.000Y8.000I5.000J0.000M22"}},
       {"G00X0.Y0.G40", "G01X12.5Y3.", "Y8.", "X20.", "G02X25.Y13.J5.", "X30.Y8.I5.M22"}},
      {"the point stays when the zeros go",
       {kRapid, {"G01", "7.000", "0.250", "", "", "", "G01X7.000Y0.250"}},
       {"G00X0.Y0.G40", "G01X7.Y0.25"}},
      {"a zero offset is not written, a negative one keeps its sign",
       {kRapid, {"G02", "1.000", "2.000", "0.000", "-4.000", "", "G02X1.000Y2.000I0.000J-4.000"}},
       {"G00X0.Y0.G40", "G02X1.Y2.J-4."}},
      {"a short decimal text is written as it is",
       {kRapid, {"G03", "-0.5", "1.000", "-0.5", "", "", "G03X-0.5Y1.000I-0.5J"}},
       {"G00X0.Y0.G40", "G03X-0.5Y1.I-0.5"}},
      {"X repeated: Y is written even when it repeats too",
       {kRapid,
        {"G01", "5.000", "5.000", "", "", "", "G01X5.000Y5.000"},
        {"G01", "5.000", "5.000", "", "", "", "G01X5.000Y5.000"}},
       {"G00X0.Y0.G40", "G01X5.Y5.", "Y5."}},
      {"another cutting word is written, the repeated axis is not",
       {kRapid,
        {"G01", "5.000", "5.000", "", "", "", "G01X5.000Y5.000"},
        {"G03", "9.000", "5.000", "2.000", "", "", "G03X9.000Y5.000I2.000J"}},
       {"G00X0.Y0.G40", "G01X5.Y5.", "G03X9.I2."}},
      {"after a rapid move a cut is written in full",
       {{"G00", "5.000", "5.000", "", "", "", "G00X5.000Y5.000"},
        {"G01", "5.000", "5.000", "", "", "", "G01X5.000Y5.000"}},
       {"G00X5.Y5.", "G01X5.Y5."}},
      {"a rapid move is always written in full",
       {kRapid,
        {"G01", "5.000", "5.000", "", "", "", "G01X5.000Y5.000"},
        {"G00", "5.000", "5.000", "", "", "G40", "G00X5.000Y5.000G40"}},
       {"G00X0.Y0.G40", "G01X5.Y5.", "G00X5.Y5.G40"}},
      {"a line handed over as it is leaves the memory alone",
       {kRapid,
        {"G01", "5.000", "5.000", "", "", "", "G01X5.000Y5.000"},
        {"", "", "", "", "", "", "M13"},
        {"G01", "5.000", "9.000", "", "", "", "G01X5.000Y9.000"}},
       {"G00X0.Y0.G40", "G01X5.Y5.", "M13", "Y9."}},
      {"before any motion block a line without a motion word is written as it is",
       {{"", "1.000", "", "", "", "", "M11B3"}}, {"M11B3"}},
  };
  for (const auto& c : cases) {
    NcPathClear(f);
    k = NcKomatsuKit();
    NcProgramText t(f.NcGyou);
    EXPECT_EQ(Hand(t, c.blocks), c.stored) << c.name;
    EXPECT_TRUE(k.NcBlockG.empty() && k.NcBlockX.empty() && k.NcBlockMatsubi.empty()) << c.name;
  }
}

TEST_F(KomatsuKit, TheLinesHandedOverAreRememberedAsHandedOver) {
  NcProgramText t(f.NcGyou);
  for (long long i = 0; i <= 7; ++i) t.Set(i, "(header)");
  Hand(t, {kRapid, {"G01", "12.500", "3.000", "", "", "", "G01X12.500Y3.000"}});
  EXPECT_EQ(k.NcSaigoGyou, "G01X12.500Y3.000");
  EXPECT_EQ(k.NcMaeGyou, "G00X0.000Y0.000G40");
  EXPECT_EQ(k.NcSaigoGyouBangou, 9);
  EXPECT_EQ(k.NcMaeG, "G01");
  EXPECT_EQ(k.NcMaeX, "12.500");

  NcGyouTsuikaSub(t, k, "G41");
  EXPECT_EQ(f.NcGyou[10], "G41");
  EXPECT_EQ(k.NcSaigoGyou, "G41");
  EXPECT_EQ(k.NcMaeGyou, "G01X12.500Y3.000");
  EXPECT_EQ(k.NcSaigoGyouBangou, 10);
  EXPECT_EQ(k.NcMaeG, "G01") << "the verbatim append does not touch the block memory";
}

TEST_F(KomatsuKit, AFullProgramTakesNoLineAndRemembersNone) {
  NcProgramText t(f.NcGyou);
  for (long long i = 0; i <= f.NcGyou.Upper(); ++i) t.Set(i, "G01");
  Hand(t, {kRapid});
  EXPECT_EQ(k.NcSaigoGyou, "");
  EXPECT_EQ(k.NcSaigoGyouBangou, 0);
  EXPECT_EQ(k.NcMaeG, "G00") << "the block memory follows the block all the same";
  EXPECT_TRUE(t.Dropped());
  EXPECT_EQ(f.NcGyou[f.NcGyou.Upper()], "G01");
}

TEST_F(KomatsuKit, AFieldThatIsNoNumberWithAPointIsTheBlockWritersError) {
  const Block bad[] = {{"G01", "12", "3.000", "", "", "", "G01X12Y3.000"},
                       {"G02", "1.000", "2.000", "abc", "", "", "G02X1.000Y2.000IabcJ"}};
  for (const Block& b : bad) {
    NcPathClear(f);
    k = NcKomatsuKit();
    NcProgramText t(f.NcGyou);
    k.NcBlockG = b.g;
    k.NcBlockX = b.x;
    k.NcBlockY = b.y;
    k.NcBlockI = b.i;
    try {
      ncinputK(t, k, b.line);
      ADD_FAILURE() << b.line << " was written";
    } catch (const NcTaggedError& e) {
      EXPECT_EQ(e.tag, "ncinputK  ") << b.line;
    }
    EXPECT_EQ(t.Length(), 0) << b.line;
    EXPECT_EQ(k.NcSaigoGyou, "") << b.line;
  }
}

TEST(KomatsuDecimals, TrailingZerosGoFromThreeDecimalsOnly) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"000", ""},   {"050", "05"}, {"500", "5"}, {"250", "25"}, {"100", "1"},
               {"123", "123"}, {"102", "102"}, {"5", "5"},  {"1234", "1234"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(NcZeroKesu(c.in), c.out) << c.in;
}

// The geometry's texts: A, Q and the centre offset.
struct Lead {
  std::string ax, ay, qx, qy, i, j;
};
Lead Texts(const NcKomatsuKit& k) {
  return {k.NcAproachX, k.NcAproachY, k.NcAproachQX, k.NcAproachQY, k.NcAproachI, k.NcAproachJ};
}
void ExpectLead(const NcKomatsuKit& k, const Lead& want, const std::string& what) {
  const Lead got = Texts(k);
  EXPECT_EQ(got.ax, want.ax) << what;
  EXPECT_EQ(got.ay, want.ay) << what;
  EXPECT_EQ(got.i, want.i) << what;
  EXPECT_EQ(got.j, want.j) << what;
  if (!want.qx.empty()) {
    EXPECT_EQ(got.qx, want.qx) << what;
    EXPECT_EQ(got.qy, want.qy) << what;
  }
}

TEST(KomatsuLeads, TheWorkedLeadInsAndLeadOuts) {
  const struct {
    const char* name;
    std::uint8_t code;
    float x1, y1, x2, y2, l;
    int which;  // 1, 2, 3 NcAproach1..3, 4 GaikeiEnd
    Lead want;
  } cases[] = {
      {"inner lead-in", 4, 0, 0, 10, 0, 10, 1, {"4.615", "-2.949", "", "", "1.885", "2.949"}},
      {"inner lead-in, clockwise machine", 8, 0, 0, 10, 0, 10, 1,
       {"4.615", "-2.949", "", "", "1.885", "2.949"}},
      {"outer lead-in, code 4", 4, 0, 0, 10, 0, 10, 2,
       {"4.615", "2.949", "", "", "1.885", "-2.949"}},
      {"outer lead-in, code 8", 8, 0, 0, 10, 0, 10, 2,
       {"4.615", "-2.949", "", "", "1.885", "2.949"}},
      {"outer lead-in, code 3", 3, 0, 0, 10, 0, 10, 2,
       {"4.615", "2.949", "", "", "1.885", "-2.949"}},
      {"outer lead-in, code 7", 7, 0, 0, 10, 0, 10, 2,
       {"4.615", "-2.949", "", "", "1.885", "2.949"}},
      {"inner lead-out", 4, 0, 0, 10, 0, 10, 3,
       {"5.692", "2.359", "2.000", "0.000", "-2.800", "0.000"}},
      {"inner lead-out, clockwise machine", 8, 0, 0, 10, 0, 10, 3,
       {"5.692", "2.359", "2.000", "0.000", "-2.800", "0.000"}},
      {"outer closing arc, code 4", 4, 0, 0, 10, 0, 10, 4,
       {"4.000", "-6.000", "", "", "-6.000", "0.000"}},
      {"outer closing arc, code 8", 8, 0, 0, 10, 0, 10, 4,
       {"4.000", "6.000", "", "", "-6.000", "0.000"}},
      // The frame turns with the lead-in: up the y axis, away from the origin.
      {"inner lead-in turned a quarter", 4, 5, 5, 5, 15, 10, 1,
       {"7.949", "9.615", "", "", "-2.949", "1.885"}},
      {"outer closing arc turned a half", 4, 10, 0, 0, 0, 10, 4,
       {"6.000", "6.000", "", "", "6.000", "0.000"}},
      {"no lead-in length", 4, 3, 4, 3, 4, 0, 1, {"3.000", "4.000", "", "", "0.000", "0.000"}},
  };
  for (const auto& c : cases) {
    NcKomatsuKit k;
    k.NcAproachQX = "kept";
    switch (c.which) {
      case 1: NcAproach1(k, c.x1, c.y1, c.x2, c.y2, c.l); break;
      case 2: NcAproach2(k, c.code, c.x1, c.y1, c.x2, c.y2, c.l); break;
      case 3: NcAproach3(k, c.x1, c.y1, c.x2, c.y2, c.l); break;
      default: GaikeiEnd(k, c.code, c.x1, c.y1, c.x2, c.y2, c.l); break;
    }
    ExpectLead(k, c.want, c.name);
    if (c.which != 3) {
      EXPECT_EQ(k.NcAproachQX, "kept") << c.name << ": Q is only the lead-out's";
    }
  }
}

// The arcs as geometry: each starts or ends on its circle and meets its neighbours tangent.
TEST(KomatsuLeads, TheArcsTouchTheLeadInAndMeetTheContourAtRightAngles) {
  const double l = 7.5;
  for (double turn : {0.0, 0.7, 2.5, -1.9}) {
    const float x1 = 12, y1 = -4;
    const auto x2 = static_cast<float>(x1 + l * std::cos(turn));
    const auto y2 = static_cast<float>(y1 + l * std::sin(turn));
    const double ux = std::cos(turn), uy = std::sin(turn);  // along the lead-in
    for (int which : {1, 2, 3}) {
      NcKomatsuKit k;
      if (which == 1) NcAproach1(k, x1, y1, x2, y2, static_cast<float>(l));
      else if (which == 2) NcAproach2(k, 4, x1, y1, x2, y2, static_cast<float>(l));
      else NcAproach3(k, x1, y1, x2, y2, static_cast<float>(l));
      const double ax = std::stod(k.NcAproachX), ay = std::stod(k.NcAproachY);
      // The centre: offset from A for the lead-ins, from P2 for the lead-out.
      const double cx = (which == 3 ? x2 : ax) + std::stod(k.NcAproachI);
      const double cy = (which == 3 ? y2 : ay) + std::stod(k.NcAproachJ);
      const std::string at = "turn " + std::to_string(turn) + " kind " + std::to_string(which);
      const double ra = std::hypot(ax - cx, ay - cy), re = std::hypot(x2 - cx, y2 - cy);
      EXPECT_NEAR(ra, re, 0.002) << at;
      // At P2 the radius runs along the lead-in: the arc crosses it at right angles.
      EXPECT_NEAR(std::fabs((x2 - cx) * uy - (y2 - cy) * ux), 0, 0.002) << at;
      // The straight part touches the circle at A.
      const double px = which == 3 ? std::stod(k.NcAproachQX) : x1;
      const double py = which == 3 ? std::stod(k.NcAproachQY) : y1;
      const double dot = (ax - px) * (ax - cx) + (ay - py) * (ay - cy);
      EXPECT_NEAR(dot / (std::hypot(ax - px, ay - py) * ra), 0, 1e-3) << at;
    }
  }
}

TEST(KomatsuLeads, AClosingArcThatCannotBeWrittenIsItsOwnError) {
  NcKomatsuKit k;
  k.NcAproachX = "old";
  try {
    GaikeiEnd(k, 4, 0, 0, 1e14F, 0, 1e14F);
    ADD_FAILURE() << "written";
  } catch (const NcTaggedError& e) {
    EXPECT_EQ(e.tag, "GaikeiEnd  ");
    EXPECT_EQ(e.number, kErrOverflow);
  }
  EXPECT_EQ(k.NcAproachX, "old");
}

class KomatsuLength : public NcProgramHarness {};

TEST_F(KomatsuLength, AContourIsMeasuredFromItsLeadInToTheNextRapidMove) {
  const double full = 6.28318530717958;
  const struct {
    const char* name;
    std::vector<Step> path;
    int start;
    float length;
  } cases[] = {
      {"a rectangle 100 x 50",
       {RapidTo(-3, 0), CutTo(0, 0, 1), CutTo(100, 0), CutTo(100, 50), CutTo(0, 50), CutTo(0, 0),
        RapidTo(-10, -10), CutTo(-20, -10)},
       3, 300},
      {"a full circle counter-clockwise",
       {RapidTo(47, 0), CutTo(50, 0, 4), ArcTo(50, 0, 50, 0, full)}, 3, 314.159265F},
      {"a full circle clockwise",
       {RapidTo(47, 0), CutTo(50, 0, 4), ArcTo(50, 0, 50, 0, -full)}, 3, 314.159265F},
      {"from a rapid move", {RapidTo(0, 0), CutTo(10, 0, 1), RapidTo(5, 5)}, 3, 0},
      {"nothing is counted before an element that opens a contour",
       {RapidTo(0, 0), CutTo(10, 0), CutTo(20, 0)}, 2, 0},
      {"past the end", {RapidTo(0, 0), CutTo(10, 0, 1)}, 3, 0},
  };
  for (const auto& c : cases) {
    Lay(c.path);
    EXPECT_FLOAT_EQ(NcLoopNagasa(f, c.start), c.length) << c.name;
  }
}

TEST_F(KomatsuLength, AStartAngleJustShortOfAFullTurnBecomesZero) {
  Lay({RapidTo(47, 0), CutTo(50, 0, 4), ArcTo(50, 0, 50, 6.2831849, 1), RapidTo(0, 0),
       CutTo(50, 0, 4), ArcTo(50, 0, 50, 6.28318530717958, 1)});
  NcLoopNagasa(f, 3);
  EXPECT_EQ(f.NcKaishiKaku[3], 0);
  NcLoopNagasa(f, 6);
  EXPECT_EQ(f.NcKaishiKaku[6], 6.28318530717958);
}

TEST_F(KomatsuLength, HoleSizesOfOneDiameterShareTheFirst) {
  Lay(std::vector<Step>(6, RapidTo(0, 0)));  // the line types of the sizes live in the path
  HoleSize(1, 10, 3);
  HoleSize(2, 12, 3);
  HoleSize(3, 12, 3);
  HoleSize(4, 16, 3);
  HoleSize(5, 12.0000001, 3);
  const int want[] = {0, 1, 2, 2, 4, 5};
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(NcAnaDouituBangou(f, k), want[k]) << k;
}

}  // namespace
}  // namespace vn::test::komatsu_kit_test
