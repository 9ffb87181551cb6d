// The palette's list of other fittings: the code and dimensions each choice writes, the checks
// that refuse a choice, and what a refused choice leaves behind.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::other_fittings_test {
namespace {

using Value = std::optional<float>;

constexpr const char* kOut = "規格外です。再度パイプ径を選択してください。";
constexpr const char* kNoSquare = "規格がありません。再度母菅呼径を選択してください。";
constexpr const char* kNoBranch = "枝管呼径が選択されていません。";
constexpr const char* kWrongBranch = "枝管径が間違っています。";
constexpr float kEarlier = -999;  // what an earlier choice left in every dimension

// List entries by caption order.
enum Entry {
  kReducer = 0, kTee = 1, kStubEnd = 2, kTee80 = 3, kTee160 = 4, kCross80 = 5, kCross160 = 6,
  kUnion80 = 7, kUnion160 = 8, kCoupling = 9, kHalfCoupling = 10, kSocket = 11,
  kHexNipple = 12, kReducingNipple = 13, kBushing = 14, kInsert = 15, kSquare21 = 16,
  kSquare28 = 17, kLength = 19, kHalfLength = 20, kPlateCap = 21, kCap = 22, kLFlange = 23,
  kWrm80 = 24, kWrc80 = 26, kWrc160 = 27, kReducingSocket = 28,
};

// Size indices.
enum Size {
  k6A = 0, k10A = 2, k15A = 3, k20A = 4, k25A = 5, k32A = 6, k40A = 7, k50A = 8, k65A = 9,
  k80A = 10, k90A = 11, k100A = 12, k125A = 13, k150A = 14, k200A = 15, k400A = 19,
  k600A = 23, k700A = 25, k1000A = 31, k1200A = 35,
};

struct Case {
  const char* name;
  int standard;  // -1 none, 0 IHI, 1 その他, 2 FCMB
  int main;      // size index, -1 none
  int branch;    // size index, -1 none
  int entry;
  const char* message;  // empty: accepted
  int code;
  Value a, b, t1, t2, t, r, hex;
  const char* length = "";  // the face-to-face box
  bool socket = false;      // 差込 pressed; else the screwed ends of the loaded palette
};

class OtherFittings : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {}; }
  void TearDown() override { SteelSection = {}; }

  FormHaikan& Fresh() {
    HaikanPaletteClose(f);
    s.ui.messages.clear();
    SteelSection = {};
    return HaikanPalette(f);
  }
  std::string Message() const {
    return s.ui.messages.empty() ? std::string() : s.ui.messages.back().prompt;
  }
  static void Near(const char* what, float actual, Value expected) {
    if (expected) {
      EXPECT_NEAR(actual, *expected, 1e-3) << what;
    }
  }

  // Chooses the case's entry after an earlier choice left code 7, angle 90 and kEarlier in
  // every dimension.
  FormHaikan& Run(const Case& c) {
    FormHaikan& w = Fresh();
    if (c.standard >= 0) w.ComboKikaku->SetListIndex(c.standard);
    if (c.socket) w.OptSasi->Press();
    if (c.main >= 0) w.ComboPipe1->SetListIndex(c.main);
    if (c.branch >= 0) w.ComboPipe2->SetListIndex(c.branch);
    w.TextMenkan->SetText(c.length);
    s.ui.messages.clear();
    SteelSection = {kEarlier, kEarlier, kEarlier, kEarlier, kEarlier, kEarlier, kEarlier};
    w.HaikanHosun = kEarlier;
    f.HaikanBuhinNo = 7;
    f.HaikanKakudo = 90;
    w.ComboSonota->SetListIndex(c.entry);
    return w;
  }

  void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    FormHaikan& w = Run(c);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(f.HaikanBuhinNo, c.code);
    EXPECT_EQ(f.HaikanKakudo, 0);
    const SteelSectionRecord& z = SteelSection;
    if (*c.message != '\0') {
      // A refusal changes no dimension.
      for (float v : {z.ZaiA, z.ZaiB, z.ZaiT1, z.ZaiR, z.ZaiT2, z.ZaiT})
        EXPECT_EQ(v, kEarlier);
      EXPECT_EQ(w.HaikanHosun, kEarlier);
      return;
    }
    EXPECT_EQ(w.ComboSonota->ListIndex(), c.entry);
    Near("ZaiA", z.ZaiA, c.a);
    Near("ZaiB", z.ZaiB, c.b);
    Near("ZaiT1", z.ZaiT1, c.t1);
    Near("ZaiT2", z.ZaiT2, c.t2);
    Near("ZaiT", z.ZaiT, c.t);
    Near("ZaiR", z.ZaiR, c.r);
    Near("HaikanHosun", w.HaikanHosun, c.hex);
    EXPECT_NE(f.HaikanMei.find(w.ComboSonota->Text()), std::string::npos) << f.HaikanMei;
  }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
};

