// Texts typed into the text box: each line a text of its own below the previous, the typed
// height, angle and colour; the encircled text; the text on a leader's shelf; the strokes of the
// strokes command; editing a picked text; and the error box of a bad colour number.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "annotate/text_entry.h"
#include "input/value_keys.h"
#include "app/command_window.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "canvas/mouse_down.h"
#include "model/stores.h"
#include "platform/controls.h"

namespace vn::text_entry_test {
namespace {

using test::CommandWindow;

struct TextCommand {
  TextCommand() {
    w.press(w.f->OptTEXT);
    f.ui = &w.ui;
  }
  void Boxes(const char* height, const char* angle, const char* x, const char* y) {
    f.Textx->SetText(height);
    f.Textx2->SetText(angle);
    f.Textx3->SetText(x);
    f.Texty3->SetText(y);
    f.MojiX = LeadingNumber(x);
    f.MojiY = LeadingNumber(y);
  }
  void Enter(const std::string& text) {
    f.TextMoji->SetText(text);
    Events::Run([&] { f.form.SetFocus(*f.TextMoji); });
    Events::Drain();
    f.form.DispatchKeyPress(kKeyReturn);
    Events::Drain();
  }
  CommandWindow w;
  Form1& f = *w.f;
};

TEST(TextEntry, EveryLineIsATextOneHeightBelowThePrevious) {
  TextCommand t;
  Form1& f = t.f;
  t.Boxes("5", "0", "10", "50");
  const int before = f.MojiKazu;
  t.Enter("A\r\n\r\nB");
  ASSERT_EQ(f.MojiKazu, before + 2);
  const JMojiRecord& a = f.JMojiTable[before + 1];
  const JMojiRecord& b = f.JMojiTable[before + 2];
  EXPECT_EQ(a.Text, "A");
  EXPECT_DOUBLE_EQ(a.X, 10);
  EXPECT_DOUBLE_EQ(a.Y, 50);
  EXPECT_DOUBLE_EQ(a.Takasa, 5);
  EXPECT_EQ(b.Text, "B");
  EXPECT_DOUBLE_EQ(b.X, 10);
  EXPECT_DOUBLE_EQ(b.Y, 40);
  EXPECT_DOUBLE_EQ(f.MojiY, 35);
  EXPECT_EQ(f.Texty3->Text(), "35");
  EXPECT_DOUBLE_EQ(f.BatuTenY[kLastTextMarkerSlot], 40);
  EXPECT_EQ(f.TextMoji->Text(), "A\r\n\r\nB");  // Enter put no line break into the box
}

TEST(TextEntry, TheTypedAngleIsKeptModuloAFullTurnWithItsSign) {
  struct Case {
    const char* typed;
    double stored;
  } cases[] = {{"400", 40}, {"-30", -30}, {"90", 90}, {"30.5", 30}, {"31.5", 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TextCommand t;
    t.Boxes("5", c.typed, "0", "0");
    t.Enter("X");
    EXPECT_DOUBLE_EQ(t.f.JMojiTable[t.f.MojiKazu].Kakudo, c.stored);
  }
}

TEST(TextEntry, FullWidthTextIsStoredWithTheTypedHeightAndColour) {
  TextCommand t;
  Form1& f = t.f;
  t.Boxes("8", "0", "-20", "30");
  f.Texty2->SetText("1");
  t.Enter("溶接部");
  const JMojiRecord& r = f.JMojiTable[f.MojiKazu];
  EXPECT_EQ(r.Text, "溶接部");
  EXPECT_EQ(r.Joutai, 3);
  EXPECT_DOUBLE_EQ(r.Takasa, 8);
  EXPECT_EQ(r.Iro, 255);
  EXPECT_EQ(MojiByteSu(r.Text), 6);
}

TEST(TextEntry, AColourNumberOutsideTheTableStopsWithTheBoxAndKeepsWhatWasPlaced) {
  TextCommand t;
  Form1& f = t.f;
  t.Boxes("5", "0", "0", "0");
  f.Texty2->SetText("9");
  const int before = f.MojiKazu;
  t.Enter("A");
  EXPECT_EQ(f.MojiKazu, before);
  ASSERT_EQ(t.w.ui.messages.size(), 1u);
  EXPECT_NE(t.w.ui.messages[0].prompt.find("TextMojiKeypress  "), std::string::npos);
}

TEST(TextEntry, APickedTextEnteredAgainReplacesTheOldOne) {
  TextCommand t;
  Form1& f = t.f;
  t.Boxes("10", "0", "0", "0");
  t.Enter("ABCD");
  const int old = f.MojiKazu;
  f.JMojiTable[old].Joutai = 1;
  float x = 5, y = -5;
  Picmain_MouseDown(f, kLeftButton, 0, x, y);
  ASSERT_EQ(f.MojiHenshuuNo, old);
  EXPECT_EQ(f.TextMoji->Text(), "ABCD");
  EXPECT_EQ(f.Textx3->Text(), "0");
  t.Enter("WXYZ");
  EXPECT_EQ(f.JMojiTable[old].Joutai, 0);
  ASSERT_EQ(f.MojiKazu, old + 1);
  EXPECT_EQ(f.JMojiTable[old + 1].Text, "WXYZ");
  EXPECT_DOUBLE_EQ(f.JMojiTable[old + 1].X, 0);
  EXPECT_DOUBLE_EQ(f.JMojiTable[old + 1].Y, 0);
  EXPECT_EQ(f.MojiHenshuuNo, 0);
}

TEST(TextEntry, EncircledTextPutsTheInnerTextInsideTheCircle) {
  struct Case {
    const char* text;
    double height, dx, dy, ratio;
  } cases[] = {
      {"5", 8, 3, -1.8, 1}, {"12", 12 / 1.8, 1.8, -2.4, 1}, {"123", 12 / 1.8, 1.8, -2.4, 2.0 / 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextCommand t;
    Form1& f = t.f;
    t.Boxes("10", "0", "20", "30");
    f.TextMoji->SetText(c.text);
    const int before = f.MojiKazu;
    MaruMojiStock(f, 0);
    ASSERT_EQ(f.MojiKazu, before + 2);
    const JMojiRecord& circle = f.JMojiTable[before + 1];
    const JMojiRecord& inner = f.JMojiTable[before + 2];
    EXPECT_EQ(circle.Text, "○");
    EXPECT_EQ(circle.Font, "@HG正楷書体-PRO");
    EXPECT_DOUBLE_EQ(circle.Takasa, 12);
    EXPECT_DOUBLE_EQ(circle.X, 20);
    EXPECT_DOUBLE_EQ(circle.Y, 30);
    EXPECT_EQ(inner.Text, c.text);
    EXPECT_EQ(inner.Font, "ＭＳ Ｐ明朝");
    EXPECT_NEAR(inner.Takasa, c.height, 1e-12);
    EXPECT_NEAR(inner.X, 20 + c.dx, 1e-12);
    EXPECT_NEAR(inner.Y, 30 + c.dy, 1e-12);
    EXPECT_NEAR(inner.HabaHi, c.ratio, 1e-12);
    EXPECT_NEAR(f.MojiY, 30 + c.dy - 12, 1e-12);  // the next origin, below the circle
    EXPECT_EQ(f.MojiFont, f.MainFontName);
  }
}

TEST(TextEntry, EncircledTextTurnsTheInnerTextWithTheAngle) {
  TextCommand t;
  Form1& f = t.f;
  t.Boxes("10", "90", "0", "0");
  f.TextMoji->SetText("5");
  MaruMojiStock(f, 90);
  const JMojiRecord& inner = f.JMojiTable[f.MojiKazu];
  EXPECT_NEAR(inner.X, 1.8, 1e-9);  // (3, -1.8) turned a quarter turn
  EXPECT_NEAR(inner.Y, 3, 1e-9);
  EXPECT_DOUBLE_EQ(inner.Kakudo, 90);
}

TEST(TextEntry, LeaderTextStandsOnAShelfTowardsTheFreeSide) {
  struct Case {
    double arrow_x;
    double shelf_end, text_x;
  } cases[] = {{100, 68, 70}, {60, 90, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow_x);
    CommandWindow w;
    Form1& f = *w.f;
    w.press(f.OptYajirushi);
    f.Textx->SetText("4");
    f.Texty->SetText("1");
    f.BatuTenX[0] = c.arrow_x;
    f.BatuTenY[0] = 0;
    f.BatuTenX[1] = 80;
    f.BatuTenY[1] = 20;
    f.TextMoji->SetText("ABC");
    const int lines = f.SenSaigo;
    int key = kKeyReturn;
    TextMoji_KeyPress(f, key);
    ASSERT_EQ(f.SenSaigo, lines + 1);
    const double x1 = f.SenX1[f.SenSaigo], x2 = f.SenX2[f.SenSaigo];
    EXPECT_DOUBLE_EQ(std::min(x1, x2), std::min(80.0, c.shelf_end));
    EXPECT_DOUBLE_EQ(std::max(x1, x2), std::max(80.0, c.shelf_end));
    EXPECT_DOUBLE_EQ(f.SenY1[f.SenSaigo], 20);
    EXPECT_EQ(f.SenIro[f.SenSaigo], 16746581);
    const JMojiRecord& r = f.JMojiTable[f.MojiKazu];
    EXPECT_EQ(r.Text, "ABC");
    EXPECT_DOUBLE_EQ(r.X, c.text_x);
    EXPECT_DOUBLE_EQ(r.Y, 24);
    EXPECT_DOUBLE_EQ(r.Kakudo, 0);
    EXPECT_EQ(r.Iro, f.IroTable[4]);
  }
}

TEST(TextEntry, F5OnAPickedTextEncirclesItOnce) {
  TextCommand t;
  Form1& f = t.f;
  t.Boxes("10", "0", "0", "0");
  t.Enter("7");
  const int old = f.MojiKazu;
  f.JMojiTable[old].Joutai = 1;
  float x = 2, y = -5;
  Picmain_MouseDown(f, kLeftButton, 0, x, y);
  ASSERT_EQ(f.MojiHenshuuNo, old);
  Events::Run([&] { f.form.SetFocus(*f.TextMoji); });
  Events::Drain();
  f.form.DispatchKeyDown(kKeyF1 + 4, 0);
  Events::Drain();
  EXPECT_EQ(f.JMojiTable[old].Joutai, 0);
  ASSERT_EQ(f.MojiKazu, old + 2);  // the circle and the digit, not twice
  EXPECT_EQ(f.JMojiTable[old + 1].Text, "○");
  EXPECT_EQ(f.JMojiTable[old + 2].Text, "7");
}

// The strokes command: Enter in the text box turns its text into strokes at the origin the
// middle click marked, and the marker goes.
TEST(TextEntry, EnterInTheStrokesCommandDrawsTheTextAsStrokesAtTheMarkedOrigin) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.OptMoji);
  w.key(kKeyControl);  // the single-stroke digits
  ASSERT_TRUE(f.MojiCtrlFlag);
  w.click(10, 20, kMiddleButton);
  ASSERT_EQ(f.BatuTenFlag[0], 1.0);
  const double x0 = f.MojiX, y0 = f.MojiY;
  f.Textx->SetText("8");
  const std::int32_t before = f.SenSaigo;
  w.type(f.TextMoji, "1");
  ASSERT_GT(f.SenSaigo, before);
  for (std::int32_t i = before + 1; i <= f.SenSaigo; ++i) {
    for (const auto& [x, y] : {std::pair{f.SenX1[i], f.SenY1[i]}, {f.SenX2[i], f.SenY2[i]}}) {
      EXPECT_GE(x, x0 - 1e-9) << i;
      EXPECT_LE(x, x0 + 8) << i;
      EXPECT_GE(y, y0 - 1e-9) << i;
      EXPECT_LE(y, y0 + 8 + 1e-9) << i;
    }
  }
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

// The strokes of a picked text, of the right click and of Enter all take one width ratio: a
// text of ratio 0.5 comes out half as wide, and Ctrl turns the stroke font on and off.
TEST(TextEntry, StrokesOfAPickedTextKeepItsWidthRatioAndCtrlTogglesTheStrokeFont) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.OptMoji);
  w.key(kKeyControl);
  EXPECT_TRUE(f.MojiCtrlFlag);
  w.key(kKeyControl);  // "再度押すと解除する"
  EXPECT_FALSE(f.MojiCtrlFlag);
  w.key(kKeyControl);
  ASSERT_TRUE(f.MojiCtrlFlag);

