// The catalogue rows against the Japanese standards they follow, with the values typed here from
// the standards' tables (rolled sections JIS G 3192, butt-welding elbows JIS B 2311, steel pipe
// flanges JIS B 2220, pipe diameters JIS G 3452/3454), and the rows checked against their own
// names and the rules the standards build them by: a long-radius elbow bends on 1.5 times the
// nominal size in inches, a short one on 1 times, a 180 degree return is twice its elbow's
// radius, an H section's area is 2 B t2 + (H - 2 t2) t1 + (4 - pi) r^2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalogue_grids.h"
#include "catalog/flange_table.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::standard_rows_test {
namespace {

constexpr double kInch = 25.4;

class StandardRows : public ::testing::Test {
 protected:
  void TearDown() override { SteelSection = {}; }
  // Every data row of a catalogue window as the texts of its cells.
  template <class W>
  std::vector<std::vector<std::string>> Rows() {
    W w{f};
    Form_Load(w);
    const Grid& g = *w.MSFlexGrid1;
    std::vector<std::vector<std::string>> out;
    for (int r = 1; r < g.Rows(); ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < g.Cols(); ++c) row.push_back(g.TextMatrix(r, c));
      out.push_back(row);
    }
    return out;
  }
  Scenario s{Scenario::CanvasOnly{}};
  Form1& f = *s.f;
};

// "390x300" as its two numbers.
std::pair<double, double> Size(const std::string& name) {
  const auto x = name.find('x');
  return {std::atof(name.c_str()), std::atof(name.c_str() + x + 1)};
}

// A row of section dimensions: the designation, then the thicknesses and radii.
struct Section {
  double a, b;
  std::vector<double> dims;
};

// The rows of a window that carry designation a x b and the standard's first `key` values
// (the thicknesses that tell sections of one size apart).
std::vector<std::vector<double>> Find(const std::vector<std::vector<std::string>>& rows, double a,
                                      double b, const std::vector<double>& dims, std::size_t key) {
  std::vector<std::vector<double>> out;
  for (const auto& row : rows) {
    const auto [ra, rb] = Size(row[0]);
    if (ra != a || rb != b || row.size() < key + 1) continue;
    bool same = true;
    for (std::size_t k = 0; k < key; ++k) same = same && CellNumber(row[k + 1]) == dims[k];
    if (!same) continue;
    std::vector<double> dims;
    for (std::size_t c = 1; c < row.size(); ++c) dims.push_back(CellNumber(row[c]));
    out.push_back(dims);
  }
  return out;
}

void ExpectSections(const std::vector<std::vector<std::string>>& rows,
                    const std::vector<Section>& standard, std::size_t key) {
  for (const Section& s : standard) {
    SCOPED_TRACE(testing::Message() << s.a << "x" << s.b << "x" << s.dims[0]);
    const auto found = Find(rows, s.a, s.b, s.dims, key);
    ASSERT_FALSE(found.empty()) << "the standard's section is not in the table";
    for (const auto& dims : found) {
      ASSERT_GE(dims.size(), s.dims.size());
      for (std::size_t k = 0; k < s.dims.size(); ++k) EXPECT_EQ(dims[k], s.dims[k]) << "column " << k;
    }
  }
}

