// Kinds 10 and 16 of the development dialog: the transition between two rectangles with rounded
// corners and the bucket. Both use the same eleven boxes, the corner frame and one set of
// remembered values, so that what was typed for the one comes back in the boxes of the other.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_rows.h"
#include "develop/dialog/kind_set_up.h"
#include "develop/dialog/sketch.h"
#include "model/geometry.h"
#include "state/cleared_codes.h"
#include "state/form1.h"

namespace vn {

namespace {

void sketch_kakukaku(SketchState& z) {
  SketchPath p(z, 450, -200);
  p.rounded_rectangle(200, -200, 500, -500, 50);
  p.move(430, -280);
  p.rounded_rectangle(300, -280, 450, -380, 20);
  p.centre_lines({{350, -180, 350, -550},
                  {375, -180, 375, -400},
                  {150, -350, 550, -350},
                  {250, -330, 470, -330}});
  z.SetumeiHaba = 1500;
}

const SketchLabel kKakuKakuLabels[] = {
    Between("A", 500, -200, 200, -200, 90),  Between("SA", 450, -250, 300, -250, 90),
    Between("DX", 375, -300, 350, -300, 90), Between("B", 500, -500, 500, -200, 0),
    Between("SB", 450, -380, 450, -280, 0),  Between("DY", 400, -350, 400, -330, 0),
    Leader("rp", 250, -450, 50, 225, 0),     Leader("up", 320, -360, 20, 225, 0),
};

// A face of the bucket, a trapezoid whose sides lean out by 5.7 degrees to the bottom, drawn
// anticlockwise from the right end of its top side's straight part (where the path stands). Each
// row takes the path along a side's straight part to (x, y), then round the corner after it, an
// arc of radius 50, to (ax, ay): the top, left, bottom and right side in turn.
void bucket_face(SketchPath& p, const double (&sides)[4][4]) {
  // The start and sweep of the corner after each side.
  constexpr double kCorners[4][2] = {{90, 84.3}, {174.3, 95.7}, {270, 95.7}, {5.7, 84.3}};
  for (int i = 0; i < 4; ++i) {
    const auto& [x, y, ax, ay] = sides[i];
    p.line(x, y);
    p.arc(ax, ay, 50, kCorners[i][0], kCorners[i][1]);
  }
}

// The two faces of the bucket.
void sketch_baket(SketchState& z) {
  SketchPath p(z, 505, -100);
  bucket_face(p, {{195, -100, 145, -145},
                  {105, -545, 155, -600},
                  {545, -600, 595, -545},
                  {555, -145, 505, -100}});
  p.move(455, -200);
  bucket_face(p, {{245, -200, 196, -245},
                  {176, -445, 225, -500},
                  {475, -500, 525, -445},
                  {505, -245, 455, -200}});
  p.centre_lines({{350, -80, 350, -650}});
  z.SetumeiHaba = 1800;
}

const SketchLabel kBaketLabels[] = {
    Between("A", 100, -600, 600, -600, 270),  Between("Ax", 550, -100, 150, -100, 90),
    Between("SA", 155, -500, 530, -500, 270), Between("B", 600, -600, 600, -100, 0),
    Between("SB", 530, -500, 530, -200, 0),   Between("DY", 530, -600, 530, -500, 0),
    Leader("rp", 155, -550, 50, 225, 0),      Leader("up", 225, -450, 50, 225, 0),
};

// The division counts the transitions take: at least one pair of strips to a rounded corner
// (the strips' angle step would have no value otherwise), any even count up to 200 when no corner
// is rounded.
DivisionRange counts_of(const KakuKakuMemory& m) {
  return {m.R1 != 0 || m.Et != 0 ? 2.0 : 0.0, 200};
}

// The rules of the two kinds; rp, the lower corners' radius, is in box R1, up, the upper's, in Et.
bool lower_corner_too_big(const KakuKakuMemory& m) { return m.R1 >= m.SD / 2 || m.R1 >= m.D / 2; }
bool upper_corner_too_big(const KakuKakuMemory& m) { return m.Et >= m.U2 / 2 || m.Et >= m.U1 / 2; }
// Corners as the pipe's (the corner frame's second choice) take one radius above and below.
bool pipe_corners_differ(const KakuKakuMemory& m, const Form2Window& w) {
  return w.option("Optk1")->Value() && m.R1 != m.Et;
}
bool bottom_narrower_than_top(const KakuKakuMemory& m) { return m.SD < m.U2; }
bool bottom_upper_wider_than_lower(const KakuKakuMemory& m) { return m.U1 > m.SD; }
bool no_lower_corner(const KakuKakuMemory& m) { return m.R1 <= 0; }
bool no_upper_corner(const KakuKakuMemory& m) { return m.Et <= 0; }

using M = KakuKakuMemory;

// The rows both kinds share: the height, the division box (its fit to the corners tested after
// them), and after the upper corner one radius for pipe corners, then the count's fit.
const BoxRow<M> kHeight = {kBoxH, "H  高さ", &M::H, {.low = 1}, &Form1::TenkaiH};
const BoxRow<M> kDivisions = DivisionRow<M>(
    "分割数", &M::Bun, {.high = 200, .refuses = CountTestedLater<M>, .counts_of = counts_of});
const BoxRow<M> kPipeCornersAlike = {
    kBoxEt, nullptr, {}, {.refuses_with = pipe_corners_differ}, {}};
const BoxRow<M> kCountFitsCorners = {kBoxBun, nullptr, {}, {.counts_of = counts_of}, {}};

const BoxRows<M> kKakuKakuRows = {
    {kBoxU1, "SA 上面の横長", &M::U1, {.low = 1}, &Form1::TenkaiU1},
    {kBoxU2, "SB 上面の縦長", &M::U2, {.low = 1}, &Form1::TenkaiU2},
    {kBoxD, "B 下面の縦長", &M::D, {.low = 1}, &Form1::TenkaiD},
    kHeight,
    kDivisions,
    {kBoxR1, "下面角半径rp", &M::R1, {.refuses = lower_corner_too_big}, &Form1::TenkaiPipeR},
    {kBoxEt, "上面角半径up", &M::Et, {.refuses = upper_corner_too_big}, &Form1::TenkaiKei},
    kPipeCornersAlike,
    kCountFitsCorners,
    {kBoxSD, "A 下面の横長", &M::SD, {}, &Form1::TenkaiSD},
    {kBoxS1, "DX 横偏芯の値", &M::S1, {}, &Form1::TenkaiS1},
    {kBoxS2, "DY 縦偏芯の値", &M::S2, {}, &Form1::TenkaiS2},
    {kBoxT, "板厚", &M::T, {}, &Form1::TenkaiItaatu},
};

const BoxRows<M> kBaketRows = {
    {kBoxU1, "AX 下面上横長", &M::U1, {.low = 1}, &Form1::TenkaiU1},
    {kBoxU2, "SA 上面の横長", &M::U2, {.low = 1}, &Form1::TenkaiU2},
    {kBoxSD, "A 下面下横長", &M::SD, {.refuses = bottom_narrower_than_top}, &Form1::TenkaiSD},
    kHeight,
    kDivisions,
    {kBoxR1, "下面角半径rp", &M::R1, {.refuses = no_lower_corner}, &Form1::TenkaiPipeR},
    {kBoxSD, nullptr, {}, {.refuses = bottom_upper_wider_than_lower}, {}},
    {kBoxT, "T 板厚", &M::T, {.low = 0}, &Form1::TenkaiItaatu},
    {kBoxEt, "上面角半径up", &M::Et, {.refuses = no_upper_corner}, &Form1::TenkaiKei},
    kPipeCornersAlike,
    kCountFitsCorners,
    {kBoxD, "B 下面の縦長", &M::D, {}, &Form1::TenkaiD},
    {kBoxS1, "SB 上面の縦長", &M::S1, {}, &Form1::TenkaiS1},
    {kBoxS2, "DY ", &M::S2, {}, &Form1::TenkaiS2},
};

struct KindText {
  std::uint8_t kind;
  const BoxRows<KakuKakuMemory>* rows;
  const char* lines[2];
  void (*sketch)(SketchState&);
  SketchLabels labels;
};

const KindText kKakuKaku = {
    TenkaiSyurui::SquareToSquare,
    &kKakuKakuRows,
    {"内寸法入力せよ(外寸法は板厚-を入力,精度は出ない)パイプ角の場合はrp=up　 ",
     "展開図は裏面である。"},
    sketch_kakukaku,
    kKakuKakuLabels,
};

const KindText kBaket = {
    TenkaiSyurui::Bucket,
    &kBaketRows,
    {"内寸法を入力せよ。パイプの場合はrp=up　 ", "展開図は裏面である。"},
    sketch_baket,
    kBaketLabels,
};

void set_up(Form2& d, const KindText& k) {
  Surface& s = BeginKindSetUp(d, k.kind);

  PrintKindSketch(d, s, k.sketch, k.labels);

  PrintInstructionLines(s, 100, {k.lines[0], k.lines[1]});
  s.Refresh();

  EndKindSetUp(d, d.kakukaku, *k.rows);
}

void corner_option(Form1& f, const Form2Window& w) {
  if (w.option("Optk1")->Value()) f.KakuKakuKijun = KakuKakuKijun::PipeRadius;
  if (w.option("Optk2")->Value()) f.KakuKakuKijun = KakuKakuKijun::RoundCut;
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

// The transition's hand-over beyond its rows: outer dimensions made inner, then the corner frame.
void kakukaku_passed(Form1& f, const Form2Window& w) {
  if (f.TenkaiItaatu < 0) outer_to_inner(f);
  corner_option(f, w);
}

}  // namespace

void mnukakukaku_Click(Form1&, Form2& d) { set_up(d, kKakuKaku); }
void mnuDkakukaku_Click(Form1&, Form2& d) { set_up(d, kBaket); }

void KakuKakuCheck(Form1& f, Form2& d) {
  CheckKind(f, d, TenkaiSyurui::SquareToSquare, d.kakukaku, kKakuKakuRows, kakukaku_passed);
}

void BaketCheck(Form1& f, Form2& d) {
  CheckKind(f, d, TenkaiSyurui::Bucket, d.kakukaku, kBaketRows, corner_option);
}

double KakuKaku3DHaba(const Form1& f) {
  return f.TenkaiH > f.TenkaiD ? f.TenkaiH.Number() : f.TenkaiD.Number();
}

double Baket3DHaba(const Form1& f) {
  return f.TenkaiD > f.TenkaiSD ? f.TenkaiD.Number() : f.TenkaiSD.Number();
}

}  // namespace vn
