// The bill of materials' window and the cutting plan its menu item draws: the header kept
// between openings with today's date, Cancel, the Enter ring, a bad first page number, a whole
// run from the drawing's tagged parts to the bars drawn, and the plan's layout.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "base/color.h"
#include "bom/bill_of_materials.h"
#include "bom/bill_of_materials_window.h"
#include "bom/steel_lists.h"
#include "canvas/canvas_harness.h"
#include "model/stores.h"
#include "nest/material_records.h"
#include "platform/controls.h"
#include "state/form1.h"

namespace vn::test::bar_cutting_plan_test {
namespace {

struct Text {
  double x, y, height;
  std::int32_t colour;
  std::string text;
};
struct Seg {
  double x1, y1, x2, y2;
  std::int32_t colour;
  int type;
};

class CuttingPlan : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    KouzaiList.assign(kKouzaiKindMax + 1, ZaiListRecord{});
    KouzaiListKazu = 0;
    KouzaiTeisyaku = 6000;
    ZaiListSakusei = -1;
    ZaiSakuseiBi = ZaiKoujiBangou = ZaiZuban = ZaiMeisyou = ZaiMeisyou2 = ZaiSeisakuSuu = ZaiNouki =
        ZaiChuui = "";
    ZaiPageNo = 0;
    ZairyouHyouSiki = 0;
    first_line = f.SenSaigo + 1;
    first_text = f.MojiKazu + 1;
  }
  // What the canvas held before the test.
  std::int32_t first_line = 1, first_text = 1;
  // A kind with its bars, each bar a list of (part number, length).
  void Kind(const std::string& name,
            const std::vector<std::vector<std::pair<std::string, float>>>& bars) {
    ZaiListRecord& k = KouzaiList[++KouzaiListKazu];
    k.Meisyou = name;
    for (const auto& pieces : bars) {
      TeisyakuBou& b = k.Bou[++k.BouKazu];
      for (const auto& [number, len] : pieces) {
        b.BuhinNagasa.push_back(len);
        b.BuhinBangou.push_back(number);
        ++b.BuhinSuu;
        b.Nagasa += len + 4;
      }
    }
  }
  std::vector<Text> Texts() const {
    std::vector<Text> out;
    for (std::int32_t i = first_text; i <= f.MojiKazu; ++i) {
      const auto& m = f.JMojiTable[i];
      out.push_back({m.X, m.Y, m.Takasa, m.Iro, m.Text});
    }
    return out;
  }
  std::vector<Seg> Lines() const {
    std::vector<Seg> out;
    for (std::int32_t i = first_line; i <= f.SenSaigo; ++i)
      out.push_back({f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i], f.SenIro[i], f.SenSenshu[i]});
    return out;
  }
  const Text* Find(const std::string& s) const {
    static std::vector<Text> texts;
    texts = Texts();
    for (const Text& t : texts)
      if (t.text == s) return &t;
    return nullptr;
  }
  // The box of the lines i..i+3.
  static void Box(const std::vector<Seg>& l, std::size_t i, double& x0, double& y0, double& x1,
                  double& y1) {
    x0 = y0 = 1e300;
    x1 = y1 = -1e300;
    for (std::size_t k = i; k < i + 4; ++k)
      for (auto [x, y] : {std::pair{l[k].x1, l[k].y1}, std::pair{l[k].x2, l[k].y2}}) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  }
};

