#include "model/tables.h"

#include "model/table_traits.h"

namespace vn {

void redim_lines(SenTable& t, long long upper) { redim_table<LineTraits>(t, upper); }
void redim_circles(EnTable& t, long long upper) { redim_table<CircleTraits>(t, upper); }
void redim_points(TenTable& t, long long upper) { redim_table<PointTraits>(t, upper); }
void redim_texts(JMojiTableState& t, long long upper) { redim_table<TextTraits>(t, upper); }

void reserve_lines(SenTable& t, long long upper) { reserve_table<LineTraits>(t, upper); }
void reserve_circles(EnTable& t, long long upper) { reserve_table<CircleTraits>(t, upper); }
void reserve_points(TenTable& t, long long upper) { reserve_table<PointTraits>(t, upper); }
void grow_lines_ahead(SenTable& t, long long upper) { grow_table_ahead<LineTraits>(t, upper); }
void grow_circles_ahead(EnTable& t, long long upper) { grow_table_ahead<CircleTraits>(t, upper); }
void grow_points_ahead(TenTable& t, long long upper) { grow_table_ahead<PointTraits>(t, upper); }
void grow_texts_ahead(JMojiTableState& t, long long upper) {
  grow_table_ahead<TextTraits>(t, upper);
}

void copy_line(SenTable& t, long long from, long long to) { copy_entry<LineTraits>(t, from, to); }
void copy_circle(EnTable& t, long long from, long long to) {
  copy_entry<CircleTraits>(t, from, to);
}
void copy_point(TenTable& t, long long from, long long to) { copy_entry<PointTraits>(t, from, to); }

void append_visible(Slots<std::int32_t>& list, std::int32_t& count, std::int32_t index) {
  ++count;
  // The usual case, a list exactly as long as its count: one more at the end.
  if (list.Upper() == count - 1) {
    list.vec().push_back(index);
    return;
  }
  list.Redim(count);
  list[count] = index;
}

}  // namespace vn
