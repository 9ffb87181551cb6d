// A canvas harness with the boxes the dimension routines read (size factor, digits, tolerances,
// extra text) and the dimension colours set as at start-up.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "select/dimension_kinds.h"
#include "select/dimension_lists.h"
#include "select/dimension_number.h"
#include "select/dimension_records.h"
#include "canvas/canvas_harness.h"

namespace vn::test {

class DimensionHarness : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    f.TxtBairitu = &bairitu;
    f.Txtketa = &keta;
    f.Textx = &textx;
    f.Texty = &texty;
    f.TextMoji = &text_moji;
    f.Text1 = &text1;
    bairitu.SetText("5");
    keta.SetText("1");
    f.SunpouChiBairitu = 1.0f;
    f.SunpouMojiIro = 0xFF99FF;
    f.HaikeiIroL = 0;
  }

  // The two measured points in markers 0 and 1, then the placement click.
  void Linear(std::int16_t kind, double x0, double y0, double x1, double y1, double cx, double cy) {
    f.SunpouShurui = kind;
    f.BatuTenX[0] = x0;
    f.BatuTenY[0] = y0;
    f.BatuTenX[1] = x1;
    f.BatuTenY[1] = y1;
    HeikouSunpouSet(f, cx, cy);
  }

  int LinesWithState(std::int32_t s) const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] == s;
    return n;
  }
  // Whether a line coded s runs between the two points, in either order, within tol.
  bool HasLine(std::int32_t s, double x1, double y1, double x2, double y2,
               double tol = 1e-9) const {
    auto near = [tol](double a, double b) { return std::fabs(a - b) < tol; };
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] != s) continue;
      if ((near(f.SenX1[i], x1) && near(f.SenY1[i], y1) && near(f.SenX2[i], x2) &&
           near(f.SenY2[i], y2)) ||
          (near(f.SenX1[i], x2) && near(f.SenY1[i], y2) && near(f.SenX2[i], x1) &&
           near(f.SenY2[i], y1)))
        return true;
    }
    return false;
  }
  int PointsWithState(std::int32_t s) const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i) n += f.TenJoutai[i] == s;
    return n;
  }

  TextBox bairitu{"TxtBairitu"}, keta{"Txtketa"}, textx{"Textx"}, texty{"Texty"},
      text_moji{"TextMoji"}, text1{"Text1"};
};

}  // namespace vn::test
