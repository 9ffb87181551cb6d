// The block definitions of a DXF file. Each block keeps the geometry of its lines, circles and
// arcs, texts, polylines, splines, ellipses and the INSERTs of other blocks inside it, in double
// precision and in the block's own coordinates; nothing enters the drawing here. The block
// insertion after the read places them.
#include "files/dxf/dxf_blocks.h"

#include <cmath>
#include <span>
#include <string>
#include <type_traits>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "state/form1.h"
#include "files/dxf/dxf_ocs.h"
#include "files/dxf/dxf_reader_internal.h"
#include "files/dxf/dxf_spline.h"

namespace vn {

namespace {

long whole(std::string_view v) {
  double d = DxfValue(v);
  if (!(d > -1e9 && d < 1e9)) return 0;
  return static_cast<long>(std::nearbyint(d));
}

constexpr DxfValueGroup<DxfBlockLine> kLineGroups[] = {{10, &DxfBlockLine::x1},
                                                       {20, &DxfBlockLine::y1},
                                                       {11, &DxfBlockLine::x2},
                                                       {21, &DxfBlockLine::y2}};
// A circle takes the first three; an arc its angles too.
constexpr DxfValueGroup<DxfBlockArc> kArcGroups[] = {{10, &DxfBlockArc::cx},
                                                     {20, &DxfBlockArc::cy},
                                                     {40, &DxfBlockArc::r},
                                                     {50, &DxfBlockArc::a0},
                                                     {51, &DxfBlockArc::a1}};
constexpr DxfValueGroup<DxfBlockText> kTextGroups[] = {{10, &DxfBlockText::x},
                                                       {20, &DxfBlockText::y},
                                                       {40, &DxfBlockText::height},
                                                       {50, &DxfBlockText::angle}};
constexpr DxfValueGroup<DxfEllipseRecord> kEllipseGroups[] = {
    {10, &DxfEllipseRecord::cx}, {20, &DxfEllipseRecord::cy},    {11, &DxfEllipseRecord::ax},
    {21, &DxfEllipseRecord::ay}, {40, &DxfEllipseRecord::ratio}, {41, &DxfEllipseRecord::t0},
    {42, &DxfEllipseRecord::t1}};
constexpr DxfValueGroup<DxfBlockInsert> kInsertGroups[] = {{10, &DxfBlockInsert::x},
                                                           {20, &DxfBlockInsert::y},
                                                           {41, &DxfBlockInsert::xs},
                                                           {42, &DxfBlockInsert::ys},
                                                           {50, &DxfBlockInsert::angle}};
constexpr DxfValueGroup<DxfAnonMojiRecord> kAnonTextGroups[] = {
    {10, &DxfAnonMojiRecord::x}, {20, &DxfAnonMojiRecord::y}, {40, &DxfAnonMojiRecord::height}};

void read_line(const DxfEntity& e, DxfBlockRecord& b) {
  DxfBlockLine l;
  for (const DxfPair& p : e.pairs) DxfTakeValue(p, l, kLineGroups);
  b.lines.push_back(l);
}

// Lines through (x, y) pairs into the block's line list.
void add_lines(DxfBlockRecord& b, const std::vector<double>& p) {
  for (std::size_t k = 2; k + 1 < p.size(); k += 2)
    b.lines.push_back(DxfBlockLine{p[k - 2], p[k - 1], p[k], p[k + 1]});
}

void read_arc(const DxfEntity& e, DxfBlockRecord& b, bool arc) {
  DxfBlockArc a;
  if (arc) a.a1 = 0;
  DxfExtrusion ext;
  double z = 0;
  for (const DxfPair& p : e.pairs) {
    if (ext.take(p)) continue;
    if (p.code == 30) z = DxfValue(p.value);
    else DxfTakeValue(p, a, std::span(kArcGroups).first(arc ? 5 : 3));
  }
  if (!ext.world()) {
    // Written in the plane of its extrusion: kept in the block's own plane. Seen from below
    // the centre's x turns round and the arc runs the other way; a tilted plane shows it as
    // an ellipse, kept as lines.
    const DxfAffine m = ext.map(z);
    const DxfArc in{a.cx, a.cy, a.r, a.a0, a.a1, !arc};
    if (!DxfSimilar(m)) {
      if (a.r > 0) add_lines(b, DxfArcPoints(m, in));
      return;
    }
    const DxfArc out = DxfMapArc(m, in);
    a = DxfBlockArc{out.cx, out.cy, out.r, out.a0, out.a1};
  }
  b.arcs.push_back(a);
}

// A polyline written in the plane of its extrusion, into the block's own plane: its vertices
// mapped (a mirrored plane turns its bulges the other way), or, on a tilted plane, its
// segments as lines. False when it went into the line list.
bool polyline_to_block_plane(const DxfExtrusion& ext, double elevation, DxfPointList& pl,
                             DxfBlockRecord& b) {
  if (ext.world()) return true;
  const DxfAffine m = ext.map(elevation);
  if (!DxfSimilar(m)) {
    const std::size_t n = pl.x.size();
    const std::size_t segs = n < 2 ? 0 : pl.closed ? n : n - 1;
    for (std::size_t j = 0; j < segs; ++j) {
      const std::size_t k = (j + 1) % n;
      DxfArc arc;
      if (DxfBulgeArc(pl.x[j], pl.y[j], pl.x[k], pl.y[k], pl.bulge[j], arc)) {
        add_lines(b, DxfArcPoints(m, arc));
      } else {
        DxfBlockLine l;
        m.apply(pl.x[j], pl.y[j], l.x1, l.y1);
        m.apply(pl.x[k], pl.y[k], l.x2, l.y2);
        b.lines.push_back(l);
      }
    }
    return false;
  }
  const bool mirror = m.det() < 0;
  for (std::size_t j = 0; j < pl.x.size(); ++j) {
    m.apply(pl.x[j], pl.y[j], pl.x[j], pl.y[j]);
    if (mirror) pl.bulge[j] = -pl.bulge[j];
  }
  return true;
}

void read_text(DxfReading& rd, const DxfEntity& e, DxfBlockRecord& b) {
  DxfBlockText t;
  DxfExtrusion ext;
  double z = 0;
  for (const DxfPair& p : e.pairs) {
    if (ext.take(p) || DxfTakeValue(p, t, kTextGroups)) continue;
    switch (p.code) {
      case 30: z = DxfValue(p.value); break;
      case 41: {
        const double w = DxfValue(p.value);
        t.width = (w >= 0.1 && w <= 5) ? w : 1;
        break;
      }
      case 1: t.text = rd.shown(p.value); break;
      default: break;  // group codes a block's text does not use are skipped
    }
  }
  if (!ext.world()) {
    // Its base line's start and direction in the block's own plane.
    const DxfAffine m = ext.map(z);
    const double a = RadiansDividedFirstWith(t.angle, kFullPi);
    double dx, dy, ux, uy;
    m.apply(t.x, t.y, t.x, t.y);
    m.vec(std::cos(a), std::sin(a), dx, dy);
    m.vec(-std::sin(a), std::cos(a), ux, uy);
    t.angle = DegreesWith(std::atan2(dy, dx), kFullPi);
    t.height *= std::hypot(ux, uy);
  }
  b.texts.push_back(std::move(t));
}

void read_ellipse(const DxfEntity& e, DxfBlockRecord& b) {
  DxfEllipseRecord el;
  el.t1 = 2 * kFullPi;
  for (const DxfPair& p : e.pairs) DxfTakeValue(p, el, kEllipseGroups);
  b.ellipses.push_back(el);
}

void read_lwpolyline(const DxfEntity& e, DxfBlockRecord& b) {
  DxfPointList pl;
  DxfExtrusion ext;
  double elevation = 0;
  for (const DxfPair& p : e.pairs) {
    if (ext.take(p)) continue;
    if (p.code == 38) elevation = DxfValue(p.value);
    else if (p.code == 70) pl.closed = (whole(p.value) & 1) != 0;
    else if (p.code == 10) {
      pl.x.push_back(DxfValue(p.value));
      pl.y.push_back(0);
      pl.bulge.push_back(0);
    } else if (p.code == 20 && !pl.y.empty()) pl.y.back() = DxfValue(p.value);
    else if (p.code == 42 && !pl.bulge.empty()) pl.bulge.back() = DxfValue(p.value);
  }
  if (polyline_to_block_plane(ext, elevation, pl, b)) b.polylines.push_back(std::move(pl));
}

// A POLYLINE and its VERTEX entities up to SEQEND. Only 2D polylines keep their geometry.
void read_polyline(DxfReading& rd, const DxfEntity& e, DxfBlockRecord* b) {
  DxfPolylineRead read = DxfReadPolyline(rd, e, whole);
  if (read.not_finite) {
    if (b) DxfCountKind(b->not_read, std::string("POLYLINE(") +
                                         DxfRefusalName(DxfStored::BadValue) + ")");
    return;
  }
  const char* kind = DxfPolylineAs2D(read);
  if (b && kind) DxfCountKind(b->not_read, kind);
  const bool flat = kind == nullptr;
  DxfPointList pl;
  pl.closed = (read.flags & 1) != 0;
  for (const DxfVertex& v : read.vertices) {
    pl.x.push_back(v.x);
    pl.y.push_back(v.y);
    pl.bulge.push_back(v.bulge);
  }
  if (b && flat && polyline_to_block_plane(read.ext, read.elevation, pl, *b))
    b->polylines.push_back(std::move(pl));
}

// A spline by its control points, kept when its curve can be drawn as the file defines it; one
// that cannot (a knot vector that does not fit) and one without control points are named when
// the block is placed.
void read_spline(const DxfEntity& e, DxfBlockRecord& b) {
  const DxfSplineRead s = DxfReadSpline(e);
  if (s.curve.points.empty()) {
    DxfCountKind(b.not_read, "SPLINE");
    return;
  }
  if (NurbsCheck(s.curve) != NurbsFault::None) {
    DxfCountKind(b.not_read, std::string("SPLINE(") + DxfRefusalName(DxfStored::BadValue) + ")");
    return;
  }
  b.splines.push_back(s.curve);
}

void read_insert(DxfReading& rd, const DxfEntity& e, DxfBlockRecord& b) {
  DxfBlockInsert in;
  bool named = false;
  bool below = false;
  for (const DxfPair& p : e.pairs) {
    if (DxfTakeValue(p, in, kInsertGroups) || DxfTakeInsertArray(p, in.array)) continue;
    if (p.code == 230) {
      below = DxfValue(p.value) < 0;
    } else if (p.code == 2) {
      in.name = rd.text(p.value);
      named = true;
    }
  }
  if (below) DxfInsertFromBelow(in.x, in.xs, in.angle, in.array);
  if (named && DxfInsertArrayBad(in.array)) DxfCountKind(b.not_read, kDxfInsertBadCount);
  else if (named) b.inserts.push_back(std::move(in));
}

// The TEXT of an anonymous block: the last one's values win.
void read_anon_text(DxfReading& rd, const DxfEntity& e, DxfAnonMojiRecord& t,
                    const std::string& block) {
  t.name = block;
  for (const DxfPair& p : e.pairs) {
    if (DxfTakeValue(p, t, kAnonTextGroups)) continue;
    if (p.code == 1) t.text = std::string(DxfTrim(rd.shown(p.value)));
  }
}

}  // namespace

void DxfBlocksClear(Form1& f) {
  f.DxfBlockKazu = 0;
  f.DxfBlockHyou.assign(1, DxfBlockRecord{});
  f.DxfAnonMojiKazu = 0;
  f.DxfAnonMojiHyou.assign(1, DxfAnonMojiRecord{});
}

bool DxfBlocksYomikomi(DxfReading& rd) {
  Form1& f = rd.f;
  DxfBlocksClear(f);
  DxfBlockRecord* cur = nullptr;      // the block being read (nullptr: none, or one not kept)
  DxfAnonMojiRecord* anon = nullptr;  // its text record when it is anonymous
  std::string name;
  DxfEntity e;
  for (;;) {
    if (!rd.next_entity(e)) return false;
    if (e.name == "ENDSEC") return true;
    if (e.name == "EOF") {
      rd.r.PushBack();
      return true;
    }
    if (e.damaged || !e.complete) {
      ++rd.dropped;
      if (e.name == "POLYLINE") read_polyline(rd, e, nullptr);
      continue;
    }
    if (e.name == "BLOCK") {
      name.clear();
      long flags = 0;
      double bx = 0, by = 0;
      for (const DxfPair& p : e.pairs) {
        if (p.code == 2) name = rd.text(p.value);
        else if (p.code == 70) flags = whole(p.value);
        else if (p.code == 10) bx = DxfValue(p.value);
        else if (p.code == 20) by = DxfValue(p.value);
      }
      cur = nullptr;
      anon = nullptr;
      // External references (4) and their dependants (8, 16) hold no geometry of this file.
      if (flags & (4 | 8 | 16)) continue;
      if (f.DxfBlockKazu >= 2147483646) continue;
      f.DxfBlockKazu += 1;
      f.DxfBlockHyou.emplace_back();
      cur = &f.DxfBlockHyou.back();
      cur->name = name;
      cur->bx = bx;
      cur->by = by;
      if (flags & 1) {
        f.DxfAnonMojiKazu += 1;
        f.DxfAnonMojiHyou.emplace_back();
        anon = &f.DxfAnonMojiHyou.back();
      }
      continue;
    }
    if (e.name == "ENDBLK") {
      cur = nullptr;
      anon = nullptr;
      continue;
    }
    if (!cur) {
      if (e.name == "POLYLINE") read_polyline(rd, e, nullptr);
      continue;
    }
    const std::string_view n = e.name;
    // An entity with a number no double holds is left out, and named when the block is placed.
    if (n != "POLYLINE" && n != "SEQEND" && n != "ATTDEF" && DxfHoldsNotFinite(e)) {
      DxfCountKind(cur->not_read, std::string(n) + "(" + DxfRefusalName(DxfStored::BadValue) + ")");
      continue;
    }
    if (n == "LINE") read_line(e, *cur);
    else if (n == "CIRCLE") read_arc(e, *cur, false);
    else if (n == "ARC") read_arc(e, *cur, true);
    else if (n == "TEXT") {
      read_text(rd, e, *cur);
      if (anon) read_anon_text(rd, e, *anon, name);
    } else if (n == "ELLIPSE") read_ellipse(e, *cur);
    else if (n == "LWPOLYLINE") read_lwpolyline(e, *cur);
    else if (n == "POLYLINE") read_polyline(rd, e, cur);
    else if (n == "SPLINE") read_spline(e, *cur);
    else if (n == "INSERT") read_insert(rd, e, *cur);
    // The fields of an INSERT inside the block, placed with the block; hidden ones not drawn.
    else if (n == "ATTRIB") {
      if (DxfAttributeShown(e)) read_text(rd, e, *cur);
    }
    // Attribute definitions are the templates of an INSERT's attributes, not drawn with it.
    else if (n != "ATTDEF" && n != "SEQEND") DxfCountKind(cur->not_read, n);
  }
}

}  // namespace vn
