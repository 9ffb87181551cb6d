// The block array of solids: 252 fixed-size records, indices 0..251, created once for the whole
// run and never resized. 0 is the work block, 1..100 the user's solids, 101..250 scratch and
// special blocks, 251 an all-zero record that clears a block when copied over it.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace vn {

// The sketch added its extra line, a pipe's 999 to 1000 (TsuikaSenFlag).
namespace TsuikaSenFlag {
enum : std::int16_t { None = 0, Added = 1 };
static_assert(None == 0 && Added == 1);
}  // namespace TsuikaSenFlag

inline constexpr int kBlock3DUpper = 251;   // indices 0..251
inline constexpr int kWorkBlock = 0;
inline constexpr int kLastUserBlock = 100;         // the user's solids are 1..100
// The work blocks 101..111 the solid operations share. An operation fills them while it runs and
// reads nothing an earlier one left there (a cut blanks 101..110 before it starts).
inline constexpr int kFirstScratchBlock = 101;     // the first piece, copy or turn of an operation
inline constexpr int kSecondScratchBlock = 102;    // the second piece or turn
inline constexpr int kThirdScratchBlock = 103;     // the third turn, a ring's crossings, a turn
inline constexpr int kFirstCandidateBlock = 110;   // 110 + k: candidate k of a construction
// The copy a section, a sketch or an unfolding works on, and the last block a cut blanks.
inline constexpr int kWorkCopyBlock = 110;
inline constexpr int kReferenceCopyBlock = 111;    // an unfolding's second copy: the reference face
inline constexpr int kBlankBlock = kBlock3DUpper;  // all zero: copied over a block to clear it
static_assert(kWorkBlock == 0 && kLastUserBlock == 100 && kFirstScratchBlock == 101 &&
              kSecondScratchBlock == 102 && kThirdScratchBlock == 103 &&
              kFirstCandidateBlock == 110 && kWorkCopyBlock == 110 && kReferenceCopyBlock == 111 &&
              kBlankBlock == 251);

// The block type (Block3DRecord::Kata).
namespace BlockKata {
enum : std::uint8_t {
  None = 0,
  Plate = 1,       // plate without thickness
  ThickPlate = 2,  // plate with thickness
  Polyline = 3,    // section curve
  Pipe = 5,        // pipe without plate thickness
  ThickPipe = 6,   // pipe with plate thickness
  Elbow = 7,
  Sphere = 9,  // sphere or solid of revolution
  Point = 10,
  Line = 11,
  SurfaceGrid = 12,  // curved-surface mesh
  Composition = 30,  // development figure laid out for the 3D window
};
static_assert(Plate == 1 && ThickPlate == 2 && Polyline == 3 && Pipe == 5 && ThickPipe == 6 &&
              Elbow == 7 && Sphere == 9 && Point == 10 && Line == 11 && SurfaceGrid == 12 &&
              Composition == 30);
inline constexpr bool IsPlate(int kata) { return kata == Plate || kata == ThickPlate; }
inline constexpr bool IsPipe(int kata) { return kata == Pipe || kata == ThickPipe; }
}  // namespace BlockKata

// The state of a block (Block3DRecord::Joutai).
namespace Block3DJoutai {
enum : std::uint8_t {
  Free = 0,
  Shown = 1,
  Selected = 2,
  New = 3,      // also marked for erasing while Kesu3DFlag is 1
  Chained = 5,  // a 3D line taken into the chain of a connecting pipe while the pipe is built
};
static_assert(Free == 0 && Shown == 1 && Selected == 2 && New == 3 && Chained == 5);
}  // namespace Block3DJoutai

// The yes-no fields of a block (TojiFlag, AnaFlag, ChuusinFlag): -1 for yes.
namespace BlockFlag {
enum : std::int16_t { No = 0, Yes = -1 };
static_assert(No == 0 && Yes == -1);
}  // namespace BlockFlag

