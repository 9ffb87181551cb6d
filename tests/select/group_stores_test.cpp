// Group stores, the picked-group list, group packing, select-all and the move-rotate store.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

#include "canvas/canvas_harness.h"
#include "select/group_stores.h"
#include "select/groups.h"
#include "select/group_packing_moves.h"
#include "edit/transform.h"
#include "state/state_codes.h"
#include "platform/surface.h"

namespace vn::test::group_stores_test {
namespace {

class GroupStoreTest : public CanvasHarness {
 protected:
  std::int32_t LineIn(std::int32_t state, double y = 0) {
    const auto i = Line(0, y, 10, y);
    f.SenJoutai[i] = state;
    return i;
  }
  // The tables emptied and then made n entries long each (their states for the caller to set).
  void states_of_size(std::int32_t n) {
    HairetsuShokika(f);
    f.EnJoutai.Redim(n), f.SenJoutai.Redim(n), f.TenJoutai.Redim(n), f.JMojiTable.Redim(n);
    f.EnSaigo = f.SenSaigo = f.TenSaigo = f.MojiKazu = n;
  }
};

TEST_F(GroupStoreTest, NextGroupNumberCountsPlainAndSelectedMembersOnly) {
  Groopkk2000(f);
  EXPECT_EQ(f.Groopkk, 10);
  LineIn(10);
  LineIn(11);
  LineIn(15);
  Groopkk2000(f);
  EXPECT_EQ(f.Groopkk, 16);
  GroopSenStock(f, 0, 50, 10, 50, 255, 0, 0, 16);  // pending members are not counted
  Groopkk2000(f);
  EXPECT_EQ(f.Groopkk, 16);
  LineIn(30);
  LineIn(2040);
  Groopkk2000(f);
  EXPECT_EQ(f.Groopkk, 41);
}

struct LineOrderCase {
  double x1, y1, x2, y2;
  double want_x1, want_y1;
};

TEST_F(GroupStoreTest, GroupLineStoreOrdersItsEndsExactly) {
  const LineOrderCase cases[] = {{5, 0, 5, 10, 5, 10}, {7, 3, 2, 9, 2, 9}, {2, 9, 7, 3, 2, 9}};
  for (const auto& c : cases) {
    GroopSenStock(f, c.x1, c.y1, c.x2, c.y2, 255, 2, 0, 20);
    EXPECT_EQ(f.SenJoutai[f.StockNo], 3020);
    EXPECT_DOUBLE_EQ(f.SenX1[f.StockNo], c.want_x1);
    EXPECT_DOUBLE_EQ(f.SenY1[f.StockNo], c.want_y1);
    EXPECT_EQ(f.SenSenshu[f.StockNo], 2);
  }
  const auto n = f.SenSaigo;
  GroopSenStock(f, 1, 1, 1, 1, 255, 0, 0, 20);
  EXPECT_EQ(f.SenSaigo, n);
  EXPECT_EQ(f.Groop3000Mode, Groop3000Mode::Shown);
}

struct ArcCase {
  double r, s, e;
  bool stored;
  double want_s, want_e;
};

TEST_F(GroupStoreTest, GroupCircleStoreNormalisesItsAngles) {
  const ArcCase cases[] = {
      {5, 370, 10, true, 0, 360},  // both reduce to 10: the full circle
      {5, -90, 0, true, 270, 360},    {5, 359.99995, 90, true, 0, 90},
      {2000000, 45, 45, false, 0, 0}, {50, 45, 45, true, 0, 360},
  };
  for (const auto& c : cases) {
    const auto n = f.EnSaigo;
    double s = c.s, e = c.e;
    GroopEnStock(f, 0, 0, c.r, s, e, 0, 0, 255, 30);
    ASSERT_EQ(f.EnSaigo, n + (c.stored ? 1 : 0)) << c.s;
    if (!c.stored) continue;
    EXPECT_NEAR(f.EnKaishiKaku[f.StockNo], c.want_s, 1e-9) << c.s;
    EXPECT_NEAR(f.EnShuuryouKaku[f.StockNo], c.want_e, 1e-9) << c.s;
    EXPECT_EQ(f.EnJoutai[f.StockNo], 3030);
  }
}

TEST_F(GroupStoreTest, GroupStoresRefuseNumbersPastTheLastGroup) {
  const auto t = f.MojiKazu, p = f.TenSaigo, l = f.SenSaigo;
  GroopJMojiStock(f, 0, 0, 0, 5, "A", 200);
  GroopTenStock(f, 0, 0, 255, 201);
  GroopSenStock(f, 0, 0, 5, 5, 255, 0, 0, 200);
  EXPECT_EQ(f.MojiKazu, t);
  EXPECT_EQ(f.TenSaigo, p);
  EXPECT_EQ(f.SenSaigo, l);
  GroopTenStock(f, 1, 2, 255, 199);
  EXPECT_EQ(f.TenJoutai[f.StockNo], 3199);
}

TEST_F(GroupStoreTest, PickedGroupListKeepsTheOrderGroupsWereMet) {
  LineIn(2012);
  f.EnJoutai[Circle(0, 0, 5)] = 2011;
  f.TenJoutai[Point(1, 1)] = 2012;
  GroopSentakList(f);
  EXPECT_EQ(f.GroopSentakHyou[0], 2011);
  EXPECT_EQ(f.GroopSentakHyou[1], 2012);
  EXPECT_EQ(f.GroopSentakHyou[2], 0);
  EXPECT_EQ(f.GroopSentakKazu, 1);
}

struct PackCase {
  std::vector<std::int32_t> groups;
  std::vector<std::int32_t> want;
};

TEST_F(GroupStoreTest, PackingMovesTheHighestGroupIntoTheLowestGap) {
  const PackCase cases[] = {
      {{10, 12, 15}, {10, 12, 11}},
      {{11}, {11}},
      {{12}, {10}},
      {{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      // The highest group's members all selected (a drawing file may hold them so): nothing of
      // it can move, and packing ends instead of trying the same move for ever.
      {{10, 11, 2013}, {10, 11, 2013}},
      {{10, 2012}, {10, 2012}},
  };
  for (const auto& c : cases) {
    HairetsuShokika(f);
    std::vector<std::int32_t> lines;
    for (std::size_t k = 0; k < c.groups.size(); ++k)
      lines.push_back(LineIn(c.groups[k], static_cast<double>(k)));
    GroopBangouTsume(f);
    for (std::size_t k = 0; k < lines.size(); ++k)
      EXPECT_EQ(f.SenJoutai[lines[k]], c.want[k]) << c.groups.size() << " " << k;
  }
}

// Every state of the four tables, the scratch text's included, and the next group number.
std::vector<std::int32_t> StatesOf(const Form1& f) {
  std::vector<std::int32_t> out;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) out.push_back(f.EnJoutai[i]);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) out.push_back(f.SenJoutai[i]);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) out.push_back(f.TenJoutai[i]);
  for (std::int32_t i = 0; i <= f.MojiKazu; ++i) out.push_back(f.JMojiTable[i].Joutai);
  out.push_back(f.Groopkk);
  return out;
}

// Packing in one pass gives what the moves one by one give, on drawings of every kind of
// member: groups with and without gaps, selected members of groups (some groups wholly
// selected), pending members, plain entities and the scratch text in a group.
TEST_F(GroupStoreTest, PackingInOnePassEndsAsTheMovesOneByOne) {
  std::mt19937 rng(21);
  for (int round = 0; round < 400; ++round) {
    const std::int32_t n = 1 + static_cast<std::int32_t>(rng() % 60);
    states_of_size(n);
    // Group numbers from a window that moves about, so that some rounds have 12 or more.
    const std::int32_t low = kGroopFirst + static_cast<std::int32_t>(rng() % 40);
    const std::int32_t span = 1 + static_cast<std::int32_t>(rng() % 30);
    auto state = [&]() -> std::int32_t {
      const std::int32_t g = std::min(kGroopLast, low + static_cast<std::int32_t>(rng() % span));
      switch (rng() % 6) {
        case 0: return kJoutaiPlain;
        case 1: return kGroopSelectedBase + g;
        case 2: return kGroopNewBase + g;
        default: return g;
      }
    };
    for (std::int32_t i = 1; i <= n; ++i) {
      f.EnJoutai[i] = state(), f.SenJoutai[i] = state();
      f.TenJoutai[i] = static_cast<std::int16_t>(state());
      f.JMojiTable[i].Joutai = static_cast<std::int16_t>(state());
    }
    f.JMojiTable[0].Joutai = static_cast<std::int16_t>(state());
    const auto g = std::make_unique<Form1>();
    g->EnJoutai = f.EnJoutai, g->SenJoutai = f.SenJoutai, g->TenJoutai = f.TenJoutai;
    g->JMojiTable = f.JMojiTable;
    g->EnSaigo = g->SenSaigo = g->TenSaigo = g->MojiKazu = n;
    PackGroupsMoveByMove(*g);
    GroopBangouTsume(f);
    ASSERT_EQ(StatesOf(f), StatesOf(*g)) << "round " << round;
  }
}

// The packing written out plainly, every row of every table looked at for each move: the
// highest number in use (selected members counted, the scratch text not), the lowest number no
// plain member carries (the scratch text counted), the move of every member of the highest.
void PackRowByRow(Form1& f) {
  const auto each = [&](bool with_scratch, auto&& visit) {
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) visit(f.EnJoutai[i]);
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) visit(f.SenJoutai[i]);
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i) visit(f.TenJoutai[i]);
    for (std::int32_t i = with_scratch ? 0 : 1; i <= f.MojiKazu; ++i) visit(f.JMojiTable[i].Joutai);
  };
  for (;;) {
    std::int32_t highest = 0;
    each(false, [&](auto s) {
      if (s >= 10 && s <= 199) highest = std::max<std::int32_t>(highest, s);
      if (s > 2000 && s < 3000) highest = std::max<std::int32_t>(highest, s - 2000);
    });
    f.Groopkk = highest == 0 ? 10 : highest + 1;
    const std::int32_t h = f.Groopkk - 1;
    if (h < 12 || h > 199) return;
    std::vector<bool> used(200, false);
    each(true, [&](auto s) {
      if (s >= 10 && s <= 199) used[static_cast<std::size_t>(s)] = true;
    });
    std::int32_t gap = 0;
    for (std::int32_t g = 10; g <= h && gap == 0; ++g)
      if (!used[static_cast<std::size_t>(g)]) gap = g;
    if (gap == 0 || !used[static_cast<std::size_t>(h)]) return;
    each(true, [&](auto& s) {
      if (s == h) s = static_cast<std::remove_reference_t<decltype(s)>>(gap);
    });
  }
}

