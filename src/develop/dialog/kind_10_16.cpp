// Kinds 10 and 16 of the development dialog: the transition between two rectangles with rounded
// corners and the bucket. Both use the same eleven boxes, the corner frame and one set of
// remembered values, so that what was typed for the one comes back in the boxes of the other.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_set_up.h"
#include "develop/dialog/sketch.h"
#include "model/geometry.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kDeg = kPi / 180;

void sketch_kakukaku(SketchState& z) {
  SketchPath p(z, 450, -200);
  p.rounded_rectangle(200, -200, 500, -500, 50);
  p.move(430, -280);
  p.rounded_rectangle(300, -280, 450, -380, 20);
  const double centre_lines[4][4] = {{350, -180, 350, -550},
                                     {375, -180, 375, -400},
                                     {150, -350, 550, -350},
                                     {250, -330, 470, -330}};
  for (const auto& c : centre_lines) {
    p.move(c[0], c[1]);
    p.line(c[2], c[3], kDrawStyleDashDot);
  }
  z.SetumeiTenKazu = p.count();  // 25
  z.SetumeiHaba = 1500;
}

void labels_kakukaku(SketchState& z) {
  SketchTwoPointLabel(z, 0, "A", 500, -200, 200, -200, 90);
  SketchTwoPointLabel(z, 1, "SA", 450, -250, 300, -250, 90);
  SketchTwoPointLabel(z, 2, "DX", 375, -300, 350, -300, 90);
  SketchTwoPointLabel(z, 3, "B", 500, -500, 500, -200, 0);
  SketchTwoPointLabel(z, 4, "SB", 450, -380, 450, -280, 0);
  SketchTwoPointLabel(z, 5, "DY", 400, -350, 400, -330, 0);
  SketchLeaderLabel(z, 6, "rp", 250, -450, 50, 225, 0);
  SketchLeaderLabel(z, 7, "up", 320, -360, 20, 225, 0);
}

// The two faces of the bucket, trapezoids whose sides lean out by 5.7 degrees to the bottom.
void sketch_baket(SketchState& z) {
  SketchPath p(z, 505, -100);
  p.line(195, -100);
  p.arc(145, -145, 50, 90, 84.3);
  p.line(105, -545);
  p.arc(155, -600, 50, 174.3, 95.7);
  p.line(545, -600);
  p.arc(595, -545, 50, 270, 95.7);
  p.line(555, -145);
  p.arc(505, -100, 50, 5.7, 84.3);
  p.move(455, -200);
  p.line(245, -200);
  p.arc(196, -245, 50, 90, 84.3);
  p.line(176, -445);
  p.arc(225, -500, 50, 174.3, 95.7);
  p.line(475, -500);
  p.arc(525, -445, 50, 270, 95.7);
  p.line(505, -245);
  p.arc(455, -200, 50, 5.7, 84.3);
  p.move(350, -80);
  p.line(350, -650, kDrawStyleDashDot);
  z.SetumeiTenKazu = p.count();  // 19
  z.SetumeiHaba = 1800;
}

void labels_baket(SketchState& z) {
  SketchTwoPointLabel(z, 0, "A", 100, -600, 600, -600, 270);
  SketchTwoPointLabel(z, 1, "Ax", 550, -100, 150, -100, 90);
  SketchTwoPointLabel(z, 2, "SA", 155, -500, 530, -500, 270);
  SketchTwoPointLabel(z, 3, "B", 600, -600, 600, -100, 0);
  SketchTwoPointLabel(z, 4, "SB", 530, -500, 530, -200, 0);
  SketchTwoPointLabel(z, 5, "DY", 530, -600, 530, -500, 0);
  SketchLeaderLabel(z, 6, "rp", 155, -550, 50, 225, 0);
  SketchLeaderLabel(z, 7, "up", 225, -450, 50, 225, 0);
}

struct KindText {
  std::uint8_t kind;
  const char* caption;
  const char* ok;
  const char* button_3d;
  const char* captions[kBoxCount + 1];  // by box number
  const char* lines[2];
  void (*sketch)(SketchState&);
  void (*labels)(SketchState&);
};

