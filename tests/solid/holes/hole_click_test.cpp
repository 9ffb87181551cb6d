// The hole command on the canvas: armed by its button, the solid that passes through picked
// first and the one that gets the hole second. Picks in the wrong order or of the wrong kinds
// make nothing; a hole leaves the old solid hidden until the next click settles it, and Esc
// takes the hole back, showing the old solid again.
#include <gtest/gtest.h>

#include <string>

#include "../correct/correction_fixture.h"
#include "../correct/mesh_solids.h"
#include "app/keyboard.h"
#include "app/main_form.h"
#include "platform/controls.h"
#include "solid/solid_display.h"

namespace vn::test::hole_click_test {
namespace {

constexpr std::int32_t kPlateColour = 0xFFFF;

// Canvas points of the solids below. The front view shows (-x, z), the plan (-x, -y).
struct At2 {
  double u, v;
};
// The pipe about (40, 40) from z = 10 to 60: its generator at x = 50, near ring B.
constexpr At2 kPipeLine{-50, 55};
// The plate over 10..70 at z = 30 (back face 35): its front face's edges along x.
constexpr At2 kPlateLine{-15, 30};
// The sphere about (40, 40, 32), radius 5: its meridian along +x in the plan.
constexpr At2 kSphereLine{-42, -40};
// The upper-right quarter shows no view: a click there picks nothing.
constexpr At2 kEmpty{100, 100};

// Each hole the command makes: a pipe and a sphere through the plate.
struct Through {
  const char* what;
  bool sphere;
  At2 pick;
};
const Through kThrough[] = {
    {"a pipe", false, kPipeLine},
    {"a sphere", true, kSphereLine},
};

class HoleClick : public CorrectionTest {
 protected:
  void SetUp() override {
    CorrectionTest::SetUp();
    WireMainControls(f);
    WireKeyboard(f);
  }
  // The command armed by its button as the user does.
  void Arm() {
    f.Opt3DAna->SetVisible(true);
    s.press(f.Opt3DAna);
    ASSERT_EQ(f.Henshu3DKind, Henshu3DKind::Hole);
  }
  void ThePipe(int n) { Pipe(n, 40, 40, 10, 10, 60, 24); }
  void ThePlate(int n) {
    Plate(n, {{10, 10, 30}, {70, 10, 30}, {70, 70, 30}, {10, 70, 30}}, 5, {0, 0, 5});
  }
  void TheSphere(int n) { MeshSphere(f, n, {40, 40, 32}, 5); }
  void Click(At2 p) { s.click(p.u, p.v); }
  void Hole(const Through& t, int& plate_lines, int& n);

  int LinesOf(int n) const { return LinesTagged(kBlockCodeBase + n); }
  int DrawnIn(std::int32_t colour) const {
    int k = 0;
    for (const SurfaceCall& c : canvas.calls) k += c.color == colour && c.op != "Cls";
    return k;
  }
};

TEST_F(HoleClick, TheButtonArmsTheCommandWithItsRangeAndPrompt) {
  f.Textx->SetText("");
  Arm();
  EXPECT_EQ(s.prompt(), "貫通するパイプを選択した後、穴の開く立体図をクリックせよ。");
  EXPECT_EQ(f.Textx->Text(), "0.1");
  EXPECT_EQ(f.lblx->Caption(), "範囲");
  EXPECT_TRUE(f.Textx->Visible());
}

TEST_F(HoleClick, PicksInTheWrongOrderOrOfTheWrongKindsMakeNothing) {
  struct Case {
    const char* what;
    bool pipe, plate, sphere;
    At2 first, second;
  };
  const Case cases[] = {
      {"a plate first, a pipe second", true, true, false, kPlateLine, kPipeLine},
      {"a sphere first, a pipe second", true, false, true, kSphereLine, kPipeLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.pipe) ThePipe(1);
    if (c.plate) ThePlate(2);
    if (c.sphere) TheSphere(3);
    const int solids = BlocksInUse();
    Arm();
    Click(c.first);
    ASSERT_NE(f.Senhozon3D[0], 0) << "the first click picked nothing";
    Click(c.second);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(BlocksInUse(), solids);
    // None hidden or held as new.
    for (int n = 1; n <= kLastUserBlock; ++n) EXPECT_LE(f.Block3DTable[n].Joutai, 1) << n;
    EXPECT_TRUE(ListEmpty());
  }
}

TEST_F(HoleClick, AClickOnNoSolidKeepsTheCommandWaitingForItsPicks) {
  ThePipe(1);
  ThePlate(2);
  Arm();
  Click(kEmpty);
  EXPECT_TRUE(ListEmpty());
  Click(kPipeLine);
  Click(kEmpty);
  EXPECT_EQ(f.Senhozon3D[0], 1);
  EXPECT_EQ(f.Senhozon3D[1], 0);
  Click(kPlateLine);
  EXPECT_NE(NewBlock(), 0);
}

// A fresh window with the solid and the plate, the command armed and both picked: the plate's
// lines before the hole, and the new block.
void HoleClick::Hole(const Through& t, int& plate_lines, int& n) {
  Fresh();
  if (t.sphere) TheSphere(1);
  else ThePipe(1);
  ThePlate(2);
  plate_lines = LinesOf(2);
  ASSERT_GT(plate_lines, 0);
  Arm();
  Click(t.pick);
  Click(kPlateLine);
  n = NewBlock();
  ASSERT_NE(n, 0);
}

TEST_F(HoleClick, TheOldPlateStaysHiddenUntilTheNextClickRemovesIt) {
  for (const Through& t : kThrough) {
    SCOPED_TRACE(t.what);
    int plate_lines = 0, n = 0;
    ASSERT_NO_FATAL_FAILURE(Hole(t, plate_lines, n));
    EXPECT_EQ(f.Block3DTable[n].AnaFlag, -1);
    // Hidden, but still there with its lines.
    EXPECT_EQ(f.Block3DTable[2].Joutai, 2);
    EXPECT_EQ(LinesOf(2), plate_lines);
    EXPECT_GT(LinesOf(n), 0);
    EXPECT_TRUE(ListEmpty());

    Click(kEmpty);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 0);
    EXPECT_EQ(LinesOf(2), 0);
    EXPECT_EQ(f.Block3DTable[n].Joutai, 1);
    EXPECT_GT(LinesOf(n), 0);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  }
}

TEST_F(HoleClick, EscTakesTheHoleBackAndShowsTheOldPlateAgain) {
  for (const Through& t : kThrough) {
    SCOPED_TRACE(t.what);
    int plate_lines = 0, n = 0;
    ASSERT_NO_FATAL_FAILURE(Hole(t, plate_lines, n));

    canvas.ClearCalls();
    s.key(kKeyEscape);
    // The new block is gone with its lines; the plate is a plain solid again, drawn in its
    // colour.
    EXPECT_EQ(f.Block3DTable[n].Joutai, 0);
    EXPECT_EQ(LinesOf(n), 0);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
    EXPECT_EQ(f.Block3DTable[2].AnaFlag, 0);
    EXPECT_EQ(LinesOf(2), plate_lines);
    EXPECT_GT(DrawnIn(kPlateColour), 0);
    EXPECT_EQ(f.Shinki3DHyoujiJoutai, HyoujiJoutai3D::Rest);
    EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Rest);

    // Nothing is left for a later click to settle.
    Click(kEmpty);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
    EXPECT_EQ(LinesOf(2), plate_lines);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(BlocksInUse(), 2);
  }
}

}  // namespace
}  // namespace vn::test::hole_click_test
