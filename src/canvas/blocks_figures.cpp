/*
 * Turns mouse presses into the input of the figure builders, one handler for each figure kind.
 * figure_kind_press chooses the handler by ZukeiShurui. A handler gathers points as temporary
 * markers or entities in the pick lists, reads sizes from the text boxes, and calls the builder
 * once it has enough. What was gathered lives in the form between presses, so marker slot 0, the
 * pick lists and the passing-point counter carry a figure from one click to the next. Left clicks
 * for points go through the snap, while middle clicks take the raw position.
 */
#include "canvas/blocks_figures.h"

#include <cstdint>
#include <string>

#include "interaction/command_reset.h"
#include "state/form1.h"
#include "annotate/dimension_lists.h"
#include "annotate/dimension_number.h"
#include "annotate/dimension_records.h"
#include "geometry/segment_band.h"
#include "edit/group_stores.h"
#include "select/colour_commands.h"
#include "model/redraw_mark_sets.h"
#include "select/marked_sets.h"
#include "select/picked_loop.h"
#include "select/selection_buttons.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/solid_step.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "select/snap.h"
#include "develop/development.h"
#include "edit/transform.h"
#include "edit/join.h"
#include "geometry/curves.h"
#include "geometry/ellipse.h"
#include "geometry/point_division.h"
#include "edit/figure_builders.h"
#include "interaction/value_focus.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "solid/pattern_rectangle.h"

namespace vn {

namespace {

constexpr const char* kNextCorner = "次の点をクリックせよ。又はテキストにxの長さとyの長さを打て。";
constexpr const char* kAskSlotSize = "xの長さとyの長さを打て";
constexpr const char* kAskHoleDiameter = "穴の直径を打て。";

void prompt(Form1& f, const std::string& text) {
  if (f.Text1 != nullptr) f.Text1->SetText(text);
}
void set_box(TextBox* box, double v) {
  if (box != nullptr) box->SetText(FormatGeneral(v));
}

// The snapped point of a left click, only when the snap found exactly one point: a click
// between two candidates is ambiguous and is ignored.
bool single_snap(Form1& f, const MouseDownPress& p, double& x, double& y) {
  // x and y are written only on success, so a caller may go on using its own values after false.
  KrickTenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu != 1) return false;
  x = f.TenKensakuX[0];
  y = f.TenKensakuY[0];
  return true;
}

// The snapped point of a left click, the first one when the snap found several.
bool first_snap(Form1& f, const MouseDownPress& p, double& x, double& y) {
  KrickTenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu <= 0) return false;
  x = f.TenKensakuX[0];
  y = f.TenKensakuY[0];
  return true;
}

// The buttons go over as three flags in the order right, left, middle; swapping two of them would
// still compile.
void ellipse_press(Form1& f, const MouseDownPress& p) {
  DaenClick(f, p.X, p.Y, p.Button == kRightButton, p.Button == kLeftButton,
            p.Button == kMiddleButton);
}

void point_division_press(Form1& f, const MouseDownPress& p) {
  // With no candidate yet, a press of any button only picks. Dividing therefore takes a further
  // right click, even when the first press was a right click too.
  if (f.SenKouhoKazu == 0 && f.EnKouhoKazu == 0) {
    SenSentak(f, p.X, p.Y);
    EnSentak(f, p.X, p.Y);
    TextbunSet(f);
    return;
  }
  if (p.Button != kRightButton) return;
  // When both a line and a circle are held, the line is the one divided.
  if (f.Senhozon[0] > 0) {
    SenTenBunkatsu(f);
  } else if (f.Enhozon[0] > 0) {
    EnTenBunkatsu(f);
  }
}

// The first corner of the rectangle at (x, y).
void rectangle_first_corner(Form1& f, double x, double y, const std::string& text) {
  BatuTenStock(f, x, y);
  set_box(f.Textx, x);
  set_box(f.Texty, y);
  Textx2Set(f);
  prompt(f, text);
}

// The rectangle from the first marked corner to (x, y).
void rectangle_to(Form1& f, double x, double y) {
  double x1 = f.BatuTenX[0], y1 = f.BatuTenY[0];
  ShikakuStock(f, x1, y1, x, y);
}

