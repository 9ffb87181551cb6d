#include "files/dxf/dxf_preview.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "base/angle_orders.h"
#include "base/color.h"
#include "base/numeric.h"
#include "files/dxf/dxf_colour.h"
#include "files/dxf/dxf_pairs.h"
#include "files/dxf/dxf_reader_internal.h"
#include "files/dxf/dxf_text.h"
#include "platform/os_files.h"
#include "platform/surface.h"

namespace vn {

namespace {

// The file item by item: an item ends at a line end or a comma, blanks around it removed; a
// value in double quotes runs to its closing quote.
class Items {
 public:
  explicit Items(std::string_view d) : d_(d) {}
  bool next(std::string_view& item) {
    if (pos_ >= d_.size()) return false;
    while (pos_ < d_.size() && (d_[pos_] == ' ' || d_[pos_] == '\t')) ++pos_;
    if (pos_ < d_.size() && d_[pos_] == '"') {
      const std::size_t b = ++pos_;
      while (pos_ < d_.size() && d_[pos_] != '"') ++pos_;
      item = d_.substr(b, pos_ - b);
      if (pos_ < d_.size()) ++pos_;
      skip_to_end_of_item();
      return true;
    }
    const std::size_t b = pos_;
    while (pos_ < d_.size() && d_[pos_] != ',' && d_[pos_] != '\r' && d_[pos_] != '\n') ++pos_;
    item = DxfTrim(d_.substr(b, pos_ - b));
    end_item();
    return true;
  }

 private:
  void skip_to_end_of_item() {
    while (pos_ < d_.size() && d_[pos_] != ',' && d_[pos_] != '\r' && d_[pos_] != '\n') ++pos_;
    end_item();
  }
  void end_item() {
    if (pos_ >= d_.size()) return;
    if (d_[pos_] == ',') {
      ++pos_;
      return;
    }
    if (d_[pos_] == '\r') ++pos_;
    if (pos_ < d_.size() && d_[pos_] == '\n') ++pos_;
  }
  std::string_view d_;
  std::size_t pos_ = 0;
};

bool is_code(std::string_view item, int code) {
  int c = 0;
  return DxfParseCode(item, c) && c == code;
}

// The preview's view: the extents widened to the box's shape with a margin of a tenth on each
// side; 300 pixels across the view's width.
struct View {
  double cx = 250, cy = 250, w = 600, h = 450;
  double s() const { return 300 / w; }
  int px(double x) const { return PixelRound(s() * (x - (cx - w / 2))); }
  int py(double y) const { return PixelRound(s() * ((cy + h / 2) - y)); }
};

View view_of(double xmin, double ymin, double xmax, double ymax, double ratio) {
  View v;
  v.cx = (xmin + xmax) / 2;
  v.cy = (ymin + ymax) / 2;
  if (!(std::fabs(v.cx) <= 1e6 && std::fabs(v.cy) <= 1e6)) return View{};
  double w = std::fabs(xmax - xmin), h = std::fabs(ymax - ymin);
  if (w == 0 && h == 0) w = 1;
  if (h > ratio * w) w = h / ratio;
  v.w = 1.2 * w;
  v.h = ratio * v.w;
  return v;
}

int line_type(std::string_view name, bool arc) {
  auto starts = [&](std::string_view p) { return name.substr(0, p.size()) == p; };
  if (starts("HIDDEN")) return kDrawStyleDash;
  if (starts("CENTER")) return kDrawStyleDashDot;
  if (starts("PHANTO") || starts("DIVIDE")) return kDrawStyleDashDotDot;
  if (starts("DASHDOT")) return kDrawStyleDashDot;
  if (starts("DOT")) return kDrawStyleDot;
  if (starts("DASHED")) return arc ? kDrawStyleSolid : kDrawStyleDot;
  return kDrawStyleSolid;
}

struct Pen {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0;
  int style = kDrawStyleSolid;
  // The entity's layer and its own colour number, when it has them.
  std::string layer = "0";
  bool has_colour = false;
  long colour_number = 0;
};

// The values a line takes into the pen; a circle takes the first three of the arc's.
constexpr DxfValueGroup<Pen> kLineGroups[] = {
    {10, &Pen::x1}, {20, &Pen::y1}, {11, &Pen::x2}, {21, &Pen::y2}};
constexpr DxfValueGroup<Pen> kArcGroups[] = {
    {10, &Pen::cx}, {20, &Pen::cy}, {40, &Pen::r}, {50, &Pen::a0}, {51, &Pen::a1}};

class Preview {
 public:
  Preview(Surface& pic, std::string_view data) : pic_(pic), data_(data), it_(data) {}

