#include "solid/view_axes.h"

#include "base/color.h"
#include "base/numeric.h"
#include "model/primitives.h"
#include "model/redraw.h"
#include "model/stores.h"
#include "platform/surface.h"
#include "solid/solid_display.h"
#include "solid/solid_step.h"
#include "state/colours.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

namespace {

constexpr double kAxisReach = 1000000;
constexpr std::uint8_t kAxisLineType = kDrawStyleDashDot;
constexpr const char* kLabelFont = "ＭＳ 明朝";

// The three labels at the origin, h = a hundredth of the visible width: the lower-left region's
// just left of the origin, the upper-left region's above it, the lower-right region's just right
// of the origin. Each is written only when its corner lies in view.
void write_labels(Form1& f, std::int32_t colour) {
  Surface* s = f.picmain;
  if (s == nullptr) return;
  const double h = Single7(s->ScaleWidth()) / 100;
  refresh_visible_rectangle(f);
  const struct {
    const char* text;
    double x, y;
  } labels[] = {{"正", -1.5 * h, 0}, {"平", -1.5 * h, h}, {"側", 0, 0}};
  for (const auto& l : labels) {
    f.MojiX = l.x;
    f.MojiY = l.y;
    f.MojiTakasa = h;
    f.MojiKakudo = 0;
    f.MojiHabaHi = 1.0;
    f.MojiText = l.text;
    f.MojiIro = colour;
    f.MojiFont = kLabelFont;
    if (f.GamenHidari <= l.x && l.x <= f.GamenMigi && f.GamenShita <= l.y && l.y <= f.GamenUe)
      JMojiPrintSub(f, s);
  }
}

}  // namespace

void Jiku3DStock(Form1& f) {
  Surface* s = f.picmain;
  const int style = s != nullptr ? s->DrawStyle() : 0;
  // While the mode is 2 the line store gives the lines the pen's colour and line type.
  f.RittaiMode = RittaiMode::StoringAxes;
  f.PenSenshu = kAxisLineType;
  f.PenIro = kJikuIro;
  stock_line(f, -kAxisReach, 0, kAxisReach, 0, true);
  f.PenSenshu = kAxisLineType;
  f.PenIro = kJikuIro;
  stock_line(f, 0, -kAxisReach, 0, kAxisReach, true);
  if (s != nullptr) s->SetDrawStyle(style);
  f.RittaiMode = RittaiMode::On;
}

void Jiku3DKesu(Form1& f) { JikuSenKesu(f); }

void JikuSenStock(Form1& f) {
  Jiku3DStock(f);
  f.RittaiMode = RittaiMode::Off;  // the view regions without the 3D command set
}

void JikuSenKesu(Form1& f) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenIro[i] == kJikuIro) f.SenJoutai[i] = kJoutaiErased;
  SaigaCls(f);
}

void IMTJikuSet(Form1& f) {
  f.IchimaiTenkaiMode = IchimaiTenkaiMode::OwnLines;
  JikuSenStock(f);
  f.IchimaiTenkaiMode = IchimaiTenkaiMode::On;
}

void SanmenMojiPrint(Form1& f) { write_labels(f, kMarkPink); }

void SanmenMojiKesu(Form1& f) { write_labels(f, f.HaikeiIroL); }

}  // namespace vn