// Whether block state 3 marks the solids for erasing (Kesu3DFlag).
namespace Kesu3DFlag {
enum : std::uint8_t { Off = 0, MarksErasing = 1 };
static_assert(Off == 0 && MarksErasing == 1);
}  // namespace Kesu3DFlag

// Whether the last click completed a 3D displacement (Ryouiki3DFlag).
namespace Ryouiki3DFlag {
enum : std::int16_t { Pending = 0, Completed = -1 };
static_assert(Pending == 0 && Completed == -1);
}  // namespace Ryouiki3DFlag

// The display of the selected and of the new solids (Sentak3DHyoujiJoutai,
// Shinki3DHyoujiJoutai): 0 at rest, 1 shown, 2 blanked.
namespace HyoujiJoutai3D {
enum : std::uint8_t { Rest = 0, Shown = 1, Blanked = 2 };
static_assert(Rest == 0 && Shown == 1 && Blanked == 2);
}  // namespace HyoujiJoutai3D
inline constexpr int kChoutenUpper = 2010;  // vertex slots 0..2010

// Where the blocks keep their vertices (Chouten): the slots several block types share, read alike
// by their builders, measures and drawings.
// Slot j + 1000 pairs slot j: a pipe's second ring (a cone's apex ring), a thick plate's second
// face.
inline constexpr int kRing2Offset = 1000;
// From slot 301 (and 1301 beside the second ring): a thick pipe's second surface, a plate's
// hole outline.
inline constexpr int kInnerOffset = 300;
inline constexpr int kLineEndSlot = 1001;   // a 3D line: its ends in slots 1 and 1001
inline constexpr int kGridRowPitch = 44;    // a curved surface: row k's point r in r + 44 (k - 1)
inline constexpr int kRingsFirstSlot = 10;  // a sphere's mesh, an elbow's rings (slot 1: centre)
inline constexpr int kSphereMeshLastSlot = 1900;  // a sphere's mesh: 31 rings of 61 points
inline constexpr int kElbowRingPoints = 97;       // an elbow's ring and the pipe shape it sweeps
// The centre point, or the centre line from the first slot to the second, a solid keeps while its
// ChuusinFlag is set.
inline constexpr int kAxisFirstSlot = 1999;
inline constexpr int kAxisSecondSlot = 2000;
inline constexpr int kElbowSizesSlot = 2001;  // an elbow's bend radius, pipe diameter and angle
static_assert(kRing2Offset == 1000 && kInnerOffset == 300 && kLineEndSlot == 1001 &&
              kGridRowPitch == 44 && kRingsFirstSlot == 10 && kElbowRingPoints == 97 &&
              kSphereMeshLastSlot == 1900 && kAxisFirstSlot == 1999 && kAxisSecondSlot == 2000 &&
              kElbowSizesSlot == 2001);

struct Block3DPoint {
  float X = 0;
  float Y = 0;
  float Z = 0;
  std::uint8_t Tag = 0;   // per-vertex number set by the builder
  std::int16_t Code = 0;  // per-vertex code (segment count, hole marks)
  std::int16_t Link = 0;  // per-vertex index (next vertex of a hole outline, triangle lists)
};

struct Block3DRecord {
  Block3DPoint Chouten[kChoutenUpper + 1];
  std::uint8_t Joutai = 0;       // 0 free, 1 shown, 2 selected, 3 new (or marked for erasing)
  std::uint8_t Kata = 0;         // block type
  std::int16_t ChoutenKazu = 0;  // vertices of the first vertex run
  std::int32_t Iro = 0;
  std::uint8_t SenShu = 0;       // line style 0..4
  double Hankei = 0;             // plate thickness or radius
  std::int16_t TojiFlag = 0;     // -1 closed first run
  std::int16_t AnaFlag = 0;      // -1 holed (for a sphere: cut sphere)
  std::int16_t AnaTenKazu = 0;   // vertices of a plate's hole outline, at most 300
  std::int16_t ChuusinFlag = 0;  // -1 when a centre point or axis is kept
  std::int16_t TsuikaSenFlag = 0;  // 1 when the sketch added its extra line (a pipe's 999 to 1000)
  std::uint8_t KazuA = 0, KazuB = 0, KazuC = 0, KazuD = 0;  // type-specific counts
};

