// Duplicate-line removal and the circle erase on a loaded main window.
#include <gtest/gtest.h>

#include <vector>

#include "app/command_window.h"
#include "state/form1.h"
#include "model/tables.h"
#include "edit/edit_tools.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "platform/controls.h"

namespace vn::edit_tools_test {
namespace {

using test::CommandWindow;

struct Seg {
  double x1, y1, x2, y2;
  std::int32_t state = 1;
};

// Puts the lines into entries 1.. of an emptied table exactly as given (ends not reordered), as
// a compacted table holds them.
void lines(Form1& f, const std::vector<Seg>& segs) {
  HairetsuShokika(f);
  for (std::size_t k = 0; k < segs.size(); ++k) SenStockPub(f, 0, 0, 1, 1, 255, 0);
  f.SenJoutai[f.SenKazu] = kJoutaiErased;
  f.SenKazu -= 1;
  f.SenSaigo = f.SenKazu;
  for (std::int32_t i = 1; i <= f.SenKazu; ++i) {
    const Seg& s = segs[i - 1];
    f.SenX1[i] = s.x1;
    f.SenY1[i] = s.y1;
    f.SenX2[i] = s.x2;
    f.SenY2[i] = s.y2;
    f.SenJoutai[i] = s.state;
    f.SenIro[i] = 255;  // entry 1 never went through a store
  }
  f.Sen3Flag = MarkDisplay::Undecided;
}

TEST(DuplicateLines, RemovesLaterCopiesOfAPlainLineAndReportsTheCount) {
  struct Case {
    const char* name;
    std::vector<Seg> segs;
    int removed;
  };
  const std::vector<Case> cases = {
      {"three alike", {{0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}}, 2},
      {"within 1e-6", {{0, 0, 10, 10}, {0, 0, 10, 10.0000005}}, 1},
      {"beyond 1e-6", {{0, 0, 10, 10}, {0, 0, 10, 10.000002}}, 0},
      {"group line after", {{0, 0, 10, 10}, {0, 0, 10, 10, 12}}, 1},
      {"group line first", {{0, 0, 10, 10, 12}, {0, 0, 10, 10}}, 0},
      {"ends swapped", {{10, 10, 0, 0}, {0, 0, 10, 10}}, 1},
      {"mirror image", {{0, 0, 10, 5}, {10, 0, 0, 5}}, 0},
      {"overlapping", {{0, 0, 10, 0}, {2, 0, 5, 0}}, 0},
  };
  for (const Case& c : cases) {
    CommandWindow w;
    Form1& f = *w.f;
    lines(f, c.segs);
    const auto before = f.HenkouKaunta;
    mnuDouble_Click(f);
    EXPECT_EQ(f.Text1->Text(), "除去した線の数=" + std::to_string(c.removed)) << c.name;
    std::int32_t left = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) left += f.SenJoutai[i] != kJoutaiErased;
    EXPECT_EQ(left, static_cast<std::int32_t>(c.segs.size()) - c.removed) << c.name;
    if (c.removed > 0) {
      EXPECT_GT(f.HenkouKaunta, before) << c.name;
    }
  }
}

TEST(DuplicateLines, AnEmptyDrawingHasNothingToRemove) {
  CommandWindow w;
  Form1& f = *w.f;
  HairetsuShokika(f);
  mnuDouble_Click(f);
  EXPECT_EQ(f.Text1->Text(), "除去すべき線は無い");
}

TEST(CircleErase, BlanksOnlyTheCirclesOfTheCurrentColourAndLineType) {
  CommandWindow w;
  Form1& f = *w.f;
  auto circle = [&](double cx, std::int32_t colour, std::uint8_t type) {
    f.PenCX = cx;
    f.PenCY = 0;
    f.PenR = 3;
    f.PenKaishiKaku = 0;
    f.PenShuuryouKaku = 360;
    EnStock(f);
    f.EnIro[f.StockNo] = colour;
    f.EnSenshu[f.StockNo] = type;
    f.EnJoutai[f.StockNo] = kJoutaiPlain;
  };
  constexpr std::int32_t kYellow = 0x00FFFF, kWhite = 0xFFFFFF;
  circle(0, kYellow, 0);
  circle(10, kYellow, 2);
  circle(20, kWhite, 0);
  f.En3Flag = MarkDisplay::Undecided;
  f.GenzaiIro = kYellow;
  f.GenzaiIroR8 = kYellow;
  f.GenzaiSenshu = 0;
  CmdEnkesu_GotFocus(f);
  // The reset compacted the table: the circles are found by their centres.
  ASSERT_EQ(f.EnSaigo, 3);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    EXPECT_EQ(f.EnJoutai[i], f.EnCX[i] == 0 ? kJoutaiNew : kJoutaiPlain) << f.EnCX[i];
  EXPECT_EQ(f.En3Flag, MarkDisplay::Blanked);  // the next reset erases it
}

}  // namespace
}  // namespace vn::edit_tools_test