// On large tables of plain entities with a few group members scattered about (some at the
// first and last entries, either side of every 64th), the packing ends as the plain procedure
// does: the passes that look for members a block at a time miss none.
TEST_F(GroupStoreTest, PackingOnLargeSparseTablesEndsAsThePlainProcedure) {
  std::mt19937 rng(5);
  for (int round = 0; round < 24; ++round) {
    const std::int32_t n = 1500 + static_cast<std::int32_t>(rng() % 700);
    states_of_size(n);
    for (std::int32_t i = 1; i <= n; ++i) {
      f.EnJoutai[i] = f.SenJoutai[i] = kJoutaiPlain;
      f.TenJoutai[i] = f.JMojiTable[i].Joutai = kJoutaiPlain;
    }
    const auto member = [&]() -> std::int32_t {
      const std::int32_t g = kGroopFirst + static_cast<std::int32_t>(rng() % 60);
      switch (rng() % 5) {
        case 0: return kGroopSelectedBase + g;
        case 1: return kGroopNewBase + g;
        default: return g;
      }
    };
    const std::int32_t places[] = {1, 63, 64, 65, 128, n - 1, n};
    const int scattered = static_cast<int>(rng() % 12);
    for (int k = 0; k < scattered + 4; ++k) {
      const std::int32_t i = k < 4 ? places[rng() % std::size(places)]
                                   : 1 + static_cast<std::int32_t>(rng() % static_cast<unsigned>(n));
      switch (rng() % 4) {
        case 0: f.EnJoutai[i] = member(); break;
        case 1: f.SenJoutai[i] = member(); break;
        case 2: f.TenJoutai[i] = static_cast<std::int16_t>(member()); break;
        default: f.JMojiTable[i].Joutai = static_cast<std::int16_t>(member()); break;
      }
    }
    f.JMojiTable[0].Joutai = static_cast<std::int16_t>(round % 3 == 0 ? member() : 0);
    const auto g = std::make_unique<Form1>();
    g->EnJoutai = f.EnJoutai, g->SenJoutai = f.SenJoutai, g->TenJoutai = f.TenJoutai;
    g->JMojiTable = f.JMojiTable;
    g->EnSaigo = g->SenSaigo = g->TenSaigo = g->MojiKazu = n;
    PackRowByRow(*g);
    GroopBangouTsume(f);
    ASSERT_EQ(StatesOf(f), StatesOf(*g)) << "round " << round;
  }
}

