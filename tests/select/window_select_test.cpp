// Window selection inside and outside a frame, with 線含, whole groups and the group limit; the
// stretch frame.
#include <gtest/gtest.h>

#include "canvas/canvas_harness.h"
#include "platform/controls.h"
#include "select/window_select.h"

namespace vn::test::window_select_test {
namespace {

class WindowSelect : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    text1 = std::make_unique<TextBox>("Text1");
    f.Text1 = text1.get();
  }
  std::int32_t Text(double x, double y) {
    const std::int32_t i = f.MojiKazu + 1;
    redim_texts(f, i);
    f.JMojiTable[i].X = x;
    f.JMojiTable[i].Y = y;
    f.JMojiTable[i].Joutai = 1;
    f.JMojiTable[i].Text = "A";
    f.MojiKazu = i;
    f.JMojiKazu = i;
    return i;
  }
  // The stores leave new entities pending (3); the drawing under test is plain.
  void Plain() {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == kJoutaiNew) f.SenJoutai[i] = kJoutaiPlain;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnJoutai[i] == kJoutaiNew) f.EnJoutai[i] = kJoutaiPlain;
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
      if (f.TenJoutai[i] == kJoutaiNew) f.TenJoutai[i] = kJoutaiPlain;
  }
  // The window (0, 0)-(10, 10).
  void Frame(std::int16_t hani, std::uint8_t fukum, std::int32_t a) {
    f.HaniSentak = hani;
    f.FukumMode = fukum;
    f.GamenHidari = 0;
    f.GamenMigi = 10;
    f.GamenUe = 10;
    f.GamenShita = 0;
    WakuNaiSentak(f, a);
  }
  std::unique_ptr<TextBox> text1;
};

// One drawing: entities inside, crossing, outside and on the frame.
struct Scene {
  std::int32_t line_in, line_cross, line_out, line_axis;
  std::int32_t circle_in, circle_cross, circle_out;
  std::int32_t point_in, point_on, point_out;
  std::int32_t text_in, text_out;
};

TEST_F(WindowSelect, InsideOutsideAndFukum) {
  struct Expect {
    const char* what;
    std::int16_t hani;
    std::uint8_t fukum;
    // Marked: line in, cross, out, axis; circle in, cross, out; point in, on, out; text in, out.
    bool marked[12];
  };
  const Expect cases[] = {
      {"inside", 1, 0, {1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0}},
      {"inside with 線含", 1, 5, {1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0}},
      {"outside", 2, 0, {0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1}},
      {"outside with 線含", 2, 5, {0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1}},
  };
  for (const Expect& c : cases) {
    HairetsuShokika(f);
    f.MojiKazu = 0;
    Scene s;
    s.line_in = Line(1, 1, 9, 9);
    s.line_cross = Line(5, 5, 15, 5);
    s.line_out = Line(20, 20, 30, 25);
    s.line_axis = Line(2, 3, 4, 5);
    f.SenIro[s.line_axis] = 16746632;
    s.circle_in = Circle(5, 5, 2);
    s.circle_cross = Circle(12, 5, 3);
    s.circle_out = Circle(40, 40, 3);
    s.point_in = Point(3, 3);
    s.point_on = Point(0, 5);
    s.point_out = Point(-4, 5);
    s.text_in = Text(6, 6);
    s.text_out = Text(11, 11);
    Plain();
    Frame(c.hani, c.fukum, 3);
    const std::int32_t got[12] = {
        f.SenJoutai[s.line_in],   f.SenJoutai[s.line_cross],      f.SenJoutai[s.line_out],
        f.SenJoutai[s.line_axis], f.EnJoutai[s.circle_in],        f.EnJoutai[s.circle_cross],
        f.EnJoutai[s.circle_out], f.TenJoutai[s.point_in],        f.TenJoutai[s.point_on],
        f.TenJoutai[s.point_out], f.JMojiTable[s.text_in].Joutai, f.JMojiTable[s.text_out].Joutai};
    for (int k = 0; k < 12; ++k)
      EXPECT_EQ(got[k], c.marked[k] ? 3 : 1) << c.what << " entity " << k;
  }
}

TEST_F(WindowSelect, OutsideTakesNoTextWhileColourChangeArmed) {
  const std::int32_t t = Text(20, 20);
  f.IroHenkanMode = IroHenkanMode::Armed;
  Frame(2, 0, 3);
  EXPECT_EQ(f.JMojiTable[t].Joutai, 1);
}