TEST_F(CuttingPlan, OneBarWithTwoPieces) {
  f.GenzaiIro = 255;
  Kind("L-50x50x6(SS400)", {{{"1-1", 2500}, {"1-2", 3000}}});
  KouzaiSetsudanZu(f);
  const std::vector<Seg> l = Lines();
  ASSERT_EQ(l.size(), 12u);  // the bar and two pieces
  double x0, y0, x1, y1;
  Box(l, 0, x0, y0, x1, y1);
  EXPECT_EQ((std::vector<double>{x0, y0, x1, y1}), (std::vector<double>{0, 400, 6000, 550}));
  EXPECT_EQ(l[0].colour, 65535);
  EXPECT_EQ(l[0].type, 2);
  Box(l, 4, x0, y0, x1, y1);
  EXPECT_EQ((std::vector<double>{x0, y0, x1, y1}), (std::vector<double>{4, 410, 2504, 540}));
  EXPECT_EQ(l[4].colour, 16777215);
  EXPECT_EQ(l[4].type, 0);
  Box(l, 8, x0, y0, x1, y1);
  EXPECT_EQ((std::vector<double>{x0, y0, x1, y1}), (std::vector<double>{2508, 410, 5508, 540}));

  struct Want {
    const char* text;
    double x, y, height;
    std::int32_t colour;
  };
  const Want want[] = {
      {"No1 L-50x50x6(SS400)6M定尺 利用率 91% ", 50, 650, 90, 65535},
      {"1-1", 8, 530, 90, 16777215},
      {"2500", 1254 - 80, 390, 80, 16776960},
      {"1-2", 2512, 530, 90, 16777215},
      {"3000", 2508 + 1500 - 80, 390, 80, 16776960},
      {"492", 5512 + 246 - 80, 390, 80, 16776960},
  };
  for (const Want& w : want) {
    const Text* t = Find(w.text);
    ASSERT_NE(t, nullptr) << w.text;
    EXPECT_DOUBLE_EQ(t->x, w.x) << w.text;
    EXPECT_DOUBLE_EQ(t->y, w.y) << w.text;
    EXPECT_DOUBLE_EQ(t->height, w.height) << w.text;
    EXPECT_EQ(t->colour, w.colour) << w.text;
  }
  EXPECT_EQ(f.GenzaiIro, 255);  // the colour the user had
}

TEST_F(CuttingPlan, ShortPieceSizesItsTexts) {
  Kind("FB(SS400)", {{{"12-3", 100}}});
  KouzaiSetsudanZu(f);
  ASSERT_NE(Find("12-3"), nullptr);
  EXPECT_DOUBLE_EQ(Find("12-3")->height, 37.5);
  EXPECT_NEAR(Find("100")->height, 100.0 / 3, 1e-9);
}

TEST_F(CuttingPlan, BarsOfAllKindsStackUpwardNumberedPerKind) {
  Kind("A(SS400)", {{{"1", 100}}, {{"2", 100}}});
  Kind("B(SS400)", {{{"3", 100}}, {{"4", 100}}, {}});
  KouzaiSetsudanZu(f);
  std::vector<std::pair<std::string, double>> headers;
  for (const Text& t : Texts())
    if (t.text.rfind("No", 0) == 0) headers.push_back({t.text.substr(0, 3), t.y - 250});
  const std::vector<std::pair<std::string, double>> want = {
      {"No1", 400}, {"No2", 800}, {"No1", 1200}, {"No2", 1600}, {"No3", 2000}};
  EXPECT_EQ(headers, want);
}

TEST_F(CuttingPlan, NothingWithoutTheLists) {
  Kind("A(SS400)", {{{"1", 100}}});
  ZaiListSakusei = 0;
  KouzaiSetsudanZu(f);
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(Texts().empty());
}

// ---- the window

TEST_F(CuttingPlan, WindowShowsTheLastHeaderWithTodayAndCancelKeepsIt) {
  ZaiKoujiBangou = "K-7";
  ZaiMeisyou = "架台";
  ZaiPageNo = 0;
  ZaiSakuseiBi = "2001/01/01";
  FormzaiRyo w(f);
  Form_Load(w);
  EXPECT_EQ(w.form.Caption(), "材料表作成");
  EXPECT_EQ(w.TextNO->Text(), "K-7");
  EXPECT_EQ(w.TextNAME->Text(), "架台");
  EXPECT_EQ(w.Textp->Text(), "1");
  EXPECT_TRUE(w.Option2->Value());
  EXPECT_EQ(w.TextL->Text(), "6000");
  EXPECT_EQ(w.form.ActiveControl(), w.TextNO);
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  EXPECT_NE(w.TextD->Text(), "2001/01/01");
  EXPECT_NE(w.TextD->Text().find(std::to_string(tm.tm_year + 1900)), std::string::npos);
  EXPECT_NE(w.Labelcation->Caption().find("\r\n部品番号      　(P)1-1\r\n"), std::string::npos);
  // Typed and cancelled: nothing stored.
  w.TextNO->SetText("X-1");
  w.Textp->SetText("4");
  w.CMDC->Press();
  EXPECT_EQ(ZaiKoujiBangou, "K-7");
  EXPECT_EQ(ZaiPageNo, 1);
  EXPECT_FALSE(f.ZairyouHyouMode);
}

