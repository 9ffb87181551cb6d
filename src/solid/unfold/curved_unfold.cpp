// The development of a curved surface. By area each strip between neighbouring grid rows is
// unfolded as a ruled band by the pipe unfolding and laid against the row already placed, its
// inner rungs re-placed where their lines cross that row; by true length each grid point is
// placed from its 3D distances to two points already placed. Both grow from the middle row up
// and down. A development that cannot go on is refused whole: no pattern built partly from the
// previous band's rungs is stored.
#include <cmath>

#include "base/color.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/group_stores.h"
#include "select/groups.h"
#include "solid/solid_unfolding.h"
#include "solid/unfold/curved_unfold.h"
#include "solid/unfold/pipe_unfold.h"
#include "solid/unfold/solid_section.h"
#include "state/form1.h"
#include "state/kinds.h"

namespace vn {

namespace {


constexpr char kCannotDevelop[] = "展開できません";
// A rung's crossing still counts this far beyond either end of a row segment.
constexpr double kRowReach = 0.01;
// Rungs within this angle of a row segment's direction do not cross it.
constexpr double kParallel = 0.0008;

Block3DPoint& pat(Form1& f, int g) { return f.Block3DTable[kSurfacePattern].Chouten[g]; }
Block3DPoint& band(Form1& f, int j) { return f.Block3DTable[kUnfoldWork].Chouten[j]; }

void set_xy(Block3DPoint& p, double x, double y) {
  p.X = static_cast<float>(x);
  p.Y = static_cast<float>(y);
}

// The edit kind is 14 while the surface develops, also when the section command started it,
// and the section's kind again on every way out.
class EditKindDuringDevelopment {
 public:
  explicit EditKindDuringDevelopment(Form1& f) : f_(f), section_(f.Henshu3DKind == Henshu3DKind::Section) {
    if (section_) f_.Henshu3DKind = Henshu3DKind::Unfold;
  }
  ~EditKindDuringDevelopment() {
    if (section_) f_.Henshu3DKind = Henshu3DKind::Section;
  }
  bool from_section() const { return section_; }
  EditKindDuringDevelopment(const EditKindDuringDevelopment&) = delete;
  EditKindDuringDevelopment& operator=(const EditKindDuringDevelopment&) = delete;

 private:
  Form1& f_;
  bool section_;
};

// Hourglass from the start; normal cursor and blank strip blocks on every way out.
class DevelopmentScope {
 public:
  explicit DevelopmentScope(Form1& f) : f_(f) { SetBusyCursor(f_.ui, true); }
  ~DevelopmentScope() {
    f_.Block3DTable[kUnfoldWork] = f_.Block3DTable[kBlankBlock];
    f_.Block3DTable[kSurfaceStripBlock] = f_.Block3DTable[kBlankBlock];
    ShowStatus(f_.lblStatus, "");
    SetBusyCursor(f_.ui, false);
  }
  DevelopmentScope(const DevelopmentScope&) = delete;
  DevelopmentScope& operator=(const DevelopmentScope&) = delete;

