#include "interaction/event_rows.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace vn::event_rows_test {
namespace {

// The rows record what ran in the enter box's value; the state they test is the figure kind,
// which the first row changes, so the second row's guard must see the change.
using Row = EventRow<BoxEnter>;

std::string ran;

const std::array<Row, 4> kRows = {{
    {"arms", [](const Form1& f, const BoxEnter&) { return f.ZukeiShurui == ZukeiShurui::None; },
     [](Form1& f, BoxEnter&) {
       ran += "a";
       f.ZukeiShurui = ZukeiShurui::Line;
       return StepFlow::kGoOn;
     }},
    {"sees the arming",
     [](const Form1& f, const BoxEnter&) { return f.ZukeiShurui == ZukeiShurui::Line; },
     [](Form1&, BoxEnter& e) {
       ran += "b";
       return EndsIf(e.value > 10);
     }},
    {"always", nullptr,
     [](Form1&, BoxEnter&) {
       ran += "c";
       return StepFlow::kGoOn;
     }},
    {"never", [](const Form1&, const BoxEnter&) { return false; },
     [](Form1&, BoxEnter&) {
       ran += "d";
       return StepFlow::kGoOn;
     }},
}};

TEST(EventRows, GuardsSeeTheLiveStateAndAStepEndsTheEvent) {
  struct Case {
    double value;
    const char* ran;
    bool ended;
  };
  for (const Case c : {Case{1, "abc", false}, Case{11, "ab", true}}) {
    test::Scenario s(test::Scenario::TablesOnly{});
    ran.clear();
    (*s.f).ZukeiShurui = ZukeiShurui::None;
    BoxEnter e{c.value};
    EXPECT_EQ(RunEventRows<BoxEnter>(kRows, (*s.f), e), c.ended) << c.value;
    EXPECT_EQ(ran, c.ran) << c.value;
  }
}

}  // namespace
}  // namespace vn::event_rows_test
