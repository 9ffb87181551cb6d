// The correction command's table of solid types: which correction runs for the solid to correct
// (slot 0) and its target (slot 1), and the point target that stands in for a target solid.
#include <array>
#include <vector>

#include "kernel/view_region.h"
#include "solid/correct/correction_family.h"
#include "solid/correct/corrections.h"
#include "solid/solid_shape_edits.h"
#include "solid/solid_step.h"
#include "state/form1.h"

namespace vn {

namespace {

struct Types {
  std::uint8_t type[3];
  int count;
};

struct Row {
  Types first;
  Types second;
  void (*correct)(Form1&);  // nullptr: the pair is known and left alone
};

constexpr Types kPlate = {{1, 2}, 2};
constexpr Types kPipe = {{5, 6}, 2};
constexpr Types kMesh = {{7, 9, 12}, 3};
constexpr Types kSphere = {{9}, 1};
constexpr Types kLine = {{11}, 1};

// In the order the types are tested: the first row whose two type sets hold the pair runs.
const std::array<Row, 12> kRows = {{
    {kPlate, kPlate, ItaIta3DKouten},
    {kPlate, kPipe, ItaKan3DKouten},
    {kPlate, kMesh, ItaKyokumen3DKouten},
    {kPipe, kPlate, Block3DMenCut},
    {kPipe, kPipe, Kouten3DShusei},
    {kPipe, kMesh, [](Form1& f) { PPEQK3D(f); }},
    {kSphere, kPlate, KyuuIta3DKouten},
    {kSphere, kPipe, KyuuKan3DKouten},
    {kSphere, kSphere, nullptr},
    {kLine, kPlate, SenIta3DSyusei},
    {kLine, kPipe, SenKan3DSyusei},
    {kLine, kMesh, SenKyuu3DSyusei},
}};

bool holds(const Types& set, std::uint8_t type) {
  for (int i = 0; i < set.count; ++i)
    if (set.type[i] == type) return true;
  return false;
}

constexpr int kFirstCandidate = 110, kLastCandidate = 113;

// The candidate solids a construction left waiting (a sphere's two caps, the spheres through
// three points) live in the work blocks from 110 on, which every correction also turns its own
// solids through. They are set aside for the correction and put back after it, so that Shift
// and the command reset still choose among what the user was offered.
class WaitingCandidates {
 public:
  explicit WaitingCandidates(Form1& f) : f_(f) {
    const int n = f.PatQKouhoKazu > 1 ? static_cast<int>(f.PatQKouhoKazu) : 0;
    for (int b = kFirstCandidate; b < kFirstCandidate + n && b <= kLastCandidate; ++b)
      kept_.push_back(f.Block3DTable[b]);
  }
  ~WaitingCandidates() {
    for (std::size_t i = 0; i < kept_.size(); ++i)
      f_.Block3DTable[kFirstCandidate + static_cast<int>(i)] = kept_[i];
  }
  WaitingCandidates(const WaitingCandidates&) = delete;
  WaitingCandidates& operator=(const WaitingCandidates&) = delete;

 private:
  Form1& f_;
  std::vector<Block3DRecord> kept_;
};

}  // namespace

void Kouten3DBunki(Form1& f) {
  const std::uint8_t a = f.Block3DTable[f.Senhozon3D[0]].Kata;
  const std::uint8_t b = f.Block3DTable[f.Senhozon3D[1]].Kata;
  for (const Row& r : kRows) {
    if (!holds(r.first, a) || !holds(r.second, b)) continue;
    if (r.correct == nullptr) return;
    if (r.correct == KyuuIta3DKouten && f.PatQKouhoKazu > 1) {
      // A sphere cut by a plate offers candidates of its own in those blocks: the ones still
      // waiting are settled first, the highlighted one kept as a solid as the reset would.
      PatQKouhoKettei(f);
      Block0Stock(f);
    }
    WaitingCandidates waiting(f);
    r.correct(f);
    return;
  }
}

void Kouten3DStart(Form1& f) { Kouten3DBunki(f); }

void Setsudan3DTen(Form1& f, double x, double y) {
  const ViewRegion region = ViewRegionOf(x, y);
  // A point outside the three views shows no 3D point: there is nothing to lengthen to.
  if (region == ViewRegion::None) {
    release_picks(f);
    return;
  }
  // The sphere's rim is fitted to a solid's faces only; a bare point gives it none.
  if (f.Block3DTable[f.Senhozon3D[0]].Kata == BlockKata::Sphere) {
    correction_prompt(f, kNoEdge);
    release_picks(f);
    return;
  }
  f.Senhozon3D[1] = kPointTargetBlock;
  Block3DRecord& target = f.Block3DTable[kPointTargetBlock];
  target.Kata = BlockKata::Plate;
  target.ChoutenKazu = 5;
  // The view gives two coordinates; the third stays 0 and the cutting square takes it from the
  // clicked edge.
  set_slot(target.Chouten[0], ViewPoint(region, x, y, 0));
  Kouten3DBunki(f);
  // A pair the table leaves alone must not keep its picks for the next click.
  release_picks(f);
}

std::int16_t ShuseiCtrlFlag(const Form1& f) { return f.Henshu3DCtrlFlag ? CtrlFlag::Held : CtrlFlag::Up; }

}  // namespace vn