  void run() {
    double xmin = 0, ymin = 0, xmax = 500, ymax = 500;
    header(xmin, ymin, xmax, ymax);
    // Extents that were never set (writers put min above max, often at +-1e20, for an empty
    // or unmeasured drawing) would shrink the whole preview into one pixel: the default box.
    if (!(xmin <= xmax && ymin <= ymax && std::fabs(xmin) < 1e15 && std::fabs(xmax) < 1e15 &&
          std::fabs(ymin) < 1e15 && std::fabs(ymax) < 1e15)) {
      xmin = 0, ymin = 0, xmax = 500, ymax = 500;
    }
    const double ratio = pic_.ClientWidth() > 0
                             ? static_cast<double>(pic_.ClientHeight()) / pic_.ClientWidth()
                             : 0.75;
    view_ = view_of(xmin, ymin, xmax, ymax, ratio > 0 ? ratio : 0.75);
    it_ = Items(data_);
    layers();
    // The entities are looked for from the start of the file again, so that a file whose
    // first section is ENTITIES (no header) is shown too.
    it_ = Items(data_);
    entities();
  }

 private:
  bool next() { return it_.next(cur_); }

  void header(double& xmin, double& ymin, double& xmax, double& ymax) {
    while (next()) {
      if (cur_ == "ENDSEC") return;
      if (cur_ != "HEADER") continue;
      bool more = next();
      while (more && cur_ != "0") {
        double* x = nullptr;
        double* y = nullptr;
        if (cur_ == "$EXTMIN") x = &xmin, y = &ymin;
        else if (cur_ == "$EXTMAX") x = &xmax, y = &ymax;
        if (cur_ == "$ACADVER" || cur_ == "$DWGCODEPAGE") {
          // Which encoding the texts are in: the release and the code page.
          std::string& into = cur_ == "$ACADVER" ? acadver_ : codepage_;
          if (!next() || !next()) return;
          into = std::string(cur_);
          codec_ = DxfCodecFor(acadver_, codepage_);
          more = next();
          continue;
        }
        if (!x) {
          more = next();
          continue;
        }
        // The variable's values up to the next one; the item "0" that closes the section
        // ends them too, so that a header ending with the extents does not run on.
        more = next();
        while (more && cur_ != "9" && cur_ != "0") {
          if (cur_ == "10" || cur_ == "20") {
            double* v = cur_ == "10" ? x : y;
            if (!next()) return;
            *v = DxfValue(cur_);
          } else if (!next()) {
            return;
          }
          more = next();
        }
        if (more && cur_ == "9") more = next();
      }
      // The header part ends at its first item "0"; the scan goes on to the section's end.
      while (cur_ != "ENDSEC" && next()) {
      }
      return;
    }
  }

  // The colours of the LAYER table, so that an entity is shown in the colour the open gives it:
  // the table is looked for up to the ENTITIES section.
  void layers() {
    while (next()) {
      if (cur_ == "ENTITIES") return;
      if (cur_ == "TABLES") break;
    }
    bool in_layers = false, entry = false;
    std::string name;
    long colour = 0;
    auto keep = [&] {
      if (entry && !layer_colours_.contains(name)) layer_colours_[name] = colour;
      entry = false;
    };
    for (;;) {
      std::string_view code_item;
      if (!next()) break;
      code_item = cur_;
      if (!next()) break;
      int code = -1;
      if (!DxfParseCode(code_item, code)) continue;
      if (code == 0) {
        keep();
        if (cur_ == "ENDSEC") break;
        if (cur_ == "ENDTAB") in_layers = false;
        if (cur_ == "TABLE") {
          // The table's name comes in its code 2.
          if (!next()) break;
          std::string_view c = cur_;
          if (!next()) break;
          in_layers = is_code(c, 2) && cur_ == "LAYER";
        }
        if (in_layers && cur_ == "LAYER") {
          entry = true;
          name.clear();
          colour = 0;
        }
      } else if (entry && code == 2) {
        name = std::string(cur_);
      } else if (entry && code == 62) {
        colour = DxfWholeOf(DxfValue(cur_));
      }
    }
  }

