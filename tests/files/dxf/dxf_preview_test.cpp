// The DXF preview of the open dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "state/form1.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_preview.h"
#include "support/recording_surface.h"
#include "support/temp_home.h"

namespace vn::dxf_preview_test {
namespace {

class DxfPreview : public ::testing::Test {
 protected:
  test::TempHome home;
  test::RecordingSurface pic;
  void SetUp() override { pic.Resize(320, 240); }
  std::vector<test::SurfaceCall> drawn(const std::string& op) { return pic.CallsOf(op); }
};

TEST_F(DxfPreview, DrawsEzdxfsFileIntoTheBoxAndLeavesTheDrawingAlone) {
  const auto file = home.path() / "r12.dxf";
  const auto listing = home.path() / "r12.txt";
  ASSERT_TRUE(test::RunPeer("write12", file, listing));

  // A drawing with something in it, a view and an undo history, all to stay as they are.
  auto f = test::NewForm();
  test::ReadDxfText(*f, home.path(),
                    test::EntitiesFile({"0", "LINE", "10", "1", "20", "2", "11", "3", "21", "4",
                                        "0", "CIRCLE", "10", "0", "20", "0", "40", "5"}));
  f->GamenCX = 12;
  f->GamenHaba = 345;
  f->UnDoKazu = 3;
  f->UnDoNo = 2;
  const auto sen = f->SenSaigo, en = f->EnSaigo, moji = f->MojiKazu;
  const double x1 = f->SenX1[sen];

  PicDxfYomikomi(pic, file.string());

  // write12: two lines, a circle and an arc, a point, a text; the polyline draws nothing.
  EXPECT_EQ(drawn("LineTo").size(), 3u);  // two lines and the point
  ASSERT_EQ(drawn("AngleArc").size(), 2u);
  EXPECT_EQ(drawn("AngleArc")[0].args[4], 360);  // the circle
  EXPECT_EQ(drawn("AngleArc")[1].args[4], 170);  // the arc from 30 to 200
  ASSERT_EQ(drawn("TextOut").size(), 1u);
  EXPECT_EQ(drawn("TextOut")[0].text, "ABC");
  EXPECT_EQ(drawn("TextOut")[0].font.name, "ＭＳ ゴシック");
  // ezdxf leaves the extents unset (min above max): the default box 0..500, so the first line
  // from (0, 0) to (100, 50) starts at pixel (56, 206).
  EXPECT_EQ(drawn("LineTo")[0].args[0], 56);
  EXPECT_EQ(drawn("LineTo")[0].args[1], 206);

  EXPECT_EQ(f->SenSaigo, sen);
  EXPECT_EQ(f->EnSaigo, en);
  EXPECT_EQ(f->MojiKazu, moji);
  EXPECT_EQ(f->SenX1[sen], x1);
  EXPECT_EQ(f->GamenCX, 12);
  EXPECT_EQ(f->GamenHaba, 345);
  EXPECT_EQ(f->UnDoKazu, 3);
  EXPECT_EQ(f->UnDoNo, 2);
}

TEST_F(DxfPreview, WithoutExtentsTheDefaultBoxIsUsed) {
  PicDxfYomikomiText(
      pic, test::EntitiesFile({"0", "LINE", "10", "0", "20", "0", "11", "500", "21", "500"}));
  auto l = drawn("LineTo");
  ASSERT_EQ(l.size(), 1u);
  // 0..500 square, widened to the box's 4:3 shape and by a fifth: 800 units across 300 pixels,
  // centred at (250, 250).
  EXPECT_EQ(l[0].args, (std::vector<double>{56, 206, 244, 19}));
}

TEST_F(DxfPreview, HeaderExtentsSetTheView) {
  auto text = test::DxfFrom({"0",  "SECTION", "2",  "HEADER",  "9",  "$EXTMIN",  "10", "-10",
                             "20", "-10",     "9",  "$EXTMAX", "10", "10",       "20", "10",
                             "0",  "ENDSEC",  "0",  "SECTION", "2",  "ENTITIES", "0",  "LINE",
                             "10", "-10",     "20", "0",       "11", "10",       "21", "0",
                             "0",  "ENDSEC",  "0",  "EOF"});
  PicDxfYomikomiText(pic, text);
  auto l = drawn("LineTo");
  ASSERT_EQ(l.size(), 1u);
  // Height 20 over the box's 3:4 shape: width 26.67, times 1.2 = 32 units on 300 pixels.
  EXPECT_EQ(l[0].args[1], l[0].args[3]);
  EXPECT_NEAR(l[0].args[2] - l[0].args[0], 20 * 300 / 32.0, 1);
}

TEST_F(DxfPreview, ColoursAndLineTypes) {
  PicDxfYomikomiText(
      pic,
      test::EntitiesFile(
          {"0",  "LINE",       "6",  "DASHED", "10", "0",   "20", "0",    "11", "1", "21", "1",  //
           "0",  "LINE",       "62", "1",      "10", "0",   "20", "0",    "11", "2", "21", "2",
           "0",  "CIRCLE",     "6",  "DASHED", "62", "256", "10", "9",    "20", "9", "40", "3",  //
           "0",  "POINT",      "10", "5",      "20", "5",                                        //
           "0",  "POINT",      "62", "100",    "10", "6",   "20", "6",                           //
           "0",  "INSERT",     "2",  "B",      "10", "0",   "20", "0",                           //
           "0",  "LWPOLYLINE", "10", "0",      "20", "0",   "10", "9",    "20", "9", "0",  "TEXT",
           "10", "1",          "20", "1",      "40", "50",  "1",  "AB,CD"}));
  auto l = drawn("LineTo");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].color, 0x00FF00);  // no colour and no layer table: green, as the open gives
  EXPECT_EQ(l[0].draw_style, 2);    // a dashed line is dashed
  EXPECT_EQ(l[1].color, 0x0000FF);  // 1: red
  EXPECT_EQ(l[1].draw_style, 0);
  auto c = drawn("AngleArc");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].color, 0x00FF00);  // by layer: the layer's colour, green without a table
  EXPECT_EQ(c[0].draw_style, 0);    // a dashed circle is solid
  EXPECT_EQ(l[2].color, 0xFFFFFF);  // a point without colour: white
  EXPECT_EQ(l[3].color, 0xFF0000);  // 8..129: blue
  auto t = drawn("TextOut");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "AB");  // a comma ends the item
  EXPECT_EQ(t[0].color, 0xFFFF00);
}

