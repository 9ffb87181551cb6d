// The DXF writer and reader against ezdxf, and against each other.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "state/form1.h"
#include "model/tables.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "support/temp_home.h"

namespace vn::dxf_exchange_test {
namespace {

using test::FromHex;
using test::Num;

struct FixtureText {
  double x, y, angle, height;
  std::string text;
  std::int32_t colour;
};

const std::vector<FixtureText> kTexts = {
    {10, 20, 0, 5, "日本語の文字", 0xFFFFFF},
    {-30.5, 40.25, 90, 3.5, "寸法φ50 ①～Ｒ２", 0xFF},
    {0, 0, 30, 2, "ABC abc", 0xFF00},
    {100, -100, 0, 10, "板厚 t=3.2 ﾊﾝｶｸ", 0x123456},
    {5, 5, 0, 1, "한글 outside the code page", 0xFFFFFF},
};

void add_line(Form1& f, double x1, double y1, double x2, double y2, std::int32_t c, int type) {
  f.PenX1 = x1;
  f.PenY1 = y1;
  f.PenX2 = x2;
  f.PenY2 = y2;
  f.PenIro = c;
  f.Senshu = static_cast<std::uint8_t>(type);
  DxfSenStock(f);
}

void add_arc(Form1& f, double cx, double cy, double r, double a1, double a2, std::int32_t c,
             int type) {
  f.PenCX = cx;
  f.PenCY = cy;
  f.PenR = r;
  f.PenKaishiKaku = a1;
  f.PenShuuryouKaku = a2;
  f.PenIro = c;
  f.Senshu = static_cast<std::uint8_t>(type);
  if (a1 == 0 && a2 == 360) DxfCircleStock(f);
  else DxfEnStock(f);
}

void add_point(Form1& f, double x, double y, std::int32_t c) {
  f.PenCX = x;
  f.PenCY = y;
  f.PenIro = c;
  DxfTenStock(f);
}

void add_text(Form1& f, const FixtureText& t) {
  f.JMojiKazu += 1;
  redim_texts(f, f.JMojiKazu);
  f.MojiKazu = f.JMojiKazu;
  JMojiRecord& r = f.JMojiTable[f.JMojiKazu];
  r.X = t.x;
  r.Y = t.y;
  r.Kakudo = t.angle;
  r.Takasa = t.height;
  r.HabaHi = 1;
  r.Text = t.text;
  r.Joutai = 1;
  r.Font = "ＭＳ ゴシック";
  r.Iro = t.colour;
}

// Lines of every line type, arcs, circles, points and Japanese texts.
void fill_fixture(Form1& f) {
  const std::int32_t colours[] = {0xFFFFFF, 0xFF,     0xFFFF,   0xFF00,
                                  0xFFFF00, 0xFF0000, 0xFF00FF, 0xFF8855};
  for (int t = 0; t <= 4; ++t)
    add_line(f, 0, t * 10.0, 100 + t * 0.125, t * 10.0 + 5, colours[t], t);
  add_line(f, 3, 1, 3, 7, colours[5], 0);                      // vertical
  add_line(f, -12.5, 1e-5, 1234567.5, -0.001, colours[7], 2);  // a tiny and a large value
  add_arc(f, 50, 50, 25, 0, 360, colours[3], 0);
  add_arc(f, -20, 10, 7.5, 30, 200, colours[1], 3);
  add_arc(f, 0, 0, 100, 300, 60, colours[6], 4);  // through 0 degrees
  add_point(f, 10, 20, 0xFFFFFF);
  add_point(f, -5.5, 0.25, 0xFF);
  for (const FixtureText& t : kTexts) add_text(f, t);
  f.MojiTakasa = 3;
  f.SunpouBairitu = 5;
}

class DxfExchange : public ::testing::Test {
 protected:
  test::TempHome home;
  std::filesystem::path dir() const { return home.path(); }
};

TEST_F(DxfExchange, EzdxfReadsAndAuditsOurFileWithoutErrorOrFix) {
  auto f = test::NewForm();
  fill_fixture(*f);
  f->FileMei = (dir() / "fixture.dxf").string();
  DxfFileHozon(*f);
  ASSERT_TRUE(test::RunPeer("check", f->FileMei, dir() / "check.txt"));
  auto l = test::ReadListing(dir() / "check.txt");
  ASSERT_FALSE(l.empty());
  ASSERT_EQ(l[0][0], "errors") << (l[0].size() > 1 ? FromHex(l[0][1]) : "");
  std::string problems;
  for (auto& row : l)
    if (row[0] == "error" || row[0] == "fix") problems += FromHex(row[1]) + "\n";
  EXPECT_EQ(l[0][1], "0") << problems;
  EXPECT_EQ(l[0][3], "0") << problems;
  std::size_t i = 1;
  while (i < l.size() && (l[i][0] == "error" || l[i][0] == "fix")) ++i;
  ASSERT_LT(i, l.size());
  EXPECT_EQ(l[i][0], "codepage");
  EXPECT_EQ(l[i][1], "ANSI_932");
  ++i;

  // Lines in table order, with their line types and colour numbers.
  const char* types[] = {"CONTINUOUS", "HIDDEN", "DASHED", "CENTER", "PHANTOM"};
  for (std::int32_t n = 1; n <= f->SenSaigo; ++n, ++i) {
    ASSERT_LT(i, l.size());
    const auto& r = l[i];
    ASSERT_EQ(r[0], "LINE");
    EXPECT_DOUBLE_EQ(Num(r[1]), f->SenX1[n]);
    EXPECT_DOUBLE_EQ(Num(r[2]), f->SenY1[n]);
    EXPECT_DOUBLE_EQ(Num(r[3]), f->SenX2[n]);
    EXPECT_DOUBLE_EQ(Num(r[4]), f->SenY2[n]);
    EXPECT_EQ(r[5], types[f->SenSenshu[n]]);
  }
  // Points.
  for (std::int32_t n = 1; n <= f->TenSaigo; ++n, ++i) {
    ASSERT_LT(i, l.size());
    ASSERT_EQ(l[i][0], "POINT");
    EXPECT_DOUBLE_EQ(Num(l[i][1]), f->TenX[n]);
    EXPECT_DOUBLE_EQ(Num(l[i][2]), f->TenY[n]);
  }
  // Circles and arcs.
  for (std::int32_t n = 1; n <= f->EnSaigo; ++n, ++i) {
    ASSERT_LT(i, l.size());
    const auto& r = l[i];
    const bool full = f->EnKaishiKaku[n] == 0 && f->EnShuuryouKaku[n] == 360;
    ASSERT_EQ(r[0], full ? "CIRCLE" : "ARC");
    EXPECT_DOUBLE_EQ(Num(r[1]), f->EnCX[n]);
    EXPECT_DOUBLE_EQ(Num(r[2]), f->EnCY[n]);
    EXPECT_DOUBLE_EQ(Num(r[3]), f->EnR[n]);
    if (!full) {
      EXPECT_DOUBLE_EQ(Num(r[4]), f->EnKaishiKaku[n]);
      EXPECT_DOUBLE_EQ(Num(r[5]), f->EnShuuryouKaku[n]);
    }
  }
  // Texts: the Japanese intact, the insertion point on the base line.
  for (const FixtureText& t : kTexts) {
    ASSERT_LT(i, l.size());
    const auto& r = l[i++];
    ASSERT_EQ(r[0], "TEXT");
    const double a = t.angle * 3.14159265358979 / 180;
    EXPECT_NEAR(Num(r[1]), t.x + t.height * std::sin(a), 1e-9);
    EXPECT_NEAR(Num(r[2]), t.y - t.height * std::cos(a), 1e-9);
    EXPECT_DOUBLE_EQ(Num(r[3]), t.height);
    EXPECT_DOUBLE_EQ(Num(r[4]), t.angle);
    // A character CP932 lacks goes as its \U+ escape, which ezdxf leaves in release-12 texts
    // (this program's reader turns it back into the character); the diameter sign goes as
    // %%c, which ezdxf shows as Ø.
    std::string want =
        t.text.rfind("한글", 0) == 0 ? "\\U+D55C\\U+AE00 outside the code page" : t.text;
    if (const auto at = want.find("φ"); at != std::string::npos) want.replace(at, 2, "Ø");
    EXPECT_EQ(FromHex(r[5]), want);
  }
  EXPECT_EQ(i, l.size());
}

TEST_F(DxfExchange, OpeningOurOwnFileGivesBackTheDrawing) {
  auto f = test::NewForm();
  fill_fixture(*f);
  f->FileMei = (dir() / "round.dxf").string();
  DxfFileHozon(*f);

  auto g = test::NewForm();
  g->OpenFileMei = f->FileMei;
  ASSERT_TRUE(DxfYomikomi(*g));
  EXPECT_EQ(g->DxfYomikomiHoukoku, "");
  ASSERT_EQ(g->SenSaigo, f->SenSaigo);
  for (std::int32_t n = 1; n <= f->SenSaigo; ++n) {
    EXPECT_EQ(g->SenJoutai[n], kJoutaiPlain);
    EXPECT_EQ(g->SenX1[n], f->SenX1[n]) << n;
    EXPECT_EQ(g->SenY1[n], f->SenY1[n]) << n;
    EXPECT_EQ(g->SenX2[n], f->SenX2[n]) << n;
    EXPECT_EQ(g->SenY2[n], f->SenY2[n]) << n;
    EXPECT_EQ(g->SenKakudoArr[n], f->SenKakudoArr[n]) << n;
    EXPECT_EQ(g->SenIro[n], f->SenIro[n]) << n;
    EXPECT_EQ(g->SenSenshu[n], f->SenSenshu[n]) << n;
  }
  ASSERT_EQ(g->EnSaigo, f->EnSaigo);
  for (std::int32_t n = 1; n <= f->EnSaigo; ++n) {
    EXPECT_EQ(g->EnCX[n], f->EnCX[n]);
    EXPECT_EQ(g->EnCY[n], f->EnCY[n]);
    EXPECT_EQ(g->EnR[n], f->EnR[n]);
    EXPECT_EQ(g->EnKaishiKaku[n], f->EnKaishiKaku[n]);
    EXPECT_EQ(g->EnShuuryouKaku[n], f->EnShuuryouKaku[n]);
    EXPECT_EQ(g->EnIro[n], f->EnIro[n]) << n;
    EXPECT_EQ(g->EnSenshu[n], f->EnSenshu[n]) << n;
  }
  ASSERT_EQ(g->TenSaigo, f->TenSaigo);
  for (std::int32_t n = 1; n <= f->TenSaigo; ++n) {
    EXPECT_EQ(g->TenX[n], f->TenX[n]);
    EXPECT_EQ(g->TenY[n], f->TenY[n]);
    EXPECT_EQ(g->TenIro[n], f->TenIro[n]);
  }
  ASSERT_EQ(g->MojiKazu, f->MojiKazu);
  for (std::int32_t n = 1; n <= f->MojiKazu; ++n) {
    const JMojiRecord &a = f->JMojiTable[n], &b = g->JMojiTable[n];
    EXPECT_NEAR(b.X, a.X, 1e-9);
    EXPECT_NEAR(b.Y, a.Y, 1e-9);
    EXPECT_EQ(b.Kakudo, a.Kakudo);
    EXPECT_EQ(b.Takasa, a.Takasa);
    EXPECT_EQ(b.HabaHi, a.HabaHi);
    EXPECT_EQ(b.Text, a.Text);
    EXPECT_EQ(b.Joutai, 1);
    EXPECT_EQ(b.Font, "ＭＳ ゴシック");
  }
  // Colours a text keeps: white, red, green; one outside the colour table comes back cyan.
  EXPECT_EQ(g->JMojiTable[1].Iro, 0xFFFFFF);
  EXPECT_EQ(g->JMojiTable[2].Iro, 0xFF);
  EXPECT_EQ(g->JMojiTable[3].Iro, 0xFF00);
  EXPECT_EQ(g->JMojiTable[4].Iro, 0xFFFF00);
  EXPECT_EQ(g->JMojiTable[5].Text, "한글 outside the code page");
}

TEST_F(DxfExchange, FilesEzdxfWritesInRelease12AreReadAsItReportsThem) {
  const auto file = dir() / "r12.dxf", listing = dir() / "r12.txt";
  ASSERT_TRUE(test::RunPeer("write12", file, listing));
  auto f = test::NewForm();
  f->OpenFileMei = file.string();
  DxfYomikomi(*f);
  EXPECT_EQ(f->DxfYomikomiHoukoku, "");
  auto l = test::ReadListing(listing);
  std::int32_t line = 0, circle = 0, point = 0, text = 0;
  for (const auto& r : l) {
    if (r[0] == "LINE") {
      ++line;
      ASSERT_LE(line, f->SenSaigo);
      // Stored with the smaller x first (the upper end first when vertical).
      double x1 = Num(r[1]), y1 = Num(r[2]), x2 = Num(r[3]), y2 = Num(r[4]);
      if (x2 < x1 || (x1 == x2 && y2 > y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
      }
      EXPECT_EQ(f->SenX1[line], x1);
      EXPECT_EQ(f->SenY1[line], y1);
      EXPECT_EQ(f->SenX2[line], x2);
      EXPECT_EQ(f->SenY2[line], y2);
      EXPECT_EQ(f->SenSenshu[line], r[5] == "DASHED" ? 2 : 0);
      EXPECT_EQ(f->SenIro[line], r[6] == "1" ? 0xFF : 0xFFFFFF);  // by layer: layer 0 is white
    } else if (r[0] == "CIRCLE" || r[0] == "ARC") {
      ++circle;
      ASSERT_LE(circle, f->EnSaigo);
      EXPECT_EQ(f->EnCX[circle], Num(r[1]));
      EXPECT_EQ(f->EnCY[circle], Num(r[2]));
      EXPECT_EQ(f->EnR[circle], Num(r[3]));
      if (r[0] == "ARC") {
        EXPECT_EQ(f->EnKaishiKaku[circle], Num(r[4]));
        EXPECT_EQ(f->EnShuuryouKaku[circle], Num(r[5]));
      } else {
        EXPECT_EQ(f->EnKaishiKaku[circle], 0);
        EXPECT_EQ(f->EnShuuryouKaku[circle], 360);
        EXPECT_EQ(f->EnIro[circle], 0xFF00);  // colour 3
      }
    } else if (r[0] == "POINT") {
      ++point;
      ASSERT_LE(point, f->TenSaigo);
      EXPECT_EQ(f->TenX[point], Num(r[1]));
      EXPECT_EQ(f->TenY[point], Num(r[2]));
    } else if (r[0] == "TEXT") {
      ++text;
      ASSERT_LE(text, f->MojiKazu);
      const JMojiRecord& m = f->JMojiTable[text];
      EXPECT_EQ(m.X, Num(r[1]));
      EXPECT_EQ(m.Y, Num(r[2]) + Num(r[3]));  // the top of the text
      EXPECT_EQ(m.Takasa, Num(r[3]));
      EXPECT_EQ(m.Text, FromHex(r[5]));
    } else if (r[0] == "POLYLINE") {
      // A closed polyline of n vertices: n lines after the LINEs above.
      const int n = std::stoi(r[2]);
      ASSERT_EQ(r[1], "closed");
      for (int k = 0; k < n; ++k) {
        ++line;
        ASSERT_LE(line, f->SenSaigo);
        EXPECT_EQ(f->SenIro[line], 0x55AAFF);
        double ax = Num(r[3 + 2 * k]), ay = Num(r[4 + 2 * k]);
        double bx = Num(r[3 + 2 * ((k + 1) % n)]), by = Num(r[4 + 2 * ((k + 1) % n)]);
        const bool a_first = ax < bx || (ax == bx && ay > by);
        EXPECT_EQ(f->SenX1[line], a_first ? ax : bx);
        EXPECT_EQ(f->SenY1[line], a_first ? ay : by);
      }
    }
  }
  EXPECT_EQ(line, f->SenSaigo);
  EXPECT_EQ(circle, f->EnSaigo);
  EXPECT_EQ(point, f->TenSaigo);
  EXPECT_EQ(text, f->MojiKazu);
  EXPECT_GT(line, 0);
  EXPECT_GT(circle, 1);
}

TEST_F(DxfExchange, FilesEzdxfWritesInRelease2000AreRead) {
  const auto file = dir() / "r2000.dxf", listing = dir() / "r2000.txt";
  ASSERT_TRUE(test::RunPeer("write2000", file, listing));
  auto f = test::NewForm();
  f->OpenFileMei = file.string();
  DxfYomikomi(*f);
  EXPECT_EQ(f->DxfYomikomiHoukoku, "");
  auto l = test::ReadListing(listing);
  ASSERT_GE(l.size(), 6u);
  // LINE (1,2)-(3,4).
  ASSERT_EQ(l[0][0], "LINE");
  EXPECT_EQ(f->SenX1[1], Num(l[0][1]));
  EXPECT_EQ(f->SenY2[1], Num(l[0][4]));
  // LWPOLYLINE: closed, four vertices, a bulge of 1 on the second: three lines and a half
  // circle from (20, 0) to (20, 10) about (20, 5).
  ASSERT_EQ(l[1][0], "LWPOLYLINE");
  ASSERT_EQ(l[1][1], "closed");
  // The SPLINE after them comes in as 40 arcs and lines through its samples.
  EXPECT_EQ(f->SenSaigo + f->EnSaigo, 1 + 3 + 1 + 40 + 1);
  for (int n = 2; n <= 4; ++n) EXPECT_EQ(f->SenIro[n], 0x55AAFF);
  ASSERT_GE(f->EnSaigo, 1);
  EXPECT_NEAR(f->EnCX[1], 20, 1e-9);
  EXPECT_NEAR(f->EnCY[1], 5, 1e-9);
  EXPECT_NEAR(f->EnR[1], 5, 1e-9);
  EXPECT_NEAR(f->EnSX[1], 20, 1e-9);
  EXPECT_NEAR(f->EnSY[1], 0, 1e-9);
  EXPECT_NEAR(f->EnEX[1], 20, 1e-9);
  EXPECT_NEAR(f->EnEY[1], 10, 1e-9);
  // MTEXT "first\Psecond" at (100, 100), height 10: one line a height lower each.
  ASSERT_EQ(l[2][0], "MTEXT");
  ASSERT_GE(f->MojiKazu, 2);
  EXPECT_EQ(f->JMojiTable[1].Text, "first");
  EXPECT_EQ(f->JMojiTable[1].X, 100);
  EXPECT_EQ(f->JMojiTable[1].Y, 90);
  EXPECT_EQ(f->JMojiTable[2].Text, "second");
  EXPECT_EQ(f->JMojiTable[2].Y, 80);
  // CIRCLE (5, 5) r 2 after the polyline's arc.
  ASSERT_EQ(l[4][0], "CIRCLE");
  ASSERT_GE(f->EnSaigo, 2);
  EXPECT_EQ(f->EnCX[f->EnSaigo], 5);
  EXPECT_EQ(f->EnR[f->EnSaigo], 2);
  // TEXT at (1, 1) height 3; the Japanese one comes in \U+ escapes of a 1252 file.
  ASSERT_EQ(f->MojiKazu, 4);
  EXPECT_EQ(f->JMojiTable[3].Text, "R2000");
  EXPECT_EQ(f->JMojiTable[3].Y, 4);
  EXPECT_EQ(f->JMojiTable[4].Text, "日本語の文字");
}

TEST_F(DxfExchange, FilesOfRelease2007AreReadAsUtf8) {
  const auto file = dir() / "r2007.dxf", listing = dir() / "r2007.txt";
  ASSERT_TRUE(test::RunPeer("write2007", file, listing));
  auto f = test::NewForm();
  f->OpenFileMei = file.string();
  DxfYomikomi(*f);
  EXPECT_EQ(f->DxfYomikomiHoukoku, "");
  ASSERT_EQ(f->MojiKazu, 1);
  EXPECT_EQ(f->JMojiTable[1].Text, "寸法φ50 ①");
  EXPECT_EQ(f->JMojiTable[1].X, 3);
  EXPECT_EQ(f->JMojiTable[1].Y, 9);
  EXPECT_EQ(f->SenSaigo, 1);
}

}  // namespace
}  // namespace vn::dxf_exchange_test

namespace vn::dxf_exchange_test {
namespace {

SunpouRecord& dim(Form1& f, int kind, int n, const char* chi, const char* moji) {
  SunpouRecord& d = f.SunpouHyou(kind, n);
  d.Joutai = 1;
  std::string c = chi;
  c.resize(20, ' ');
  d.ChiMoji = c;
  d.Moji = moji;
  d.Bairitu = 2.5;
  return d;
}

// A drawing with dimensions of the kinds the writer groups: horizontal (two), vertical, radius,
// an angle between two lines and an arc length.
void fill_dimensions(Form1& f) {
  add_line(f, 0, 0, 100, 0, 0xFFFFFF, 0);
  add_line(f, 0, 0, 0, 50, 0xFFFFFF, 0);
  add_arc(f, 200, 0, 30, 0, 360, 0xFFFFFF, 0);
  add_arc(f, 300, 0, 40, 0, 90, 0xFFFFFF, 0);
  SunpouRecord* d = &dim(f, 1, 1, "100", "");
  d->P3 = {0, 0}, d->P4 = {100, 0}, d->P5 = {0, -10}, d->P1 = {100, -10}, d->P2 = {50, -8};
  d = &dim(f, 1, 5, "50.25", "2-,A");
  d->P3 = {0, 0}, d->P4 = {50.25, 0}, d->P5 = {0, -20}, d->P1 = {50.25, -20}, d->P2 = {25, -18};
  d->P8 = {0.1, -0.2};
  d = &dim(f, 2, 1, "50", "");
  d->P3 = {0, 0}, d->P4 = {0, 50}, d->P5 = {-10, 0}, d->P1 = {-10, 50}, d->P2 = {-12, 25};
  d = &dim(f, 7, 1, "30", "");
  d->P1 = {200, 0}, d->P5 = {230, 0}, d->P2 = {215, 2}, d->B = 0;
  d = &dim(f, 5, 1, "90", "");
  d->P3 = {50, 0}, d->P4 = {0, 25}, d->P2 = {0, 0}, d->C = 20, d->A = 45, d->B = 45;
  d->P1 = {20, 0}, d->P5 = {0, 20};
  d = &dim(f, 4, 1, "62.83", "");
  d->P3 = {300 + 40 * std::cos(0.5), 40 * std::sin(0.5)}, d->P2 = {300, 0}, d->C = 45;
  d->A = 45, d->P1 = {345, 0}, d->P5 = {300, 45};
}

TEST_F(DxfExchange, DimensionsPassTheEzdxfAuditAndComeBackAsRecords) {
  auto f = test::NewForm();
  fill_dimensions(*f);
  f->SunpouBairitu = 5;
  f->FileMei = (dir() / "dims.dxf").string();
  DxfFileHozon(*f);
  ASSERT_TRUE(test::RunPeer("check", f->FileMei, dir() / "dims.txt"));
  auto l = test::ReadListing(dir() / "dims.txt");
  ASSERT_FALSE(l.empty());
  ASSERT_EQ(l[0][0], "errors");
  std::string problems;
  std::vector<std::string> geometries;
  for (auto& row : l) {
    if (row[0] == "error" || row[0] == "fix") problems += FromHex(row[1]) + "\n";
    if (row[0] == "DIMENSION") geometries.push_back(row[1]);
  }
  EXPECT_EQ(l[0][1], "0") << problems;
  EXPECT_EQ(l[0][3], "0") << problems;
  // Walk order 1, 2, 3, 8, 4, 5, 6, 7: the blocks are numbered across the kinds.
  EXPECT_EQ(geometries, (std::vector<std::string>{"*D1", "*D2", "*D3", "*D4", "*D5", "*D6"}));

  auto g = test::NewForm();
  g->OpenFileMei = f->FileMei;
  DxfYomikomi(*g);
  ASSERT_EQ(g->DxfSunpouKazu, 6);
  const auto& t = g->DxfSunpouTable;
  EXPECT_EQ(t[1].type, 32);
  EXPECT_EQ(t[1].block, "*D1");
  EXPECT_EQ(t[1].p13x, 0);
  EXPECT_EQ(t[1].p14x, 100);
  EXPECT_EQ(t[1].text, "100.0");
  EXPECT_EQ(t[2].text, "50.25");
  EXPECT_EQ(t[3].type, 32);
  EXPECT_EQ(t[3].angle, 90);
  // The arc length as the angle between the radii to its ends, both from the centre; its
  // extended data names the kind and the point on the arc.
  EXPECT_EQ(t[4].type, 2);
  EXPECT_EQ(t[4].p13x, 300);
  EXPECT_EQ(t[4].p15x, 300);
  EXPECT_EQ(t[4].packed_kind, 4);
  EXPECT_NEAR(t[4].on_arc_x, 300 + 40 * std::cos(0.5), 1e-9);
  EXPECT_NEAR(t[4].on_arc_y, 40 * std::sin(0.5), 1e-9);
  EXPECT_EQ(t[5].type, 2);  // angle between two lines
  EXPECT_NEAR(t[5].p16x, 20 * std::cos(45 * 3.14159265358979 / 180), 1e-9);  // 12 digits
  EXPECT_EQ(t[6].type, 132);
  EXPECT_EQ(t[6].p15x, 230);
}

TEST_F(DxfExchange, AnArcDimensionWhoseArcIsGoneLeavesItsBlockUnreferenced) {
  auto f = test::NewForm();
  fill_dimensions(*f);
  f->EnJoutai[2] = kJoutaiErased;  // the arc of the arc-length dimension
  f->FileMei = (dir() / "gone.dxf").string();
  DxfFileHozon(*f);
  const std::string s = test::ReadBytes(f->FileMei);
  EXPECT_NE(s.find("  2\r\n*D4\r\n"), std::string::npos);    // the block is there
  EXPECT_EQ(s.find("\r\n2\r\n*D4\r\n"), std::string::npos);  // no DIMENSION names it
  EXPECT_NE(s.find("\r\n2\r\n*D5\r\n"), std::string::npos);  // the next keeps its own
  ASSERT_TRUE(test::RunPeer("check", f->FileMei, dir() / "gone.txt"));
  auto l = test::ReadListing(dir() / "gone.txt");
  EXPECT_EQ(l[0][1], "0");
  EXPECT_EQ(l[0][3], "0");
}

}  // namespace
}  // namespace vn::dxf_exchange_test
