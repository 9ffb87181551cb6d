// The machine rows: every code 0..9 has one and no other code does, and each row says what the
// machine table of the program's machines says: maker, direction, sub-programs, the header and
// marking words of the Mitsubishi models, the compensation side that puts the kerf outside an
// outer contour for the direction it is cut in.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/dialect.h"
#include "state/kinds.h"
#include "state/main_form.h"

namespace vn::test::dialect_test {
namespace {

using M = MachineMaker;

TEST(MachineRows, EveryCodeHasItsRowAndNoOtherCodeHasOne) {
  ASSERT_EQ(MachineRows().size(), 10u);
  for (int code = 0; code < 10; ++code) {
    const MachineRow& row = MachineRowOf(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(IsMachineCode(code));
    EXPECT_EQ(row.code, code);
    EXPECT_EQ(&row, &MachineRows()[static_cast<std::size_t>(code)]);
    EXPECT_NE(row.maker, M::None) << code;
    EXPECT_FALSE(row.menu.item.empty()) << code;
  }
  for (int code : {10, 40, 255}) {
    EXPECT_FALSE(IsMachineCode(code));
    const MachineRow& row = MachineRowOf(static_cast<std::uint8_t>(code));
    EXPECT_EQ(row.maker, M::None) << code;
    EXPECT_FALSE(IsClockwiseMachine(static_cast<std::uint8_t>(code)));
    EXPECT_FALSE(IsMitsubishiMachine(static_cast<std::uint8_t>(code)));
    EXPECT_FALSE(IsKomatsuMachine(static_cast<std::uint8_t>(code)));
  }
  EXPECT_FALSE(IsMachineCode(-1));
}

// The machines as the shop knows them, written out here from the machine table, not from the
// rows: who makes each code, which way it cuts, whether its holes are sub-programs, the number
// its NC prompt starts the lead-in with.
TEST(MachineRows, EachRowIsItsMachine) {
  struct Case {
    int code;
    M maker;
    bool clockwise;
    bool subs;
    const char* lead;
  } cases[] = {
      {NcKishu::MitsubishiHvp, M::Mitsubishi, false, true, "3"},
      {NcKishu::Mitsubishi, M::Mitsubishi, false, true, "3"},
      {NcKishu::Shibuya, M::Shibuya, false, false, "3"},
      {NcKishu::KomatsuSub, M::Komatsu, false, true, "8"},
      {NcKishu::KomatsuNoSub, M::Komatsu, false, false, "8"},
      {NcKishu::MitsubishiHv2Clockwise, M::Mitsubishi, true, true, "3"},
      {NcKishu::ShibuyaClockwise, M::Shibuya, true, false, "3"},
      {NcKishu::KomatsuClockwiseSub, M::Komatsu, true, true, "8"},
      {NcKishu::KomatsuClockwiseNoSub, M::Komatsu, true, false, "8"},
      {NcKishu::MitsubishiHvpClockwise, M::Mitsubishi, true, true, "3"},
  };
  for (const Case& c : cases) {
    const auto code = static_cast<std::uint8_t>(c.code);
    const MachineRow& row = MachineRowOf(code);
    EXPECT_EQ(row.maker, c.maker) << c.code;
    EXPECT_EQ(row.clockwise, c.clockwise) << c.code;
    EXPECT_EQ(IsClockwiseMachine(code), c.clockwise) << c.code;
    EXPECT_EQ(IsMitsubishiMachine(code), c.maker == M::Mitsubishi) << c.code;
    EXPECT_EQ(IsKomatsuMachine(code), c.maker == M::Komatsu) << c.code;
    EXPECT_EQ(row.sub_programs, c.subs) << c.code;
    EXPECT_EQ(row.lead_in_text, c.lead) << c.code;
    // The micro-joint length is typed on the Mitsubishi machines alone.
    EXPECT_EQ(row.typed_joint, c.maker == M::Mitsubishi) << c.code;
  }
}

// An outer contour cut counter-clockwise has its part on the left and its scrap on the right,
// so the kerf goes right (G42); cut clockwise it goes left (G41). Holes and inner contours are
// cut counter-clockwise on every machine, their scrap on the left (G41). Only the Komatsu writer
// enters and leaves outer contours by arcs, and those turn against the contour.
TEST(MachineRows, CompensationPutsTheKerfInTheScrap) {
  for (const MachineRow& row : MachineRows()) {
    EXPECT_EQ(row.outer_compensation, row.clockwise ? "G41" : "G42") << int(row.code);
    EXPECT_EQ(row.inner_compensation, "G41") << int(row.code);
    if (row.maker == M::Komatsu) EXPECT_EQ(row.outer_arc, row.clockwise ? "G03" : "G02");
    else EXPECT_TRUE(row.outer_arc.empty()) << int(row.code);
  }
}

// The header and marking words of the Mitsubishi models; the 40CF model shares code 0 with the
// HVP35CX and differs in its marking macro and the "M110" after it.
TEST(MachineRows, MitsubishiModelsKeepTheirWords) {
  struct Case {
    int code;
    const char* line_501;
    const char* line_502;
    const char* marking;
    const char* marking_40cf;
    bool m110;
  } cases[] = {
      {NcKishu::MitsubishiHvp, "#501=107", "#502=109", "M98P9080", "M98P9119", true},
      {NcKishu::Mitsubishi, "#501=106", "#502=109", "M98P9012", "M98P9012", true},
      {NcKishu::MitsubishiHv2Clockwise, "#501=109", "#502=112", "M98P9019", "M98P9019", false},
      {NcKishu::MitsubishiHvpClockwise, "#501=107", "#502=109", "M98P9080", "M98P9080", false},
  };
  for (const Case& c : cases) {
    const MachineRow& row = MachineRowOf(static_cast<std::uint8_t>(c.code));
    EXPECT_EQ(row.line_501, c.line_501) << c.code;
    EXPECT_EQ(row.line_502, c.line_502) << c.code;
    EXPECT_EQ(row.marking, c.marking) << c.code;
    EXPECT_EQ(row.marking_40cf, c.marking_40cf) << c.code;
    EXPECT_EQ(row.m110_with_40cf, c.m110) << c.code;
  }
  // The other makers have none of these words.
  for (const MachineRow& row : MachineRows()) {
    if (row.maker == M::Mitsubishi) continue;
    EXPECT_TRUE(row.line_501.empty() && row.line_502.empty() && row.marking.empty() &&
                row.marking_40cf.empty() && !row.m110_with_40cf)
        << int(row.code);
  }
}

// Each menu item belongs to one row, at one place of the menu; the 40CF model is the second
// item of code 0 and the only one that sets the model flag to 1.
TEST(MachineRows, MenuItemsAreOneAPlaceAndOneARow) {
  std::set<std::string> items;
  std::set<int> places;
  int sets_model = 0;
  for (const MachineRow& row : MachineRows()) {
    for (const MachineMenuEntry* e : {&row.menu, &row.menu_model}) {
      if (e->item.empty()) continue;
      EXPECT_TRUE(items.insert(std::string(e->item)).second) << e->item;
      EXPECT_TRUE(places.insert(e->position).second) << e->item;
      EXPECT_GE(e->position, 0) << e->item;
      EXPECT_LT(e->position, 13) << e->item;
      EXPECT_EQ(e->chosen_caption.find("●"), e->chosen_caption.rfind("●")) << e->item;
      EXPECT_NE(e->chosen_caption.find("●"), std::string_view::npos) << e->item;
      EXPECT_EQ(e->other_caption.find("●"), std::string_view::npos) << e->item;
      if (e->sets_40cf == NcKishu40CF::Model40CF) ++sets_model;
    }
  }
  EXPECT_EQ(items.size(), 11u);  // thirteen menu places, two of them the sub-menu heads
  EXPECT_EQ(sets_model, 1);
  EXPECT_EQ(MachineRowOf(NcKishu::MitsubishiHvp).menu_model.sets_40cf, NcKishu40CF::Model40CF);
  EXPECT_EQ(MachineRowOf(NcKishu::MitsubishiHvp).menu.sets_40cf, NcKishu40CF::Other);
}

}  // namespace
}  // namespace vn::test::dialect_test
