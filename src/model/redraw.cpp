#include "model/redraw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "state/form1.h"
#include "state/command_queries.h"
#include "model/tables.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/vector_unit.h"
#include "model/colors.h"
#include "model/line_primitive.h"
#include "model/primitives.h"
#include "model/redraw_mark_sets.h"
#include "model/table_traits.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/surface.h"
#include "state/pen_set.h"
#include "state/state_codes.h"

namespace vn {

namespace {

// The canvas was cleared: the cutting path is drawn whole, even while a conversion grows it.
void whole_nc_path(Form1& f) {
  f.NcPathGrowth.drawn = 0;
  f.Up.NcPathPrint(f);
}

// Runs one statement of a redraw; a run-time error abandons that statement only.
template <class Fn>
void step(Fn&& fn) {
  RunUnderErrorTrap(nullptr, ErrorBox::Silent(), std::forward<Fn>(fn));
}

bool skipped_by_entity_pass(std::int32_t s) {
  return s <= kJoutaiErased || IsBlockCode(s) || (s >= kSunpouCodeBase && s <= kGroopSelectedBase);
}

// The new entries of a table in one colour.
template <class T>
void print_new_entries(Form1& f, std::int32_t colour) {
  for (std::int32_t i = 1; i <= T::loop_bound(f); ++i)
    step([&] {
      if (T::state(f, i) == kJoutaiNew) T::print(f, i, colour);
    });
}

// The lines or circles of a display list in their own colours, but for those the entity pass
// skips and the blanked ones.
template <class T>
void print_display_list(Form1& f, const Slots<std::int32_t>& list, const std::int32_t& count) {
  for (std::int32_t k = 1; k <= count; ++k)
    step([&] {
      const std::int32_t i = list[k];
      if (skipped_by_entity_pass(T::state(f, i)) || T::blanked(f, i)) return;
      T::print(f, i, T::colour(f, i));
    });
}

void line_listed(Form1& f, std::int32_t i, std::int32_t colour) {
  SenPrint(f, i, colour);
  if (f.SenPrintFlag == PrintFlag::Drew) append_visible(f.SenHyoujiList, f.SenHyoujiKazu, i);
}
void circle_listed(Form1& f, std::int32_t i, std::int32_t colour) {
  EnPrintInRedraw(f, i, colour);
  if (f.EnPrintFlag == PrintFlag::Drew) append_visible(f.EnHyoujiList, f.EnHyoujiKazu, i);
}
void point_listed(Form1& f, std::int32_t i, std::int32_t colour) {
  PointTraits::print(f, i, colour);
  if (f.TenPrintFlag == PrintFlag::Drew) append_visible(f.TenHyoujiList, f.TenHyoujiKazu, i);
}

// Entry i of table T drawn in `colour` and, when it drew, added to its table's display list
// (texts have none).
template <class T>
void entry_listed(Form1& f, std::int32_t i, std::int32_t colour) {
  if constexpr (std::is_same_v<T, LineTraits>) line_listed(f, i, colour);
  else if constexpr (std::is_same_v<T, CircleTraits>) circle_listed(f, i, colour);
  else if constexpr (std::is_same_v<T, PointTraits>) point_listed(f, i, colour);
  else T::print(f, i, colour);
}

// Every entry of table T whose state passes `marked`, drawn and listed in its own colour
// (kOwnColour) or in `colour`; the display flag `shown` takes `value` after each one.
template <class T, class Marked, class Flag, class Value>
void list_marked(Form1& f, Marked marked, std::int32_t colour, Flag& shown, Value value) {
  for (std::int32_t i = 1; i <= T::loop_bound(f); ++i)
    step([&] {
      if (marked(T::state(f, i)))
        entry_listed<T>(f, i, colour == kOwnColour ? T::colour(f, i) : colour), shown = value;
    });
}

// Circle i lies beyond the view width W from the view centre by more than its radius, by a
// margin that no rounding of its centre and radius to 15 digits can cross: EnkoPrint draws none
// of it.
bool circle_far_outside(const Form1& f, std::int32_t i, double W) {
  const double cx = f.EnCX[i], cy = f.EnCY[i], r = std::fabs(f.EnR[i]);
  const double dx = cx - f.GamenCX, dy = cy - f.GamenCY;
  const double margin =
      1e-9 * (std::fabs(cx) + std::fabs(cy) + std::fabs(f.GamenCX) + std::fabs(f.GamenCY) + r + W);
  const double t = W + r + margin;
  return std::isfinite(t) && dx * dx + dy * dy > t * t;
}

// Circle i is drawn whole by EnkoPrint as one angle arc (smaller than the view width, nearer
// the view centre than the view width and its radius, its angles apart) and that arc lies off
// the canvas by a few pixels: it is listed and lights no pixel. The margins are beyond what the
// rounding of its centre and radius to 15 digits can move.
bool circle_listed_off_canvas(const Form1& f, const Surface& s, std::int32_t i, double W) {
  const double cx = f.EnCX[i], cy = f.EnCY[i], r = f.EnR[i];
  const double a = f.EnKaishiKaku[i], b = f.EnShuuryouKaku[i];
  if (a < b + 0.000001 && a > b - 0.000001) return false;
  const double margin = 1e-9 * (std::fabs(cx) + std::fabs(cy) + std::fabs(f.GamenCX) +
                                std::fabs(f.GamenCY) + std::fabs(r) + W);
  if (!(r > margin && r < W - margin)) return false;
  const double dx = cx - f.GamenCX, dy = cy - f.GamenCY, t = W + r - margin;
  if (!(t > 0 && dx * dx + dy * dy < t * t)) return false;
  // The device mapping EnkoPrint uses, with the view width it sets.
  if (!(W > 0)) return false;
  const double k = f.PixelHaba / W;
  const double pcx = (cx - (f.GamenCX - 0.5 * W)) * k;
  const double pcy = (0.5 * f.GamenTakasa + f.GamenCY - cy) * k;
  const double pr = r * k;
  constexpr double kPixels = 5;
  return std::isfinite(pcx) && std::isfinite(pcy) &&
         (pcx + pr < -kPixels || pcx - pr > s.ClientWidth() + kPixels || pcy + pr < -kPixels ||
          pcy - pr > s.ClientHeight() + kPixels);
}

std::int32_t point_colour(const Form1& f, std::int32_t i) { return ToInt32(f.TenIro[i]); }

// The pick width (SentakHaba) follows the view: 1/150 of its width.
void set_pick_width(Form1& f) {
  if (f.picmain != nullptr) f.SentakHaba = f.picmain->ScaleWidth() / 150.0f;
}

void give_canvas_focus(Form1& f) { f.Picmain->SetFocus(); }

// Red X marks of the temporary markers in slots 0..100 strictly inside the view.
void draw_markers(Form1& f) {
  if (f.picmain != nullptr) f.picmain->SetDrawStyle(0);
  for (int k = 0; k <= 100; ++k) {
    step([&] {
      if (f.BatuTenFlag[k] != BatuTenFlag::InUse) return;
      const double x = f.BatuTenX[k], y = f.BatuTenY[k];
      if (!(f.GamenHidari < x && x < f.GamenMigi && f.GamenShita < y && y < f.GamenUe)) return;
      const double h = f.SentakHaba;
      set_pen_line(f, x - h, y - h, x + h, y + h);
      SenHdcPrint(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2, 255, 0);
      SenHdcPrint(f, f.PenX1, f.PenY2, f.PenX2, f.PenY1, 255, 0);
    });
  }
}

// The plain texts (1, 5..199) and, while erasing is armed, the new texts in the selection colour.
void draw_texts(Form1& f) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    step([&] {
      const JMojiRecord& m = f.JMojiTable[i];
      if (m.Joutai == kJoutaiPlain || (m.Joutai >= kJoutaiLoopDone && m.Joutai <= kGroopLast))
        JMojiPrint(f, i, m.Iro);
    });
  }
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    step([&] {
      if (f.JMojiTable[i].Joutai == kJoutaiNew && ErasingSelection(f) &&
          f.Moji3Flag != MarkDisplay::Blanked)
        JMojiPrint(f, i, kSentakIro);
    });
  }
}

