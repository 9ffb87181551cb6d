// The steel pipe and elbow catalogues: one cell chooses a pipe's wall or an elbow's kind and
// bend radius; the size and diameter columns choose nothing; a cell without a value is refused
// with a message and leaves the window open with nothing chosen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "base/color.h"
#include "base/numeric.h"
#include "catalog/catalogue_grids.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::pipe_elbow_grids_test {
namespace {

// What an earlier window left in the fields that these windows never write.
constexpr float kLeftT2 = 111, kLeftT = 222;
constexpr const char* kNoData = "データーが存在しません";

class PipeAndElbowGrids : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {1, 2, 3, 4, 5, kLeftT2, kLeftT}; }
  void TearDown() override { SteelSection = {}; }

  template <class W>
  std::unique_ptr<W> open() {
    auto w = std::make_unique<W>(f);
    Form_Load(*w);
    w->form.SetVisible(true);
    return w;
  }
  std::size_t messages() const { return s.ui.messages.size(); }

  Scenario s{Scenario::CanvasOnly{}};
  Form1& f = *s.f;
};

TEST_F(PipeAndElbowGrids, APipeCellGivesHalfItsDiameterAndItsWall) {
  struct Case {
    const char* cell;
    int row, col;
    float radius, wall;
  };
  const Case cases[] = {
      {"1.7(1.7)", 1, 7, 5.25f, 1.7f},     {"   (1.0)", 1, 3, 5.25f, 1.0f},
      {"2.2(   )", 1, 8, 5.25f, 2.2f},     {"3.2(3.5)", 9, 5, 30.25f, 3.2f},
      {"4.7", 4, 13, 10.85f, 4.7f},        {"4.2 ", 12, 2, 50.8f, 4.2f},
      {"19", 23, 8, 228.6f, 19},           {"   (2.1) ", 4, 4, 10.85f, 2.1f},
      {"11.0(11.0)", 15, 9, 82.6f, 11.0f}, {"64.2", 27, 13, 330.2f, 64.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    SetUp();
    auto w = open<FormPipe>();
    ASSERT_EQ(w->MSFlexGrid1->TextMatrix(c.row, c.col), c.cell);
    w->MSFlexGrid1->ClickCell(c.row, c.col);
    const SteelSectionRecord& got = SteelSection;
    EXPECT_EQ(got.ZaiR, c.radius);
    EXPECT_EQ(got.ZaiT1, c.wall);
    EXPECT_EQ(got.ZaiA, 0);
    EXPECT_EQ(got.ZaiB, 0);
    EXPECT_EQ(got.ZaiR2, 0);
    EXPECT_EQ(got.ZaiT2, kLeftT2);
    EXPECT_EQ(got.ZaiT, kLeftT);
    EXPECT_TRUE(w->Chosen);
    EXPECT_FALSE(w->form.Visible());
  }
}

TEST_F(PipeAndElbowGrids, AnElbowCellGivesItsKindAndBendRadius) {
  struct Case {
    const char* what;
    int row, col;
    float kind, radius, bend;
  };
  const Case cases[] = {
      {"100 A 180° long 304.8", 10, 5, 5, 57.15f, 152.4f},
      {"25 A 45° long 15.8", 3, 2, 2, 17, 38.1f},
      {"15 A 90° long, diameter \"21.7 \"", 1, 3, 3, 10.85f, 38.1f},
      {"25 A 90° short", 3, 4, 4, 17, 25.4f},
      {"25 A 180° short 50.8", 3, 6, 6, 17, 25.4f},
      {"900 A 90° long", 27, 3, 3, 457.2f, 1371.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto w = open<FormElbo>();
    w->MSFlexGrid1->ClickCell(c.row, c.col);
    const SteelSectionRecord& got = SteelSection;
    EXPECT_EQ(got.ZaiA, c.kind);
    EXPECT_EQ(got.ZaiR, c.radius);
    EXPECT_EQ(got.ZaiR2, c.bend);
    EXPECT_EQ(got.ZaiB, 0);
    EXPECT_EQ(got.ZaiT1, 0);
    EXPECT_EQ(got.ZaiT2, kLeftT2);
    EXPECT_EQ(got.ZaiT, kLeftT);
    EXPECT_TRUE(w->Chosen);
    EXPECT_FALSE(w->form.Visible());
  }
}

// The size and diameter columns and the header row choose nothing: the fields a choice writes
// are cleared, the window stays open without a message.
TEST_F(PipeAndElbowGrids, TheSizeAndDiameterColumnsKeepTheWindowOpen) {
  const std::pair<int, int> cells[] = {{5, 0}, {5, 1}, {27, 1}, {1, 0}};
  for (bool pipe : {true, false}) {
    for (auto [row, col] : cells) {
      SCOPED_TRACE((pipe ? "pipe " : "elbow ") + std::to_string(row) + "," + std::to_string(col));
      SetUp();
      std::unique_ptr<CatalogueGridWindow> w;
      if (pipe) w = open<FormPipe>();
      else w = open<FormElbo>();
      // A click on column 0 leaves the current cell on the header, where loading left it.
      w->MSFlexGrid1->ClickCell(row, col);
      EXPECT_EQ(SteelSection.ZaiR, 0);
      EXPECT_EQ(SteelSection.ZaiT1, 0);
      EXPECT_EQ(SteelSection.ZaiR2, 0);
      EXPECT_EQ(SteelSection.ZaiA, 0);
      EXPECT_EQ(SteelSection.ZaiT, kLeftT);
      EXPECT_FALSE(w->Chosen);
      EXPECT_TRUE(w->form.Visible());
      EXPECT_EQ(messages(), 0u);
    }
  }
}

// A pipe of wall 0 or an elbow of bend radius 0 is no part to draw: such a cell says so.
TEST_F(PipeAndElbowGrids, ACellWithoutAValueIsRefusedWithAMessage) {
  struct Case {
    const char* what;
    bool pipe;
    int row, col;
  };
  const Case cases[] = {
      {"225 A, never written", true, 18, 5},
      {"175 A, four blanks", true, 16, 3},
      {"6 A, two blanks", true, 1, 6},
      {"550 A, empty", true, 25, 2},
      {"8 A, empty", true, 2, 6},
      {"15 A 90° short, empty", false, 1, 4},
      {"15 A 180° short, blanks", false, 1, 6},
      {"450 A 180° long, empty", false, 18, 5},
      {"900 A 180° short, empty", false, 27, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::unique_ptr<CatalogueGridWindow> w;
    if (c.pipe) w = open<FormPipe>();
    else w = open<FormElbo>();
    const std::size_t before = messages();
    w->MSFlexGrid1->ClickCell(c.row, c.col);
    ASSERT_EQ(messages(), before + 1);
    EXPECT_EQ(s.ui.messages.back().prompt, kNoData);
    EXPECT_EQ(SteelSection.ZaiR, 0);
    EXPECT_EQ(SteelSection.ZaiR2, 0);
    EXPECT_EQ(SteelSection.ZaiT1, 0);
    EXPECT_FALSE(w->Chosen);
    EXPECT_TRUE(w->form.Visible());
    // Another cell still chooses.
    w->MSFlexGrid1->ClickCell(10, 3);
    EXPECT_TRUE(w->Chosen);
    EXPECT_NE(SteelSection.ZaiR, 0);
  }
}

TEST_F(PipeAndElbowGrids, TheTablesHoldTheirTextsAsWritten) {
  auto pipe = open<FormPipe>();
  const Grid& p = *pipe->MSFlexGrid1;
  EXPECT_EQ(p.Rows(), 28);
  EXPECT_EQ(p.Cols(), 14);
  const std::tuple<int, int, const char*> pipe_cells[] = {
      {0, 2, "SGP(厚) "}, {0, 6, "  30S"},  {1, 0, "6 (1/8)"}, {9, 1, "60.5 "},
      {12, 1, "101.6"},   {16, 3, "    "},  {16, 6, " "},      {18, 2, "6.2 "},
      {18, 3, ""},        {25, 10, "39.4"}, {26, 10, "38.9"},  {27, 6, ""},
      {4, 11, ""},        {4, 13, "4.7"},   {17, 13, "23.0"},  {10, 6, "   "},
  };
  for (auto [r, c, text] : pipe_cells) EXPECT_EQ(p.TextMatrix(r, c), text) << r << "," << c;
  auto elbow = open<FormElbo>();
  const Grid& e = *elbow->MSFlexGrid1;
  EXPECT_EQ(e.Rows(), 28);
  EXPECT_EQ(e.Cols(), 7);
  const std::tuple<int, int, const char*> elbow_cells[] = {
      {0, 1, "外形D "}, {0, 6, "180°ショート"}, {1, 1, "21.7 "},   {1, 6, "  "},
      {2, 6, ""},       {5, 0, "40(1+1/2)"},      {27, 3, "1371.6"}, {18, 5, ""},
  };
  for (auto [r, c, text] : elbow_cells) EXPECT_EQ(e.TextMatrix(r, c), text) << r << "," << c;
}

// Both windows take their type from 0.95 of the screen's width and show every row; the header
// centring leaves its last cell current.
TEST_F(PipeAndElbowGrids, TheWindowsFollowTheScreenWidth) {
  const double W = RoundHalfEven(0.95 * 1920 * 15);
  auto pipe = open<FormPipe>();
  const Grid& p = *pipe->MSFlexGrid1;
  EXPECT_DOUBLE_EQ(p.FontSize(), W / 1800);
  EXPECT_EQ(p.ColWidth(0), ToInt32(W * 120 / 1500));
  EXPECT_EQ(p.Row(), 0);
  EXPECT_EQ(p.Col(), 13);
  EXPECT_EQ(p.CellAlignmentAt(0, 5), 4);
  double width = 0, height = 0;
  for (int c = 0; c < p.Cols(); ++c) width += p.ColWidth(c);
  for (int r = 0; r < p.Rows(); ++r) height += p.RowHeight(r);
  EXPECT_EQ(pipe->WidthTwips, width + 200);
  EXPECT_EQ(pipe->HeightTwips, height + 2 * f.CaptionTakasa);
  EXPECT_EQ(pipe->GridHeightTwips, pipe->HeightTwips);
  EXPECT_EQ(pipe->form.BackColor, Rgb(128, 255, 255));

  auto elbow = open<FormElbo>();
  const Grid& e = *elbow->MSFlexGrid1;
  EXPECT_DOUBLE_EQ(e.FontSize(), W / 1200);
  for (int c = 0; c < e.Cols(); ++c) EXPECT_EQ(e.ColWidth(c), ToInt32(W / 10)) << c;
  EXPECT_EQ(e.Row(), 0);
  EXPECT_EQ(e.Col(), 6);
  EXPECT_EQ(elbow->WidthTwips, 7 * ToInt32(W / 10) + 200);
}

}  // namespace
}  // namespace vn::test::pipe_elbow_grids_test