const KindText kKakuKaku = {
    10,
    "角角展開",
    "CmdKaku",
    "Cmd3DKakuKaku",
    {"", "A 下面の横長", "B 下面の縦長", "H  高さ", "SA 上面の横長", "SB 上面の縦長",
     "DX 横偏芯の値", "DY 縦偏芯の値", "分割数", "板厚", "上面角半径up", "下面角半径rp"},
    {"内寸法入力せよ(外寸法は板厚-を入力,精度は出ない)パイプ角の場合はrp=up　 ",
     "展開図は裏面である。"},
    sketch_kakukaku,
    labels_kakukaku,
};

const KindText kBaket = {
    16,
    "バケット",
    "CmdBaket",
    "Cmd3DBaket",
    {"", "A 下面下横長", "B 下面の縦長", "H  高さ", "AX 下面上横長", "SA 上面の横長",
     "SB 上面の縦長", "DY ", "分割数", "T 板厚", "上面角半径up", "下面角半径rp"},
    {"内寸法を入力せよ。パイプの場合はrp=up　 ", "展開図は裏面である。"},
    sketch_baket,
    labels_baket,
};

void set_up(Form2& d, const KindText& k) {
  Form2Window& w = *d.w;
  w.form.SetCaption(k.caption);
  d.HyoujiSyurui = k.kind;

  Surface& s = w.pct1->surface();
  sketch_picture_start(s);

  SketchState& z = d.sketch;
  k.sketch(z);
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, d.GamenHiritu);
  k.labels(z);
  z.SetumeiHojoNagasa = 150;
  SetumeiMojiPrint(s, z);

  PrintInstructionLines(s, 100, {k.lines[0], k.lines[1]});
  s.Refresh();

  for (int n = 1; n <= kBoxCount; ++n) ShowTenkaiBox(d, n, k.captions[n]);
  w.frames.at("frmkaku")->SetVisible(true);
  w.ok(k.ok)->SetVisible(true);
  w.buttons_3d.at(k.button_3d)->SetVisible(true);
  SetumeiZuClear(z);

  const KakuKakuMemory& m = d.kakukaku;
  w.Txtsd->SetText(remembered_text(m.SD));
  w.txtd->SetText(remembered_text(m.D));
  w.txth->SetText(remembered_text(m.H));
  w.txtu1->SetText(remembered_text(m.U1));
  w.txtu2->SetText(remembered_text(m.U2));
  w.txts1->SetText(remembered_text(m.S1));
  w.txts2->SetText(remembered_text(m.S2));
  w.TXTBUN->SetText(remembered_text(m.Bun));
  w.TxtT->SetText(remembered_text(m.T));
  w.txtr1->SetText(remembered_text(m.R1));
  w.txtet->SetText(FormatGeneral(m.Et));
  w.form.SetFocus(*w.Txtsd);
}

double number(const TextBox* box) { return LeadingNumber(box->Text()); }

void remember(Form2& d) {
  const Form2Window& w = *d.w;
  KakuKakuMemory& m = d.kakukaku;
  m.SD = number(w.Txtsd), m.D = number(w.txtd), m.H = number(w.txth);
  m.U1 = number(w.txtu1), m.U2 = number(w.txtu2);
  m.S1 = number(w.txts1), m.S2 = number(w.txts2);
  m.Bun = number(w.TXTBUN), m.T = number(w.TxtT), m.R1 = number(w.txtr1);
  m.Et = number(w.txtet);
}

// The division counts the transitions take: at least one pair of strips to a rounded corner
// (the strips' angle step would have no value otherwise), any even count up to 200 when no corner
// is rounded.
DivisionRange division_range(double rp, double up) { return {rp != 0 || up != 0 ? 2.0 : 0.0, 200}; }

// The first failed test's box gets the focus; a refused division count is also told.
void refuse(Form1& f, Form2& d, TextBox* fails, DivisionRange counts) {
  if (fails == d.w->TXTBUN) return RefuseDivisionCount(f, d, counts);
  d.w->form.SetFocus(*fails);
}

void corner_option(Form1& f, const Form2Window& w) {
  if (w.option("Optk1")->Value()) f.KakuKakuKijun = 1;
  if (w.option("Optk2")->Value()) f.KakuKakuKijun = 2;
}

