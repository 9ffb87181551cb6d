// Kinds 2 and 3 of the development dialog: a branch pipe meeting a main pipe at an angle, with an
// eccentricity. One set-up serves both: kind 2 develops the branch, kind 3 the hole in the main
// pipe (and previews the pair in 3D). The two checks share one set of remembered values.
#include <string>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kOrange = 0x0064FF;  // RGB(255, 100, 0)
constexpr double kDeg = kPi / 180;

void fill_sketch(SketchState& z) {
  struct Step {
    double x, y;
    int style;  // 0 a yellow line, 3 dash-dot, -1 a move
  };
  const Step steps[] = {
      {600, -200, 0},  {400, -200, 0}, {400, -300, 0}, {128, -456, 0}, {153, -500, 0},
      {500, -300, 3},  {153, -500, 3}, {178, -543, 0}, {400, -416, 0}, {400, -700, 0},
      {500, -700, 0},  {500, 30, 3},   {500, -700, 3}, {600, -700, 0}, {600, -200, 0},
      {600, -80, -1},  {400, -50, 0},  {200, -50, 0},  {200, -150, 0}, {440, -150, 0},
      {150, -100, -1}, {650, -100, 3}, {350, -80, -1}, {650, -80, 3},
  };
  int i = 0;
  for (const Step& s : steps) {
    z.SetumeiX[i] = s.x;
    z.SetumeiY[i] = s.y;
    if (i > 0 && s.style == -1) z.SetumeiIdou[i] = 1;
    if (s.style == 3) z.SetumeiSenSyurui[i] = 3;
    ++i;
  }
  // The main pipe in plan: an arc about (500, -80) from the move's end at (600, -80).
  z.SetumeiHankei[16] = 100;
  z.SetumeiKaishiKaku[16] = 0;
  z.SetumeiEnkoKaku[16] = 342 * kDeg;
  z.SetumeiTenKazu = 23;
  z.SetumeiHaba = 2000;
  z.SetumeiYohaku = 5;
}

void fill_labels(SketchState& z) {
  struct Label {
    const char* text;
    double x1, y1, x2, y2, angle;
  };
  const Label labels[] = {
      {"SD", 128, -456, 178, -543, 210}, {"D", 600, -700, 400, -700, 90},
      {"H", 500, -300, 153, -500, 120},  {"HHW", 500, -700, 500, -300, 0},
      {"U", 650, -100, 650, -80, 0},
  };
  int i = 0;
  for (const Label& l : labels) {
    z.SetumeiMojiRetu[i] = l.text;
    z.SetumeiMojiX1[i] = l.x1, z.SetumeiMojiY1[i] = l.y1;
    z.SetumeiMojiX2[i] = l.x2, z.SetumeiMojiY2[i] = l.y2;
    z.SetumeiMojiKakudo[i] = l.angle;
    ++i;
  }
  z.SetumeiMojiRetu[i] = "A";
  z.SetumeiMojiX1[i] = 500, z.SetumeiMojiY1[i] = -300;
  z.SetumeiHikidasi[i] = 120;
  z.SetumeiMojiKakudo[i] = 30;
  z.SetumeiHikidasiKaku[i] = 60;
  z.SetumeiHojoNagasa = 150;
}

// Reads every box into the remembered set, as both checks do first.
void remember(Form2Window& w, SoukanMemory& m) {
  m.SD = LeadingNumber(w.Txtsd->Text());
  m.D = LeadingNumber(w.txtd->Text());
  m.HHW = LeadingNumber(w.txth->Text());
  m.A = LeadingNumber(w.txtu1->Text());
  m.H = LeadingNumber(w.txtu2->Text());
  m.U = LeadingNumber(w.txts1->Text());
  m.S2 = LeadingNumber(w.txts2->Text());
  m.Bunkatu = LeadingNumber(w.TXTBUN->Text());
  m.T = LeadingNumber(w.TxtT->Text());
  m.Kei = LeadingNumber(w.txtet->Text());
}

// The division counts both kinds develop.
constexpr DivisionRange kCounts{12, 450};

// The tests both checks share, then the angle: the box of the first that fails, or null. An
// angle of 0 or of 180 degrees and more is refused for both kinds, since the lengths divide by
// its sine and tangent and lose their meaning beyond a straight angle.
TextBox* first_failure(Form2Window& w, const SoukanMemory& m) {
  const double n = m.Bunkatu, sd = m.SD, dd = m.D, t = m.T, tm = m.S2;
  if (n > kCounts.most) return w.TXTBUN;
  if (sd < 1) return w.Txtsd;
  if (dd < 1) return w.txtd;
  if (m.H < 1) return w.txtu2;
  if (!DivisionCountFits(n, kCounts)) return w.TXTBUN;
  if (sd > dd) return w.Txtsd;
  if (m.HHW < 1) return w.txth;
  if (tm < 0 || tm > dd / 2) return w.txts2;
  if (t < 0 || t > sd / 2) return w.TxtT;
  if (m.A <= 0 || m.A >= 180) return w.txtu1;
  return nullptr;
}

