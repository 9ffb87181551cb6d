// Undo snapshots: taken by the compaction when the drawing changed, walked by 戻る and 進む.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <cmath>
#include <fstream>
#include <functional>

#include "drawing_fixture.h"
#include "full_disk.h"
#include "files/binary_io.h"
#include "files/dxf/dxf.h"
#include "files/file_open.h"
#include "files/iow_file.h"
#include "files/iow_records.h"
#include "files/undo.h"
#include "files/value_during.h"
#include "interaction/command_reset.h"
#include "support/recording_surface.h"
#include "model/colors.h"
#include "model/redraw.h"
#include "select/dimension_records.h"
#include "select/erase_commands.h"

namespace vn::test::undo_test {
namespace {

namespace fs = std::filesystem;

struct UndoWindow : FileWindow {
  UndoWindow() { EmptyDrawing(*f); }
  // A command that adds a line, and the compaction at its end.
  void draw_line(double y) {
    AddLine(*f, 0, y, 10, y);
    ZUKEITOTAL(*f);
  }
  std::vector<double> line_ys() const {
    std::vector<double> ys;
    for (long long i = 1; i <= f->SenSaigo; ++i) ys.push_back(f->SenY1[i]);
    return ys;
  }
};

TEST(Undo, BackAndForwardWalkTheSnapshots) {
  UndoWindow w;
  Form1& f = *w.f;
  w.draw_line(1);
  w.draw_line(2);
  // A move changes no count; the change counter still asks for a snapshot.
  f.SenY1[2] = f.SenY2[2] = 20;
  ++f.HenkouKaunta;
  ZUKEITOTAL(f);
  ASSERT_EQ(f.UnDoKazu, 3);
  EXPECT_EQ(f.UnDoNo, 3);
  EXPECT_TRUE(f.Optback->Enabled());
  UnDoWriterWait(f);  // the files are written on the writer's thread
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(fs::exists(UnDoFileName(n))) << n;

  Optback_Click(f);  // the move is taken back
  EXPECT_EQ(f.UnDoNo, 2);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2}));
  EXPECT_TRUE(f.Optgo->Enabled());
  EXPECT_EQ(f.UnDoMode, 0);
  EXPECT_EQ(f.UnDoKazu, 3);  // loading takes no snapshot

  Optback_Click(f);
  EXPECT_EQ(f.UnDoNo, 1);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1}));
  EXPECT_FALSE(f.Optback->Enabled());
  Optback_Click(f);  // nothing before the first
  EXPECT_EQ(f.UnDoNo, 1);

  Optgo_Click(f);
  EXPECT_EQ(f.UnDoNo, 2);
  EXPECT_TRUE(f.Optgo->Enabled());
  Optgo_Click(f);
  EXPECT_EQ(f.UnDoNo, 3);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 20}));
  EXPECT_FALSE(f.Optgo->Enabled());
  EXPECT_TRUE(w.ui.messages.empty());
}

// What a step back leaves on the canvas, on its pen and in the print variables.
struct AfterBack {
  Image screen, persistent;
  double current_x = 0, current_y = 0;
  int pen_x = 0, pen_y = 0, mode = 0, style = 0, width = 0;
  std::int32_t fore = 0;
  std::vector<double> prints;
  bool operator==(const AfterBack&) const = default;
};

