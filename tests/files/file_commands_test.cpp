// Saving and opening through the file menu's commands.
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <algorithm>
#include <fstream>

#include "interaction/command_reset.h"
#include "interaction/settings.h"
#include "interaction/value_boxes.h"
#include "drawing_fixture.h"
#include "files/dxf/dxf.h"
#include "files/file_open.h"
#include "edit/commands/files.h"
#include "files/file_save.h"
#include "files/iow_file.h"
#include "files/undo.h"
#include "support/recording_surface.h"
#include "model/zoom.h"
#include "app/shutdown.h"

namespace vn::test::file_commands_test {
namespace {

namespace fs = std::filesystem;

struct SaveWindow : FileWindow {
  SaveWindow() {
    BuildFixture(*f, false);
    f->ZukeiTotal = 22;
    f->HozonZukeiTotal = 5;
  }
};

TEST(FileSave, SaveAsWritesADrawingFileWhateverTheCaseOfItsExtension) {
  for (const char* name : {"a.iow", "b.IOW", "c.Iow"}) {
    SaveWindow w;
    w.ui.AnswerSave(w.path(name));
    FileHozon(*w.f, 0);
    EXPECT_EQ(Slurp(w.path(name)), IowFileBytes(*w.f)) << name;
    EXPECT_EQ(w.f->FileMei, w.path(name));
    EXPECT_EQ(w.text1(), w.path(name) + "を保存しました。");
    EXPECT_EQ(w.form.Caption(), FileMeiRyaku(w.path(name)));
    EXPECT_EQ(w.f->HozonZukeiTotal, 22);
    ASSERT_EQ(w.ui.save_requests.size(), 1u);
    EXPECT_EQ(w.ui.save_requests[0].title, "ファイルを保存");
    EXPECT_EQ(w.ui.save_requests[0].filters.size(), 5u);
  }
}

TEST(FileSave, ACancelledOrRefusedSaveChangesNothingAndClaimsNothing) {
  struct Case {
    const char* answer;  // "" cancels
    const char* text1;
  } cases[] = {{"", ""},
               {"drawing.txt", "保存できませんでした｡"},
               {"pic.bmp", "保存できませんでした｡"},
               {"prog.nc", "NCファイルデータがありません"}};
  for (const Case& c : cases) {
    SaveWindow w;
    w.f->FileMei = w.path("old.iow");
    w.ui.AnswerSave(*c.answer ? w.path(c.answer) : "");
    FileHozon(*w.f, 0);
    EXPECT_EQ(w.f->FileMei, w.path("old.iow")) << c.answer;
    EXPECT_EQ(w.f->HozonZukeiTotal, 5) << c.answer;
    EXPECT_EQ(w.text1(), c.text1) << c.answer;
    EXPECT_EQ(std::distance(fs::directory_iterator(w.home.path()), {}), 0) << c.answer;
  }
}

TEST(FileSave, ABitmapNameSavesTheClipboardsPictureAndLeavesTheDrawingUnsaved) {
  SaveWindow w;
  w.f->FileMei = w.path("old.iow");
  Image picture;
  picture.width = 3;
  picture.height = 2;
  picture.pixels = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0, 0x808080};
  ASSERT_TRUE(w.ui.SetClipboardImage(picture));
  w.ui.AnswerSave(w.path("pic.bmp"));
  FileHozon(*w.f, 0);
  const std::string bytes = Slurp(w.path("pic.bmp"));
  ASSERT_GE(bytes.size(), 54u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  Image back;
  ASSERT_TRUE(w.ui.LoadImageFile(w.path("pic.bmp"), back));
  EXPECT_EQ(back, picture);
  EXPECT_EQ(w.text1(), w.path("pic.bmp") + "を保存しました。");
  // A picture is not the drawing: its name and its unsaved state are kept.
  EXPECT_EQ(w.f->FileMei, w.path("old.iow"));
  EXPECT_EQ(w.f->HozonZukeiTotal, 5);
}

TEST(FileSave, AFailedSaveKeepsTheOldFileAndTheDrawingUnsaved) {
  SaveWindow w;
  const std::string target = w.path("keep.iow");
  { std::ofstream(target) << "the old drawing"; }
  fs::create_directory(w.path("keep.iow.dir"));
  // A writer that fails: the name is a folder.
  w.ui.AnswerSave(w.path("keep.iow.dir/../nowhere/x.iow"));
  FileHozon(*w.f, 0);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  // Said in words: which file, and the folder that is not there.
  EXPECT_EQ(w.ui.messages[0].prompt, w.path("keep.iow.dir/../nowhere/x.iow") +
                                         "を保存できませんでした。保存先のフォルダ「" +
                                         w.path("keep.iow.dir/../nowhere") + "」がありません。");
  EXPECT_EQ(w.f->FileMei, "");
  EXPECT_EQ(w.f->HozonZukeiTotal, 5);
  EXPECT_NE(w.text1().find("を保存しませんでした"), std::string::npos);
  EXPECT_EQ(Slurp(target), "the old drawing");
}

TEST(FileSave, DxfIsWrittenByItsWriterAndDwgFailsRatherThanClaimASave) {
  SaveWindow w;
  w.ui.AnswerSave(w.path("a.DXF"));
  FileHozon(*w.f, 0);
  EXPECT_TRUE(w.ui.messages.empty());
  EXPECT_EQ(w.f->FileMei, w.path("a.DXF"));
  EXPECT_NE(Slurp(w.path("a.DXF")).find("ENTITIES"), std::string::npos);
  EXPECT_EQ(w.text1(), w.path("a.DXF") + "を保存しました。");

  // With no converter in the program folder the DWG save fails: reported, nothing marked saved.
  w.f->HozonZukeiTotal = 5;
  w.ui.AnswerSave(w.path("a.dwg"));
  FileHozon(*w.f, 0);
  EXPECT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.f->HozonZukeiTotal, 5);
  EXPECT_EQ(w.f->FileMei, w.path("a.DXF"));
}

TEST(FileOpen, ADxfFileIsReadByTheDxfReader) {
  SaveWindow w;
  w.f->FileMei = w.path("d.dxf");
  UwagakiHozon(*w.f);
  const long long lines = w.f->SenKazu;
  EmptyDrawing(*w.f);
  w.f->FileMei.clear();
  w.f->OpenFileMei = w.path("d.dxf");
  FileYomikomi(*w.f);
  // The fixture's point at x 1e7 lies beyond the DXF reader's reach: named, and the file is then
  // not the drawing's file.
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt, "読み込めない図形: POINT(範囲外) 1");
  // The drawing's lines, and beside them the lines of its dimension, made again from the file.
  long long drawing_lines = 0;
  for (long long i = 1; i <= w.f->SenKazu; ++i)
    drawing_lines += w.f->SenJoutai[i] < kSunpouCodeBase || w.f->SenJoutai[i] > kSunpouCodeLast;
  EXPECT_EQ(drawing_lines, lines);
  EXPECT_EQ(w.f->SunpouHyou(3, 1).Joutai, 1);
  EXPECT_EQ(w.f->FileMei, "");
  EXPECT_NE(w.text1().find("バイトのdxfファイル読み込みました"), std::string::npos);
}

