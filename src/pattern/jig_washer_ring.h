// Three parts of the pattern-parts dialog: the pipe receiving jig, the tab washer and the
// divided ring. Each has a menu item that shows a sample with its lettered sketch and a button
// that builds the typed sizes and opens the NC output. A builder raises the run-time error of
// its arithmetic (a root of a negative number, a division by zero, an entry beyond the table)
// and leaves what it wrote so far; the buttons then show the error box and build nothing.
#pragma once

namespace vn {

struct Form1;
struct Form3;
struct PatternBuffers;

// Wires the three parts' menu items and buttons into the open dialog.
void JigWasherRingWire(Form1& f, Form3& d);

// The pipe receiving jig: a plate 0..a wide from y = -b up to its top edge at y, a V notch with
// a rounded bottom for a pipe of diameter d0 centred at a/2 + x, three rounded corners, and the
// centre line from y = 0 down to the bottom edge as a marking path.
void PipeJigSakusei(PatternBuffers& b, double a, double bb, double d0, double x, double y);
void menujig_Click(Form1& f, Form3& d);
void CMDPIPEJIG_Click(Form1& f, Form3& d);

// The tab washer: the bore with its tongue cut free on three sides, and the outline with k teeth
// (a plain circle for k = 0) on the developed outer diameter, which replaces `a`.
void KikuzaganeSakusei(PatternBuffers& b, double& a, double bb, double d0, double e, double x,
                       double y, double s, double k, double u, double t);
void menukikuzagane_Click(Form1& f, Form3& d);
void cmdkikuzagane_Click(Form1& f, Form3& d);

// The divided ring: the piece of the ring between radii a and bb spanning theta degrees, its
// ends set back by the cut widths (or tabbed for a negative width, or rounded with corner radius
// r when e is 0), n round holes or slots on the pitch circle p from alpha0 at the right end
// every delta degrees, and the scribe meander of PatKegakiHaba.
void BunkatuEnSakusei(PatternBuffers& b, double n, double alpha0, double delta, double p,
                      double theta, double a, double bb, double l, double w, double d0, double e,
                      double r);
// Turns entries first .. first + count - 1 about (x0, y0) by phi radians, their arcs' start
// angles with them.
void PatKaiten(PatternBuffers& b, double x0, double y0, double phi, double count, int first);
void mnuen_Click(Form1& f, Form3& d);
void cmden_Click(Form1& f, Form3& d);

}  // namespace vn