// A record of zeros is all zero bytes, and the record is an aggregate of plain numbers: zeroed
// memory holds 252 such records without a constructor writing them.
static_assert(std::is_aggregate_v<Block3DRecord> && std::is_trivially_copyable_v<Block3DRecord>);

// Vertex slot j of a block, checked against 0..2010 (error 9).
Block3DPoint& SlotAt(Block3DRecord& b, long long j);
const Block3DPoint& SlotAt(const Block3DRecord& b, long long j);

// The array: one allocation of 252 zeroed records (10 MB), taken as zero pages from the system,
// so that memory is paid for only where a solid is written; a run that never opens 3D touches
// none of it. Access is checked (error 9).
class Block3DArray {
 public:
  Block3DArray();
  ~Block3DArray();
  Block3DArray(const Block3DArray&) = delete;
  Block3DArray& operator=(const Block3DArray&) = delete;

  Block3DRecord& operator[](long long i);
  const Block3DRecord& operator[](long long i) const;
  Block3DRecord* data() { return rec_.get(); }

 private:
  struct Free {
    void operator()(Block3DRecord* p) const;
  };
  std::unique_ptr<Block3DRecord[], Free> rec_;
};

// Block-store variables of the program.
struct BlockStore {
  Block3DArray Block3DTable;
  std::uint8_t Block3DKazu = 0;           // the user's solids in use
  std::uint8_t Kesu3DFlag = 0;            // 1 while state 3 means marked for erasing
  std::uint8_t Sentak3DHyoujiJoutai = 0;  // display of the selected solids
  std::uint8_t Shinki3DHyoujiJoutai = 0;  // display of the new solids
  std::int32_t HihyoujiIro3D[8] = {};     // entries 1..7: palette colours hidden in 3D

  // The 3D parallel move: start x, y, z (0..2), end x, y, z (3..5), displacement (6..8).
  double Idou3DTen[9] = {};
  // Click step of the displacement in each view region: 0 none, 1 start taken, 2 end taken.
  // The regions are named by where they lie: upper left (-x, z), lower left (-x, -y) and lower
  // right (z, -y).
  std::uint8_t HeimenIdouDankai = 0;   // upper left
  std::uint8_t ShoumenIdouDankai = 0;  // lower left
  std::uint8_t SokumenIdouDankai = 0;  // lower right
  std::int16_t Ryouiki3DFlag = 0;      // -1 when the last click completed a displacement

  // The reference point of the pictorial sketch: its lines are stored mirrored through it.
  double MitorizuKijunX = 0, MitorizuKijunY = 0;
  double MitorizuKijunZ = 0;  // with the two above, the centre of the solids' extents

  // The typed values of the 3D edits: the scale factor, the join value, and -1 once the 3D
  // displacement was typed rather than clicked.
  double Kakudai3DBairitu = 0;
  double Renketu3DChi = 0;
  std::int16_t Idou3DNyuuryokuFlag = 0;
  // -1 after Ctrl went down in the 3D rotation: the next click picks an axis line.
  std::int16_t CtrlOshi = 0;
  // The drag of the 3D move-rotate: destination clicks since the last preview (0, 1, 2), and
  // the last destination and the angle its preview was drawn at.
  std::uint8_t Idou3DKrickSuu = 0;
  double Idou3DSakiX = 0, Idou3DSakiY = 0;
  double Idou3DSakiKaku = 0;

  // Results of the vertex rotations, relative to the centre.
  double Kaiten3DX = 0, Kaiten3DY = 0, Kaiten3DZ = 0;

  // The solids a move moved in place (it needs no free block), each as it was before: while
  // the move is only shown, taking it back puts them back; settling the new solids forgets them.
  struct MovedSolid {
    int n = 0;
    std::unique_ptr<Block3DRecord> before;
  };
  std::vector<MovedSolid> Idou3DMoto;
};

}  // namespace vn