 private:
  Form1& f_;
};

// Turns and moves slots 1..2000 of the band so that its first-ring chord (slot M to slot 1)
// runs the way the placed row r's chord does and its first point lies on (r, 1), then mirrors
// it across that chord when its second ring would fold back onto the row placed before
// (r - dir).
void lay_band_against_row(Form1& f, int M, int r, int dir) {
  const Block3DPoint& first = pat(f, SurfaceSlot(r, 1));
  const Block3DPoint& last = pat(f, SurfaceSlot(r, M));
  const double t1 = Atn2(first.Y - last.Y, first.X - last.X);
  const double t2 = Atn2(band(f, 1).Y - band(f, M).Y, band(f, 1).X - band(f, M).X);
  const double c = std::cos(t1 - t2), s = std::sin(t1 - t2);
  const double bx = band(f, 1).X, by = band(f, 1).Y;
  const double px = first.X, py = first.Y;
  for (int j = 1; j <= 2000; ++j) {
    Block3DPoint& q = band(f, j);
    const double x = q.X - bx, y = q.Y - by;
    set_xy(q, px + c * x - s * y, py + s * x + c * y);
  }
  // Which side of the row's chord the previous row and the band's far ring lie on.
  const double ux = std::cos(t1), uy = std::sin(t1);
  auto side = [&](double x, double y) { return ux * (y - py) - uy * (x - px); };
  double previous = 0, far = 0;
  for (int k = 1; k <= M; ++k) {
    const Block3DPoint& q = pat(f, SurfaceSlot(r - dir, k));
    previous += side(q.X, q.Y);
    far += side(band(f, 1000 + k).X, band(f, 1000 + k).Y);
  }
  if (previous * far <= 0) return;
  for (int j = 1; j <= 2000; ++j) {
    Block3DPoint& q = band(f, j);
    const double x = q.X - px, y = q.Y - py;
    const double along = ux * x + uy * y, across = -uy * x + ux * y;
    set_xy(q, px + along * ux + across * uy, py + along * uy - across * ux);
  }
}

// Block 109 as one strip of the surface: first ring row `a`, second ring row `b`.
void load_strip(Form1& f, int n, int M, int a, int b) {
  Block3DRecord& strip = f.Block3DTable[kSurfaceStripBlock];
  const Block3DRecord& surface = f.Block3DTable[n];
  for (int k = 1; k <= M; ++k) {
    Block3DPoint& p = strip.Chouten[k];
    Block3DPoint& q = strip.Chouten[1000 + k];
    const Block3DPoint& s = surface.Chouten[SurfaceSlot(a, k)];
    const Block3DPoint& t = surface.Chouten[SurfaceSlot(b, k)];
    p.X = s.X, p.Y = s.Y, p.Z = s.Z;
    q.X = t.X, q.Y = t.Y, q.Z = t.Z;
  }
}

void copy_xy(Block3DPoint& to, const Block3DPoint& from) { set_xy(to, from.X, from.Y); }

bool by_area(Form1& f, int n, int M, int N, int d) {
  Block3DRecord& strip = f.Block3DTable[kSurfaceStripBlock];
  strip = f.Block3DTable[kBlankBlock];
  strip.AnaFlag = BlockFlag::No;
  strip.Hankei = 0;
  strip.Kata = BlockKata::Pipe;
  strip.ChoutenKazu = static_cast<std::int16_t>(M);
  for (int p = d; p <= N - 1; ++p) {
    load_strip(f, n, M, p, p + 1);
    Kan3DTenkai(f, kSurfaceStripBlock);
    if (p == d) {
      for (int k = 1; k <= M; ++k) {
        copy_xy(pat(f, SurfaceSlot(p, k)), band(f, k));
        copy_xy(pat(f, SurfaceSlot(p + 1, k)), band(f, 1000 + k));
      }
      continue;
    }
    lay_band_against_row(f, M, p, +1);
    copy_xy(pat(f, SurfaceSlot(p, M)), band(f, M));
    copy_xy(pat(f, SurfaceSlot(p + 1, 1)), band(f, 1001));
    copy_xy(pat(f, SurfaceSlot(p + 1, M)), band(f, 1000 + M));
    if (!KyokumenObiKouten(f, M, p, +1)) return false;
  }
  for (int p = d; p >= 2; --p) {
    load_strip(f, n, M, p, p - 1);
    Kan3DTenkai(f, kSurfaceStripBlock);
    for (int j = 1; j <= 2000; ++j) band(f, j).X = -band(f, j).X;
    lay_band_against_row(f, M, p, -1);
    copy_xy(pat(f, SurfaceSlot(p, M)), band(f, M));
    copy_xy(pat(f, SurfaceSlot(p - 1, 1)), band(f, 1001));
    copy_xy(pat(f, SurfaceSlot(p - 1, M)), band(f, 1000 + M));
    if (!KyokumenObiKouten(f, M, p, -1)) return false;
  }
  return true;
}

// Work block 103: the surface moved and turned rigidly so that grid point (d, 1) is the origin,
// (d + 1, 1) lies on +x and (d, 2) in the x-y plane on the side of +y.
void turned_surface(Form1& f, int n, int d) {
  Block3DRecord& t = f.Block3DTable[kSurfaceTurned];
  t = f.Block3DTable[n];
  const Block3DPoint o = t.Chouten[SurfaceSlot(d, 1)];
  const Block3DPoint a = t.Chouten[SurfaceSlot(d + 1, 1)];
  const Block3DPoint b = t.Chouten[SurfaceSlot(d, 2)];
  double e1[3] = {double(a.X) - o.X, double(a.Y) - o.Y, double(a.Z) - o.Z};
  double w[3] = {double(b.X) - o.X, double(b.Y) - o.Y, double(b.Z) - o.Z};
  auto norm = [](double* v) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l > 0) v[0] /= l, v[1] /= l, v[2] /= l;
  };
  norm(e1);
  const double dot = w[0] * e1[0] + w[1] * e1[1] + w[2] * e1[2];
  double e2[3] = {w[0] - dot * e1[0], w[1] - dot * e1[1], w[2] - dot * e1[2]};
  norm(e2);
  const double e3[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                        e1[0] * e2[1] - e1[1] * e2[0]};
  for (Block3DPoint& p : t.Chouten) {
    const double v[3] = {double(p.X) - o.X, double(p.Y) - o.Y, double(p.Z) - o.Z};
    p.X = static_cast<float>(v[0] * e1[0] + v[1] * e1[1] + v[2] * e1[2]);
    p.Y = static_cast<float>(v[0] * e2[0] + v[1] * e2[1] + v[2] * e2[2]);
    p.Z = static_cast<float>(v[0] * e3[0] + v[1] * e3[1] + v[2] * e3[2]);
  }
}

