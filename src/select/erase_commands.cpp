#include "select/erase_commands.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

#include "interaction/command_reset.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "base/both_at_once.h"
#include "base/numeric.h"
#include "state/file.h"
#include "model/line_primitive.h"
#include "model/primitives.h"
#include "platform/ui.h"
#include "model/redraw.h"
#include "model/redraw_mark_sets.h"
#include "model/table_traits.h"
#include "state/slot_scan.h"
#include "state/state_codes.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "select/groups.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/selection_buttons.h"
#include "state/colours.h"
#include "select/dimension_lists.h"
#include "select/dimension_number.h"

namespace vn {

namespace {

void focus_neutral(Form1& f) {
  f.Optclear->SetFocus();
}

// Which lines and circles a kind takes, by colour and line type.
bool takes(const Form1& f, std::uint8_t kind, bool invert, bool is_line, std::int32_t colour,
           std::uint8_t line_type) {
  switch (kind) {
    case kEraseColour: {
      const bool same = colour == f.GenzaiIro && line_type == f.GenzaiSenshu;
      return invert ? !same : same;
    }
    case kEraseDashed: return line_type != 0;
    case kErasePoly:
      if (!is_line) return colour == kPolyIro;
      return colour == kHikidashiIro || colour == kPolyIro ||
             (colour == kJikuIro && line_type == 0);
    default: return false;
  }
}

// The new lines or circles that the erase filter takes are blanked (the flag 2: erased at the
// end); the others become plain and are drawn again.
template <class T>
std::int32_t filter_marked(Form1& f, std::uint8_t kind, bool invert, bool is_line) {
  std::int32_t taken = 0;
  for (std::int32_t i = 1; i <= T::loop_bound(f); ++i) {
    if (T::state(f, i) != kJoutaiNew) continue;
    if (takes(f, kind, invert, is_line, T::colour(f, i), T::line_type(f, i))) {
      T::print(f, i, f.HaikeiIroL);
      T::set_blanked(f, i, 1);
      T::new_flag(f) = 2;
      ++taken;
    } else {
      T::set_state(f, i, kJoutaiPlain);
      T::set_blanked(f, i, 0);
      T::print(f, i, T::colour(f, i));
    }
  }
  return taken;
}

std::int32_t filter_circles(Form1& f, std::uint8_t kind, bool invert) {
  return filter_marked<CircleTraits>(f, kind, invert, false);
}

std::int32_t filter_lines(Form1& f, std::uint8_t kind, bool invert) {
  return filter_marked<LineTraits>(f, kind, invert, true);
}

std::int32_t filter_points(Form1& f) {
  std::int32_t taken = 0;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenJoutai[i] != kJoutaiNew) continue;
    double x = f.TenX[i], y = f.TenY[i];
    TenPrint(f, x, y, f.HaikeiIroL);
    f.Ten3Flag = MarkDisplay::Blanked;
    ++taken;
  }
  return taken;
}

std::int32_t filter_texts(Form1& f) {
  std::int32_t taken = 0;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai != kJoutaiNew) continue;
    JMojiPrint(f, i, f.HaikeiIroL);
    f.Moji3Flag = MarkDisplay::Blanked;
    ++taken;
  }
  return taken;
}

// Every used dimension loses its number text from the canvas and its used flag.
void SunpouSuujiZenKesu(Form1& f) {
  for (int kind = 1; kind <= kSunpouKindUpper; ++kind) {
    for (int n = 1; n <= kSunpouNumberUpper; ++n) {
      SunpouRecord& d = f.SunpouHyou(kind, n);
      if (d.Joutai != kJoutaiPlain) continue;
      f.SunpouShurui = static_cast<std::int16_t>(kind);
      f.SunpouBangou = n;
      f.PenIro = f.SunpouMojiIro;
      f.MojiTakasa = d.Bairitu / 40;
      suujikakusaub(f);
      d.Joutai = kJoutaiErased;
    }
  }
}

