// The line commands: segments (with their tangent forms), the construction lines and points;
// the other figure kinds are in circles.cpp and figures.cpp.
#include <cmath>
#include <string>

#include "state/form1.h"
#include "select/value_rows.h"
#include "interaction/box_arming.h"
#include "interaction/command_reset.h"
#include "state/pen_set.h"
#include "interaction/value_boxes.h"
#include "base/numeric.h"
#include "geometry/commands/lines.h"
#include "geometry/commands/circles.h"
#include "geometry/commands/figures.h"
#include "geometry/segment_band.h"
#include "select/snap.h"
#include "geometry/construction_lines.h"
#include "geometry/tangents.h"
#include "edit/figure_builders.h"
#include "interaction/value_focus.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "state/constants.h"

namespace vn {

using namespace value_keys;

namespace {

// The segment from (x, y) tangent to the circle the segment started on; both pick lists empty.
void segment_tangent_from(Form1& f, double x, double y) {
  f.PenX1 = x;
  f.PenY1 = y;
  TenEnSessen(f);
  SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  SenbunStock(f);
  EnhozonClear(f);
  SenhozonClear(f);
}

// The start of a segment at (x, y): no marker, the band begins when the button is released.
void segment_start(Form1& f, double x, double y) {
  f.KrickJoutai = KrickJoutai::PointHeld;
  f.BatuTenSaigoX = x;
  f.BatuTenSaigoY = y;
  value_keys::show(f.Textx, x);
  value_keys::show(f.Texty, y);
  Textx2Set(f);
  prompt(f, "次の点か円を選択せよ.又長さを打て。");
  f.WakuKaishiX = x;
  f.WakuKaishiY = y;
  f.GomuMode = GomuMode::Started;
}

// The end of a point-to-point segment at (ex, ey); (x, y) is the press that ends the band.
void segment_to_point(Form1& f, double x, double y, double ex, double ey) {
  const double sx = f.BatuTenSaigoX;
  const double sy = f.BatuTenSaigoY;
  BatuTenClear(f);
  GomuSenOwari(f, x, y);
  set_pen_line(f, sx, sy, ex, ey);
  SenbunKettei(f);
}

void segment_press(Form1& f, const MouseDownPress& p) {
  const double x = p.X;
  const double y = p.Y;
  if (p.Button == kMiddleButton) {
    if (f.KrickJoutai == KrickJoutai::Waiting && f.Enhozon[0] == 0) {
      segment_start(f, x, y);
    } else if (f.KrickJoutai == KrickJoutai::PointHeld) {
      segment_to_point(f, x, y, x, y);
    } else if (f.Enhozon[0] > 0) {
      // From the circle's tangent band: the end is the tangent point the band last computed.
      f.WakuKaishiX = x;
      f.WakuKaishiY = y;
      GomuSenOwari(f, f.PenX2, f.PenY2);
      f.PenX1 = x;
      f.PenY1 = y;
      SenbunKettei(f);
    }
    return;
  }
  if (p.Button != kLeftButton) return;

  KrickTenKensaku(f, x, y);
  if (f.TenKensakuSu != 0) {
    const double sx = f.TenKensakuX[0];
    const double sy = f.TenKensakuY[0];
    if (f.KrickJoutai == KrickJoutai::Waiting && f.Enhozon[0] == 0) {
      segment_start(f, sx, sy);
    } else if (f.KrickJoutai == KrickJoutai::PointHeld) {
      segment_to_point(f, x, y, sx, sy);
    } else if (f.Enhozon[0] > 0) {
      f.WakuKaishiX = f.BatuTenX[kBandEndSlot];
      f.WakuKaishiY = f.BatuTenY[kBandEndSlot];
      GomuSenOwari(f, f.KaitenChuusinX, f.KaitenChuusinY);
      segment_tangent_from(f, sx, sy);
    }
    return;
  }

  if (f.EnKouhoKazu != 1) return;
  if (f.KrickJoutai == KrickJoutai::PointHeld && f.Enhozon[0] > 0) {
    f.PenX1 = f.BatuTenSaigoX;
    f.PenY1 = f.BatuTenSaigoY;
    TenEnSessen(f);
    GomuSenOwari(f, x, y);
    SenbunKettei(f);
  } else if (f.Enhozon[1] == 0) {
    f.WakuKaishiX = x;
    f.WakuKaishiY = y;
    f.GomuMode = GomuMode::Shown;
    f.KaitenChuusinX = static_cast<float>(x);
    f.KaitenChuusinY = y;
    SessenGomuSen(f, f.KaitenChuusinX, f.KaitenChuusinY);
    const std::int32_t c = f.EnKouho[0];
    EnPrint(f, c, f.EnIro[c]);
    prompt(f, "次の点か円を選択せよ");
  } else if (f.Enhozon[0] > 0) {
    f.WakuKaishiX = f.BatuTenX[kBandEndSlot];
    f.WakuKaishiY = f.BatuTenY[kBandEndSlot];
    GomuSenOwari(f, f.KaitenChuusinX, f.KaitenChuusinY);
    EnEnSessen(f);
    SenbunKettei(f);
  }
}

// The value of a box for the right button: an empty box is first set to "0".
double typed_or_zero(TextBox* box) {
  if (box->Text().empty()) box->SetText("0");
  return LeadingNumber(box->Text());
}

// A horizontal or vertical construction line through the middle-clicked point, the snapped
// point of a left click or the value typed in its box (y for horizontal, x for vertical).
void axis_line_press(Form1& f, const MouseDownPress& p, bool horizontal) {
  double v = 0;
  if (p.Button == kMiddleButton) {
    v = horizontal ? p.Y : p.X;
  } else if (p.Button == kLeftButton) {
    KrickTenKensaku(f, p.X, p.Y);
    if (f.TenKensakuSu == 0) return;
    v = horizontal ? f.TenKensakuY[0] : f.TenKensakuX[0];
  } else if (p.Button == kRightButton) {
    v = typed_or_zero(horizontal ? f.Texty : f.Textx);
  } else {
    return;
  }
  if (horizontal) {
    stock_line(f, -1000000, v, 1000000, v, true);
    TextySet(f);
  } else {
    stock_line(f, v, 1000000, v, -1000000, true);
    TextxSet(f);
  }
}

constexpr const char* kAskAngle = "角度をキーボードで打ち込むか、基準線を選択せよ ";
constexpr const char* kAskAngleFull = "角度をキーボードで打ち込むか、基準線を選択せよ。 ";
constexpr const char* kAskRelative = "基準線からの角度をキーボードで打ち込め。";

// The line under the click becomes the angle line's reference. It is kept in its own
// variable: the pick index is rewritten by every later snap and pick, which would turn the
// angle or aim it at another line.
bool take_reference(Form1& f) {
  if (f.SenKouhoKazu != 1) return false;
  f.KijunSenFlag = KijunSenFlag::Picked;
  f.KakudoKijunSen = f.SenKouho[0];
  f.SentakNo = f.KakudoKijunSen;
  SenSentakIroPrint(f, f.KakudoKijunSen);
  prompt(f, kAskRelative);
  return true;
}

void angle_line_press(Form1& f, const MouseDownPress& p) {
  const double x = p.X;
  const double y = p.Y;
  if (p.Button == kMiddleButton) {
    BatuTenClear(f);
    BatuTenStock(f, x, y);
    value_keys::show(f.Textx, x);
    value_keys::show(f.Texty, y);
    TextkSet(f);
    prompt(f, kAskAngle);
    return;
  }
  if (p.Button == kLeftButton) {
    if (f.BatuTenFlag[0] == BatuTenFlag::InUse) {
      SenSentak(f, x, y);
      if (f.SenKouhoKazu == 1) {
        value_keys::show(f.Textx, x);
        value_keys::show(f.Texty, y);
        TextkSet(f);
        take_reference(f);
        return;
      }
      KrickTenKensaku(f, x, y);
      if (f.TenKensakuSu == 0) return;
      const double sx = f.TenKensakuX[0], sy = f.TenKensakuY[0];
      BatuTenClear(f);
      TextkSet(f);
      BatuTenStock(f, sx, sy);
      return;
    }
    if (f.EnKouhoKazu == 1) {
      f.EnKouhoKazu = 0;
      SenSentak(f, x, y);
      TextkSet(f);
      if (!take_reference(f)) prompt(f, kAskAngle);
      f.EnKouhoKazu = 1;
      return;
    }
    KrickTenKensaku(f, x, y);
    if (f.TenKensakuSu != 0) {
      const double sx = f.TenKensakuX[0], sy = f.TenKensakuY[0];
      value_keys::show(f.Textx, sx);
      value_keys::show(f.Texty, sy);
      TextkSet(f);
      BatuTenStock(f, sx, sy);
      prompt(f, kAskAngleFull);
      f.EnKouhoKazu = 0;
      EnhozonClear(f);
    } else if (f.EnKouhoKazu == 1) {
      prompt(f, kAskAngleFull);
    }
    return;
  }
  if (p.Button != kRightButton) return;
  f.MugenSenFlag = MugenSenFlag::Construction;
  TextkSet(f);
  double a = BoxNumber(f.textk);
  if (f.BatuTenFlag[0] == BatuTenFlag::InUse) {
    const std::int32_t ref = f.KakudoKijunSen;
    if (f.KijunSenFlag == KijunSenFlag::Picked && ref > 0 && ref <= f.SenSaigo)
      a = RelativeAngle(a, f.SenKakudoArr[ref]);
    KakudoSenStock(f, a);
  } else if (f.EnKouhoKazu == 1) {
    // The line of this angle touching the circle on the side where it was picked.
    const std::int32_t c = f.EnKouho[0];
    f.TaishouEn = c;
    const double r = Radians(a + 90);
    const double qx = f.EnhozonKazu > 0 ? f.EnhozonX[0] : f.MouseDownX;
    const double qy = f.EnhozonKazu > 0 ? f.EnhozonY[0] : f.MouseDownY;
    const double x1 = f.EnCX[c] + f.EnR[c] * std::cos(r), y1 = f.EnCY[c] + f.EnR[c] * std::sin(r);
    const double x2 = f.EnCX[c] - f.EnR[c] * std::cos(r), y2 = f.EnCY[c] - f.EnR[c] * std::sin(r);
    const bool first = std::hypot(x1 - qx, y1 - qy) <= std::hypot(x2 - qx, y2 - qy);
    f.BatuTenSaigoX = first ? x1 : x2;
    f.BatuTenSaigoY = first ? y1 : y2;
    KakudoSenStock(f, a);
  }
}

// The construction line through two points, then both pick lists emptied.
void line_through(Form1& f, double x1, double y1, double x2, double y2) {
  SenKakudoSeppen(f, x1, y1, x2, y2);
  f.PenX2 = x2;
  f.PenY2 = y2;
  MugenSenStock(f);
  EnhozonClear(f);
  SenhozonClear(f);
}

// From (PenX1, PenY1) tangent to the first picked circle, when that circle is still picked.
void line_to_circle(Form1& f) {
  TenEnSessen(f);
  if (f.Enhozon[0] == 0) return;
  line_through(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  prompt(f, "円と点を結ぶ直線を描いた");
}

// A point of the straight line, clicked with the middle button or snapped by the left: with a
// marked start the line through both, with no circle picked the start marked, beside a picked
// circle the line from the point tangent to it.
void straight_line_point(Form1& f, bool marked, bool middle, double x, double y) {
  if (marked) {
    const double px = f.BatuTenSaigoX, py = f.BatuTenSaigoY;
    BatuTenClear(f);
    if (middle) f.MugenSenFlag = MugenSenFlag::Construction;
    line_through(f, px, py, x, y);
    prompt(f, "直線を描いた");
  } else if (f.Enhozon[0] == 0) {
    BatuTenStock(f, x, y);
    TextxSet(f);
    prompt(f, middle ? "次の点を打て" : "次の点又は円を選べ");
  } else {
    f.PenX1 = x;
    f.PenY1 = y;
    line_to_circle(f);
  }
}

void straight_line_press(Form1& f, const MouseDownPress& p) {
  const bool marked = f.BatuTenFlag[0] != BatuTenFlag::Free;
  if (p.Button == kMiddleButton) {
    straight_line_point(f, marked, true, p.X, p.Y);
    return;
  }
  if (p.Button != kLeftButton) return;
  KrickTenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu != 0) {
    straight_line_point(f, marked, false, f.TenKensakuX[0], f.TenKensakuY[0]);
    return;
  }
  if (f.EnKouhoKazu != 1) return;
  EnSentakIroPrint(f, f.EnKouho[0]);
  prompt(f, "円を選択した、次の点か円を選択せよ。");
  if (f.BatuTenFlag[0] == BatuTenFlag::InUse) {
    f.PenX1 = f.BatuTenSaigoX;
    f.PenY1 = f.BatuTenSaigoY;
    TenEnSessen(f);
    if (f.Enhozon[0] == 0) return;
    // The marker stays: the line is stored without clearing it.
    SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
    Joutai3Kakutei(f);
    KakudoSenStock(f, f.SenKakudo);
    EnhozonClear(f);
    SenhozonClear(f);
    prompt(f, "円と点を結ぶ直線を描いた");
  } else if (f.Enhozon[1] != 0) {
    EnEnSessen(f);
    if (f.Enhozon[0] == 0) return;
    line_through(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
    prompt(f, "円と円を結ぶ直線を描いた");
  }
}

// The parallel through P to the picked reference line.
void parallel_through_point(Form1& f) {
  KakudoSenStock(f, f.SenKakudoArr[f.Senhozon[0]]);
  TextxSet(f);
}

void parallel_press(Form1& f, const MouseDownPress& p) {
  const std::int32_t ref = f.Senhozon[0];
  if (p.Button == kMiddleButton) {
    if (ref == 0) return;
    f.BatuTenSaigoX = p.X;
    f.BatuTenSaigoY = p.Y;
    parallel_through_point(f);
    return;
  }
  if (p.Button != kLeftButton) return;
  if (ref == 0) {
    SenSentak(f, p.X, p.Y);
    TextxSet(f);
    return;
  }
  KrickTenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu != 0) {
    f.Senhozon[0] = ref;
    f.BatuTenSaigoX = f.TenKensakuX[0];
    f.BatuTenSaigoY = f.TenKensakuY[0];
    parallel_through_point(f);
    return;
  }
  f.SenKouhoKazu = 0;
  EnSentak(f, p.X, p.Y);
  if (f.Enhozon[0] == 0 || f.KrickShurui == KrickShurui::MidPoint || f.EnKouhoKazu < 1) return;
  f.Senhozon[0] = ref;
  // The parallel touching the circle on the side where it was picked.
  const std::int32_t c = f.EnKouho[0];
  const double a = f.SenKakudoArr[ref];
  const double r = Radians(a + 90);
  const double x1 = f.EnCX[c] + f.EnR[c] * std::cos(r), y1 = f.EnCY[c] + f.EnR[c] * std::sin(r);
  const double x2 = f.EnCX[c] - f.EnR[c] * std::cos(r), y2 = f.EnCY[c] - f.EnR[c] * std::sin(r);
  const bool first = std::hypot(x1 - p.X, y1 - p.Y) <= std::hypot(x2 - p.X, y2 - p.Y);
  f.BatuTenSaigoX = first ? x1 : x2;
  f.BatuTenSaigoY = first ? y1 : y2;
  KakudoSenStock(f, a);
  f.GenzaiEn = c;
  EnhozonClear(f);
}

void perpendicular_through_point(Form1& f, double a) {
  double b = a + 90;
  if (b >= 360) b -= 360;
  KakudoSenStock(f, b);
  TextxSet(f);
}

void perpendicular_press(Form1& f, const MouseDownPress& p) {
  const std::int32_t ref = f.Senhozon2[0];
  if (ref != 0) {
    if (p.Button == kMiddleButton) {
      f.BatuTenSaigoX = p.X;
      f.BatuTenSaigoY = p.Y;
      perpendicular_through_point(f, f.SenKakudoArr[ref]);
    } else if (p.Button == kLeftButton) {
      KrickTenKensaku(f, p.X, p.Y);
      if (f.TenKensakuSu == 0) return;
      f.BatuTenSaigoX = f.TenKensakuX[0];
      f.BatuTenSaigoY = f.TenKensakuY[0];
      perpendicular_through_point(f, f.SenKakudoArr[ref]);
    }
    return;
  }
  if (p.Button != kLeftButton) return;
  Senhozon2Reset(f);
  SenhozonClear(f);
  EnhozonClear(f);
  SenSentak(f, p.X, p.Y);
  Senhozon2Stock(f, p.X, p.Y);
  EnSentak(f, p.X, p.Y);
  if (f.EnKouhoKazu != 1) return;
  EnhozonClear(f);
  TantenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu != 1) return;
  const std::int32_t c = f.EnKouho[0];
  f.TaishouEn = c;
  set_pen_line(f, f.TenKensakuX[0], f.TenKensakuY[0], f.EnCX[c], f.EnCY[c]);
  SenStock(f);
  EnhozonClear(f);
}

void point_press(Form1& f, const MouseDownPress& p) {
  double x = 0, y = 0;
  if (p.Button == kMiddleButton) {
    x = p.X;
    y = p.Y;
  } else if (p.Button == kLeftButton) {
    KrickTenKensaku(f, p.X, p.Y);
    if (f.TenKensakuSu <= 0) return;
    x = f.TenKensakuX[0];
    y = f.TenKensakuY[0];
  } else if (p.Button == kRightButton) {
    if (f.Textx->Text().empty() || f.Texty->Text().empty()) return;
    x = BoxNumber(f.Textx);
    y = BoxNumber(f.Texty);
  } else {
    return;
  }
  f.PenCX = x;
  f.PenCY = y;
  Joutai3Kakutei(f);
  TenStock(f);
  TextxSet(f);
}

}  // namespace

