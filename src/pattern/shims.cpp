// The two shims of the dialog: the chamfered plate with notches from its bottom edge, and the
// T-shaped plate with filleted inner corners. Each has a menu entry that shows a sample with its
// lettered sketch and a button that builds the entered sizes and opens the NC output.
#include <string>

#include "base/numeric.h"
#include "pattern/figure_entries.h"
#include "pattern/form3.h"
#include "pattern/pattern_figures.h"
#include "pattern/pattern_render.h"
#include "state/form1.h"

namespace vn {

void SimZukeiSakusei(Form3& d, double a, double b, double d0, int n, double k, double s) {
  const double pi = kPi;
  PatJump(d, 1, a + 3, k - b);
  PatLine(d, 2, a, k - b);
  d.PatKakouShurui[2] = kPatLeadIn;
  PatLine(d, 3, a, -k);
  PatLine(d, 4, a - k, 0);
  PatLine(d, 5, k, 0);
  PatLine(d, 6, 0, -k);
  PatLine(d, 7, 0, k - b);
  PatLine(d, 8, k, -b);
  // Notch 0 on its centre line x = d0; each next notch's rows follow from the same rows of the
  // one before it by the pitch and the change of radius.
  const double f0 = d.RetuF[0], r0 = d.RetuR[0];
  PatLine(d, 9, d0 - r0 - s, -b);
  PatLine(d, 10, d0 - r0, s - b);
  PatLine(d, 11, d0 - r0, f0 - b);
  PatArc(d, 12, d0 + r0, f0 - b, r0, pi, -pi);
  PatLine(d, 13, d0 + r0, s - b);
  PatLine(d, 14, d0 + r0 + s, -b);
  for (int j = 1; j <= n - 1; ++j) {
    const auto u = static_cast<std::size_t>(j);
    const double c = d.RetuC[u], r = d.RetuR[u], rp = d.RetuR[u - 1], fj = d.RetuF[u];
    const int m = 6 * j + 9;
    const auto x = [&](int row) { return d.PatX[static_cast<std::size_t>(row - 6)]; };
    const double left = c + rp - r, right = c - rp + r;
    PatLine(d, m, x(m) + left, -b);
    PatLine(d, m + 1, x(m + 1) + left, s - b);
    PatLine(d, m + 2, x(m + 2) + left, fj - b);
    PatArc(d, m + 3, x(m + 3) + right, fj - b, r, pi, -pi);
    PatLine(d, m + 4, x(m + 4) + right, s - b);
    PatLine(d, m + 5, x(m + 5) + right, -b);
  }
  const int p = 6 * n + 9;
  PatLine(d, p, a - k, -b);
  PatLine(d, p + 1, a, k - b);
  PatJump(d, p + 2, a + 10, 0);
  d.PatPathKazu = static_cast<float>(6 * (n - 1) + 17);
  d.PatGamenHaba = b >= a ? 2 * b : 1.5 * a;
  d.PatGentenXHi = 8;
  d.PatGentenYHi = 4;
}

void mnushim_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    d.SunpouA = 200, d.SunpouB = 100, d.SunpouD = 50, d.PatKazu = 2, d.SunpouK = 2, d.SunpouS = 5;
    d.RetuC[1] = 100, d.RetuF[0] = 50, d.RetuF[1] = 60, d.RetuR[0] = 15, d.RetuR[1] = 10;
    SimZukeiSakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, 2, d.SunpouK, d.SunpouS);
    PatZukeiRender(f, d);
    const double no = kPatNoSecondPoint;
    PatSketch(f, d,
              {{"B", 200, -100, 200, 0, 0, 0},
               {"A", 200, 0, 0, 0, 0, 90},
               {"D", 0, -100, 50, -100, 0, 270},
               {"F", 150, -100, 150, -40, 0, 0},
               {"R", 50, -50, 0, -100, 15, 45},
               {"C", 50, -100, 150, -100, 0, 270},
               {"K", 0, 100, no, 0, 0, 0},
               {"S", 35, -100, no, -100, 0, 0}},
              20);
    Form3Window& w = *d.w;
    PatShowInputs(d, {{"lbln", "textn"}, {"lbla", "texta"}});
    w.figure_buttons["cmdsim"]->SetVisible(true);
    PatShowInputs(d, {{"lblb", "textb", "Bの寸法"},
                      {"lbld", "textd", "Dの寸法"},
                      {"lblk", "textk", "Kの寸法"},
                      {"lbls", "texts", "sの寸法"}});
    w.lblf1->SetCaption("F0の長さ");
    w.lblr1->SetCaption("R0の半径");
    for (Control* c : {static_cast<Control*>(w.lblf1), static_cast<Control*>(w.textf1),
                       static_cast<Control*>(w.lblr1), static_cast<Control*>(w.textr1)})
      c->SetVisible(true);
    // Its focus handler selects the count and lays the rows out for it.
    w.boxes["textn"]->SetFocus();
    d.PatKazu = LeadingNumber(w.boxes["textn"]->Text());
  });
}

