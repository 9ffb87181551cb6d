// The dimensions of a DXF file made again after it is opened: from files ezdxf writes, and from
// our own files, measured anew from the geometry of the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "select/dimension_kinds.h"
#include "select/dimension_records.h"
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
    if (f.SunpouHyou(kind, i).Joutai == kJoutaiPlain) n.push_back(i);
  return n;
}

// The committed dimensions of every kind.
int all_used(const Form1& f) {
  int all = 0;
  for (std::int16_t k = 1; k <= 8; ++k) all += static_cast<int>(used(f, k).size());
  return all;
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
  EXPECT_EQ(all_used(f), 7);
  EXPECT_EQ(f.SunpouKariHyouji, 0);
  EXPECT_EQ(f.JidouBairitu, JidouBairitu::Off);
  EXPECT_EQ(f.DxfSunpouFlag, 0);
}

// A rotated dimension with no edge of the drawing through its points (and not along them), and
// types the rebuild does not know, give no dimension: each is counted for the open's message.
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
  add(32, 30);  // at 45 degrees it would run along its points: an aligned dimension
  add(0, 0);
  add(5, 0);
  add(133, 0);
  add(3, 0);  // a diameter whose circle is not in the drawing
  EXPECT_EQ(DxfYomikomiAto(f), 5);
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
    std::int16_t back;  // as it comes back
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
    f.JidouBairitu = JidouBairitu::Off;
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
    made.push_back({8, 8, 10, "", "0", "0"});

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
  EXPECT_EQ(all_used(g), static_cast<int>(made.size()));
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

// The order in which the writer puts the kinds into the file.
int file_order(std::int16_t kind) {
  const std::int16_t order[] = {1, 2, 3, 8, 4, 5, 6, 7};
  for (int i = 0; i < 8; ++i)
    if (order[i] == kind) return i;
  return 9;
}

bool near_point(const SunpouPoint& a, const SunpouPoint& b) {
  return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-6;
}

// A text as ezdxf shows it: the diameter sign (%%c in the file) as Ø.
std::string ezdxf_shows(std::string t) {
  for (std::size_t at; (at = t.find("φ")) != std::string::npos;) t.replace(at, 2, "Ø");
  return t;
}

double turn_between(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360 - d);
}

