// The parameter boxes of the development dialog: the formula evaluated when a box is left (the
// division box keeping its count), Enter walking each kind's boxes, and the arrow keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::dialog_boxes_test {
namespace {

// The dialog of a loaded main window, open while `body` runs.
void with_dialog(Scenario& s, const std::function<void(DialogUser&)>& body) {
  RunDevelopDialog(s, [&](DialogUser& u) {
    body(u);
    u.close();
  });
}

// Shows boxes as a kind's set-up does, for the kinds whose set-up is not built here.
void show_boxes(DialogUser& u, int kind, const std::vector<int>& boxes) {
  u.open_menu();
  u.dialog().HyoujiSyurui = static_cast<std::uint8_t>(kind);
  for (int n : boxes) ShowTenkaiBox(u.dialog(), n, "x");
}

// Leaves a box by Enter into the next one.
std::string left_as(DialogUser& u, int box, const std::string& typed) {
  u.type(box, typed);
  return u.window().box[box]->Text();
}

// Leaving the division box evaluates its formula and changes nothing else: what the kind cannot
// develop its check refuses, with a message; the box never puts another count in its place.
TEST(DialogBoxes, TheDivisionBoxKeepsTheCountTyped) {
  struct Case {
    const char* typed;
    const char* left;
  };
  const Case cases[] = {{"", "0"},      {"0", "0"},     {"2", "2"},       {"5", "5"},
                        {"7", "7"},     {"24", "24"},   {"250", "250"},   {"251", "251"},
                        {"300", "300"}, {"12*2", "24"}, {"21.3", "21.3"}, {"20.5", "20.5"}};
  Scenario s;
  with_dialog(s, [&](DialogUser& u) {
    show_boxes(u, 4, {1, 2, 3, 4, 5, 8, 9});
    for (const Case& c : cases) EXPECT_EQ(left_as(u, kBoxBun, c.typed), c.left) << c.typed;
  });
  EXPECT_TRUE(s.shown_messages().empty());
}

TEST(DialogBoxes, TheDivisionCountHandedOverIsEven) {
  Scenario s;
  with_dialog(s, [&](DialogUser& u) {
    TextBox& box = *u.window().TXTBUN;
    for (auto [typed, count] : std::vector<std::pair<const char*, int>>{
             {"25", 24}, {"25.5", 26}, {"24.5", 24}, {"24", 24}, {"-3", -2}}) {
      box.SetText(typed);
      const TenkaiValue v = TenkaiBunkatuOf(box);
      EXPECT_TRUE(v.IsLong()) << typed;
      EXPECT_EQ(v.Number(), count) << typed;
    }
  });
}

TEST(DialogBoxes, EveryBoxEvaluatesItsFormulaWhenLeft) {
  Scenario s;
  with_dialog(s, [&](DialogUser& u) {
    show_boxes(u, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    for (int n = 1; n <= kBoxCount; ++n) {
      if (n == kBoxBun) continue;
      EXPECT_EQ(left_as(u, n, "100+5"), "105") << n;  // the thickness box too
    }
    EXPECT_EQ(left_as(u, kBoxD, "2*(3+4)"), "14");
  });
}

TEST(DialogBoxes, AFormulaThatCannotBeReducedIsShownAndKept) {
  Scenario s;
  with_dialog(s, [&](DialogUser& u) {
    show_boxes(u, 27, {1, 2, 3});
    u.type(kBoxD, "1.2.3");
    EXPECT_EQ(u.window().txtd->Text(), "1.2.3");
    EXPECT_EQ(u.focused(), "txtd");
    EXPECT_EQ(u.window().txtd->SelLength(), 5);
  });
  ASSERT_FALSE(s.shown_messages().empty());
  const ShownMessage& m = s.shown_messages().back();
  EXPECT_EQ(m.prompt, "数値を入力してください");
  EXPECT_EQ(m.title, "数値入力");
  EXPECT_EQ(m.style & kMbCritical, kMbCritical);
}

TEST(DialogBoxes, EnterWalksEachKindsBoxes) {
  // One row per kind: the boxes its Enter visits in order, then where Enter in the last goes.
  struct Cycle {
    int kind;
    std::vector<int> boxes;
    int wrap;
  };
  const std::vector<Cycle> cycles = {
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
      {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
      {4, {1, 2, 3, 4, 5, 8, 9}, 1},
      {5, {2, 3, 5, 6, 7, 8, 9, 10}, 2},
      {6, {2, 3, 6, 7, 8, 9}, 2},
      {8, {1, 2, 3, 5, 6, 7, 8, 9}, 2},
      {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1},
      {11, {1, 2, 3, 6, 7, 8, 9, 11}, 1},
      {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1},
      {13, {1, 2, 3, 4, 5, 8, 9}, 1},
      {14, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
      {15, {1, 2, 3, 4, 6, 7, 8, 9}, 1},
      {16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1},
      {17, {1, 2, 4, 5}, 1},
      {18, {1, 2, 3, 4, 9}, 1},
      {19, {1, 2, 3, 4}, 1},
      {20, {1, 2, 3, 4, 5, 6, 7}, 1},
      {25, {1, 2, 3, 5, 8, 9}, 1},
      {26, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 2},
      {27, {1, 2, 3}, 1},
  };
  Scenario s;
  with_dialog(s, [&](DialogUser& u) {
    for (const Cycle& c : cycles) {
      std::vector<int> shown = c.boxes;
      if (c.kind == TenkaiSyurui::Gear) shown.push_back(kBoxBun);  // shown, but not in the cycle
      show_boxes(u, c.kind, shown);
      for (size_t i = 0; i < c.boxes.size(); ++i) {
        const int next = i + 1 < c.boxes.size() ? c.boxes[i + 1] : c.wrap;
        // The gear's Enter in its centre-distance box keeps the focus there while the
        // distance is too short for its tooth counts (10 x (10 + 10) / 2 = 100).
        u.type(c.boxes[i], c.kind == TenkaiSyurui::Gear && c.boxes[i] == kBoxU1 ? "100" : "10");
        EXPECT_EQ(u.focused(), u.window().box[next]->Name())
            << "kind " << c.kind << ", Enter in box " << c.boxes[i];
      }
      if (c.kind == TenkaiSyurui::Gear) {
        u.type(kBoxBun, "20");
        EXPECT_EQ(u.focused(), "TXTBUN") << "kind 20 leaves the division box out";
      }
    }
  });
}

TEST(DialogBoxes, EnterInTheU1BoxEmptiesTheStatusLine) {
  Scenario s;
  with_dialog(s, [&](DialogUser& u) {
    show_boxes(u, 19, {1, 2, 3, 4});
    u.window().Lblstatus->SetCaption("転位係数が小さすぎる");
    u.type(kBoxU1, "5");
    EXPECT_EQ(u.window().Lblstatus->Caption(), "");
  });
}

TEST(DialogBoxes, TheArrowsStepOverHiddenBoxesAndGoRound) {
  Scenario s;
  with_dialog(s, [&](DialogUser& u) {
    u.choose("mnuQT");  // shows boxes 1 to 3, the focus in box 1
    Form2& d = u.dialog();
    ASSERT_EQ(u.focused(), "Txtsd");
    EXPECT_EQ(d.BoxFocusNo, 1);
    u.key(kKeyDown);
    EXPECT_EQ(u.focused(), "txtd");
    u.key(kKeyDown);
    u.key(kKeyDown);  // box 4 is hidden: the focus stays, the position moves on
    EXPECT_EQ(u.focused(), "txth");
    EXPECT_EQ(d.BoxFocusNo, 4);
    u.key(kKeyUp);
    EXPECT_EQ(u.focused(), "txth");
    EXPECT_EQ(d.BoxFocusNo, 3);
    u.key(kKeyUp);
    u.key(kKeyUp);
    EXPECT_EQ(u.focused(), "Txtsd");
    u.key(kKeyUp);  // round to box 11, hidden
    EXPECT_EQ(d.BoxFocusNo, 11);
    EXPECT_EQ(u.focused(), "Txtsd");
    u.key(kKeyDown);  // and on to box 1
    EXPECT_EQ(d.BoxFocusNo, 1);
    EXPECT_EQ(u.focused(), "Txtsd");
  });
}

TEST(DialogBoxes, UpBeforeAnyBoxHadTheFocusGoesToTheLastBox) {
  Scenario s;
  with_dialog(s, [&](DialogUser& u) {
    show_boxes(u, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    ASSERT_EQ(u.dialog().BoxFocusNo, 0);
    u.key(kKeyUp);
    EXPECT_EQ(u.dialog().BoxFocusNo, 11);
    EXPECT_EQ(u.focused(), "txtr1");
  });
}

TEST(DialogBoxes, FocusSelectsTheWholeText) {
  Scenario s;
  with_dialog(s, [&](DialogUser& u) {
    u.choose("mnuQT");
    u.window().txtd->SetText("1234");
    u.focus(u.window().txtd);
    EXPECT_EQ(u.window().txtd->SelStart(), 0);
    EXPECT_EQ(u.window().txtd->SelLength(), 4);
    EXPECT_EQ(u.dialog().BoxFocusNo, 2);
  });
}

}  // namespace
}  // namespace vn::test::dialog_boxes_test
