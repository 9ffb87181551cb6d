#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/main_layout.h"
#include "app/main_form_members.h"

namespace vn {
namespace {

// Each row of the two tables binds the member named like its control, and no two rows share
// a member: a row pointing at a neighbour's member would leave that neighbour's control
// unreachable and make two buttons answer as one.
template <class Row>
void ExpectRowsBindTheirOwnControls(const MainFormControls& c, std::span<const Row> rows,
                                    std::set<const Control*>& seen) {
  for (const Row& row : rows) {
    const std::string what = std::string(row.name) + "(" + std::to_string(row.index) + ")";
    ASSERT_NE(row.member.get, nullptr) << what;
    const Control* bound = row.member.get(c, row.index);
    ASSERT_NE(bound, nullptr) << what;
    EXPECT_EQ(bound, c.form.Find(std::string(row.name), row.index)) << what;
    EXPECT_EQ(bound->Name(), row.name) << what;
    EXPECT_EQ(bound->Index(), row.index) << what;
    EXPECT_TRUE(seen.insert(bound).second) << what << " bound twice";
  }
}

TEST(MainFormControls, EveryRowBindsItsOwnMember) {
  MainFormControls c;
  std::set<const Control*> seen;
  ExpectRowsBindTheirOwnControls(c, MainControlDesigns(), seen);
  ExpectRowsBindTheirOwnControls(c, MainMenuRows(), seen);
  // The controls kept at their design places are made outside the tables.
  for (const Control* kept :
       {static_cast<const Control*>(c.Picmain), static_cast<const Control*>(c.Picture1),
        static_cast<const Control*>(c.Picture2), static_cast<const Control*>(c.TextKazu),
        static_cast<const Control*>(c.Label2), static_cast<const Control*>(c.Timer2)}) {
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(seen.insert(kept).second) << kept->Name();
  }
}

}  // namespace
}  // namespace vn