TEST(FileOpen, EntityTypesTheReaderPassesOverAreNamedInOneMessageAndTheLineStays) {
  SaveWindow w;
  EmptyDrawing(*w.f);
  const std::string dxf = w.path("parts.dxf");
  {
    std::ofstream out(dxf, std::ios::binary);
    out << "0\nSECTION\n2\nENTITIES\n"
           "0\nHATCH\n8\n0\n2\nSOLID\n70\n1\n"
           "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n5\n"
           "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n0\n40\n0.5\n41\n0\n42\n6.283\n"
           "0\nHATCH\n8\n0\n2\nANSI31\n70\n0\n"
           "0\nHATCH\n8\n0\n2\nANSI31\n70\n0\n"
           "0\nENDSEC\n0\nEOF\n";
  }
  w.f->OpenFileMei = dxf;
  w.ui.AnswerMsgBox(kIdOk);
  FileYomikomi(*w.f);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt, "読み込めない図形: HATCH 3, ELLIPSE 1");
  EXPECT_EQ(w.f->SenSaigo, 1);
  EXPECT_DOUBLE_EQ(w.f->SenX2[1], 10);
  EXPECT_DOUBLE_EQ(w.f->SenY2[1], 5);
  // Not whole: the file does not become the drawing's, so an overwrite cannot drop its ellipse.
  EXPECT_EQ(w.f->FileMei, "");
}