// A drawing of lines, arcs, points and a text zoomed to the canvas; a line drawn; then back to
// the drawing before it: by 戻る, or (`by_hand`) by the steps 戻る takes, with the drawing
// emptied on the canvas itself, the blanking drawn there.
AfterBack step_back(bool by_hand) {
  Scenario w;  // the main window on a canvas that draws
  Form1& f = *w.f;
  for (int i = 0; i < 40; ++i) {
    AddLine(f, i * 7, i * 3, i * 7 + 40, 150 - i * 2, static_cast<std::uint8_t>(i % 3));
    AddCircle(f, 30 + i * 5, 60 + i, 4 + i % 6, i * 9, 200 + i * 3);
    AddPoint(f, i * 6, 100 - i);
  }
  AddText(f, "板厚", 20, 20);
  ZentaiHyouji(f);
  SaigaCls(f);
  ZUKEITOTAL(f);
  AddLine(f, 0, 170, 10, 170);
  ZUKEITOTAL(f);
  UnDoWriterFinish(f);
  if (!by_hand) {
    Optback_Click(f);
  } else {
    zukeibackcolorreset(f);
    f.UnDoNo = 1;
    RunWithValue(f.UnDoMode, kUnDoLoading, kUnDoNormal, [&] {
      ZenKesu(f);
      zukeibackcolorreset(f);
      f.OpenFileMei = UnDoFileName(1);
      FileYomikomi(f);
    });
    f.UnDoHenkouKaunta = f.HenkouKaunta;
  }
  EXPECT_TRUE(w.ui.messages.empty());
  const Surface& s = *f.picmain;
  AfterBack r{
      s.ScreenImage(), s.PersistentImage(), s.CurrentX(),  s.CurrentY(),  s.PenX(), s.PenY(),
      s.DrawMode(),    s.DrawStyle(),       s.DrawWidth(), s.ForeColor(), {}};
  r.prints = {f.SenPrintX1,
              f.SenPrintY1,
              f.SenPrintX2,
              f.SenPrintY2,
              f.EnPrintSX,
              f.EnPrintSY,
              f.EnPrintEX,
              f.EnPrintEY,
              f.PenX1,
              f.PenY1,
              static_cast<double>(f.SenSaigo),
              static_cast<double>(f.EnSaigo)};
  UnDoFilesDelete(f);
  return r;
}

// 戻る empties the drawing without drawing the blanking, which the load's redraw wipes at once:
// the canvas, its pen and the print variables end as they would with the blanking drawn.
TEST(Undo, BackEndsAsItWouldWithTheBlankingDrawnOnTheCanvas) {
  const AfterBack by_hand = step_back(true);
  ASSERT_FALSE(by_hand.screen.empty());
  EXPECT_EQ(step_back(false), by_hand);
}

TEST(Undo, AnUnchangedDrawingTakesNoSnapshotAndARecolourTakesOne) {
  UndoWindow w;
  Form1& f = *w.f;
  w.draw_line(1);
  ZUKEITOTAL(f);
  EXPECT_EQ(f.UnDoKazu, 1);
  f.SenIro[1] = 0xFF;
  ++f.HenkouKaunta;
  ZUKEITOTAL(f);
  EXPECT_EQ(f.UnDoKazu, 2);
  AddText(f, "文字", 0, 0);  // a text changes the text count
  ZUKEITOTAL(f);
  EXPECT_EQ(f.UnDoKazu, 3);
}

TEST(Undo, TheTwelfthSnapshotDropsTheOldest) {
  UndoWindow w;
  Form1& f = *w.f;
  for (int n = 1; n <= 12; ++n) w.draw_line(n);
  EXPECT_EQ(f.UnDoKazu, 11);
  EXPECT_EQ(f.UnDoNo, 11);
  UnDoWriterWait(f);
  EXPECT_FALSE(fs::exists(UnDoFileName(12)));
  // Snapshot 1 now holds two lines (it was snapshot 2), snapshot 11 all twelve.
  auto probe = std::make_unique<Form1>();
  ASSERT_TRUE(openflieiow(*probe, Slurp(UnDoFileName(1))));
  EXPECT_EQ(probe->SenKazu, 2);
  EmptyDrawing(*probe);
  ASSERT_TRUE(openflieiow(*probe, Slurp(UnDoFileName(11))));
  EXPECT_EQ(probe->SenKazu, 12);
}

