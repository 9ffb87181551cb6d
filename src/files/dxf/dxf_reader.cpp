// The DXF reader. The file is read into memory once and taken apart as group-code/value pairs:
// first the sections are found, then the header (extents, release, code page), the LAYER table,
// the BLOCKS section and the ENTITIES section are worked in that order, whatever order the file
// holds them in. Each entity is gathered whole (its pairs up to the next code 0) before its
// parser sees it, so a parser can never read into the next entity, and an entity whose pairs
// were damaged is dropped instead of being stored with wrong values.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/color.h"
#include "state/pen_set.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/scoped_set.h"
#include "platform/error_trap.h"
#include "files/atomic_write.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_blocks.h"
#include "files/dxf/dxf_chunks.h"
#include "files/dxf/dxf_colour.h"
#include "files/dxf/dxf_memory.h"
#include "files/dxf/dxf_ocs.h"
#include "files/dxf/dxf_pairs.h"
#include "files/dxf/dxf_progress.h"
#include "files/dxf/dxf_reader_internal.h"
#include "files/dxf/dxf_spline.h"
#include "files/dxf/dxf_text.h"
#include "files/value_during.h"
#include "platform/ui.h"
#include "state/colours.h"

namespace vn {

// ------------------------------------------------------------------ reading state of one file

DxfReading::DxfReading(Form1& form, std::string_view data) : f(form), r(data) {}

std::string DxfReading::text(std::string_view raw) const {
  bool lost = false;
  std::string s = DxfDecodeText(codec, raw, &lost);
  if (lost && raw.data() != last_undecoded) {
    ++undecoded;
    last_undecoded = raw.data();
  }
  return s;
}
std::string DxfReading::shown(std::string_view raw) const { return DxfCodesToSigns(text(raw)); }

std::string DxfUndecodedText(const DxfTextCodec& codec, std::size_t texts) {
  if (texts == 0) return "";
  const std::string n = std::to_string(texts);
  if (codec.guessed)
    return "ファイルの文字コード「" + codec.named + "」が分からないため、文字列 " + n + " 個を " +
           DxfCodecName(codec) + " として読みました。正しく読めていないことがあります。";
  return "文字コード " + DxfCodecName(codec) + " として読めない文字を含む文字列が " + n +
         " 個あります。読めない文字は「�」にしました。";
}

bool DxfGatherEntity(DxfPairReader& r, DxfEntity& e) {
  DxfPair p;
  for (;;) {
    const std::size_t at = r.Here().pos;
    if (!r.Next(p)) return false;
    if (p.code == 0) {
      // The entity's pairs point into the data from here on: kept until the next entity.
      r.Hold(at);
      break;
    }
    // A pair outside any entity: left over from damage; pass it over.
  }
  e.name = p.value;
  e.line = p.line;
  e.pairs.clear();
  e.complete = false;
  int before = r.DamagedLines();
  while (r.Next(p)) {
    if (p.code == 0) {
      r.PushBack();
      e.complete = true;
      break;
    }
    e.pairs.push_back(p);
  }
  e.damaged = r.DamagedLines() != before;
  return true;
}

bool DxfReading::next_entity(DxfEntity& e) { return DxfGatherEntity(r, e); }

std::string DxfReading::layer_of(const DxfEntity& e) const {
  for (const DxfPair& p : e.pairs)
    if (p.code == 8) return text(p.value);
  return "0";  // the layer of an entity that names none
}

// ------------------------------------------------------------------ entity parsers

namespace {

void line_entity(DxfReading& rd, const DxfEntity& e) {
  Form1& f = rd.f;
  DxfLayerIro(f, rd.layer_of(e));
  f.PenX1 = f.PenY1 = f.PenX2 = f.PenY2 = 0;
  for (const DxfPair& p : e.pairs) {
    switch (p.code) {
      case 6: f.Senshu = DxfSenshuFromName(rd.text(p.value), f.Senshu); break;
      case 62: f.PenIro = DxfLineColour(DxfWholeNumber(p.value)); break;
      case 10: f.PenX1 = DxfValue(p.value); break;
      case 20: f.PenY1 = DxfValue(p.value); break;
      case 11: f.PenX2 = DxfValue(p.value); break;
      case 21: f.PenY2 = DxfValue(p.value); break;
      default: break;  // group codes a line does not use are skipped
    }
  }
  rd.stored(e.name, DxfSenStock(f));
}

// Lines through (x, y) pairs, as the DXF stores take them.
void store_points_as_lines(Form1& f, const std::vector<double>& p) {
  for (std::size_t k = 2; k + 1 < p.size(); k += 2) {
    set_pen_line(f, p[k - 2], p[k - 1], p[k], p[k + 1]);
    DxfSenStock(f);
  }
}

void circle_or_arc_entity(DxfReading& rd, const DxfEntity& e, bool arc) {
  Form1& f = rd.f;
  DxfLayerIro(f, rd.layer_of(e));
  f.PenCX = f.PenCY = f.PenR = 0;
  f.PenKaishiKaku = f.PenShuuryouKaku = 0;
  DxfExtrusion ext;
  double z = 0;
  DxfPlanePairs(e, ext, z, [&](const DxfPair& p) {
    switch (p.code) {
      case 6: f.Senshu = DxfSenshuFromName(rd.text(p.value), f.Senshu); break;
      case 62: f.PenIro = DxfArcColour(DxfWholeNumber(p.value), f.PenIro); break;
      case 10: f.PenCX = DxfValue(p.value); break;
      case 20: f.PenCY = DxfValue(p.value); break;
      case 40: f.PenR = DxfValue(p.value); break;
      case 50:
        if (arc) f.PenKaishiKaku = DxfValue(p.value);
        break;
      case 51:
        if (arc) f.PenShuuryouKaku = DxfValue(p.value);
        break;
      default: break;  // group codes a circle or arc does not use are skipped
    }
  });
  if (!ext.world()) {
    // Written in the plane of its extrusion: brought into the drawing's plane.
    const DxfAffine m = ext.map(z);
    const DxfArc in{f.PenCX, f.PenCY, f.PenR, f.PenKaishiKaku, f.PenShuuryouKaku, !arc};
    if (!(f.PenR > 0)) {
      rd.stored(e.name, DxfStored::BadValue);
      return;
    }
    if (!DxfSimilar(m)) {
      // A tilted plane: the circle is seen as an ellipse.
      store_points_as_lines(f, DxfArcPoints(m, in));
      return;
    }
    const DxfArc out = DxfMapArc(m, in);
    f.PenCX = out.cx;
    f.PenCY = out.cy;
    f.PenR = out.r;
    f.PenKaishiKaku = out.a0;
    f.PenShuuryouKaku = out.a1;
  }
  rd.stored(e.name, arc ? DxfEnStock(f) : DxfCircleStock(f));
}

void point_entity(DxfReading& rd, const DxfEntity& e) {
  Form1& f = rd.f;
  f.PenIro = kWhite;
  f.PenCX = f.PenCY = 0;
  for (const DxfPair& p : e.pairs) {
    switch (p.code) {
      case 62: f.PenIro = DxfPointColour(DxfWholeNumber(p.value)); break;
      case 10: f.PenCX = DxfValue(p.value); break;
      case 20: f.PenCY = DxfValue(p.value); break;
      default: break;  // group codes a point does not use are skipped
    }
  }
  rd.stored(e.name, DxfTenStock(f));
}

// The segment from (PenX1, PenY1) to (PenX2, PenY2) with the bulge: a line or an arc.
DxfStored polyline_segment(Form1& f, double bulge) {
  if (bulge == 0) return DxfSenStock(f);
  f.PenBulge = bulge;
  return DxfBulgeEnko(f);
}

// Of what the stores made of a polyline's segments, the one it is named by: a refusal first.
void keep_worst(DxfStored& worst, DxfStored s) {
  if (s == DxfStored::BadValue || s == DxfStored::OutOfReach) {
    if (worst != DxfStored::BadValue) worst = s;
  }
}

using Vertex = DxfVertex;

// Hands each segment of the polyline to `segment` in the order the stores take them: from each
// vertex to the next, then (closed) from the last back to the first.
template <class Segment>
void each_segment(std::span<const Vertex> v, bool closed, Segment&& segment) {
  for (std::size_t i = 1; i < v.size(); ++i) segment(v[i - 1], v[i]);
  if (closed && !v.empty()) segment(v.back(), v.front());
}

// The vertices are brought into the drawing's plane in place. A polyline a segment of which the
// stores refuse is named (once) in the read's message.
void store_vertices(DxfReading& rd, std::string_view kind, std::vector<Vertex>& v, bool closed,
                    const DxfExtrusion& ext, double elevation) {
  Form1& f = rd.f;
  if (v.size() < 2) return;
  f.PenIro = kPolyIro;
  f.Senshu = 0;
  if (!ext.world()) {
    // Written in the plane of its extrusion: the vertices are brought into the drawing's plane;
    // a mirrored plane turns every bulged segment the other way.
    const DxfAffine m = ext.map(elevation);
    if (!DxfSimilar(m)) {
      // A tilted plane: each bulged segment is seen as part of an ellipse.
      const std::size_t segs = closed ? v.size() : v.size() - 1;
      for (std::size_t i = 0; i < segs; ++i) {
        const Vertex& a = v[i];
        const Vertex& b = v[(i + 1) % v.size()];
        DxfArc arc;
        if (DxfBulgeArc(a.x, a.y, b.x, b.y, a.bulge, arc)) {
          store_points_as_lines(f, DxfArcPoints(m, arc));
        } else {
          m.apply(a.x, a.y, f.PenX1, f.PenY1);
          m.apply(b.x, b.y, f.PenX2, f.PenY2);
          DxfSenStock(f);
        }
      }
      return;
    }
    const bool mirror = m.det() < 0;
    for (Vertex& x : v) {
      double wx, wy;
      m.apply(x.x, x.y, wx, wy);
      x.x = wx;
      x.y = wy;
      if (mirror) x.bulge = -x.bulge;
    }
  }
  DxfStored worst = DxfStored::Stored;
  each_segment(v, closed, [&](const Vertex& a, const Vertex& b) {
    set_pen_line(f, a.x, a.y, b.x, b.y);
    keep_worst(worst, polyline_segment(f, a.bulge));
  });
  rd.stored(kind, worst);
}

// A vertex list read from its x and y codes: each x begins a vertex and the y after it fills
// that vertex in (a y before any x is passed over). True when the pair was one of the two.
bool take_vertex(std::vector<Vertex>& v, const DxfPair& p, int x_code) {
  if (p.code == x_code) {
    v.push_back(Vertex{DxfValue(p.value), 0, 0});
  } else if (p.code == x_code + 10) {
    if (!v.empty()) v.back().y = DxfValue(p.value);
  } else {
    return false;
  }
  return true;
}

// Whether a group code holds a real number: a coordinate, a size, an angle, a scale.
bool real_code(int c) {
  return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) ||
         (c >= 460 && c <= 469) || (c >= 1010 && c <= 1059);
}

// The values of an LWPOLYLINE as its parser takes them, each value read by `value` (false when
// it cannot read one; so is the whole read then), and every pair it does not read handed to
// `other`. The vertices go into v after the `first` there already: each x begins a vertex and
// the y and bulge after it fill that vertex in (a y or a bulge before any x is passed over).
template <class Value, class Other>
bool read_lwpolyline(const DxfEntity& e, DxfLwpolylineRead& pl, std::vector<Vertex>& v,
                     std::size_t first, Value&& value, Other&& other) {
  for (const DxfPair& p : e.pairs) {
    const bool any = v.size() > first;
    double d = 0;
    switch (p.code) {
      case 210:
        if (!value(p, pl.ext.x)) return false;
        break;
      case 220:
        if (!value(p, pl.ext.y)) return false;
        break;
      case 230:
        if (!value(p, pl.ext.z)) return false;
        break;
      case 10:
        if (!value(p, d)) return false;
        v.push_back(Vertex{d, 0, 0});
        break;
      case 20:
        if (!any) other(p);
        else if (!value(p, v.back().y)) return false;
        break;
      case 38:
        if (!value(p, pl.elevation)) return false;
        break;
      case 70:
        if (!value(p, d)) return false;
        pl.flags = DxfWholeOf(d);
        break;
      case 42:
        if (!any) other(p);
        else if (!value(p, v.back().bulge)) return false;
        break;
      default: other(p); break;  // group codes a polyline does not use
    }
  }
  return true;
}

// One list for the polylines of a file: its room is kept from one to the next.
std::vector<Vertex>& lwpolyline_vertices() {
  thread_local std::vector<Vertex> v;
  return v;
}

void store_lwpolyline(DxfReading& rd, std::string_view kind, const DxfLwpolylineRead& pl,
                      std::vector<Vertex>& v) {
  rd.f.PolyFlag = static_cast<std::int16_t>(pl.flags & 0x7FFF);
  store_vertices(rd, kind, v, (pl.flags & 1) != 0, pl.ext, pl.elevation);
  if (v.capacity() > 65536) v = {};  // the room of a huge one is not kept
}

void lwpolyline_entity(DxfReading& rd, const DxfEntity& e) {
  std::vector<Vertex>& v = lwpolyline_vertices();
  v.clear();
  DxfLwpolylineRead pl;
  read_lwpolyline(
      e, pl, v, 0,
      [](const DxfPair& p, double& to) {
        to = DxfValue(p.value);
        return true;
      },
      [](const DxfPair&) {});
  store_lwpolyline(rd, e.name, pl, v);
}

// POLYLINE: its VERTEX entities follow up to SEQEND; they are read here.
void polyline_entity(DxfReading& rd, const DxfEntity& e) {
  Form1& f = rd.f;
  DxfPolylineRead pl = DxfReadPolyline(rd, e, DxfWholeNumber);
  f.PolyFlag = static_cast<std::int16_t>(pl.flags & 0x7FFF);
  // 2D polylines (and 3D ones in one plane); a kind that is not read is named in the report,
  // so the file does not become the drawing's file without it.
  if (const char* kind = DxfPolylineAs2D(pl)) {
    rd.not_read(kind);
    return;
  }
  if (pl.damaged) {
    ++rd.dropped;
    return;
  }
  if (pl.not_finite) {
    rd.stored(e.name, DxfStored::BadValue);
    return;
  }
  store_vertices(rd, e.name, pl.vertices, pl.flags == 1, pl.ext, pl.elevation);
}

void leader_entity(DxfReading& rd, const DxfEntity& e) {
  Form1& f = rd.f;
  std::vector<Vertex> v;
  for (const DxfPair& p : e.pairs) take_vertex(v, p, 10);
  if (v.size() < 2) return;
  f.PenIro = kLeaderIro;
  f.Senshu = 0;
  for (std::size_t i = 1; i < v.size(); ++i) {
    set_pen_line(f, v[i - 1].x, v[i - 1].y, v[i].x, v[i].y);
    DxfSenStock(f);
  }
}

void spline_entity(DxfReading& rd, const DxfEntity& e) {
  Form1& f = rd.f;
  f.Senshu = 0;
  f.PenIro = kPolyIro;
  DxfLayerIro(f, rd.layer_of(e));
  const DxfSplineRead s = DxfReadSpline(e);
  if (s.fit_count > 0 && s.fit_count < 1000) {
    // Given by the points it passes through: the curve command's spline through them.
    std::vector<double> xs, ys;
    for (const Vec2& p : s.fit) {
      xs.push_back(p.x);
      ys.push_back(p.y);
    }
    RunWithValue(f.DxfStockMode, -1, 0, [&] { f.Up.DxfSplineTsukaten(f, xs, ys, false); });
    return;
  }
  if (s.curve.points.empty()) {
    rd.not_read("SPLINE");  // neither fit points nor control points
    return;
  }
  // Given by its control points: the curve its degree, knots and weights define.
  std::vector<CurvePiece> pieces;
  if (!DxfSplinePieces(s.curve, pieces)) {
    rd.stored(e.name, DxfStored::BadValue);
    return;
  }
  DxfStored worst = DxfStored::Stored;
  for (const CurvePiece& piece : pieces) {
    if (piece.arc) {
      DxfPenArc(f, DxfPieceArc(piece));
      keep_worst(worst, DxfEnStock(f));
    } else {
      set_pen_line(f, piece.a.x, piece.a.y, piece.b.x, piece.b.y);
      keep_worst(worst, DxfSenStock(f));
    }
  }
  rd.stored(e.name, worst);
}

using Dim = DxfSunpouRecord;
constexpr DxfValueGroup<Dim> kDimensionGroups[] = {
    {10, &Dim::p10x}, {20, &Dim::p10y}, {11, &Dim::p11x}, {21, &Dim::p11y}, {13, &Dim::p13x},
    {23, &Dim::p13y}, {14, &Dim::p14x}, {24, &Dim::p14y}, {15, &Dim::p15x}, {25, &Dim::p15y},
    {16, &Dim::p16x}, {26, &Dim::p16y}, {50, &Dim::angle}};

void dimension_entity(DxfReading& rd, const DxfEntity& e) {
  Form1& f = rd.f;
  std::string block;
  for (const DxfPair& p : e.pairs)
    if (p.code == 2) {
      block = rd.text(p.value);
      break;
    }
  if (block.rfind("*D", 0) != 0) return;
  DxfSunpouRecord d;
  d.block = block;
  // The extended data of this program's own files: the dimension's prefix, suffix and
  // tolerances, after the application name.
  bool ours = false;
  for (const DxfPair& p : e.pairs) {
    if (p.code == 1001) {
      ours = DxfTrim(p.value) == kDxfAppName;
      continue;
    }
    if (p.code >= 1000) {
      if (!ours) continue;
      if (p.code == 1000 && d.packed.empty()) d.packed = rd.shown(p.value);
      else if (p.code == 1070) d.packed_kind = static_cast<std::int16_t>(DxfWholeNumber(p.value));
      else if (p.code == 1010) d.on_arc_x = DxfValue(p.value);
      else if (p.code == 1020) d.on_arc_y = DxfValue(p.value);
      continue;
    }
    if (DxfTakeValue(p, d, kDimensionGroups)) continue;
    // A type beyond a byte fails this entity.
    if (p.code == 70) d.type = ToByte(DxfValue(p.value));
    else if (p.code == 42) d.text = std::string(DxfTrim(p.value));
  }
  if (f.DxfSunpouKazu >= 32767) return;
  f.DxfSunpouKazu = static_cast<std::int16_t>(f.DxfSunpouKazu + 1);
  f.DxfSunpouTable.resize(static_cast<std::size_t>(f.DxfSunpouKazu) + 1);
  f.DxfSunpouTable[static_cast<std::size_t>(f.DxfSunpouKazu)] = std::move(d);
}

void insert_entity(DxfReading& rd, const DxfEntity& e) {
  Form1& f = rd.f;
  std::string name;
  bool named = false;
  double x = 0, y = 0, xs = 1, ys = 1, a = 0;
  DxfInsertArray array;
  bool below = false;
  for (const DxfPair& p : e.pairs) {
    if (DxfTakeInsertArray(p, array)) continue;
    switch (p.code) {
      case 230: below = DxfValue(p.value) < 0; break;
      case 2:
        name = rd.text(p.value);
        named = true;
        break;
      case 10: x = DxfValue(p.value); break;
      case 20: y = DxfValue(p.value) - f.HaniYmin; break;
      case 41: xs = DxfValue(p.value); break;
      case 42: ys = DxfValue(p.value); break;
      case 50: a = DxfValue(p.value); break;
      default: break;  // group codes an insert does not use are skipped
    }
  }
  if (below) DxfInsertFromBelow(x, xs, a, array);
  x -= f.HaniXmin;
  if (!named) return;
  if (DxfInsertArrayBad(array)) {
    rd.not_read(kDxfInsertBadCount);
    return;
  }
  // A scale of 0 flattens the block to nothing; a point beyond the reach places it where the
  // drawing cannot hold it.
  if (xs == 0 || ys == 0) {
    rd.stored(e.name, DxfStored::BadValue);
    return;
  }
  if (std::fabs(x) > kDxfReach || std::fabs(y) > kDxfReach) {
    rd.stored(e.name, DxfStored::OutOfReach);
    return;
  }
  f.InsertKazu += 1;
  std::size_t n = static_cast<std::size_t>(f.InsertKazu) + 1;
  f.InsertMei.resize(n);
  f.InsertX.resize(n);
  f.InsertY.resize(n);
  f.InsertXBai.resize(n);
  f.InsertYBai.resize(n);
  f.InsertKaku.resize(n);
  f.InsertHairetsu.resize(n);
  f.InsertMei[n - 1] = name;
  f.InsertX[n - 1] = x;
  f.InsertY[n - 1] = y;
  f.InsertXBai[n - 1] = xs;
  f.InsertYBai[n - 1] = ys;
  f.InsertKaku[n - 1] = a;
  f.InsertHairetsu[n - 1] = array;
}

}  // namespace

