#include <gtest/gtest.h>

#include <array>
#include <string>

#include "develop/compose/bend_table_file.h"
#include "app/machine_menu.h"
#include "app/startup_rules.h"

namespace vn::startup_files_test {
namespace {

TEST(StartupBendTable, BuiltInTableWritesAndReadsBack) {
  auto t = BuiltInBendTable();
  std::string text = FormatBendTableFile(t);
  EXPECT_EQ(text.substr(0, 17), " 1 \r\n 0 \r\n 1.2 \r\n");
  EXPECT_NE(text.find(" .2 \r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 5), "EOF\r\n");
  BendTableValues back;
  ASSERT_TRUE(ParseBendTableFile(text, back));
  EXPECT_EQ(back.thickness, t.thickness);
  EXPECT_EQ(back.distance, t.distance);
}

TEST(StartupBendTable, ValueFormAndShortFiles) {
  EXPECT_EQ(FormatBendValue(-0.25f), "-.25 ");
  EXPECT_EQ(FormatBendValue(12.5f), " 12.5 ");
  BendTableValues v;
  std::string fourteen;
  for (int i = 0; i < 14; ++i) fourteen += "2\n";
  EXPECT_FALSE(ParseBendTableFile(fourteen, v));
  std::string lines;
  for (int i = 0; i < 28; ++i) {
    if (i == 5) {
      lines += "abc\n";
    } else {
      lines += ' ';
      lines += std::to_string(i);
      lines += "mm\n";
    }
  }
  lines += "999\n";
  ASSERT_TRUE(ParseBendTableFile(lines, v));
  EXPECT_EQ(v.distance[2], 0.0f);  // line 6 holds no number
  EXPECT_EQ(v.thickness[13], 26.0f);
  EXPECT_EQ(v.distance[13], 27.0f);
}

TEST(StartupRules, CommandLineFileTakesDrawingAndDxfFilesInAnyCase) {
  EXPECT_EQ(CommandLineFileName("\"/tmp/x y/a b.dxf\""), "/tmp/x y/a b.dxf");
  struct Case {
    const char* name;
    bool opened;
  };
  for (const Case& c :
       {Case{"/tmp/a b.dxf", true}, Case{"/tmp/a b.DXF", true}, Case{"/tmp/a.iow", true},
        Case{"X.IoW", true}, Case{"t1.iow", true}, Case{"notes.txt", false},
        Case{"/tmp/a.iiw", false}, Case{"/tmp/plan.bhn", false}, Case{"/tmp/showdxf", false},
        Case{"/tmp/a.dxf.bak", false}, Case{"", false}})
    EXPECT_EQ(IsStartupFileName(c.name), c.opened) << c.name;
  const char* argv[] = {"vornel", "a", "b.dxf"};
  EXPECT_EQ(JoinCommandLine(3, argv), "a b.dxf");
}

TEST(StartupRules, OnlyTheProgramsDatedBackupsCount) {
  EXPECT_TRUE(IsDatedBackupName("2026年12月15日03時07分09秒.iow"));
  for (const char* n :
       {"plan.iow", "2026年12月15日03時07分09秒.iow.bak", "26年12月15日03時07分09秒.iow",
        "2026年1月15日03時07分09秒.iow", "2026年12月15日03時07分09秒.dxf"}) {
    EXPECT_FALSE(IsDatedBackupName(n)) << n;
  }
  EXPECT_EQ(Greeting(21), "VORNELです。今日も頑張りましょう。バックファイル数は21です");
}

TEST(StartupMachineMenu, ChoiceMarksTheItemAndTheCounterClockwiseHeads) {
  auto items = MachineMenuItems();
  ASSERT_EQ(items.size(), 13u);
  std::array<std::string_view, 13> caps;
  auto marked = [&](std::string_view name) {
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (items[k].name == name) return caps[k].find("●") != std::string_view::npos;
    }
    return false;
  };
  auto count = [&] {
    int n = 0;
    for (auto c : caps) n += c.find("●") != std::string_view::npos;
    return n;
  };
  MachineCaptionsAfterChoice("mnuKomatuTokeiSubari", caps);
  EXPECT_TRUE(marked("mnuKomatuTokeiSubari"));
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(caps[8], "　コマツTFP3051");
  MachineCaptionsAfterChoice("mnuSibuyaHantokei", caps);
  EXPECT_TRUE(marked("mnuSibuya3530"));
  EXPECT_EQ(count(), 2);
  MachineCaptionsAfterChoice("mnuSibuyaTokei", caps);
  EXPECT_FALSE(marked("mnuSibuya3530"));
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(MachineItemForCode(0).name, "mnuHVP");
  EXPECT_EQ(MachineItemForCode(7).name, "mnuKomatuTokeiSubari");
}

}  // namespace
}  // namespace vn::startup_files_test
