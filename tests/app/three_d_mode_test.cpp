// The 3D mode's switch with its save question, its axis lines and view labels, and the
// candidates of a vertex pick stepped through with Shift.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "command_window.h"
#include "files/iow_file.h"
#include "keyboard_test_keys.h"
#include "model/view.h"
#include "model/redraw.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "solid/solid_display.h"
#include "solid/temp_points.h"
#include "solid/view_regions.h"
#include "state/colours.h"
#include "state/state_codes.h"

namespace vn::test::three_d_mode_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kQuestion = "iowで保存しないと3Dのデータが消えます。保存しますか？";

// A window in the 3D mode holding one line solid (block 1) with its projection drawn dashed in
// green, and a point solid (block 2) with its projection points.
struct ThreeDWindow : CommandWindow {
  ThreeDWindow() {
    press(f->Cmd3d);
    Block3DRecord& line = f->Block3DTable[1];
    line.Joutai = Block3DJoutai::Shown;
    line.Kata = BlockKata::Line;
    line.ChoutenKazu = 1;
    line.Iro = 0x00FF00;
    line.SenShu = 2;
    line.Chouten[1] = {10, 20, 30};
    line.Chouten[1001] = {40, 50, 60};
    BLOCK0DRAW(*f, 1);
    Block3DRecord& point = f->Block3DTable[2];
    point.Joutai = Block3DJoutai::Shown;
    point.Kata = BlockKata::Point;
    point.ChoutenKazu = 1;
    point.Iro = 0xFF;
    point.Chouten[1] = {5, 6, 7};
    BLOCK0DRAW(*f, 2);
  }
  int lines_tagged(std::int32_t code) const {
    int n = 0;
    for (std::int32_t i = 1; i <= f->SenSaigo; ++i) n += f->SenJoutai[i] == code;
    return n;
  }
  int axis_lines() const {
    int n = 0;
    for (std::int32_t i = 1; i <= f->SenSaigo; ++i)
      n += f->SenIro[i] == kJikuIro && f->SenJoutai[i] != kJoutaiErased;
    return n;
  }
  void expect_still_3d() {
    EXPECT_EQ(f->RittaiMode, RittaiMode::On);
    EXPECT_EQ(f->Block3DTable[1].Joutai, 1);
    EXPECT_EQ(f->Block3DTable[2].Joutai, 1);
    EXPECT_EQ(lines_tagged(kBlockCodeBase + 1), 3);
    EXPECT_EQ(axis_lines(), 2);
    EXPECT_TRUE(f->CmdBlock->Visible());
  }
};

TEST(ThreeDMode, SwitchingOnStoresTheTwoAxisLinesEachTime) {
  CommandWindow w;
  Form1& f = *w.f;
  for (int round = 0; round < 2; ++round) {
    w.press(f.Cmd3d);
    ASSERT_EQ(f.RittaiMode, 1);
    int axes = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenIro[i] != kJikuIro || f.SenJoutai[i] == kJoutaiErased) continue;
      ++axes;
      EXPECT_EQ(f.SenSenshu[i], 3);
      EXPECT_EQ(f.SenMugen[i], 1);
      const bool x_axis = f.SenY1[i] == 0 && f.SenY2[i] == 0;
      const bool y_axis = f.SenX1[i] == 0 && f.SenX2[i] == 0;
      EXPECT_TRUE(x_axis || y_axis);
      EXPECT_EQ(std::max(std::abs(f.SenX1[i] - f.SenX2[i]), std::abs(f.SenY1[i] - f.SenY2[i])),
                2000000);
    }
    EXPECT_EQ(axes, 2) << round;
    w.press(f.Optsenbun);
    w.ui.AnswerMsgBox(kIdNo, kQuestion);
    w.press(f.Cmd3d);
    ASSERT_EQ(f.RittaiMode, 0);
  }
}

