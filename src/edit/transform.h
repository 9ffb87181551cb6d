// Moving, rotating, mirroring and scaling the selected set, with or without copies; the free
// move-rotate with its inverting preview; select-all; throwing a tentative result away. A move
// never edits an entity in place: it blanks the sources (erased when the selection is ended)
// and stores transformed copies; copies of picked groups become new groups.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vn {

struct Form1;

// Store modes of the copy stores.
inline constexpr std::int16_t kCopyMode = -1;
inline constexpr std::int16_t kMoveMode = 0;

// The selected sets (lines, circles, points, dimensions, texts) that a move blanks.
enum class SelectedSet { Lines, Circles, Points, Dimensions, Texts };
// Blanks each named selected set in the order given (its flag set to 1, then toggled), so that
// ending the selection erases its members; the order is the caller's drawing order.
void BlankSelectedSets(Form1& f, std::initializer_list<SelectedSet> order);

// The moves and copies below return false when they refuse, before anything is blanked or
// stored, with the reason in the prompt box: picked groups whose copies could get no group
// number, and (the scale move) unequal factors on a selection holding arcs or round dimensions.

// ---- parallel
bool HeikouIdou(Form1& f, double dx, double dy);
bool HeikouCopy(Form1& f, double dx, double dy, std::int32_t count);
// Stores copy j (1..count) of every selected entity displaced by j * (dx, dy); in copy mode the
// newest copy of each plain source gets state 7.
void HeikouCopyStock(Form1& f, double dx, double dy, std::int32_t count, std::int16_t mode);
// Makes the state-7 copies the selected set and moves the base marker on by count steps.
void CopySentakSet(Form1& f, std::int32_t count);

// ---- rotate, mirror, scale
bool KaitenIdou(Form1& f, double cx, double cy, double angle);
bool KaitenCopy(Form1& f, double cx, double cy, double angle, std::int32_t count);
void KaitenCopyStock(Form1& f, double cx, double cy, double angle, std::int32_t count,
                     std::int16_t mode);
// About line n of the line table.
bool MirrorIdou(Form1& f, std::int32_t n);
bool MirrorCopy(Form1& f, std::int32_t n);
void MirrorCopyStock(Form1& f, std::int32_t n, std::int16_t mode);
// True, with the reason in the prompt box, when a scale move by unequal factors would lose arcs
// or round dimensions of the selection; the scale move refuses then.
bool ScaleMoveLosesArcs(Form1& f, double xf, double yf);
// A scale move with a factor of 0 or below does nothing (false, without a message).
bool DaisyouIdou(Form1& f, double xf, double yf, double cx, double cy);
bool DaisyouCopy(Form1& f, double factor, double cx, double cy);
// About (DaisyouChuusinX, DaisyouChuusinY).
void DaisyouCopyStock(Form1& f, double xf, double yf, std::int16_t mode);

// Erases every pending entity and new dimension at once (a tentative result replaced).
void Joutai3ZenKettei(Form1& f);

// ---- free move-rotate: a point p becomes p + (dx, dy) turned by angle about (cx, cy)
void IdouKaitenStock(Form1& f, double cx, double cy, double dx, double dy, double angle);
// The inverting preview of the selected lines, circles and points; twice removes it.
void SentakIdouPrint(Form1& f, double cx, double cy, double dx, double dy, double angle);
// One line or circle moved by (IdouDX, IdouDY) and turned by angle about KaitenChuusinX/Y:
// drawn in colour, or stored while SaiseiStockFlag is -1.
void IdouKaitenSen(Form1& f, std::int32_t i, double angle, std::int32_t colour);
void IdouKaitenEn(Form1& f, std::int32_t i, double angle, std::int32_t colour);
// The selected texts at their transformed place in their colour, or in the background colour.
void IdouKaitenMojiPrint(Form1& f, double cx, double cy, double dx, double dy, double angle);
void IdouKaitenMojiWhite(Form1& f, double cx, double cy, double dx, double dy, double angle);
// Selects every plain entity, every group member and every dimension point's dimension.
void ZenSentak(Form1& f);

// ---- dimensions of the selected-dimension list, stored again as new dimensions
// Every listed dimension shifted by (dx, dy); except in the parallel copy the records moved
// from are freed. A full kind stops the walk (its message in the prompt box).
void SunpouHeikouIdou(Form1& f, double dx, double dy);
// Every listed dimension scaled about (DaisyouChuusinX, DaisyouChuusinY); the round kinds only
// under equal factors. A linear dimension under unequal factors shows its old value times
// value_factor; otherwise the new length (an arc length its value times the factor, an angle
// its old value). The scale move blanks the listed dimensions first.
void SunpouDaisyou(Form1& f, double sx, double sy, double value_factor);

}  // namespace vn
