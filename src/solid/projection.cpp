#include "solid/projection.h"

#include "base/numeric.h"
#include "base/scoped_set.h"
#include "base/stored_flag.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "model/stores.h"
#include "model/tables.h"
#include "platform/surface.h"
#include "solid/solid_display.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

namespace {

thread_local PreviewLineSink g_preview_sink = nullptr;
thread_local void* g_preview_ctx = nullptr;

// The three images of a 3D edge, in the order they are drawn and stored.
struct Images {
  double v[3][4];
};
Images images(double xs, double ys, double zs, double xe, double ye, double ze) {
  return {{{-xs, -ys, -xe, -ye}, {-xs, zs, -xe, ze}, {zs, -ys, ze, -ye}}};
}

}  // namespace

void SetPreviewLineSink(PreviewLineSink sink, void* ctx) {
  g_preview_sink = sink;
  g_preview_ctx = ctx;
}

void Block0PreviewPrint(Form1& f, PreviewLineSink sink, void* ctx) {
  // The drawing's pen is left as it was: a preview changes nothing of the drawing.
  const ScopedSet kept_colour(f.PenIro);
  const ScopedSet kept_x1(f.PenX1), kept_y1(f.PenY1), kept_x2(f.PenX2), kept_y2(f.PenY2);
  const ScopedSet to_sink(g_preview_sink, sink);
  const ScopedSet to_ctx(g_preview_ctx, ctx);
  const ScopedSet previewing(f.PreviewChu, -1);
  BLOCK0DRAW(f, 0);
}

void Block3Dprint(Form1& f, double xs, double ys, double zs, double xe, double ye, double ze,
                  std::int32_t colour, int style) {
  if (!(xs > 1 && ys >= 1 && zs >= 1 && xe >= 1 && ye >= 1 && ze >= 1)) return;
  const Images im = images(xs, ys, zs, xe, ye, ze);
  if (f.PreviewChu == StoredFlag::Off) {
    for (const auto& l : im.v) Sen3DPrint(f, l[0], l[1], l[2], l[3], colour, style);
    return;
  }
  f.PenIro = colour;
  for (const auto& l : im.v) {
    f.PenX1 = l[0], f.PenY1 = l[1], f.PenX2 = l[2], f.PenY2 = l[3];
    if (g_preview_sink != nullptr) g_preview_sink(g_preview_ctx, l[0], l[1], l[2], l[3], colour);
  }
}

void Block3D5000Stock(Form1& f, double xs, double ys, double zs, double xe, double ye, double ze,
                      std::int32_t colour, int style, std::uint8_t bno) {
  if (f.PreviewChu == StoredFlag::On) return;
  const Images im = images(xs, ys, zs, xe, ye, ze);
  for (const auto& l : im.v) Sen5000Stock(f, l[0], l[1], l[2], l[3], colour, style, bno);
}

void Sen5000Stock(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                  int style, std::uint8_t n) {
  const std::int32_t i = ++f.SenKazu;
  redim_lines(f, i);
  f.StockNo = i;
  ++f.SenSaigo;
  append_visible(f.SenHyoujiList, f.SenHyoujiKazu, i);
  f.SenJoutai[i] = kBlockCodeBase + n;
  f.SenMugen[i] = 0;
  f.SenX1[i] = x1, f.SenY1[i] = y1, f.SenX2[i] = x2, f.SenY2[i] = y2;
  f.SenIro[i] = colour;
  f.SenSenshu[i] = static_cast<std::uint8_t>(style);
  f.SenWhiteFlag[i] = WhiteFlag::Shown;
  f.PenX1 = x1, f.PenY1 = y1, f.PenX2 = x2, f.PenY2 = y2;
  SenKakudoSeppen(f, x1, y1, x2, y2);
  f.SenKakudoArr[i] = Round15(f.SenKakudo);
  f.SenSeppenArr[i] = Round15(f.SenSeppen);
}

void Sen3DPrint(Form1& f, double xs, double ys, double xe, double ye, std::int32_t colour,
                int style) {
  if (xs == xe && ys == ye) return;
  Surface* s = f.picmain;
  if (s == nullptr) return;
  const int kept = s->DrawStyle();
  s->SetDrawStyle(style);
  s->SetForeColor(colour);
  const double k = f.PixelHaba / f.GamenHaba;
  const double left = f.GamenCX - f.GamenHaba / 2;
  const double top = f.GamenCY + f.GamenTakasa / 2;
  f.PenX1 = (xs - left) * k, f.PenY1 = (top - ys) * k;
  f.PenX2 = (xe - left) * k, f.PenY2 = (top - ye) * k;
  PixelSenPrint(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  s->SetDrawStyle(kept);
  f.SenPrintFlag = PrintFlag::Drew;
}

void Ten3DPrint(Form1& f, double x, double y, std::int32_t colour) {
  if (f.PreviewChu == StoredFlag::On) return;
  Surface* s = f.picmain;
  if (s == nullptr) return;
  const double bottom = s->ScaleTop() + s->ScaleHeight();
  const float right = s->ScaleLeft() + s->ScaleWidth();
  if (!(s->ScaleLeft() < x && static_cast<float>(x) < right && bottom < y && y < s->ScaleTop()))
    return;
  s->SetDrawWidth(5);
  s->PSet(x, y, colour);
  s->SetDrawWidth(1);
}

void Sen3DStock(Form1& f, double xs, double ys, double xe, double ye, std::int32_t colour,
                int style) {
  f.PenX1 = 2 * f.MitorizuKijunX - xs;
  f.PenY1 = 2 * f.MitorizuKijunY - ys;
  f.PenX2 = 2 * f.MitorizuKijunX - xe;
  f.PenY2 = 2 * f.MitorizuKijunY - ye;
  f.PenSenshu = static_cast<std::uint8_t>(style);
  f.PenIro = colour;
  SenStock(f);
}

void PointDotsPrint(Form1& f, double x, double y, double z, std::int32_t colour) {
  Ten3DPrint(f, -x, -y, colour);
  Ten3DPrint(f, -x, z, colour);
  Ten3DPrint(f, z, -y, colour);
}

void Block3DKitenPrint(Form1& f, int n, std::int32_t colour) {
  const Block3DPoint& p = f.Block3DTable[n].Chouten[1];
  PointDotsPrint(f, p.X, p.Y, p.Z, colour);
}

}  // namespace vn
