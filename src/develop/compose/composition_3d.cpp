#include "develop/compose/composition_3d.h"

#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "develop/compose/composition.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "outline/loop_trace.h"
#include "nc/part_conversion.h"
#include "select/point_markers.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "state/state_codes.h"
#include "viewer3d/block_slots.h"

namespace vn {

namespace {

constexpr int kAngleSlot = 2001;             // block 0: the 3D window's rotation record, degrees
constexpr int kOffsetSlot = 2002;            // block 0: where the picture goes into the drawing
constexpr int kTurnedOffset = 120;           // blocks 120..139: the turned blocks
constexpr int kTurnedThicknessOffset = 160;  // blocks 160..179: their thickness layers
constexpr int kTurnAllLast = 2000;

constexpr const char* kNoBaseSegment = "基準図の３Dが検索できない． ";
constexpr const char* kNoMovingSegment = "移動図形の３Dが検索できない． ";
constexpr const char* kTooManyPoints = "図形の点が多すぎて３Ｄにできない（1998点まで）． ";

void set_vertex(Form1& f, int b, int j, const Vec3& v) { Block3DTenSet(f, b, j, v.x, v.y, v.z); }

Vec3 point_of(const Segment3D& s, int k) { return {s.x[k], s.y[k], s.z[k]}; }
void put_point(Segment3D& s, int k, const Vec3& v) {
  s.x[k] = v.x;
  s.y[k] = v.y;
  s.z[k] = v.z;
}

// The points an arc from s to e degrees (e after s) is divided into: one chord below 8 degrees,
// else one per whole 8 degrees of its rounded span.
std::int32_t arc_segments(double span) { return span < 8 ? 1 : IntDiv(span, 8); }

// The arc's end angle counted on from its start: an arc across 0 degrees ends above 360.
double arc_end_after_start(const Form1& f, std::int32_t i) {
  const double e = f.EnShuuryouKaku[i];
  return e < f.EnKaishiKaku[i] ? e + 360 : e;
}

// The outline points group g becomes: two per line, the chord ends of each arc.
long long outline_points(const Form1& f, std::int32_t g) {
  long long v = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == g) v += 2;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == g) v += arc_segments(arc_end_after_start(f, i) - f.EnKaishiKaku[i]) + 1;
  return v;
}

// The base frame: B0 the origin, B0 -> B1 the x axis, B2 in the xy-plane on the +y side.
struct Frame {
  Vec3 origin;
  double beta = 0, gamma = 0, delta = 0;

  Vec3 into(const Vec3& p) const {
    const double dx = p.x - origin.x, dy = p.y - origin.y;
    Vec3 c{dx * std::cos(beta) + dy * std::sin(beta), -dx * std::sin(beta) + dy * std::cos(beta),
           p.z - origin.z};
    Vec3 d{std::cos(gamma) * c.x + std::sin(gamma) * c.z, c.y,
           -std::sin(gamma) * c.x + std::cos(gamma) * c.z};
    return {d.x, std::cos(delta) * d.y + std::sin(delta) * d.z,
            -std::sin(delta) * d.y + std::cos(delta) * d.z};
  }
};

Frame base_frame(const Segment3D& base) {
  Frame fr;
  fr.origin = point_of(base, 0);
  const Vec3 b1 = point_of(base, 1);
  fr.beta = Atn2(b1.y - fr.origin.y, b1.x - fr.origin.x);
  const Vec3 c1 = fr.into(b1);
  fr.gamma = Atn2(c1.z, c1.x);
  const Vec3 d2 = fr.into(point_of(base, 2));
  fr.delta = Atn2(d2.z, d2.y);
  return fr;
}

void stop_click(Form1& f, const char* message) {
  f.Text1->SetText(message);
  BatuTenClear(f);
}

