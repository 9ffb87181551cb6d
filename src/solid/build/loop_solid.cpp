#include "solid/build/loop_solid.h"

#include <cmath>
#include <memory>
#include <string>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "model/primitives.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "model/view.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "solid/build/face_division.h"
#include "solid/build/line_split.h"
#include "solid/build/third_coordinate.h"
#include "solid/solid_display.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "solid/window_scratch.h"

namespace vn {

namespace {

// The outline ends before the slots where a plate keeps its hole outline.
constexpr int kMaxVertices = kInnerOffset;
constexpr int kMaxSectionVertices = 199;
constexpr int kMaxElementNumber = 255;
constexpr int kDefaultArcSteps = 96;
constexpr int kMaxArcSteps = 198;
constexpr double kEndTolerance = 0.0008;

// Which coordinate a region leaves to its solver, and the three forms of its failure message:
// after a line point, after an arc's start (or the close after an arc), after an arc division
// point (or the close after a line).
struct RegionSolver {
  const char* line_msg;
  const char* arc_start_msg;
  const char* arc_step_msg;
};

const RegionSolver& solver_texts(std::uint8_t r) {
  static const RegionSolver front{"z座標が未定です。寸法チェックをして､線種と色を変えてみよ。",
                                  "1z座標が未定です寸法チェックをして､線種と色を変えてみよ。",
                                  "z座標が未定です寸法チェックをして､線種と色を変えてみよ。"};
  static const RegionSolver side{"x座標が未定です。寸法チェックをして､線種と色を変えてみよ。",
                                 "1x座標が未定です寸法チェックをして､線種と色を変えてみよ。",
                                 "x座標が未定です寸法チェックをして､線種と色を変えてみよ。"};
  static const RegionSolver plan{"ｙ座標が未定です。寸法チェックをして､線種と色を変えてみよ。",
                                 "1ｙ座標が未定です。寸法チェックをして､線種と色を変えてみよ。",
                                 "ｙ座標が未定です。寸法チェックをして､線種と色を変えてみよ。"};
  if (r == 3) return front;
  if (r == 4) return side;
  return plan;
}

enum class Msg { Line, ArcStart, ArcStep };

// The walk's failure: its message box and the outcome 0.
struct WalkFailed {
  std::string message;
};

void message_box(Form1& f, const std::string& text) {
  if (f.ui != nullptr) f.ui->MsgBox(text, kMbOkOnly);
}

// One vertex of the walk: the 2D point mapped by the region, the missing coordinate solved with
// the element's colour and line type. The known coordinates go to the solver as the slot holds
// them, and its answer is stored likewise.
void place(Form1& f, std::uint8_t r, int v, double px, double py, std::int32_t colour,
           std::uint8_t line_type, Msg msg) {
  Block3DPoint& p = f.Block3DTable[0].Chouten[v];
  double missing = 0;
  switch (r) {
    case 3:
      p.X = static_cast<float>(-px);
      p.Y = static_cast<float>(-py);
      missing =
          ZZahyouKeisan(f, -static_cast<double>(p.X), -static_cast<double>(p.Y), colour, line_type);
      p.Z = static_cast<float>(missing);
      break;
    case 2:
      p.X = static_cast<float>(-px);
      p.Z = static_cast<float>(py);
      missing = YZahyouKeisan(f, -static_cast<double>(p.X), p.Z, colour, line_type);
      p.Y = static_cast<float>(-missing);
      break;
    default:
      p.Z = static_cast<float>(px);
      p.Y = static_cast<float>(-py);
      missing = XZahyouKeisan(f, -static_cast<double>(p.Y), p.Z, colour, line_type);
      p.X = static_cast<float>(-missing);
      break;
  }
  if (missing != 0) return;
  const RegionSolver& t = solver_texts(r);
  throw WalkFailed{msg == Msg::Line       ? t.line_msg
                   : msg == Msg::ArcStart ? t.arc_start_msg
                                          : t.arc_step_msg};
}

void next_vertex(int& v, const char* message = "頂点の数が300を越えました") {
  ++v;
  if (v > kMaxVertices) throw WalkFailed{message};
}

// The arc division count of the y box: 0 means 96 (the box shows it once an arc is reached),
// more than 198 is cut to 198 at once, a value between 0 and 1 gives 2.
int arc_steps(Form1& f, bool& show_default) {
  const double a = BoxNumber(f.Texty);
  show_default = false;
  if (a == 0) {
    show_default = true;
    return kDefaultArcSteps;
  }
  if (a > kMaxArcSteps) {
    f.Texty->SetText(std::to_string(kMaxArcSteps));
    return kMaxArcSteps;
  }
  if (a > 0 && a < 1) return 2;
  return static_cast<int>(std::floor(a));
}

struct Std {
  std::int32_t colour;
  std::uint8_t line_type;
};

Std line_style(Form1& f, std::int32_t i) { return {f.SenIro[i], f.SenSenshu[i]}; }
Std arc_style(Form1& f, std::int32_t i) { return {f.EnIro[i], f.EnSenshu[i]}; }

// The centre of a section traced from one full circle (vertices 1..n, n repeating 1): the
// circle's own centre for the two coordinates its view shows, and for the third the mean over
// the ring's equally spaced points. The section is flat, so its third coordinate is affine in
// the view's two and the mean over a whole turn is the value at the centre, for any count.
Block3DPoint section_centre(Form1& f, const Block3DRecord& b, int n, std::int32_t circle) {
  double hidden = 0;
  const std::uint8_t r = LoopRyouikiHantei(f);
  for (int v = 1; v < n; ++v) {
    const Block3DPoint& p = b.Chouten[v];
    hidden += r == 3 ? p.Z : r == 2 ? p.Y : p.X;
  }
  if (n > 1) hidden /= n - 1;
  const double cx = f.EnCX[circle], cy = f.EnCY[circle];
  Block3DPoint c;
  switch (r) {
    case 3: c.X = float(-cx), c.Y = float(-cy), c.Z = float(hidden); break;
    case 2: c.X = float(-cx), c.Y = float(hidden), c.Z = float(cy); break;
    default: c.X = float(hidden), c.Y = float(-cy), c.Z = float(cx); break;
  }
  return c;
}

}  // namespace

LoopRittaiKekka& LoopRittaiKekkaOf(Form1& f) { return WindowScratch<LoopRittaiKekka>(f); }

std::uint8_t LoopRyouikiHantei(Form1& f) {
  int x_pos = 0, x_neg = 0, y_pos = 0, y_neg = 0;
  for (std::int32_t i = 0; i < f.LoopKazu; ++i) {
    const LoopElement& e = f.LoopGenzai[i];
    for (double x : {e.HajimeX, e.OwariX}) (x >= 0 ? x_pos : x_neg)++;
    for (double y : {e.HajimeY, e.OwariY}) (y >= 0 ? y_pos : y_neg)++;
  }
  if (x_pos == 0 && y_pos == 0) return 3;
  if (x_pos == 0 && y_neg == 0) return 2;
  if (x_neg == 0 && y_pos == 0) return 4;
  return 0;
}

void LoopRittaiTenSet(Form1& f) {
  LoopRittaiKekka& out = LoopRittaiKekkaOf(f);
  out.ok = -1;
  bool show_default = false;
  const int a = arc_steps(f, show_default);
  int v = 0, e = 0;
  const std::uint8_t r = LoopRyouikiHantei(f);
  if (r == 0) {
    message_box(f, "ループ図形が平面、正面、側面領域以外の場所にある");
    out.ok = 0;
    return;
  }
  // Negative division counts have no meaning: refused before anything is written.
  if (a < 0 || BoxNumber(f.Textr) < 0) {
    message_box(f, "分割数が負です");
    out.ok = 0;
    return;
  }
  int b = static_cast<int>(RoundHalfEven(BoxNumber(f.Textr)));
  if (b == 0) {
    b = 1;
    f.Textr->SetText("1");
  }
  Block3DRecord& blk = f.Block3DTable[0];
  blk.Iro = f.GenzaiIro;
  blk.SenShu = CanvasDrawStyle(f);

  // The element number is a byte: a loop with more numbered elements is refused up front.
  int numbered = 0;
  for (std::int32_t i = 0; i < f.LoopKazu; ++i) {
    const LoopElement& el = f.LoopGenzai[i];
    if (el.Shurui == kLoopArc || (el.Shurui == kLoopLine && b >= 2)) ++numbered;
  }
  try {
    if (numbered > kMaxElementNumber) throw WalkFailed{"ループの要素が255を越えました"};
    for (std::int32_t i = 0; i < f.LoopKazu; ++i) {
      const LoopElement& el = f.LoopGenzai[i];
      if (el.Shurui == kLoopLine) {
        const Std st = line_style(f, el.Bangou);
        next_vertex(v);
        std::uint8_t tag = 0;
        if (b >= 2) tag = static_cast<std::uint8_t>(++e);
        blk.Chouten[v].Tag = tag;
        place(f, r, v, el.HajimeX, el.HajimeY, st.colour, st.line_type, Msg::Line);
        for (int k = 1; k <= b - 1; ++k) {
          next_vertex(v);
          const double px = el.HajimeX + k * (el.OwariX - el.HajimeX) / b;
          const double py = el.HajimeY + k * (el.OwariY - el.HajimeY) / b;
          blk.Chouten[v].Tag = static_cast<std::uint8_t>(e);
          place(f, r, v, px, py, st.colour, st.line_type, Msg::Line);
        }
      } else if (el.Shurui == kLoopArc) {
        const std::int32_t c = el.Bangou;
        const Std st = arc_style(f, c);
        if (show_default) f.Texty->SetText(std::to_string(kDefaultArcSteps));
        double s = f.EnKaishiKaku[c], t = f.EnShuuryouKaku[c];
        if (s > t) t += 360;
        const double step = (t - s) / a;
        next_vertex(v);
        ++e;
        blk.Chouten[v].Tag = static_cast<std::uint8_t>(e);
        place(f, r, v, el.HajimeX, el.HajimeY, st.colour, st.line_type, Msg::ArcStart);
        const bool forward = std::fabs(f.EnEX[c] - el.OwariX) < kEndTolerance &&
                             std::fabs(f.EnEY[c] - el.OwariY) < kEndTolerance;
        for (int k = 1; k <= a - 1; ++k) {
          next_vertex(v);
          const double th = RadiansDividedFirst(forward ? s + k * step : t - k * step);
          blk.Chouten[v].Tag = static_cast<std::uint8_t>(e);
          place(f, r, v, f.EnCX[c] + f.EnR[c] * std::cos(th), f.EnCY[c] + f.EnR[c] * std::sin(th),
                st.colour, st.line_type, Msg::ArcStep);
        }
      }
    }
    if (f.LoopKazu > 0) {
      const LoopElement& last = f.LoopGenzai[f.LoopKazu - 1];
      if (last.Shurui == kLoopLine || last.Shurui == kLoopArc) {
        next_vertex(v, "角の数が300を越えました");
        const bool arc = last.Shurui == kLoopArc;
        const Std st = arc ? arc_style(f, last.Bangou) : line_style(f, last.Bangou);
        if (arc) blk.Chouten[v].Tag = static_cast<std::uint8_t>(e);
        place(f, r, v, last.OwariX, last.OwariY, st.colour, st.line_type,
              arc ? Msg::ArcStart : Msg::ArcStep);
      }
    }
    out.count = static_cast<std::int16_t>(v);
    if (BoxNumber(f.Textx) == 2 && v > kMaxSectionVertices) {
      f.lblStatus->SetCaption("頂点" + std::to_string(v));
      throw WalkFailed{"頂点の数が200を越えました"};
    }
  } catch (const WalkFailed& w) {
    out.count = static_cast<std::int16_t>(v);
    message_box(f, w.message);
    out.ok = 0;
    return;
  }
  f.lblStatus->SetCaption("頂点" + std::to_string(v));
}

void LoopZukeiWhite(Form1& f) {
  for (std::int32_t i = 0; i < f.LoopKazu; ++i) {
    const LoopElement& el = f.LoopGenzai[i];
    const Std st = el.Shurui == kLoopArc ? arc_style(f, el.Bangou) : line_style(f, el.Bangou);
    for (std::int32_t k = 1; k <= f.SenSaigo; ++k) {
      if (f.SenJoutai[k] != kJoutaiPlain || f.SenIro[k] != st.colour ||
          f.SenSenshu[k] != st.line_type)
        continue;
      if (f.SenX1[k] > 0 && f.SenY1[k] > 0 && f.SenX2[k] > 0 && f.SenY2[k] > 0) continue;
      SenPrint(f, k, f.HaikeiIroL);
      f.SenJoutai[k] = kJoutaiNew;
      f.SenWhiteFlag[k] = WhiteFlag::Blanked;
      f.Sen3Flag = MarkDisplay::Blanked;
    }
    for (std::int32_t k = 1; k <= f.EnSaigo; ++k) {
      if (f.EnJoutai[k] != kJoutaiPlain || f.EnIro[k] != st.colour || f.EnSenshu[k] != st.line_type)
        continue;
      if (f.EnCX[k] > 0 && f.EnCY[k] > 0) continue;
      double cx = f.EnCX[k], cy = f.EnCY[k], rr = f.EnR[k];
      double s = f.EnKaishiKaku[k], t = f.EnShuuryouKaku[k];
      f.PenIro = f.HaikeiIroL;
      EnkoPrint(f, cx, cy, rr, f.HaikeiIroL, s, t, 0);
      f.EnJoutai[k] = kJoutaiNew;
      f.EnWhiteFlag[k] = WhiteFlag::Blanked;
      f.En3Flag = MarkDisplay::Blanked;
    }
  }
}

void LoopRittaiSakusei(Form1& f) {
  const int kata = static_cast<int>(f.Kataban3D);
  if (f.LoopTojiFlag == LoopTojiFlag::OpenTaken && kata == Kataban3D::Plate) {
    f.lblStatus->SetCaption("ループで無い");
    return;
  }
  LoopRittaiTenSet(f);
  const LoopRittaiKekka k = LoopRittaiKekkaOf(f);
  if (k.ok == 0) return;
  const int n = k.count;
  Block3DRecord& b = f.Block3DTable[0];
  b.ChoutenKazu = static_cast<std::int16_t>(n);
  b.Joutai = Block3DJoutai::Shown;
  b.AnaFlag = BlockFlag::No;
  if (kata == Kataban3D::Plate) {
    b.Kata = BlockKata::Plate;
    b.Hankei = 0;
  } else if (kata == Kataban3D::PipeSection) {
    b.Kata = BlockKata::Polyline;
    const LoopElement& first = f.LoopGenzai[0];
    const bool full = first.Shurui == kLoopArc && is_full_circle_entry(f, first.Bangou);
    if (full) {
      b.ChuusinFlag = BlockFlag::Yes;
      b.Chouten[kAxisFirstSlot] = section_centre(f, b, n, first.Bangou);
    } else {
      b.ChuusinFlag = BlockFlag::No;
    }
  } else if (kata == Kataban3D::Line) {
    // The chain lives on as its line solids; block 0 held only their points and would else be
    // committed as a solid of no type beside them.
    if (!Block0SenBunkai(f, n)) {
      b.Joutai = Block3DJoutai::Free;
      return;
    }
    b.Joutai = Block3DJoutai::Free;
  }
  b.TojiFlag = f.LoopTojiFlag == LoopTojiFlag::Closed ? BlockFlag::Yes : BlockFlag::No;
  if (kata == Kataban3D::Plate) {
    f.Text1->SetText("計算中");
    if (n < kFaceDivisionMaxVertices) {
      const BusyCursor hourglass(f.ui);
      MenBunkatu(f, 0);
      f.Text1->SetText("");
    }
  }
  LoopZukeiWhite(f);
  if (kata != Kataban3D::Line) BLOCK0DRAW(f, 0);
}

}  // namespace vn
