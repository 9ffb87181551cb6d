// The copy stores of the parallel, rotate, mirror and scale commands share one walk over the
// tables: every entity in state 2 is copied through the ordinary stores, every member of a
// picked group through the group stores into a new group. What differs is the geometry of a
// copy and a few rules (copies per source, the state-7 mark, the order of the passes).
#include "edit/transform.h"

#include "edit/copy_walk.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "select/dimension_lists.h"
#include "select/dimension_number.h"
#include "select/dimension_records.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "select/group_stores.h"
#include "model/construction.h"
#include "model/colors.h"
#include "model/primitives.h"
#include "model/redraw_mark_sets.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/marked_sets.h"
#include "select/point_markers.h"
#include "select/window_select.h"
#include "select/value_rows.h"

namespace vn {

namespace {

constexpr const char* kKakuteiPrompt = "Escキーで取り消し。決定は右マウス";

bool full_circle(double s, double e) { return s == 0 && e == 360; }

// A copy whose texts keep their angle: the origin is carried as a point is and the height
// scaled by text_scale.
class KeptAngleTextGeometry : public CopyGeometry {
 public:
  explicit KeptAngleTextGeometry(double text_scale) : text_scale_(text_scale) {}
  void text(Form1& f, std::int32_t j, const JMojiRecord& r, bool, double& x, double& y,
            std::int32_t& angle, double& height) const override {
    text_origin(f, j, r, x, y);
    angle = ToInt32(r.Kakudo);
    height = r.Takasa * text_scale_;
  }

 private:
  double text_scale_;
};

class ParallelGeometry : public KeptAngleTextGeometry {
 public:
  ParallelGeometry(double dx, double dy) : KeptAngleTextGeometry(1), dx_(dx), dy_(dy) {}
  void point(Form1&, std::int32_t j, double& x, double& y) const override {
    x += j * dx_;
    y += j * dy_;
  }
  bool circle(Form1& f, std::int32_t j, bool, double& cx, double& cy, double&, double&,
              double&) const override {
    point(f, j, cx, cy);
    return true;
  }

 private:
  double dx_, dy_;
};

class MirrorGeometry : public CopyGeometry {
 public:
  MirrorGeometry(std::int32_t n, double m) : n_(n), m_(m) {}
  void point(Form1& f, std::int32_t, double& x, double& y) const override {
    SuisenAshi(f, n_, x, y);
    x = 2 * f.SuisenAshiX - x;
    y = 2 * f.SuisenAshiY - y;
  }
  bool circle(Form1& f, std::int32_t j, bool, double& cx, double& cy, double&, double& s,
              double& e) const override {
    point(f, j, cx, cy);
    if (!full_circle(s, e)) {
      const double ns = 2 * m_ - e;
      e = 2 * m_ - s;
      s = ns;
    }
    return true;
  }
  double seam(std::int32_t, double z) const override { return z == 0 ? 0 : 2 * m_ - z; }
  // The far end of the base line is mirrored, so that the mirrored text reads left to right.
  void text(Form1& f, std::int32_t j, const JMojiRecord& r, bool group, double& x, double& y,
            std::int32_t& angle, double& height) const override {
    const double b = MojiByteSu(r.Text);
    const double h = r.Takasa;
    double w = (group ? b + 2 : b) * h * 0.5 * r.HabaHi;
    if (!group && r.Text == "○") w = h;
    const double a = Radians(ToInt32(r.Kakudo));
    x = r.X + w * std::cos(a);
    y = r.Y + w * std::sin(a);
    point(f, j, x, y);
    angle = ToInt32(2 * m_ - r.Kakudo - 180);
    height = h;
  }

 private:
  std::int32_t n_;
  double m_;
};

class ScaleGeometry : public KeptAngleTextGeometry {
 public:
  ScaleGeometry(double xf, double yf, double cx, double cy)
      : KeptAngleTextGeometry(xf), xf_(xf), yf_(yf), cx_(cx), cy_(cy) {}
  void point(Form1&, std::int32_t, double& x, double& y) const override {
    x = cx_ + xf_ * (x - cx_);
    y = cy_ + yf_ * (y - cy_);
  }
  // Under unequal factors a circle would become an ellipse: a full circle keeps its radius and
  // only its centre moves; an arc is dropped. Full circles of picked groups are kept the same
  // way, so that a group does not lose them.
  bool circle(Form1& f, std::int32_t j, bool, double& cx, double& cy, double& r, double& s,
              double& e) const override {
    if (xf_ == yf_) {
      r *= xf_;
    } else if (!full_circle(s, e)) {
      return false;
    }
    point(f, j, cx, cy);
    return true;
  }