// Every group member becomes a pending member and is blanked.
void GroopZenKesu(Form1& f) {
  bool found = false;
  auto take = [&found](auto& s) {
    if (!IsGroopCode(s)) return;
    s = static_cast<std::remove_reference_t<decltype(s)>>(s + kGroopNewBase);
    found = true;
  };
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) take(f.SenJoutai[i]);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) take(f.EnJoutai[i]);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) take(f.TenJoutai[i]);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) take(f.JMojiTable[i].Joutai);
  if (!found) return;
  f.Groop3000Mode = Groop3000Mode::Shown;
  Groop3000Kirikae(f);
  SenhozonReset(f);
  EnhozonReset(f);
}

void erase_kind_button(Form1& f, std::uint8_t kind, bool invert) {
  RunCommandReset(f);
  focus_neutral(f);
  f.KesuShurui = kind;
  GamenSentak(f);
  // What the filter blanks goes at the command's end; the drawing the user sees changed now.
  if (KesuShuruiFilter(f, kind, invert) > 0) ++f.HenkouKaunta;
  JoutaiZenKakutei(f);
}

}  // namespace

std::int32_t KesuShuruiFilter(Form1& f, std::uint8_t kind, bool invert) {
  switch (kind) {
    case kEraseColour:
    case kErasePoly: return filter_circles(f, kind, invert) + filter_lines(f, kind, invert);
    case kEraseDashed: return filter_lines(f, kind, invert) + filter_circles(f, kind, invert);
    case kErasePoints: return filter_points(f);
    case kEraseTexts: return filter_texts(f);
    default: return 0;
  }
}

void Cmdirokesu_GotFocus(Form1& f, bool shift_held) {
  erase_kind_button(f, kEraseColour, shift_held);
}
void CmdhasenKesu_GotFocus(Form1& f) { erase_kind_button(f, kEraseDashed, false); }
void CmdTenKesu_GotFocus(Form1& f) { erase_kind_button(f, kErasePoints, false); }
// The dimensions in view are blanked through the selected-dimension list; the other entities
// the view marked become plain again.
void CmdsunpouKesu_GotFocus(Form1& f) {
  focus_neutral(f);
  RunCommandReset(f);
  Sunpou2Kesu(f);
  f.KesuShurui = kEraseDimensions;
  GamenSentak(f);
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);
  f.SunpouShurui = SunpouShurui::None;
  f.SunpouBangou = 0;
  if (Sunpou2ListTop(f) != 0) ++f.HenkouKaunta;  // the dimensions in view are blanked for erasing
  JoutaiZenKakutei(f);
}
void CmdTextkesu_GotFocus(Form1& f) { erase_kind_button(f, kEraseTexts, false); }
void CmdPkesu_GotFocus(Form1& f) { erase_kind_button(f, kErasePoly, false); }