void cmdsim_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    Form3Window& w = *d.w;
    const std::string count = w.boxes["textn"]->Text();
    // A count that is no whole number from 0 to 10 is refused before the figure is cleared: the
    // rows exist for ten notches only, and a fraction traces no closed outline.
    if (!count.empty() && !KirikomiSuuCheck(f, d, count)) return;
    PatTenClear(d);
    const int n = static_cast<int>(LeadingNumber(count));
    d.PatKazu = n;
    d.PatKirikomiKazu = n;
    PatReadSizes(d, "ABDKS");
    d.RetuF[0] = LeadingNumber(w.textf1->Text());
    d.RetuR[0] = LeadingNumber(w.textr1->Text());
    if (n > 1) {
      for (int k = 1; k <= n - 1; ++k) {
        const auto u = static_cast<std::size_t>(k);
        d.RetuF[u] = LeadingNumber(w.textf[u - 1]->Text());
        d.RetuR[u] = LeadingNumber(w.Textr[u - 1]->Text());
      }
      d.RetuC[1] = LeadingNumber(w.textc1->Text());
      for (int k = 2; k <= n - 1; ++k)
        d.RetuC[static_cast<std::size_t>(k)] =
            LeadingNumber(w.textc[static_cast<std::size_t>(k - 2)]->Text());
    }
    SimZukeiSakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, n, d.SunpouK, d.SunpouS);
    PatZukeiRender(f, d);
    PatOpenNcOutput(d);
  });
}

void Shim2Sakusei(Form3& d, double a, double b, double d0, double k) {
  const double pi = kPi;
  PatJump(d, 1, a - k + 3, -b);
  PatLine(d, 2, a - k, -b);
  d.PatKakouShurui[2] = kPatLeadIn;
  PatLine(d, 3, a - k, d0 - b - k);
  PatArc(d, 4, a, d0 - b, k, pi, -pi / 2);
  PatLine(d, 5, a, 0);
  PatLine(d, 6, 0, 0);
  PatLine(d, 7, 0, d0 - b);
  PatArc(d, 8, k, d0 - b - k, k, pi / 2, -pi / 2);
  PatLine(d, 9, k, -b);
  PatLine(d, 10, a - k, -b);
  PatJump(d, 11, a + 5, 0);
  d.PatPathKazu = 11;
  d.PatGamenHaba = 2 * a;
  d.PatGentenXHi = 8;
  d.PatGentenYHi = 4;
}

void menushim2_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    d.SunpouA = 100, d.SunpouB = 100, d.SunpouD = 80, d.SunpouK = 5;
    Shim2Sakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, d.SunpouK);
    PatZukeiRender(f, d);
    PatSketch(f, d,
              {{"A", 100, 0, 0, 0, 0, 90},
               {"B", 120, -100, 120, 0, 0, 0},
               {"d", 100, -100, 100, -20, 0, 0},
               {"k", 0, -25, kPatNoSecondPoint, 0, 5, 45}},
              20);
    PatShowInputs(d, {{"lbla", "texta", "A寸法"},
                      {"lblb", "textb", "B寸法"},
                      {"lbld", "textd", "D寸法"},
                      {"lblk", "textk", "K半径"}});
    PatAwaitSizes(d, "cmdshim2");
  });
}

void cmdshim2_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    PatReadSizes(d, "ABDK");
    Shim2Sakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, d.SunpouK);
    PatZukeiRender(f, d);
    d.PatSubKazu = 0;  // no sub-programs
    PatOpenNcOutput(d);
  });
}

}  // namespace vn
