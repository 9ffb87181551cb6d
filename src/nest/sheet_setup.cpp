// A click on the canvas while nesting is on: the placement setting, the pending sets committed,
// the group limit, and by the kind in the first box either the sheet set up from a white frame
// (gap, cell size, frame window, raster, frame column, the fixed contours inside the frame) or
// the clicked part handed to manual placement; the automatic run takes the whole sheet at once.
#include <cmath>
#include <limits>
#include <optional>

#include "base/color.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/scoped_set.h"
#include "model/stores.h"
#include "nc/nc_path.h"
#include "nest/manual_placement.h"
#include "nest/nesting.h"
#include "nest/slide_search.h"
#include "outline/loop_trace.h"
#include "nc/part_conversion.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/groups.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "state/state_codes.h"

namespace vn {

namespace {

constexpr const char* kTooManyGroups =
    "グループ図形が200を超えます。グループ解除して再度ネスティングする事。";
constexpr const char* kPickFigure = "ネスティングする図形を左クリックせよ。";
// The highest group number a nesting run may start from: the run makes new groups of its own.
constexpr std::int32_t kLastStartGroup = 190;
constexpr std::int32_t kFirstGroup = 10;
constexpr std::int32_t kLastGroup = 199;
// The group number the fixed contours inside the frame carry in the part table and the raster.
constexpr std::int16_t kFixedGroup = 8;
// Raster values: outside the frame or on its edge, and the frame's inside while it is written.
constexpr std::int16_t kBlocked = 5;
constexpr std::int16_t kFrameOutline = 6;
// No part is being searched yet.
constexpr std::int32_t kNoPart = 99999;

// The number a whole box text stands for; a text that is no number is a type mismatch.
double whole_box_number(const TextBox* box) {
  const std::optional<double> v = WholeNumber(box->Text());
  if (!v) RaiseError(kErrTypeMismatch);
  return *v;
}

// The gap and the raster cell size from their boxes, each box corrected where its value cannot
// be used: a negative gap becomes 2, a cell size must lie below the gap and be at least 1.
void read_gap_and_cell(Form1& f) {
  double gap = whole_box_number(f.Texty);
  if (gap < 0) {
    f.Texty->SetText("2");
    gap = 2;
  }
  // The gap keeps its fraction; it stays within the range the whole-unit gap always had.
  if (std::floor(gap) > std::numeric_limits<std::int16_t>::max()) RaiseError(kErrOverflow);
  f.NestSukima = gap;
  if (std::floor(BoxNumber(f.Textx2)) < 1) f.Textx2->SetText("1");
  if (BoxNumber(f.Textx2) >= std::floor(gap)) f.Textx2->SetText(FormatGeneral(gap - 1));
  f.NestCellSize = ToInt16(std::floor(BoxNumber(f.Textx2)));
  f.Textx2->SetText(FormatGeneral(f.NestCellSize));
  if (f.NestCellSize < 1) {
    f.NestCellSize = 1;
    f.Textx2->SetText("1");
  }
}

// The picked white full circle as the frame: its exact contour, neither thinned nor offset.
void circle_frame(Form1& f) {
  f.EnAnaKazu = 0;  // the circle becomes round hole 0
  EnAnaLoopSet(f);
  f.LoopKazu = 1;
  ImtoEnAnaSet(f, 0, NestContourOf::Sheet);
  f.ImtoTen[0].SenBangou = kContourOutline;
  EnhozonClear(f);
}

// The picked white outline as the frame, offset inwards by half the gap. False when it does not
// close.
bool outline_frame(Form1& f) {
  GaikeiLoopSet(f);
  if (f.LoopKazu == 0 || f.LoopTojiFlag == LoopTojiFlag::Open) return false;
  f.ImtoKazu = f.LoopKazu;
  ImtoLoopSet(f, 0, f.LoopKazu, NestContourOf::Sheet);
  // Parts are offset to the right of their travel; the frame the other way.
  f.NestSukima = -f.NestSukima;
  ImtoSukimaSet(f, NestContourOf::Sheet);
  ImtoMinMax(f);
  f.NestSukima = std::fabs(f.NestSukima);
  return true;
}

// The frame contour into column 1999 and the raster: its inside free, its edge and outside
// blocked.
void frame_column_and_raster(Form1& f) {
  const std::int16_t cs = f.NestCellSize;
  f.NestGridX = 1 + IntDiv(f.NcMadoXmax - f.NcMadoXmin, cs);
  f.NestGridY = 1 + IntDiv(f.NcMadoYmax - f.NcMadoYmin, cs);
  f.NestGrid.Fresh(static_cast<long long>(f.NestGridX) + 5,
                   static_cast<long long>(f.NestGridY) + 5);
  if (f.ImtoKazu > f.NestMaxTen) f.NestMaxTen = f.ImtoKazu;
  f.NestPartTable.Fresh(kNestSheetColumn, f.NestMaxTen);
  NestPart& head = f.NestPartTable(kNestSheetColumn, 0);
  head.BuhinTenKazu = ToInt16(f.ImtoKazu);
  for (std::int32_t k = 0; k <= f.ImtoKazu; ++k) {
    NestPart& p = f.NestPartTable(kNestSheetColumn, k);
    p.X = static_cast<float>(f.ImtoTen[k].X);
    p.Y = static_cast<float>(f.ImtoTen[k].Y);
  }
  ImtoMinMaxZ(f);
  NestPart& h = f.NestPartTable(kNestSheetColumn, 0);
  h.Xmax = static_cast<float>(f.HaniXmax);
  h.Ymax = static_cast<float>(f.HaniYmax);
  h.Xmin = static_cast<float>(f.HaniXmin);
  h.Ymin = static_cast<float>(f.HaniYmin);
  NestMasuSet(f, static_cast<std::int16_t>(kNestSheetColumn), kBlocked, kFrameOutline);
  for (long long x = 0; x <= static_cast<long long>(f.NestGridX) + 1; ++x)
    for (long long y = 0; y <= static_cast<long long>(f.NestGridY) + 1; ++y) {
      std::int16_t& v = f.NestGrid(x, y);
      v = v == kBlocked ? 0 : kBlocked;
    }
}

// The contour ImtoTen as a fixed figure of the frame: offset by half the gap, added as a column
// of group 8 and marked 8 in the raster.
void fixed_contour(Form1& f, std::int32_t mark) {
  ImtoSukimaSet(f);
  f.NestGroopBangou = kFixedGroup;
  f.ImtoTen[0].SenBangou = mark;
  if (NestBuhinTsuika(f))
    NestMasuSet(f, static_cast<std::int16_t>(f.NestPartKazu - 1), kFixedGroup, kFixedGroup);
}

// A picked part may be plain or a whole group, which becomes plain to be traced; a part in
// another state (selected, new, traced, set aside) ends the click.
bool part_check(Form1& f, std::int32_t state) {
  if (state == kJoutaiPlain) return true;
  if (state < kFirstGroup) return false;
  f.Groopkk = state;
  JoutaiOkikae(f, state, kJoutaiPlain);
  return true;
}

void set_up_sheet(Form1& f) {
  if (!LoopWhite(f)) return;
  LoopwhiteSub(f);
  f.NestMode = NestMode::OnSheet;
}

void manual_click(Form1& f, std::int32_t line, std::int32_t circle) {
  const bool sheet = f.NestMode == NestMode::OnSheet;
  if (line != 0) {
    if (f.SenIro[line] == kWhite) {
      set_up_sheet(f);
    } else if (f.SenIro[line] == kYellow && sheet) {
      if (part_check(f, f.SenJoutai[line])) NestLoopKrick(f);
    }
    return;
  }
  if (circle == 0) return;
  const std::int32_t colour = f.EnIro[circle];
  if (colour == kWhite) {
    set_up_sheet(f);
  } else if (colour == kCyan && sheet) {
    if (!is_full_circle_entry(f, circle)) return;
    if (!part_check(f, f.EnJoutai[circle])) return;
    NcPathClear(f);
    f.EnAnaKazu = 0;  // the circle becomes round hole 0
    EnAnaLoopSet(f);
    NestTeEnSet(f);
  } else if (colour == kYellow && sheet) {
    if (part_check(f, f.EnJoutai[circle])) NestLoopKrick(f);
  }
}

void automatic_click(Form1& f, std::int32_t line, std::int32_t circle) {
  SetBusyCursor(f.ui, true);
  NestPartTableShokika(f);
  const std::int32_t colour = line != 0 ? f.SenIro[line] : (circle != 0 ? f.EnIro[circle] : -1);
  if (colour != kWhite) return;
  if (!LoopWhite(f)) return;
  f.NestMode = NestMode::OnSheet;
  nestjidou(f);
}

template <class States>
void dissolve_above(States& states, std::int32_t i, double y) {
  const std::int32_t s = states[i];
  if (s >= kFirstGroup && s <= kLastGroup && static_cast<float>(y) > 0) states[i] = kJoutaiPlain;
}

}  // namespace

void YPlusGroopKaijo(Form1& f) {
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) dissolve_above(f.TenJoutai, i, f.TenY[i]);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) dissolve_above(f.SenJoutai, i, f.SenY1[i]);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) dissolve_above(f.EnJoutai, i, f.EnCY[i]);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    JMojiRecord& r = f.JMojiTable[i];
    if (r.Joutai >= kFirstGroup && r.Joutai <= kLastGroup && static_cast<float>(r.Y) > 0)
      r.Joutai = kJoutaiPlain;
  }
}

