#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/command_window.h"
#include "app/machine_menu.h"
#include "app/main_layout.h"
#include "app/main_form_members.h"
#include "state/kinds.h"

namespace vn::main_form_controls_test {
namespace {

// Each row of the two tables binds the member named like its control, and no two rows share
// a member: a row pointing at a neighbour's member would leave that neighbour's control
// unreachable and make two buttons answer as one.
template <class Row>
void ExpectRowsBindTheirOwnControls(const MainFormControls& c, std::span<const Row> rows,
                                    std::set<const Control*>& seen) {
  for (const Row& row : rows) {
    const std::string what = std::string(row.name) + "(" + std::to_string(row.index) + ")";
    ASSERT_NE(row.member.get, nullptr) << what;
    const Control* bound = row.member.get(c, row.index);
    ASSERT_NE(bound, nullptr) << what;
    EXPECT_EQ(bound, c.form.Find(std::string(row.name), row.index)) << what;
    EXPECT_EQ(bound->Name(), row.name) << what;
    EXPECT_EQ(bound->Index(), row.index) << what;
    EXPECT_TRUE(seen.insert(bound).second) << what << " bound twice";
  }
}

TEST(MainFormControls, EveryRowBindsItsOwnMember) {
  MainFormControls c;
  std::set<const Control*> seen;
  ExpectRowsBindTheirOwnControls(c, MainControlDesigns(), seen);
  ExpectRowsBindTheirOwnControls(c, MainMenuRows(), seen);
  // The controls kept at their design places are made outside the tables.
  for (const Control* kept :
       {static_cast<const Control*>(c.Picmain), static_cast<const Control*>(c.Picture1),
        static_cast<const Control*>(c.Picture2), static_cast<const Control*>(c.TextKazu),
        static_cast<const Control*>(c.Label2), static_cast<const Control*>(c.Timer2)}) {
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(seen.insert(kept).second) << kept->Name();
  }
}

// The machine menu re-captions its items through their members: each names its own item.
TEST(MainFormControls, MachineItemsNameTheirOwnMenuItems) {
  MainFormControls c;
  for (const MachineMenuItem& item : MachineMenuItems()) {
    const Control* bound = item.member.get(c, -1);
    ASSERT_NE(bound, nullptr) << item.name;
    EXPECT_EQ(bound->Name(), item.name);
  }
}

// A row's handler is connected to the event the row names, and a button without one would be
// dead: every command and option button of the window arms or acts on its focus or its click.
TEST(MainFormControls, EveryButtonIsWiredToTheEventsOfItsRow) {
  test::CommandWindow w;
  int buttons = 0;
  for (const MainControlDesign& row : MainControlDesigns()) {
    const std::string what = std::string(row.name) + "(" + std::to_string(row.index) + ")";
    const Control* c = row.member.get(*w.f, row.index);
    if (row.kind == MainControlKind::kCommandButton || row.kind == MainControlKind::kOptionButton) {
      ++buttons;
      EXPECT_FALSE(row.handler.empty()) << what;
    }
    if (!row.handler.got_focus.empty()) {
      EXPECT_TRUE(static_cast<bool>(c->GotFocus)) << what;
    }
    if (!row.handler.click.empty()) {
      EXPECT_TRUE(static_cast<bool>(c->Click)) << what;
    }
    if (!row.handler.lost_focus.empty()) {
      EXPECT_TRUE(static_cast<bool>(c->LostFocus)) << what;
    }
  }
  EXPECT_GT(buttons, 0);
  for (const MainMenuRow& row : MainMenuRows()) {
    if (row.handler.click.empty()) continue;
    const Control* c = row.member.get(*w.f, row.index);
    EXPECT_TRUE(static_cast<bool>(c->Click)) << row.name << "(" << row.index << ")";
  }
}

// Leaving the third y box takes its number as the bend allowance while the one-sheet
// development is on, the leading number of what was typed; in any other mode leaving it keeps
// the allowance.
TEST(MainFormControls, LeavingTheThirdYBoxTakesTheBendAllowanceOnlyInTheDevelopment) {
  const struct {
    std::int16_t mode;
    const char* typed;
    double kept;
  } cases[] = {{IchimaiTenkaiMode::On, "2.5", 2.5},    {IchimaiTenkaiMode::On, "-0.75mm", -0.75},
               {IchimaiTenkaiMode::On, "abc", 0.0},    {IchimaiTenkaiMode::None, "2.5", 9.0},
               {IchimaiTenkaiMode::OwnLines, "2.5", 9.0}};
  for (const auto& c : cases) {
    test::CommandWindow w;
    Form1& f = *w.f;
    f.IchimaiTenkaiMode = c.mode;
    f.KyokushinRyou = 9.0;
    f.Texty3->SetVisible(true);
    w.press(f.Texty3);
    ASSERT_EQ(f.form.ActiveControl(), f.Texty3) << c.typed;
    f.Texty3->SetText(c.typed);
    f.Texty2->SetVisible(true);
    w.press(f.Texty2);
    ASSERT_EQ(f.form.ActiveControl(), f.Texty2) << c.typed;
    EXPECT_EQ(f.KyokushinRyou, c.kept) << c.typed << " in mode " << c.mode;
  }
}

// The buttons that share one handler differ only in what their row passes it: the kind, the
// mode, or the entry of their array. A row passing its neighbour's would arm the wrong command.
TEST(MainFormControls, SharedHandlersGetWhatTheirRowPasses) {
  test::CommandWindow w;
  Form1& f = *w.f;
  const struct {
    OptionButton* button;
    int kind;
  } kinds[] = {
      {f.Optsunhol, SunpouShurui::Horizontal}, {f.OptSunVal, SunpouShurui::Vertical},
      {f.Optsunpal, SunpouShurui::Parallel},   {f.Optsunark, SunpouShurui::ArcLength},
      {f.Optsunang, SunpouShurui::Angle},      {f.Optsundai, SunpouShurui::Diameter},
      {f.Optsunrad, SunpouShurui::Radius},     {f.OptSunhaba, SunpouShurui::Width},
  };
  for (const auto& c : kinds) {
    w.press(c.button);
    EXPECT_EQ(f.SunpouShurui, c.kind) << c.button->Name();
  }
  const struct {
    OptionButton* button;
    int mode;
  } modes[] = {
      {f.OptNc, NcMode::Automatic},
      {f.OptNcTedou, NcMode::Manual},
      {f.OptNchanjidou, NcMode::SemiAutomatic},
  };
  for (const auto& c : modes) {
    w.press(c.button);
    EXPECT_EQ(f.NcMode, c.mode) << c.button->Name();
  }
  for (int n = 4; n >= 0; --n) {
    w.press(f.cmdJissen[static_cast<std::size_t>(n)]);
    EXPECT_EQ(f.GenzaiSenshu, n);
  }
  for (int n = 5; n >= 0; --n) {  // 白 (6) depends on the canvas colour
    w.press(f.cmdIro[static_cast<std::size_t>(n)]);
    EXPECT_EQ(f.GenzaiIro, f.IroTable[n + 1]) << n;
  }
}

// Every tool tip is in the one table, so a window has them all from the moment it is made,
// before anything is wired.
TEST(MainFormControls, ToolTipsComeWithTheControls) {
  MainFormControls c;
  const struct {
    const Control* control;
    const char* tip;
  } cases[] = {
      {c.OptH, "水平線を描く"},
      {c.OptNoten, "交点、端点、点、接線の順番に選ぶ"},
      {c.Optsunrad, "円の半径寸法表示"},
      {c.OptNchanjidou, "外形線の四角で囲む部分だけ自動Ｎｃ変換"},
      {c.Opt3dHyouji, "三次元の表示"},
      {c.CmdUwagaki, "上書き保存する"},
      {c.cmdzuum, "枠で囲んだ図形を拡大表示"},
      {c.Optenko, ""},
  };
  for (const auto& t : cases) EXPECT_EQ(t.control->ToolTipText(), t.tip) << t.control->Name();
}

}  // namespace
}  // namespace vn::main_form_controls_test
