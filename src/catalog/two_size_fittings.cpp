// The entries of the list of other fittings that join a main and a smaller branch size. Each
// keeps, per main size, a count of the branch sizes it offers; its values follow each other main
// size by main size, the branch sizes of a group running down from the size just below the main
// (from the main size itself for the tee).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "catalog/other_fittings.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"

namespace vn {

namespace {

using List = std::vector<float>;
using Counts = std::vector<int>;

constexpr const char* kOutOfRange = "規格外です。再度パイプ径を選択してください。";
constexpr const char* kNoBranch = "枝管呼径が選択されていません。";
constexpr const char* kMainOutOfRange = "規格外です。再度母菅呼径を選択してください。";
constexpr const char* kWrongBranch = "枝管径が間違っています。";
constexpr const char* kBranchOutOfRange = "規格外です。再度枝管呼径を選択してください。";

// A list of n copies of v.
List repeat(std::size_t n, float v) { return List(n, v); }
List join(std::initializer_list<List> parts) {
  List out;
  for (const List& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Reducer: the steps from main to branch each main size allows, and its length H, from 20A up
// (the lengths of ASME B16.9, which JIS B 2312 follows: 24 in, 609.6, from 650A to 1100A).
const Counts kReducerCount = {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4, 5, 5, 5, 5, 4, 4, 4,
                              4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
const List kReducerH =
    join({{0,      0,      0,   0,      38.1f,  50.8f,  50.8f,  63.5f,  76.2f,  88.9f, 88.9f,
           101.6f, 101.6f, 127, 139.7f, 152.4f, 177.8f, 203.2f, 330.2f, 355.6f, 381},
          repeat(3, 508),
          repeat(10, 609.6f),
          repeat(2, 711.2f)});

// Tee, 15A to 1000A; each group begins with the equal tee: the run's centre-to-end C, then the
// outlet's M for each smaller branch, as in ASME B16.9 (which JIS B 2312 follows). No outlet is
// longer than its run, and none grows as the branch gets smaller.
const Counts kTeeCount = {0, 0, 0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 6, 6, 6, 5,
                          5, 5, 5, 6, 6, 7, 4, 5, 3, 4, 4, 4, 4, 4, 4, 4};
const List kTee = {
    25.4f,                                                   // 15A
    28.6f,  28.6f,                                           // 20A
    38.1f,  38.1f,  38.1f,                                   // 25A
    47.6f,  47.6f,  47.6f,  47.6f,                           // 32A
    57.2f,  57.2f,  57.2f,  57.2f,  57.2f,                   // 40A
    63.5f,  60.3f,  57.2f,  50.8f,  44.5f,                   // 50A
    76.2f,  69.9f,  66.7f,  63.5f,  57.2f,                   // 65A
    85.7f,  82.6f,  76.2f,  73,     69.9f,                   // 80A
    95.3f,  92.1f,  88.9f,  82.6f,  79.4f,                   // 90A
    104.8f, 101.6f, 98.4f,  95.3f,  88.9f,  85.7f,           // 100A
    123.8f, 117.5f, 114.3f, 111.1f, 108,    104.8f,          // 125A
    142.9f, 136.5f, 130.2f, 127,    123.8f, 120.7f,          // 150A
    177.8f, 168.3f, 161.9f, 155.6f, 152.4f,                  // 200A
    215.9f, 203.2f, 193.7f, 190.5f, 184.2f,                  // 250A
    254,    241.3f, 228.6f, 219.1f, 215.9f,                  // 300A
    279.4f, 269.9f, 257.2f, 247.7f, 238.1f,                  // 350A
    304.8f, 304.8f, 295.3f, 282.6f, 273.1f, 263.5f,          // 400A
    342.9f, 330.2f, 330.2f, 320.7f, 308,    298.5f,          // 450A
    381,    368.3f, 355.6f, 355.6f, 346.1f, 333.4f, 323.9f,  // 500A
    419.1f, 406.4f, 393.7f, 381,                             // 550A
    431.8f, 431.8f, 431.8f, 419.1f, 406.4f,                  // 600A
    495.3f, 482.6f, 476.3f,                                  // 650A
    520.7f, 520.7f, 508,    495.3f,                          // 700A
    558.8f, 546.1f, 546.1f, 533.4f,                          // 750A
    596.9f, 584.2f, 571.5f, 571.5f,                          // 800A
    635,    622.3f, 609.6f, 596.9f,                          // 850A
    673.1f, 660.4f, 647.7f, 635,                             // 900A
    711.2f, 711.2f, 698.5f, 698.5f,                          // 950A
    749.3f, 749.3f, 736.6f, 723.9f,                          // 1000A
};

// Reducing nipple, 10A to 80A, by standard (IHI, その他, FCMB).
const std::vector<Counts> kNippleCount = {
    {0, 1, 1, 2, 3, 3, 3, 3, 3, 3, 3},
    {0, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3},
    {0, 0, 1, 2, 3, 3, 3, 3, 4, 1, 1},
};
const List kNippleKShared = {8,  8,  9,  9,  10, 10, 10, 11, 11, 11, 12, 12, 12,
                             14, 14, 14, 16, 16, 16, 18, 18, 18, 20, 20, 20};
const std::vector<List> kNippleK = {
    kNippleKShared,
    kNippleKShared,
    {10, 10, 10, 10, 11, 11, 11, 12, 12, 12, 12, 12, 12, 14, 14, 14, 16, 16, 16, 16, 17},
};
// The その他 entry of 50A × 25A is stored as 6680 in the table this one was taken from: a typing
// error for 68, the length of its neighbours.
const std::vector<List> kNippleL = {
    {32, 37, 43, 42, 50, 46, 45, 56, 54, 50, 63, 60, 58,
     68, 65, 62, 74, 74, 71, 85, 81, 81, 95, 90, 86},
    {35, 40, 39, 46, 43, 42, 52, 50, 47, 58, 55, 53,
     62, 60, 57, 68, 68, 68, 80, 80, 80, 80, 80, 80},
    {35, 39, 38, 45, 42, 41, 50, 48, 45, 54, 52, 50, 59, 57, 55, 64, 63, 61, 59, 70, 77},
};
// Across the corners of the hexagon and the wall left at the thread; the last pair is 0: no
// such nipple.
const List kNippleH = {21, 26, 26, 32, 32, 32, 38, 38, 38, 46,  46,  46, 54,
                       54, 54, 63, 63, 63, 63, 80, 95, 95, 120, 120, 0};
const List kNippleW = {2.3f, 2.3f, 2.8f, 2.8f, 2.8f, 2.8f, 2.8f, 3.2f, 3.2f, 3.2f, 3.5f, 3.5f, 3.5f,
                       3.5f, 3.5f, 3.5f, 3.8f, 3.8f, 3.8f, 3.8f, 4.2f, 4.2f, 4.5f, 4.5f, 0};

// Bushing, 10A to 50A: FCMB's counts, and those of every other standard.
const Counts kBushingCountFcmb = {0, 1, 2, 3, 4, 4, 5, 6, 6};
const Counts kBushingCount = {0, 0, 1, 2, 3, 4, 3, 4, 4};
const std::vector<List> kBushingK = {
    {7, 8, 8, 9, 9, 9, 11, 11, 9, 11, 12, 12, 12, 14, 14, 14, 14, 16, 16, 16, 16},
    {8, 9, 9, 10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 14, 14, 14, 14, 16, 16, 16, 16},
    {5, 5, 5, 5, 5, 5, 6, 6, 6,  6,  7,  7,  7,  7,  8, 8,
     8, 8, 8, 9, 9, 9, 9, 9, 11, 11, 11, 11, 11, 11, 12},
};
const std::vector<List> kBushingM = {
    {16, 20, 20, 22, 22, 22, 24, 24, 26, 26, 24, 24, 24, 24, 24, 24, 24, 28, 28, 28, 28},
    {14, 17, 17, 19, 19, 19, 22, 22, 22, 22, 24, 24, 24, 24, 24, 24, 24, 28, 28, 28, 28},
    {12, 13, 13, 16, 16, 16, 18, 18, 18, 18, 20, 20, 20, 20, 22, 22,
     22, 22, 22, 23, 23, 23, 23, 23, 23, 25, 25, 25, 25, 25, 25},
};
// The flats of the bushing's hexagon; FCMB's larger pairs have none (the final 0).
const List kBushingB = {19, 24, 24, 30, 30, 30, 36, 36, 36, 36, 46,
                        46, 46, 50, 50, 50, 50, 65, 65, 65, 65, 0};

// Insert, 15A to 100A without 90A.
const Counts kInsertCount = {0, 0, 0, 3, 4, 4, 3, 4, 5, 4, 5, 0, 6};
const List kInsertP = {11, 11, 11, 11, 11, 11, 11, 14, 11, 11, 11, 14, 14, 11, 14, 14, 14, 11, 14,
                       14, 14, 14, 11, 17, 14, 14, 14, 17, 17, 14, 14, 14, 0,  17, 17, 17, 14, 14};
const List kInsertQ = {20.6f, 15.8f, 15.8f, 22.2f, 15.8f, 17.5f, 17.5f, 23.8f, 15.8f, 17.5f,
                       19,    25.4f, 17.5f, 19,    28.5f, 17.5f, 19,    20.6f, 31.7f, 20.6f,
                       22.2f, 23.8f, 25.4f, 46,    34.9f, 36.5f, 38.1f, 38.1f, 25.4f, 28.5f,
                       30.1f, 31.7f, 0,     33.2f, 38.1f, 38.1f, 41.2f, 42.8f};
const List kInsertR = {0, 0, 0, 27, 32, 38, 46, 56, 63, 76, 95, 95, 95};

// Inserts for welding (WRM), Sch80 and Sch160.
const List kWrmR = {0, 0, 22, 26, 32, 38, 46, 55, 63, 63, 95};
const Counts kWrm80Count = {0, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3};
const List kWrm80P = {10, 10, 10, 10, 10, 10, 13, 10, 10, 13, 13, 10,
                      13, 13, 13, 13, 13, 13, 16, 13, 13, 16, 16, 13};
const List kWrm80Q = {21, 24, 15, 26, 19, 19, 29, 22, 28, 28, 24, 32,
                      33, 26, 32, 33, 29, 35, 39, 42, 47, 44, 43, 51};
const Counts kWrm160Count = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
const List kWrm160P = {13, 13, 13, 13, 13, 13, 13, 13, 13, 16, 13, 13, 16, 16, 13};
const List kWrm160Q = {26, 29, 22, 32, 27, 29, 36, 38, 35, 38, 37, 39, 54, 46, 46};

// Reducers for welding (WRC), Sch80 and Sch160.
const Counts kWrc80Count = kWrm80Count;
const List kWrc80P = join({{10, 10, 10}, repeat(12, 13), repeat(9, 16)});
const List kWrc80Q = {6.4f,  9.5f,  9.5f,  12.5f, 12.5f, 12.5f, 12.7f, 15.7f,
                      15.7f, 12.7f, 12.7f, 15.7f, 12.7f, 12.7f, 12.7f, 22.1f,
                      22.1f, 22.1f, 19.1f, 22.1f, 22.1f, 19.1f, 19.1f, 22.1f};
const List kWrc80R =
    join({{26.4f, 29.5f, 29.5f, 35.5f, 35.5f, 35.5f}, repeat(9, 38.7f), repeat(9, 51.1f)});
const List kWrc80Z = {0, 0, 26, 32, 38, 46, 55, 63, 75, 95, 110};
const Counts kWrc160Count = {0, 0, 0, 0, 1, 1, 3, 3, 3, 3};
const List kWrc160P = join({repeat(5, 13), repeat(9, 16)});
const List kWrc160Q = {9.5f,  12.7f, 12.7f, 12.7f, 12.7f, 15.7f, 15.7f,
                       15.7f, 19.1f, 22.1f, 22.1f, 19.1f, 19.1f, 22.1f};
const List kWrc160R = {35.5f, 38.7f, 38.7f, 38.7f, 38.7f, 38.7f, 44.7f,
                       44.7f, 44.7f, 51.1f, 51.1f, 51.1f, 51.1f, 51.1f};
const List kWrc160Z = {0, 0, 0, 0, 42, 52, 60, 60, 60, 68};

// Reducing socket, 8A to 125A without 90A (90A's seven entries keep the later groups in place).
const Counts kSocketCount = {0, 1, 2, 3, 3, 4, 3, 4, 7, 6, 7, 7, 5, 6};
const List kSocketL =
    join({{25, 28, 28, 34, 34, 34, 38, 38, 38, 42, 42, 42, 42, 48, 48, 48, 52, 52, 52, 52},
          repeat(7, 58),
          repeat(6, 65),
          repeat(7, 72),
          repeat(7, 85),
          repeat(5, 95),
          repeat(5, 105),
          {0}});

float single(double v) { return static_cast<float>(v); }

// The limits and messages of one entry's four checks.
struct Checks {
  int from, to;
  bool no_90a;
  const char* range;
  const char* no_branch;
  const char* not_smaller;
  const char* outside_group;
};
constexpr Checks kPlain = {0, 0, false, kOutOfRange, kNoBranch, kOutOfRange, kOutOfRange};
constexpr Checks kInsertLike = {
    0, 0, false, kMainOutOfRange, kNoBranch, kWrongBranch, kBranchOutOfRange};

Checks limits(Checks c, int from, int to, bool no_90a = false) {
  c.from = from;
  c.to = to;
  c.no_90a = no_90a;
  return c;
}

struct TwoSizeChoice {
  FormHaikan& w;
  Form1& f;
  int m;
  int b;
  int standard;
  const char* refused = nullptr;

  // Checks 1 to 3; false (with the message kept) when one fails.
  bool sizes(const Checks& c, bool equal_allowed = false) {
    if (m < c.from || m > c.to || (c.no_90a && m == 11)) return fail(c.range);
    if (f.HaikanEdaKei == 0) return fail(c.no_branch);
    const bool smaller =
        equal_allowed ? f.HaikanBoKei >= f.HaikanEdaKei : f.HaikanBoKei > f.HaikanEdaKei;
    if (!smaller) return fail(c.not_smaller);
    return true;
  }
  // Check 4 and the two-size index k: the branch must lie in the main size's group.
  bool group(const Checks& c, const Counts& counts, int& k, bool tee = false) {
    const int steps = m - b;
    const int count = m < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(m)] : 0;
    if (steps < 0 || (tee ? steps >= count : steps > count) || (!tee && steps < 1))
      return fail(c.outside_group);
    int start = 0;
    for (int i = 0; i < m; ++i) start += counts[static_cast<std::size_t>(i)];
    k = start + steps - (tee ? 0 : 1);
    return true;
  }
  bool fail(const char* message) {
    refused = message;
    return false;
  }
  // Entry k of a list; false (refused as outside the standard) past its end, and where a value
  // is needed, at a 0 the list holds for a pair it has no fitting of.
  bool at(const List& list, int k, float& out, bool nonzero = false) {
    if (k < 0 || k >= static_cast<int>(list.size())) return fail(kOutOfRange);
    out = list[static_cast<std::size_t>(k)];
    if (nonzero && out == 0) return fail(kOutOfRange);
    return true;
  }
  float depth(int i) const { return KomiFukasaAt(w.KomiFukasa, i); }

  const char* code(std::uint8_t c) {
    f.HaikanBuhinNo = c;
    return nullptr;
  }

  const char* reducer() {
    const Checks c = limits(kPlain, 4, 35);
    int k = 0;
    float h = 0;
    if (!sizes(c) || !group(c, kReducerCount, k) || !at(kReducerH, m, h)) return refused;
    SteelSectionRecord& z = SteelSection;
    z.ZaiA = f.HaikanEdaKei;
    z.ZaiB = f.HaikanBoKei;
    z.ZaiT1 = z.ZaiT2 = single(static_cast<double>(h) / 2);
    return code(3);
  }

  const char* tee() {
    Checks c = limits(kPlain, 3, 31);
    c.no_branch = "パイプ径を選んでからエルボを選べ";
    int k = 0;
    float equal = 0, branch = 0;
    if (!sizes(c, true) || !group(c, kTeeCount, k, true)) return refused;
    if (!at(kTee, k - (m - b), equal) || !at(kTee, k, branch)) return refused;
    SteelSectionRecord& z = SteelSection;
    z.ZaiA = f.HaikanBoKei;
    z.ZaiB = f.HaikanEdaKei;
    z.ZaiT1 = equal;
    z.ZaiT2 = branch;
    return code(4);
  }

  const char* reducing_nipple() {
    const Checks c = limits(kPlain, 2, 10);
    if (!sizes(c)) return refused;
    // No count list belongs to the palette with no standard chosen.
    if (standard < 0 || standard > 2) return kOutOfRange;
    const auto s = static_cast<std::size_t>(standard);
    int k = 0;
    float hex = 0, length = 0, corners = 0, wall = 0;
    if (!group(c, kNippleCount[s], k) || !at(kNippleK[s], k, hex) ||
        !at(kNippleL[s], k, length, true) || !at(kNippleH, k, corners, true) ||
        !at(kNippleW, k, wall, true))
      return refused;
    SteelSectionRecord& z = SteelSection;
    w.HaikanHosun = hex;
    z.ZaiT = single((static_cast<double>(length) - depth(m) + depth(b)) / 2);
    z.ZaiT1 = single(static_cast<double>(length) - z.ZaiT);
    z.ZaiT2 = single(static_cast<double>(z.ZaiT) - depth(b));
    z.ZaiR = single(2 * static_cast<double>(corners) / 1.732);
    z.ZaiB = single(static_cast<double>(f.HaikanBoKei) - 2 * static_cast<double>(wall));
    z.ZaiA = single(static_cast<double>(f.HaikanEdaKei) - 2 * static_cast<double>(wall));
    return code(33);
  }

  const char* bushing() {
    const Checks c = limits(kPlain, 2, 8);
    const auto col = static_cast<std::size_t>(StandardColumn(standard));
    int k = 0;
    float hex = 0, m_len = 0, flats = 0;
    if (!sizes(c) || !group(c, standard == 2 ? kBushingCountFcmb : kBushingCount, k) ||
        !at(kBushingK[col], k, hex) || !at(kBushingM[col], k, m_len) ||
        !at(kBushingB, k, flats, true))
      return refused;
    SteelSectionRecord& z = SteelSection;
    w.HaikanHosun = hex;
    z.ZaiT1 = single((static_cast<double>(m_len) + hex) / 2);
    z.ZaiT2 = single(static_cast<double>(z.ZaiT1) - depth(b));
    z.ZaiB = flats;
    z.ZaiA = f.HaikanBoKei;
    return code(34);
  }

  const char* insert(const Checks& c, const Counts& counts, const List& p_list, const List& q_list,
                     const List& r_list, std::uint8_t fitting) {
    int k = 0;
    float p = 0, q = 0, r = 0;
    if (!sizes(c) || !group(c, counts, k) || !at(p_list, k, p) || !at(q_list, k, q) ||
        !at(r_list, m, r))
      return refused;
    // The one pair with neither length has no insert to draw.
    if (p == 0 && q == 0) return kOutOfRange;
    SteelSectionRecord& z = SteelSection;
    z.ZaiT1 = single((static_cast<double>(p) + q) / 2);
    z.ZaiT2 = single(static_cast<double>(z.ZaiT1) - p);
    z.ZaiA = f.HaikanBoKei;
    z.ZaiB = r;
    return code(fitting);
  }

  const char* welding_reducer(const Checks& c, const Counts& counts, const List& p_list,
                              const List& q_list, const List& r_list, const List& z_list,
                              std::uint8_t fitting) {
    int k = 0;
    float p = 0, q = 0, r = 0, zm = 0;
    if (!sizes(c) || !group(c, counts, k) || !at(p_list, k, p) || !at(q_list, k, q) ||
        !at(r_list, k, r) || !at(z_list, m, zm))
      return refused;
    SteelSectionRecord& z = SteelSection;
    z.ZaiT2 = single(static_cast<double>(q) / 2);
    z.ZaiT1 = single(static_cast<double>(p) + z.ZaiT2);
    z.ZaiT = single(static_cast<double>(r) - z.ZaiT1);
    z.ZaiA = f.HaikanBoKei;
    z.ZaiB = zm;
    return code(fitting);
  }

  const char* reducing_socket() {
    const Checks c = limits(kPlain, 1, 13, true);
    int k = 0;
    float length = 0;
    if (!sizes(c) || !group(c, kSocketCount, k) || !at(kSocketL, k, length, true)) return refused;
    SteelSectionRecord& z = SteelSection;
    z.ZaiT = single((static_cast<double>(length) - depth(m) + depth(b)) / 2);
    z.ZaiT1 = single(static_cast<double>(length) - z.ZaiT);
    z.ZaiT2 = single(static_cast<double>(z.ZaiT) - depth(b));
    return code(46);
  }
};

}  // namespace

const char* TwoSizeFittingChoose(FormHaikan& w, int entry) {
  TwoSizeChoice c{w, w.f, w.BoKanNo, w.EdaKanNo, w.ComboKikaku->ListIndex()};
  switch (entry) {
    case 0: return c.reducer();
    case 1: return c.tee();
    case 13: return c.reducing_nipple();
    case 14: return c.bushing();
    case 15:
      return c.insert(limits(kInsertLike, 3, 12, true), kInsertCount, kInsertP, kInsertQ, kInsertR,
                      13);
    case 24: return c.insert(limits(kInsertLike, 2, 10), kWrm80Count, kWrm80P, kWrm80Q, kWrmR, 40);
    case 25:
      return c.insert(limits(kInsertLike, 4, 9), kWrm160Count, kWrm160P, kWrm160Q, kWrmR, 41);
    case 26:
      return c.welding_reducer(limits(kInsertLike, 2, 10), kWrc80Count, kWrc80P, kWrc80Q, kWrc80R,
                               kWrc80Z, 42);
    case 27:
      return c.welding_reducer(limits(kInsertLike, 4, 9), kWrc160Count, kWrc160P, kWrc160Q,
                               kWrc160R, kWrc160Z, 43);
    case 28: return c.reducing_socket();
    default: return nullptr;
  }
}

}  // namespace vn
