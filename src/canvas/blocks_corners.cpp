// The canvas block of the corner commands: the picks of two entities for a corner, the Ctrl
// pick and the right click of the outline rounding, and the clicks of the grooves.
#include <string>

#include "state/form1.h"
#include "annotate/dimension_lists.h"
#include "annotate/dimension_number.h"
#include "annotate/dimension_records.h"
#include "geometry/segment_band.h"
#include "edit/group_stores.h"
#include "edit/transform.h"
#include "edit/figure_builders.h"
#include "select/colour_commands.h"
#include "model/redraw_mark_sets.h"
#include "select/selection_buttons.h"
#include "select/point_markers.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/solid_step.h"
#include "canvas/mouse_down_blocks.h"
#include "select/snap.h"
#include "edit/corner_pieces.h"
#include "edit/corners.h"
#include "edit/grooves.h"
#include "interaction/value_focus.h"
#include "outline/loop_trace.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picked_loop.h"
#include "select/picks.h"

namespace vn {

namespace {

void set_prompt(Form1& f, const std::string& text) {
  if (f.Text1 != nullptr) f.Text1->SetText(text);
}

// Erases what the previous corner replaced, then picks a line (and a circle) at the click.
void pick_step(Form1& f, const MouseDownPress& p, bool circles) {
  // These lists are emptied only in the Erase modes. Otherwise Senhozon and Enhozon keep the
  // entity of an earlier click, which is how a corner collects its two entities over two presses.
  // The candidate counts restart at 0 for this click.
  if (f.SenKesuMode == SenKesuMode::Erase) SenhozonClear(f);
  if (f.EnKesuMode == EnKesuMode::Erase) EnhozonClear(f);
  f.SenKouhoKazu = 0;
  f.EnKouhoKazu = 0;
  SenSentak(f, p.X, p.Y);
  if (circles) EnSentak(f, p.X, p.Y);
}

// A non-zero slot holds a picked entity, so a filled second slot means two of that kind. The
// callers test two lines first, then a line with a circle, then two circles; with two lines and a
// circle held, the two lines win.
bool two_lines(const Form1& f) { return f.Senhozon[1] != 0; }
bool line_and_circle(const Form1& f) { return f.Senhozon[0] != 0 && f.Enhozon[0] != 0; }
bool two_circles(const Form1& f) { return f.Enhozon[1] != 0; }

// CtrlFlag is put back to 0 at once, so the Ctrl pick serves one click. The lists are emptied so
// that the loop is traced from the line under this click and not from an older pick.
BlockFlow outline_rounding_pick(Form1& f, const MouseDownPress& p) {
  f.CtrlFlag = 0;
  SenhozonClear(f);
  EnhozonClear(f);
  LoopSentakKakutei(f);
  SenSentak(f, p.X, p.Y);
  LoopKrickset(f);
  LoopJoutaiClear(f);
  // An open or empty loop ends the press without being stored. The right click in corner_block
  // later checks the loop again before it rounds.
  if (f.LoopKazu == 0 || f.LoopTojiFlag != 1) return BlockFlow::kEndPress;
  LoopSentakHozon(f);
  LoopSentakIroPrint(f);
  set_prompt(f, "ループ図形だ！Ｒをテキストに打ち込んでエンターキーを押せ");
  TextrSet(f);
  return BlockFlow::kEndPress;
}

}  // namespace

BlockFlow corner_block(Form1& f, MouseDownPress& p) {
  switch (f.KadoShurui) {
    case KadoShurui::Corner:
      if (p.Button != kLeftButton) break;
      pick_step(f, p, true);
      if (two_lines(f)) {
        SenSenKado(f);
        return BlockFlow::kEndPress;
      }
      if (line_and_circle(f)) SenEnKado(f);
      else if (two_circles(f)) EnEnKado(f);
      break;
    case KadoShurui::Round:
      // This must come before the ordinary left click, which would take the same press as one pick
      // of a pair.
      if (p.Button == kLeftButton && f.CtrlFlag == -1) return outline_rounding_pick(f, p);
      if (p.Button == kLeftButton) {
        LoopSentakKakutei(f);
        pick_step(f, p, true);
        if (two_lines(f)) {
          SenSenMaru(f);
          return BlockFlow::kEndPress;
        }
        if (line_and_circle(f)) {
          SenEnMaru(f);
          return BlockFlow::kEndPress;
        }
        if (two_circles(f)) EnEnMaru(f);
      } else if (p.Button == kRightButton) {
        f.PenR = box_number(f.Textr);
        TextrSet(f);
        // The radius is read before the test, and the focus goes back to its box even when nothing
        // is rounded. A closed loop needs at least three entities: 3 passes, 2 does not. A radius
        // of 0 passes too.
        if (f.LoopKazu > 2 && f.KadoShurui == KadoShurui::Round && f.LoopTojiFlag == 1 &&
            f.PenR >= 0) {
          LoopSentakWhite(f);
          LoopMaru(f);
        }
      }
      break;
    case KadoShurui::Chamfer:
      if (p.Button != kLeftButton) break;
      pick_step(f, p, true);
      // Which kind came first decides which entity takes the x length.
      if (f.Enhozon[0] != 0 && f.Senhozon[0] == 0) f.MentoriEnSaki = true;
      // After the first click one list is still empty, and that settles the order. A circle first
      // gives true; when the line follows, both lists are filled, neither test holds and the value
      // stays true.
      if (f.Senhozon[0] != 0 && f.Enhozon[0] == 0) f.MentoriEnSaki = false;
      if (two_lines(f)) {
        SenSenMentori(f);
        return BlockFlow::kEndPress;
      }
      if (line_and_circle(f)) {
        SenEnMentori(f);
        return BlockFlow::kEndPress;
      }
      if (two_circles(f)) EnEnMentori(f);
      break;
    case KadoShurui::Notch:
      if (p.Button != kLeftButton) break;
      // Circles are left out of the pick, so a notch is cut between two lines.
      pick_step(f, p, false);
      if (two_lines(f)) SenSenKakugiri(f);
      break;
    case KadoShurui::LapCorner:
      if (p.Button != kLeftButton) break;
      pick_step(f, p, true);
      if (two_lines(f)) SenSenShikarap(f);
      else if (line_and_circle(f)) SenEnShikarap(f);
      else if (two_circles(f)) EnEnShikarap(f);
      break;
    case KadoShurui::SquareGroove:
    case KadoShurui::VGroove:
    case KadoShurui::UGroove:
      // A groove takes up to three presses: the left button picks the end point and its entity,
      // the middle button gives the direction, the right button cuts.
      if (p.Button == kLeftButton) {
        SenhozonClear(f);
        EnhozonClear(f);
        Joutai3Kakutei(f);
        TantenKensaku(f, p.X, p.Y);
      } else if (p.Button == kMiddleButton) {
        f.OffsetHoukouX = 0;
        f.OffsetHoukouY = 0;
        // The direction is taken only when the left click found a line, no circle and exactly one
        // point; otherwise it stays at the (0, 0) set just above.
        if (f.SenKouhoKazu > 0 && f.EnKouhoKazu == 0 && f.TenKensakuSu == 1) {
          f.OffsetHoukouX = p.X;
          f.OffsetHoukouY = p.Y;
          TextxSet(f);
        }
      } else if (p.Button == kRightButton) {
        MizoCut(f);
      }
      break;
    default: break;
  }
  return BlockFlow::kContinue;
}

}  // namespace vn
