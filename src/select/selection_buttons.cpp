#include "select/selection_buttons.h"

#include "interaction/command_reset.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "model/redraw_mark_sets.h"
#include "model/view.h"
#include "platform/surface.h"
#include "select/marked_sets.h"
#include "select/solid_sets.h"
#include "select/window_select.h"
#include "state/state_codes.h"

namespace vn {

namespace {

void paint(CommandButton* b, std::int32_t colour) {
  b->SetBackColor(colour);
}

// The visible rectangle of the canvas, to the precision the canvas keeps its scale in.
void window_from_canvas(Form1& f) {
  const Surface* s = f.picmain;
  if (s == nullptr) return;
  f.GamenUe = Single7(s->ScaleTop());
  f.GamenHidari = Single7(s->ScaleLeft());
  f.GamenShita = Round15(f.GamenUe + Single7(s->ScaleHeight()));
  f.GamenMigi = Round15(f.GamenHidari + Single7(s->ScaleWidth()));
}

}  // namespace

void GamenSentak(Form1& f) {
  f.HaniSentak = HaniSentak::Inside;
  window_from_canvas(f);
  if (SelectingForTransform(f)) {
    WakuNaiSentak(f, kJoutaiSelected);
  } else if (WindowMarksForErasing(f)) {
    WakuNaiSentak(f, kJoutaiNew);
    f.WakuSentakFlag = WakuSentakFlag::MarkedPending;
  } else if (ChangingColours(f)) {
    WakuNaiSentak(f, kJoutaiNew);
  } else if (RittaiMode::SelectsWindowIn3D(f.RittaiMode)) {
    WakuNaiSentak3D(f, kJoutaiSelected);
  }
}

void SentakButtonReset(Form1& f) {
  if (f.HaniSentak != HaniSentak::None) JoutaiZenKakutei(f);
  for (CommandButton* b : {f.cmdNozoku, f.cmdHani, f.cmdTuika, f.cmdHaniigai, f.cmdKesu, f.cmdCls,
                           f.Cmdgroop, f.Cmdgroopkaijo})
    paint(b, kButtonFace);
  f.GroopMode = GroopMode::None;
  f.HaniSentak = HaniSentak::None;
  f.SentakMode = SentakMode::None;
  f.Up.SetsuEnKouhoKettei(f);
}

}  // namespace vn