bool by_true_length(Form1& f, int n, int M, int N, int d) {
  f.Block3DTable[kSurfacePattern] = f.Block3DTable[n];
  turned_surface(f, n, d);
  for (int r : {d, d + 1}) {
    const Block3DPoint& q = f.Block3DTable[kSurfaceTurned].Chouten[SurfaceSlot(r, 1)];
    Block3DPoint& p = pat(f, SurfaceSlot(r, 1));
    p.X = q.X, p.Y = q.Y, p.Z = q.Z;
  }
  constexpr int S = kGridRowPitch;
  for (int k = 1; k <= M - 1; ++k)
    for (int p = d; p <= N - 1; ++p) {
      const int F = SurfaceSlot(p, k);
      const bool placed = p == d ? KyokumenTenHaichi(f, F, F + 1, F + S, 1)
                                 : KyokumenTenHaichi(f, F, F + S, F + 1, 0);
      if (!placed || !KyokumenTenHaichi(f, F + 1, F + S, F + S + 1, 0)) return false;
    }
  for (int k = 1; k <= M - 1; ++k)
    for (int p = d; p >= 2; --p) {
      const int F = SurfaceSlot(p, k);
      if (!KyokumenTenHaichi(f, F, F + S, F - 1, 1)) return false;
      if (!KyokumenTenHaichi(f, F - 1, F + S, F + S - 1, 1)) return false;
    }
  return true;
}

void store_pattern(Form1& f, int n, int M, int N, bool section_marks) {
  double xmin = 100000, ymax = -100000;
  for (int k = 1; k <= M; ++k)
    for (int r = 1; r <= N; ++r) {
      const Block3DPoint& p = pat(f, SurfaceSlot(r, k));
      xmin = std::fmin(xmin, p.X);
      ymax = std::fmax(ymax, p.Y);
    }
  const double ox = 100 - xmin, oy = ymax + 50;
  Groopkk2000PastPending(f);
  const std::uint8_t line_type = f.Block3DTable[n].SenShu;
  f.PenSenshu = line_type;
  f.PenIro = kYellow;
  auto line = [&](int a, int b) {
    const Block3DPoint& p = pat(f, a);
    const Block3DPoint& q = pat(f, b);
    GroopSenStock(f, ox + p.X, oy - p.Y, ox + q.X, oy - q.Y, kYellow, line_type, 0, f.Groopkk);
  };
  for (int r = 1; r < N; ++r) line(SurfaceSlot(r, 1), SurfaceSlot(r + 1, 1));
  for (int r = 1; r < N; ++r) line(SurfaceSlot(r, M), SurfaceSlot(r + 1, M));
  for (int k = 1; k < M; ++k) line(SurfaceSlot(1, k), SurfaceSlot(1, k + 1));
  for (int k = 1; k < M; ++k) line(SurfaceSlot(N, k), SurfaceSlot(N, k + 1));
  const Block3DPoint& first = pat(f, SurfaceSlot(1, 1));
  GroopTenStock(f, ox + first.X, oy - first.Y, f.GenzaiIro, f.Groopkk);
  KyokumenOrisenPrint(f, n, ox, oy);
  if (section_marks) KyokumenDanmenPrint(f, n, ox, oy);
}

}  // namespace