// JIS G 3192 H sections: H x B, t1, t2, r.
TEST_F(StandardRows, HSectionsAreTheStandardsAndTheirAreasItsAreas) {
  const std::vector<Section> standard = {
      {100, 100, {6, 8, 8}},     {125, 125, {6.5, 9, 8}},   {150, 150, {7, 10, 8}},
      {175, 175, {7.5, 11, 13}}, {200, 200, {8, 12, 13}},   {250, 250, {9, 14, 13}},
      {300, 300, {10, 15, 13}},  {350, 350, {12, 19, 13}},  {400, 400, {13, 21, 22}},
      {414, 405, {18, 28, 22}},  {428, 407, {20, 35, 22}},  {148, 100, {6, 9, 8}},
      {194, 150, {6, 9, 8}},     {244, 175, {7, 11, 13}},   {294, 200, {8, 12, 13}},
      {340, 250, {9, 14, 13}},   {390, 300, {10, 16, 13}},  {440, 300, {11, 18, 13}},
      {488, 300, {11, 18, 13}},  {588, 300, {12, 20, 13}},  {700, 300, {13, 24, 18}},
      {800, 300, {14, 26, 18}},  {890, 299, {15, 23, 18}},  {900, 300, {16, 28, 18}},
      {912, 302, {18, 34, 18}},  {150, 75, {5, 7, 8}},      {175, 90, {5, 8, 8}},
      {200, 100, {5.5, 8, 8}},   {250, 125, {6, 9, 8}},     {300, 150, {6.5, 9, 13}},
      {350, 175, {7, 11, 13}},   {400, 200, {8, 13, 13}},   {450, 200, {9, 14, 13}},
      {500, 200, {10, 16, 13}},  {600, 200, {11, 17, 13}},
  };
  const auto rows = Rows<FormH>();
  EXPECT_EQ(rows.size(), standard.size());
  // Found by the designation alone: there is one row of each size.
  ExpectSections(rows, standard, 0);
  // Sectional areas in cm^2 as the standard lists them.
  const struct {
    double h, b, area;
  } areas[] = {{100, 100, 21.59}, {150, 150, 39.65}, {200, 200, 63.53}, {300, 300, 118.5},
               {350, 350, 171.9}, {390, 300, 133.3}, {400, 400, 218.7}, {588, 300, 187.2}};
  for (const auto& a : areas) {
    SCOPED_TRACE(testing::Message() << a.h << "x" << a.b);
    bool seen = false;
    for (const auto& row : rows) {
      if (Size(row[0]) != std::make_pair(a.h, a.b)) continue;
      seen = true;
      const double t1 = CellNumber(row[1]), t2 = CellNumber(row[2]), r = CellNumber(row[3]);
      const double mm2 = 2 * a.b * t2 + (a.h - 2 * t2) * t1 + (4 - M_PI) * r * r;
      EXPECT_NEAR(mm2 / 100, a.area, a.area < 100 ? 0.006 : 0.06);
    }
    EXPECT_TRUE(seen);
  }
}

// JIS G 3192 channels: A x B, t1, t2, r1, r2. The table holds more rows than the standard's
// present list; each of the standard's is there with its values.
TEST_F(StandardRows, ChannelsOfTheStandardHaveItsValues) {
  const std::vector<Section> standard = {
      {75, 40, {5, 7, 8, 4}},          {100, 50, {5, 7.5, 8, 4}},
      {125, 65, {6, 8, 8, 4}},         {150, 75, {6.5, 10, 10, 5}},
      {150, 75, {9, 12.5, 15, 7.5}},   {180, 75, {7, 10.5, 11, 5.5}},
      {200, 70, {7, 10, 11, 5.5}},     {200, 80, {7.5, 11, 12, 6}},
      {200, 90, {8, 13.5, 14, 7}},     {250, 90, {9, 13, 14, 7}},
      {250, 90, {11, 14.5, 17, 8.5}},  {300, 90, {9, 13, 14, 7}},
      {300, 90, {10, 15.5, 19, 9.5}},  {300, 90, {12, 16, 19, 9.5}},
      {380, 100, {10.5, 16, 18, 9}},   {380, 100, {13, 16.5, 18, 9}},
      {380, 100, {13, 20, 24, 12}},
  };
  ExpectSections(Rows<FormC>(), standard, 2);
}

