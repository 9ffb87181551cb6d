// A large ENTITIES section is read in chunks on more than one thread. Whatever the chunks and
// the threads, the drawing must be the very one the read on one thread makes: every column of
// every table bit for bit, the counts, the pen left behind and the message. The cuts are made
// small here, so that a chunk edge falls at every kind of entity, inside damage and inside a
// polyline's vertices.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "state/form1.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_chunks.h"
#include "support/temp_home.h"

namespace vn::dxf_chunked_read_test {
namespace {

std::string g15(double v, int digits = 15) {
  char b[40];
  std::snprintf(b, sizeof b, "%.*g", digits, v);
  return b;
}

// The head of a file: the code page, a layer table (a layer with a line type, one switched off).
std::vector<std::string> head() {
  return {"  0", "SECTION", "  2", "HEADER",     "  9", "$ACADVER",  "  1", "AC1009",
          "  9", "$DWGCODEPAGE", "  3", "ANSI_932", "  9", "$EXTMAX", " 10", "4000.0",
          " 20", "3000.0", "  0", "ENDSEC",     "  0", "SECTION",   "  2", "TABLES",
          "  0", "TABLE",   "  2", "LAYER",      "  0", "LAYER",     "  2", "0",
          " 62", "7",       "  6", "CONTINUOUS", "  0", "LAYER",     "  2", "KAKURE",
          " 62", "1",       "  6", "HIDDEN",     "  0", "LAYER",     "  2", "OFF",
          " 62", "-3",      "  6", "CENTER",     "  0", "ENDTAB",    "  0", "ENDSEC",
          "  0", "SECTION", "  2", "BLOCKS",     "  0", "BLOCK",     "  2", "PART",
          " 10", "0.0",     " 20", "0.0",        "  0", "LINE",      "  8", "0",
          " 10", "0.0",     " 20", "0.0",        " 11", "5.0",       " 21", "5.0",
          "  0", "ENDBLK",  "  0", "ENDSEC"};
}

// Lines as the program writes them, in the bench's manner: random ends with 15 digits, six
// colours, the line type named on each.
std::string many_lines(int n, unsigned seed, bool lf_only = false) {
  std::vector<std::string> l = head();
  l.insert(l.end(), {"  0", "SECTION", "  2", "ENTITIES"});
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> x(0, 4000), y(0, 3000), d(-60, 60);
  const char* layers[] = {"0", "KAKURE", "OFF", "NONE"};
  for (int i = 0; i < n; ++i) {
    const double x1 = x(rng), y1 = y(rng);
    const int digits = i % 5 ? 15 : 17;  // and some that the store rounds to 15 digits
    l.insert(l.end(), {"  0", "LINE", "  8", layers[i % 4], "  6",
                       i % 3 ? "CONTINUOUS" : "DASHED", " 62", std::to_string(i % 7 + 1),
                       " 10", g15(x1, digits), " 20", g15(y1, digits), " 11",
                       g15(x1 + d(rng), digits), " 21", g15(i % 11 ? y1 + d(rng) : y1, digits)});
  }
  l.insert(l.end(), {"  0", "ENDSEC", "  0", "EOF"});
  std::string text = test::DxfFrom(l);
  if (lf_only) {
    std::string out;
    for (char c : text)
      if (c != '\r') out += c;
    text = out;
  }
  return text;
}

// Every kind of entity the reader stores and some it does not, values that are no plain
// numbers, and damage: a garbage line inside an entity, inside a polyline's vertex and between
// entities, and a value "0" followed by a garbage line that reads like an entity's start.
std::string mixed(int rounds) {
  std::vector<std::string> l = head();
  l.insert(l.end(), {"  0", "SECTION", "  2", "ENTITIES"});
  for (int r = 0; r < rounds; ++r) {
    const std::string a = g15(r * 1.25 + 0.1), b = g15(r * 0.5 + 7.3), c = g15(100 - r * 0.7);
    l.insert(l.end(), {"  0", "LINE", "  8", "KAKURE", " 10", a, " 20", b, " 11", c, " 21", a});
    l.insert(l.end(), {"  0", "LINE", " 10", b, " 20", a, " 11", b, " 21", c});  // no layer
    l.insert(l.end(), {"  0", "LINE", "  8", "OFF", "  6", "PHANTOM", "  6", "BOGUS", " 62",
                       "3", " 62", "150", " 10", a, " 20", a, " 11", c, " 21", c});
    // A line type the reader does not know keeps the layer's.
    l.insert(l.end(), {"  0", "LINE", "  8", r % 2 ? "KAKURE" : "0", "  6", "BOGUS", " 10", a,
                       " 20", c, " 11", b, " 21", b});
    l.insert(l.end(), {"  0", "LINE", "  8", "0", " 10", "+" + a, " 20", "  " + b + "  ",
                       " 11", c + "mm", " 21", "1e400"});  // values that are no plain number
    l.insert(l.end(), {"  0", "LINE", " 10", a, " 20", a, " 11", a, " 21", a});  // no length
    l.insert(l.end(), {"  0", "CIRCLE", "  8", "0", " 10", a, " 20", b, " 40", g15(2 + r)});
    l.insert(l.end(), {"  0", "ARC", "  8", "KAKURE", " 10", b, " 20", c, " 40", "3.5", " 50",
                       g15(r * 17.0), " 51", g15(r * 17.0 + 95), "230", r % 2 ? "-1.0" : "1.0"});
    l.insert(l.end(), {"  0", "POINT", " 10", c, " 20", a});
    l.insert(l.end(), {"  0", "TEXT", "  8", "0", " 10", a, " 20", c, " 40", "5.0", "  1",
                       "\x93\xfa\x96\x7b" + std::to_string(r), " 50", "30.0"});
    l.insert(l.end(), {"  0", "MTEXT", " 10", b, " 20", b, " 40", "4.0", "  1",
                       "{\\fArial|b0;\\C1;one}\\Ptwo"});
    l.insert(l.end(), {"  0", "LWPOLYLINE", " 90", "3", " 70", "1", " 10", a, " 20", a, " 42",
                       "0.4", " 10", c, " 20", a, " 10", c, " 20", c});
    l.insert(l.end(), {"  0", "POLYLINE", " 66", "1", " 70", "1", "  0", "VERTEX", " 10", a,
                       " 20", b, "  0", "VERTEX", " 10", c, " 20", b, " 42", "-0.3", "  0",
                       "VERTEX", " 10", c, " 20", c, "  0", "SEQEND"});
    l.insert(l.end(), {"  0", "INSERT", "  2", "PART", " 10", a, " 20", b, " 41", "2.0", " 50",
                       "45.0"});
    l.insert(l.end(), {"  0", "ELLIPSE", " 10", a, " 20", b});
    if (r % 3 == 0) l.insert(l.end(), {"  0", "LINE", " 10", a, "garbage", " 20", b});
    if (r % 4 == 1)
      l.insert(l.end(), {"  0", "POLYLINE", " 70", "0", "  0", "VERTEX", " 10", a, "@@@", "  0",
                         "VERTEX", " 10", b, "  0", "SEQEND"});
    if (r % 5 == 2) l.insert(l.end(), {" 10", "5.0", "  1", "0", "LINE", " 20", "1.0"});
  }
  l.insert(l.end(), {"  0", "ENDSEC", "  0", "EOF"});
  return test::DxfFrom(l);
}

// Outlines as LWPOLYLINEs, as other programs write them: the shortest digits that read back
// (up to 17), bulges, closed and open ones, some in the plane seen from below or at a height,
// and the odd ones: a y or a bulge before any x, a value that is no plain number, NaN, one
// with a single vertex.
std::string outlines(int n, unsigned seed) {
  std::vector<std::string> l = head();
  l.insert(l.end(), {"  0", "SECTION", "  2", "ENTITIES"});
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> at(-3000, 3000), size(5, 400), bulge(-1.5, 1.5);
  auto shortest = [](double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    for (int digits = 1; digits <= 17; ++digits) {
      char c[40];
      std::snprintf(c, sizeof c, "%.*g", digits, v);
      if (std::strtod(c, nullptr) == v) return std::string(c);
    }
    return std::string(b);
  };
  for (int i = 0; i < n; ++i) {
    const int k = 2 + i % 7;
    l.insert(l.end(), {"  0", "LWPOLYLINE", "  5", std::to_string(100 + i), "  8",
                       i % 3 ? "0" : "KAKURE", " 90", std::to_string(k), " 70",
                       i % 4 ? "1" : "0"});
    if (i % 9 == 3) l.insert(l.end(), {" 20", "5.0", " 42", "0.5"});  // before any x
    if (i % 11 == 5) l.insert(l.end(), {" 38", "12.5"});
    const double x0 = at(rng), y0 = at(rng);
    for (int v = 0; v < k; ++v) {
      l.insert(l.end(), {" 10", shortest(x0 + size(rng) * std::cos(v * 0.9)), " 20",
                         shortest(y0 + size(rng) * std::sin(v * 0.9))});
      if (v % 2 == 1) l.insert(l.end(), {" 42", shortest(bulge(rng))});
    }
    if (i % 13 == 7) l.insert(l.end(), {"210", "0.0", "220", "0.0", "230", "-1.0"});
    if (i % 17 == 8) l.insert(l.end(), {" 43", "nan"});
    if (i % 19 == 9) l.insert(l.end(), {" 42", "0.25mm"});
  }
  l.insert(l.end(), {"  0", "LWPOLYLINE", " 90", "1", " 70", "1", " 10", "1.0", " 20", "2.0"});
  l.insert(l.end(), {"  0", "ENDSEC", "  0", "EOF"});
  return test::DxfFrom(l);
}

// Entities before the sections they need: they wait until the rest is read.
std::string entities_first(int n) {
  const std::string lines = many_lines(n, 5);
  const std::size_t at = lines.find("ENTITIES");
  const std::size_t from = lines.rfind("  0\r\nSECTION", at);
  const std::size_t to = lines.find("ENDSEC", at) + 8;
  return lines.substr(from, to - from) + lines.substr(0, from) + lines.substr(to);
}

template <class T>
void same_column(const char* name, const Slots<T>& a, const Slots<T>& b) {
  ASSERT_EQ(a.size(), b.size()) << name;
  if (a.size() > 0) {
    EXPECT_EQ(std::memcmp(a.vec().data(), b.vec().data(), a.size() * sizeof(T)), 0) << name;
  }
}

double Round15ByText(double v) { return std::strtod(g15(v).c_str(), nullptr); }

bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void same_drawing(const Form1& a, const Form1& b) {
  same_column("SenJoutai", a.SenJoutai, b.SenJoutai);
  same_column("SenMugen", a.SenMugen, b.SenMugen);
  same_column("SenX1", a.SenX1, b.SenX1);
  same_column("SenY1", a.SenY1, b.SenY1);
  same_column("SenX2", a.SenX2, b.SenX2);
  same_column("SenY2", a.SenY2, b.SenY2);
  same_column("SenSeppenArr", a.SenSeppenArr, b.SenSeppenArr);
  same_column("SenKakudoArr", a.SenKakudoArr, b.SenKakudoArr);
  same_column("SenIro", a.SenIro, b.SenIro);
  same_column("SenSenshu", a.SenSenshu, b.SenSenshu);
  same_column("SenWhiteFlag", a.SenWhiteFlag, b.SenWhiteFlag);
  same_column("EnJoutai", a.EnJoutai, b.EnJoutai);
  same_column("EnIro", a.EnIro, b.EnIro);
  same_column("EnCX", a.EnCX, b.EnCX);
  same_column("EnCY", a.EnCY, b.EnCY);
  same_column("EnR", a.EnR, b.EnR);
  same_column("EnKaishiKaku", a.EnKaishiKaku, b.EnKaishiKaku);
  same_column("EnShuuryouKaku", a.EnShuuryouKaku, b.EnShuuryouKaku);
  same_column("EnZentaiKaku", a.EnZentaiKaku, b.EnZentaiKaku);
  same_column("EnSX", a.EnSX, b.EnSX);
  same_column("EnSY", a.EnSY, b.EnSY);
  same_column("EnEX", a.EnEX, b.EnEX);
  same_column("EnEY", a.EnEY, b.EnEY);
  same_column("EnSenshu", a.EnSenshu, b.EnSenshu);
  same_column("EnWhiteFlag", a.EnWhiteFlag, b.EnWhiteFlag);
  same_column("TenJoutai", a.TenJoutai, b.TenJoutai);
  same_column("TenX", a.TenX, b.TenX);
  same_column("TenY", a.TenY, b.TenY);
  same_column("TenIro", a.TenIro, b.TenIro);
  EXPECT_EQ(a.SenKazu, b.SenKazu);
  EXPECT_EQ(a.SenSaigo, b.SenSaigo);
  EXPECT_EQ(a.EnKazu, b.EnKazu);
  EXPECT_EQ(a.EnSaigo, b.EnSaigo);
  EXPECT_EQ(a.TenKazu, b.TenKazu);
  EXPECT_EQ(a.TenSaigo, b.TenSaigo);
  EXPECT_EQ(a.JMojiKazu, b.JMojiKazu);
  EXPECT_EQ(a.MojiKazu, b.MojiKazu);
  ASSERT_EQ(a.JMojiTable.size(), b.JMojiTable.size());
  for (std::size_t i = 0; i < a.JMojiTable.size(); ++i) {
    const JMojiRecord &m = a.JMojiTable.vec()[i], &n = b.JMojiTable.vec()[i];
    EXPECT_TRUE(same_bits(m.X, n.X) && same_bits(m.Y, n.Y) && same_bits(m.Kakudo, n.Kakudo) &&
                same_bits(m.Takasa, n.Takasa) && same_bits(m.HabaHi, n.HabaHi) &&
                m.Text == n.Text && m.Joutai == n.Joutai && m.Font == n.Font && m.Iro == n.Iro)
        << "text " << i;
  }
  EXPECT_EQ(a.InsertKazu, b.InsertKazu);
  EXPECT_EQ(a.InsertMei, b.InsertMei);
  ASSERT_EQ(a.InsertX.size(), b.InsertX.size());
  for (std::size_t i = 0; i < a.InsertX.size(); ++i) {
    EXPECT_TRUE(same_bits(a.InsertX[i], b.InsertX[i]) && same_bits(a.InsertY[i], b.InsertY[i]) &&
                same_bits(a.InsertXBai[i], b.InsertXBai[i]) &&
                same_bits(a.InsertYBai[i], b.InsertYBai[i]) &&
                same_bits(a.InsertKaku[i], b.InsertKaku[i]) &&
                a.InsertHairetsu[i].cols == b.InsertHairetsu[i].cols &&
                a.InsertHairetsu[i].rows == b.InsertHairetsu[i].rows)
        << "insert " << i;
  }
  EXPECT_EQ(a.DxfSunpouKazu, b.DxfSunpouKazu);
  EXPECT_EQ(a.DxfBlockKazu, b.DxfBlockKazu);
  EXPECT_EQ(a.DxfYomikomiHoukoku, b.DxfYomikomiHoukoku);
  EXPECT_EQ(a.HenkouKaunta, b.HenkouKaunta);
  EXPECT_EQ(a.StockNo, b.StockNo);
  EXPECT_EQ(a.PenIro, b.PenIro);
  EXPECT_EQ(a.Senshu, b.Senshu);
  EXPECT_EQ(a.PolyFlag, b.PolyFlag);
  EXPECT_TRUE(same_bits(a.PenX1, b.PenX1) && same_bits(a.PenY1, b.PenY1) &&
              same_bits(a.PenX2, b.PenX2) && same_bits(a.PenY2, b.PenY2));
  EXPECT_TRUE(same_bits(a.SenKakudo, b.SenKakudo) && same_bits(a.SenSeppen, b.SenSeppen) &&
              same_bits(a.SenNagasa, b.SenNagasa));
}

class DxfChunkedRead : public ::testing::Test {
 protected:
  test::TempHome home;
  DxfChunkPlan saved = DxfChunkPlanInUse();
  ~DxfChunkedRead() override { DxfChunkPlanInUse() = saved; }

