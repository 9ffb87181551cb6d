// Kinds 1 and 4 of the development dialog: the irregular transition between two inclined pipe
// openings (their diameters, the height between them, each opening's obliqueness and
// inclination, the division count and the plate thickness) and the spiral strip cut from a cone
// (its inner radius, width, inclinations at start and end and the fan's centre angle).
#include <cmath>
#include <string>

#include "base/angle_orders.h"
#include "base/color.h"
#include "base/numeric.h"
#include "base/stored_flag.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_rows.h"
#include "develop/dialog/kind_set_up.h"
#include "develop/pipes/irregular_transition.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

// An angle in degrees outside -360 .. 360, or one whose cosine is 0: the pattern divides by it.
bool bad_angle(double degrees) {
  return degrees < -360 || degrees > 360 || std::abs(std::fmod(degrees, 180)) == 90;
}

// ---- kind 1's own rules

bool equal_diameters(const IkeiMemory& m) { return m.SD.Number() == m.D.Number(); }
bool bad_s1(const IkeiMemory& m) { return bad_angle(m.S1); }
bool bad_s2(const IkeiMemory& m) { return bad_angle(m.S2); }
bool bad_u1(const IkeiMemory& m) { return bad_angle(m.U1); }
bool bad_u2(const IkeiMemory& m) { return bad_angle(m.U2); }
// Openings so steep that they meet or cross on one side leave no shell there.
bool no_shell_on_a_side(const IkeiMemory& m) {
  const IkeiSideHeights sides = IkeiSides(m.SD, m.D, m.H, RadiansDividedFirst(m.U1), RadiansDividedFirst(m.U2),
                                          RadiansDividedFirst(m.S1), RadiansDividedFirst(m.S2));
  return !(sides.h0 > 0) || !(sides.hpi > 0);
}

constexpr DivisionRange kIkeiCounts{12, 450};
constexpr HandOverForm kRad = HandOverForm::kRadians;

const BoxRows<IkeiMemory>& ikei_rows() {
  using M = IkeiMemory;
  static const BoxRows<M> k = WithSizeRows<M>(
      "SD 直径", "D  直径", "H  高さ",
      {
          DivisionRow<M>("分割数", &M::Bun, {.refuses = TooFewOrOdd<M, 12>, .counts = kIkeiCounts}),
          {kBoxSD, nullptr, {}, {.refuses = equal_diameters}, {}},
          {kBoxBun, nullptr, {}, {.counts = kIkeiCounts}, {}},
          {kBoxS1, "S1 角度", &M::S1, {.refuses = bad_s1}, {&Form1::TenkaiS1, kRad}},
          {kBoxS2, "S2 角度", &M::S2, {.refuses = bad_s2}, {&Form1::TenkaiS2, kRad}},
          {kBoxU1, "U1 角度", &M::U1, {.refuses = bad_u1}, {&Form1::TenkaiU1, kRad}},
          {kBoxU2, "U2 角度", &M::U2, {.refuses = bad_u2}, {&Form1::TenkaiU2, kRad}},
          {kBoxH, nullptr, {}, {.refuses = no_shell_on_a_side}, {}},
          {kBoxT, "管の板厚", &M::T, {}, &Form1::TenkaiItaatu},
      });
  return k;
}

// ---- kind 4's own rules

bool end_steeper_than_start(const UzuMemory& m) { return m.D < m.U; }

constexpr DivisionRange kUzuCounts{12, 200};

const BoxRows<UzuMemory>& uzu_rows() {
  using M = UzuMemory;
  static const BoxRows<M> k = {
      {kBoxU1, "終点の傾きＵ", &M::U, {.low = 0, .high = 90}, {&Form1::TenkaiU1, kRad}},
      {kBoxD, "始点の傾きＤ", &M::D, {.low = 0, .high = 90}, {&Form1::TenkaiD, kRad}},
      {kBoxU2, "扇の中心角", &M::U2, {.high = 360}, {&Form1::TenkaiU2, kRad}},
      DivisionRow<M>("分割数", &M::Bun,
                     {.high = 200, .refuses = CountTestedLater<M>, .counts = kUzuCounts}),
      {kBoxSD, "円錐の内径半径Ｒ", &M::R, {.low = 1, .high = 100000}, &Form1::TenkaiSD},
      {kBoxH, "円錐の幅Ｈ　", &M::H, {.low = 1, .high = 1000000}, &Form1::TenkaiH},
      {kBoxBun, nullptr, {}, {.counts = kUzuCounts}, {}},
      {kBoxD,
       nullptr,
       {},
       {.refuses = end_steeper_than_start, .message = "始点角度より終点角度が大きいです"},
       {}},
      {kBoxT, "板厚", &M::T, {}, &Form1::TenkaiItaatu},
  };
  return k;
}

}  // namespace

