// The material records of the bill of materials: one record per part drawn below the x axis,
// read from the tagged texts inside it, with its plate sizes and weight.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vn {

// A material record is a plate, its thickness read from a T text (ItaFlag).
namespace ItaFlag {
enum : std::int16_t { Other = 0, Plate = -1 };
static_assert(Other == 0 && Plate == -1);
}  // namespace ItaFlag

struct Form1;

struct ZaiRecord {
  float BuhinKey[4] = {0, 0, 0, 0};
  std::string BuhinBubun[4];
  std::string BuhinBangou;  // P
  std::string SortKey;
  std::string Kazu;          // N
  std::string Zaishitsu;     // -
  std::string Itaatsu;       // T (a plate) or ,
  std::string SunpouX;       // X, L or .; else the contour width of a plate
  std::string SunpouY;       // Y, ^ or ;; else the contour height of a plate
  std::string Tanjuu;        // W
  std::string Bikou;         // *
  std::string Jouken;        // +
  std::string Hinmei;        // /
  std::string Hacchuusaki;   // :
  float Juuryou = 0;         // total weight, kg
  std::int16_t ItaFlag = 0;  // -1 when the thickness came from a T text
};

// Records 0..200; record k (1..NestPartKazu, at most 190) belongs to part column k - 1.
inline constexpr std::int32_t kZaiHyouUpper = 200;
inline constexpr std::int32_t kZaiMaxRecords = 190;
extern std::vector<ZaiRecord> ZaiHyou;

// The records made afresh from the drawing: every part collected as for nesting (without the
// gap), its tagged texts read, every group dissolved afterwards. A thickness or unit weight that
// is no number is named in the prompt box for its part and that part gets no weight.
void ZaiSakusei(Form1& f);

}  // namespace vn