void DxfCountKind(std::vector<std::pair<std::string, int>>& kinds, std::string_view name, int n) {
  for (auto& [kind, count] : kinds)
    if (kind == name) {
      count =
          count > std::numeric_limits<int>::max() - n ? std::numeric_limits<int>::max() : count + n;
      return;
    }
  kinds.emplace_back(std::string(name), n);
}

std::string DxfNotReadText(const std::vector<std::pair<std::string, int>>& kinds) {
  std::string out;
  for (const auto& [kind, count] : kinds)
    out += (out.empty() ? "読み込めない図形: " : ", ") + kind + " " + std::to_string(count);
  return out;
}

void DxfReading::not_read(std::string_view name) { DxfCountKind(passed_over, name); }

bool DxfReading::stored(std::string_view kind, DxfStored s) {
  if (s != DxfStored::BadValue && s != DxfStored::OutOfReach) return true;
  DxfCountKind(passed_over, std::string(kind) + "(" + DxfRefusalName(s) + ")");
  return false;
}

bool DxfAttributeShown(const DxfEntity& e) {
  for (const DxfPair& p : e.pairs)
    if (p.code == 70) return (DxfWholeNumber(p.value) & 1) == 0;
  return true;
}

bool DxfHoldsNotFinite(const DxfEntity& e) {
  for (const DxfPair& p : e.pairs)
    if (real_code(p.code) && DxfNotFinite(p.value)) return true;
  return false;
}

