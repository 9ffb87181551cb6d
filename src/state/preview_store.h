// The 3D window's own state while it is open: the preview points its builds compute and its
// draws read, the light colour, the camera and the mouse drag. Only the 3D window includes it.
#pragma once

#include <cstdint>
#include <vector>

namespace vn {

// A mouse button held on the 3D picture (DragMode).
namespace DragMode {
enum : std::int16_t { Released = 0, Held = -1 };
static_assert(Released == 0 && Held == -1);
}  // namespace DragMode

// The next draw sets the viewport from the window's size (ResizeFlag).
namespace ResizeFlag {
enum : std::int16_t { None = 0, Pending = -1 };
static_assert(None == 0 && Pending == -1);
}  // namespace ResizeFlag

inline constexpr int kRimUpper = 200;     // rims hold entries 0..200
inline constexpr int kRowUpper = 100;     // point rows 1 to 4 hold entries 0..100
inline constexpr int kShortRowUpper = 8;  // point rows 5 and 6 hold entries 0..8

struct PreviewStore {
  float HikariIro[4] = {0, 0, 0, 0};  // light colour; the fourth value stays 0
  std::uint8_t BunkatuSuu = 0;        // every rim loop runs 0..BunkatuSuu
  double BunkatuKaku = 0;

  double UeFuchiX[kRimUpper + 1] = {}, UeFuchiY[kRimUpper + 1] = {}, UeFuchiZ[kRimUpper + 1] = {};
  double ShitaFuchiX[kRimUpper + 1] = {}, ShitaFuchiY[kRimUpper + 1] = {},
                                 ShitaFuchiZ[kRimUpper + 1] = {};
  double UeFuchi2X[kRimUpper + 1] = {}, UeFuchi2Y[kRimUpper + 1] = {},
                               UeFuchi2Z[kRimUpper + 1] = {};
  double ShitaFuchi2X[kRimUpper + 1] = {}, ShitaFuchi2Y[kRimUpper + 1] = {},
                                  ShitaFuchi2Z[kRimUpper + 1] = {};

  double TenRetsu1X[kRowUpper + 1] = {}, TenRetsu1Y[kRowUpper + 1] = {},
                                TenRetsu1Z[kRowUpper + 1] = {};
  double TenRetsu2X[kRowUpper + 1] = {}, TenRetsu2Y[kRowUpper + 1] = {},
                                TenRetsu2Z[kRowUpper + 1] = {};
  double TenRetsu3X[kRowUpper + 1] = {}, TenRetsu3Y[kRowUpper + 1] = {},
                                TenRetsu3Z[kRowUpper + 1] = {};
  double TenRetsu4X[kRowUpper + 1] = {}, TenRetsu4Y[kRowUpper + 1] = {},
                                TenRetsu4Z[kRowUpper + 1] = {};
  double TenRetsu5X[kShortRowUpper + 1] = {}, TenRetsu5Y[kShortRowUpper + 1] = {},
                                     TenRetsu5Z[kShortRowUpper + 1] = {};
  double TenRetsu6X[kShortRowUpper + 1] = {}, TenRetsu6Y[kShortRowUpper + 1] = {},
                                     TenRetsu6Z[kShortRowUpper + 1] = {};

  double EdaX = 0, EdaY = 0;
  // Fold lines 1.. of the contour previews; the build sizes them.
  std::vector<double> Orisen1X, Orisen1Y, Orisen1Z, Orisen2X, Orisen2Y, Orisen2Z;
  double DanmenZ = 0, DanmenY = 0;
  double HankeiA = 0, HankeiB = 0;
  double KakudoA = 0, KakudoB = 0;
  double KakudoS1 = 0, KakudoS2 = 0;
  double TakasaH = 0;
  double ChokkeiSD = 0, ChokkeiD = 0;
  double ItaatuT = 0;
  double ItaatuTen1X = 0, ItaatuTen1Y = 0, ItaatuTen1Z = 0;
  double ItaatuTen2X = 0, ItaatuTen2Y = 0, ItaatuTen2Z = 0;
  double KijunTen1X = 0, KijunTen1Y = 0, KijunTen1Z = 0;
  double KijunTen2X = 0, KijunTen2Y = 0, KijunTen2Z = 0;

  float KakudaiRitu = 1;  // zoom counter: doubled and halved by the zoom keys
  double HoukouRad = 0;   // left by HoukouRadSub
  // The turn every key and drag step applies: degrees about the axis.
  double KaitenKakudo = 0;
  double KaitenJikuX = 0, KaitenJikuY = 0;
  float KaitenJikuZ = 0;
  float IdouHaba = 0;  // pan step of F1 to F6

  std::int16_t DragMode = 0;  // -1 while a button is held on the picture
  double DragKaishiX = 0, DragKaishiY = 0, DragGenzaiX = 0, DragGenzaiY = 0;
  double PicHanHaba = 0;
  float PicHanTakasa = 0;
  double PicHaba = 0;
  float PicTakasa = 0;
  float PicHanHaba2 = 0;

  std::uint8_t HyoujiBangou = 0;  // the loop index the draws share
  std::int16_t ResizeFlag = 0;    // -1: the next draw sets the viewport

  // The solid renderer's colour of the block being drawn and the last face normal.
  double BlockIro[3] = {0, 0, 0};
  double MenHousen[3] = {0, 0, 0};
};

}  // namespace vn
