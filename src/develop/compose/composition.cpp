#include "develop/compose/composition.h"

#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/stored_flag.h"
#include "develop/compose/bend_table.h"
#include "develop/compose/composition_3d.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "nc/nc_path.h"
#include "nc/nc_start.h"
#include "nc/part_conversion.h"
#include "nest/group_transform.h"
#include "nest/manual_placement.h"
#include "nest/nesting.h"
#include "outline/loop_trace.h"
#include "platform/error_trap.h"
#include "select/marked_sets.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "select/snap.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "select/pick_list_ops.h"

namespace vn {

namespace {

constexpr const char* kDonePrompt =
    "３Ｄ表示は[Ｆ１０]ファンクションキーを押せ。\r\n続けるなら、基本図形をクリックせよ";

struct Pt {
  double x = 0, y = 0;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(double s, Pt a) { return {s * a.x, s * a.y}; }
double length(Pt a) { return std::sqrt(a.x * a.x + a.y * a.y); }
// The composition's test of "the same point": both coordinates within 0.1.
bool meets(Pt a, Pt b) { return std::fabs(a.x - b.x) < 0.1 && std::fabs(a.y - b.y) < 0.1; }

Pt first_end(const Form1& f, std::int32_t i) { return {f.SenX1[i], f.SenY1[i]}; }
Pt second_end(const Form1& f, std::int32_t i) { return {f.SenX2[i], f.SenY2[i]}; }
// The end of line i away from p.
Pt far_end(const Form1& f, std::int32_t i, Pt p) {
  return meets(first_end(f, i), p) ? second_end(f, i) : first_end(f, i);
}

void line(Form1& f, Pt a, Pt b) { stock_line(f, a.x, a.y, b.x, b.y); }

bool yellow(const Form1& f, std::int32_t k) { return k > 0 && f.SenIro[k] == kYellow; }

// A clicked line that belongs to a group takes its whole group back to plain first.
void dissolve_group(Form1& f, std::int32_t k) {
  if (f.SenJoutai[k] < kGroopFirst) return;
  f.Groopkk = f.SenJoutai[k];
  JoutaiOkikae(f, f.Groopkk, kJoutaiPlain);
}

void clear_trace_states(Form1& f) {
  JoutaiOkikae(f, kJoutaiLoop, kJoutaiPlain);
  JoutaiOkikae(f, kJoutaiLoopDone, kJoutaiPlain);
  JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
}

bool traced_closed(const Form1& f) {
  return f.LoopTojiFlag == LoopTojiFlag::Closed && f.LoopKazu != 0;
}

void first_click(Form1& f, Pt p) {
  const std::int32_t k = f.SenKouho[0];
  if (!yellow(f, k)) return;
  dissolve_group(f, k);
  f.GouseiSen[0] = k;
  f.Senhozon[0] = k;
  f.GouseiTenX = p.x;
  f.GouseiTenY = p.y;
  NcPathClear(f);
  NcLoopPathSet(f);
  const bool closed = traced_closed(f);
  clear_trace_states(f);
  if (!closed) {
    BatuTenClear(f);
    f.GouseiSen[0] = 0;
    f.Text1->SetText("ループ図形を選択せよ");
    return;
  }
  Composition3DSteps& steps = composition_3d_steps();
  if (f.Block3DTable[0].ChoutenKazu != 0) {
    if (!steps.find_base_segment(f, k, p.x, p.y)) {
      f.Text1->SetText("最初は基準図をクリックせよ");
      f.GouseiSen[0] = 0;
      BatuTenClear(f);
      return;
    }
  } else {
    steps.base_block(f);
    if (f.GouseiSen[0] == 0) return;  // refused with its own message
  }
  f.Text1->SetText("次に移動図形の線を左クリックせよ");
}

// The line of the copy group g lying on line k, ends matched in order, else crossed; the last
// match wins. Only the copy's own lines count, so a line of another group lying on k is never
// taken for the copy's edge.
std::int32_t copied_edge(const Form1& f, std::int32_t k, std::int32_t g) {
  const auto search = [&](bool crossed) {
    std::int32_t found = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenIro[i] != kYellow || f.SenJoutai[i] != g) continue;
      const Pt a = crossed ? second_end(f, i) : first_end(f, i);
      const Pt b = crossed ? first_end(f, i) : second_end(f, i);
      if (meets(first_end(f, k), a) && meets(second_end(f, k), b)) found = i;
    }
    return found;
  };
  const std::int32_t h = search(false);
  return h != 0 ? h : search(true);
}

struct Join {
  Pt p, v, n;
  double d = 0, t = 0;
};

// The lines that close the outline round the joined patterns: the strip's side at the join
// corner, the shorter edge's perpendicular across the strip at the other end, the magenta bend
// line along the strip's middle; the copied edge dropped and the copy made new entities.
void bend_strip(Form1& f, const Join& j, std::int32_t h) {
  const std::int32_t g = f.GouseiSen[0];
  f.Senhozon[0] = g;
  f.Senhozon[1] = h;
  f.SenhozonKazu = 1;
  SenhozonWhite(f);
  f.SenKesuMode = SenKesuMode::Erase;

  f.PenIro = kYellow;
  f.PenSenshu = 0;
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  line(f, j.p, j.v);
  const double lg = length(second_end(f, g) - first_end(f, g));
  const double lh = length(second_end(f, h) - first_end(f, h));
  if (std::fabs(lg * lg - lh * lh) < 0.2) f.GouseiItaatuPlus = false;
  const bool plus = f.GouseiItaatuPlus;

  const Pt e = far_end(f, g, j.p);
  // The strip's middle and far corner at the base edge's far end; with Ctrl too, so that the
  // bend line stays on the strip's middle.
  const Pt emid = e + (j.d / 2) * j.n;
  const Pt efar = e + j.d * j.n;
  Pt a = e;
  if (plus) {
    a = e + j.t * j.n;
    line(f, e, a);
  }
  const Pt ff = far_end(f, h, j.v);
  const Pt ffar = plus ? ff - (j.d - j.t) * j.n : ff - j.d * j.n;
  const Pt fmid = ff - (j.d / 2) * j.n;
  const Pt m = 0.5 * (j.p + j.v);
  Pt bend_end;
  if (length(m - fmid) > length(m - emid)) {
    line(f, a, efar);
    line(f, ff, efar);
    bend_end = emid;
  } else {
    line(f, ff, ffar);
    line(f, a, ffar);
    bend_end = fmid;
  }
  f.PenIro = kMagenta;
  line(f, m, bend_end);
  f.SenJoutai[h] = kJoutaiErased;
  GroopJoutaiSet(f, f.NestGroopBangou, kJoutaiNew);
  f.NestGroopBangou = 0;
}

double strip_width(double t, double dd, double theta) {
  return t == 0 ? dd : std::fabs(2 * dd * std::tan(theta / 2));
}

void end_step(Form1& f) {
  BatuTenClear(f);
  f.GouseiSen[0] = 0;
  f.GouseiSen[1] = 0;
  f.Text1->SetText("");
  f.Text1->SetText(kDonePrompt);
  GoFileHozon(f);
}

void second_click(Form1& f, Pt q) {
  // A joining that folds makes the next development block; past the last one it would be
  // written over the lookup of the first, so the click is refused before it changes anything.
  if (BendValueOfText(f.Textx->Text()) > 0 && f.GouseiBlockKazu >= kDevelopBlockLast) {
    f.Text1->SetText("３Ｄで合成できるのは19回までである． ");
    return;
  }
  const std::int32_t k = f.SenKouho[0];
  f.GouseiSen[1] = k;
  f.Senhozon[0] = k;
  f.GoItaatu[13] = BendValueOfText(f.Textx->Text());
  f.GoKyori[13] = BendValueOfText(f.Texty->Text());
  f.GouseiItaatu = f.GoItaatu[13];
  f.GouseiKyori = f.GoKyori[13];
  f.GouseiMageKaku = LeadingNumber(f.Textr->Text());
  const double theta = RadiansDividedFirst(f.GouseiMageKaku);
  const double t = f.GouseiItaatu;
  const double dd = f.GouseiKyori;

  if (!yellow(f, k)) return end_step(f);
  dissolve_group(f, k);
  if (f.SenJoutai[k] != kJoutaiPlain) return end_step(f);

  NcPathClear(f);
  GaikeiLoopSet(f);
  if (!traced_closed(f)) {
    f.Text1->SetText("図形がループで無い");
    JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
    return;
  }
  NestTeLoopSet(f);
  if (f.NestGroopBangou == 0) return;  // no group number was left; the copy is gone again
  const std::int32_t group = f.Groopkk;

  f.Senhozon[1] = 0;
  const std::int32_t h = copied_edge(f, k, group);
  f.Senhozon[1] = h;
  if (h == 0) {
    f.Text1->SetText("移動図形が存在しません");
    BatuTenClear(f);
    f.Senhozon[0] = 0;
    return;
  }

  Join j;
  j.p = {f.GouseiTenX, f.GouseiTenY};
  j.t = t;
  const double sigma = f.GouseiKijunKaku;
  const Pt r{f.GouseiKijunX, f.GouseiKijunY};
  const double phi = meets(j.p, r) ? sigma - kPi / 2 : sigma + kPi / 2;
  j.d = strip_width(t, dd, theta);
  j.n = {std::cos(sigma), std::sin(sigma)};
  GouseiIdouTenXY(f, j.v.x, j.v.y);

  const Pt a1 = first_end(f, k), a2 = second_end(f, k);
  const bool first = length(a1 - q) < length(a2 - q);
  const Pt jj = first ? a1 : a2;
  const Pt other = first ? a2 : a1;
  const double psi = Atn2(other.y - jj.y, other.x - jj.x);
  // The copy is turned by the exact angle: a rounded turn would leave the joined edge skewed
  // against the base edge. The whole degrees stay in GroopKaitenKaku for those who read it.
  const double turn = DegreesDividedFirst(phi - psi);
  f.GroopKaitenKaku = ToInt32(turn);
  GroopKaitenIdouKaku(f, group, turn, j.v.x - jj.x, j.v.y - jj.y, jj.x, jj.y);

  if (t > 0 && !composition_3d_steps().fold(f)) return;
  if (t != 0) bend_strip(f, j, h);
  end_step(f);
}

void compose(Form1& f, double x, double y) {
  KrickTenKensaku(f, x, y);
  if (f.TenKensakuSu == 0) return;
  const Pt p{f.TenKensakuX[0], f.TenKensakuY[0]};
  BatuTenStock(f, p.x, p.y);
  // The line under the click, whatever line the snap found its point on.
  f.EnKouho[0] = 0;
  SenSentak(f, x, y);
  if (f.GouseiSen[0] == 0) first_click(f, p);
  else second_click(f, p);
}

}  // namespace

