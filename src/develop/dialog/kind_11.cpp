// Kind 11 of the development dialog: the transition from a rectangle at the bottom to a circle
// above it, shifted sideways and in depth.
#include <optional>
#include <string>

#include "base/numeric.h"
#include "base/stored_flag.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_rows.h"
#include "develop/dialog/kind_set_up.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kFewestDivisions = 48;
constexpr double kMostDivisions = 400;

// The diameter is compared as the number its whole text reads; a text that is no number at all
// (the empty box of the first use among them) is refused like a diameter below 1.
bool no_diameter(const KakumaruMemory& m) {
  const std::optional<double> diameter = WholeNumber(m.R1);
  return !diameter || *diameter < 1;
}

const BoxRows<KakumaruMemory>& kakumaru_rows() {
  using M = KakumaruMemory;
  static const BoxRows<M> k = WithSizeRows<M>(
      "A 下面の横長", "B 下面の縦長", "H  高さ",
      {
          DivisionRow<M>("分割数", &M::Bun,
                         {.counts = DivisionRange{kFewestDivisions, kMostDivisions}}),
          {kBoxR1,
           "D直径",
           &M::R1,
           {.refuses = no_diameter},
           {&Form1::TenkaiPipeR, HandOverForm::kWholeText}},
          {kBoxS1, "DX 横偏芯の値", &M::S1, {}, &Form1::TenkaiS1},
          {kBoxS2, "DY 縦偏芯の値", &M::S2, {}, &Form1::TenkaiS2},
          {kBoxT, "板厚", &M::T, {}, &Form1::TenkaiItaatu},
      });
  return k;
}

void sketch_kakumaru(SketchState& z) {
  SketchPath p(z, 100, -100);
  p.lines({{500, -100}, {500, -500}, {100, -500}, {100, -100}});
  p.move(450, -250);
  p.arc(450, -250, 100, 0, 0);  // a sweep of 0 draws the whole circle
  p.centre_lines({{80, -300, 520, -300},
                  {300, -80, 300, -520},
                  {350, -130, 350, -370},
                  {230, -250, 470, -250}});
  z.SetumeiHaba = 1500;
}

const SketchLabel kKakumaruLabels[] = {
    Between("A", 100, -100, 500, -100, 90),  Between("B", 500, -100, 500, -500, 0),
    Between("DX", 300, -150, 350, -150, 90), Between("DY", 450, -250, 450, -300, 0),
    Between("D", 263, -300, 436, -200, 120),
};

}  // namespace

void menukakumaru_Click(Form1&, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::SquareToRound);

  PrintKindSketch(d, s, sketch_kakumaru, kKakumaruLabels);

  PrintInstructionLines(s, 150,
                        {"内径寸法を入力せよ。外径の場合は板厚はマイナスの事　 ",
                         "展開図は裏面である。", "板厚無しの角は内寸で丸は板中心の寸法入力が良い"});
  s.Refresh();

  EndKindSetUp(d, d.kakumaru, kakumaru_rows());
}

void KakumaruCheck(Form1& f, Form2& d) {
  f.TenkaiOK = 0;
  if (!CheckKindBoxes(f, d, d.kakumaru, kakumaru_rows())) return;
  f.TenkaiOK = StoredFlag::On;
  f.TenkaiSyurui = TenkaiSyurui::SquareToRound;
}

double Kakumaru3DHaba(const Form1& f) {
  const double a = f.TenkaiSD, b = f.TenkaiD, h = f.TenkaiH;
  if (h > a) return h > b ? h : b;
  return a > b ? a : b;
}

}  // namespace vn
