// The development parameters: the kind and the values the development dialog's checks leave for
// the main window, the generators and the 3D window. They last for the whole run; a check writes
// only the members of its own kind.
#pragma once

#include <cstdint>
#include <variant>

namespace vn {

// The height basis of the equal pipe and the elbow (TenkaiTakasaKijun).
namespace TenkaiTakasaKijun {
enum : std::uint8_t { InnerAndOuter = 1, Inner = 2, Outer = 3 };
static_assert(InnerAndOuter == 1 && Inner == 2 && Outer == 3);
}  // namespace TenkaiTakasaKijun

// The section of the oblique cut (DanmenSyurui).
namespace DanmenSyurui {
enum : std::uint8_t { Hole = 4, Cover = 5 };
static_assert(Hole == 4 && Cover == 5);
}  // namespace DanmenSyurui

// The development kinds: the dialog's kinds (the rows of the kind table, by the number each
// keeps in TenkaiSyurui) and the views of the main window's figures that the 3D window shows.
namespace TenkaiSyurui {
enum : std::uint8_t {
  None = 0,
  IrregularCylinder = 1,  // cylinder on an odd-shaped base
  BranchPipe = 2,         // branch of two crossing cylinders
  BranchHole = 3,         // the hole the branch cuts in the main pipe
  Spiral = 4,
  EqualPipe = 5,       // pipes of one diameter cut above and below
  ObliqueSection = 6,  // section of a cylinder cut on the slant
  ConeCut = 8,         // cone cut at its base
  SquareToSquare = 10,
  SquareToRound = 11,
  ConeBranch = 12,  // cone crossing a cylinder
  Manhole1 = 13,
  Manhole2 = 14,
  Hood = 15,  // the manhole's hood
  Bucket = 16,
  Rib = 17,  // rib on a slanted post
  Box = 18,
  Screw = 19,
  Gear = 20,
  OneSheet = 21,    // the one-sheet development of a contour, in the 3D window
  UserSolids = 22,  // the user's solids, in the 3D window
  EccentricCone = 25,
  LobsterBack = 26,
  DishedHeadFilm = 27,  // film laid on a dished head
  Composition = 30,     // the composed plates, in the 3D window
};
static_assert(IrregularCylinder == 1 && BranchPipe == 2 && BranchHole == 3 && Spiral == 4 &&
              EqualPipe == 5 && ObliqueSection == 6 && ConeCut == 8 && SquareToSquare == 10 &&
              SquareToRound == 11 && ConeBranch == 12 && Manhole1 == 13 && Manhole2 == 14 &&
              Hood == 15 && Bucket == 16 && Rib == 17 && Box == 18 && Screw == 19 && Gear == 20 &&
              OneSheet == 21 && UserSolids == 22 && EccentricCone == 25 && LobsterBack == 26 &&
              DishedHeadFilm == 27 && Composition == 30);
}  // namespace TenkaiSyurui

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

// The diameter a development is laid out on (TenkaiKijun).
namespace TenkaiKijun {
enum : std::uint8_t { None = 0, NeutralPlane = 44, DevelopmentDiameter = 55 };
static_assert(None == 0 && NeutralPlane == 44 && DevelopmentDiameter == 55);
}  // namespace TenkaiKijun

// Which surfaces of the main pipe and the branch meet (SoukanKijun).
namespace SoukanKijun {
enum : std::uint8_t {
  None = 0,
  MainOuterBranchOuter = 1,
  MainOuterBranchShortest = 2,
  MainInnerBranchOuter = 3,
  MainInnerBranchShortest = 4,
};
static_assert(MainOuterBranchOuter == 1 && MainOuterBranchShortest == 2 &&
              MainInnerBranchOuter == 3 && MainInnerBranchShortest == 4);
}  // namespace SoukanKijun

// Which surfaces of the branch and the main pipe outline the hole in the main pipe
// (SoukanAnaKijun).
namespace SoukanAnaKijun {
enum : std::uint8_t {
  None = 0,
  BranchOuterMainOuter = 1,
  BranchOuterMainInner = 2,
  BranchInnerMainOuter = 3,
  BranchInnerMainInner = 4,
};
static_assert(BranchOuterMainOuter == 1 && BranchOuterMainInner == 2 && BranchInnerMainOuter == 3 &&
              BranchInnerMainInner == 4);
}  // namespace SoukanAnaKijun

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
