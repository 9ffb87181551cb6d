// The list of other fittings of the piping palette: the entry chosen is checked against the
// sizes, standard and ends chosen, and sets the fitting code and its dimensions from fixed
// tables by nominal size. The entries that join two sizes are in two_size_fittings.cpp.
#include "catalog/other_fittings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/numeric.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kCaption = "その他配管継手";
constexpr const char* kOutOfRange = "規格外です。再度パイプ径を選択してください。";
constexpr const char* kNoSquareSize = "規格がありません。再度母菅呼径を選択してください。";

// Screwed and socket fittings, 6A to 100A by size index; 90A (index 11) does not exist.
constexpr int kSmall = 13;
using Small = std::array<float, kSmall>;
using BySmallStandard = std::array<Small, 3>;

// Tees and crosses.
constexpr Small kTeeA80 = {23, 23, 27, 34, 39, 47, 56, 63, 76, 96, 110, 0, 138};
constexpr BySmallStandard kTeeC = {{
    {23, 23, 26.5f, 29, 35, 39, 45, 51, 60, 67, 86, 0, 102.7f},
    {21.1f, 21.1f, 25.5f, 27.9f, 33.1f, 38.2f, 45, 50.8f, 60.1f, 67.3f, 86.2f, 0, 102.7f},
    {17, 19, 23, 27, 32, 38, 46, 48, 57, 69, 78, 0, 97},
}};
constexpr Small kTeeA160 = {23, 27, 34, 39, 47, 56, 63, 76, 84, 102, 120, 0, 152};
constexpr Small kTeeC160 = {21.1f, 25.5f, 27.9f, 33.1f, 38.2f, 45,    50.8f,
                            60.1f, 66.3f, 82.2f, 95.5f, 0,     113.7f};

// Unions. The IHI lengths at 80A and 100A are 0: no such union.
constexpr Small kUnionA80 = {22, 22, 26, 32, 38, 46, 56, 63, 75, 93, 108, 0, 135};
constexpr BySmallStandard kUnionL = {{
    {35, 38, 38, 44, 50, 59.5f, 67.5f, 79, 82, 105, 0, 0, 0},
    {35, 35, 41, 46, 57, 62, 71, 77, 86, 103, 109, 0, 130},
    {26, 30, 34, 37, 45, 51, 57, 63, 71, 82, 92, 0, 113},
}};
constexpr Small kUnionB80 = {35, 35, 41, 46, 54, 63, 80, 89, 104, 124, 145, 0, 180};
constexpr Small kUnionA160 = {22, 26, 32, 38, 46, 56, 63, 75, 85, 100, 120, 0, 150};
constexpr Small kUnionL160 = {35, 41, 46, 57, 62, 71, 77, 86, 91, 105, 111, 0, 132};
constexpr Small kUnionB160 = {35, 41, 46, 54, 63, 80, 89, 104, 113, 131, 158, 0, 194};

// Couplings, half couplings and caps.
constexpr Small kCouplingA = {22, 22, 27, 32, 38, 46, 56, 63, 76, 95, 110, 0, 138};
constexpr Small kCouplingL = {26.4f, 26.4f, 32.4f, 35.5f, 41.5f, 44.7f, 48.7f,
                              50.7f, 63.1f, 71.1f, 77.1f, 0,     89.1f};
constexpr Small kCouplingG = {6.4f,  6.4f,  6.4f,  9.5f,  9.5f, 12.7f, 12.7f,
                              12.7f, 19.1f, 19.1f, 19.1f, 0,    19.1f};
constexpr Small kHalfCouplingL = {26, 26, 31, 35, 40, 45, 48, 51, 63, 69, 74, 0, 90};
constexpr std::array<Small, 2> kCapL = {{
    {16, 16, 19, 21, 25, 28, 30, 32, 36, 46, 48, 0, 57},
    {14, 15, 17, 20, 24, 28, 30, 32, 36, 42, 45, 0, 55},
}};