void DxfReading::entity(const DxfEntity& e) {
  const std::string_view n = e.name;
  // What a handled entity holds is taken as the file gives it, or not at all (a POLYLINE is
  // looked at with its vertices).
  if (n != "POLYLINE" && n != "SEQEND" && DxfHoldsNotFinite(e)) {
    static constexpr std::string_view kHandled[] = {
        "LINE",   "CIRCLE",    "ARC",    "TEXT",   "MTEXT",  "POINT", "LWPOLYLINE",
        "DIMENSION", "SPLINE", "INSERT", "LEADER", "ATTRIB"};
    for (std::string_view k : kHandled)
      if (n == k) {
        stored(n, DxfStored::BadValue);
        return;
      }
  }
  if (n == "LINE") line_entity(*this, e);
  else if (n == "CIRCLE") circle_or_arc_entity(*this, e, false);
  else if (n == "ARC") circle_or_arc_entity(*this, e, true);
  else if (n == "TEXT") DxfTextEntity(*this, e);
  else if (n == "MTEXT") DxfMTextEntity(*this, e);
  else if (n == "POINT") point_entity(*this, e);
  else if (n == "LWPOLYLINE") lwpolyline_entity(*this, e);
  else if (n == "POLYLINE") polyline_entity(*this, e);
  else if (n == "DIMENSION") dimension_entity(*this, e);
  else if (n == "SPLINE") spline_entity(*this, e);
  else if (n == "INSERT") insert_entity(*this, e);
  // SOLID, LEADER's arrowheads, ELLIPSE, HATCH and every other entity: nothing is stored.
  else if (n == "LEADER") leader_entity(*this, e);
  // The fields of an INSERT follow it as texts in the drawing's own place; hidden ones are
  // not drawn.
  else if (n == "ATTRIB") {
    if (DxfAttributeShown(e)) DxfTextEntity(*this, e);
  } else if (n != "SEQEND") not_read(n);  // SEQEND only closes a list
}

