// The 3D edit buttons and the 3D menu: each arms its command (kind, selection, boxes with their
// captions and presets, prompt box width, prompt and focus); the entries that act at once erase
// the point solids, open the hidden-colour dialog, sketch the solids or show them in 3D.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_buttons.h"
#include "base/color.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "solid/solid_menu.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::solid_menu_test {
namespace {

using test::Scenario;

// Stands in for an expected text in the table: the box must be visible, but its content is not
// compared. It is matched by value, so a real preset must not be this one character.
constexpr const char* kKept = "\x01";  // shown, its text left as it was

// Rows are filled by position, so the order of the fields here must match every row in cases().
struct ArmCase {
  const char* name;  // the button, or "mnu3D" with the menu index
  // Zero or more picks the entry through choose(); -1 means the row is armed by focusing the
  // button called name.
  int menu_index;
  std::uint8_t kind;
  bool selection;
  // True when the prompt box takes 0.32 of MadoHaba. False only demands some other width, not a
  // particular one.
  bool wide;
  // Lists what must be visible. A control of kValueControls that is absent here must be hidden, so
  // an empty list means that none of the twelve shows.
  std::vector<std::pair<const char*, const char*>> shown;  // box or label, text or caption
  std::string prompt;
  const char* focus;  // "" when the reset's focus on the canvas stays, null when not checked
};

// The names are compared with those in the rows case by case, so the small t of textk matters: a
// row spelling it otherwise would have its box expected hidden.
const char* const kValueControls[] = {"Textx", "Texty", "Textr", "textk", "Textx2", "Texty2",
                                      "lblx",  "lbly",  "lblr",  "lblk",  "Lblx2",  "Lbly2"};

// The two Heikou rows word their prompt slightly differently and so spell it out instead of
// sharing this one.
const std::string kSelect = "立体図形を選択して右クリックせよ。";

// The rows run in this order on one form, so each also proves that the boxes of the row before
// were put away: Opt3Dmaru shows six controls, and Opt3DAna after it must leave only Textx and
// lblx.
std::vector<ArmCase> cases() {
  using namespace std::string_literals;
  const std::vector<std::pair<const char*, const char*>> move_boxes = {
      {"Textx", kKept},    {"lblx", "X移動量"}, {"Texty", kKept},
      {"lbly", "Y移動量"}, {"Textr", kKept},    {"lblr", "Z移動量"}};
  // "typed" is the text arm() puts in Textx, so the two Kaiten rows prove that it survives, while
  // the empty preset of Opt3Dkakugiri proves that it is cleared.
  return {
      {"Opt3dHeikouI", -1, 1, true, true, move_boxes, "立体図形を選択し右クリックせよ。", ""},
      {"Opt3dHeikouC", -1, 2, true, false, move_boxes, "立体図形を選択し右クリックせよ。", ""},
      {"Opt3dKaitenI", -1, 3, true, true, {{"Textx", "typed"}, {"lblx", "回転角"}}, kSelect, ""},
      {"Opt3dKaitenC", -1, 4, true, true, {{"Textx", "typed"}, {"lblx", "回転角"}}, kSelect, ""},
      {"Opt3DMirror", -1, 5, true, false, {}, kSelect, ""},
      {"Opt3DMirrorC", -1, 6, true, false, {}, kSelect, ""},
      {"Opt3DKakudai", -1, 7, true, false, {{"Textx", kKept}, {"lblx", "拡大率"}}, kSelect, ""},
      {"Opt3DKakudaiC", -1, 8, true, false, {{"Textx", kKept}, {"lblx", "拡大率"}}, kSelect, ""},
      {"Opt3Dmaru",
       -1,
       9,
       false,
       true,
       {{"Textx", kKept},
        {"lblx", "曲半径"},
        {"Texty", "0"},
        {"lbly", "分割数"},
        {"Textr", kKept},
        {"lblr", "管半径"}},
       "半径と分割数をテキストに打ち込み､2つの多角形又は立体線を左マウスクリックせよ。\r\n"
       "線の場合、分割数=0はエルボ。3～48は線分割",
       "Textx"},
      {"Opt3DAna",
       -1,
       10,
       false,
       true,
       {{"Textx", "0.1"}, {"lblx", "範囲"}},
       "貫通するパイプを選択した後、穴の開く立体図をクリックせよ。",
       "Textx"},
      {"Opt3Dkakugiri",
       -1,
       11,
       false,
       true,
       {{"Textx", ""}, {"lblx", " 板厚"}},
       "板の厚みを変更したい立体図形をクリックせよ。",
       "Textx"},
      {"Opt3Dmen",
       -1,
       12,
       false,
       true,
       {{"Textx", "0.1"}, {"lblx", "的の範囲"}, {"Texty", "90"}, {"lbly", "軸基準角度"}},
       "初めに長さを修正したい立体図形を左クリックして、修正までの立体図形を左クリックする\r\n"
       "軸基準角度を指定して、中マウスによる任意の点をクリックするか、2D点をクリックする",
       "Textx"},
      {"Opt3Ddock",
       -1,
       13,
       false,
       true,
       {{"Texty", "0"}, {"lbly", "板厚"}},
       "二つのパイプ形（板厚の無いパイプ）かパイプ形と立体点をクリックせよ",
       "Texty"},
      {"Opt3Dhenkei",
       -1,
       14,
       false,
       true,
       {{"Textx", "0.5"},
        {"lblx", "比率1"},
        {"Texty", "0.5"},
        {"lbly", "比率2"},
        {"Textr", "3"},
        {"lblr", "罫書数"}},
       "比率1--点のある部分　比率2--点の無い部分\r\n"
       "比率の例　　内径基準--0  外形基準--1  板厚中心--0.5 \r\n"
       "比率と罫書幅を打ち込んで、立体図形をクリックせよ。",
       "Textx"},
      {"Opt3dDanmen",
       -1,
       16,
       false,
       true,
       {{"Textx", "0.1"}, {"lblx", "範囲"}},
       "切断面の多角形を左クリックせよ",
       ""},
      {"Opt3DIK", -1, 17, true, false, {}, "立体図形を枠か左クリックで選択せよ。", ""},
      {"Opt3DM",
       -1,
       18,
       false,
       true,
       {{"Textx", kKept}, {"lblx", " 種類"}, {"Texty", kKept}, {"lbly", "球半径"}},
       "　　1.又は2.を選択後、立体の三点をクリックして右マウスで決定\r\n"
       "1. 三点を平面に持つ全球  2. 三点の面で切った欠球\r\n"
       "3. 球中心と２点の面で切った欠球（切り口は球半径の円)",
       "Textx"},
      {"mnu3D",
       0,
       20,
       false,
       true,
       {},
       "切断したいパイプ又は多角形を左クリックして直ぐ切断面の多角形を左クリックせよ",
       "Optclear"},
      {"mnu3D",
       1,
       21,
       false,
       true,
       {{"Textx", "0"},
        {"lblx", "x軸回転"},
        {"Texty", "0"},
        {"lbly", "y軸回転"},
        {"textk", "0"},
        {"lblk", "z軸回転"}},
       "立体図形の中心を中心にx軸、y軸回転する｡\r\nz軸、ｙ軸の回転角度を指定して左マウスをクリ"
       "ックせよ｡",
       "Textx"},
      {"mnu3D", 4, 22, false, true, {}, "立体図形を左クリックせよ。", nullptr},
      {"mnu3D", 10, 23, false, false, {}, "回転体の球を左クリックせよ", nullptr},
  };
}

class SolidMenu : public testing::Test {
 protected:
  void SetUp() override {
    f.GamenHaba = 1200;
    // The casts give the braced list one element type, which the loop needs in order to deduce it.
    for (Control* c :
         {static_cast<Control*>(f.Opt3dHeikouI), static_cast<Control*>(f.Opt3dHeikouC),
          static_cast<Control*>(f.Opt3dKaitenI), static_cast<Control*>(f.Opt3dKaitenC),
          static_cast<Control*>(f.Opt3DMirror), static_cast<Control*>(f.Opt3DMirrorC),
          static_cast<Control*>(f.Opt3DKakudai), static_cast<Control*>(f.Opt3DKakudaiC),
          static_cast<Control*>(f.Opt3DIK), static_cast<Control*>(f.Opt3DM),
          static_cast<Control*>(f.Opt3Dmaru), static_cast<Control*>(f.Opt3DAna),
          static_cast<Control*>(f.Opt3Dmen), static_cast<Control*>(f.Opt3Dkakugiri),
          static_cast<Control*>(f.Opt3Ddock), static_cast<Control*>(f.Opt3Dhenkei),
          static_cast<Control*>(f.Opt3dHyouji), static_cast<Control*>(f.Opt3dDanmen)})
      c->SetVisible(true);
  }
  // The queue is drained before returning, so the checks that follow see the form after the
  // handler and the events it left behind.
  void choose(int index) {
    Events::Run([&] { mnu3D_Click(f, index); });
    Events::Drain();
  }
  // Focus alone arms a button; no click is sent. Only Textx is seeded, so leftover text in the
  // other boxes comes from earlier rows.
  void arm(const ArmCase& c) {
    // A text typed earlier, which only the presets replace.
    f.Textx->SetText("typed");
    if (c.menu_index >= 0) choose(c.menu_index);
    else w.focus(w.find(c.name));
  }
  // Fills slot n with a single pair of points, the second stored 1000 places above the first. The
  // reference returned lets a test overwrite the coordinates; kata 10 is a point and 11 a line.
  Block3DRecord& solid(int n, std::uint8_t kata, std::uint8_t state = 1) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Kata = kata;
    b.Joutai = state;
    b.ChoutenKazu = 1;
    b.Chouten[1] = {10, 20, 30};
    b.Chouten[1001] = {40, 50, 60};
    return b;
  }

