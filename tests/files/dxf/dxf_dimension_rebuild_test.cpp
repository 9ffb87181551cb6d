// The dimensions of a DXF file made again after it is opened: from files ezdxf writes, and from
// our own files, measured anew from the geometry of the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "annotate/dimension_kinds.h"
#include "annotate/dimension_records.h"
#include "base/numeric.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "select/point_markers.h"
#include "state/form1.h"
#include "support/scenario.h"
#include "support/temp_home.h"

namespace vn::dxf_dimension_rebuild_test {
namespace {

double rad(double d) { return d * 3.14159265358979 / 180; }

// The committed dimensions of a kind, by number.
std::vector<std::int32_t> used(const Form1& f, std::int16_t kind) {
  std::vector<std::int32_t> n;
  for (std::int32_t i = 1; i <= 199; ++i)
    if (f.SunpouHyou(kind, i).Joutai == 1) n.push_back(i);
  return n;
}

double value_of(const SunpouRecord& d) { return LeadingNumber(d.ChiMoji); }

void open_dxf(Form1& f, const std::filesystem::path& file) {
  f.OpenFileMei = file.string();
  ASSERT_TRUE(DxfYomikomi(f));
  DxfYomikomiAto(f);
}

class DxfDimensionRebuild : public ::testing::Test {
 protected:
  test::TempHome home;
  std::filesystem::path dir() const { return home.path(); }
};

TEST_F(DxfDimensionRebuild, DimensionsEzdxfWritesOpenAsTheirKindsMeasuredFromTheGeometry) {
  const auto file = dir() / "dims.dxf";
  const auto listing = dir() / "dims.txt";
  ASSERT_TRUE(test::RunPeer("dims", file, listing));
  const auto l = test::ReadListing(listing);
  ASSERT_EQ(l.size(), 7u);

  test::Scenario w;
  Form1& f = *w.f;
  open_dxf(f, file);
  ASSERT_EQ(f.DxfSunpouKazu, 7);
  struct Case {
    const char* what;
    std::int16_t kind;
    double value;
  } cases[] = {{"horizontal", 1, 100}, {"vertical", 2, 80}, {"rotated", 8, 86.60254},
               {"aligned", 3, 50},     {"angular", 5, 60},  {"diameter", 6, 50},
               {"radius", 7, 15}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const auto n = used(f, c.kind);
    ASSERT_EQ(n.size(), 1u);
    const SunpouRecord& d = f.SunpouHyou(c.kind, n[0]);
    EXPECT_NEAR(value_of(d), c.value, 1e-5);
    // The text size is the height of the text in the dimension's block.
    EXPECT_NEAR(d.Bairitu, test::Num(l[i][2]), 1e-6);
  }
  // Only the seven: the rebuild makes no other dimension, and leaves no provisional one.
  int all = 0;
  for (std::int16_t k = 1; k <= 8; ++k) all += static_cast<int>(used(f, k).size());
  EXPECT_EQ(all, 7);
  EXPECT_EQ(f.SunpouKariHyouji, 0);
  EXPECT_EQ(f.JidouBairitu, 0);
  EXPECT_EQ(f.DxfSunpouFlag, 0);
}

// A rotated dimension with no edge of the drawing through its points, and types the rebuild
// does not know, give no dimension.
TEST_F(DxfDimensionRebuild, RecordsWithoutTheirGeometryOrOfOtherTypesArePassedOver) {
  test::Scenario w;
  Form1& f = *w.f;
  f.DxfSunpouKazu = 0;
  f.DxfSunpouTable.assign(1, DxfSunpouRecord{});
  auto add = [&](std::uint8_t type, double angle) {
    DxfSunpouRecord d;
    d.type = type;
    d.angle = angle;
    d.p13x = 0, d.p14x = 50, d.p14y = 50, d.p10x = 80, d.p10y = 20, d.p11x = 20, d.p11y = 40;
    d.text = "50";
    d.block = "*D" + std::to_string(f.DxfSunpouKazu + 1);
    f.DxfSunpouTable.push_back(d);
    ++f.DxfSunpouKazu;
  };
  add(32, 45);
  add(0, 0);
  add(5, 0);
  add(133, 0);
  add(3, 0);  // a diameter whose circle is not in the drawing
  DxfYomikomiAto(f);
  for (std::int16_t k = 1; k <= 8; ++k) EXPECT_TRUE(used(f, k).empty()) << k;
  EXPECT_EQ(f.BatuTenFlag[0], 0.0);  // the marker of the rotated one went with the pass
}

// At most the first 1000 records are made again, and a kind takes no more than 199.
TEST_F(DxfDimensionRebuild, TheRebuildStopsAtItsLimitsAndGoesOn) {
  test::Scenario w;
  Form1& f = *w.f;
  f.DxfSunpouTable.assign(1, DxfSunpouRecord{});
  for (int i = 1; i <= 1500; ++i) {
    DxfSunpouRecord d;
    // 250 horizontal ones first, then vertical ones: the kind that fills up leaves the others.
    d.type = 32;
    d.angle = i <= 250 ? 0 : 90;
    d.p14x = i <= 250 ? 10 + i : 0;
    d.p14y = i <= 250 ? 0 : 10 + i;
    d.p11x = 5, d.p11y = 5;
    d.block = "*D" + std::to_string(i);
    f.DxfSunpouTable.push_back(d);
  }
  f.DxfSunpouKazu = 1500;
  DxfYomikomiAto(f);
  EXPECT_EQ(f.DxfSunpouKazu, 1000);
  EXPECT_EQ(used(f, 1).size(), 199u);
  EXPECT_EQ(used(f, 2).size(), 199u);
  EXPECT_DOUBLE_EQ(value_of(f.SunpouHyou(1, 199)), 209);
}

// The block text of our own files gives back prefix, suffix and tolerances.
TEST_F(DxfDimensionRebuild, TheBlockTextFillsTheBoxes) {
  struct Case {
    const char* text;
    const char* moji;
    const char* upper;
    const char* lower;
  } cases[] = {{"2-,10,A", "2-,A", "0", "0"},
               {"2-,10,A,0.1,-0.2", "2-,A", "0.1", "-0.2"},
               {",10,A", ",A", "0", "0"},  // a suffix alone stays a suffix
               {"10", "", "0", "0"},
               {"a,b", "", "0", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    test::Scenario w;
    Form1& f = *w.f;
    SenStockPub(f, 0, 0, 100, 0, 7, 0);
    f.DxfSunpouKazu = 1;
    DxfSunpouRecord d;
    d.type = 2;  // an angle whose lines are not there: only the boxes are filled
    d.text = "10";
    d.block = "*D1";
    f.DxfSunpouTable.assign(1, DxfSunpouRecord{});
    f.DxfSunpouTable.push_back(d);
    f.DxfAnonMojiKazu = 1;
    DxfAnonMojiRecord t;
    t.height = 3.5;
    t.text = c.text;
    t.name = "*D1";
    f.DxfAnonMojiHyou.assign(1, DxfAnonMojiRecord{});
    f.DxfAnonMojiHyou.push_back(t);
    DxfYomikomiAto(f);
    EXPECT_EQ(f.TextMoji->Text(), c.moji);
    EXPECT_EQ(f.Textx->Text(), c.upper);
    EXPECT_EQ(f.Texty->Text(), c.lower);
    EXPECT_EQ(f.TxtBairitu->Text(), "3.5");
  }
}

// Every kind made by our commands, written by our writer and opened again.
TEST_F(DxfDimensionRebuild, OurOwnFileKeepsKindsValuesAndTexts) {
  const auto file = dir() / "own.dxf";
  struct Made {
    std::int16_t kind;  // as made
    std::int16_t back;  // as it comes back: a width is written, and read, as aligned
    double value;
    std::string moji, upper, lower;
  };
  std::vector<Made> made;
  {
    test::Scenario w;
    Form1& f = *w.f;
    auto boxes = [&](const std::string& moji, const std::string& upper, const std::string& lower) {
      f.TextMoji->SetText(moji);
      f.Textx->SetText(upper);
      f.Texty->SetText(lower);
      f.TxtBairitu->SetText("2.5");
    };
    auto linear = [&](std::int16_t kind, double x0, double y0, double x1, double y1, double cx,
                      double cy) {
      f.SunpouShurui = kind;
      BatuTenClear(f);
      BatuTenStock(f, x0, y0);
      BatuTenStock(f, x1, y1);
      HeikouSunpouSet(f, cx, cy);
      BatuTenClear(f);
      SunpouKariKettei(f, kind, 0);
    };
    f.JidouBairitu = 0;
    boxes("2-,A", "0.1", "-0.2");
    linear(1, 0, 0, 100, 0, 50, 20);
    made.push_back({1, 1, 100, "2-,A", "0.1", "-0.2"});
    boxes("", "0", "0");
    linear(2, 200, 0, 200, 80, 220, 40);
    made.push_back({2, 2, 80, "", "0", "0"});
    boxes("M,", "0", "0");
    linear(3, 300, 0, 330, 40, 330, 10);
    made.push_back({3, 3, 50, "M,", "0", "0"});
    SenStockPub(f, 0, -100, 100, -100, 7, 0);
    SenStockPub(f, 0, -90, 100, -90, 7, 0);
    boxes("", "0", "0");
    linear(8, 30, -100, 30, -90, 120, -95);
    made.push_back({8, 3, 10, "", "0", "0"});

    f.PenCX = 500, f.PenCY = 0, f.PenR = 100, f.PenKaishiKaku = 0, f.PenShuuryouKaku = 90;
    EnStock(f);
    const std::int32_t arc = f.StockNo;
    boxes(",TYP", "0", "0");
    EnkoSunpouSet(f, 500 + 120 * std::cos(rad(45)), 120 * std::sin(rad(45)), arc);
    SunpouKariKettei(f, 4, 0);
    made.push_back({4, 4, 157.07963, "TYP", "0", "0"});  // no prefix: the suffix alone

    const std::int32_t l1 = (SenStockPub(f, 0, 200, 100, 200, 7, 0), f.StockNo);
    const std::int32_t l2 =
        (SenStockPub(f, 0, 200, 100 * std::cos(rad(60)), 200 + 100 * std::sin(rad(60)), 7, 0),
         f.StockNo);
    f.SenhozonX.Redim(1);
    f.SenhozonY.Redim(1);
    f.SenhozonX[0] = 60, f.SenhozonY[0] = 200;
    f.SenhozonX[1] = 30, f.SenhozonY[1] = 200 + 30 * std::sqrt(3.0);
    f.EnKouho[0] = 0;
    f.SunpouMigiKrick = 0;
    boxes("", "0", "0");
    KakudoSunpouSet(f, 40 * std::cos(rad(30)), 200 + 40 * std::sin(rad(30)), l1, l2);
    SunpouKariKettei(f, 5, 0);
    made.push_back({5, 5, 60, "", "0", "0"});

    f.PenCX = 300, f.PenCY = 200, f.PenR = 25, f.PenKaishiKaku = 0, f.PenShuuryouKaku = 360;
    EnStock(f);
    const std::int32_t c1 = f.StockNo;
    boxes("4-,", "0.05", "0");
    ChokkeiSunpouSet(f, 340, 230, c1);
    SunpouKariKettei(f, 6, 0);
    made.push_back({6, 6, 50, "4-,", "0.05", "0"});
    f.PenCX = 400, f.PenCY = 200, f.PenR = 15, f.PenKaishiKaku = 0, f.PenShuuryouKaku = 360;
    EnStock(f);
    const std::int32_t c2 = f.StockNo;
    boxes("", "0", "0");
    HankeiSunpouSet(f, 430, 220, c2);
    SunpouKariKettei(f, 7, 0);
    made.push_back({7, 7, 15, "", "0", "0"});
    for (const Made& m : made) ASSERT_EQ(used(f, m.kind).size(), 1u) << m.kind;

    f.FileMei = file.string();
    DxfFileHozon(f);
  }

  test::Scenario w;
  Form1& g = *w.f;
  open_dxf(g, file);
  int all = 0;
  for (std::int16_t k = 1; k <= 8; ++k) all += static_cast<int>(used(g, k).size());
  EXPECT_EQ(all, static_cast<int>(made.size()));
  std::vector<std::int32_t> next(9, 0);
  for (const Made& m : made) {
    SCOPED_TRACE(m.kind);
    const auto n = used(g, m.back);
    ASSERT_GT(n.size(), static_cast<std::size_t>(next[m.back]));
    const SunpouRecord& d = g.SunpouHyou(m.back, n[static_cast<std::size_t>(next[m.back]++)]);
    EXPECT_NEAR(value_of(d), m.value, 1e-5);
    EXPECT_EQ(d.Moji, m.moji);
    EXPECT_DOUBLE_EQ(d.P8.X, LeadingNumber(m.upper));
    EXPECT_DOUBLE_EQ(d.P8.Y, LeadingNumber(m.lower));
    EXPECT_NEAR(d.Bairitu, 2.5, 1e-9);
  }
}

}  // namespace
}  // namespace vn::dxf_dimension_rebuild_test
