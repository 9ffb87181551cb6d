// What other programs see of the DXF files the program writes, checked through the readers
// themselves: dimension numbers stand upright where the canvas writes them, a text typed with
// sign codes reads the same on the canvas and in every reader, coordinates read back as the
// very values the drawing holds, and a small dashed arc is drawn by LibreCAD where LibreCAD
// draws it from any file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/cp932.h"
#include "base/numeric.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_number.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "select/dimension_kinds.h"
#include "select/dimension_records.h"
#include "select/point_markers.h"
#include "state/form1.h"
#include "support/scenario.h"
#include "support/temp_home.h"

namespace vn::dxf_readers_see_test {
namespace {

double rad(double d) { return d * 3.14159265358979 / 180; }

// The turn between two directions in degrees, the smaller way round.
double turn_between(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360 - d);
}

// The text calls of the canvas whose text is `t`.
std::vector<test::SurfaceCall> canvas_texts(test::Scenario& w, const std::string& t) {
  std::vector<test::SurfaceCall> out;
  for (const test::SurfaceCall& c : w.canvas().CallsOf("TextOut"))
    if (c.text == t) out.push_back(c);
  return out;
}

struct Shown {
  std::string what;
  std::string text;  // the number as the canvas writes it
  double degrees;    // the canvas's direction of it
  double cx, cy;     // the middle of its base line on the canvas, in drawing units
  bool ends_there;   // the number ends at its point (a radius), else it is centred on it
  double height;     // its height on the canvas, drawing units
};

// Diameters, radii, aligned dimensions and arc lengths placed all round, each number as the
// canvas writes it (text, direction and place, read from the canvas's own text calls), against
// the last text of each dimension's block as ezdxf reads it: the same direction (the canvas
// keeps whole degrees), never upside down, on the same place of the drawing. A text turned
// from 217.66 to 37.66 degrees ends where it began, so it is aligned at the point the canvas
// centres it on, whatever the reader's font.
TEST(DxfReadersSee, DimensionNumbersStandWhereAndAsTheCanvasWritesThem) {
  test::TempHome home;
  const auto file = home.path() / "upright.dxf";
  const auto listing = home.path() / "upright.txt";
  std::vector<Shown> shown;
  {
    test::Scenario w;
    Form1& f = *w.f;
    f.JidouBairitu = JidouBairitu::Off;
    f.TextMoji->SetText("");
    f.Textx->SetText("0");
    f.Texty->SetText("0");
    f.TxtBairitu->SetText("2.5");
    f.Txtketa->SetText("1");
    const double k = f.PixelHaba / f.GamenHaba;
    const double left = f.GamenCX - f.GamenHaba / 2, top = f.GamenCY + f.GamenTakasa / 2;
    // Reads the number of the dimension just made off the canvas.
    const auto keep = [&](const std::string& what, std::int16_t kind, const std::string& text,
                          const std::function<void()>& make) {
      w.canvas().ClearCalls();
      make();
      SunpouKariKettei(f, kind, 0);
      const auto calls = canvas_texts(w, text);
      ASSERT_FALSE(calls.empty()) << what << ": the canvas wrote no " << text;
      const test::SurfaceCall& c = calls.back();
      const double deg = c.font.escapement / 10.0;
      const double h = c.font.height / k;  // the cell height the canvas gave the text
      const double half = h * MojiByteSu(text) / 4;
      // The call's point is the text's top left corner; its base line starts a height below.
      const double tx = left + c.args[0] / k, ty = top - c.args[1] / k;
      const double bx = tx + h * std::sin(rad(deg)), by = ty - h * std::cos(rad(deg));
      const bool radius = kind == SunpouShurui::Radius;
      const double along = radius ? 2 * half : half;
      shown.push_back({what, text, deg, bx + along * std::cos(rad(deg)),
                       by + along * std::sin(rad(deg)), radius, h});
    };
    const auto circle = [&](double cx, double cy, double r) {
      f.PenCX = cx, f.PenCY = cy, f.PenR = r, f.PenKaishiKaku = 0, f.PenShuuryouKaku = 360;
      EnStock(f);
      return f.StockNo;
    };
    // Diameters all round (217.66 degrees among them), each of its own circle.
    const double diameter_at[] = {0, 37.66, 95, 112, 180, 217.66, 250, 299, 305, 340};
    for (int i = 0; i < 10; ++i) {
      const double cx = -45 + 10 * i, cy = 30;
      const std::int32_t c = circle(cx, cy, 3);
      const double t = diameter_at[i];
      keep("diameter at " + FormatGeneral(t), SunpouShurui::Diameter, "φ6.0", [&] {
        ChokkeiSunpouSet(f, cx + 5 * std::cos(rad(t)), cy + 5 * std::sin(rad(t)), c);
      });
    }
    // Radii likewise.
    const double radius_at[] = {20, 135, 200, 280};
    for (int i = 0; i < 4; ++i) {
      const double cx = -40 + 20 * i, cy = -30;
      const std::int32_t c = circle(cx, cy, 4);
      const double t = radius_at[i];
      keep("radius at " + FormatGeneral(t), SunpouShurui::Radius, "R4.0", [&] {
        HankeiSunpouSet(f, cx + 7 * std::cos(rad(t)), cy + 7 * std::sin(rad(t)), c);
      });
    }
    // Aligned dimensions along a rising and a falling line.
    const auto aligned = [&](const std::string& what, double x0, double y0, double x1, double y1,
                             double px, double py, const std::string& text) {
      keep(what, SunpouShurui::Parallel, text, [&] {
        f.SunpouShurui = SunpouShurui::Parallel;
        BatuTenClear(f);
        BatuTenStock(f, x0, y0);
        BatuTenStock(f, x1, y1);
        HeikouSunpouSet(f, px, py);
        BatuTenClear(f);
      });
    };
    aligned("aligned, rising", -50, 0, -42, 6, -48, 6, "10.0");
    aligned("aligned, falling steeply", -20, 10, -18, -5, -15, 3, "15.1");
    // An arc length over the left half of an arc, its number turned along the arc.
    {
      f.PenCX = 30, f.PenCY = 0, f.PenR = 10, f.PenKaishiKaku = 90, f.PenShuuryouKaku = 270;
      EnStock(f);
      const std::int32_t a = f.StockNo;
      keep("arc length", SunpouShurui::ArcLength, "31.4", [&] {
        f.SunpouShurui = SunpouShurui::ArcLength;
        EnkoSunpouSet(f, 30 + 14 * std::cos(rad(200)), 14 * std::sin(rad(200)), a);
      });
    }
    f.FileMei = file.string();
    DxfFileHozon(f);
  }
  ASSERT_TRUE(test::RunPeer("blocktexts", file, listing));
  // The blocks in the file's order of kinds: aligned (3), arc length (4), diameter (6),
  // radius (7), each kind in the order made.
  std::vector<Shown> in_file;
  for (const char* prefix : {"aligned", "arc length", "diameter", "radius"})
    for (const Shown& s : shown)
      if (s.what.rfind(prefix, 0) == 0) in_file.push_back(s);
  std::vector<std::vector<std::string>> last;  // the last text of each block
  for (const auto& row : test::ReadListing(listing)) {
    if (row.empty()) continue;
    if (row[0] == "DIM") last.emplace_back();
    else if (row[0] == "TEXT" && !last.empty()) last.back() = row;
  }
  ASSERT_EQ(last.size(), in_file.size());
  for (std::size_t i = 0; i < last.size(); ++i) {
    const Shown& s = in_file[i];
    SCOPED_TRACE(s.what);
    const auto& t = last[i];
    ASSERT_EQ(t.size(), 7u);
    std::string text = s.text;  // ezdxf's diameter sign is Ø
    if (text.rfind("φ", 0) == 0) text.replace(0, std::string("φ").size(), "Ø");
    // The canvas writes an arc length's sign as a text of its own above the number.
    if (s.what == "arc length") text = "⌒" + text;
    EXPECT_EQ(test::FromHex(t[6]), text);
    const double r = test::Num(t[1]);
    EXPECT_LE(turn_between(r, s.degrees), 0.5) << r << " against the canvas's " << s.degrees;
    // Upright: the canvas never lets a number lean back by 120 degrees or more.
    EXPECT_GT(std::cos(rad(r)), std::cos(rad(120))) << r;
    // On the canvas's place: centred on the middle of the canvas's text, or ending where the
    // canvas's radius ends.
    EXPECT_EQ(t[2], s.ends_there ? "2" : "1");
    EXPECT_NEAR(test::Num(t[3]), s.cx, 0.1 * s.height) << "x";
    EXPECT_NEAR(test::Num(t[4]), s.cy, 0.1 * s.height) << "y";
  }
}

// A text typed with the sign codes %%c, %%d and %%p is what every drafting reader makes of
// them: the canvas writes the signs, the drawing keeps them, ezdxf shows the same signs (its
// diameter sign is Ø) and this program reads the same texts back from the file.
TEST(DxfReadersSee, TypedSignCodesReadTheSameOnTheCanvasAndInEveryReader) {
  test::TempHome home;
  const auto file = home.path() / "signs.dxf";
  const auto listing = home.path() / "signs.txt";
  const std::pair<const char*, const char*> typed[] = {
      {"%%c20", "φ20"}, {"45%%d", "45°"}, {"%%p0.1", "±0.1"}, {"%%C8 %%%", "φ8 %"}};
  {
    test::Scenario w;
    Form1& f = *w.f;
    w.press(f.OptTEXT);
    f.Textx->SetText("5");
    f.Textx2->SetText("0");
    f.Texty->SetText("1");
    int row = 0;
    for (const auto& [codes, signs] : typed) {
      SCOPED_TRACE(codes);
      f.Textx3->SetText("0");
      f.Texty3->SetText(std::to_string(-10 * row++));
      w.canvas().ClearCalls();
      const std::int32_t before = f.MojiKazu;
      w.type(f.TextMoji, codes);
      ASSERT_EQ(f.MojiKazu, before + 1);
      EXPECT_EQ(f.JMojiTable[f.MojiKazu].Text, signs);
      EXPECT_FALSE(canvas_texts(w, signs).empty()) << "the canvas writes the signs";
      EXPECT_TRUE(canvas_texts(w, codes).empty());
    }
    f.FileMei = file.string();
    DxfFileHozon(f);
  }
  ASSERT_TRUE(test::RunPeer("check", file, listing));
  std::vector<std::string> ezdxf_texts;
  for (const auto& row : test::ReadListing(listing))
    if (!row.empty() && row[0] == "TEXT") ezdxf_texts.push_back(test::FromHex(row[5]));
  ASSERT_EQ(ezdxf_texts.size(), std::size(typed));
  auto f = test::NewForm();
  f->OpenFileMei = file.string();
  ASSERT_TRUE(DxfYomikomi(*f));
  ASSERT_EQ(f->MojiKazu, static_cast<std::int32_t>(std::size(typed)));
  for (std::size_t i = 0; i < std::size(typed); ++i) {
    std::string ezdxf_shows = typed[i].second;
    if (ezdxf_shows.rfind("φ", 0) == 0) ezdxf_shows.replace(0, std::string("φ").size(), "Ø");
    EXPECT_EQ(ezdxf_texts[i], ezdxf_shows);
    EXPECT_EQ(f->JMojiTable[static_cast<std::int32_t>(i) + 1].Text, typed[i].second);
  }
}

// The number of significant digits of the shortest "%.*g" that reads back to v: worked out by
// trying each count, independently of the writer's own way.
int shortest_digits(double v) {
  for (int n = 1; n <= 17; ++n) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", n, v);
    if (std::strtod(buf, nullptr) == v) return n;
  }
  return 17;
}

