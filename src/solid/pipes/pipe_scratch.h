// What the pipe builders keep between their steps: the chain of 3D lines of the connecting pipe
// with its table of cut and twist angles, and the plate thickness of the join to a 3D point.
#pragma once

#include <cstdint>

#include "kernel/vec.h"

namespace vn {

struct Form1;

inline constexpr int kRenketuSenMax = 50;  // lines of one chain

// One row of the connecting pipe's table, angles in degrees.
struct RenketuRow {
  double Zuban = 0;       // the piece's number
  double KiriHajime = 0;  // cut at the start
  double KiriOwari = 0;   // cut at the end
  double Nejire = 0;      // twist of the start cut about the piece
};

struct PipeScratch {
  // Entries 1..RenketuSenKazu: the chained line blocks in route order; entry 0 stays 0.
  std::uint8_t RenketuSenList[kRenketuSenMax + 1] = {};
  std::int16_t RenketuSenKazu = 0;
  // True when the last search met a run longer than the list holds.
  bool RenketuSenAfure = false;
  // Copies of the chained lines' ends (start, end), turned into the frame of the piece being
  // built and back, so that the lines themselves are never touched.
  Vec3 RenketuSenTen[kRenketuSenMax + 1][2] = {};
  RenketuRow RenketuHyou[kRenketuSenMax + 1] = {};

  // The plate thickness of the cone to a point, its sign chosen by the geometry.
  double Renketu3DItaatu = 0;
};

// The scratch of the main window f: made on first use and kept for f's life.
PipeScratch& PipeScratchOf(Form1& f);

}  // namespace vn
