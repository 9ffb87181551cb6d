// Display and settling of the marked sets of lines, circles and arcs, points and texts: new
// (state 3) and selected (state 2). Each set has a display variable (0 no decision, 1 shown,
// 2 blanked); the toggles switch between shown and blanked, the settles make a shown set plain
// and erase a blanked one. The group-member sets are in model/redraw_mark_sets.h.
#pragma once

#include <cstdint>

// The displays of the marked sets and of the picked lists, which the redraws use too.
#include "model/redraw_mark_sets.h"

namespace vn {

struct Form1;

// ---- settles
void En3Kakutei(Form1& f);
void Ten3Kakutei(Form1& f);
void Moji3Kakutei(Form1& f);
void Sen2Kakutei(Form1& f);
void En2Kakutei(Form1& f);
void Ten2Kakutei(Form1& f);
void Moji2Kakutei(Form1& f);
// Ten3, En3, Sen3, Groop3000, Moji3 settles, in this order.
void Joutai3Kakutei(Form1& f);
// Ten2, En2, Sen2, Moji2, Groop2000 settles, in this order.
void Joutai2Kakutei(Form1& f);

// ---- blank (background colour), show, toggle, erase
void Sen3White(Form1& f);
void En3White(Form1& f);
void Ten3White(Form1& f);
void Moji3White(Form1& f);
void Sen2White(Form1& f);
void En2White(Form1& f);
void Ten2White(Form1& f);
void Moji2White(Form1& f);
void Sen3Kirikae(Form1& f);
void En3Kirikae(Form1& f);
void Ten3Kirikae(Form1& f);
void Moji3Kirikae(Form1& f);
void Sen2Kirikae(Form1& f);
void En2Kirikae(Form1& f);
void Ten2Kirikae(Form1& f);
void Moji2Kirikae(Form1& f);
void Sen3Kesu(Form1& f);
void En3Kesu(Form1& f);
void Ten3Kesu(Form1& f);
// Toggles each new set that has a display state (points, circles, lines, pending group members,
// texts), so that Esc blanks what a command stored or shows it again.
void toggle_new_sets(Form1& f);
// Toggles each selected set that has a display state (points, circles, lines, group members,
// texts), so that Esc blanks the selection or shows it again.
void toggle_selected_sets(Form1& f);

// ---- pick finishers
// Blanks every pending set at once (points, circles, lines, group members, texts, solids,
// selected dimensions).
// The new points, circles, lines, pending groups and texts, in that order, are blanked (erased
// when a copy transform left them).
void blank_new_sets(Form1& f);
// Gives every new set (points, circles, lines, pending groups, texts) the display flag v: 0 none
// pending, 1 shown, 2 blanked.
void set_new_sets(Form1& f, std::int16_t v);
void Joutai3White(Form1& f);
// Ends a pick or window selection of pending entities: blanks them while erasing is armed,
// ungroups them (state a) while ungrouping is armed, otherwise highlights them.
void Joutai3Sentak(Form1& f, std::uint8_t a);
// Highlights the selected set, group members included.
void Joutai2SentakIro(Form1& f);
// Every entity in state a lying below the x axis gets state b.
void YMinusJoutaiSet(Form1& f, std::int32_t a, std::int32_t b);

// ---- the picked-line and picked-circle lists on the canvas (their displays are in
// model/redraw_mark_sets.h)
void SenSentakIroPrint(Form1& f, std::int32_t n);
void SenWhite(Form1& f);  // line GenzaiSen in the background colour, blanked flag set
void SenhozonWhite(Form1& f);
void EnSentakIroPrint(Form1& f, std::int32_t n);
// The same for the first circle candidate under the last click (EnKouho[0]).
void EnSentakIroPrint(Form1& f);

}  // namespace vn