  std::unique_ptr<Form1> read(const std::string& text, const DxfChunkPlan& plan) {
    DxfChunkPlanInUse() = plan;
    auto f = test::NewForm();
    test::ReadDxfText(*f, home.path(), text);
    return f;
  }
  // The text read in chunks of `chunk_bytes`, however small the file, on `threads` further
  // threads.
  std::unique_ptr<Form1> read_in_chunks(const std::string& text, std::size_t chunk_bytes,
                                        int threads = 1) {
    DxfChunkPlan plan;
    plan.min_bytes = 0;
    plan.chunk_bytes = chunk_bytes;
    plan.threads = threads;
    return read(text, plan);
  }
  std::unique_ptr<Form1> read_on_one_thread(const std::string& text) {
    DxfChunkPlan one;
    one.threads = 0;
    return read(text, one);
  }

  // The text read in chunks of many sizes on one and on three further threads, each time the
  // drawing of the read on one thread.
  void same_every_way(const std::string& text, const char* what) {
    const auto one = read_on_one_thread(text);
    for (std::size_t chunk : {std::size_t{1}, std::size_t{29}, std::size_t{211},
                              std::size_t{4096}, std::size_t{1} << 30})
      for (int threads : {1, 3}) {
        SCOPED_TRACE(std::string(what) + ", chunks of " + std::to_string(chunk) + " bytes, " +
                     std::to_string(threads) + " further threads");
        const auto many = read_in_chunks(text, chunk, threads);
        same_drawing(*one, *many);
        if (HasFailure()) return;
      }
  }
};

TEST_F(DxfChunkedRead, LinesAsTheProgramWritesThem) {
  const int n = 3000;
  const std::string text = many_lines(n, 11);
  same_every_way(text, "CR LF lines");
  same_every_way(many_lines(n, 12, true), "LF lines");
  // And against the text itself: every line stored, its ends as strtod reads them.
  const auto f = read_in_chunks(text, 1000);
  ASSERT_EQ(f->SenKazu, n);
  EXPECT_TRUE(f->DxfYomikomiHoukoku.empty()) << f->DxfYomikomiHoukoku;
  std::size_t at = text.find("ENTITIES");
  for (int i = 1; i <= n; ++i) {
    at = text.find("\n 10\r\n", at) + 6;
    // The ends as stored: rounded to 15 digits by printf and read back by strtod.
    const double x1 = Round15ByText(std::strtod(text.c_str() + at, nullptr));
    at = text.find("\n 11\r\n", at) + 6;
    const double x2 = Round15ByText(std::strtod(text.c_str() + at, nullptr));
    ASSERT_TRUE(same_bits(f->SenX1[i], std::min(x1, x2))) << "line " << i;
    ASSERT_TRUE(same_bits(f->SenX2[i], std::max(x1, x2))) << "line " << i;
  }
}

TEST_F(DxfChunkedRead, EveryKindOfEntityAndDamageAtTheChunkEdges) {
  const std::string text = mixed(24);
  same_every_way(text, "mixed");
  // The read on one thread reads all of it and finds the damage.
  const auto one = read_on_one_thread(text);
  EXPECT_GT(one->SenKazu, 24 * 3);
  EXPECT_GT(one->EnKazu, 24 * 2);
  EXPECT_EQ(one->TenKazu, 24);
  EXPECT_EQ(one->MojiKazu, 3 * 24);  // a TEXT and an MTEXT of two lines each round
  EXPECT_EQ(one->InsertKazu, 24);
  EXPECT_NE(one->DxfYomikomiHoukoku.find("ELLIPSE "), std::string::npos);
  EXPECT_NE(one->DxfYomikomiHoukoku.find("行目から読めない行があります"), std::string::npos);
}

TEST_F(DxfChunkedRead, ShortFilesCutFilesAndEntitiesBeforeTheirSections) {
  same_every_way(test::DxfFrom({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", " 10", "1.5",
                                " 20", "2.5", " 11", "10.0", " 21", "20.0", "  0", "ENDSEC",
                                "  0", "EOF"}),
                 "one line");
  same_every_way(test::DxfFrom({"  0", "SECTION", "  2", "ENTITIES", "  0", "CIRCLE", " 10",
                                "1.5", " 20", "2.5", " 40", "3"}),
                 "one circle, no end");
  same_every_way(entities_first(500), "entities first");
  const std::string text = mixed(6);
  for (int k = 1; k < 8; ++k) {
    const std::string cut = text.substr(0, text.size() * k / 8);
    same_every_way(cut, ("cut at " + std::to_string(k) + "/8").c_str());
  }
}

// Names of layers and line types with bytes that are no character of the code page: every
// entity that names one counts in the message, read on one thread or in chunks.
TEST_F(DxfChunkedRead, NamesThatAreNoTextCountForEveryEntity) {
  std::vector<std::string> l = head();
  l.insert(l.end(), {"  0", "SECTION", "  2", "ENTITIES"});
  for (int i = 0; i < 300; ++i) {
    const std::string a = g15(i * 1.5), b = g15(i * 0.25 + 3);
    l.insert(l.end(), {"  0", "LINE", "  8", i % 3 ? "\x82" : "0", "  6", i % 4 ? "DASHED" : "\xfd",
                       " 10", a, " 20", b, " 11", b, " 21", a});
    if (i % 5 == 0)
      l.insert(l.end(), {"  0", "CIRCLE", "  8", "\x82", " 10", a, " 20", b, " 40", "2.5"});
    if (i % 7 == 0)
      l.insert(l.end(), {"  0", "ARC", "  8", i % 2 ? "\x82" : "KAKURE", "  6", "\xfd", " 10", a,
                         " 20", b, " 40", "2.5", " 50", "10.0", " 51", "80.0"});
  }
  l.insert(l.end(), {"  0", "ENDSEC", "  0", "EOF"});
  const std::string text = test::DxfFrom(l);
  same_every_way(text, "names that are no text");
  const auto one = read_on_one_thread(text);
  EXPECT_NE(one->DxfYomikomiHoukoku.find("文字列が "), std::string::npos)
      << one->DxfYomikomiHoukoku;
}

// Line types taking turns, more of them than the read keeps in mind at once, on layers of
// their own line types (a name of no known type keeps the layer's): every line gets the type
// its name and its layer give, read on one thread or in chunks.
TEST_F(DxfChunkedRead, LineTypesTakingTurns) {
  struct Type {
    const char* name;
    int on_solid_layer, on_hidden_layer;
  };
  const Type types[] = {{"CONTINUOUS", 0, 0}, {"HIDDEN2", 1, 1}, {"DASHED", 2, 2},
                        {"DOT", 2, 2},        {"CENTER", 3, 3},  {"DASHDOT", 3, 3},
                        {"PHANTOM", 4, 4},    {"DIVIDE", 4, 4},  {"BORDER", 0, 1},
                        {"ZIGZAG", 0, 1},     {"DOTX2", 2, 2}};
  const int kinds = static_cast<int>(std::size(types)), n = 40 * kinds;
  std::vector<std::string> l = head();
  l.insert(l.end(), {"  0", "SECTION", "  2", "ENTITIES"});
  for (int i = 0; i < n; ++i) {
    const std::string a = g15(i * 1.5), b = g15(i * 0.25 + 3);
    // The layers change at another pace than the types, so that a type comes on both.
    l.insert(l.end(), {"  0", "LINE", "  8", i % 3 == 0 ? "KAKURE" : "0", "  6",
                       types[i % kinds].name, " 10", a, " 20", b, " 11", b, " 21", a});
    if (i % 4 == 0)
      l.insert(l.end(), {"  0", "ARC", "  8", "0", "  6", types[(i / 4) % kinds].name, " 10", a,
                         " 20", b, " 40", "2.5", " 50", "10.0", " 51", "80.0"});
  }
  l.insert(l.end(), {"  0", "ENDSEC", "  0", "EOF"});
  const std::string text = test::DxfFrom(l);
  same_every_way(text, "line types taking turns");
  const auto f = read_in_chunks(text, 4096);
  ASSERT_EQ(f->SenKazu, n);
  for (int i = 0; i < n; ++i) {
    const Type& t = types[i % kinds];
    ASSERT_EQ(f->SenSenshu[i + 1], i % 3 == 0 ? t.on_hidden_layer : t.on_solid_layer)
        << "line " << i << " " << t.name;
  }
  ASSERT_EQ(f->EnKazu, n / 4);
  for (int k = 0; k < n / 4; ++k)
    ASSERT_EQ(f->EnSenshu[k + 1], types[k % kinds].on_solid_layer) << "arc " << k;
}

// Circles and arcs of every kind: colours of every range and two of them, line types, other
// planes and heights, values that are no number where they are read and where they are not
// (a circle's angles), and no layer at all.
TEST_F(DxfChunkedRead, CirclesAndArcsOfEveryKind) {
  std::vector<std::string> l = head();
  l.insert(l.end(), {"  0", "SECTION", "  2", "ENTITIES"});
  const char* layers[] = {"0", "KAKURE", "OFF", "NONE"};
  for (int i = 0; i < 400; ++i) {
    const std::string a = g15(i * 1.25 + 0.1, 17), b = g15(i * 0.5 + 7.3), r = g15(1 + i % 9);
    const bool arc = i % 2 == 0;
    l.insert(l.end(), {"  0", arc ? "ARC" : "CIRCLE"});
    if (i % 5) l.insert(l.end(), {"  8", layers[i % 4]});
    if (i % 3 == 0) l.insert(l.end(), {"  6", i % 6 ? "CENTER" : "BOGUS"});
    l.insert(l.end(), {" 62", std::to_string(i % 140)});
    if (i % 23 == 0) l.insert(l.end(), {" 62", "200"});  // the colour before it stays
    l.insert(l.end(), {" 10", a, " 20", b, " 30", "2.5", " 40", i % 37 == 0 ? "1e999" : r});
    l.insert(l.end(), {" 50", i % 29 == 0 ? "nan" : g15(i * 7.0), " 51", g15(i * 7.0 + 100)});
    if (i % 11 == 0) l.insert(l.end(), {"210", "0.0", "220", "0.0", "230", "-1.0"});
    if (i % 13 == 0) l.insert(l.end(), {"230", "1.0"});
    if (i % 17 == 0) l.insert(l.end(), {" 39", "inf"});
    if (i % 19 == 0) l.insert(l.end(), {" 40", "3.0mm"});
  }
  l.insert(l.end(), {"  0", "ENDSEC", "  0", "EOF"});
  const std::string text = test::DxfFrom(l);
  same_every_way(text, "circles and arcs");
  const auto one = read_on_one_thread(text);
  EXPECT_GT(one->EnKazu, 300);
  EXPECT_NE(one->DxfYomikomiHoukoku.find("CIRCLE(値が不正) "), std::string::npos)
      << one->DxfYomikomiHoukoku;
  EXPECT_NE(one->DxfYomikomiHoukoku.find("ARC(値が不正) "), std::string::npos)
      << one->DxfYomikomiHoukoku;
}

TEST_F(DxfChunkedRead, OutlinesAsOtherProgramsWriteThem) {
  same_every_way(outlines(600, 3), "outlines");
  const auto one = read_on_one_thread(outlines(600, 3));
  EXPECT_GT(one->SenKazu, 600);
  EXPECT_GT(one->EnKazu, 300);
  EXPECT_NE(one->DxfYomikomiHoukoku.find("LWPOLYLINE(値が不正) "), std::string::npos)
      << one->DxfYomikomiHoukoku;
}

// Bulged segments of every outcome, worked out on the threads: half circles either way round, a
// bulge so flat its arc is too large for the circle table (the straight segment between the
// very vertices), and one too large that departs from its chord by more than the drawing takes
// for a line (named). Each polyline is the one segment (0, 0) -> (w, 0) written many times over,
// so that chunk edges fall all round it; what is stored is checked against the circle the bulge
// gives (the half chord over the sine of half the swept angle, 4 atan(bulge)).
TEST_F(DxfChunkedRead, BulgedSegmentsOfEveryOutcome) {
  // The arc a bulged segment leaves in the pen, and its bulge, as the read on one thread leaves
  // them (the outlines end on every kind of segment).
  auto same_arc_pen = [](const Form1& a, const Form1& b) {
    EXPECT_TRUE(same_bits(a.PenCX, b.PenCX) && same_bits(a.PenCY, b.PenCY) &&
                same_bits(a.PenR, b.PenR) && same_bits(a.PenKaishiKaku, b.PenKaishiKaku) &&
                same_bits(a.PenShuuryouKaku, b.PenShuuryouKaku) &&
                same_bits(a.PenBulge, b.PenBulge));
  };
  for (int n : {1, 2, 5, 6, 9, 600}) {
    SCOPED_TRACE("outlines " + std::to_string(n));
    const std::string text = outlines(n, 3);
    same_arc_pen(*read_on_one_thread(text), *read_in_chunks(text, 211));
  }
  struct Case {
    const char* bulge;
    double w;
    int lines, arcs;  // stored per polyline
    double cx, r, a0, a1;  // the arc, degrees from the centre (cx, 0)
    bool named;            // "LWPOLYLINE(範囲外)"
  } const cases[] = {
      {"1", 100, 0, 1, 50, 50, 180, 360, false},
      {"-1", 100, 0, 1, 50, 50, 0, 180, false},
      {"1e-9", 100, 1, 0, 0, 0, 0, 0, false},
      {"0.001", 10000, 0, 0, 0, 0, 0, 0, true},
  };
  const int copies = 150;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bulge);
    std::vector<std::string> l = head();
    l.insert(l.end(), {"  0", "SECTION", "  2", "ENTITIES"});
    for (int i = 0; i < copies; ++i)
      l.insert(l.end(), {"  0", "LWPOLYLINE", "  8", "0", " 90", "2", " 70", "0", " 10", "0.0",
                         " 20", "0.0", " 42", c.bulge, " 10", g15(c.w), " 20", "0.0"});
    l.insert(l.end(), {"  0", "ENDSEC", "  0", "EOF"});
    const std::string text = test::DxfFrom(l);
    same_every_way(text, c.bulge);
    const auto f = read_in_chunks(text, 97);
    same_arc_pen(*read_on_one_thread(text), *f);
    ASSERT_EQ(f->SenKazu, c.lines * copies);
    ASSERT_EQ(f->EnKazu, c.arcs * copies);
    EXPECT_EQ(f->DxfYomikomiHoukoku.find("LWPOLYLINE(範囲外)") != std::string::npos, c.named)
        << f->DxfYomikomiHoukoku;
    for (int i = 1; i <= f->SenKazu; ++i)
      ASSERT_TRUE(f->SenX1[i] == 0 && f->SenY1[i] == 0 && f->SenX2[i] == c.w && f->SenY2[i] == 0)
          << "line " << i;
    for (int i = 1; i <= f->EnKazu; ++i) {
      ASSERT_NEAR(f->EnCX[i], c.cx, 1e-9) << "arc " << i;
      ASSERT_NEAR(f->EnCY[i], 0, 1e-9) << "arc " << i;
      ASSERT_NEAR(f->EnR[i], c.r, 1e-9) << "arc " << i;
      ASSERT_NEAR(f->EnKaishiKaku[i], c.a0, 1e-9) << "arc " << i;
      ASSERT_NEAR(f->EnShuuryouKaku[i], c.a1, 1e-9) << "arc " << i;
    }
  }
}

