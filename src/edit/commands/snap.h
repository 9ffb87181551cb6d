// The snap kind of the clicks (KrickShurui): the six snap buttons choose which points a click
// takes, without a command reset; the snap itself is KrickTenKensaku (select/snap.h).
#pragma once

namespace vn {

struct Form1;

// The canvas gets the focus, the snap kind is set and a pending candidate circle is settled.
void KrickShuruiSet(Form1& f, int kind);
// The snap buttons: intersections only, end points only, midpoints only, tangents only, points
// only, and all of them in that order.
void OptKouten_GotFocus(Form1& f);
void OptTanten_GotFocus(Form1& f);
void Optencyu_GotFocus(Form1& f);
void Optsessen_GotFocus(Form1& f);
void OptT_GotFocus(Form1& f);
void OptNoten_GotFocus(Form1& f);
// The snap kind a new window starts with: all kinds in order.
void snap_start(Form1& f);

}  // namespace vn
