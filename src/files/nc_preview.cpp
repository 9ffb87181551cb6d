// The NC program preview of the open dialog: the program read into lines of its own, its
// extents, and its moves drawn into the preview box. Nothing of the drawing, the cutting path
// or the NC lines of the main window is touched, so browsing files never loses a built path.
#include <cmath>
#include <string>

#include "base/cp932.h"
#include "base/runtime_error.h"
#include "files/file_preview.h"
#include "model/geometry.h"
#include "files/nc_text.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "state/nc_path.h"

namespace vn {

namespace {

double direction(double x1, double y1, double x2, double y2) {
  return SenKakudoSeppen(x1, y1, x2, y2).SenKakudo;
}

bool is_program_end(const std::string& b) {
  return NcBlockHas(b, "M30") || NcBlockHas(b, "M99") || b == "(#_)%(#_)";
}

using Mode = NcMoveMode;

// The walk state the passes share: block index, current point, end point.
struct Cursor {
  const Slots<std::string>& lines;
  long long p = 0;
  double x = 0, y = 0, x2 = 0, y2 = 0;

  const std::string& at(long long i) const { return lines[i]; }
  const std::string& block() const { return lines[p]; }
  // The end point of an absolute move; an absent word keeps the current coordinate.
  void end_point() {
    const std::string wx = xPoint(block()), wy = yPoint(block());
    x2 = wx.empty() ? x : NcWordValue(wx);
    y2 = wy.empty() ? y : NcWordValue(wy);
  }
  void advance() {
    x = x2;
    y = y2;
  }
  // The blocks after this one up to the end of the section (m121), each handed to
  // step(block, mode) with the modal move in force after it.
  template <class Step>
  void section(Step step) {
    Mode mode = Mode::None;
    for (;;) {
      const std::string& b = at(++p);
      if (NcBlockHas(b, "m121")) return;
      mode = NcBlockMode(b, mode);
      step(b, mode);
    }
  }
  // The origin block: false when the program ends before one.
  bool origin() {
    for (;;) {
      const std::string& b = at(++p);
      if (NcBlockHas(b, "G92")) {
        x = NcWordValue(xPoint(b));
        y = NcWordValue(yPoint(b));
        return true;
      }
      if (b == "(#_)%(#_)") return false;
    }
  }
};

class Extents {
 public:
  explicit Extents(const Slots<std::string>& lines) : c_{lines} {}

  NcPreviewExtents Run() {
    // A failure ends the pass; the extents keep what it found.
    try {
      walk();
    } catch (const RuntimeError&) {
    }
    return e_;
  }

 private:
  Cursor c_;
  NcPreviewExtents e_;

  void widen() {
    if (c_.x > e_.HaniXmax) e_.HaniXmax = c_.x;
    if (c_.x < e_.HaniXmin) e_.HaniXmin = c_.x;
    if (c_.y > e_.HaniYmax) e_.HaniYmax = c_.y;
    if (c_.y < e_.HaniYmin) e_.HaniYmin = c_.y;
  }

  void walk() {
    if (!c_.origin()) return;
    widen();
    for (;;) {
      const std::string& b = c_.at(++c_.p);
      if (is_program_end(b)) return;
      if (NcBlockHas(b, "H")) continue;
      if (NcIsCutCall(b)) {
        NcSetsudanHani();
      } else if (NcBlockHas(b, "G00")) {
        c_.end_point();
        c_.advance();
        widen();
      }
    }
  }

  void NcSetsudanHani() {
    if (NcBlockHas(c_.at(c_.p + 1), "m121")) return;
    c_.section([&](const std::string&, Mode mode) {
      if (mode == Mode::None) return;
      if (mode != Mode::Straight) widen();
      c_.end_point();
      c_.advance();
      widen();
    });
  }
};

class Drawing {
 public:
  Drawing(const PreviewView& v, Surface& sf, const Slots<std::string>& lines, std::int32_t count)
      : v_(v), sf_(sf), c_{lines}, count_(count) {}

  void Run() {
    if (!c_.origin()) return;
    for (;;) {
      const std::string& b = c_.at(++c_.p);
      if (NcBlockHas(b, "G00")) break;
      if (b == "(#_)%(#_)") return;
    }
    rapid();
    for (;;) {
      const std::string& b = c_.at(++c_.p);
      if (is_program_end(b)) return;
      if (NcBlockHas(b, "H")) {
        NcSubHPicPrint();
      } else if (NcIsCutCall(b)) {
        NcSetsudanPicPrint();
      } else if (NcIsMarkingCall(b)) {
        NcKegakiPicPrint();
      } else if (NcBlockHas(b, "G00")) {
        rapid();
      }
    }
  }

 private:
  const PreviewView& v_;
  Surface& sf_;
  Cursor c_;
  std::int32_t count_;
  std::int32_t colour_ = kNcRapidColour;
  int style_ = kDrawStyleSolid;
  double sub_x_ = 0, sub_y_ = 0;

  // The preview stops at the most moves a program is drawn with (what was drawn stays).
  std::uint64_t moves_ = 0;
  void room() {
    if (++moves_ > kNcMostMoves) RaiseError(kErrOverflow);
  }

