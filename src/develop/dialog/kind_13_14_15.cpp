// Kinds 13, 14 and 15 of the development dialog, three plate parts on a cylindrical shell: the
// manhole neck (a rounded-rectangle tube standing on the shell), the shell plate with a manhole
// opening in it, and the visor over a manhole, fixed to the outside of the wall. Each kind keeps
// its own remembered values.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_set_up.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace vn {

namespace {

void sketch_manhole1(SketchState& z) {
  // Above, the neck from the front with the shell's arc under it; below, the opening in plan.
  SketchPath p(z, 200, -100);
  p.line(200, -200);
  p.line(600, -200);
  p.line(600, -100);
  p.arc(200, -100, 425, 298, -56);
  p.move(500, -300);
  p.rounded_rectangle(200, -300, 600, -700, 100);
  z.SetumeiTenKazu = p.count();  // 13
  z.SetumeiHaba = 1800;
}

void labels_manhole1(SketchState& z) {
  SketchTwoPointLabel(z, 0, "L", 400, -200, 400, -150, 0);
  SketchTwoPointLabel(z, 1, "W", 600, -600, 200, -600, 90);
  SketchTwoPointLabel(z, 2, "H", 600, -700, 600, -300, 0);
  SketchLeaderLabel(z, 3, "R", 400, 275, 425, 250, 0);
  SketchLeaderLabel(z, 4, "R2", 500, -400, 100, 45, 0);
}

void sketch_manhole2(SketchState& z) {
  // Above, the shell wall as a band as thick as the plate; below, the plate and its opening.
  SketchPath p(z, 600, -100);
  p.line(605, -110);
  p.arc(195, -110, 435, 298, -56);
  p.line(200, -100);
  p.arc(600, -100, 425, 242, 56);
  p.move(500, -300);
  p.rounded_rectangle(200, -300, 600, -700, 100);
  p.move(450, -400);
  p.rounded_rectangle(300, -400, 500, -600, 50);
  z.SetumeiTenKazu = p.count();  // 22
  z.SetumeiHaba = 2000;
}

void labels_manhole2(SketchState& z) {
  SketchTwoPointLabel(z, 0, "W1", 600, -400, 200, -400, 90);
  SketchTwoPointLabel(z, 1, "H1", 600, -700, 600, -300, 0);
  SketchLeaderLabel(z, 2, "R", 400, 275, 425, 250, 0);
  SketchLeaderLabel(z, 3, "R1", 500, -400, 100, 45, 0);
  SketchTwoPointLabel(z, 4, "W2", 300, -500, 500, -500, 270);
  SketchTwoPointLabel(z, 5, "H2", 400, -600, 400, -400, 180);
  SketchLeaderLabel(z, 6, "R2", 350, -550, 50, 225, 0);
  SketchTwoPointLabel(z, 7, "T ", 400, -160, 400, -150, 0);
}

void sketch_hisashi(SketchState& z) {
  // Above, the visor from the front under the wall's arc; below, in plan with its bent ends;
  // at the left the stroke of its slope, and the centre line.
  SketchPath p(z, 350, -260);
  p.arc(723.2, -260, 500, 248.1, 43.8);
  p.move(723, -469);
  p.arc(623, -419, 100, 30, 60);
  p.line(437, -419);
  p.arc(350, -469, 100, 90, 60);
  p.move(209, -419);
  p.line(329, -440);
  p.move(350, -260);
  p.line(350, -340);
  p.line(723, -340);
  p.line(723, -260);
  p.move(537, 0);
  p.line(537, -520, kDrawStyleDashDot);
  z.SetumeiTenKazu = p.count();  // 13
  z.SetumeiHaba = 1500;
}

void labels_hisashi(SketchState& z) {
  SketchTwoPointLabel(z, 0, "W", 723, -260, 350, -260, 90);
  SketchLeaderLabel(z, 1, "R", 537, 204, 500, 258.5, 0);
  SketchLeaderLabel(z, 2, "R2", 636, -519, 100, 60, 0);
  SketchTwoPointLabel(z, 3, "L", 537, -340, 537, -296, 0);
  SketchLeaderLabel(z, 4, "S1", 209, -419, 100, 0, -10);
  SketchTwoPointLabel(z, 5, "B", 437, -419, 636, -419, 270);
}

struct ManholeKind {
  std::uint8_t kind;
  const char* caption;
  const char* ok;
  const char* button_3d;
  ManholeMemory Form2::*memory;
  std::vector<std::pair<int, const char*>> boxes;  // box number and its label's caption
  void (*sketch)(SketchState&);
  void (*labels)(SketchState&);
};

const ManholeKind& manhole1() {
  static const ManholeKind k = {13,
                                "マンホール１",
                                "CmdM1",
                                "Cmd3DM1",
                                &Form2::manhole1,
                                {{kBoxSD, "L 幅"},
                                 {kBoxD, "W 横"},
                                 {kBoxH, "H  高さ"},
                                 {kBoxU1, "R 内半径"},
                                 {kBoxU2, "R2 内半径"},
                                 {kBoxBun, "分割数"},
                                 {kBoxT, "T 板厚"}},
                                sketch_manhole1,
                                labels_manhole1};
  return k;
}

const ManholeKind& manhole2() {
  static const ManholeKind k = {14,
                                "マンホール２",
                                "CmdM2",
                                "Cmd3DM2",
                                &Form2::manhole2,
                                {{kBoxSD, "R 円筒半径"},
                                 {kBoxD, "H2 穴高さ"},
                                 {kBoxH, "H1  高さ"},
                                 {kBoxU1, "R1 半径"},
                                 {kBoxU2, "R2 半径"},
                                 {kBoxS1, "W1 横幅"},
                                 {kBoxS2, "W2 穴幅"},
                                 {kBoxBun, "分割数"},
                                 {kBoxT, "T 板厚"}},
                                sketch_manhole2,
                                labels_manhole2};
  return k;
}

const ManholeKind& hisashi() {
  static const ManholeKind k = {15,
                                "庇",
                                "CmdHisashi",
                                "Cmd3DHisashi",
                                &Form2::hisashi,
                                {{kBoxSD, "R 円筒外半径"},
                                 {kBoxD, "W 庇全長"},
                                 {kBoxH, "L 庇幅"},
                                 {kBoxU1, "R2 内半径"},
                                 {kBoxS1, "S1 庇傾角度"},
                                 {kBoxS2, "B 庇直線部長さ"},
                                 {kBoxBun, "分割数"},
                                 {kBoxT, "T 庇板厚"}},
                                sketch_hisashi,
                                labels_hisashi};
  return k;
}

// The remembered value of a box other than the thickness.
TenkaiValue& slot(ManholeMemory& m, int box) {
  switch (box) {
    case kBoxSD: return m.SD;
    case kBoxD: return m.D;
    case kBoxH: return m.H;
    case kBoxU1: return m.U1;
    case kBoxU2: return m.U2;
    case kBoxS1: return m.S1;
    case kBoxS2: return m.S2;
    default: return m.Bun;
  }
}

double number(const TextBox* box) { return LeadingNumber(box->Text()); }

void set_up(Form2& d, const ManholeKind& k) {
  Form2Window& w = *d.w;
  Surface& s = BeginKindSetUp(d, k.caption, k.kind);

  SketchState& z = d.sketch;
  k.sketch(z);
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, d.GamenHiritu);
  k.labels(z);
  z.SetumeiHojoNagasa = 150;
  SetumeiMojiPrint(s, z);

