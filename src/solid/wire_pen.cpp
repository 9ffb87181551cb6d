#include "solid/wire_pen.h"

#include "base/color.h"
#include "base/runtime_error.h"
#include "model/stores.h"
#include "platform/surface.h"
#include "solid/projection.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr std::int32_t kCentreLineColour = kWhite;
constexpr int kCentreLineStyle = kDrawStyleDashDot;

}  // namespace

WirePen::WirePen(Form1& f, int n, bool store, std::int32_t caller_colour)
    : f_(&f),
      n_(n),
      b_(f.Block3DTable[n]),
      store_(store),
      caller_(caller_colour),
      colour_(caller_colour),
      style_(b_.SenShu) {}

WirePen::WirePen(const Block3DRecord& b)
    : f_(nullptr), n_(0), b_(b), store_(false), caller_(0), colour_(0), style_(b.SenShu) {}

void WirePen::ordinary() {
  style_ = b_.SenShu;
  if (store_) {
    f_->PenIro = b_.Iro;
    colour_ = f_->PenIro;
  } else {
    colour_ = caller_;
  }
}

void WirePen::centre_line() {
  if (store_) {
    f_->PenIro = kCentreLineColour;
    colour_ = f_->PenIro;
    style_ = kCentreLineStyle;
    return;
  }
  axis();
}

void WirePen::axis() {
  if (store_) {
    ordinary();
  } else if (caller_ != 0) {
    colour_ = kCentreLineColour;
    style_ = kCentreLineStyle;
  } else {
    colour_ = caller_;
    style_ = b_.SenShu;
  }
}

const Block3DPoint& WirePen::slot(int p) const {
  CheckIndex(p, kChoutenUpper);
  return b_.Chouten[p];
}

void WirePen::edge(int p, int q) {
  const Block3DPoint& a = slot(p);
  const Block3DPoint& e = slot(q);
  if (probing()) return;
  Block3Dprint(*f_, a.X, a.Y, a.Z, e.X, e.Y, e.Z, colour_, style_);
  if (store_)
    Block3D5000Stock(*f_, a.X, a.Y, a.Z, e.X, e.Y, e.Z, colour_, style_,
                     static_cast<std::uint8_t>(n_));
}

void WirePen::chain(int a, int b) {
  for (int p = a; p < b; ++p) edge(p, p + 1);
}

void WirePen::mark(int p) {
  const Block3DPoint& v = slot(p);
  if (probing()) return;
  PointDotsPrint(*f_, v.X, v.Y, v.Z, colour_);
}

void WirePen::stored_mark(int p) {
  mark(p);
  if (!store_) return;
  const Block3DPoint& v = slot(p);
  const double x = v.X, y = v.Y, z = v.Z;
  const auto n = static_cast<std::uint8_t>(n_);
  Ten5000Stock(*f_, -x, -y, n);
  Ten5000Stock(*f_, -x, z, n);
  Ten5000Stock(*f_, z, -y, n);
}

}  // namespace vn