// ---- kind 1, the irregular transition

void menuikei_Click(Form1& f, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::IrregularCylinder);
  f.TenkaiSyurui = TenkaiSyurui::IrregularCylinder;

  // The piece from the side: its inclined upper end above its longer inclined lower end, and the
  // axis between the two end centres.
  SketchState& z = d.sketch;
  SketchPath p(z, 400, -200);
  p.lines({{340, -216}, {300, -322}, {400, -350}});
  p.line(400, -200, kDrawStyleDashDot);
  p.lines({{460, -184}, {500, -377}, {400, -350}, {400, -350}});
  const SketchLabel labels[] = {
      Between("SD", 452, -170, 348, -230, 120), Between("D", 487, -400, 313, -300, 240),
      Between("H", 400, -350, 400, -200, 0),    Leader("U1", 400, -200, 120, 15, 15),
      Leader("U2", 400, -200, 120, 0, 15),      Leader("S1", 400, -350, 120, 330, 15),
      Leader("S2", 400, -350, 120, 345, 15),
  };
  PrintKindSketch(d, s, 1300, labels);

  PrintLines(s, kRed, 0, 0,
             {"板厚が+なら内径基準。板厚が-なら外形基準である．", "異形管は180度展開"});
  s.Refresh();

  EndKindSetUp(d, d.ikei, ikei_rows());
}

void IkeiCheck(Form1& f, Form2& d) { CheckKind(f, d, 1, d.ikei, ikei_rows()); }

double Ikei3DHaba(const Form1& f) {
  return f.TenkaiD < f.TenkaiH ? f.TenkaiH.Number() : f.TenkaiD.Number();
}

// ---- kind 4, the spiral strip

void menuuzu_Click(Form1& f, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::Spiral);

  // The cone's axis, the base line out to the strip, and the strip's inclined section.
  SketchState& z = d.sketch;
  SketchPath p(z, 200, -200);
  p.lines(
      {{200, -200}, {200, -400}, {715, -400}, {600, -200}, {643, -175}, {758, -375}, {715, -400}});
  z.SetumeiHaba = 1500;
  PrintKindPath(d, s);

  SketchUnderlineOff(s);
  const SketchLabel labels[] = {
      Between("板中心R", 715, -400, 200, -400, 270),
      Between("H", 600, -200, 715, -400, 30),
      Leader("面", 715, -400, 100, 120, 60),
      Leader("下", 715, -400, 200, 140, 40),
  };
  PrintKindLabels(s, z, labels, 150);

  s.SetForeColor(kRed);
  struct Note {
    double x, y;
    const char* text;
  };
  for (const Note& n : {Note{100, 0, "Ｄ＞Ｕの角度条件"}, Note{500, -350, "始点の傾きD"},
                        Note{400, -300, "終点の傾きU"}})
    SketchPrintAt(s, n.x, n.y, n.text);
  s.Refresh();

  EndKindSetUp(d, d.uzu, uzu_rows());
  (void)f;
}

void UzuCheck(Form1& f, Form2& d) {
  f.TenkaiOK = 0;
  if (!CheckKindBoxes(f, d, d.uzu, uzu_rows())) return;
  // A negative thickness passes; the focus shows the user where it was typed.
  if (d.uzu.T < 0) d.w->form.SetFocus(*d.w->TxtT);
  f.TenkaiOK = StoredFlag::On;
  f.TenkaiSyurui = TenkaiSyurui::Spiral;
}

double Uzu3DHaba(const Form1& f) { return 1.3 * f.TenkaiSD.Number(); }

}  // namespace vn
