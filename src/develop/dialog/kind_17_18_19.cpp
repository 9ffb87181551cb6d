// Kinds 17, 18 and 19 of the development dialog: the rib on an inclined post (its height, width,
// mounting angle and the post's lean), the box (outer sizes, neutral-plane distance, plate
// thickness) and the screw flight (inner diameter, larger and smaller outer diameter, pitch).
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_rows.h"
#include "develop/dialog/kind_set_up.h"
#include "state/form1.h"

namespace vn {

namespace {

// The kind's instruction lines in orange, from the given height down.
void print_lines(Surface& s, std::initializer_list<const char*> lines) {
  PrintInstructionLines(s, 150, lines);
  s.Refresh();
}

const BoxRows<RibMemory>& rib_rows() {
  using M = RibMemory;
  static const BoxRows<M> k = {
      {kBoxSD, "H リブの高さ", &M::H, {.low = 1}, &Form1::TenkaiSD},
      {kBoxD, "L リブの幅", &M::L, {.low = 1}, &Form1::TenkaiD},
      {kBoxU2, "A 支柱の傾き", &M::A, {.low = 1}, &Form1::TenkaiU2},
      {kBoxU1, "S リブの取付角度", &M::S, {}, &Form1::TenkaiU1},
  };
  return k;
}

// The thickness bounds the others: it is tested first.
bool thicker_than_half_a_side(const BoxMemory& m) {
  return m.BoxItaatu > m.BoxA / 2 || m.BoxItaatu > m.BoxB / 2;
}

const BoxRows<BoxMemory>& box_rows() {
  using M = BoxMemory;
  static const BoxRows<M> k = {
      {kBoxT,
       "T 板厚",
       &M::BoxItaatu,
       {.low = 0, .refuses = thicker_than_half_a_side},
       &Form1::TenkaiItaatu},
      {kBoxSD, "A 横長", &M::BoxA, {.low = 1}, &Form1::TenkaiSD},
      {kBoxD, "B 縦長", &M::BoxB, {.low = 1}, &Form1::TenkaiD},
      {kBoxH, "H  高さ", &M::BoxH, {.low = 1}, &Form1::TenkaiH},
      {kBoxU1, "中立面距離", &M::BoxChuuritumen, {.low = 0}, &Form1::TenkaiU1},
  };
  return k;
}

// An outer diameter no larger than the shaft leaves no flight to develop.
bool no_flight(const ScrewMemory& m) { return m.ScrewD1 < m.ScrewD2 || m.ScrewD1 <= m.ScrewSD; }

const BoxRows<ScrewMemory>& screw_rows() {
  using M = ScrewMemory;
  static const BoxRows<M> k = {
      {kBoxSD, "SD 内径", &M::ScrewSD, {.low = 1}, &Form1::TenkaiSD},
      {kBoxD, "D1 外径大", &M::ScrewD1, {.low = 1, .refuses = no_flight}, &Form1::TenkaiD},
      {kBoxU1, "P  ピッチ", &M::ScrewPitch, {.low = 1}, &Form1::TenkaiU1},
      {kBoxH, "D2 外径小", &M::ScrewD2, {}, &Form1::TenkaiH},
  };
  return k;
}

}  // namespace

// ---- kind 17, the rib on an inclined post

void menRib_Click(Form1& f, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::Rib);

  // Above, the post in plan with the rib leaving it; below, the leaning post in front view with
  // its axis and the rib's outline over its foot.
  SketchState& z = d.sketch;
  SketchPointPath(z,
                  {{79, -62},
                   {101, -75},
                   {8, -50},
                   {108, -50},
                   {58, 0},
                   {58, -329},
                   {29, -329},
                   {137, -142},
                   {194, -142},
                   {87, -329},
                   {58, -329},
                   {116, -179},
                   {0, -329},
                   {116, -329},
                   {173, -179},
                   {83, -50},
                   {83, -50},
                   {58, -329},
                   {165, -142}},
                  {2, 4, 11, 15, 17}, {3, 5, 18});
  SketchFullCircle(z, 16, 25);
  const SketchLabel labels[] = {
      Between("H", 173, -329, 173, -179, 0),
      Between("L", 79, -63, 101, -75, 240),
      Leader("S", 58, -50, 25, 330, 30),
      Leader("A", 58, -329, 25, 0, 60),
  };
  PrintKindSketch(d, s, 1000, labels, 50);
  s.SetForeColor(kInstructionOrange);
  s.Refresh();