StepFlow figure_block(Form1& f, MouseDownPress& p) {
  switch (f.ZukeiShurui) {
    case ZukeiShurui::Horizontal: axis_line_press(f, p, true); break;
    case ZukeiShurui::Vertical: axis_line_press(f, p, false); break;
    case ZukeiShurui::AngleLine: angle_line_press(f, p); break;
    case ZukeiShurui::Line: straight_line_press(f, p); break;
    case ZukeiShurui::Circle: circle_kind_press(f, p); break;
    case ZukeiShurui::Segment: segment_press(f, p); break;
    case ZukeiShurui::Arc: circle_kind_press(f, p); break;
    case ZukeiShurui::Point: point_press(f, p); break;
    case ZukeiShurui::Parallel: parallel_press(f, p); break;
    case ZukeiShurui::Perpendicular: perpendicular_press(f, p); break;
    default: figure_kind_press(f, p); break;
  }
  return StepFlow::kGoOn;
}

// ---- Arming

namespace {

constexpr const char* kPickPoint =
    "左マウスで点を選ぶか、座標値をテキストに打て。任意の点は中央マウスクリックせよ。";

}  // namespace

void OptH_GotFocus(Form1& f) {
  ArmBoxes(f, {{&Form1::Texty, &Form1::lbly, "y座標"}}, 0.32, kPickPoint, TextySet);
  f.ZukeiShurui = ZukeiShurui::Horizontal;
}