// The fold of a second click with a positive plate thickness: the base segment found again, the
// placed copy made the next block and folded onto the base edge. False when it ended the click
// with its message.
bool fold(Form1& f) {
  Composition3DBuffers& buf = composition_3d_buffers();
  const std::int32_t g = f.GouseiSen[0];
  const std::int16_t n = Tenkai3DSenKensaku(f, g, f.GouseiTenX, f.GouseiTenY);
  if (n == kSegmentNotFound) {
    f.GouseiSen[0] = 0;
    stop_click(f, kNoBaseSegment);
    return false;
  }
  buf.KijunSen3D = buf.Tenkai3DSenBuf;

  const int b = f.GouseiBlockKazu + 1;
  if (!GroopSen3DHenkan(f, f.Groopkk, b, 0)) {
    BatuTenClear(f);
    return false;
  }
  f.GouseiBlockKazu = static_cast<std::uint8_t>(b);

  double vx = 0, vy = 0;
  GouseiIdouTenXY(f, vx, vy);
  const std::int16_t m = Tenkai3DSenKensaku(f, f.Senhozon[1], vx, vy);
  if (m == kSegmentNotFound) {
    f.GouseiBlockKazu = static_cast<std::uint8_t>(b - 1);
    stop_click(f, kNoMovingSegment);
    return false;
  }
  buf.IdouSen3D = buf.Tenkai3DSenBuf;

  const Frame fr = base_frame(buf.KijunSen3D);
  const double w = fr.into(BlockPoint(f, n + kThicknessOffset, 1)).z;
  const Vec3 m0 = point_of(buf.IdouSen3D, 0), m1 = point_of(buf.IdouSen3D, 1);
  const double epsilon = Atn2(m1.y - m0.y, m1.x - m0.x);
  const double theta = RadiansDividedFirst(f.GouseiMageKaku);
  Block3DKaitenZ(f, m, epsilon, theta, m0.x, m0.y, m0.z, w);
  TenkaiBlockKaiten(f, m, fr.beta, fr.gamma, fr.delta, fr.origin.x, fr.origin.y, fr.origin.z);
  return true;
}

// The figure of the first click becomes block 0: the traced outline and what lies inside it.
void base_block(Form1& f) {
  GaikeiLoopSet(f);
  for (std::int32_t i = 0; i < f.LoopKazu && i <= f.LoopGenzai.Upper(); ++i) {
    const auto& e = f.LoopGenzai[i];
    if (e.Shurui == kLoopLine) f.SenJoutai[e.Bangou] = kJoutaiPlain;
    else f.EnJoutai[e.Bangou] = kJoutaiPlain;
  }
  const bool built = GroopSen3DHenkan(f, kJoutaiPlain, 0, 0);
  JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
  if (built) return;
  f.GouseiSen[0] = 0;
  BatuTenClear(f);
}

bool find_base_segment(Form1& f, std::int32_t k, double x, double y) {
  if (Tenkai3DSenKensaku(f, k, x, y) == kSegmentNotFound) return false;
  composition_3d_buffers().KijunSen3D = composition_3d_buffers().Tenkai3DSenBuf;
  return true;
}

// One turn of vertex i of block `from` into block `to`, each result stored as a 32-bit float.
void turn_vertex(Form1& f, int from, int to, int i, double a, double bb, double c) {
  Vec3 p = BlockPoint(f, from, i);
  set_vertex(f, to, i,
             {p.x * std::cos(c) + p.y * std::sin(c), -p.x * std::sin(c) + p.y * std::cos(c), p.z});
  p = BlockPoint(f, to, i);
  set_vertex(
      f, to, i,
      {p.x * std::cos(bb) + p.z * std::sin(bb), p.y, -p.x * std::sin(bb) + p.z * std::cos(bb)});
  p = BlockPoint(f, to, i);
  set_vertex(f, to, i,
             {p.x, p.y * std::cos(a) + p.z * std::sin(a), -p.y * std::sin(a) + p.z * std::cos(a)});
}

void place_vertex(Form1& f, int b, int i, double x0, double y0) {
  const Vec3 p = BlockPoint(f, b, i);
  set_vertex(f, b, i, {x0 - p.x, y0 - p.y, p.z});
}

}  // namespace

Composition3DBuffers& composition_3d_buffers() {
  static Composition3DBuffers buffers;
  return buffers;
}

Composition3DSteps& composition_3d_steps() {
  static Composition3DSteps steps{base_block, find_base_segment, fold, Tenkai3DSenOut};
  return steps;
}

std::uint8_t IroBangou(const Form1& f, double colour) {
  for (int i = 0; i <= 7; ++i)
    if (f.IroTable[i] == colour) return static_cast<std::uint8_t>(i);
  return 0;
}

void Block3DTenSet(Form1& f, int b, int j, double x, double y, double z) {
  Block3DPoint& p = SlotAt(f.Block3DTable[b], j);
  p.X = static_cast<float>(x);
  p.Y = static_cast<float>(y);
  p.Z = static_cast<float>(z);
}

