// Enter in the x box: the x of a typed point, a length, a count, a factor or a size, handed to
// the armed command by one fixed chain of independent tests.
#include <cmath>
#include <string>

#include "annotate/symbol_finish.h"
#include "annotate/symbol_weld.h"
#include "annotate/commands/dimension.h"
#include "annotate/commands/leader.h"
#include "annotate/commands/symbol.h"
#include "annotate/commands/text.h"
#include "state/form1.h"
#include "geometry/commands/figure_rows.h"
#include "geometry/commands/figures.h"
#include "geometry/commands/hatching.h"
#include "annotate/dimension_lists.h"
#include "annotate/dimension_number.h"
#include "annotate/dimension_records.h"
#include "edit/commands/transform.h"
#include "edit/group_stores.h"
#include "edit/transform.h"
#include "edit/figure_builders.h"
#include "edit/commands/attributes.h"
#include "outline/loop_trace.h"
#include "select/colour_commands.h"
#include "model/redraw_mark_sets.h"
#include "select/pick_list_ops.h"
#include "select/picked_loop.h"
#include "select/selection_buttons.h"
#include "select/point_markers.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/solid_step.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "edit/trims.h"
#include "edit/commands/corner.h"
#include "edit/commands/offset.h"
#include "edit/commands/trim.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "input/value_keys_common.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/marked_sets.h"
#include "state/constants.h"

namespace vn {

using namespace value_keys;

namespace {

constexpr const char* kTag = "TEXTX= ";

// The chain; returns early where a row ends it.
void x_chain(Form1& f) {
  const double v = value(f);
  const double box = number(f.Textx);

  if (f.DouituCheckMode != DouituCheckMode::None) TextxSet(f);
  if (f.GouseiMode == GouseiMode::Compose) {
    // The bend table row of the typed plate thickness gives the neutral-plane distance.
    const float t = static_cast<float>(box);
    for (int i = 0; i <= 12; ++i) {
      if (f.GoItaatu[i] != t) continue;
      f.GouseiKyori = f.GoKyori[i];
      show(f.Texty, FormatSingle(f.GouseiKyori));
      break;
    }
    TextySet(f);
  }
  if (f.ZukeiShurui == ZukeiShurui::PlacedRectangle || f.TakakukeiMode != TakakukeiMode::None)
    TextySet(f);
  if (f.MoveONFlag != 0) {
    // The frame count of the recorded move: a multiple of 4 up to 24.
    if (v < 0) return;
    const double n = RoundHalfEven(v);
    if (n > 24) return;
    show(f.Textx, IntDiv(n, 4) * 4.0);
    TextxSet(f);
    prompt(f, "「移動回転」を用いてデータを作れ｡");
  } else if (f.ZokuseiMode == ZokuseiMode::AreaCentroid) {
    TextySet(f);
  }
  if (f.HachinguMode == HachinguMode::On) hatching_x_row(f, box);
  if (f.NestMode != NestMode::None) {
    if (v == 1) {
      TextySet(f);
      prompt(f,
             "白枠をクリックして、水色の円か黄色の図形をクリックせよ\r\n"
             "[Esc]-取り消し [↑↓]-図形角度変更 [→←]-図形の移動");
    } else if (v == 2) {
      TextySet(f);
      prompt(f,
             "白枠はy座標が＋領域に描き、ネスティングする図形はy座標がーの領域に描く,"
             "そして左マウスで白枠をクリックせよ。  ");
    } else {
      TextxSet(f);
    }
  }
  if (f.SyuseiShurui == SyuseiShurui::LineLength && f.Senhozon2[0] != 0) {
    line_length_x_row(f);
  } else if (f.SyuseiShurui == SyuseiShurui::LineLength && f.Enhozon2[0] != 0) {
    arc_length_x_row(f, v);
  }
  if (figure_x_row(f, v)) return;
  if (f.KadoShurui == KadoShurui::Chamfer || f.KadoShurui == KadoShurui::Notch) {
    chamfer_x_row(f, v);
  } else if (f.KadoShurui >= KadoShurui::SquareGroove && f.KadoShurui <= KadoShurui::UGroove) {
    groove_x_row(f);
  }
  if (f.OffsetShurui == OffsetShurui::Relative && offset_x_row(f)) return;
  if (f.SunpouShurui > SunpouShurui::None) dimension_x_row(f);
  if (f.SunpouShurui == SunpouShurui::LeaderText) {
    if (leader_x_row(f)) return;
  }
  if (f.MojiMode == MojiMode::Text) text_x_row(f);
  if (f.MojiMode == MojiMode::Outline) outline_x_row(f, v);
  if (f.SyuseiShurui == SyuseiShurui::Stretch) stretch_x_row(f);
  // The grid array arms a transform mode only for its selection: its counts are not a move.
  if (f.ZukeiShurui != ZukeiShurui::Grid && f.IdouMode != IdouMode::None)
    transform_x_row(f, v, box);
  if (f.TenRenketuMode) point_join_x_row(f, v);
  if (f.KigouMode == KigouMode::On) symbol_x_row(f, v);
}

}  // namespace

void Textx_KeyPress(Form1& f, int& key) {
  const bool enter = enter_pressed(f.Textx, key);
  if (f.ZukeiShurui == ZukeiShurui::Spline) curve_kind_key(f, key);
  if (!enter) return;
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(kTag), [&] {
    if (!evaluate(f, f.Textx)) RaiseError(kErrTypeMismatch);
    x_chain(f);
  });
}

}  // namespace vn
