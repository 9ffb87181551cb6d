// The reader's rules: the stores, the colour and line-type rules, the texts and the polylines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "state/form1.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "interaction/command_reset.h"
#include "support/temp_home.h"

namespace vn::dxf_reader_rules_test {
namespace {

class DxfRules : public ::testing::Test {
 protected:
  test::TempHome home;
  std::unique_ptr<Form1> f = test::NewForm();
  void read(const std::vector<std::string>& entity_lines) {
    test::ReadDxfText(*f, home.path(), test::EntitiesFile(entity_lines));
  }
  void read_file(const std::string& text) { test::ReadDxfText(*f, home.path(), text); }
  void line(double x1, double y1, double x2, double y2) {
    f->PenX1 = x1, f->PenY1 = y1, f->PenX2 = x2, f->PenY2 = y2;
    DxfSenStock(*f);
  }
  void arc(double a1, double a2) {
    f->PenCX = 0, f->PenCY = 0, f->PenR = 1, f->PenKaishiKaku = a1, f->PenShuuryouKaku = a2;
    DxfEnStock(*f);
  }
};

TEST_F(DxfRules, LineStoreOrdersTheEndsAndRefusesZeroLength) {
  line(10, 0, 9.5, 5);
  ASSERT_EQ(f->SenSaigo, 1);
  EXPECT_EQ(f->SenX1[1], 9.5);
  EXPECT_EQ(f->SenY1[1], 5);
  EXPECT_EQ(f->SenX2[1], 10);
  EXPECT_EQ(f->PenX1, 10);  // the caller's pen coordinates come back
  line(3, 1, 3, 7);
  EXPECT_EQ(f->SenY1[2], 7);
  EXPECT_EQ(f->SenKakudoArr[2], 270);
  EXPECT_EQ(f->SenSeppenArr[2], 3);
  EXPECT_EQ(f->SenJoutai[2], kJoutaiPlain);
  line(1, 1, 1, 1);
  EXPECT_EQ(f->SenSaigo, 2);
  line(0, 0, 2000000, 0);
  EXPECT_EQ(f->SenX2[3], 2000000);
}

TEST_F(DxfRules, ArcStoreBringsAnglesIntoRange) {
  arc(10, 370);
  EXPECT_EQ(f->EnKaishiKaku[1], 0);
  EXPECT_EQ(f->EnShuuryouKaku[1], 360);
  arc(-90, 0);
  EXPECT_EQ(f->EnKaishiKaku[2], 270);
  EXPECT_EQ(f->EnShuuryouKaku[2], 360);
  arc(45, 45.000001);
  EXPECT_EQ(f->EnSaigo, 2);
  f->PenCX = 1500000, f->PenR = 1;
  DxfCircleStock(*f);
  EXPECT_EQ(f->EnSaigo, 2);  // beyond the range: nothing is kept
  f->PenCX = 0, f->PenR = 0;
  DxfCircleStock(*f);
  EXPECT_EQ(f->EnSaigo, 2);
  f->PenCX = 0, f->PenR = 1e300, f->PenKaishiKaku = 0, f->PenShuuryouKaku = 1e300;
  DxfEnStock(*f);
  EXPECT_EQ(f->EnSaigo, 2);
}

// An angle is brought into range by the whole turns of its value rounded to whole degrees
// (halves to the even one): the cases at the edges of a turn, within two turns and beyond,
// worked out by hand from that rule.
TEST_F(DxfRules, ArcAnglesAtTheEdgesOfAWholeTurn) {
  struct Case {
    double a1, a2, stored_a1, stored_a2;
  };
  const Case cases[] = {
      {359.25, 400, 359.25, 40},     // 359 degrees is no turn; 400 is one
      {359.5, 719.25, 359.5, 359.25},  // 359.5 rounds to 360: a turn off, then back into range
      {-359.25, 10, 0.75, 10},       // -359 is no turn: negative, so a turn is added
      {-359.5, 10, 0.5, 10},         // -359.5 rounds to -360: a turn back
      {100, 719.5, 100, 359.5},      // 719.5 rounds to 720: two turns off, then one back
      {100, 719.25, 100, 359.25},    // 719 is one turn
      {200.5, 560.25, 200.5, 200.25},
      {-0.25, 90, 359.75, 90},       // rounds to zero: a negative angle taken round once
      {10, 1090, 0, 360},            // three turns off: the ends meet, a full circle
      {0.5, 360.5, 0, 360},          // 360.5 rounds to 360 (even): the ends meet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a1 << " -> " << c.a2);
    const std::int32_t before = f->EnSaigo;
    arc(c.a1, c.a2);
    ASSERT_EQ(f->EnSaigo, before + 1);
    EXPECT_EQ(f->EnKaishiKaku[f->EnSaigo], c.stored_a1);
    EXPECT_EQ(f->EnShuuryouKaku[f->EnSaigo], c.stored_a2);
  }
}

TEST_F(DxfRules, EntityColoursAndLayers) {
  read_file(test::DxfFrom(
      {"0",  "SECTION",  "2",  "TABLES",  "0",  "TABLE",      "2",  "LAYER",   "70", "1",
       "0",  "LAYER",    "2",  "WHITE",   "62", "7",          "6",  "HIDDEN2", "0",  "LAYER",
       "2",  "PURPLE",   "62", "200",     "6",  "CONTINUOUS", "0",  "LAYER",   "2",  "ODD",
       "62", "9",        "6",  "DASHDOT", "0",  "ENDTAB",     "0",  "ENDSEC",  "0",  "SECTION",
       "2",  "ENTITIES", "0",  "LINE",    "8",  "WHITE",      "10", "0",       "20", "0",
       "11", "1",        "21", "0",       "0",  "LINE",       "8",  "PURPLE",  "62", "150",
       "10", "0",        "20", "1",       "11", "1",          "21", "1",       "0",  "LINE",
       "8",  "ODD",      "62", "256",     "10", "0",          "20", "2",       "11", "1",
       "21", "2",        "0",  "LINE",    "8",  "NONE",       "62", "130",     "6",  "CENTER",
       "10", "0",        "20", "3",       "11", "1",          "21", "3",       "0",  "CIRCLE",
       "8",  "PURPLE",   "62", "256",     "10", "0",          "20", "0",       "40", "1",
       "0",  "CIRCLE",   "8",  "ODD",     "62", "40",         "10", "0",       "20", "0",
       "40", "2",        "0",  "ARC",     "8",  "WHITE",      "62", "130",     "10", "0",
       "20", "0",        "40", "3",       "50", "0",          "51", "90",      "0",  "POINT",
       "8",  "0",        "10", "1",       "20", "1",          "0",  "POINT",   "8",  "0",
       "62", "3",        "10", "2",       "20", "1",          "0",  "TEXT",    "8",  "0",
       "62", "9",        "10", "0",       "20", "0",          "40", "1",       "1",  "a",
       "0",  "TEXT",     "8",  "PURPLE",  "10", "0",          "20", "0",       "40", "1",
       "1",  "b",        "0",  "ENDSEC",  "0",  "EOF"}));
  EXPECT_EQ(f->LayerKazu, 3);  // every entry, whatever the count says
  ASSERT_EQ(f->SenSaigo, 4);
  EXPECT_EQ(f->SenIro[1], 0xFFFFFF);
  EXPECT_EQ(f->SenSenshu[1], 1);  // HIDDEN2 begins with HIDDEN
  EXPECT_EQ(f->SenIro[2], 0xFF8855);
  EXPECT_EQ(f->SenSenshu[2], 0);
  EXPECT_EQ(f->SenIro[3], 0xFF);  // 256 reads as red
  EXPECT_EQ(f->SenSenshu[3], 3);  // DASHDOT
  EXPECT_EQ(f->SenIro[4], 0xFF);
  EXPECT_EQ(f->SenSenshu[4], 3);
  ASSERT_EQ(f->EnSaigo, 3);
  EXPECT_EQ(f->EnIro[1], 0xFF00FF);  // 256 keeps the layer colour
  EXPECT_EQ(f->EnIro[2], 0xFF0000);  // 8..129 blue
  EXPECT_EQ(f->EnIro[3], 0xFF);
  ASSERT_EQ(f->TenSaigo, 2);
  EXPECT_EQ(f->TenIro[1], 0xFFFFFF);
  EXPECT_EQ(f->TenIro[2], 0xFF00);
  ASSERT_EQ(f->MojiKazu, 2);
  EXPECT_EQ(f->JMojiTable[1].Iro, 0xFFFF00);
  EXPECT_EQ(f->JMojiTable[2].Iro, 0xFF00FF);
}

// Colour 7 is the colour that stands out from the canvas: white on the black canvas, black on
// the white one, whether it comes from the entity or from its layer, and so is a point's own
// white and a text's. What was read keeps its place through the command reset, which erases
// lines and circles of the background colour.
TEST_F(DxfRules, ColourSevenIsTheForegroundOfTheCanvasAndSurvivesTheReset) {
  const std::string file = test::DxfFrom(
      {"0",      "SECTION", "2",  "TABLES", "0",  "TABLE",    "2",  "LAYER",  "70", "1",
       "0",      "LAYER",   "2",  "FORE",   "62", "7",        "0",  "ENDTAB", "0",  "ENDSEC",
       "0",      "SECTION", "2",  "ENTITIES",
       "0",      "LINE",    "8",  "0",      "62", "7",        "10", "0",      "20", "0",
       "11",     "10",      "21", "0",
       "0",      "LINE",    "8",  "FORE",   "10", "0",        "20", "5",      "11", "10",
       "21",     "5",
       "0",      "CIRCLE",  "8",  "0",      "62", "7",        "10", "30",     "20", "0",
       "40",     "5",
       "0",      "ARC",     "8",  "FORE",   "10", "50",       "20", "0",      "40", "5",
       "50",     "0",       "51", "90",
       "0",      "POINT",   "8",  "0",      "10", "1",        "20", "2",
       "0",      "TEXT",    "8",  "0",      "62", "7",        "10", "0",      "20", "-20",
       "40",     "3",       "1",  "SEVEN",
       "0",      "ENDSEC",  "0",  "EOF"});
  for (const std::int32_t canvas : {0x000000, 0xFFFFFF}) {
    SCOPED_TRACE(canvas);
    f = test::NewForm();
    f->HaikeiIro = f->HaikeiIroL = canvas;
    const std::int32_t fore = canvas == 0 ? 0xFFFFFF : 0x000000;
    read_file(file);
    ASSERT_EQ(f->SenSaigo, 2);
    ASSERT_EQ(f->EnSaigo, 2);
    ASSERT_EQ(f->TenSaigo, 1);
    ASSERT_EQ(f->MojiKazu, 1);
    for (std::int32_t i = 1; i <= 2; ++i) {
      EXPECT_EQ(f->SenIro[i], fore) << "line " << i;
      EXPECT_EQ(f->EnIro[i], fore) << "circle " << i;
    }
    EXPECT_EQ(f->TenIro[1], fore);
    EXPECT_EQ(f->JMojiTable[1].Iro, fore);
    HaikeiSenEnKesu(*f);
    for (std::int32_t i = 1; i <= 2; ++i) {
      EXPECT_EQ(f->SenJoutai[i], kJoutaiPlain) << "line " << i;
      EXPECT_EQ(f->EnJoutai[i], kJoutaiPlain) << "circle " << i;
    }
  }
}

TEST_F(DxfRules, TextsArePlacedByTheirTopLeftCorner) {
  read({"0",  "TEXT", "8",    "0",  "10",   "10", "20", "20", "40",      "5",    "1",
        "A",  "41",   "0.05", "0",  "TEXT", "8",  "0",  "10", "10",      "20",   "20",
        "40", "5",    "50",   "90", "1",    "B",  "41", "4",  "0",       "TEXT", "8",
        "0",  "10",   "0",    "20", "0",    "40", "1",  "1",  "\x81\x9b"});
  ASSERT_EQ(f->MojiKazu, 3);
  EXPECT_EQ(f->JMojiTable[1].X, 10);
  EXPECT_EQ(f->JMojiTable[1].Y, 25);
  EXPECT_EQ(f->JMojiTable[1].HabaHi, 1.0);
  EXPECT_EQ(f->JMojiTable[1].Font, "ＭＳ ゴシック");
  EXPECT_NEAR(f->JMojiTable[2].X, 5, 1e-12);
  EXPECT_NEAR(f->JMojiTable[2].Y, 20, 1e-12);
  EXPECT_EQ(f->JMojiTable[2].Kakudo, 90);
  EXPECT_EQ(f->JMojiTable[2].HabaHi, 4);
  EXPECT_EQ(f->JMojiTable[3].Text, "○");
  EXPECT_EQ(f->JMojiTable[3].Font, "@HG正楷書体-PRO");
}

// The sign codes of DXF texts are the signs: in texts, in multi-line texts and in the texts of
// blocks; other codes stay as they are.
TEST_F(DxfRules, SignCodesBecomeTheSigns) {
  const struct {
    const char* raw;
    const char* shown;
  } cases[] = {{"%%c50", "φ50"},          {"%%C50 %%D", "φ50 °"},  {"45%%d", "45°"},
               {"20%%p0.1", "20±0.1"},     {"%%P%%p", "±±"},        {"%%u100%%", "%%u100%%"},
               {"50%", "50%"},             {"%%", "%%"},            {"%%%c", "%c"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    f = test::NewForm();
    read({"0", "TEXT", "8", "0", "10", "0", "20", "0", "40", "5", "1", c.raw,
          "0", "MTEXT", "8", "0", "10", "0", "20", "0", "40", "5", "1", c.raw});
    ASSERT_EQ(f->MojiKazu, 2);
    EXPECT_EQ(f->JMojiTable[1].Text, c.shown);
    EXPECT_EQ(f->JMojiTable[2].Text, c.shown);
  }
}

TEST_F(DxfRules, MTextCodes) {
  read({"0",  "MTEXT",
        "8",  "0",
        "10", "0",
        "20", "100",
        "40", "10",
        "1",  "{\\fArial|b0|i0;\\C1;word}",
        "0",  "MTEXT",
        "8",  "0",
        "10", "0",
        "20", "100",
        "40", "10",
        "1",  "one\\Ptwo",
        "0",  "MTEXT",
        "8",  "0",
        "10", "0",
        "20", "100",
        "40", "10",
        "1",  "\\H2x;big",
        "0",  "MTEXT",
        "8",  "0",
        "10", "0",
        "20", "100",
        "40", "10",
        "1",  "\\H3.5;set",
        "0",  "MTEXT",
        "8",  "0",
        "10", "0",
        "20", "100",
        "40", "10",
        "1",  "\\Q15;slant",
        "0",  "MTEXT",
        "8",  "0",
        "10", "0",
        "20", "0",
        "40", "1",
        "11", "-1",
        "21", "0",
        "1",  "left",
        "0",  "MTEXT",
        "8",  "0",
        "10", "0",
        "20", "0",
        "40", "1",
        "11", "0",
        "21", "-1",
        "1",  "down",
        "0",  "MTEXT",
        "8",  "0",
        "10", "0",
        "20", "0",
        "40", "1",
        "3",  "long ",
        "1",  "tail",
        "0",  "MTEXT",
        "8",  "0",
        "10", "0",
        "20", "0",
        "40", "1",
        "1",  "{\\fSIMPLEX;shape}"});
  ASSERT_EQ(f->MojiKazu, 10);
  EXPECT_EQ(f->JMojiTable[1].Text, "word");
  EXPECT_EQ(f->JMojiTable[1].Iro, 0xFF);
  EXPECT_EQ(f->JMojiTable[1].Font, "Arial");
  EXPECT_EQ(f->JMojiTable[1].Y, 100);
  EXPECT_EQ(f->JMojiTable[2].Text, "one");
  EXPECT_EQ(f->JMojiTable[2].Y, 90);
  EXPECT_EQ(f->JMojiTable[3].Text, "two");
  EXPECT_EQ(f->JMojiTable[3].Y, 80);
  EXPECT_EQ(f->JMojiTable[4].Takasa, 20);
  EXPECT_EQ(f->JMojiTable[4].Text, "big");
  EXPECT_EQ(f->JMojiTable[5].Takasa, 3.5);
  EXPECT_EQ(f->JMojiTable[6].Text, "slant");
  EXPECT_EQ(f->JMojiTable[7].Kakudo, 0);
  EXPECT_EQ(f->JMojiTable[8].Kakudo, 90);
  EXPECT_EQ(f->JMojiTable[9].Text, "long tail");  // the leading pieces are kept
  // A shape font named without options is taken whole instead of dropping the text.
  EXPECT_EQ(f->JMojiTable[10].Text, "shape");
  EXPECT_EQ(f->JMojiTable[10].Font, "SIMPLEX");
}

TEST_F(DxfRules, PolylineBulgesBecomeArcs) {
  read({"0",  "LWPOLYLINE", "8",  "0",  "90",         "2",  "70", "0",  "10",         "0",  "20",
        "0",  "42",         "1",  "10", "10",         "20", "0",  "0",  "LWPOLYLINE", "8",  "0",
        "90", "2",          "70", "0",  "10",         "0",  "20", "0",  "42",         "-1", "10",
        "10", "20",         "0",  "0",  "LWPOLYLINE", "8",  "0",  "90", "2",          "70", "128",
        "10", "0",          "20", "0",  "42",         "3",  "10", "10", "20",         "0"});
  ASSERT_EQ(f->EnSaigo, 3);
  EXPECT_EQ(f->SenSaigo, 0);
  // Bulge 1: the half circle about the chord's middle, counter-clockwise from (0,0): below.
  EXPECT_NEAR(f->EnCX[1], 5, 1e-9);
  EXPECT_NEAR(f->EnCY[1], 0, 1e-9);
  EXPECT_NEAR(f->EnR[1], 5, 1e-9);
  EXPECT_NEAR(f->EnKaishiKaku[1], 180, 1e-9);
  EXPECT_NEAR(f->EnShuuryouKaku[1], 360, 1e-9);
  // Bulge -1: the other half.
  EXPECT_NEAR(f->EnKaishiKaku[2], 0, 1e-9);
  EXPECT_NEAR(f->EnShuuryouKaku[2], 180, 1e-9);
  // Bulge 3: about 286 degrees, ending at the next vertex.
  double sweep = f->EnShuuryouKaku[3] - f->EnKaishiKaku[3];
  if (sweep < 0) sweep += 360;
  EXPECT_NEAR(sweep, 4 * std::atan(3.0) * 180 / 3.14159265358979, 1e-6);
  EXPECT_NEAR(f->EnEX[3], 10, 1e-6);
  EXPECT_NEAR(f->EnEY[3], 0, 1e-6);
  EXPECT_EQ(f->EnIro[3], 0x55AAFF);
}

// Linetype generation (128) and a 3D polyline lying in one plane change nothing of the outline
// and are read as any polyline; a polygon mesh is not read and is named in the report.
TEST_F(DxfRules, PolylinesOpenClosedFlat3DLinetypeGenerationAndNotRead) {
  auto poly = [](const std::string& flags) {
    return std::vector<std::string>{
        "0",  "POLYLINE", "8",  "0", "66", "1",      "70", flags, "0",  "VERTEX", "8",  "0",
        "10", "0",        "20", "0", "0",  "VERTEX", "8",  "0",   "10", "5",      "20", "0",
        "0",  "VERTEX",   "8",  "0", "10", "5",      "20", "5",   "0",  "SEQEND", "8",  "0"};
  };
  std::vector<std::string> all;
  for (const char* fl : {"0", "1", "8", "128", "16"}) {
    auto p = poly(fl);
    all.insert(all.end(), p.begin(), p.end());
  }
  all.insert(all.end(), {"0", "LINE", "8", "0", "10", "0", "20", "9", "11", "1", "21", "9"});
  read(all);
  // open, closed, 3D in one plane, linetype generation, the mesh nothing, then the LINE
  ASSERT_EQ(f->SenSaigo, 2 + 3 + 2 + 2 + 1);
  EXPECT_EQ(f->SenIro[1], 0x55AAFF);
  EXPECT_EQ(f->SenY1[10], 9);
  EXPECT_EQ(f->DxfYomikomiHoukoku, "読み込めない図形: POLYLINE(メッシュ) 1");
}

TEST_F(DxfRules, DimensionsInsertsAndLeaders) {
  read({"0",  "DIMENSION", "8",  "0",      "2",  "*D3", "10", "1",      "20", "2",
        "11", "3",         "21", "4",      "13", "5",   "23", "6",      "14", "7",
        "24", "8",         "50", "30",     "70", "160", "42", " 12.5 ", "0",  "DIMENSION",
        "8",  "0",         "2",  "MYDIM",  "70", "32",  "0",  "INSERT", "8",  "0",
        "2",  "BOLT",      "10", "5",      "20", "6",   "41", "2",      "42", "3",
        "50", "45",        "0",  "INSERT", "8",  "0",   "2",  "FAR",    "10", "2000000",
        "20", "0",         "0",  "LEADER", "8",  "0",   "10", "0",      "20", "0",
        "10", "5",         "20", "5",      "10", "9",   "20", "5"});
  ASSERT_EQ(f->DxfSunpouKazu, 1);
  const DxfSunpouRecord& d = f->DxfSunpouTable[1];
  EXPECT_EQ(d.block, "*D3");
  EXPECT_EQ(d.type, 160);
  EXPECT_EQ(d.angle, 30);
  EXPECT_EQ(d.p11x, 3);
  EXPECT_EQ(d.p14y, 8);
  EXPECT_EQ(d.text, "12.5");
  ASSERT_EQ(f->InsertKazu, 1);
  EXPECT_EQ(f->InsertMei[1], "BOLT");
  EXPECT_EQ(f->InsertX[1], 5);
  EXPECT_EQ(f->InsertYBai[1], 3);
  EXPECT_EQ(f->InsertKaku[1], 45);
  ASSERT_EQ(f->SenSaigo, 2);
  EXPECT_EQ(f->SenIro[1], 0xFF8855);
}

TEST_F(DxfRules, EachPointGroupOfADimensionGoesToItsOwnPoint) {
  read({"0",  "DIMENSION", "8",  "0",  "2",  "*D1", "10", "1",  "20", "2", "11", "3",
        "21", "4",         "13", "5",  "23", "6",   "14", "7",  "24", "8", "15", "9",
        "25", "10",        "16", "11", "26", "12",  "50", "13", "70", "1"});
  ASSERT_EQ(f->DxfSunpouKazu, 1);
  const DxfSunpouRecord& d = f->DxfSunpouTable[1];
  const double got[] = {d.p10x, d.p10y, d.p11x, d.p11y, d.p13x, d.p13y, d.p14x,
                        d.p14y, d.p15x, d.p15y, d.p16x, d.p16y, d.angle};
  for (int k = 0; k < 13; ++k) EXPECT_EQ(got[k], k + 1) << k;
  EXPECT_EQ(d.type, 1);
}

TEST_F(DxfRules, SectionsInAnyOrderAndWithoutEof) {
  // The entities come first and their code page after them: the texts still decode by it.
  read_file(
      test::DxfFrom({"0",  "SECTION",   "2",  "ENTITIES", "0",  "TEXT",   "8",  "0",
                     "10", "0",         "20", "0",        "40", "1",      "1",  "caf\xe9",
                     "0",  "ENDSEC",    "0",  "SECTION",  "2",  "HEADER", "9",  "$DWGCODEPAGE",
                     "3",  "ANSI_1252", "9",  "$EXTMAX",  "10", "120",    "20", "80",
                     "0",  "ENDSEC",    "0",  "EOF"}));
  ASSERT_EQ(f->MojiKazu, 1);
  EXPECT_EQ(f->JMojiTable[1].Text, "café");
  EXPECT_EQ(f->HaniXmax, 120);
  EXPECT_EQ(f->HaniYmax, 80);
  // Without EOF the entities are read all the same; a header value "0" ends nothing.
  auto g = test::NewForm();
  test::ReadDxfText(
      *g, home.path(),
      test::DxfFrom({"0",  "SECTION", "2",  "HEADER",   "9",  "$AUPREC", "70", "0",
                     "9",  "$EXTMAX", "10", "7",        "20", "8",       "0",  "ENDSEC",
                     "0",  "SECTION", "2",  "ENTITIES", "0",  "POINT",   "8",  "0",
                     "10", "1",       "20", "2",        "0",  "ENDSEC"}));
  EXPECT_EQ(g->TenSaigo, 1);
  EXPECT_EQ(g->HaniXmax, 7);
  EXPECT_EQ(g->DxfYomikomiHoukoku, "");
  // Reading the same file twice appends twice.
  test::ReadDxfText(*g, home.path(), test::EntitiesFile({"0", "POINT", "8", "0", "10", "1"}));
  test::ReadDxfText(*g, home.path(), test::EntitiesFile({"0", "POINT", "8", "0", "10", "1"}));
  EXPECT_EQ(g->TenSaigo, 3);
}

}  // namespace
}  // namespace vn::dxf_reader_rules_test