const Value _;

TEST_F(OtherFittings, TheOneSizeEntriesWriteTheirTablesOrRefuseTheSize) {
  // Screwed depths: 8.2 at 15A, 10.5 at 25A, 16 at 50A, 17.5 at 65A, 23 at 90A, 25.5 at 100A,
  // 28.6 at 125A.
  const Case cases[] = {
      {"stub end at 600A", -1, k600A, -1, kStubEnd, "", 5, 609.6f, 690, 75, 75, 6.5f},
      {"stub end at 10A", -1, k10A, -1, kStubEnd, kOut, 0},
      {"stub end at 650A", -1, k600A + 1, -1, kStubEnd, kOut, 0},
      {"tee Sch80 at 100A, IHI", 0, k100A, -1, kTee80, "", 6, 138, _, 102.7f, 77.2f},
      {"tee Sch80 at 50A, その他", 1, k50A, -1, kTee80, "", 6, 76, _, 60.1f, 44.1f},
      {"tee Sch80 at 90A", 0, k90A, -1, kTee80, kOut, 0},
      {"tee Sch80 at 125A", 0, k125A, -1, kTee80, kOut, 0},
      {"cross Sch80 at 6A, no standard", -1, k6A, -1, kCross80, "", 7, 23, _, 17, 13},
      {"cross Sch160 at 50A", -1, k50A, -1, kCross160, "", 7, 84, _, 66.3f, 50.3f},
      {"tee Sch160 at 100A", 1, k100A, -1, kTee160, "", 6, 152, _, 113.7f, 88.2f},
      {"union Sch80 at 50A, no standard", -1, k50A, -1, kUnion80, "", 8, 75, 104, 35.5f, 19.5f},
      {"union Sch80 at 65A, IHI", 0, k65A, -1, kUnion80, "", 8, 93, 124, 52.5f, 35},
      {"union Sch80 at 100A, その他", 1, k100A, -1, kUnion80, "", 8, 135, 180, 65, 39.5f},
      {"union Sch160 at 15A", 0, k15A, -1, kUnion160, "", 8, 38, 54, 28.5f, 20.3f},
      {"coupling at 50A", -1, k50A, -1, kCoupling, "", 9, 76, _, 31.55f, 9.55f},
      {"half coupling at 25A", -1, k25A, -1, kHalfCoupling, "", 10, 46, _, 45, 34.5f},
      {"screwed socket at 90A, IHI", 0, k90A, -1, kSocket, "", 11, 109, 109, 38.5f, 15.5f, 9},
      {"screwed socket at 125A, IHI", 0, k125A, -1, kSocket,
       "100Aまで規格です。再度パイプ径を選択してください。", 0},
      {"screwed socket at 125A, no standard", -1, k125A, -1, kSocket,
       "100Aまで規格です。再度パイプ径を選択してください。", 0},
      {"screwed socket at 125A, FCMB", 2, k125A, -1, kSocket, "", 11, 164, 150, 47.5f, 18.9f, 9},
      {"screwed socket at 200A, FCMB", 2, k200A, -1, kSocket,
       "150Aまで規格です。再度パイプ径を選択してください。", 0},
      {"hexagon nipple at 25A, no standard", -1, k25A, -1, kHexNipple, "", 12, 27.6f, 35, 26,
       15.5f, 5.5f},
      {"hexagon nipple at 90A", -1, k90A, -1, kHexNipple, kOut, 0},
      {"square flange 28 MPa at 50A", -1, k50A, -1, kSquare28, "", 15, 139, _, 60, 40},
      {"square flange 21 MPa at 10A", -1, k10A, -1, kSquare21, kNoSquare, 0},
      {"square flange 21 MPa at 90A", -1, k90A, -1, kSquare21, kNoSquare, 0},
      {"L-shaped flange at 50A", -1, k50A, -1, kLFlange, "", 39, 85, _, 150, 55},
      {"given length at 50A", -1, k50A, -1, kLength, "", 35, 72.6f, _, 50, 34, _, _, _, "100"},
      {"given half length at 50A", -1, k50A, -1, kHalfLength, "", 36, 72.6f, _, 100, 84, _, _, _,
       "100"},
      {"given length, not a number", -1, k50A, -1, kLength, "面間距離が0です", 0, _, _, _, _, _, _,
       _, "abc"},
      {"given half length, empty box", -1, k50A, -1, kHalfLength, "面間距離が0です", 0},
      {"given length at 1200A", -1, k1200A, -1, kLength, "", 35, 1463.04f, _, 25, -13, _, _, _,
       "50"},
      {"steel-plate cap at 15A", -1, k15A, -1, kPlateCap, "", 37, 21.7f, _, 25.4f, 25.4f},
      {"steel-plate cap at 80A", -1, k80A, -1, kPlateCap, "", 37, 89.1f, _, 50.8f, 50.8f},
      {"steel-plate cap at 700A", -1, k700A, -1, kPlateCap, kOut, 0},
      {"cap at 50A, no standard", -1, k50A, -1, kCap, "", 38, 76, _, 36, 20},
      {"cap at 65A, FCMB", 2, k65A, -1, kCap, "", 38, 95, _, 42, 24.5f},
  };
  for (const Case& c : cases) Check(c);
}