// The preview shows each entity in the colour the open gives it: by its layer in the file's
// LAYER table, green (texts cyan) without one, then its own colour number. The colours are the
// standard ones of the numbers (1 red, 2 yellow, 3 green, 4 cyan, 5 blue, 7 white; 45 lies in
// the yellow band, 130 in the red of the circles); the open of the same file must agree.
TEST_F(DxfPreview, EachEntityShowsInTheColourTheOpenGivesIt) {
  struct Case {
    std::string kind, layer, colour;  // colour: the entity's group 62, empty for none
    std::int32_t want;
  };
  const std::vector<Case> cases = {
      {"LINE", "RED", "", 0x0000FF},      // its layer's colour
      {"LINE", "OFF", "", 0xFF0000},      // a layer switched off: its number negated
      {"LINE", "ODD", "", 0x00FF00},      // a layer number that names no colour: green
      {"LINE", "NOWHERE", "", 0x00FF00},  // a layer not in the table: green
      {"LINE", "", "", 0x00FF00},         // no layer named: layer 0, not in the table
      {"LINE", "RED", "4", 0xFFFF00},     // its own number over the layer's
      {"CIRCLE", "MID", "", 0x00FFFF},    // a layer number in the yellow band
      {"ARC", "OFF", "256", 0xFF0000},    // by layer on an arc: the layer's colour
      {"CIRCLE", "", "130", 0x0000FF},    //
      {"POINT", "RED", "", 0xFFFFFF},     // a point takes nothing of its layer
      {"POINT", "", "2", 0x00FFFF},       //
      {"TEXT", "MID", "", 0x00FFFF},      // a text on a layer: its colour
      {"TEXT", "NOWHERE", "", 0xFFFF00},  // a text without a layer colour: cyan
      {"TEXT", "RED", "7", 0xFFFFFF},     //
  };
  std::vector<std::string> lines = {
      "0", "SECTION", "2", "TABLES", "0",  "TABLE",   "2",  "LAYER",   "70", "4",           //
      "0", "LAYER",   "2", "RED",    "70", "0",       "62", "1",       "6",  "CONTINUOUS",  //
      "0", "LAYER",   "2", "OFF",    "70", "0",       "62", "-5",                           //
      "0", "LAYER",   "2", "ODD",    "70", "0",       "62", "9",                            //
      "0", "LAYER",   "2", "MID",    "70", "0",       "62", "45",                           //
      "0", "ENDTAB",  "0", "ENDSEC", "0",  "SECTION", "2",  "ENTITIES"};
  for (const Case& c : cases) {
    lines.insert(lines.end(), {"0", c.kind});
    if (!c.layer.empty()) lines.insert(lines.end(), {"8", c.layer});
    if (!c.colour.empty()) lines.insert(lines.end(), {"62", c.colour});
    if (c.kind == "LINE") lines.insert(lines.end(), {"10", "0", "20", "0", "11", "9", "21", "9"});
    if (c.kind == "CIRCLE" || c.kind == "ARC")
      lines.insert(lines.end(), {"10", "5", "20", "5", "40", "3", "50", "0", "51", "90"});
    if (c.kind == "POINT") lines.insert(lines.end(), {"10", "5", "20", "5"});
    if (c.kind == "TEXT") lines.insert(lines.end(), {"10", "1", "20", "1", "40", "40", "1", "T"});
  }
  lines.insert(lines.end(), {"0", "ENDSEC", "0", "EOF"});
  const std::string file = test::DxfFrom(lines);

  PicDxfYomikomiText(pic, file);
  auto f = test::NewForm();
  test::ReadDxfText(*f, home.path(), file);

  // The preview draws lines and points with LineTo, circles and arcs with AngleArc, texts with
  // TextOut, in the file's order; the open keeps each kind in its own table in that order.
  const auto strokes = drawn("LineTo"), arcs = drawn("AngleArc"), texts = drawn("TextOut");
  std::size_t stroke = 0, arc = 0, text = 0;
  long line = 0, circle = 0, point = 0, moji = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " on '" + c.layer + "' colour '" + c.colour + "'");
    std::int32_t shown = -1, opened = -1;
    if (c.kind == "LINE" || c.kind == "POINT") {
      if (stroke < strokes.size()) shown = strokes[stroke++].color;
      opened = c.kind == "LINE" ? f->SenIro[++line] : f->TenIro[++point];
    } else if (c.kind == "TEXT") {
      if (text < texts.size()) shown = texts[text++].color;
      opened = f->JMojiTable[++moji].Iro;
    } else {
      if (arc < arcs.size()) shown = arcs[arc++].color;
      opened = f->EnIro[++circle];
    }
    EXPECT_EQ(shown, c.want);
    EXPECT_EQ(opened, c.want);
  }
}