// JIS G 3192 angles: A x B, t, r1, r2.
TEST_F(StandardRows, AnglesOfTheStandardHaveItsValues) {
  const std::vector<Section> equal = {
      {25, 25, {3, 4, 2}},       {30, 30, {3, 4, 2}},       {40, 40, {3, 4.5, 2}},
      {40, 40, {5, 4.5, 3}},     {45, 45, {4, 6.5, 3}},     {45, 45, {5, 6.5, 3}},
      {50, 50, {4, 6.5, 3}},     {50, 50, {5, 6.5, 3}},     {50, 50, {6, 6.5, 4.5}},
      {60, 60, {4, 6.5, 3}},     {60, 60, {5, 6.5, 3}},     {65, 65, {5, 8.5, 3}},
      {65, 65, {6, 8.5, 4}},     {65, 65, {8, 8.5, 6}},     {70, 70, {6, 8.5, 4}},
      {75, 75, {6, 8.5, 4}},     {75, 75, {9, 8.5, 6}},     {75, 75, {12, 8.5, 6}},
      {80, 80, {6, 8.5, 4}},     {90, 90, {6, 10, 5}},      {90, 90, {7, 10, 5}},
      {90, 90, {10, 10, 7}},     {90, 90, {13, 10, 7}},     {100, 100, {7, 10, 5}},
      {100, 100, {10, 10, 7}},   {100, 100, {13, 10, 7}},   {120, 120, {8, 12, 5}},
      {130, 130, {9, 12, 6}},    {130, 130, {12, 12, 8.5}}, {130, 130, {15, 12, 8.5}},
      {150, 150, {12, 14, 7}},   {150, 150, {15, 14, 10}},  {150, 150, {19, 14, 10}},
      {175, 175, {12, 15, 11}},  {175, 175, {15, 15, 11}},  {200, 200, {15, 17, 12}},
      {200, 200, {20, 17, 12}},  {200, 200, {25, 17, 12}},  {250, 250, {25, 24, 12}},
      {250, 250, {35, 24, 18}},
  };
  const auto rows = Rows<FormAngl>();
  EXPECT_EQ(rows.size(), equal.size());
  ExpectSections(rows, equal, 1);
  const std::vector<Section> unequal = {
      {90, 75, {9, 8.5, 6}},      {100, 75, {7, 10, 5}},      {100, 75, {10, 10, 7}},
      {125, 75, {7, 10, 5}},      {125, 75, {10, 10, 7}},     {125, 75, {13, 10, 7}},
      {125, 90, {10, 10, 7}},     {125, 90, {13, 10, 7}},     {150, 90, {9, 12, 6}},
      {150, 90, {12, 12, 8.5}},   {150, 100, {9, 12, 6}},     {150, 100, {12, 12, 8.5}},
      {150, 100, {15, 12, 8.5}},
  };
  ExpectSections(Rows<FormAngl2>(), unequal, 1);
}

// Outside diameters of steel pipe by nominal size (A), JIS G 3452 / G 3454 and, from 550A, the
// inch sizes times 25.4.
const std::map<int, double>& PipeDiameters() {
  static const std::map<int, double> od = {
      {6, 10.5},     {8, 13.8},     {10, 17.3},    {15, 21.7},    {20, 27.2},    {25, 34.0},
      {32, 42.7},    {40, 48.6},    {50, 60.5},    {65, 76.3},    {80, 89.1},    {90, 101.6},
      {100, 114.3},  {125, 139.8},  {150, 165.2},  {175, 190.7},  {200, 216.3},  {225, 241.8},
      {250, 267.4},  {300, 318.5},  {350, 355.6},  {400, 406.4},  {450, 457.2},  {500, 508.0},
      {550, 558.8},  {600, 609.6},  {650, 660.4},  {700, 711.2},  {750, 762.0},  {800, 812.8},
      {850, 863.6},  {900, 914.4},  {1000, 1016.0}, {1100, 1117.6}, {1200, 1219.2},
      {1350, 1371.6}, {1500, 1524.0}};
  return od;
}

