// The 3D click's builds from 3D points through the canvas and the value boxes, and the splines
// and curved surfaces of solids.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "kernel/vec.h"
#include "bom/table_editor.h"
#include "catalog/steel_sections.h"
#include "input/value_keys.h"
#include "platform/controls.h"
#include "solid/build/click_3d.h"
#include "solid/pipe_builders.h"
#include "solid/solid_display.h"
#include "solid/solid_spline.h"
#include "solid_fixture.h"

namespace vn::test::solid_click_test {
namespace {

class SolidClickTest : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    f.RittaiMode = RittaiMode::On;
    f.KrickShurui = KrickShurui::Point;
    // The boxes the 3D build buttons show.
    for (TextBox* b : {f.Textx, f.Texty, f.Textr, f.Textx2, f.Texty2, f.Textx3, f.Texty3})
      b->SetVisible(true);
  }
  // Build mode 2 with the type number in the x box.
  void FromPoints(const std::string& type) {
    f.Sakusei3DMode = Sakusei3DMode::FromPoints;
    f.Textx->SetText(type);
  }
  // Point solids drawn with their projections, to be picked in the views.
  void Points(std::initializer_list<Vec3> points) {
    int n = 1;
    for (const Vec3& p : points) {
      PointBlock(n, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
      BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
      ++n;
    }
  }
  // Enter in a value box holding `text`.
  void Enter(TextBox* box, void (*handler)(Form1&, int&), const std::string& text) {
    box->SetText(text);
    int key = kKeyReturn;
    handler(f, key);
  }
  // A click on the front view of a 3D point.
  void ClickFront(Vec3 p, int button = kLeftButton) { s.click(-p.x, -p.y, button); }
};

TEST_F(SolidClickTest, PolygonFromThreePickedPoints) {
  Points({{10, 20, 30}, {40, 20, 30}, {40, 50, 35}});
  FromPoints("5");
  ClickFront({10, 20, 30});
  ClickFront({40, 20, 30});
  EXPECT_EQ(s.prompt(), "2個の点");
  ClickFront({40, 50, 35});
  s.click(-100, -100, kRightButton);
  const Block3DRecord& b = f.Block3DTable[0];
  ASSERT_EQ(b.Kata, 1);
  EXPECT_EQ(b.ChoutenKazu, 4);
  EXPECT_EQ(b.TojiFlag, BlockFlag::Yes);
  EXPECT_EQ(b.Chouten[3].Z, 35);
  EXPECT_EQ(b.Chouten[4].X, b.Chouten[1].X);
  EXPECT_EQ(b.Chouten[1].Link, 1);  // divided: one triangle
  EXPECT_EQ(s.prompt(), "3角形を描画した。Z最大誤差＝0");
  EXPECT_EQ(f.TsukatenKazu, 0);
  // The next click commits the polygon as a solid of its own.
  s.click(-100, -100, kRightButton);
  EXPECT_EQ(f.Block3DTable[4].Kata, 1);
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
}

TEST_F(SolidClickTest, LineAndDistanceBetweenTwoPickedPoints) {
  Points({{10, 20, 30}, {40, 20, 70}});
  FromPoints("11");
  ClickFront({10, 20, 30});
  ClickFront({40, 20, 70});
  s.click(-100, -100, kRightButton);
  EXPECT_EQ(s.prompt(), "実長さ＝50mm");
  EXPECT_EQ(s.status(), "実長さ＝50mm");
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);  // measured, nothing built

  FromPoints("4");
  ClickFront({10, 20, 30});
  s.click(-100, -100, kRightButton);  // one point: nothing
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
  ClickFront({40, 20, 70});
  s.click(-100, -100, kRightButton);
  const Block3DRecord& b = f.Block3DTable[0];
  EXPECT_EQ(b.Kata, BlockKata::Line);
  EXPECT_EQ(b.Chouten[1].X, 10);
  EXPECT_EQ(b.Chouten[1001].Z, 70);
  EXPECT_EQ(s.prompt(), "立体線を描画した。");
}

