// The elbow list of the piping palette: the entry chosen sets the fitting code, the bend angle
// and the elbow's dimensions from the radius and socket tables by nominal size.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kSizeCount = 36;
using SizeTable = std::array<float, kSizeCount>;

// Bend radii of the elbows made from steel pipe, by main size index; -1 where the elbow does
// not exist at that size (the zeros are the table's own values).
constexpr SizeTable kLongRadius = {
    0,       0,       0,       38.1f,   38.1f,   38.1f,   47.6f,   57.2f,   76.2f,
    95.3f,   114.3f,  133.4f,  152.4f,  190.5f,  228.6f,  304.8f,  381.0f,  457.2f,
    533.4f,  609.6f,  685.8f,  762.0f,  838.2f,  914.4f,  990.6f,  1066.8f, 1143.0f,
    1219.2f, 1295.4f, 1371.6f, 1447.8f, 1524.0f, 1600.2f, 1676.4f, 1752.6f, 1828.8f};
constexpr SizeTable kShortRadius = {
    0,      0,      0,      0,      0,      25.4f,  31.8f,  38.1f,  50.8f,   63.5f, 76.2f,   88.9f,
    101.6f, 127.0f, 152.4f, 203.2f, 254,    304.8f, 355.6f, 406.4f, 457.2f,  508,   558.8f,  609.6f,
    660.4f, 711.2f, 762,    812.8f, 863.6f, 914.4f, 965.2f, 1016,   1117.6f, 0,     1219.2f, -1};
constexpr SizeTable kLongNeck = {
    0,      0,      0,      0,      0,   54.1f,  63.6f, 73.2f, 92.9f, 113.3f, 132.3f, 151.4f,
    170.4f, 210.5f, 250.6f, 329.8f, 411, 487.2f, 0,     -1,    -1,    -1,     -1,     -1,
    -1,     -1,     -1,     -1,     -1,  -1,     -1,    -1,    -1,    -1,     -1,     -1};
constexpr SizeTable kShortNeck = {0,     0,     0,      0,      0,   0,      0,      54.1f, 66.8f,
                                  81.5f, 94.2f, 106.9f, 119.6f, 147, 174.4f, 228.2f, 284,   334.8f,
                                  0,     -1,    -1,     -1,     -1,  -1,     -1,     -1,    -1,
                                  -1,    -1,    -1,     -1,     -1,  -1,     -1,     -1,    -1};

// The socket and screwed elbows, 6A to 100A (index 11, 90A, does not exist).
constexpr int kSocketSizes = 13;
using SocketTable = std::array<float, kSocketSizes>;
constexpr SocketTable kBody80 = {23, 23, 27, 34, 39, 47, 56, 63, 76, 96, 110, 0, 138};
constexpr std::array<SocketTable, 3> kR80 = {{
    {21, 23, 26.5f, 29, 35, 38, 45, 51, 60, 67, 86, 0, 103},
    {21.1f, 21.1f, 25.5f, 27.9f, 33.1f, 38.2f, 45, 50.8f, 60.1f, 67.3f, 86.2f, 0, 102.7f},
    {17, 19, 23, 27, 32, 38, 46, 48, 57, 69, 78, 0, 97},
}};
constexpr SocketTable kBody160 = {23, 27, 34, 39, 47, 56, 63, 76, 84, 102, 120, 0, 0};
constexpr SocketTable kR160 = {21.1f, 25.5f, 27.9f, 33.1f, 38.2f, 45,    50.8f,
                               60.1f, 66.3f, 86.2f, 94.5f, 0,     114.7f};
constexpr std::array<SocketTable, 3> kA45 = {{
    {20, 20, 21, 24, 27.5f, 30, 36, 40, 47, 55, 61, 0, 79.3f},
    {17.9f, 17.9f, 18.9f, 22.1f, 25.7f, 28.3f, 33.5f, 35.6f, 42.4f, 52.6f, 63.8f, 0, 76.3f},
    {16, 17, 19, 21, 25, 29, 34, 37, 42, 49, 54, 0, 65},
}};
constexpr SocketTable kA45_160 = {17.9f, 18.9f, 22.1f, 25.7f, 28.3f, 33.5f, 35.6f,
                                  42.4f, 53.6f, 59.8f, 65.9f, 0,     79.3f};
// Female-male elbow, 6A to 150A.
constexpr std::array<float, 15> kFemaleMaleT1 = {17, 19, 23, 27, 32, 38,  46, 48,
                                                 57, 69, 78, 0,  97, 113, 132};
constexpr std::array<float, 15> kFemaleMaleT = {26, 30, 35,  40, 47,  54,  62, 68,
                                                79, 92, 104, 0,  126, 148, 170};