void draw_pick_lists(Form1& f) {
  if (f.SenKesuMode != SenKesuMode::Erase) {
    step([&] { SenhozonSentakIro(f); });
    step([&] { Senhozon2SentakIro(f); });
  }
  if (f.EnKesuMode == EnKesuMode::Erase) {
    step([&] { EnhozonWhite(f); });
  } else {
    step([&] { EnhozonSentakIro(f); });
    step([&] { Enhozon2SentakIro(f); });
  }
}

void draw_candidates(Form1& f) {
  if (f.PaternKouhoKazu > 0) step([&] { f.Up.PaternZukeiPrint(f, ToByte(f.PaternKouhoNo), 1); });
  if (f.SetsuEnKouhoKazu > 0) {
    step([&] { f.Up.SetsuEnKouhoPrint(f, f.SetsuEnKouhoNo); });
    step([&] { give_canvas_focus(f); });
  }
}

void draw_print_frame(Form1& f) {
  if (SheetFrameShown(f)) f.Up.YoushiWakuPrint(f);
  else if (PrintRangeShown(f)) f.Up.InsatuWaku(f);
}

// How many lines ahead the full pass asks for the columns it reads of only some lines.
constexpr std::int32_t kLinesAhead = 64;

// The direction of each line as the last full pass worked it out: the direction in degrees it
// was worked out from (its bits) with the cosine and sine of that in radians. A redraw that
// follows another (a pan, a zoom, a change to a few lines) meets mostly the same directions, and
// the cosine and sine cost more than the rest of a line's frame (even the division that turns
// a direction into radians costs as much as a line's mapping to pixels); a direction that
// changed since is worked out again.
struct KeptDirection {
  std::uint64_t degree_bits;
  double c, sn;
};

