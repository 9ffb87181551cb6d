#include "model/tables.h"

namespace vn {

void redim_lines(SenTable& t, long long upper) {
  t.SenJoutai.Redim(upper);
  t.SenMugen.Redim(upper);
  t.SenX1.Redim(upper);
  t.SenY1.Redim(upper);
  t.SenX2.Redim(upper);
  t.SenY2.Redim(upper);
  t.SenSeppenArr.Redim(upper);
  t.SenKakudoArr.Redim(upper);
  t.SenIro.Redim(upper);
  t.SenSenshu.Redim(upper);
  t.SenWhiteFlag.Redim(upper);
}

void redim_circles(EnTable& t, long long upper) {
  t.EnJoutai.Redim(upper);
  t.EnIro.Redim(upper);
  t.EnCX.Redim(upper);
  t.EnCY.Redim(upper);
  t.EnR.Redim(upper);
  t.EnKaishiKaku.Redim(upper);
  t.EnShuuryouKaku.Redim(upper);
  t.EnZentaiKaku.Redim(upper);
  t.EnSX.Redim(upper);
  t.EnSY.Redim(upper);
  t.EnEX.Redim(upper);
  t.EnEY.Redim(upper);
  t.EnSenshu.Redim(upper);
  t.EnWhiteFlag.Redim(upper);
}

void redim_points(TenTable& t, long long upper) {
  t.TenJoutai.Redim(upper);
  t.TenX.Redim(upper);
  t.TenY.Redim(upper);
  t.TenIro.Redim(upper);
}

void redim_texts(JMojiTableState& t, long long upper) { t.JMojiTable.Redim(upper); }

void copy_line(SenTable& t, long long from, long long to) {
  t.SenJoutai[to] = t.SenJoutai[from];
  t.SenMugen[to] = t.SenMugen[from];
  t.SenX1[to] = t.SenX1[from];
  t.SenY1[to] = t.SenY1[from];
  t.SenX2[to] = t.SenX2[from];
  t.SenY2[to] = t.SenY2[from];
  t.SenSeppenArr[to] = t.SenSeppenArr[from];
  t.SenKakudoArr[to] = t.SenKakudoArr[from];
  t.SenIro[to] = t.SenIro[from];
  t.SenSenshu[to] = t.SenSenshu[from];
  t.SenWhiteFlag[to] = t.SenWhiteFlag[from];
}

void copy_circle(EnTable& t, long long from, long long to) {
  t.EnJoutai[to] = t.EnJoutai[from];
  t.EnIro[to] = t.EnIro[from];
  t.EnCX[to] = t.EnCX[from];
  t.EnCY[to] = t.EnCY[from];
  t.EnR[to] = t.EnR[from];
  t.EnKaishiKaku[to] = t.EnKaishiKaku[from];
  t.EnShuuryouKaku[to] = t.EnShuuryouKaku[from];
  t.EnZentaiKaku[to] = t.EnZentaiKaku[from];
  t.EnSX[to] = t.EnSX[from];
  t.EnSY[to] = t.EnSY[from];
  t.EnEX[to] = t.EnEX[from];
  t.EnEY[to] = t.EnEY[from];
  t.EnSenshu[to] = t.EnSenshu[from];
  t.EnWhiteFlag[to] = t.EnWhiteFlag[from];
}

void copy_point(TenTable& t, long long from, long long to) {
  t.TenJoutai[to] = t.TenJoutai[from];
  t.TenX[to] = t.TenX[from];
  t.TenY[to] = t.TenY[from];
  t.TenIro[to] = t.TenIro[from];
}

void append_visible(Slots<std::int32_t>& list, std::int32_t& count, std::int32_t index) {
  ++count;
  list.Redim(count);
  list[count] = index;
}

}  // namespace vn