void NestKrick(Form1& f, float x, float y, bool right, bool left, bool middle) {
  (void)right;
  (void)middle;
  const double placement = BoxNumber(f.Texty2);
  if (placement <= 1 || placement >= 5) f.Texty2->SetText("1");
  f.NestHaichi = ToByte(BoxNumber(f.Texty2));

  f.Ten3Flag = f.En3Flag = f.Sen3Flag = f.Moji3Flag = MarkDisplay::Shown;
  f.Groop3000Mode = Groop3000Mode::Shown;
  Joutai3Kakutei(f);
  YPlusGroopKaijo(f);
  Groopkk2000(f);
  if (f.Groopkk > kLastStartGroup) {
    f.Text1->SetText(kTooManyGroups);
    return;
  }
  if (!left) return;

  SenhozonClear(f);
  EnhozonClear(f);
  SenSentak(f, x, y);
  EnSentak(f, x, y);
  const std::int32_t line = f.SenKouho[0];
  const std::int32_t circle = f.EnKouho[0];
  const double kind = BoxNumber(f.Textx);
  if (kind == NestHouhou::Manual) manual_click(f, line, circle);
  else if (kind == NestHouhou::Automatic) automatic_click(f, line, circle);
}

bool LoopWhite(Form1& f) {
  NcPathClear(f);
  read_gap_and_cell(f);
  const std::int32_t circle = f.EnKouho[0];
  if (circle != 0 && is_full_circle_entry(f, circle)) {
    circle_frame(f);
  } else if (!outline_frame(f)) {
    return false;
  }
  JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
  NcMadoFromHani(f);
  SenhozonClear(f);
  EnhozonClear(f);
  f.Text1->SetText(kPickFigure);
  frame_column_and_raster(f);
  NestSearchState& ns = NestSearch(f);
  ns.NestGenzai = kNoPart;
  ns.NestSaikaiIchi[0] = ns.NestSaikaiIchi[1] = 0;
  return true;
}

