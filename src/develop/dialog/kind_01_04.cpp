// Kinds 1 and 4 of the development dialog: the irregular transition between two inclined pipe
// openings (their diameters, the height between them, each opening's obliqueness and
// inclination, the division count and the plate thickness) and the spiral strip cut from a cone
// (its inner radius, width, inclinations at start and end and the fan's centre angle).
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/color.h"
#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_set_up.h"
#include "develop/pipes/irregular_transition.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

double number(const TextBox* box) { return LeadingNumber(box->Text()); }
double radians(const TextBox* box) { return number(box) / 180 * kPi; }

void fail_at(Form2& d, TextBox* box) { d.w->form.SetFocus(*box); }

// An angle in degrees outside -360 .. 360, or one whose cosine is 0: the pattern divides by it.
bool bad_angle(double degrees) {
  return degrees < -360 || degrees > 360 || std::abs(std::fmod(degrees, 180)) == 90;
}

void show_boxes(Form2& d, std::initializer_list<std::pair<int, const char*>> boxes) {
  for (const auto& [n, caption] : boxes) ShowTenkaiBox(d, n, caption);
}

}  // namespace

// ---- kind 1, the irregular transition

void menuikei_Click(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  Surface& s = BeginKindSetUp(d, "異形展開", 1);
  f.TenkaiSyurui = 1;

  // The piece from the side: its inclined upper end above its longer inclined lower end, and the
  // axis between the two end centres.
  SketchState& z = d.sketch;
  SketchPath p(z, 400, -200);
  p.line(340, -216);
  p.line(300, -322);
  p.line(400, -350);
  p.line(400, -200, kDrawStyleDashDot);
  p.line(460, -184);
  p.line(500, -377);
  p.line(400, -350);
  p.line(400, -350);
  z.SetumeiTenKazu = p.count();  // 8
  z.SetumeiHaba = 1300;
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, d.GamenHiritu);

  SketchTwoPointLabel(z, 0, "SD", 452, -170, 348, -230, 120);
  SketchTwoPointLabel(z, 1, "D", 487, -400, 313, -300, 240);
  SketchTwoPointLabel(z, 2, "H", 400, -350, 400, -200, 0);
  SketchLeaderLabel(z, 3, "U1", 400, -200, 120, 15, 15);
  SketchLeaderLabel(z, 4, "U2", 400, -200, 120, 0, 15);
  SketchLeaderLabel(z, 5, "S1", 400, -350, 120, 330, 15);
  SketchLeaderLabel(z, 6, "S2", 400, -350, 120, 345, 15);
  z.SetumeiHojoNagasa = 150;
  SetumeiMojiPrint(s, z);

  s.SetForeColor(kRed);
  s.SetCurrentY(0);
  for (const char* line :
       {"板厚が+なら内径基準。板厚が-なら外形基準である．", "異形管は180度展開"}) {
    s.SetCurrentX(0);
    s.Print(line);
  }
  s.Refresh();

  show_boxes(d, {{kBoxSD, "SD 直径"},
                 {kBoxD, "D  直径"},
                 {kBoxH, "H  高さ"},
                 {kBoxU1, "U1 角度"},
                 {kBoxU2, "U2 角度"},
                 {kBoxS1, "S1 角度"},
                 {kBoxS2, "S2 角度"},
                 {kBoxBun, "分割数"},
                 {kBoxT, "管の板厚"}});
  w.ok("CMDIKEI")->SetVisible(true);
  w.buttons_3d.at("Cmd3Dikei")->SetVisible(true);
  SetumeiZuClear(z);

  const IkeiMemory& m = d.ikei;
  w.Txtsd->SetText(remembered_text(m.SD));
  w.txtd->SetText(remembered_text(m.D));
  w.txth->SetText(remembered_text(m.H));
  w.txtu1->SetText(remembered_text(m.U1));
  w.txtu2->SetText(FormatGeneral(m.U2));
  w.txts1->SetText(remembered_text(m.S1));
  w.txts2->SetText(remembered_text(m.S2));
  w.TXTBUN->SetText(remembered_text(m.Bun));
  w.TxtT->SetText(remembered_text(m.T));
  w.form.SetFocus(*w.Txtsd);
}

void IkeiCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  IkeiMemory& m = d.ikei;
  f.TenkaiOK = 0;
  f.TenkaiSyurui = 1;
  m.SD = number(w.Txtsd);
  m.D = number(w.txtd);
  m.H = number(w.txth);
  m.Bun = number(w.TXTBUN);
  m.S1 = number(w.txts1);
  m.S2 = number(w.txts2);
  m.U1 = number(w.txtu1);
  m.U2 = number(w.txtu2);
  m.T = number(w.TxtT);
  if (m.SD < 1) return fail_at(d, w.Txtsd);
  if (m.D < 1) return fail_at(d, w.txtd);
  if (m.H < 1) return fail_at(d, w.txth);
  // Too few or not even here; too many is tested below, in its place in the order.
  if (!DivisionCountFits(m.Bun, {12, m.Bun})) return RefuseDivisionCount(f, d, {12, 450});
  if (m.SD.Number() == m.D.Number()) return fail_at(d, w.Txtsd);
  if (m.Bun > 450) return RefuseDivisionCount(f, d, {12, 450});
  if (bad_angle(m.S1)) return fail_at(d, w.txts1);
  if (bad_angle(m.S2)) return fail_at(d, w.txts2);
  if (bad_angle(m.U1)) return fail_at(d, w.txtu1);
  if (bad_angle(m.U2)) return fail_at(d, w.txtu2);
  // Openings so steep that they meet or cross on one side leave no shell there.
  const IkeiSideHeights sides = IkeiSides(m.SD, m.D, m.H, m.U1 / 180 * kPi, m.U2 / 180 * kPi,
                                          m.S1 / 180 * kPi, m.S2 / 180 * kPi);
  if (!(sides.h0 > 0) || !(sides.hpi > 0)) return fail_at(d, w.txth);
  f.TenkaiSD = number(w.Txtsd);
  f.TenkaiD = number(w.txtd);
  f.TenkaiH = number(w.txth);
  f.TenkaiU1 = radians(w.txtu1);
  f.TenkaiU2 = radians(w.txtu2);
  f.TenkaiS1 = radians(w.txts1);
  f.TenkaiS2 = radians(w.txts2);
  f.TenkaiBunkatu = TenkaiBunkatuOf(*w.TXTBUN);
  f.TenkaiItaatu = number(w.TxtT);
  f.TenkaiOK = -1;
}

