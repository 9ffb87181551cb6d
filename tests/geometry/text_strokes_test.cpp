// Text to strokes: the stroke font's polylines and advances, the width factor, and the font
// outline's contours as lines and arcs.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/curve_test_support.h"
#include "geometry/text_strokes.h"
#include "platform/controls.h"
#include "support/recording_surface.h"

namespace vn::text_strokes_test {
namespace {

class TextStrokes : public test::CurveWindow {
 protected:
  void Convert(const std::string& text, double h, double w, bool strokes = true) {
    f.TextMoji->SetText(text);
    f.Textx->SetText(std::to_string(h));
    f.GaikeiHabaHi = w;
    f.MojiCtrlFlag = strokes;
    MojiSenka(f);
  }
  bool HasLine(double x1, double y1, double x2, double y2) {
    for (const auto& l : test::lines_of(f)) {
      const bool same =
          std::hypot(l.x1 - x1, l.y1 - y1) < 1e-9 && std::hypot(l.x2 - x2, l.y2 - y2) < 1e-9;
      const bool back =
          std::hypot(l.x1 - x2, l.y1 - y2) < 1e-9 && std::hypot(l.x2 - x1, l.y2 - y1) < 1e-9;
      if (same || back) return true;
    }
    return false;
  }
};

TEST_F(TextStrokes, AMinusOneInTheStrokeFont) {
  f.MojiX = 0;
  f.MojiY = 0;
  Convert("A-1", 8, 1);
  EXPECT_EQ(test::lines_of(f).size(), 9u);  // 4 + 1 + 4
  EXPECT_TRUE(HasLine(0, 0, 2, 8));
  EXPECT_TRUE(HasLine(2, 8, 4, 0));
  EXPECT_TRUE(HasLine(4, 0, 3, 4));
  EXPECT_TRUE(HasLine(3, 4, 1, 4));
  EXPECT_TRUE(HasLine(6.4, 4, 10.4, 4));  // the minus, one advance on
  EXPECT_NEAR(f.MojiX, 19.2, 1e-5);
  EXPECT_FALSE(f.MojiCtrlFlag);
}

TEST_F(TextStrokes, AdvancesBlanksLowerCaseAndTheWidthFactor) {
  struct Case {
    const char* text;
    double w;
    double advance;
    std::size_t lines;
  } cases[] = {
      {"A B", 1, 19.2, 4 + 11},  // the blank advances one pitch
      {"A  B", 2, 51.2, 4 + 11},
      {"ab", 1, 12.8, 0},        // no stroke glyph, but the origin moves
      {"A", 2, 12.8, 4},
      {"あ", 1, 6.4, 0},
  };
  for (const Case& c : cases) {
    test::CommandWindow w2;
    Form1& g = *w2.f;
    g.MojiX = 100;
    g.MojiY = 50;
    g.TextMoji->SetText(c.text);
    g.Textx->SetText("8");
    g.GaikeiHabaHi = c.w;
    g.MojiCtrlFlag = true;
    MojiSenka(g);
    EXPECT_NEAR(g.MojiX, 100 + c.advance, 1e-5) << c.text;
    EXPECT_EQ(test::lines_of(g).size(), c.lines) << c.text;
  }
}

TEST_F(TextStrokes, TheWidthFactorStretchesXOnly) {
  f.MojiX = 0;
  f.MojiY = 0;
  Convert("A", 8, 2);
  EXPECT_TRUE(HasLine(0, 0, 4, 8));
  EXPECT_TRUE(HasLine(6, 4, 2, 4));
}

TEST_F(TextStrokes, BOneCharacterPitchRightOfAAfterABlank) {
  f.MojiX = 0;
  f.MojiY = 0;
  Convert("A B", 8, 1);
  EXPECT_TRUE(HasLine(12.8, 0, 12.8, 8));  // the stem of B: A's pitch, then the blank's
  EXPECT_FALSE(HasLine(6.4, 0, 6.4, 8));
}

// A canvas whose font has two glyphs: a square of straight edges and a round one made of
// quadratic pieces handed over as cubics.
class OutlineSurface : public test::RecordingSurface {
 public:
  std::vector<GlyphOutline> GlyphOutlines(const std::string& text, const FontSpec& font) override {
    fonts.push_back(font);
    GlyphOutline g;
    g.character = text;
    g.advance = 12;
    auto move = [&](double x, double y) {
      g.path.push_back({OutlineElement::Move, {x, 0, 0}, {y, 0, 0}});
    };
    auto line = [&](double x, double y) {
      g.path.push_back({OutlineElement::Line, {x, 0, 0}, {y, 0, 0}});
    };
    auto quad = [&](double ax, double ay, double bx, double by, double cx, double cy) {
      g.path.push_back({OutlineElement::Cubic,
                        {ax + 2.0 / 3 * (bx - ax), cx + 2.0 / 3 * (bx - cx), cx},
                        {ay + 2.0 / 3 * (by - ay), cy + 2.0 / 3 * (by - cy), cy}});
    };
    if (text == "L") {
      move(0, 0);
      line(0, 10);
      line(6, 10);
      line(6, 8);
      line(2, 8);
      line(2, 0);
    } else if (text == "O") {
      move(10, 0);
      quad(10, 0, 20, 0, 20, 10);
      quad(20, 10, 20, 20, 10, 20);
      quad(10, 20, 0, 20, 0, 10);
      quad(0, 10, 0, 0, 10, 0);
    } else {
      return {};
    }
    return {g};
  }
  std::vector<FontSpec> fonts;
};

TEST_F(TextStrokes, StraightOutlineGivesOneLinePerEdgeWithTheContourClosed) {
  OutlineSurface canvas;
  canvas.Resize(800, 600);
  f.picmain = &canvas;
  f.MojiX = 10;
  f.MojiY = 100;
  f.MainFontName = "ＭＳ Ｐ明朝";
  f.MojiFont = "ＭＳ ゴシック";  // the font of the text typed last is not the outline's
  Convert("L", 12, 1, false);
  EXPECT_EQ(test::lines_of(f).size(), 6u);
  EXPECT_TRUE(HasLine(12, 100, 10, 100));  // the closing edge back to the start
  EXPECT_TRUE(HasLine(10, 100, 10, 90));   // device y runs down: the glyph hangs below
  EXPECT_NEAR(f.MojiX, 22, 1e-9);
  ASSERT_FALSE(canvas.fonts.empty());
  EXPECT_EQ(canvas.fonts[0].name, "ＭＳ Ｐ明朝");
  EXPECT_EQ(canvas.fonts[0].height, 12);
  f.picmain = nullptr;
}

TEST_F(TextStrokes, CurvedOutlineGivesSevenArcsPerPiece) {
  OutlineSurface canvas;
  canvas.Resize(800, 600);
  f.picmain = &canvas;
  f.MojiX = 0;
  f.MojiY = 0;
  Convert("O", 12, 1, false);
  EXPECT_EQ(test::arcs_of(f).size() + test::lines_of(f).size(), 28u);
  EXPECT_GE(test::arcs_of(f).size(), 24u);
  // The quadratic pieces' midpoints lie on the drawing: (1/4 A + 1/2 B + 1/4 C).
  EXPECT_LT(test::distance_to_drawing(f, 17.5, -2.5), 1e-6);
  EXPECT_LT(test::distance_to_drawing(f, 2.5, -17.5), 1e-6);
  // The width factor does not reach the drawing of a glyph the font has not got.
  const double x = f.MojiX;
  Convert("?", 12, 1, false);
  EXPECT_DOUBLE_EQ(f.MojiX, x);
  f.picmain = nullptr;
}

}  // namespace
}  // namespace vn::text_strokes_test
