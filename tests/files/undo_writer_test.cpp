// The undo snapshots written on the writer's thread: the same bytes as the ordinary save of the
// same drawing, finished before anything reads, moves or deletes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <filesystem>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "drawing_fixture.h"
#include "support/source_dir.h"
#include "files/iow_file.h"
#include "files/iow_file_blocks.h"
#include "files/iow_pieces.h"
#include "files/undo.h"
#include "model/tables.h"
#include "state/state_codes.h"

namespace vn::test::undo_writer_test {
namespace {

namespace fs = std::filesystem;

// A drawing larger than one encoding part of each table, with entries the writer leaves out
// among the ones it keeps: erased slots, lines beyond the drawing's reach, a radius of 0, a
// number that is none, states of groups and of selection.
void BuildLargeDrawing(Form1& f) {
  for (int i = 0; i < 300000; ++i) {
    const double x = (i % 1000) * 1.5, y = (i / 1000) * 0.75;
    std::int32_t state = i % 97 == 0 ? kJoutaiErased : i % 89 == 0 ? 12 : kJoutaiPlain;
    const long long n = AddLine(f, x, y, x + 3.25, y - 1.125, static_cast<std::uint8_t>(i % 5),
                                0x10000 * (i % 256) + i % 0x10000, state);
    if (i % 5003 == 0) f.SenX2[n] = 2e6;  // beyond reach
    if (i % 7001 == 0) f.SenY1[n] = std::nan("");
  }
  for (int i = 0; i < 150000; ++i) {
    const long long n = AddCircle(f, i * 0.5, -i * 0.25, 1 + i % 17, 0, 360,
                                  i % 101 == 0 ? kJoutaiSelected : kJoutaiPlain);
    if (i % 3001 == 0) f.EnR[n] = 0;
  }
  for (int i = 0; i < 140000; ++i)
    AddPoint(f, i * 0.125, i * 0.375, static_cast<std::int16_t>(i % 53 == 0 ? 0 : 1),
             i % 61 == 0 ? -1 : 255);
  AddText(f, "板厚 t=3.2", 10, 20);
  AddDimension(f, 1, 5);
}

// The snapshot as the writer puts it on disk against the ordinary save of the same drawing,
// byte for byte: a small drawing of every kind of record (one part per table) and a large one
// (many parts, encoded on several threads).
TEST(UndoWriter, TheSnapshotFileIsTheSaveOfTheSameDrawing) {
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "fixture");
    FileWindow w;
    Form1& f = *w.f;
    if (large) BuildLargeDrawing(f);
    else BuildFixture(f);
    UnDoHozon(f);  // the tables as they stand, gaps and all
    UnDoWriterFinish(f);
    ASSERT_EQ(f.UnDoKazu, 1);
    const std::string snapshot = Slurp(UnDoFileName(1));
    f.FileMei = w.path("saved.iow");
    IowFileHozon(f);
    const std::string saved = Slurp(f.FileMei);
    ASSERT_GT(saved.size(), 100u);
    EXPECT_TRUE(snapshot == saved) << snapshot.size() << " bytes against " << saved.size();
  }
}

