// The figure builders' shared steps.
#include "pattern/figure_entries.h"

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "pattern/form3.h"
#include "pattern/pattern_render.h"
#include "platform/error_trap.h"
#include "state/form1.h"

namespace vn {

namespace {

std::size_t entry(long long i) {
  CheckIndex(i, kPatTenMax);
  return static_cast<std::size_t>(i);
}

}  // namespace

void PatPut(PatternBuffers& b, long long i, double x, double y) {
  const std::size_t n = entry(i);
  b.PatX[n] = x;
  b.PatY[n] = y;
}

void PatPutArc(PatternBuffers& b, long long i, double x, double y, double r, double start,
               double sweep) {
  PatPut(b, i, x, y);
  const std::size_t n = entry(i);
  b.PatHankei[n] = r;
  b.PatKaishiKaku[n] = start;
  b.PatKakudo[n] = sweep;
}

void PatPutJump(PatternBuffers& b, long long i, double x, double y) {
  PatPut(b, i, x, y);
  b.PatIdou[entry(i)] = 1;
}

void PatPutEntry(PatternBuffers& b, long long i, const PatEntry& e) {
  const std::size_t n = entry(i);
  // The sub-figure numbers reach entry 10000 only: a positioning point beyond it could not be
  // drawn or written, so it is refused here; a cut element there has no number to clear.
  if (e.idou == 1 || e.sub != 0) CheckIndex(i, kPatSubMax);
  b.PatX[n] = e.x, b.PatY[n] = e.y;
  b.PatIdou[n] = e.idou;
  b.PatHankei[n] = e.hankei, b.PatKaishiKaku[n] = e.kaishi, b.PatKakudo[n] = e.kakudo;
  b.PatKakouShurui[n] = e.kakou;
  if (i <= kPatSubMax) b.PatSubBangou[n] = e.sub;
}

void PatSketch(Form1& f, Form3& d, std::initializer_list<PatSketchRow> rows, double nagasa) {
  std::size_t i = 0;
  for (const PatSketchRow& r : rows) {
    d.SetumeiMoji[i] = r.text;
    d.SetumeiX1[i] = r.x1, d.SetumeiY1[i] = r.y1, d.SetumeiX2[i] = r.x2, d.SetumeiY2[i] = r.y2;
    d.SetumeiHikidasi[i] = r.leader, d.SetumeiKaku[i] = r.angle;
    ++i;
  }
  d.SetumeiMoji[i].clear();
  d.SetumeiNagasa = nagasa;
  SetsumeiZuPrint(d, d.w->pct1->surface(), d.SetumeiNagasa, f.ui);
}

double PatBoxNumber(Form3& d, const char* box) { return LeadingNumber(d.w->boxes[box]->Text()); }

void PatShowPair(Form3& d, const char* label, const char* box, const char* caption) {
  Label* l = d.w->labels[label];
  if (caption) l->SetCaption(caption);
  l->SetVisible(true);
  d.w->boxes[box]->SetVisible(true);
}

void PatOpenNcOutput(Form3& d) {
  NcNyuuryokuHyouji(d);
  d.w->Textfile->SetFocus();
  d.PatZukeiAri = -1;
}

void PatTrapped(Form1& f, const std::function<void()>& step) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), step);
}

}  // namespace vn
