// The tab washer: a washer with a bore, one inner tongue cut free on three sides, and a ring of
// outer teeth whose length allows for their bend.
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/numeric.h"
#include "kernel/scrap_region.h"
#include "nc/contour_entry.h"
#include "pattern/figure_entries.h"
#include "pattern/jig_washer_ring.h"
#include "pattern/pattern_render.h"
#include "platform/error_trap.h"
#include "state/form1.h"
#include "state/kinds.h"

namespace vn {

void KikuzaganeSakusei(PatternBuffers& b, double& a, double bb, double d0, double e, double x,
                       double y, double s, double k, double u, double t) {
  PatTenClear(b);
  PatSubClear(b);
  // The teeth are bent by s: their developed length reaches the diameter a2.
  const double a2 = bb + Divide(a - bb, std::cos(Radians(s)));
  a = a2;
  const double base = t + e - d0 / 2;     // the tongue's base line, left uncut
  const double tip = base - u - 0.2 * t;  // the tongue's free end, cut across
  const double c = Sqrt((d0 / 2) * (d0 / 2) - (x / 2) * (x / 2));  // the sides meet the bore
  const double alpha = std::atan(Divide(x / 2, c));
  const double inner = tip < c ? tip : c;  // where the side cuts end
  // Where they begin: the tongue's base line, or the bore's edge when that line lies within the
  // bore (E < D): the tongue then joins the washer at the bore, and a side cut that stopped at
  // the base line would leave the slug hanging on the tongue's sides.
  const double outer = base > c ? base : c;
  const double ro = a2 / 2, rr = bb / 2;
  // A flank is the line y / 2 from its tooth's centre line: it meets the root circle at the
  // angle beta and the outer circle at gamma off that line.
  double root_x = 0, tip_x = 0, beta = 0, gamma = 0, p = 0;
  if (k != 0) {
    root_x = Sqrt(rr * rr - (y / 2) * (y / 2));
    tip_x = Sqrt(ro * ro - (y / 2) * (y / 2));
    beta = std::atan(Divide(y / 2, root_x));
    gamma = std::atan(Divide(y / 2, tip_x));
    p = Divide(kTwoPi, k);
  }

  // The cuts that free the bore keep their kerf on the bore's side, off the tongue: the side
  // cuts, cut from the base line inward, have it on the washer's side of their line (the upper
  // on its right, the lower on its left); the cross cut at the tongue's end and the bore itself
  // (cut counter-clockwise) on their left.
  // Each side cut is pierced where its lead of length t lies in the scrap: the bore end, not
  // the base line, where the lead would slit the washer. Cut from the other end, a side cut
  // keeps its kerf on the same side by the other compensation.
  // The washer's material is taken out to its rim, teeth or no teeth: the gaps between the
  // teeth are too narrow to count on. The scrap is the slug: the bore less the tongue, which
  // reaches into it from the bore's edge to its free end (or, cut short of the bore, leaves the
  // strip between its end and the bore to the slug).
  ScrapRegion scrap;
  scrap.AddArc({0, 0}, d0 / 2, alpha, kTwoPi - alpha, true, 1);
  scrap.AddWall({c, x / 2}, {tip, x / 2}, true, 3);
  scrap.AddWall({tip, x / 2}, {tip, -x / 2}, true, 3);
  scrap.AddWall({tip, -x / 2}, {c, -x / 2}, true, 3);
  scrap.AddArc({0, 0}, ro, 0, kTwoPi, true, 2);
  // The bore and the tongue meet each lead where it arrives.
  const std::vector<std::int32_t> own{1, 3};
  int entry = 1;
  for (const double side : {1.0, -1.0}) {
    const LeadChoice lead = SlitEntry(scrap, NcKishu::Mitsubishi, {outer, side * x / 2},
                                      {inner, side * x / 2}, t, &own);
    const bool from_bore = lead.spot == 1;
    const double kerf_right = side > 0 ? kPatLeadIn : kPatLeadInHole;
    const double kerf_left = side > 0 ? kPatLeadInHole : kPatLeadIn;
    PatJump(b, entry, lead.pierce.x, lead.pierce.y);
    PatLine(b, entry + 1, lead.entry.x, lead.entry.y, from_bore ? kerf_left : kerf_right);
    PatLine(b, entry + 2, from_bore ? outer : inner, side * x / 2);
    entry += 3;
  }
  PatJump(b, 7, tip, -x / 2);
  PatLine(b, 8, tip, 1 - x / 2, kPatLeadInHole);
  PatLine(b, 9, tip, x / 2);
  PatJump(b, 10, c, x / 2);
  PatLine(b, 11, c, x / 2, kPatLeadInHole);
  PatArc(b, 12, c, -x / 2, d0 / 2, alpha, kTwoPi - 2 * alpha);

  if (k == 0) {
    const double q = kQuarterPi;
    PatJump(b, 13, std::cos(q) * (3 + ro), std::sin(q) * (3 + ro));
    PatLine(b, 14, std::cos(q) * ro, std::sin(q) * ro, 1);
    PatArc(b, 15, std::cos(q) * ro, std::sin(q) * ro, ro, q, kTwoPi);
    PatJump(b, 16, a2 + 10, 0);
    b.PatGamenHaba = 2 * a2;
    b.PatPathKazu = 16;
    return;
  }
  PatJump(b, 13, 3 + ro, 0);
  PatLine(b, 14, ro, 0, 1);
  PatArc(b, 15, tip_x, y / 2, ro, 0, gamma);
  PatLine(b, 16, root_x, y / 2);
  for (double i = 1; i <= k; ++i) {
    const double th = i * p;
    const int n = static_cast<int>(4 * i);
    PatArc(b, n + 13, rr * std::cos(th - beta), rr * std::sin(th - beta), rr, beta + (i - 1) * p,
           p - 2 * beta);
    PatLine(b, n + 14, ro * std::cos(th - gamma), ro * std::sin(th - gamma));
    PatArc(b, n + 15, ro * std::cos(th + gamma), ro * std::sin(th + gamma), ro, th - gamma,
           2 * gamma);
    PatLine(b, n + 16, rr * std::cos(th + beta), rr * std::sin(th + beta));
  }
  // The last tooth lies on tooth 0's centre line: its second half closes the outline.
  const int last = static_cast<int>(4 * k);
  PatArc(b, last + 15, ro, 0, ro, kTwoPi - gamma, gamma);
  PatJump(b, last + 16, a2 + 10, 0);
  b.PatGamenHaba = 2 * a2;
  b.PatPathKazu = static_cast<float>(4 * k + 16);
}

void menukikuzagane_Click(Form1& f, Form3& d) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    // The sample: the bore with the tongue and one tooth at the left, the side view with the
    // bent teeth and the bent tongue at the right.
    PatLine(d, 0, 20, 100);
    PatLine(d, 1, 20, 100);
    PatLine(d, 2, 20, 80);
    PatLine(d, 3, -20, 80);
    PatLine(d, 4, -20, 100);
    PatArc(d, 5, 20, 100, 100, Radians(101.5), Radians(336.9));
    PatJump(d, 6, 25, 150);
    PatLine(d, 7, 25, 200);
    PatLine(d, 8, -25, 200);
    PatLine(d, 9, -25, 150);
    PatJump(d, 10, 450, 200);
    const double side[][2] = {{445, 195},  {490, 150},  {490, -150}, {445, -195},
                              {450, -200}, {500, -150}, {500, 80},   {550, 80},
                              {550, 90},   {500, 90},   {500, 150},  {450, 200}};
    int i = 11;
    for (const auto& v : side) PatLine(d, i++, v[0], v[1]);
    PatJump(d, 23, 495, 80);
    PatLine(d, 24, 550, 80);
    d.PatGentenXHi = 4;
    d.PatGentenYHi = 2;
    d.PatGamenHaba = 1000;
    d.PatPathKazu = 24;
    PatZukeiRender(f, d);
    const double no = kPatNoSecondPoint;
    PatSketch(f, d,
              {{"A", 450, 200, 450, -200, 0, 180},
               {"B", 490, 150, 490, -150, 0, 180},
               {"E", 550, -100, 550, 80, 0, 0},
               {"D", -70.7, -70.7, 70.7, 70.7, 0, -45},
               {"X", -20, 100, 20, 100, 0, 90},
               {"Y", -25, 200, 25, 200, 0, 90},
               {"U", 500, 90, 550, 90, 0, 90},
               {"S", 470, 250, no, no, 0, 180}},
              50);
    PatShowInputs(d, {{"lbla", "texta", "A外径"},
                      {"lblb", "textb", "B径"},
                      {"lbld", "textd", "D内径"},
                      {"lble", "texte", "E"},
                      {"lblk", "textk", "歯の数"},
                      {"lbls", "texts", "S曲角度"},
                      {"lblx", "Textx", "X"},
                      {"lbly", "Texty", "Y"},
                      {"lblkakur", "textkakur", "U"}});
    d.w->lblc1->SetCaption("板厚");
    d.w->lblc1->SetVisible(true);
    d.w->textc1->SetVisible(true);
    PatAwaitSizes(d, "cmdkikuzagane");
  });
}

void cmdkikuzagane_Click(Form1& f, Form3& d) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    // A tooth count that is no whole number of 0 or more traces no closed outline.
    const std::optional<double> k = PatCountFromBox(f, *d.w->boxes["textk"]);
    if (!k) return;
    PatReadSizes(d, "ABDS");
    d.PatRHankei = PatBoxNumber(d, "textkakur");
    const double x = PatBoxNumber(d, "Textx"), y = PatBoxNumber(d, "Texty");
    d.SunpouK = *k;
    const double e = PatBoxNumber(d, "texte");
    const double t = LeadingNumber(d.w->textc1->Text());
    PatBuildAndOffer(f, d, [&] {
      KikuzaganeSakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, e, x, y, d.SunpouS, d.SunpouK,
                        d.PatRHankei, t);
    });
  });
}

}  // namespace vn