  // The colour an entity's layer gives it (a layer switched off has its number negated), or
  // `fallback` when the layer is not in the table or its number names no colour.
  std::int32_t layer_colour(const std::string& layer, std::int32_t fallback) const {
    const auto at = layer_colours_.find(layer);
    if (at == layer_colours_.end()) return fallback;
    const std::int32_t c = DxfLayerNumberColour(at->second < 0 ? -at->second : at->second);
    return c >= 0 ? c : fallback;
  }

  // The colour of a line, circle or arc as the open gives it: its layer's, green without one,
  // then its own colour number by the rule of its kind.
  std::int32_t colour_of(const Pen& p, bool arc) const {
    const std::int32_t base = layer_colour(p.layer, kGreen);
    if (!p.has_colour) return base;
    return arc ? DxfArcColour(p.colour_number, base) : DxfLineColour(p.colour_number);
  }

  void entities() {
    for (;;) {
      if (!next()) return;
      if (cur_ != "ENTITIES") continue;
      if (!next()) return;  // the code 0 of the first entity
      while (cur_ != "ENDSEC") {
        if (!next()) return;
        if (cur_ == "LINE") line();
        else if (cur_ == "CIRCLE") circle(false);
        else if (cur_ == "ARC") circle(true);
        else if (cur_ == "POINT") point();
        else if (cur_ == "TEXT") text();
      }
    }
  }

  // The pairs of one entity up to its code 0 (or ENDSEC): calls `take` with each code, which
  // reads the value itself and returns true, or returns false to have the value skipped.
  template <class Take>
  void pairs(Take take) {
    while (next() && cur_ != "ENDSEC") {
      if (is_code(cur_, 0)) return;
      int code = -1;
      DxfParseCode(cur_, code);
      if (!take(code) && !next()) return;
    }
  }

  double value() { return next() ? DxfValue(cur_) : 0; }

  // True when the code was the entity's line type, colour or layer, read into the pen.
  bool colour_and_type(int code, Pen& p, bool arc) {
    if (code == 6) {
      if (next()) p.style = line_type(cur_, arc);
    } else if (code == 62) {
      p.has_colour = true;
      p.colour_number = DxfWholeOf(value());
    } else if (code == 8) {
      if (next()) p.layer = std::string(cur_);
    } else {
      return false;
    }
    return true;
  }

  // The pairs of a line, circle or arc: its line type and colour and the values of `groups` go
  // into the pen; other codes are skipped.
  void pen_pairs(Pen& p, bool arc, std::span<const DxfValueGroup<Pen>> groups) {
    pairs([&](int code) {
      if (colour_and_type(code, p, arc)) return true;
      double Pen::*member = DxfGroupMember<Pen>(code, groups);
      if (member) p.*member = value();
      return member != nullptr;
    });
  }

  void set_pen(const Pen& p, std::int32_t colour) {
    pic_.SetForeColor(colour);
    pic_.SetDrawStyle(p.style);
    pic_.SetDrawWidth(1);
  }

  void line() {
    Pen p;
    pen_pairs(p, false, kLineGroups);
    set_pen(p, colour_of(p, false));
    pic_.MoveTo(view_.px(p.x1), view_.py(p.y1));
    pic_.LineTo(view_.px(p.x2), view_.py(p.y2));
  }

  void circle(bool arc) {
    Pen p;
    pen_pairs(p, true, std::span(kArcGroups).first(arc ? 5 : 3));
    if (p.r <= 0 || p.r > 1000000) return;
    double a0 = arc ? p.a0 : 0, a1 = arc ? p.a1 : 360;
    if (a1 < a0) a1 += 360;
    set_pen(p, colour_of(p, true));
    const int cx = view_.px(p.cx), cy = view_.py(p.cy);
    const double rr = view_.s() * p.r;
    const int r = static_cast<int>(std::lround(rr));
    const double t = RadiansDividedFirstWith(a0, kFullPi);
    pic_.MoveTo(static_cast<int>(std::lround(cx + rr * std::cos(t))),
                static_cast<int>(std::lround(cy - rr * std::sin(t))));
    pic_.AngleArc(cx, cy, r, static_cast<float>(a0), static_cast<float>(a1 - a0));
  }

  void point() {
    // A point takes nothing of its layer: white, or its own colour number.
    double x = 0, y = 0;
    std::int32_t colour = kWhite;
    pairs([&](int code) {
      switch (code) {
        case 10: x = value(); return true;
        case 20: y = value(); return true;
        case 62: colour = DxfPointColour(DxfWholeOf(value())); return true;
        default: return false;
      }
    });
    pic_.SetForeColor(colour);
    pic_.SetDrawStyle(kDrawStyleSolid);
    pic_.SetDrawWidth(1);
    pic_.MoveTo(view_.px(x), view_.py(y));
    pic_.LineTo(view_.px(x) + 1, view_.py(y));
  }

