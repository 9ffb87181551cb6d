// Kind 27 of the development dialog: the film stuck on an ellipsoidal dished head, given by the
// head's short and long axes and the number of film pieces.
#include <string>

#include "base/color.h"
#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_rows.h"
#include "develop/dialog/kind_set_up.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace vn {

namespace {

bool long_axis_shorter(const KagamiFilmMemory& m) { return m.D < m.SD; }

const BoxRows<KagamiFilmMemory>& film_rows() {
  using M = KagamiFilmMemory;
  static const BoxRows<M> k = {
      {kBoxD, "D 長軸長さ", &M::D, {.low = 1}, &Form1::TenkaiD},
      {kBoxSD, "SD 短軸長さ", &M::SD, {.low = 1, .refuses = long_axis_shorter}, &Form1::TenkaiSD},
      {kBoxH, "分割数", &M::Bunkatu, {.low = 2, .high = 500}, &Form1::TenkaiH},
  };
  return k;
}

}  // namespace

void mnuQT_Click(Form1& f, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::DishedHeadFilm);

  SketchState& z = d.sketch;
  z.SetumeiX[0] = 0, z.SetumeiY[0] = 0;
  z.SetumeiIdou[1] = SetumeiIdou::Move, z.SetumeiX[1] = 100, z.SetumeiY[1] = -200;
  z.SetumeiSenSyurui[2] = kDrawStyleDashDot, z.SetumeiX[2] = 900, z.SetumeiY[2] = -200;
  z.SetumeiIdou[3] = SetumeiIdou::Move, z.SetumeiX[3] = 500, z.SetumeiY[3] = 0;
  z.SetumeiSenSyurui[4] = kDrawStyleDashDot, z.SetumeiX[4] = 500, z.SetumeiY[4] = -400;
  z.SetumeiTenKazu = 4;
  z.SetumeiHaba = 1500;
  PrintKindPath(d, s);
  SetumeiDaen(s, 500, -200, 400, 0.5, kYellow);

  const SketchLabel labels[] = {
      Between("D", 100, -200, 900, -200, 90),
      Between("SD", 500, -400, 500, 0, 180),
  };
  PrintKindLabels(s, z, labels, 100);

  PrintInstructionLines(
      s, 150, {"楕円体鏡板の表面に貼り付けるフイルムの展開", "分割数はフイルムの分割数である。"});
  s.Refresh();

  EndKindSetUp(d, d.film, film_rows());
  (void)f;
}

void KagamiFilmCheck(Form1& f, Form2& d) { CheckKind(f, d, 27, d.film, film_rows()); }

}  // namespace vn
