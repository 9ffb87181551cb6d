// Kinds 5, 6 and 26 of the development dialog: the pipe of one diameter cut at both ends, the
// oblique section of a pipe through a plate, and the lobster-back elbow, which is made of such
// pipe pieces and shares the pipe's remembered values for the boxes both use.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/color.h"
#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_rows.h"
#include "develop/dialog/kind_set_up.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr std::int32_t kAmber = Rgb(255, 200, 0);

struct SketchStep {
  double x, y;
  int move = 0;   // 1: a move
  int style = 0;  // line style, 3 dash-dot
};

void set_path(SketchState& z, std::initializer_list<SketchStep> steps) {
  int i = 0;
  for (const SketchStep& p : steps) {
    z.SetumeiX[i] = p.x;
    z.SetumeiY[i] = p.y;
    z.SetumeiIdou[i] = p.move;
    z.SetumeiSenSyurui[i] = p.style;
    ++i;
  }
  z.SetumeiTenKazu = i - 1;
}

// A cut at a right angle to the axis has no finite height anywhere round the pipe.
bool right_angle(double degrees) {
  return degrees == 90 || degrees == -90 || degrees == 270 || degrees == -270;
}

// A plane through the pipe's own direction makes no section.
bool along_axis(double degrees) {
  return degrees == 0 || degrees == 180 || degrees == -180 || degrees == 360 || degrees == -360;
}

constexpr HandOverForm kRad = HandOverForm::kRadians;
constexpr DivisionRange kPipeCounts{12, 450};

// ---- the rules of the three kinds

bool s2_at_right_angle(const DoukeiMemory& m) { return right_angle(m.S2); }
bool u2_at_right_angle(const DoukeiMemory& m) { return right_angle(m.U2); }

bool plane_along_axis(const EntouDanmenMemory& m) { return along_axis(m.S1) || along_axis(m.S2); }

// Half a joint of 90 degrees would cut the pieces along their axis.
bool joint_along_axis(const DoukeiMemory& m) { return m.U1 / (2 * std::floor(m.S2) - 2) == 90; }

using M = DoukeiMemory;

const BoxRows<M> kDoukeiRows = {
    {kBoxD, "D  直径", &M::D, {.low = 1}, &Form1::TenkaiD},
    {kBoxH, "H  高さ", &M::H, {.low = 1}, &Form1::TenkaiH},
    DivisionRow<M>("分割数", &M::Bunkatu, {.counts = kPipeCounts}),
    {kBoxS1, "下面左捩り角度", &M::S1, {.low = 0, .high = 360}, {&Form1::TenkaiS1, kRad}},
    {kBoxS2,
     "S2 角度",
     &M::S2,
     {.low = -360, .high = 360, .refuses = s2_at_right_angle},
     {&Form1::TenkaiS2, kRad}},
    {kBoxU2,
     "U2 角度",
     &M::U2,
     {.low = -360, .high = 360, .refuses = u2_at_right_angle},
     {&Form1::TenkaiU2, kRad}},
    {kBoxT, "円筒板厚", &M::Itaatu, {}, &Form1::TenkaiItaatu},
    {kBoxEt, "展開径", &M::Kei, {}, &Form1::TenkaiKei},
};

const BoxRows<EntouDanmenMemory> kDanmenRows = {
    {kBoxD, "D  パイプ外径", &EntouDanmenMemory::D, {.low = 1}, &Form1::TenkaiD},
    {kBoxH, "H  パイプ高さ", &EntouDanmenMemory::H, {.low = 1}, &Form1::TenkaiH},
    DivisionRow<EntouDanmenMemory>("パイプ分割数", &EntouDanmenMemory::Bunkatu,
                                   {.counts = kPipeCounts}),
    {kBoxS1,
     "S1 正面角度",
     &EntouDanmenMemory::S1,
     {.low = -360, .high = 360},
     {&Form1::TenkaiS1, kRad}},
    {kBoxS2,
     "S2 平面角度",
     &EntouDanmenMemory::S2,
     {.low = -360, .high = 360},
     {&Form1::TenkaiS2, kRad}},
    {kBoxS1, nullptr, {}, {.refuses = plane_along_axis}, {}},
    {kBoxT, "Ｔ 板 厚", &EntouDanmenMemory::Itaatu, {}, &Form1::TenkaiItaatu},
};

