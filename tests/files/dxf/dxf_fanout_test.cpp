// A small DXF file whose blocks insert ten copies of the next block, twelve levels deep: the
// placement stops at the limit of one file, says how much it left out, and a long read shows
// its progress and stops at Esc.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <limits>
#include <string>

#include "state/form1.h"
#include "app/keyboard.h"
#include "dxf_fan_out.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::dxf_fanout_test {
namespace {

std::string fan_out(int levels, int copies) { return test::DxfFanOutText(levels, copies); }

long peak_kib() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

class DxfFanOut : public ::testing::Test {
 protected:
  test::TempHome home;
  test::ScriptedUi ui;
  Label status{"lblStatus"};
  std::unique_ptr<Form1> f = test::NewForm();
  DxfFanOut() {
    f->ui = &ui;
    f->lblStatus = &status;
  }
  void read(const std::string& text, const char* name = "fan.dxf") {
    const auto path = home.path() / name;
    test::WriteBytes(path, text);
    f->OpenFileMei = path.string();
    DxfYomikomi(*f);
  }
};

TEST_F(DxfFanOut, TwelveLevelsOfTenCopiesStopAtTheLimitAndSayHowManyWereLeftOut) {
  const std::string text = fan_out(12, 10);
  EXPECT_LT(text.size(), 8000u);
  // How long this takes is measured by BM_DxfFanOutTwelveLevels in bench/dxf.cpp.
  read(text);
  EXPECT_EQ(f->DxfYomikomiHoukoku, "");
  EXPECT_FALSE(DxfInsertHaichi(*f));
  EXPECT_LT(peak_kib(), 1024L * 1024);
  EXPECT_EQ(f->SenKazu, static_cast<std::int32_t>(kDxfZukeiJougen));
  ASSERT_EQ(ui.messages.size(), 1u);
  // 10^12 lines would be stored; 2,000,000 were.
  EXPECT_EQ(ui.messages[0].prompt,
            "ブロックの図形が多すぎます。1つのファイルから読み込める図形は 2000000 個までです。"
            "配置しなかった図形 999998000000 個を除きました。");
  EXPECT_FALSE(f->DxfYomikomiChu);
}

TEST_F(DxfFanOut, TheLimitCountsWhatTheFileStoredItselfAndTheRoomLeftInTheTables) {
  // Three levels of ten: 1,000 lines; the ENTITIES section's own lines count towards the limit.
  std::string text = fan_out(3, 10);
  std::string own;
  for (int k = 0; k < 40; ++k)
    own += "0\r\nLINE\r\n8\r\n0\r\n10\r\n" + std::to_string(k) + "\r\n20\r\n0\r\n11\r\n" +
           std::to_string(k) + "\r\n21\r\n9\r\n";
  text.insert(text.find("0\r\nINSERT\r\n8\r\n0\r\n2\r\nL1\r\n"), own);
  struct Case {
    std::int32_t lines_before;  // already in the drawing (they do not count against the file)
    std::int32_t want_lines;    // lines in the table afterwards
    bool whole;
  };
  for (const Case& c : {Case{0, 1040, true}, Case{500, 1540, true}}) {
    f = test::NewForm();
    f->ui = &ui;
    ui.messages.clear();
    f->SenKazu = c.lines_before;
    redim_lines(*f, f->SenKazu);
    for (std::int32_t i = 1; i <= c.lines_before; ++i) f->SenJoutai[i] = kJoutaiPlain;
    read(text);
    EXPECT_EQ(DxfInsertHaichi(*f), c.whole);
    EXPECT_EQ(f->SenKazu, c.want_lines);
    EXPECT_EQ(ui.messages.size(), c.whole ? 0u : 1u);
  }
  // A table with almost no room left: the placement stops there and keeps what it stored.
  f = test::NewForm();
  f->ui = &ui;
  ui.messages.clear();
  // Only the count of the point table: the placement stores lines, and no point.
  f->TenKazu = std::numeric_limits<std::int32_t>::max() - 1 - 300;
  read(text);
  EXPECT_FALSE(DxfInsertHaichi(*f));
  EXPECT_EQ(f->SenKazu, 40 + 300);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].prompt.find("配置しなかった図形 700 個"), std::string::npos)
      << ui.messages[0].prompt;
}

TEST_F(DxfFanOut, AfterOneSecondTheReadShowsItsProgressAndEscStopsItKeepingWhatItStored) {
  // The clock moves a tenth of a second each time it is looked at.
  double now = 0;
  f->DxfTokei = [&] { return now += 0.1; };
  std::vector<std::string> shown;
  int esc_after = 3;
  ui.on_do_events = [&] {
    shown.push_back(status.Caption());
    if (--esc_after == 0) {
      int key = kKeyEscape;
      Form_KeyDown(*f, key, 0);
    }
  };

  // Stopped in the entity pass: the lines read so far stay, the file is reported as stopped and
  // no block is placed.
  std::string flat;
  for (int k = 0; k < 20000; ++k)
    flat += "0\r\nLINE\r\n8\r\n0\r\n10\r\n" + std::to_string(k) + "\r\n20\r\n0\r\n11\r\n" +
            std::to_string(k) + "\r\n21\r\n9\r\n";
  flat = "0\r\nSECTION\r\n2\r\nENTITIES\r\n" + flat +
         "0\r\nINSERT\r\n8\r\n0\r\n2\r\nL1\r\n10\r\n0\r\n20\r\n0\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
  read(fan_out(2, 10).substr(0, fan_out(2, 10).find("0\r\nSECTION\r\n2\r\nENTITIES")) + flat);
  EXPECT_EQ(f->DxfYomikomiHoukoku,
            "DXFファイルの読み込みを中止しました。中止までに読めた図形だけを読み込みました。");
  EXPECT_GT(f->SenKazu, 0);
  EXPECT_LT(f->SenKazu, 20000);
  const std::int32_t read_lines = f->SenKazu;
  EXPECT_FALSE(DxfInsertHaichi(*f));
  EXPECT_EQ(f->SenKazu, read_lines);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0].rfind("読込中 ", 0), 0u) << shown[0];
  EXPECT_NE(shown[0].find("%"), std::string::npos);
  EXPECT_EQ(status.Caption(), "");  // the status line is emptied afterwards
  EXPECT_FALSE(f->DxfYomikomiChu);

  // Stopped while placing the blocks: what was placed stays, and the box says so.
  now = 0;
  esc_after = 2;
  shown.clear();
  ui.messages.clear();
  const std::int32_t before = f->SenKazu;
  read(fan_out(12, 10), "fan2.dxf");
  EXPECT_EQ(f->DxfYomikomiHoukoku, "");
  EXPECT_FALSE(DxfInsertHaichi(*f));
  EXPECT_GT(f->SenKazu, before);
  EXPECT_LT(f->SenKazu, before + 100000);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].prompt.rfind("ブロックの配置を中止しました。配置しなかった図形 ", 0), 0u)
      << ui.messages[0].prompt;
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].rfind("配置中 ", 0), 0u) << shown[0];

  // A read that takes no time shows nothing and lets no event through.
  f->DxfTokei = [] { return 5.0; };
  ui.do_events_count = 0;
  read(test::EntitiesFile({"0", "LINE", "8", "0", "10", "0", "20", "0", "11", "5", "21", "5"}),
       "quick.dxf");
  EXPECT_EQ(ui.do_events_count, 0);
}

}  // namespace
}  // namespace vn::dxf_fanout_test
