// The machine menu is the machines' rows: each row's items stand at their places with the row's
// code, choosing one sets that code and marks that item alone (with its sub-menu head when it
// cuts counter-clockwise), and start-up runs the row's first item.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/command_window.h"
#include "app/machine_menu.h"
#include "state/dialect.h"

namespace vn::test::machine_menu_test {
namespace {

TEST(MachineMenu, EveryRowsItemsStandAtTheirPlacesWithTheRowsCode) {
  const auto items = MachineMenuItems();
  ASSERT_EQ(items.size(), 13u);
  int machine_items = 0;
  for (const MachineRow& row : MachineRows()) {
    for (const MachineMenuEntry* e : {&row.menu, &row.menu_model}) {
      if (e->item.empty()) continue;
      ++machine_items;
      ASSERT_GE(e->position, 0);
      ASSERT_LT(static_cast<std::size_t>(e->position), items.size());
      const MachineMenuItem& at = items[static_cast<std::size_t>(e->position)];
      EXPECT_EQ(at.name, e->item);
      EXPECT_EQ(at.code, row.code) << e->item;
      EXPECT_EQ(at.sets_40cf, e->sets_40cf) << e->item;
      EXPECT_EQ(at.chosen_caption, e->chosen_caption) << e->item;
      EXPECT_EQ(at.prompt, e->prompt) << e->item;
    }
    EXPECT_EQ(MachineItemForCode(row.code).name, row.menu.item) << int(row.code);
  }
  // Every other place is a sub-menu head, which chooses no machine.
  int heads = 0;
  for (const MachineMenuItem& i : items) heads += i.code < 0;
  EXPECT_EQ(machine_items + heads, 13);
  EXPECT_EQ(heads, 2);
  // A code that is no machine starts the plain Mitsubishi.
  EXPECT_EQ(MachineItemForCode(40).name, "mnuMitubisi");
}

TEST(MachineMenu, ChoosingARowsItemSetsItsCodeAndMarksIt) {
  CommandWindow w;
  Form1& f = *w.f;
  for (const MachineRow& row : MachineRows()) {
    for (const MachineMenuEntry* e : {&row.menu, &row.menu_model}) {
      if (e->item.empty()) continue;
      f.NcKishu = row.code == 0 ? NcKishu::Mitsubishi : NcKishu::MitsubishiHvp;
      MachineItemClick(f, e->item);
      EXPECT_EQ(f.NcKishu, row.code) << e->item;
      std::vector<std::string> marked, expected{std::string(e->item)};
      const MachineMenuItem* chosen = FindMachineMenuItem(e->item);
      ASSERT_NE(chosen, nullptr);
      if (!row.clockwise && chosen->parent != "mnuR") expected.emplace_back(chosen->parent);
      for (const MachineMenuItem& i : MachineMenuItems()) {
        auto* m = static_cast<Menu*>(f.form.Find(std::string(i.name)));
        ASSERT_NE(m, nullptr) << i.name;
        if (m->Caption().find("●") != std::string::npos) marked.emplace_back(i.name);
      }
      std::sort(marked.begin(), marked.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(marked, expected) << e->item;
    }
  }
}

}  // namespace
}  // namespace vn::test::machine_menu_test