void GouseiIdouTenXY(const Form1& f, double& x, double& y) {
  const double theta = RadiansDividedFirst(f.GouseiMageKaku);
  const double d = strip_width(f.GouseiItaatu, f.GouseiKyori, theta);
  x = f.GouseiTenX + d * std::cos(f.GouseiKijunKaku);
  y = f.GouseiTenY + d * std::sin(f.GouseiKijunKaku);
}

void ZukeiGousei(Form1& f, double x, double y) {
  if (!RunUnderErrorTrap(f.ui, ErrorBox::Numbered(), [&] { compose(f, x, y); })) return;
  BatuTenClear(f);
  f.GouseiSen[0] = 0;
  f.GouseiSen[1] = 0;
  f.Text1->SetText("");
}

void GroopJoutaiSet(Form1& f, std::int32_t a, std::int32_t b) {
  RunUnderErrorTrap(f.ui, ErrorBox::Numbered(), [&] {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] != a) continue;
      f.SenJoutai[i] = b;
      f.SenWhiteFlag[i] = WhiteFlag::Shown;
      f.Sen3Flag = MarkDisplay::Shown;
    }
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      if (f.EnJoutai[i] != a) continue;
      f.EnJoutai[i] = b;
      f.EnWhiteFlag[i] = WhiteFlag::Shown;
      f.En3Flag = MarkDisplay::Shown;
    }
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
      if (f.TenJoutai[i] != a) continue;
      f.TenJoutai[i] = b;
      f.Ten3Flag = MarkDisplay::Shown;
    }
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
      if (f.JMojiTable[i].Joutai != a) continue;
      f.JMojiTable[i].Joutai = b;
      f.Moji3Flag = MarkDisplay::Shown;
    }
  });
}

StepFlow composition_click(Form1& f, MouseDownPress& p) {
  Block3DPoint& offset = f.Block3DTable[0].Chouten[2002];
  offset.Z = 0;
  SenhozonClear(f);
  if (p.Button == kMiddleButton && f.View3DKotae == StoredFlag::On) {
    offset.X = static_cast<float>(f.HaniXmax + p.X);
    offset.Y = static_cast<float>(f.HaniYmax + p.Y);
    composition_3d_steps().draw_blocks(f);
  }
  if (p.Button == kLeftButton) ZukeiGousei(f, p.X, p.Y);
  return StepFlow::kGoOn;
}

}  // namespace vn