std::vector<KeptDirection>& kept_directions() {
  thread_local std::vector<KeptDirection> kept;
  return kept;
}

// ToInt32 of a device coordinate within +-1e9, inline: halves to the even neighbour (adding and
// taking away 1.5 * 2^52 leaves the nearest whole number in the default rounding mode). The
// full pass rounds four per line, and the call costs more than the rounding.
std::int32_t whole_pixel(double v) {
  constexpr double kShift = 6755399441055744.0;
  return static_cast<std::int32_t>((v + kShift) - kShift);
}

// The lines the full pass hands to the canvas at once: enough that a call costs little per line,
// few enough that they stay in the cache.
constexpr std::size_t kRunLength = 4096;

std::vector<DeviceLine>& kept_run() {
  thread_local std::vector<DeviceLine> run;
  return run;
}

// The full pass takes the lines a block at a time, one of two ways. At zoom-all most lines are
// drawn: the first test (near the view and off the canvas) and then the frame, the band test,
// the cut, the mapping to pixels and the test of the cut ends go through two loops without a
// branch over the whole block, which the compiler turns into vector arithmetic. Zoomed in,
// most lines are near and off the canvas: working out everything for all of them would cost
// more than the first test saves, so each line gets the first test in turn and the rest only
// when the test leaves it. The lines near the view lie in patches, so the last block's share
// of lines left by the first test chooses the way for the next. Both ways work each line out
// in the same sums in the same order, so the values are the same; the pass then decides on
// each line in turn from them, in one loop for both.
constexpr int kBlockLines = 128;
// A block after one with fewer lines than this left by the first test goes line by line.
constexpr int kWholeBlockFrom = 40;

struct LineBlock {
  // The ends, gathered here for the lines of a display list (the table's own columns serve in
  // the table's order), and the cosine and sine of each line's direction.
  double x1[kBlockLines], y1[kBlockLines], x2[kBlockLines], y2[kBlockLines];
  double c[kBlockLines], sn[kBlockLines];
  // The cut ends in device coordinates.
  double px1[kBlockLines], py1[kBlockLines], px2[kBlockLines], py2[kBlockLines];
  // LineOffCanvasTest of the ends; outside the band; the cut ends light no pixel; the cut ends
  // are in the whole-number range. Each 1 or 0, held as a double: the vector arithmetic on
  // doubles keeps them beside the sums they come from. A line the first test finds off the
  // canvas keeps whatever the others held before.
  double near_off[kBlockLines], outside[kBlockLines], dark[kBlockLines], mapped[kBlockLines];
};

LineBlock& kept_block() {
  thread_local LineBlock block;
  return block;
}

// What the pass reads of the view and the canvas, taken once.
struct PassView {
  LineOffCanvasTest off_canvas;
  LineBandGeometry geometry;
  // The device mapping SenPrint draws with: from the view's corner, k pixels to the unit.
  double map_left, map_top, map_k;
};

// The first test of lines 0 to n - 1 of a block.
VN_WIDE_VECTOR_LOOP void test_block_near_off(const PassView v, const double* __restrict x1,
                                             const double* __restrict y1,
                                             const double* __restrict x2,
                                             const double* __restrict y2, LineBlock& __restrict b,
                                             int n) {
  for (int j = 0; j < n; ++j) b.near_off[j] = v.off_canvas(x1[j], y1[j], x2[j], y2[j]) ? 1.0 : 0.0;
}

// The rest of what the pass decides line j of a block by, from its ends and its direction in
// the block.
inline void work_out_line(const PassView& v, const double* __restrict x1,
                          const double* __restrict y1, const double* __restrict x2,
                          const double* __restrict y2, LineBlock& __restrict b, int j) {
  const LineFrame l = v.geometry.frame_along(x1[j], y1[j], x2[j], y2[j], b.c[j], b.sn[j]);
  b.outside[j] = v.geometry.outside(l) ? 1.0 : 0.0;
  const LineEnds e = v.geometry.cut_ends(l, v.off_canvas.CutLength());
  const double px1 = (e.x1 - v.map_left) * v.map_k, py1 = (v.map_top - e.y1) * v.map_k;
  const double px2 = (e.x2 - v.map_left) * v.map_k, py2 = (v.map_top - e.y2) * v.map_k;
  const bool mapped = LineOffCanvasTest::InPixelRange(px1, py1, px2, py2);
  b.mapped[j] = mapped ? 1.0 : 0.0;
  b.dark[j] = v.off_canvas.LightsNoPixelAt(px1, py1, px2, py2, mapped) ? 1.0 : 0.0;
  b.px1[j] = px1;
  b.py1[j] = py1;
  b.px2[j] = px2;
  b.py2[j] = py2;
}