// Every kind of dimension, placed on either side of what it measures, written to DXF and opened
// again: the same kind, the same value and the same side (the record's points, directions and
// radius), a reflex angle as reflex as it was, a width as a width. Other programs read the text
// the program shows (group 1), and ezdxf measures the same value from the definition points.
TEST_F(DxfDimensionRebuild, EveryKindComesBackWithItsKindValueSideAndShownText) {
  const auto file = dir() / "kinds.dxf";
  struct Made {
    const char* what;
    std::int16_t kind;
    std::int32_t number;
    double value;      // the measured value, worked out from the figure
    const char* text;  // what the program shows
    SunpouRecord record;
  };
  std::vector<Made> made;
  {
    test::Scenario w;
    Form1& f = *w.f;
    f.JidouBairitu = JidouBairitu::Off;
    auto boxes = [&](const std::string& moji = "", const std::string& upper = "0",
                     const std::string& lower = "0") {
      f.TextMoji->SetText(moji);
      f.Textx->SetText(upper);
      f.Texty->SetText(lower);
      f.TxtBairitu->SetText("2.5");
      f.Txtketa->SetText("1");
    };
    auto keep = [&](const char* what, std::int16_t kind, double value, const char* text) {
      SunpouKariKettei(f, kind, 0);
      const auto n = used(f, kind);
      ASSERT_FALSE(n.empty()) << what;
      made.push_back({what, kind, n.back(), value, text, f.SunpouHyou(kind, n.back())});
    };
    auto linear = [&](const char* what, std::int16_t kind, double x0, double y0, double x1,
                      double y1, double cx, double cy, double value, const char* text) {
      f.SunpouShurui = kind;
      BatuTenClear(f);
      BatuTenStock(f, x0, y0);
      BatuTenStock(f, x1, y1);
      HeikouSunpouSet(f, cx, cy);
      BatuTenClear(f);
      keep(what, kind, value, text);
    };
    auto line = [&](double x1, double y1, double x2, double y2) {
      SenStockPub(f, x1, y1, x2, y2, 7, 0);
      return f.StockNo;
    };
    auto arc = [&](double cx, double cy, double r, double s, double e) {
      f.PenCX = cx, f.PenCY = cy, f.PenR = r, f.PenKaishiKaku = s, f.PenShuuryouKaku = e;
      EnStock(f);
      return f.StockNo;
    };
    auto at = [](double cx, double cy, double r, double deg) {
      return std::pair{cx + r * std::cos(rad(deg)), cy + r * std::sin(rad(deg))};
    };

    boxes("2-,A", "0.1", "-0.2");
    linear("horizontal, above", 1, 0, 0, 100, 0, 50, 20, 100, "2-100.0A\\S+0.1^-0.2;");
    boxes();
    linear("horizontal, below", 1, 0, 0, 100, 0, 50, -20, 100, "100.0");
    linear("vertical, to the right", 2, 200, 0, 200, 80, 220, 40, 80, "80.0");
    linear("vertical, falling, to the left", 2, 260, 80, 275, 0, 240, 40, 80, "80.0");
    linear("aligned", 3, 300, 0, 330, 40, 330, 10, 50, "50.0");
    linear("aligned, falling", 3, 400, 40, 430, 0, 410, 0, 50, "50.0");
    // Widths across two picked lines: upright (B 90), level (B 0) and slanted.
    line(0, -100, 100, -100);
    line(0, -90, 100, -90);
    linear("width across level lines", 8, 30, -100, 30, -90, 120, -95, 10, "10.0");
    line(150, -300, 150, -200);
    line(170, -300, 170, -200);
    linear("width across upright lines", 8, 150, -250, 170, -250, 160, -320, 20, "20.0");
    {
      const double c = std::cos(rad(30)), s = std::sin(rad(30));
      line(300, -300, 300 + 100 * c, -300 + 100 * s);
      line(300 - 12 * s, -300 + 12 * c, 300 - 12 * s + 100 * c, -300 + 12 * c + 100 * s);
      linear("width across slanted lines", 8, 300 + 50 * c, -300 + 50 * s, 300 + 50 * c - 12 * s,
             -300 + 50 * s + 12 * c, 420, -200, 12, "12.0");
    }
    // Arc lengths: placed over the arc, beyond its sweep, and on an arc through 0 degrees.
    {
      const std::int32_t a = arc(500, -1000, 100, 0, 90);
      boxes(",TYP");
      auto [x, y] = at(500, -1000, 120, 45);
      f.SunpouShurui = SunpouShurui::ArcLength;
      EnkoSunpouSet(f, x, y, a);
      keep("arc length", 4, 50 * kPi, "⌒157.1TYP");
      boxes();
      std::tie(x, y) = at(500, -1000, 80, 200);
      EnkoSunpouSet(f, x, y, a);
      keep("arc length placed beyond the sweep", 4, 50 * kPi, "⌒157.1");
      const std::int32_t b = arc(800, -1000, 50, 300, 60);
      std::tie(x, y) = at(800, -1000, 70, 10);
      EnkoSunpouSet(f, x, y, b);
      keep("arc length through 0 degrees", 4, 50 * kPi * 120 / 180, "⌒104.7");
    }
    // Angles between two lines, each pair about its own vertex.
    auto two_lines = [&](const char* what, double vy, double a1, double a2, double p1, double p2,
                         double place, double value, const char* text) {
      const std::int32_t l1 = line(-100 * std::cos(rad(a1)), vy - 100 * std::sin(rad(a1)),
                                   100 * std::cos(rad(a1)), vy + 100 * std::sin(rad(a1)));
      const std::int32_t l2 = line(-100 * std::cos(rad(a2)), vy - 100 * std::sin(rad(a2)),
                                   100 * std::cos(rad(a2)), vy + 100 * std::sin(rad(a2)));
      f.SenhozonX.Redim(1);
      f.SenhozonY.Redim(1);
      std::tie(f.SenhozonX[0], f.SenhozonY[0]) = at(0, vy, 60, p1);
      std::tie(f.SenhozonX[1], f.SenhozonY[1]) = at(0, vy, 30, p2);
      f.EnKouho[0] = 0;
      f.SunpouMigiKrick = 0;
      const auto [x, y] = at(0, vy, 40, place);
      f.SunpouShurui = SunpouShurui::Angle;
      KakudoSunpouSet(f, x, y, l1, l2);
      keep(what, 5, value, text);
    };
    two_lines("angle between lines", 200, 0, 60, 0, 60, 30, 60, "60.0°");
    two_lines("reflex angle between lines", 500, 0, 60, 0, 60, 200, 300, "300.0°");
    two_lines("obtuse angle placed near a ray", 800, 0, 150, 0, 150, 10, 150, "150.0°");
    two_lines("lines picked beyond the vertex", 1100, 0, 60, 180, 60, 120, 120, "120.0°");
    two_lines("reflex angle placed near a ray", 1400, 0, 150, 0, 150, 350, 210, "210.0°");
    // Angles of an arc, placed inside and outside its sweep.
    {
      const std::int32_t a = arc(300, 3000, 40, 30, 100);
      f.EnKouho[0] = a;
      f.SunpouMigiKrick = 0;
      f.SunpouShurui = SunpouShurui::Angle;
      auto [x, y] = at(300, 3000, 60, 60);
      KakudoSunpouSet(f, x, y, 0, 0);
      keep("angle of an arc", 5, 70, "70.0°");
      f.EnKouho[0] = a;
      std::tie(x, y) = at(300, 3000, 60, 250);
      KakudoSunpouSet(f, x, y, 0, 0);
      keep("reflex angle of an arc", 5, 290, "290.0°");
      f.EnKouho[0] = 0;
    }
    // Diameters and radii placed outside and inside.
    {
      const std::int32_t c = arc(300, 2000, 25, 0, 360);
      boxes("4-,", "0.05", "-0.05");
      f.SunpouShurui = SunpouShurui::Diameter;
      ChokkeiSunpouSet(f, 340, 2030, c);
      keep("diameter", 6, 50, "4-φ50.0±0.05");
      boxes();
      ChokkeiSunpouSet(f, 305, 2005, c);
      keep("diameter placed inside", 6, 50, "φ50.0");
      const std::int32_t r = arc(400, 2000, 15, 0, 360);
      f.SunpouShurui = SunpouShurui::Radius;
      f.SunpouMigiKrick = 0;
      HankeiSunpouSet(f, 430, 2020, r);
      keep("radius", 7, 15, "R15.0");
      const std::int32_t q = arc(500, 2000, 20, 0, 90);
      const auto [x, y] = at(500, 2000, 35, 200);
      HankeiSunpouSet(f, x, y, q);
      keep("radius placed off its arc", 7, 20, "R20.0");
      // A value that rounds up to the decimal shown reads the same in the block.
      const std::int32_t p = arc(600, 2000, 19.97, 0, 360);
      HankeiSunpouSet(f, 630, 2020, p);
      keep("radius rounding up", 7, 19.97, "R20.0");
    }
    f.FileMei = file.string();
    DxfFileHozon(f);
  }
  std::stable_sort(made.begin(), made.end(), [](const Made& a, const Made& b) {
    return file_order(a.kind) < file_order(b.kind) ||
           (a.kind == b.kind && a.number < b.number);
  });

  // Our reader: the same dimensions back.
  test::Scenario w;
  Form1& g = *w.f;
  open_dxf(g, file);
  EXPECT_EQ(all_used(g), static_cast<int>(made.size()));
  std::vector<std::size_t> next(9, 0);
  for (const Made& m : made) {
    SCOPED_TRACE(m.what);
    const SunpouRecord& want = m.record;
    EXPECT_NEAR(value_of(want), m.value, 1e-4);  // the figure measured as its closed form
    const auto n = used(g, m.kind);
    ASSERT_GT(n.size(), next[static_cast<std::size_t>(m.kind)]);
    const SunpouRecord& got = g.SunpouHyou(m.kind, n[next[static_cast<std::size_t>(m.kind)]++]);
    EXPECT_NEAR(value_of(got), m.value, 1e-4);
    for (const auto& [a, b, name] :
         {std::tuple{got.P1, want.P1, "P1"}, {got.P2, want.P2, "P2"}, {got.P3, want.P3, "P3"},
          {got.P4, want.P4, "P4"}, {got.P5, want.P5, "P5"}})
      EXPECT_TRUE(near_point(a, b)) << name << " (" << a.X << ", " << a.Y << ") for (" << b.X
                                    << ", " << b.Y << ")";
    EXPECT_LT(turn_between(got.A, want.A), 1e-6);
    EXPECT_LT(turn_between(got.B, want.B), 1e-6);
    EXPECT_NEAR(got.C, want.C, 1e-6);
    EXPECT_EQ(got.Moji, want.Moji);
    EXPECT_DOUBLE_EQ(got.P8.X, want.P8.X);
    EXPECT_DOUBLE_EQ(got.P8.Y, want.P8.Y);
  }

  // ezdxf: the file reads strictly, and each DIMENSION carries the shown text and measures the
  // value of its dimension; its block, which readers that draw the blocks show, holds the same
  // text: the number with its signs and extra texts, and stacked deviations as two texts.
  const auto listing = dir() / "kinds.txt";
  ASSERT_TRUE(test::RunPeer("dimread", file, listing));
  const auto l = test::ReadListing(listing);
  ASSERT_EQ(l.size(), made.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(made[i].what);
    ASSERT_GE(l[i].size(), 5u);
    const std::string shown = ezdxf_shows(made[i].text);
    EXPECT_EQ(test::FromHex(l[i][2]), shown);
    EXPECT_NEAR(test::Num(l[i][3]), made[i].value, 1e-6);
    std::vector<std::string> block;
    for (std::size_t k = 4; k < l[i].size(); ++k) block.push_back(test::FromHex(l[i][k]));
    ASSERT_TRUE(block.size() == 1 || block.size() == 3) << block.size();
    // The number last; the upper and the lower deviation before it.
    std::string joined = block.back();
    if (block.size() == 3) joined += "\\S" + block[0] + "^" + block[1] + ";";
    EXPECT_EQ(joined, shown);
  }
}

}  // namespace
}  // namespace vn::dxf_dimension_rebuild_test