// 64-bit FNV-1a of a file's bytes.
std::uint64_t fnv1a(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

// The saves and snapshots of the same drawings as they came out before their writer was made
// faster: the fixture's file is checked in whole (tests/files/data/fixture_drawing.iow), the
// large drawing's by its size and FNV-1a hash. A change of the encoder that moves one byte of
// either fails here. (VN_WRITE_SAVE_PINS=folder writes the files and prints the figures.)
TEST(UndoWriter, SavesAndSnapshotsKeepTheBytesTheyHadBefore) {
  const std::string pinned_path =
      std::string(VN_SOURCE_DIR) + "/tests/files/data/fixture_drawing.iow";
  constexpr std::size_t kLargeSize = 32888588;
  constexpr std::uint64_t kLargeHash = 0x2abdb2739debac38ull;
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "fixture");
    FileWindow w;
    Form1& f = *w.f;
    if (large) BuildLargeDrawing(f);
    else BuildFixture(f);
    UnDoHozon(f);
    UnDoWriterFinish(f);
    ASSERT_EQ(f.UnDoKazu, 1);
    const std::string snapshot = Slurp(UnDoFileName(1));
    f.FileMei = w.path("saved.iow");
    IowFileHozon(f);
    const std::string saved = Slurp(f.FileMei);
    if (const char* out = std::getenv("VN_WRITE_SAVE_PINS")) {
      std::ofstream(std::string(out) + (large ? "/large.iow" : "/fixture_drawing.iow"),
                    std::ios::binary)
          << saved;
      std::printf("%s: %zu bytes, hash 0x%016llx\n", large ? "large" : "fixture", saved.size(),
                  static_cast<unsigned long long>(fnv1a(saved)));
    }
    if (large) {
      EXPECT_EQ(saved.size(), kLargeSize);
      EXPECT_EQ(fnv1a(saved), kLargeHash);
    } else {
      const std::string pinned = Slurp(pinned_path);
      ASSERT_GT(pinned.size(), 100u) << pinned_path;
      EXPECT_TRUE(saved == pinned) << saved.size() << " bytes against " << pinned.size();
    }
    EXPECT_TRUE(snapshot == saved) << snapshot.size() << " bytes against " << saved.size();
  }
}

// The lines, points and circles of the large drawing, encoded here from the format itself (a tag
// byte and the fields little-endian at their widths) for the entries a save keeps, against the
// pieces the snapshot is written from.
template <class T>
void put(std::string& out, T v) {
  static_assert(std::endian::native == std::endian::little);
  char b[sizeof v];
  std::memcpy(b, &v, sizeof v);
  out.append(b, sizeof v);
}

TEST(UndoWriter, ThePiecesHoldTheRecordsOfTheFormat) {
  FileWindow w;
  Form1& f = *w.f;
  BuildLargeDrawing(f);
  const auto inside = [](double v) { return std::isfinite(v) && v > -1e6 && v < 1e6; };
  std::string want;
  for (long long i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased || !inside(f.SenX1[i]) || !inside(f.SenY1[i]) ||
        !inside(f.SenX2[i]) || !inside(f.SenY2[i]))
      continue;
    want += '\x01';
    for (double v : {f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i], f.SenKakudoArr[i],
                     f.SenSeppenArr[i]})
      put(want, v);
    put(want, f.SenSenshu[i]);
    put(want, f.SenIro[i]);
    put(want, f.SenJoutai[i]);
  }
  for (long long i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenJoutai[i] == kJoutaiErased || f.TenIro[i] < 0) continue;
    want += '\x03';
    put(want, f.TenX[i]);
    put(want, f.TenY[i]);
    put(want, static_cast<std::int32_t>(f.TenIro[i]));
    put(want, static_cast<std::int32_t>(f.TenJoutai[i]));
  }
  for (long long i = 1; i <= f.EnSaigo; ++i) {
    if (!(f.EnR[i] > 0)) continue;
    want += '\x02';
    for (double v : {f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i],
                     f.EnSX[i], f.EnSY[i], f.EnEX[i], f.EnEY[i]})
      put(want, v);
    put(want, f.EnSenshu[i]);
    put(want, f.EnIro[i]);
    put(want, f.EnJoutai[i]);
  }
  IowPieces pieces;
  IowFileEncode(f, pieces);
  ASSERT_GT(pieces.Count(), 4u) << "the tables are encoded in several parts";
  std::string got;
  for (std::size_t i = 0; i < pieces.Count(); ++i) got.append(pieces[i].data.get(), pieces[i].size);
  ASSERT_EQ(got[0], '\x06');  // the header first: tag, four extents
  const std::string body = got.substr(33, want.size());
  EXPECT_TRUE(body == want) << "the records after the header differ";
  EXPECT_EQ(got.back(), '\0');  // the end tag
}

// The pieces as one string of bytes.
std::string bytes_of(const IowPieces& pieces) {
  std::string out;
  for (std::size_t i = 0; i < pieces.Count(); ++i) out.append(pieces[i].data.get(), pieces[i].size);
  return out;
}

