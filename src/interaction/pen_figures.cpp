#include "interaction/pen_figures.h"

#include "model/stores.h"
#include "state/form1.h"

namespace vn {

void PenLine(Form1& f, double x1, double y1, double x2, double y2) {
  f.PenX1 = x1;
  f.PenY1 = y1;
  f.PenX2 = x2;
  f.PenY2 = y2;
}

void StoreLine(Form1& f, double x1, double y1, double x2, double y2, bool infinite) {
  PenLine(f, x1, y1, x2, y2);
  f.MugenSenFlag = infinite ? 1 : 0;
  SenStock(f);
}

void PenArc(Form1& f, double cx, double cy, double r, double start, double end) {
  f.PenCX = cx;
  f.PenCY = cy;
  f.PenR = r;
  f.PenKaishiKaku = start;
  f.PenShuuryouKaku = end;
}

}  // namespace vn