  EndKindSetUp(d, d.rib, rib_rows());
  (void)f;
}

void RibCheck(Form1& f, Form2& d) { CheckKind(f, d, 17, d.rib, rib_rows()); }

double RibRittai3DHaba(const Form1& f) {
  return 1.5 * (f.TenkaiSD > f.TenkaiD ? f.TenkaiSD.Number() : f.TenkaiD.Number());
}

// ---- kind 18, the box

void menuBox_Click(Form1& f, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::Box);

  // The plan of the box, outer and inner square, and to its right a section across it.
  SketchState& z = d.sketch;
  SketchPointPath(z,
                  {{0, 0},
                   {0, -500},
                   {500, -500},
                   {500, 0},
                   {0, 0},
                   {5, -5},
                   {5, -495},
                   {495, -495},
                   {495, -5},
                   {5, -5},
                   {650, 0},
                   {650, -5},
                   {725, -5},
                   {725, -495},
                   {650, -495},
                   {650, -500},
                   {730, -500},
                   {730, 0},
                   {650, 0}},
                  {5, 10}, {});
  const SketchLabel labels[] = {
      Between("A", 500, 0, 0, 0, 90),
      Between("B", 500, -500, 500, 0, 0),
      Between("H", 730, 0, 650, 0, 90),
      Between("T", 725, -500, 730, -500, 270),
  };
  PrintKindSketch(d, s, 1500, labels, 100);
  print_lines(s, {"外寸法を入力せよ。 ", "中立面距離は内面からの距離を記入する事"});

  EndKindSetUp(d, d.box, box_rows());
  (void)f;
}

void BoxCheck(Form1& f, Form2& d) { CheckKind(f, d, 18, d.box, box_rows()); }

// ---- kind 19, the screw flight

void mnuSc_Click(Form1& f, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::Screw);

  // The side view, the axis and the flight zigzagging over one pitch, and on the left the end
  // view with its two centre lines and the inner and outer circles.
  SketchState& z = d.sketch;
  SketchPointPath(z,
                  {{500, -200},
                   {1000, -200},
                   {600, -400},
                   {700, 0},
                   {800, -400},
                   {900, 0},
                   {1000, -400},
                   {300, 0},
                   {300, -400},
                   {400, -200},
                   {400, -200},
                   {500, -200},
                   {500, -200},
                   {100, -200}},
                  {2, 7, 9, 11}, {1, 8, 13});
  SketchFullCircle(z, 10, 100);
  SketchFullCircle(z, 12, 200);
  const SketchLabel labels[] = {
      Between("P", 700, 0, 900, 0, 90),
      Between("D1", 600, -400, 600, 0, 180),
      Between("SD", 200, -200, 400, -200, 90),
      Between("D2", 1000, 0, 1000, -400, 0),
  };
  PrintKindSketch(d, s, 1500, labels, 100);
  print_lines(
      s, {"板圧を考慮しないスクリュー展開である ", "板厚の有る場合は用いない方が良い", "D1>=D2"});

  EndKindSetUp(d, d.screw, screw_rows());
  (void)f;
}

void ScrewCheck(Form1& f, Form2& d) { CheckKind(f, d, 19, d.screw, screw_rows()); }

double ScrewRittai3DHaba(const Form1& f) {
  return 2 * (f.TenkaiD > f.TenkaiH ? f.TenkaiD.Number() : f.TenkaiH.Number());
}

}  // namespace vn
