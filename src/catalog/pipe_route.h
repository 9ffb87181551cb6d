// The pipe route: the traced centre line kept as one record per element, and the click
// registry that decides whether the chosen fitting may sit at the clicked joint, which way its
// outline turns, and stores it in the next free slot of that end.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;
struct PipeEndRecord;

// What the registry answers for a click that matches no element of the route.
inline constexpr std::int16_t kNoRouteElement = 10000;
// The table an entity index belongs to.
inline constexpr std::uint8_t kRouteLine = 1;
inline constexpr std::uint8_t kRouteArc = 2;
// The fitting code of the butt-welding tee, whose run and branch lengths differ.
inline constexpr std::uint8_t kTeeCode = 4;

// Builds HaikanRoot from the traced chain LoopGenzai (LoopKazu elements).
void HaikanRootSet(Form1& f);

// The first free slot (0..20) at the start end (family 1) or finish end (2) of element e; 21
// when every slot is taken or the family is neither.
std::uint8_t AkiKasaneNo(const Form1& f, std::uint8_t e, std::uint8_t family);

// Registers a left (1.0) or right (2.0) click at the snapped end point (x, y) of entity m of
// `table` (kRouteLine or kRouteArc); returns the route element clicked, kNoRouteElement when
// none. Leaves the end registered in HaikanSentaku (0 none).
std::int16_t KrickNO(Form1& f, std::uint8_t table, std::int16_t m, std::int32_t k, float x,
                     float y, float button);
// True when entity m of `table` is one of route elements 0..k-1.
bool KricKOnOFF(const Form1& f, std::uint8_t table, std::int16_t m, std::int32_t k);

// Store the chosen fitting at slot s of the start or finish end of element e, turned by rot
// (0 or 180); slot 0 is copied onto the neighbouring element that shares the joint.
void HajimeTsugiteStock(Form1& f, std::int16_t e, std::uint8_t s, std::int16_t rot);
void OwariTsugiteStock(Form1& f, std::int16_t e, std::uint8_t s, std::int16_t rot);
// True when a fitting of `code` stored at slot s of the given end of element e was copied onto
// the neighbouring element.
bool MirroredToNeighbour(const Form1& f, std::int32_t e, std::uint8_t family, std::uint8_t s,
                         std::uint8_t code);
// The length along the element that the fitting at the joint (slot 0) of end E takes on this
// side of the joint.
float JointTakeOut(const PipeEndRecord& E);
// Frees slot s of the given end of element e, and slot 0 of the neighbour's end at the same
// joint when `neighbour_too`.
void HaikanSlotClear(Form1& f, std::int32_t e, std::uint8_t family, std::uint8_t s,
                     bool neighbour_too);

// Turns points 0..n of HaikanTen by the Muki of the given end of element e and moves them to
// that end's point; the label angle becomes 0.
void HaikanTenIdou(Form1& f, std::uint8_t n, std::uint8_t family, std::uint8_t e);
// Turns points 0..n of HaikanTen by `angle` degrees about the origin and moves them by (x, y).
void HaikanTenKaiten(Form1& f, float x, float y, std::uint8_t n, double angle);

}  // namespace vn