TEST(FileSave, TheSaveDialogStartsInTheDrawingsFolderWithItsName) {
  struct Case {
    const char* drawing;  // relative to the program folder; "" never saved
    int kind;
    bool three_d;
    const char* name;  // the name offered
    int filter;        // the type chosen at first
  } cases[] = {{"", 0, false, "", 1},
               {"plans/tank.iow", 0, false, "tank.iow", 2},
               {"plans/Frame.DXF", 0, false, "Frame.DXF", 1},
               {"plans/frame.dxf", 0, true, "frame.iow", 1},
               {"plans/tank.iow", 1, false, "tank.NC", 1}};
  for (const Case& c : cases) {
    SaveWindow w;
    w.f->FileMei = *c.drawing ? w.path(c.drawing) : "";
    w.f->RittaiMode = c.three_d ? 1 : 0;
    w.ui.AnswerSave("");
    FileHozon(*w.f, static_cast<std::uint8_t>(c.kind));
    ASSERT_EQ(w.ui.save_requests.size(), 1u) << c.drawing;
    const FileDialogRequest& r = w.ui.save_requests[0];
    EXPECT_EQ(r.folder, *c.drawing ? w.path("plans") : "") << c.drawing;
    EXPECT_EQ(r.default_name, c.name) << c.drawing;
    EXPECT_EQ(r.filter_index, c.filter) << c.drawing;
  }
}

TEST(FileSave, OverwriteUsesTheDrawingsFileInAnyCase) {
  SaveWindow w;
  w.f->FileMei = w.path("x.IOW");
  UwagakiHozon(*w.f);
  EXPECT_EQ(Slurp(w.path("x.IOW")), IowFileBytes(*w.f));
  EXPECT_EQ(w.text1(), w.path("x.IOW") + "を上書き保存しました。");
  // The overwrite runs the command reset, which counts the drawing again.
  EXPECT_EQ(w.f->HozonZukeiTotal, w.f->ZukeiTotal);
}

TEST(FileSave, OverwriteWithoutANameAsksAndACancelLeavesTheDrawingUnsaved) {
  SaveWindow w;
  w.ui.AnswerSave("");
  UwagakiHozon(*w.f);
  EXPECT_EQ(w.f->HozonZukeiTotal, 5);
  EXPECT_EQ(w.f->FileMei, "");
  ASSERT_EQ(w.ui.save_requests.size(), 1u);
  EXPECT_EQ(w.ui.save_requests[0].filters.size(), 2u);

  w.ui.AnswerSave(w.path("new.iow"));
  UwagakiHozon(*w.f);
  EXPECT_EQ(w.text1(), w.path("new.iow") + "を保存しました。");
  EXPECT_EQ(w.f->FileMei, w.path("new.iow"));
  // The overwrite runs the command reset, which counts the drawing again.
  EXPECT_EQ(w.f->HozonZukeiTotal, w.f->ZukeiTotal);
}

TEST(FileSave, OverwriteOfANameItCannotWriteSaysSo) {
  SaveWindow w;
  w.f->FileMei = w.path("prog.nc");
  UwagakiHozon(*w.f);
  EXPECT_EQ(w.text1(), "保存できませんでした｡");
  EXPECT_EQ(w.f->HozonZukeiTotal, 5);
  EXPECT_FALSE(fs::exists(w.path("prog.nc")));
}

TEST(FileSave, TheThreeDModeSaveWritesOnlyDrawingFiles) {
  SaveWindow w;
  w.ui.AnswerSave(w.path("solid.IOW"));
  IowHozon3D(*w.f);
  EXPECT_TRUE(fs::exists(w.path("solid.IOW")));
  EXPECT_EQ(w.text1(), w.path("solid.IOW") + "を保存しました。");
  EXPECT_EQ(w.ui.save_requests[0].filters.size(), 1u);
  w.ui.AnswerSave(w.path("solid.dxf"));
  IowHozon3D(*w.f);
  EXPECT_EQ(w.text1(), "保存できませんでした｡");
  EXPECT_FALSE(fs::exists(w.path("solid.dxf")));
}

TEST(FileSave, TheDatedBackupIsWrittenOnlyForLargerDrawings) {
  SaveWindow w;
  w.f->ZukeiTotal = 3;
  IowBackupHozon(*w.f);
  EXPECT_EQ(w.f->BackupYoukyuu, 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(w.home.path()), {}), 0);
  w.f->ZukeiTotal = 11;
  IowBackupHozon(*w.f);
  EXPECT_EQ(w.f->BackupYoukyuu, 0);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(w.home.path())) names.push_back(e.path().filename());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_NE(names[0].find("秒.iow"), std::string::npos);
  EXPECT_EQ(names[0].find("年"), 4u);
  EXPECT_EQ(w.f->FileMei, "");  // the backup is not the drawing's file
}

