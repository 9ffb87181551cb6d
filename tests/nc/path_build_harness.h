// The cutting-path harness with the drawing's points, lines and boxes of given colours and the
// whole conversion a part pick runs: outline traced and stored, every collector, the builder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "nc/contour_entry.h"
#include "nc/nc_harness.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "nc/nc_start.h"

namespace vn::test {

class PathBuildHarness : public NcHarness {
 protected:
  std::int32_t Dot(double x, double y) {
    const std::int32_t i = Point(x, y);
    f.TenJoutai[i] = kJoutaiPlain;
    return i;
  }
  std::int32_t Line(double x1, double y1, double x2, double y2, std::int32_t colour,
                    std::uint8_t type = 0) {
    return PlainLine(x1, y1, x2, y2, colour, type);
  }
  void Box(double x0, double y0, double x1, double y1, std::int32_t colour, std::uint8_t type = 0) {
    Line(x0, y0, x1, y0, colour, type);
    Line(x1, y0, x1, y1, colour, type);
    Line(x1, y1, x0, y1, colour, type);
    Line(x0, y1, x0, y0, colour, type);
  }

  // What a conversion does: the yellow outline through line `outline` (0 none) traced and
  // stored, then every collector over the plain entities, then the builder.
  void Build(std::uint8_t code, const char* joint, const char* lead, std::int32_t outline = 0,
             bool arc = false) {
    f.NcKishu = code;
    f.Textx->SetText(joint);
    f.Texty->SetText(lead);
    f.NcAproachNagasa = TypedLeadIn(f);
    if (outline != 0) {
      if (arc) PickArc(outline);
      else PickLine(outline);
      f.KrickShurui = KrickShurui::Automatic;
      LoopKrickset(f);
      ASSERT_EQ(f.LoopTojiFlag, 1);
      f.LoopMaxKazu = f.LoopKazu;
      f.NcTokeiFlag = code >= 5 ? -1 : 0;
      LoopHoukouSet(f);
      NcKaishiSet(f);
      LoopStock(f, f.NcAproachNagasa);
    }
    f.NcTokeiFlag = NcTokeiFlag::CounterClockwise;
    NcMurasakiEnSet(f);
    NcMurasakiLoopSet(f);
    NcTenSet(f);
    NcMidoriEnSet(f);
    NcMidoriLoopSet(f);
    EnAnaSet(f);
    NcPathSakusei(f);
  }
};

}  // namespace vn::test
