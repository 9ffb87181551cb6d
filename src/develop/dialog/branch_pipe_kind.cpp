// Kinds 2 and 3 of the development dialog: a branch pipe meeting a main pipe at an angle, with an
// eccentricity. One set-up serves both: kind 2 develops the branch, kind 3 the hole in the main
// pipe (and previews the pair in 3D). The two checks share one set of remembered values.
#include <string>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/stored_flag.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_rows.h"
#include "develop/dialog/kind_set_up.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace vn {

namespace {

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
    if (i > 0 && s.style == -1) z.SetumeiIdou[i] = SetumeiIdou::Move;
    if (s.style == 3) z.SetumeiSenSyurui[i] = kDrawStyleDashDot;
    ++i;
  }
  // The main pipe in plan: an arc about (500, -80) from the move's end at (600, -80).
  z.SetumeiHankei[16] = 100;
  z.SetumeiKaishiKaku[16] = 0;
  z.SetumeiEnkoKaku[16] = RadiansByDegreeOf(342, kPi);
  z.SetumeiTenKazu = 23;
  z.SetumeiHaba = 2000;
  z.SetumeiYohaku = 5;
}

const SketchLabel kLabels[] = {
    Between("SD", 128, -456, 178, -543, 210), Between("D", 600, -700, 400, -700, 90),
    Between("H", 500, -300, 153, -500, 120),  Between("HHW", 500, -700, 500, -300, 0),
    Between("U", 650, -100, 650, -80, 0),     Leader("A", 500, -300, 120, 30, 60),
};

// The division counts both kinds develop.
constexpr DivisionRange kCounts{12, 450};

bool branch_wider_than_main(const SoukanMemory& m) { return m.SD > m.D; }
bool main_wall_too_thick(const SoukanMemory& m) { return m.S2 > m.D / 2; }
bool branch_wall_too_thick(const SoukanMemory& m) { return m.T > m.SD / 2; }
// The lengths divide by the angle's sine and tangent and lose their meaning beyond a straight
// angle: 0 and 180 degrees and more are refused for both kinds.
bool no_crossing_angle(const SoukanMemory& m) { return m.A <= 0 || m.A >= 180; }

// The tests both checks share, and the members both kinds hand on; the angle shows 90 until one
// is remembered.
const BoxRows<SoukanMemory>& soukan_rows() {
  using M = SoukanMemory;
  static const BoxRows<M> k = {
      DivisionRow<M>("分割数", &M::Bunkatu,
                     {.high = kCounts.most, .refuses = CountTestedLater<M>, .counts = kCounts}),
      {kBoxSD, "SD 枝管の直径", &M::SD, {.low = 1}, &Form1::TenkaiSD},
      {kBoxD, "D   母管の直径", &M::D, {.low = 1}, &Form1::TenkaiD},
      {kBoxU2, "H 枝管の長さ", &M::H, {.low = 1}, &Form1::TenkaiU2},
      {kBoxBun, nullptr, {}, {.counts = kCounts}, {}},
      {kBoxSD, nullptr, {}, {.refuses = branch_wider_than_main}, {}},
      {kBoxH, "HHW  高さ", &M::HHW, {.low = 1}, &Form1::TenkaiH},
      {kBoxS2, "母管の板厚 ", &M::S2, {.low = 0, .refuses = main_wall_too_thick}, &Form1::TenkaiS2},
      {kBoxT,
       "枝管の板厚",
       &M::T,
       {.low = 0, .refuses = branch_wall_too_thick},
       &Form1::TenkaiItaatu},
      {kBoxU1,
       "A 角度",
       {&M::A, 90},
       {.refuses = no_crossing_angle},
       {&Form1::TenkaiU1, HandOverForm::kRadians}},
      {kBoxS1, "U 偏芯の値", &M::U, {}, &Form1::TenkaiS1},
      {kBoxEt, "展開径", &M::Kei, {}, &Form1::TenkaiKei},
  };
  return k;
}

// Runs the tests; on passing writes the members both kinds hand on and answers true.
bool check_and_write(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  if (!CheckKindBoxes(f, d, d.soukan, soukan_rows())) return false;
  if (w.option("opt55")->Value()) f.TenkaiKijun = TenkaiKijun::DevelopmentDiameter;
  else if (w.option("opt44")->Value()) f.TenkaiKijun = TenkaiKijun::NeutralPlane;
  const char* contacts[] = {"optoo", "optoio", "optio", "optiio"};
  for (int k = 0; k < 4; ++k)
    if (w.option(contacts[k])->Value()) f.SoukanKijun = static_cast<std::uint8_t>(k + 1);
  return true;
}

}  // namespace

void menusoukan_Click(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::BranchPipe);

  PrintKindSketch(d, s, fill_sketch, kLabels);

  s.SetForeColor(kInstructionOrange);
  s.SetCurrentY(100);
  for (const char* line : {"外径寸法を入力せよ。　 ", "展開図は裏面である。", "始点は下部から"})
    s.Print(line);
  s.Refresh();

  for (const char* frame : {"Frame1", "Frame2", "Frame7"}) w.frames.at(frame)->SetVisible(true);
  w.ok("cmdsoukan")->SetVisible(true);
  w.ok("cmdsoukanana")->SetVisible(true);
  w.buttons_3d.at("Cmd3DSoukan")->SetVisible(true);
  SetumeiZuClear(d.sketch);

  SetUpKindBoxes(d, d.soukan, soukan_rows());
  (void)f;
}

void SoukanCheck(Form1& f, Form2& d) {
  f.TenkaiSyurui = TenkaiSyurui::BranchPipe;
  f.TenkaiOK = 0;
  if (!check_and_write(f, d)) return;
  f.TenkaiOK = StoredFlag::On;
}

void SoukanAnaCheck(Form1& f, Form2& d) {
  f.TenkaiOK = 0;
  if (!check_and_write(f, d)) return;
  const char* contacts[] = {"Option1", "Option2", "Option3", "Option4"};
  for (int k = 0; k < 4; ++k)
    if (d.w->option(contacts[k])->Value()) f.SoukanAnaKijun = static_cast<std::uint8_t>(k + 1);
  f.TenkaiOK = StoredFlag::On;
  f.TenkaiSyurui = TenkaiSyurui::BranchHole;
}

double SoukanAnaHaba3D(const Form1& f) { return f.TenkaiU2; }

}  // namespace vn
