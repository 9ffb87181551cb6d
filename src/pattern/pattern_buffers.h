// The tables the pattern-parts dialog builds its one part in: the contour element list, the
// sub-figure rows with the input columns, the explanatory sketch's labels, and the dialog-wide
// values that go with them. They live as long as the dialog object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/runtime_error.h"

namespace vn {

inline constexpr int kPatTenMax = 50000;  // contour entries 0..50000
inline constexpr int kPatSubMax = 10000;  // sub-figure rows and sub-program numbers 0..10000
inline constexpr double kPatNoSecondPoint = 999.99;

// Entry i of a table of entries 0..upper, checked (error 9).
inline std::size_t PatIndex(long long i, long long upper) {
  CheckIndex(i, upper);
  return static_cast<std::size_t>(i);
}

// Path kinds of a contour entry (PatKakouShurui).
inline constexpr double kPatLeadIn = 1;      // the lead-in of an outline: the scrap on its right
inline constexpr double kPatMarking = 2;     // the start of a marking line
inline constexpr double kPatLeadInHole = 3;  // the lead-in of a hole: the scrap on its left

// A contour entry is reached by a jump, not cut (PatIdou).
namespace PatIdou {
enum : std::int32_t { Cut = 0, Jump = 1 };
static_assert(Cut == 0 && Jump == 1);
}  // namespace PatIdou

// The figure of a sub-figure row (PatSubShurui); the row tables hold doubles.
namespace PatSubShurui {
inline constexpr double None = 0;
inline constexpr double Hole = 1;    // a round or long hole
inline constexpr double Square = 2;  // a rectangle with rounded corners
inline constexpr double Scribe = 3;  // a marking line
static_assert(None == 0 && Hole == 1 && Square == 2 && Scribe == 3);
}  // namespace PatSubShurui

// Enter was pressed in the NC text box, so leaving it saves (PatEnterFlag).
namespace PatEnterFlag {
enum : std::int16_t { None = 0, Pressed = -1 };
static_assert(None == 0 && Pressed == -1);
}  // namespace PatEnterFlag

struct PatternBuffers {
  // ---- contour element list; entry n runs from the end vertex of n - 1 to its own
  std::vector<double> PatX = std::vector<double>(kPatTenMax + 1);
  std::vector<double> PatY = std::vector<double>(kPatTenMax + 1);
  std::vector<double> PatHankei = std::vector<double>(kPatTenMax + 1);       // 0 straight
  std::vector<double> PatKaishiKaku = std::vector<double>(kPatTenMax + 1);   // arc start, radians
  std::vector<double> PatKakudo = std::vector<double>(kPatTenMax + 1);       // signed sweep
  std::vector<double> PatKakouShurui = std::vector<double>(kPatTenMax + 1);  // kPatLeadIn ..
  std::vector<std::int32_t> PatIdou = std::vector<std::int32_t>(kPatTenMax + 1);  // 1 jump
  std::vector<std::string> PatNcX = std::vector<std::string>(kPatTenMax + 1);
  std::vector<std::string> PatNcY = std::vector<std::string>(kPatTenMax + 1);
  std::vector<std::string> PatNcI = std::vector<std::string>(kPatTenMax + 1);
  std::vector<std::string> PatNcJ = std::vector<std::string>(kPatTenMax + 1);
  // 10 x the sub-figure row placed at a jump; indexed by entry number but only 0..10000.
  std::vector<double> PatSubBangou = std::vector<double>(kPatSubMax + 1);

  // ---- sub-figure rows and the input columns
  std::vector<double> SubX = std::vector<double>(kPatSubMax + 1);
  std::vector<double> SubY = std::vector<double>(kPatSubMax + 1);
  std::vector<double> SubPitchX = std::vector<double>(kPatSubMax + 1);
  std::vector<double> SubPitchY = std::vector<double>(kPatSubMax + 1);
  std::vector<double> PatSubXNagasa = std::vector<double>(kPatSubMax + 1);  // K
  std::vector<double> PatSubYNagasa = std::vector<double>(kPatSubMax + 1);  // S
  std::vector<double> PatSubKadoR = std::vector<double>(kPatSubMax + 1);
  std::vector<double> PatSubShurui =
      std::vector<double>(kPatSubMax + 1);  // 1 hole, 2 square, 3 scribe
  std::vector<double> SubNagasa = std::vector<double>(kPatSubMax + 1);
  std::vector<double> SubKakudo = std::vector<double>(kPatSubMax + 1);
  std::vector<double> SubCX = std::vector<double>(kPatSubMax + 1);
  std::vector<double> SubCY = std::vector<double>(kPatSubMax + 1);
  std::vector<double> RetuC = std::vector<double>(kPatSubMax + 1);
  std::vector<double> RetuF = std::vector<double>(kPatSubMax + 1);
  std::vector<double> RetuR = std::vector<double>(kPatSubMax + 1);

  // ---- the sketch's labels, up to the first empty one
  std::vector<double> SetumeiX1 = std::vector<double>(kPatSubMax + 1);
  std::vector<double> SetumeiY1 = std::vector<double>(kPatSubMax + 1);
  std::vector<double> SetumeiX2 = std::vector<double>(kPatSubMax + 1);  // 999.99: text only
  std::vector<double> SetumeiY2 = std::vector<double>(kPatSubMax + 1);
  std::vector<double> SetumeiHikidasi = std::vector<double>(kPatSubMax + 1);  // leader length
  std::vector<double> SetumeiKaku = std::vector<double>(kPatSubMax + 1);      // degrees
  std::vector<std::string> SetumeiMoji = std::vector<std::string>(kPatSubMax + 1);

  // ---- dialog-wide values
  float PatPathKazu = 0;  // the dialog's own element count (not the main window's path count)
  double PatKazu = 0;
  double PatSubKazu = 0;
  double SubShuruiSentaku = 0;  // the kind of the next sub-figure row (PatSubShurui)
  double SunpouA = 0, SunpouB = 0, SunpouD = 0, SunpouK = 0, SunpouS = 0;
  double PatGamenHaba = 0;
  double PatGentenXHi = 0, PatGentenYHi = 0;
  float PatGamenHi = 0;
  double SetumeiNagasa = 0;
  double PatRHankei = 0;
  double PatKegakiHaba = 0;  // the divided ring's scribe spacing along its inner edge
  std::int16_t PatZukeiAri = 0;
  std::int16_t PatEnterFlag = 0;
  std::int32_t PatYousoNo = 0;
  double PatSubNo = 0;
  int LoopI = 0, LoopJ = 0, LoopK = 0;
};

// Clears contour entries 0..200 and the loop count PatKazu; later entries keep their values.
void PatTenClear(PatternBuffers& b);
// Clears rows 0..50 of the sub-figure rows, the input columns and the sketch labels.
void PatSubClear(PatternBuffers& b);

}  // namespace vn