bool GroopSen3DHenkan(Form1& f, std::int32_t g, int b, double a) {
  const float t = static_cast<float>(BoxNumber(f.Textx));
  f.GouseiItaatu = t;
  if (outline_points(f, g) > kDevelopPointsMax) {
    f.Text1->SetText(kTooManyPoints);
    return false;
  }
  const int lookup = b + kLookupOffset, layer = b + kThicknessOffset;
  Block3DRecord& block = f.Block3DTable[b];
  int v = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != g) continue;
    ++v;
    block.Chouten[v].Tag = IroBangou(f, f.SenIro[i]);
    block.Chouten[v].Code = 0;
    const double x1 = f.SenX1[i], y1 = f.SenY1[i], x2 = f.SenX2[i], y2 = f.SenY2[i];
    Block3DTenSet(f, b, v, -x1, -y1, 0);
    Block3DTenSet(f, lookup, v, x1, y1, i);
    Block3DTenSet(f, layer, v, -x1, -y1, t);
    ++v;
    Block3DTenSet(f, b, v, -x2, -y2, 0);
    Block3DTenSet(f, lookup, v, x2, y2, i);
    Block3DTenSet(f, layer, v, -x2, -y2, t);
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] != g) continue;
    // The circle table keeps its angles; the chords are counted on from the start.
    const double s = f.EnKaishiKaku[i];
    const double span = arc_end_after_start(f, i) - s;
    const std::int32_t segments = arc_segments(span);
    block.Chouten[v + 1].Code = static_cast<std::int16_t>(segments);
    const std::uint8_t tag = IroBangou(f, f.EnIro[i]);
    for (std::int32_t k = 0; k <= segments; ++k) {
      const double angle = RadiansDividedFirst(s + k * span / segments);
      const double px = f.EnCX[i] + f.EnR[i] * std::cos(angle);
      const double py = f.EnCY[i] + f.EnR[i] * std::sin(angle);
      ++v;
      block.Chouten[v].Tag = tag;
      Block3DTenSet(f, b, v, -px, -py, 0);
      Block3DTenSet(f, layer, v, -px, -py, t);
    }
  }
  for (const int k : {b, lookup, layer}) {
    Block3DRecord& r = f.Block3DTable[k];
    r.ChoutenKazu = static_cast<std::int16_t>(v);
    r.Joutai = v > 0 ? 1 : 0;
    r.Kata = BlockKata::Composition;
  }
  block.Hankei = t;
  block.Chouten[kAngleSlot].X = static_cast<float>(a);
  return true;
}

std::int16_t Tenkai3DSenKensaku(Form1& f, std::int32_t line, double x, double y) {
  Segment3D& buf = composition_3d_buffers().Tenkai3DSenBuf;
  int found = -1;
  for (int i = 0; i <= kDevelopBlockLast && found < 0; ++i) {
    const int c = f.Block3DTable[i].ChoutenKazu;
    for (int j = 1; j <= c - 1; j += 2) {
      const Vec3 a = BlockPoint(f, i + kLookupOffset, j);
      if (a.z != line) continue;
      const Vec3 e = BlockPoint(f, i + kLookupOffset, j + 1);
      if (std::fabs(a.x - x) < 0.1 && std::fabs(a.y - y) < 0.1) {
        put_point(buf, 0, BlockPoint(f, i, j));
        put_point(buf, 1, BlockPoint(f, i, j + 1));
      } else if (std::fabs(e.x - x) < 0.1 && std::fabs(e.y - y) < 0.1) {
        put_point(buf, 0, BlockPoint(f, i, j + 1));
        put_point(buf, 1, BlockPoint(f, i, j));
      } else {
        return kSegmentNotFound;
      }
      found = i;
      break;
    }
  }
  if (found < 0) return kSegmentNotFound;
  const auto near = [](const Vec3& p, const Segment3D& s, int k) {
    return std::fabs(p.x - s.x[k]) <= 0.1 && std::fabs(p.y - s.y[k]) <= 0.1 &&
           std::fabs(p.z - s.z[k]) <= 0.1;
  };
  for (int j = 1; j <= f.Block3DTable[found].ChoutenKazu; ++j) {
    const Vec3 p = BlockPoint(f, found, j);
    if (near(p, buf, 1) || near(p, buf, 0)) continue;
    put_point(buf, 2, p);
    return static_cast<std::int16_t>(found);
  }
  return kSegmentNotFound;
}

