#include "files/dxf/dxf_insert_shapes.h"

#include "base/color.h"
#include "files/dxf/dxf_reader_internal.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn::dxf_insert {

namespace {

// Where the lines and arcs of a placed block go. StoreSink puts each through its store, on the
// main thread; RowSink (below) works out the rows the stores would keep, on any thread, for the
// main thread to append in the file's order. Both see the very same values.
struct StoreSink {
  Form1& f;
  void line(double x1, double y1, double x2, double y2) {
    set_pen_line(f, x1, y1, x2, y2);
    f.MugenSenFlag = MugenSenFlag::Ordinary;
    SenStockQuiet(f);
  }
  void arc(const DxfArc& a) {
    DxfPenArc(f, a);
    f.PenZentaiKaku = 0;
    EnStockQuiet(f);
  }
};

// A text: its baseline start through the map, its direction and height from the mapped
// baseline and upward vectors. The stored origin is the top-left corner.
void store_text(Form1& f, const Affine& m, const DxfBlockText& t) {
  const double a = RadiansDividedFirstWith(t.angle, kFullPi);
  double x0, y0, dx, dy, ux, uy;
  m.apply(t.x, t.y, x0, y0);
  m.vec(std::cos(a), std::sin(a), dx, dy);
  m.vec(-std::sin(a), std::cos(a), ux, uy);
  const std::int32_t angle = static_cast<std::int32_t>(std::nearbyint(DxfDegreesOf(dx, dy)));
  const double height = t.height * std::hypot(ux, uy);
  const double phi = RadiansDividedFirstWith(angle, kFullPi);
  f.MojiHabaHi = t.width;
  JMojiStock(f, angle, x0 - height * std::sin(phi), y0 + height * std::cos(phi), height, t.text);
}

}  // namespace

void refuse_into(KindCounts& refused, std::string_view kind, DxfStored why) {
  DxfCountKind(refused, std::string(kind) + "(" + DxfRefusalName(why) + ")");
}

void place_copy_here(Form1& f, const DxfBlockRecord& b, const Affine& m, const Cut& cut,
                     KindCounts& refused) {
  StoreSink sink{f};
  place_shapes(sink, b, m, cut, refused);
  for (std::size_t j = 0, n = cut.of(kSplines, b.splines.size()); j < n; ++j)
    if (!store_spline(sink, m, b.splines[j])) refuse_into(refused, "SPLINE", DxfStored::BadValue);
  place_arcs(sink, b, m, cut, refused);
  if (cut.kind >= kTexts && !b.texts.empty()) f.PenIro = kCyan;
  for (std::size_t j = 0, n = cut.of(kTexts, b.texts.size()); j < n; ++j)
    store_text(f, m, b.texts[j]);
}

}  // namespace vn::dxf_insert
