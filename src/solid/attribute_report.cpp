#include "solid/attribute_report.h"

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "platform/controls.h"
#include "select/picks.h"
#include "select/snap.h"
#include "select/solid_picks.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/solid_move.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kNewLine = "\r\n";

const Block3DPoint& vertex(const Form1& f, int n, long long j) {
  CheckIndex(j, kChoutenUpper);
  return f.Block3DTable[n].Chouten[j];
}

double distance(const Form1& f, int n, long long a, long long b) {
  const Block3DPoint& p = vertex(f, n, a);
  const Block3DPoint& q = vertex(f, n, b);
  const double dx = double(p.X) - q.X, dy = double(p.Y) - q.Y, dz = double(p.Z) - q.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double round_to(double v, double scale) { return std::floor(v * scale + 0.5) / scale; }

// The chord from slot a to the next slot, in single precision to four decimals.
float chord(const Form1& f, int n, int a) {
  const float c = static_cast<float>(distance(f, n, a, a + 1));
  return static_cast<float>(round_to(c, 10000));
}

std::string pipe_head(const Form1& f, int n) {
  const Block3DRecord& b = f.Block3DTable[n];
  return "板厚＝" + FormatGeneral(b.Hankei) + "の" + std::to_string(b.ChoutenKazu - 1) +
         "分割数のパイプ" + kNewLine;
}

std::string single(float v) { return FormatSingle(v); }

std::string point_text(const Block3DPoint& p, const char* sep = ",") {
  return single(p.X) + sep + single(p.Y) + sep + single(p.Z);
}

// The segment of a clicked pipe slot: its first slot, the slot whose code tells whether the
// generator is whole, the slot of its cut point, and the way to the other rim.
struct Segment {
  int lo, hi;     // the clicked slots of this row
  int v, k, cut;  // offsets from the clicked slot
  int whole;
};

constexpr Segment kSegments[] = {
    {1, 199, 0, 0, 200, 1000},          {201, 299, -200, -200, 0, 1000},
    {301, 399, 0, 0, 200, 1000},        {501, 599, -200, -200, 0, 1000},
    {1001, 1199, 0, -1000, 200, -1000}, {1201, 1299, -200, -1200, 0, -1000},
    {1301, 1499, 0, -1000, 200, -1000}, {1501, 1599, -200, -1200, 0, -1000},
};

bool hole_outline(std::int32_t b) {
  return (b >= 601 && b <= 799) || (b >= 801 && b <= 999) || (b >= 1601 && b <= 1799) ||
         (b >= 1801 && b <= 1999);
}

std::string elbow_text(const Form1& f, int n) {
  const Block3DPoint& c = vertex(f, n, 1);
  const Block3DPoint& s = vertex(f, n, kElbowSizesSlot);
  auto r3 = [](float v) { return FormatGeneral(round_to(v, 1000)); };
  return std::string("エルボ中心座標") + "(" + r3(c.X) + " , " + r3(c.Y) + " , " + r3(c.Z) + ")" +
         kNewLine + "曲げ半径" + single(s.X) + " 管直径" + single(s.Y) + " 角度" + r3(s.Z) +
         "°のエルボ";
}

std::string mesh_text(const Form1& f, int n) {
  const Block3DRecord& b = f.Block3DTable[n];
  const int a = b.KazuA, c = b.KazuC;
  const int last_row = kGridRowPitch * (a - 1);
  auto d = [&](int p, int q) { return FormatGeneral(Block3DTenKyori(f, n, p, q)); };
  return "曲面横数＝" + std::to_string(a) + "　曲面縦数＝" + std::to_string(c) + kNewLine +
         "横実長＝ " + d(1, last_row + 1) + "  縦実長 ＝ " + d(1, c) + kNewLine + "対角線実長1＝" +
         d(1, last_row + c) + "  対角線実長2＝" + d(c, last_row + 1);
}

}  // namespace

double Block3DTenKyori(const Form1& f, int n, int a, int b) {
  return round_to(distance(f, n, a, b), 1000);
}