TEST_F(SolidClickTest, SphereRadiusMustLieBetweenZeroAndOneHundredThousand) {
  FromPoints("6");
  f.Texty->SetText("-10");
  f.Textr->SetText("20");
  f.Textx2->SetText("30");
  for (const char* r : {"0", "-1", "100000"}) {
    f.Texty2->SetText(r);
    s.click(-100, -100, kRightButton);
    EXPECT_EQ(f.Block3DTable[0].Joutai, 0) << r;
    Enter(f.Texty2, Texty2_KeyPress, r);
    EXPECT_EQ(f.Block3DTable[0].Joutai, 0) << r;
  }
  f.Texty2->SetText("5");
  s.click(-100, -100, kRightButton);
  const Block3DRecord& b = f.Block3DTable[0];
  EXPECT_EQ(b.Kata, BlockKata::Sphere);
  EXPECT_EQ(b.ChoutenKazu, 1900);
  EXPECT_EQ(b.Chouten[1].X, 10);  // the centre's values are taken as positive
  EXPECT_NEAR(b.Chouten[10].Y, 25, 1e-4);
}

TEST_F(SolidClickTest, TypedPointAndTypedLine) {
  FromPoints("3");
  f.Kataban3D = Kataban3D::Point;
  f.Texty->SetText("10");
  f.Textr->SetText("20");
  Enter(f.Textx2, Textx2_KeyPress, "30");
  const Block3DRecord& b = f.Block3DTable[0];
  EXPECT_EQ(b.Kata, BlockKata::Point);
  EXPECT_EQ(b.Chouten[1].Z, 30);
  EXPECT_EQ(b.Iro, f.GenzaiIro);

  f.Kataban3D = Kataban3D::Line;
  f.Texty->SetText("10");
  f.Textr->SetText("20");
  f.Textx2->SetText("30");
  f.Texty2->SetText("5");
  f.Textx3->SetText("0");
  Enter(f.Texty3, Texty3_KeyPress, "-10");
  EXPECT_EQ(b.Kata, BlockKata::Line);
  EXPECT_EQ(b.Chouten[1001].X, 15);
  EXPECT_EQ(b.Chouten[1001].Z, 20);
  EXPECT_EQ(f.Texty->Text(), "15");  // the next line starts at this one's end
  EXPECT_EQ(f.Textx2->Text(), "20");
  EXPECT_EQ(f.Block3DTable[1].Kata, 10);  // the typed point was committed first
}

TEST_F(SolidClickTest, TypeNumberArmsTheBuild) {
  f.Sakusei3DMode = Sakusei3DMode::FromFigures;
  Enter(f.Textx, Textx_KeyPress, "2");
  EXPECT_EQ(f.Kataban3D, Kataban3D::PipeSection);
  EXPECT_EQ(f.Texty->Text(), "0");
  // Arc divisions of a line solid: at most 48.
  f.Kataban3D = Kataban3D::Line;
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"250", "48"}, {"2", "4"}, {"30", "30"}};
  for (const auto& c : cases) {
    Enter(f.Texty, Texty_KeyPress, c.typed);
    EXPECT_EQ(f.Texty->Text(), c.shown) << c.typed;
  }
  Enter(f.Textx, Textx_KeyPress, "7");
  EXPECT_EQ(f.Textx->Text(), "1");
}

