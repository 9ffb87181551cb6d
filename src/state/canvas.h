// State of the canvas mouse handlers and of the object snap, shared with the commands that read
// the snapped point.
#pragma once

#include <cstdint>
#include <vector>

#include "state/slots.h"

namespace vn {

// A left-button drag pans the view (GamenIdouFlag).
namespace GamenIdouFlag {
enum : std::int16_t { Idle = 0, Panning = -1 };
static_assert(Idle == 0 && Panning == -1);
}  // namespace GamenIdouFlag

// The 3D point search found a point (Ten3DKensakuFlag).
inline constexpr std::uint8_t kTen3DFound = 1;

// The snap result arrays hold slots 0..50.
inline constexpr int kTenKensakuUpper = 50;

struct SnapState {
  // Points found by the last snap or intersection routine: 0 none, 1 one, 2 two (intersections),
  // more when the point search collects points of solids; the first point in slot 0.
  std::int16_t TenKensakuSu = 0;
  Slots<double> TenKensakuX = Slots<double>(kTenKensakuUpper + 1);
  Slots<double> TenKensakuY = Slots<double>(kTenKensakuUpper + 1);
  Slots<double> TenKensakuBangou = Slots<double>(kTenKensakuUpper + 1);  // point-table index
  double KensakuSenKakudo = 0;  // direction of the line found by the midpoint or end search

  // The line-line routine in 3D or edit work: the meeting point on the first segment (within
  // 1e-6) and strictly inside it (0.0008 from its ends, -1 then).
  bool KoutenSenjouFlag = false;
  std::int16_t KoutenNaibuFlag = 0;

  // The two circles of the circle-circle routine: centres in PenX1/PenY1 and PenX2/PenY2.
  double PenR1 = 0, PenR2 = 0;

  // The 3D point search.
  std::uint8_t Ten3DKensakuFlag = 0;   // 1 found (kTen3DFound)
  std::uint8_t Ten3DKensakuBlock = 0;  // block number found
  double Ten3DKensakuTen[3] = {};      // its x, y, z

  double SuisenKakudo = 0;  // direction of the perpendicular command's base line, degrees
};

struct CanvasState {
  bool MouseDownFlag = false;      // a button is held since a press on the canvas
  std::int16_t GamenIdouFlag = 0;  // -1 while a left-button drag pans the view
  double MouseDownX = 0;           // the raw press point, reference of the drag pan
  float MouseDownY = 0;
  double WakuKaishiX = 0;  // first corner of the zoom frame, window frame, trim fence
  double WakuKaishiY = 0;
  bool WakuKaishiAri = false;  // a first corner is held (any x, 0 included)
  double BatuTenSaigoX = 0;    // the last point marked
  double BatuTenSaigoY = 0;
  // Numbers (1..32) of the command blocks the last press ran, in order; kept for the status
  // of the dispatch and for its tests.
  std::vector<std::uint8_t> MouseDownBlocks;

  std::int16_t ZuumDrawStyle = 0;  // the canvas line style saved while the zoom frame is shown
  double SenbunKakudoRad = 0;      // direction of the segment band, radians
  double KaitenKaku = 0;           // the same in degrees
  // Base point of the move-rotate and 3D drag previews (their centre and displacement are
  // KaitenChuusinX/Y, IdouDX/DY).
  double IdouKijunX = 0, IdouKijunY = 0;

  // Window selection (FukumMode 5 while "線含" is on): per-group counts of the members taken
  // and of all members (0..200).
  std::int32_t GroopWakuKazu[201] = {};
  std::int32_t GroopKazu[201] = {};
};

}  // namespace vn
