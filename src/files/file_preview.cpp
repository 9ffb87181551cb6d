#include "files/file_preview.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/color.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "files/atomic_write.h"
#include "files/binary_io.h"
#include "files/dxf/dxf_preview.h"
#include "files/file_open.h"
#include "files/iow_records.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "state/block_array.h"

namespace vn {

namespace {

constexpr double kLimit = 1000000;

PreviewView g_last;

double screen_ratio(const Form1& f) { return f.GamenHi > 0 ? f.GamenHi : 0.75; }

// The device mapping: 300 pixels across the view's width.
struct Device {
  double s, left, top;
  explicit Device(const PreviewView& v)
      : s(v.PicHaba != 0 ? 300 / v.PicHaba : 0),  // a view of no width draws nothing
        left(v.PicCX - v.PicHaba / 2),
        top(v.PicCY + v.PicTakasa / 2) {}
  double px(double ux) const { return s * (ux - left); }
  double py(double uy) const { return s * (top - uy); }
  int x(double ux) const { return PixelRound(px(ux)); }
  int y(double uy) const { return PixelRound(py(uy)); }
  bool usable() const { return std::isfinite(s) && s > 0; }
};

// Cuts the line between two pixel points (fractional) to the picture with a margin of its own
// size on every side, so that drawing a line costs no more than one across that box however far
// out its ends lie. A line within the box is left as it is; false when nothing of it is in the
// box (or it has no finite ends). A cut end lies on the box's edge.
bool clip_to_picture(const Surface& sf, double& x1, double& y1, double& x2, double& y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
    return false;
  const double w = sf.ClientWidth(), h = sf.ClientHeight();
  const double m = std::max({w, h, 16.0});
  const double lo_x = -m, hi_x = w + m, lo_y = -m, hi_y = h + m;
  const auto inside = [&](double x, double y) {
    return x >= lo_x && x <= hi_x && y >= lo_y && y <= hi_y;
  };
  if (inside(x1, y1) && inside(x2, y2)) return true;
  const double dx = x2 - x1, dy = y2 - y1;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  // The part of the line within the box, as fractions t0..t1 of the way from the first end.
  double t0 = 0, t1 = 1;
  const auto keep = [&](double p, double q) {  // keeps the part where p * t <= q
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (!keep(-dx, x1 - lo_x) || !keep(dx, hi_x - x1) || !keep(-dy, y1 - lo_y) ||
      !keep(dy, hi_y - y1))
    return false;
  const auto at = [&](double t, double& x, double& y) {
    x = std::clamp(x1 + t * dx, lo_x, hi_x);
    y = std::clamp(y1 + t * dy, lo_y, hi_y);
  };
  double ax = x1, ay = y1, bx = x2, by = y2;
  if (t0 > 0) at(t0, ax, ay);
  if (t1 < 1) at(t1, bx, by);
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
  return true;
}

void pen(Surface& sf, std::int32_t colour, int senshu) {
  sf.SetForeColor(colour);
  sf.SetDrawStyle(senshu);
}

void draw_line(const PreviewView& v, Surface& sf, double x1, double y1, double x2, double y2,
               std::int32_t colour, int senshu) {
  Device d(v);
  if (!d.usable()) return;
  double ax = d.px(x1), ay = d.py(y1), bx = d.px(x2), by = d.py(y2);
  if (!clip_to_picture(sf, ax, ay, bx, by)) return;
  pen(sf, colour, senshu);
  sf.MoveTo(PixelRound(ax), PixelRound(ay));
  sf.LineTo(PixelRound(bx), PixelRound(by));
}

void draw_line(const PreviewView& v, Surface& sf, const IowSenRecord& r) {
  draw_line(v, sf, r.X1, r.Y1, r.X2, r.Y2, r.Iro, r.Senshu);
}

// A solid of the file is drawn through the work block, its edges in solid lines. The work block
// is lent for the drawing and given back as it was.
void draw_solid(Form1& f, const PreviewView& v, Surface& sf, const Block3DRecord& rec) {
  if (rec.Kata == BlockKata::Composition || f.Up.Block0PreviewPrint == nullptr) return;
  struct Box {
    const PreviewView& v;
    Surface& sf;
  } box{v, sf};
  const auto line = [](void* ctx, double x1, double y1, double x2, double y2, std::int32_t colour) {
    auto* b = static_cast<Box*>(ctx);
    draw_line(b->v, b->sf, x1, y1, x2, y2, colour, 0);
  };
  struct Lend {
    Form1& f;
    std::unique_ptr<Block3DRecord> kept = std::make_unique<Block3DRecord>(f.Block3DTable[0]);
    ~Lend() { f.Block3DTable[0] = *kept; }
  } lend{f};
  f.Block3DTable[0] = rec;
  f.Up.Block0PreviewPrint(f, line, &box);
}

void draw_arc(const PreviewView& v, Surface& sf, const IowEnRecord& r) {
  if (r.R > kLimit || r.R <= 0) return;
  Device d(v);
  if (!d.usable()) return;
  double a0 = r.KaishiKaku, a1 = r.ShuuryouKaku;
  if (a1 < a0) a1 += 360;
  const double sweep = a1 - a0;
  pen(sf, r.Iro, r.Senshu);
  const int cx = d.x(r.CX), cy = d.y(r.CY);
  const int rad = PixelRound(d.s * r.R);
  sf.MoveTo(PixelRound(cx + rad * std::cos(Radians(a0))),
            PixelRound(cy - rad * std::sin(Radians(a0))));
  sf.AngleArc(cx, cy, rad, static_cast<float>(a0), static_cast<float>(sweep));
}

void draw_text(const PreviewView& v, Surface& sf, const IowMojiRecord& m) {
  Device d(v);
  if (!d.usable()) return;
  const double ratio = m.HabaHi > 0 ? m.HabaHi : 1.0;
  const int h = PixelRound(d.s * m.Takasa);
  const int w = PixelRound(h * ratio);
  if (h == 0 || w == 0 || std::abs(h) > kPreviewTextPixelsMax) return;
  FontSpec font;
  font.name = "ＭＳ ゴシック";
  font.height = h;
  font.width = w / 2;
  font.escapement = FontEscapement(m.Kakudo);
  sf.TextOut(d.x(m.X), d.y(m.Y), m.Moji, font, m.Iro);
}

// Reads the record that follows its tag with `read` and hands it to `use`; false when the file
// ends inside it.
template <class Rec, class Result, class Use>
bool next_record(ByteReader& r, Result (*read)(ByteReader&, Rec&), Use use) {
  Rec rec;
  read(r, rec);
  if (!r.ok()) return false;
  use(rec);
  return true;
}

}  // namespace

void PicScaleSet(const Form1& f, PreviewView& v, PictureBox& box, double xmax, double ymax,
                 double xmin, double ymin) {
  // A centre out of reach (or no number) leaves the whole view as it was: a new centre with the
  // old width and box scale would put the lines and the points of the file in different places.
  const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
  if (!(std::fabs(cx) <= kLimit && std::fabs(cy) <= kLimit)) return;
  v.PicCX = cx;
  v.PicCY = cy;
  double w = std::fabs(xmax - xmin), h = std::fabs(ymax - ymin);
  if (w == 0 && h == 0) return;
  const double g = screen_ratio(f);
  if (h > g * w) w = h / g;
  v.PicHaba = 1.2 * w;
  v.PicTakasa = g * v.PicHaba;
  box.surface().Scale(v.PicCX - v.PicHaba / 2, v.PicCY + v.PicTakasa / 2, v.PicCX + v.PicHaba / 2,
                      v.PicCY - v.PicTakasa / 2);
}

void PicIowYomikomi(Form1& f, PreviewView& v, PictureBox& box, std::string_view bytes) {
  Surface& sf = box.surface();
  ByteReader r(bytes);
  if (r.AtEnd()) return;
  if (r.U8() == kIowTagHani) {
    IowHeaderRecord h;
    ReadIowHeader(r, h);
    if (!r.ok()) return;
    PicScaleSet(f, v, box, h.XMax, h.YMax, h.XMin, h.YMin);
  } else {
    PicScaleSet(f, v, box, 500, 500, -500, -500);
  }
  const auto read_past = [](const auto&) {};
  bool whole = true;
  while (whole && !r.AtEnd()) {
    switch (r.U8()) {
      case kIowTagEnd: return;
      case kIowTagSen:
        whole = next_record(r, ReadIowSen, [&](const IowSenRecord& s) { draw_line(v, sf, s); });
        break;
      case kIowTagEn:
        whole = next_record(r, ReadIowEn, [&](const IowEnRecord& e) {
          if (e.CX < -kLimit || e.CX > kLimit || e.CY < -kLimit || e.CY > kLimit) return;
          draw_arc(v, sf, e);
        });
        break;
      case kIowTagTen:
        whole = next_record(r, ReadIowTen, [&](const IowTenRecord& t) {
          sf.SetDrawWidth(4);
          sf.PSet(t.X, t.Y, kCyan);
          sf.SetDrawWidth(1);
        });
        break;
      case kIowTagMoji:
        whole = next_record(r, ReadIowMoji, [&](const IowMojiRecord& m) { draw_text(v, sf, m); });
        break;
      case kIowTagSunpou: whole = next_record(r, ReadIowSunpou, read_past); break;
      case kIowTagBlock:
        whole =
            next_record(r, ReadIowBlock, [&](const Block3DRecord& b) { draw_solid(f, v, sf, b); });
        break;
      default: break;  // a byte that begins no known record is passed over
    }
  }
}

void FileOpenPic(Form1& f, PictureBox& box, const std::string& path) {
  if (path.empty()) return;
  try {
    const std::string ext = LastThreeLower(path);
    PreviewView& v = g_last;
    if (ext == "dxf") {
      PicDxfYomikomi(box.surface(), path);
    } else if (ext.size() >= 2 && ext.substr(ext.size() - 2) == "nc") {
      NcFilePreview(f, v, box, ReadWholeFile(path));
    } else if (ext == "iow" || ext == "bhn") {
      PicIowYomikomi(f, v, box, ReadWholeFile(path));
    } else if (ext == "bmp") {
      Image picture;
      if (f.ui && f.ui->LoadImageFile(path, picture)) box.surface().SetPicture(picture);
    }
  } catch (...) {
    // a preview that fails just stops drawing
  }
}

void AttachOpenPreview(Form1& f, FileDialogRequest& req) {
  PictureBox* box = f.Picture2;
  if (!box) return;
  box->surface().SetPicture(Image{});  // a bitmap of the last dialog goes
  box->surface().Cls();
  req.preview_box = box;
  req.preview = [&f, box](const std::string& path) {
    box->surface().Cls();
    FileOpenPic(f, *box, path);
  };
}

const PreviewView& LastPreviewView() { return g_last; }

void PicSenPrint(const PreviewView& v, Surface& sf, double x1, double y1, double x2, double y2,
                 std::int32_t colour, int senshu) {
  draw_line(v, sf, x1, y1, x2, y2, colour, senshu);
}

void PicEnPrint(const PreviewView& v, Surface& sf, double cx, double cy, double r, double start,
                double end, std::int32_t colour, int senshu) {
  if (!(r > 0) || r > kLimit || !std::isfinite(start) || !std::isfinite(end)) return;
  if (std::fabs(start - end) < 0.000001) return;
  if (std::fabs(start) > 1e12 || std::fabs(end) > 1e12) return;
  const auto thousandths = [](double a) {
    const double m = std::fmod(RoundHalfEven(1000 * a), 360000.0);
    return (m < 0 ? m + 360000 : m) / 1000;
  };
  double a0 = thousandths(start), a1 = thousandths(end);
  if (a1 == 0) a1 = 360;
  Device d(v);
  if (!d.usable()) return;
  pen(sf, colour, senshu);
  const int x = d.x(cx), y = d.y(cy);
  const int rad = PixelRound(d.s * r);
  const auto arc = [&](double from, double to) {
    sf.MoveTo(PixelRound(x + rad * std::cos(Radians(from))),
              PixelRound(y - rad * std::sin(Radians(from))));
    sf.AngleArc(x, y, rad, static_cast<float>(from), static_cast<float>(to - from));
  };
  if (a0 < a1) {
    arc(a0, a1);
  } else {
    arc(a0, 360);
    arc(0, a1);
  }
}

}  // namespace vn
