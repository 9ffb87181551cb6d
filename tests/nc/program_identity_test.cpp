// The written programs of whole sheets stay byte for byte what they were when the inside of each
// part was found by ray tests against every entity of the drawing: the automatic path of the
// back-plot's sheet on every machine, and of a sheet of rounded plates with holes, marking lines,
// punch points, a frame with a cut-out holding a part, and entities between the parts. The
// programs kept in tests/nc/programs/ were written by that scan; VN_WRITE_PROGRAMS=1 writes
// them anew (only ever from a build whose programs are known right).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/scoped_set.h"
#include "model/zoom.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"
#include "nc/part_conversion.h"
#include "nc/peer_harness.h"
// The benchmark's own sheet, so that the program kept is the one of the sheet it times.
#include "../../bench/nc_sheet.h"

namespace vn::test::program_identity_test {
namespace {

namespace fs = std::filesystem;

fs::path programs_folder() { return fs::path(VN_SOURCE_DIR) / "tests" / "nc" / "programs"; }

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

class ProgramIdentity : public NcPeer {
 protected:
  // A plate 60 x 40 with corners of radius 6 at (x, y), a hole, a marking line and a punch point.
  void Plate(double x, double y) {
    const double w = 60, h = 40, r = 6;
    Line(x + r, y, x + w - r, y, kYellowC);
    Arc(x + w - r, y + r, r, 270, 360, kYellowC);
    Line(x + w, y + r, x + w, y + h - r, kYellowC);
    Arc(x + w - r, y + h - r, r, 0, 90, kYellowC);
    Line(x + w - r, y + h, x + r, y + h, kYellowC);
    Arc(x + r, y + h - r, r, 90, 180, kYellowC);
    Line(x, y + h - r, x, y + r, kYellowC);
    Arc(x + r, y + r, r, 180, 270, kYellowC);
    PlainArc(x + 15, y + 20, 4, 0, 360, kGreenC);
    Line(x + 30, y + 10, x + 50, y + 10, kMagentaC);
    Dot(x + 45, y + 30);
  }
  // Twelve plates in rows, a frame with a cut-out holding a plate, a marking circle and a point
  // between the parts, and a green slot just inside a plate's corner.
  void Plates() {
    Fresh();
    for (int k = 0; k < 12; ++k) Plate((k % 4) * 64.0, (k / 4) * 44.0);
    Box(-10, 140, 300, 260, kYellowC);
    Box(20, 160, 120, 240, kGreenC);
    Plate(40, 180);
    PlainArc(200, 200, 10, 0, 360, kMagentaC);
    Dot(62, 42);
    Dot(250, 200);
    Line(2, 3, 5, 3, kGreenC);
    f.Textx->SetText("1");
    f.Texty->SetText("3");
  }

  void Check(const std::string& name, const std::vector<std::string>& program) {
    const fs::path file = programs_folder() / (name + ".txt");
    const std::string text = joined(program);
    if (std::getenv("VN_WRITE_PROGRAMS") != nullptr) {
      fs::create_directories(programs_folder());
      std::ofstream(file, std::ios::binary) << text;
      return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in.good()) << file << " is missing";
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(text, kept.str()) << name;
  }
};

TEST_F(ProgramIdentity, TheProgramsOfWholeSheetsAreTheOnesTheFullScanWrote) {
  for (std::uint8_t code : {0, 1, 2, 5, 6, 9}) {
    SCOPED_TRACE(static_cast<int>(code));
    f.NcKishu = code;
    Sheet();
    NcJidouset(f);
    ASSERT_GT(f.NcPathKazu, 20);
    Check("sheet_" + std::to_string(code), NcProgramBuild(f));
    f.NcKishu = code;
    Plates();
    NcJidouset(f);
    // Every plate cut with its hole: the sheet means something only when the parts are found.
    ASSERT_EQ(f.NcAnaKeiKazu, 13);
    Check("plates_" + std::to_string(code), NcProgramBuild(f));
  }
}

// A full sheet as the path benchmark lays it (a hundred rounded plates of ten holes each, 4 apart,
// so that every outer lead is fitted into the gap between neighbours and every hole's lead is
// shortened to fit): its program stays byte for byte the one kept in tests/nc/programs/,
// written before the scrap's walls were packed, on a machine of straight leads and on one
// whose leads are arcs.
TEST_F(ProgramIdentity, AFullSheetOfPlatesKeepsItsProgram) {
  constexpr int kPlates = 100;
  for (std::uint8_t code : {NcKishu::Mitsubishi, NcKishu::KomatsuClockwiseSub}) {
    SCOPED_TRACE(static_cast<int>(code));
    Fresh();
    f.NcKishu = code;
    bench::NestedSheet(f, kPlates);
    f.Textx->SetText("1");
    f.Texty->SetText("3");
    NcJidouset(f);
    ASSERT_EQ(f.NcAnaKeiKazu, kPlates);
    Check("full_sheet_" + std::to_string(code), NcProgramBuild(f));
  }
}

// Each part converted draws only its own path; the canvas, the pen, the totals and the program
// are what they were when every part redrew the whole path so far (the display below).
TEST_F(ProgramIdentity, DrawingEachNewPartLeavesTheCanvasOfWholeRedraws) {
  struct Run {
    Image screen, kept;
    std::int32_t pen = 0;
    float joint = 0, cut = 0;
    std::size_t calls = 0;
    std::vector<std::string> program;
  };
  auto run = [&](bool whole, std::uint8_t code, bool plates) {
    f.NcKishu = code;
    if (plates) Plates();
    else Sheet();
    cmdall_gotfocus(f);
    canvas.ClearCalls();
    f.PenIro = kGreenC;
    {
      ConversionSteps& steps = conversion_steps();
      const ScopedSet shown(steps.show);
      if (whole) {
        steps.show = [](Form1& g) {
          g.NcPathGrowth.drawn = 0;  // nothing counts as drawn: the whole path again
          NcPathPrint(g);
        };
      }
      NcJidouset(f);
    }
    Run r{canvas.ScreenImage(), canvas.PersistentImage(), f.PenIro, f.NcMJNagasa,
          f.NcCutNagasa, canvas.calls.size(), NcProgramBuild(f)};
    return r;
  };
  for (std::uint8_t code : {1, 5}) {
    for (bool plates : {false, true}) {
      SCOPED_TRACE(std::to_string(code) + (plates ? " plates" : " sheet"));
      const Run grown = run(false, code, plates);
      const Run whole = run(true, code, plates);
      EXPECT_TRUE(grown.screen == whole.screen);
      EXPECT_TRUE(grown.kept == whole.kept);
      EXPECT_EQ(grown.pen, whole.pen);
      EXPECT_EQ(grown.joint, whole.joint);
      EXPECT_EQ(grown.cut, whole.cut);
      EXPECT_EQ(grown.program, whole.program);
      // Not the whole path again for each of the twelve plates: far fewer drawing calls.
      if (plates) EXPECT_LT(2 * grown.calls, whole.calls);
      else EXPECT_LE(grown.calls, whole.calls);
    }
  }
}

}  // namespace
}  // namespace vn::test::program_identity_test