// Nominal sizes in inches (the B designation) by A.
const std::map<int, double>& Inches() {
  static const std::map<int, double> b = {
      {15, 0.5},  {20, 0.75}, {25, 1},    {32, 1.25}, {40, 1.5},  {50, 2},    {65, 2.5},
      {80, 3},    {90, 3.5},  {100, 4},   {125, 5},   {150, 6},   {200, 8},   {250, 10},
      {300, 12},  {350, 14},  {400, 16},  {450, 18},  {500, 20},  {550, 22},  {600, 24},
      {650, 26},  {700, 28},  {750, 30},  {800, 32},  {850, 34},  {900, 36},  {950, 38},
      {1000, 40}, {1050, 42}, {1100, 44}, {1150, 46}, {1200, 48}};
  return b;
}

// "1+1/4" and the like as inches.
double InchesOf(const std::string& b) {
  double whole = 0;
  std::string frac = b;
  const auto plus = b.find('+');
  if (plus != std::string::npos) {
    whole = std::atof(b.c_str());
    frac = b.substr(plus + 1);
  }
  const auto slash = frac.find('/');
  if (slash == std::string::npos) return whole + std::atof(frac.c_str());
  return whole + std::atof(frac.c_str()) / std::atof(frac.c_str() + slash + 1);
}

// The elbow window: each row's name against its diameter, and the bends against JIS B 2311:
// 90 degree long radius 1.5 B (38.1 for 15A and 20A), short 1 B, 45 degree long 1.5 B tan 22.5,
// the returns twice the radius, all to 0.1 as the standard writes them.
TEST_F(StandardRows, ElbowRowsBendOnTheStandardsRadiiAndReturnOnTwice) {
  const auto rows = Rows<FormElbo>();
  ASSERT_EQ(rows.size(), 27u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    const int a = std::atoi(row[0].c_str());
    ASSERT_TRUE(Inches().count(a));
    const double B = Inches().at(a);
    const auto open = row[0].find('('), close = row[0].find(')');
    ASSERT_NE(open, std::string::npos);
    EXPECT_DOUBLE_EQ(InchesOf(row[0].substr(open + 1, close - open - 1)), B) << "the name";
    EXPECT_NEAR(CellNumber(row[1]), PipeDiameters().at(a), 1e-4);
    const double long_r = a <= 20 ? 1.5 * kInch : 1.5 * B * kInch;
    const double l90 = CellNumber(row[3]);
    EXPECT_NEAR(l90, long_r, 0.051);
    // The 45 degree elbow's centre to end from the 90 degree one's radius as written, to the
    // 0.1 it is written to and the four places of tan 22.5 (0.4142) it is worked with.
    EXPECT_NEAR(CellNumber(row[2]), l90 * std::tan(M_PI / 8), 0.06);
    if (!row[4].empty()) {
      EXPECT_NEAR(CellNumber(row[4]), B * kInch, 0.051);
    }
    if (row.size() > 5 && CellNumber(row[5]) != 0) {
      EXPECT_NEAR(CellNumber(row[5]), 2 * long_r, 0.051) << "the long return";
      EXPECT_NEAR(CellNumber(row[5]), 2 * l90, 0.1001) << "twice the elbow's own radius";
    }
    if (row.size() > 6 && CellNumber(row[6]) != 0) {
      EXPECT_NEAR(CellNumber(row[6]), 2 * B * kInch, 0.051) << "the short return";
      EXPECT_NEAR(CellNumber(row[6]), 2 * CellNumber(row[4]), 0.1001) << "twice the elbow's";
    }
  }
}

