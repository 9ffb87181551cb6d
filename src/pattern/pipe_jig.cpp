// The pipe receiving jig: a plate with a V notch whose rounded bottom holds the pipe, three
// rounded corners and a marked centre line.
#include <cmath>

#include "base/numeric.h"
#include "pattern/figure_entries.h"
#include "pattern/jig_washer_ring.h"
#include "pattern/pattern_render.h"
#include "platform/error_trap.h"
#include "state/form1.h"

namespace vn {

namespace {


}  // namespace

void PipeJigSakusei(PatternBuffers& b, double a, double bb, double d0, double x, double y) {
  const double pi = kPi;
  const double r = d0 / 2;
  // The notch sides run from the top edge down to where they meet the pipe's circle: half the
  // notch is h wide at the top, and the sides meet the circle at (cx +- c, y - s).
  const double h = Sqrt((r + 2) * (r + 2) - 4);
  const double th = std::atan(h / 2);
  const double c = r * std::cos(th), s = r * std::sin(th);
  const double cx = a / 2 + x;
  PatJump(b, 1, a / 2, 0);
  PatLine(b, 2, a / 2, -bb, 2);
  PatJump(b, 3, a, -bb - 3);
  PatLine(b, 4, a, -bb, 1);
  PatLine(b, 5, a, y - 2);
  PatArc(b, 6, a - 2, y, 2, 0, kHalfPi);
  PatLine(b, 7, cx + h, y);
  PatLine(b, 8, cx + c, y - s);
  PatArc(b, 9, cx - c, y - s, r, kTwoPi - th, 2 * th - pi);
  PatLine(b, 10, cx - h, y);
  PatLine(b, 11, 2, y);
  PatArc(b, 12, 0, y - 2, 2, kHalfPi, kHalfPi);
  PatLine(b, 13, 0, 2 - bb);
  PatArc(b, 14, 2, -bb, 2, pi, kHalfPi);
  PatLine(b, 15, a, -bb);
  PatJump(b, 16, a + 10, 0);
  b.PatPathKazu = 16;
  b.PatGamenHaba = a > bb ? 2 * a : 2 * bb;
  b.PatGentenXHi = 4;
  b.PatGentenYHi = 4;
}

void menujig_Click(Form1& f, Form3& d) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    d.SunpouA = 100, d.SunpouB = 100, d.SunpouD = 40;
    const double x = 10, y = -10;
    if (PatBuild(f, d, [&] { PipeJigSakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, x, y); }))
      PatZukeiRender(f, d);
    PatSketch(f, d,
              {{"A", 100, 0, 0, 0, 0, 90},
               {"B", 100, -100, 100, 0, 0, 0},
               {"d", 60, -10, 0, 0, 20, 215},
               {"X", 60, -10, 50, -10, 0, 90},
               {"Y", 60, -10, 60, 0, 0, 0}},
              20);
    PatShowInputs(d, {{"lbla", "texta", "A寸法"},
                      {"lblb", "textb", "B寸法"},
                      {"lbld", "textd", "Dパイプ直径"},
                      {"lblx", "Textx", "X寸法"},
                      {"lbly", "Texty", "Y寸法"}});
    PatAwaitSizes(d, "CMDPIPEJIG");
  });
}

void CMDPIPEJIG_Click(Form1& f, Form3& d) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    PatReadSizes(d, "ABD");
    const double x = PatBoxNumber(d, "Textx"), y = PatBoxNumber(d, "Texty");
    PatBuildAndOffer(f, d, [&] { PipeJigSakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, x, y); });
  });
}

}  // namespace vn

namespace vn {

void JigWasherRingWire(Form1& f, Form3& d) {
  Form3Window& w = *d.w;
  w.menu_items["menujig"]->Click = [&f, &d] { menujig_Click(f, d); };
  w.figure_buttons["CMDPIPEJIG"]->Click = [&f, &d] { CMDPIPEJIG_Click(f, d); };
  w.menu_items["menukikuzagane"]->Click = [&f, &d] { menukikuzagane_Click(f, d); };
  w.figure_buttons["cmdkikuzagane"]->Click = [&f, &d] { cmdkikuzagane_Click(f, d); };
  w.menu_items["mnuen"]->Click = [&f, &d] { mnuen_Click(f, d); };
  w.figure_buttons["cmden"]->Click = [&f, &d] { cmden_Click(f, d); };
}

}  // namespace vn