TEST_F(CuttingPlan, EnterGoesRoundTheHeaderBoxes) {
  FormzaiRyo w(f);
  Form_Load(w);
  TextBox* ring[] = {w.TextD,    w.TextNO,   w.TextZUBAN, w.TextNAME, w.TextName2,
                     w.TextKAZU, w.TextNOKI, w.TextC,     w.Textp,    w.TextD};
  for (std::size_t i = 0; i + 1 < std::size(ring); ++i) {
    ring[i]->SetText("abc");
    w.form.SetFocus(*ring[i]);
    int key = 13;
    ring[i]->KeyPress(key);
    EXPECT_EQ(key, 13);  // passed on
    EXPECT_EQ(w.form.ActiveControl(), ring[i + 1]) << i;
  }
  EXPECT_FALSE(w.TextL->KeyPress);
}

TEST_F(CuttingPlan, BadFirstPageNumberStopsTheRunWithTheHeaderStored) {
  for (const char* page : {"abc", "300"}) {
    SCOPED_TRACE(page);
    FormzaiRyo w(f);
    Form_Load(w);
    w.TextNO->SetText("J-" + std::string(page));
    w.Textp->SetText(page);
    const std::size_t before = ui.messages.size();
    f.ZairyouHyouMode = true;
    w.CMDGO->Press();
    ASSERT_EQ(ui.messages.size(), before + 1);
    EXPECT_NE(ui.messages.back().prompt.find("cmdgo  "), std::string::npos);
    EXPECT_EQ(ZaiKoujiBangou, "J-" + std::string(page));
    EXPECT_TRUE(f.ZairyouHyouMode);  // the window stays open, the run not over
  }
}

TEST_F(CuttingPlan, MenuRunsTheBillAndDrawsThePlanOfTheDrawingsSteel) {
  // Two angle pieces of 2500 and 3000 drawn as parts below the x axis.
  const auto part = [&](double x, const std::vector<std::string>& texts) {
    const double y = -200, w = 100, h = 50;
    const double xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
    for (int k = 0; k < 4; ++k)
      SenStockPub(f, xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], kYellow, 0);
    for (std::size_t i = 0; i < texts.size(); ++i)
      JMojiStock(f, 0, x + 2, y + 40 - 8.0 * static_cast<double>(i), 2, texts[i]);
  };
  part(0, {"P1-2", "-SS400", ",L-50x50x6", "L3000", "N1"});
  part(200, {"P1-1", "-SS400", ",L-50x50x6", "L2500", "N1"});
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kJoutaiNew) f.SenJoutai[i] = kJoutaiPlain;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai == kJoutaiNew) f.JMojiTable[i].Joutai = kJoutaiPlain;
  ui.AnswerModal([](Form& form) {
    static_cast<OptionButton*>(form.Find("OptKYes"))->Press();
    static_cast<CommandButton*>(form.Find("CMDGO"))->Press();
  });
  const std::filesystem::path bill = s.home.path() / "材料表.xlsx";
  ui.AnswerSave(bill.string());
  mnuzaiH_Click(f);
  ui.VerifyAllUsed();
  EXPECT_TRUE(std::filesystem::exists(bill));
  EXPECT_EQ(ui.documents_opened, std::vector<std::string>{bill.string()});
  ASSERT_EQ(KouzaiListKazu, 1);
  EXPECT_EQ(ZaiHyou[1].BuhinBangou, "1-1");  // sorted by part number
  // The plan's lines, wherever the store put them: the parts lie below the x axis.
  first_line = 1;
  int plan = 0, parts = 0;
  for (const Seg& g : Lines()) {
    plan += g.y1 >= 400 && g.y2 >= 400;
    parts += g.y1 < 0 && g.y2 < 0;
  }
  EXPECT_EQ(plan, 12);
  EXPECT_EQ(parts, 8);  // the parts' outlines untouched
  EXPECT_NE(Find("No1 L-50x50x6(SS400)6M定尺 利用率 91% "), nullptr);
  EXPECT_NE(Find("492"), nullptr);
  EXPECT_FALSE(f.ZairyouHyouMode);
}

}  // namespace
}  // namespace vn::test::bar_cutting_plan_test