void OptV_GotFocus(Form1& f) {
  ArmBoxes(f, {{&Form1::Textx, &Form1::lblx, "x座標"}}, 0.32,
           "左マウスで点を選ぶか、座標値をテキストで打て。任意の点は中央マウスクリックせよ。",
           TextxSet);
  f.ZukeiShurui = ZukeiShurui::Vertical;
}

void OptK_GotFocus(Form1& f) {
  ArmBoxes(
      f,
      {{&Form1::Textx, &Form1::lblx, "x座標"},
       {&Form1::Texty, &Form1::lbly, "y座標"},
       {&Form1::textk, &Form1::lblk, "角度"},
       {&Form1::Textx2, &Form1::Lblx2, "長さ", "500"}},
      0.22,
      "左、中マウスで点をクリックするか、座標値をキーボードで打て。作図前にF5を押すと終点が始点"
      "になる。 ",
      TextxSet);
  f.ZukeiShurui = ZukeiShurui::AngleLine;
  f.KakudoSenKijunFlag = KakudoSenKijunFlag::None;
  f.KijunSenFlag =
      KijunSenFlag::None;  // a new angle line measures from the horizontal until a line is picked
}

namespace {

// The line and the segment: the start point and the second point, or the distances to it.
void two_point_arm(Form1& f, const char* x2_caption, const char* y2_caption) {
  ArmBoxes(f,
           {{&Form1::Textx, &Form1::lblx, "x座標"},
            {&Form1::Texty, &Form1::lbly, "y座標"},
            {&Form1::Textx2, &Form1::Lblx2, x2_caption},
            {&Form1::Texty2, &Form1::Lbly2, y2_caption}},
           0.22, "左、中マウスで点をクリックするか、座標値をキーボードで打て。", TextxSet);
}

}  // namespace

