// The figure builders' shared steps.
#include "pattern/figure_entries.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/stored_flag.h"
#include "pattern/pattern_render.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

void PatPutEntry(PatternBuffers& b, long long i, const PatEntry& e) {
  CheckIndex(i, kPatTenMax);
  const auto n = static_cast<std::size_t>(i);
  // The sub-figure numbers reach entry 10000 only: a positioning point beyond it could not be
  // drawn or written, so it is refused here; a cut element there has no number to clear.
  if (e.idou == 1 || e.sub != 0) CheckIndex(i, kPatSubMax);
  b.PatX[n] = e.x, b.PatY[n] = e.y;
  b.PatIdou[n] = e.idou;
  b.PatHankei[n] = e.hankei, b.PatKaishiKaku[n] = e.kaishi, b.PatKakudo[n] = e.kakudo;
  b.PatKakouShurui[n] = e.kakou;
  if (i <= kPatSubMax) b.PatSubBangou[n] = e.sub;
}

void PatLine(PatternBuffers& b, long long i, double x, double y, double kind) {
  PatEntry e;
  e.x = x, e.y = y, e.kakou = kind;
  PatPutEntry(b, i, e);
}

void PatArc(PatternBuffers& b, long long i, double x, double y, double r, double start,
            double sweep) {
  PatEntry e;
  e.x = x, e.y = y, e.hankei = r, e.kaishi = start, e.kakudo = sweep;
  PatPutEntry(b, i, e);
}

void PatJump(PatternBuffers& b, long long i, double x, double y) {
  PatEntry e;
  e.x = x, e.y = y, e.idou = 1;
  PatPutEntry(b, i, e);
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

void PatReadSizes(Form3& d, const char* sizes) {
  struct SizeBox {
    char name;
    double PatternBuffers::*size;
    const char* box;
  };
  static constexpr SizeBox kSizes[] = {{'A', &PatternBuffers::SunpouA, "texta"},
                                       {'B', &PatternBuffers::SunpouB, "textb"},
                                       {'D', &PatternBuffers::SunpouD, "textd"},
                                       {'K', &PatternBuffers::SunpouK, "textk"},
                                       {'S', &PatternBuffers::SunpouS, "texts"}};
  for (const SizeBox& s : kSizes)
    if (std::strchr(sizes, s.name) != nullptr) d.*s.size = PatBoxNumber(d, s.box);
}

double PatNextRow(const Form3& d) {
  const double m = d.PatSubKazu + 1;
  if (m > kPatSubMax) RaiseError(kErrIndexOutOfRange);
  return m;
}

std::size_t PatKeepRow(Form3& d, double m) {
  d.PatSubKazu = m;
  d.w->boxes.at("Textm")->SetText(FormatGeneral(m));
  const auto r = static_cast<std::size_t>(m);
  d.RetuC[r] = LeadingNumber(d.w->textc1->Text());
  d.SubPitchX[r] = PatBoxNumber(d, "textd");
  return r;
}

void PatAwaitSizes(Form3& d, const char* button) {
  d.w->figure_buttons[button]->SetVisible(true);
  PatSubClear(d);
  d.w->boxes["texta"]->SetFocus();
}

void PatShowInput(Form3& d, const char* label, const char* box, const char* caption) {
  Label* l = d.w->labels[label];
  if (caption) l->SetCaption(caption);
  l->SetVisible(true);
  d.w->boxes[box]->SetVisible(true);
}

void PatShowInputs(Form3& d, std::initializer_list<PatInputRow> rows) {
  for (const PatInputRow& r : rows) PatShowInput(d, r.label, r.box, r.caption);
}

void PatOpenNcOutput(Form3& d) {
  NcNyuuryokuHyouji(d);
  d.w->Textfile->SetFocus();
  d.PatZukeiAri = StoredFlag::On;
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

bool PatTrapped(Form1& f, const std::function<void()>& step) {
  return !RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), step).has_value();
}

bool PatBuild(Form1& f, Form3& d, const std::function<void()>& build) {
  if (PatTrapped(f, build)) return true;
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
