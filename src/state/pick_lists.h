// The pick lists: the entities a command has picked one click after another, each with the
// point of its click, until the command ends; the candidates found under the last click; and
// the temporary point markers.
#pragma once

#include <cstdint>

#include "state/slots.h"

namespace vn {

// The window frame test's answer (WakuKoutenFlag).
namespace WakuKoutenFlag {
enum : std::int16_t { Misses = 0, Meets = 1 };
static_assert(Misses == 0 && Meets == 1);
}  // namespace WakuKoutenFlag

struct PickLists {
  // Window selection: whether what meets the frame is taken too (FukumMode), and the frame
  // test's answer (non-zero when the element meets the frame).
  std::int16_t FukumMode = 0;
  std::int16_t WakuKoutenFlag = 0;
  // Picked lines, circles and arcs, points; index 0 in a slot marks it free.
  Slots<std::int32_t> Senhozon;
  Slots<double> SenhozonX, SenhozonY;
  std::int32_t SenhozonKazu = 0;
  Slots<std::int32_t> Enhozon;
  Slots<double> EnhozonX, EnhozonY;
  std::int32_t EnhozonKazu = 0;
  Slots<std::int32_t> Tenhozon;
  Slots<double> TenhozonX, TenhozonY;
  std::int32_t TenhozonKazu = 0;
  // Edit lines and edit circles (cut, trim, length change, partial delete, stretch).
  Slots<std::int32_t> Senhozon2;
  Slots<double> Senhozon2X, Senhozon2Y;
  std::int32_t Senhozon2Kazu = 0;
  Slots<std::int32_t> Enhozon2;
  Slots<double> Enhozon2X, Enhozon2Y;
  std::int32_t Enhozon2Kazu = 0;
  // A sixth list of the same form, emptied with the others.
  Slots<std::int32_t> Tenhozon2;
  Slots<double> Tenhozon2X, Tenhozon2Y;
  std::int32_t Tenhozon2Kazu = 0;

  // Erase-on-clear switches: 1 when the next clear erases the listed entities.
  double SenKesuMode = 0;
  double EnKesuMode = 0;
  std::uint8_t TenKesuMode = 0;

  // Candidates under the last click (slots 0..200), with their counts.
  Slots<std::int32_t> SenKouho = Slots<std::int32_t>(201);
  Slots<std::int32_t> EnKouho = Slots<std::int32_t>(201);
  std::int32_t SenKouhoKazu = 0;
  std::int32_t EnKouhoKazu = 0;
  Slots<double> TenKouho = Slots<double>(201);  // element 0: the point of the last point snap

  std::int32_t GenzaiSen = 0;       // line appended last
  std::int32_t GenzaiEn = 0;        // circle appended last; walked by the circle clears
  std::int32_t SentakNo = 0;        // walked by the line and point clears
  std::int16_t SentakIroNashi = 0;  // -1: appends do not highlight, removals do not redraw

  // End point left by the point-on-line test and the search for a line of a direction.
  double TantenX = 0, TantenY = 0;

  // Picked solids (slots 0..100, the block numbers in Senhozon3D): the 2D line each was picked
  // through, and the click.
  Slots<std::int32_t> KrickSen = Slots<std::int32_t>(101);
  Slots<double> KrickX = Slots<double>(101);
  Slots<double> KrickY = Slots<double>(101);
};

// The temporary point markers: slots 0..1001, per slot a flag (1.0 = holds a marker) and x, y.
inline constexpr int kBatuTenUpper = 1001;
// A marker slot's flag (BatuTenFlag, kept as a double): 1 while the slot holds a marker.
namespace BatuTenFlag {
inline constexpr double Free = 0.0;
inline constexpr double InUse = 1.0;
static_assert(Free == 0.0 && InUse == 1.0);
}  // namespace BatuTenFlag

struct PointMarkers {
  Slots<double> BatuTenFlag = Slots<double>(kBatuTenUpper + 1);
  Slots<double> BatuTenX = Slots<double>(kBatuTenUpper + 1);
  Slots<double> BatuTenY = Slots<double>(kBatuTenUpper + 1);
  Slots<double> BatuTenZ = Slots<double>(kBatuTenUpper + 1);  // z of the typed 3D points
  std::int32_t BatuTenBangou = 0;  // slot of the marker stored last, or being wiped
};

struct GroupState {
  std::int32_t Groopkk = 0;  // group number being assigned or found
};

// The picked-solid list: block numbers of the solids picked, slots 0..100.
struct SolidPickList {
  Slots<std::uint8_t> Senhozon3D = Slots<std::uint8_t>(101);
};

// Empties the six pick lists as the table initialisation does: counts 0, the index and click
// arrays of each list sized to entries 0..10 keeping what those entries held.
void pick_lists_initialise(PickLists& p);

}  // namespace vn