TEST(FileSave, TheMenuDispatchesItsItems) {
  SaveWindow w;
  w.ui.AnswerSave(w.path("menu.iow"));
  mnuF_Click(*w.f, 1);
  EXPECT_TRUE(fs::exists(w.path("menu.iow")));
  mnuF_Click(*w.f, 2);
  EXPECT_EQ(w.text1(), w.path("menu.iow") + "を上書き保存しました。");
  w.ui.AnswerOpen("");
  mnuF_Click(*w.f, 0);
  EXPECT_EQ(w.text1(), "未選択");
}

// The lines of the drawing itself; the dimensions' graphic is rebuilt after reading.
long long drawing_lines(const Form1& f) {
  long long n = 0;
  for (long long i = 1; i <= f.SenKazu; ++i)
    n += f.SenJoutai[i] < kSunpouCodeBase || f.SenJoutai[i] > kSunpouCodeLast;
  return n;
}

// A file opened into a drawing that holds something is added to it. The drawing stays what it
// was, with its own name or none: an overwrite afterwards must not put the mixed drawing over
// the file that was opened. Its history stays too, and the add is one more step of it.
TEST(FileOpen, OpeningIntoADrawingAddsTheFileAndKeepsTheDrawingsNameAndHistory) {
  for (const std::string own : {"", "A.iow"}) {
    SaveWindow w;
    w.f->FileMei = w.path("B.IOW");
    IowFileHozon(*w.f);
    const long long lines = drawing_lines(*w.f);
    const std::string own_path = own.empty() ? "" : w.path(own);
    w.f->FileMei = own_path;
    w.form.SetCaption(FileMeiRyaku(own_path));
    UnDoHozon(*w.f);  // the drawing as it is, one step of its history
    const int steps = w.f->UnDoKazu;
    ASSERT_GT(steps, 0);
    w.ui.AnswerOpen(w.path("B.IOW"));
    FileHirakuDialog(*w.f);
    EXPECT_EQ(drawing_lines(*w.f), 2 * lines) << own;  // added, not replaced
    EXPECT_EQ(w.f->FileMei, own_path) << own;
    // A drawing without a file keeps the start-up caption.
    EXPECT_EQ(w.form.Caption(), own.empty() ? "VN308" : FileMeiRyaku(own_path)) << own;
    EXPECT_NE(w.text1().find(FileMeiRyaku(w.path("B.IOW")) + "を追加しました"), std::string::npos)
        << own << ": " << w.text1();
    EXPECT_EQ(w.ui.open_requests[0].title, "ファイルを開く");
    EXPECT_EQ(w.ui.open_requests[0].filters[0].pattern, "*.*");
    EXPECT_EQ(w.f->PreviewChu, 0);
    // The drawing changed: the close question asks.
    EXPECT_TRUE(ZukeiHozonShitsumon(*w.f)) << own;
    // The history was kept and took the add as a step: 戻る gives the drawing before it.
    EXPECT_GT(w.f->UnDoKazu, steps) << own;
    EXPECT_TRUE(w.f->Optback->Enabled()) << own;
    Optback_Click(*w.f);
    EXPECT_EQ(drawing_lines(*w.f), lines) << own;
  }
}

// Into an empty drawing the file becomes the drawing: its name, and saved as it is, so that
// closing at once asks nothing (texts and dimensions in the file included).
// A DXF opened into the main window as it starts is drawn once, by the fit to the whole
// drawing: the compaction of the read (which closes the slot the empty tables keep) leaves its
// redraw to the fit. Each line of the file is drawn once.
TEST(FileOpen, ADxfOpenedAtTheStartIsDrawnOnceByTheFitToTheWholeDrawing) {
  const int lines = 300;
  std::string bytes;
  {
    Scenario w;
    for (int i = 0; i < lines; ++i) AddLine(*w.f, i * 3, 0, i * 3 + 2, 100 + i);
    w.f->FileMei = (w.home.path() / "lines.dxf").string();
    DxfFileHozon(*w.f);
    bytes = Slurp(w.f->FileMei);
  }
  Scenario w;  // a window just started, on a canvas that records
  Form1& f = *w.f;
  const std::string path = (w.home.path() / "lines.dxf").string();
  std::ofstream(path, std::ios::binary) << bytes;
  RecordingSurface& canvas = w.canvas();
  canvas.ClearCalls();
  f.OpenFileMei = path;
  FileYomikomi(f);
  ASSERT_TRUE(w.ui.messages.empty());
  ASSERT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(canvas.CallsOf("Cls").size(), 1u);
  // A line is one pixel run (LineTo) each; the origin mark adds a few.
  const std::size_t runs = canvas.CallsOf("LineTo").size() + canvas.CallsOf("Line").size();
  EXPECT_GE(runs, static_cast<std::size_t>(lines));
  EXPECT_LT(runs, static_cast<std::size_t>(lines) + 20);
  UnDoFilesDelete(f);
}

