// The solid store: allocation, compaction with re-tagging, counting, erasing and the commit of
// the work block.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "solid/block_store.h"
#include "solid/solid_step.h"
#include "solid_fixture.h"

namespace vn::test::block_store_test {
namespace {

using BlockStoreTest = SolidTest;

TEST_F(BlockStoreTest, AllocatorHandsOutAClearedUserBlockOnly) {
  // A free block that still holds old bytes comes back all zero.
  LineBlock(1, 5, 5, 5, 9, 9, 9);
  // The trailing 0 is the block's Joutai, so block 2 counts as free although it still has a type,
  // a colour and vertices.
  Block3DRecord& old = LineBlock(2, 7, 7, 7, 8, 8, 8, 0);
  old.Iro = 123;
  old.Chouten[2005].X = 4;
  EXPECT_EQ(Block3DAkiBangou(f), 2);
  const Block3DRecord& b = f.Block3DTable[2];
  EXPECT_EQ(b.Kata, BlockKata::None);
  EXPECT_EQ(b.Iro, 0);
  EXPECT_EQ(b.Chouten[1].X, 0);
  EXPECT_EQ(b.Chouten[2005].X, 0);
  // The number comes back without a reservation: the block stays Free until the caller sets its
  // state.
  EXPECT_EQ(b.Joutai, Block3DJoutai::Free);

  // With 1..100 taken there is no block for a user's solid, whatever the edit kind; the scratch
  // blocks above are left alone.
  f.Block3DTable[101].Chouten[1].X = 42;
  for (std::uint8_t kind : {0, 5, 9, 20}) {
    // The whole user range is filled again for each edit kind, so no round depends on what the
    // last call left behind.
    for (int k = 1; k <= kLastUserBlock; ++k) f.Block3DTable[k].Joutai = Block3DJoutai::Shown;
    f.Henshu3DKind = kind;
    // 0 means no free block, but it is also the number of the work block, so a caller must test
    // the answer before using it as an index.
    EXPECT_EQ(Block3DAkiBangou(f), 0) << int(kind);
    EXPECT_EQ(f.Block3DTable[101].Chouten[1].X, 42) << int(kind);
  }
}

// Numbers do not keep their order: with 5, 6 and 7 occupied, 7 goes to 1, 6 to 2 and 5 stays the
// highest and goes to 3.
TEST_F(BlockStoreTest, CompactionMovesTheHighestIntoTheLowestHole) {
  struct Case {
    std::vector<int> occupied;
    std::vector<int> after;  // occupied blocks after the compaction
    int count;
  };
  const std::vector<Case> cases = {
      {{}, {}, 0},         {{2}, {1}, 1}, {{1, 3, 100}, {1, 2, 3}, 3}, {{5, 6, 7}, {1, 2, 3}, 3},
      {{1, 2}, {1, 2}, 2},
  };
  for (const Case& c : cases) {
    // Each case needs an empty store and line table, or solids of the case before would fill holes
    // and be counted.
    SetUp();
    for (int n : c.occupied) {
      // The start x is the solid's number before the move, so the solid can still be recognised
      // after it is renumbered.
      LineBlock(n, n, 2, 2, n, 3, 3);
      AddLine(f, -n, -2, -n, -3, kBlockCodeBase + n);
    }
    Block3DTsume(f);
    EXPECT_EQ(f.Block3DKazu, c.count);
    std::set<int> now;
    for (int k = 1; k <= kLastUserBlock; ++k)
      if (f.Block3DTable[k].Joutai != Block3DJoutai::Free) now.insert(k);
    EXPECT_EQ(now, std::set<int>(c.after.begin(), c.after.end()));
    // Every solid's projection line follows it: its x tells which solid it drew.
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      // A line's tag is the base plus its block number, so the subtraction gives the block the
      // line now claims to belong to.
      const int n = f.SenJoutai[i] - kBlockCodeBase;
      ASSERT_TRUE(now.count(n)) << i;
      EXPECT_EQ(f.Block3DTable[n].Chouten[1].X, -f.SenX1[i]);
    }
  }
}

TEST_F(BlockStoreTest, CompactionOfOneHundredAndThree) {
  LineBlock(1, 5, 5, 5, 9, 9, 9);
  LineBlock(3, 6, 6, 6, 9, 9, 9);
  LineBlock(100, 7, 7, 7, 9, 9, 9);
  // The line of block 100 is added first and so sits at index 1. Re-tagging changes 5100 to 5002
  // in place, while 5003 at index 2 stays because block 3 does not move.
  AddLine(f, -7, -7, -9, -9, 5100);
  AddLine(f, -6, -6, -9, -9, 5003);
  const auto before = f.HenkouKaunta;
  Block3DTsume(f);
  EXPECT_EQ(f.Block3DTable[2].Chouten[1].X, 7);
  EXPECT_EQ(f.Block3DTable[100].Joutai, 0);
  EXPECT_EQ(f.SenJoutai[1], 5002);
  EXPECT_EQ(f.SenJoutai[2], 5003);
  EXPECT_EQ(f.Block3DKazu, 3);
  EXPECT_GT(f.HenkouKaunta, before);
  // Nothing to move is no change.
  const auto settled = f.HenkouKaunta;
  Block3DTsume(f);
  EXPECT_EQ(f.HenkouKaunta, settled);
}

TEST_F(BlockStoreTest, FullArrayIsNotChanged) {
  for (int k = 1; k <= kLastUserBlock; ++k) LineBlock(k, k, 2, 2, k, 3, 3);
  Block3DTsume(f);
  // The count is brought up to date even when there is no hole to fill.
  EXPECT_EQ(f.Block3DKazu, 100);
  for (int k = 1; k <= kLastUserBlock; ++k) EXPECT_EQ(f.Block3DTable[k].Chouten[1].X, k);
}

TEST_F(BlockStoreTest, RetaggingTakesPointsOfAPointBlockAndLinesOfOthers) {
  for (const bool point_block : {true, false}) {
    SetUp();
    if (point_block) PointBlock(9, 5, 5, 5);
    else LineBlock(9, 5, 5, 5, 6, 6, 6);
    // A line and a point carry the same tag, and block 9 moves to 1. Only the kind that matches
    // the block's type may become 5001.
    AddLine(f, -5, -5, -6, -6, 5009);
    AddPoint(f, -5, -5, 5009);
    Block3DTsume(f);
    EXPECT_EQ(LinesTagged(5001), point_block ? 0 : 1);
    EXPECT_EQ(PointsTagged(5001), point_block ? 1 : 0);
  }
}

TEST_F(BlockStoreTest, CountTakesShownSolidsOnly) {
  // The last argument is the state: 1 is shown, 2 selected and 3 marked for erasing, so just block
  // 1 counts.
  LineBlock(1, 5, 5, 5, 9, 9, 9, 1);
  LineBlock(2, 5, 5, 5, 9, 9, 9, 2);
  LineBlock(3, 5, 5, 5, 9, 9, 9, 3);
  Block3DKazuKeisan(f);
  EXPECT_EQ(f.Block3DKazu, 1);
}

TEST_F(BlockStoreTest, EraseOneSaysSoAndMarksIt) {
  LineBlock(7, 5, 5, 5, 9, 9, 9);
  AddLine(f, -5, -5, -9, -9, 5007);
  // Erasing takes two steps: this call only marks the block with state 3, and Block3DKesuKettei
  // then frees it and removes its projection lines.
  Block3DKesu(f, 7);
  EXPECT_EQ(s.prompt(), "立体図形番号7を消去した。");
  EXPECT_EQ(f.Block3DTable[7].Joutai, 3);
  EXPECT_EQ(f.Kesu3DFlag, Kesu3DFlag::MarksErasing);
  Block3DKesuKettei(f);
  EXPECT_EQ(f.Block3DTable[7].Joutai, 0);
  EXPECT_EQ(LinesTagged(5007), 0);
}

TEST_F(BlockStoreTest, EraseAllMarksWorkAndScratchBlocksTooButFreesUserBlocks) {
  LineBlock(0, 5, 5, 5, 9, 9, 9);
  // A selected solid, state 2, is marked just like a shown one.
  LineBlock(4, 5, 5, 5, 9, 9, 9, 2);
  LineBlock(150, 5, 5, 5, 9, 9, 9);
  Block3DZenKesu(f);
  for (int n : {0, 4, 150}) EXPECT_EQ(f.Block3DTable[n].Joutai, 3) << n;
  EXPECT_EQ(f.Kesu3DFlag, Kesu3DFlag::MarksErasing);
  Block3DKesuKettei(f);
  EXPECT_EQ(f.Block3DTable[4].Joutai, 0);
  EXPECT_EQ(f.Block3DTable[0].Joutai, 3);  // the command reset clears the work block
}

TEST_F(BlockStoreTest, CommitTakesTheFirstFreeUserBlock) {
  LineBlock(1, 5, 5, 5, 9, 9, 9);
  LineBlock(0, 6, 6, 6, 9, 9, 9);
  // The work block is number 0, so its projections carry the bare base 5000 until the commit gives
  // them the new number.
  AddLine(f, -6, -6, -9, -9, 5000);
  AddPoint(f, -6, -6, 5000);
  const auto before = f.HenkouKaunta;
  Block0Stock(f);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[2].Chouten[1].X, 6);
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
  EXPECT_EQ(LinesTagged(5002), 1);
  // The commit re-tags points even for a line block, unlike compaction, which picks lines or
  // points by the block's type.
  EXPECT_EQ(PointsTagged(5002), 1);
  EXPECT_GT(f.HenkouKaunta, before);
}