// Every piece of the elbow is a pipe piece, which needs the pipe's least division count.
const BoxRows<M> kEbiRows = {
    {kBoxD, "D  外直径", &M::D, {.low = 1}, &Form1::TenkaiD},
    {kBoxH, "R  半径", &M::H, {.low = 1}, &Form1::TenkaiH},
    {kBoxU2, "L1 パイプ長さ", &M::U2, {.low = 1}, &Form1::TenkaiU2},
    {kBoxS1, "L2 パイプ長さ", &M::S1, {.low = 1}, &Form1::TenkaiS1},
    {kBoxU1, "S°海老管曲角度", &M::U1, {.low = 0}, &Form1::TenkaiU1},
    {kBoxEt, "切幅or間隔", &M::Kei, {.low = 0}, &Form1::TenkaiKei},
    {kBoxU1, nullptr, {}, {.high = 360}, {}},
    DivisionRow<M>("円筒分割数", &M::Bunkatu, {.counts = kPipeCounts}),
    {kBoxS2,
     "N 海老管の数",
     &M::S2,
     {.low = 3, .high = 50},
     {&Form1::TenkaiS2, HandOverForm::kFloor}},
    {kBoxU1, nullptr, {}, {.refuses = joint_along_axis}, {}},
    {kBoxT, "T  円筒板厚", &M::Itaatu, {}, &Form1::TenkaiItaatu},
};

std::uint8_t height_reference(const Form2Window& w) {
  if (w.option("optnaikei")->Value()) return TenkaiTakasaKijun::Inner;
  if (w.option("optgaikei")->Value()) return TenkaiTakasaKijun::Outer;
  return TenkaiTakasaKijun::InnerAndOuter;
}

// What the three kinds hand over from their option frames once their rows have passed.
void equal_pipe_options(Form1& f, const Form2Window& w) {
  f.TenkaiKijun =
      w.option("opt55")->Value() ? TenkaiKijun::DevelopmentDiameter : TenkaiKijun::NeutralPlane;
  f.TenkaiTakasaKijun = height_reference(w);
}

void section_options(Form1& f, const Form2Window& w) {
  f.DanmenSyurui = w.option("put5")->Value() ? DanmenSyurui::Cover : DanmenSyurui::Hole;
}

void ebi_options(Form1& f, const Form2Window& w) {
  // The page shows no development basis: each piece unrolls on its mid-thickness diameter,
  // never on the cutting width as a diameter.
  f.TenkaiKijun = TenkaiKijun::NeutralPlane;
  f.TenkaiTakasaKijun = height_reference(w);
}

}  // namespace

// ---- kind 5

void menudoukei_Click(Form1& f, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::EqualPipe);
  SketchState& z = d.sketch;
  set_path(z, {{400, -200},
               {340, -216},
               {340, -334},
               {400, -350},
               {400, -200, 0, 3},
               {460, -184},
               {460, -366},
               {400, -350},
               {400, -350}});
  const SketchLabel labels[] = {
      Between("D", 340, -184, 460, -184, 90),
      Between("H", 400, -350, 400, -200, 0),
      Leader("U2", 400, -200, 120, 0, 15),
      Leader("S2", 400, -350, 120, 345, 15),
  };
  PrintKindSketch(d, s, 1300, labels);
  SketchUnderlineOff(s);
  PrintLines(
      s, kRed, -100, 100,
      {"外径寸法を入力せよ",
       "下面左捩り角度とは、上から見て上面を基準にして下面が左回りに捩られている角度を言う。",
       "内外径の高さとは内側が外径同士、外側が内径同士接する｡"});
  s.Refresh();

  EndKindSetUp(d, d.doukei, kDoukeiRows);
  (void)f;
}

