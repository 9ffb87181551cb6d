// The development parameters: the kind and the values the development dialog's checks leave for
// the main window, the generators and the 3D window. They last for the whole run; a check writes
// only the members of its own kind.
#pragma once

#include <cstdint>
#include <variant>

namespace vn {

// A value that is empty until first written, then holds a double, a 32-bit integer or a byte.
// Arithmetic and comparisons take the number it holds; empty counts as 0.
class TenkaiValue {
 public:
  TenkaiValue() = default;
  TenkaiValue(double v) : v_(v) {}  // NOLINT: written like the number it holds
  static TenkaiValue Long(std::int32_t v) { return TenkaiValue(Held(v)); }
  static TenkaiValue Byte(std::uint8_t v) { return TenkaiValue(Held(v)); }
  TenkaiValue& operator=(double v) {
    v_ = v;
    return *this;
  }
  bool IsEmpty() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsDouble() const { return std::holds_alternative<double>(v_); }
  bool IsLong() const { return std::holds_alternative<std::int32_t>(v_); }
  bool IsByte() const { return std::holds_alternative<std::uint8_t>(v_); }
  double Number() const {
    if (const auto* d = std::get_if<double>(&v_)) return *d;
    if (const auto* i = std::get_if<std::int32_t>(&v_)) return *i;
    if (const auto* b = std::get_if<std::uint8_t>(&v_)) return *b;
    return 0;
  }
  operator double() const { return Number(); }  // NOLINT: used as the number it holds

 private:
  using Held = std::variant<std::monostate, double, std::int32_t, std::uint8_t>;
  explicit TenkaiValue(Held v) : v_(v) {}
  Held v_;
};

struct TenkaiParams {
  std::uint8_t TenkaiSyurui = 0;  // development kind; 0 none; 21, 22, 30 the main window's 3D views
  TenkaiValue TenkaiSD;           // first dimension (box SD)
  TenkaiValue TenkaiD;            // second dimension (D)
  TenkaiValue TenkaiH;            // height or third dimension (H); also the one-sheet view's size
  TenkaiValue TenkaiU1;           // first angle or length
  TenkaiValue TenkaiU2;           // second angle or length
  double TenkaiS1 = 0;            // first twist or cut angle
  TenkaiValue TenkaiS2;           // second twist or cut angle
  TenkaiValue TenkaiBunkatu;      // division count, always even
  TenkaiValue TenkaiKei;          // development diameter, used with basis 55
  double TenkaiPipeR = 0;         // pipe or corner radius
  double TenkaiItaatu = 0;        // plate thickness
  std::uint8_t TenkaiKijun = 0;   // 44 neutral-plane diameter, 55 the development diameter
  std::uint8_t SoukanAnaKijun = 0;     // contact of the branch on the main pipe (hole), 1..4
  std::uint8_t TenkaiTakasaKijun = 0;  // height basis of the equal pipe and the elbow, 1..3
  std::uint8_t SoukanKijun = 0;        // contact of main pipe and branch, 1..4
  std::uint8_t DanmenSyurui = 0;       // section of the oblique cut: 4 through hole, 5 cover
  std::uint8_t KakuKakuKijun = 0;      // corner option of the rectangular kinds, 1 or 2
  std::int16_t TenkaiOK = 0;           // -1 when the last check run in the dialog passed
  TenkaiValue Rittai3DHaba;            // half-width of the 3D window's view volume
};

}  // namespace vn
