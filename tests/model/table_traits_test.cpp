// The steps every entity table goes through alike, run on each table's traits: a step written
// once must behave the same for lines, circles, points and texts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/runtime_error.h"

#include "model/table_traits.h"
#include "model/tables.h"

namespace vn::table_traits_test {
namespace {

// A value that identifies an entry across a move, in a column the table has.
void tag(LineTraits, Form1& f, std::int32_t i, double v) { f.SenX1[i] = v; }
void tag(CircleTraits, Form1& f, std::int32_t i, double v) { f.EnCX[i] = v; }
void tag(PointTraits, Form1& f, std::int32_t i, double v) { f.TenX[i] = v; }
void tag(TextTraits, Form1& f, std::int32_t i, double v) {
  f.JMojiTable[i].Text = std::to_string(static_cast<int>(v));
}
double tag_of(LineTraits, Form1& f, std::int32_t i) { return f.SenX1[i]; }
double tag_of(CircleTraits, Form1& f, std::int32_t i) { return f.EnCX[i]; }
double tag_of(PointTraits, Form1& f, std::int32_t i) { return f.TenX[i]; }
double tag_of(TextTraits, Form1& f, std::int32_t i) { return std::stod(f.JMojiTable[i].Text); }

template <class T>
class TableTraitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HairetsuShokika(f);
    T::array_bound(f) = 0;
    T::loop_bound(f) = 0;
  }
  // Appends an entry as the stores grow a table, tagged with its own index.
  std::int32_t add(std::int32_t state) {
    const std::int32_t i = ++T::array_bound(f);
    redim_table<T>(f, i);
    T::loop_bound(f) = i;
    T::set_state(f, i, state);
    tag(T{}, f, i, i);
    return i;
  }
  Form1 f;
};

using AllTables = ::testing::Types<LineTraits, CircleTraits, PointTraits, TextTraits>;
TYPED_TEST_SUITE(TableTraitsTest, AllTables);

TYPED_TEST(TableTraitsTest, SettleKeepsErasesOrLeavesByFlag) {
  using T = TypeParam;
  struct Case {
    std::int16_t flag;
    std::int32_t expect_marked;  // what the marked entry becomes
  };
  const Case cases[] = {{1, kJoutaiPlain}, {2, kJoutaiErased}, {0, kJoutaiNew}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    this->SetUp();
    Form1& f = this->f;
    const std::int32_t marked = this->add(kJoutaiNew);
    const std::int32_t other = this->add(kJoutaiSelected);
    const std::int32_t group = this->add(12);
    T::set_blanked(f, marked, 1);
    std::int16_t flag = c.flag;
    f.StockNo = 0;
    settle_marks<T>(f, kJoutaiNew, flag, Walk::OnStockNo, kSettleRedraw | kSettleUnblank);
    EXPECT_EQ(T::state(f, marked), c.expect_marked);
    EXPECT_EQ(T::state(f, other), kJoutaiSelected);
    EXPECT_EQ(T::state(f, group), 12);
    EXPECT_EQ(flag, 0);
    // The walk on StockNo leaves it one past the loop bound, as later steps read it.
    EXPECT_EQ(f.StockNo, T::loop_bound(f) + 1);
  }
}

TYPED_TEST(TableTraitsTest, CompactionMovesTheLastLiveEntriesDownAndKeepsOrderOfTheRest) {
  using T = TypeParam;
  Form1& f = this->f;
  // States 1..6: live, gap, live, gap, gap, live (a group member).
  const std::int32_t states[] = {1, 0, 3, 0, 0, 12};
  for (std::int32_t s : states) this->add(s);
  T::loop_bound(f) = last_live<T>(f);
  EXPECT_EQ(T::loop_bound(f), 6);
  EXPECT_TRUE(compact_table<T>(f));
  ASSERT_EQ(T::loop_bound(f), 3);
  EXPECT_EQ(tag_of(T{}, f, 1), 1);
  EXPECT_EQ(tag_of(T{}, f, 2), 6);  // the last live entry fills the first gap
  EXPECT_EQ(T::state(f, 2), 12);
  EXPECT_EQ(tag_of(T{}, f, 3), 3);
  EXPECT_EQ(T::state(f, 6), kJoutaiErased);  // the moved-from slot is free

  // Nothing left to move: the bound stays, nothing is reported.
  EXPECT_FALSE(compact_table<T>(f));
  EXPECT_EQ(T::loop_bound(f), 3);
}

TYPED_TEST(TableTraitsTest, CompactionOfOnlyGapsEmptiesTheTable) {
  using T = TypeParam;
  Form1& f = this->f;
  for (int i = 0; i < 3; ++i) this->add(kJoutaiErased);
  EXPECT_EQ(last_live<T>(f), 0);
  EXPECT_FALSE(compact_table<T>(f));
  EXPECT_EQ(T::loop_bound(f), 0);
}

