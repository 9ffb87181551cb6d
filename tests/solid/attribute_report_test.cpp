// The attribute report of the 3D menu: the pipe report by the clicked slot (whole generator,
// generator piece, hole outline, nothing), and the report of each type of solid clicked on the
// canvas, or of a clicked 3D point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "base/numeric.h"
#include "platform/controls.h"
#include "solid/attribute_report.h"
#include "solid/build/sphere_mesh.h"
#include "solid/solid_display.h"
#include "solid_fixture.h"

namespace vn::test::attribute_report_test {
namespace {

constexpr double kPi = 3.14159265358979;

class AttributeReport : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    f.RittaiMode = RittaiMode::On;
    f.KrickShurui = KrickShurui::Point;
    f.Henshu3DKind = Henshu3DKind::Attributes;
  }
  // A pipe without thickness: rims of `points` points (the last repeating the first) on a
  // circle of radius r about the z axis, the second rim `length` higher and tilted by `shift`.
  Block3DRecord& Pipe(int n, int points, double r, double length, double shift = 0) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Kata = BlockKata::Pipe;
    b.Joutai = Block3DJoutai::Shown;
    b.ChoutenKazu = static_cast<std::int16_t>(points);
    b.TojiFlag = BlockFlag::Yes;
    b.Iro = 0xFFFF;
    for (int i = 1; i <= points; ++i) {
      const double a = 2 * kPi * (i - 1) / (points - 1);
      const float x = static_cast<float>(r * std::cos(a)), y = static_cast<float>(r * std::sin(a));
      b.Chouten[i] = {x, y, 0};
      b.Chouten[1000 + i] = {x + static_cast<float>(shift), y, static_cast<float>(length)};
    }
    return b;
  }
  std::string Report(int n, std::int32_t slot) {
    f.Text1->SetText("before");
    Block3DZokuseiHyouji(f, n, slot);
    return f.Text1->Text();
  }
  // A click on the middle of the first projected line of solid n.
  void ClickSolid(int n) {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] != kBlockCodeBase + n) continue;
      if (f.SenX1[i] == f.SenX2[i] && f.SenY1[i] == f.SenY2[i]) continue;
      s.click((f.SenX1[i] + f.SenX2[i]) / 2, (f.SenY1[i] + f.SenY2[i]) / 2);
      return;
    }
    ADD_FAILURE() << "solid " << n << " has no line";
  }
  static double Distance(const Block3DPoint& p, const Block3DPoint& q) {
    return std::sqrt(std::pow(double(p.X) - q.X, 2) + std::pow(double(p.Y) - q.Y, 2) +
                     std::pow(double(p.Z) - q.Z, 2));
  }
  // The numbers after `label` in the report.
  static double After(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nan("");
    return std::stod(text.substr(at + label.size()));
  }
};

TEST_F(AttributeReport, ARimVertexOfAWholePipeGivesItsGeneratorAndChord) {
  Pipe(1, 25, 50, 100);
  const std::string expected = "板厚＝0の24分割数のパイプ\r\n母線長=100　 円弧実長=13.0526";
  EXPECT_EQ(Report(1, 1), expected);
  EXPECT_EQ(Report(1, 1005), "板厚＝0の24分割数のパイプ\r\n母線長=100　 円弧実長=13.0526");
  f.Block3DTable[1].Hankei = 2.3;
  EXPECT_EQ(Report(1, 3).substr(0, std::string("板厚＝2.3の").size()), "板厚＝2.3の");
}

TEST_F(AttributeReport, TheGeneratorAndChordAgreeWithTheVerticesOfRandomPipes) {
  std::mt19937 random(55);
  std::uniform_real_distribution<double> radius(1, 500), length(1, 3000), shift(-200, 200);
  std::uniform_int_distribution<int> points(5, 120);
  for (int k = 0; k < 40; ++k) {
    const int n = points(random);
    const Block3DRecord& b = Pipe(2, n, radius(random), length(random), shift(random));
    std::uniform_int_distribution<int> pick(1, n - 1);
    const int v = pick(random);
    SCOPED_TRACE("points " + std::to_string(n) + " slot " + std::to_string(v));
    const std::string text = Report(2, v);
    EXPECT_NEAR(After(text, "母線長="), Distance(b.Chouten[v], b.Chouten[1000 + v]), 0.00006);
    EXPECT_NEAR(After(text, "円弧実長="), Distance(b.Chouten[v], b.Chouten[v + 1]), 0.0002);
    // From the second rim the generator runs back to the first.
    EXPECT_NEAR(After(Report(2, 1000 + v), "母線長="), After(text, "母線長="), 1e-9);
  }
}