// Back to snapshot 3 of 5, then a line: the line is snapshot 6, and 戻る loads snapshot 5, which
// now holds the drawing the line was drawn on; the two stepped over follow, newest first.
TEST(Undo, ANewSnapshotAfterSteppingBackIsAppended) {
  UndoWindow w;
  Form1& f = *w.f;
  for (int n = 1; n <= 5; ++n) w.draw_line(n);
  Optback_Click(f);
  Optback_Click(f);
  ASSERT_EQ(f.UnDoNo, 3);
  w.draw_line(99);
  EXPECT_EQ(f.UnDoKazu, 6);
  EXPECT_EQ(f.UnDoNo, 6);
  Optback_Click(f);
  EXPECT_EQ(f.UnDoNo, 5);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2, 3}));
  Optback_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2, 3, 4, 5}));
  Optback_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2, 3, 4}));
  Optback_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2}));
  EXPECT_FALSE(fs::exists(UnDoFileName(0))) << "nothing is left parked";
  EXPECT_FALSE(fs::exists(UnDoFileName(7)));
  EXPECT_TRUE(w.ui.messages.empty());
}

// A DXF file opened, changed, stepped back to and drawn on: the file moves to the end of the
// history like any snapshot and is read back as DXF from there, and when the history is full
// it moves down with the rest.
TEST(Undo, AnOpenedDxfSteppedBackToMovesWithTheHistory) {
  UndoWindow w;
  Form1& f = *w.f;
  IroTableSet(f);  // DXF colours read through the program's table (see below)
  AddLine(f, 0, 1, 10, 1);
  AddLine(f, 0, 2, 10, 2);
  const std::string file = w.path("opened.dxf");
  f.FileMei = file;
  DxfFileHozon(f);
  EmptyDrawing(f);
  f.OpenFileMei = file;
  FileYomikomi(f);
  ASSERT_EQ(w.line_ys(), (std::vector<double>{1, 2}));
  w.draw_line(3);  // snapshot 1 the file, 2 the change
  Optback_Click(f);
  ASSERT_EQ(f.UnDoNo, 1);
  ASSERT_EQ(w.line_ys(), (std::vector<double>{1, 2}));
  w.draw_line(7);  // the file becomes snapshot 2, the new line 3
  EXPECT_EQ(f.UnDoKazu, 3);
  Optback_Click(f);
  EXPECT_EQ(f.UnDoNo, 2);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2}));
  Optback_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2, 3}));
  while (f.UnDoNo < f.UnDoKazu) Optgo_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2, 7}));
  // Eight more fill the history; the next drops the oldest and the file moves to snapshot 1.
  for (int n = 10; n <= 17; ++n) w.draw_line(n);
  ASSERT_EQ(f.UnDoKazu, 11);
  w.draw_line(18);
  while (f.UnDoNo > 1) Optback_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2}));
  // Drawn on in a full history: the file moves to the end, the oldest left goes, and the file is
  // now snapshot 10, just behind the new line.
  w.draw_line(20);
  EXPECT_EQ(f.UnDoKazu, 11);
  Optback_Click(f);
  EXPECT_EQ(f.UnDoNo, 10);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2}));
  while (f.UnDoNo > 1) Optback_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2, 7, 10}));
  EXPECT_TRUE(w.ui.messages.empty());
  UnDoFilesDelete(f);
  for (const auto& e : fs::directory_iterator(fs::path(UnDoFileName(1)).parent_path()))
    EXPECT_EQ(e.path().filename().string().rfind("UnDo", 0), std::string::npos) << e.path();
}