void DxfLookClear(DxfLookRead& look) {
  look.layer = look.linetype = {};
  look.has_layer = look.has_linetype = look.has_colour = false;
  look.colour = 0;
}

bool DxfLookPair(const DxfPair& p, DxfLookRead& look, bool& refused) {
  double v = 0;
  switch (p.code) {
    case 8:
      if (!look.has_layer) {
        look.layer = p.value;
        look.has_layer = true;
      }
      return true;
    case 6:
      refused = look.has_linetype;
      look.linetype = p.value;
      look.has_linetype = true;
      return true;
    case 62:
      refused = !DxfPlainValue(p.value, v);
      look.colour = DxfWholeOf(v);
      look.has_colour = true;
      return true;
    default:
      return false;
  }
}

bool DxfReadArcPlain(const DxfEntity& e, bool arc, DxfArcRead& a) {
  DxfLookClear(a);
  a.not_finite = false;
  a.cx = a.cy = a.r = a.a0 = a.a1 = 0;
  a.arc = arc;
  DxfExtrusion ext;
  for (const DxfPair& p : e.pairs) {
    // A second colour too is left to the parser here.
    if (p.code == 62 && a.has_colour) return false;
    bool refused = false;
    if (DxfLookPair(p, a, refused)) {
      if (refused) return false;
      continue;
    }
    double v = 0;
    double* to = nullptr;
    switch (p.code) {
      case 10: to = &a.cx; break;
      case 20: to = &a.cy; break;
      case 40: to = &a.r; break;
      case 50: to = arc ? &a.a0 : nullptr; break;
      case 51: to = arc ? &a.a1 : nullptr; break;
      case 210: to = &ext.x; break;
      case 220: to = &ext.y; break;
      case 230: to = &ext.z; break;
      case 30: to = &v; break;  // the elevation counts in another plane only
      default: break;
    }
    // A value read as a plain number is a finite one; the others are looked at as
    // DxfHoldsNotFinite looks at them.
    if (to) {
      if (!DxfPlainValue(p.value, *to)) return false;
    } else if (!a.not_finite && real_code(p.code) && DxfNotFinite(p.value)) {
      a.not_finite = true;
    }
  }
  return ext.world();
}

bool DxfReadLwpolylinePlain(const DxfEntity& e, DxfLwpolylineRead& pl,
                            std::vector<DxfVertex>& vertices) {
  pl.flags = 0;
  pl.ext = DxfExtrusion{};
  pl.elevation = 0;
  pl.count = 0;
  pl.not_finite = false;
  pl.first = vertices.size();
  // A value read as a plain number is a finite one: only the pairs not read are looked at for
  // values no double holds, as DxfHoldsNotFinite looks at every real value.
  const bool plain = read_lwpolyline(
      e, pl, vertices, pl.first,
      [](const DxfPair& p, double& to) { return DxfPlainValue(p.value, to); },
      [&pl](const DxfPair& p) {
        if (!pl.not_finite && real_code(p.code) && DxfNotFinite(p.value)) pl.not_finite = true;
      });
  if (!plain) {
    vertices.resize(pl.first);
    return false;
  }
  pl.count = vertices.size() - pl.first;
  return true;
}

bool DxfWorkLwpolylineSegments(DxfLwpolylineRead& pl, std::span<const DxfVertex> vertices,
                               double xmin, double ymin, std::vector<DxfRowValues>& rows) {
  pl.worked = pl.turned = pl.arc_pen = pl.bulged = false;
  pl.worst = DxfStored::Stored;
  pl.first_row = rows.size();
  pl.rows = 0;
  // A polyline in another plane is brought into the drawing's plane first, and one of fewer
  // than two vertices stores nothing: those are left to the store.
  if (pl.not_finite || !pl.ext.world() || vertices.size() < 2) return false;
  // A line stored (DxfSenAppend) leaves its direction behind.
  auto line = [&](const DxfSenValues& l) {
    if (!l.stored) return;
    rows.push_back(DxfRowOf(l));
    pl.turned = true;
    pl.direction = l.direction;
  };
  each_segment(vertices, (pl.flags & 1) != 0, [&](const Vertex& a, const Vertex& b) {
    if (a.bulge == 0) {  // DxfSenStock
      const DxfSenValues l = DxfSenCompute(a.x, a.y, b.x, b.y, xmin, ymin);
      line(l);
      keep_worst(pl.worst, DxfSenOutcome(l, a.x, a.y, b.x, b.y));
      return;
    }
    // DxfBulgeEnko, as DxfBulgeAppend leaves it.
    pl.bulged = true;
    pl.bulge = a.bulge;
    const DxfBulgeValues s = DxfBulgeCompute(a.x, a.y, b.x, b.y, a.bulge, xmin, ymin);
    if (s.made == DxfBulgeValues::kLine) {
      line(s.arc.line);
    } else if (s.made == DxfBulgeValues::kArc) {
      pl.turned = pl.arc_pen = true;
      pl.direction = s.direction;
      pl.cx = s.cx, pl.cy = s.cy, pl.r = s.r, pl.a0 = s.a0, pl.a1 = s.a1;
      if (s.arc.stored == DxfStored::Stored) {
        if (s.arc.chord) line(s.arc.line);
        else rows.push_back(DxfRowOf(s.arc));
      }
    }
    keep_worst(pl.worst, s.stored);
  });
  pl.rows = rows.size() - pl.first_row;
  pl.worked = true;
  return true;
}

