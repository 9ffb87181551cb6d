// Esc takes back erase-all on the loaded main window: the erased drawing gets its name again.
#include <gtest/gtest.h>

#include <string>

#include "model/stores.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::selection_esc_test {
namespace {

constexpr std::int32_t kGreen = 0x00FF00;

std::int32_t green_line(Form1& f) {
  SenStockPub(f, 0, 0, 100, 0, kGreen, 0);
  const std::int32_t i = f.SenSaigo;  // the line just stored
  f.SenJoutai[i] = kJoutaiPlain;
  f.SenIro[i] = kGreen;  // the store draws in the current colour
  return i;
}

TEST(SelectionEsc, EraseAllIsTakenBackByEscWithTheDrawingsName) {
  Scenario w;
  Form1& f = *w.f;
  green_line(f);
  const std::string name = (w.home.path() / "plate.iow").string();
  f.FileMei = f.OpenFileMei = name;

  w.answer(kIdYes, "全て消去");
  w.focus(f.cmdCls);
  EXPECT_EQ(f.KesuMode, KesuMode::EraseAllDone);
  EXPECT_TRUE(f.OpenFileMei.empty());
  w.key(kKeyEscape);
  EXPECT_EQ(f.KesuMode, KesuMode::None);
  EXPECT_EQ(f.OpenFileMei, name);
  EXPECT_EQ(f.FileMei, name);
}

}  // namespace
}  // namespace vn::test::selection_esc_test
