// The builders' shared steps.
#include "pattern/figure_kit.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "pattern/pattern_render.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

std::size_t entry(PatternBuffers& b, int i) {
  CheckIndex(i, kPatTenMax);
  const auto u = static_cast<std::size_t>(i);
  b.PatHankei[u] = 0, b.PatKaishiKaku[u] = 0, b.PatKakudo[u] = 0;
  b.PatKakouShurui[u] = 0, b.PatIdou[u] = 0;
  if (i <= kPatSubMax) b.PatSubBangou[u] = 0;
  return u;
}

}  // namespace

void PatLine(PatternBuffers& b, int i, double x, double y, double kind) {
  const std::size_t u = entry(b, i);
  b.PatX[u] = x, b.PatY[u] = y, b.PatKakouShurui[u] = kind;
}

void PatArc(PatternBuffers& b, int i, double x, double y, double r, double start, double sweep) {
  const std::size_t u = entry(b, i);
  b.PatX[u] = x, b.PatY[u] = y;
  b.PatHankei[u] = r, b.PatKaishiKaku[u] = start, b.PatKakudo[u] = sweep;
}

void PatJump(PatternBuffers& b, int i, double x, double y) {
  const std::size_t u = entry(b, i);
  b.PatX[u] = x, b.PatY[u] = y, b.PatIdou[u] = 1;
}

void PatSketch(Form1& f, Form3& d, std::initializer_list<PatSketchRow> rows, double length) {
  std::size_t i = 0;
  for (const PatSketchRow& r : rows) {
    d.SetumeiMoji[i] = r.text;
    d.SetumeiX1[i] = r.x1, d.SetumeiY1[i] = r.y1, d.SetumeiX2[i] = r.x2, d.SetumeiY2[i] = r.y2;
    d.SetumeiHikidasi[i] = r.leader, d.SetumeiKaku[i] = r.angle;
    ++i;
  }
  d.SetumeiMoji[i].clear();
  d.SetumeiNagasa = length;
  SetsumeiZuPrint(d, d.w->pct1->surface(), d.SetumeiNagasa, f.ui);
}

double PatBoxNumber(Form3& d, const char* box) { return LeadingNumber(d.w->boxes[box]->Text()); }

void PatShowInput(Form3& d, const char* label, const char* box, const char* caption) {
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

std::optional<double> PatCountFromBox(Form1& f, TextBox& box) {
  const std::string text = box.Text();
  if (text.empty()) return 0.0;
  const std::optional<double> n = WholeNumber(text);
  if (n && std::isfinite(*n) && *n >= 0 && *n == std::floor(*n)) return n;
  if (f.ui) f.ui->MsgBox("数値を入力してください", kMbOkOnly + kMbCritical, "数値入力");
  box.SetFocus();
  box.SelectAll();
  return std::nullopt;
}

bool PatBuild(Form1& f, Form3& d, const std::function<void()>& build) {
  if (!RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), build)) return true;
  d.PatPathKazu = 0;
  return false;
}

void PatBuildAndOffer(Form1& f, Form3& d, const std::function<void()>& build) {
  if (!PatBuild(f, d, build)) return;
  PatZukeiRender(f, d);
  d.PatSubKazu = 0;
  PatOpenNcOutput(d);
}

}  // namespace vn