TEST_F(WindowSelect, WholeGroupsOnly) {
  // Group 10 lies wholly inside, group 11 has one member reaching out, group 12 has a member
  // that only crosses the frame.
  const std::int32_t a = Line(1, 1, 2, 2), b = Point(3, 3);
  const std::int32_t c = Line(4, 4, 5, 5), d = Line(6, 6, 16, 6);
  const std::int32_t e = Point(7, 7), g = Line(8, 8, 18, 8);
  Plain();
  f.SenJoutai[a] = kGroopFirst;
  f.TenJoutai[b] = kGroopFirst;
  f.SenJoutai[c] = 11;
  f.SenJoutai[d] = 11;
  f.TenJoutai[e] = 12;
  f.SenJoutai[g] = 12;
  Frame(1, 0, 3);
  EXPECT_EQ(f.SenJoutai[a], 3010);
  EXPECT_EQ(f.TenJoutai[b], 3010);
  EXPECT_EQ(f.SenJoutai[c], 11);
  EXPECT_EQ(f.SenJoutai[d], 11);
  // With 線含 one member taken by the strict rule suffices.
  Frame(1, 5, 3);
  EXPECT_EQ(f.SenJoutai[c], 3011);
  EXPECT_EQ(f.SenJoutai[d], 3011);
  EXPECT_EQ(f.TenJoutai[e], 3012);
  EXPECT_EQ(f.SenJoutai[g], 3012);
}

TEST_F(WindowSelect, SelectedGroupsGetTheirMarkAndTheNextFreeNumber) {
  const std::int32_t a = Line(1, 1, 2, 2);
  f.SenJoutai[a] = 150;
  const std::int32_t plain = Line(3, 3, 4, 4);
  Plain();
  Frame(1, 0, 2);
  EXPECT_EQ(f.SenJoutai[a], 2150);
  EXPECT_EQ(f.SenJoutai[plain], kJoutaiSelected);
  EXPECT_EQ(f.Groopkk, 151);
  EXPECT_EQ(f.Text1->Text(), "");
}

TEST_F(WindowSelect, GroupLimitShowsTheMessageAndUndoesTheMarks) {
  // Highest group 198: every mark-2 selection is refused, one taking no group too.
  const std::int32_t high = Line(50, 50, 60, 60);
  f.SenJoutai[high] = 198;
  const std::int32_t member = Line(1, 1, 2, 2);
  f.SenJoutai[member] = 20;
  const std::int32_t plain = Line(3, 3, 4, 4);
  const std::int32_t p = Point(5, 5);
  Plain();
  Frame(1, 0, 2);
  EXPECT_EQ(f.Text1->Text(), kGroopLimitMessage);
  EXPECT_EQ(f.SenJoutai[member], 20);
  EXPECT_EQ(f.SenJoutai[plain], kJoutaiPlain);
  EXPECT_EQ(f.TenJoutai[p], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[high], 198);
  // The pending mark has no limit.
  Frame(1, 0, 3);
  EXPECT_EQ(f.SenJoutai[member], 3020);
  EXPECT_EQ(f.SenJoutai[plain], kJoutaiNew);
}

TEST_F(WindowSelect, GroupLimitCountsSelectedGroups) {
  // h = 150 allows 48 selected groups and refuses 49.
  for (int extra : {48, 49}) {
    HairetsuShokika(f);
    f.Text1->SetText("");
    f.SenJoutai[Line(90, 90, 91, 91)] = 150;
    for (int g = 0; g < extra; ++g)
      f.SenJoutai[Line(1 + g * 0.1, 1, 1 + g * 0.1, 2)] = kGroopFirst + g;
    Frame(1, 0, 2);
    EXPECT_EQ(f.Text1->Text() == kGroopLimitMessage, extra == 49) << extra;
  }
}

TEST_F(WindowSelect, StretchMarksInsideWithoutGroupsAndCountsCutLines) {
  f.SyuseiShurui = SyuseiShurui::Stretch;
  const std::int32_t inside = Line(1, 1, 9, 9);
  const std::int32_t one_end = Line(5, 5, 20, 5);
  const std::int32_t on_frame = Line(0, 5, 5, 6);  // one end on the frame, one inside
  const std::int32_t through = Line(-5, 4, 15, 4);
  const std::int32_t grouped = Line(2, 2, 3, 3);
  Plain();
  f.SenJoutai[grouped] = kGroopFirst;
  f.WakuKaishiX = 10;
  f.WakuKaishiY = 0;
  f.HaniSentak = HaniSentak::Inside;
  WakuNaiSentakSet(f, 0, 10);
  EXPECT_EQ(f.SenJoutai[inside], kJoutaiSelected);
  EXPECT_EQ(f.SenJoutai[grouped], kGroopFirst);
  WakuSentak(f, 0, 10);
  EXPECT_EQ(f.KousaSenKazu, 2);  // one_end and on_frame; the line through is not taken
  EXPECT_EQ(f.SenJoutai[one_end], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[on_frame], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[through], kJoutaiPlain);
}

TEST_F(WindowSelect, ZeroWidthTakesNothingInside) {
  const std::int32_t p = Point(0, 5);
  Plain();
  f.HaniSentak = HaniSentak::Inside;
  f.GamenHidari = f.GamenMigi = 0;
  f.GamenUe = 10;
  f.GamenShita = 0;
  WakuNaiSentak(f, 3);
  EXPECT_EQ(f.TenJoutai[p], kJoutaiPlain);
}

}  // namespace
}  // namespace vn::test::window_select_test
