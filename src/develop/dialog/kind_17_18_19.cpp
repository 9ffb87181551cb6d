// Kinds 17, 18 and 19 of the development dialog: the rib on an inclined post (its height, width,
// mounting angle and the post's lean), the box (outer sizes, neutral-plane distance, plate
// thickness) and the screw flight (inner diameter, larger and smaller outer diameter, pitch).
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_set_up.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kOrange = 0x0064FF;  // RGB(255, 100, 0)
constexpr int kDashDot = 3;

// The sketch path: its points from point 0 on, which steps are moves and which are dash-dot.
void fill_path(SketchState& z, std::initializer_list<double> xs, std::initializer_list<double> ys,
               std::initializer_list<int> moves, std::initializer_list<int> dash_dot) {
  int i = 0;
  for (double x : xs) z.SetumeiX[i++] = x;
  i = 0;
  for (double y : ys) z.SetumeiY[i++] = y;
  z.SetumeiTenKazu = i - 1;
  for (int m : moves) z.SetumeiIdou[m] = 1;
  for (int k : dash_dot) z.SetumeiSenSyurui[k] = kDashDot;
}

// A sketch step drawn as the whole circle of radius r whose centre lies r left of its start.
void full_circle_step(SketchState& z, int i, double r) {
  z.SetumeiHankei[i] = r;
  z.SetumeiKaishiKaku[i] = 0;
  z.SetumeiEnkoKaku[i] = 0;
}

// The kind's instruction lines in orange, from the given height down.
void print_lines(Surface& s, std::initializer_list<const char*> lines) {
  s.SetForeColor(kOrange);
  s.SetCurrentY(150);
  for (const char* line : lines) {
    s.SetCurrentX(s.ScaleLeft());
    s.Print(line);
  }
  s.Refresh();
}

void fail_at(Form2& d, TextBox* box) { d.w->form.SetFocus(*box); }

}  // namespace

// ---- kind 17, the rib on an inclined post

void menRib_Click(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  Surface& s = BeginKindSetUp(d, "斜め支柱に付くリブ", 17);

  // Above, the post in plan with the rib leaving it; below, the leaning post in front view with
  // its axis and the rib's outline over its foot.
  SketchState& z = d.sketch;
  fill_path(z, {79, 101, 8, 108, 58, 58, 29, 137, 194, 87, 58, 116, 0, 116, 173, 83, 83, 58, 165},
            {-62, -75, -50, -50, 0, -329, -329, -142, -142, -329, -329, -179, -329, -329, -179, -50,
             -50, -329, -142},
            {2, 4, 11, 15, 17}, {3, 5, 18});
  full_circle_step(z, 16, 25);
  z.SetumeiHaba = 1000;
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, d.GamenHiritu);

  z.SetumeiHojoNagasa = 50;
  SketchTwoPointLabel(z, 0, "H", 173, -329, 173, -179, 0);
  SketchTwoPointLabel(z, 1, "L", 79, -63, 101, -75, 240);
  SketchLeaderLabel(z, 2, "S", 58, -50, 25, 330, 30);
  SketchLeaderLabel(z, 3, "A", 58, -329, 25, 0, 60);
  SetumeiMojiPrint(s, z);
  s.SetForeColor(kOrange);
  s.Refresh();

  ShowTenkaiBox(d, kBoxSD, "H リブの高さ");
  ShowTenkaiBox(d, kBoxD, "L リブの幅");
  ShowTenkaiBox(d, kBoxU1, "S リブの取付角度");
  ShowTenkaiBox(d, kBoxU2, "A 支柱の傾き");
  SetumeiZuClear(z);
  w.ok("CMDRIV")->SetVisible(true);
  w.buttons_3d.at("Cmd3DRiv")->SetVisible(true);

  w.Txtsd->SetText(remembered_text(d.rib.H));
  w.txtd->SetText(remembered_text(d.rib.L));
  w.txtu1->SetText(FormatGeneral(d.rib.S));
  w.txtu2->SetText(remembered_text(d.rib.A));
  w.form.SetFocus(*w.Txtsd);
  (void)f;
}

void RibCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  f.TenkaiOK = 0;
  f.TenkaiSyurui = 17;
  d.rib.H = LeadingNumber(w.Txtsd->Text());
  d.rib.L = LeadingNumber(w.txtd->Text());
  d.rib.S = LeadingNumber(w.txtu1->Text());
  d.rib.A = LeadingNumber(w.txtu2->Text());
  if (d.rib.H < 1) return fail_at(d, w.Txtsd);
  if (d.rib.L < 1) return fail_at(d, w.txtd);
  if (d.rib.A < 1) return fail_at(d, w.txtu2);
  f.TenkaiD = LeadingNumber(w.txtd->Text());
  f.TenkaiSD = LeadingNumber(w.Txtsd->Text());
  f.TenkaiU1 = LeadingNumber(w.txtu1->Text());
  f.TenkaiU2 = LeadingNumber(w.txtu2->Text());
  f.TenkaiOK = -1;
}

double RibRittai3DHaba(const Form1& f) {
  return 1.5 * (f.TenkaiSD > f.TenkaiD ? f.TenkaiSD.Number() : f.TenkaiD.Number());
}

// ---- kind 18, the box

void menuBox_Click(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  Surface& s = BeginKindSetUp(d, "箱展開", 18);

  // The plan of the box, outer and inner square, and to its right a section across it.
  SketchState& z = d.sketch;
  fill_path(z, {0, 0, 500, 500, 0, 5, 5, 495, 495, 5, 650, 650, 725, 725, 650, 650, 730, 730, 650},
            {0, -500, -500, 0, 0, -5, -495, -495, -5, -5, 0, -5, -5, -495, -495, -500, -500, 0, 0},
            {5, 10}, {});
  z.SetumeiHaba = 1500;
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, d.GamenHiritu);

  z.SetumeiHojoNagasa = 100;
  SketchTwoPointLabel(z, 0, "A", 500, 0, 0, 0, 90);
  SketchTwoPointLabel(z, 1, "B", 500, -500, 500, 0, 0);
  SketchTwoPointLabel(z, 2, "H", 730, 0, 650, 0, 90);
  SketchTwoPointLabel(z, 3, "T", 725, -500, 730, -500, 270);
  SetumeiMojiPrint(s, z);
  print_lines(s, {"外寸法を入力せよ。 ", "中立面距離は内面からの距離を記入する事"});

  ShowTenkaiBox(d, kBoxSD, "A 横長");
  ShowTenkaiBox(d, kBoxD, "B 縦長");
  ShowTenkaiBox(d, kBoxH, "H  高さ");
  ShowTenkaiBox(d, kBoxU1, "中立面距離");
  ShowTenkaiBox(d, kBoxT, "T 板厚");
  SetumeiZuClear(z);

  w.Txtsd->SetText(remembered_text(d.box.BoxA));
  w.txtd->SetText(remembered_text(d.box.BoxB));
  w.txth->SetText(remembered_text(d.box.BoxH));
  w.TxtT->SetText(FormatGeneral(d.box.BoxItaatu));
  w.txtu1->SetText(remembered_text(d.box.BoxChuuritumen));
  w.ok("CmdBox")->SetVisible(true);
  w.form.SetFocus(*w.Txtsd);
  (void)f;
}

void BoxCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  BoxMemory& m = d.box;
  f.TenkaiOK = 0;
  f.TenkaiSyurui = 18;
  m.BoxA = LeadingNumber(w.Txtsd->Text());
  m.BoxB = LeadingNumber(w.txtd->Text());
  m.BoxH = LeadingNumber(w.txth->Text());
  m.BoxItaatu = LeadingNumber(w.TxtT->Text());
  m.BoxChuuritumen = LeadingNumber(w.txtu1->Text());
  // The thickness first: it bounds the others.
  const double t = m.BoxItaatu;
  if (t < 0 || t > m.BoxA / 2 || t > m.BoxB / 2) return fail_at(d, w.TxtT);
  if (m.BoxA < 1) return fail_at(d, w.Txtsd);
  if (m.BoxB < 1) return fail_at(d, w.txtd);
  if (m.BoxH < 1) return fail_at(d, w.txth);
  if (m.BoxChuuritumen < 0) return fail_at(d, w.txtu1);
  f.TenkaiSD = LeadingNumber(w.Txtsd->Text());
  f.TenkaiD = LeadingNumber(w.txtd->Text());
  f.TenkaiH = LeadingNumber(w.txth->Text());
  f.TenkaiU1 = LeadingNumber(w.txtu1->Text());
  f.TenkaiItaatu = LeadingNumber(w.TxtT->Text());
  f.TenkaiOK = -1;  // the OK button then closes the dialog
}