// Screwed sockets, 6A to 150A; 90A exists here. IHI and その他 stop at 100A.
constexpr int kSocketSizes = 15;
using SocketRow = std::array<float, kSocketSizes>;
constexpr SocketRow kSocketA = {21, 21, 25, 31, 37, 45, 57, 62, 76, 94, 109, 109, 137, 164, 180};
constexpr std::array<SocketRow, 3> kSocketL = {{
    {28, 28, 30, 36, 40, 50, 55, 55, 64, 71, 77, 77, 90, 0, 0},
    {28, 28, 33, 37, 42, 45, 52, 56, 66, 71, 77, 77, 90, 0, 0},
    {22, 25, 30, 35, 40, 45, 50, 55, 60, 70, 75, 75, 85, 95, 105},
}};
constexpr SocketRow kSocketT = {8, 8, 9, 9, 12, 13, 14, 16, 18, 18, 18, 18, 18, 18, 18};
constexpr SocketRow kSocketB = {22, 22, 26, 32, 38, 46, 58, 63, 77, 94, 109, 109, 137, 150, 180};

// Hexagon nipples.
constexpr Small kNippleB = {12, 17, 21, 26, 32, 35, 46, 54, 63, 77, 90, 0, 120};
constexpr BySmallStandard kNippleL = {{
    {26, 36, 38, 47, 52, 59, 66, 68, 78, 74, 86, 0, 103},
    {26, 34, 37, 43, 48, 53, 56, 60, 66, 74, 86, 0, 103},
    {32, 34, 36, 42, 47, 52, 56, 60, 66, 73, 81, 0, 92},
}};
constexpr Small kNippleT = {6, 8, 9, 9, 10, 11, 12, 14, 16, 18, 20, 0, 23};
constexpr Small kNippleW = {2, 2.3f, 2.3f, 2.8f, 2.8f, 3.2f, 3.5f, 3.5f, 3.8f, 4.2f, 4.2f, 0, 4.5f};

// Square flanges by pressure (21, 28, 35 MPa) and the L-shaped flange, 15A to 80A (index 3 to
// 10). The 28 MPa thickness at 80A is 0: no such flange.
constexpr int kSquareSizes = 8;
using SquareRow = std::array<float, kSquareSizes>;
constexpr std::array<SquareRow, 3> kSquareA = {{
    {63, 68, 80, 90, 100, 112, 140, 155},
    {70, 76, 91, 104, 112, 139, 161, 181},
    {68, 82, 95, 100, 105, 132, 160, 190},
}};
constexpr std::array<SquareRow, 3> kSquareT = {{
    {22, 22, 28, 28, 36, 36, 45, 45},
    {22, 25, 35, 40, 50, 60, 65, 0},
    {28, 30, 35, 35, 42, 50, 60, 68},
}};
constexpr std::array<SquareRow, 3> kSquareU = {{
    {11, 12, 14, 16, 18, 20, 22, 25},
    {12, 12, 14, 18, 20, 20, 25, 25},
    {12, 12, 14, 18, 20, 25, 30, 30},
}};
constexpr SquareRow kFlangeLA = {40, 45, 50, 63, 71, 85, 106, 118};
constexpr SquareRow kFlangeLT = {72, 82, 96, 108, 128, 150, 172, 200};

// Stub ends, 15A to 600A (index 3 to 23).
constexpr int kStubSizes = 21;
using StubRow = std::array<float, kStubSizes>;
constexpr StubRow kStubG = {51,  56,  67,  76,  81,  96,  116, 126, 136, 136, 151,
                            182, 212, 262, 324, 368, 413, 475, 530, 640, 690};
constexpr StubRow kStubF = {30, 30, 50, 50, 50, 50, 50, 50, 50, 50, 50,
                            50, 65, 65, 65, 75, 75, 75, 75, 75, 75};
constexpr StubRow kStubT = {2.1f, 2.1f, 2.8f, 2.8f, 2.8f, 2.8f, 3, 3,    3,    3,   3.4f,
                            3.4f, 4,    4,    4.5f, 5,    5,    5, 5.5f, 5.5f, 6.5f};

// Steel-plate caps, 10A to 650A (index 2 to 24); 10A has no dome height.
constexpr std::array<float, 23> kPlateCapE = {
    0,     25.4f,  25.4f, 38.1f,  38.1f,  38.1f,  38.1f,  38.1f,  50.8f, 63.5f,  63.5f, 76.2f,
    88.9f, 101.6f, 127,   152.4f, 165.1f, 177.8f, 203.2f, 228.6f, 254,   266.7f, 266.7f};