TEST_F(BlockStoreTest, CommitWithTheUserBlocksFullIsRefusedAndLeavesNoOrphan) {
  for (int k = 1; k <= kLastUserBlock; ++k) LineBlock(k, k + 1, 2, 2, k + 1, 3, 3);
  LineBlock(0, 6, 6, 6, 9, 9, 9);
  AddLine(f, -6, -6, -9, -9, 5000);
  AddPoint(f, -6, -6, 5000);
  Block0Stock(f);
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_EQ(s.shown_messages()[0].prompt, "ブロック数が100を越えました");
  // The search for a free block must stop at 100 and not spill into the scratch blocks.
  EXPECT_EQ(f.Block3DTable[101].Joutai, 0);
  // A refused commit still empties the work block and removes its projections. Any left tagged
  // 5000 would be taken over by the next solid committed from block 0.
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
  EXPECT_EQ(LinesTagged(5000), 0);
  EXPECT_EQ(PointsTagged(5000), 0);
  // The next solid committed after a free block appears does not take the old lines.
  f.Block3DTable[50].Joutai = Block3DJoutai::Free;
  // No line is added for this solid, so a line tagged 5050 after the commit could only be left
  // over from the refused one.
  LineBlock(0, 7, 7, 7, 9, 9, 9);
  Block0Stock(f);
  EXPECT_EQ(f.Block3DTable[50].Joutai, 1);
  EXPECT_EQ(LinesTagged(5050), 0);
}

}  // namespace
}  // namespace vn::test::block_store_test