void rectangle_press(Form1& f, const MouseDownPress& p) {
  // The marker in slot 0 tells the two corners apart: unmarked, the press sets the first corner;
  // marked, it completes the rectangle.
  const bool marked = f.BatuTenFlag[0] == 1;
  if (p.Button == kMiddleButton) {
    if (!marked) {
      rectangle_first_corner(f, p.X, p.Y, kNextCorner);
    } else {
      rectangle_to(f, p.X, p.Y);
      prompt(f, "");
    }
    return;
  }
  if (p.Button != kLeftButton) return;
  double sx = 0, sy = 0;
  if (!single_snap(f, p, sx, sy)) return;
  if (marked) {
    rectangle_to(f, sx, sy);
    BatuTenClear(f);
    prompt(f, "四角の始点を打て。");
  } else {
    rectangle_first_corner(
        f, sx, sy, std::string(kNextCorner) + "F5をクリックすると始点が四角の中心点となる。");
  }
}

void slot_centre(Form1& f, double x, double y) {
  // The old marker goes first so that the newest centre lands in slot 0, where the right click
  // reads it. Clicking again thus moves the centre.
  BatuTenClear(f);
  BatuTenStock(f, x, y);
  Textx2Set(f);
  prompt(f, kAskSlotSize);
}

void slot_press(Form1& f, const MouseDownPress& p) {
  if (p.Button == kMiddleButton) {
    slot_centre(f, p.X, p.Y);
    return;
  }
  if (p.Button == kLeftButton) {
    double sx = 0, sy = 0;
    if (single_snap(f, p, sx, sy)) slot_centre(f, sx, sy);
    return;
  }
  if (p.Button != kRightButton) return;
  const double w = box_number(f.Textx2);
  const double h = box_number(f.Texty2);
  // A size of 0 in either box builds nothing and returns the focus to the boxes; the marked centre
  // stays for the next try.
  if (w != 0 && h != 0) {
    const double x0 = f.BatuTenX[0], y0 = f.BatuTenY[0];
    // The slot is handed over as two opposite corners about the centre. Centre (100, 50) with 40
    // by 20 gives (80, 60) and (120, 40).
    double x1 = x0 - w / 2, y1 = y0 + h / 2, x2 = x0 + w / 2, y2 = y0 - h / 2;
    NagaanaStock(f, x1, y1, x2, y2);
    BatuTenClear(f);
    TextxSet(f);
    prompt(f, "");
  } else {
    prompt(f, "０以外の+数値を打て");
    Textx2Set(f);
  }
}

// One more passing point; the counter is 16 bits wide and overflows past 32,767.
void count_passing_point(Form1& f) {
  // The limit is tested before adding, so the counter stays at 32,767 when the error is raised.
  if (f.TsukatenKazu == INT16_MAX) RaiseError(kErrOverflow);
  ++f.TsukatenKazu;
}

void curve_press(Form1& f, const MouseDownPress& p) {
  if (p.Button == kLeftButton) {
    double sx = 0, sy = 0;
    // A click without a single snapped point returns before the count, which keeps the counter in
    // step with the points stocked.
    if (!single_snap(f, p, sx, sy)) return;
    count_passing_point(f);
    BatuTenStock(f, sx, sy);
  } else if (p.Button == kMiddleButton) {
    count_passing_point(f);
    BatuTenStock(f, p.X, p.Y);
  } else if (p.Button == kRightButton) {
    // The counter is zeroed after the call, so the builder still finds it, and the next curve
    // starts counting from nothing.
    TsukatenKyokusen(f);
    f.TsukatenKazu = 0;
  }
}

void flange_press(Form1& f, const MouseDownPress& p) {
  if (p.Button == kLeftButton || p.Button == kMiddleButton) {
    double x = p.X, y = p.Y;
    // For the left button the snap overwrites x and y; for the middle button the raw click in them
    // stands.
    if (p.Button == kLeftButton && !first_snap(f, p, x, y)) return;
    BatuTenStock(f, x, y);
    prompt(f, kAskHoleDiameter);
    TextxSet(f);
    return;
  }
  if (p.Button != kRightButton) return;
  if (box_number(f.Textx2) > 0 && box_number(f.Texty) > 0) {
    prompt(f, "取り消しは[Esc]キーで。");
    // The box holds a diameter and PenR a radius: 12 becomes 6. The three values must be in the
    // form before FrangiAnaStock, and the markers are cleared after it.
    f.PenR = box_number(f.Textx) / 2;
    f.ZukeiKakudo = box_number(f.textk);
    f.FrangiPCD = box_number(f.Textx2);
    FrangiAnaStock(f);
    BatuTenClear(f);
  } else {
    TextxSet(f);
  }
}