  // "11" of height 8 at (0, 0), width ratio 0.5: 8 units long, hanging below its origin.
  JMojiStock(f, 0, 0, 0, 8, "11");
  const std::int32_t text = f.MojiKazu;
  f.JMojiTable[text].HabaHi = 0.5;
  const std::int32_t before = f.SenSaigo;
  w.click(2, -4);
  ASSERT_GT(f.SenSaigo, before);
  // Two stroke characters, each 0.8 of the height times the ratio: 6.4 on, not 12.8.
  EXPECT_NEAR(f.MojiX, 6.4, 1e-6);
  double right = 0;
  for (std::int32_t i = before + 1; i <= f.SenSaigo; ++i)
    right = std::max({right, f.SenX1[i], f.SenX2[i]});
  // The glyph "1" reaches x = 3 of its 4 × 8 cell: 3 · 0.5 in the second cell at 3.2.
  EXPECT_NEAR(right, 3.2 + 1.5, 1e-6);
  EXPECT_FALSE(f.MojiCtrlFlag);  // the conversion turns the stroke font off

  // The right click converts with the ratio in the box.
  f.Textx->SetText("8");
  f.Texty->SetText("0.25");
  f.TextMoji->SetText("1");
  f.MojiX = 100;
  w.key(kKeyControl);
  w.click(300, 300, kRightButton);
  EXPECT_NEAR(f.MojiX, 100 + 8 * 0.8 * 0.25, 1e-6);
}

TEST(TextEntry, TextMojiLinesSplitAtLineBreaks) {
  TextBox b("TextMoji");
  EXPECT_EQ(TextMojiGyouSu(&b), 1);
  EXPECT_EQ(TextMojiGyou(&b, 0), "");
  b.SetText("ab\r\ncd\r\n");
  EXPECT_EQ(TextMojiGyouSu(&b), 3);
  EXPECT_EQ(TextMojiGyou(&b, 1), "cd");
  EXPECT_EQ(TextMojiGyou(&b, 2), "");
  EXPECT_EQ(TextMojiGyou(&b, 7), "");
}

}  // namespace
}  // namespace vn::text_entry_test