  // Must stay declared before f, which is bound to *w.f: members are initialised in the order of
  // declaration.
  Scenario w;
  Form1& f = *w.f;
};

TEST_F(SolidMenu, EachButtonAndEntryArmsItsKindBoxesPromptAndFocus) {
  for (const ArmCase& c : cases()) {
    // The index is added because several rows share the name mnu3D.
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.menu_index));
    arm(c);
    EXPECT_EQ(f.Henshu3DKind, c.kind);
    EXPECT_EQ(f.HaniSentak, c.selection ? 1 : 0);
    EXPECT_EQ(f.SentakMode, c.selection ? SentakMode::Add : SentakMode::None);
    // Comparing the two truth values checks both directions: a button left in the armed colour by
    // an earlier row fails a row without selection.
    EXPECT_EQ(f.cmdHani->BackColor() == kArmedButtonColour, c.selection);
    EXPECT_EQ(f.cmdTuika->BackColor() == kArmedButtonColour, c.selection);
    // Allows one unit for rounding: with MadoHaba at 1000, widths from 319 to 321 count as wide.
    EXPECT_EQ(std::abs(f.Text1->Width() - 0.32 * f.MadoHaba) <= 1, c.wide);
    EXPECT_EQ(f.Text1->Text(), c.prompt);
    for (const char* name : kValueControls) {
      auto it = std::find_if(c.shown.begin(), c.shown.end(),
                             [&](const auto& s) { return std::string(s.first) == name; });
      Control* ctl = w.find(name);
      // Stops the test here, since the next lines use the pointer.
      ASSERT_NE(ctl, nullptr) << name;
      EXPECT_EQ(ctl->Visible(), it != c.shown.end()) << name;
      if (it == c.shown.end()) continue;
      if (auto* l = dynamic_cast<Label*>(ctl)) {
        EXPECT_EQ(l->Caption(), it->second) << name;
      }
      if (auto* t = dynamic_cast<TextBox*>(ctl); t != nullptr && std::string(it->second) != kKept) {
        EXPECT_EQ(t->Text(), it->second) << name;
      }
    }
    if (c.focus != nullptr) {
      // An empty string in the row stands for the canvas, Picmain.
      EXPECT_EQ(w.focused(), *c.focus != 0 ? c.focus : "Picmain") << "focus";
    }
  }
}