namespace {

// Erase-all's blanking of lines first to last, each print made at once or, with `unseen`, put
// off where it may be.
void blank_lines(Form1& f, std::int32_t first, std::int32_t last, UnseenLinePrints* unseen) {
  for (std::int32_t i = first; i <= last; ++i) {
    const std::int32_t s = f.SenJoutai[i];
    if (s == kJoutaiPlain && f.SenIro[i] != kJikuIro) {
      f.SenJoutai[i] = kJoutaiNew;
      if (unseen != nullptr) unseen->Print(i);
      else SenPrint(f, i, f.HaikeiIroL);
      f.SenWhiteFlag[i] = WhiteFlag::Blanked;
      f.Sen3Flag = MarkDisplay::Blanked;
    } else if (IsSunpouCode(s)) {
      f.Sunpou2Hyouji = 1;
    }
  }
}

// What the unseen blanking finds of a block of 64 lines (block b holding lines 64 b to 64 b + 63
// of lines 1 to n): the lines to blank, whether one of the others is a dimension's, and what
// UnseenLinePrints::Sort finds of the block's lines. The state and colour columns hold line n.
struct SortedBlock {
  std::uint64_t blank = 0;
  bool dimension = false;
  UnseenLinePrints::BlockMasks masks;
  // A line to blank whose print must be made at once: the block is blanked line by line.
  bool at_once() const { return (blank & ~masks.safe) != 0; }
};
SortedBlock sort_block(const Form1& f, const UnseenLinePrints& unseen, std::int32_t n,
                       std::int64_t block) {
  constexpr int kLines = UnseenLinePrints::kBlockLines;
  const std::int32_t* state = f.SenJoutai.vec().data();
  const std::int32_t* colour = f.SenIro.vec().data();
  const std::int64_t base = block * kLines;
  const int first = block == 0 ? 1 : 0;
  const int last = static_cast<int>(std::min<std::int64_t>(kLines - 1, n - base));
  SortedBlock b;
  for (int k = first; k <= last; ++k) {
    const std::int32_t s = state[base + k];
    const bool blank = (s == kJoutaiPlain) & (colour[base + k] != kJikuIro);
    b.blank |= std::uint64_t{blank} << k;
    b.dimension |= !blank & IsSunpouCode(s);
  }
  b.masks = unseen.Sort(block, first, last);
  return b;
}

// Runs step(from, to) over the blocks 0 to count - 1, a large count in two halves at once, the
// later one on a thread of its own, where the process has a second processor to run on. The
// halves must touch no entry in common.
template <class Step>
void over_blocks(std::int64_t count, Step step) {
  // Below this many blocks a thread costs more than it saves.
  constexpr std::int64_t kLeastBlocks = 1024;
  const std::int64_t half = count / 2;
  if (count >= kLeastBlocks && sys::ProcessorsToRunOn() >= 2 &&
      BothAtOnce([&] { step(half, count); }, [&] { step(0, half); }))
    return;
  step(0, count);
}

// The same, unseen, a block of lines at a time: mostly every line of a block to blank may have
// its print put off, and then no print comes between the block's states and flags, which are
// written in plain loops, each column read once. A block with a line whose print must be made
// at once is blanked line by line. With a state, colour or flag column short of the table the
// blanking raises at its end, after a line's print: every print is made, so that the error
// leaves what it leaves when the blanking is seen. The blocks are sorted first (that reads
// only the lines, which the blanking leaves as they are besides the states and flags of the
// lines it blanks), and when no line's print must be made at once, nothing can stop the
// blanking half way, and the states and flags of the blocks are written in any order.
void blank_lines_unseen(Form1& f) {
  const std::int32_t n = f.SenSaigo;
  if (f.SenJoutai.Upper() < n || f.SenIro.Upper() < n || f.SenWhiteFlag.Upper() < n) {
    blank_lines(f, 1, n, nullptr);
    return;
  }
  UnseenLinePrints unseen(f, f.HaikeiIroL);
  std::int32_t* state = f.SenJoutai.vec().data();
  std::uint8_t* white = f.SenWhiteFlag.vec().data();
  constexpr int kLines = UnseenLinePrints::kBlockLines;
  constexpr std::uint8_t kBlanked = WhiteFlag::Blanked;
  const std::int64_t blocks = n / kLines + 1;
  std::vector<SortedBlock> sorted;
  try {
    sorted.resize(static_cast<std::size_t>(blocks));
  } catch (const std::bad_alloc&) {
    sorted.clear();  // each block is sorted as it is blanked
  }
  if (!sorted.empty()) {
    over_blocks(blocks, [&](std::int64_t from, std::int64_t to) {
      for (std::int64_t b = from; b < to; ++b)
        sorted[static_cast<std::size_t>(b)] = sort_block(f, unseen, n, b);
    });
  }
  const auto write_block = [&](std::int64_t block, std::uint64_t blank) {
    const std::int64_t base = block * kLines;
    const int first = block == 0 ? 1 : 0;
    const int last = static_cast<int>(std::min<std::int64_t>(kLines - 1, n - base));
    for (int k = first; k <= last; ++k) {
      const bool b = (blank >> k) & 1;
      state[base + k] = b ? kJoutaiNew : state[base + k];
      white[base + k] = b ? kBlanked : white[base + k];
    }
  };
  const auto put_off = [&](std::int64_t block, const SortedBlock& b) {
    unseen.PutOff(block, b.blank, b.masks.strokes);
    if (b.blank != 0) f.Sen3Flag = MarkDisplay::Blanked;
    if (b.dimension) f.Sunpou2Hyouji = 1;
  };
  const bool none_at_once =
      !sorted.empty() && std::none_of(sorted.begin(), sorted.end(),
                                      [](const SortedBlock& b) { return b.at_once(); });
  if (none_at_once) {
    over_blocks(blocks, [&](std::int64_t from, std::int64_t to) {
      for (std::int64_t b = from; b < to; ++b)
        write_block(b, sorted[static_cast<std::size_t>(b)].blank);
    });
    for (std::int64_t b = 0; b < blocks; ++b) put_off(b, sorted[static_cast<std::size_t>(b)]);
  } else {
    for (std::int64_t block = 0; block < blocks; ++block) {
      const SortedBlock b = sorted.empty() ? sort_block(f, unseen, n, block)
                                           : sorted[static_cast<std::size_t>(block)];
      if (b.at_once()) {
        const std::int64_t base = block * kLines;
        blank_lines(f, static_cast<std::int32_t>(base + (block == 0 ? 1 : 0)),
                    static_cast<std::int32_t>(std::min<std::int64_t>(base + kLines - 1, n)),
                    &unseen);
        continue;
      }
      write_block(block, b.blank);
      put_off(block, b);
    }
  }
  unseen.Finish();
}

}  // namespace