 private:
  double xf_, yf_, cx_, cy_;
};

// The group part of the rotate, mirror and scale stores.
void group_part(Form1& f, const CopyGeometry& g, std::int32_t count, std::int16_t mode) {
  if (mode == kMoveMode && f.Groop2000Mode != Groop2000Mode::None)
    f.Groop2000Mode = Groop2000Mode::Shown;
  if (f.Groop2000Mode != Groop2000Mode::Shown) return;
  if (mode == kMoveMode) Groop2000Kirikae(f);
  GroopSentakList(f);
  Groopkk2000(f);
  copy_groups(f, g, count);
}

// Blanks every selected entity and dimension so that ending the selection erases them.
void blank_selection(Form1& f) {
  using S = SelectedSet;
  BlankSelectedSets(f, {S::Lines, S::Circles, S::Points, S::Dimensions, S::Texts});
}

double mirror_axis_angle(const Form1& f, std::int32_t n) {
  double m = f.SenKakudoArr[n];
  if (m > 180) m -= 180;
  return m;
}

// The picked groups of a move (any display state: a move shows them first) or of a copy (shown
// ones only) would get numbers past the last group number: the copies of entry c of the
// picked-group list take Groopkk + copies * c up to Groopkk + copies * c + copies - 1. Such a
// transform is refused with the group limit's message before anything is blanked, since a move
// would otherwise erase the groups it cannot store again.
bool group_numbers_run_out(Form1& f, std::int32_t copies, std::int16_t mode) {
  const bool groups = mode == kMoveMode ? f.Groop2000Mode != Groop2000Mode::None
                                        : f.Groop2000Mode == Groop2000Mode::Shown;
  if (!groups || copies < 1) return false;
  GroopSentakList(f);
  std::int32_t last = -1;
  for (std::int32_t c = 0; c <= f.GroopSentakKazu; ++c)
    if (f.GroopSentakHyou[c] != 0) last = c;
  if (last < 0) return false;
  Groopkk2000(f);
  const long long highest = static_cast<long long>(f.Groopkk) + 1LL * copies * (last + 1) - 1;
  if (highest <= kGroopLast) return false;
  f.NestGroopBangou = static_cast<std::int16_t>(std::min<std::int32_t>(f.Groopkk, 32767));
  value_keys::prompt(f, kGroopLimitMessage);
  return true;
}

constexpr const char* kUnequalScaleMessage =
    "x倍率とy倍率が違うと円弧と円弧・角度・直径・半径の寸法は拡大縮小できない。倍率を同じにせよ。";

bool is_arc(const Form1& f, std::int32_t i) {
  return !full_circle(f.EnKaishiKaku[i], f.EnShuuryouKaku[i]);
}

}  // namespace

// Unequal factors would turn an arc into an elliptic arc, which the tables cannot hold, and the
// round dimensions likewise: a selection holding any of them is not scaled at all, rather than
// scaled without them (a move would erase them with its sources).
bool ScaleMoveLosesArcs(Form1& f, double xf, double yf) {
  if (xf == yf || !(xf > 0) || !(yf > 0)) return false;
  bool drops = false;
  const bool groups = f.Groop2000Mode != Groop2000Mode::None;
  for (std::int32_t i = 1; i <= f.EnSaigo && !drops; ++i) {
    const std::int32_t s = f.EnJoutai[i];
    if ((s == kJoutaiSelected || (groups && IsGroopSelectedCode(s))) && is_arc(f, i)) drops = true;
  }
  for (int e = 0; e <= kSunpouListUpper && !drops; ++e) {
    const std::int32_t kind = f.Sunpou2List[e] / kSunpouCodeBase;
    if (kind >= SunpouShurui::ArcLength && kind <= SunpouShurui::Radius) drops = true;
  }
  if (drops) value_keys::prompt(f, kUnequalScaleMessage);
  return drops;
}

namespace {

// One selected set blanked: its flag set to 1, then the set toggled.
template <auto Flag, void (*Toggle)(Form1&)>
void blank_set(Form1& f) {
  f.*Flag = 1;
  Toggle(f);
}

// In the order of SelectedSet.
constexpr void (*kBlankSet[])(Form1&) = {
    blank_set<&Form1::Sen2Flag, Sen2Kirikae>, blank_set<&Form1::En2Flag, En2Kirikae>,
    blank_set<&Form1::Ten2Flag, Ten2Kirikae>, blank_set<&Form1::Sunpou2Hyouji, Sunpou2Kirikae>,
    blank_set<&Form1::Moji2Flag, Moji2Kirikae>};

}  // namespace

void BlankSelectedSets(Form1& f, std::initializer_list<SelectedSet> order) {
  for (const SelectedSet s : order) kBlankSet[static_cast<int>(s)](f);
}

// ---- parallel

bool HeikouIdou(Form1& f, double dx, double dy) {
  if (!StretchingSelection(f) && group_numbers_run_out(f, 1, kMoveMode)) return false;
  blank_selection(f);
  HeikouCopyStock(f, dx, dy, 1, kMoveMode);
  return true;
}

bool HeikouCopy(Form1& f, double dx, double dy, std::int32_t count) {
  if (count < 1) return true;
  if (group_numbers_run_out(f, count, kCopyMode)) return false;
  HeikouCopyStock(f, dx, dy, count, kCopyMode);
  Joutai2Kakutei(f);
  if (CopiesBecomeSelection(f)) CopySentakSet(f, count);
  return true;
}

void HeikouCopyStock(Form1& f, double dx, double dy, std::int32_t count, std::int16_t mode) {
  if (count < 1) return;
  const ParallelGeometry g(dx, dy);
  StoreRules k;
  k.count = count;
  k.mode = mode;
  k.mark_newest = mode == kCopyMode;
  copy_selection(f, g, k);

  if (StretchingSelection(f)) return;  // the stretch moves no group and keeps its prompt
  if (mode == kMoveMode && f.Groop2000Mode != Groop2000Mode::None)
    f.Groop2000Mode = Groop2000Mode::Shown;
  if (f.Groop2000Mode == Groop2000Mode::Shown) {
    if (mode == kMoveMode) Groop2000Kirikae(f);
    GroopSentakList(f);
    Groopkk2000(f);
    f.NestGroopBangou = static_cast<std::int16_t>(f.Groopkk);
    if (f.Groopkk > kGroopLast) return;
    copy_groups(f, g, count);
  }
  value_keys::prompt(f, kKakuteiPrompt);
}

void CopySentakSet(Form1& f, std::int32_t count) {
  if (f.BatuTenFlag[1] == BatuTenFlag::InUse) {
    const double x0 = f.BatuTenX[0], y0 = f.BatuTenY[0];
    const double x = x0 + count * (BoxNumber(f.Textx) + f.BatuTenX[1] - x0);
    const double y = y0 + count * (BoxNumber(f.Texty) + f.BatuTenY[1] - y0);
    BatuTenClear(f);
    BatuTenStock(f, x, y);
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kJoutaiCopyWaiting) continue;
    f.SenJoutai[i] = kJoutaiSelected;
    SenPrint(f, i, kSentakIro);
    f.Sen2Flag = MarkDisplay::Shown;
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] != kJoutaiCopyWaiting) continue;
    f.EnJoutai[i] = kJoutaiSelected;
    EnPrint(f, i, kSentakIro);
    f.En2Flag = MarkDisplay::Shown;
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenJoutai[i] != kJoutaiCopyWaiting) continue;
    f.TenJoutai[i] = kJoutaiSelected;
    double x = f.TenX[i], y = f.TenY[i];
    TenPrint(f, x, y, kSentakIro);
    f.Ten2Flag = MarkDisplay::Shown;
  }
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai != kJoutaiCopyWaiting) continue;
    f.JMojiTable[i].Joutai = kJoutaiSelected;
    JMojiPrint(f, i, kSentakIro);
    f.Moji2Flag = MarkDisplay::Shown;
  }
}

