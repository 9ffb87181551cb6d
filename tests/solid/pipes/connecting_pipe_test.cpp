// The connecting pipe along a chain of 3D lines: the chain search, the mitred pieces checked
// against the geometry of the route, the table of cut and twist angles, and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/vec.h"
#include "platform/controls.h"
#include "solid/build/click_3d.h"
#include "solid/pipe_builders.h"
#include "solid/pipes/pipe_scratch.h"
#include "solid/solid_display.h"
#include "../solid_fixture.h"
#include "ring_points.h"

namespace vn::test::connecting_pipe_test {
namespace {

constexpr double kTol = 1e-3;
constexpr char kHeader[] = "図番　切角度初　切角度後　捩角度 分割数";

double from_line(Vec3 p, Vec3 a, Vec3 b) { return length(cross(p - a, unit(b - a))); }

// The points turned by 0.7 about the axis (1, 2, 3) and moved off the origin.
std::vector<Vec3> askew(std::vector<Vec3> pts) {
  const Vec3 k = unit({1, 2, 3});
  const double c = std::cos(0.7), s = std::sin(0.7);
  for (Vec3& p : pts)
    p = p * c + cross(k, p) * s + k * (dot(k, p) * (1 - c)) + Vec3{13.7, -41.3, 88.1};
  return pts;
}

class ConnectingPipeTest : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    f.Texty->SetText("52");
    f.Textr->SetText("2");
  }
  // Line solids 1, 2, ... along the route, each from one point to the next.
  void Route(const std::vector<Vec3>& pts, int first = 1) {
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const Vec3 a = pts[i], b = pts[i + 1];
      LineBlock(first + static_cast<int>(i), static_cast<float>(a.x), static_cast<float>(a.y),
                static_cast<float>(a.z), static_cast<float>(b.x), static_cast<float>(b.y),
                static_cast<float>(b.z));
    }
  }
  void Build(int picked = 1) {
    f.Senhozon3D[0] = static_cast<std::uint8_t>(picked);
    RenketuSenKensaku(f);
    RenketuKan3DSakusei(f);
  }
  std::vector<int> Chain() {
    const PipeScratch& s = PipeScratchOf(f);
    return {s.RenketuSenList + 1, s.RenketuSenList + 1 + s.RenketuSenKazu};
  }
  // The new pipe blocks in the order they were made.
  std::vector<const Block3DRecord*> Pieces() const {
    std::vector<const Block3DRecord*> out;
    for (int n = 1; n <= kLastUserBlock; ++n) {
      const Block3DRecord& b = f.Block3DTable[n];
      if (b.Joutai == Block3DJoutai::New &&
          (b.Kata == BlockKata::Pipe || b.Kata == BlockKata::ThickPipe))
        out.push_back(&b);
    }
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (int i = 1; i <= f.MojiKazu; ++i) out.push_back(f.JMojiTable[i].Text);
    return out;
  }
  // The table's rows: start cut, end cut, twist, as written.
  std::vector<std::array<std::string, 3>> Rows() const {
    const std::vector<std::string> t = Texts();
    std::vector<std::array<std::string, 3>> out;
    for (size_t i = 1; i + 3 < t.size(); i += 4) out.push_back({t[i + 1], t[i + 2], t[i + 3]});
    return out;
  }
  int StateFive() const {
    int n = 0;
    for (int k = 1; k <= kLastUserBlock; ++k) n += f.Block3DTable[k].Joutai == Block3DJoutai::Chained;
    return n;
  }
};

// Every ring point of a piece at its radius from the piece's line.
void ExpectOnTube(const Block3DRecord& b, Vec3 a, Vec3 e, double inner, double outer,
                  const std::string& what) {
  for (int k = 1; k <= b.ChoutenKazu; ++k) {
    EXPECT_NEAR(from_line(P(b, k), a, e), inner, kTol) << what << " slot " << k;
    EXPECT_NEAR(from_line(P(b, 1000 + k), a, e), inner, kTol) << what << " slot " << 1000 + k;
    EXPECT_NEAR(from_line(P(b, 300 + k), a, e), outer, kTol) << what << " slot " << 300 + k;
    EXPECT_NEAR(from_line(P(b, 1300 + k), a, e), outer, kTol) << what << " slot " << 1300 + k;
  }
}

