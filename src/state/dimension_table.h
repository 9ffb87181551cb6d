// The dimension table: for each kind index 0..8 (kinds 1..8 have records; 0 is never used and
// the leader text, kind 9, has none) the numbers 0..199, number 0 being the provisional
// dimension being placed and 1..199 the committed ones. The lines, arcs and points that show a
// dimension carry the state 200 * kind + number in the entity tables.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "state/slots.h"

namespace vn {

// The DXF reader rebuilds the dimensions, whose lines are then not drawn (DxfSunpouFlag).
namespace DxfSunpouFlag {
enum : std::int16_t { Drawn = 0, Reading = -1 };
static_assert(Drawn == 0 && Reading == -1);
}  // namespace DxfSunpouFlag

inline constexpr int kSunpouKindUpper = 8;      // kind indices 0..8
inline constexpr int kSunpouNumberUpper = 199;  // numbers 0..199
inline constexpr int kSunpouListUpper = 1600;   // list entries 0..1600

struct SunpouPoint {
  double X = 0;
  double Y = 0;
};

// One dimension. In the drawing file P6 and Joutai are not stored.
struct SunpouRecord {
  double A = 0;  // kinds 4, 5: direction from P2 to the number, degrees
  double B = 0;  // direction of the dimension line / text angle, degrees
  SunpouPoint P1, P2, P3, P4, P5;
  SunpouPoint P6;  // X: measured value rounded to 5 decimals
  SunpouPoint P7;  // X: decimals + 1 (0 = not drawn yet); Y: prefix key code
  SunpouPoint P8;  // upper and lower tolerance
  double C = 0;    // kinds 4, 5: distance from P2 to the number
  std::string ChiMoji = std::string(20, ' ');  // the value shown, exactly 20 characters
  double Bairitu = 0;                          // size factor
  std::uint8_t Joutai = 0;  // used flag: 0 free, 1 in use and shown, 2 in use and blanked
  std::string Moji;         // prefix, a comma and suffix; or the suffix alone
};

// The table itself, 9 x 200 records in one allocation made once. Access is checked: a kind or a
// number outside the bounds raises run-time error 9.
class SunpouHyouTable {
 public:
  SunpouHyouTable();
  ~SunpouHyouTable();
  SunpouHyouTable(const SunpouHyouTable&) = delete;
  SunpouHyouTable& operator=(const SunpouHyouTable&) = delete;

  SunpouRecord& operator()(long long kind, long long number);
  const SunpouRecord& operator()(long long kind, long long number) const;

  // Clears the table whole: no number of any kind in use and every value 0.
  void Clear();

 private:
  std::unique_ptr<SunpouRecord[]> rec_;
};

// The dimension size follows the visible width (JidouBairitu), else each record keeps its own.
namespace JidouBairitu {
enum : std::uint8_t { Off = 0, On = 1 };
static_assert(Off == 0 && On == 1);
}  // namespace JidouBairitu

// Dimension variables of the main window.
struct DimensionState {
  SunpouHyouTable SunpouHyou;
  std::int32_t SunpouIro = 0;         // colour of dimension lines, arcs and points
  std::int32_t SunpouMojiIro = 0;     // colour of dimension number texts
  double SunpouBairitu = 0;           // the size factor shown in its box
  std::uint8_t JidouBairitu = 0;      // automatic dimension size (JidouBairitu)
  float JidouBairituKijun = 0;        // base of the automatic size
  std::int32_t SunpouBangou = 0;      // number of the dimension being stored or drawn
  std::uint8_t SunpouKariHyouji = 0;  // display state of the provisional dimension
  std::uint8_t Sunpou2Hyouji = 0;     // of the selected-dimension list
  std::uint8_t Sunpou3Hyouji = 0;     // of the new-dimension list

  // The selected-dimension list: codes (0 = empty entry) with the point the selection window
  // found inside its frame and that point's code; and the new-dimension list. No count is
  // kept: every operation scans all entries.
  Slots<std::int32_t> Sunpou2List = Slots<std::int32_t>(kSunpouListUpper + 1);
  Slots<double> Sunpou2ListX = Slots<double>(kSunpouListUpper + 1);
  Slots<double> Sunpou2ListY = Slots<double>(kSunpouListUpper + 1);
  Slots<std::int16_t> Sunpou2ListTen = Slots<std::int16_t>(kSunpouListUpper + 1);
  Slots<std::int32_t> Sunpou3List = Slots<std::int32_t>(kSunpouListUpper + 1);

  std::int32_t SunpouKakuteiBangou = 0;         // number given by the last commit
  double SunpouSuujiSize = 0;                   // size handed to the number-text routines
  std::int16_t DxfSunpouFlag = 0;               // -1 while the DXF reader rebuilds: lines not drawn
  std::int16_t SunpouKeta = 0;                  // decimals of the number being drawn, 0..5
  double SunpouSize = 0;                        // size of the dimension being drawn
  float NobiX = 0, NobiY = 0;                   // overshoot step of an extension line
  double KoKigouX = 0, KoKigouY = 0;            // origin of the arc sign over an arc length
  double RenzokuKitenX = 0, RenzokuKitenY = 0;  // base point of absolute dimension chains
  float SunpouIchiX = 0;  // the middle click that last placed a dimension line
  double SunpouIchiY = 0;
  std::int32_t SunpouEnNo = 0;       // the circle of the provisional diameter or radius
  std::int32_t SunpouEnKouho = 0;    // the circle found by the last left click of those kinds
  std::uint8_t SunpouMigiKrick = 0;  // 1 when a radius dimension is placed by the right button
  // The two lines of the provisional angle dimension and where each was picked, kept to place it
  // again after the pick list has been emptied.
  std::int32_t KakudoSen1 = 0, KakudoSen2 = 0;
  double KakudoKrickX1 = 0, KakudoKrickY1 = 0, KakudoKrickX2 = 0, KakudoKrickY2 = 0;
  double MojiKaitenKaku = 0;         // angle of the number text, radians
};

}  // namespace vn
