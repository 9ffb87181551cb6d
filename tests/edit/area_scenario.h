// The area and weight of a closed outline, driven as a user does on the main window: the button
// arms it, the thickness is typed with Enter, a click on the outline reports it, and Esc. One
// body for the headless window and the Qt host.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/stores.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::test {
namespace area_scenario {

constexpr std::int32_t kYellow = 0x00FFFF;

inline void rectangle(Form1& f, double x0, double y0, double x1, double y1) {
  const double c[4][4] = {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}};
  for (const auto& l : c) {
    SenStockPub(f, l[0], l[1], l[2], l[3], kYellow, 0);
    f.SenJoutai[f.SenSaigo] = kJoutaiPlain;
    f.SenIro[f.SenSaigo] = kYellow;  // the outline the command measures is yellow
  }
}

// The texts the drawing keeps (not erased), in table order.
inline std::vector<std::string> live_texts(const Form1& f) {
  std::vector<std::string> out;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai != kJoutaiErased) out.push_back(f.JMojiTable[i].Text);
  return out;
}

// Drives the command on a window of either host: the verbs are the host's own.
inline void DriveAreaCommand(Scenario& w) {
  Form1& f = *w.f;
  rectangle(f, 0, 0, 100, 50);
  ASSERT_TRUE(live_texts(f).empty());

  w.press(f.OptMenseki);
  EXPECT_EQ(f.ZokuseiMode, ZokuseiMode::AreaCentroid);
  EXPECT_EQ(f.lblx->Caption(), "厚mm");
  EXPECT_EQ(f.lbly->Caption(), "比重");
  EXPECT_EQ(f.Texty->Text(), "7.85");
  EXPECT_EQ(w.prompt().rfind("黄色ループ図形又は水色の円を左マウスでクリックせよ。", 0), 0u)
      << w.prompt();
  EXPECT_EQ(w.focused(), "Textx");

  // Enter in the thickness box goes on to the density box.
  w.type(f.Textx, "6");
  EXPECT_EQ(f.Textx->Text(), "6");
  EXPECT_EQ(w.focused(), "Texty");

  // 100 x 50 mm, 6 mm thick, 7.85 g/cm3: 50 cm2 and 0.2355 kg; the weight and the thickness are
  // written into the drawing as new texts, and the thickness box has the focus again.
  w.click(50, 0);
  EXPECT_EQ(w.prompt().rfind("図形の面積＝50 ", 0), 0u) << w.prompt();
  EXPECT_EQ(live_texts(f), (std::vector<std::string>{"W0.2355", "T6"}));
  EXPECT_EQ(f.JMojiTable[1].Joutai, kJoutaiNew);
  EXPECT_EQ(w.focused(), "Textx");

  // Esc takes the new texts back (blanked) and leaves the command armed: the next click settles
  // them away and reports the next outline with the same boxes.
  w.key(kKeyEscape);
  EXPECT_EQ(f.ZokuseiMode, ZokuseiMode::AreaCentroid);
  EXPECT_EQ(f.Moji3Flag, MarkDisplay::Blanked);
  rectangle(f, 200, 0, 210, 10);
  w.click(205, 0);
  EXPECT_EQ(w.prompt().rfind("図形の面積＝1 ", 0), 0u) << w.prompt();
  EXPECT_EQ(live_texts(f), (std::vector<std::string>{"W0.0047", "T6"}));
  EXPECT_TRUE(w.shown_messages().empty());
}

}  // namespace area_scenario
}  // namespace vn::test
