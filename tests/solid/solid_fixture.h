// A main window on a recording canvas with the scripted Ui, empty tables and an empty block
// array, and small builders of solids and of their projection lines.
#pragma once

#include <gtest/gtest.h>

#include "model/drawing_builders.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test {

class SolidTest : public testing::Test {
 protected:
  void SetUp() override {
    s.reset_canvas();
    EmptyTables(f);
    for (int k = 0; k < kBlankBlock; ++k) f.Block3DTable[k] = f.Block3DTable[kBlankBlock];
    canvas.ClearCalls();
  }
  // Block n as a settled line solid from (x1, y1, z1) to (x2, y2, z2).
  Block3DRecord& LineBlock(int n, float x1, float y1, float z1, float x2, float y2, float z2,
                           std::uint8_t state = 1) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = state;
    b.Kata = BlockKata::Line;
    b.ChoutenKazu = 1;
    b.Iro = 0xFFFF;
    b.Chouten[1] = {x1, y1, z1};
    b.Chouten[1001] = {x2, y2, z2};
    return b;
  }
  Block3DRecord& PointBlock(int n, float x, float y, float z, std::uint8_t state = 1) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = state;
    b.Kata = BlockKata::Point;
    b.ChoutenKazu = 1;
    b.Iro = 0xFF;
    b.Chouten[1] = {x, y, z};
    return b;
  }
  // Lines and points of the table whose state is `code`.
  int LinesTagged(std::int32_t code) const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] == code;
    return n;
  }
  int PointsTagged(std::int32_t code) const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i) n += f.TenJoutai[i] == code;
    return n;
  }

  Scenario s{Scenario::CanvasOnly{}};
  Form1& f = *s.f;
  RecordingSurface& canvas = s.canvas();
};

}  // namespace vn::test