void ZenKesu(Form1& f, BlankingSeen seen) {
  if (f.UnDoMode == kUnDoNormal) f.FileMei.clear();
  f.FileMeiHozon = f.OpenFileMei;
  f.OpenFileMei.clear();
  f.form.SetCaption(kMainCaption);
  focus_neutral(f);
  RunCommandReset(f);
  f.KesuMode = KesuMode::EraseAllDone;
  for (int n = 1; n <= kLastUserBlock; ++n) {
    Block3DRecord& b = f.Block3DTable[n];
    if (b.Joutai == Block3DJoutai::Free) continue;
    f.Up.Block3DIroPrint(f, n, f.HaikeiIroL);
    b.Joutai = Block3DJoutai::New;
    f.Kesu3DFlag = Kesu3DFlag::MarksErasing;
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenJoutai[i] != kJoutaiPlain) continue;
    f.TenJoutai[i] = kJoutaiNew;
    double x = f.TenX[i], y = f.TenY[i];
    TenPrint(f, x, y, f.HaikeiIroL);
    f.Ten3Flag = MarkDisplay::Blanked;
  }
  std::optional<UnseenCirclePrints> unseen_circles;
  if (seen == BlankingSeen::No) unseen_circles.emplace(f, f.HaikeiIroL);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] == kJoutaiPlain) {
      f.EnJoutai[i] = kJoutaiNew;
      if (unseen_circles) unseen_circles->Print(i);
      else EnPrint(f, i, f.HaikeiIroL);
      f.EnWhiteFlag[i] = WhiteFlag::Blanked;
      f.En3Flag = MarkDisplay::Blanked;
    } else if (f.EnJoutai[i] > kGroopLast) {
      f.Sunpou2Hyouji = 1;
    }
  }
  if (unseen_circles) unseen_circles->Finish();
  if (seen == BlankingSeen::No) blank_lines_unseen(f);
  else blank_lines(f, 1, f.SenSaigo, nullptr);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai != kJoutaiPlain) continue;
    f.JMojiTable[i].Joutai = kJoutaiNew;
    JMojiPrint(f, i, f.HaikeiIroL);
    f.Moji3Flag = MarkDisplay::Blanked;
  }
  Sunpou2Kesu(f);
  SunpouZenSentak(f);
  SunpouSuujiZenKesu(f);
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);
  GroopZenKesu(f);
  if (Surface* s = f.picmain) {
    s->SetAutoRedraw(true);
    s->Cls();
    s->Refresh();
    s->SetAutoRedraw(false);
  }
  GentenPrint(f);
  // The axis lines drawn again: few in a large table, looked for in its colour column.
  std::int32_t i = 0;
  EachSlotWhere(
      f.SenIro, i, 1, [&f] { return f.SenSaigo; }, [](std::int32_t c) { return c == kJikuIro; },
      [&f](std::int32_t k) {
        if (f.SenSenshu[k] != 3) return;
        f.SenJoutai[k] = kJoutaiPlain;
        SenPrint(f, k, f.SenIro[k]);
      });
  if (ThreeViewTextsShown(f)) f.Up.SanmenMojiPrint(f);
}

}  // namespace vn
