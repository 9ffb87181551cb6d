#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/main_layout.h"

namespace vn::startup_layout_test {
namespace {

// The window's inner size the layout reads on a 1920 x 1080 screen.
constexpr double kSW = 1920, kSH = 1000, kGamenHi = 1080.0 / 1920.0;

PixelRect Place(std::string_view name, int index = -1) {
  const MainControlDesign* s = FindMainControlDesign(name, index);
  EXPECT_NE(s, nullptr) << name;
  return s ? PlaceMainControl(*s, MakeMainLayoutBase(kSW, kSH)) : PixelRect{};
}

void ExpectRect(const PixelRect& r, double l, double t, double w, double h, const char* what) {
  EXPECT_NEAR(r.left, l, 1.0) << what;
  EXPECT_NEAR(r.top, t, 1.0) << what;
  EXPECT_NEAR(r.width, w, 1.0) << what;
  EXPECT_NEAR(r.height, h, 1.0) << what;
}

TEST(StartupLayout, CanvasPaletteAndValueBoxesSitAtTheirFractions) {
  auto base = MakeMainLayoutBase(kSW, kSH);
  // The canvas and the palette end at the window's bottom edge.
  ExpectRect(PlaceCanvas(base, kGamenHi), 0, 75, 1704.96, 925, "Picmain");
  EXPECT_NEAR(CanvasProportion(PlaceCanvas(base, kGamenHi)), 925 / 1704.96, 1e-6);
  ExpectRect(PlaceCanvas(MakeMainLayoutBase(kSW, 1200), kGamenHi), 0, 90, 1704.96, 959.04,
             "Picmain with room below");
  ExpectRect(Place("FramZukei"), 1708.8, 22, 211.2, 978, "FramZukei");
  ExpectRect(Place("FrameTen"), 1290.24, 25, 418.56, 25, "FrameTen");
  ExpectRect(Place("Text1"), 0, 0, 422.4, 50, "Text1");
  ExpectRect(Place("Textx"), 691.2, 0, 115.2, 22, "Textx");
  ExpectRect(Place("Texty"), 691.2, 22.3, 115.2, 22, "Texty");
  ExpectRect(Place("textk"), 691.2, 44.3, 115.2, 22, "textk");
  ExpectRect(Place("Textr"), 691.2, 44.3, 115.2, 22, "Textr");
  ExpectRect(Place("Textx2"), 508.8, 0, 115.2, 22, "Textx2");
  ExpectRect(Place("Textx3"), 307.2, 0, 115.2, 22, "Textx3");
  ExpectRect(Place("txtx"), 38.4, 980, 115.2, 20, "txtx");  // moved up to end inside
  EXPECT_EQ(MojiSizeFor(kSH), 10);
}

TEST(StartupLayout, PaletteColumnsAndSnapButtonsFillTheirFrames) {
  // Two columns of 0.075 FW fill the palette's 0.11 SW; its forty rows, one SH at 0.025 FH
  // each, are scaled to the palette's 0.978 SH, so that the last row ends at the window's edge.
  auto left = Place("OptH"), right = Place("OptV");
  EXPECT_NEAR(left.left, 0, 1e-9);
  EXPECT_NEAR(right.left + right.width, 0.11 * kSW, 1.0);
  EXPECT_NEAR(left.top, 0.025 * 978, 0.01);
  EXPECT_NEAR(left.height, 0.025 * 978, 0.01);
  auto last = Place("Optprintblack");
  EXPECT_NEAR(last.top + last.height, 978, 0.5);
  EXPECT_NEAR(22 + last.top + last.height, kSH, 0.5);
  auto t = Place("OptT");
  EXPECT_NEAR(t.left + t.width, 0.218 * kSW, 0.01);  // the six fill the 0.218 SW frame
  auto go = Place("Optgo");
  EXPECT_NEAR(go.left, 0.0375 * 11 * kSW / 15, 1e-6);
}

TEST(StartupLayout, TopBarButtonsAndTheirStartAppearance) {
  for (int i = 0; i < 7; ++i) {
    auto r = Place("cmdIro", i);
    EXPECT_NEAR(r.left, (0.545 + 0.035 * (i + 1)) * kSW, 1.0) << i;
    EXPECT_NEAR(r.width, 0.035 * kSW, 1.0);
  }
  EXPECT_NEAR(Place("cmdJissen", 4).left, 0.965 * kSW, 1.0);
  EXPECT_EQ(FindMainControlDesign("cmdIro", 1)->back_colour, 0xFFFF);
  EXPECT_EQ(FindMainControlDesign("cmdJissen", 0)->back_colour, 0xAAFFAA);
  EXPECT_EQ(FindMainControlDesign("CmdUwagaki")->tool_tip, "上書き保存する");
}

TEST(StartupLayout, EveryThreeDimensionalButtonIsHiddenAndEveryNameIsUnique) {
  std::set<std::pair<std::string, int>> seen;
  int three_d = 0;
  for (const auto& s : MainControlDesigns()) {
    EXPECT_TRUE(seen.insert({std::string(s.name), s.index}).second) << s.name;
    std::string n(s.name);
    if (n.rfind("Opt3D", 0) == 0 || n.rfind("Opt3d", 0) == 0 || n == "CmdBlock" ||
        n == "CmdBlockTen") {
      ++three_d;
      EXPECT_FALSE(s.visible) << n;
      EXPECT_EQ(s.back_colour, 0x80C0FF) << n;
    }
  }
  EXPECT_EQ(three_d, 2 + 18);
  EXPECT_TRUE(FindMainControlDesign("Label3di")->visible);
  EXPECT_FALSE(FindMainControlDesign("Label3dc")->visible);
}

}  // namespace
}  // namespace vn::startup_layout_test