TEST_F(AttributeReport, ACutGeneratorGivesThePieceUpToItsCutPoint) {
  Block3DRecord& b = Pipe(1, 25, 50, 100);
  b.Chouten[3].Code = 1;
  b.Chouten[203] = b.Chouten[3];
  b.Chouten[203].Z = 40;
  b.Chouten[1003].Code = 0;
  EXPECT_EQ(After(Report(1, 3), "母線長="), 40);
  EXPECT_EQ(After(Report(1, 203), "母線長="), 40);  // the cut point itself
  // A cut point on the second rim's side of a generator: rim vertex 1003 to cut point 1203.
  b.Chouten[1203] = b.Chouten[1003];
  b.Chouten[1203].Z = 70;
  EXPECT_EQ(After(Report(1, 1203), "母線長="), 30);
  // Cut, but no cut point: a piece of length 0.
  b.Chouten[4].Code = 1;
  EXPECT_EQ(After(Report(1, 4), "母線長="), 0);
  // Not cut: the cut point of the second rim measures the whole generator.
  EXPECT_EQ(After(Report(1, 1205), "母線長="), 100);
}

TEST_F(AttributeReport, SlotsOutsideTheRangesWriteNothingAndHoleOutlinesGiveTheirChord) {
  Pipe(1, 25, 50, 100);
  for (std::int32_t slot :
       {0, -3, 200, 300, 400, 500, 600, 800, 1000, 1200, 1300, 1500, 1600, 1800, 2000, 2005})
    EXPECT_EQ(Report(1, slot), "before") << slot;
  Block3DRecord& b = f.Block3DTable[1];
  b.Chouten[601] = {0, 0, 10};
  b.Chouten[602] = {3, 4, 10};
  EXPECT_EQ(Report(1, 601), "板厚＝0の24分割数のパイプ\r\n　 円弧実長=5");
}

TEST_F(AttributeReport, DistancesBetweenSlotsRoundHalfUpToThreeDecimals) {
  Block3DRecord& b = f.Block3DTable[4];
  b.Chouten[1] = {0, 0, 0};
  b.Chouten[2] = {1.0625f, 0, 0};
  b.Chouten[3] = {0, 1.0624f, 0};
  EXPECT_DOUBLE_EQ(Block3DTenKyori(f, 4, 1, 2), 1.063);
  EXPECT_DOUBLE_EQ(Block3DTenKyori(f, 4, 1, 3), 1.062);
}

struct TypeCase {
  const char* name;
  std::function<void()> build;
  std::string text;
};

void Plate(Form1& f, int n, std::uint8_t kata, double thickness) {
  Block3DRecord& b = f.Block3DTable[n];
  b.Kata = kata;
  b.Joutai = Block3DJoutai::Shown;
  b.Iro = 0xFFFF;
  b.Hankei = thickness;
  b.ChoutenKazu = 5;
  b.TojiFlag = BlockFlag::Yes;
  const float corners[5][2] = {{10, 10}, {40, 10}, {40, 40}, {10, 40}, {10, 10}};
  for (int k = 0; k < 5; ++k) {
    b.Chouten[k + 1] = {corners[k][0], corners[k][1], 20};
    b.Chouten[1001 + k] = {corners[k][0], corners[k][1], static_cast<float>(20 + thickness)};
  }
}

void Elbow(Form1& f, int n, float centre_x) {
  Block3DRecord& b = f.Block3DTable[n];
  b.Kata = BlockKata::Elbow;
  b.Joutai = Block3DJoutai::Shown;
  b.Iro = 0xFFFF;
  b.ChoutenKazu = 203;  // two rings
  for (int j = 10; j <= 203; ++j) b.Chouten[j] = {50, 50, 50};
  b.Chouten[1] = {centre_x, 20, 30};
  b.Chouten[2001] = {150, 60.5f, 90};
}