void Block3DKaitenZ(Form1& f, int n, double theta, double phi, double cx, double cy, double cz,
                    double t) {
  const int count = f.Block3DTable[n].ChoutenKazu;
  const double c = std::cos(theta), s = std::sin(theta);
  for (const int b : {n, n + kThicknessOffset})
    for (int i = 0; i <= count; ++i) {
      const Vec3 p = BlockPoint(f, b, i);
      set_vertex(f, b, i,
                 {c * (p.x - cx) + s * (p.y - cy), -s * (p.x - cx) + c * (p.y - cy), p.z - cz});
    }
  const Segment3D& moving = composition_3d_buffers().IdouSen3D;
  const double side = -s * (moving.x[2] - cx) + c * (moving.y[2] - cy);
  const double z0 = phi < 0 ? -std::fabs(t) : 0, z1 = phi < 0 ? t : 0;
  const double turn = side < 0 ? -phi : phi + kPi;
  const double ct = std::cos(turn), st = std::sin(turn);
  for (const int b : {n, n + kThicknessOffset})
    for (int i = 0; i <= count; ++i) {
      const Vec3 p = BlockPoint(f, b, i);
      set_vertex(f, b, i, {p.x, ct * p.y + st * (p.z + z0), -st * p.y + ct * (p.z + z0) + z1});
    }
}

void TenkaiBlockKaiten(Form1& f, int n, double gamma, double d, double e, double fx, double gy,
                       double hz) {
  const int blocks[2] = {n, n + kThicknessOffset};
  for (const int b : blocks)
    for (int i = 0; i <= kTurnAllLast; ++i) {
      const Vec3 p = BlockPoint(f, b, i);
      set_vertex(
          f, b, i,
          {p.x, p.y * std::cos(e) - p.z * std::sin(e), p.y * std::sin(e) + p.z * std::cos(e)});
    }
  for (const int b : blocks)
    for (int i = 0; i <= kTurnAllLast; ++i) {
      const Vec3 p = BlockPoint(f, b, i);
      set_vertex(
          f, b, i,
          {p.x * std::cos(d) - p.z * std::sin(d), p.y, p.x * std::sin(d) + p.z * std::cos(d)});
    }
  for (const int b : blocks)
    for (int i = 0; i <= kTurnAllLast; ++i) {
      const Vec3 p = BlockPoint(f, b, i);
      set_vertex(f, b, i,
                 {p.x * std::cos(gamma) - p.y * std::sin(gamma) + fx,
                  p.x * std::sin(gamma) + p.y * std::cos(gamma) + gy, p.z + hz});
    }
}

void Tenkai3DSenOut(Form1& f) {
  const Block3DRecord& work = f.Block3DTable[0];
  const Block3DPoint angles = work.Chouten[kAngleSlot];
  const double x0 = work.Chouten[kOffsetSlot].X, y0 = work.Chouten[kOffsetSlot].Y;
  const bool thick = work.Hankei > 0;
  const double a = Radians(-angles.X), bb = Radians(angles.Y), c = Radians(-angles.Z);
  for (int b = 0; b <= kDevelopBlockLast; ++b) {
    const int count = f.Block3DTable[b].ChoutenKazu;
    for (int i = 1; i <= count; ++i) {
      turn_vertex(f, b, b + kTurnedOffset, i, a, bb, c);
      place_vertex(f, b + kTurnedOffset, i, x0, y0);
      if (!thick) continue;
      turn_vertex(f, b + kThicknessOffset, b + kTurnedThicknessOffset, i, a, bb, c);
      place_vertex(f, b + kTurnedThicknessOffset, i, x0, y0);
    }
  }
  for (int b = 0; b <= kDevelopBlockLast; ++b) {
    const int count = f.Block3DTable[b].ChoutenKazu;
    if (count <= 0) continue;
    const int ta = b + kTurnedOffset, tb = b + kTurnedThicknessOffset;
    const auto edge = [&](int b1, int v1, int b2, int v2, std::int32_t colour) {
      const Vec3 p = BlockPoint(f, b1, v1), q = BlockPoint(f, b2, v2);
      SenStockPub(f, p.x, p.y, q.x, q.y, colour, 0);
    };
    int i = 1;
    while (i <= count - 1) {
      const Block3DPoint& first = f.Block3DTable[b].Chouten[i];
      const std::int32_t colour = f.IroTable[first.Tag];
      const int code = first.Code;
      if (code < 0) {
        ++i;
        continue;
      }
      // Without a thickness the layers are not turned: only the outline at z = 0 is drawn.
      if (code == 0) {
        edge(ta, i, ta, i + 1, colour);
        if (thick) {
          edge(tb, i, tb, i + 1, colour);
          edge(ta, i + 1, tb, i + 1, colour);
          edge(ta, i, tb, i, colour);
        }
        i += 2;
        continue;
      }
      for (int k = i; k <= i + code - 1; ++k) {
        edge(ta, k, ta, k + 1, colour);
        if (!thick) continue;
        edge(ta, k, tb, k, colour);
        edge(tb, k + 1, tb, k, colour);
      }
      i += code + 1;
    }
  }
}

}  // namespace vn