// work_out_line of every line of a block, in one loop without a branch.
VN_WIDE_VECTOR_LOOP void work_out_block(const PassView v, const double* __restrict x1,
                                        const double* __restrict y1, const double* __restrict x2,
                                        const double* __restrict y2, LineBlock& __restrict b,
                                        int n) {
  for (int j = 0; j < n; ++j) work_out_line(v, x1, y1, x2, y2, b, j);
}

// A pass over lines in their own colours, each as SenPrint draws it, but for those the entity
// pass skips and the blanked ones: the whole table in its order (`order` null, `count` its
// loop bound), each line drawn listed in SenHyoujiList; or the lines of a display list
// (`order` its entries 1 to `count`), none listed again.
// A line SenClipPrint would draw without lighting a pixel (near the view and off the canvas, or
// in its band and off the canvas once cut) is listed here straight away, and one outside its
// band is passed over after the same test it would make. What SenPrint leaves behind (its
// variables, the canvas colour and pen position) the next line sets again; the last one listed
// so, and the last line after it when that one did not go through SenPrint, go through SenPrint
// at the end so that all of it ends as it would.
void draw_line_pass(Form1& f, Surface* s, const Slots<std::int32_t>* order, std::int32_t count,
                    bool list_them) {
  std::int32_t listed_over = 0, last = 0;
  bool last_passed_over = false;
  // The highest line the pass reads; a list with an entry below 1 goes the checked way.
  std::int32_t n = count;
  bool indices_usable = true;
  if (order != nullptr) {
    n = 0;
    if (order->Upper() < count) {
      indices_usable = false;
    } else {
      const std::int32_t* entries = order->vec().data();
      for (std::int32_t k = 1; k <= count; ++k) {
        n = std::max(n, entries[k]);
        indices_usable = indices_usable && entries[k] >= 1;
      }
    }
  }
  const auto line_at = [&](std::int32_t k) { return order != nullptr ? (*order)[k] : k; };
  // Every column the pass reads holds entry n: the loop reads them unchecked. Otherwise each
  // line goes the checked way, where a missing entry abandons that line alone.
  const auto holds = [n](const auto& column) { return column.Upper() >= n; };
  if (s != nullptr && n > 0 && indices_usable && holds(f.SenJoutai) && holds(f.SenWhiteFlag) &&
      holds(f.SenX1) && holds(f.SenY1) && holds(f.SenX2) && holds(f.SenY2) &&
      holds(f.SenKakudoArr) && holds(f.SenIro) && holds(f.SenMugen) && holds(f.SenSenshu)) {
    const std::int32_t* entries = order != nullptr ? order->vec().data() : nullptr;
    const std::int32_t* joutai = f.SenJoutai.vec().data();
    const std::uint8_t* white = f.SenWhiteFlag.vec().data();
    const double* x1 = f.SenX1.vec().data();
    const double* y1 = f.SenY1.vec().data();
    const double* x2 = f.SenX2.vec().data();
    const double* y2 = f.SenY2.vec().data();
    const double* kakudo = f.SenKakudoArr.vec().data();
    const std::int32_t* colour = f.SenIro.vec().data();
    const std::uint8_t* infinite = f.SenMugen.vec().data();
    const std::uint8_t* type = f.SenSenshu.vec().data();
    // Nothing in the pass moves the view or resizes the canvas.
    const LineOffCanvasTest off_canvas(f, *s);
    const LineBandGeometry geometry = SenBandGeometry(f);
    std::vector<KeptDirection>& kept_column = kept_directions();
    // A new entry holds a NaN's direction, right for the one direction it could match.
    if (kept_column.size() < static_cast<std::size_t>(n) + 1) {
      const double nan = std::numeric_limits<double>::quiet_NaN();
      kept_column.resize(static_cast<std::size_t>(n) + 1,
                         KeptDirection{std::bit_cast<std::uint64_t>(nan), std::cos(Radians(nan)),
                                       std::sin(Radians(nan))});
    }
    KeptDirection* kept = kept_column.data();
    // append_visible, with its usual case done here: the full redraw lists most of a large
    // drawing's lines, and the call costs more than the append.
    auto& shown = f.SenHyoujiList.vec();
    const auto list = [&](std::int32_t i) {
      if (!list_them) return;
      if (f.SenHyoujiList.Upper() == f.SenHyoujiKazu) {
        shown.push_back(i);
        ++f.SenHyoujiKazu;
      } else {
        append_visible(f.SenHyoujiList, f.SenHyoujiKazu, i);
      }
    };
    // The lines drawn go to the canvas in runs, in their order, each as SenPrint would draw it:
    // its cut ends through the device mapping SenPrint draws with, in its colour and line type.
    // A run is handed over before anything else draws or leaves its values, and SenPrint's
    // values are then those of the run's last line. A view of no width or a mapping that
    // overflows leaves every line to SenPrint, which reports it.
    const double map_left = f.GamenCX - 0.5 * f.GamenHaba;
    const double map_top = 0.5 * f.GamenTakasa + f.GamenCY;
    const double map_k = f.GamenHaba != 0 ? f.PixelHaba / f.GamenHaba : 0;
    const bool in_runs = f.GamenHaba != 0 && std::isfinite(map_k);
    std::vector<DeviceLine>& run = kept_run();
    run.clear();
    std::int32_t run_last = 0;
    const auto hand_over = [&] {
      if (run.empty()) return;
      s->DeviceLines(run.data(), run.size());
      run.clear();
      SenPrintLeftDrawn(f, run_last);
    };
    // Line i drawn on its own by `print` (SenPrint or a form of it), after the run so far.
    const auto draw_alone = [&](std::int32_t i, const auto& print) {
      hand_over();
      step([&] {
        print();
        if (f.SenPrintFlag == PrintFlag::Drew) {
          list(i);
          // Drawn: the canvas holds this line's colour and pen position now.
          listed_over = 0;
        }
      });
    };
    const PassView view{off_canvas, geometry, map_left, map_top, map_k};
    LineBlock& block = kept_block();
    // The kept direction of line i, worked out again when its direction changed, into the
    // block's line j.
    const auto take_direction = [&](std::int32_t i, int j) {
      KeptDirection& d = kept[i];
      if (d.degree_bits != std::bit_cast<std::uint64_t>(kakudo[i])) {
        const double angle = Radians(kakudo[i]);
        d = {std::bit_cast<std::uint64_t>(kakudo[i]), std::cos(angle), std::sin(angle)};
      }
      block.c[j] = d.c;
      block.sn[j] = d.sn;
    };
    int left_last = 0;  // the lines of the last block the first test left
    for (std::int32_t first = 1; first <= count; first += kBlockLines) {
      const int in_block = static_cast<int>(std::min<std::int32_t>(kBlockLines, count - first + 1));
      const double *bx1 = x1 + first, *by1 = y1 + first, *bx2 = x2 + first, *by2 = y2 + first;
      if (entries != nullptr) {
        // The direction is read for about one line in five and the columns SenPrint reads for
        // one in twenty, scattered over the table: the processor's own fetching ahead misses
        // most of them, and each miss stalls the pass. Asked for a few dozen lines ahead, they
        // are there in time.
        for (int j = 0; j < in_block; ++j) {
          const std::int32_t k = first + j;
          const std::int32_t ahead = entries[std::min(k + kLinesAhead, count)];
          __builtin_prefetch(joutai + ahead);
          __builtin_prefetch(white + ahead);
          __builtin_prefetch(x1 + ahead);
          __builtin_prefetch(y1 + ahead);
          __builtin_prefetch(x2 + ahead);
          __builtin_prefetch(y2 + ahead);
          __builtin_prefetch(kakudo + ahead);
          __builtin_prefetch(kept + ahead);
          __builtin_prefetch(colour + ahead);
          __builtin_prefetch(infinite + ahead);
          __builtin_prefetch(type + ahead);
          const std::int32_t i = entries[k];
          block.x1[j] = x1[i];
          block.y1[j] = y1[i];
          block.x2[j] = x2[i];
          block.y2[j] = y2[i];
        }
        bx1 = block.x1, by1 = block.y1, bx2 = block.x2, by2 = block.y2;
      } else {
        // In the table's order the lines of the next block lie one after another: one request
        // per line of the cache does, every eighth line (eight directions fill one, eight kept
        // directions three).
        const std::int32_t next_end = std::min(first + 2 * kBlockLines, count + 1);
        for (std::int32_t a = first + kBlockLines; a < next_end; a += 8) {
          __builtin_prefetch(kakudo + a);
          const char* kept_ahead = reinterpret_cast<const char*>(kept + a);
          __builtin_prefetch(kept_ahead);
          __builtin_prefetch(kept_ahead + 64);
          __builtin_prefetch(kept_ahead + 128);
          __builtin_prefetch(colour + a);
          __builtin_prefetch(infinite + a);
          __builtin_prefetch(type + a);
        }
      }
      const auto line_of = [&](int j) {
        return entries != nullptr ? entries[first + j] : first + j;
      };
      // The way the last block went decides this one's: the lines near the view and those off
      // the canvas lie in patches, and a block's test costs less than guessing from it.
      const bool whole = left_last >= kWholeBlockFrom;
      ClearWideVectorState();
      if (whole) {
        test_block_near_off(view, bx1, by1, bx2, by2, block, in_block);
        for (int j = 0; j < in_block; ++j) take_direction(line_of(j), j);
        work_out_block(view, bx1, by1, bx2, by2, block, in_block);
      }
      left_last = 0;
      for (int j = 0; j < in_block; ++j) {
        const std::int32_t i = line_of(j);
        if (skipped_by_entity_pass(joutai[i]) || white[i] != 0) continue;
        if (!whole) {
          // The first test and, for a line it leaves, the rest, as for the whole block.
          block.near_off[j] = view.off_canvas(bx1[j], by1[j], bx2[j], by2[j]) ? 1.0 : 0.0;
          if (block.near_off[j] == 0) {
            take_direction(i, j);
            work_out_line(view, bx1, by1, bx2, by2, block, j);
          }
        }
        last = i;
        last_passed_over = true;
        if (block.near_off[j] != 0) {
          list(i);
          listed_over = i;
          continue;
        }
        ++left_last;
        if (!(bx2[j] == bx1[j] && by2[j] == by1[j])) {
          if (block.outside[j] != 0) continue;
          // In the band but, cut as SenClipPrint cuts it, off the canvas: SenClipPrint would
          // draw it without lighting a pixel and list it.
          if (block.dark[j] != 0) {
            list(i);
            listed_over = i;
            continue;
          }
          last_passed_over = false;
          // Ends the whole-number conversion takes without overflow (a NaN fails the test).
          if (in_runs && block.mapped[j] != 0) {
            run.push_back(DeviceLine{whole_pixel(block.px1[j]), whole_pixel(block.py1[j]),
                                     whole_pixel(block.px2[j]), whole_pixel(block.py2[j]),
                                     colour[i], type[i]});
            run_last = i;
            list(i);
            listed_over = 0;
            if (run.size() == kRunLength) hand_over();
            continue;
          }
          // SenPrint would work out the frame and the test near the view again.
          const LineFrame l =
              geometry.frame_along(bx1[j], by1[j], bx2[j], by2[j], block.c[j], block.sn[j]);
          draw_alone(i, [&] { SenPrintInFrame(f, i, f.SenIro[i], l); });
          continue;
        }
        last_passed_over = false;
        draw_alone(i, [&] { SenPrint(f, i, f.SenIro[i]); });
      }
    }
    hand_over();
  } else {
    for (std::int32_t k = 1; k <= count; ++k)
      step([&] {
        const std::int32_t i = line_at(k);
        if (skipped_by_entity_pass(f.SenJoutai[i]) || f.SenWhiteFlag[i] != WhiteFlag::Shown) return;
        last = i;
        if (s != nullptr &&
            SenListedOffCanvas(f, *s, f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i])) {
          if (list_them) append_visible(f.SenHyoujiList, f.SenHyoujiKazu, i);
          listed_over = i;
          return;
        }
        SenPrint(f, i, f.SenIro[i]);
        if (f.SenPrintFlag == PrintFlag::Drew) {
          if (list_them) append_visible(f.SenHyoujiList, f.SenHyoujiKazu, i);
          listed_over = 0;
        }
      });
  }
  if (listed_over != 0) step([&] { SenPrint(f, listed_over, f.SenIro[listed_over]); });
  if (last != 0 && last != listed_over && (listed_over != 0 || last_passed_over))
    step([&] { SenPrint(f, last, f.SenIro[last]); });
}

}  // namespace