TEST_F(GroupStoreTest, SelectAllMarksGroupLinesButTakesTextsOutOfTheirGroup) {
  const auto plain = LineIn(1);
  const auto member = LineIn(12, 5);
  f.MojiHabaHi = 1;
  JMojiStock(f, 0, 0, 0, 5, "A");
  const auto text = f.StockNo;
  f.JMojiTable[text].Joutai = 12;
  ZenSentak(f);
  EXPECT_EQ(f.SenJoutai[plain], kJoutaiSelected);
  EXPECT_EQ(f.SenJoutai[member], 2012);
  EXPECT_EQ(f.JMojiTable[text].Joutai, kJoutaiSelected);
  EXPECT_EQ(f.Groop2000Mode, Groop2000Mode::Shown);
}

TEST_F(GroupStoreTest, MoveRotateStoreTurnsAboutThePlacementPoint) {
  const auto l = Line(0, 0, 10, 0);
  f.SenJoutai[l] = kJoutaiSelected;
  const auto arc = Circle(0, 0, 5, 350, 10);
  f.EnJoutai[arc] = kJoutaiSelected;
  const auto full = Circle(30, 0, 5);
  f.EnJoutai[full] = kJoutaiSelected;
  f.MojiHabaHi = 1;
  JMojiStock(f, 0, 0, 0, 5, "A");
  const auto t = f.StockNo;
  f.JMojiTable[t].Joutai = kJoutaiSelected;
  const auto g = LineIn(2015, 40);
  f.Groop2000Mode = Groop2000Mode::Shown;
  f.IdouMode = IdouMode::MoveRotate;
  IdouKaitenStock(f, 100, 0, 100, 0, 9.5);
  // The text's origin lands on the placement point; its angle 9.5 rounds to 10.
  EXPECT_NEAR(f.JMojiTable[t + 1].X, 100, 1e-9);
  EXPECT_DOUBLE_EQ(f.JMojiTable[t + 1].Kakudo, 10);
  const auto nl = g + 1;  // the line copy follows the group line in the table
  EXPECT_NEAR(f.SenX1[nl], 100, 1e-9);
  EXPECT_NEAR(f.SenKakudoArr[nl], 9.5, 1e-9);
  const auto narc = full + 1;
  EXPECT_NEAR(f.EnKaishiKaku[narc], 359.5, 1e-9);
  EXPECT_NEAR(f.EnShuuryouKaku[narc], 19.5, 1e-9);
  EXPECT_EQ(f.EnKaishiKaku[narc + 1], 0);
  EXPECT_EQ(f.EnShuuryouKaku[narc + 1], 360);
  // The picked group becomes one new group numbered after the highest group.
  EXPECT_EQ(f.SenJoutai[f.SenSaigo], 3016);
}

}  // namespace
}  // namespace vn::test::group_stores_test