// ---- rotate

bool KaitenIdou(Form1& f, double cx, double cy, double angle) {
  if (group_numbers_run_out(f, 1, kMoveMode)) return false;
  blank_selection(f);
  f.KaitenKaku = angle;
  KaitenCopyStock(f, cx, cy, f.KaitenKaku, 1, kMoveMode);
  return true;
}

bool KaitenCopy(Form1& f, double cx, double cy, double angle, std::int32_t count) {
  if (group_numbers_run_out(f, count, kCopyMode)) return false;
  KaitenCopyStock(f, cx, cy, angle, count, kCopyMode);
  Joutai2Kakutei(f);
  CopySentakSet(f, count);
  return true;
}

void KaitenCopyStock(Form1& f, double cx, double cy, double angle, std::int32_t count,
                     std::int16_t mode) {
  const RotateGeometry g(cx, cy, angle);
  StoreRules k;
  k.count = count;
  k.mode = mode;
  k.mark_newest = mode == kCopyMode;
  k.keep_source_look = true;
  copy_selection(f, g, k);
  if (count >= 1) group_part(f, g, count, mode);
  value_keys::prompt(f, kKakuteiPrompt);
}

// ---- mirror

bool MirrorIdou(Form1& f, std::int32_t n) {
  if (group_numbers_run_out(f, 1, kMoveMode)) return false;
  using S = SelectedSet;
  BlankSelectedSets(f, {S::Texts, S::Points, S::Circles, S::Lines, S::Dimensions});
  MirrorCopyStock(f, n, kMoveMode);
  return true;
}