// Outer dimensions typed with a negative thickness: each side face's plate lies inside the
// typed outline by the thickness measured across the face, so every size loses the two
// corrections of its faces.
void outer_to_inner(Form1& f) {
  const double t = std::abs(f.TenkaiItaatu);
  f.TenkaiItaatu = t;
  const double a = f.TenkaiSD, b = f.TenkaiD, sa = f.TenkaiU1, sb = f.TenkaiU2;
  const double dx = f.TenkaiS1, dy = f.TenkaiS2, h = f.TenkaiH;
  const double c1 = t * std::cos(Atn2(dx + a / 2 - sa / 2, h));
  const double c2 = t * std::cos(Atn2(a / 2 - sa / 2 - dx, h));
  const double c3 = t * std::cos(Atn2(dy + b / 2 - sb / 2, h));
  const double c4 = t * std::cos(Atn2(b / 2 - sb / 2 - dy, h));
  f.TenkaiSD = a - c1 - c2;
  f.TenkaiU1 = sa - c1 - c2;
  f.TenkaiD = b - c3 - c4;
  f.TenkaiU2 = sb - c3 - c4;
}

}  // namespace

void mnukakukaku_Click(Form1&, Form2& d) { set_up(d, kKakuKaku); }
void mnuDkakukaku_Click(Form1&, Form2& d) { set_up(d, kBaket); }

void KakuKakuCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  f.TenkaiOK = 0;
  f.TenkaiSyurui = 10;
  remember(d);
  const KakuKakuMemory& m = d.kakukaku;
  const double a = m.SD, b = m.D, sa = m.U1, sb = m.U2, rp = m.R1, up = m.Et;
  TextBox* fails = nullptr;
  if (sa < 1) fails = w.txtu1;
  else if (sb < 1) fails = w.txtu2;
  else if (b < 1) fails = w.txtd;
  else if (m.H < 1) fails = w.txth;
  else if (m.Bun > 200) fails = w.TXTBUN;
  else if (rp >= a / 2 || rp >= b / 2) fails = w.txtr1;
  else if (up >= sb / 2 || up >= sa / 2) fails = w.txtet;
  else if (w.option("Optk1")->Value() && rp != up) fails = w.txtet;
  else if (!DivisionCountFits(m.Bun, division_range(rp, up))) fails = w.TXTBUN;
  if (fails) return refuse(f, d, fails, division_range(rp, up));
  HandOverTenkaiBoxes(f, w);
  if (f.TenkaiItaatu < 0) outer_to_inner(f);
  corner_option(f, w);
  f.TenkaiOK = -1;
}

void BaketCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  f.TenkaiOK = 0;
  f.TenkaiSyurui = 16;
  remember(d);
  const KakuKakuMemory& m = d.kakukaku;
  const double a = m.SD, ax = m.U1, sa = m.U2, rp = m.R1, up = m.Et;
  TextBox* fails = nullptr;
  if (ax < 1) fails = w.txtu1;
  else if (sa < 1) fails = w.txtu2;
  else if (a < sa) fails = w.Txtsd;
  else if (m.H < 1) fails = w.txth;
  else if (m.Bun > 200) fails = w.TXTBUN;
  else if (rp <= 0) fails = w.txtr1;
  else if (ax > a) fails = w.Txtsd;
  else if (m.T < 0) fails = w.TxtT;
  else if (up <= 0) fails = w.txtet;
  else if (w.option("Optk1")->Value() && rp != up) fails = w.txtet;
  else if (!DivisionCountFits(m.Bun, division_range(rp, up))) fails = w.TXTBUN;
  if (fails) return refuse(f, d, fails, division_range(rp, up));
  HandOverTenkaiBoxes(f, w);
  corner_option(f, w);
  f.TenkaiOK = -1;
}

double KakuKaku3DHaba(const Form1& f) {
  return f.TenkaiH > f.TenkaiD ? f.TenkaiH.Number() : f.TenkaiD.Number();
}

double Baket3DHaba(const Form1& f) {
  return f.TenkaiD > f.TenkaiSD ? f.TenkaiD.Number() : f.TenkaiSD.Number();
}

}  // namespace vn
