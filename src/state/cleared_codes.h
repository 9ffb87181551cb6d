// The names of the values the resets store into codes that had no name for them yet: the
// "nothing chosen" or "nothing taken" value of each.
#pragma once

#include <cstdint>

namespace vn {

// The click step of a displacement in a view region (HeimenIdouDankai, ShoumenIdouDankai,
// SokumenIdouDankai): none, start taken, end taken.
namespace IdouDankai {
enum : std::uint8_t { None = 0, StartTaken = 1, EndTaken = 2 };
static_assert(None == 0 && StartTaken == 1 && EndTaken == 2);
}  // namespace IdouDankai

// No 3D point found by the last search (Ten3DKensakuFlag; kTen3DFound when one was).
inline constexpr std::uint8_t kTen3DNotFound = 0;

// The height basis before a kind sets it (TenkaiTakasaKijun).
namespace TenkaiTakasaKijun {
inline constexpr std::uint8_t Unset = 0;
}  // namespace TenkaiTakasaKijun

// The corner option of the rectangular kinds (KakuKakuKijun).
namespace KakuKakuKijun {
enum : std::uint8_t { Sharp = 0, PipeRadius = 1, RoundCut = 2 };
static_assert(Sharp == 0 && PipeRadius == 1 && RoundCut == 2);
}  // namespace KakuKakuKijun

// The curved-surface kind before one is chosen (KyokumenShurui).
inline constexpr std::int16_t kKyokumenShuruiNone = 0;

// A contour entry that is an ordinary cut (PatKakouShurui; kPatLeadIn and the others mark the
// rest).
inline constexpr double kPatCut = 0;

}  // namespace vn