// At the joint of route points a -> j -> c: the end rings of `one` and the start rings of
// `next` lie in the plane that halves the bend. Each piece numbers its ring from its own seam,
// so where the twist between the bends is a whole number of division steps (`partners`) each
// point of one ring also has its partner on the other; otherwise both rings are the same
// ellipse (the plane here, the tubes in ExpectOnTube) with their points between.
void ExpectMitre(const Block3DRecord& one, const Block3DRecord& next, Vec3 a, Vec3 j, Vec3 c,
                 const std::string& what, bool partners = true) {
  const Vec3 normal = unit(unit(j - a) + unit(c - j));
  const int n = one.ChoutenKazu - 1;
  for (int ring : {0, 300}) {
    for (int k = 1; k <= n; ++k) {
      EXPECT_NEAR(dot(P(one, 1000 + ring + k) - j, normal), 0, kTol) << what << " end " << k;
      EXPECT_NEAR(dot(P(next, ring + k) - j, normal), 0, kTol) << what << " start " << k;
      if (!partners) continue;
      double nearest = 1e9;
      for (int m = 1; m <= n; ++m)
        nearest = std::min(nearest, distance(P(one, 1000 + ring + k), P(next, ring + m)));
      EXPECT_LT(nearest, kTol) << what << " ring " << ring << " point " << k;
    }
  }
}

TEST_F(ConnectingPipeTest, RoutesGiveMitredPiecesAndTheirTable) {
  using Row = std::array<std::string, 3>;
  const struct Case {
    const char* name;
    std::vector<Vec3> route;
    std::vector<Row> rows;
    bool partners = true;
  } cases[] = {
      {"right angle",
       {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}},
       {{"0", "45", "0"}, {"45", "0", "0"}}},
      {"U",
       {{0, 100, 0}, {0, 0, 0}, {100, 0, 0}, {100, 100, 0}},
       {{"0", "45", "0"}, {"45", "45", "0"}, {"45", "0", "0"}}},
      {"Z",
       {{0, 100, 0}, {0, 0, 0}, {100, 0, 0}, {100, -100, 0}},
       {{"0", "45", "0"}, {"-45", "45", "0"}, {"45", "0", "0"}}},
      {"collinear", {{0, 0, 0}, {100, 0, 0}, {250, 0, 0}}, {{"0", "0", "0"}, {"0", "0", "0"}}},
      {"single line", {{10, 20, 30}, {110, 70, 60}}, {{"0", "0", "0"}}},
      {"twisted",
       {{200, 286.6025, 250}, {200, 200, 200}, {300, 200, 200}, {300, 300, 200}},
       {{"0", "45", "0"}, {"45", "45", "30"}, {"45", "0", "0"}}},
      // Turned askew, so that the straight run's end is off its axis by rounding only.
      {"bend then straight on",
       askew({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {100, 250, 0}}),
       {{"0", "45", "0"}, {"45", "0", "0"}, {"0", "0", "0"}}},
      {"straight on, then a bend",
       askew({{0, 0, 0}, {60, 0, 0}, {150, 0, 0}, {150, 0, 90}, {220, 70, 90}}),
       {{"0", "0", "0"}, {"0", "45", "0"}, {"-45", "45", "-45"}, {"45", "0", "0"}}},
      {"bend out of plane",
       {{0, 0, 0}, {80, 0, 0}, {120, 30, 50}, {120, -20, 90}, {60, -40, 140}},
       {},
       false},
  };
  for (const Case& c : cases) {
    SetUp();
    Route(c.route);
    Build();
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), c.route.size() - 1) << c.name;
    if (!c.rows.empty()) {
      EXPECT_EQ(Rows(), c.rows) << c.name;
    }
    for (size_t j = 0; j < pieces.size(); ++j) {
      const Block3DRecord& b = *pieces[j];
      EXPECT_EQ(b.Kata, BlockKata::ThickPipe) << c.name;
      EXPECT_EQ(b.ChoutenKazu, 97) << c.name;
      EXPECT_EQ(b.Hankei, 2) << c.name;
      EXPECT_EQ(b.ChuusinFlag, BlockFlag::Yes) << c.name;
      EXPECT_EQ(b.TojiFlag, BlockFlag::Yes) << c.name;
      EXPECT_LT(distance(P(b, 1999), c.route[j]), kTol) << c.name;
      EXPECT_LT(distance(P(b, 2000), c.route[j + 1]), kTol) << c.name;
      ExpectOnTube(b, c.route[j], c.route[j + 1], 24, 26, c.name);
      if (j + 1 < pieces.size())
        ExpectMitre(b, *pieces[j + 1], c.route[j], c.route[j + 1], c.route[j + 2], c.name,
                    c.partners);
    }
    // The route's ends are square.
    const Vec3 d0 = unit(c.route[1] - c.route[0]);
    const Vec3 dn = unit(c.route.back() - c.route[c.route.size() - 2]);
    for (int k = 1; k <= 96; ++k) {
      EXPECT_NEAR(dot(P(*pieces.front(), k) - c.route[0], d0), 0, kTol) << c.name;
      EXPECT_NEAR(dot(P(*pieces.back(), 1000 + k) - c.route.back(), dn), 0, kTol) << c.name;
    }
    EXPECT_EQ(StateFive(), 0) << c.name;
    for (int n = 1; n < static_cast<int>(c.route.size()); ++n)
      EXPECT_EQ(f.Block3DTable[n].Joutai, 1) << c.name;
    EXPECT_EQ(f.Shinki3DHyoujiJoutai, HyoujiJoutai3D::Shown) << c.name;
  }
}