void Optsen_GotFocus(Form1& f) {
  two_point_arm(f, "x2座標", "y2座標");
  f.ZukeiShurui = ZukeiShurui::Line;
}

void Optsenbun_GotFocus(Form1& f) {
  two_point_arm(f, "x距離", "y距離");
  f.ZukeiShurui = ZukeiShurui::Segment;
}

void Optten_GotFocus(Form1& f) {
  ArmBoxes(f, {{&Form1::Textx, &Form1::lblx, "x座標"}, {&Form1::Texty, &Form1::lbly, "y座標"}},
           0.32, kPickPoint, TextxSet);
  f.ZukeiShurui = ZukeiShurui::Point;
}

void Optheikou_GotFocus(Form1& f) {
  ArmBoxes(f, {{&Form1::Textx, &Form1::lblx, "x座標"}, {&Form1::Texty, &Form1::lbly, "y座標"}},
           0.22, "平行線を選んだ後、マウスで点か円を選べ", TextxSet);
  f.ZukeiShurui = ZukeiShurui::Parallel;
}

void Optsuisen_GotFocus(Form1& f) {
  ArmBoxes(f, {{&Form1::Textx, &Form1::lblx, "x座標"}, {&Form1::Texty, &Form1::lbly, "y座標"}},
           0.22, "垂直線を選んだ後、マウスで点か円を選べ", TextxSet);
  f.ZukeiShurui = ZukeiShurui::Perpendicular;
}

