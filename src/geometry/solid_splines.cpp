// The splines of solids (declared with the solid builders, solid/solid_spline.h): they stand on
// the spline engine of this folder in its 3D mode.
#include <cmath>
#include <memory>
#include <vector>

#include "base/numeric.h"
#include "geometry/spline.h"
#include "model/new_solid.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/surface.h"
#include "solid/solid_display.h"
#include "solid/solid_spline.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kMesh = 220;
constexpr int kMaxPipeVertices = 45;
constexpr double kSame = 0.0008;

double four_decimals(double v) { return std::floor(v * 10000 + 0.5) / 10000; }

// The spline through the given values into the sample list.
void sample(Form1& f, const std::vector<double>& u, const std::vector<double>& v) {
  const std::size_t n = u.size();
  for (std::vector<double>* a : {&f.SplineX, &f.SplineY, &f.SplineT, &f.SplineZX, &f.SplineZY})
    a->assign(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    f.SplineX[i] = u[i];
    f.SplineY[i] = v[i];
  }
  SplineHokan3D(f);
  // Fewer samples than asked for would leave old vertices in the curve.
  if (f.HokanTenKazu < f.Kyokusen3DTensu) RaiseError(kErrIndexOutOfRange);
}

// Runs a surface or curve build, which says whether it built. A run-time error ends it with its
// box; then, and when it refused, the work block is put back as it was before the build, so that
// no surface is ever left half made of the rows before the failing one.
template <class Step>
void keeping_block0_on_error(Form1& f, Step&& step) {
  auto kept = std::make_unique<Block3DRecord>(f.Block3DTable[0]);
  bool built = false;
  if (RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { built = step(); }) || !built)
    f.Block3DTable[0] = *kept;
}

}  // namespace

bool DaburiTenCheck(Form1& f) {
  for (int i = 0; i <= f.TsukatenKazu - 2; ++i) {
    if (std::fabs(f.BatuTenX[i + 1] - f.BatuTenX[i]) < kSame &&
        std::fabs(f.BatuTenY[i + 1] - f.BatuTenY[i]) < kSame) {
      f.Text1->SetText("ダブった点があるので駄目です｡");
      return false;
    }
  }
  return true;
}

bool Spline3DSakusei(Form1& f) {
  const int n = f.TsukatenKazu;
  const int m = f.Kyokusen3DTensu;
  if (!DaburiTenCheck(f)) return false;
  if (n < 3) {
    f.Text1->SetText("点の数が３個より少ない｡");
    return false;
  }
  std::vector<double> x(static_cast<std::size_t>(n)), y(x.size()), z(x.size());
  for (int i = 0; i < n; ++i) {
    x[static_cast<std::size_t>(i)] = f.BatuTenX[i];
    y[static_cast<std::size_t>(i)] = f.BatuTenY[i];
    z[static_cast<std::size_t>(i)] = f.BatuTenZ[i];
  }
  sample(f, x, y);
  Block3DRecord& plan = f.Block3DTable[kFirstScratchBlock];
  for (int i = 1; i <= m; ++i) {
    plan.Chouten[i].X = static_cast<float>(f.HokanTenX[i]);
    plan.Chouten[i].Y = static_cast<float>(f.HokanTenY[i]);
  }
  for (int i = 0; i < n; ++i) f.BatuTenY[i] = f.BatuTenZ[i];
  if (!DaburiTenCheck(f)) return false;
  sample(f, x, z);
  Block3DRecord& b = f.Block3DTable[0];
  for (int i = 1; i <= m; ++i) {
    b.Chouten[i].X = static_cast<float>(f.HokanTenX[i]);
    b.Chouten[i].Z = static_cast<float>(f.HokanTenY[i]);
  }
  // y from the (x, y) curve at the x of each (x, z) sample; the x grow along a curve of the
  // views, so the bracket search goes on where the last one ended.
  for (int i = 2; i <= m - 1; ++i) {
    const double at = four_decimals(b.Chouten[i].X);
    for (int j = 1; j <= m - 1; ++j) {
      const double a = four_decimals(plan.Chouten[j].X), c = four_decimals(plan.Chouten[j + 1].X);
      if (!((a <= at && at <= c) || (c <= at && at <= a))) {
        plan.Chouten[j].X = 0;
        continue;
      }
      if (c != a) {
        b.Chouten[i].Y = static_cast<float>(
            (at - a) * (plan.Chouten[j + 1].Y - plan.Chouten[j].Y) / (c - a) + plan.Chouten[j].Y);
        if (at == a || at == c) plan.Chouten[j].X = 0;
      } else {
        b.Chouten[i].Y =
            plan.Chouten[j].Y == b.Chouten[i - 1].Y ? plan.Chouten[j + 1].Y : plan.Chouten[j].Y;
        plan.Chouten[j].X = 0;
      }
      break;
    }
  }
  b.Chouten[1].Y = plan.Chouten[1].Y;
  b.Chouten[m].Y = plan.Chouten[m].Y;
  ShowAsNewSolid(f, b, BlockKata::Polyline, static_cast<std::int16_t>(m));
  return true;
}

