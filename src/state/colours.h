// The colour vocabulary of the drawing: the seven pen colours and black, the current colour and
// the canvas background.
#pragma once

#include <array>
#include <cstdint>

#include "base/color.h"
#include "state/slots.h"

namespace vn {

inline constexpr std::int32_t kSentakIro = 10070783;       // &H99AAFF, the selection colour
inline constexpr std::int32_t kLeaderIro = 16746581;       // &HFF8855, leader lines and texts
inline constexpr std::int32_t kHikidashiIro = kLeaderIro;  // the same, named for the lines
inline constexpr std::int32_t kCyusenIro = kCyan;          // the centre-line colour
inline constexpr std::int32_t kPolyIro = 0x55AAFF;         // polylines and splines read from DXF
inline constexpr std::int32_t kJikuIro = 0xFF8888;         // the axis lines of the 3D views

// What an entry of the colour change's undo record holds (IroHenkanRecord::Shurui).
namespace IroHenkanShurui {
enum : std::uint8_t { Empty = 0, Line = 1, Circle = 2, Point = 3, Text = 4 };
static_assert(Empty == 0 && Line == 1 && Circle == 2 && Point == 3 && Text == 4);
}  // namespace IroHenkanShurui

// One entry of the undo record of the last colour change.
struct IroHenkanRecord {
  std::int32_t MotoIro = 0;     // colour before the change
  std::uint8_t MotoSenshu = 0;  // line type before the change (0 for points and texts)
  std::uint8_t Shurui = 0;      // 1 line, 2 circle or arc, 3 point, 4 text; 0 empty record
  std::int32_t Bangou = 0;      // index in its table
};

struct ColourState {
  Slots<std::int32_t> IroTable = Slots<std::int32_t>(8);  // entries 0..7, filled at start-up
  std::int32_t GenzaiIro = 0;                             // the current colour
  double GenzaiIroR8 = 0;       // the current colour to return to after a command
  std::int32_t HaikeiIro = 0;   // canvas background: 0 black or &HFFFFFF white
  std::int32_t HaikeiIroL = 0;  // the colour that blanks entities (a copy of HaikeiIro)

  std::int32_t ShirokuroMaeHaikei = 0;  // the background before the black-and-white mode

  Slots<IroHenkanRecord> IroHenkanKiroku;  // undo record of the last colour change
  std::int32_t IroHenkanKirokuKazu = 0;    // records in use
};

}  // namespace vn
