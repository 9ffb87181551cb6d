// The closed-outline commands: hatching, the attribute report with the area and the total
// length, the centre lines; and the same-figure check: two grouped figures, a clicked reference
// line near the same corner of each; the second is laid onto the first, their lines, circles
// and points are paired within the tolerance typed in Textx, and what found no partner is left
// picked.
#include "edit/commands/attributes.h"

#include <cmath>
#include <type_traits>
#include <string>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "select/snap.h"
#include "model/geometry.h"
#include "state/state_codes.h"
#include "nc/part_conversion.h"
#include "nest/group_transform.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/point_markers.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "model/redraw.h"
#include "model/table_traits.h"
#include "model/view.h"
#include "select/value_rows.h"
#include "state/form1.h"
#include "interaction/value_focus.h"
#include "outline/hatching.h"
#include "outline/loop_orient.h"
#include "outline/loop_tools.h"
#include "outline/loop_trace.h"
#include "outline/measure.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"

namespace vn {

namespace {

// The arming prompts of these commands sit in the prompt box at 0.32 of the window width.
void wide_prompt(Form1& f, const std::string& text) {
  Text1Haba(f, 0.32);
  f.Text1->SetText(text);
}

}  // namespace

// ---- Arming

void Optzokusei_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZokuseiMode = ZokuseiMode::Attributes;
  wide_prompt(f,
              "円､線を左マウスでクリックすると、図形の属性がテキストに表示される。\r\n"
              "[Ctrl]キーを押しながら図形をクリックすると全長が表示される。");
}

void OptMenseki_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZokuseiMode = ZokuseiMode::AreaCentroid;
  ShowBoxes(f, {{&Form1::Textx, &Form1::lblx, "厚mm"}, {&Form1::Texty, &Form1::lbly, "比重", "7.85"}});
  wide_prompt(
      f,
      "黄色ループ図形又は水色の円を左マウスでクリックせよ。緑の図形がループ図形内にある場合は穴"
      "として計算される。重量単位はKg");
  TextxSet(f);
}

void mnuCheckD_Click(Form1& f) {
  TrappedNoTag(f, [&] {
    start_menu_command(f);
    f.DouituCheckMode = DouituCheckMode::Armed;
    ShowBox(f.Textx, f.lblx, "誤差");
    SetBoxText(f.Textx, "0.01");
    Text1Kakudai(f);
    f.Text1->SetText(
        "画面上の二つの図形（同じ傾き）が同一かどうかチェックします。\r\n"
        "チェックしたい図形を其々グループ化せよ。\r\n"
        "そして、一番目の図形の基準と成る特異点近くの線をクリックせよ。");
  });
}

// ---- Press steps

StepFlow attribute_block(Form1& f, MouseDownPress& p) {
  if (f.ZokuseiMode == ZokuseiMode::Attributes) {
    if (p.Button == kLeftButton && f.CtrlFlag == CtrlFlag::Held) {
      ZenchouHyouji(f, p.X, p.Y);
      return StepFlow::kEnd;
    }
    ZukeiZokusei(f, p.X, p.Y);
  } else if (f.ZokuseiMode == ZokuseiMode::AreaCentroid) {
    MensekiJuusin(f, p.X, p.Y, CuttingPathMeasureSteps());
    SenhozonClear(f);
    EnhozonClear(f);
    TextSet(f, f.Textx);
  }
  return StepFlow::kGoOn;
}

StepFlow same_figure_block(Form1& f, MouseDownPress& p) {
  DouitsuZukeiCheck(f, p.X, p.Y);
  return StepFlow::kEnd;
}

// ---- Value rows

// ---- The same-figure check