// Every column of the tables, the counts, what the pens were left with and the message, as one
// number (FNV-1a over their bytes).
std::uint64_t drawing_digest(const Form1& f) {
  std::uint64_t h = 1469598103934665603ull;
  auto bytes = [&h](const void* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      h ^= static_cast<const unsigned char*>(p)[i];
      h *= 1099511628211ull;
    }
  };
  auto column = [&](const auto& c) {
    if (c.size() > 0) bytes(c.vec().data(), c.size() * sizeof(c.vec()[0]));
  };
  column(f.SenJoutai), column(f.SenMugen), column(f.SenX1), column(f.SenY1), column(f.SenX2);
  column(f.SenY2), column(f.SenSeppenArr), column(f.SenKakudoArr), column(f.SenIro);
  column(f.SenSenshu), column(f.SenWhiteFlag);
  column(f.EnJoutai), column(f.EnIro), column(f.EnCX), column(f.EnCY), column(f.EnR);
  column(f.EnKaishiKaku), column(f.EnShuuryouKaku), column(f.EnZentaiKaku), column(f.EnSX);
  column(f.EnSY), column(f.EnEX), column(f.EnEY), column(f.EnSenshu), column(f.EnWhiteFlag);
  column(f.TenJoutai), column(f.TenX), column(f.TenY), column(f.TenIro);
  for (std::size_t i = 0; i < f.JMojiTable.size(); ++i) {
    const JMojiRecord& m = f.JMojiTable.vec()[i];
    for (double v : {m.X, m.Y, m.Kakudo, m.Takasa, m.HabaHi}) bytes(&v, sizeof v);
    bytes(m.Text.data(), m.Text.size());
  }
  for (std::size_t i = 0; i < f.InsertX.size(); ++i)
    for (double v : {f.InsertX[i], f.InsertY[i], f.InsertXBai[i], f.InsertYBai[i],
                     f.InsertKaku[i]})
      bytes(&v, sizeof v);
  const std::int64_t counts[] = {f.SenKazu, f.EnKazu, f.TenKazu, f.JMojiKazu, f.MojiKazu,
                                 f.InsertKazu, f.StockNo, f.HenkouKaunta, f.PenIro, f.Senshu,
                                 f.PolyFlag};
  bytes(counts, sizeof counts);
  for (double v : {f.PenX1, f.PenY1, f.PenX2, f.PenY2, f.SenKakudo, f.SenSeppen, f.SenNagasa})
    bytes(&v, sizeof v);
  bytes(f.DxfYomikomiHoukoku.data(), f.DxfYomikomiHoukoku.size());
  return h;
}

