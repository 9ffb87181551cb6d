// State of the transformations and editing tools: the picked-group list the group copies walk,
// the values the move-rotate commands keep between clicks, and the same-figure check's figures.
#pragma once

#include <array>
#include <cstdint>

namespace vn {

// The move-rotate stored a placement (IdouKaitenOkiFlag).
namespace IdouKaitenOkiFlag {
enum : std::int16_t { None = 0, Placed = -1 };
static_assert(None == 0 && Placed == -1);
}  // namespace IdouKaitenOkiFlag

// A playback has the preview routines store instead of draw (SaiseiStockFlag).
namespace SaiseiStockFlag {
enum : std::int16_t { Draw = 0, Store = -1 };
static_assert(Draw == 0 && Store == -1);
}  // namespace SaiseiStockFlag

inline constexpr int kGroopSentakUpper = 199;  // picked-group list entries 0..199

struct EditState {
  // Picked groups: each entry a selected-member code 2000 + g, 0 free; GroopSentakKazu the
  // index of the entry filled last (0 for an empty list and for a list of one).
  std::array<std::int16_t, kGroopSentakUpper + 1> GroopSentakHyou{};
  std::int16_t GroopSentakKazu = 0;

  // The move-rotate preview: the turn centre and the displacement of the moving figure.
  double KaitenChuusinX = 0, KaitenChuusinY = 0;
  double IdouDX = 0, IdouDY = 0;
  // The centre of the extents of the picked group, which the scalings work about.
  double DaisyouChuusinX = 0, DaisyouChuusinY = 0;
  // Move-rotate: the displacement of the last placement, -1 once a placement was stored.
  double IdouDXHozon = 0, IdouDYHozon = 0;
  std::int16_t IdouKaitenOkiFlag = 0;
  // The direction of the line snapped at the base point of the move-rotate copy.
  float KijunSenKakudo = 0;
  // -1 while a playback wants the preview routines to store instead of draw.
  std::int16_t SaiseiStockFlag = 0;
  // The first line of a Ctrl origin move, 0 when none is kept.
  std::int32_t GentenSenBangou = 0;

  // Same-figure check: the group numbers of the two figures and the reference points.
  double DouituGroop1 = 0;
  std::int32_t DouituGroop2 = 0;
  double DouituP0X = 0, DouituP0Y = 0;
  double DouituP1X = 0, DouituP1Y = 0;
  // The turn in whole degrees of the group transform (nesting and the same-figure check).
  std::int32_t GroopKaitenKaku = 0;
};

}  // namespace vn
