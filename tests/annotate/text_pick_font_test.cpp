// Picking a text in its own turned frame, the colour number of a text, the font the rotated
// text output makes from a style number, the output of a rotated text on the canvas, and the
// stroke font table.
#include <gtest/gtest.h>

#include <string>

#include "annotate/text_font.h"
#include "annotate/text_pick.h"
#include "state/form1.h"
#include "model/primitives.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "support/recording_surface.h"

namespace vn::text_pick_font_test {
namespace {

struct Picking {
  Picking() {
    f.Textx = &x;
    f.Texty = &y;
    f.Textx2 = &x2;
    f.Texty2 = &y2;
    f.TextMoji = &moji;
    f.Lblfont = &font;
    f.Lbly2 = &lbly2;
  }
  ~Picking() {
    f.Textx = f.Texty = f.Textx2 = f.Texty2 = f.TextMoji = nullptr;
    f.Lblfont = f.Lbly2 = nullptr;
  }
  std::int32_t Text(const std::string& t, double angle, double height, std::int16_t state = 1) {
    ++f.JMojiKazu;
    redim_texts(f, f.JMojiKazu);
    f.MojiKazu = f.JMojiKazu;
    JMojiRecord& r = f.JMojiTable[f.JMojiKazu];
    r = JMojiRecord{};
    r.Text = t;
    r.Kakudo = angle;
    r.Takasa = height;
    r.HabaHi = 1;
    r.Joutai = state;
    r.Font = "ＭＳ 明朝";
    r.Iro = 255;
    return f.JMojiKazu;
  }
  Form1 f;
  TextBox x{"Textx"}, y{"Texty"}, x2{"Textx2"}, y2{"Texty2"}, moji{"TextMoji"};
  Label font{"Lblfont"}, lbly2{"Lbly2"};
};

TEST(TextPick, TheClickIsTestedInTheTextsOwnFrame) {
  struct Case {
    const char* name;
    std::string text;
    double angle;
    std::int16_t state;
    double cx, cy;
    bool hit;
  } cases[] = {
      {"inside, below the origin", "ABCD", 0, 1, 5, -5, true},
      {"above the origin", "ABCD", 0, 1, 5, 5, false},
      {"beyond the length 20", "ABCD", 0, 1, 25, -5, false},
      {"turned a quarter", "ABCD", 90, 1, 5, 5, true},
      {"two full-width letters are 20 long", "ああ", 0, 1, 19, -5, true},
      {"a grouped text", "ABCD", 0, 12, 5, -5, true},
      {"a selected text", "ABCD", 0, 2, 5, -5, false},
      {"a new text", "ABCD", 0, 3, 5, -5, false},
      {"an erased text", "ABCD", 0, 0, 5, -5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picking p;
    p.f.MojiMode = MojiMode::Text;
    const std::int32_t i = p.Text(c.text, c.angle, 10, c.state);
    MojiKrick(p.f, c.cx, c.cy);
    EXPECT_EQ(p.f.MojiHenshuuNo, c.hit ? i : 0);
    EXPECT_EQ(p.moji.Text(), c.hit ? c.text : "");
  }
}

TEST(TextPick, APickedTextLoadsItsValuesForEditing) {
  Picking p;
  p.f.MojiMode = MojiMode::Text;
  p.Text("AB", 30, 2.456);
  MojiKrick(p.f, 0.933, -0.616);  // (0.5, -1) in the frame turned by 30 degrees
  EXPECT_EQ(p.x.Text(), "2.45");
  EXPECT_EQ(p.x2.Text(), "30");
  EXPECT_EQ(p.y.Text(), "1");
  EXPECT_EQ(p.y2.Text(), "1");  // red
  EXPECT_EQ(p.font.Caption(), "ＭＳ 明朝");
  EXPECT_EQ(p.f.MainFontName, "ＭＳ 明朝");
}

TEST(TextPick, AMissLeavesTheBoxesAndNothingIsPickedOutsideTheTextCommands) {
  Picking p;
  p.moji.SetText("kept");
  p.f.MojiMode = MojiMode::Text;
  p.Text("ABCD", 0, 10);
  MojiKrick(p.f, 50, -5);
  EXPECT_EQ(p.moji.Text(), "kept");
  p.f.MojiMode = MojiMode::None;
  MojiKrick(p.f, 5, -5);
  EXPECT_EQ(p.moji.Text(), "kept");
  EXPECT_EQ(p.f.MojiHenshuuNo, 0);
}

TEST(TextPick, ColourNumbersOfTheSevenColours) {
  struct Case {
    std::int32_t colour;
    const char* number;
  } cases[] = {{255, "1"},      {65535, "2"},    {65280, "3"},    {16776960, "4"},
               {16711680, "5"}, {16711935, "6"}, {16777215, "7"}, {0x808080, "x"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    Picking p;
    p.y2.SetText("x");
    p.lbly2.SetForeColor(1234);
    p.f.MojiIro = c.colour;
    MojiIroHyouji(p.f);
    EXPECT_EQ(p.y2.Text(), c.number);
    EXPECT_EQ(p.lbly2.ForeColor(), std::string(c.number) == "x" ? 1234 : c.colour);
  }
}

TEST(TextFont, TheStyleNumbersDigitsAreTheFontsFlags) {
  struct Case {
    std::int16_t style;
    int weight;
    bool italic, underline, strikeout;
  } cases[] = {{1000, 100, false, false, false},
               {1111, 100, true, true, true},
               {1120, 100, true, true, false},
               {3010, 300, false, true, false},
               {4000, 400, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    const FontSpec s = FontTurnFont("ＭＳ 明朝", 10, 20, 0, c.style);
    EXPECT_EQ(s.weight, c.weight);
    EXPECT_EQ(s.italic, c.italic);
    EXPECT_EQ(s.underline, c.underline);
    EXPECT_EQ(s.strikeout, c.strikeout);
  }
  EXPECT_EQ(FontTurnFont("a", 5, 9, 0, 1000).width, 2);  // halves to even
  EXPECT_EQ(FontTurnFont("a", 7, 9, 0, 1000).width, 4);
  EXPECT_EQ(FontTurnFont("a", 7, 9, 90, 1000).escapement, 900);
}

TEST(TextFont, ARotatedTextIsWrittenTurnedAboutItsUpperLeftCorner) {
  test::RecordingSurface canvas;
  canvas.Resize(1200, 900);
  canvas.Scale(-150, 112.5, 150, -112.5);
  FontTurnOut(&canvas, "ああ", "ＭＳ 明朝", 40, 40, 90, 1000, 255, 600, 450);
  ASSERT_FALSE(canvas.calls.empty());
  const test::SurfaceCall& c = canvas.calls.back();
  EXPECT_EQ(c.op, "TextOut");
  EXPECT_EQ(c.text, "ああ");
  EXPECT_EQ(c.font.escapement, 900);
  EXPECT_EQ(c.font.height, 40);
  EXPECT_EQ(c.font.width, 20);
  EXPECT_EQ(c.font.weight, 100);
  EXPECT_EQ(canvas.ForeColor(), 255);
}

TEST(TextFont, TheCanvasTextIsPlacedAtItsPixelOriginWithTheWidthRatio) {
  Form1 f;
  test::RecordingSurface canvas;
  canvas.Resize(1200, 900);
  canvas.Scale(-150, 112.5, 150, -112.5);
  f.picmain = &canvas;
  f.PixelHaba = 1200;
  f.GamenCX = 0;
  f.GamenCY = 0;
  f.GamenTakasa = 225;
  f.MojiX = -140;  // just inside the left edge
  f.MojiY = 100;
  f.MojiTakasa = 10;
  f.MojiHabaHi = 0.5;
  f.MojiKakudo = 45;
  f.MojiText = "AB";
  f.MojiFont = "ＭＳ 明朝";
  f.MojiIro = 65535;
  JMojiPrintSub(f, &canvas);
  ASSERT_EQ(f.MojiPrintFlag, -1);
  const test::SurfaceCall& c = canvas.calls.back();
  EXPECT_EQ(c.op, "TextOut");
  EXPECT_EQ(c.font.height, 40);
  EXPECT_EQ(c.font.width, 10);
  EXPECT_EQ(c.font.escapement, 450);
  ASSERT_GE(c.args.size(), 2u);
  EXPECT_DOUBLE_EQ(c.args[0], 40);  // 4 pixels a unit from the left edge at -150
  EXPECT_DOUBLE_EQ(c.args[1], 50);  // and from the top edge at 112.5
  f.picmain = nullptr;
}

TEST(TextFont, TheStrokeFontHasDigitsCapitalsAndAFewSigns) {
  SenMojiGlyphs t;
  SenMojiTableSet(t);
  EXPECT_EQ(t[48], t[79]);  // the digit 0 and the letter O
  EXPECT_EQ(t[44], "99");   // comma
  EXPECT_EQ(t[32], "99");
  EXPECT_EQ(t[45], "0,4,4,4,99");
  EXPECT_EQ(t[81].substr(0, 2), "5,");  // Q reaches x = 5
  int glyphs = 0;
  for (const std::string& g : t) {
    EXPECT_EQ(g.substr(g.size() - 2), "99");
    if (g != "99") ++glyphs;
  }
  EXPECT_EQ(glyphs, 42);
}

}  // namespace
}  // namespace vn::text_pick_font_test