int significant_digits(const std::string& s) {
  std::string m = s.substr(0, s.find_first_of("Ee"));
  const bool point = m.find('.') != std::string::npos;
  if (point) {
    while (m.back() == '0') m.pop_back();
    if (m.back() == '.') m.pop_back();
  }
  std::string digits;
  for (char c : m)
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
  // Trailing zeros of a whole number (1200) are no significant digits of it.
  if (m.find('.') == std::string::npos)
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return std::max(1, static_cast<int>(digits.size()));
}

// Points clicked on the canvas come in single precision (20.964109420776367), a centre worked
// out from them carries every bit of a double: ezdxf reads back each coordinate as the very
// double the drawing holds, and the file spells each in the fewest digits that do so.
TEST(DxfReadersSee, CoordinatesReadBackAsTheValuesTheDrawingHolds) {
  test::TempHome home;
  const auto file = home.path() / "exact.dxf";
  const auto listing = home.path() / "exact.txt";
  auto f = test::NewForm();
  std::mt19937_64 rng(137);
  std::uniform_real_distribution<double> u(-500, 500);
  struct Arc {
    double cx, cy, r, s, e;
  };
  std::vector<Arc> arcs = {{168.04363250732422, 53.026907693241, 7.5, 10, 200},
                           {-20, 110, 7.5, 0, 270},
                           {0.1 + 0.2, 1e-5, 2.5e-7 + 1, 0, 90}};
  for (int i = 0; i < 40; ++i) {
    const bool clicked = i % 2 == 0;
    const double x = clicked ? static_cast<float>(u(rng)) : u(rng);
    const double y = clicked ? static_cast<float>(u(rng)) : u(rng);
    arcs.push_back({x, y, std::fabs(u(rng)) / 7 + 0.5, std::fabs(u(rng)) / 3, 359.5});
  }
  for (const Arc& a : arcs) {
    f->PenCX = a.cx, f->PenCY = a.cy, f->PenR = a.r;
    f->PenKaishiKaku = a.s, f->PenShuuryouKaku = a.e;
    f->PenIro = 0xFF, f->Senshu = 0;
    DxfEnStock(*f);
  }
  f->JMojiKazu = f->MojiKazu = 1;
  f->JMojiTable.Redim(1);
  // A text of height 5 at angle 0 stands with its base line 5 below its top: at y - 5.
  const double tx = static_cast<float>(20.9641094), ty = static_cast<float>(108.872093);
  f->JMojiTable[1] = JMojiRecord{tx, ty, 0, 5, 1, "T", 1, "", 0xFFFFFF};
  f->FileMei = file.string();
  DxfFileHozon(*f);
  ASSERT_TRUE(test::RunPeer("check", file, listing));
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : test::ReadListing(listing))
    if (!row.empty() && (row[0] == "ARC" || row[0] == "TEXT")) rows.push_back(row);
  ASSERT_EQ(rows.size(), arcs.size() + 1);
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    SCOPED_TRACE(i);
    // The stores keep what they are given; the file gives back what they keep.
    EXPECT_EQ(test::Num(rows[i][1]), f->EnCX[static_cast<std::int32_t>(i) + 1]);
    EXPECT_EQ(test::Num(rows[i][2]), f->EnCY[static_cast<std::int32_t>(i) + 1]);
    EXPECT_EQ(test::Num(rows[i][3]), f->EnR[static_cast<std::int32_t>(i) + 1]);
  }
  EXPECT_EQ(test::Num(rows.back()[1]), tx);
  EXPECT_EQ(test::Num(rows.back()[2]), ty - 5);
  // The file's spelling: the fewest significant digits that read back, as the reference
  // search finds them.
  const std::string s = test::ReadBytes(file);
  std::vector<std::string> lines;
  for (std::size_t b = s.find("ENTITIES"), e; (e = s.find("\r\n", b)) != std::string::npos;
       b = e + 2)
    lines.push_back(s.substr(b, e - b));
  int checked = 0;
  for (std::size_t i = 1; i + 1 < lines.size(); i += 2) {
    std::string code = lines[i];
    code.erase(0, code.find_first_not_of(' '));
    if (code != "10" && code != "20" && code != "40" && code != "50" && code != "51") continue;
    const std::string& value = lines[i + 1];
    const double v = std::strtod(value.c_str(), nullptr);
    if (v == 0) continue;
    EXPECT_EQ(significant_digits(value), shortest_digits(v)) << value;
    ++checked;
  }
  EXPECT_GT(checked, 150);
  // The plain and real forms of a few values, as other programs read them.
  EXPECT_EQ(DxfPlain(20.964109420776367), "20.964109420776367");
  EXPECT_EQ(DxfReal(100), "100.0");
  EXPECT_EQ(DxfPlain(1e-5), "1E-05");
  EXPECT_EQ(DxfPlain(0.1 + 0.2), "0.30000000000000004");
}

}  // namespace
}  // namespace vn::dxf_readers_see_test