  void text() {
    double x = 0, y = 0, height = 0, width = 1;
    double angle = 0;
    std::string s, layer = "0";
    bool has_colour = false;
    long colour_number = 0;
    pairs([&](int code) {
      switch (code) {
        case 62:
          has_colour = true;
          colour_number = DxfWholeOf(value());
          return true;
        case 8:
          if (next()) layer = std::string(cur_);
          return true;
        case 10: x = value(); return true;
        case 20: y = value(); return true;
        case 40: height = value(); return true;
        case 1:
          if (next()) s = std::string(cur_);
          return true;
        case 50: angle = value(); return true;
        case 41: {
          const double w = value();
          width = (w >= 0.1 && w <= 4) ? w : 1.0;
          return true;
        }
        default: return false;
      }
    });
    // A text: its layer's colour, cyan without one; its own colour number overrides it.
    const std::int32_t colour =
        has_colour ? DxfTextColour(colour_number) : layer_colour(layer, kCyan);
    y += height;
    const int h = PixelRound(view_.s() * height);
    const int w = PixelRound(h * width);
    if (h == 0 || w == 0 || s.empty() || std::abs(h) > kPreviewTextPixelsMax) return;
    FontSpec font;
    font.name = "ＭＳ ゴシック";
    font.height = h;
    font.width = w;
    font.escapement = FontEscapement(angle);
    pic_.TextOut(view_.px(x), view_.py(y), DxfCodesToSigns(DxfDecodeText(codec_, s)), font, colour);
  }

  Surface& pic_;
  std::string_view data_;
  Items it_;
  std::string_view cur_;
  View view_;
  std::map<std::string, long, std::less<>> layer_colours_;
  std::string acadver_, codepage_;
  DxfTextCodec codec_;
};

}  // namespace

void PicDxfYomikomiText(Surface& pic, std::string_view data) { Preview(pic, data).run(); }

namespace {

// The first bytes of a file, up to `bound`: a regular file is mapped (its pages come in as
// they are read, and nothing is copied), anything else read into a buffer.
class FileStart {
 public:
  FileStart(const std::string& path, std::size_t bound) {
    if (sys::OpenToRead(path, fd_) != 0) return;
    sys::FileFacts st;
    if (sys::FactsOf(fd_, st) && st.regular) {
      const std::size_t size = static_cast<std::size_t>(st.size);
      cut_ = size > bound;
      len_ = cut_ ? bound : size;
      if (len_ == 0) return;
      map_ = sys::MapFileStart(fd_, len_);
      if (map_) {
        sys::AdviseSequential(map_, len_);
        return;
      }
      len_ = 0;
    }
    char buf[65536];
    for (long n; buf_.size() < bound && (n = sys::ReadSome(fd_, buf, sizeof buf)) > 0;)
      buf_.append(buf, static_cast<std::size_t>(n));
    cut_ = buf_.size() > bound;
    if (cut_) buf_.resize(bound);
  }
  ~FileStart() {
    if (map_) sys::UnmapFile(map_, len_);
    sys::CloseFile(fd_);
  }
  FileStart(const FileStart&) = delete;
  FileStart& operator=(const FileStart&) = delete;

  bool ok() const { return fd_ >= 0; }
  // The bytes; when the file goes on past them, up to the last whole line only.
  std::string_view data() const {
    std::string_view d = map_ ? std::string_view(map_, len_) : std::string_view(buf_);
    if (cut_) {
      const std::size_t e = d.find_last_of("\r\n");
      d = d.substr(0, e == std::string_view::npos ? 0 : e + 1);
    }
    return d;
  }
  bool cut() const { return cut_; }

 private:
  int fd_ = -1;
  const char* map_ = nullptr;
  std::size_t len_ = 0;
  std::string buf_;
  bool cut_ = false;
};

}  // namespace

void PicDxfYomikomi(Surface& pic, const std::string& path) {
  const FileStart file(path, kDxfPreviewJougen);
  if (!file.ok()) return;
  PicDxfYomikomiText(pic, file.data());
  if (file.cut()) {
    FontSpec font;
    font.height = 12;
    pic.TextOut(4, std::max(0, pic.ClientHeight() - 16), kDxfPreviewIchibu, font, kYellow);
  }
}

}  // namespace vn