TEST_F(SolidClickTest, ElbowAndPipeTakeTheirSizesFromTheCatalogueChoice) {
  const SteelSectionRecord kept = SteelSection;
  struct Case {
    const char* type;
    SteelSectionRecord chosen;
    const char* y;  // Texty afterwards
    const char* r;  // Textr afterwards
  } cases[] = {
      // An elbow: bend radius ZaiR2, angle ZaiB, only for angles up to 90 and a radius.
      {"7", {0, 90, 0, 0, 57.15f, 0, 0}, "57.15", "90"},
      {"7", {0, 45, 0, 0, 38.1f, 0, 0}, "38.1", "45"},
      {"7", {0, 120, 0, 0, 57.15f, 0, 0}, "11", "22"},
      {"7", {0, 90, 0, 0, 0, 0, 0}, "11", "22"},
      // A pipe: outer diameter 2 ZaiR and wall ZaiT1, only when both are there.
      {"8", {0, 0, 3.2f, 30.25f, 0, 0, 0}, "60.5", "3.2"},
      {"8", {0, 0, 0, 30.25f, 0, 0, 0}, "11", "22"},
  };
  for (const Case& c : cases) {
    SteelSection = c.chosen;
    FromPoints(c.type);
    f.Texty->SetText("11");
    f.Textr->SetText("22");
    Enter(f.Textx, Textx_KeyPress, c.type);
    EXPECT_EQ(f.Kataban3D, c.type[0] - '0');
    EXPECT_EQ(f.Texty->Text(), c.y) << c.type << " " << c.chosen.ZaiB;
    EXPECT_EQ(f.Textr->Text(), c.r) << c.type << " " << c.chosen.ZaiB;
  }
  SteelSection = kept;
}

TEST_F(SolidClickTest, FifteenPipeShapePicksBuildTheSurfaceAtOnce) {
  // Fifteen line strings of five vertices, each in the plane x = 10 + 10 i.
  for (int i = 0; i < 15; ++i) {
    Block3DRecord& b = f.Block3DTable[i + 1];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Polyline;
    b.ChoutenKazu = 5;
    b.Iro = 0xFFFF;
    for (int j = 1; j <= 5; ++j)
      b.Chouten[j] = {static_cast<float>(10 + 10 * i), static_cast<float>(10 + 5 * j),
                      static_cast<float>(20 + i + j * j)};
    BLOCK0DRAW(f, static_cast<std::uint8_t>(i + 1));
  }
  f.Kataban3D = Kataban3D::CurvedSurface;
  f.KrickShurui = 0;
  for (int i = 0; i < 15; ++i) {
    // The plan view of the pipe's first edge: (-x, z) from z = 21 + i to 24 + i.
    s.click(-(10 + 10 * i), 22.5 + i);
    if (i < 14) {
      EXPECT_EQ(s.status(), std::to_string(i + 1) + "本") << i;
      EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
    }
  }
  EXPECT_EQ(s.status(), "15本");
  const Block3DRecord& m = f.Block3DTable[0];
  EXPECT_EQ(m.Kata, BlockKata::SurfaceGrid);
  EXPECT_EQ(m.KazuA, 5);   // a row for every vertex of the shapes
  EXPECT_EQ(m.KazuC, 42);  // the fourteen listed shapes, 44 \ 14 = 3 samples a shape
}

TEST_F(SolidClickTest, TheConnectingPipePromptTellsWhatTheBuildDoes) {
  const SteelSectionRecord kept = SteelSection;
  SteelSection = {};
  FromPoints("8");
  Enter(f.Textx, Textx_KeyPress, "8");
  SteelSection = kept;
  const std::string p = s.prompt();
  // The y box is the outer diameter, as its caption says and the build reads it.
  EXPECT_EQ(f.lbly->Caption(), " 外径");
  EXPECT_NE(p.find("管の外径と板厚を打ち込んで"), std::string::npos) << p;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(p, m, std::regex("内径が500以上は分割数は([0-9]+)。500未満は([0-9]+)")))
      << p;
  // Pipes of outer diameter 520 and 519.98 with a 10 mm wall: inner diameters 500 and 499.98.
  const struct {
    const char* diameter;
    std::string named;
  } cases[] = {{"520", m[1].str()}, {"519.98", m[2].str()}};
  for (const auto& c : cases) {
    SetUp();
    LineBlock(1, 10, 10, 10, 400, 10, 10);
    LineBlock(2, 400, 10, 10, 400, 600, 10);
    f.Texty->SetText(c.diameter);
    f.Textr->SetText("10");
    f.Senhozon3D[0] = 1;
    RenketuSenKensaku(f);
    RenketuKan3DSakusei(f);
    const Block3DRecord& b = f.Block3DTable[3];
    ASSERT_EQ(b.Joutai, 3) << c.diameter;
    // The ring's last point repeats its first: divisions = points - 1.
    EXPECT_EQ(std::to_string(b.ChoutenKazu - 1), c.named) << c.diameter;
  }
}