float single(double v) { return static_cast<float>(v); }
float less(double a, double b) { return static_cast<float>(a - b); }

bool small_size(int m) { return m >= 0 && m < kSmall && m != 11; }

struct OneSizeChoice {
  FormHaikan& w;
  Form1& f;
  int m;
  int standard;

  float depth_a() const { return KomiFukasaAt(w.KomiFukasa, m); }
  float depth_b() const { return KomiFukasaAt(w.KomiFukasa2, m); }
  std::size_t i() const { return static_cast<std::size_t>(m); }

  // The message of the failed check, or null once the values are written.
  const char* choose(int entry) {
    SteelSectionRecord& z = SteelSection;
    const auto col = static_cast<std::size_t>(StandardColumn(standard));
    switch (entry) {
      case 2: {  // stub end
        if (m < 3 || m > 23) return kOutOfRange;
        const std::size_t j = i() - 3;
        z.ZaiA = f.HaikanBoKei;
        z.ZaiB = kStubG[j];
        z.ZaiT1 = z.ZaiT2 = kStubF[j];
        z.ZaiT = kStubT[j];
        return code(5);
      }
      case 3:
      case 5:  // tee and cross Sch80
        if (!small_size(m)) return kOutOfRange;
        z.ZaiA = kTeeA80[i()];
        z.ZaiT1 = kTeeC[col][i()];
        z.ZaiT2 = less(z.ZaiT1, depth_a());
        return code(entry == 3 ? 6 : 7);
      case 4:
      case 6:  // tee and cross Sch160
        if (!small_size(m)) return kOutOfRange;
        z.ZaiA = kTeeA160[i()];
        z.ZaiT1 = kTeeC160[i()];
        z.ZaiT2 = less(z.ZaiT1, depth_b());
        return code(entry == 4 ? 6 : 7);
      case 7:  // union Sch80
        if (!small_size(m)) return kOutOfRange;
        // A union of no length would be drawn folded back over itself.
        if (kUnionL[col][i()] == 0) return kOutOfRange;
        z.ZaiA = kUnionA80[i()];
        z.ZaiT1 = single(static_cast<double>(kUnionL[col][i()]) / 2);
        z.ZaiT2 = less(z.ZaiT1, depth_a());
        z.ZaiB = kUnionB80[i()];
        return code(8);
      case 8:  // union Sch160
        if (!small_size(m)) return kOutOfRange;
        z.ZaiA = kUnionA160[i()];
        z.ZaiT1 = single(static_cast<double>(kUnionL160[i()]) / 2);
        z.ZaiT2 = less(z.ZaiT1, depth_b());
        z.ZaiB = kUnionB160[i()];
        return code(8);
      case 9:  // coupling
        if (!small_size(m)) return kOutOfRange;
        z.ZaiA = kCouplingA[i()];
        z.ZaiT1 = single(static_cast<double>(kCouplingL[i()]) / 2);
        z.ZaiT2 = single(static_cast<double>(kCouplingG[i()]) / 2);
        return code(9);
      case 10:  // half coupling
        if (!small_size(m)) return kOutOfRange;
        z.ZaiA = kCouplingA[i()];
        z.ZaiT1 = kHalfCouplingL[i()];
        z.ZaiT2 = less(z.ZaiT1, depth_a());
        return code(10);
      case 11: {  // screwed socket
        if (standard == 2) {
          if (m < 0 || m > 14) return "150Aまで規格です。再度パイプ径を選択してください。";
        } else if (m < 0 || m > 12) {
          return "100Aまで規格です。再度パイプ径を選択してください。";
        }
        z.ZaiA = kSocketA[i()];
        z.ZaiT1 = single(static_cast<double>(kSocketL[col][i()]) / 2);
        z.ZaiT = single(static_cast<double>(kSocketT[i()]) / 2);
        z.ZaiT2 = less(z.ZaiT1, depth_a());
        z.ZaiB = kSocketB[i()];
        return code(11);
      }
      case 12:  // hexagon nipple
        if (!small_size(m)) return kOutOfRange;
        z.ZaiB = kNippleB[i()];
        z.ZaiT1 = single(static_cast<double>(kNippleL[col][i()]) / 2);
        z.ZaiT2 = less(z.ZaiT1, depth_a());
        z.ZaiT = single(static_cast<double>(kNippleT[i()]) / 2);
        z.ZaiA = less(f.HaikanBoKei, 2 * static_cast<double>(kNippleW[i()]));
        return code(12);
      case 16:
      case 17:
      case 18: {  // square flanges, 21, 28 and 35 MPa
        if (m < 3 || m > 10) return kNoSquareSize;
        const auto p = static_cast<std::size_t>(entry - 16);
        const std::size_t j = i() - 3;
        // A flange of no thickness has nothing to draw.
        if (kSquareT[p][j] == 0) return kNoSquareSize;
        z.ZaiA = kSquareA[p][j];
        z.ZaiT1 = kSquareT[p][j];
        z.ZaiT2 = less(z.ZaiT1, kSquareU[p][j]);
        return code(static_cast<std::uint8_t>(14 + p));
      }
      case 19:
      case 20: {  // fittings of a given length, or half length
        const double length = WholeNumber(w.TextMenkan->Text()).value_or(0);
        if (length == 0) return "面間距離が0です";
        z.ZaiA = single(1.2 * static_cast<double>(f.HaikanBoKei));
        z.ZaiT1 = single(entry == 19 ? length / 2 : length);
        z.ZaiT2 = less(z.ZaiT1, depth_a());
        return code(entry == 19 ? 35 : 36);
      }
      case 21:  // steel-plate cap
        if (m < 2 || m > 24) return kOutOfRange;
        // A cap of no height (10A) has no dome to draw.
        if (kPlateCapE[i() - 2] == 0) return kOutOfRange;
        z.ZaiA = f.HaikanBoKei;
        z.ZaiT1 = z.ZaiT2 = kPlateCapE[i() - 2];
        return code(37);
      case 22:  // cap
        if (!small_size(m)) return kOutOfRange;
        z.ZaiA = kCouplingA[i()];
        z.ZaiT1 = kCapL[standard == 2 ? 1 : 0][i()];
        z.ZaiT2 = less(z.ZaiT1, depth_a());
        return code(38);
      case 23: {  // L-shaped flange, 21 MPa
        if (m < 3 || m > 10) return kNoSquareSize;
        const std::size_t j = i() - 3;
        z.ZaiA = kFlangeLA[j];
        z.ZaiT1 = kFlangeLT[j];
        z.ZaiT2 = less(static_cast<double>(z.ZaiT1) / 2, kSquareU[0][j]);
        return code(39);
      }
      default: return TwoSizeFittingChoose(w, entry);
    }
  }

