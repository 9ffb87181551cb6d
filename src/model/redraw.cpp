#include "model/redraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "state/form1.h"
#include "state/command_queries.h"
#include "model/tables.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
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

std::uint64_t bits_of(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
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
                         KeptDirection{bits_of(nan), std::cos(Radians(nan)),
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
    for (std::int32_t k = 1; k <= count; ++k) {
      const std::int32_t i = entries != nullptr ? entries[k] : k;
      // The direction is read for about one line in five and the columns SenPrint reads for
      // one in twenty, scattered over the table: the processor's own fetching ahead misses
      // most of them, and each miss stalls the pass. Asked for a few dozen lines ahead, they
      // are there in time.
      // In the table's order the lines ahead lie one after another: one request per line of
      // the cache does, every eighth line (eight directions fill one, eight kept directions
      // three).
      if (entries != nullptr) {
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
      } else if ((k & 7) == 0) {
        const std::int32_t ahead = std::min(k + kLinesAhead, count);
        __builtin_prefetch(kakudo + ahead);
        const char* kept_ahead = reinterpret_cast<const char*>(kept + ahead);
        __builtin_prefetch(kept_ahead);
        __builtin_prefetch(kept_ahead + 64);
        __builtin_prefetch(kept_ahead + 128);
        __builtin_prefetch(colour + ahead);
        __builtin_prefetch(infinite + ahead);
        __builtin_prefetch(type + ahead);
      }
      if (skipped_by_entity_pass(joutai[i]) || white[i] != 0) continue;
      last = i;
      last_passed_over = true;
      if (off_canvas(x1[i], y1[i], x2[i], y2[i])) {
        list(i);
        listed_over = i;
        continue;
      }
      if (!(x2[i] == x1[i] && y2[i] == y1[i])) {
        KeptDirection& d = kept[i];
        if (d.degree_bits != bits_of(kakudo[i])) {
          const double angle = Radians(kakudo[i]);
          d = {bits_of(kakudo[i]), std::cos(angle), std::sin(angle)};
        }
        const LineFrame l = geometry.frame_along(x1[i], y1[i], x2[i], y2[i], d.c, d.sn);
        if (geometry.outside(l)) continue;
        // In the band but, cut as SenClipPrint cuts it, off the canvas: SenClipPrint would
        // draw it without lighting a pixel and list it.
        const LineEnds e = geometry.cut_ends(l, off_canvas.CutLength());
        // The cut ends through the device mapping, once for the test and the drawing.
        const double px1 = (e.x1 - map_left) * map_k, py1 = (map_top - e.y1) * map_k;
        const double px2 = (e.x2 - map_left) * map_k, py2 = (map_top - e.y2) * map_k;
        const bool mapped = LineOffCanvasTest::InPixelRange(px1, py1, px2, py2);
        if (off_canvas.LightsNoPixelAt(px1, py1, px2, py2, mapped)) {
          list(i);
          listed_over = i;
          continue;
        }
        last_passed_over = false;
        if (in_runs) {
          // Ends the whole-number conversion takes without overflow (a NaN fails the test).
          if (mapped) {
            run.push_back(DeviceLine{whole_pixel(px1), whole_pixel(py1), whole_pixel(px2),
                                     whole_pixel(py2), colour[i], type[i]});
            run_last = i;
            list(i);
            listed_over = 0;
            if (run.size() == kRunLength) hand_over();
            continue;
          }
        }
        hand_over();
        // SenPrint would work out the frame and the test near the view again.
        step([&] {
          SenPrintInFrame(f, i, f.SenIro[i], l);
          if (f.SenPrintFlag == PrintFlag::Drew) {
            list(i);
            // Drawn: the canvas holds this line's colour and pen position now.
            listed_over = 0;
          }
        });
        continue;
      }
      last_passed_over = false;
      hand_over();
      step([&] {
        SenPrint(f, i, f.SenIro[i]);
        if (f.SenPrintFlag == PrintFlag::Drew) {
          list(i);
          // Drawn: the canvas holds this line's colour and pen position now.
          listed_over = 0;
        }
      });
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