// ---- kind 19, the screw flight

void mnuSc_Click(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  Surface& s = BeginKindSetUp(d, "スクリュー", 19);

  // The side view, the axis and the flight zigzagging over one pitch, and on the left the end
  // view with its two centre lines and the inner and outer circles.
  SketchState& z = d.sketch;
  fill_path(z, {500, 1000, 600, 700, 800, 900, 1000, 300, 300, 400, 400, 500, 500, 100},
            {-200, -200, -400, 0, -400, 0, -400, 0, -400, -200, -200, -200, -200, -200},
            {2, 7, 9, 11}, {1, 8, 13});
  full_circle_step(z, 10, 100);
  full_circle_step(z, 12, 200);
  z.SetumeiHaba = 1500;
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, d.GamenHiritu);

  z.SetumeiHojoNagasa = 100;
  SketchTwoPointLabel(z, 0, "P", 700, 0, 900, 0, 90);
  SketchTwoPointLabel(z, 1, "D1", 600, -400, 600, 0, 180);
  SketchTwoPointLabel(z, 2, "SD", 200, -200, 400, -200, 90);
  SketchTwoPointLabel(z, 3, "D2", 1000, 0, 1000, -400, 0);
  SetumeiMojiPrint(s, z);
  print_lines(
      s, {"板圧を考慮しないスクリュー展開である ", "板厚の有る場合は用いない方が良い", "D1>=D2"});

  ShowTenkaiBox(d, kBoxSD, "SD 内径");
  ShowTenkaiBox(d, kBoxD, "D1 外径大");
  ShowTenkaiBox(d, kBoxH, "D2 外径小");
  ShowTenkaiBox(d, kBoxU1, "P  ピッチ");
  SetumeiZuClear(z);

  w.Txtsd->SetText(remembered_text(d.screw.ScrewSD));
  w.txtd->SetText(remembered_text(d.screw.ScrewD1));
  w.txth->SetText(remembered_text(d.screw.ScrewD2));
  w.txtu1->SetText(FormatGeneral(d.screw.ScrewPitch));
  w.ok("CmdSc")->SetVisible(true);
  w.buttons_3d.at("Cmd3Dsc")->SetVisible(true);
  w.form.SetFocus(*w.Txtsd);
  (void)f;
}

void ScrewCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  ScrewMemory& m = d.screw;
  f.TenkaiOK = 0;
  f.TenkaiSyurui = 19;
  m.ScrewSD = LeadingNumber(w.Txtsd->Text());
  m.ScrewD1 = LeadingNumber(w.txtd->Text());
  m.ScrewD2 = LeadingNumber(w.txth->Text());
  m.ScrewPitch = LeadingNumber(w.txtu1->Text());
  if (m.ScrewSD < 1) return fail_at(d, w.Txtsd);
  // An outer diameter no larger than the shaft leaves no flight to develop.
  if (m.ScrewD1 < 1 || m.ScrewD1 < m.ScrewD2 || m.ScrewD1 <= m.ScrewSD) return fail_at(d, w.txtd);
  if (m.ScrewPitch < 1) return fail_at(d, w.txtu1);
  f.TenkaiSD = LeadingNumber(w.Txtsd->Text());
  f.TenkaiD = LeadingNumber(w.txtd->Text());
  f.TenkaiH = LeadingNumber(w.txth->Text());
  f.TenkaiU1 = LeadingNumber(w.txtu1->Text());
  f.TenkaiOK = -1;
}

double ScrewRittai3DHaba(const Form1& f) {
  return 2 * (f.TenkaiD > f.TenkaiH ? f.TenkaiD.Number() : f.TenkaiH.Number());
}

}  // namespace vn