TEST_F(SolidClickTest, AClickBesideThePipeShapesAddsNoShape) {
  // Two line strings of five vertices in the planes x = 10 and x = 20.
  for (int i = 0; i < 2; ++i) {
    Block3DRecord& b = f.Block3DTable[i + 1];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Polyline;
    b.ChoutenKazu = 5;
    b.Iro = 0xFFFF;
    for (int j = 1; j <= 5; ++j)
      b.Chouten[j] = {static_cast<float>(10 + 10 * i), static_cast<float>(10 + 5 * j),
                      static_cast<float>(20 + i + j * j)};
    BLOCK0DRAW(f, static_cast<std::uint8_t>(i + 1));
  }
  f.Kataban3D = Kataban3D::CurvedSurface;
  f.KrickShurui = 0;
  s.click(-10, 22.5);
  EXPECT_EQ(s.status(), "1本");
  s.click(-300, 300);  // empty canvas
  EXPECT_EQ(s.status(), "1本");
  s.click(-20, 23.5);
  EXPECT_EQ(s.status(), "2本");
  s.click(-300, 300);
  EXPECT_EQ(s.status(), "2本");
  const int listed[] = {1, 2, 0};
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.Senhozon3D[k], listed[k - 1]) << k;
}

TEST_F(SolidClickTest, LoopClickedInTheFrontViewBecomesAPlate) {
  f.KrickShurui = 0;
  const double r[][4] = {
      {-10, -10, -50, -10}, {-50, -10, -50, -30}, {-50, -30, -10, -30}, {-10, -30, -10, -10}};
  for (const auto& l : r) AddLine(f, l[0], l[1], l[2], l[3]);
  AddLine(f, -200, 15, -1, 15);  // the plan view: a level plate at z = 15
  f.Sakusei3DMode = Sakusei3DMode::FromFigures;
  f.Texty->SetText("0");
  f.Textr->SetText("1");
  for (const char* type : {"0", "5"}) {
    f.Textx->SetText(type);
    s.click(-30, -10);
    EXPECT_EQ(f.Block3DTable[0].Joutai, 0) << type;
  }
  f.Textx->SetText("1");
  s.click(-30, -10);
  const Block3DRecord& b = f.Block3DTable[0];
  ASSERT_EQ(b.Joutai, 1);
  EXPECT_EQ(b.Kata, BlockKata::Plate);
  EXPECT_EQ(b.ChoutenKazu, 5);
  for (int v = 1; v <= 5; ++v) EXPECT_EQ(b.Chouten[v].Z, 15) << v;
  EXPECT_EQ(s.prompt(), "[Esc]キーで取り消し");
  EXPECT_EQ(f.Kataban3D, Kataban3D::Plate);
}

TEST_F(SolidClickTest, PointFromTwoViewsTakesTwoSnappedClicks) {
  f.KrickShurui = KrickShurui::Intersection;
  f.Sakusei3DMode = Sakusei3DMode::FromFigures;
  f.Textx->SetText("3");
  // The point (10, 20, 30): crossings in the front view (-10, -20) and in the plan (-10, 30).
  AddLine(f, -5, -20, -15, -20);
  AddLine(f, -10, -15, -10, -25);
  AddLine(f, -5, 30, -15, 30);
  AddLine(f, -10, 25, -10, 35);
  s.click(-60, -60);  // snaps to nothing: nothing changes
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  s.click(-10.1, -20.1);
  EXPECT_EQ(s.prompt(), "次に領域の点ををクリックせよ");
  s.click(-10.1, 29.9);
  EXPECT_EQ(s.prompt(), "立体点を描画した。");
  const Block3DRecord& b = f.Block3DTable[0];
  EXPECT_EQ(b.Kata, BlockKata::Point);
  EXPECT_EQ(b.Chouten[1].X, 10);
  EXPECT_EQ(b.Chouten[1].Y, 20);
  EXPECT_EQ(b.Chouten[1].Z, 30);
}

