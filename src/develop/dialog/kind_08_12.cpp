// Kinds 8 and 12 of the development dialog: the cone frustum whose bottom is cut by an inclined
// plane, developed between two centre angles, and the cylindrical branch pipe that meets a cone.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_set_up.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kDashDot = 3;

double number(const TextBox* box) { return LeadingNumber(box->Text()); }

// The caption, the kind the Enter key walks the boxes by, and the picture, which keeps what is
// drawn on it, with 12-point text, black until the instructions.
Surface& begin_set_up(Form2& d, const char* caption, std::uint8_t kind, bool bold) {
  d.w->form.SetCaption(caption);
  d.HyoujiSyurui = kind;
  Surface& s = d.w->pct1->surface();
  s.SetAutoRedraw(true);
  FontSpec font;
  font.name = "MS ゴジック";
  font.height = 16;  // 12 points
  font.weight = bold ? 700 : 400;
  s.SetFont(font);
  s.SetForeColor(0x000000);
  return s;
}

// The sketch path from point 0 on (x, y pairs), which steps are moves and which are dash-dot.
void fill_path(SketchState& z, std::initializer_list<std::pair<double, double>> points,
               std::initializer_list<int> moves, std::initializer_list<int> dash_dot) {
  int i = 0;
  for (const auto& [x, y] : points) {
    z.SetumeiX[i] = x;
    z.SetumeiY[i] = y;
    ++i;
  }
  z.SetumeiTenKazu = i - 1;
  for (int m : moves) z.SetumeiIdou[m] = 1;
  for (int k : dash_dot) z.SetumeiSenSyurui[k] = kDashDot;
}

void print_lines(Surface& s, std::initializer_list<const char*> lines) {
  PrintInstructionLines(s, 100, lines);
}

void fail_at(Form2& d, Control* c) { d.w->form.SetFocus(*c); }

}  // namespace

// ---- kind 8, the cone with an inclined bottom cut

void menuensuidcut_Click(Form1&, Form2& d) {
  Form2Window& w = *d.w;
  Surface& s = begin_set_up(d, "円錐下面カット", 8, true);

  // The whole cone in side view with the cut rising from the right foot to the left side, the
  // frustum's top, and the plate as a narrow strip along each side.
  SketchState& z = d.sketch;
  fill_path(z,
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
  z.SetumeiHaba = 1800;
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, d.GamenHiritu);

  z.SetumeiHojoNagasa = 150;
  SketchTwoPointLabel(z, 0, "D", 800, -600, 200, -600, 270);
  SketchTwoPointLabel(z, 1, "HWW", 800, -600, 800, -200, 0);
  SketchTwoPointLabel(z, 2, "H", 700, -600, 700, -300, 0);
  SketchLeaderLabel(z, 3, "u2", 800, -600, 120, 155, 25);
  SketchLeaderLabel(z, 4, "u1", 200, -600, 120, 0, 53);
  SketchTwoPointLabel(z, 5, "sd", 573, -300, 427, -300, 90);
  SetumeiMojiPrint(s, z);
  print_lines(s, {"内径寸法を入力。但しU2=0の場合は外径でも良い。外形の場合は板厚は(-)の事",
                  "中心角の始角度は原点Aである ", "展開図は裏面である"});
  s.SetCurrentX(100);
  s.SetCurrentY(-600);
  s.Print("原点A");
  s.Refresh();

  ShowTenkaiBox(d, kBoxSD, "SD 円錐小径");
  ShowTenkaiBox(d, kBoxD, "D  円錐大径");
  ShowTenkaiBox(d, kBoxU2, "u2 円錐切断角度");
  ShowTenkaiBox(d, kBoxH, "H 円錐高さ");
  ShowTenkaiBox(d, kBoxS1, "円錐中心角始角");
  ShowTenkaiBox(d, kBoxS2, "円錐中心角終角 ");
  ShowTenkaiBox(d, kBoxBun, "分割数");
  ShowTenkaiBox(d, kBoxT, "円錐の板厚 ");
  w.ok("cmdensuicut")->SetVisible(true);
  w.buttons_3d.at("Cmd3DEnsuicut")->SetVisible(true);
  SetumeiZuClear(z);

  EnsuicutMemory& m = d.ensuicut;
  w.txtd->SetText(remembered_text(m.D));
  w.Txtsd->SetText(remembered_text(m.SD));
  w.txth->SetText(remembered_text(m.H));
  w.TXTBUN->SetText(remembered_text(m.Bun));
  w.TxtT->SetText(remembered_text(m.T));
  w.txtu2->SetText(remembered_text(m.U2));
  w.txts1->SetText(remembered_text(m.S1));
  if (m.S2 == 0) m.S2 = 180;
  w.txts2->SetText(FormatGeneral(m.S2));
  w.form.SetFocus(*w.Txtsd);
}

void EnsuicutCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  EnsuicutMemory& m = d.ensuicut;
  f.TenkaiOK = 0;
  f.TenkaiSyurui = 8;
  m.D = number(w.txtd);
  m.SD = number(w.Txtsd);
  m.H = number(w.txth);
  m.Bun = number(w.TXTBUN);
  m.T = number(w.TxtT);
  m.S1 = number(w.txts1);
  m.S2 = number(w.txts2);
  m.U2 = number(w.txtu2);
  const double sd = m.SD, dd = m.D, h = m.H, bun = m.Bun, u2 = m.U2, s1 = m.S1, s2 = m.S2;
  if (sd < 1) return fail_at(d, w.Txtsd);
  if (sd >= dd || dd < 1) return fail_at(d, w.txtd);
  const double alpha = std::atan(2 * h / (dd - sd)) * 180 / kPi;
  if (h < 1) return fail_at(d, w.txth);
  // A level bottom takes any count that still leaves one pair of strips: an empty box would
  // otherwise hand over 0 strips and the fan's step would have no value.
  const DivisionRange counts{u2 != 0 ? 12.0 : 2.0, 450};
  if (!DivisionCountFits(bun, counts)) return RefuseDivisionCount(f, d, counts);
  // At the cone's side angle the cut runs parallel to the generator at the origin and never
  // meets it.
  if (u2 >= alpha || u2 < 0) return fail_at(d, w.txtu2);
  if (s1 > 180 || s1 < 0) return fail_at(d, w.txts1);
  if (s2 <= 0 || s2 > 360) return fail_at(d, w.txts2);
  if (s2 <= s1) return fail_at(d, w.txts1);
  f.TenkaiD = number(w.txtd);
  f.TenkaiSD = number(w.Txtsd);
  f.TenkaiH = number(w.txth);
  f.TenkaiBunkatu = TenkaiBunkatuOf(*w.TXTBUN);
  f.TenkaiItaatu = number(w.TxtT);
  f.TenkaiU2 = number(w.txtu2) / 180 * kPi;
  f.TenkaiS1 = number(w.txts1);
  f.TenkaiS2 = number(w.txts2);
  f.TenkaiOK = -1;
}

double Ensuicut3DHaba(const Form1& f) {
  return f.TenkaiH > f.TenkaiD ? 1.5 * f.TenkaiH : 1.5 * f.TenkaiD;
}

// ---- kind 12, the branch pipe on a cone

