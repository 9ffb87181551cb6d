// Kinds 13, 14 and 15 of the development dialog, three plate parts on a cylindrical shell: the
// manhole neck (a rounded-rectangle tube standing on the shell), the shell plate with a manhole
// opening in it, and the visor over a manhole, fixed to the outside of the wall. Each kind keeps
// its own remembered values.
#include <cstdint>
#include <string>
#include <initializer_list>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_rows.h"
#include "develop/dialog/kind_set_up.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace vn {

namespace {

void sketch_manhole1(SketchState& z) {
  // Above, the neck from the front with the shell's arc under it; below, the opening in plan.
  SketchPath p(z, 200, -100);
  p.lines({{200, -200}, {600, -200}, {600, -100}});
  p.arc(200, -100, 425, 298, -56);
  p.move(500, -300);
  p.rounded_rectangle(200, -300, 600, -700, 100);
  z.SetumeiHaba = 1800;
}

const SketchLabel kManhole1Labels[] = {
    Between("L", 400, -200, 400, -150, 0), Between("W", 600, -600, 200, -600, 90),
    Between("H", 600, -700, 600, -300, 0), Leader("R", 400, 275, 425, 250, 0),
    Leader("R2", 500, -400, 100, 45, 0),
};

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
  z.SetumeiHaba = 2000;
}

const SketchLabel kManhole2Labels[] = {
    Between("W1", 600, -400, 200, -400, 90),  Between("H1", 600, -700, 600, -300, 0),
    Leader("R", 400, 275, 425, 250, 0),       Leader("R1", 500, -400, 100, 45, 0),
    Between("W2", 300, -500, 500, -500, 270), Between("H2", 400, -600, 400, -400, 180),
    Leader("R2", 350, -550, 50, 225, 0),      Between("T ", 400, -160, 400, -150, 0),
};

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
  p.lines({{350, -340}, {723, -340}, {723, -260}});
  p.centre_lines({{537, 0, 537, -520}});
  z.SetumeiHaba = 1500;
}

const SketchLabel kHisashiLabels[] = {
    Between("W", 723, -260, 350, -260, 90), Leader("R", 537, 204, 500, 258.5, 0),
    Leader("R2", 636, -519, 100, 60, 0),    Between("L", 537, -340, 537, -296, 0),
    Leader("S1", 209, -419, 100, 0, -10),   Between("B", 437, -419, 636, -419, 270),
};

struct ManholeKind {
  std::uint8_t kind;
  ManholeMemory Form2::*memory;
  BoxRows<ManholeMemory> rows;
  void (*sketch)(SketchState&);
  SketchLabels labels;
};

using M = ManholeMemory;

// The division counts these kinds develop.
constexpr DivisionRange kCounts{2, 450};

// The four tests every one of these kinds begins with, under the kind's captions of the D, H and
// thickness boxes, then the kind's own rows.
BoxRows<M> with_common_rows(const char* d, const char* h, const char* t,
                            std::initializer_list<BoxRow<M>> own) {
  BoxRows<M> rows = {
      {kBoxD, d, &M::D, {.low = 1}, &Form1::TenkaiD},
      {kBoxH, h, &M::H, {.low = 1}, &Form1::TenkaiH},
      DivisionRow<M>("分割数", &M::Bun, {.counts = kCounts}),
      {kBoxT, t, &M::T, {.low = 0}, &Form1::TenkaiItaatu},
  };
  rows.insert(rows.end(), own);
  return rows;
}

// The neck's corner radius fits the neck's width and the shell's radius.
bool neck_corner_too_big(const M& m) { return m.U2 > m.D / 2 || m.U2 > m.U1; }
// A neck wider than the shell's diameter does not meet it.
bool neck_wider_than_shell(const M& m) { return m.D / 2 > m.U1; }
bool plate_corner_too_big(const M& m) { return m.U1 > m.S1 / 2; }
bool hole_corner_too_big(const M& m) { return m.U2 > m.S2 / 2; }
// The plate must fit on the shell: its straight width is at most the shell's diameter.
bool plate_off_the_shell(const M& m) { return 2 * m.SD < m.S1 || m.SD <= 0; }
bool hole_higher_than_plate(const M& m) { return m.H < m.D; }
bool hole_wider_than_plate(const M& m) { return m.S1 < m.S2; }
bool straight_part_too_long(const M& m) { return m.D < m.S2; }
bool too_steep(const M& m) { return m.S1 >= 90 || m.S1 <= -90; }
bool ends_do_not_reach(const M& m) { return m.D > m.S2 + 2 * m.U1; }
// The visor must fit along the wall: no longer than the wall's diameter.
bool longer_than_the_wall(const M& m) { return m.D > 2 * m.SD; }