  PrintInstructionLines(s, 100, {"内寸法を入力せよ。　 "});
  s.Refresh();

  for (const auto& [n, caption] : k.boxes) ShowTenkaiBox(d, n, caption);
  w.ok(k.ok)->SetVisible(true);
  w.buttons_3d.at(k.button_3d)->SetVisible(true);
  SetumeiZuClear(z);

  ManholeMemory& m = d.*k.memory;
  for (const auto& [n, caption] : k.boxes)
    w.box[n]->SetText(n == kBoxT ? FormatGeneral(m.T) : remembered_text(slot(m, n)));
  w.form.SetFocus(*w.Txtsd);
}

// The start of each check: the kind and a failed state first, then every box of the kind read
// into its remembered values.
void begin_check(Form1& f, Form2& d, const ManholeKind& k) {
  f.TenkaiOK = 0;
  f.TenkaiSyurui = k.kind;
  ManholeMemory& m = d.*k.memory;
  for (const auto& [n, caption] : k.boxes) {
    if (n == kBoxT) m.T = number(d.w->box[n]);
    else slot(m, n) = number(d.w->box[n]);
  }
}

// The division counts these kinds develop.
constexpr DivisionRange kCounts{2, 450};

// The four tests every one of these kinds begins with; the box of the first that fails.
TextBox* common_failure(const Form2Window& w) {
  if (number(w.txtd) < 1) return w.txtd;
  if (number(w.txth) < 1) return w.txth;
  if (!DivisionCountFits(number(w.TXTBUN), kCounts)) return w.TXTBUN;
  if (number(w.TxtT) < 0) return w.TxtT;
  return nullptr;
}

// The focus to the failing box, if any, with the message of a refused division count; true
// when a test failed.
bool failed(Form1& f, Form2& d, TextBox* box) {
  if (box == nullptr) return false;
  if (box == d.w->TXTBUN) RefuseDivisionCount(f, d, kCounts);
  else d.w->form.SetFocus(*box);
  return true;
}

}  // namespace