void Mesh(Form1& f, int n, int rows, int cols) {
  Block3DRecord& b = f.Block3DTable[n];
  b.Kata = BlockKata::SurfaceGrid;
  b.Joutai = Block3DJoutai::Shown;
  b.Iro = 0xFFFF;
  b.KazuA = static_cast<std::uint8_t>(rows);
  b.KazuC = static_cast<std::uint8_t>(cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 1; c <= cols; ++c) b.Chouten[44 * r + c] = {10.0f * c, 10.0f * r + 10, 5};
}

TEST_F(AttributeReport, EachTypeOfSolidReportsItsAttributes) {
  const TypeCase cases[] = {
      {"plate", [this] { Plate(f, 3, 1, 0); }, "板厚＝0の4角形\r\n辺の実長=30"},
      {"thick plate", [this] { Plate(f, 3, 2, 2.3); }, "板厚＝2.3の4角形\r\n辺実長=30"},
      {"pipe shape",
       [this] {
         Pipe(3, 25, 30, 0);
         f.Block3DTable[3].Kata = BlockKata::Polyline;
       },
       "24分割数のパイプ形"},
      {"elbow", [this] { Elbow(f, 3, 1.0625f); },
       "エルボ中心座標(1.063 , 20 , 30)\r\n曲げ半径150 管直径60.5 角度90°のエルボ"},
      {"elbow below the half", [this] { Elbow(f, 3, 1.0624f); },
       "エルボ中心座標(1.062 , 20 , 30)\r\n曲げ半径150 管直径60.5 角度90°のエルボ"},
      {"sphere",
       [this] {
         KyuuSakusei(f, 10, 20, 30, 25);
         f.Block3DTable[3] = f.Block3DTable[0];
         f.Block3DTable[0] = f.Block3DTable[kBlankBlock];
         Block3DRecord& b = f.Block3DTable[3];
         b.Kata = BlockKata::Sphere;
         b.Joutai = Block3DJoutai::Shown;
         b.Iro = 0xFFFF;
         b.ChoutenKazu = 1900;
       },
       "球の中心＝10,20,30\r\n半径＝25の球"},
      {"3D line", [this] { LineBlock(3, 10, 20, 30, 40, 60, 30); },
       "x1=10,y1=20,z1=30\r\nx2=40,y2=60,z2=30\r\n立体線実長=50mm"},
      {"one-row surface", [this] { Mesh(f, 3, 1, 3); },
       "曲面横数＝1　曲面縦数＝3\r\n横実長＝ 0  縦実長 ＝ 20\r\n対角線実長1＝20  対角線実長2＝20"},
      {"surface", [this] { Mesh(f, 3, 3, 4); },
       "曲面横数＝3　曲面縦数＝4\r\n横実長＝ 20  縦実長 ＝ 30\r\n対角線実長1＝36.056  "
       "対角線実長2＝36.056"},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    s.reset_canvas();
    EmptyTables(f);
    for (int k = 0; k < kBlankBlock; ++k) f.Block3DTable[k] = f.Block3DTable[kBlankBlock];
    f.RittaiMode = RittaiMode::On;
    f.KrickShurui = KrickShurui::Point;
    f.Henshu3DKind = Henshu3DKind::Attributes;
    f.Block3DKazu = 1;
    c.build();
    BLOCK0DRAW(f, 3);
    ClickSolid(3);
    EXPECT_EQ(s.prompt(), c.text);
    EXPECT_EQ(f.Senhozon3D[0], 0);  // each click a report of its own
    EXPECT_EQ(s.status().substr(0, std::string("3/1線番").size()), "3/1線番");
  }
}

TEST_F(AttributeReport, APointIsReportedOnlyByTheClickThatFindsIt) {
  PointBlock(3, 10, 20, 30);
  BLOCK0DRAW(f, 3);
  s.click(-10, 30);  // the point in the front view
  EXPECT_EQ(s.prompt(), "点=10,20,30");
  f.Text1->SetText("unchanged");
  s.click(-80, 80);  // nothing there
  EXPECT_EQ(s.prompt(), "unchanged");
  EXPECT_EQ(f.Ten3DKensakuBlock, 3);  // the earlier find is still there, not reported again
}

TEST_F(AttributeReport, OnlyTheLeftButtonReports) {
  LineBlock(3, 10, 20, 30, 40, 60, 30);
  BLOCK0DRAW(f, 3);
  f.Text1->SetText("unchanged");
  s.click(-25, 30, kRightButton);
  EXPECT_EQ(s.prompt(), "unchanged");
}

}  // namespace
}  // namespace vn::test::attribute_report_test