TEST(FileOpen, OpeningIntoAnEmptyDrawingAdoptsTheFileUnchanged) {
  for (const char* name : {"B.IOW", "d.dxf"}) {
    SaveWindow w;
    AddText(*w.f, "NOTE", 10, 10);
    // The DXF reader names the fixture's point at x 1e7 (beyond its reach) and then adopts
    // nothing; this is about a file read whole.
    for (std::int32_t i = 1; i <= w.f->TenSaigo; ++i)
      if (std::fabs(w.f->TenX[i]) > 1000000) w.f->TenX[i] = 1000;
    w.f->FileMei = w.path(name);
    UwagakiHozon(*w.f);
    const long long lines = drawing_lines(*w.f);
    EmptyDrawing(*w.f);
    w.f->FileMei.clear();
    // The dimensions' graphic in its colour, not the background's (the reset erases that).
    w.f->SunpouIro = 0xC0C000;
    w.ui.AnswerOpen(w.path(name));
    FileHirakuDialog(*w.f);
    EXPECT_EQ(drawing_lines(*w.f), lines) << name;
    EXPECT_EQ(w.f->FileMei, w.path(name)) << name;
    EXPECT_EQ(w.form.Caption(), FileMeiRyaku(w.path(name))) << name;
    EXPECT_NE(w.text1().find("バイトの"), std::string::npos) << name << ": " << w.text1();
    EXPECT_FALSE(ZukeiHozonShitsumon(*w.f)) << name << ": an open alone asks to save";
    // Nor does it once the next command has begun (its reset settles what was read).
    zukeibackcolorreset(*w.f);
    cmdall_Click(*w.f);
    EXPECT_FALSE(ZukeiHozonShitsumon(*w.f)) << name << ": the next command counts the open";
  }
}

TEST(FileOpen, ADamagedFileIsReadAsFarAsItGoesButNotAdopted) {
  SaveWindow w;
  w.f->FileMei = w.path("cut.iow");
  IowFileHozon(*w.f);
  const std::string bytes = Slurp(w.f->FileMei);
  { std::ofstream(w.f->FileMei, std::ios::binary) << bytes.substr(0, bytes.size() / 2); }
  EmptyDrawing(*w.f);
  w.f->FileMei = w.path("mine.iow");
  w.f->OpenFileMei = w.path("cut.iow");
  FileYomikomi(*w.f);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt, w.path("cut.iow") +
                                          "は途中で切れています。切れる前の図形までを読み込みました。");
  EXPECT_GT(w.f->SenKazu, 0);
  EXPECT_EQ(w.f->FileMei, w.path("mine.iow"));
  EXPECT_NE(w.text1().find("読めた図形だけ"), std::string::npos);
}