namespace {

bool agree(double a, double b, double tol) { return std::fabs(a - b) < tol; }

double tolerance(const Form1& f) { return BoxNumber(f.Textx); }

// Every entity of the four tables in state from gets state to.
void replace_state(Form1& f, std::int32_t from, std::int32_t to) {
  recode_state<LineTraits>(f, from, to);
  recode_state<CircleTraits>(f, from, to);
  recode_state<PointTraits>(f, from, to);
  recode_state<TextTraits>(f, from, to);
}

// The direction of a reference line from its clicked end towards its other end.
double reference_direction(const Form1& f, std::int32_t n, double px, double py) {
  if (px == f.SenX1[n] && py == f.SenY1[n])
    return Atn2(f.SenY2[n] - f.SenY1[n], f.SenX2[n] - f.SenX1[n]);
  return Atn2(f.SenY1[n] - f.SenY2[n], f.SenX1[n] - f.SenX2[n]);
}

bool in_figure(std::int32_t s, std::int32_t g1, std::int32_t g2) { return s == g1 || s == g2; }

void run_check(Form1& f) {
  const std::int32_t g1 = static_cast<std::int32_t>(f.DouituGroop1);
  const std::int32_t g2 = f.DouituGroop2;
  const double dx = f.DouituP1X - f.DouituP0X;
  const double dy = f.DouituP1Y - f.DouituP0Y;
  const double a1 = reference_direction(f, f.DouituKrickSen[0], f.DouituP0X, f.DouituP0Y);
  const double a2 = reference_direction(f, f.DouituKrickSen[1], f.DouituP1X, f.DouituP1Y);
  const std::int32_t theta = ToInt32(Degrees(a1 - a2));

  f.GroopKaitenKaku = theta;
  GroopKaitenIdou(f, g2, -dx, -dy, f.DouituP1X, f.DouituP1Y);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == g1) SenTaiouKensaku(f, i, g2, tolerance(f));
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == g1) EnTaiouKensaku(f, i, g2, tolerance(f));
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == g1) TenTaiouKensaku(f, i, g2, tolerance(f));
  f.GroopKaitenKaku = -theta;
  GroopKaitenIdou(f, g2, dx, dy, f.DouituP0X, f.DouituP0Y);
  GroopKaitenIdou(f, kDouituMatched, dx, dy, f.DouituP0X, f.DouituP0Y);
  replace_state(f, kDouituMatched, kJoutaiPlain);

  // Every member of either figure back to plain and into its pick list, as one candidate of
  // the counts given, so that the report can name them.
  auto pick_members = [&](auto& states, std::int32_t last, std::int32_t lines,
                          std::int32_t circles, auto stock) {
    for (std::int32_t i = 1; i <= last; ++i) {
      if (!in_figure(states[i], g1, g2)) continue;
      states[i] = kJoutaiPlain;
      f.SenKouhoKazu = lines;
      f.EnKouhoKazu = circles;
      stock(i);
    }
  };
  pick_members(f.SenJoutai, f.SenSaigo, 1, 0, [&](std::int32_t i) {
    f.SenKouho[0] = i;
    SenhozonStock(f, f.SenX1[i], f.SenY1[i]);
  });
  pick_members(f.EnJoutai, f.EnSaigo, 0, 1, [&](std::int32_t i) {
    f.EnKouho[0] = i;
    EnhozonStock(f, f.EnCX[i], f.EnCY[i]);
  });
  pick_members(f.TenJoutai, f.TenSaigo, 0, 1, [&](std::int32_t i) {
    f.TenKouho[0] = i;
    TenhozonStock(f, f.TenX[i], f.TenY[i]);
  });
  f.DouituCheckMode = DouituCheckMode::Armed;

  const std::int32_t m = f.SenhozonKazu, l = f.EnhozonKazu, k = f.TenhozonKazu;
  std::string report;
  if (m + l + k == 0) {
    report = "誤差" + FormatGeneral(tolerance(f)) + "の範囲で同一図形です。";
  } else {
    auto add = [&report](const std::string& line) {
      if (!report.empty()) report += "\r\n";
      report += line;
    };
    if (m > 0) add("不明な線が" + std::to_string(m) + "本あります。");
    if (l > 0) add("不明な円が" + std::to_string(l) + "個あります。");
    if (k > 0) add("不明な点が" + std::to_string(k) + "個あります。");
  }
  f.Text1->SetText(report);
  replace_state(f, g2, kJoutaiPlain);
  replace_state(f, g1, kJoutaiPlain);
  ++f.HenkouKaunta;  // both figures were ungrouped
  BatuTenClear(f);
}

}  // namespace

