// Kinds 8 and 12 of the development dialog: the cone frustum whose bottom is cut by an inclined
// plane, developed between two centre angles, and the cylindrical branch pipe that meets a cone.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/numeric.h"
#include "base/stored_flag.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_rows.h"
#include "develop/dialog/kind_set_up.h"
#include "state/form1.h"

namespace vn {

namespace {

void print_lines(Surface& s, std::initializer_list<const char*> lines) {
  PrintInstructionLines(s, 100, lines);
}

void fail_at(Form2& d, Control* c) { d.w->form.SetFocus(*c); }

// ---- kind 8's own rules

bool small_not_below_large(const EnsuicutMemory& m) { return m.SD >= m.D || m.D < 1; }
// A level bottom takes any count that still leaves one pair of strips: an empty box would
// otherwise hand over 0 strips and the fan's step would have no value.
DivisionRange cut_counts(const EnsuicutMemory& m) { return {m.U2 != 0 ? 12.0 : 2.0, 450}; }
// At the cone's side angle the cut runs parallel to the generator at the origin and never meets
// it.
bool cut_misses_the_cone(const EnsuicutMemory& m) {
  const double alpha = Degrees(std::atan(2 * m.H / (m.D - m.SD)));
  return m.U2 >= alpha || m.U2 < 0;
}
bool end_before_start(const EnsuicutMemory& m) { return m.S2 <= m.S1; }
bool no_end_angle(const EnsuicutMemory& m) { return m.S2 <= 0; }

const BoxRows<EnsuicutMemory>& ensuicut_rows() {
  using M = EnsuicutMemory;
  static const BoxRows<M> k = {
      {kBoxSD, "SD 円錐小径", &M::SD, {.low = 1}, &Form1::TenkaiSD},
      {kBoxD, "D  円錐大径", &M::D, {.refuses = small_not_below_large}, &Form1::TenkaiD},
      {kBoxH, "H 円錐高さ", &M::H, {.low = 1}, &Form1::TenkaiH},
      DivisionRow<M>("分割数", &M::Bun, {.counts_of = cut_counts}),
      {kBoxU2,
       "u2 円錐切断角度",
       &M::U2,
       {.refuses = cut_misses_the_cone},
       {&Form1::TenkaiU2, HandOverForm::kRadians}},
      {kBoxS1, "円錐中心角始角", &M::S1, {.low = 0, .high = 180}, &Form1::TenkaiS1},
      {kBoxS2, "円錐中心角終角 ", &M::S2, {.high = 360, .refuses = no_end_angle}, &Form1::TenkaiS2},
      {kBoxS1, nullptr, {}, {.refuses = end_before_start}, {}},
      {kBoxT, "円錐の板厚 ", &M::T, {}, &Form1::TenkaiItaatu},
  };
  return k;
}

// ---- kind 12's own rules

bool branch_wider_than_cone(const EnsuiEdaMemory& m) { return m.SD > m.D; }
bool height_off_the_cone(const EnsuiEdaMemory& m) { return m.S1 < 0 || m.S1 > m.H; }
bool offset_off_the_cone(const EnsuiEdaMemory& m) { return m.U1 > m.D / 2; }
bool branch_upright(const EnsuiEdaMemory& m) { return m.U2 == -90 || m.U2 == 90; }

const BoxRows<EnsuiEdaMemory>& ensuieda_rows() {
  using M = EnsuiEdaMemory;
  static const BoxRows<M> k = WithSizeRows<M>(
      "SD 枝管の直径", "D  円錐の直径", "HWW  円錐の高さ",
      {
          DivisionRow<M>("分割数", &M::Bun,
                         {.refuses = TooFewOrOdd<M, 12>, .counts = DivisionRange{12, 450}}),
          {kBoxD, nullptr, {}, {.refuses = branch_wider_than_cone}, {}},
          {kBoxBun, nullptr, {}, {.counts = DivisionRange{12, 450}}, {}},
          {kBoxS1, "hd  高さ", &M::S1, {.refuses = height_off_the_cone}, &Form1::TenkaiS1},
          {kBoxU1, "u  偏心", &M::U1, {.refuses = offset_off_the_cone}, &Form1::TenkaiU1},
          {kBoxU2, "u2  枝管角度", &M::U2, {.refuses = branch_upright}, &Form1::TenkaiU2},
          {kBoxS2, "L1  枝管の長さ ", &M::S2, {}, &Form1::TenkaiS2},
          {kBoxT, "枝管の板厚", &M::T, {}, &Form1::TenkaiItaatu},
          {kBoxR1, "円錐の板厚", &M::R1, {}, &Form1::TenkaiPipeR},
          {kBoxEt, "展開径", &M::Et, {}, &Form1::TenkaiKei},
      });
  return k;
}

}  // namespace

// ---- kind 8, the cone with an inclined bottom cut

void menuensuidcut_Click(Form1&, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::ConeCut);