TEST(Undo, AFailedSnapshotLeavesNoSnapshotModeAndNoCountedFile) {
  UndoWindow w;
  Form1& f = *w.f;
  fs::create_directory(UnDoFileName(1));  // the snapshot cannot replace a folder
  fs::create_directory(fs::path(UnDoFileName(1)) / "keep");
  w.draw_line(1);
  // The snapshot is written on the writer's thread; its failure is reported at the end of the
  // next command that finds the write done, and takes the snapshot out of the history.
  UnDoWriterWait(f);
  ZUKEITOTAL(f);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt.rfind(
                "元に戻すための控えをフォルダ" + w.home.path().string() + "/に書けません: ", 0),
            0u)
      << w.ui.messages[0].prompt;
  EXPECT_EQ(f.UnDoMode, 0);
  EXPECT_EQ(f.UnDoKazu, 0);
  EXPECT_EQ(f.UnDoNo, 0);
  EXPECT_FALSE(f.Optback->Enabled());
  // A later save is an ordinary save again.
  f.FileMei = w.path("after.iow");
  IowFileHozon(f);
  EXPECT_TRUE(fs::exists(f.FileMei));
  // The drawing is kept in no snapshot: once one can be written, the next command's compaction
  // takes it, though nothing changed since.
  fs::remove_all(UnDoFileName(1));
  ZUKEITOTAL(f);
  UnDoWriterFinish(f);
  EXPECT_EQ(f.UnDoKazu, 1);
  EXPECT_EQ(Slurp(UnDoFileName(1)), Slurp(f.FileMei));
  EXPECT_EQ(w.ui.messages.size(), 1u);
}