void TsukatenSpline3D(Form1& f) {
  keeping_block0_on_error(f, [&] {
    // Ten samples a point while they fit the sample count's byte.
    const int want = 10 * f.TsukatenKazu;
    if (want >= 0 && want <= 255) f.Kyokusen3DTensu = static_cast<std::uint8_t>(want);
    if (!Spline3DSakusei(f)) return false;
    BLOCK0DRAW(f, 0);
    return true;
  });
}

bool KyokumenMeshSakusei(Form1& f, int a) {
  const int n = f.TsukatenKazu;
  if (n < 3) {
    f.Text1->SetText("断面又はパイプ形の数が３より少ない｡");
    return false;
  }
  const int per_row = (kGridRowPitch / n) * n;
  f.Kyokusen3DTensu = static_cast<std::uint8_t>(per_row);
  Block3DRecord& mesh = f.Block3DTable[kMesh];
  const Block3DRecord& rows = f.Block3DTable[kSplineRowsBlock];
  for (int k = 1; k <= a; ++k) {
    for (int i = 0; i < n; ++i) {
      const Block3DPoint& p = rows.Chouten[k + kSplineRowPitch * i];
      f.BatuTenX[i] = p.X;
      f.BatuTenY[i] = p.Y;
      f.BatuTenZ[i] = p.Z;
    }
    // A row without its own curve would repeat whatever block 0 held: the surface is refused.
    if (!Spline3DSakusei(f)) {
      f.Text1->SetText(f.Text1->Text() + " 曲面を作れません｡");
      return false;
    }
    for (int j = 1; j <= per_row; ++j)
      mesh.Chouten[(k - 1) * kGridRowPitch + j] = f.Block3DTable[0].Chouten[j];
  }
  mesh.ChoutenKazu = 2000;
  // Lift the mesh so that its lowest coordinate on an axis that went below 0 becomes 100.
  double low[3] = {1000000, 1000000, 1000000};
  for (int j = 1; j <= mesh.ChoutenKazu; ++j) {
    const Block3DPoint& p = mesh.Chouten[j];
    low[0] = std::fmin(low[0], p.X);
    low[1] = std::fmin(low[1], p.Y);
    low[2] = std::fmin(low[2], p.Z);
  }
  double shift[3];
  for (int c = 0; c < 3; ++c) shift[c] = low[c] < 0 ? 100 - low[c] : 0;
  for (int k = 1; k <= a; ++k)
    for (int j = 1; j <= per_row; ++j) {
      Block3DPoint& p = mesh.Chouten[(k - 1) * kGridRowPitch + j];
      p.X = static_cast<float>(p.X + shift[0]);
      p.Y = static_cast<float>(p.Y + shift[1]);
      p.Z = static_cast<float>(p.Z + shift[2]);
    }
  Block3DRecord& b = f.Block3DTable[0];
  b = mesh;
  b.Kata = BlockKata::SurfaceGrid;
  b.KazuC = static_cast<std::uint8_t>(per_row);
  b.KazuA = static_cast<std::uint8_t>(a);
  b.SenShu = CanvasDrawStyle(f);
  b.Iro = f.GenzaiIro;
  b.Joutai = Block3DJoutai::Shown;
  BLOCK0DRAW(f, 0);
  return true;
}

