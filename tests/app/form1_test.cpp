// A main-window object holds every start-up variable at its value from before the load step:
// zero, empty, or the fixed sizes of its tables. (Its cost is measured by bench/form1.)
#include <gtest/gtest.h>

#include "state/form1.h"

namespace vn::form1_test {
namespace {

TEST(Form1, HoldsEveryStartVariableAtItsPreLoadValue) {
  auto f = std::make_unique<Form1>();

  // View.
  EXPECT_EQ(f->Pai, 0.0);
  EXPECT_EQ(f->GamenHi, 0.0f);
  EXPECT_EQ(f->PixelHaba, 0.0f);
  EXPECT_EQ(f->ShokiHaba, 0);
  EXPECT_EQ(f->GamenCX, 0.0);
  EXPECT_EQ(f->GamenCY, 0.0);
  EXPECT_EQ(f->GamenHaba, 0.0);
  EXPECT_EQ(f->GamenTakasa, 0.0);
  EXPECT_EQ(f->SentakHaba, 0.0f);
  EXPECT_EQ(f->MojiSize, 0);
  // Colours: the table has its eight entries, all still 0.
  ASSERT_EQ(f->IroTable.Upper(), 7);
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(f->IroTable[i], 0) << i;
  EXPECT_EQ(f->GenzaiIro, 0);
  EXPECT_EQ(f->GenzaiIroR8, 0.0);
  EXPECT_EQ(f->HaikeiIro, 0);
  EXPECT_EQ(f->HaikeiIroL, 0);
  EXPECT_EQ(f->SunpouIro, 0);
  EXPECT_EQ(f->SunpouMojiIro, 0);
  EXPECT_EQ(f->KrickShurui, 0);
  EXPECT_EQ(f->ZukeiTotal, 0.0);
  EXPECT_EQ(f->HozonZukeiTotal, 0);
  // Dimensions.
  EXPECT_EQ(f->SunpouChiBairitu, 0.0f);
  EXPECT_EQ(f->SunpouBairitu, 0.0);
  EXPECT_EQ(f->JidouBairitu, JidouBairitu::Off);
  EXPECT_EQ(f->JidouBairituKijun, 0.0f);
  // Bend table.
  ASSERT_EQ(f->GoItaatu.Upper(), 13);
  ASSERT_EQ(f->GoKyori.Upper(), 13);
  for (int k = 0; k <= 13; ++k) {
    EXPECT_EQ(f->GoItaatu[k], 0.0f);
    EXPECT_EQ(f->GoKyori[k], 0.0f);
  }
  EXPECT_TRUE(f->GoFileMei.empty());
  EXPECT_EQ(f->GouseiItaatu, 0.0f);
  EXPECT_EQ(f->GouseiKyori, 0.0f);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(f->HihyoujiIro3D[i], 0);
  // NC conditions.
  ASSERT_EQ(f->NcSetsudanSokudo.Upper(), 1);
  EXPECT_EQ(f->NcSetsudanSokudo[0], 0);
  EXPECT_EQ(f->NcSetsudanSokudo[1], 0);
  EXPECT_EQ(f->NcKegakiSokudo, 0);
  EXPECT_EQ(f->NcPiasJikan, 0);
  EXPECT_EQ(f->NcItaatuSibuya, 0.0f);
  EXPECT_TRUE(f->NcKousoku.empty());
  EXPECT_TRUE(f->NcTeisoku.empty());
  EXPECT_TRUE(f->NcChuusoku.empty());
  EXPECT_TRUE(f->NcACode.empty());
  EXPECT_TRUE(f->NcDUchi.empty());
  EXPECT_TRUE(f->NcDSoto.empty());
  EXPECT_TRUE(f->NcPunchStop.empty());
  EXPECT_EQ(f->NcKishu, NcKishu::MitsubishiHvp);
  EXPECT_EQ(f->NestHaichi, 0);
  EXPECT_EQ(f->HidukeInsatu, 0);
  EXPECT_EQ(f->InsatuMaisu, 0);
  EXPECT_EQ(f->UnDoKazu, 0);
  EXPECT_EQ(f->UnDoNo, 0);
  EXPECT_EQ(f->BackupNo, 0);

  // The tables hold nothing yet; the block array and the dimension table exist, all zero.
  EXPECT_EQ(f->SenKazu, 0);
  EXPECT_EQ(f->SenSaigo, 0);
  EXPECT_TRUE(f->SenJoutai.empty());
  EXPECT_EQ(f->Block3DTable[kBlankBlock].Joutai, 0);
  EXPECT_EQ(f->Block3DTable[0].Chouten[2001].X, 0.0f);
  EXPECT_EQ(f->SunpouHyou(8, 199).Joutai, 0);
  EXPECT_EQ(f->ui, nullptr);
  EXPECT_EQ(f->picmain, nullptr);
}

TEST(Form1, FixedTablesRaiseSubscriptErrorOutsideTheirBounds) {
  Form1 f;
  const auto raises9 = [](auto&& fn) {
    try {
      fn();
    } catch (const RuntimeError& e) {
      return e.number == kErrIndexOutOfRange;
    }
    return false;
  };
  EXPECT_TRUE(raises9([&] { (void)f.Block3DTable[252]; }));
  EXPECT_TRUE(raises9([&] { (void)f.Block3DTable[-1]; }));
  EXPECT_TRUE(raises9([&] { (void)f.SunpouHyou(9, 0); }));  // the leader kind has no records
  EXPECT_TRUE(raises9([&] { (void)f.SunpouHyou(1, 200); }));
  EXPECT_TRUE(raises9([&] { (void)f.IroTable[8]; }));
  EXPECT_TRUE(raises9([&] { (void)f.SenX1[0]; }));  // empty until the tables are initialised
}

}  // namespace
}  // namespace vn::form1_test