// The compaction against the plain procedure it was written as, entry by entry: on tables of
// every size and share of free slots, the same states, the same entries moved to the same
// places, the same bound and answer; with a bound past the state column, the same error after
// the same moves.
template <class T>
bool plain_compaction(Form1& f) {
  bool moved = false;
  std::int32_t b = T::loop_bound(f);
  std::int32_t a = 0;
  while (a < b) {
    ++a;
    if (T::state(f, a) != 0) continue;
    while (b > a && T::state(f, b) == 0) --b;
    if (b <= a) {
      b = a - 1;
      break;
    }
    copy_entry<T>(f, b, a);
    T::set_state(f, b, kJoutaiErased);
    moved = true;
    --b;
  }
  T::loop_bound(f) = b < 1 ? 0 : b;
  return moved;
}

TYPED_TEST(TableTraitsTest, CompactionDoesWhatThePlainProcedureDoes) {
  using T = TypeParam;
  struct Case {
    const char* name;
    std::int32_t entries;
    double free_share;
    std::int32_t bound_past;  // the loop bound this far past the last entry
  };
  const Case cases[] = {
      {"empty", 0, 0, 0},           {"one live", 1, 0, 0},
      {"one free", 1, 1, 0},        {"no gaps", 3000, 0, 0},
      {"a few gaps", 3000, 0.002, 0}, {"many gaps", 3000, 0.3, 0},
      {"mostly gaps", 3000, 0.9, 0},  {"only gaps", 300, 1, 0},
      {"free run at the end", 200, 0.01, 0}, {"bound past the states", 500, 0.01, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937 random(static_cast<unsigned>(c.entries) + 7);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<std::int32_t> states;
    for (std::int32_t i = 1; i <= c.entries; ++i)
      states.push_back(u(random) < c.free_share ? kJoutaiErased : 1 + (i % 3 == 0 ? 11 : 0));
    if (std::string(c.name) == "free run at the end")
      for (std::size_t k = states.size() - 20; k < states.size(); ++k) states[k] = kJoutaiErased;
    struct Result {
      std::vector<std::int32_t> states;
      std::vector<double> tags;
      std::int32_t bound = 0;
      bool moved = false;
      int error = 0;
    };
    const auto run = [&](bool plain) {
      this->SetUp();
      Form1& f = this->f;
      for (std::int32_t s : states) this->add(s);
      T::loop_bound(f) = c.entries + c.bound_past;
      Result r;
      try {
        r.moved = plain ? plain_compaction<T>(f) : compact_table<T>(f);
      } catch (const RuntimeError& e) {
        r.error = e.number;
      }
      r.bound = T::loop_bound(f);
      for (std::int32_t i = 1; i <= c.entries; ++i) {
        r.states.push_back(T::state(f, i));
        r.tags.push_back(tag_of(T{}, f, i));
      }
      return r;
    };
    const Result plain = run(true);
    const Result fast = run(false);
    EXPECT_EQ(fast.states, plain.states);
    EXPECT_EQ(fast.tags, plain.tags);
    EXPECT_EQ(fast.bound, plain.bound);
    EXPECT_EQ(fast.moved, plain.moved);
    EXPECT_EQ(fast.error, plain.error);
    // Live entries all below the new bound, free ones above: what the compaction is for.
    if (plain.error == 0) {
      for (std::int32_t i = 1; i <= c.entries; ++i)
        EXPECT_EQ(plain.states[static_cast<std::size_t>(i - 1)] != 0, i <= plain.bound) << i;
    }
  }
}

// The walk that passes over the entries a step has nothing for against the plain walk: the
// entries visited, and StockNo as the walk on it leaves it (one past the bound, or 1 for an
// empty table), also when the step lowers the bound.
TYPED_TEST(TableTraitsTest, TheWalkOverMembersVisitsWhatThePlainWalkVisits) {
  using T = TypeParam;
  const auto member = [](std::int32_t s) { return s == kJoutaiSelected || s > 2000; };
  for (std::int32_t entries : {0, 1, 65, 700}) {
    for (Walk walk : {Walk::Local, Walk::OnStockNo}) {
      for (bool lower_bound : {false, true}) {
        SCOPED_TRACE(std::to_string(entries) + (walk == Walk::Local ? " local" : " StockNo") +
                     (lower_bound ? " lowering" : ""));
        const auto run = [&](bool plain) {
          this->SetUp();
          Form1& f = this->f;
          for (std::int32_t i = 1; i <= entries; ++i)
            this->add(i % 97 == 5 ? kJoutaiSelected : i % 131 == 7 ? 2012 : kJoutaiPlain);
          std::vector<std::int32_t> seen;
          const auto step = [&](std::int32_t i) {
            if (!member(T::state(f, i))) return;
            seen.push_back(i);
            if (lower_bound && seen.size() == 2) T::loop_bound(f) = i + 50;
          };
          f.StockNo = -5;
          if (plain) for_each_entry<T>(f, walk, step);
          else for_each_entry_where<T>(f, walk, member, step);
          seen.push_back(f.StockNo);
          return seen;
        };
        EXPECT_EQ(run(false), run(true));
      }
    }
  }
}

// Every column of a table grows with it and is copied with an entry: a column left out of the
// traits would raise a subscript error on the first store past its old size, or lose a field.
TEST(TableColumns, EveryLineColumnGrowsAndCopies) {
  Form1 f;
  redim_table<LineTraits>(f, 3);
  f.SenJoutai[1] = kJoutaiSelected;
  f.SenMugen[1] = 1;
  f.SenX1[1] = 3;
  f.SenY1[1] = 4;
  f.SenX2[1] = 5;
  f.SenY2[1] = 6;
  f.SenSeppenArr[1] = 7;
  f.SenKakudoArr[1] = 8;
  f.SenIro[1] = 9;
  f.SenSenshu[1] = 2;
  f.SenWhiteFlag[1] = WhiteFlag::Blanked;
  copy_line(f, 1, 3);
  EXPECT_EQ(f.SenJoutai[3], kJoutaiSelected);
  EXPECT_EQ(f.SenMugen[3], 1);
  EXPECT_EQ(f.SenX1[3], 3);
  EXPECT_EQ(f.SenY1[3], 4);
  EXPECT_EQ(f.SenX2[3], 5);
  EXPECT_EQ(f.SenY2[3], 6);
  EXPECT_EQ(f.SenSeppenArr[3], 7);
  EXPECT_EQ(f.SenKakudoArr[3], 8);
  EXPECT_EQ(f.SenIro[3], 9);
  EXPECT_EQ(f.SenSenshu[3], 2);
  EXPECT_EQ(f.SenWhiteFlag[3], WhiteFlag::Blanked);
}

TEST(TableColumns, EveryCircleAndPointColumnGrowsAndCopies) {
  Form1 f;
  redim_table<CircleTraits>(f, 2);
  redim_table<PointTraits>(f, 2);
  const double v[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  f.EnJoutai[1] = kJoutaiNew;
  f.EnIro[1] = 11;
  f.EnCX[1] = v[0];
  f.EnCY[1] = v[1];
  f.EnR[1] = v[2];
  f.EnKaishiKaku[1] = v[3];
  f.EnShuuryouKaku[1] = v[4];
  f.EnZentaiKaku[1] = v[5];
  f.EnSX[1] = v[6];
  f.EnSY[1] = v[7];
  f.EnEX[1] = v[8];
  f.EnEY[1] = v[9];
  f.EnSenshu[1] = 4;
  f.EnWhiteFlag[1] = WhiteFlag::Blanked;
  copy_circle(f, 1, 2);
  EXPECT_EQ(f.EnJoutai[2], kJoutaiNew);
  EXPECT_EQ(f.EnIro[2], 11);
  EXPECT_EQ(f.EnCX[2], v[0]);
  EXPECT_EQ(f.EnCY[2], v[1]);
  EXPECT_EQ(f.EnR[2], v[2]);
  EXPECT_EQ(f.EnKaishiKaku[2], v[3]);
  EXPECT_EQ(f.EnShuuryouKaku[2], v[4]);
  EXPECT_EQ(f.EnZentaiKaku[2], v[5]);
  EXPECT_EQ(f.EnSX[2], v[6]);
  EXPECT_EQ(f.EnSY[2], v[7]);
  EXPECT_EQ(f.EnEX[2], v[8]);
  EXPECT_EQ(f.EnEY[2], v[9]);
  EXPECT_EQ(f.EnSenshu[2], 4);
  EXPECT_EQ(f.EnWhiteFlag[2], WhiteFlag::Blanked);

  f.TenJoutai[1] = kJoutaiNew;
  f.TenX[1] = 1.5;
  f.TenY[1] = 2.5;
  f.TenIro[1] = 255;
  copy_point(f, 1, 2);
  EXPECT_EQ(f.TenJoutai[2], kJoutaiNew);
  EXPECT_EQ(f.TenX[2], 1.5);
  EXPECT_EQ(f.TenY[2], 2.5);
  EXPECT_EQ(f.TenIro[2], 255);
}

}  // namespace
}  // namespace vn::table_traits_test