// The reducing elbow: how many smaller branch sizes each main size has, and one value per
// (main, branch) pair, each main size's branches from the next smaller size down.
const std::vector<int> kReducingCountFcmb = {0, 0, 1, 2, 2, 2, 3, 4, 5, 5, 7, 3, 2};
const std::vector<int> kReducingCount = {0, 0, 1, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3};
const std::vector<float> kReducingT1Fcmb = {20, 26, 24, 29, 28, 34, 32, 40, 38, 34,  45, 41, 38,
                                            35, 52, 48, 44, 41, 38, 60, 55, 52, 48,  44, 72, 62,
                                            58, 55, 51, 47, 44, 83, 78, 69, 63, 100, 87, 0};
const std::vector<float> kReducingT1 = {8,  8,  9,  9,  10, 10, 10, 11, 11, 11, 12, 12, 12,
                                        14, 14, 14, 16, 16, 16, 18, 18, 18, 20, 20, 20, 0};
const std::vector<float> kReducingTIhi = {14, 15, 19, 19, 21, 21, 21, 24, 24, 24, 27, 27, 27,
                                          27, 27, 27, 31, 31, 31, 36, 36, 36, 39, 39, 39, 0};
const std::vector<float> kReducingTOther = {14, 14, 17, 17, 19, 19, 19, 22, 22, 22, 24, 24, 24,
                                            24, 24, 24, 28, 28, 28, 36, 36, 36, 39, 39, 39, 0};
const std::vector<float> kReducingTFcmb = {22, 25, 24, 30, 28, 35, 33, 42, 40, 38,  48,  45, 43,
                                           42, 55, 54, 51, 49, 48, 65, 62, 62, 6,   59,  75, 72,
                                           72, 70, 68, 66, 64, 91, 90, 87, 86, 111, 107, 0};

constexpr const char* kOutOfRange = "規格外です。再度パイプ径を選択してください。";

// A length less a depth, worked in double and kept in single precision.
float less(double length, double depth) { return static_cast<float>(length - depth); }

// The column of a table by standard: IHI, その他, or the third for FCMB and none.
int column(int standard) { return standard == 0 || standard == 1 ? standard : 2; }

bool socket_size(int m) { return m >= 0 && m <= 12 && m != 11; }

struct ElbowChoice {
  FormHaikan& w;
  Form1& f;
  int m;
  int standard;

  void refuse() {
    TejunError(w, kOutOfRange);
    ShowCaption(*w.ComboElbo, "エルボ等");
  }
  void refuse_two_size(const char* message = kOutOfRange) {
    TejunError(w, message);
    ShowCaption(*w.ComboSonota, "その他配管継手");
  }

  // A butt-welding elbow of the given radius table; false when the size has none.
  bool welded(const SizeTable& radius, int from, int to, float angle) {
    if (m < from || m > to || radius[static_cast<std::size_t>(m)] < 0) return false;
    SteelSectionRecord& z = SteelSection;
    z.ZaiA = f.HaikanBoKei;
    z.ZaiR = radius[static_cast<std::size_t>(m)];
    if (angle == 45) {
      z.ZaiT1 = static_cast<float>(static_cast<double>(z.ZaiR) * 0.4142);
      z.ZaiT2 = z.ZaiT1;
    } else if (angle == 90) {
      z.ZaiT1 = z.ZaiR;
      z.ZaiT2 = z.ZaiR;
    } else {
      z.ZaiT1 = z.ZaiR;
      z.ZaiT2 = 0;
    }
    f.HaikanKakudo = angle;
    return true;
  }

  // A socket or screwed elbow; its centre-to-end dimension is also the take-off the walls are
  // cut back by.
  bool socket(float body, float centre_to_end, const std::vector<std::string>& depths,
              float angle) {
    SteelSectionRecord& z = SteelSection;
    z.ZaiA = body;
    z.ZaiR = angle == 45 ? static_cast<float>(static_cast<double>(centre_to_end) * 2.41421)
                         : centre_to_end;
    z.ZaiT1 = centre_to_end;
    z.ZaiT2 = less(centre_to_end, KomiFukasaAt(depths, m));
    f.HaikanKakudo = angle;
    return true;
  }

  // A straight two-size fitting: its two centre-to-end dimensions (the main size's end, the
  // other's), each end's wall cut back by the socket depth of its size (`other`, the main m).
  void straight_ends(float main_end, float other_end, int other) {
    SteelSectionRecord& z = SteelSection;
    z.ZaiT1 = main_end;
    z.ZaiT = other_end;
    f.HaikanKakudo = 90;
    z.ZaiT2 = less(z.ZaiT, KomiFukasaAt(w.KomiFukasa, other));
    f.HaikanHikae2 = less(z.ZaiT1, KomiFukasaAt(w.KomiFukasa, m));
  }