TEST_F(SolidClickTest, TypeNumberOutsideAByteEndsTheClickWithTheErrorBox) {
  FromPoints("300");
  s.click(-10, -10);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt.rfind(" エラーNo6 :   ", 0), 0u) << s.ui.messages[0].prompt;
}

void SetPoints(Form1& f, std::initializer_list<Vec3> points) {
  int i = 0;
  for (const Vec3& p : points) {
    f.BatuTenX[i] = p.x;
    f.BatuTenY[i] = p.y;
    f.BatuTenZ[i] = p.z;
    f.BatuTenFlag[i] = BatuTenFlag::InUse;
    ++i;
  }
  f.TsukatenKazu = static_cast<std::int16_t>(i);
}

TEST_F(SolidClickTest, SplineThroughThreePoints) {
  SetPoints(f, {{10, 20, 30}, {30, 40, 20}, {60, 30, 50}});
  TsukatenSpline3D(f);
  const Block3DRecord& b = f.Block3DTable[0];
  ASSERT_EQ(b.Kata, 3);
  ASSERT_EQ(b.ChoutenKazu, 30);
  EXPECT_NEAR(b.Chouten[1].X, 10, 1e-4);
  EXPECT_NEAR(b.Chouten[1].Y, 20, 1e-4);
  EXPECT_NEAR(b.Chouten[1].Z, 30, 1e-4);
  EXPECT_NEAR(b.Chouten[30].X, 60, 1e-4);
  EXPECT_NEAR(b.Chouten[30].Y, 30, 1e-4);
  EXPECT_NEAR(b.Chouten[30].Z, 50, 1e-4);
  for (int i = 2; i <= 30; ++i) EXPECT_GT(b.Chouten[i].X, b.Chouten[i - 1].X) << i;

  // The same x and y one after the other: refused, block 0 untouched.
  f.Block3DTable[0] = f.Block3DTable[kBlankBlock];
  SetPoints(f, {{10, 20, 30}, {10, 20, 60}, {60, 30, 50}});
  TsukatenSpline3D(f);
  EXPECT_EQ(s.prompt(), "ダブった点があるので駄目です｡");
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
}

// A section table of s sections of p points: section a at x = 10 a, its points a curve in y, z.
void SectionTable(Form1& f, int sections, int points) {
  Block3DRecord& t = f.Block3DTable[210];
  t.Chouten[0] = {static_cast<float>(sections), static_cast<float>(points), 0};
  for (int a = 1; a <= sections; ++a)
    for (int k = 1; k <= points; ++k)
      t.Chouten[(a - 1) * 20 + k] = {static_cast<float>(10 * a), static_cast<float>(10 * k),
                                     static_cast<float>(5 + k * k + a)};
  f.Textx->SetText(std::to_string(sections));
  f.Texty->SetText(std::to_string(points));
}

TEST_F(SolidClickTest, TableSurfaceMesh) {
  SectionTable(f, 3, 4);
  KyokuMen(f);
  const Block3DRecord& b = f.Block3DTable[0];
  ASSERT_EQ(b.Kata, 12);
  EXPECT_EQ(b.KazuA, 44);
  EXPECT_EQ(b.KazuC, 42);
  // The first row runs across the sections at their first points.
  EXPECT_NEAR(b.Chouten[1].X, 10, 1e-4);
  EXPECT_NEAR(b.Chouten[42].X, 30, 1e-4);
  EXPECT_NEAR(b.Chouten[1].Z, 7, 1e-3);
}

