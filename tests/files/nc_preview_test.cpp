// The NC preview of the open dialog: the extents it scales the box to, the colours and line
// styles of what it draws, and that browsing NC files leaves the main window's cutting path and
// NC lines as they were.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "files/atomic_write.h"
#include "files/file_open.h"
#include "files/file_preview.h"
#include "platform/ui.h"
#include "state/nc_path.h"
#include "support/recording_surface.h"

namespace vn::test::nc_preview_test {
namespace {

constexpr std::int32_t kYellow = 0x00FFFF, kGreen = 0x00FF00, kWhite = 0xFFFFFF,
                       kMagenta = 0xFF00FF, kRed = 0x0000FF;

struct PreviewWindow {
  HeadlessPlatform platform;
  FileWindow w;
  PictureBox* box = nullptr;
  PreviewWindow() {
    box = &w.form.Add<PictureBox>("Picture2");
    box->Move(0, 0, 320, 240);
    w.f->Picture2 = box;
    w.f->GamenHi = 0.75f;
  }
  RecordingSurface& surface() { return dynamic_cast<RecordingSurface&>(box->surface()); }
};

Slots<std::string> lines_of(const std::vector<std::string>& program) {
  Slots<std::string> lines;
  lines.Fresh(kNcLineSlots);
  for (std::size_t i = 0; i < program.size(); ++i) lines[static_cast<long long>(i)] = program[i];
  return lines;
}

std::string file_of(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

TEST(NcPreview, TheExtentsHoldTheOriginTheRapidsAndTheCutSections) {
  const struct {
    const char* what;
    std::vector<std::string> program;
    double xmax, xmin, ymax, ymin;
  } cases[] = {
      {"a program away from the origin widens the start extents",
       {"(#_)%(#_)", "(T)", "G92X600.Y0.", "G00X700.Y100.", "M98P9010", "G01G42X800.Y100.",
        "G01X1000.Y400.", "M121", "G00X600.Y0.", "M30", "(#_)%(#_)"},
       1000, 500, 400, 0},
      {"no origin block: the start extents",
       {"(#_)%(#_)", "(T)", "G00X700.Y100.", "(#_)%(#_)"}, -500, 500, -500, 500},
      {"marking, sub-programs and punches do not count",
       {"(#_)%(#_)", "(T)", "G92X0.Y0.", "G00X100.Y100.", "M98P9012", "G01X2000.Y100.", "M121",
        "M98H10", "M98P9010", "M121", "G00X-600.Y0.", "M30", "N10", "G91", "G01X5000.", "M99",
        "(#_)%(#_)"},
       100, -600, 100, 0},
      {"an arc counts by its ends",
       {"(#_)%(#_)", "(T)", "G92X0.Y0.", "G00X0.Y0.", "M98P9010", "G01G41X0.Y-600.",
        "G03X0.Y-800.I0J-100.", "M121", "M30"},
       0, 0, 0, -800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const NcPreviewExtents e =
        NcFilePicHani(lines_of(c.program), static_cast<std::int32_t>(c.program.size()));
    EXPECT_EQ(e.HaniXmax, c.xmax);
    EXPECT_EQ(e.HaniXmin, c.xmin);
    EXPECT_EQ(e.HaniYmax, c.ymax);
    EXPECT_EQ(e.HaniYmin, c.ymin);
  }
}

struct Drawn {
  std::int32_t colour;
  int style;
  bool operator==(const Drawn&) const = default;
};

TEST(NcPreview, RapidsAreWhiteDashedAndSectionsYellowOrGreen) {
  PreviewWindow p;
  const std::vector<std::string> program{
      "(#_)%(#_)", "(T)", "G92X0.Y0.", "G00X10.Y10.", "M98P9010", "G01G42X20.Y10.",
      "G01X40.Y10.", "G03X50.Y20.I0J10.", "M121", "G00X30.Y50.G40", "M98P9010",
      "G01G41X35.Y50.", "G01X35.Y60.", "M121", "G00X60.Y60.", "M98P9019", "G01X70.Y60.", "M121",
      "G00X80.Y50.G40", "M98H10", "M121", "M30", "N10", "G91", "M98P9010",
      "G09G01G41X2.", "G03I-3.", "M121", "G90", "M99", "(#_)%(#_)"};
  PreviewView v;
  NcFilePreview(*p.w.f, v, *p.box, file_of(program));
  EXPECT_GT(v.PicHaba, 0);
  std::vector<Drawn> lines;
  for (const SurfaceCall& c : p.surface().CallsOf("LineTo")) {
    if (c.args[0] == c.args[2] && c.args[1] == c.args[3]) continue;  // no length in pixels
    lines.push_back({c.color, c.draw_style});
  }
  const std::vector<Drawn> want{
      {kWhite, 1},                   // rapid to (10, 10)
      {kWhite, 0}, {kYellow, 0},     // outer section: its compensated lead-in, then the cut
      {kWhite, 1},                   // rapid
      {kWhite, 0}, {kGreen, 0},      // inner section
      {kWhite, 1}, {kMagenta, 0},    // rapid, the clockwise machines' marking
      {kWhite, 1},                   // rapid to the hole
      {kWhite, 0},                   // the hole's lead-in in its sub-program, solid as a cut
  };
  EXPECT_EQ(lines, want);
  std::vector<Drawn> arcs;
  for (const SurfaceCall& c : p.surface().CallsOf("AngleArc")) arcs.push_back({c.color, 0});
  EXPECT_EQ(arcs, (std::vector<Drawn>{{kYellow, 0}, {kGreen, 0}}));
  // The sub-program's blocks without a cut are red lines of no length.
  bool red = false;
  for (const SurfaceCall& c : p.surface().CallsOf("LineTo")) red = red || c.color == kRed;
  EXPECT_TRUE(red);
}

// A program whose extents are centred beyond the drawing's reach keeps the view of the program
// shown before it: its rapids, 1.2e9 units top to bottom and 5e6 across, reach a billion pixels
// past the picture. Each is cut to the picture first, so they are drawn at once and without
// overflow, their dashes down the middle column and across the middle row.
TEST(NcPreview, RapidsFarPastThePictureAreCutToItAndDrawnAtOnce) {
  PreviewWindow p;
  p.surface().SetBackColor(0);
  PreviewView v;
  NcFilePreview(*p.w.f, v, *p.box,
                file_of({"(#_)%(#_)", "(T)", "G92X0.Y0.", "G00X100.Y100.", "M30", "(#_)%(#_)"}));
  ASSERT_DOUBLE_EQ(v.PicHaba, 160);  // 300 pixels across it
  p.surface().Cls();
  p.surface().ClearCalls();
  const auto start = std::chrono::steady_clock::now();
  NcFilePreview(*p.w.f, v, *p.box,
                file_of({"(#_)%(#_)", "(T)", "G92X50.Y-600000000.", "G00X50.Y600000000.",
                         "G00X4000000.Y50.", "G00X-1000000.Y50.", "M30", "(#_)%(#_)"}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // The view as it was: 160 wide, 120 high, centred at (50, 50): the centre is pixel
  // (150, 112.5).
  ASSERT_DOUBLE_EQ(v.PicHaba, 160);
  ASSERT_DOUBLE_EQ(v.PicCX, 50);
  ASSERT_DOUBLE_EQ(v.PicCY, 50);
  const Image im = p.surface().ScreenImage();
  const auto dashes = [](int lit, int length) {  // dashes of 18 pixels with gaps of 6
    EXPECT_GT(lit, length * 18 / 24 - 18);
    EXPECT_LT(lit, length * 18 / 24 + 18);
  };
  int lit = 0;
  for (int y = 0; y < im.height; ++y) lit += im.at(150, y) == kWhite;
  dashes(lit, im.height);
  lit = 0;
  for (int x = 0; x < im.width; ++x) lit += im.at(x, 113) == kWhite;
  dashes(lit, im.width);
  const auto calls = p.surface().CallsOf("LineTo");
  ASSERT_EQ(calls.size(), 2u);  // the rapid out to the right passes the picture by
  EXPECT_EQ(calls[0].args[0], 150);
  EXPECT_EQ(calls[0].args[2], 150);
  for (const SurfaceCall& c : calls)
    for (double a : c.args) EXPECT_LE(std::abs(a), 320 + 320);
}

TEST(NcPreview, BrowsingNcFilesLeavesTheCuttingPathAndTheNcLinesAsTheyWere) {
  PreviewWindow p;
  Form1& f = *p.w.f;
  EmptyDrawing(f);
  // A built path with its hole table and its program lines.
  NcPathState& path = f;
  path.NcPathKazu = 3;
  path.NcPathKosuu = 3;
  for (Slots<double>* a : {&path.NcXSuuchi, &path.NcYSuuchi, &path.NcHankei, &path.NcIdou})
    a->Fresh(3);
  for (Slots<std::string>* a : {&path.NcX, &path.NcY}) a->Fresh(3);
  for (long long i = 1; i <= 3; ++i) {
    path.NcXSuuchi[i] = 10.0 * static_cast<double>(i);
    path.NcX[i] = std::to_string(10 * i) + ".000";
  }
  path.NcIdou[1] = NcIdou::Rapid;
  path.NcAnaKeiKazu = 1;
  path.NcAnaKei.Fresh(kHoleSizeSlots);
  path.NcAnaKei[1] = 10;
  path.NcGyou.Fresh(kNcLineSlots);
  path.NcGyou[0] = "(#_)%(#_)";
  path.NcGyou[1] = "(MINE)";
  path.NcNamae = "MINE";
  const NcPathState before = path;

  const std::vector<std::string> program{"(#_)%(#_)", "(OTHER)", "G92X0.Y0.", "G00X10.Y10.",
                                         "M98P9010", "G01G42X20.Y10.", "M121", "M30",
                                         "(#_)%(#_)"};
  AtomicWriteFile(p.w.path("a.nc"), file_of(program));
  AtomicWriteFile(p.w.path("b.NC"), file_of({"%", "O1", "G90G92X0.Y0.", "G00X5.Y5.", "M30", "%"}));
  AtomicWriteFile(p.w.path("c.nc"), "no program here\r\n");
  AtomicWriteFile(p.w.path("d.dat"), file_of(program));
  p.w.ui.AnswerOpen("");
  FileHirakuDialog(f);
  ASSERT_EQ(p.w.ui.open_requests.size(), 1u);
  const FileDialogRequest& req = p.w.ui.open_requests[0];
  ASSERT_TRUE(req.preview);
  for (const char* name : {"a.nc", "b.NC", "c.nc"}) {
    p.surface().ClearCalls();
    req.preview(p.w.path(name));
  }
  req.preview(p.w.path("a.nc"));
  EXPECT_FALSE(p.surface().CallsOf("LineTo").empty()) << "the preview draws";
  p.surface().ClearCalls();
  req.preview(p.w.path("d.dat"));
  EXPECT_TRUE(p.surface().CallsOf("LineTo").empty()) << "a dat file gets no preview";

  EXPECT_EQ(p.w.text1(), "未選択");
  EXPECT_EQ(path.NcPathKazu, before.NcPathKazu);
  EXPECT_EQ(path.NcPathKosuu, before.NcPathKosuu);
  EXPECT_EQ(path.NcXSuuchi.vec(), before.NcXSuuchi.vec());
  EXPECT_EQ(path.NcIdou.vec(), before.NcIdou.vec());
  EXPECT_EQ(path.NcX.vec(), before.NcX.vec());
  EXPECT_EQ(path.NcAnaKeiKazu, before.NcAnaKeiKazu);
  EXPECT_EQ(path.NcAnaKei.vec(), before.NcAnaKei.vec());
  EXPECT_EQ(path.NcGyou.vec(), before.NcGyou.vec());
  EXPECT_EQ(path.NcNamae, before.NcNamae);
  EXPECT_EQ(f.SenKazu, 0);
  EXPECT_EQ(f.EnKazu, 0);
}

}  // namespace
}  // namespace vn::test::nc_preview_test
