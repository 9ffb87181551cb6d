// The screw command as the user meets it: the type number, pitch, direction and start number
// typed into the value boxes, then the two picks on the canvas that build the flight.
#include <gtest/gtest.h>

#include <string>

#include "input/value_keys.h"
#include "platform/controls.h"
#include "state/kinds.h"
#include "pipe_picks.h"

namespace vn::test::screw_entry_test {
namespace {

constexpr const char* kPickPrompt =
    "大きな円筒をクリックして直ぐ小さい円筒をクリックせよ,又は板厚のあるパイプを二回クリックせよ。"
    "パイプとエルボに挟まれたスクリューはパイプをクリックしてからエルボをクリックする";

class ScrewEntryTest : public PipePickTest {
 protected:
  void SetUp() override {
    PipePickTest::SetUp();
    f.RittaiMode = RittaiMode::On;
    f.KrickShurui = KrickShurui::Point;
    f.Sakusei3DMode = Sakusei3DMode::FromPoints;
    for (TextBox* b : {f.Textx, f.Texty, f.Textr, f.Textx2, f.Texty2}) b->SetVisible(true);
    for (Label* l : {f.lbly, f.lblr, f.Lblx2, f.Lbly2}) l->SetVisible(true);
  }
  // Enter in a value box holding `text`.
  void Enter(TextBox* box, void (*handler)(Form1&, int&), const std::string& text) {
    box->SetText(text);
    int key = kKeyReturn;
    handler(f, key);
  }
};

TEST_F(ScrewEntryTest, BoxesAskForPitchDirectionAndStartInTurn) {
  Enter(f.Textx, Textx_KeyPress, "10");
  EXPECT_EQ(f.Kataban3D, Kataban3D::Screw);
  EXPECT_FALSE(f.Texty2->Visible());
  EXPECT_FALSE(f.Lbly2->Visible());
  EXPECT_EQ(f.lbly->Caption(), "ピッチ");
  EXPECT_EQ(f.lblr->Caption(), " 回転方向");
  EXPECT_EQ(f.Lblx2->Caption(), "始点番号");
  EXPECT_EQ(s.focused(), "Texty");
  EXPECT_EQ(s.prompt(),
            "厚み０のパイプ、又は内径と外径,エルボとパイプ(板厚0)に挟まるスクリューを作成する。"
            "まず、ピッチを打ち込んで[Enter]を押せ\r\n円筒端面のスクリューは0のまま");

  Enter(f.Texty, Texty_KeyPress, "25");
  EXPECT_EQ(f.Textr->Text(), "0");
  EXPECT_EQ(s.focused(), "Textr");
  EXPECT_EQ(s.prompt(), "回転方向　0は正回転　1は逆回転");

  // Any direction above 0 is reverse, anything else forward.
  const struct Case {
    const char* typed;
    const char* shown;
  } directions[] = {{"2", "1"}, {"1", "1"}, {"0", "0"}, {"-1", "0"}, {"0.2", "1"}};
  for (const Case& c : directions) {
    Enter(f.Textr, Textr_KeyPress, c.typed);
    EXPECT_EQ(f.Textr->Text(), c.shown) << c.typed;
    EXPECT_EQ(f.Textx2->Text(), "1") << c.typed;
    EXPECT_EQ(s.focused(), "Textx2") << c.typed;
    EXPECT_EQ(s.prompt(), "始点番号１～円筒分割数を打て") << c.typed;
  }

  // A start number from 1 to 199 moves on to the picks; the prompt asks for them either way.
  const struct Start {
    const char* typed;
    const char* focus;
  } starts[] = {{"1", "Textx"},    {"199", "Textx"}, {"0.5", "Textx"},
                {"200", "Textx2"}, {"0", "Textx2"},  {"-3", "Textx2"}};
  for (const Start& c : starts) {
    f.Text1->SetText("");
    Enter(f.Textx2, Textx2_KeyPress, c.typed);
    EXPECT_EQ(s.focused(), c.focus) << c.typed;
    EXPECT_EQ(s.prompt(), kPickPrompt) << c.typed;
  }
}

TEST_F(ScrewEntryTest, SecondPickBuildsTheFlightAndEmptiesTheList) {
  Enter(f.Textx, Textx_KeyPress, "10");
  f.Texty->SetText("30");
  f.Textr->SetText("0");
  f.Textx2->SetText("1");
  // Two pipes of 24 divisions apart from each other, length 100: three turns and a partial.
  Pipe(1, Placement::Turn({0, 0, 1}, 0, {400, 300, 10}), 100, 0, 100, 24);
  Pipe(2, Placement::Turn({0, 0, 1}, 0, {900, 800, 10}), 40, 0, 100, 24);
  // The upper left view shows -x across and z up: the middle of a ring-1 edge of each.
  const Vec2 a = ViewProjection(ViewRegion::UpperLeft, (P(B(1), 6) + P(B(1), 7)) * 0.5);
  const Vec2 b = ViewProjection(ViewRegion::UpperLeft, (P(B(2), 6) + P(B(2), 7)) * 0.5);
  s.click(a.x, a.y);
  EXPECT_EQ(f.Senhozon3D[0], 1);
  EXPECT_EQ(s.prompt(), "もう一つのパイプをクリックせよ");
  EXPECT_TRUE(Made().empty());
  s.click(b.x, b.y);
  EXPECT_EQ(Made(), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(f.Senhozon3D[0], 0);
  EXPECT_EQ(f.Senhozon3D[1], 0);
  // Armed still: two more picks build another flight.
  s.click(a.x, a.y);
  s.click(b.x, b.y);
  EXPECT_EQ(Made().size(), 8u);
}

}  // namespace
}  // namespace vn::test::screw_entry_test