// A snapshot the drawing-file reader would not read whole (damaged on disk, or holding a value no
// drawing holds, as an arc's angle beyond what its turns can be counted in) is refused before
// the drawing goes: the box the open command gives for the same bytes, the drawing, the step and
// the buttons as they were, back and forward alike. A missing snapshot the same.
TEST(Undo, ASnapshotTheReaderWouldNotReadWholeIsRefusedAndTheDrawingStays) {
  const auto before_end = [](const std::string& bytes, const auto& write) {
    std::string out = bytes.substr(0, bytes.size() - 1);  // the end tag goes last again
    ByteWriter w(out);
    write(w);
    w.U8(kIowTagEnd);
    return out;
  };
  const struct {
    const char* what;
    std::function<std::string(const std::string&)> damage;  // "" deletes the snapshot
  } cases[] = {
      {"an arc at an angle of 3e231 degrees",
       [&](const std::string& b) {
         return before_end(b, [](ByteWriter& w) {
           w.U8(kIowTagEn);
           IowEnRecord e;
           e.R = 5;
           e.KaishiKaku = 3.153552374985815e+231;
           e.ShuuryouKaku = 90;
           e.Joutai = 12;
           WriteIowEn(w, e);
         });
       }},
      {"a line of no number",
       [&](const std::string& b) {
         return before_end(b, [](ByteWriter& w) {
           w.U8(kIowTagSen);
           IowSenRecord l;
           l.X1 = std::nan("");
           l.Joutai = 1;
           WriteIowSen(w, l);
         });
       }},
      {"a dimension of no kind",
       [&](const std::string& b) {
         return before_end(b, [](ByteWriter& w) {
           w.U8(kIowTagSunpou);
           IowSunpouRecord d;
           d.Kind = 9;
           WriteIowSunpou(w, d);
         });
       }},
      {"cut in the middle", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
      {"a byte no record begins with",
       [](const std::string& b) { return b.substr(0, b.size() - 1) + "\x09"; }},
      {"missing", [](const std::string&) { return std::string(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UndoWindow w;
    Form1& f = *w.f;
    for (int n = 1; n <= 3; ++n) w.draw_line(n);
    Optback_Click(f);
    ASSERT_EQ(f.UnDoNo, 2);
    ASSERT_TRUE(w.ui.messages.empty());
    UnDoWriterWait(f);  // snapshot 3 is on disk before it is damaged
    std::string damaged[2];
    for (int k = 0; k < 2; ++k) {
      const std::string file = UnDoFileName(k == 0 ? 1 : 3);
      damaged[k] = c.damage(Slurp(file));
      if (damaged[k].empty()) fs::remove(file);
      else std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged[k];
    }
    Optback_Click(f);
    Optgo_Click(f);
    EXPECT_EQ(f.UnDoNo, 2);
    EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2}));
    EXPECT_EQ(f.EnKazu, 0);
    EXPECT_TRUE(f.Optback->Enabled());
    EXPECT_TRUE(f.Optgo->Enabled());
    EXPECT_NO_THROW(ZenKesu(f));
    ASSERT_EQ(w.ui.messages.size(), 2u);
    const std::string refused[2] = {w.ui.messages[0].prompt, w.ui.messages[1].prompt};
    // The boxes the open command gives for those bytes (a box that names the file names the
    // snapshot's).
    for (int k = 0; k < 2; ++k) {
      w.ui.messages.clear();
      EmptyDrawing(f);
      f.OpenFileMei = w.path("opened.iow");
      if (!damaged[k].empty()) std::ofstream(f.OpenFileMei, std::ios::binary) << damaged[k];
      FileYomikomi(f);
      ASSERT_FALSE(w.ui.messages.empty());
      std::string box = w.ui.messages[0].prompt;
      if (const auto at = box.find(f.OpenFileMei); at != std::string::npos)
        box.replace(at, f.OpenFileMei.size(), UnDoFileName(k == 0 ? 1 : 3));
      EXPECT_EQ(refused[k], box);
    }
  }
}

std::vector<std::string> files_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A full program folder takes no snapshot: the user is told once, in words naming the folder
// and why, and nothing half-written is left; the commands go on, and the history goes on once
// the folder takes files again.
TEST(Undo, AFolderThatTakesNoSnapshotIsNamedOnceAndKeepsNoPartOfOne) {
  UndoWindow w;
  Form1& f = *w.f;
  w.draw_line(1);
  ASSERT_EQ(f.UnDoKazu, 1);
  UnDoWriterWait(f);  // snapshot 1 is on the disk before the disk fills
  const std::vector<std::string> before = files_in(w.home.path());
  {
    FullDisk full(0);
    w.draw_line(2);
    // The next command does not wait for the write; it says the failure once it is done.
    UnDoWriterWait(f);
    w.draw_line(3);
  }
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt,
            "元に戻すための控えをフォルダ" + w.home.path().string() +
                "/に書けません: ディスクの空き容量が不足しています。\r\n"
                "書けるようになるまでの変更は「戻る」で戻せません。");
  EXPECT_EQ(files_in(w.home.path()), before);
  EXPECT_EQ(f.UnDoKazu, 1);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(fs::file_size(UnDoFileName(1)) > 0, true);

  w.draw_line(4);
  EXPECT_EQ(w.ui.messages.size(), 1u);
  ASSERT_EQ(f.UnDoKazu, 2);
  Optback_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1}));
  Optgo_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(w.ui.messages.size(), 1u);
}

// A snapshot read back counts what it holds once its dimensions are drawn again, as the next
// compaction counts it: a command that changes nothing after 戻る takes no snapshot, and 進む
// still has its step.
TEST(Undo, ASnapshotReadBackCountsItsDimensionsGraphicAndANothingCommandKeepsTheRedo) {
  UndoWindow w;
  Form1& f = *w.f;
  AddDimension(f, SunpouShurui::Horizontal, 0);
  sunpouallhyoji(f);
  w.draw_line(1);
  w.draw_line(2);
  Optback_Click(f);
  const int kazu = f.UnDoKazu, no = f.UnDoNo;
  ASSERT_LT(no, kazu);
  EXPECT_EQ(f.ZukeiTotal, static_cast<double>(f.TenSaigo) + f.SenSaigo + f.EnSaigo);
  const double drawn = f.ZukeiTotal;
  ZUKEITOTAL(f);  // a command that changed nothing
  EXPECT_EQ(f.ZukeiTotal, drawn);
  EXPECT_EQ(f.UnDoKazu, kazu);
  EXPECT_EQ(f.UnDoNo, no);
  Optgo_Click(f);
  EXPECT_EQ(f.UnDoNo, no + 1);
  EXPECT_TRUE(w.ui.messages.empty());
}