namespace vn::test::group_stores_test {
namespace {

TEST_F(GroupStoreTest, MovePreviewIsDrawnWithTheInvertingPenAndLeavesTheCopyPen) {
  const auto l = Line(0, 0, 10, 0);
  f.SenJoutai[l] = kJoutaiSelected;
  const auto m = LineIn(2012, 20);
  canvas.ClearCalls();
  f.KaitenChuusinX = 0;
  f.KaitenChuusinY = 0;
  f.IdouDX = 5;
  f.IdouDY = 5;
  SentakIdouPrint(f, 0, 0, 5, 5, 0);
  EXPECT_EQ(f.SenJoutai[m], 2012);
  std::size_t drawn = 0;
  for (const auto& c : canvas.calls) {
    if (c.op == "PSet" || c.op == "Box" || c.op == "Cls") continue;
    if (c.op == "Line" || c.op == "LineTo" || c.op == "Polyline") {
      EXPECT_EQ(c.draw_mode, kDrawModeNotMergePen) << c.op;
      ++drawn;
    }
  }
  EXPECT_GE(drawn, 2u);  // the selected line and the picked group's line
  EXPECT_EQ(canvas.DrawMode(), kDrawModeCopyPen);
  EXPECT_EQ(f.SenSaigo, m);  // a preview stores nothing
}

TEST_F(GroupStoreTest, MoveRotatePreviewDrawsThePickedTextMovedAndTurned) {
  f.MojiHabaHi = 0.8;
  f.MojiIro = 255;
  f.MojiFont = "Gothic";
  JMojiStock(f, 15, 10, 0, 5, "AB");
  const auto t = f.StockNo;
  f.JMojiTable[t].Joutai = kJoutaiSelected;
  f.MojiIro = 0;  // the current text is left by the preview as the last text it drew
  f.MojiFont = "";
  for (const bool blank : {false, true}) {
    // Moved by (5, 0), then turned 90 degrees about (15, 0): the origin lands on (15, 0).
    if (blank) IdouKaitenMojiWhite(f, 15, 0, 5, 0, 90);
    else IdouKaitenMojiPrint(f, 15, 0, 5, 0, 90);
    EXPECT_NEAR(f.MojiX, 15, 1e-9);
    EXPECT_NEAR(f.MojiY, 0, 1e-9);
    EXPECT_EQ(f.MojiKakudo, 105);
    EXPECT_EQ(f.MojiText, "AB");
    EXPECT_DOUBLE_EQ(f.MojiTakasa, 5);
    EXPECT_NEAR(f.MojiHabaHi, 0.8, 1e-6);
    EXPECT_EQ(f.MojiFont, "Gothic");
    EXPECT_EQ(f.MojiIro, blank ? f.HaikeiIroL : 255);
  }
}

}  // namespace
}  // namespace vn::test::group_stores_test