void DxfStoreLwpolyline(DxfReading& rd, const DxfLwpolylineRead& pl,
                        std::span<const DxfVertex> vertices, const DxfRowValues* rows) {
  static constexpr std::string_view kind = "LWPOLYLINE";
  if (pl.not_finite) {
    rd.stored(kind, DxfStored::BadValue);
    return;
  }
  if (!pl.worked || !rows) {
    std::vector<Vertex>& v = lwpolyline_vertices();
    v.assign(vertices.begin(), vertices.end());
    store_lwpolyline(rd, kind, pl, v);
    return;
  }
  // Worked out already: the rows are appended as the stores append them, and the state the
  // stores leave after the last segment is left (no step between them looks at it).
  Form1& f = rd.f;
  f.PolyFlag = static_cast<std::int16_t>(pl.flags & 0x7FFF);
  f.PenIro = kPolyIro;
  f.Senshu = 0;
  for (const DxfRowValues& row : std::span(rows + pl.first_row, pl.rows)) DxfRowAppend(f, row);
  if (pl.turned) {
    f.SenKakudo = pl.direction.SenKakudo;
    f.SenSeppen = pl.direction.SenSeppen;
    f.SenNagasa = pl.direction.SenNagasa;
  }
  if (pl.arc_pen) set_pen_arc(f, pl.cx, pl.cy, pl.r, pl.a0, pl.a1);
  if (pl.bulged) f.PenBulge = pl.bulge;
  const bool closed = (pl.flags & 1) != 0;
  const Vertex& a = closed ? vertices.back() : vertices[vertices.size() - 2];
  const Vertex& b = closed ? vertices.front() : vertices.back();
  set_pen_line(f, a.x, a.y, b.x, b.y);
  rd.stored(kind, pl.worst);
}

// ------------------------------------------------------------------ sections