bool KyokumenTenHaichi(Form1& f, std::int32_t a, std::int32_t b, std::int32_t c, std::uint8_t side) {
  const Block3DRecord& t = f.Block3DTable[kSurfaceTurned];
  auto dist = [&](int i, int j) {
    const Block3DPoint& p = t.Chouten[i];
    const Block3DPoint& q = t.Chouten[j];
    return std::sqrt((double(p.X) - q.X) * (double(p.X) - q.X) +
                     (double(p.Y) - q.Y) * (double(p.Y) - q.Y) +
                     (double(p.Z) - q.Z) * (double(p.Z) - q.Z));
  };
  const double ra = dist(c, a), rb = dist(c, b);
  const Block3DPoint& pa = pat(f, a);
  const Block3DPoint& pb = pat(f, b);
  const double D = std::hypot(double(pb.X) - pa.X, double(pb.Y) - pa.Y);
  // Single precision leaves a flat triangle's circles a hair apart; beyond that they miss.
  const double slack = 1e-5 * (ra + rb + D);
  if (D == 0 || D > ra + rb + slack || D < std::fabs(ra - rb) - slack) return false;
  double x = 0, y = 0;
  if (!EnEnKouten(pa.X, pa.Y, pb.X, pb.Y, rb, ra, side, x, y)) return false;
  set_xy(pat(f, c), x, y);
  return true;
}

bool KyokumenObiKouten(Form1& f, int M, int r, int dir) {
  for (int k = 2; k <= M - 1; ++k) {
    const double ax = band(f, k).X, ay = band(f, k).Y;
    const double vx = double(band(f, 1000 + k).X) - ax, vy = double(band(f, 1000 + k).Y) - ay;
    const double lv = std::hypot(vx, vy);
    bool crossed = false;
    double cx = 0, cy = 0;
    for (int i = 1; i <= M - 1 && !crossed && lv > 0; ++i) {
      const Block3DPoint& s = pat(f, SurfaceSlot(r, i));
      const Block3DPoint& e = pat(f, SurfaceSlot(r, i + 1));
      const double sx = double(e.X) - s.X, sy = double(e.Y) - s.Y;
      const double ls = std::hypot(sx, sy);
      if (ls == 0) continue;
      const double cross = vx * sy - vy * sx;
      if (std::fabs(cross) / (lv * ls) < std::sin(kParallel)) continue;
      // s + u (e - s) on the rung's line: (s - a) x v + u (e - s) x v = 0.
      const double u = ((ax - s.X) * vy - (ay - s.Y) * vx) / (sx * vy - sy * vx);
      if (u * ls < -kRowReach || (u - 1) * ls > kRowReach) continue;
      crossed = true;
      cx = s.X + u * sx;
      cy = s.Y + u * sy;
    }
    if (!crossed) return false;
    set_xy(pat(f, SurfaceSlot(r, k)), cx, cy);
    set_xy(pat(f, SurfaceSlot(r + dir, k)), cx + vx, cy + vy);
  }
  return true;
}

void Kyokumen3DTenkai(Form1& f) {
  EditKindDuringDevelopment kind(f);
  const int n = f.Senhozon3D[0];
  if (n == 0) return;
  Kyokumen3DGrid(f, n);
  DevelopmentScope scope(f);
  const int M = f.Block3DTable[n].KazuA, N = f.Block3DTable[n].KazuC;
  const int d = N / 2;
  const std::uint8_t method = f.KyokumenTenkaiHouhou;
  if (method != KyokumenTenkaiHouhou::ByArea && method != KyokumenTenkaiHouhou::ByTrueLength)
    return;
  const bool developed = M >= 2 && N >= 2 &&
                         (method == KyokumenTenkaiHouhou::ByArea ? by_area(f, n, M, N, d)
                                                                 : by_true_length(f, n, M, N, d));
  if (!developed) {
    f.Text1->SetText(kCannotDevelop);
    return;
  }
  store_pattern(f, n, M, N, kind.from_section());
}

}  // namespace vn
