// 戻る and 進む pressed as a user presses them, on the loaded main window: every press steps
// once, 戻る returns to the drawing as it was just before the command it takes back, and 進む
// brings back what 戻る took, also for what was drawn after a step back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "state/form1.h"
#include "state/kinds.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::test::undo_buttons_test {
namespace {

// What the drawing holds, in a form that reads as the user sees it: every live circle as
// "c x,y r" and every live line as "l x1,y1-x2,y2", sorted. An erase-all marks the entities and
// blanks them on the canvas; the next command reset clears them out of the tables.
std::vector<std::string> drawing(const Form1& f) {
  const bool erased_all = f.KesuMode == KesuMode::EraseAllDone;
  // An entity blanked on the canvas for erasing (by the erase command, or an edit that puts
  // another in its place) is gone for the user, though the tables keep it until the command
  // ends.
  const auto live = [&](std::int32_t code, std::uint8_t white) {
    if (white == WhiteFlag::Blanked) return false;
    return code > kJoutaiErased && !(erased_all && code == kJoutaiNew);
  };
  std::vector<std::string> out;
  const auto num = [](double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (live(f.EnJoutai[i], f.EnWhiteFlag[i]))
      out.push_back("c " + num(f.EnCX[i]) + "," + num(f.EnCY[i]) + " r" + num(f.EnR[i]));
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (live(f.SenJoutai[i], f.SenWhiteFlag[i])) {
      std::string a = num(f.SenX1[i]) + "," + num(f.SenY1[i]);
      std::string b = num(f.SenX2[i]) + "," + num(f.SenY2[i]);
      if (b < a) std::swap(a, b);  // a line either way round is the same line
      out.push_back("l " + a + "-" + b);
    }
  std::sort(out.begin(), out.end());
  return out;
}

// The drawing each step should leave, written out from the figures drawn, not from the program.
std::vector<std::string> circle(int x, int y, int r) {
  return {"c " + std::to_string(x) + "," + std::to_string(y) + " r" + std::to_string(r)};
}
std::vector<std::string> square(int side) {
  const std::string s = std::to_string(side);
  std::vector<std::string> out = {"l 0,0-" + s + ",0", "l " + s + ",0-" + s + "," + s,
                                  "l 0," + s + "-" + s + "," + s, "l 0,0-0," + s};
  std::sort(out.begin(), out.end());
  return out;
}
std::vector<std::string> both(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  return a;
}
const std::vector<std::string> kBlank;

struct UndoUser : Scenario {
  void draw_circle(int x, int y, int r) {
    press(find("Opten"));
    type(f->Textx, std::to_string(x));
    type(f->Texty, std::to_string(y));
    type(f->Textr, std::to_string(r));
  }
  void draw_square(int side) {
    press(find("Optshikaku"));
    type(f->Textx, "0");
    type(f->Texty, "0");
    type(f->Textx2, std::to_string(side));
    type(f->Texty2, std::to_string(side));
  }
  void erase_all() {
    answer(kIdYes, "本当に図形を全て消去しますか？");
    press(find("cmdCls"));
  }
  void back() { press(f->Optback); }
  void forward() { press(f->Optgo); }
};

// The sequence a user met: a circle, 全消, a square, 戻る, another square, 戻る. The second 戻る
// takes back the second square alone (a blank sheet, as before it), and 進む brings it back.
TEST(UndoButtons, WhatWasDrawnAfterAStepBackIsKeptAndTakenBackAlone) {
  UndoUser w;
  w.draw_circle(100, 50, 15);
  ASSERT_EQ(drawing(*w.f), circle(100, 50, 15));
  w.erase_all();
  ASSERT_EQ(drawing(*w.f), kBlank);
  w.draw_square(50);
  ASSERT_EQ(drawing(*w.f), square(50));
  w.back();
  EXPECT_EQ(drawing(*w.f), kBlank) << "戻る takes back the first square";
  w.draw_square(80);
  ASSERT_EQ(drawing(*w.f), square(80));
  w.back();
  EXPECT_EQ(drawing(*w.f), kBlank) << "戻る takes back the second square";
  w.forward();
  EXPECT_EQ(drawing(*w.f), square(80)) << "進む brings the second square back";
  // Further back nothing drawn is lost: the first square the user stepped away from, then the
  // drawing before the erase.
  w.back();
  EXPECT_EQ(drawing(*w.f), kBlank);
  w.back();
  EXPECT_EQ(drawing(*w.f), square(50));
  w.back();
  EXPECT_EQ(drawing(*w.f), circle(100, 50, 15));
  EXPECT_FALSE(w.f->Optback->Enabled()) << "the first drawing kept";
  w.forward();
  EXPECT_EQ(drawing(*w.f), square(50));
  EXPECT_TRUE(w.shown_messages().size() == 1u) << "only the erase's question";
}

// Every press of the same button steps once: three circles, 戻る twice leaves one; 進む twice
// brings all three back.
TEST(UndoButtons, EveryPressOfTheSameButtonStepsOnce) {
  UndoUser w;
  w.draw_circle(10, 10, 5);
  w.draw_circle(30, 10, 5);
  w.draw_circle(50, 10, 5);
  const auto one = circle(10, 10, 5);
  const auto two = both(one, circle(30, 10, 5));
  const auto three = both(two, circle(50, 10, 5));
  ASSERT_EQ(drawing(*w.f), three);
  w.back();
  EXPECT_EQ(drawing(*w.f), two);
  w.back();
  EXPECT_EQ(drawing(*w.f), one);
  EXPECT_FALSE(w.f->Optback->Enabled()) << "the first drawing kept";
  w.forward();
  EXPECT_EQ(drawing(*w.f), two);
  w.forward();
  EXPECT_EQ(drawing(*w.f), three);
  EXPECT_FALSE(w.f->Optgo->Enabled());
  w.back();
  EXPECT_EQ(drawing(*w.f), two);
  w.forward();
  EXPECT_EQ(drawing(*w.f), three);
  EXPECT_TRUE(w.shown_messages().empty());
}

// Five snapshots (five circles, the fifth taken by the 戻る that steps back from it), back to
// the third, then a square: the square is snapshot 6, and 戻る goes to snapshot 5, which holds
// the drawing the square was made on; the two steps taken back follow, newest first, then the
// rest of the history. Nothing is lost and every press steps once.
TEST(UndoButtons, DrawingAfterSteppingBackToThreeOfFive) {
  UndoUser w;
  std::vector<std::vector<std::string>> circles = {kBlank};  // circles[k]: the first k circles
  for (int k = 1; k <= 5; ++k) {
    w.draw_circle(20 * k, 0, 5);
    circles.push_back(both(circles.back(), circle(20 * k, 0, 5)));
  }
  ASSERT_EQ(drawing(*w.f), circles[5]);
  w.back();
  w.back();
  ASSERT_EQ(drawing(*w.f), circles[3]);
  EXPECT_EQ(w.f->UnDoNo, 3);
  EXPECT_EQ(w.f->UnDoKazu, 5);
  w.draw_square(10);
  const auto drawn = both(circles[3], square(10));
  ASSERT_EQ(drawing(*w.f), drawn);
  w.back();
  EXPECT_EQ(w.f->UnDoKazu, 6);
  EXPECT_EQ(w.f->UnDoNo, 5);
  EXPECT_EQ(drawing(*w.f), circles[3]) << "the square is taken back alone";
  w.forward();
  EXPECT_EQ(drawing(*w.f), drawn);
  EXPECT_FALSE(w.f->Optgo->Enabled());
  const std::vector<std::vector<std::string>> back_path = {circles[3], circles[5], circles[4],
                                                           circles[2], circles[1]};
  for (std::size_t k = 0; k < back_path.size(); ++k) {
    w.back();
    EXPECT_EQ(drawing(*w.f), back_path[k]) << "戻る " << k + 1;
  }
  EXPECT_FALSE(w.f->Optback->Enabled());
  EXPECT_TRUE(w.shown_messages().empty());
}

// Circle A, circle B, 戻る: A alone, the first snapshot, and 戻る grey. Circle C then changes the
// drawing: 戻る can be pressed at once (not only once another command starts) and takes C back
// alone; 進む brings it back.
TEST(UndoButtons, ADrawingChangedAtTheFirstSnapshotCanBeTakenBackAtOnce) {
  UndoUser w;
  const auto a = circle(10, 10, 5), b = circle(30, 10, 5), c = circle(50, 10, 5);
  w.draw_circle(10, 10, 5);
  w.draw_circle(30, 10, 5);
  ASSERT_EQ(drawing(*w.f), both(a, b));
  w.back();
  ASSERT_EQ(drawing(*w.f), a);
  EXPECT_FALSE(w.f->Optback->Enabled()) << "the first snapshot, unchanged";
  w.draw_circle(50, 10, 5);
  ASSERT_EQ(drawing(*w.f), both(a, c));
  ASSERT_TRUE(w.f->Optback->Enabled()) << "the drawing differs from the snapshot shown";
  w.back();
  EXPECT_EQ(drawing(*w.f), a) << "戻る takes C back";
  w.forward();
  EXPECT_EQ(drawing(*w.f), both(a, c));
  EXPECT_TRUE(w.shown_messages().empty());
}

// Every live entry of the four tables, index by index: state, place, colour. What a snapshot
// read back must give again, order included.
std::vector<std::string> tables(const Form1& f) {
  std::vector<std::string> out;
  const auto n = [](double v) { return std::to_string(std::lround(v * 1000)); };
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    out.push_back("l" + std::to_string(i) + " s" + std::to_string(f.SenJoutai[i]) + " " +
                  n(f.SenX1[i]) + "," + n(f.SenY1[i]) + "-" + n(f.SenX2[i]) + "," +
                  n(f.SenY2[i]) + " c" + std::to_string(f.SenIro[i]));
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    out.push_back("c" + std::to_string(i) + " s" + std::to_string(f.EnJoutai[i]) + " " +
                  n(f.EnCX[i]) + "," + n(f.EnCY[i]) + " r" + n(f.EnR[i]) + " " +
                  n(f.EnKaishiKaku[i]) + "-" + n(f.EnShuuryouKaku[i]) + " c" +
                  std::to_string(f.EnIro[i]));
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    out.push_back("p" + std::to_string(i) + " s" + std::to_string(f.TenJoutai[i]) + " " +
                  n(f.TenX[i]) + "," + n(f.TenY[i]));
  return out;
}

// A DXF file of block inserts (and a line and a circle of its own), opened, then one circle
// drawn: 戻る gives the tables back as the circle command found them, entry by entry in the
// same order and states (the inserted entities plain, not "new"), and 進む the drawing with the
// circle.
TEST(UndoButtons, BackToAnOpenedDxfOfInsertsGivesTheTablesAsTheyWere) {
  UndoUser w;
  std::string dxf =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n70\n0\n10\n0\n20\n0\n"
      "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
      "0\nCIRCLE\n8\n0\n10\n5\n20\n5\n40\n2\n"
      "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n0\n21\n10\n"
      "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  for (int k = 0; k < 4; ++k)
    dxf += "0\nINSERT\n8\n0\n2\nB\n10\n" + std::to_string(100 * k) + "\n20\n50\n";
  dxf += "0\nLINE\n8\n0\n62\n3\n10\n-50\n20\n0\n11\n-20\n21\n0\n";
  dxf += "0\nCIRCLE\n8\n0\n10\n-40\n20\n40\n40\n7\n";
  dxf += "0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n-100\n50\n90\n";
  dxf += "0\nENDSEC\n0\nEOF\n";
  const std::string file = (w.home.path() / "inserts.dxf").string();
  { std::ofstream(file, std::ios::binary) << dxf; }
  w.ui.AnswerOpen(file);
  w.press(w.find("mnuF", 0));
  ASSERT_TRUE(w.shown_messages().empty()) << w.shown_messages()[0].prompt;
  ASSERT_EQ(w.f->FileMei, file);
  // The circle command begins: its reset settles what was read. This is the drawing 戻る must
  // give back.
  w.press(w.find("Opten"));
  const std::vector<std::string> opened = tables(*w.f);
  ASSERT_EQ(w.f->SenSaigo, 5 * 2 + 1);
  ASSERT_EQ(w.f->EnSaigo, 5 + 1);
  for (std::int32_t i = 1; i <= w.f->SenSaigo; ++i) ASSERT_EQ(w.f->SenJoutai[i], kJoutaiPlain);
  w.type(w.f->Textx, "300");
  w.type(w.f->Texty, "300");
  w.type(w.f->Textr, "9");
  const std::vector<std::string> drawn = drawing(*w.f);
  ASSERT_NE(tables(*w.f), opened);
  w.back();
  EXPECT_EQ(tables(*w.f), opened);
  EXPECT_FALSE(w.f->Optback->Enabled());
  w.forward();
  EXPECT_EQ(drawing(*w.f), drawn);
  w.back();
  EXPECT_EQ(tables(*w.f), opened) << "the second time as the first";
  EXPECT_TRUE(w.shown_messages().empty());
}


// A drawing opened from a file is the first snapshot: 戻る is grey until the drawing differs.
// A square of four lines, a circle and a second circle apart, as a DXF file.
struct OpenedUser : UndoUser {
  std::vector<std::string> opened;
  void open_drawing() {
    std::string dxf = "0\nSECTION\n2\nENTITIES\n";
    const auto line = [&](int x1, int y1, int x2, int y2) {
      dxf += "0\nLINE\n8\n0\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) +
             "\n11\n" + std::to_string(x2) + "\n21\n" + std::to_string(y2) + "\n";
    };
    line(0, 0, 50, 0);
    line(50, 0, 50, 50);
    line(50, 50, 0, 50);
    line(0, 50, 0, 0);
    dxf += "0\nCIRCLE\n8\n0\n10\n100\n20\n25\n40\n10\n";
    dxf += "0\nCIRCLE\n8\n0\n10\n-60\n20\n25\n40\n5\n";
    dxf += "0\nENDSEC\n0\nEOF\n";
    const std::string file = (home.path() / "opened.dxf").string();
    { std::ofstream(file, std::ios::binary) << dxf; }
    ui.AnswerOpen(file);
    press(find("mnuF", 0));
    ASSERT_TRUE(shown_messages().empty()) << shown_messages()[0].prompt;
    opened = both(both(square(50), circle(100, 25, 10)), circle(-60, 25, 5));
    ASSERT_EQ(drawing(*f), opened);
  }
};

// The colour of every line and circle, in table order.
std::vector<std::int32_t> colours(const Form1& f) {
  std::vector<std::int32_t> out;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] > kJoutaiErased) out.push_back(f.SenIro[i]);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] > kJoutaiErased) out.push_back(f.EnIro[i]);
  return out;
}