TEST(Undo, OpeningAFileStartsANewHistory) {
  UndoWindow w;
  Form1& f = *w.f;
  w.draw_line(1);
  w.draw_line(2);
  f.FileMei = w.path("two.iow");
  IowFileHozon(f);
  w.draw_line(3);
  ASSERT_EQ(f.UnDoKazu, 3);
  EmptyDrawing(f);
  f.OpenFileMei = w.path("two.iow");
  FileYomikomi(f);
  EXPECT_FALSE(fs::exists(UnDoFileName(3)));
  EXPECT_FALSE(fs::exists(UnDoFileName(2)));
  // Read into an empty drawing: the file itself stands for snapshot 1, none is written.
  EXPECT_EQ(f.UnDoKazu, 0);
  EXPECT_EQ(f.UnDoNo, 0);
  EXPECT_FALSE(f.Optgo->Enabled());
}

// A file opened into an empty drawing is the first snapshot itself: the open writes none, the
// first change takes the file in and its own snapshot, and 戻る brings back the drawing opened,
// even when the file was replaced on disk in between.
class UndoAfterOpen : public ::testing::TestWithParam<const char*> {};

TEST_P(UndoAfterOpen, TheFirstChangeTakesTheSnapshotsAndBackBringsTheOpenedDrawing) {
  UndoWindow w;
  Form1& f = *w.f;
  AddLine(f, 0, 1, 10, 1);
  AddLine(f, 0, 2, 10, 2);
  const std::string file = w.path(std::string("two.") + GetParam());
  f.FileMei = file;
  if (std::string(GetParam()) == "dxf") DxfFileHozon(f);
  else IowFileHozon(f);
  EmptyDrawing(f);
  f.OpenFileMei = file;
  FileYomikomi(f);
  ASSERT_EQ(w.line_ys(), (std::vector<double>{1, 2}));
  EXPECT_EQ(f.UnDoKazu, 0);
  EXPECT_FALSE(fs::exists(UnDoFileName(2)));
  EXPECT_FALSE(f.Optback->Enabled());
  ZUKEITOTAL(f);  // a command that changes nothing takes none either
  EXPECT_EQ(f.UnDoKazu, 0);

  // Another program replaces the file before the first change.
  { std::ofstream(w.path("other")) << "not a drawing"; }
  fs::rename(w.path("other"), file);
  w.draw_line(3);
  EXPECT_EQ(f.UnDoKazu, 2);
  EXPECT_EQ(f.UnDoNo, 2);
  EXPECT_TRUE(f.Optback->Enabled());

  // (The first 戻る may first take a snapshot of its own recolouring.)
  while (f.UnDoNo > 1) Optback_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2}));
  EXPECT_EQ(f.FileMei, file);  // reading the snapshot back does not rename the drawing
  EXPECT_TRUE(w.ui.messages.empty());
  if (std::string(GetParam()) == "dxf") return;
  while (f.UnDoNo < f.UnDoKazu) Optgo_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2, 3}));
  EXPECT_TRUE(w.ui.messages.empty());

  // Eleven more changes drop the opened file from the history; its place goes to the next.
  for (int n = 4; n <= 13; ++n) w.draw_line(n);
  EXPECT_EQ(f.UnDoKazu, 11);
  while (f.UnDoNo > 1) Optback_Click(f);
  EXPECT_EQ(w.line_ys(), (std::vector<double>{1, 2, 3}));

  UnDoFilesDelete(f);
  for (const auto& e : fs::directory_iterator(fs::path(UnDoFileName(1)).parent_path()))
    EXPECT_EQ(e.path().filename().string().rfind("UnDo", 0), std::string::npos) << e.path();
}

INSTANTIATE_TEST_SUITE_P(Formats, UndoAfterOpen, ::testing::Values("iow", "dxf"));

