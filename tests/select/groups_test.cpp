// Grouping, renumbering and the free-number test; the G化 and G解 buttons.
#include <gtest/gtest.h>

#include "edit/commands/selection.h"
#include "model/canvas_fixture.h"
#include "model/drawing_builders.h"
#include "platform/controls.h"
#include "select/groups.h"

namespace vn::test::groups_test {
namespace {

class GroupTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
    f.Text1 = &prompt;
    f.Cmdgroop = &g_button;
    f.Cmdgroopkaijo = &ungroup_button;
    f.cmdHani = &inside_button;
    f.cmdTuika = &add_button;
  }
  TextBox prompt{"Text1"};
  CommandButton g_button{"Cmdgroop"}, ungroup_button{"Cmdgroopkaijo"}, inside_button{"cmdHani"},
      add_button{"cmdTuika"};
};

TEST_F(GroupTest, NextFreeNumber) {
  Groopkk2000(f);
  EXPECT_EQ(f.Groopkk, 10);
  for (int g = 10; g <= 14; ++g) AddLine(f, 0, g, 5, g, g);
  Groopkk2000(f);
  EXPECT_EQ(f.Groopkk, 15);
  // A selected member counts by its group; dimension graphics (200..1999) never do.
  AddPoint(f, 0, 0, 2020);
  AddCircle(f, 0, 0, 3, 0, 360, 500);
  Groopkk2000(f);
  EXPECT_EQ(f.Groopkk, 21);
}

TEST_F(GroupTest, PendingSetWithWholeGroupsMerges) {
  const auto a = AddLine(f, 0, 0, 10, 0, 3);
  const auto b = AddLine(f, 0, 5, 10, 5, 3);
  const auto m12 = AddCircle(f, 0, 0, 4, 0, 360, 3012);
  const auto m15 = AddPoint(f, 1, 1, 3015);
  const auto text = AddText(f, 0, 0, "T", 3);
  const auto other_group = AddText(f, 0, 20, "U", 11);
  const auto plain = AddLine(f, 0, 9, 10, 9, 1);
  EXPECT_EQ(GroopKa(f, 3), 5);
  EXPECT_EQ(f.Groopkk, 12);  // the highest group in use is 11
  EXPECT_EQ(f.SenJoutai[a], 12);
  EXPECT_EQ(f.SenJoutai[b], 12);
  EXPECT_EQ(f.EnJoutai[m12], 12);
  EXPECT_EQ(f.TenJoutai[m15], 12);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 12);
  EXPECT_EQ(f.JMojiTable[other_group].Joutai, 11);
  EXPECT_EQ(f.SenJoutai[plain], kJoutaiPlain);
  EXPECT_EQ(prompt.Text(), "グループ化した");
}

TEST_F(GroupTest, NothingMarkedReportsNoSuccess) {
  const auto plain = AddLine(f, 0, 0, 10, 0, 1);
  prompt.SetText("");
  EXPECT_EQ(GroopKa(f, 3), 0);
  EXPECT_EQ(f.SenJoutai[plain], kJoutaiPlain);
  EXPECT_EQ(prompt.Text(), "");
}

TEST_F(GroupTest, RefusedPastTheLastNumber) {
  for (int g = 10; g <= 199; ++g) AddLine(f, 0, g, 5, g, g);
  const auto marked = AddLine(f, 0, -1, 5, -1, 3);
  const auto member = AddPoint(f, 0, 0, 3010);
  EXPECT_EQ(GroopKa(f, 3), 0);
  EXPECT_EQ(prompt.Text(), "グループ番号が200を越えました");
  EXPECT_EQ(f.SenJoutai[marked], kJoutaiNew);
  EXPECT_EQ(f.TenJoutai[member], 3010);
  // One group fewer: 199 is still given out.
  f.SenJoutai[f.SenSaigo - 1] = kJoutaiPlain;
  EXPECT_EQ(GroopKa(f, 3), 2);
  EXPECT_EQ(f.Groopkk, 199);
}

TEST_F(GroupTest, FreeTestAndRenumbering) {
  AddLine(f, 0, 0, 5, 0, 11);
  AddCircle(f, 0, 0, 5, 0, 360, 12);
  EXPECT_EQ(GroopAkiHantei(f, 10), 10);
  EXPECT_EQ(GroopAkiHantei(f, 12), 0);
  const auto p = AddPoint(f, 0, 0, 10);
  EXPECT_EQ(GroopAkiHantei(f, 10), 0);
  f.TenJoutai[p] = kJoutaiPlain;
  // The packer's step: the highest group takes the first free number.
  GroopBangouKae(f, 12, 10);
  EXPECT_EQ(f.EnJoutai[1], kGroopFirst);
  EXPECT_EQ(f.SenJoutai[1], 11);
  GroopBangouKae(f, 5, 10);  // not a group number: nothing changes
  EXPECT_EQ(f.TenJoutai[p], kJoutaiPlain);
}

// The state swap walks all four tables, texts only when asked, and leaves other states alone.
TEST_F(GroupTest, ReplaceStateMovesOneStateInEveryTable) {
  for (const bool texts : {true, false}) {
    EmptyTables(f);
    const auto line = AddLine(f, 0, 0, 10, 0, 7);
    const auto circle = AddCircle(f, 0, 0, 4, 0, 360, 7);
    const auto point = AddPoint(f, 1, 1, 7);
    const auto text = AddText(f, 0, 0, "T", 7);
    const auto other = AddLine(f, 0, 5, 10, 5, 3);
    ReplaceState(f, 7, 12, texts);
    EXPECT_EQ(f.SenJoutai[line], 12) << texts;
    EXPECT_EQ(f.EnJoutai[circle], 12) << texts;
    EXPECT_EQ(f.TenJoutai[point], 12) << texts;
    EXPECT_EQ(f.JMojiTable[text].Joutai, texts ? 12 : 7) << texts;
    EXPECT_EQ(f.SenJoutai[other], 3) << texts;
  }
}

TEST_F(GroupTest, ButtonsArmGroupingAndUngrouping) {
  Cmdgroop_Click(f);
  EXPECT_EQ(f.GroopMode, GroopMode::Group);
  EXPECT_EQ(f.HaniSentak, HaniSentak::Inside);
  EXPECT_EQ(f.SentakMode, SentakMode::Add);
  EXPECT_EQ(g_button.BackColor(), kArmedButtonColour);
  EXPECT_EQ(inside_button.BackColor(), kArmedButtonColour);
  EXPECT_EQ(add_button.BackColor(), kArmedButtonColour);
  EXPECT_EQ(prompt.Text().rfind("マウス中央ボタンで範囲を選んで右マウスを押せ。\r\n", 0), 0u);

  Cmdgroopkaijo_Click(f);
  EXPECT_EQ(f.GroopMode, GroopMode::Ungroup);
  EXPECT_EQ(ungroup_button.BackColor(), kArmedButtonColour);
  EXPECT_EQ(prompt.Text(), " グループ図形数=0 グループ図形か[画面]を左クリックせよ");
  AddLine(f, 0, 0, 5, 0, 10);
  AddLine(f, 0, 1, 5, 1, 11);
  Cmdgroopkaijo_Click(f);
  EXPECT_EQ(prompt.Text(), " グループ図形数=2 グループ図形か[画面]を左クリックせよ");
}

}  // namespace
}  // namespace vn::test::groups_test