TEST_F(SolidMenu, TheDistanceAndSurfaceEntriesArmTheBuildFromPointsAndTheSurface) {
  choose(5);
  EXPECT_EQ(f.Sakusei3DMode, Sakusei3DMode::FromPoints);
  EXPECT_EQ(f.Textx->Text(), "11");  // the measuring type, read at every click
  EXPECT_EQ(f.Text1->Text(),
            "左マウスで立体図形の2つの特異点をクリックして、右マウスをクリックする。");
  // Chosen straight after entry 5 on the same form, so the check for None shows that the build
  // from points was disarmed.
  choose(6);
  EXPECT_EQ(f.Kataban3D, Kataban3D::CurvedSurface);
  EXPECT_EQ(f.Sakusei3DMode, Sakusei3DMode::None);
  EXPECT_EQ(f.lblx->Caption(), "Xの数");
  EXPECT_EQ(f.lbly->Caption(), "Yの数");
  EXPECT_TRUE(f.Texty->Visible());
  EXPECT_EQ(w.focused(), "Textx");
}

// A command is armed and a point solid stored first, so that a reset or a slip into the erasing
// entry next to it would show.
TEST_F(SolidMenu, TheSeparatorDoesNothing) {
  w.focus(f.Opt3DAna);
  solid(3, 10);
  choose(7);
  EXPECT_EQ(f.Henshu3DKind, Henshu3DKind::Hole);  // not even the reset ran
  EXPECT_EQ(f.Text1->Text(), "貫通するパイプを選択した後、穴の開く立体図をクリックせよ。");
  EXPECT_EQ(f.Block3DTable[3].Joutai, 1);
}

