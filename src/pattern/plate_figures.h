// The flange, the stop plate with its corner radii or chamfers, and the two R shapes of the
// pattern-parts dialog: their builders, menu items and buttons, and the option buttons that
// choose what the next row of holes or scribe marks holds.
#pragma once

#include <array>

namespace vn {

struct Form1;
struct Form3;
struct PatternBuffers;

// Hooks the figures' menu items, buttons and option buttons into the dialog's window.
void PatternPlatesWire(Form1& f, Form3& d);

// ---- the option buttons: each shows, hides and captions the input rows for its choice,
// records the kind of the next row and puts the focus into the A box.
void optfnon_Click(Form1& f, Form3& d);
void optfana_Click(Form1& f, Form3& d);
void optfkegaki_Click(Form1& f, Form3& d);
void optnon_Click(Form1& f, Form3& d);
void optana_Click(Form1& f, Form3& d);
void Optkaku_Click(Form1& f, Form3& d);
void optkegaki_Click(Form1& f, Form3& d);

// ---- the flange: a disc of diameter a centred at (a/2, -a/2), a centre hole of diameter b
// (none for 0), and the rows 1..rows of hole circles and scribe marks. Refused with run-time
// error 9, before anything is written, when its entries would not fit the tables.
void FuranjiZukeiSakusei(PatternBuffers& d, double a, double b, double rows);
void mnufranji_Click(Form1& f, Form3& d);
// "入力続": stores the typed row (or, with "穴なし外周のみ", builds the plain ring).
void cmdfranjie_Click(Form1& f, Form3& d);
// "終(続の後押す)": builds the flange from the stored rows.
void cmdfranji_Click(Form1& f, Form3& d);

// ---- the stop plate: a plate a wide and b high from (0, 0) down to (a, -b), the corners
// rounded with RetuR(0..3) (top right, top left, bottom left, bottom right) or, where
// `chamfer` says so, cut at 45 degrees; the rows 1..rows laid out column by column.
void MawariZukeiSakusei(PatternBuffers& d, double a, double b, double rows,
                        const std::array<bool, 4>& chamfer);
void mnumawari_Click(Form1& f, Form3& d);
void cmdmawarie_Click(Form1& f, Form3& d);
void cmdmawari_Click(Form1& f, Form3& d);

// ---- the R shape: the circular segment of radius r under a chord of length a along y = 0,
// raised to the height a/7 when it is lower. It needs r > a/2.
void RkataZukeiSakusei(PatternBuffers& d, double a, double r);
void mnurkata_Click(Form1& f, Form3& d);
// "R型作図(&k)": refuses a >= 2r by putting the focus back into the A box.
void cmdkkata_Click(Form1& f, Form3& d);

// ---- the strap with R stops: a leg of length a, a bend through s degrees with the outer
// radius k, a second leg of length b, all of width w. s is turned into radians in place.
void Rkata2ZukeiSakusei(PatternBuffers& d, double a, double b, double w, double k, double& s);
void mnurkata2_Click(Form1& f, Form3& d);
void cmdrkata2_Click(Form1& f, Form3& d);

}  // namespace vn