// ASCII text as UTF-16 (little-endian) with its byte-order mark, as some editors save it.
std::string utf16(const std::string& ascii) {
  std::string out("\xff\xfe", 2);
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// A file that is not there, or not what its name says, is named in the message with what is
// wrong with it; the drawing, its name, its history and the prompt stay as they were.
TEST(FileOpen, FilesThatCannotBeReadAsNamedAreRefusedInWordsAndChangeNothing) {
  const std::string program = "%\r\nO1234\r\nG00X10.Y10.\r\nM30\r\n%\r\n";
  const std::string line_dxf =
      "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n5\r\n"
      " 21\r\n5\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  // The sentinel every binary DXF file begins with, then its first group.
  const std::string binary_dxf =
      std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + std::string("\0SECTION\0\x02" "ENTITIES\0", 19);
  const struct {
    const char* name;
    std::string bytes;  // none: the file is not written
    bool write;
    std::string says;  // after the path (or before it, for the missing ones)
  } cases[] = {
      {"noise.nc", "hello world\x01\x02\r\nG00", true,
       "はNCプログラムとして読めません。プログラムの始まりの行(%)がありません。"},
      {"empty.nc", "", true, "はNCプログラムとして読めません。ファイルが空です。"},
      {"blank.NC", "\r\n  \r\n", true, "はNCプログラムとして読めません。ファイルが空です。"},
      {"start_only.nc", "O1\r\n%", true,
       "はNCプログラムとして読めません。プログラムの始まりの行(%)の後に何もありません。"},
      {"wide.nc", utf16(program), true,
       "はNCプログラムとして読めません。UTF-16で書かれたテキストです(読めるのはCP932かUTF-8の"
       "テキストです)。"},
      {"paren.dat", "%\r\n(\r\nG00X1.\r\n%\r\n", true,
       "はNCプログラムとして読めません。プログラム名の行が「(」だけです。"},
      {"wide.dxf", utf16(line_dxf), true,
       "を読み込めません。UTF-16で書かれたテキストです(読めるのはCP932かUTF-8のテキストです)。"},
      {"binary.DXF", binary_dxf, true,
       "を読み込めません。バイナリ形式のDXFファイルです(読めるのはテキスト形式のDXFです)。"},
  };
  for (const auto& c : cases) {
    SaveWindow w;
    w.f->FileMei = w.path("mine.iow");
    const long long lines = w.f->SenKazu;
    w.f->Text1->SetText("before");
    std::ofstream(w.path(c.name), std::ios::binary) << c.bytes;
    w.f->OpenFileMei = w.path(c.name);
    FileYomikomi(*w.f);
    ASSERT_EQ(w.ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(w.ui.messages[0].prompt, w.path(c.name) + c.says) << c.name;
    EXPECT_EQ(w.f->SenKazu, lines) << c.name;
    EXPECT_EQ(w.f->FileMei, w.path("mine.iow")) << c.name;
    EXPECT_EQ(w.text1(), "before") << c.name;
  }
  for (const char* name : {"none.iow", "none.dxf", "none.nc", "none.dwg"}) {
    SaveWindow w;
    w.f->OpenFileMei = w.path(name);
    FileYomikomi(*w.f);
    ASSERT_EQ(w.ui.messages.size(), 1u) << name;
    EXPECT_EQ(w.ui.messages[0].prompt, "ファイルが見つかりません: " + w.path(name));
  }
}

// A path typed with a folder that is not there names the folder; an empty drawing keeps the
// history it has (the open would have started a new one only for a file it reads).
TEST(FileOpen, AMistypedFolderIsNamedAndTheHistoryStays) {
  for (const char* name : {"nowhere/a.iow", "nowhere/a.dxf", "nowhere/a.nc"}) {
    SaveWindow w;
    EmptyDrawing(*w.f);
    std::ofstream(UnDoFileName(1), std::ios::binary) << "snapshot";
    w.f->UnDoKazu = 1;
    w.f->UnDoNo = 1;
    w.f->OpenFileMei = w.path(name);
    FileYomikomi(*w.f);
    ASSERT_EQ(w.ui.messages.size(), 1u) << name;
    EXPECT_EQ(w.ui.messages[0].prompt, "フォルダが見つかりません: " + w.path("nowhere") +
                                           "\r\n(開こうとしたファイル: " + w.path(name) + ")");
    EXPECT_EQ(w.f->UnDoKazu, 1) << name;
    EXPECT_TRUE(fs::exists(UnDoFileName(1))) << name;
  }
}

TEST(FileOpen, PartsAreAnnouncedAndOtherFilesPassedOver) {
  SaveWindow w;
  w.f->OpenFileMei = w.path("parts/flange.BHN");
  FileYomikomi(*w.f);
  EXPECT_EQ(w.text1(), "部品名parts/flange.BHN\r\n中マウスで画面をクリックせよ｡");
  w.f->OpenFileMei = w.path("notes.txt");
  w.f->Text1->SetText("");
  FileYomikomi(*w.f);
  EXPECT_EQ(w.text1(), "");
  EXPECT_TRUE(w.ui.messages.empty());
}

TEST(FileOpen, CountDelimitersAndExtensions) {
  EXPECT_EQ(countDelimiters(std::string("a\0b\0c", 5), '\0'), 2);
  EXPECT_EQ(countDelimiters("", '\\'), 0);
  EXPECT_EQ(LastThreeLower("C:/x/B.IOW"), "iow");
  EXPECT_EQ(LastThreeLower("ab"), "ab");
}

}  // namespace
}  // namespace vn::test::file_commands_test