// A union, flange or cap whose table holds no length is not offered: drawing it would fold the
// outline back over itself.
TEST_F(OtherFittings, AFittingWithoutLengthInItsTableIsRefused) {
  const Case cases[] = {
      {"union Sch80 at 80A, IHI", 0, k80A, -1, kUnion80, kOut, 0},
      {"union Sch80 at 100A, IHI", 0, k100A, -1, kUnion80, kOut, 0},
      {"square flange 28 MPa at 80A", -1, k80A, -1, kSquare28, kNoSquare, 0},
      {"steel-plate cap at 10A, no height", -1, k10A, -1, kPlateCap, kOut, 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(OtherFittings, TheTwoSizeEntriesFindTheirPairOrRefuseIt) {
  constexpr const char* kNoTeeBranch = "パイプ径を選んでからエルボを選べ";
  const float keep = kEarlier;
  const Case cases[] = {
      {"reducer 50A x 20A", -1, k50A, k20A, kReducer, "", 3, 27.2f, 60.5f, 38.1f, 38.1f},
      {"reducer 1200A x 1000A", -1, k1200A, k1000A, kReducer, "", 3, 1016, 1219.2f, 355.6f,
       355.6f},
      {"reducer 50A x 15A", -1, k50A, k15A, kReducer, kOut, 0},
      {"reducer 15A x 10A", -1, k15A, k10A, kReducer, kOut, 0},
      {"reducer without branch", -1, k50A, -1, kReducer, kNoBranch, 0},
      {"reducer 50A x 50A", -1, k50A, k50A, kReducer, kOut, 0},
      {"tee 50A x 50A", -1, k50A, k50A, kTee, "", 4, 60.5f, 60.5f, 63.5f, 63.5f},
      {"tee 100A x 40A", -1, k100A, k40A, kTee, "", 4, 114.3f, 48.6f, 104.8f, 85.7f},
      {"tee 600A x 400A", -1, k600A, k400A, kTee, "", 4, 609.6f, 406.4f, 431.8f, 406.4f},
      {"tee 100A x 32A", -1, k100A, k32A, kTee, kOut, 0},
      {"tee 1000A x 15A", -1, k1000A, k15A, kTee, kOut, 0},
      {"tee 50A x 65A", -1, k50A, k65A, kTee, kOut, 0},
      {"tee without branch", -1, k50A, -1, kTee, kNoTeeBranch, 0},
      {"reducing nipple 25A x 15A, IHI", 0, k25A, k15A, kReducingNipple, "", 33, 15.3f, 27.6f,
       28.15f, 17.65f, 25.85f, 43.879907f, 11},
      {"reducing nipple 25A x 15A, その他", 1, k25A, k15A, kReducingNipple, "", 33, 15.3f, 27.6f,
       26.15f, 15.65f, 23.85f, 43.879907f, 11},
      {"reducing nipple 50A x 25A, その他", 1, k50A, k25A, kReducingNipple, "", 33, _, _, 36.75f,
       20.75f, 31.25f},
      {"reducing nipple 25A x 25A", 0, k25A, k25A, kReducingNipple, kOut, 0},
      {"reducing nipple without branch, no standard", -1, k25A, -1, kReducingNipple, kNoBranch,
       0},
      {"bushing 25A x 15A, IHI", 0, k25A, k15A, kBushing, "", 34, 34, 36, 17.5f, 9.3f, _, _, 11},
      {"bushing 40A x 25A, FCMB", 2, k40A, k25A, kBushing, "", 34, 48.6f, 65, 16, 5.5f, _, _, 9},
      {"bushing 65A x 50A", 0, k65A, k50A, kBushing, kOut, 0},
      {"insert 15A x 6A", -1, k15A, k6A, kInsert, "", 13, 21.7f, 27, 13.4f, 2.4f},
      {"insert at 90A", -1, k90A, k50A, kInsert, "規格外です。再度母菅呼径を選択してください。", 0},
      {"insert 25A x 25A", -1, k25A, k25A, kInsert, kWrongBranch, 0},
      {"insert 25A x 6A", -1, k25A, k6A, kInsert, "規格外です。再度枝管呼径を選択してください。",
       0},
      {"insert without branch", -1, k25A, -1, kInsert, kNoBranch, 0},
      {"WRM insert Sch80 25A x 15A", -1, k25A, k15A, kWrm80, "", 40, 34, 38, 16, 6},
      {"WRC reducer Sch80 25A x 25A", -1, k25A, k25A, kWrc80, kWrongBranch, 0},
      {"WRC reducer Sch160 20A x 15A", -1, k20A, k15A, kWrc160, "", 43, 27.2f, 42, 17.75f, 4.75f,
       17.75f},
      {"WRC reducer Sch160 25A x 20A", -1, k25A, k20A, kWrc160, "", 43, _, 52},
      {"WRC reducer Sch160 40A x 25A", -1, k40A, k25A, kWrc160, "", 43, _, 60},
      {"WRC reducer Sch160 65A x 40A", -1, k65A, k40A, kWrc160, "", 43, _, 68},
      {"WRC reducer Sch160 at 80A", -1, k80A, k65A, kWrc160,
       "規格外です。再度母菅呼径を選択してください。", 0},
      {"reducing socket 50A x 25A", -1, k50A, k25A, kReducingSocket, "", 46, keep, keep, 31.75f,
       15.75f, 26.25f},
      {"reducing socket at 150A", -1, k150A, k125A, kReducingSocket, kOut, 0},
      {"reducing socket 25A x 25A", -1, k25A, k25A, kReducingSocket, kOut, 0},
  };
  for (const Case& c : cases) Check(c);
}

// The butt-welding tee and reducer against ASME B16.9, whose sizes JIS B 2312 follows, typed
// here in inches as the standard gives them: the tee's run C (its equal tee) and outlet M for
// each branch the palette offers, and the reducer's length H. Every offered tee also keeps its
// outlet no longer than its run, and no outlet grows as the branch gets smaller.
TEST_F(OtherFittings, TheTeesAndReducersHaveTheLengthsOfTheStandard) {
  constexpr double kInch = 25.4;
  struct TeeRow {
    int main;  // size index
    std::vector<double> inches;  // C, then M for the branch 1, 2, ... sizes smaller
  };
  // Rows from 700A up hold the equal tee alone: the standard's outlets there are not typed here.
  const TeeRow tees[] = {
      {3, {1}},
      {4, {1.125, 1.125}},
      {5, {1.5, 1.5, 1.5}},
      {6, {1.875, 1.875, 1.875, 1.875}},
      {7, {2.25, 2.25, 2.25, 2.25, 2.25}},
      {8, {2.5, 2.375, 2.25, 2, 1.75}},
      {9, {3, 2.75, 2.625, 2.5, 2.25}},
      {10, {3.375, 3.25, 3, 2.875, 2.75}},
      {11, {3.75, 3.625, 3.5, 3.25, 3.125}},
      {12, {4.125, 4, 3.875, 3.75, 3.5, 3.375}},
      {13, {4.875, 4.625, 4.5, 4.375, 4.25, 4.125}},
      {14, {5.625, 5.375, 5.125, 5, 4.875, 4.75}},
      {15, {7, 6.625, 6.375, 6.125, 6}},
      {16, {8.5, 8, 7.625, 7.5, 7.25}},
      {17, {10, 9.5, 9, 8.625, 8.5}},
      {18, {11, 10.625, 10.125, 9.75, 9.375}},
      {19, {12, 12, 11.625, 11.125, 10.75, 10.375}},
      {20, {13.5, 13, 13, 12.625, 12.125, 11.75}},
      {21, {15, 14.5, 14, 14, 13.625, 13.125, 12.75}},
      {22, {16.5, 16, 15.5, 15}},
      {23, {17, 17, 17, 16.5, 16}},
      {24, {19.5, 19, 18.75}},
      {25, {20.5}}, {26, {22}}, {27, {23.5}}, {28, {25}}, {29, {26.5}}, {30, {28}}, {31, {29.5}},
  };
  for (const TeeRow& row : tees) {
    double run = 0, outlet_before = 1e9;
    for (int step = 0;; ++step) {
      SCOPED_TRACE(testing::Message() << "tee of size " << row.main << ", branch " << step
                                      << " sizes smaller");
      Case c{"", -1, row.main, row.main - step, kTee, "", 4};
      Run(c);
      if (f.HaikanBuhinNo != 4) {
        // The palette offers a branch for each outlet the standard lists here, at least.
        EXPECT_GE(step, static_cast<int>(row.inches.size()));
        break;
      }
      const SteelSectionRecord& z = SteelSection;
      if (step == 0) run = z.ZaiT1;
      EXPECT_EQ(z.ZaiT1, run);
      EXPECT_LE(z.ZaiT2, run + 1e-3);
      EXPECT_LE(z.ZaiT2, outlet_before + 1e-3);
      outlet_before = z.ZaiT2;
      if (step < static_cast<int>(row.inches.size())) {
        EXPECT_NEAR(z.ZaiT2, row.inches[static_cast<std::size_t>(step)] * kInch, 0.06);
      }
    }
    EXPECT_NEAR(run, row.inches[0] * kInch, 0.06) << "size " << row.main;
  }

  // Reducer H by main size index, 20A (4) to 1200A (35).
  const double reducer_inches[] = {1.5, 2,  2,  2.5, 3,  3.5, 3.5, 4,  4,  5,  5.5, 6,
                                   7,   8,  13, 14,  15, 20,  20,  20, 24, 24, 24,  24,
                                   24,  24, 24, 24,  24, 24,  28,  28};
  for (int m = 4; m <= 35; ++m) {
    SCOPED_TRACE(testing::Message() << "reducer of size " << m);
    Case c{"", -1, m, m - 1, kReducer, "", 3};
    Run(c);
    ASSERT_EQ(f.HaikanBuhinNo, 3);
    EXPECT_NEAR(SteelSection.ZaiT1 + SteelSection.ZaiT2,
                reducer_inches[static_cast<std::size_t>(m - 4)] * kInch, 0.06);
  }
}

// Pairs whose tables have no value, or a 0 where a length or size is needed, are refused rather
// than read past the list or drawn with no length.
TEST_F(OtherFittings, APairWithoutValuesIsRefused) {
  const Case cases[] = {
      {"bushing 40A x 20A, FCMB (last entry 0)", 2, k40A, k20A, kBushing, kOut, 0},
      {"bushing 50A x 25A, FCMB (past the list)", 2, k50A, k25A, kBushing, kOut, 0},
      {"reducing nipple, no standard", -1, k25A, k15A, kReducingNipple, kOut, 0},
      {"reducing nipple 80A x 40A, IHI", 0, k80A, k40A, kReducingNipple, kOut, 0},
      {"reducing socket 125A x 40A", -1, k125A, k40A, kReducingSocket, kOut, 0},
      {"insert 100A x 90A", -1, k100A, k90A, kInsert, kOut, 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(OtherFittings, TheCommonChecksComeFirst) {
  {
    SCOPED_TRACE("FCMB with socket ends keeps the chosen entry");
    Case c{"", 2, k50A, -1, kTee80, "FCMBに差し込みはありません。", 0};
    c.socket = true;
    FormHaikan& w = Run(c);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(f.HaikanBuhinNo, 0);
    EXPECT_EQ(w.ComboSonota->ListIndex(), kTee80);
  }
  {
    SCOPED_TRACE("no main size shows the caption again");
    FormHaikan& w = Run({"", -1, -1, -1, kCoupling, "", 0});
    EXPECT_EQ(Message(), "母呼径が選択されていません。");
    EXPECT_EQ(f.HaikanBuhinNo, 0);
    EXPECT_EQ(w.ComboSonota->ListIndex(), -1);
    EXPECT_EQ(w.ComboSonota->Text(), "その他配管継手");
  }
  {
    SCOPED_TRACE("a refused size still names the fitting and clears the other lists");
    FormHaikan& w = Fresh();
    w.ComboPipe1->SetListIndex(k90A);
    w.ComboElbo->SetListIndex(1);
    w.ComboSonota->SetListIndex(kTee80);
    EXPECT_EQ(Message(), kOut);
    EXPECT_EQ(f.HaikanBuhinNo, 0);
    EXPECT_EQ(w.ComboSonota->Text(), "その他配管継手");
    EXPECT_EQ(w.ComboElbo->ListIndex(), -1);
    EXPECT_EQ(w.ComboElbo->Text(), "エルボ類");
    EXPECT_NE(w.LblName->Caption().find("チーズSch80"), std::string::npos)
        << w.LblName->Caption();
  }
}

}  // namespace
}  // namespace vn::test::other_fittings_test