// The drawings these files make, as the reader made them before numbers and polylines had
// quick paths of their own (the digests are that reader's, taken from the same texts): every
// stored value the same to the bit.
TEST_F(DxfChunkedRead, TablesReadAsTheyWereBeforeTheQuickPaths) {
  struct Case {
    const char* what;
    std::string text;
    std::uint64_t digest;
  } const cases[] = {
      {"lines", many_lines(2000, 21), 0x0027315622362acfull},
      {"mixed", mixed(24), 0x9183d408c568e22eull},
      {"outlines", outlines(600, 3), 0xa25dc74f4aea81d4ull},
  };
  for (const Case& c : cases) {
    const auto f = read_on_one_thread(c.text);
    EXPECT_EQ(drawing_digest(*f), c.digest) << c.what;
  }
}

TEST_F(DxfChunkedRead, EntityStartsAreFoundAtACodeZeroBeforeAName) {
  // A value 0 before a code is no entity's start, nor a code 0 before a code.
  const std::string t = "  0\r\nLINE\r\n 10\r\n0\r\n 20\r\n0\r\n  0\r\nARC\n  0\n 10\n";
  struct Case {
    std::size_t at, start;
  } cases[] = {{0, 0}, {1, 27}, {16, 27}, {27, 27}, {28, t.size()}};
  for (const Case& c : cases)
    EXPECT_EQ(DxfEntityStartAfter(t, c.at), c.start) << "from " << c.at;
}

}  // namespace
}  // namespace vn::dxf_chunked_read_test