const ManholeKind& manhole1() {
  static const ManholeKind k = {
      TenkaiSyurui::Manhole1, &Form2::manhole1,
      with_common_rows("W 横", "H  高さ", "T 板厚",
                       {
                           {kBoxU1, "R 内半径", &M::U1, {.low = 0}, &Form1::TenkaiU1},
                           {kBoxU2,
                            "R2 内半径",
                            &M::U2,
                            {.low = 0, .refuses = neck_corner_too_big},
                            &Form1::TenkaiU2},
                           {kBoxU1, nullptr, {}, {.refuses = neck_wider_than_shell}, {}},
                           {kBoxSD, "L 幅", &M::SD, {}, &Form1::TenkaiSD},
                       }),
      sketch_manhole1, kManhole1Labels};
  return k;
}

const ManholeKind& manhole2() {
  static const ManholeKind k = {
      TenkaiSyurui::Manhole2, &Form2::manhole2,
      with_common_rows(
          "H2 穴高さ", "H1  高さ", "T 板厚",
          {
              {kBoxU1,
               "R1 半径",
               &M::U1,
               {.low = 0, .refuses = plate_corner_too_big},
               &Form1::TenkaiU1},
              {kBoxU2,
               "R2 半径",
               &M::U2,
               {.low = 0, .refuses = hole_corner_too_big},
               &Form1::TenkaiU2},
              {kBoxSD, "R 円筒半径", &M::SD, {.refuses = plate_off_the_shell}, &Form1::TenkaiSD},
              {kBoxH, nullptr, {}, {.refuses = hole_higher_than_plate}, {}},
              {kBoxS1, "W1 横幅", &M::S1, {.refuses = hole_wider_than_plate}, &Form1::TenkaiS1},
              {kBoxS2, "W2 穴幅", &M::S2, {}, &Form1::TenkaiS2},
          }),
      sketch_manhole2, kManhole2Labels};
  return k;
}

const ManholeKind& hisashi() {
  static const ManholeKind k = {
      TenkaiSyurui::Hood, &Form2::hisashi,
      with_common_rows(
          "W 庇全長", "L 庇幅", "T 庇板厚",
          {
              {kBoxU1, "R2 内半径", &M::U1, {.low = 0}, &Form1::TenkaiU1},
              {kBoxS2,
               "B 庇直線部長さ",
               &M::S2,
               {.refuses = straight_part_too_long},
               &Form1::TenkaiS2},
              {kBoxS1, "S1 庇傾角度", &M::S1, {.refuses = too_steep}, &Form1::TenkaiS1},
              {kBoxD, nullptr, {}, {.refuses = ends_do_not_reach}, {}},
              {kBoxSD, "R 円筒外半径", &M::SD, {.refuses = longer_than_the_wall}, &Form1::TenkaiSD},
          }),
      sketch_hisashi, kHisashiLabels};
  return k;
}

void set_up(Form2& d, const ManholeKind& k) {
  Surface& s = BeginKindSetUp(d, k.kind);

  PrintKindSketch(d, s, k.sketch, k.labels);

  PrintInstructionLines(s, 100, {"内寸法を入力せよ。　 "});
  s.Refresh();

  EndKindSetUp(d, d.*k.memory, k.rows);
}

void check(Form1& f, Form2& d, const ManholeKind& k) {
  CheckKind(f, d, k.kind, d.*k.memory, k.rows);
}

}  // namespace

void menumanhole1_Click(Form1&, Form2& d) { set_up(d, manhole1()); }
void menumanhole2_Click(Form1&, Form2& d) { set_up(d, manhole2()); }
void menuHisashi_Click(Form1&, Form2& d) { set_up(d, hisashi()); }

void Manhole1Check(Form1& f, Form2& d) { check(f, d, manhole1()); }
void Manhole2Check(Form1& f, Form2& d) { check(f, d, manhole2()); }
void HisashiCheck(Form1& f, Form2& d) { check(f, d, hisashi()); }

double ManholeRittai3DHaba(const Form1& f) {
  return f.TenkaiH > f.TenkaiD ? f.TenkaiH.Number() : f.TenkaiD.Number();
}

double HisashiRittai3DHaba(const Form1& f) {
  const double l = f.TenkaiH, w = f.TenkaiD, r2 = f.TenkaiU1;
  if (l > f.TenkaiSD) return l > w ? l : w;
  return l > w + r2 ? l : w + r2;
}

}  // namespace vn