// Runs the tests; on passing writes the members both kinds hand on and answers true.
bool check_and_write(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  remember(w, d.soukan);
  if (TextBox* fails = first_failure(w, d.soukan)) {
    if (fails == w.TXTBUN) RefuseDivisionCount(f, d, kCounts);
    else w.form.SetFocus(*fails);
    return false;
  }
  f.TenkaiSD = LeadingNumber(w.Txtsd->Text());
  f.TenkaiD = LeadingNumber(w.txtd->Text());
  f.TenkaiH = LeadingNumber(w.txth->Text());
  f.TenkaiU1 = LeadingNumber(w.txtu1->Text()) / 180 * kPi;
  f.TenkaiU2 = LeadingNumber(w.txtu2->Text());
  f.TenkaiS1 = LeadingNumber(w.txts1->Text());
  f.TenkaiS2 = LeadingNumber(w.txts2->Text());
  f.TenkaiBunkatu = TenkaiBunkatuOf(*w.TXTBUN);
  f.TenkaiItaatu = LeadingNumber(w.TxtT->Text());
  f.TenkaiKei = LeadingNumber(w.txtet->Text());
  if (w.option("opt55")->Value()) f.TenkaiKijun = 55;
  else if (w.option("opt44")->Value()) f.TenkaiKijun = 44;
  const char* contacts[] = {"optoo", "optoio", "optio", "optiio"};
  for (int k = 0; k < 4; ++k)
    if (w.option(contacts[k])->Value()) f.SoukanKijun = static_cast<std::uint8_t>(k + 1);
  return true;
}

}  // namespace

void menusoukan_Click(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  w.form.SetCaption("円筒相関");
  d.HyoujiSyurui = 2;

  Surface& s = w.pct1->surface();
  sketch_picture_start(s);

  SketchState& z = d.sketch;
  fill_sketch(z);
  SetumeiZuPrint(s, z, d.GamenHiritu);
  fill_labels(z);
  SetumeiMojiPrint(s, z);

  s.SetForeColor(kOrange);
  s.SetCurrentY(100);
  for (const char* line : {"外径寸法を入力せよ。　 ", "展開図は裏面である。", "始点は下部から"})
    s.Print(line);
  s.Refresh();

  ShowTenkaiBox(d, kBoxSD, "SD 枝管の直径");
  ShowTenkaiBox(d, kBoxD, "D   母管の直径");
  ShowTenkaiBox(d, kBoxH, "HHW  高さ");
  ShowTenkaiBox(d, kBoxU1, "A 角度");
  ShowTenkaiBox(d, kBoxU2, "H 枝管の長さ");
  ShowTenkaiBox(d, kBoxS1, "U 偏芯の値");
  ShowTenkaiBox(d, kBoxS2, "母管の板厚 ");
  ShowTenkaiBox(d, kBoxBun, "分割数");
  ShowTenkaiBox(d, kBoxT, "枝管の板厚");
  ShowTenkaiBox(d, kBoxEt, "展開径");
  for (const char* frame : {"Frame1", "Frame2", "Frame7"}) w.frames.at(frame)->SetVisible(true);
  w.ok("cmdsoukan")->SetVisible(true);
  w.ok("cmdsoukanana")->SetVisible(true);
  w.buttons_3d.at("Cmd3DSoukan")->SetVisible(true);
  SetumeiZuClear(z);

  const SoukanMemory& m = d.soukan;
  w.Txtsd->SetText(remembered_text(m.SD));
  w.txtd->SetText(remembered_text(m.D));
  w.txth->SetText(remembered_text(m.HHW));
  w.txtu1->SetText(FormatGeneral(m.A != 0 ? m.A : 90));
  w.txtu2->SetText(remembered_text(m.H));
  w.txts1->SetText(remembered_text(m.U));
  w.txts2->SetText(remembered_text(m.S2));
  w.TXTBUN->SetText(remembered_text(m.Bunkatu));
  w.TxtT->SetText(remembered_text(m.T));
  w.txtet->SetText(FormatGeneral(m.Kei));
  w.form.SetFocus(*w.Txtsd);
  (void)f;
}

void SoukanCheck(Form1& f, Form2& d) {
  f.TenkaiSyurui = 2;
  f.TenkaiOK = 0;
  if (!check_and_write(f, d)) return;
  f.TenkaiOK = -1;
}

void SoukanAnaCheck(Form1& f, Form2& d) {
  f.TenkaiOK = 0;
  if (!check_and_write(f, d)) return;
  const char* contacts[] = {"Option1", "Option2", "Option3", "Option4"};
  for (int k = 0; k < 4; ++k)
    if (d.w->option(contacts[k])->Value()) f.SoukanAnaKijun = static_cast<std::uint8_t>(k + 1);
  f.TenkaiOK = -1;
  f.TenkaiSyurui = 3;
}

double SoukanAnaHaba3D(const Form1& f) { return f.TenkaiU2; }

}  // namespace vn