// ---- Value rows

// The segment command: the typed point ends the pending segment or starts a new one.
bool segment_y_row(Form1& f) {
  const double x = typed_x(f), y = typed_y(f);
  if (f.KrickJoutai == KrickJoutai::PointHeld) {
    // A band the canvas left from a clicked start goes first, as a click would take it off.
    GomuSenOwari(f, f.PenX2, f.PenY2);
    set_pen_line(f, f.BatuTenSaigoX, f.BatuTenSaigoY, x, y);
    SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
    SenbunStock(f);
    TextxSet(f);
    return true;
  }
  if (f.Enhozon[0] == 0) {
    mark_typed_point(f);
    Textx2Set(f);
    return false;
  }
  // From the typed point tangent to the circle the segment started on.
  if (f.GomuMode == GomuMode::Shown) {
    f.WakuKaishiX = f.BatuTenX[kBandEndSlot];
    f.WakuKaishiY = f.BatuTenY[kBandEndSlot];
    GomuSenOwari(f, f.KaitenChuusinX, f.KaitenChuusinY);
  }
  segment_tangent_from(f, x, y);
  TextxSet(f);
  return false;
}

// The line command (直線) with a typed point.
bool straight_line_y_row(Form1& f) {
  const double x = typed_x(f), y = typed_y(f);
  if (f.KrickJoutai == KrickJoutai::PointHeld) {
    set_pen_line(f, f.BatuTenSaigoX, f.BatuTenSaigoY, x, y);
    SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
    MugenSenStock(f);
    TextxSet(f);
    return true;
  }
  if (f.Enhozon[0] != 0) {
    f.PenX1 = x;
    f.PenY1 = y;
    TenEnSessen(f);
    // A point on or inside the circle has no tangent: nothing is stored.
    if (f.Enhozon[0] != 0) {
      SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
      MugenSenStock(f);
    }
    EnhozonClear(f);
    SenhozonClear(f);
    TextxSet(f);
    return false;
  }
  set_base_point(f, x, y);
  mark_typed_point(f);
  Textx2Set(f);
  return false;
}