TEST(ThreeDMode, NoKeepsTheProjectionsAsPlainLinesAndDropsTheSolids) {
  ThreeDWindow w;
  Form1& f = *w.f;
  std::vector<std::int32_t> projection;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kBlockCodeBase + 1) projection.push_back(i);
  ASSERT_EQ(projection.size(), 3u);
  w.press(f.Optsenbun);
  w.ui.AnswerMsgBox(kIdNo, kQuestion);
  w.press(f.Cmd3d);
  EXPECT_EQ(f.RittaiMode, RittaiMode::Off);
  for (std::int32_t i : projection) {
    EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain);
    EXPECT_EQ(f.SenIro[i], 0x00FF00);
    EXPECT_EQ(f.SenSenshu[i], 2);
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) EXPECT_LT(f.TenJoutai[i], kBlockCodeBase);
  EXPECT_EQ(w.axis_lines(), 0);
  for (int n = 0; n <= 250; ++n) EXPECT_EQ(f.Block3DTable[n].Joutai, 0) << n;
}

TEST(ThreeDMode, CancelAndAnUnfinishedSaveKeepTheModeAndTheSolids) {
  ThreeDWindow w;
  Form1& f = *w.f;
  const fs::path missing = w.temp.path() / "no such folder" / "solids.iow";
  const struct {
    int answer;
    bool dialog;
    std::string name;  // "" cancels the dialog
  } cases[] = {{kIdCancel, false, ""}, {kIdYes, true, ""}, {kIdYes, true, missing.string()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer * 10 + (c.name.empty() ? 0 : 1));
    w.press(f.Optsenbun);
    w.ui.AnswerMsgBox(c.answer, kQuestion);
    if (c.dialog) w.ui.AnswerSave(c.name);
    w.press(f.Cmd3d);
    w.expect_still_3d();
    if (c.dialog) {
      EXPECT_NE(w.prompt().find("保存しませんでした"), std::string::npos);
    }
  }
  EXPECT_FALSE(fs::exists(missing));
}

TEST(ThreeDMode, YesWithAGoodNameSavesTheSolidsThenLeavesTheMode) {
  ThreeDWindow w;
  Form1& f = *w.f;
  const fs::path path = w.temp.path() / "solids.iow";
  w.press(f.Optsenbun);
  w.ui.AnswerMsgBox(kIdYes, kQuestion);
  w.ui.AnswerSave(path.string());
  w.press(f.Cmd3d);
  EXPECT_EQ(f.RittaiMode, RittaiMode::Off);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 0);
  ASSERT_TRUE(fs::exists(path));

  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Scenario again{Scenario::TablesOnly{}};
  ASSERT_TRUE(openflieiow(*again.f, bytes));
  const Block3DRecord& line = again.f->Block3DTable[1];
  EXPECT_EQ(line.Joutai, Block3DJoutai::Shown);
  EXPECT_EQ(line.Kata, BlockKata::Line);
  EXPECT_EQ(line.Iro, 0x00FF00);
  EXPECT_EQ(line.Chouten[1].Z, 30);
  EXPECT_EQ(line.Chouten[1001].X, 40);
  const Block3DRecord& point = again.f->Block3DTable[2];
  EXPECT_EQ(point.Kata, BlockKata::Point);
  EXPECT_EQ(point.Chouten[1].Y, 6);
}

// The labels drawn on the canvas since the last clear of its record.
std::vector<SurfaceCall> Labels(const RecordingSurface& c) {
  std::vector<SurfaceCall> out;
  for (const SurfaceCall& call : c.CallsOf("TextOut"))
    if (call.text == "正" || call.text == "平" || call.text == "側") out.push_back(call);
  return out;
}