// A drawing encoded again and again with the blocks kept from one encoding to the next, after
// random small edits: of every column the encoder reads (to values it writes and to values that
// keep the entry out of the file), rows appended, dropped and moved over others as the
// compaction moves them, texts and dimensions. Each encoding is byte for byte the whole
// encoding of the same drawing without blocks (a block kept past an edit of its rows shows), and
// two piece lists take turns as the writer's do: the one handed over before keeps its bytes
// while the next is encoded (a write of it may still be going on).
TEST(UndoWriter, BlocksKeptFromTheLastEncodingGiveTheBytesOfAWholeEncoding) {
  FileWindow w;
  Form1& f = *w.f;
  // More than one encoding part in all (the helpers take blocks too), a few blocks per table.
  for (int i = 0; i < 120000; ++i) {
    const double x = (i % 700) * 2.5, y = (i / 700) * 1.25;
    AddLine(f, x, y, x + 4, y + 1.5, static_cast<std::uint8_t>(i % 5), 0x100 * (i % 251));
  }
  for (int i = 0; i < 20000; ++i) AddCircle(f, i * 0.75, -i * 0.5, 1 + i % 13, 30, 300);
  for (int i = 0; i < 9000; ++i) AddPoint(f, i * 0.25, i * 0.5);
  AddText(f, "穴 φ12", 5, 5);
  AddDimension(f, 1, 5);

  std::mt19937 rng(138);
  const auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  const auto pick = [&](auto... v) {
    using T = std::common_type_t<decltype(v)...>;
    const T values[] = {static_cast<T>(v)...};
    return values[std::uniform_int_distribution<std::size_t>(0, sizeof...(v) - 1)(rng)];
  };
  const auto row = [&](long long n) {
    // Now and then the first or last row of a block or of the table.
    const long long edge = pick(1LL, 8192LL, 8193LL, 16384LL, n);
    if (std::uniform_int_distribution<int>(0, 3)(rng) == 0 && edge <= n) return edge;
    return std::uniform_int_distribution<long long>(1, n)(rng);
  };
  // A coordinate: an ordinary one, one beyond the drawing's reach, one that is no number, or a
  // zero of either sign (the same number, other bytes).
  const auto coordinate = [&] {
    switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
      case 0: return 2e6;
      case 1: return std::nan("");
      case 2: return -0.0;
      case 3: return 0.0;
      default: return uniform(-1000, 1000);
    }
  };
  const auto state = [&] {
    return pick(kJoutaiPlain, kJoutaiErased, kJoutaiNew, kJoutaiSelected, 12, kGroopLast + 1);
  };
  const auto colour = [&] { return pick(0, 0xFF, 0x123456, 0xFFFFFF, -1, 0x1000000); };
  using Edit = std::function<void()>;
  const std::vector<Edit> columns = {
      [&] { f.SenJoutai[row(f.SenSaigo)] = state(); },
      [&] { f.SenX1[row(f.SenSaigo)] = coordinate(); },
      [&] { f.SenY1[row(f.SenSaigo)] = coordinate(); },
      [&] { f.SenX2[row(f.SenSaigo)] = coordinate(); },
      [&] { f.SenY2[row(f.SenSaigo)] = coordinate(); },
      [&] { f.SenKakudoArr[row(f.SenSaigo)] = pick(uniform(0, 360), std::nan("")); },
      [&] { f.SenSeppenArr[row(f.SenSaigo)] = pick(uniform(-50, 50), HUGE_VAL); },
      [&] { f.SenIro[row(f.SenSaigo)] = colour(); },
      [&] { f.SenSenshu[row(f.SenSaigo)] = pick(0, 1, 3, 4, 5, 200); },
      [&] { f.TenJoutai[row(f.TenSaigo)] = static_cast<std::int16_t>(state()); },
      [&] { f.TenX[row(f.TenSaigo)] = coordinate(); },
      [&] { f.TenY[row(f.TenSaigo)] = coordinate(); },
      [&] { f.TenIro[row(f.TenSaigo)] = pick(255.0, 255.4, 255.6, 0x10000 * 1.0, -1.0, 1e20); },
      [&] { f.EnJoutai[row(f.EnSaigo)] = state(); },
      [&] { f.EnIro[row(f.EnSaigo)] = colour(); },
      [&] { f.EnCX[row(f.EnSaigo)] = coordinate(); },
      [&] { f.EnCY[row(f.EnSaigo)] = coordinate(); },
      [&] { f.EnR[row(f.EnSaigo)] = pick(uniform(0.5, 30), 0.0, -2.0, 2e6, std::nan("")); },
      [&] { f.EnKaishiKaku[row(f.EnSaigo)] = pick(uniform(0, 360), 2e9); },
      [&] { f.EnShuuryouKaku[row(f.EnSaigo)] = pick(uniform(0, 360), -2e9); },
      [&] { f.EnSX[row(f.EnSaigo)] = coordinate(); },
      [&] { f.EnSY[row(f.EnSaigo)] = coordinate(); },
      [&] { f.EnEX[row(f.EnSaigo)] = coordinate(); },
      [&] { f.EnEY[row(f.EnSaigo)] = coordinate(); },
      [&] { f.EnSenshu[row(f.EnSaigo)] = pick(0, 2, 4, 5); },
  };
  const std::vector<Edit> others = {
      [&] { AddLine(f, uniform(0, 100), uniform(0, 100), uniform(100, 200), uniform(0, 100)); },
      [&] { AddCircle(f, uniform(0, 100), uniform(0, 100), uniform(1, 9), 0, 360); },
      [&] { AddPoint(f, uniform(0, 100), uniform(0, 100)); },
      [&] {  // the last lines dropped
        f.SenKazu = f.SenSaigo = f.SenSaigo - std::uniform_int_distribution<int>(1, 9000)(rng);
        redim_lines(f, f.SenKazu);
      },
      [&] {  // the last circles left past the loop bound
        f.EnSaigo = f.EnSaigo - std::uniform_int_distribution<int>(1, 300)(rng);
      },
      [&] {  // the last point moved into another's slot, as the compaction moves it
        const long long to = row(f.TenSaigo - 1);
        f.TenJoutai[to] = f.TenJoutai[f.TenSaigo], f.TenX[to] = f.TenX[f.TenSaigo];
        f.TenY[to] = f.TenY[f.TenSaigo], f.TenIro[to] = f.TenIro[f.TenSaigo];
        f.TenJoutai[f.TenSaigo] = kJoutaiErased;
        --f.TenSaigo;
      },
      [&] {  // two lines swap places
        const long long a = row(f.SenSaigo), b = row(f.SenSaigo);
        std::swap(f.SenX1[a], f.SenX1[b]), std::swap(f.SenY1[a], f.SenY1[b]);
        std::swap(f.SenX2[a], f.SenX2[b]), std::swap(f.SenY2[a], f.SenY2[b]);
        std::swap(f.SenIro[a], f.SenIro[b]), std::swap(f.SenJoutai[a], f.SenJoutai[b]);
      },
      [&] { AddText(f, "追加", uniform(0, 50), uniform(0, 50)); },
      [&] { f.JMojiTable[1].Text = pick("A", "板厚", "t=2.3"); },
      [&] { AddDimension(f, 1, uniform(0, 50)); },
  };

  IowFileBlocks blocks;
  IowPieces sets[2];
  std::string handed_over;  // the bytes of the list encoded last time
  for (int round = 0; round < 3 * static_cast<int>(columns.size()); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (round > 0) {
      columns[static_cast<std::size_t>(round) % columns.size()]();  // each column in turn
      for (int k = std::uniform_int_distribution<int>(0, 3)(rng); k > 0; --k) {
        if (std::uniform_int_distribution<int>(0, 2)(rng) == 0)
          others[std::uniform_int_distribution<std::size_t>(0, others.size() - 1)(rng)]();
        else
          columns[std::uniform_int_distribution<std::size_t>(0, columns.size() - 1)(rng)]();
      }
    }
    IowPieces& pieces = sets[round % 2];
    IowFileEncode(f, pieces, &blocks);
    const std::string got = bytes_of(pieces);
    const std::string whole = IowFileBytes(f);
    ASSERT_EQ(got.size(), whole.size());
    ASSERT_TRUE(got == whole) << "first difference at byte "
                              << std::mismatch(got.begin(), got.end(), whole.begin()).first -
                                     got.begin();
    if (round > 0) {
      ASSERT_TRUE(bytes_of(sets[(round + 1) % 2]) == handed_over)
          << "the list handed over before changed under its write";
    }
    handed_over = got;
  }
}