namespace {

// The first entry i of state g that is the `same` as a: a goes back to plain and i is marked
// matched. False when there is none.
template <class States, class Same>
bool match_first(States& states, std::int32_t last, std::int32_t a, std::int32_t g, Same same) {
  using State = std::decay_t<decltype(states[a])>;
  for (std::int32_t i = 1; i <= last; ++i) {
    if (states[i] != g || !same(i)) continue;
    states[a] = kJoutaiPlain;
    states[i] = static_cast<State>(kDouituMatched);
    return true;
  }
  return false;
}

}  // namespace

void SenTaiouKensaku(Form1& f, std::int32_t a, std::int32_t g, double tol) {
  // Ends matched in order first, then the other way round.
  if (match_first(f.SenJoutai, f.SenSaigo, a, g, [&](std::int32_t i) {
        return agree(f.SenX1[a], f.SenX1[i], tol) && agree(f.SenY1[a], f.SenY1[i], tol) &&
               agree(f.SenX2[a], f.SenX2[i], tol) && agree(f.SenY2[a], f.SenY2[i], tol);
      }))
    return;
  match_first(f.SenJoutai, f.SenSaigo, a, g, [&](std::int32_t i) {
    return agree(f.SenX1[a], f.SenX2[i], tol) && agree(f.SenY1[a], f.SenY2[i], tol) &&
           agree(f.SenX2[a], f.SenX1[i], tol) && agree(f.SenY2[a], f.SenY1[i], tol);
  });
}

void EnTaiouKensaku(Form1& f, std::int32_t a, std::int32_t g, double tol) {
  match_first(f.EnJoutai, f.EnSaigo, a, g, [&](std::int32_t i) {
    return agree(f.EnCX[a], f.EnCX[i], tol) && agree(f.EnR[a], f.EnR[i], tol) &&
           agree(f.EnKaishiKaku[a], f.EnKaishiKaku[i], tol) &&
           agree(f.EnShuuryouKaku[a], f.EnShuuryouKaku[i], tol) && agree(f.EnCY[a], f.EnCY[i], tol);
  });
}

void TenTaiouKensaku(Form1& f, std::int32_t a, std::int32_t g, double tol) {
  match_first(f.TenJoutai, f.TenSaigo, a, g, [&](std::int32_t i) {
    return agree(f.TenX[a], f.TenX[i], tol) && agree(f.TenY[a], f.TenY[i], tol);
  });
}

void DouitsuZukeiCheck(Form1& f, float x, float y) {
  RunUnderErrorTrap(f.ui, ErrorBox::Numbered(), [&] {
    KrickTenKensaku(f, x, y);
    if (f.TenKensakuSu == 0) return;
    const double px = f.TenKensakuX[0], py = f.TenKensakuY[0];
    BatuTenStock(f, px, py);
    // The first line candidate the snap's line search left (its count may be cleared by the
    // later searches of the snap).
    const std::int32_t line = f.SenKouho[0];
    if (line <= 0 || line > f.SenSaigo || !IsGroopCode(f.SenJoutai[line])) return;
    const std::int32_t g = f.SenJoutai[line];
    if (f.DouituCheckMode == DouituCheckMode::Armed) {
      f.DouituGroop1 = g;
      f.DouituKrickSen[0] = line;
      f.DouituP0X = px;
      f.DouituP0Y = py;
      f.Text1->SetText("次のチェック図形の同じ位置を左クリック");
      f.DouituCheckMode = DouituCheckMode::Marked;
      return;
    }
    // The second figure must be another group: one figure checked against itself would be
    // turned onto itself while it is compared.
    if (g == static_cast<std::int32_t>(f.DouituGroop1)) return;
    f.DouituGroop2 = g;
    SenhozonClear(f);
    EnhozonClear(f);
    TenhozonClear(f);
    f.DouituKrickSen[1] = line;
    f.DouituP1X = px;
    f.DouituP1Y = py;
    run_check(f);
  });
}

}  // namespace vn