void LoopwhiteSub(Form1& f) {
  f.NestPartKazu = 0;
  if (f.Groopkk >= 200) return;
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(" LoopwhiteSub "), [&] {
    f.NcMode = NcMode::Batch;
    EnAnaSet(f);
    for (std::int32_t i = 0; i <= f.EnAnaKazu - 1; ++i) {
      ImtoEnAnaSet(f, static_cast<std::uint8_t>(i));
      fixed_contour(f, kContourRound);
    }
    NcPathClear(f);
    LoopAllSet(f);
    LoopKiiroClear(f);
    for (std::int32_t i = 0; i <= f.LoopKosuu - 1; ++i) {
      f.ImtoKazu = f.LoopStore.Jouhou[i].YousoKazu;
      ImtoLoopSet(f, i, f.ImtoKazu);
      fixed_contour(f, kContourOutline);
      LoopJoutaiClear(f);
      JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
    }
    f.NestSortStart = static_cast<std::uint8_t>(f.NestPartKazu);
  });
  // The window-bound tracing must not outlast the collection, even when it broke off.
  f.NcMode = NcMode::None;
}

void NestLoopKrick(Form1& f) {
  NcPathClear(f);
  GaikeiLoopSet(f);
  // A full circle is not traced: the flag of an earlier trace does not make it an outline.
  if (f.LoopTojiFlag == LoopTojiFlag::Closed && f.LoopKazu > 0) NestTeLoopSet(f);
}

StepFlow nesting_click(Form1& f, MouseDownPress& p) {
  const ScopedSet kept_machine(f.NcKishu);
  if (IsClockwiseMachine(f.NcKishu)) f.NcKishu = NcKishu::Mitsubishi;
  NestKrick(f, p.X, p.Y, p.Button == kRightButton, p.Button == kLeftButton,
            p.Button == kMiddleButton);
  SetBusyCursor(f.ui, false);
  return StepFlow::kGoOn;
}

}  // namespace vn