  // The whole cone in side view with the cut rising from the right foot to the left side, the
  // frustum's top, and the plate as a narrow strip along each side.
  SketchState& z = d.sketch;
  SketchPointPath(z,
                  {{600, -200},
                   {500, -200},
                   {200, -600},
                   {800, -600},
                   {500, -200},
                   {800, -600},
                   {351, -400},
                   {427, -300},
                   {573, -300},
                   {593, -280},
                   {820, -580},
                   {800, -600},
                   {200, -600},
                   {180, -580},
                   {407, -280},
                   {427, -300}},
                  {}, {1});
  const SketchLabel labels[] = {
      Between("D", 800, -600, 200, -600, 270), Between("HWW", 800, -600, 800, -200, 0),
      Between("H", 700, -600, 700, -300, 0),   Leader("u2", 800, -600, 120, 155, 25),
      Leader("u1", 200, -600, 120, 0, 53),     Between("sd", 573, -300, 427, -300, 90),
  };
  PrintKindSketch(d, s, 1800, labels);
  print_lines(s, {"内径寸法を入力。但しU2=0の場合は外径でも良い。外形の場合は板厚は(-)の事",
                  "中心角の始角度は原点Aである ", "展開図は裏面である"});
  SketchPrintAt(s, 100, -600, "原点A");
  s.Refresh();

  EnsuicutMemory& m = d.ensuicut;
  if (m.S2 == 0) m.S2 = 180;
  EndKindSetUp(d, m, ensuicut_rows());
}

void EnsuicutCheck(Form1& f, Form2& d) { CheckKind(f, d, 8, d.ensuicut, ensuicut_rows()); }

double Ensuicut3DHaba(const Form1& f) {
  return f.TenkaiH > f.TenkaiD ? 1.5 * f.TenkaiH : 1.5 * f.TenkaiD;
}

// ---- kind 12, the branch pipe on a cone

void menuensui_Click(Form1&, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::ConeBranch, false);

  // The cone in side view with its axis and the branch entering its left side, and above it the
  // top view of the branch with the two axes whose distance is the offset.
  SketchState& z = d.sketch;
  SketchPointPath(z, {{600, -200}, {500, -200}, {200, -600}, {800, -600}, {500, -200}, {200, -250},
                      {700, -600}, {420, -320}, {250, -205}, {180, -310}, {350, -425}, {500, 30},
                      {500, -700}, {600, -700}, {600, -200}, {600, -80},  {400, -50},  {200, -50},
                      {200, -150}, {440, -150}, {150, -100}, {650, -100}, {350, -80},  {650, -80}},
                  {5, 7, 11, 13, 14, 15, 20, 22}, {6, 12, 21, 23});
  SketchFullCircle(z, 16, 100);
  const SketchLabel labels[] = {
      Between("SD", 200, -50, 200, -150, 180), Between("D", 800, -600, 200, -600, 270),
      Between("HWW", 800, -600, 800, -200, 0), Between("HD", 370, -600, 370, -370, 180),
      Between("U", 650, -100, 650, -80, 0),    Leader("U2", 570, -550, 1, 0, 0),
      Between("L1", 370, -370, 210, -260, 55),
  };
  PrintKindSketch(d, s, 1800, labels);
  print_lines(s,
              {"外径寸法を入力せよ。　 ", "円錐穴は枝管の内外径と円錐の外形の交点である。",
               "枝管最短は枝管内外径と円錐外径との交点で最短の長さを示す", "展開図は裏側である"});
  s.Refresh();

  EndKindSetUp(d, d.ensuieda, ensuieda_rows());
}

void EnsuiEdaCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  if (!BeginKindCheck(f, d, TenkaiSyurui::ConeBranch, d.ensuieda, ensuieda_rows())) return;
  if (w.option("opt55")->Value()) f.TenkaiKijun = TenkaiKijun::DevelopmentDiameter;
  if (w.option("opt44")->Value()) f.TenkaiKijun = TenkaiKijun::NeutralPlane;
  if (w.option("optoo")->Value()) f.SoukanKijun = SoukanKijun::MainOuterBranchOuter;
  if (w.option("optoio")->Value()) f.SoukanKijun = SoukanKijun::MainOuterBranchShortest;
  // The contacts with the cone's inside are offered but not developed: the members above are
  // written all the same.
  if (w.option("optio")->Value()) return fail_at(d, w.option("optoo"));
  if (w.option("optiio")->Value()) return fail_at(d, w.option("optoio"));
  f.TenkaiOK = StoredFlag::On;
}

double EnsuiEda3DHaba(const Form1& f) { return f.TenkaiH; }

}  // namespace vn