TEST_F(SolidClickTest, ThePointCountAsksForTheSectionTableAndLaysTheSurfaceThroughIt) {
  f.Sakusei3DMode = Sakusei3DMode::FromPoints;
  f.Kataban3D = Kataban3D::CurvedSurface;
  f.Textx->SetText("3");
  bool shown = false;
  s.ui.AnswerModal([&](Form&) {
    shown = true;
    FormEx& w = *f.HyouWindow;
    // Three rows x, y, z a section, a column a point.
    EXPECT_EQ(w.FG1->Rows(), 10);
    EXPECT_EQ(w.FG1->Cols(), 5);
    for (int a = 1; a <= 3; ++a)
      for (int k = 1; k <= 4; ++k) {
        w.FG1->SetTextMatrix(3 * a - 2, k, std::to_string(10 * a));
        w.FG1->SetTextMatrix(3 * a - 1, k, std::to_string(10 * k));
        w.FG1->SetTextMatrix(3 * a, k, std::to_string(5 + k * k + a));
      }
    GridToCell(w);
  });
  Enter(f.Texty, Texty_KeyPress, "4");
  EXPECT_TRUE(shown);
  const Block3DRecord& b = f.Block3DTable[0];
  ASSERT_EQ(b.Kata, 12);
  EXPECT_NEAR(b.Chouten[1].X, 10, 1e-4);
  EXPECT_NEAR(b.Chouten[42].X, 30, 1e-4);
  EXPECT_NEAR(b.Chouten[1].Z, 7, 1e-3);
  // Fewer than 3 points: no table, the y box again.
  f.Block3DTable[0] = f.Block3DTable[kBlankBlock];
  f.TextFocusNo = 0;
  Enter(f.Texty, Texty_KeyPress, "2");
  EXPECT_EQ(f.Block3DTable[0].Kata, 0);
  EXPECT_EQ(f.TextFocusNo, 2);  // the y box
}

TEST_F(SolidClickTest, SurfacesRefusedLeaveTheWorkBlockAsItWas) {
  Block3DRecord& w = f.Block3DTable[0];
  auto reset = [&] {
    w = f.Block3DTable[kBlankBlock];
    w.Kata = BlockKata::Point;
    w.Joutai = Block3DJoutai::Shown;
    w.Chouten[1] = {1, 2, 3};
    s.ui.messages.clear();
    f.Text1->SetText("");
  };
  // Two sections: no spline across them.
  reset();
  SectionTable(f, 2, 4);
  KyokuMen(f);
  EXPECT_EQ(w.Kata, BlockKata::Point);
  EXPECT_NE(s.prompt(), "");
  // A section whose points repeat cannot carry a spline: the error ends the build.
  reset();
  SectionTable(f, 3, 4);
  f.Block3DTable[210].Chouten[22] = f.Block3DTable[210].Chouten[21];
  KyokuMen(f);
  EXPECT_EQ(w.Kata, BlockKata::Point);
  EXPECT_EQ(w.Chouten[1].X, 1);
  EXPECT_EQ(s.ui.messages.size(), 1u);

  // Pipe shapes: 45 vertices build, 46 are refused, and a repeated point refuses the surface.
  const struct {
    int vertices;
    bool repeat;
    const char* message;
  } cases[] = {{46, false, "パイプ形分割数が45以上だ｡"},
               {45, true, "ダブった点があるので駄目です｡"},
               {45, false, ""}};
  for (const auto& c : cases) {
    reset();
    for (int i = 1; i <= 3; ++i) {
      Block3DRecord& b = f.Block3DTable[i];
      b.Joutai = Block3DJoutai::Shown;
      b.Kata = BlockKata::Polyline;
      b.ChoutenKazu = static_cast<std::int16_t>(c.vertices);
      for (int j = 1; j <= c.vertices; ++j)
        b.Chouten[j] = {static_cast<float>(10 * i), static_cast<float>(j),
                        static_cast<float>(10 + (c.repeat && i == 2 ? 0 : i))};
      f.Senhozon3D[i] = static_cast<std::uint8_t>(i);
    }
    if (c.repeat) f.Block3DTable[2].Chouten[7] = {10, 7, 11};  // above pipe 1's vertex 7
    PipeKyokumen(f);
    if (*c.message == 0) {
      EXPECT_EQ(w.Kata, BlockKata::SurfaceGrid);
      EXPECT_EQ(w.KazuA, 45);
      EXPECT_EQ(w.KazuC, 42);
      continue;
    }
    EXPECT_EQ(w.Kata, BlockKata::Point) << c.vertices;
    EXPECT_EQ(w.Chouten[1].X, 1);
    EXPECT_NE(s.prompt().find(c.message), std::string::npos) << s.prompt();
  }
}

}  // namespace
}  // namespace vn::test::solid_click_test
