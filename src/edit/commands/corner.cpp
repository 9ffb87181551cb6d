#include "edit/commands/corner.h"

#include <cmath>
#include <string>

#include "base/assert.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "kernel/measure.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/ui.h"
#include "edit/corner_pieces.h"
#include "edit/corners.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picked_loop.h"
#include "select/picks.h"
#include "select/snap.h"
#include "select/value_rows.h"

namespace vn {

// ---- Arming

namespace {

struct CornerArming {
  std::int16_t kind;
  Arming arming;
};

constexpr ArmedBox kRadiusBox{&Form1::Textr, &Form1::lblr, "半径"};
constexpr ArmedBox kLengthBoxes[] = {{&Form1::Textx, &Form1::lblx, "x長さ"},
                                     {&Form1::Texty, &Form1::lbly, "y長さ"}};

// What each corner kind shows when its button is armed.
constexpr CornerArming kCornerArmings[] = {
    {KadoShurui::Corner, {{}, 0.22, "線又は円を選択"}},
    {KadoShurui::Round,
     {{kRadiusBox},
      0.32,
      "テキストｒに半径打ち込んで線や円を選択せよ。ループ図形を選択するには[Ctrl]"
      "キーを押したまま,線をマウス左クリックせよ。",
      TextrSet}},
    {KadoShurui::Chamfer,
     {{kLengthBoxes[0], kLengthBoxes[1]},
      0.32,
      "テキストに面取り長さｘとｙを打ち込んで、線又は円を選択せよ。\r\n"
      "　初めにクリックした線（円）がｘの角長さとなる。",
      TextxSet}},
    {KadoShurui::Notch,
     {{kLengthBoxes[0], kLengthBoxes[1]},
      0.32,
      "テキストｘ、ｙに数字を打ち込んで,交差する線を選べ。最初にクリックした線がｘ座標値である",
      TextxSet}},
    {KadoShurui::LapCorner,
     {{{&Form1::Textr, &Form1::lblr}},
      0.32,
      "テキストｒに半径打ち込んで線や円を選択せよ。　－の値は反対の円弧。",
      TextrSet}},
};

void arm_corner(Form1& f, std::int16_t kind) {
  ShowArming(f, ArmKind(f, f.KadoShurui, kCornerArmings, kind).arming);
}

}  // namespace

void OptKad_GotFocus(Form1& f) { arm_corner(f, KadoShurui::Corner); }
void Optmaru_GotFocus(Form1& f) { arm_corner(f, KadoShurui::Round); }
void Optmentori_GotFocus(Form1& f) { arm_corner(f, KadoShurui::Chamfer); }
void Optkakugiri_GotFocus(Form1& f) { arm_corner(f, KadoShurui::Notch); }
void Optshikarap_GotFocus(Form1& f) { arm_corner(f, KadoShurui::LapCorner); }

void MizoShijiHyouji(Form1& f) {
  HyoujiXYR(f);
  f.lblx->SetCaption("距離");
  f.lbly->SetCaption("　幅");
  f.lblr->SetCaption("深さ");
  Text1Haba30(f);
  value_keys::prompt(
      f,
      "角溝を付けたい線を左マウスでクリックして、溝が付く方を中マウスでクリックせよ、線端と溝中"
      "心の距離と幅と深さを打ち込んで[Enter]か右マウスをクリックせよ。");
}

void groove_arm(Form1& f, int index) {
  f.KadoShurui = static_cast<std::int16_t>(KadoShurui::SquareGroove + index);
  MizoShijiHyouji(f);
}

// ---- Canvas press

namespace {

// Erases what the previous corner replaced, then picks a line (and a circle) at the click.
void pick_step(Form1& f, const MouseDownPress& p, bool circles) {
  if (f.SenKesuMode == SenKesuMode::Erase) SenhozonClear(f);
  if (f.EnKesuMode == EnKesuMode::Erase) EnhozonClear(f);
  f.SenKouhoKazu = 0;
  f.EnKouhoKazu = 0;
  SenSentak(f, p.X, p.Y);
  if (circles) EnSentak(f, p.X, p.Y);
}

bool two_lines(const Form1& f) { return f.Senhozon[1] != 0; }
bool line_and_circle(const Form1& f) { return f.Senhozon[0] != 0 && f.Enhozon[0] != 0; }
bool two_circles(const Form1& f) { return f.Enhozon[1] != 0; }

// The procedures of one corner kind for each pairing the picks can hold.
struct PairSteps {
  void (*lines)(Form1&);
  void (*line_and_circle)(Form1&);
  void (*circles)(Form1&);
};

enum class Paired { None, Lines, LineAndCircle, Circles };

// Runs the kind's procedure for what the picks hold, two lines before a line and a circle
// before two circles, and says which ran.
Paired pair_step(Form1& f, const PairSteps& s) {
  if (two_lines(f)) {
    s.lines(f);
    return Paired::Lines;
  }
  if (line_and_circle(f)) {
    s.line_and_circle(f);
    return Paired::LineAndCircle;
  }
  if (two_circles(f)) {
    s.circles(f);
    return Paired::Circles;
  }
  return Paired::None;
}

// The rounding and the chamfer end the press once a line took part.
StepFlow end_unless_circles(Paired p) {
  return p == Paired::Lines || p == Paired::LineAndCircle ? StepFlow::kEnd
                                                          : StepFlow::kGoOn;
}

StepFlow outline_rounding_pick(Form1& f, const MouseDownPress& p) {
  f.CtrlFlag = CtrlFlag::Up;
  SenhozonClear(f);
  EnhozonClear(f);
  LoopSentakKakutei(f);
  SenSentak(f, p.X, p.Y);
  LoopKrickset(f);
  LoopJoutaiClear(f);
  if (f.LoopKazu == 0 || f.LoopTojiFlag != LoopTojiFlag::Closed) return StepFlow::kEnd;
  LoopSentakuHozon(f);
  value_keys::prompt(f, "ループ図形だ！Ｒをテキストに打ち込んでエンターキーを押せ");
  TextrSet(f);
  return StepFlow::kEnd;
}

// The traced closed outline of the rounding, rounded at every corner with PenR.
void round_outline(Form1& f) {
  if (f.LoopKazu > 2 && f.KadoShurui == KadoShurui::Round &&
      f.LoopTojiFlag == LoopTojiFlag::Closed && f.PenR >= 0) {
    LoopSentakWhite(f);
    LoopMaru(f);
  }
}

}  // namespace

StepFlow corner_block(Form1& f, MouseDownPress& p) {
  switch (f.KadoShurui) {
    case KadoShurui::Corner:
      if (p.Button != kLeftButton) break;
      pick_step(f, p, true);
      // Only the corner of two lines ends the press.
      if (pair_step(f, {SenSenKado, SenEnKado, EnEnKado}) == Paired::Lines)
        return StepFlow::kEnd;
      break;
    case KadoShurui::Round:
      if (p.Button == kLeftButton && f.CtrlFlag == CtrlFlag::Held)
        return outline_rounding_pick(f, p);
      if (p.Button == kLeftButton) {
        LoopSentakKakutei(f);
        pick_step(f, p, true);
        return end_unless_circles(pair_step(f, {SenSenMaru, SenEnMaru, EnEnMaru}));
      } else if (p.Button == kRightButton) {
        f.PenR = BoxNumber(f.Textr);
        TextrSet(f);
        round_outline(f);
      }
      break;
    case KadoShurui::Chamfer:
      if (p.Button != kLeftButton) break;
      pick_step(f, p, true);
      // Which kind came first decides which entity takes the x length.
      if (f.Enhozon[0] != 0 && f.Senhozon[0] == 0) f.MentoriEnSaki = true;
      if (f.Senhozon[0] != 0 && f.Enhozon[0] == 0) f.MentoriEnSaki = false;
      return end_unless_circles(pair_step(f, {SenSenMentori, SenEnMentori, EnEnMentori}));
    case KadoShurui::Notch:
      if (p.Button != kLeftButton) break;
      pick_step(f, p, false);
      if (two_lines(f)) SenSenKakugiri(f);
      break;
    case KadoShurui::LapCorner:
      if (p.Button != kLeftButton) break;
      pick_step(f, p, true);
      pair_step(f, {SenSenShikarap, SenEnShikarap, EnEnShikarap});
      break;
    case KadoShurui::SquareGroove:
    case KadoShurui::VGroove:
    case KadoShurui::UGroove:
      if (p.Button == kLeftButton) {
        SenhozonClear(f);
        EnhozonClear(f);
        Joutai3Kakutei(f);
        TantenKensaku(f, p.X, p.Y);
      } else if (p.Button == kMiddleButton) {
        f.OffsetHoukouX = 0;
        f.OffsetHoukouY = 0;
        if (f.SenKouhoKazu > 0 && f.EnKouhoKazu == 0 && f.TenKensakuSu == 1) {
          f.OffsetHoukouX = p.X;
          f.OffsetHoukouY = p.Y;
          TextxSet(f);
        }
      } else if (p.Button == kRightButton) {
        MizoCut(f);
      }
      break;
    default: VN_ASSERT(false, "a corner kind outside corner to U-groove");
  }
  return StepFlow::kGoOn;
}

// ---- The groove cut

void MizoCut(Form1& f) {
  const double a = BoxNumber(f.Textx);
  const double w = BoxNumber(f.Texty);
  const double t = BoxNumber(f.Textr);
  if (a <= 0 || w <= 0 || t <= 0) return;
  const double h = static_cast<float>(w / 2);  // positions along the line in single precision
  const std::int32_t n = f.SenKouho[0];
  if (f.SenKouhoKazu <= 0 || n <= 0) return;
  Vec2 s = line_end1(f, n), e = line_end2(f, n);
  if (!(std::fabs(f.TenKensakuX[0] - s.x) < 1e-6 && std::fabs(f.TenKensakuY[0] - s.y) < 1e-6))
    std::swap(s, e);
  // A groove that does not fit between the line's ends would leave pieces running back over
  // it: it is refused, and the line stays as it is.
  const double length = distance(s, e);
  if (a - h < -1e-9 || a + h > length + 1e-9) {
    if (f.ui) f.ui->MsgBox(kGrooveDoesNotFit, kMbOkOnly, "");
    return;
  }
  const double th = Atn2(e.y - s.y, e.x - s.x);
  const double deg = Degrees(th);
  const double v = offset_from_line(s, th, {f.OffsetHoukouX, f.OffsetHoukouY});
  const double sigma = v > 0 ? 1.0 : -1.0;
  const double depth = sigma * t;
  auto at = [&](double x, double y) {
    TenKaitenSoutai(f, s.x, s.y, x, y, deg);
    return Vec2{f.KaitenTenX, f.KaitenTenY};
  };
  SenhozonWhite(f);
  f.SenKesuMode = SenKesuMode::Erase;
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  auto piece = [&](Vec2 p, Vec2 q) { store_line_piece(f, n, p, q); };
  const Vec2 near0 = at(a - h, 0), far0 = at(a + h, 0);
  piece(s, near0);
  if (f.KadoShurui == KadoShurui::SquareGroove) {
    const Vec2 near1 = at(a - h, depth), far1 = at(a + h, depth);
    piece(near0, near1);
    piece(near1, far1);
    piece(far1, far0);
  } else if (f.KadoShurui == KadoShurui::VGroove) {
    const Vec2 bottom = at(a, depth);
    piece(near0, bottom);
    piece(bottom, far0);
  } else if (f.KadoShurui == KadoShurui::UGroove) {
    const double wall = sigma * (t - h);
    const Vec2 near1 = at(a - h, wall), far1 = at(a + h, wall);
    piece(near0, near1);
    const Vec2 centre = at(a, wall);
    set_pen_arc(f, centre.x, centre.y, w / 2, sigma > 0 ? deg : deg + 180,
                sigma > 0 ? deg + 180 : deg);
    f.PenZentaiKaku = 0;
    f.PenIro = f.SenIro[n];
    f.PenSenshu = f.SenSenshu[n];
    EnStock(f);
    piece(far1, far0);
  }
  piece(far0, e);
}

// ---- Value rows

void chamfer_x_row(Form1& f, double v) {
  // Chamfer and corner cut: the second length starts equal to the first.
  Joutai3Kakutei(f);
  value_keys::show(f.Texty, v);
  TextySet(f);
}

void chamfer_y_row(Form1& f) { TextxSet(f); }

void groove_x_row(Form1& f) { TextySet(f); }

void groove_y_row(Form1& f) { TextrSet(f); }

void groove_r_row(Form1& f) {
  MizoCut(f);  // the depth is the radius box's value
  TextxSet(f);
}

void round_r_row(Form1& f) {
  f.PenR = value_keys::number(f.Textr);
  TextrSet(f);
  // A traced closed outline of more than two elements is rounded at every corner.
  round_outline(f);
}

// ---- Esc

void corner_esc(Form1& f) {
  f.SenKesuMode = SenKesuMode::Keep;
  f.EnKesuMode = EnKesuMode::Keep;
  En3Kesu(f);
  Sen3Kesu(f);
  EnhozonClear(f);
  SenhozonClear(f);
}

void round_loop_esc(Form1& f) {
  LoopSentakKirikae(f);
  En3Kesu(f);
  Sen3Kesu(f);
  EnhozonClear(f);
  SenhozonClear(f);
}

// ---- Command reset

// The corner kind ends here; the family keeps no other state past a command.
void KadoShuruiClear(Form1& f) { f.KadoShurui = KadoShurui::None; }

}  // namespace vn