// Reading a snapshot the writer may still be writing waits for it: 戻る and 進む straight after a
// command at a few hundred thousand entries load the drawings as they were, and the files
// deleted straight after a command are all gone (none lands after them).
TEST(UndoWriter, WhatReadsOrDeletesSnapshotsWaitsForTheWriter) {
  FileWindow w;
  Form1& f = *w.f;
  const long long lines = 400000;
  for (long long i = 0; i < lines; ++i) AddLine(f, i % 1000, i / 1000, i % 1000 + 2, i / 1000 + 1);
  ZUKEITOTAL(f);
  AddLine(f, 0, -50, 10, -50);
  ZUKEITOTAL(f);
  ASSERT_EQ(f.UnDoKazu, 2);
  Optback_Click(f);
  EXPECT_EQ(f.SenSaigo, lines);
  Optgo_Click(f);
  EXPECT_EQ(f.SenSaigo, lines + 1);
  for (int k = 0; k < 3; ++k) {
    AddLine(f, 0, -60 - k, 10, -60 - k);
    ZUKEITOTAL(f);
  }
  UnDoFilesDelete(f);
  for (const auto& e : fs::directory_iterator(w.home.path()))  // temporaries too
    EXPECT_EQ(e.path().filename().string().find("UnDo"), std::string::npos) << e.path();
  EXPECT_TRUE(w.ui.messages.empty());
}