void Block3DZokuseiHyouji(Form1& f, int n, std::int32_t b) {
  if (hole_outline(b)) {
    Block3DEnkoHyouji(f, n, b);
    return;
  }
  for (const Segment& s : kSegments) {
    if (b < s.lo || b > s.hi) continue;
    int c = s.whole;
    if (vertex(f, n, b + s.k).Code != 0) c = vertex(f, n, b + s.cut).X != 0 ? 200 : 0;
    Block3DBosenHyouji(f, n, b + s.v, c);
    return;
  }
}

void Block3DBosenHyouji(Form1& f, int n, int v, int c) {
  const double length = round_to(distance(f, n, v, v + c), 10000);
  const float arc = chord(f, n, v);
  f.Text1->SetText(pipe_head(f, n) + "母線長=" + FormatGeneral(length) +
                   "　 円弧実長=" + single(arc));
}

void Block3DEnkoHyouji(Form1& f, int n, int b) {
  const float arc = chord(f, n, b);
  f.Text1->SetText(pipe_head(f, n) + "　 円弧実長=" + single(arc));
}

void Block3DZokuseiKrick(Form1& f, double x, double y) {
  SenJouhouHyouji(f, x, y);
  if (f.SenKouho[0] == 0) {
    // A 3D point under the click, found by this click: an earlier find is not reported again.
    Ten3DKensaku(f, x, y);
    if (f.Ten3DKensakuFlag == kTen3DFound && f.Ten3DKensakuBlock != 0)
      f.Text1->SetText("点=" + point_text(vertex(f, f.Ten3DKensakuBlock, 1)));
    return;
  }
  const int n = f.Senhozon3D[0];
  const Block3DRecord& b = f.Block3DTable[n];
  std::int32_t s = 0;
  if (b.Kata == BlockKata::Plate || b.Kata == BlockKata::ThickPlate)
    s = Sen2DtoBlockTenNo(f, f.KrickSen[0], n);
  else if (b.Kata == BlockKata::Pipe || b.Kata == BlockKata::ThickPipe)
    s = Krick2Dto3DPointNoPP(f, 0);
  f.lblStatus->SetCaption(std::to_string(n) + "/" + std::to_string(f.Block3DKazu) + "線番" +
                          std::to_string(s));
  switch (b.Kata) {
    case BlockKata::Plate:
    case BlockKata::ThickPlate:
      f.Text1->SetText("板厚＝" + FormatGeneral(b.Hankei) + "の" +
                       std::to_string(b.ChoutenKazu - 1) + "角形" + kNewLine +
                       (b.Kata == BlockKata::Plate ? "辺の実長=" : "辺実長=") +
                       FormatGeneral(Hen3DNagasa(f, n, s)));
      break;
    case BlockKata::Polyline:
      f.Text1->SetText(std::to_string(b.ChoutenKazu - 1) + "分割数のパイプ形");
      break;
    case BlockKata::Pipe:
    case BlockKata::ThickPipe: Block3DZokuseiHyouji(f, n, s); break;
    case BlockKata::Elbow: f.Text1->SetText(elbow_text(f, n)); break;
    case BlockKata::Sphere:
      f.Text1->SetText("球の中心＝" + point_text(vertex(f, n, 1)) + kNewLine + "半径＝" +
                       FormatGeneral(b.Hankei) + "の球");
      break;
    case BlockKata::Line: {
      const Block3DPoint& p = vertex(f, n, 1);
      const Block3DPoint& q = vertex(f, n, kLineEndSlot);
      f.Text1->SetText("x1=" + single(p.X) + ",y1=" + single(p.Y) + ",z1=" + single(p.Z) +
                       kNewLine + "x2=" + single(q.X) + ",y2=" + single(q.Y) +
                       ",z2=" + single(q.Z) + kNewLine +
                       "立体線実長=" + FormatGeneral(Sen3DNagasa(f, n)) + "mm");
      break;
    }
    case BlockKata::SurfaceGrid: f.Text1->SetText(mesh_text(f, n)); break;
    default: break;  // points, laid-out developments and unknown kinds from files: no attributes
  }
  Senhozon3DClear(f);
}

}  // namespace vn