TEST_F(DxfPreview, OnlyAnArcTakesItsAngles) {
  PicDxfYomikomiText(pic,
                     test::EntitiesFile({"0",  "CIRCLE", "10", "0",   "20", "0",   "40", "5",
                                         "50", "30",     "51", "200", "0",  "ARC", "10", "0",
                                         "20", "0",      "40", "5",   "50", "30",  "51", "200"}));
  auto c = drawn("AngleArc");
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].args[4], 360);  // the circle is whole
  EXPECT_EQ(c[1].args[3], 30);   // the arc from 30 to 200
  EXPECT_EQ(c[1].args[4], 170);
}

TEST_F(DxfPreview, AZeroItemInTheHeaderBeforeTheExtentsKeepsTheDefaultBox) {
  PicDxfYomikomiText(
      pic, test::DxfFrom({"0",  "SECTION",  "2",  "HEADER", "9",  "$ANGDIR", "70", "0",
                          "9",  "$EXTMIN",  "10", "-10",    "20", "-10",     "9",  "$EXTMAX",
                          "10", "10",       "20", "10",     "0",  "ENDSEC",  "0",  "SECTION",
                          "2",  "ENTITIES", "0",  "LINE",   "10", "0",       "20", "0",
                          "11", "500",      "21", "500",    "0",  "ENDSEC"}));
  auto l = drawn("LineTo");
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].args, (std::vector<double>{56, 206, 244, 19}));
}

