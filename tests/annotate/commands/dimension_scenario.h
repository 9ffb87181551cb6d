// A horizontal dimension as a user makes one, for the headless window and the Qt window alike:
// the button, the two tolerances typed with Enter, two clicks on the ends of two lines, the
// middle click that places the dimension, and Esc, which takes the provisional dimension off
// the screen and, pressed again, puts it back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/stores.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::test {

// The code the lines of the provisional horizontal dimension carry.
inline constexpr std::int32_t kProvisionalHorizontal = 200;

inline int LinesCoded(const Form1& f, std::int32_t code) {
  int n = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] == code;
  return n;
}

inline void DriveHorizontalDimension(Scenario& w) {
  Form1& f = *w.f;
  SenStockPub(f, 0, 0, 0, -20, 7, 0);
  SenStockPub(f, 40, 0, 40, -20, 7, 0);

  w.press(f.Optsunhol);
  EXPECT_EQ(f.SunpouShurui, SunpouShurui::Horizontal);
  EXPECT_EQ(f.lblx->Caption(), "+交差");
  EXPECT_EQ(f.lbly->Caption(), "-交差");
  EXPECT_EQ(w.focused(), "Textx");

  // The tolerances: Enter in each box moves on, the plus one to the minus one, that to the text.
  w.type(f.Textx, "0.1");
  EXPECT_EQ(w.focused(), "Texty");
  w.type(f.Texty, "0.05");
  EXPECT_EQ(w.focused(), "TextMoji");

  // Two clicks near the upper ends snap to them; the middle click places the dimension line.
  w.click(0.3, 0.2);
  w.click(40.2, 0.1);
  EXPECT_EQ(f.BatuTenFlag[1], 1.0);
  w.click(20, 30, kMiddleButton);
  EXPECT_EQ(w.prompt(), "点と点の距離");
  const SunpouRecord& d = f.SunpouHyou(1, 0);
  EXPECT_DOUBLE_EQ(d.P6.X, 40);  // the measured distance
  EXPECT_DOUBLE_EQ(d.P8.X, 0.1);
  EXPECT_DOUBLE_EQ(d.P8.Y, 0.05);
  EXPECT_EQ(f.SunpouKariHyouji, 1);
  const int shown = LinesCoded(f, kProvisionalHorizontal);
  EXPECT_GT(shown, 0);

  // Esc takes the provisional dimension off the screen and keeps the command armed; a second
  // Esc shows it again.
  w.key(kKeyEscape);
  EXPECT_EQ(f.SunpouKariHyouji, 2);
  EXPECT_EQ(f.SunpouHyou(1, 0).Joutai, 2);
  EXPECT_EQ(LinesCoded(f, kProvisionalHorizontal), 0);
  EXPECT_EQ(f.SunpouShurui, SunpouShurui::Horizontal);
  w.key(kKeyEscape);
  EXPECT_EQ(f.SunpouKariHyouji, 1);
  EXPECT_EQ(f.SunpouHyou(1, 0).Joutai, 1);
  EXPECT_EQ(LinesCoded(f, kProvisionalHorizontal), shown);
}

}  // namespace vn::test
