// SPLINE entities of a DXF file come in as curves: fit points through the passing-point spline,
// control points as the curve their knots define (ezdxf's clamped cubic through both its end
// points), both stored as read entities; splines of a block come in with its insertion, their
// control points moved by the insert's map.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/dxf/dxf.h"
#include "geometry/curve_test_support.h"

namespace vn::dxf_spline_test {
namespace {

class DxfSplines : public test::CurveWindow {
 protected:
  // Writes the file with ezdxf, the independent writer.
  std::filesystem::path Write() {
    const std::filesystem::path file = w.temp.path() / "splines.dxf";
    const std::string script =
        "import ezdxf\n"
        "doc = ezdxf.new('R2000')\n"
        "msp = doc.modelspace()\n"
        "msp.add_spline(fit_points=[(0,0),(10,8),(30,2),(40,10)])\n"
        "msp.add_open_spline([(100,0),(110,10),(120,0),(150,30)], degree=3)\n"
        "blk = doc.blocks.new('SPL')\n"
        "blk.add_open_spline([(0,0),(10,10),(20,0),(50,30)], degree=3)\n"
        "msp.add_blockref('SPL', (200,100), dxfattribs={'xscale':2, 'yscale':1, 'rotation':90})\n"
        "doc.saveas(r'" +
        file.string() + "')\n";
    const std::filesystem::path py = w.temp.path() / "write.py";
    {
      std::FILE* out = std::fopen(py.string().c_str(), "w");
      std::fputs(script.c_str(), out);
      std::fclose(out);
    }
    const std::string cmd = "/usr/bin/python3 '" + py.string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "ezdxf could not write the file";
    return file;
  }
  int Count(int state) {
    int n = 0;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) n += f.EnJoutai[i] == state;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] == state;
    return n;
  }
};

TEST_F(DxfSplines, FitAndControlPointSplinesAndABlockSplineComeInAsCurvePieces) {
  const auto file = Write();
  f.OpenFileMei = file.string();
  DxfYomikomi(f);
  EXPECT_EQ(f.DxfYomikomiHoukoku, "");
  EXPECT_EQ(f.DxfStockMode, DxfStockMode::None);
  // Fit points: 4 points, 81 samples, 40 pieces, all read entities (state 1); the control
  // points' curve in pieces of its own.
  EXPECT_GT(Count(1), 40);
  for (const auto& [x, y] :
       std::vector<std::pair<double, double>>{{0, 0}, {10, 8}, {30, 2}, {40, 10}})
    EXPECT_LT(test::distance_to_drawing(f, x, y), 1e-3) << x << "," << y;
  EXPECT_LT(test::distance_to_drawing(f, 100, 0), 1e-9);
  EXPECT_LT(test::distance_to_drawing(f, 150, 30), 1e-9);
  EXPECT_EQ(Count(3), 0);

  ASSERT_EQ(f.InsertKazu, 1);
  DxfInsertHaichi(f);
  EXPECT_GT(Count(3), 0);
  // The block's ends through the map: scale x by 2, turn by 90 degrees, move to (200, 100).
  EXPECT_LT(test::distance_to_drawing(f, 200, 100), 1e-9);
  EXPECT_LT(test::distance_to_drawing(f, 170, 200), 1e-9);
}

}  // namespace
}  // namespace vn::dxf_spline_test