  const char* code(std::uint8_t c) {
    f.HaikanBuhinNo = c;
    return nullptr;
  }
};

}  // namespace

void ComboSonota_Click(FormHaikan& w) {
  Form1& f = w.f;
  if (!FittingChoiceReady(w, *w.ComboSonota, "母呼径が選択されていません。", kCaption)) return;
  const int entry = w.ComboSonota->ListIndex();
  ShowCaption(*w.ComboElbo, "エルボ類");
  ShowCaption(*w.ComboKg, "圧力");
  ShowCaption(*w.ComboBalbSyurui, "バルブ種類");
  ShowCaption(*w.ComboF, "フランジ・弁継手");
  HaikanMeiSet(w);
  f.HaikanKakudo = 0;
  // A refused choice changes no dimension: the rules write into a copy that is kept only when
  // every check has passed.
  const SteelSectionRecord before = SteelSection;
  const float hex_before = w.HaikanHosun;
  f.HaikanBuhinNo = 0;
  const char* refused = OneSizeChoice{w, f, w.BoKanNo, w.ComboKikaku->ListIndex()}.choose(entry);
  if (refused == nullptr) return;
  SteelSection = before;
  w.HaikanHosun = hex_before;
  TejunError(w, refused);
  ShowCaption(*w.ComboSonota, kCaption);
}

}  // namespace vn
