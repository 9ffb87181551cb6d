// An NC program whose sub-program has no return word runs on to the end of the file at every
// call: 9,990 calls of a 9,990-move sub-program would draw a hundred million moves. Opened as a
// user opens it, the back-plot stops at the most moves a file may put into the drawing, says so
// in a box naming the file, and what it drew is the program's first moves.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/nc_text.h"
#include "nc/nc_codes.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::nc_moves_cap_test {
namespace {

namespace fs = std::filesystem;

TEST(NcMovesCap, ASubProgramWithoutItsReturnIsDrawnUpToTheCapAndSaysSo) {
  constexpr int kCalls = 9990, kMoves = 9990;
  std::string text = "(#_)%(#_)\r\n(LOOP)\r\nG92X0.Y0.\r\nG00G40X30.Y50.\r\n";
  for (int k = 0; k < kCalls; ++k) text += "M98H10\r\n";
  text += "M30\r\nN10\r\nG91\r\n";
  // Quarter millimetres, exact in binary: the two million moves add up without rounding and
  // stay within the drawing's reach.
  for (int k = 0; k < kMoves; ++k) text += "G01X0.25\r\n";  // and no M99
  ASSERT_LT(text.size(), 200000u);

  Scenario w;
  w.f->NcKishu = NcKishu::Mitsubishi;
  const std::string file = (w.home.path() / "loop.NC").string();
  { std::ofstream(file, std::ios::binary) << text; }
  w.ui.AnswerOpen(file);
  w.press(w.find("mnuF", 0));

  ASSERT_EQ(w.shown_messages().size(), 1u);
  const std::string& box = w.shown_messages()[0].prompt;
  EXPECT_EQ(box.rfind(file, 0), 0u) << box;
  EXPECT_NE(box.find("移動が多すぎます"), std::string::npos) << box;
  EXPECT_NE(box.find(std::to_string(kNcMostMoves) + " 個まで"), std::string::npos) << box;
  EXPECT_NE(box.find("M99"), std::string::npos) << box;
  EXPECT_EQ(w.f->FileMei, "") << "an NC program is no drawing file";

  // The rapid to the start, then the sub-program's moves call after call, each 0.25 mm along
  // y = 50 from where the last one ended: line i (from 2) runs from x = 30 + (i - 2) / 4 to
  // x = 30 + (i - 1) / 4.
  const Form1& f = *w.f;
  const long long drawn = static_cast<long long>(f.SenSaigo) + f.EnSaigo + f.TenSaigo;
  EXPECT_GE(drawn, static_cast<long long>(kNcMostMoves));
  EXPECT_LE(drawn, static_cast<long long>(kNcMostMoves) + 6);
  ASSERT_GE(f.SenSaigo, 3);
  EXPECT_EQ(f.SenX2[1], 30);
  EXPECT_EQ(f.SenY2[1], 50);
  for (std::int32_t i : {2, 3, 9991, 9992, f.SenSaigo}) {
    const double lo = std::min(f.SenX1[i], f.SenX2[i]), hi = std::max(f.SenX1[i], f.SenX2[i]);
    EXPECT_EQ(lo, 30 + 0.25 * (i - 2)) << i;
    EXPECT_EQ(hi, 30 + 0.25 * (i - 1)) << i;
    EXPECT_EQ(f.SenY1[i], 50) << i;
  }
}

}  // namespace
}  // namespace vn::test::nc_moves_cap_test