// A DXF file opened into an empty drawing, then one change: 戻る brings back every entity the
// file held, not the change alone, and 進む the drawing with the change, for files of every kind
// of entity and for a change that adds or one that erases.
TEST(Undo, BackAfterTheFirstChangeToAnOpenedDxfBringsBackTheWholeFile) {
  struct Case {
    const char* name;
    int lines, circles, points;
    bool erase;  // the change erases the first line instead of adding one
  };
  for (const Case& c : {Case{"lines", 3, 0, 0, false}, Case{"mixed", 2, 2, 1, false},
                        Case{"mixed, erased", 2, 2, 1, true}}) {
    UndoWindow w;
    Form1& f = *w.f;
    // The colours the program starts with: a DXF colour number 1..7 is read through this table,
    // and a window without it reads every entity black, the colour of the background, which the
    // first 戻る's command reset erases (and takes a snapshot of) before it steps back.
    IroTableSet(f);
    for (int i = 0; i < c.lines; ++i) AddLine(f, 0, i + 1, 10, i + 1);
    for (int i = 0; i < c.circles; ++i) AddCircle(f, 50, 50 + i, 5, 0, 360);
    for (int i = 0; i < c.points; ++i) AddPoint(f, 70, 70 + i);
    const std::string file = w.path("opened.dxf");
    f.FileMei = file;
    DxfFileHozon(f);
    EmptyDrawing(f);
    f.OpenFileMei = file;
    FileYomikomi(f);
    ASSERT_EQ(f.SenSaigo, c.lines) << c.name;
    const std::vector<double> opened = w.line_ys();
    if (c.erase) {
      f.SenJoutai[1] = kJoutaiErased;
      ++f.HenkouKaunta;
      ZUKEITOTAL(f);
    } else {
      w.draw_line(99);
    }
    const long long changed_lines = c.lines + (c.erase ? -1 : 1);
    ASSERT_EQ(f.SenSaigo, changed_lines) << c.name;
    while (f.UnDoNo > 1) Optback_Click(f);
    EXPECT_EQ(w.line_ys(), opened) << c.name;
    EXPECT_EQ(f.EnSaigo, c.circles) << c.name;
    EXPECT_EQ(f.TenSaigo, c.points) << c.name;
    while (f.UnDoNo < f.UnDoKazu) Optgo_Click(f);
    EXPECT_EQ(f.SenSaigo, changed_lines) << c.name;
    EXPECT_EQ(f.EnSaigo, c.circles) << c.name;
    EXPECT_TRUE(w.ui.messages.empty()) << c.name;
  }
}

TEST(Undo, OpeningIntoADrawingThatHoldsSomethingTakesTheSnapshotAtOnce) {
  UndoWindow w;
  Form1& f = *w.f;
  AddLine(f, 0, 1, 10, 1);
  f.FileMei = w.path("one.iow");
  IowFileHozon(f);
  f.OpenFileMei = w.path("one.iow");
  FileYomikomi(f);  // the file's line is added to the line already there
  EXPECT_EQ(w.line_ys().size(), 2u);
  EXPECT_EQ(f.UnDoKazu, 1);
  UnDoWriterWait(f);
  EXPECT_TRUE(fs::exists(UnDoFileName(1)));
}

TEST(Undo, ClosingDeletesOnlyThisRunsSnapshots) {
  UndoWindow w;
  Form1& f = *w.f;
  w.draw_line(1);
  w.draw_line(2);
  const std::string other = w.path("UnDo1-1.iiw");
  { std::ofstream(other) << "x"; }
  UnDoFilesDelete(f);
  EXPECT_FALSE(fs::exists(UnDoFileName(1)));
  EXPECT_FALSE(fs::exists(UnDoFileName(2)));
  EXPECT_TRUE(fs::exists(other));
}

}  // namespace
}  // namespace vn::test::undo_test