  void reducing() {
    if (m < 2 || m > 12 || m == 11) return refuse_two_size();
    if (f.HaikanEdaKei == 0) return refuse_two_size("枝管呼径が選択されていません。");
    if (f.HaikanBoKei <= f.HaikanEdaKei) return refuse_two_size();
    const int b = w.EdaKanNo;
    const bool fcmb = standard == 2;
    const std::vector<int>& count = fcmb ? kReducingCountFcmb : kReducingCount;
    if (m - b > count[static_cast<std::size_t>(m)] || m - b < 1) return refuse_two_size();
    int offset = 0;
    for (int i = 0; i < m; ++i) offset += count[static_cast<std::size_t>(i)];
    const int p = m + offset - b - 1;
    const std::vector<float>& t1 = fcmb ? kReducingT1Fcmb : kReducingT1;
    const std::vector<float>& t = standard == 0   ? kReducingTIhi
                                  : standard == 1 ? kReducingTOther
                                  : fcmb          ? kReducingTFcmb
                                                  : kReducingT1;
    // The pair lists stop before some pairs the count tables allow.
    if (p < 0 || p >= static_cast<int>(t1.size()) || p >= static_cast<int>(t.size()))
      return refuse_two_size();
    straight_ends(t1[static_cast<std::size_t>(p)], t[static_cast<std::size_t>(p)], b);
    f.HaikanBuhinNo = 44;
  }

  void female_male() {
    if (m < 0 || m > 14 || m == 11) return refuse_two_size();
    straight_ends(kFemaleMaleT1[static_cast<std::size_t>(m)],
                  kFemaleMaleT[static_cast<std::size_t>(m)], m);
    f.HaikanEdaKei = f.HaikanBoKei;
    f.HaikanBuhinNo = 45;
  }

  void choose(int e) {
    const auto i = static_cast<std::size_t>(m < 0 ? 0 : m);
    const int c = column(standard);
    bool ok = false;
    switch (e) {
      case 0: ok = welded(kLongRadius, 3, 35, 45); break;
      case 1: ok = welded(kLongRadius, 3, 35, 90); break;
      case 2: ok = welded(kLongRadius, 3, 35, 180); break;
      case 3: ok = welded(kShortRadius, 5, 35, 45); break;
      case 4: ok = welded(kShortRadius, 5, 35, 90); break;
      case 5: ok = welded(kShortRadius, 5, 35, 180); break;
      case 6: ok = welded(kLongNeck, 5, 17, 90); break;
      case 7: ok = welded(kShortNeck, 7, 17, 90); break;
      case 8: ok = socket_size(m) && socket(kBody80[i], kR80[c][i], w.KomiFukasa, 90); break;
      case 9: ok = socket_size(m) && socket(kBody160[i], kR160[i], w.KomiFukasa2, 90); break;
      case 10: ok = socket_size(m) && socket(kBody80[i], kA45[c][i], w.KomiFukasa, 45); break;
      case 11: ok = socket_size(m) && socket(kBody160[i], kA45_160[i], w.KomiFukasa2, 45); break;
      case 12: return reducing();
      case 13: return female_male();
      case 14:
        if (socket_size(m)) {
          SteelSectionRecord& z = SteelSection;
          z.ZaiA = kBody80[i];
          z.ZaiR = kR80[c][i];
          z.ZaiT1 = z.ZaiR;
          z.ZaiT2 = KomiFukasaAt(w.KomiFukasa, m);
          f.HaikanKakudo = 180;
          ok = true;
        }
        break;
      default: return;  // a click that leaves no elbow chosen (-1) fills in nothing
    }
    if (!ok) refuse();
  }
};

}  // namespace

void ComboElbo_Click(FormHaikan& w) {
  Form1& f = w.f;
  if (!FittingChoiceReady(w, *w.ComboElbo, "パイプ径を選んでからエルボを選べ", "エルボ等")) return;
  const int e = w.ComboElbo->ListIndex();
  ShowCaption(*w.ComboSonota, "その他配管継手");
  ShowCaption(*w.ComboKg, "圧力");
  ShowCaption(*w.ComboBalbSyurui, "バルブ種類");
  ShowCaption(*w.ComboF, "フランジ・弁継手");
  f.HaikanBuhinNo = 2;
  HaikanMeiSet(w);
  ElbowChoice{w, f, w.BoKanNo, w.ComboKikaku->ListIndex()}.choose(e);
}

}  // namespace vn