// The piping palette's butt-welding elbows by size: the long radius 1.5 B, the short 1 B.
TEST_F(StandardRows, ThePalettesWeldedElbowsBendOnTheStandardsRadii) {
  FormHaikan& w = HaikanPalette(f);
  for (int m = 3; m < w.ComboPipe1->ListCount(); ++m) {
    const std::string size = w.ComboPipe1->List(m);
    SCOPED_TRACE(size);
    const int a = std::atoi(size.c_str());
    ASSERT_TRUE(Inches().count(a));
    const double B = Inches().at(a);
    w.ComboPipe1->SetListIndex(m);
    w.ComboElbo->SetListIndex(1);  // long radius 90
    EXPECT_NEAR(SteelSection.ZaiR, a <= 20 ? 1.5 * kInch : 1.5 * B * kInch, 0.051) << "long";
    // Short radius from 25A to 1000A; the table's larger sizes are left as they are.
    if (a >= 25 && a <= 1000) {
      w.ComboElbo->SetListIndex(4);
      EXPECT_NEAR(SteelSection.ZaiR, B * kInch, 0.051) << "short";
    }
  }
  HaikanPaletteClose(f);
}

// JIS B 2220 10K flanges: outside diameter, thickness, bolt circle, holes, hole diameter; and
// the table's pipe diameters are the pipes'.
TEST_F(StandardRows, TenKFlangesAreTheStandardsAndFitTheirPipes) {
  const struct {
    const char* size;
    double d, t, c, n, h;
  } standard[] = {
      {"10", 90, 12, 65, 4, 15},    {"15", 95, 12, 70, 4, 15},    {"20", 100, 14, 75, 4, 15},
      {"25", 125, 14, 90, 4, 19},   {"32", 135, 16, 100, 4, 19},  {"40", 140, 16, 105, 4, 19},
      {"50", 155, 16, 120, 4, 19},  {"65", 175, 18, 140, 4, 19},  {"80", 185, 18, 150, 8, 19},
      {"90", 195, 18, 160, 8, 19},  {"100", 210, 18, 175, 8, 19}, {"125", 250, 20, 210, 8, 23},
      {"150", 280, 22, 240, 8, 23}, {"175", 305, 22, 265, 12, 23}, {"200", 330, 22, 290, 12, 23},
      {"225", 350, 22, 310, 12, 23}, {"250", 400, 24, 355, 12, 25}, {"300", 445, 24, 400, 16, 25},
      {"350", 490, 26, 445, 16, 25}, {"400", 560, 28, 510, 16, 27}, {"450", 620, 30, 565, 20, 27},
      {"500", 675, 30, 620, 20, 27}, {"550", 745, 32, 680, 20, 33}, {"600", 795, 32, 730, 24, 33},
  };
  const int k10 = FlangeClassColumn(10);
  for (const auto& s : standard) {
    SCOPED_TRACE(s.size);
    const FlangeSize* row = nullptr;
    for (int a = 0; a < kFlangeSizes; ++a)
      if (std::string(FlangeSizeRow(a).size) == s.size) row = &FlangeSizeRow(a);
    ASSERT_NE(row, nullptr);
    const std::vector<std::string> cells = split_cells(row->dims[static_cast<std::size_t>(k10)]);
    ASSERT_EQ(cells.size(), 5u);
    const double want[5] = {s.d, s.t, s.c, s.n, s.h};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(std::atof(cells[static_cast<std::size_t>(i)].c_str()), want[i]) << i;
  }
  for (int a = 0; a < kFlangeSizes; ++a) {
    const FlangeSize& row = FlangeSizeRow(a);
    SCOPED_TRACE(row.size);
    const int nominal = std::atoi(row.size);
    ASSERT_TRUE(PipeDiameters().count(nominal));
    EXPECT_NEAR(std::atof(row.pipe), PipeDiameters().at(nominal), 1e-9);
  }
}

// The pipe window's diameters.
TEST_F(StandardRows, PipeRowsHaveTheStandardsDiameters) {
  for (const auto& row : Rows<FormPipe>()) {
    SCOPED_TRACE(row[0]);
    const int a = std::atoi(row[0].c_str());
    ASSERT_TRUE(PipeDiameters().count(a));
    EXPECT_NEAR(CellNumber(row[1]), PipeDiameters().at(a), 1e-4);
  }
}

}  // namespace
}  // namespace vn::test::standard_rows_test
