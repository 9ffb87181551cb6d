// The material records read from the tagged texts inside each part below the x axis: plate
// sizes from the contour, the weight from the density or the unit weight, the record limit and
// a part whose thickness is no number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/color.h"
#include "model/stores.h"
#include "nest/material_records.h"
#include "nest/nesting.h"
#include "nest_press_kit.h"
#include "platform/controls.h"

namespace vn::test::material_records_test {
namespace {

class MaterialRecords : public NestSheet {
 protected:
  // A yellow w x h rectangle below the x axis from (x, y), holding the texts.
  void Part(double x, double y, double w, double h, const std::vector<std::string>& texts) {
    ColouredChain(kYellow, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    Texts(x + 2, y + 2, texts);
  }
  void Disc(double cx, double cy, double d, const std::vector<std::string>& texts) {
    ColouredCircle(kCyan, cx, cy, d / 2);
    Texts(cx - d / 4, cy - d / 4, texts);
  }
  void Texts(double x, double y, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      JMojiStock(f, 0, x, y + 3.0 * static_cast<double>(i), 2, texts[i]);
  }
  // The records are made from a drawing at rest: what was stored just now becomes plain, as the
  // command reset before the dialog's button leaves it.
  void Records() {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == kJoutaiNew) f.SenJoutai[i] = kJoutaiPlain;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnJoutai[i] == kJoutaiNew) f.EnJoutai[i] = kJoutaiPlain;
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
      if (f.JMojiTable[i].Joutai == kJoutaiNew) f.JMojiTable[i].Joutai = kJoutaiPlain;
    ZaiSakusei(f);
  }
  bool AnyGroup() const {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] >= kGroopFirst && f.SenJoutai[i] <= kGroopLast) return true;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnJoutai[i] >= kGroopFirst && f.EnJoutai[i] <= kGroopLast) return true;
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
      if (f.JMojiTable[i].Joutai >= kGroopFirst && f.JMojiTable[i].Joutai <= kGroopLast) return true;
    return false;
  }
};

TEST_F(MaterialRecords, OnePartsTagsSizesAndWeight) {
  struct Case {
    const char* name;
    double w, h;
    std::vector<std::string> texts;
    std::int16_t plate;
    const char *x, *y, *thickness;
    float weight;
  } const cases[] = {
      {"density", 100, 100, {"T10", "N1", "-SS400"}, -1, "100", "100", "10", 0.785f},
      {"unit weight", 100, 100, {"T10", "N2", "W3.2", "-SS400"}, -1, "100", "100", "10", 6.4f},
      {"size text", 100, 100, {"T10", "N1", "-SS400", "X130"}, -1, "130", "100", "10", 0},
      {"tenths", 120.04, 45.06, {"T10"}, -1, "120", "45.1", "10", 0},
      {"small tag", 100, 100, {"t10", "n1", "-SS400"}, -1, "100", "100", "10", 0.785f},
      {"section", 100, 20, {",L50x50x6", "L6000"}, 0, "6000", "", "L50x50x6", 0},
      {"no quantity", 100, 100, {"T10", "-SS400"}, -1, "100", "100", "10", 0},
      {"last thickness wins", 100, 100, {"T10", ",L50x50x6"}, 0, "", "", "L50x50x6", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.reset_canvas();
    Arm();
    Part(0, -150, c.w, c.h, c.texts);
    Records();
    ASSERT_EQ(f.NestPartKazu, 1);
    const ZaiRecord& r = ZaiHyou[1];
    EXPECT_EQ(r.ItaFlag, c.plate);
    EXPECT_EQ(r.SunpouX, c.x);
    EXPECT_EQ(r.SunpouY, c.y);
    EXPECT_EQ(r.Itaatsu, c.thickness);
    EXPECT_FLOAT_EQ(r.Juuryou, c.weight);
    EXPECT_FALSE(AnyGroup());
  }
}

TEST_F(MaterialRecords, ADiscGivesItsDiameterAndTheLightAlloysDensity) {
  Disc(50, -60, 80.04, {"T6", "N1", "-A5052", "P12-3"});
  Records();
  ASSERT_EQ(f.NestPartKazu, 1);
  const ZaiRecord& r = ZaiHyou[1];
  EXPECT_EQ(r.SunpouX, "φ80");
  EXPECT_EQ(r.SunpouY, "φ");
  EXPECT_EQ(r.Zaishitsu, "A5052");
  EXPECT_EQ(r.BuhinBangou, "12-3");
  // 80 x 80 x 6 mm at 2.7 g/cm3.
  EXPECT_FLOAT_EQ(r.Juuryou, 0.10368f);
}

TEST_F(MaterialRecords, AnEarlierNestingGapDoesNotChangeTheSizes) {
  f.Texty->SetText("5");
  f.NestSukima = 5;
  Part(0, -150, 100, 100, {"T10", "N1"});
  Records();
  EXPECT_EQ(ZaiHyou[1].SunpouX, "100");
  EXPECT_EQ(ZaiHyou[1].SunpouY, "100");
  EXPECT_EQ(f.Texty->Text(), "0");
}

TEST_F(MaterialRecords, AtMost190Records) {
  for (int i = 0; i < 191; ++i) Part(20.0 * (i % 20), -20.0 * (i / 20 + 1), 10, 10, {"T1", "N1"});
  Records();
  EXPECT_EQ(f.NestPartKazu, 190);
  EXPECT_EQ(ZaiHyou.size(), 201u);
  EXPECT_EQ(ZaiHyou[190].ItaFlag, -1);
  EXPECT_EQ(ZaiHyou[190].SunpouX, "10");
  EXPECT_TRUE(ZaiHyou[191].Itaatsu.empty());
  EXPECT_FALSE(AnyGroup());
}

TEST_F(MaterialRecords, AThicknessThatIsNoNumberIsNamedAndTheOtherPartsGoOn) {
  Part(0, -150, 100, 100, {"T1O", "N1", "P7"});
  Part(200, -150, 50, 50, {"T10", "N1", "W2"});
  Part(300, -150, 50, 50, {"T10", "N1", "Wx"});
  Records();
  ASSERT_EQ(f.NestPartKazu, 3);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_NE(s.prompt().find("1番 7"), std::string::npos) << s.prompt();
  EXPECT_NE(s.prompt().find("3番"), std::string::npos) << s.prompt();
  EXPECT_EQ(s.prompt().find("2番"), std::string::npos) << s.prompt();
  EXPECT_FLOAT_EQ(ZaiHyou[1].Juuryou, 0);
  EXPECT_EQ(ZaiHyou[1].SunpouX, "100");
  EXPECT_FLOAT_EQ(ZaiHyou[2].Juuryou, 2);
  EXPECT_FLOAT_EQ(ZaiHyou[3].Juuryou, 0);
  EXPECT_FALSE(AnyGroup());
}

}  // namespace
}  // namespace vn::test::material_records_test