// Kinds 9 and 11 lie on either side of 10, so a range test in place of an exact match would be
// caught; the points sit in slots 1 and 3 with another solid between them.
TEST_F(SolidMenu, EraseAllPointsErasesOnlyThePointSolids) {
  solid(1, 10);
  solid(2, 11);
  solid(3, 10);
  solid(4, 9);
  choose(8);
  // Erased solids are marked (state 3) until the command ends.
  EXPECT_EQ(f.Block3DTable[1].Joutai, 3);
  EXPECT_EQ(f.Block3DTable[3].Joutai, 3);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[4].Joutai, 1);
  EXPECT_EQ(w.focused(), "Optclear");
}

TEST_F(SolidMenu, EraseAllSolidsMarksEverySolid) {
  solid(1, 10);
  solid(2, 11);
  choose(9);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 3);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 3);
}

// The caption is emptied first, so any text found later was put there by the command. The mode
// goes on even with nothing to draw.
TEST_F(SolidMenu, TheSketchWithoutSolidsDrawsNothingAndShowsNoStatus) {
  f.lblStatus->SetCaption("");
  choose(3);
  EXPECT_EQ(f.MitorizuMode, MitorizuMode::On);
  EXPECT_EQ(f.lblStatus->Caption(), "");
  // A line through the origin is a solid: the sketch runs.
  solid(1, 11).Chouten[1] = {-10, 0, 0};
  // Replaces the other default end as well, giving a line from -10 to 10 on the x axis whose
  // middle is the origin.
  f.Block3DTable[1].Chouten[1001] = {10, 0, 0};
  choose(3);
  EXPECT_EQ(f.lblStatus->Caption(), "見取り図描画終了");
}

// The notice goes to the prompt box, not to a message box, which is why no shown message is
// expected.
TEST_F(SolidMenu, TheDisplayWithoutSolidsSaysSoAndOpensNoWindow) {
  w.focus(f.Opt3dHyouji);
  EXPECT_EQ(f.Henshu3DKind, Henshu3DKind::View);
  EXPECT_EQ(f.Text1->Text(), "立体図形が存在しません");
  EXPECT_TRUE(w.shown_messages().empty());
  EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::None);
}

TEST_F(SolidMenu, TheDisplayAsksFrameOrSurfaceAndCancelLeavesTheWindowClosed) {
  // A line centred on x = 0 still counts as a solid.
  Block3DRecord& b = solid(1, 11);
  b.Chouten[1] = {-50, 0, 0};
  b.Chouten[1001] = {50, 30, 0};
  // A value set beforehand, so that the check after the cancel can tell an untouched mode from a
  // rewritten one.
  f.View3DIroMode = 5;
  // The answer has to be in place before the focus, because focusing the button is what raises the
  // question.
  w.answer(kIdCancel, "立体図形はフレーム表示ですか？");
  w.focus(f.Opt3dHyouji);
  // Stops the test when no message came, since the next lines read element 0.
  ASSERT_EQ(w.shown_messages().size(), 1u);
  EXPECT_EQ(w.shown_messages()[0].title, "立体図形表示");
  // The mask keeps the low three bits, which hold the button set, and drops the icon and default
  // button flags.
  EXPECT_EQ(w.shown_messages()[0].style & 7, kMbYesNoCancel);
  EXPECT_EQ(f.Henshu3DKind, Henshu3DKind::View);
  EXPECT_EQ(f.View3DIroMode, 5);
  EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::None);
  // The 100 is the extent in x, from -50 to 50, not the 30 in y; divided by 1.5 it gives about
  // 66.67. It is set although the question was cancelled.
  EXPECT_DOUBLE_EQ(f.Rittai3DHaba, 100 / 1.5);
  EXPECT_DOUBLE_EQ(f.MitorizuKijunX, 0);
}

}  // namespace
}  // namespace vn::solid_menu_test