void KyokuMen(Form1& f) {
  keeping_block0_on_error(f, [&] {
    f.Block3DTable[kSplineRowsBlock] = f.Block3DTable[kBlankBlock];
    f.Block3DTable[kMesh] = f.Block3DTable[kBlankBlock];
    const int p = ToInt16(BoxNumber(f.Texty));
    f.TsukatenKazu = static_cast<std::int16_t>(p);
    const int s = ToByte(BoxNumber(f.Textx));
    if (p <= 1 || s <= 1) return false;
    const Block3DRecord& table = f.Block3DTable[kSplineSectionsBlock];
    for (int a = 1; a <= s; ++a)
      for (int b = a + 1; b <= s; ++b)
        if (table.Chouten[(a - 1) * kSplineSectionPitch + 1].X ==
            table.Chouten[(b - 1) * kSplineSectionPitch + 1].X) {
          f.Text1->SetText("データが不正です。ｘの座標がダブっています。");
          return false;
        }
    const int l = kGridRowPitch / p;
    f.Kyokusen3DTensu = static_cast<std::uint8_t>(l * p);
    Block3DRecord& rows = f.Block3DTable[kSplineRowsBlock];
    for (int a = 1; a <= s; ++a) {
      std::vector<double> u, v;
      for (int k = 0; k < p; ++k) {
        const Block3DPoint& q = table.Chouten[(a - 1) * kSplineSectionPitch + k + 1];
        u.push_back(q.Y);
        v.push_back(q.Z);
      }
      sample(f, u, v);
      const float x = table.Chouten[(a - 1) * kSplineSectionPitch + 1].X;
      for (int k = 1; k <= l * p; ++k) {
        Block3DPoint& r = rows.Chouten[(a - 1) * kSplineRowPitch + k];
        r.X = x;
        r.Y = static_cast<float>(f.HokanTenX[k]);
        r.Z = static_cast<float>(f.HokanTenY[k]);
      }
    }
    f.TsukatenKazu = static_cast<std::int16_t>(s);
    return KyokumenMeshSakusei(f, l * p);
  });
}

void PipeKyokumen(Form1& f) {
  keeping_block0_on_error(f, [&] {
    std::vector<int> pipes;
    for (int i = 1; i <= 15; ++i) {
      const int b = f.Senhozon3D[i];
      if (b != 0 && f.Block3DTable[b].Kata == BlockKata::Polyline) pipes.push_back(b);
    }
    f.TsukatenKazu = static_cast<std::int16_t>(pipes.size());
    if (pipes.size() < 3) {
      f.Text1->SetText("パイプ形の数が３本より少ない｡");
      return false;
    }
    const int d = f.Block3DTable[pipes[0]].ChoutenKazu;
    if (d > kMaxPipeVertices) {
      f.Text1->SetText("パイプ形分割数が45以上だ｡");
      return false;
    }
    for (int b : pipes)
      if (f.Block3DTable[b].ChoutenKazu != d) {
        f.Text1->SetText("パイプ形の分割数が同一でない｡");
        return false;
      }
    Block3DRecord& rows = f.Block3DTable[kSplineRowsBlock];
    for (std::size_t i = 0; i < pipes.size(); ++i)
      for (int j = 1; j <= d; ++j) {
        const Block3DPoint& p = f.Block3DTable[pipes[i]].Chouten[j];
        Block3DPoint& r = rows.Chouten[static_cast<int>(i) * kSplineRowPitch + j];
        r.X = p.X;
        r.Y = p.Y;
        r.Z = p.Z;
      }
    return KyokumenMeshSakusei(f, d);
  });
}

}  // namespace vn