void ZukeiZenPrint(Form1& f) {
  Surface* s = f.picmain;
  const int mode = s != nullptr ? s->DrawMode() : kDrawModeCopyPen;
  if (s != nullptr) s->SetDrawMode(kDrawModeCopyPen);

  f.SenHyoujiList.Free();
  f.EnHyoujiList.Free();
  f.TenHyoujiList.Free();
  f.SenHyoujiKazu = 0;
  f.TenHyoujiKazu = 0;
  f.EnHyoujiKazu = 0;

  step([&] { GentenPrint(f); });
  step([&] { set_pick_width(f); });
  const int style = s != nullptr ? s->DrawStyle() : 0;
  step([&] { f.Up.SunpouRePrint(f); });
  step([&] { f.Up.Block3DZenPrint(f); });

  draw_line_pass(f, s, nullptr, f.SenSaigo, true);
  {
    // A circle far outside the disc of the view width about the view centre draws nothing and
    // leaves nothing but the pen variables, which the next circle drawn sets again: it is passed
    // over, and only the last one passed over after the last one drawn goes through EnPrint, so
    // that the variables end as they would.
    // Likewise a small circle near enough to be listed but wholly off the canvas is listed
    // without being drawn; the last one listed so goes through EnPrint again at the end for the
    // values it leaves (its end points, the colour and the pen position), before the last one
    // passed over.
    const double W = s != nullptr ? Single7(s->ScaleWidth()) : 0;
    std::int32_t passed_over = 0, listed_over = 0;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      step([&] {
        if (skipped_by_entity_pass(f.EnJoutai[i]) || f.EnWhiteFlag[i] != WhiteFlag::Shown) return;
        if (s != nullptr && circle_far_outside(f, i, W)) {
          passed_over = i;
          return;
        }
        if (s != nullptr && circle_listed_off_canvas(f, *s, i, W)) {
          append_visible(f.EnHyoujiList, f.EnHyoujiKazu, i);
          passed_over = listed_over = i;
          return;
        }
        passed_over = listed_over = 0;
        circle_listed(f, i, f.EnIro[i]);
      });
    if (listed_over != 0) step([&] { EnPrint(f, listed_over, f.EnIro[listed_over]); });
    if (passed_over != 0 && passed_over != listed_over)
      step([&] { EnPrint(f, passed_over, f.EnIro[passed_over]); });
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    step([&] {
      const std::int32_t st = f.TenJoutai[i];
      if (skipped_by_entity_pass(st) || st == kJoutaiSelected ||
          (st == kJoutaiNew && f.Ten3Flag == MarkDisplay::Blanked))
        return;
      point_listed(f, i, point_colour(f, i));
    });

  if (GroupBeingFormed(f)) {
    print_new_entries<LineTraits>(f, kSentakIro);
    print_new_entries<CircleTraits>(f, kSentakIro);
    print_new_entries<PointTraits>(f, kSentakIro);
  }

  draw_pick_lists(f);

  auto is_new = [](std::int32_t st) { return st == kJoutaiNew; };
  auto is_selected = [](std::int32_t st) { return st == kJoutaiSelected; };
  if (f.En3Flag == MarkDisplay::Shown)
    list_marked<CircleTraits>(f, is_new, kOwnColour, f.En3Flag, MarkDisplay::Shown);
  if (f.Sen3Flag == MarkDisplay::Shown)
    list_marked<LineTraits>(f, is_new, kOwnColour, f.Sen3Flag, MarkDisplay::Shown);
  if (f.Groop3000Mode == Groop3000Mode::Shown) {
    auto pending = [](std::int32_t st) { return IsGroopNewCode(st); };
    list_marked<LineTraits>(f, pending, kOwnColour, f.Groop3000Mode, Groop3000Mode::Shown);
    list_marked<PointTraits>(f, pending, kOwnColour, f.Groop3000Mode, Groop3000Mode::Shown);
    list_marked<CircleTraits>(f, pending, kOwnColour, f.Groop3000Mode, Groop3000Mode::Shown);
    list_marked<TextTraits>(f, pending, kOwnColour, f.Groop3000Mode, Groop3000Mode::Shown);
  }
  if (f.Ten3Flag == MarkDisplay::Shown)
    list_marked<PointTraits>(f, is_new, kOwnColour, f.Ten3Flag, MarkDisplay::Shown);
  if (f.En2Flag == MarkDisplay::Shown) {
    f.En2Flag = MarkDisplay::Undecided;
    list_marked<CircleTraits>(f, is_selected, kSentakIro, f.En2Flag, MarkDisplay::Shown);
  }
  if (f.Sen2Flag == MarkDisplay::Shown) {
    f.Sen2Flag = MarkDisplay::Undecided;
    list_marked<LineTraits>(f, is_selected, kSentakIro, f.Sen2Flag, MarkDisplay::Shown);
  }
  if (f.Groop2000Mode == Groop2000Mode::Shown) {
    auto selected = [](std::int32_t st) { return st > kGroopSelectedBase && st < kBlockCodeBase; };
    auto above_base = [](std::int32_t st) { return st > kGroopSelectedBase; };
    list_marked<LineTraits>(f, selected, kSentakIro, f.Groop2000Mode, Groop2000Mode::Shown);
    list_marked<PointTraits>(f, selected, kSentakIro, f.Groop2000Mode, Groop2000Mode::Shown);
    list_marked<CircleTraits>(f, above_base, kSentakIro, f.Groop2000Mode, Groop2000Mode::Shown);
    list_marked<TextTraits>(f, above_base, kSentakIro, f.Groop2000Mode, Groop2000Mode::Shown);
  }
  if (f.Ten2Flag == MarkDisplay::Shown) step([&] { Ten2Print(f); });

  step([&] { ZuumReset(f); });
  draw_candidates(f);
  step([&] { refresh_visible_rectangle(f); });
  draw_markers(f);
  if (NcPathShown(f)) step([&] { whole_nc_path(f); });
  draw_texts(f);
  if (f.Moji3Flag == MarkDisplay::Shown) step([&] { Moji3Print(f); });
  if (f.Moji2Flag == MarkDisplay::Shown) step([&] { Moji2Print(f); });
  if (ThreeViewTextsShown(f)) step([&] { f.Up.SanmenMojiPrint(f); });
  if (s != nullptr) s->SetDrawStyle(style);
  step([&] { f.lblStatus->SetCaption(""); });
  if (s != nullptr) s->SetDrawMode(mode);
  if (f.PatQKouhoKazu > 1) step([&] { f.Up.PatQKaku(f, f.PatQKouhoNo); });
}

void SaigaCls(Form1& f) {
  if (Surface* s = f.picmain) {
    s->SetAutoRedraw(true);
    s->Cls();
    s->Refresh();
    s->SetAutoRedraw(false);
  }
  ZukeiZenPrint(f);
  draw_print_frame(f);
}

void SaigaSub(Form1& f) { SaigaCls(f); }

void SaigaZen(Form1& f) {
  Surface* s = f.picmain;
  if (s != nullptr) {
    step([&] { s->SetAutoRedraw(true); });
    step([&] { s->Cls(); });
  }
  const int mode = s != nullptr ? s->DrawMode() : kDrawModeCopyPen;
  if (s != nullptr) s->SetDrawMode(kDrawModeCopyPen);
  step([&] { set_pick_width(f); });
  step([&] { GentenPrint(f); });
  const int style = s != nullptr ? s->DrawStyle() : 0;
  step([&] { f.Up.SunpouRePrint(f); });
  step([&] { f.Up.Block3DZenPrint(f); });

  draw_line_pass(f, s, &f.SenHyoujiList, f.SenHyoujiKazu, false);
  print_display_list<CircleTraits>(f, f.EnHyoujiList, f.EnHyoujiKazu);
  for (std::int32_t k = 1; k <= f.TenHyoujiKazu; ++k)
    step([&] {
      const std::int32_t i = f.TenHyoujiList[k];
      const std::int32_t st = f.TenJoutai[i];
      if (skipped_by_entity_pass(st) || st == kJoutaiSelected ||
          (st == kJoutaiNew && f.Ten3Flag == MarkDisplay::Blanked))
        return;
      f.PenCX = f.TenX[i];
      f.PenCY = f.TenY[i];
      f.PenIro = point_colour(f, i);
      if (s == nullptr) return;
      s->SetDrawWidth(4);
      s->PSet(static_cast<float>(f.PenCX), static_cast<float>(f.PenCY), f.PenIro);
      s->SetDrawWidth(1);
    });

  draw_pick_lists(f);
  if (f.En3Flag == MarkDisplay::Shown) step([&] { En3Print(f); });
  if (f.Sen3Flag == MarkDisplay::Shown) step([&] { Sen3Print(f); });
  if (f.Groop3000Mode == Groop3000Mode::Shown) step([&] { Groop3000Print(f); });
  if (f.Ten3Flag == MarkDisplay::Shown) step([&] { Ten3Print(f); });
  if (f.En2Flag == MarkDisplay::Shown) step([&] { En2Print(f); });
  if (f.Sen2Flag == MarkDisplay::Shown) step([&] { Sen2Print(f); });
  if (f.Groop2000Mode == Groop2000Mode::Shown) step([&] { Groop2000Print(f); });
  if (f.Ten2Flag == MarkDisplay::Shown) step([&] { Ten2Print(f); });
  step([&] { ZuumReset(f); });
  draw_candidates(f);
  step([&] { refresh_visible_rectangle(f); });
  draw_markers(f);
  draw_texts(f);
  if (NcPathShown(f)) step([&] { whole_nc_path(f); });
  if (f.Moji3Flag == MarkDisplay::Shown) step([&] { Moji3Print(f); });
  if (f.Moji2Flag == MarkDisplay::Shown) step([&] { Moji2Print(f); });
  if (s != nullptr) {
    s->SetDrawStyle(style);
    s->SetDrawMode(mode);
    step([&] { s->Refresh(); });
    step([&] { s->SetAutoRedraw(false); });
  }
  if (ThreeViewTextsShown(f)) step([&] { f.Up.SanmenMojiPrint(f); });
  if (f.PatQKouhoKazu > 1) step([&] { f.Up.PatQKaku(f, f.PatQKouhoNo); });
  step([&] { draw_print_frame(f); });
}

void Picmain_Paint(Form1& f) { SaigaZen(f); }

}  // namespace vn