// The marks of the drawing: the lines drawn at x = -500, one per step that drew one, by the
// number of the step (their y is -10 less it), in order.
std::vector<int> marks_of(const Form1& f) {
  std::vector<int> marks;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kJoutaiPlain && f.SenX1[i] == -500)
      marks.push_back(static_cast<int>(std::lround(-10 - f.SenY1[i])));
  std::sort(marks.begin(), marks.end());
  return marks;
}

// Random steps against a model of the history: a command draws a line, 戻る and 進む step. The
// drawing is large enough that a snapshot is still being written when the next command takes
// its own, and the history is full most of the time, so that the oldest one is dropped and the
// files renumbered while a write is in hand. Each step leaves the drawing, the position in the
// history and its length as the model says.
TEST(UndoWriter, RandomStepsWhileTheWriterIsBusyKeepTheHistoryTheModelKeeps) {
  FileWindow w;
  Form1& f = *w.f;
  for (int i = 0; i < 200000; ++i) {
    const double x = (i % 1000) * 1.5, y = (i / 1000) * 0.75;
    AddLine(f, x, y, x + 3, y + 1);
  }
  ZUKEITOTAL(f);
  std::vector<std::vector<int>> history{{}};
  std::size_t at = 1;  // 1-based, as UnDoNo
  std::vector<int> drawing;
  std::mt19937 rng(138);
  int next_mark = 1;
  for (int step = 0; step < 70; ++step) {
    const unsigned roll = rng() % 8;
    if (roll < 4) {  // a command, often two in a row
      for (unsigned k = 0; k <= roll % 2; ++k) {
        const int mark = next_mark++;
        AddLine(f, -500, -10 - mark, -400, -10 - mark);
        ZUKEITOTAL(f);
        drawing.push_back(mark);
        if (at < history.size()) {
          std::vector<int> current = history[at - 1];
          history.erase(history.begin() + static_cast<long>(at - 1));
          history.push_back(current);
        }
        history.push_back(drawing);
        if (history.size() > 11) history.erase(history.begin());
        at = history.size();
      }
    } else if (roll < 7) {
      Optback_Click(f);
      if (at > 1) drawing = history[--at - 1];
    } else {
      Optgo_Click(f);
      if (at < history.size()) drawing = history[++at - 1];
    }
    ASSERT_EQ(marks_of(f), drawing) << "step " << step;
    ASSERT_EQ(f.UnDoNo, at) << "step " << step;
    ASSERT_EQ(f.UnDoKazu, history.size()) << "step " << step;
  }
  EXPECT_TRUE(w.ui.messages.empty());
  UnDoFilesDelete(f);
  for (const auto& e : fs::directory_iterator(w.home.path()))
    EXPECT_EQ(e.path().filename().string().find("UnDo"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace vn::test::undo_writer_test