TEST_F(DxfPreview, TextsAreDecodedByTheFilesRelease) {
  const auto file = home.path() / "r2007.dxf";
  ASSERT_TRUE(test::RunPeer("write2007", file, home.path() / "r2007.txt"));
  PicDxfYomikomi(pic, file.string());
  auto t = drawn("TextOut");
  ASSERT_GE(t.size(), 1u);
  EXPECT_EQ(t[0].text, "寸法φ50 ①");
}

// A 2 GB file (sparse: its bytes after the first entities are zeros) is looked at only up to
// the preview's bound: the entities at its start are drawn, and the box says it shows a part.
TEST_F(DxfPreview, AHugeFileIsShownFromItsStartUpToABoundWithANote) {
  const auto file = home.path() / "huge.dxf";
  test::WriteBytes(file,
                   test::DxfFrom({"0",  "SECTION", "2",  "ENTITIES", "0",  "LINE", "10", "0",
                                  "20", "0",       "11", "100",      "21", "50",   "0",  "CIRCLE",
                                  "10", "250",     "20", "250",      "40", "20"}));
  std::filesystem::resize_file(file, 2ull << 30);
  PicDxfYomikomi(pic, file.string());
  EXPECT_EQ(drawn("LineTo").size(), 1u);
  EXPECT_EQ(drawn("AngleArc").size(), 1u);
  const auto notes = drawn("TextOut");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].text, kDxfPreviewIchibu);

  // A file within the bound is shown whole, without the note.
  pic.ClearCalls();
  test::WriteBytes(file,
                   test::EntitiesFile({"0", "LINE", "10", "0", "20", "0", "11", "1", "21", "1"}));
  PicDxfYomikomi(pic, file.string());
  EXPECT_EQ(drawn("LineTo").size(), 1u);
  EXPECT_TRUE(drawn("TextOut").empty());
}

// A text's angle may be any number the file writes: the preview turns the text within one
// turn (remainders worked out exactly, by whole multiples of 360); a value that is no finite
// number reads as 0.
TEST_F(DxfPreview, TextsAtAnyAngleAreTurnedWithinOneTurn) {
  const struct {
    const char* angle;
    int escapement;
  } cases[] = {{"3e8", 1200},  {"-1e15", -2800}, {"1e20", 2800}, {"2147483647", 1270},
               {"nan", 0},     {"inf", 0},       {"-inf", 0},    {"1e999", 0},
               {"45", 450}};
  std::vector<std::string> items;
  for (const auto& c : cases) {
    for (const char* item : {"0", "TEXT", "10", "0", "20", "0", "40", "100", "1", "A", "50"})
      items.emplace_back(item);
    items.emplace_back(c.angle);
  }
  PicDxfYomikomiText(pic, test::EntitiesFile(items));
  const auto t = drawn("TextOut");
  ASSERT_EQ(t.size(), std::size(cases));
  for (std::size_t i = 0; i < t.size(); ++i)
    EXPECT_EQ(t[i].font.escapement, cases[i].escapement) << cases[i].angle;
}

// A text far taller than the box (a font of millions of pixels, or of a height beyond any
// pixel count) is not drawn; one a few boxes tall is.
TEST_F(DxfPreview, ATextFarTallerThanTheBoxIsNotDrawn) {
  std::vector<std::string> items;
  for (const char* height : {"1e300", "1e6", "2000", "100"})
    for (const char* item : {"0", "TEXT", "10", "0", "20", "0", "40", height, "1", "A"})
      items.emplace_back(item);
  PicDxfYomikomiText(pic, test::EntitiesFile(items));
  const auto t = drawn("TextOut");
  ASSERT_EQ(t.size(), 2u);
  // The default box, 800 units across 300 pixels: 2000 units are 750 pixels, 100 are 37.5.
  EXPECT_EQ(t[0].font.height, 750);
  EXPECT_EQ(t[1].font.height, 38);
}

TEST_F(DxfPreview, MissingOrGarbageFileDrawsNothing) {
  PicDxfYomikomi(pic, (home.path() / "none.dxf").string());
  PicDxfYomikomiText(pic, std::string("\x01\x02garbage,,\"unclosed", 20));
  PicDxfYomikomiText(pic, test::DxfFrom({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "10"}));
  EXPECT_TRUE(drawn("TextOut").empty());
  EXPECT_TRUE(drawn("AngleArc").empty());
}

}  // namespace
}  // namespace vn::dxf_preview_test