bool MirrorCopy(Form1& f, std::int32_t n) {
  if (group_numbers_run_out(f, 1, kCopyMode)) return false;
  MirrorCopyStock(f, n, kCopyMode);
  Joutai2Kakutei(f);
  return true;
}

void MirrorCopyStock(Form1& f, std::int32_t n, std::int16_t mode) {
  // Only a line of the table defines an axis.
  if (n < 1 || n > f.SenSaigo) return;
  const MirrorGeometry g(n, mirror_axis_angle(f, n));
  StoreRules k;
  k.mode = mode;
  k.keep_source_look = true;
  copy_lines(f, g, k);
  copy_circles(f, g, k);
  copy_points(f, g, k);
  copy_texts(f, g, k);
  group_part(f, g, 1, mode);
}

// ---- scale

bool DaisyouIdou(Form1& f, double xf, double yf, double cx, double cy) {
  if (!(xf > 0) || !(yf > 0)) return false;
  if (ScaleMoveLosesArcs(f, xf, yf) || group_numbers_run_out(f, 1, kMoveMode)) return false;
  blank_selection(f);
  f.DaisyouChuusinX = cx;
  f.DaisyouChuusinY = cy;
  DaisyouCopyStock(f, xf, yf, kMoveMode);
  SunpouDaisyou(f, xf, yf, BoxNumber(f.textk));
  return true;
}

bool DaisyouCopy(Form1& f, double factor, double cx, double cy) {
  if (factor > 0 && group_numbers_run_out(f, 1, kCopyMode)) return false;
  f.DaisyouChuusinX = cx;
  f.DaisyouChuusinY = cy;
  DaisyouCopyStock(f, factor, factor, kCopyMode);
  Joutai2Kakutei(f);
  SunpouDaisyou(f, factor, factor, factor);
  return true;
}

void DaisyouCopyStock(Form1& f, double xf, double yf, std::int16_t mode) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    if (!(xf > 0) || !(yf > 0)) return;
    const ScaleGeometry g(xf, yf, f.DaisyouChuusinX, f.DaisyouChuusinY);
    StoreRules k;
    k.mode = mode;
    k.keep_source_look = true;
    copy_selection(f, g, k);
    group_part(f, g, 1, mode);
  });
}

// ---- tentative results

void Joutai3ZenKettei(Form1& f) {
  if (f.Sen3Flag == MarkDisplay::Shown) Sen3Kirikae(f);
  if (f.En3Flag == MarkDisplay::Shown) En3Kirikae(f);
  if (f.Ten3Flag == MarkDisplay::Shown) Ten3Kirikae(f);
  if (f.Groop3000Mode == Groop3000Mode::Shown) Groop3000Kirikae(f);
  if (f.Moji3Flag == MarkDisplay::Shown) Moji3Kirikae(f);
  if (f.Sunpou3Hyouji == 1) Sunpou3Kirikae(f);
  Joutai3Kakutei(f);
  Sunpou3Kesu(f);  // the blanked new dimensions are deleted, their numbers free again
  Sunpou3Clear(f);
}

}  // namespace vn