  void line(double x1, double y1, double x2, double y2) {
    room();
    PicSenPrint(v_, sf_, x1, y1, x2, y2, colour_, style_);
  }

  void rapid() {
    style_ = kDrawStyleDash;
    colour_ = kNcRapidColour;
    c_.end_point();
    line(c_.x, c_.y, c_.x2, c_.y2);
    c_.advance();
  }

  void NcG01PicPrint() {
    c_.end_point();
    line(c_.x, c_.y, c_.x2, c_.y2);
    c_.advance();
  }

  // An arc about the point (px, py) + (I, J) to (ex, ey); counter-clockwise or not. A block that
  // ends where it begins is a full circle, wherever on it it begins.
  void arc(double px, double py, double ex, double ey, bool ccw) {
    const std::string& b = c_.block();
    const double i = NcWordValue(IPoint(b)), j = NcWordValue(JPoint(b));
    const double r = std::sqrt(i * i + j * j);
    const double cx = px + i, cy = py + j;
    room();
    double a0 = 0, a1 = 360;
    if (ex != px || ey != py) {
      const double a_here = direction(cx, cy, px, py), a_end = direction(cx, cy, ex, ey);
      a0 = ccw ? a_here : a_end;
      a1 = ccw ? a_end : a_here;
      if (a1 == 0) a1 = 360;
    }
    PicEnPrint(v_, sf_, cx, cy, r, a0, a1, colour_, style_);
  }

  void absolute_arc(bool ccw) {
    c_.end_point();
    arc(c_.x, c_.y, c_.x2, c_.y2, ccw);
    c_.advance();
  }

  void NcSetsudanPicPrint() {
    style_ = kDrawStyleSolid;
    const std::int32_t section =
        NcBlockHas(c_.at(c_.p + 1), "G42") ? kNcContourColour : kNcLeadColour;
    c_.section([&](const std::string& b, Mode mode) {
      const bool compensation = NcBlockHas(b, "g4");
      if (mode == Mode::Straight) {
        colour_ = compensation ? kNcRapidColour : section;
        NcG01PicPrint();
      } else if (mode != Mode::None) {
        if (!compensation) colour_ = section;
        absolute_arc(mode == Mode::CounterClockwise);
      }
    });
  }

  void NcKegakiPicPrint() {
    style_ = kDrawStyleSolid;
    colour_ = kNcMarkingColour;
    c_.section([&](const std::string&, Mode mode) {
      if (mode == Mode::Straight) NcG01PicPrint();
      else if (mode != Mode::None) absolute_arc(mode == Mode::CounterClockwise);
    });
  }

  void NcSubHPicPrint() {
    sub_x_ = c_.x;
    sub_y_ = c_.y;
    colour_ = kNcLeadColour;
    // A hole is cut: solid, not in the dashes of the rapid that led to it.
    style_ = kDrawStyleSolid;
    const long long sub = NcSubHLabelLine(c_.lines, c_.p, count_);
    if (sub == 0) return;
    const long long main_p = c_.p;
    c_.p = sub;
    for (;;) {
      const std::string& b = c_.at(++c_.p);
      if (NcBlockHas(b, "M99")) break;
      // A G00 word wins over the other move words; a block with none is drawn as a rapid.
      const Mode mode = NcBlockHas(b, "G00") ? Mode::None : NcBlockMode(b, Mode::None);
      if (mode == Mode::None) colour_ = kNcSubRapidColour;
      else colour_ = NcBlockHas(b, "g4") ? kNcRapidColour : kNcLeadColour;
      const double ex = sub_x_ + NcWordValue(xPoint(b)), ey = sub_y_ + NcWordValue(yPoint(b));
      if (mode == Mode::None || mode == Mode::Straight) line(sub_x_, sub_y_, ex, ey);
      else arc(sub_x_, sub_y_, ex, ey, mode == Mode::CounterClockwise);
      sub_x_ = ex;
      sub_y_ = ey;
    }
    c_.p = main_p;
    c_.x = sub_x_;
    c_.y = sub_y_;
  }
};

}  // namespace

NcPreviewExtents NcFilePicHani(const Slots<std::string>& lines, std::int32_t) {
  return Extents(lines).Run();
}

void NcFilePicPrint(const PreviewView& v, PictureBox& box, const Slots<std::string>& lines,
                    std::int32_t count) {
  try {
    Drawing(v, box.surface(), lines, count).Run();
  } catch (const RuntimeError&) {
    // what was drawn up to the failing block stays
  }
}

void NcFilePreview(const Form1& f, PreviewView& v, PictureBox& box, const std::string& text) {
  Slots<std::string> lines;
  lines.Fresh(kNcLineSlots);
  std::string name;
  std::int32_t count = 0;
  try {
    count = NcFileYomikomi(Cp932ToUtf8(text), lines, name);
  } catch (const RuntimeError&) {
    // the lines read before the failure are previewed
  }
  const NcPreviewExtents e = NcFilePicHani(lines, count);
  PicScaleSet(f, v, box, e.HaniXmax, e.HaniYmax, e.HaniXmin, e.HaniYmin);
  NcFilePicPrint(v, box, lines, count);
}

}  // namespace vn