namespace vn::test::file_commands_test {
namespace {

TEST(FileSave, TheThreeDModeOffersOnlyTheDrawingFile) {
  SaveWindow w;
  w.f->RittaiMode = RittaiMode::On;
  w.ui.AnswerSave("");
  FileHozon(*w.f, 0);
  ASSERT_EQ(w.ui.save_requests.size(), 1u);
  ASSERT_EQ(w.ui.save_requests[0].filters.size(), 1u);
  EXPECT_EQ(w.ui.save_requests[0].filters[0].pattern, "*.iow");
}

// The extents are set as the extents routine computes them for the drawing's one line.
struct FitWindow : FileWindow {
  FitWindow(double x1, double y1, double x2, double y2) {
    EmptyDrawing(*f);
    AddLine(*f, x1, y1, x2, y2);
    f->HaniXmin = std::min(x1, x2);
    f->HaniXmax = std::max(x1, x2);
    f->HaniYmin = std::min(y1, y2);
    f->HaniYmax = std::max(y1, y2);
    f->HaniAri = 1;
    f->GamenHi = 0.75f;
    f->GamenCX = 7;
    f->GamenHaba = 360;
  }
};

TEST(FileOpen, AFarAwayDrawingIsWarnedAboutAndFittedAllTheSame) {
  FitWindow w(1999000, 0, 2001000, 10);
  w.ui.AnswerMsgBox(kIdIgnore, "危険な図形です。表示後原点移動してください。");
  ZentaiHyouji(*w.f);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].title, "描画範囲外の図形");
  EXPECT_EQ(w.f->GamenCX, 2000000);
  EXPECT_EQ(w.f->GamenCY, 5);
  EXPECT_DOUBLE_EQ(w.f->GamenHaba, 2400);
  EXPECT_DOUBLE_EQ(w.f->GamenTakasa, 1800);
  EXPECT_EQ(w.f->ZuumMode, ZuumMode::None);  // the fit's redraw ends the zoom state
}

TEST(FileOpen, AVerticalLineOnTheYAxisIsNotFitted) {
  FitWindow w(0, -5, 0, 50);
  ZentaiHyouji(*w.f);
  EXPECT_EQ(w.f->GamenCX, 7);
  EXPECT_EQ(w.f->GamenHaba, 360);
}

TEST(FileOpen, ATallDrawingIsFittedByItsHeight) {
  FitWindow w(10, 0, 20, 300);
  ZentaiHyouji(*w.f);
  EXPECT_DOUBLE_EQ(w.f->GamenHaba, 1.2 * 300 / 0.75);
  EXPECT_EQ(w.f->GamenCY, 150);
}

}  // namespace
}  // namespace vn::test::file_commands_test

namespace vn::test::file_commands_test {
namespace {

TEST(FileOpen, ThePartsRecallOpensPartFilesInTheProgramFolder) {
  SaveWindow w;
  w.f->BuhinMode = BuhinMode::Place;
  w.ui.AnswerOpen("");
  FileHirakuDialog(*w.f);
  ASSERT_EQ(w.ui.open_requests.size(), 1u);
  EXPECT_EQ(w.ui.open_requests[0].title, "部品を開く");
  ASSERT_EQ(w.ui.open_requests[0].filters.size(), 1u);
  EXPECT_EQ(w.ui.open_requests[0].filters[0].pattern, "*.bhn");
  EXPECT_EQ(w.ui.open_requests[0].folder, w.home.path().string() + "/");
  EXPECT_EQ(w.text1(), "未選択");
}

TEST(FileOpen, AnNcProgramIsNotAnnouncedAsReadWhileItCannotBe) {
  SaveWindow w;
  // The file ends at its start line: there is no program to read. (A program that only lacks
  // its end word is read and drawn to the end of the file.)
  { std::ofstream(w.path("p.NC")) << "%"; }
  w.f->FileMei = w.path("mine.iow");
  w.f->OpenFileMei = w.path("p.NC");
  FileYomikomi(*w.f);
  EXPECT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.text1(), "");
  EXPECT_EQ(w.f->FileMei, w.path("mine.iow"));
}

}  // namespace
}  // namespace vn::test::file_commands_test