TEST(ThreeDMode, TheViewLabelsFollowTheZoomAndStayAwayWhenTheOriginIsOutOfView) {
  Scenario s{Scenario::CanvasOnly{}};
  Form1& f = *s.f;
  f.RittaiMode = RittaiMode::On;
  RecordingSurface& canvas = s.canvas();
  for (double width : {300.0, 60.0}) {
    f.GamenHaba = width;
    f.GamenTakasa = width * 0.75;
    ApplyView(f);
    canvas.ClearCalls();
    SaigaCls(f);
    const std::vector<SurfaceCall> labels = Labels(canvas);
    ASSERT_EQ(labels.size(), 3u) << width;
    EXPECT_EQ(labels[0].text, "正");
    EXPECT_EQ(labels[1].text, "平");
    EXPECT_EQ(labels[2].text, "側");
    EXPECT_DOUBLE_EQ(f.MojiTakasa, canvas.ScaleWidth() / 100.0);
    const CanvasPixel origin = s.pixel(0, 0);
    const int h = static_cast<int>(std::lround(f.PixelHaba / 100.0));  // a hundredth, in pixels
    for (const SurfaceCall& l : labels) {
      EXPECT_EQ(l.font.name, "ＭＳ 明朝");
      EXPECT_EQ(l.color, 8934911);
      EXPECT_NEAR(l.font.height, h, 1);
    }
    // At the origin as texts are placed (within the canvas border), the other two beside it.
    EXPECT_NEAR(labels[2].args[0], origin.x, 3);
    EXPECT_NEAR(labels[2].args[1], origin.y, 3);
    EXPECT_NEAR(labels[0].args[0] - labels[2].args[0], -1.5 * h, 1);
    EXPECT_NEAR(labels[0].args[1], labels[2].args[1], 1);
    EXPECT_NEAR(labels[1].args[0], labels[0].args[0], 1);
    EXPECT_NEAR(labels[1].args[1] - labels[0].args[1], -h, 1);
  }

  // The origin scrolled out of view: none.
  f.GamenCX = 1000;
  ApplyView(f);
  canvas.ClearCalls();
  SaigaCls(f);
  EXPECT_TRUE(Labels(canvas).empty());

  // On a white canvas the blanking writes them in white.
  f.GamenCX = 0;
  ApplyView(f);
  f.HaikeiIro = f.HaikeiIroL = 0xFFFFFF;
  canvas.ClearCalls();
  SanmenMojiKesu(f);
  const std::vector<SurfaceCall> blanked = Labels(canvas);
  ASSERT_EQ(blanked.size(), 3u);
  for (const SurfaceCall& l : blanked) EXPECT_EQ(l.color, 0xFFFFFF);
}

TEST(ThreeDMode, ShiftStepsThroughTwoCandidatesAndLeavesOneAlone) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Cmd3d);
  SetPick3DTen(f, 0, {10, 20, 30});
  SetPick3DTen(f, 1, {10, 20, 50});
  f.Kouho3DTenKazu = 2;
  f.Kouho3DTenNo = 0;
  for (double expected_z : {50.0, 30.0, 50.0}) {
    key_down(w, kKeyShift);
    key_up(w, kKeyShift);
    EXPECT_EQ(f.Block3DTable[0].Chouten[1].Z, expected_z);
    EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
  }
  EXPECT_EQ(f.Kouho3DTenNo, 1);

  f.Kouho3DTenKazu = 1;
  f.Kouho3DTenNo = 0;
  f.Block3DTable[0].Chouten[1] = {};
  key_down(w, kKeyShift);
  key_up(w, kKeyShift);
  EXPECT_EQ(f.Kouho3DTenNo, 0);
  EXPECT_EQ(f.Block3DTable[0].Chouten[1].X, 0);
}

TEST(ThreeDMode, TheCommandResetClearsTheTemporaryPoints) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Cmd3d);
  KariTen3DStock(f, 10, 20, 30);
  KariTen3DStock(f, 40, 50, 60);
  w.press(f.Optsenbun);
  EXPECT_EQ(f.TsukatenKazu, 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  EXPECT_EQ(f.BatuTenFlag[1], BatuTenFlag::Free);
  EXPECT_EQ(f.BatuTenZ[1], 0);
}

}  // namespace
}  // namespace vn::test::three_d_mode_test
