// The elbow list and the flange and valve list of the piping palette: what each choice writes
// into the fitting selection and the part dimensions, and the choices they refuse.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::elbow_flange_lists_test {
namespace {

using Value = std::optional<float>;

class FittingLists : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {}; }
  void TearDown() override { SteelSection = {}; }

  // A palette as loaded, with nothing chosen.
  FormHaikan& Fresh() {
    HaikanPaletteClose(f);
    s.ui.messages.clear();
    SteelSection = {};
    f.HaikanHikae2 = 0;
    return HaikanPalette(f);
  }
  std::string Message() const {
    return s.ui.messages.empty() ? std::string() : s.ui.messages.back().prompt;
  }
  static void ExpectValue(const char* what, float actual, Value expected) {
    if (expected) {
      EXPECT_NEAR(actual, *expected, 1e-4) << what;
    }
  }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
};

TEST_F(FittingLists, TheElbowsWriteTheirTablesOrRefuseTheSize) {
  constexpr const char* kOut = "規格外です。再度パイプ径を選択してください。";
  struct Case {
    const char* name;
    int standard;  // -1 none, 0 IHI, 1 その他, 2 FCMB
    bool socket;   // 差込 clicked; else the screwed ends of the loaded palette
    int main;      // size index, -1 none
    int branch;    // size index, -1 none
    int entry;
    const char* message;  // empty: accepted
    int code;
    const char* caption;  // what the refusing list shows afterwards, or null
    Value angle, a, r, t1, t2, t, hikae2, branch_od;
  };
  const Value _;
  const Case cases[] = {
      {"FCMB with socket ends", 2, true, 8, -1, 1, "FCMBに差し込みはありません。", 0},
      {"FCMB with screwed ends", 2, false, 8, -1, 1, "", 2, nullptr, 90, 60.5f, 76.2f, 76.2f,
       76.2f},
      {"no main size", -1, false, -1, -1, 1, "パイプ径を選んでからエルボを選べ", 0, "エルボ等"},
      {"L45 at 100A", -1, false, 12, -1, 0, "", 2, nullptr, 45, 114.3f, 152.4f, 63.12408f,
       63.12408f},
      {"L free angle at 15A", -1, false, 3, -1, 2, "", 2, nullptr, 180, 21.7f, 38.1f, 38.1f, 0},
      {"L45 at 10A", -1, false, 2, -1, 0, kOut, 0, "エルボ等"},
      {"S90 at 20A", -1, false, 4, -1, 4, kOut, 0, "エルボ等"},
      {"S90 at 1200A", -1, false, 35, -1, 4, kOut, 0, "エルボ等"},
      {"S45 at 1150A", -1, false, 34, -1, 3, "", 2, nullptr, 45, 1168.4f, 1219.2f},
      {"L neck at 350A", -1, false, 18, -1, 6, kOut, 0, "エルボ等"},
      {"S neck at 40A", -1, false, 7, -1, 7, "", 2, nullptr, 90, 48.6f, 54.1f, 54.1f, 54.1f},
      {"Sch80 90 at 50A IHI", 0, false, 8, -1, 8, "", 2, nullptr, 90, 76, 60, 60, 44},
      {"Sch80 90 at 50A その他", 1, false, 8, -1, 8, "", 2, nullptr, 90, 76, 60.1f, 60.1f, 44.1f},
      {"Sch80 90 at 50A no standard", -1, false, 8, -1, 8, "", 2, nullptr, 90, 76, 57, 57, 41},
      {"Sch160 90 at 15A", -1, false, 3, -1, 9, "", 2, nullptr, 90, 39, 33.1f, 33.1f, 24.9f},
      {"Sch80 45 at 25A socket", -1, true, 5, -1, 10, "", 2, nullptr, 45, 47, 70.01209f, 29, 13},
      {"Sch160 45 at 100A", -1, false, 12, -1, 11, "", 2, nullptr, 45, 0, 191.4469f, 79.3f, 53.8f},
      {"Sch80 90 at 90A", 0, false, 11, -1, 8, kOut, 0, "エルボ等"},
      {"Sch160 90 at 90A", 0, false, 11, -1, 9, kOut, 0, "エルボ等"},
      {"Sch80 45 at 90A", 0, false, 11, -1, 10, kOut, 0, "エルボ等"},
      {"Sch160 45 at 90A", 0, false, 11, -1, 11, kOut, 0, "エルボ等"},
      {"Sch80 90 at 125A", 0, false, 13, -1, 8, kOut, 0, "エルボ等"},
      {"socket free angle at 25A", 0, false, 5, -1, 14, "", 2, nullptr, 180, 47, 38, 38, 10.5f},
      {"female-male at 150A", -1, false, 14, -1, 13, "", 45, nullptr, 90, _, _, 132, 141.4f, 170,
       103.4f, 165.2f},
      {"female-male at 200A", -1, false, 15, -1, 13, kOut, 0, "その他配管継手"},
      {"reducing, equal sizes", -1, false, 5, 5, 12, kOut, 0, "その他配管継手"},
      {"reducing, no branch", -1, false, 5, -1, 12, "枝管呼径が選択されていません。", 0,
       "その他配管継手"},
      {"reducing FCMB 50A to 25A", 2, false, 8, 5, 12, "", 44, nullptr, 90, _, _, 44, 40.5f, 51,
       28},
      {"reducing FCMB 15A to 8A", 2, false, 3, 1, 12, "", 44, nullptr, 90, _, _, 24, 18, 24, 15.8f},
      {"reducing 50A to 20A, two sizes down too many", -1, false, 8, 4, 12, kOut, 0,
       "その他配管継手"},
      {"reducing IHI 100A to 90A", 0, false, 12, 11, 12, "", 44, nullptr, 90, _, _, 0, -23, 0},
      {"reducing IHI 100A to 80A", 0, false, 12, 10, 12, kOut, 0, "その他配管継手"},
      {"reducing その他 100A to 65A", 1, false, 12, 9, 12, kOut, 0, "その他配管継手"},
      {"reducing at 125A", 2, false, 13, 12, 12, kOut, 0, "その他配管継手"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormHaikan& w = Fresh();
    // A take-off left by an earlier choice must not survive into this one.
    SteelSection.ZaiT1 = SteelSection.ZaiT2 = SteelSection.ZaiT = -999;
    if (c.standard >= 0) w.ComboKikaku->SetListIndex(c.standard);
    if (c.socket) w.OptSasi->Press();
    if (c.main >= 0) w.ComboPipe1->SetListIndex(c.main);
    if (c.branch >= 0) w.ComboPipe2->SetListIndex(c.branch);
    w.ComboElbo->SetListIndex(c.entry);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(f.HaikanBuhinNo, c.code);
    if (c.caption != nullptr) {
      ComboBox* list = std::string(c.caption) == "その他配管継手" ? w.ComboSonota : w.ComboElbo;
      EXPECT_EQ(list->ListIndex(), -1);
      EXPECT_EQ(list->Text(), c.caption);
    }
    if (*c.message != '\0') continue;
    EXPECT_EQ(w.ComboElbo->ListIndex(), c.entry);
    ExpectValue("angle", f.HaikanKakudo, c.angle);
    ExpectValue("ZaiA", SteelSection.ZaiA, c.a);
    ExpectValue("ZaiR", SteelSection.ZaiR, c.r);
    ExpectValue("ZaiT1", SteelSection.ZaiT1, c.t1);
    ExpectValue("ZaiT2", SteelSection.ZaiT2, c.t2);
    ExpectValue("ZaiT", SteelSection.ZaiT, c.t);
    ExpectValue("HaikanHikae2", f.HaikanHikae2, c.hikae2);
    ExpectValue("HaikanEdaKei", f.HaikanEdaKei, c.branch_od);
    EXPECT_NE(f.HaikanMei.find(w.ComboElbo->Text()), std::string::npos) << f.HaikanMei;
  }
}

// A socket elbow chosen after a welded one takes its own centre-to-end length.
TEST_F(FittingLists, ASocketElbowAfterAWeldedOneKeepsNoneOfItsTakeOff) {
  FormHaikan& w = Fresh();
  w.ComboKikaku->SetListIndex(0);
  w.ComboPipe1->SetListIndex(8);
  w.ComboElbo->SetListIndex(1);  // L90, radius 76.2
  ASSERT_FLOAT_EQ(SteelSection.ZaiT1, 76.2f);
  w.ComboElbo->SetListIndex(8);
  EXPECT_FLOAT_EQ(SteelSection.ZaiT1, 60);
  w.ComboElbo->SetListIndex(1);
  w.ComboElbo->SetListIndex(10);  // 45°, a = 47 by IHI
  EXPECT_FLOAT_EQ(SteelSection.ZaiT1, 47);
}

TEST_F(FittingLists, TheFlangesAndValveEndsWriteTheirTablesOrRefuse) {
  constexpr const char* kNoSize = "規格がありません。再度母菅呼径を選択してください。";
  constexpr const char* kNoLength = "バルブ面間距離が0です";
  struct Case {
    const char* name;
    int main;
    int pressure;  // -1 none
    int valve;     // -1 none
    const char* face_to_face;
    int entry;
    const char* message;
    int code;  // -1: the code of the choice before stays
    Value a, t1, t, t2;
  };
  const Case cases[] = {
      {"flange 10K 100A", 12, 1, -1, "0", 0, "", 18, 210, 18, 13, 6.5f},
      {"flange 5K 10A", 2, 0, -1, "0", 0, "", 17, 75, 9, 4, 6.5f},
      {"flange 5K 8A", 1, 0, -1, "0", 0, kNoSize, 0},
      // The flanges of the catalogue's table (the Japanese flange standard): 200A by class,
      // the 1200A flanges of 5K and 10K, 16K 600A with its thickness; no 950A flange.
      {"flange 5K 200A", 15, 0, -1, "0", 0, "", 17, 320, 20, 15, 6.5f},
      {"flange 10K 200A", 15, 1, -1, "0", 0, "", 18, 330, 22, 17, 6.5f},
      {"flange 16K 200A", 15, 2, -1, "0", 0, "", 19, 350, 26, 21, 6.5f},
      {"flange 5K 1200A", 35, 0, -1, "0", 0, "", 17, 1420, 34, 29, 6.5f},
      {"flange 10K 1200A", 35, 1, -1, "0", 0, "", 18, 1465, 44, 39, 6.5f},
      {"flange 10K 950A", 30, 1, -1, "0", 0, kNoSize, 0},
      {"flange 40K 10A", 2, 5, -1, "0", 0, kNoSize, 0},
      {"flange 16K 600A", 23, 2, -1, "0", 0, "", 19, 845, 46, 41, 6.5f},
      {"flange 16K 650A", 24, 2, -1, "0", 0, kNoSize, 0},
      {"flange 30K 400A", 19, 4, -1, "0", 0, "", 21, 630, 60, 55, 6.5f},
      {"flange 30K 450A", 20, 4, -1, "0", 0, kNoSize, 0},
      {"flange 63K 15A", 3, 6, -1, "0", 0, "", 23, 120, 23, 18, 6.5f},
      {"flanged valve 16K 50A", 8, 2, -1, "100", 1, "", 26, 155, 69, 16, 58},
      {"flanged valve, face-to-face 0", 8, 2, -1, "0", 1, kNoLength, 0},
      {"flanged valve, face-to-face not a number", 8, 2, -1, "abc", 1, kNoLength, 0},
      {"flanged valve 40K 450A", 20, 5, -1, "100", 1, kNoSize, 0},
      {"socket-weld valve 25A", 5, 1, -1, "80", 2, "", 31, 46, 40, 16, 24},
      {"socket-weld valve, empty face-to-face", 5, 1, -1, "", 2, kNoLength, 0},
      {"screwed valve 15A", 3, 1, -1, "60", 3, "", 32, 32, 30, 13, 21.8f},
      {"screwed valve 90A", 11, 1, -1, "80", 3, "規格外です。再度パイプ径を選択してください。", 0},
      {"screwed valve 125A", 13, 1, -1, "80", 3, "規格外です。再度パイプ径を選択してください。", 0},
      {"no class", 12, -1, -1, "0", 0, "圧力？が選択されていません。", 0},
      {"no class, globe valve", 12, -1, 0, "0", 0, "圧力？が選択されていません。", 0},
      {"no class, check valve", 12, -1, 4, "0", 0, "", -1},
      {"no main size", -1, 1, -1, "0", 0, "母呼径が選択されていません。", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormHaikan& w = Fresh();
    if (c.main >= 0) w.ComboPipe1->SetListIndex(c.main);
    if (c.pressure >= 0) w.ComboKg->SetListIndex(c.pressure);
    if (c.valve >= 0) w.ComboBalbSyurui->SetListIndex(c.valve);
    s.ui.messages.clear();
    w.TextF->SetText("5");
    w.TextPakkn->SetText("3");
    w.TextMenkan->SetText(c.face_to_face);
    f.HaikanBuhinNo = 7;  // an earlier choice
    f.HaikanKakudo = 90;
    w.ComboF->SetListIndex(c.entry);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(f.HaikanBuhinNo, c.code < 0 ? 7 : c.code);
    if (*c.message != '\0') {
      if (c.main >= 0 && c.pressure >= 0) {
        EXPECT_EQ(w.ComboF->ListIndex(), -1);
        EXPECT_EQ(w.ComboF->Text(), "フランジ・弁継手");
      }
      continue;
    }
    EXPECT_EQ(f.HaikanKakudo, 0);
    ExpectValue("ZaiA", SteelSection.ZaiA, c.a);
    ExpectValue("ZaiT1", SteelSection.ZaiT1, c.t1);
    ExpectValue("ZaiT", SteelSection.ZaiT, c.t);
    ExpectValue("ZaiT2", SteelSection.ZaiT2, c.t2);
    if (c.entry == 2) {
      EXPECT_TRUE(w.OptSasi->Value());
      EXPECT_EQ(w.KomiFukasa[5], "16");  // the socket A table
    }
    if (c.entry == 3) {
      EXPECT_TRUE(w.OptNeji->Value());
    }
  }
}

}  // namespace
}  // namespace vn::test::elbow_flange_lists_test
