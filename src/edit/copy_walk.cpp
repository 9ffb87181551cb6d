#include "edit/copy_walk.h"

#include "select/group_stores.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "model/table_traits.h"

namespace vn {

namespace {

// Copy j of one source through the geometry; false when the copy is not made. A group member's
// full circle keeps its source's seam.
bool apply(const CopyGeometry& g, Form1& f, std::int32_t j, bool, LineTraits::Value& v) {
  g.point(f, j, v.x1, v.y1);
  g.point(f, j, v.x2, v.y2);
  return true;
}
bool apply(const CopyGeometry& g, Form1& f, std::int32_t j, bool group, CircleTraits::Value& v) {
  if (!g.circle(f, j, group, v.cx, v.cy, v.r, v.start, v.end)) return false;
  if (!group) v.seam = g.seam(j, v.seam);
  return true;
}
bool apply(const CopyGeometry& g, Form1& f, std::int32_t j, bool, PointTraits::Value& v) {
  g.point(f, j, v.x, v.y);
  return true;
}
bool apply(const CopyGeometry& g, Form1& f, std::int32_t j, bool group, TextTraits::Value& v) {
  g.text(f, j, v.record, group, v.x, v.y, v.angle, v.height);
  return true;
}

// The free move sets the direction and intercept of a line before storing it.
void before_store(Form1& f, const LineTraits::Value& v) {
  SenKakudoSeppen(f, v.x1, v.y1, v.x2, v.y2);
}
template <class Value>
void before_store(Form1&, const Value&) {}

void group_store(Form1& f, const LineTraits::Value& v, std::int32_t kk) {
  GroopSenStock(f, v.x1, v.y1, v.x2, v.y2, v.colour, v.type, v.infinite, kk);
}
void group_store(Form1& f, CircleTraits::Value v, std::int32_t kk) {
  GroopEnStock(f, v.cx, v.cy, v.r, v.start, v.end, v.seam, v.type, v.colour, kk);
}
void group_store(Form1& f, const PointTraits::Value& v, std::int32_t kk) {
  GroopTenStock(f, v.x, v.y, v.colour, kk);
}
void group_store(Form1& f, const TextTraits::Value& v, std::int32_t kk) {
  TextTraits::load(f, v);
  GroopJMojiStock(f, v.angle, v.x, v.y, v.height, v.record.Text, kk);
}

template <class T>
void copy_selected(Form1& f, const CopyGeometry& g, const StoreRules& k) {
  const std::int32_t upper = T::loop_bound(f);
  for (std::int32_t i = 1; i <= upper; ++i) {
    if (T::state(f, i) != kJoutaiSelected) continue;
    const typename T::Value source = T::take(f, i);
    const std::int32_t before = T::array_bound(f);
    for (std::int32_t j = 1; j <= k.count; ++j) {
      typename T::Value copy = source;
      if (!apply(g, f, j, false, copy)) continue;
      if (k.line_direction_first) before_store(f, copy);
      const std::int32_t was = T::array_bound(f);
      T::store(f, copy);
      if (k.keep_source_look && T::array_bound(f) > was) T::keep_look(f, f.StockNo, source);
    }
    if (k.mark_newest && T::array_bound(f) > before) T::set_state(f, f.StockNo, kJoutaiCopyWaiting);
  }
}

template <class T>
void copy_members(Form1& f, const CopyGeometry& g, std::int32_t code, std::int32_t count,
                  std::int32_t first_group) {
  const std::int32_t upper = T::loop_bound(f);
  for (std::int32_t i = 1; i <= upper; ++i) {
    if (T::state(f, i) != code) continue;
    const typename T::Value source = T::take(f, i);
    for (std::int32_t j = 1; j <= count; ++j) {
      typename T::Value copy = source;
      if (!apply(g, f, j, true, copy)) continue;
      group_store(f, copy, first_group + j - 1);
    }
  }
}

}  // namespace

void RotateGeometry::point(Form1& f, std::int32_t j, double& x, double& y) const {
  if (moved_) TenKaiten(f, cx_, cy_, x + dx_, y + dy_, j * angle_);
  else TenKaiten(f, cx_, cy_, x, y, j * angle_);
  x = f.KaitenTenX;
  y = f.KaitenTenY;
}

bool RotateGeometry::circle(Form1& f, std::int32_t j, bool, double& cx, double& cy, double&,
                            double& s, double& e) const {
  point(f, j, cx, cy);
  if (!(s == 0 && e == 360)) {
    s += j * angle_;
    e += j * angle_;
  }
  return true;
}

double RotateGeometry::seam(std::int32_t j, double z) const { return z == 0 ? 0 : z + j * angle_; }

void CopyGeometry::text_origin(Form1& f, std::int32_t j, const JMojiRecord& r, double& x,
                               double& y) const {
  x = r.X;
  y = r.Y;
  point(f, j, x, y);
}

void RotateGeometry::text(Form1& f, std::int32_t j, const JMojiRecord& r, bool, double& x,
                          double& y, std::int32_t& angle, double& height) const {
  text_origin(f, j, r, x, y);
  angle = ToInt32(r.Kakudo + j * angle_);
  height = r.Takasa;
}

void copy_texts(Form1& f, const CopyGeometry& g, const StoreRules& k) {
  copy_selected<TextTraits>(f, g, k);
}
void copy_lines(Form1& f, const CopyGeometry& g, const StoreRules& k) {
  copy_selected<LineTraits>(f, g, k);
}
void copy_circles(Form1& f, const CopyGeometry& g, const StoreRules& k) {
  copy_selected<CircleTraits>(f, g, k);
}
void copy_points(Form1& f, const CopyGeometry& g, const StoreRules& k) {
  copy_selected<PointTraits>(f, g, k);
}

void copy_selection(Form1& f, const CopyGeometry& g, const StoreRules& k) {
  copy_texts(f, g, k);
  copy_lines(f, g, k);
  copy_circles(f, g, k);
  copy_points(f, g, k);
}

void copy_groups(Form1& f, const CopyGeometry& g, std::int32_t count) {
  const std::int32_t base = f.Groopkk;
  for (std::int32_t c = 0; c <= f.GroopSentakKazu; ++c) {
    const std::int32_t code = f.GroopSentakHyou[c];
    if (code == 0) continue;
    const std::int32_t first = base + count * c;
    copy_members<LineTraits>(f, g, code, count, first);
    copy_members<CircleTraits>(f, g, code, count, first);
    copy_members<PointTraits>(f, g, code, count, first);
    copy_members<TextTraits>(f, g, code, count, first);
  }
}

}  // namespace vn
