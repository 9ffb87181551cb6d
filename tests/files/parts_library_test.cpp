// Parts and the figure clipboard: what the part file holds, and where a part lands again.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "edit/commands/clipboard.h"
#include "interaction/settings.h"
#include "drawing_fixture.h"
#include "files/binary_io.h"
#include "files/figure_clipboard.h"
#include "files/iow_records.h"
#include "files/parts_library.h"
#include "base/numeric.h"
#include "model/geometry.h"
#include "state/state_codes.h"

namespace vn::test::parts_library_test {
namespace {

namespace fs = std::filesystem;

// The records of a part file, in order.
struct PartFile {
  IowHeaderRecord header;
  std::vector<IowSenRecord> lines;
  std::vector<IowTenRecord> points;
  std::vector<IowEnRecord> circles;
  std::vector<IowMojiRecord> texts;
  int solids = 0;
  bool ended = false;
};

PartFile ReadPartBytes(const std::string& bytes) {
  ByteReader r(bytes);
  PartFile p;
  while (!r.AtEnd()) {
    switch (r.U8()) {
      case kIowTagHani: ReadIowHeader(r, p.header); break;
      case kIowTagSen:
        p.lines.emplace_back();
        ReadIowSen(r, p.lines.back());
        break;
      case kIowTagTen:
        p.points.emplace_back();
        ReadIowTen(r, p.points.back());
        break;
      case kIowTagEn:
        p.circles.emplace_back();
        ReadIowEn(r, p.circles.back());
        break;
      case kIowTagMoji:
        p.texts.emplace_back();
        ReadIowMoji(r, p.texts.back());
        break;
      case kIowTagBlock: {
        Block3DRecord b;
        ReadIowBlock(r, b);
        ++p.solids;
        break;
      }
      case kIowTagEnd: p.ended = true; return p;
      default: ADD_FAILURE() << "unexpected tag"; return p;
    }
  }
  return p;
}

PartFile ReadPart(const std::string& path) { return ReadPartBytes(Slurp(path)); }

struct PartWindow : FileWindow {
  PartWindow() { EmptyDrawing(*f); }
  std::string clip() const { return path(kClipboardFileName); }
};

TEST(FigureClipboard, CopyWritesTheSelectionRelativeToItsBoxAndPasteLandsAtTheClick) {
  PartWindow w;
  const long long line = AddLine(*w.f, 10, 20, 30, 50, 0, 0xFF, 3);
  AddLine(*w.f, 500, 500, 600, 600, 0, 0xFF, 1);  // not selected
  w.f->ClipMode = ClipMode::Copy;
  ZukeiKiritoriCopy(*w.f);
  EXPECT_EQ(w.text1(), "コピーしました");
  const PartFile p = ReadPart(w.clip());
  ASSERT_TRUE(p.ended);
  EXPECT_EQ(p.header.XMax, 20);
  EXPECT_EQ(p.header.YMax, 0);
  EXPECT_EQ(p.header.XMin, 0);
  EXPECT_EQ(p.header.YMin, -30);
  ASSERT_EQ(p.lines.size(), 1u);
  EXPECT_EQ(p.lines[0].X1, 0);
  EXPECT_EQ(p.lines[0].Y1, -30);
  EXPECT_EQ(p.lines[0].X2, 20);
  EXPECT_EQ(p.lines[0].Y2, 0);
  EXPECT_EQ(p.lines[0].Joutai, 1);
  EXPECT_EQ(w.f->SenJoutai[line], kJoutaiPlain);  // out of the pending set after a copy
  EXPECT_EQ(w.f->SenX1[line], 10);     // the table keeps its own coordinates

  w.f->ClipMode = ClipMode::Paste;
  w.f->HaritukeX = 100;
  w.f->HaritukeY = 100;
  BuhinHarituke(*w.f);
  ASSERT_EQ(w.f->SenKazu, 3);
  EXPECT_EQ(w.f->SenX1[3], 100);
  EXPECT_EQ(w.f->SenY1[3], 70);
  EXPECT_EQ(w.f->SenX2[3], 120);
  EXPECT_EQ(w.f->SenY2[3], 100);
  EXPECT_EQ(w.f->SenJoutai[3], 3000 + 10);  // the first free group
}

TEST(FigureClipboard, GroupsAreKeptInTheFileAndAPasteIsOneNewGroup) {
  PartWindow w;
  const long long l12 = AddLine(*w.f, 0, 0, 10, 0, 0, 0xFF, 3012);
  const long long c12 = AddCircle(*w.f, 5, 5, 5, 0, 0, 3012);
  const long long t12 = AddText(*w.f, "板", 2, 8, 3012);
  const long long p3 = AddPoint(*w.f, 20, -5, 3);
  const long long zero = AddCircle(*w.f, 50, 50, 0, 0, 0, 3);  // radius 0: never written
  w.f->ClipMode = ClipMode::Copy;
  ZukeiKiritoriCopy(*w.f);
  const PartFile p = ReadPart(w.clip());
  ASSERT_EQ(p.lines.size(), 1u);
  ASSERT_EQ(p.circles.size(), 1u);
  ASSERT_EQ(p.texts.size(), 1u);
  ASSERT_EQ(p.points.size(), 1u);
  EXPECT_EQ(p.lines[0].Joutai, 12);
  EXPECT_EQ(p.circles[0].Joutai, 12);
  EXPECT_EQ(p.texts[0].Joutai, 12);
  EXPECT_EQ(p.points[0].Joutai, 1);
  // The box runs x 0..20 and y -5..10: its top-left corner is (0, 10).
  EXPECT_EQ(p.circles[0].CX, 5);
  EXPECT_EQ(p.circles[0].CY, -5);
  EXPECT_EQ(p.texts[0].Y, -2);
  EXPECT_EQ(p.points[0].Y, -15);
  EXPECT_EQ(w.f->SenJoutai[l12], 12);
  EXPECT_EQ(w.f->EnJoutai[c12], 12);
  EXPECT_EQ(w.f->JMojiTable[t12].Joutai, 12);
  EXPECT_EQ(w.f->TenJoutai[p3], kJoutaiPlain);
  EXPECT_EQ(w.f->EnJoutai[zero], kJoutaiNew);

  w.f->ClipMode = ClipMode::Paste;
  w.f->HaritukeX = 1000;
  w.f->HaritukeY = 0;
  BuhinHarituke(*w.f);
  // Group 12 is taken by the originals, so the paste is one new group: 13.
  EXPECT_EQ(w.f->SenJoutai[w.f->SenKazu], 3013);
  EXPECT_EQ(w.f->EnJoutai[w.f->EnKazu], 3013);
  EXPECT_EQ(w.f->TenJoutai[w.f->TenKazu], 3013);
  EXPECT_EQ(w.f->JMojiTable[w.f->MojiKazu].Joutai, 3013);
  EXPECT_EQ(w.f->JMojiTable[w.f->MojiKazu].Text, "板");
  EXPECT_EQ(w.f->EnCX[w.f->EnKazu], 1005);
  EXPECT_EQ(w.f->EnCY[w.f->EnKazu], -5);
}

TEST(FigureClipboard, CutLeavesTheWrittenEntitiesPendingAndPasteWithoutAFileSaysSo) {
  PartWindow w;
  const long long line = AddLine(*w.f, 0, 0, 10, 10, 0, 0xFF, 3);
  const long long text = AddText(*w.f, "A", 1, 1, 3015);
  w.f->ClipMode = ClipMode::Paste;
  BuhinHarituke(*w.f);
  EXPECT_EQ(w.f->lblStatus->Caption(), "ファイル無し");
  EXPECT_EQ(w.f->SenKazu, 1);

  w.f->ClipMode = ClipMode::Cut;
  ZukeiKiritoriCopy(*w.f);
  EXPECT_EQ(w.text1(), "切り取りました");
  EXPECT_EQ(w.f->SenJoutai[line], kJoutaiNew);
  EXPECT_EQ(w.f->JMojiTable[text].Joutai, 3015);
  EXPECT_EQ(ReadPart(w.clip()).lines.size(), 1u);
}

// Every pending table is written moved to the box's top-left corner, in the state it is saved
// under; what is not pending is left out.
TEST(PartsLibrary, ThePartFileHoldsThePendingEntitiesMovedToTheBoxTopLeft) {
  PartWindow w;
  AddLine(*w.f, 40, 60, 70, 20, 0, 0xFF, kGroopNewBase + 12);
  AddLine(*w.f, 0, 0, 500, 500, 0, 0xFF, 1);  // not pending
  AddPoint(*w.f, 45, 30, 3);
  const long long arc = AddCircle(*w.f, 50, 40, 5, 0, 90, 3);
  const PartFile p = ReadPartBytes(BuhinFileBytes(*w.f));
  ASSERT_TRUE(p.ended);
  ASSERT_EQ(p.lines.size(), 1u);
  ASSERT_EQ(p.points.size(), 1u);
  ASSERT_EQ(p.circles.size(), 1u);
  const IowSenRecord& l = p.lines[0];
  EXPECT_EQ(std::vector<double>({l.X1, l.Y1, l.X2, l.Y2}), std::vector<double>({0, 0, 30, -40}));
  EXPECT_EQ(l.Seppen, Round15(SenKakudoSeppen(0, 0, 30, -40).SenSeppen));
  EXPECT_EQ(l.Joutai, 12);
  EXPECT_EQ(std::vector<double>({p.points[0].X, p.points[0].Y}), std::vector<double>({5, -30}));
  EXPECT_EQ(p.points[0].Joutai, 1);
  const IowEnRecord& c = p.circles[0];
  const Form1& f = *w.f;
  EXPECT_EQ(std::vector<double>({c.CX, c.CY, c.SX, c.SY, c.EX, c.EY}),
            std::vector<double>(
                {10, -20, f.EnSX[arc] - 40, f.EnSY[arc] - 60, f.EnEX[arc] - 40, f.EnEY[arc] - 60}));
  EXPECT_EQ(c.R, 5);
  EXPECT_EQ(c.Joutai, 1);
}

TEST(PartsLibrary, APartSavedFromASelectionIsPlacedRelativeToItsBoxTopLeft) {
  PartWindow w;
  w.f->BuhinMode = BuhinMode::Register;
  // Nothing is written for a cancel or a name that is not a part's.
  for (const char* answer : {"", "p.iow", "p.BHN"}) {
    AddLine(*w.f, 40, 60, 70, 20, 0, 0xFF, 3);
    w.ui.AnswerSave(*answer ? w.path(answer) : "");
    BuhinHozon(*w.f);
    EXPECT_FALSE(fs::exists(w.path(answer)) && *answer) << answer;
    EXPECT_EQ(w.f->SenJoutai[w.f->SenKazu], kJoutaiNew) << answer;
    EmptyDrawing(*w.f);
  }
  EXPECT_TRUE(fs::is_directory(w.path(kPartsFolderName)));
  ASSERT_FALSE(w.ui.save_requests.empty());
  EXPECT_EQ(w.ui.save_requests[0].title, "部品を保存");

  AddLine(*w.f, 40, 60, 70, 20, 0, 0xFF, 3);
  AddPoint(*w.f, 45, 30, 3);
  const std::string part = (fs::path(w.path(kPartsFolderName)) / "flange.bhn").string();
  w.ui.AnswerSave(part);
  BuhinHozon(*w.f);
  EXPECT_EQ(w.text1(), "部品名" + FileMeiRyaku(part) + "を保存しました。");
  EXPECT_EQ(w.f->BuhinMode, BuhinMode::Register);
  EXPECT_EQ(w.f->SenJoutai[1], kJoutaiPlain);

  w.f->BuhinMode = BuhinMode::Place;
  w.f->OpenFileMei = part;
  w.f->HaritukeX = -7;
  w.f->HaritukeY = 3;
  BuhinYobidashi(*w.f);
  ASSERT_EQ(w.f->SenKazu, 2);
  ASSERT_EQ(w.f->TenKazu, 2);
  // The box's top-left corner (40, 60) lands on the click (-7, 3).
  EXPECT_EQ(w.f->SenX1[2], -7);
  EXPECT_EQ(w.f->SenY1[2], 3);
  EXPECT_EQ(w.f->SenX2[2], 23);
  EXPECT_EQ(w.f->SenY2[2], -37);
  EXPECT_EQ(w.f->TenX[2], -2);
  EXPECT_EQ(w.f->TenY[2], -27);
  EXPECT_EQ(w.f->SenJoutai[2], 3010);  // the first free group
}

TEST(PartsLibrary, TheMenuArmsRegistrationAndRecallThroughThePartsDialog) {
  PartWindow w;
  mnutouroku_Click(*w.f);
  EXPECT_EQ(w.f->BuhinMode, BuhinMode::Register);
  EXPECT_EQ(w.f->SentakMode, SentakMode::PartFrame);
  EXPECT_EQ(w.f->HaniSentak, HaniSentak::Inside);
  EXPECT_NE(w.text1().find("部品保存ダイアログが現れる"), std::string::npos);

  AddLine(*w.f, 0, 0, 10, 10, 0, 0xFF, 3);
  const std::string part = w.path("p.bhn");
  w.ui.AnswerSave(part);
  BuhinHozon(*w.f);
  ASSERT_TRUE(fs::exists(part));

  w.ui.AnswerOpen(part);
  mnuyobidashi_Click(*w.f);
  EXPECT_EQ(w.f->BuhinMode, BuhinMode::Place);
  ASSERT_EQ(w.ui.open_requests.size(), 1u);
  EXPECT_EQ(w.ui.open_requests[0].title, "部品を開く");
  EXPECT_EQ(w.f->OpenFileMei, part);
  EXPECT_EQ(w.f->SenKazu, 1);  // chosen, not yet placed
  EXPECT_NE(w.text1().find("中マウスで画面をクリックせよ｡"), std::string::npos);
  // Every middle click places one more copy.
  BuhinYobidashi(*w.f);
  BuhinYobidashi(*w.f);
  EXPECT_EQ(w.f->SenKazu, 3);
}

}  // namespace
}  // namespace vn::test::parts_library_test
