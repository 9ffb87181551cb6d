// Kind 11 of the development dialog: the transition from a rectangle at the bottom to a circle
// above it, shifted sideways and in depth.
#include <optional>
#include <string>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_set_up.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kDashDot = 3;
constexpr double kFewestDivisions = 48;
constexpr double kMostDivisions = 400;

double number(const TextBox* box) { return LeadingNumber(box->Text()); }

void sketch_kakumaru(SketchState& z) {
  SketchPath p(z, 100, -100);
  p.line(500, -100);
  p.line(500, -500);
  p.line(100, -500);
  p.line(100, -100);
  p.move(450, -250);
  p.arc(450, -250, 100, 0, 0);  // a sweep of 0 draws the whole circle
  const double centre_lines[4][4] = {
      {80, -300, 520, -300}, {300, -80, 300, -520}, {350, -130, 350, -370}, {230, -250, 470, -250}};
  for (const auto& c : centre_lines) {
    p.move(c[0], c[1]);
    p.line(c[2], c[3], kDashDot);
  }
  z.SetumeiTenKazu = p.count();  // 14
  z.SetumeiHaba = 1500;
}

void labels_kakumaru(SketchState& z) {
  SketchTwoPointLabel(z, 0, "A", 100, -100, 500, -100, 90);
  SketchTwoPointLabel(z, 1, "B", 500, -100, 500, -500, 0);
  SketchTwoPointLabel(z, 2, "DX", 300, -150, 350, -150, 90);
  SketchTwoPointLabel(z, 3, "DY", 450, -250, 450, -300, 0);
  SketchTwoPointLabel(z, 4, "D", 263, -300, 436, -200, 120);
}

}  // namespace

void menukakumaru_Click(Form1&, Form2& d) {
  Form2Window& w = *d.w;
  Surface& s = BeginKindSetUp(d, "角丸", 11);

  SketchState& z = d.sketch;
  sketch_kakumaru(z);
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, d.GamenHiritu);
  labels_kakumaru(z);
  z.SetumeiHojoNagasa = 150;
  SetumeiMojiPrint(s, z);

  PrintInstructionLines(s, 150,
                        {"内径寸法を入力せよ。外径の場合は板厚はマイナスの事　 ",
                         "展開図は裏面である。", "板厚無しの角は内寸で丸は板中心の寸法入力が良い"});
  s.Refresh();

  ShowTenkaiBox(d, kBoxSD, "A 下面の横長");
  ShowTenkaiBox(d, kBoxD, "B 下面の縦長");
  ShowTenkaiBox(d, kBoxH, "H  高さ");
  ShowTenkaiBox(d, kBoxS1, "DX 横偏芯の値");
  ShowTenkaiBox(d, kBoxS2, "DY 縦偏芯の値");
  ShowTenkaiBox(d, kBoxBun, "分割数");
  ShowTenkaiBox(d, kBoxT, "板厚");
  ShowTenkaiBox(d, kBoxR1, "D直径");
  SetumeiZuClear(z);
  w.ok("Cmdkakumaru")->SetVisible(true);
  w.buttons_3d.at("Cmd3Dkakumaru")->SetVisible(true);

  const KakumaruMemory& m = d.kakumaru;
  w.Txtsd->SetText(remembered_text(m.SD));
  w.txtd->SetText(remembered_text(m.D));
  w.txth->SetText(remembered_text(m.H));
  w.TxtT->SetText(remembered_text(m.T));
  w.txts1->SetText(remembered_text(m.S1));
  w.TXTBUN->SetText(FormatGeneral(m.Bun));
  w.txts2->SetText(FormatGeneral(m.S2));
  w.txtr1->SetText(m.R1);
  w.form.SetFocus(*w.Txtsd);
}

void KakumaruCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  f.TenkaiOK = 0;
  KakumaruMemory& m = d.kakumaru;
  m.SD = number(w.Txtsd), m.D = number(w.txtd), m.H = number(w.txth);
  m.Bun = number(w.TXTBUN), m.T = number(w.TxtT);
  m.S1 = number(w.txts1), m.S2 = number(w.txts2);
  m.R1 = w.txtr1->Text();
  // The diameter is compared as the number its whole text reads; a text that is no number at
  // all (the empty box of the first use among them) is refused like a diameter below 1.
  const std::optional<double> diameter = WholeNumber(m.R1);
  TextBox* fails = nullptr;
  if (m.SD.Number() < 1) fails = w.Txtsd;
  else if (m.D.Number() < 1) fails = w.txtd;
  else if (m.H.Number() < 1) fails = w.txth;
  else if (!DivisionCountFits(m.Bun, {kFewestDivisions, kMostDivisions})) fails = w.TXTBUN;
  else if (!diameter || *diameter < 1) fails = w.txtr1;
  if (fails == w.TXTBUN) return RefuseDivisionCount(f, d, {kFewestDivisions, kMostDivisions});
  if (fails) {
    w.form.SetFocus(*fails);
    return;
  }
  f.TenkaiSD = number(w.Txtsd);
  f.TenkaiD = number(w.txtd);
  f.TenkaiH = number(w.txth);
  f.TenkaiBunkatu = TenkaiBunkatuOf(*w.TXTBUN);
  f.TenkaiItaatu = number(w.TxtT);
  f.TenkaiS1 = number(w.txts1);
  f.TenkaiS2 = number(w.txts2);
  f.TenkaiPipeR = *diameter;
  f.TenkaiOK = -1;
  f.TenkaiSyurui = 11;
}

double Kakumaru3DHaba(const Form1& f) {
  const double a = f.TenkaiSD, b = f.TenkaiD, h = f.TenkaiH;
  if (h > a) return h > b ? h : b;
  return a > b ? a : b;
}

}  // namespace vn
