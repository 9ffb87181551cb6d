// The plate thickness change of plates and pipes: the rebuilt geometry checked against the
// faces it is offset from, the copy that leaves the old solid as it was, and the command that
// swaps the old solid for the new one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "app/keyboard_steps.h"
#include "input/value_keys.h"
#include "platform/controls.h"
#include "solid/solid_display.h"
#include "solid/solid_shape_edits.h"
#include "solid/thickness/thickness_change.h"
#include "thickness_fixture.h"

namespace vn::test::thickness_change_test {
namespace {

bool SameRecord(const Block3DRecord& a, const Block3DRecord& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

class ThicknessChange : public ThicknessTest {
 protected:
  ThicknessResult Change(const std::string& typed, int n = 1, int m = 2) {
    f.Textx->SetText(typed);
    return itaatuhenkou3dsub(f, n, m);
  }
  const Block3DRecord& New() const { return f.Block3DTable[2]; }
};

TEST_F(ThicknessChange, TheLStripIsOffsetOutsideOrInsideByTheSign) {
  struct Case {
    const char* typed;
    double stored;
    Vec3 ring[3];
  };
  const Case cases[] = {
      {"1", 1, {{0, -1, 0}, {11, -1, 0}, {11, 10, 0}}},
      {"-1", -1, {{0, 1, 0}, {9, 1, 0}, {9, 10, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    LStrip(1);
    ASSERT_EQ(Change(c.typed), ThicknessResult::Done);
    EXPECT_EQ(New().Kata, BlockKata::ThickPipe);
    EXPECT_EQ(New().Hankei, c.stored);
    for (int i = 0; i < 3; ++i) {
      ExpectNear(At(New(), 301 + i), c.ring[i]);
      ExpectNear(At(New(), 1301 + i), c.ring[i] + Vec3{0, 0, 5});
      EXPECT_EQ(New().Chouten[301 + i].Tag, New().Chouten[1 + i].Tag);
      EXPECT_EQ(New().Chouten[1301 + i].Tag, New().Chouten[1 + i].Tag);
    }
  }
}

// For random right prisms: every offset vertex lies at |t| from the faces meeting at its ring
// vertex, outside the ring for a positive t, and square to the generators.
TEST_F(ThicknessChange, RandomConvexPrismsGetTheirOffsetRingsAtTheThicknessFromEveryFace) {
  std::mt19937 rng(2026);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int trial = 0; trial < 40; ++trial) {
    const int m = 3 + static_cast<int>(unit(rng) * 10);
    const RandomPolygon poly = MakeRandomPolygon(rng, m);
    const bool closed = trial % 2 == 0;
    const double t = std::round((0.5 + 5 * unit(rng)) * 1000) / 1000 * (trial % 3 == 0 ? -1 : 1);
    const Vec3 rise = poly.normal * (20 + 50 * unit(rng));
    SCOPED_TRACE(testing::Message() << "trial " << trial << " m " << m << " t " << t
                                    << (closed ? " closed" : " open"));
    Pipe(1, poly.corners, rise, closed);
    ASSERT_EQ(Change(FormatGeneral(t)), ThicknessResult::Done);
    const Block3DRecord& b = New();
    const int n = b.ChoutenKazu;
    const int faces = n - 1;
    // Outward normal of face k (1..faces): square to the generators, away from the centre.
    auto normal = [&](int k) {
      const Vec3 e = At(b, k + 1) - At(b, k);
      Vec3 u = Unit(cross(e, poly.normal));
      if (dot(u, At(b, k) - poly.inside) < 0) u = u * -1;
      return u;
    };
    for (int ring = 0; ring <= 1000; ring += 1000) {
      for (int i = 1; i <= n; ++i) {
        const Vec3 v = At(b, ring + i), o = At(b, ring + 300 + i);
        EXPECT_NEAR(dot(o - v, poly.normal), 0, 1e-3) << i;
        int before = i - 1, after = i;
        if (closed && i == 1) before = faces;
        if (closed && i == n) after = 1, before = faces;
        if (before >= 1) {
          EXPECT_NEAR(Above(o, v, normal(before)), t, 1e-3) << "slot " << ring + 300 + i;
        }
        if (after <= faces) {
          EXPECT_NEAR(Above(o, v, normal(after)), t, 1e-3) << "slot " << ring + 300 + i;
        }
        if (before >= 1 && after <= faces) {
          // The mitre lies on the bisector of the two faces.
          const Vec3 bis = normal(before) + normal(after);
          EXPECT_NEAR(length(cross(o - v, Unit(bis))), 0, 1e-3) << i;
        } else {
          // An open end has no corner: its offset is the vertex moved along its one face.
          ExpectNear(o, v + normal(before >= 1 ? before : after) * t);
        }
      }
    }
    if (closed) {
      EXPECT_EQ(std::memcmp(&b.Chouten[300 + n], &b.Chouten[301], 12), 0);
      EXPECT_EQ(std::memcmp(&b.Chouten[1300 + n], &b.Chouten[1301], 12), 0);
    }
  }
}

TEST_F(ThicknessChange, APlateGetsItsBackFaceAtTheThicknessOnTheSideOfTheSign) {
  std::mt19937 rng(59);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int trial = 0; trial < 30; ++trial) {
    const RandomPolygon poly = MakeRandomPolygon(rng, 3 + trial % 8);
    const double t = std::round((0.2 + 9 * unit(rng)) * 1000) / 1000 * (trial % 2 == 0 ? 1 : -1);
    SCOPED_TRACE(testing::Message() << "trial " << trial << " t " << t);
    const Block3DRecord& src = Plate(1, poly.corners);
    ASSERT_EQ(Change(FormatGeneral(t)), ThicknessResult::Done);
    const Block3DRecord& b = New();
    const int n = b.ChoutenKazu;
    EXPECT_EQ(b.Kata, BlockKata::ThickPlate);
    EXPECT_EQ(b.Hankei, t);
    // The corners run counter-clockwise about the polygon's normal: a positive t lays the back
    // face along it.
    for (int j = 1; j <= n; ++j) {
      ExpectNear(At(b, j), At(src, j));
      EXPECT_NEAR(Above(At(b, 1000 + j), At(b, 1), poly.normal), t, 1e-3) << j;
      ExpectNear(At(b, 1000 + j), At(src, j) + poly.normal * t);
      EXPECT_EQ(b.Chouten[1000 + j].Tag, src.Chouten[j].Tag);
      EXPECT_EQ(b.Chouten[1000 + j].Link, src.Chouten[j].Link);
    }
    EXPECT_EQ(std::memcmp(&b.Chouten[1000 + n], &b.Chouten[1001], 12), 0);
  }
}

TEST_F(ThicknessChange, AThickPlateIsFlattenedAndItsBackFaceMovedToTheNewDistance) {
  Block3DRecord& src = Plate(1, {{0, 0, 0}, {40, 0, 0}, {40, 30, 0}, {0, 30, 0}});
  src.Kata = BlockKata::ThickPlate;
  src.Hankei = 3;
  for (int j = 1; j <= 5; ++j) {
    Put(src, 1000 + j, At(src, j) + Vec3{1, 0, 3});  // sheared: the back face keeps its places
    src.Chouten[1000 + j].Tag = 9;
  }
  Put(src, 3, {40, 30, 0.2});  // a corner a little off the plane of slots 1, 2 and 4
  ASSERT_EQ(Change("5"), ThicknessResult::Done);
  ExpectNear(At(New(), 3), {40, 30, 0});
  for (int j = 1; j <= 5; ++j) {
    const Vec3 old_back = At(src, 1000 + j);
    ExpectNear(At(New(), 1000 + j), {old_back.x, old_back.y, 5});
    EXPECT_EQ(New().Chouten[1000 + j].Tag, 9);
  }
}

TEST_F(ThicknessChange, ThicknessZeroGivesTheThinTypes) {
  for (const char* typed : {"0", "abc"}) {
    SCOPED_TRACE(typed);
    Block3DRecord& plate = Plate(1, {{0, 0, 0}, {40, 0, 0}, {40, 30, 0}});
    plate.Kata = BlockKata::ThickPlate;
    plate.Hankei = 3;
    ASSERT_EQ(Change(typed), ThicknessResult::Done);
    auto want = std::make_unique<Block3DRecord>(plate);
    want->Kata = 1;
    want->Hankei = 0;
    EXPECT_TRUE(SameRecord(New(), *want));

    Block3DRecord& pipe = LStrip(3);
    pipe.Kata = BlockKata::ThickPipe;
    pipe.Hankei = 2;
    pipe.AnaFlag = BlockFlag::Yes;
    for (int j : {4, 250, 260, 300, 301, 500, 501, 1000, 1250, 1301, 1500, 1501, 1900, 1999})
      Put(pipe, j, {7, 8, 9});
    for (int j : {1, 2, 200, 1002, 2000}) pipe.Chouten[j].Code = 3;
    ASSERT_EQ(Change(typed, 3, 4), ThicknessResult::Done);
    const Block3DRecord& b = f.Block3DTable[4];
    EXPECT_EQ(b.Kata, BlockKata::Pipe);
    EXPECT_EQ(b.Hankei, 0);
    EXPECT_EQ(b.AnaFlag, BlockFlag::No);
    for (int j = 1; j <= 2000; ++j) EXPECT_EQ(b.Chouten[j].Code, 0) << j;
    for (int j : {250, 260, 300, 501, 1000, 1250, 1501, 1900}) ExpectNear(At(b, j), {0, 0, 0}, 0);
    for (int j : {4, 301, 500, 1301, 1500, 1999}) ExpectNear(At(b, j), {7, 8, 9}, 0);
  }
}

TEST_F(ThicknessChange, ARingReachingIntoTheHoleDataKeepsItsVertices) {
  std::vector<Vec3> ring;
  for (int i = 0; i < 240; ++i)
    ring.push_back({50 * std::cos(i * 0.026), 50 * std::sin(i * 0.026), 0});
  Pipe(1, ring, {0, 0, 30}, false);
  ASSERT_EQ(Change("0"), ThicknessResult::Done);
  for (int i = 1; i <= 240; ++i) {
    ExpectNear(At(New(), i), ring[i - 1], 1e-5);
    ExpectNear(At(New(), 1000 + i), ring[i - 1] + Vec3{0, 0, 30}, 1e-5);
  }
}

TEST_F(ThicknessChange, TheFirstFaceIsAlwaysFlatAndLaterOnesTwistedOnlyBeyondATenth) {
  // Face 1 in the plane x = 0, face 2 in y = 0; the corner of the L at the origin. A positive
  // thickness goes outside: -x from face 1, +y from face 2.
  const std::vector<Vec3> ring = {{0, -10, 0}, {0, 0, 0}, {10, 0, 0}};
  // Face 1 twisted by 0.5: its fourth corner (slot 1001) is dropped onto the plane of slots
  // 2, 1002 and 1.
  Block3DRecord& one = Pipe(1, ring, {0, 0, 5}, false);
  Put(one, 1001, {0.5, -10, 5});
  ASSERT_EQ(Change("1"), ThicknessResult::Done);
  ExpectNear(At(New(), 1301), {-1, -10, 5}, 1e-4);
  ExpectNear(At(New(), 1302), {-1, 1, 5}, 1e-4);
  // Face 2's fourth corner (slot 1003) off its plane by 0.1 and by 0.11.
  for (float off : {0.1f, 0.11f}) {
    SCOPED_TRACE(off);
    Block3DRecord& b = Pipe(1, ring, {0, 0, 5}, false);
    Put(b, 1003, {10, off, 5});
    ASSERT_EQ(Change("1"), ThicknessResult::Done);
    if (off > 0.1f) {
      // From the triangle of slots 3, 1002 and 1003, on the face normal's side (+y).
      const Vec3 a2 = At(b, 3), g = At(b, 1002), g2 = At(b, 1003);
      const Vec3 n2 = Unit(cross(g - a2, g2 - a2));
      ASSERT_GT(n2.y, 0.99);
      ExpectNear(At(New(), 1303), g2 + n2 * 1, 1e-4);
    } else {
      ExpectNear(At(New(), 1303), {10, 1, 5}, 1e-4);
    }
  }
}

TEST_F(ThicknessChange, OtherSolidsAreCopiedAsTheyAre) {
  LineBlock(1, 1, 2, 3, 4, 5, 6);
  ASSERT_EQ(Change("4"), ThicknessResult::Done);
  EXPECT_TRUE(SameRecord(New(), f.Block3DTable[1]));
}

TEST_F(ThicknessChange, TheSourceSolidIsNeverWritten) {
  Block3DRecord& plate = Plate(1, {{0, 0, 0}, {40, 0, 0}, {40, 30, 0}});
  plate.AnaFlag = BlockFlag::Yes;
  plate.ChuusinFlag = BlockFlag::Yes;
  Put(plate, 1999, {20, 10, 0});
  Put(plate, 2000, {20, 10, 0});
  Block3DRecord& pipe = LStrip(3);
  pipe.Kata = BlockKata::ThickPipe;
  Put(pipe, 250, {1, 1, 1});
  auto plate_before = std::make_unique<Block3DRecord>(plate);
  auto pipe_before = std::make_unique<Block3DRecord>(pipe);
  ASSERT_EQ(Change("2", 1, 2), ThicknessResult::Done);
  ASSERT_EQ(Change("2", 3, 4), ThicknessResult::Done);
  EXPECT_TRUE(SameRecord(plate, *plate_before));
  EXPECT_TRUE(SameRecord(pipe, *pipe_before));
}

// ---- the command

class ThicknessCommand : public ThicknessTest {
 public:
  void SetUp() override {
    ThicknessTest::SetUp();
    f.RittaiMode = RittaiMode::On;
    f.KrickShurui = KrickShurui::Point;
    f.Textx->SetVisible(true);
    f.Henshu3DKind = Henshu3DKind::Thickness;
  }
  // A thin plate in the plane y = 20, drawn: its edge (10..50, z 30) shows at (-10..-50, 30)
  // in the upper left region.
  Block3DRecord& DrawnPlate(int n) {
    Block3DRecord& b = Plate(n, {{10, 20, 30}, {50, 20, 30}, {50, 20, 60}});
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
    return b;
  }
  void EnterX(const std::string& text) {
    f.Textx->SetText(text);
    int key = kKeyReturn;
    Textx_KeyPress(f, key);
  }
  bool AnyNewBlock() const {
    for (int k = 1; k <= 250; ++k)
      if (f.Block3DTable[k].Joutai == Block3DJoutai::New) return true;
    return false;
  }
};

TEST_F(ThicknessCommand, TheClicksChangeThePickedPlateAndEscBringsItBack) {
  Block3DRecord& old = DrawnPlate(1);
  const auto before = std::make_unique<Block3DRecord>(old);
  const auto changes = f.HenkouKaunta;
  s.click(-30, 30);
  EXPECT_EQ(f.Textx->Text(), "0");
  EXPECT_EQ(s.prompt(), "変更したい板の厚みを打て      ");
  f.Textx->SetText("2.5");
  s.click(-30, 30, kRightButton);
  EXPECT_EQ(old.Joutai, Block3DJoutai::Selected);
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Blanked);  // blanked
  const Block3DRecord& b = f.Block3DTable[2];
  EXPECT_EQ(b.Joutai, Block3DJoutai::New);
  EXPECT_EQ(b.Kata, BlockKata::ThickPlate);
  EXPECT_EQ(b.Hankei, 2.5);
  EXPECT_EQ(f.Shinki3DHyoujiJoutai, HyoujiJoutai3D::Shown);
  EXPECT_GT(LinesTagged(kBlockCodeBase + 2), 0);
  EXPECT_EQ(f.HenkouKaunta, changes + 1);
  EXPECT_EQ(f.Senhozon3D[0], 0);
  EXPECT_EQ(s.status(), "");
  EXPECT_FALSE(s.ui.busy);
  EXPECT_EQ(s.focused(), "Textx");
  old.Joutai = Block3DJoutai::Shown;
  EXPECT_TRUE(SameRecord(old, *before));
  old.Joutai = Block3DJoutai::Selected;

  KeyEsc(f);
  EXPECT_EQ(old.Joutai, Block3DJoutai::Shown);
  EXPECT_TRUE(SameRecord(old, *before));
  EXPECT_EQ(f.Block3DTable[2].Joutai, 0);
}

TEST_F(ThicknessCommand, EnterInTheXBoxChangesThePickedPipe) {
  LStrip(1);
  BLOCK0DRAW(f, 1);
  f.Senhozon3D[0] = 1;
  EnterX("1");
  EXPECT_EQ(f.Block3DTable[2].Kata, 6);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 3);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
  EXPECT_EQ(f.Senhozon3D[0], 0);
  // Nothing picked: nothing happens.
  EnterX("2");
  EXPECT_EQ(f.Block3DTable[3].Joutai, 0);
}

TEST_F(ThicknessCommand, RefusalsAndFailuresLeaveTheOldSolidShownAndNoNewBlock) {
  struct Case {
    const char* what;
    void (*build)(ThicknessCommand&);
    const char* typed;
    const char* message;
    bool error_box;
  };
  const Case cases[] = {
      {"a plate whose count runs past slot 2010",
       [](ThicknessCommand& c) { c.DrawnPlate(1).ChoutenKazu = 1011; }, "2",
       "板厚を変更できませんでした", true},
      {"a pipe of 256 vertices a ring",
       [](ThicknessCommand& c) {
         std::vector<Vec3> ring;
         for (int i = 0; i < 256; ++i)
           ring.push_back({50 * std::cos(i * 0.02), 50 * std::sin(i * 0.02), 0});
         c.Pipe(1, ring, {0, 0, 30}, false);
       },
       "1", "頂点が255を越えるパイプ形には板厚を付けられません", false},
      {"a pipe with a generator of no length",
       [](ThicknessCommand& c) {
         Put(c.LStrip(1), 1002, {10, 0, 0});
       },
       "1", "長さの無い母線があるので板厚を付けられません", false},
      {"a pipe turning straight back",
       [](ThicknessCommand& c) {
         c.Pipe(1, {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}, {0, 0, 5}, false);
       },
       "1", "面が折り返しているので板厚の角が求められません", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.build(*this);
    const auto before = std::make_unique<Block3DRecord>(f.Block3DTable[1]);
    const auto changes = f.HenkouKaunta;
    f.Senhozon3D[0] = 1;
    EnterX(c.typed);
    EXPECT_EQ(s.prompt(), c.message);
    ASSERT_EQ(s.shown_messages().size(), c.error_box ? 1u : 0u);
    if (c.error_box) {
      EXPECT_NE(s.shown_messages()[0].prompt.find(" itaatuhenkou3dsub "), std::string::npos);
    }
    EXPECT_TRUE(SameRecord(f.Block3DTable[1], *before));
    EXPECT_TRUE(SameRecord(f.Block3DTable[2], f.Block3DTable[kBlankBlock]));
    EXPECT_FALSE(AnyNewBlock());
    EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Rest);
    EXPECT_EQ(f.HenkouKaunta, changes);
    EXPECT_EQ(s.status(), "");
    EXPECT_FALSE(s.ui.busy);
    s.ui.messages.clear();
  }
}

TEST_F(ThicknessCommand, WithAHundredSolidsNothingChanges) {
  for (int k = 1; k <= kLastUserBlock; ++k) LineBlock(k, 1, 2, 3, 4, 5, static_cast<float>(k));
  Plate(1, {{0, 0, 0}, {40, 0, 0}, {40, 30, 0}});
  const auto before = std::make_unique<Block3DRecord[]>(101);
  for (int k = 1; k <= kLastUserBlock; ++k) before[k] = f.Block3DTable[k];
  f.Senhozon3D[0] = 1;
  EnterX("3");
  EXPECT_EQ(s.prompt(), "ブロック数が100を越えました");
  for (int k = 1; k <= kLastUserBlock; ++k)
    EXPECT_TRUE(SameRecord(f.Block3DTable[k], before[k])) << k;
  EXPECT_EQ(s.status(), "");
}

}  // namespace
}  // namespace vn::test::thickness_change_test
