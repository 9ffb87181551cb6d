// The printer set-up: keeping and putting back the settings, the set-up dialog, and the sheet
// measured in millimetres with the paper's name.
#include <gtest/gtest.h>

#include "output/printer_setup.h"
#include "output/printing.h"
#include "output/recording_printer.h"
#include "state/printing.h"
#include "support/scenario.h"

namespace vn::test::printer_setup_test {
namespace {

class PrinterSetup : public ::testing::Test {
 protected:
  InstalledPrinter installed;
  RecordingPrinter& p = installed.printer;
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  PrintState& v = PrintVars();
};

TEST_F(PrinterSetup, KeepsTheFourSettingsAndPutsThemBack) {
  PrinterSetteiHozon(f);
  EXPECT_EQ(v.PrinterMei, "Office Laser");
  EXPECT_EQ(v.PrinterYoushi, 9);
  EXPECT_EQ(v.PrinterMuki, 2);
  EXPECT_EQ(v.PrinterKyuushi, 7);

  p.current = "PDF";
  p.paper = 8;
  p.orientation = 1;
  p.bin = 1;
  PrinterSetteiModosu(f);
  EXPECT_EQ(p.current, "Office Laser");
  EXPECT_EQ(p.paper, 9);
  EXPECT_EQ(p.orientation, 2);
  EXPECT_EQ(p.bin, 7);
}

TEST_F(PrinterSetup, AFailingReadEndsTheKeepingThere) {
  v.PrinterMuki = 5;
  v.PrinterKyuushi = 6;
  p.failing_read = "paper";
  PrinterSetteiHozon(f);
  EXPECT_EQ(v.PrinterMei, "Office Laser");
  EXPECT_EQ(v.PrinterYoushi, 0);
  EXPECT_EQ(v.PrinterMuki, 5);
  EXPECT_EQ(v.PrinterKyuushi, 6);
}

TEST_F(PrinterSetup, SelectsByNameInAnyLetterCaseAndAppliesTheSettingsRegardless) {
  EXPECT_TRUE(PrinterSentak(f, "pdf", 8, 1, 3));
  EXPECT_EQ(p.current, "PDF");
  EXPECT_EQ(p.paper, 8);
  // An unknown name leaves the current printer, which still takes the settings.
  EXPECT_FALSE(PrinterSentak(f, "Plotter", 12, 2, 4));
  EXPECT_EQ(p.current, "PDF");
  EXPECT_EQ(p.paper, 12);
  EXPECT_EQ(p.orientation, 2);
  EXPECT_EQ(p.bin, 4);
}

TEST_F(PrinterSetup, CancellingTheDialogChangesNothing) {
  EXPECT_FALSE(PrinterSetteiDlg(f));
  ASSERT_EQ(p.dialogs_shown.size(), 1u);
  const PrinterSettings& shown = p.dialogs_shown[0];
  EXPECT_EQ(shown.device_name, "Office Laser");
  EXPECT_EQ(shown.paper_code, 9);
  EXPECT_EQ(shown.orientation, 2);
  EXPECT_EQ(shown.paper_bin, 7);
  EXPECT_EQ(p.current, "Office Laser");
  EXPECT_EQ(p.paper, 9);
  EXPECT_EQ(p.orientation, 2);
  EXPECT_TRUE(s.shown_messages().empty());
}

TEST_F(PrinterSetup, AConfirmedDialogSelectsTheListedPrinterAndAppliesTheChoice) {
  PrinterSettings choice;
  choice.device_name = "office laser";
  choice.paper_code = 8;
  choice.orientation = 1;
  choice.paper_bin = 2;
  choice.zoom = 90;
  choice.color_mode = 1;
  choice.duplex = 2;
  p.current = "PDF";
  p.dialog_answer = choice;
  EXPECT_TRUE(PrinterSetteiDlg(f));
  EXPECT_EQ(p.current, "Office Laser");
  EXPECT_EQ(p.paper, 8);
  EXPECT_EQ(p.orientation, 1);
  EXPECT_EQ(p.bin, 2);
  EXPECT_EQ(p.zoom, 90);
  EXPECT_EQ(p.color_mode, 1);
  EXPECT_EQ(p.duplex, 2);
}

TEST_F(PrinterSetup, ARefusedPaperIsReportedOnceAndTheRestStillApplies) {
  PrinterSettings choice;
  choice.device_name = "Office Laser";
  choice.paper_code = 13;
  choice.orientation = 1;
  choice.paper_bin = 3;
  choice.zoom = 75;
  p.refused_papers = {13};
  p.dialog_answer = choice;
  EXPECT_TRUE(PrinterSetteiDlg(f));
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_EQ(s.shown_messages()[0].prompt, "指定された用紙サイズが不正です");
  EXPECT_EQ(s.shown_messages()[0].title, "プリンタの設定");
  EXPECT_EQ(p.paper, 9);
  EXPECT_EQ(p.orientation, 1);
  EXPECT_EQ(p.bin, 3);
  EXPECT_EQ(p.zoom, 75);
}

TEST_F(PrinterSetup, APaperOfTheUsersSizeTakesItsPageSize) {
  p.paper = 256;
  p.page_width = 1000;
  p.page_length = 1500;
  PrinterSettings choice;
  choice.device_name = "Office Laser";
  choice.paper_code = 256;
  choice.page_width = 2100;
  choice.page_length = 2970;
  p.dialog_answer = choice;
  EXPECT_TRUE(PrinterSetteiDlg(f));
  EXPECT_EQ(p.dialogs_shown[0].page_width, 1000);
  EXPECT_EQ(p.dialogs_shown[0].page_length, 1500);
  EXPECT_EQ(p.paper, 256);
  EXPECT_EQ(p.page_width, 2100);
  EXPECT_EQ(p.page_length, 2970);
}

TEST_F(PrinterSetup, MeasuresTheSheetInWholeMillimetres) {
  // 600 dpi: a 5.08 mm margin is 120 pixels, the 297 mm sheet 7016 and 286.3 mm of printable
  // width 6762; the right margin comes from the unrounded printable width.
  p.sheet = PrinterSheet{120, 120, 7016, 4961, 6762, 4724, 600, 600};
  EXPECT_EQ(YoushiSizeMei(f), "A4");
  EXPECT_EQ(v.YoushiOffsetX, 5);
  EXPECT_EQ(v.YoushiHaba, 297);
  EXPECT_EQ(v.YoushiMigiYohaku, 6);
  EXPECT_EQ(v.InsatuHaba, 286);
  EXPECT_EQ(v.YoushiOffsetY, 5);
  EXPECT_EQ(v.YoushiTakasa, 210);
  EXPECT_EQ(v.YoushiShitaYohaku, 5);
  EXPECT_EQ(v.InsatuTakasa, 200);
}

TEST_F(PrinterSetup, NamesThePapersUsersKnow) {
  const std::pair<int, const char*> cases[] = {
      {9, "A4"},    {8, "A3"},          {12, "B4(JIS)"}, {43, "はがき"}, {11, "A5"}, {1, "Letter"},
      {5, "legal"}, {69, "往復はがき"}, {133, "名刺"},   {256, ""},      {0, ""}};
  for (const auto& [code, name] : cases) {
    p.paper = code;
    EXPECT_EQ(YoushiSizeMei(f), name) << code;
  }
  // A paper without a name is still measured.
  p.paper = 256;
  p.sheet = PrinterSheet{0, 0, 2400, 1200, 2400, 1200, 600, 600};
  YoushiSizeMei(f);
  EXPECT_EQ(v.YoushiHaba, 102);
  EXPECT_EQ(v.InsatuHaba, 102);
}

}  // namespace
}  // namespace vn::test::printer_setup_test
