// Window selection: marks in one pass every plain entity inside (or outside) a window, counts
// the group members taken so that whole groups are marked, and lists the dimensions whose
// points lie in the window. The stretch frame collects the lines that the frame cuts.
#pragma once

#include <cstdint>

#include "model/colors.h"

namespace vn {

struct Form1;

// The group limit of a mark-2 window selection, shown in Text1.
inline constexpr const char* kGroopLimitMessage = "グループ図形が198以上あるので移動できない ";

// GroopKazu and GroopWakuKazu, entries 0..200, to 0.
void WakuGroopKazuClear(Form1& f);
// Every member of group g (points, lines, circles and arcs, texts) gets the state base + g.
void mark_group_members(Form1& f, std::int32_t g, std::int32_t base);
// The frame from the held corner (WakuKaishiX, WakuKaishiY) to (x, y) as left, right, top and
// bottom.
void order_frame(const Form1& f, double x, double y, double& l, double& r, double& t, double& b);
// The window from the held corner (WakuKaishiX, WakuKaishiY) and (x, y) into GamenHidari,
// GamenMigi, GamenUe, GamenShita, then WakuNaiSentak(2).
void WakuNaiSentakSet(Form1& f, float x, float y);
// Marks with a (2 selected, 3 pending) what the window in GamenHidari..GamenShita takes:
// HaniSentak 1 inside, 2 outside; FukumMode 5 widens the inside and narrows the outside variant
// to what meets the frame. Whole groups are then marked; the marked set is shown.
void WakuNaiSentak(Form1& f, std::int32_t a);

// Counts the members of every group 10..199 into GroopKazu (adding to what it holds).
void GroopKazuSet(Form1& f);
// Marks the groups the window took: 2000 + g, with the group limit; 3000 + g, without.
void GroopSentakMark2000(Form1& f);
void GroopSentakMark3000(Form1& f);
// Every entity in state g gets 2000 + g (3000 + g).
void GroopSentak2000(Form1& f, std::uint8_t g);
void GroopSentak3000(Form1& f, std::uint8_t g);

// The stretch frame from the held corner to (x, y): the selected-dimension lists emptied, then
// WakuSentakSub over the ordered frame.
void WakuSentak(Form1& f, float x, float y);
// Lines wholly inside go to the picked-line list; lines with one end inside go to the edit-line
// list with that end, counted in KousaSenKazu and highlighted; dimensions with points inside
// are listed with the part of the dimension the frame holds.
void WakuSentakSub(Form1& f, double left, double right, double top, double bottom);

}  // namespace vn