// The angle line: the typed direction of the line of typed length, from the reference line
// when one was picked.
void angle_line_direction(Form1& f, double v) {
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  if (f.KrickJoutai == KrickJoutai::PointHeld) {
    const std::int32_t ref = f.KakudoKijunSen;
    if (f.KijunSenFlag == KijunSenFlag::Picked && ref > 0 && ref <= f.SenSaigo) {
      // Measured from the foot of the base point towards the foot of the line's pick point.
      SuisenAshi(f, ref, f.BatuTenSaigoX, f.BatuTenSaigoY);
      const double x1 = f.SuisenAshiX, y1 = f.SuisenAshiY;
      SuisenAshi(f, ref, f.SenhozonX[0], f.SenhozonY[0]);
      set_pen_line(f, x1, y1, f.SuisenAshiX, f.SuisenAshiY);
      SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
      v = f.SenKakudo + v;
      f.SuusikiKekka = v;
    }
    f.NagasaSenKakudo = v;
    Textx2Set(f);
    prompt(f, "長さを打て");
  } else if (f.EnKouhoKazu != 0) {
    if (f.KijunSenFlag == KijunSenFlag::Picked && f.SenKouho[0] > 0) {
      v = less_whole_turns(f.SenKakudoArr[f.SenKouho[0]] + v, 180);
      f.SuusikiKekka = v;
    }
    f.NagasaSenKakudo = v;
    f.EnKouhoBangou = f.EnKouho[0];
    Textx2Set(f);
  }
}

// ---- Esc and release

// Esc in a chained angle line: it starts again at the point shown in the third-point boxes.
void angle_line_esc(Form1& f) {
  BatuTenClear(f);
  BatuTenStock(f, number(f.Textx3), number(f.Texty3));
  f.Textx->SetText(f.Textx3->Text());
  f.Texty->SetText(f.Texty3->Text());
  TextkSet(f);
}

// The release of the press that started a segment shows its band from the start point.
void segment_release(Form1& f) {
  f.GomuMode = GomuMode::Shown;
  f.PenX2 = f.WakuKaishiX;
  f.PenY2 = f.WakuKaishiY;
}

}  // namespace vn