// Every way the drawing changes inside a command, at the first snapshot: 戻る can be pressed
// as soon as the drawing differs from the file opened (before the command ends), and takes the
// drawing back to it; 進む then brings the change back.
TEST(UndoButtons, EveryEditInsideItsCommandCanBeTakenBackAtOnce) {
  struct Case {
    const char* what;
    std::function<void(OpenedUser&)> edit;
    std::vector<std::string> after;  // the drawing the edit leaves, from the figures drawn
  };
  const auto without = [](std::vector<std::string> all, const std::vector<std::string>& gone) {
    for (const std::string& g : gone) all.erase(std::find(all.begin(), all.end(), g));
    return all;
  };
  const auto square_lines = square(50);
  const auto opened = both(both(square_lines, circle(100, 25, 10)), circle(-60, 25, 5));
  const std::vector<std::string> bottom = {"l 0,0-50,0"};
  const std::vector<Case> cases = {
      {"erase: a click on a line",
       [](OpenedUser& w) {
         w.press(w.f->cmdKesu);
         w.click(25, 0);
       },
       without(opened, bottom)},
      {"erase: a click on a circle",
       [](OpenedUser& w) {
         w.press(w.f->cmdKesu);
         w.click(110, 25);
       },
       without(opened, circle(100, 25, 10))},
      {"erase: a Ctrl-click on the square's outline",
       [](OpenedUser& w) {
         w.press(w.f->cmdKesu);
         w.click(25, 0, kLeftButton, kCtrlMask);
       },
       without(opened, square_lines)},
      {"erase: a frame round the circles and Enter",
       [](OpenedUser& w) {
         w.press(w.f->cmdKesu);
         w.click(-80, 12, kMiddleButton);
         w.move(130, 20);
         w.move(130, 40);
         w.click(130, 40, kMiddleButton);
         w.key(kKeyReturn);
       },
       square_lines},
      {"erase of the current colour (every entity of the file is of it)",
       [](OpenedUser& w) {
         // The colour button of the file's colour, then 色消.
         for (int k = 0; k < 6; ++k)
           if (w.f->IroTable[k + 1] == w.f->SenIro[1]) w.press(w.f->cmdIro[k]);
         ASSERT_EQ(w.f->GenzaiIro, w.f->SenIro[1]);
         w.press(w.f->Cmdirokesu);
       },
       kBlank},
      {"erase all",
       [](OpenedUser& w) {
         w.answer(kIdYes, "本当に図形を全て消去しますか？");
         w.press(w.find("cmdCls"));
       },
       kBlank},
      {"stretch of the square's right side",
       [](OpenedUser& w) {
         w.press(w.f->Optstrech);
         w.click(40, -10, kMiddleButton);
         w.move(60, 10);
         w.click(60, 10, kMiddleButton);
         w.type(w.f->Textx, "10");
         w.type(w.f->Texty, "0");
       },
       both(without(opened, {"l 0,0-50,0", "l 50,0-50,50"}),
            {"l 0,0-60,0", "l 50,50-60,0"})},
      {"colour change of a line (the geometry stays)",
       [](OpenedUser& w) {
         w.f->GenzaiIro = 0x0000FF;  // the current colour: red
         w.press(w.f->cmdirohenkan);
         w.click(25, 0);
       },
       opened},
      {"parallel move of a line",
       [](OpenedUser& w) {
         w.press(w.f->Optheikouidou);
         w.click(25, 0);
         w.click(25, 0, kRightButton);
         w.type(w.f->Textx, "0");
         w.type(w.f->Texty, "-20");
       },
       both(without(opened, bottom), {"l 0,-20-50,-20"})},
  };
  for (const Case& c : cases) {
    OpenedUser w;
    w.open_drawing();
    const std::vector<std::int32_t> opened_colours = colours(*w.f);
    ASSERT_FALSE(w.f->Optback->Enabled()) << c.what << ": the file as opened";
    c.edit(w);
    ASSERT_EQ(drawing(*w.f), c.after) << c.what;
    if (c.after == opened) {
      ASSERT_NE(colours(*w.f), opened_colours) << c.what;
    }
    EXPECT_TRUE(w.f->Optback->Enabled()) << c.what << ": the drawing differs from the file";
    w.back();
    EXPECT_EQ(drawing(*w.f), opened) << c.what << ": 戻る gives the file as opened";
    EXPECT_EQ(colours(*w.f), opened_colours) << c.what;
    EXPECT_FALSE(w.f->Optback->Enabled()) << c.what;
    w.forward();
    EXPECT_EQ(drawing(*w.f), c.after) << c.what << ": 進む brings the edit back";
    for (const auto& m : w.shown_messages())
      EXPECT_NE(m.prompt.find("本当に図形を全て"), std::string::npos) << c.what << ": " << m.prompt;
  }
}

}  // namespace
}  // namespace vn::test::undo_buttons_test