namespace vn::dxf_readers_see_test {
namespace {

// The dark pixels of the first page of a PDF at 150 dots an inch, through pdftoppm; -1 when it
// could not be made.
long dark_pixels(const std::filesystem::path& pdf, const std::filesystem::path& stem) {
  const std::string cmd = "pdftoppm -r 150 -gray -singlefile '" + pdf.string() + "' '" +
                          stem.string() + "' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return -1;
  const std::string pgm = test::ReadBytes(stem.string() + ".pgm");
  // P5 <width> <height> <max>, then one byte a pixel.
  std::size_t at = 0;
  for (int fields = 0; fields < 4 && at < pgm.size(); ++fields) {
    while (at < pgm.size() && std::isspace(static_cast<unsigned char>(pgm[at]))) ++at;
    while (at < pgm.size() && !std::isspace(static_cast<unsigned char>(pgm[at]))) ++at;
  }
  long dark = 0;
  for (std::size_t i = at + 1; i < pgm.size(); ++i) dark += static_cast<unsigned char>(pgm[i]) < 200;
  return dark;
}

// LibreCAD draws what the writer gives it: a small dashed arc (radius 7.5 at (-20, 110)) on its
// own and in a plate 300 wide, each printed fitted to the page by LibreCAD's headless dxf2pdf,
// leaves ink; the same drawing without the arc leaves less. (In a drawing some thousands wide
// the arc is shorter than half of LibreCAD's dash on the paper, and LibreCAD leaves it out of
// any file: the next test.)
TEST(DxfReadersSee, LibreCadDrawsASmallDashedArc) {
  ASSERT_EQ(std::system("command -v librecad >/dev/null 2>&1"), 0)
      << "LibreCAD is not installed: bash scripts/deps.sh installs librecad";
  test::TempHome home;
  const auto write = [&](const std::string& name, bool arc, bool plate) {
    auto f = test::NewForm();
    if (arc) {
      f->PenCX = -20, f->PenCY = 110, f->PenR = 7.5, f->PenKaishiKaku = 0;
      f->PenShuuryouKaku = 270, f->PenIro = 0xFF, f->Senshu = 2;
      DxfEnStock(*f);
    }
    const auto line = [&](double x1, double y1, double x2, double y2) {
      f->PenX1 = x1, f->PenY1 = y1, f->PenX2 = x2, f->PenY2 = y2, f->PenIro = 0xFF, f->Senshu = 0;
      DxfSenStock(*f);
    };
    if (plate) {
      line(-100, 0, 200, 0);
      line(200, 0, 200, 150);
      line(200, 150, -100, 150);
      line(-100, 150, -100, 0);
    } else {
      line(-28, 100, -27, 100);  // a speck, so that both drawings have the same extents
      line(-12, 120, -11, 120);
    }
    f->FileMei = (home.path() / (name + ".dxf")).string();
    DxfFileHozon(*f);
    const std::string cmd = "cd '" + home.path().string() +
                            "' && QT_QPA_PLATFORM=offscreen timeout 120 librecad dxf2pdf -a '" +
                            name + ".dxf' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << name;
    return dark_pixels(home.path() / (name + ".pdf"), home.path() / name);
  };
  for (const bool plate : {false, true}) {
    SCOPED_TRACE(plate ? "in a plate" : "on its own");
    const long with = write(plate ? "plate_arc" : "arc", true, plate);
    const long without = write(plate ? "plate" : "specks", false, plate);
    ASSERT_GE(with, 0);
    ASSERT_GE(without, 0);
    EXPECT_GT(with - without, plate ? 50 : 500) << with << " against " << without;
  }
}

// LibreCAD sizes an arc's dashes on the paper with patterns of its own, picked by the line
// type's name (DASHED: 12 mm on, 6 mm off), whatever the file's table or line-type scale says.
// Its dash loop (RS_Arc::drawVisible in LibreCAD 2.2) draws a dash only while
// `fabs(t2 - a2) < limit`, where t2 is the angle at which the dash ends, a2 the arc's end and
// limit its sweep: a dash that starts before the arc and ends more than one sweep past its end
// is dropped, and the loop, already past the end, stops with nothing drawn. A file without
// paper limits is printed on A4 upright, fitted by the drawing's width (210 mm); the arc of
// radius 7.5 and 270 degrees is then 7.5 * 210 / width * 3 pi / 2 mm long on the paper: up to a
// width of some 620 it is dashed, then one dash covers all of it, and once the dash is longer
// than twice the arc (a width of 1,237, and up to 20 more for where the pattern starts) it
// leaves no ink. ezdxf's own file of the same drawing shows that no file avoids it, and ours
// draws exactly what ezdxf's does at every width.
TEST(DxfReadersSee, LibreCadLeavesOutAnArcUnderHalfADashOnPaperFromEzdxfsFileAsFromOurs) {
  ASSERT_EQ(std::system("command -v librecad >/dev/null 2>&1"), 0)
      << "LibreCAD is not installed: bash scripts/deps.sh installs librecad";
  test::TempHome home;
  enum class Seen { Dashed, Whole, Nothing };
  const struct Case {
    int width;
    Seen seen;
  } cases[] = {{400, Seen::Dashed},    {1000, Seen::Whole},   {1200, Seen::Whole},
               {1320, Seen::Nothing}, {1600, Seen::Nothing}, {2000, Seen::Nothing}};
  std::vector<std::string> names;
  const auto ezdxf = [&](const std::string& name, int width, const char* linetype, bool arc) {
    const std::string drawing = std::to_string(width) + "," + linetype + (arc ? ",1" : ",0");
    EXPECT_TRUE(test::RunPeer("smallarc", home.path() / (name + ".dxf"), drawing)) << name;
    names.push_back(name);
  };
  const auto ours = [&](const std::string& name, int width) {
    auto f = test::NewForm();
    f->PenCX = -20, f->PenCY = 110, f->PenR = 7.5, f->PenKaishiKaku = 0;
    f->PenShuuryouKaku = 270, f->PenIro = 0xFF, f->Senshu = 2;
    DxfEnStock(*f);
    const double w = width;
    for (const double x : {-20 - w / 2, -20 + w / 2 - 1}) {
      f->PenX1 = x, f->PenY1 = 110, f->PenX2 = x + 1, f->PenY2 = 110, f->PenIro = 0xFF;
      f->Senshu = 0;
      DxfSenStock(*f);
    }
    f->FileMei = (home.path() / (name + ".dxf")).string();
    DxfFileHozon(*f);
    names.push_back(name);
  };
  for (const Case& c : cases) {
    const std::string w = std::to_string(c.width);
    ezdxf("ezdxf_dashed_" + w, c.width, "DASHED", true);
    ezdxf("ezdxf_solid_" + w, c.width, "CONTINUOUS", true);
    ezdxf("ezdxf_specks_" + w, c.width, "CONTINUOUS", false);
    ours("ours_dashed_" + w, c.width);
  }
  // One run prints every file to a PDF of its own.
  std::string cmd = "cd '" + home.path().string() +
                    "' && QT_QPA_PLATFORM=offscreen timeout 300 librecad dxf2pdf -a";
  for (const std::string& n : names) cmd += " '" + n + ".dxf'";
  ASSERT_EQ(std::system((cmd + " >/dev/null 2>&1").c_str()), 0);
  const auto ink = [&](const std::string& name) {
    const long dark = dark_pixels(home.path() / (name + ".pdf"), home.path() / name);
    EXPECT_GE(dark, 0) << name;
    return dark;
  };
  for (const Case& c : cases) {
    const std::string w = std::to_string(c.width);
    SCOPED_TRACE("a drawing " + w + " wide");
    const long specks = ink("ezdxf_specks_" + w);
    const long solid = ink("ezdxf_solid_" + w) - specks;
    const long dashed = ink("ezdxf_dashed_" + w) - specks;
    const long ours_dashed = ink("ours_dashed_" + w) - specks;
    ASSERT_GT(solid, 20) << "the arc drawn solid leaves ink at every width";
    switch (c.seen) {
      case Seen::Dashed:
        EXPECT_GT(dashed, solid / 2) << dashed << " of " << solid;
        EXPECT_LT(dashed, solid * 9 / 10) << dashed << " of " << solid;
        break;
      case Seen::Whole:
        EXPECT_NEAR(dashed, solid, 3);
        break;
      case Seen::Nothing:
        EXPECT_LE(dashed, 3) << "LibreCAD now draws the arc under half a dash: " << dashed
                             << " of " << solid << " (a LibreCAD newer than 2.2 may have mended "
                             << "its dash loop; then our file must leave ink too)";
        break;
    }
    EXPECT_NEAR(ours_dashed, dashed, 3) << "our file against ezdxf's";
  }
}

}  // namespace
}  // namespace vn::dxf_readers_see_test