TEST_F(ConnectingPipeTest, PreviousLineFromAnySideKeepsTheTwistWithinAQuarterTurn) {
  // The middle piece runs along +x from the origin and bends towards +y at its end; the first
  // line comes from each side about it. Its start cut is half the bend there, negative when the
  // first line comes from the side y < 0, and the twist reads within -90..90 degrees.
  const double deg = 180 / 3.14159265358979;
  const struct Case {
    Vec3 from;
    double twist;
    int cut_sign;
  } cases[] = {
      {{-30, 40, -60}, -std::atan2(60, 40) * deg, 1},
      {{-30, -40, 60}, -std::atan2(60, 40) * deg, -1},
      {{-30, -40, -60}, std::atan2(60, 40) * deg, -1},
      {{-30, 0, 50}, 90, 1},
      {{-30, 0, -50}, -90, 1},
      {{-30, -40, 0.001}, -std::atan2(0.001, 40) * deg, -1},
      {{-30, -0.00001, 50}, -90, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    const std::vector<Vec3> route{c.from, {0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
    Route(route);
    Build();
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u) << c.from.z;
    const double bend = std::acos(dot(unit(route[1] - route[0]), unit(route[2] - route[1])));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(std::stod(rows[1][0]), c.cut_sign * bend * deg / 2, 0.0011) << c.from.z;
    EXPECT_NEAR(std::stod(rows[1][2]), c.twist, 0.0011) << c.from.y << " " << c.from.z;
    EXPECT_NEAR(std::stod(rows[0][1]), bend * deg / 2, 0.0011);
    for (size_t j = 0; j + 1 < pieces.size(); ++j)
      ExpectMitre(*pieces[j], *pieces[j + 1], route[j], route[j + 1], route[j + 2], "side", false);
  }
}

TEST_F(ConnectingPipeTest, TableStandsAboveTheOriginInWhite) {
  Route({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
  f.MojiIro = 0xFF;
  f.MojiHabaHi = 0.5;
  Build();
  const double w = f.picmain->ScaleWidth(), ht1 = w / 70, ht2 = w / 60;
  ASSERT_EQ(f.MojiKazu, 9);
  const JMojiRecord& header = f.JMojiTable[1];
  EXPECT_EQ(header.Text, std::string(kHeader) + "96");
  EXPECT_DOUBLE_EQ(header.X, 0);
  EXPECT_NEAR(header.Y, ht1, 1e-9);
  EXPECT_NEAR(header.Takasa, ht1, 1e-9);
  const double xs[] = {0, 3 * ht2, 8 * ht2, 13 * ht2};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) {
      const JMojiRecord& t = f.JMojiTable[2 + 4 * row + col];
      EXPECT_NEAR(t.X, xs[col], 1e-9);
      EXPECT_NEAR(t.Y, ht1 + 1.5 * ht2 * (row + 1), 1e-9);
      EXPECT_NEAR(t.Takasa, ht2, 1e-9);
      EXPECT_EQ(t.Iro, 16777215);
      EXPECT_EQ(t.HabaHi, 1.0);
    }
  EXPECT_EQ(f.JMojiTable[2].Text, "  1");
  // The user's text settings are left as they were.
  EXPECT_EQ(f.MojiIro, 0xFF);
  EXPECT_EQ(f.MojiHabaHi, 0.5);
}

TEST_F(ConnectingPipeTest, SizeSetsTheKindAndTheDivisions) {
  const struct Case {
    const char* diameter;
    const char* thickness;
    int kata, points;
    double hankei, inner, outer;
  } cases[] = {
      {"520", "10", 6, 193, 10, 250, 260},
      {"519.98", "10", 6, 97, 10, 249.99, 259.99},
      {"52", "0", 5, 97, 0, 26, 26},
      {"-52", "-2", 6, 97, 2, 24, 26},
  };
  for (const Case& c : cases) {
    SetUp();
    f.Texty->SetText(c.diameter);
    f.Textr->SetText(c.thickness);
    Route({{0, 0, 0}, {400, 0, 0}, {400, 300, 0}});
    Build();
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u) << c.diameter;
    const Block3DRecord& b = *pieces[0];
    EXPECT_EQ(b.Kata, c.kata) << c.diameter;
    EXPECT_EQ(b.ChoutenKazu, c.points) << c.diameter;
    EXPECT_EQ(b.Hankei, c.hankei) << c.diameter;
    ExpectOnTube(b, {0, 0, 0}, {400, 0, 0}, c.inner, c.outer, c.diameter);
    // The last point closes the ring.
    EXPECT_LT(distance(P(b, c.points), P(b, 1)), kTol) << c.diameter;
    if (c.kata == BlockKata::Pipe)
      for (int k = 1; k <= c.points; ++k) {
        EXPECT_EQ(distance(P(b, 300 + k), P(b, k)), 0) << k;
        EXPECT_EQ(distance(P(b, 1300 + k), P(b, 1000 + k)), 0) << k;
      }
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts()[0], std::string(kHeader) + std::to_string(c.points - 1)) << c.diameter;
  }
}

TEST_F(ConnectingPipeTest, WallAsThickAsTheRadiusBuildsNothing) {
  for (const char* thickness : {"26", "30", "-26"}) {
    SetUp();
    f.Textr->SetText(thickness);
    Route({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
    Build();
    EXPECT_TRUE(Pieces().empty()) << thickness;
    EXPECT_TRUE(Texts().empty()) << thickness;
    EXPECT_EQ(s.prompt(), "板厚が外径の半分以上です。板厚を小さくせよ") << thickness;
    EXPECT_EQ(StateFive(), 0);
  }
}

TEST_F(ConnectingPipeTest, ChainFollowsTheFirstJointFound) {
  const struct Case {
    const char* name;
    std::vector<std::array<Vec3, 2>> lines;  // blocks 1, 2, ...
    int picked;
    std::vector<int> chain;
    std::vector<bool> reversed;  // per block: its ends swapped by the search
  } cases[] = {
      // Picked at the run's end: the whole run, in route order, each line turned to follow.
      {"end of run",
       {{{{0, 0, 0}, {100, 0, 0}}},
        {{{100, 100, 0}, {100, 0, 0}}},
        {{{100, 100, 0}, {0, 100, 50}}}},
       1,
       {1, 2, 3},
       {false, true, false}},
      // Picked in the middle: only the side of the first joint found is followed.
      {"middle of run",
       {{{{0, 0, 0}, {100, 0, 0}}}, {{{100, 0, 0}, {100, 100, 0}}}, {{{100, 100, 0}, {0, 100, 0}}}},
       2,
       {2, 1},
       {true, true, false}},
      // A line starting where the picked one starts wins over a later one at its end.
      {"start before end",
       {{{{0, 0, 0}, {0, 100, 0}}}, {{{0, 0, 0}, {50, 0, 0}}}, {{{50, 0, 0}, {50, 80, 0}}}},
       2,
       {2, 1},
       {false, true, false}},
      // A line shorter than 0.1 along every axis is passed over even where it touches.
      {"degenerate",
       {{{{0, 0, 0}, {100, 0, 0}}},
        {{{100, 0, 0}, {100.05f, 0.05f, 0.05f}}},
        {{{100, 0, 0}, {100, 90, 0}}}},
       1,
       {1, 3},
       {false, false, false}},
  };
  for (const Case& c : cases) {
    SetUp();
    int n = 1;
    for (const auto& l : c.lines) {
      LineBlock(n++, static_cast<float>(l[0].x), static_cast<float>(l[0].y),
                static_cast<float>(l[0].z), static_cast<float>(l[1].x), static_cast<float>(l[1].y),
                static_cast<float>(l[1].z));
    }
    f.Senhozon3D[0] = static_cast<std::uint8_t>(c.picked);
    RenketuSenKensaku(f);
    EXPECT_EQ(Chain(), c.chain) << c.name;
    for (size_t k = 0; k < c.lines.size(); ++k) {
      const Block3DRecord& b = f.Block3DTable[static_cast<int>(k) + 1];
      const Vec3 start = c.reversed[k] ? c.lines[k][1] : c.lines[k][0];
      const Vec3 end = c.reversed[k] ? c.lines[k][0] : c.lines[k][1];
      EXPECT_LT(distance(P(b, 1), start), 1e-6) << c.name << " line " << k + 1;
      EXPECT_LT(distance(P(b, 1001), end), 1e-6) << c.name << " line " << k + 1;
      EXPECT_EQ(b.Joutai, Block3DJoutai::Shown) << c.name;
    }
  }
}

TEST_F(ConnectingPipeTest, OnlyShownLinesAreChained) {
  Route({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
  f.Block3DTable[2].Joutai = Block3DJoutai::Selected;
  Build();
  EXPECT_EQ(Chain(), std::vector<int>{1});
  EXPECT_EQ(Pieces().size(), 1u);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 2);
}

TEST_F(ConnectingPipeTest, NotALineGivesTheHeaderAlone) {
  PointBlock(1, 10, 10, 10);
  Build();
  EXPECT_TRUE(Pieces().empty());
  EXPECT_EQ(Texts(), std::vector<std::string>{std::string(kHeader) + "96"});
}

TEST_F(ConnectingPipeTest, FoldedJointStopsWithoutTheTable) {
  // The second line runs back along the first: the end of piece 1 meets the fold.
  Route({{0, 0, 0}, {100, 0, 0}, {50, 0.0001, 0}});
  Build();
  EXPECT_EQ(s.prompt(), "2立体線がダブっているようだ。   ");
  EXPECT_TRUE(Pieces().empty());
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(s.status(), "");
  // The pieces before the fold stay.
  SetUp();
  Route({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {100, 50, 0}});
  Build();
  EXPECT_EQ(s.prompt(), "2立体線がダブっているようだ。   ");
  EXPECT_EQ(Pieces().size(), 1u);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(StateFive(), 0);
}

TEST_F(ConnectingPipeTest, RunLongerThanFiftyLinesIsRefusedWhole) {
  for (int lines : {50, 51}) {
    SetUp();
    std::vector<Vec3> zigzag;
    for (int i = 0; i <= lines; ++i) zigzag.push_back({10.0 * i, (i % 2) * 10.0, 0});
    Route(zigzag);
    Build();
    EXPECT_EQ(StateFive(), 0) << lines;
    if (lines == 50) {
      EXPECT_EQ(Pieces().size(), 50u);
    } else {
      EXPECT_TRUE(Pieces().empty());
      EXPECT_TRUE(Texts().empty());
      EXPECT_EQ(s.prompt(), "連結している立体線が50本を越えました。50本以下にせよ");
    }
  }
}

TEST_F(ConnectingPipeTest, NoFreeBlockStopsAndKeepsThePiecesBuilt) {
  Route({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
  for (int n = 4; n <= 100; ++n) PointBlock(n, 5, 5, 5);
  Build();
  EXPECT_EQ(s.prompt(), "ブロック数が100を越えました");
  ASSERT_EQ(Pieces().size(), 1u);
  EXPECT_EQ(f.Block3DTable[3].Kata, 6);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(s.status(), "");
  EXPECT_EQ(StateFive(), 0);
}

TEST_F(ConnectingPipeTest, ClickOnALineBuildsTheRun) {
  f.RittaiMode = RittaiMode::On;
  f.KrickShurui = KrickShurui::Point;
  f.Sakusei3DMode = Sakusei3DMode::FromPoints;
  f.Textx->SetText("8");
  Route({{10, 20, 30}, {60, 20, 30}, {60, 70, 30}});
  for (int n = 1; n <= 2; ++n) BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
  // On the front view of the first line, away from the joint.
  s.click(-30, -20);
  ASSERT_EQ(Pieces().size(), 2u);
  ExpectMitre(*Pieces()[0], *Pieces()[1], {10, 20, 30}, {60, 20, 30}, {60, 70, 30}, "click");
  EXPECT_EQ(Rows(), (std::vector<std::array<std::string, 3>>{{"0", "45", "0"}, {"45", "0", "0"}}));
}

}  // namespace
}  // namespace vn::test::connecting_pipe_test
