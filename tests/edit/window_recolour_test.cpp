// The colour change through a window on the loaded main window: a frame drawn with the middle
// button marks the figures inside it, the right click gives each the current colour, and Esc
// takes the change back. Lines, circles, texts and dimensions.
#include <gtest/gtest.h>

#include <cstdint>

#include "select/dimension_kinds.h"
#include "select/dimension_records.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "select/point_markers.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::window_recolour_test {
namespace {

constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kRed = 0x0000FF;

struct Drawing {
  std::int32_t line = 0, outside = 0, circle = 0, text = 0;
};

// A yellow line, circle and text and a horizontal dimension inside (-60..60, -60..60), and a
// line outside.
void draw(Form1& f) {
  f.GenzaiIro = kYellow;
  SenStockPub(f, -40, 0, 40, 0, kYellow, 0);
  SenStockPub(f, 100, 100, 150, 100, kYellow, 0);
  f.PenCX = 0, f.PenCY = 20, f.PenR = 10, f.PenKaishiKaku = 0, f.PenShuuryouKaku = 360;
  EnStock(f);
  f.MojiIro = kYellow;
  f.MojiHabaHi = 1;
  JMojiStock(f, 0, -30, -20, 5, "AB");
  f.SunpouShurui = SunpouShurui::Horizontal;
  BatuTenClear(f);
  BatuTenStock(f, -40, -40);
  BatuTenStock(f, 40, -40);
  HeikouSunpouSet(f, 0, -50);
  BatuTenClear(f);
  SunpouKariKettei(f, SunpouShurui::Horizontal, 0);
  f.SunpouShurui = SunpouShurui::None;
}

// The figures by where they are: the command reset that settles them packs the tables.
Drawing find(const Form1& f) {
  Drawing d;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased) continue;
    if (f.SenX1[i] == -40 && f.SenY1[i] == 0) d.line = i;
    if (f.SenX1[i] == 100 && f.SenY1[i] == 100) d.outside = i;
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] != kJoutaiErased && f.EnCY[i] == 20) d.circle = i;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai != kJoutaiErased && f.JMojiTable[i].Text == "AB") d.text = i;
  return d;
}

// The colour chosen before or after the command is armed; the frame from corner to corner with
// the middle button; the right click.
TEST(WindowRecolour, AFrameAndTheRightClickRecolourWhatIsInsideAndEscTakesItBack) {
  for (const bool colour_first : {true, false}) {
    SCOPED_TRACE(colour_first ? "colour chosen first" : "colour chosen after arming");
    Scenario w;
    Form1& f = *w.f;
    draw(f);
    if (colour_first) w.focus(f.cmdIro[0]);
    w.focus(f.cmdirohenkan);
    if (!colour_first) w.focus(f.cmdIro[0]);
    const Drawing d = find(f);
    ASSERT_TRUE(d.line != 0 && d.outside != 0 && d.circle != 0 && d.text != 0);
    ASSERT_EQ(f.SenJoutai[d.line], 1);
    ASSERT_EQ(f.IroHenkanMode, 1);
    ASSERT_EQ(f.GenzaiIro, kRed);
    w.click(-60, 60, kMiddleButton);
    w.move(60, -60, kMiddleButton);
    w.click(60, -60, kMiddleButton);
    EXPECT_EQ(f.SenJoutai[d.line], kJoutaiNew);
    EXPECT_EQ(f.EnJoutai[d.circle], kJoutaiNew);
    EXPECT_EQ(f.JMojiTable[d.text].Joutai, 3);
    EXPECT_EQ(f.SenJoutai[d.outside], kJoutaiPlain);

    w.click(0, 40, kRightButton);
    EXPECT_EQ(f.SenIro[d.line], kRed);
    EXPECT_EQ(f.EnIro[d.circle], kRed);
    EXPECT_EQ(f.JMojiTable[d.text].Iro, kRed);
    EXPECT_EQ(f.SenIro[d.outside], kYellow);
    // One record for each figure whose colour changed, and no other.
    EXPECT_EQ(f.IroHenkanKirokuKazu, 3);
    for (std::int32_t k = 0; k < f.IroHenkanKirokuKazu; ++k) {
      const IroHenkanRecord& r = f.IroHenkanKiroku[k];
      const std::int32_t now = r.Shurui == IroHenkanShurui::Line     ? f.SenIro[r.Bangou]
                               : r.Shurui == IroHenkanShurui::Circle ? f.EnIro[r.Bangou]
                               : r.Shurui == IroHenkanShurui::Text   ? f.JMojiTable[r.Bangou].Iro
                                                                     : -1;
      EXPECT_NE(now, r.MotoIro) << "record " << k << " of kind " << int(r.Shurui);
    }
    // The dimension keeps the dimension colours; its graphics are not recoloured as figures.
    EXPECT_EQ(f.SunpouHyou(SunpouShurui::Horizontal, 1).Joutai, 1);
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] >= kSunpouCodeBase && f.SenJoutai[i] < kGroopSelectedBase) {
        EXPECT_EQ(f.SenIro[i], f.SunpouIro) << i;
      }
    // The figures are plain again, in their new colours.
    EXPECT_EQ(f.SenJoutai[d.line], kJoutaiPlain);
    EXPECT_EQ(f.EnJoutai[d.circle], kJoutaiPlain);
    EXPECT_EQ(f.JMojiTable[d.text].Joutai, 1);

    w.key(kKeyEscape);
    EXPECT_EQ(f.SenIro[d.line], kYellow);
    EXPECT_EQ(f.EnIro[d.circle], kYellow);
    EXPECT_EQ(f.JMojiTable[d.text].Iro, kYellow);
  }
}

// Clicks on a line, a circle and a text give each the current colour and record each change
// once; a click on a figure that has the colour already changes nothing and records nothing, so
// the drawing is not marked changed; a click on a dimension recolours nothing.
TEST(WindowRecolour, ClicksRecordOnlyWhatTheyChange) {
  Scenario w;
  Form1& f = *w.f;
  draw(f);
  w.focus(f.cmdIro[0]);
  w.focus(f.cmdirohenkan);
  const Drawing d = find(f);
  struct Click {
    const char* what;
    double x, y;
    int records;  // the change recorded by the click
  } clicks[] = {{"line", 10, 0, 1},        {"line again", -10, 0, 0}, {"circle", 0, 30, 1},
                {"circle again", 0, 10, 0}, {"text", -28, -22, 1},   {"text again", -27, -23, 0},
                {"dimension line", 0, -50, 0}, {"dimension end", -40, -50, 0}};
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.what);
    const std::int32_t changes = f.HenkouKaunta;
    w.click(c.x, c.y);
    EXPECT_EQ(f.IroHenkanKirokuKazu, c.records);
    EXPECT_EQ(f.HenkouKaunta - changes, c.records);
  }
  EXPECT_EQ(f.SenIro[d.line], kRed);
  EXPECT_EQ(f.EnIro[d.circle], kRed);
  EXPECT_EQ(f.JMojiTable[d.text].Iro, kRed);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] >= kSunpouCodeBase && f.SenJoutai[i] < kGroopSelectedBase) {
      EXPECT_EQ(f.SenIro[i], f.SunpouIro) << i;
    }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) EXPECT_EQ(f.TenIro[i], f.SunpouIro) << i;
  // Esc after a click that changed nothing takes nothing back.
  w.key(kKeyEscape);
  EXPECT_EQ(f.JMojiTable[d.text].Iro, kRed);
}

}  // namespace
}  // namespace vn::test::window_recolour_test