void menumanhole1_Click(Form1&, Form2& d) { set_up(d, manhole1()); }
void menumanhole2_Click(Form1&, Form2& d) { set_up(d, manhole2()); }
void menuHisashi_Click(Form1&, Form2& d) { set_up(d, hisashi()); }

void Manhole1Check(Form1& f, Form2& d) {
  begin_check(f, d, manhole1());
  const Form2Window& w = *d.w;
  const ManholeMemory& m = d.manhole1;
  TextBox* fails = common_failure(w);
  if (fails == nullptr) {
    if (m.U1 < 0) fails = w.txtu1;
    else if (m.U2 < 0) fails = w.txtu2;
    else if (m.U2 > m.D / 2) fails = w.txtu2;
    else if (m.U2 > m.U1) fails = w.txtu2;
    // A neck wider than the shell's diameter does not meet it.
    else if (m.D / 2 > m.U1) fails = w.txtu1;
  }
  if (failed(f, d, fails)) return;
  f.TenkaiD = number(w.txtd);
  f.TenkaiH = number(w.txth);
  f.TenkaiBunkatu = TenkaiBunkatuOf(*w.TXTBUN);
  f.TenkaiItaatu = number(w.TxtT);
  f.TenkaiU2 = number(w.txtu2);
  f.TenkaiU1 = number(w.txtu1);
  f.TenkaiSD = number(w.Txtsd);
  f.TenkaiOK = -1;
}

void Manhole2Check(Form1& f, Form2& d) {
  begin_check(f, d, manhole2());
  const Form2Window& w = *d.w;
  const ManholeMemory& m = d.manhole2;
  TextBox* fails = common_failure(w);
  if (fails == nullptr) {
    if (m.U1 < 0 || m.U1 > m.S1 / 2) fails = w.txtu1;
    else if (m.U2 < 0 || m.U2 > m.S2 / 2) fails = w.txtu2;
    // The plate must fit on the shell: its straight width is at most the shell's diameter.
    else if (2 * m.SD < m.S1 || m.SD <= 0) fails = w.Txtsd;
    else if (m.H < m.D) fails = w.txth;
    else if (m.S1 < m.S2) fails = w.txts1;
  }
  if (failed(f, d, fails)) return;
  f.TenkaiSD = number(w.Txtsd);
  f.TenkaiD = number(w.txtd);
  f.TenkaiH = number(w.txth);
  f.TenkaiU2 = number(w.txtu2);
  f.TenkaiU1 = number(w.txtu1);
  f.TenkaiS2 = number(w.txts2);
  f.TenkaiS1 = number(w.txts1);
  f.TenkaiBunkatu = TenkaiBunkatuOf(*w.TXTBUN);
  f.TenkaiItaatu = number(w.TxtT);
  f.TenkaiOK = -1;
}

void HisashiCheck(Form1& f, Form2& d) {
  begin_check(f, d, hisashi());
  const Form2Window& w = *d.w;
  const ManholeMemory& m = d.hisashi;
  TextBox* fails = common_failure(w);
  if (fails == nullptr) {
    if (m.U1 < 0) fails = w.txtu1;
    else if (m.D < m.S2) fails = w.txts2;
    else if (m.S1 >= 90 || m.S1 <= -90) fails = w.txts1;
    else if (m.D > m.S2 + 2 * m.U1) fails = w.txtd;
    // The visor must fit along the wall: no longer than the wall's diameter.
    else if (m.D > 2 * m.SD) fails = w.Txtsd;
  }
  if (failed(f, d, fails)) return;
  f.TenkaiD = number(w.txtd);
  f.TenkaiH = number(w.txth);
  f.TenkaiBunkatu = TenkaiBunkatuOf(*w.TXTBUN);
  f.TenkaiItaatu = number(w.TxtT);
  f.TenkaiU1 = number(w.txtu1);
  f.TenkaiSD = number(w.Txtsd);
  f.TenkaiS1 = number(w.txts1);
  f.TenkaiS2 = number(w.txts2);
  f.TenkaiOK = -1;
}

double ManholeRittai3DHaba(const Form1& f) {
  return f.TenkaiH > f.TenkaiD ? f.TenkaiH.Number() : f.TenkaiD.Number();
}

double HisashiRittai3DHaba(const Form1& f) {
  const double l = f.TenkaiH, w = f.TenkaiD, r2 = f.TenkaiU1;
  if (l > f.TenkaiSD) return l > w ? l : w;
  return l > w + r2 ? l : w + r2;
}

}  // namespace vn