void DoukeiCheck(Form1& f, Form2& d) {
  CheckKind(f, d, TenkaiSyurui::EqualPipe, d.doukei, kDoukeiRows, equal_pipe_options);
}

double DoukeiRittai3DHaba(const Form1& f) {
  return f.TenkaiH > f.TenkaiD ? f.TenkaiH.Number() : f.TenkaiD.Number();
}

// ---- kind 6

void menuentoudanmen_Click(Form1& f, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::ObliqueSection);
  SketchState& z = d.sketch;
  set_path(z, {{0, 0},      {0, -315},     {50, -315, 1}, {50, 0},          {0, -400, 1},
               {0, -850},   {50, -850, 1}, {50, -400},    {0, -85, 1},      {250, 59},
               {350, -114}, {0, -315},     {0, -200},     {300, -27, 0, 3}, {0, -585, 1},
               {250, -441}, {350, -614},   {0, -815},     {0, -700},        {300, -527, 0, 3}});
  const SketchLabel labels[] = {
      Between("D", 250, -441, 350, -614, 30), Between("H", 50, -527, 300, -527, 90),
      Leader("s1", 50, -671, 120, 30, 60),    Leader("S2", 50, -171, 120, 30, 60),
      Between("T", 0, 0, 50, 0, 90),
  };
  PrintKindSketch(d, s, 2100, labels);
  SketchUnderlineOff(s);
  PrintLines(s, kRed, 50, 200, {"平面図             正面図の右から見て頂点が０の位置とする。"});
  PrintLines(s, kRed, 50, -400, {"正面図"});
  s.Refresh();

  EndKindSetUp(d, d.danmen, kDanmenRows);
  (void)f;
}

void EntouDanmenCheck(Form1& f, Form2& d) {
  CheckKind(f, d, TenkaiSyurui::ObliqueSection, d.danmen, kDanmenRows, section_options);
}

double EntouDanmenRittai3DHaba(const Form1& f) { return 2 * f.TenkaiD.Number(); }

// ---- kind 26

void mnuEbi_Click(Form1& f, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::LobsterBack);
  SketchState& z = d.sketch;
  set_path(z, {{0, 0},
               {369, 0},
               {245, -300},
               {0, -300},
               {0, 0},
               {369.2, 0},
               {750, -381},
               {750, -750},
               {450, -750},
               {450, -505},
               {750, -381},
               {450, -505},
               {245, -300},
               {-50, -150, 1},
               {307, -150, 0, 3},
               {600, -442, 0, 3},
               {600, -800, 0, 3}});
  const SketchLabel labels[] = {
      Between("D", 0, -300, 0, 0, 180),   Between("L1", 0, -200, 307, -200, 90),
      Leader("R", 100, -650, 500, 90, 0), Between("L2", 500, -442, 500, -750, 0),
      Leader("S", 0, -750, 50, 0, 90),
  };
  PrintKindSketch(d, s, 2000, labels);
  SketchUnderlineOff(s);
  PrintLines(s, kAmber, -100, 200,
             {"外径寸法を入力せよ", "　内外径の高さとは、内側が外径同士、外側が内径同士接する｡",
              "　内径の高さとは、内径同士接する｡", "　外径の高さとは、外径同士接する｡",
              "切幅or間隔が5mm未満だと一体の海老管展開となる｡", "この図は海老管の数が３である｡"});
  s.Refresh();

  EndKindSetUp(d, d.doukei, kEbiRows);
  (void)f;
}

void EbiCheck(Form1& f, Form2& d) {
  CheckKind(f, d, TenkaiSyurui::LobsterBack, d.doukei, kEbiRows, ebi_options);
}

}  // namespace vn