void menuensui_Click(Form1&, Form2& d) {
  Form2Window& w = *d.w;
  Surface& s = begin_set_up(d, "円錐相関", 12, false);

  // The cone in side view with its axis and the branch entering its left side, and above it the
  // top view of the branch with the two axes whose distance is the offset.
  SketchState& z = d.sketch;
  fill_path(z, {{600, -200}, {500, -200}, {200, -600}, {800, -600}, {500, -200}, {200, -250},
                {700, -600}, {420, -320}, {250, -205}, {180, -310}, {350, -425}, {500, 30},
                {500, -700}, {600, -700}, {600, -200}, {600, -80},  {400, -50},  {200, -50},
                {200, -150}, {440, -150}, {150, -100}, {650, -100}, {350, -80},  {650, -80}},
            {5, 7, 11, 13, 14, 15, 20, 22}, {6, 12, 21, 23});
  z.SetumeiHankei[16] = 100;
  z.SetumeiKaishiKaku[16] = 0;
  z.SetumeiEnkoKaku[16] = 0;
  z.SetumeiHaba = 1800;
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, d.GamenHiritu);

  z.SetumeiHojoNagasa = 150;
  SketchTwoPointLabel(z, 0, "SD", 200, -50, 200, -150, 180);
  SketchTwoPointLabel(z, 1, "D", 800, -600, 200, -600, 270);
  SketchTwoPointLabel(z, 2, "HWW", 800, -600, 800, -200, 0);
  SketchTwoPointLabel(z, 3, "HD", 370, -600, 370, -370, 180);
  SketchTwoPointLabel(z, 4, "U", 650, -100, 650, -80, 0);
  SketchLeaderLabel(z, 5, "U2", 570, -550, 1, 0, 0);
  SketchTwoPointLabel(z, 6, "L1", 370, -370, 210, -260, 55);
  SetumeiMojiPrint(s, z);
  print_lines(s,
              {"外径寸法を入力せよ。　 ", "円錐穴は枝管の内外径と円錐の外形の交点である。",
               "枝管最短は枝管内外径と円錐外径との交点で最短の長さを示す", "展開図は裏側である"});
  s.Refresh();

  ShowTenkaiBox(d, kBoxSD, "SD 枝管の直径");
  ShowTenkaiBox(d, kBoxD, "D  円錐の直径");
  ShowTenkaiBox(d, kBoxU1, "u  偏心");
  ShowTenkaiBox(d, kBoxU2, "u2  枝管角度");
  ShowTenkaiBox(d, kBoxH, "HWW  円錐の高さ");
  ShowTenkaiBox(d, kBoxS1, "hd  高さ");
  ShowTenkaiBox(d, kBoxS2, "L1  枝管の長さ ");
  ShowTenkaiBox(d, kBoxBun, "分割数");
  ShowTenkaiBox(d, kBoxT, "枝管の板厚");
  ShowTenkaiBox(d, kBoxR1, "円錐の板厚");
  ShowTenkaiBox(d, kBoxEt, "展開径");
  w.frames.at("Frame2")->SetVisible(true);
  w.frames.at("Frame7")->SetVisible(true);
  w.ok("cmdensuiEda")->SetVisible(true);
  w.buttons_3d.at("Cmd3DEnsuikan")->SetVisible(true);
  SetumeiZuClear(z);

  const EnsuiEdaMemory& m = d.ensuieda;
  w.Txtsd->SetText(remembered_text(m.SD));
  w.txtd->SetText(remembered_text(m.D));
  w.txth->SetText(remembered_text(m.H));
  w.TXTBUN->SetText(remembered_text(m.Bun));
  w.txts1->SetText(remembered_text(m.S1));
  w.txts2->SetText(remembered_text(m.S2));
  w.txtu1->SetText(remembered_text(m.U1));
  w.txtu2->SetText(remembered_text(m.U2));
  w.TxtT->SetText(remembered_text(m.T));
  w.txtet->SetText(remembered_text(m.Et));
  w.form.SetFocus(*w.Txtsd);
  w.txtr1->SetText(FormatGeneral(m.R1));
}

void EnsuiEdaCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  EnsuiEdaMemory& m = d.ensuieda;
  f.TenkaiOK = 0;
  f.TenkaiSyurui = 12;
  m.SD = number(w.Txtsd);
  m.D = number(w.txtd);
  m.H = number(w.txth);
  m.Bun = number(w.TXTBUN);
  m.S1 = number(w.txts1);
  m.S2 = number(w.txts2);
  m.U1 = number(w.txtu1);
  m.U2 = number(w.txtu2);
  m.T = number(w.TxtT);
  m.Et = number(w.txtet);
  m.R1 = number(w.txtr1);
  const double sd = m.SD, dd = m.D, h = m.H, bun = m.Bun;
  if (sd < 1) return fail_at(d, w.Txtsd);
  if (dd < 1) return fail_at(d, w.txtd);
  if (h < 1) return fail_at(d, w.txth);
  // Too few or not even here; too many is tested below, in its place in the order.
  if (!DivisionCountFits(bun, {12, bun})) return RefuseDivisionCount(f, d, {12, 450});
  if (sd > dd) return fail_at(d, w.txtd);
  if (bun > 450) return RefuseDivisionCount(f, d, {12, 450});
  if (m.S1 < 0 || m.S1 > h) return fail_at(d, w.txts1);
  if (m.U1 > dd / 2) return fail_at(d, w.txtu1);
  if (m.U2 == -90 || m.U2 == 90) return fail_at(d, w.txtu2);
  HandOverTenkaiBoxes(f, w);
  if (w.option("opt55")->Value()) f.TenkaiKijun = 55;
  if (w.option("opt44")->Value()) f.TenkaiKijun = 44;
  if (w.option("optoo")->Value()) f.SoukanKijun = 1;
  if (w.option("optoio")->Value()) f.SoukanKijun = 2;
  // The contacts with the cone's inside are offered but not developed: the members above are
  // written all the same.
  if (w.option("optio")->Value()) return fail_at(d, w.option("optoo"));
  if (w.option("optiio")->Value()) return fail_at(d, w.option("optoio"));
  f.TenkaiOK = -1;
}

double EnsuiEda3DHaba(const Form1& f) { return f.TenkaiH; }

}  // namespace vn
