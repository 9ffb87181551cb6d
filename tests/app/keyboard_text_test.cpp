// The function keys of the text command: underlines and frame about the text placed last, and the
// next text origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/keyboard_test_keys.h"

namespace vn::keyboard_text_test {
namespace {

using test::CommandWindow;
using test::key_down;

struct Seg {
  double x1, y1, x2, y2;
};

// The lines stored since `from`, each with its ends in a fixed order, sorted, to compare with.
std::vector<Seg> lines_from(const Form1& f, int from) {
  std::vector<Seg> out;
  for (int i = from; i <= f.SenSaigo; ++i) {
    Seg s{f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]};
    if (std::make_pair(s.x2, s.y2) < std::make_pair(s.x1, s.y1)) {
      std::swap(s.x1, s.x2);
      std::swap(s.y1, s.y2);
    }
    out.push_back(s);
  }
  std::sort(out.begin(), out.end(), [](const Seg& a, const Seg& b) {
    return std::array{a.x1, a.y1, a.x2, a.y2} < std::array{b.x1, b.y1, b.x2, b.y2};
  });
  return out;
}

void expect_lines(const std::vector<Seg>& got, const std::vector<Seg>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x1, want[i].x1, 1e-9) << i;
    EXPECT_NEAR(got[i].y1, want[i].y1, 1e-9) << i;
    EXPECT_NEAR(got[i].x2, want[i].x2, 1e-9) << i;
    EXPECT_NEAR(got[i].y2, want[i].y2, 1e-9) << i;
  }
}

// A text just placed at the origin in the text command.
void text_placed(Form1& f, const std::string& text, int angle) {
  f.MojiMode = MojiMode::Text;
  f.MojiText = text;
  f.MojiTakasa = 10;
  f.MojiKakudo = angle;
  f.MojiX = 0;
  f.MojiY = 0;
  f.BatuTenX[1001] = 0;
  f.BatuTenY[1001] = 0;
}

TEST(KeyboardText, FunctionKeysStoreUnderlinesAndTheFrameOfTheLastText) {
  struct Case {
    const char* name;
    int key;
    std::string text;
    int angle;
    std::vector<Seg> lines;
  };
  const std::vector<Case> cases = {
      {"underline", test::kF1, "ABCD", 0, {{-5, -10, 25, -10}}},
      {"double underline", test::kF2, "ABCD", 0, {{-5, -11, 25, -11}, {-5, -10, 25, -10}}},
      {"frame",
       test::kF3,
       "ABCD",
       0,
       {{-5, -11, -5, 2}, {-5, -11, 25, -11}, {-5, 2, 25, 2}, {25, -11, 25, 2}}},
      {"full-width letters count two cells", test::kF1, "ああ", 0, {{-5, -10, 25, -10}}},
      {"turned with the text", test::kF1, "ABCD", 90, {{10, -5, 10, 25}}},
  };
  for (const Case& c : cases) {
    CommandWindow w;
    Form1& f = *w.f;
    text_placed(f, c.text, c.angle);
    const int first = f.SenSaigo + 1;
    key_down(w, c.key);
    SCOPED_TRACE(c.name);
    expect_lines(lines_from(f, first), c.lines);
    EXPECT_EQ(f.MojiHaba, 20);
    for (int i = first; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiNew);
  }
}

TEST(KeyboardText, TheDecorationsFollowTheTextPlacedLastNotTheCurrentOrigin) {
  CommandWindow w;
  Form1& f = *w.f;
  text_placed(f, "AB", 0);
  f.BatuTenX[1001] = 100;
  f.BatuTenY[1001] = 50;
  f.MojiX = 7;  // the next origin has moved on
  const int first = f.SenSaigo + 1;
  key_down(w, test::kF2);
  expect_lines(lines_from(f, first), {{95, 39, 115, 39}, {95, 40, 115, 40}});
}

TEST(KeyboardText, F4TwiceMovesTheOriginTwoLinesDownWithOneMarker) {
  CommandWindow w;
  Form1& f = *w.f;
  text_placed(f, "ABCD", 0);
  const int lines = f.SenSaigo;
  key_down(w, test::kF4);
  key_down(w, test::kF4);
  EXPECT_DOUBLE_EQ(f.MojiY, -20);
  EXPECT_DOUBLE_EQ(f.MojiX, 0);
  int markers = 0;
  for (int k = 0; k <= 1000; ++k) markers += f.BatuTenFlag[k] == BatuTenFlag::InUse ? 1 : 0;
  EXPECT_EQ(markers, 1);
  EXPECT_DOUBLE_EQ(f.BatuTenY[f.BatuTenBangou], -20);
  EXPECT_EQ(f.Textx3->Text(), "0");
  EXPECT_EQ(f.Texty3->Text(), "-20");
  EXPECT_EQ(f.SenSaigo, lines);  // nothing is stored
}

TEST(KeyboardText, F6PutsTheNextOriginRightOfTheTextOnTheLineOfTheLastText) {
  CommandWindow w;
  Form1& f = *w.f;
  text_placed(f, "ABCD", 0);
  f.MojiY = -30;  // moved down with F4 since the last text
  key_down(w, test::kF6);
  EXPECT_DOUBLE_EQ(f.MojiX, 30);  // width 20 plus one height
  EXPECT_DOUBLE_EQ(f.MojiY, 0);
}

}  // namespace
}  // namespace vn::keyboard_text_test