namespace {

// Whether a HEADER, TABLES or BLOCKS section begins after the place `pos`: the entities before
// it must then wait until it has been read (its code page and layers apply to them). A quick
// text search: a line "SECTION" after a code-0 line, then a code-2 line and the name.
bool setup_section_follows(std::string_view data, std::size_t pos) {
  auto line_at = [&](std::size_t b, std::size_t& next) {
    std::size_t e = b;
    while (e < data.size() && data[e] != '\r' && data[e] != '\n') ++e;
    next = e;
    if (next < data.size() && data[next] == '\r') ++next;
    if (next < data.size() && data[next] == '\n') ++next;
    return data.substr(b, e - b);
  };
  std::size_t at = pos;
  while ((at = data.find("SECTION", at)) != std::string_view::npos) {
    const std::size_t after = at + 7;
    const bool starts = at > 0 && (data[at - 1] == '\n' || data[at - 1] == '\r');
    const bool ends = after == data.size() || data[after] == '\r' || data[after] == '\n';
    if (starts && ends) {
      // The line before: back over its line end to its start.
      std::size_t e = at;
      if (e > 0 && data[e - 1] == '\n') --e;
      if (e > 0 && data[e - 1] == '\r') --e;
      std::size_t b = e;
      while (b > 0 && data[b - 1] != '\n' && data[b - 1] != '\r') --b;
      int code = -1;
      if (DxfParseCode(data.substr(b, e - b), code) && code == 0) {
        std::size_t n1, n2, n3;
        line_at(after, n1);  // the rest of the SECTION line (empty)
        std::string_view c2 = line_at(n1, n2);
        std::string_view name = line_at(n2, n3);
        if (DxfParseCode(c2, code) && code == 2 &&
            (name == "HEADER" || name == "TABLES" || name == "BLOCKS"))
          return true;
      }
    }
    at = after;
  }
  return false;
}

// Each section reader returns false when the data ended inside the section.
bool header_section(DxfReading& rd, std::string& acadver, std::string& codepage) {
  Form1& f = rd.f;
  DxfPair p;
  enum { kOther, kExtMax, kAcadVer, kCodePage } var = kOther;
  while (rd.r.Next(p)) {
    if (p.code == 0) return true;  // ENDSEC (or a damaged end)
    if (p.code == 9) {
      std::string_view name = DxfTrim(p.value);
      var = name == "$EXTMAX"        ? kExtMax
            : name == "$ACADVER"     ? kAcadVer
            : name == "$DWGCODEPAGE" ? kCodePage
                                     : kOther;
      continue;
    }
    switch (var) {
      case kExtMax:
        if (p.code == 10) f.HaniXmax = DxfValue(p.value);
        else if (p.code == 20) f.HaniYmax = DxfValue(p.value);
        break;
      case kAcadVer:
        if (p.code == 1) acadver = std::string(DxfTrim(p.value));
        break;
      case kCodePage:
        if (p.code == 3) codepage = std::string(DxfTrim(p.value));
        break;
      default: break;  // the header's other variables are not read
    }
  }
  return false;
}

// The LAYER table of the TABLES section; the layer table of the main window is replaced only
// when the file has one.
bool tables_section(DxfReading& rd) {
  Form1& f = rd.f;
  DxfPair p;
  bool in_layer_table = false, have_table = false;
  std::vector<std::string> names{""}, types{""};
  std::vector<std::int16_t> colours{0};
  bool closed = false;
  while (rd.r.Next(p)) {
    if (p.code == 0) {
      if (p.value == "ENDSEC") {
        closed = true;
        break;
      }
      if (p.value == "TABLE") {
        DxfPair q;
        if (rd.r.Next(q)) {
          if (q.code == 2 && DxfTrim(q.value) == "LAYER") {
            in_layer_table = true;
            have_table = true;
          } else {
            rd.r.PushBack();
          }
        }
        continue;
      }
      if (p.value == "ENDTAB") {
        in_layer_table = false;
        continue;
      }
      if (in_layer_table && p.value == "LAYER") {
        names.emplace_back();
        types.emplace_back();
        colours.push_back(0);
      }
      continue;
    }
    if (!in_layer_table || names.size() < 2) continue;
    switch (p.code) {
      case 2: names.back() = rd.text(p.value); break;
      case 6: types.back() = rd.text(p.value); break;
      case 62: {
        double v = DxfValue(p.value);
        // A layer switched off carries its colour negated; the colour is the same.
        colours.back() = (v > -32768 && v < 32768) ? static_cast<std::int16_t>(std::lround(v)) : 0;
        break;
      }
      default: break;  // group codes a layer does not use are skipped
    }
  }
  if (!have_table) return closed;
  if (names.size() - 1 > 32767) {
    names.resize(32768);
    types.resize(32768);
    colours.resize(32768);
  }
  f.LayerKazu = static_cast<std::int16_t>(names.size() - 1);
  f.LayerMei = std::move(names);
  f.LayerSenshuMei = std::move(types);
  f.LayerIro = std::move(colours);
  return closed;
}

enum class SectionEnd { EndSec, Eof, DataEnd, Stopped, NoMemory };

// Whether the read may go on at `pos`: not stopped by Esc, and the memory for the rest there.
std::optional<SectionEnd> go_on(DxfReading& rd, DxfProgress& progress, std::size_t pos,
                                std::size_t size) {
  if (progress.Step(size == 0 ? 1 : static_cast<double>(pos) / static_cast<double>(size)))
    return SectionEnd::Stopped;
  if (rd.watch && !rd.watch->Enough(rd.f, pos)) return SectionEnd::NoMemory;
  return std::nullopt;
}

// Stores one entity through `store`; one that fails is dropped. Memory running out is no fault
// of the entity: it ends the whole read (DxfYomikomi takes out what it stored).
template <typename Store>
void store_or_drop(DxfReading& rd, Store&& store) {
  try {
    store();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    // A value the tables cannot hold: the entity is dropped, reading goes on.
    ++rd.dropped;
    rd.f.DxfStockMode = DxfStockMode::None;
  }
}

// The entity's parser; an entity that fails is dropped.
void parse_entity(DxfReading& rd, const DxfEntity& e) {
  store_or_drop(rd, [&] { rd.entity(e); });
}

// The entity at the reader's place (its progress step taken): read and handed to its parser,
// or the section's end when it is one.
std::optional<SectionEnd> entity_step(DxfReading& rd, DxfEntity& e) {
  if (!rd.next_entity(e)) return SectionEnd::DataEnd;
  if (e.name == "ENDSEC") return SectionEnd::EndSec;
  if (e.name == "EOF") return SectionEnd::Eof;
  if (e.damaged || !e.complete) {
    // Damaged or cut off at the end of the file: its values cannot be trusted.
    ++rd.dropped;
    if (e.name == "POLYLINE") {
      // Its vertices follow; pass over them with it.
      DxfEntity v;
      for (;;) {
        DxfPairReader::Mark m = rd.r.Here();
        if (!rd.next_entity(v)) break;
        if (v.name == "VERTEX") continue;
        if (v.name != "SEQEND") rd.r.Seek(m);
        break;
      }
    }
    return std::nullopt;
  }
  parse_entity(rd, e);
  return std::nullopt;
}

// The pen a layer gives (DxfLayerIro) and the line type a line-type name gives, kept for the
// next line or arc of the same layer and name: the layer table does not change while the
// entities are read, and the names are decoded the same way each time. A name with bytes that
// are no character is decoded again each time, so that every entity naming it counts.
struct LinePens {
  bool layer_known = false, has_layer = false;
  std::string layer;  // copies: the data behind the reading place goes back to the system
  std::int32_t iro = 0;
  unsigned char senshu = 0;
  // The line types met last, each with the one it was met on: a drawing's lines take turns
  // among a few types, so that one name kept alone would be decoded again at nearly every line.
  struct Type {
    std::string name;
    unsigned char before = 0, after = 0;
  };
  static constexpr std::size_t kTypes = 8;
  Type types[kTypes];
  std::size_t type_count = 0, type_next = 0, type_last = 0;
};

// The pen of an entity read on another thread, as DxfLayerIro and its line type leave it.
void layer_and_type_pens(DxfReading& rd, LinePens& pens, bool has_layer, std::string_view layer,
                         bool has_linetype, std::string_view linetype) {
  Form1& f = rd.f;
  if (!pens.layer_known || pens.has_layer != has_layer || pens.layer != layer) {
    const std::size_t undecoded = rd.undecoded;
    DxfLayerIro(f, has_layer ? rd.text(layer) : std::string("0"));
    pens.layer_known = rd.undecoded == undecoded;
    pens.has_layer = has_layer;
    pens.layer = layer;
    pens.iro = f.PenIro;
    pens.senshu = f.Senshu;
  } else {
    f.PenIro = pens.iro;
    f.Senshu = pens.senshu;
  }
  if (has_linetype) {
    // Looked for from the one after the type met last: types that take turns come in the
    // order they were met first.
    for (std::size_t k = 1; k <= pens.type_count; ++k) {
      const std::size_t i = (pens.type_last + k) % pens.type_count;
      const LinePens::Type& t = pens.types[i];
      if (t.before == f.Senshu && t.name == linetype) {
        pens.type_last = i;
        f.Senshu = t.after;
        return;
      }
    }
    const std::size_t undecoded = rd.undecoded;
    const unsigned char after = DxfSenshuFromName(rd.text(linetype), f.Senshu);
    if (rd.undecoded == undecoded) {
      pens.type_last = pens.type_next;
      LinePens::Type& t = pens.types[pens.type_next];
      pens.type_next = (pens.type_next + 1) % LinePens::kTypes;
      if (pens.type_count < LinePens::kTypes) ++pens.type_count;
      t.name = linetype;
      t.before = f.Senshu;
      t.after = after;
    }
    f.Senshu = after;
  }
}

// A LINE read on another thread, stored as line_entity stores it.
void store_line_read(DxfReading& rd, const DxfLineRead& l, LinePens& pens, double xmin,
                     double ymin) {
  Form1& f = rd.f;
  layer_and_type_pens(rd, pens, l.has_layer, l.layer, l.has_linetype, l.linetype);
  if (l.has_colour) f.PenIro = DxfLineColour(l.colour);
  set_pen_line(f, l.x1, l.y1, l.x2, l.y2);
  if (!(f.HaniXmin == xmin && f.HaniYmin == ymin)) {
    // The offset changed under the read (window events run during it): worked out afresh.
    DxfSenStock(f);
  } else if (l.row.stored) {
    DxfSenAppend(f, l.row);
  }
}

// A CIRCLE or an ARC read on another thread, stored as circle_or_arc_entity stores it.
void store_arc_read(DxfReading& rd, const DxfArcRead& a, LinePens& pens) {
  static constexpr std::string_view kArc = "ARC", kCircle = "CIRCLE";
  if (a.not_finite) {
    rd.stored(a.arc ? kArc : kCircle, DxfStored::BadValue);
    return;
  }
  Form1& f = rd.f;
  layer_and_type_pens(rd, pens, a.has_layer, a.layer, a.has_linetype, a.linetype);
  f.PenCX = a.cx;
  f.PenCY = a.cy;
  f.PenR = a.r;
  f.PenKaishiKaku = a.a0;
  f.PenShuuryouKaku = a.a1;
  if (a.has_colour) f.PenIro = DxfArcColour(a.colour, f.PenIro);
  rd.stored(a.arc ? kArc : kCircle, a.arc ? DxfEnStock(f) : DxfCircleStock(f));
}

// A large section read in chunks on more than one thread, stored here in the file's order;
// empty when the rest is to be read on this thread from the reader's place (the section's end,
// or chunks that do not join up as a read on one thread takes the data apart).
std::optional<SectionEnd> entities_in_chunks(DxfReading& rd, DxfProgress& progress,
                                             std::size_t size) {
  const DxfChunkPlan& plan = DxfChunkPlanInUse();
  const std::string_view data = rd.r.Data();
  const DxfPairReader::Mark from = rd.r.Here();
  const int threads = DxfChunkThreads(plan);
  if (threads <= 0 || data.size() - from.pos < plan.min_bytes) return std::nullopt;
  Form1& f = rd.f;
  const double xmin = f.HaniXmin, ymin = f.HaniYmin;
  DxfChunkedEntities chunks(data, from.pos, xmin, ymin, plan, threads);
  std::size_t base = from.line;  // the lines before the chunk
  std::size_t joined_at = from.pos;
  DxfEntity e;
  LinePens pens;
  unsigned event_runs = progress.EventRuns();
  for (std::size_t c = 0; c < chunks.Count(); ++c) {
    const DxfChunk& ch = chunks.Take(c);
    if (ch.failed || ch.from != joined_at) return std::nullopt;
    for (const DxfChunkEntity& ce : ch.entities) {
      const std::size_t at = rd.r.Here().pos;
      if (ce.start.pos < at) continue;  // read with the entity before it (a polyline's vertices)
      if (ce.start.pos != at || ce.kind == DxfChunkEntity::kEnd) return std::nullopt;
      if (const auto end = go_on(rd, progress, at, size)) return end;
      if (progress.EventRuns() != event_runs) {
        // The window's events ran: what the layers gave is looked up afresh.
        event_runs = progress.EventRuns();
        pens = LinePens{};
      }
      const DxfPairReader::Mark end{ce.end.pos, base + ce.end.line};
      switch (ce.kind) {
        case DxfChunkEntity::kLine:
          rd.r.MoveOn(end, at);
          store_or_drop(rd, [&] { store_line_read(rd, ch.lines[ce.index], pens, xmin, ymin); });
          break;
        case DxfChunkEntity::kArc:
          rd.r.MoveOn(end, at);
          store_or_drop(rd, [&] { store_arc_read(rd, ch.arcs[ce.index], pens); });
          break;
        case DxfChunkEntity::kLwpolyline: {
          rd.r.MoveOn(end, at);
          const DxfLwpolylineRead& pl = ch.polylines[ce.index];
          // Its segments were worked out with the offset the read began with.
          const bool worked = f.HaniXmin == xmin && f.HaniYmin == ymin;
          store_or_drop(rd, [&] {
            DxfStoreLwpolyline(rd, pl, std::span(ch.vertices).subspan(pl.first, pl.count),
                               worked ? ch.rows.data() : nullptr);
          });
          break;
        }
        case DxfChunkEntity::kGathered:
          rd.r.MoveOn(end, at);
          parse_entity(rd, ch.gathered[ce.index]);
          break;
        default:
          if (const auto section_end = entity_step(rd, e)) return section_end;
          break;
      }
    }
    joined_at = ch.end.pos;
    base += ch.end.line;
  }
  return std::nullopt;
}

SectionEnd entities_section(DxfReading& rd, DxfProgress& progress, std::size_t size) {
  try {
    if (const auto end = entities_in_chunks(rd, progress, size)) return *end;
    DxfEntity e;
    for (;;) {
      if (const auto end = go_on(rd, progress, rd.r.Here().pos, size)) return *end;
      if (const auto end = entity_step(rd, e)) return *end;
    }
  } catch (const std::bad_alloc&) {
    rd.ran_out = true;  // the read is taken out whole
    return SectionEnd::NoMemory;
  }
}

// A section read that ends when memory runs out (rd.ran_out): the read is then taken out whole.
template <typename Read>
auto unless_out_of_memory(DxfReading& rd, Read&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const std::bad_alloc&) {
    rd.ran_out = true;
    return {};
  }
}

