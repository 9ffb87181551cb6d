// The scratch of the solid operations' geometry: the face under test, the line and its
// crossing, the flags of the last crossing, the section results and the levelling angles. It is
// shared by the routines that call one another one after another on the UI thread.
#pragma once

#include <cstdint>

#include "kernel/vec.h"
#include "state/block_array.h"

namespace vn {

// The kind the last crossing family of a block section set (MenKoutenShurui), a block type: the
// plate and pipe families set their own, the three curved blocks the elbow's, the line its own.
namespace MenKoutenShurui {
enum : std::uint8_t { None = BlockKata::None, Curved = BlockKata::Elbow, Line = BlockKata::Line };
static_assert(None == 0 && Curved == 7 && Line == 11);
}  // namespace MenKoutenShurui

inline constexpr int kMen3DTenUpper = 1000;   // face vertices 0..1000
// Vertices of one face: every corner a plate face can hold (its front ring ends before slot
// 1001, where the back ring begins).
inline constexpr int kMen3DTenKazuMax = 999;
inline constexpr int kKouten3DVecUpper = 10;  // line points 0..10

// The answers of the last crossing test (KoutenFlag, MenNaiFlag, MenKoutenFlag): -1 for yes.
namespace CrossingFlag {
enum : std::int16_t { No = 0, Yes = -1 };
static_assert(No == 0 && Yes == -1);
}  // namespace CrossingFlag

// The slot after which each family of a block section stores its crossings in block 110 (the
// crossings follow on from the next slot). A plate's first and second faces are its front and
// back, a pipe's its outer and inner walls.
namespace SectionSlot {
enum : int {
  FirstFace = 1000,      // a plate's front outline, a pipe's outer lengthwise edges
  FirstHoles = 1200,     // a plate's front hole edges, a pipe's outer hole edges
  SecondFace = 1500,     // a plate's back outline, a pipe's inner lengthwise edges
  SecondHoles = 1700,    // a plate's back hole edges, a pipe's inner hole edges
  PlateHoleDepth = 500,  // the edges of a plate's hole from front to back
  PlateDepth = 200,      // the edges of a plate's outline from front to back
  PipeOuterEnds = 100,   // the end rings of a pipe's outer wall
  PipeInnerEnds = 200,   // the end rings of a pipe's inner wall
  Other = 90,            // the curved blocks' and a line's
};
}  // namespace SectionSlot

struct SolidKernelScratch {
  // The face: vertices 1..Men3DTenKazu; 0 and those above the count belong to the callers.
  Vec3 Men3DTen[kMen3DTenUpper + 1] = {};
  std::int16_t Men3DTenKazu = 0;
  // 0: the crossing; 1 and 2: the line's two points; 3..8 the callers' own points; 9 and 10:
  // x (in .x of entry 9) and y (in .x of entry 10) of the crossing the bisection kept.
  Vec3 Kouten3DVec[kKouten3DVecUpper + 1] = {};
  Vec3 MensenBuf[3] = {};           // the line in the face frame after a crossing test
  std::int16_t KoutenFlag = 0;      // -1: the plane is met at P1 or on its ray through P2
  std::int16_t MenNaiFlag = 0;      // -1: that point lies on the face
  std::int16_t MenKoutenFlag = 0;   // -1: and it lies between P1 and P2
  std::uint8_t MenNaiHoukouSu = 0;  // enclosing directions of the last probe point
  double MenNaiHankei = 0;          // the probe radius of the last inside test

  // The part number shared by the two ends of a clicked solid line, 0 for a plain edge.
  std::uint8_t KrickBuhinBan = 0;

  // The section of a block by the face: the kind of the last kind-setting family and the counts
  // of crossings stored from the slot each name says.
  std::uint8_t MenKoutenShurui = MenKoutenShurui::None;
  std::int32_t MenKoutenKazu1000 = 0;
  std::int32_t MenKoutenKazu1200 = 0;
  std::int32_t MenKoutenKazu1500 = 0;
  std::int32_t MenKoutenKazu1700 = 0;
  std::int32_t MenKoutenKazu100 = 0;
  std::int16_t MenKoutenKazuNai = 0;
  std::int16_t MenKoutenKazu500 = 0;
  std::int32_t MenKoutenKazu = 0;

  // The second and third turns of the last two-block levelling, radians.
  double Block101KakuY = 0;
  double Block101KakuX = 0;
};

struct Form1;

// The scratch of the main window f: made on first use and kept for f's life, like the module
// variables it stands for.
SolidKernelScratch& SolidKernelOf(Form1& f);

}  // namespace vn