double Ikei3DHaba(const Form1& f) {
  return f.TenkaiD < f.TenkaiH ? f.TenkaiH.Number() : f.TenkaiD.Number();
}

// ---- kind 4, the spiral strip

void menuuzu_Click(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  Surface& s = BeginKindSetUp(d, "渦巻き展開", 4);

  // The cone's axis, the base line out to the strip, and the strip's inclined section.
  SketchState& z = d.sketch;
  SketchPath p(z, 200, -200);
  p.line(200, -200);
  p.line(200, -400);
  p.line(715, -400);
  p.line(600, -200);
  p.line(643, -175);
  p.line(758, -375);
  p.line(715, -400);
  z.SetumeiTenKazu = p.count();  // 7
  z.SetumeiHaba = 1500;
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, d.GamenHiritu);

  FontSpec font = s.Font();
  font.underline = false;
  s.SetFont(font);
  SketchTwoPointLabel(z, 0, "板中心R", 715, -400, 200, -400, 270);
  SketchTwoPointLabel(z, 1, "H", 600, -200, 715, -400, 30);
  SketchLeaderLabel(z, 2, "面", 715, -400, 100, 120, 60);
  SketchLeaderLabel(z, 3, "下", 715, -400, 200, 140, 40);
  z.SetumeiHojoNagasa = 150;
  SetumeiMojiPrint(s, z);

  s.SetForeColor(kRed);
  struct Note {
    double x, y;
    const char* text;
  };
  for (const Note& n : {Note{100, 0, "Ｄ＞Ｕの角度条件"}, Note{500, -350, "始点の傾きD"},
                        Note{400, -300, "終点の傾きU"}}) {
    s.SetCurrentX(n.x);
    s.SetCurrentY(n.y);
    s.Print(n.text);
  }
  s.Refresh();

  show_boxes(d, {{kBoxSD, "円錐の内径半径Ｒ"},
                 {kBoxD, "始点の傾きＤ"},
                 {kBoxH, "円錐の幅Ｈ　"},
                 {kBoxU1, "終点の傾きＵ"},
                 {kBoxU2, "扇の中心角"},
                 {kBoxBun, "分割数"},
                 {kBoxT, "板厚"}});
  w.ok("cmduzu")->SetVisible(true);
  w.buttons_3d.at("Cmd3DUzu")->SetVisible(true);
  SetumeiZuClear(z);

  const UzuMemory& m = d.uzu;
  w.Txtsd->SetText(remembered_text(m.R));
  w.txtd->SetText(remembered_text(m.D));
  w.txth->SetText(remembered_text(m.H));
  w.txtu1->SetText(remembered_text(m.U));
  w.txtu2->SetText(remembered_text(m.U2));
  w.TXTBUN->SetText(remembered_text(m.Bun));
  w.TxtT->SetText(FormatGeneral(m.T));
  w.form.SetFocus(*w.Txtsd);
  (void)f;
}

void UzuCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  UzuMemory& m = d.uzu;
  f.TenkaiOK = 0;
  m.R = number(w.Txtsd);
  m.D = number(w.txtd);
  m.H = number(w.txth);
  m.U = number(w.txtu1);
  m.U2 = number(w.txtu2);
  m.Bun = number(w.TXTBUN);
  m.T = number(w.TxtT);
  if (m.U < 0 || m.U > 90) return fail_at(d, w.txtu1);
  if (m.D < 0 || m.D > 90) return fail_at(d, w.txtd);
  if (m.U2 > 360) return fail_at(d, w.txtu2);
  if (m.Bun > 200) return RefuseDivisionCount(f, d, {12, 200});
  if (m.R < 1 || m.R > 100000) return fail_at(d, w.Txtsd);
  if (m.H < 1 || m.H > 1000000) return fail_at(d, w.txth);
  if (!DivisionCountFits(m.Bun, {12, 200})) return RefuseDivisionCount(f, d, {12, 200});
  if (m.D < m.U) {
    if (f.ui) f.ui->MsgBox("始点角度より終点角度が大きいです", kMbOkOnly);
    return fail_at(d, w.txtd);
  }
  // A negative thickness passes; the focus shows the user where it was typed.
  if (m.T < 0) w.form.SetFocus(*w.TxtT);
  f.TenkaiSD = number(w.Txtsd);
  f.TenkaiD = radians(w.txtd);
  f.TenkaiH = number(w.txth);
  f.TenkaiU1 = radians(w.txtu1);
  f.TenkaiU2 = radians(w.txtu2);
  f.TenkaiBunkatu = TenkaiBunkatuOf(*w.TXTBUN);
  f.TenkaiItaatu = number(w.TxtT);
  f.TenkaiOK = -1;
  f.TenkaiSyurui = 4;
}

double Uzu3DHaba(const Form1& f) { return 1.3 * f.TenkaiSD.Number(); }

}  // namespace vn