void grid_press(Form1& f, const MouseDownPress& p) {
  if (p.Button == kLeftButton) {
    EnSentak(f, p.X, p.Y);
    SenSentak(f, p.X, p.Y);
    TenKensaku(f, p.X, p.Y);
    // The entity picks are kept whatever the snap finds, but a point joins its list only when it
    // is the single one found.
    if (f.TenKensakuSu == 1) TenhozonStock(f, f.TenKensakuX[0], f.TenKensakuY[0]);
  } else if (p.Button == kRightButton) {
    prompt(f, "Ｘ方向の数を打て");
    TextxSet(f);
  }
}

// Picks the entity under the click afresh, for the commands that trace a chain from it.
void pick_afresh(Form1& f, const MouseDownPress& p) {
  // Without the clearing, an entity left from an earlier click could become the start of the
  // chain.
  SenhozonClear(f);
  EnhozonClear(f);
  SenSentak(f, p.X, p.Y);
  EnSentak(f, p.X, p.Y);
}

void enclosing_rectangle_press(Form1& f, const MouseDownPress& p) {
  if (p.Button != kLeftButton) return;
  pick_afresh(f, p);
  LoopKrickRenzoku(f);
  if (f.LoopKazu != 0) LoopShikakuKakomi(f);
}

// The candidates of the pattern rectangle at origin (x, y), the first shown.
void pattern_origin(Form1& f, double x, double y) {
  // The buffer is grown to 300 entries before slots 0 and 1 are written. A larger one is left
  // alone, and growing keeps the entries already there.
  if (f.Pick3DTen.size() < 300) f.Pick3DTen.resize(300, 0.0);
  f.Pick3DTen[0] = x;
  f.Pick3DTen[1] = y;
  TenGunIdouKaiten(f);
  PaternZukeiPrint(f, ToByte(f.PaternKouhoNo), 1);
  BatuTenClear(f);
}

void pattern_rectangle_press(Form1& f, const MouseDownPress& p) {
  if (p.Button == kRightButton) {
    // The reset stores the candidate shown and ends the command.
    zukeibackcolorreset(f);
    return;
  }
  // While candidates exist, further left and middle clicks are ignored, so the origin cannot shift
  // under the candidate shown.
  if (f.PaternKouhoKazu != 0) return;
  if (p.Button == kLeftButton) {
    double sx = 0, sy = 0;
    if (!first_snap(f, p, sx, sy)) return;
    BatuTenStock(f, sx, sy);
    pattern_origin(f, sx, sy);
  } else if (p.Button == kMiddleButton) {
    BatuTenStock(f, p.X, p.Y);
    pattern_origin(f, f.BatuTenX[0], f.BatuTenY[0]);
  }
}

void lobster_back_press(Form1& f, const MouseDownPress& p) {
  if (p.Button != kLeftButton) return;
  SenSentak(f, p.X, p.Y);
  // The first click only fills slot 0. The pipe is built when a second line arrives, and the list
  // is then emptied for the next pair.
  if (f.Senhozon[1] > 0) {
    EbikanZu(f);
    SenhozonClear(f);
  }
}

void line_join_press(Form1& f, const MouseDownPress& p) {
  // With 0 in the box the click is dropped before the pick lists are touched.
  if (p.Button != kLeftButton || box_number(f.Textx) == 0) return;
  pick_afresh(f, p);
  LoopKrickGosaset(f);
  LoopJoutaiClear(f);
  if (f.LoopKazu != 0) SenEnRenketsu(f);
}

}  // namespace

// True means that the kind belongs here, not that the press did anything: an ignored button or a
// failed snap returns true as well.
bool figure_kind_press(Form1& f, MouseDownPress& p) {
  switch (f.ZukeiShurui) {
    case ZukeiShurui::Ellipse: ellipse_press(f, p); break;
    case ZukeiShurui::PointDivide: point_division_press(f, p); break;
    case ZukeiShurui::Rectangle: rectangle_press(f, p); break;
    case ZukeiShurui::Slot: slot_press(f, p); break;
    case ZukeiShurui::Spline: curve_press(f, p); break;
    case ZukeiShurui::Flange: flange_press(f, p); break;
    case ZukeiShurui::Grid: grid_press(f, p); break;
    case ZukeiShurui::EncloseRectangle: enclosing_rectangle_press(f, p); break;
    case ZukeiShurui::PlacedRectangle: pattern_rectangle_press(f, p); break;
    case ZukeiShurui::LobsterBack: lobster_back_press(f, p); break;
    case ZukeiShurui::LineJoin: line_join_press(f, p); break;
    default: return false;
  }
  return true;
}

}  // namespace vn