// Every column of the tables with the upper bound it is to have room for: n rows more of lines
// and half as many of circles and of texts.
template <class Column>
void each_column(Form1& f, std::size_t n, Column room) {
  const std::size_t sen = static_cast<std::size_t>(f.SenKazu) + n;
  room(f.SenJoutai, sen), room(f.SenMugen, sen), room(f.SenX1, sen), room(f.SenY1, sen);
  room(f.SenX2, sen), room(f.SenY2, sen), room(f.SenSeppenArr, sen), room(f.SenKakudoArr, sen);
  room(f.SenIro, sen), room(f.SenSenshu, sen), room(f.SenWhiteFlag, sen);
  const std::size_t en = static_cast<std::size_t>(f.EnKazu) + n / 2;
  room(f.EnJoutai, en), room(f.EnIro, en), room(f.EnCX, en), room(f.EnCY, en), room(f.EnR, en);
  room(f.EnKaishiKaku, en), room(f.EnShuuryouKaku, en), room(f.EnZentaiKaku, en);
  room(f.EnSX, en), room(f.EnSY, en), room(f.EnEX, en), room(f.EnEY, en);
  room(f.EnSenshu, en), room(f.EnWhiteFlag, en);
  room(f.JMojiTable, static_cast<std::size_t>(f.JMojiKazu) + n / 2);
}

// Room in the tables for what a section of that many bytes can hold at most, so that a large
// file does not copy the tables over and over while they grow. Room that is not used is never
// touched, so it costs address space only.
void reserve_tables(Form1& f, std::size_t bytes) {
  const std::size_t n = bytes / 48 + 16;
  try {
    each_column(f, n, [](auto& column, std::size_t upper) {
      column.Reserve(static_cast<long long>(upper));
    });
  } catch (const std::bad_alloc&) {
    // No room to spare (a limit on the address space): what was reserved goes back, and the
    // tables grow as the rows come.
    each_column(f, n, [](auto& column, std::size_t) { column.vec().shrink_to_fit(); });
  }
}

// Passes over a section up to its ENDSEC.
bool skip_section(DxfReading& rd) {
  DxfPair p;
  while (rd.r.Next(p))
    if (p.code == 0 && p.value == "ENDSEC") return true;
  return false;
}

}  // namespace

bool DxfYomikomi(Form1& f) {
  if (f.DxfYomikomiChu) {
    // Window events run while a long read shows its progress: a second read must wait.
    f.DxfYomikomiHoukoku = "ほかのファイルを読込中です。";
    return true;
  }
  f.DxfYomikomiHoukoku.clear();
  f.DxfYomikomiChuushi = false;
  f.DxfYomikomiKaishi = DxfTokeiNow(f);
  f.DxfYomikomiMae = static_cast<std::int64_t>(f.SenKazu) + f.EnKazu + f.TenKazu + f.JMojiKazu;
  // Start of every read: the InsertList and the dimension records are emptied.
  f.InsertKazu = 0;
  f.InsertMei.assign(1, "");
  f.InsertX.assign(1, 0);
  f.InsertY.assign(1, 0);
  f.InsertXBai.assign(1, 1);
  f.InsertYBai.assign(1, 1);
  f.InsertKaku.assign(1, 0);
  f.InsertHairetsu.assign(1, DxfInsertArray{});
  f.DxfSunpouKazu = 0;
  f.DxfSunpouTable.assign(1, DxfSunpouRecord{});
  // The blocks too: a file without a BLOCKS section must not place those of the file before.
  DxfBlocksClear(f);
  f.HaniXmax = 500;
  f.HaniYmax = 500;
  f.HaniXmin = 0;
  f.HaniYmin = 0;

  // A file that would take more memory than there is is refused before anything of it is read
  // (its samples looked at only when it might not fit).
  {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(f.OpenFileMei, ec);
    const std::uint64_t available = DxfMemoryAvailable();
    if (!ec && available != 0 && DxfMemoryPlanInUse().estimate_first &&
        DxfMostReadNeed(size) > available) {
      const std::uint64_t need = DxfReadNeed(f.OpenFileMei, size);
      if (need > available) {
        f.DxfYomikomiHoukoku = DxfTooLargeText(f.OpenFileMei, need, available);
        return true;
      }
    }
  }

  // The file is read once into pages of its own and the pairs are read where they lie; memory
  // behind the reading place goes back to the system as the read moves on. A file that cannot
  // be opened is reported by the caller, with the read's other reports.
  std::unique_ptr<FileView> file;
  if (const auto e = RunUnderErrorTrap(f.ui, ErrorBox::Silent(),
                                       [&] { file = std::make_unique<FileView>(f.OpenFileMei); })) {
    f.DxfYomikomiHoukoku = ErrorTrapText(ErrorBox::NoTag(), *e);
    return true;
  }
  const std::string_view data = file->data();

  // The hourglass while the file is read; there is no cancel.
  const BusyCursor busy(f.ui);

  // The stores grow the columns a block at a time; whatever ends the read, they end at the
  // tables' bounds.
  const ScopeExit trim([&f] { DxfTablesTrim(f); });

  DxfProgress progress(f, "読込中");
  DxfReading rd(f, data);
  rd.r.GiveBackBehind(file.get());
  // What the drawing held before: a read that would run out of memory is taken out again.
  struct Counts {
    std::int32_t sen, sen_saigo, en, en_saigo, ten, ten_saigo, moji, moji_kazu;
    std::int64_t changes;
  } const before{f.SenKazu, f.SenSaigo, f.EnKazu,   f.EnSaigo,      f.TenKazu,
                 f.TenSaigo, f.JMojiKazu, f.MojiKazu, f.HenkouKaunta};
  DxfMemoryWatch watch(f, data.size());
  rd.watch = &watch;
  // One pass in the file's order. The header, the tables and the blocks come before the
  // entities in every file written by the rules; when a file has them after its entities, the
  // entities wait for them.
  std::string acadver, codepage;
  std::vector<DxfPairReader::Mark> waiting;
  bool cut = false, any_entities = false, stopped = false, no_memory = false;
  int sections = 0;
  DxfPair p;
  while (!cut && rd.r.Next(p)) {
    if (p.code != 0) continue;
    if (p.value == "EOF") break;
    if (p.value != "SECTION") continue;
    DxfPair q;
    if (!rd.r.Next(q)) break;
    if (q.code != 2) {
      rd.r.PushBack();
      continue;
    }
    ++sections;
    const std::string_view name = q.value;
    if (name == "HEADER") {
      cut = !header_section(rd, acadver, codepage);
      rd.codec = DxfCodecFor(acadver, codepage);
      f.HaniXmin = 0;
      f.HaniYmin = 0;
    } else if (name == "TABLES") {
      cut = !unless_out_of_memory(rd, [&] { return tables_section(rd); });
    } else if (name == "BLOCKS") {
      cut = !unless_out_of_memory(rd, [&] { return DxfBlocksYomikomi(rd); });
    } else if (name == "ENTITIES") {
      any_entities = true;
      if (setup_section_follows(data, rd.r.Here().pos)) {
        waiting.push_back(rd.r.Here());
        cut = !skip_section(rd);
      } else {
        reserve_tables(f, data.size() - rd.r.Here().pos);
        SectionEnd end = entities_section(rd, progress, data.size());
        if (end == SectionEnd::DataEnd) cut = true;
        stopped = end == SectionEnd::Stopped;
        no_memory = end == SectionEnd::NoMemory;
        if (end != SectionEnd::EndSec) break;
      }
    } else {
      cut = !skip_section(rd);
    }
  }
  for (const DxfPairReader::Mark& m : waiting) {
    if (stopped || no_memory) break;
    rd.r.Seek(m);
    const SectionEnd end = entities_section(rd, progress, data.size());
    stopped = end == SectionEnd::Stopped;
    no_memory = end == SectionEnd::NoMemory;
  }
  const bool ran_out = rd.ran_out;  // no estimate foresaw it
  if (ran_out) no_memory = true;
  if (no_memory) {
    // Taken out again whole: the drawing is as it was, and nothing is placed or rebuilt.
    f.SenKazu = before.sen, f.SenSaigo = before.sen_saigo;
    f.EnKazu = before.en, f.EnSaigo = before.en_saigo;
    f.TenKazu = before.ten, f.TenSaigo = before.ten_saigo;
    f.JMojiKazu = before.moji, f.MojiKazu = before.moji_kazu;
    f.HenkouKaunta = before.changes;
    f.InsertKazu = 0;
    f.DxfSunpouKazu = 0;
    if (ran_out) {
      // What the read held goes back before anything more is asked of the memory.
      f.DxfSunpouTable.assign(1, DxfSunpouRecord{});
      DxfBlocksClear(f);
      DxfTablesTrim(f);
      f.DxfYomikomiHoukoku = DxfRanOutText(f.OpenFileMei);
    } else {
      f.DxfYomikomiHoukoku = DxfTooLargeText(f.OpenFileMei, watch.need(), watch.available());
    }
    return true;
  }
  if (stopped) {
    f.DxfYomikomiHoukoku =
        "DXFファイルの読み込みを中止しました。中止までに読めた図形だけを読み込みました。";
    return true;
  }
  const bool damaged = rd.r.DamagedLines() > 0 || rd.dropped > 0;
  if (damaged || cut) {
    std::string msg = "DXFファイルが壊れています。";
    if (cut) msg = "DXFファイルが途中で切れています。";
    if (rd.r.DamagedLines() > 0)
      msg += std::to_string(rd.r.FirstDamagedLine()) + "行目から読めない行があります。";
    if (rd.dropped > 0)
      msg += "読めなかった図形 " + std::to_string(rd.dropped) + " 個を除きました。";
    msg += "読めた図形だけを読み込みました。";
    f.DxfYomikomiHoukoku = msg;
  } else if (!any_entities && sections == 0) {
    f.DxfYomikomiHoukoku = "DXFファイルではありません。図形は読み込まれませんでした。";
  }
  // What was passed over goes into the same message, so that the user knows the drawing is
  // not whole (and the file does not become the drawing's file, to be overwritten without it);
  // so do the texts whose characters were not all read.
  for (const std::string& line :
       {DxfNotReadText(rd.passed_over), DxfUndecodedText(rd.codec, rd.undecoded)})
    if (!line.empty()) f.DxfYomikomiHoukoku += (f.DxfYomikomiHoukoku.empty() ? "" : "\n") + line;
  return true;
}

}  // namespace vn
