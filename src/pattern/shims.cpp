// The two shims of the dialog: the chamfered plate with notches from its bottom edge, and the
// T-shaped plate with filleted inner corners. Each has a menu entry that shows a sample with its
// lettered sketch and a button that builds the entered sizes and opens the NC output.
#include <string>

#include "base/numeric.h"
#include "pattern/form3.h"
#include "pattern/pattern_figures.h"
#include "pattern/pattern_render.h"
#include "platform/error_trap.h"
#include "state/form1.h"

namespace vn {

namespace {

void trapped(Form1& f, const std::function<void()>& step) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), step);
}

void put(Form3& d, int i, double x, double y) {
  d.PatX[static_cast<std::size_t>(i)] = x;
  d.PatY[static_cast<std::size_t>(i)] = y;
}

void put_arc(Form3& d, int i, double x, double y, double r, double start, double sweep) {
  put(d, i, x, y);
  d.PatHankei[static_cast<std::size_t>(i)] = r;
  d.PatKaishiKaku[static_cast<std::size_t>(i)] = start;
  d.PatKakudo[static_cast<std::size_t>(i)] = sweep;
}

void put_jump(Form3& d, int i, double x, double y) {
  put(d, i, x, y);
  d.PatIdou[static_cast<std::size_t>(i)] = 1;
}

struct SketchRow {
  const char* text;
  double x1, y1, x2, y2, leader, angle;
};

void sketch(Form1& f, Form3& d, std::initializer_list<SketchRow> rows, std::size_t end) {
  std::size_t i = 0;
  for (const SketchRow& r : rows) {
    d.SetumeiMoji[i] = r.text;
    d.SetumeiX1[i] = r.x1, d.SetumeiY1[i] = r.y1, d.SetumeiX2[i] = r.x2, d.SetumeiY2[i] = r.y2;
    d.SetumeiHikidasi[i] = r.leader, d.SetumeiKaku[i] = r.angle;
    ++i;
  }
  d.SetumeiMoji[end].clear();
  d.SetumeiNagasa = 20;
  SetsumeiZuPrint(d, d.w->pct1->surface(), d.SetumeiNagasa, f.ui);
}

double number_in(Form3& d, const char* box) { return LeadingNumber(d.w->boxes[box]->Text()); }

void show_pair(Form3& d, const char* label, const char* box, const char* caption = nullptr) {
  Label* l = d.w->labels[label];
  if (caption) l->SetCaption(caption);
  l->SetVisible(true);
  d.w->boxes[box]->SetVisible(true);
}

void open_nc_output(Form3& d) {
  NcNyuuryokuHyouji(d);
  d.w->Textfile->SetFocus();
  d.PatZukeiAri = -1;
}

}  // namespace

void SimZukeiSakusei(Form3& d, double a, double b, double d0, int n, double k, double s) {
  const double pi = kPi;
  put_jump(d, 1, a + 3, k - b);
  put(d, 2, a, k - b);
  d.PatKakouShurui[2] = 1;
  put(d, 3, a, -k);
  put(d, 4, a - k, 0);
  put(d, 5, k, 0);
  put(d, 6, 0, -k);
  put(d, 7, 0, k - b);
  put(d, 8, k, -b);
  // Notch 0 on its centre line x = d0; each next notch's rows follow from the same rows of the
  // one before it by the pitch and the change of radius.
  const double f0 = d.RetuF[0], r0 = d.RetuR[0];
  put(d, 9, d0 - r0 - s, -b);
  put(d, 10, d0 - r0, s - b);
  put(d, 11, d0 - r0, f0 - b);
  put_arc(d, 12, d0 + r0, f0 - b, r0, pi, -pi);
  put(d, 13, d0 + r0, s - b);
  put(d, 14, d0 + r0 + s, -b);
  for (int j = 1; j <= n - 1; ++j) {
    const auto u = static_cast<std::size_t>(j);
    const double c = d.RetuC[u], r = d.RetuR[u], rp = d.RetuR[u - 1], fj = d.RetuF[u];
    const int m = 6 * j + 9;
    const auto x = [&](int row) { return d.PatX[static_cast<std::size_t>(row - 6)]; };
    const double left = c + rp - r, right = c - rp + r;
    put(d, m, x(m) + left, -b);
    put(d, m + 1, x(m + 1) + left, s - b);
    put(d, m + 2, x(m + 2) + left, fj - b);
    put_arc(d, m + 3, x(m + 3) + right, fj - b, r, pi, -pi);
    put(d, m + 4, x(m + 4) + right, s - b);
    put(d, m + 5, x(m + 5) + right, -b);
  }
  const int p = 6 * n + 9;
  put(d, p, a - k, -b);
  put(d, p + 1, a, k - b);
  put_jump(d, p + 2, a + 10, 0);
  d.PatPathKazu = static_cast<float>(6 * (n - 1) + 17);
  d.PatGamenHaba = b >= a ? 2 * b : 1.5 * a;
  d.PatGentenXHi = 8;
  d.PatGentenYHi = 4;
}

void mnushim_Click(Form1& f, Form3& d) {
  trapped(f, [&] {
    d.SunpouA = 200, d.SunpouB = 100, d.SunpouD = 50, d.PatKazu = 2, d.SunpouK = 2, d.SunpouS = 5;
    d.RetuC[1] = 100, d.RetuF[0] = 50, d.RetuF[1] = 60, d.RetuR[0] = 15, d.RetuR[1] = 10;
    SimZukeiSakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, 2, d.SunpouK, d.SunpouS);
    PatZukeiRender(f, d);
    const double no = kPatNoSecondPoint;
    sketch(f, d,
           {{"B", 200, -100, 200, 0, 0, 0},
            {"A", 200, 0, 0, 0, 0, 90},
            {"D", 0, -100, 50, -100, 0, 270},
            {"F", 150, -100, 150, -40, 0, 0},
            {"R", 50, -50, 0, -100, 15, 45},
            {"C", 50, -100, 150, -100, 0, 270},
            {"K", 0, 100, no, 0, 0, 0},
            {"S", 35, -100, no, -100, 0, 0}},
           8);
    Form3Window& w = *d.w;
    show_pair(d, "lbln", "textn");
    show_pair(d, "lbla", "texta");
    w.figure_buttons["cmdsim"]->SetVisible(true);
    show_pair(d, "lblb", "textb", "Bの寸法");
    show_pair(d, "lbld", "textd", "Dの寸法");
    show_pair(d, "lblk", "textk", "Kの寸法");
    show_pair(d, "lbls", "texts", "sの寸法");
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
  trapped(f, [&] {
    Form3Window& w = *d.w;
    const std::string count = w.boxes["textn"]->Text();
    // A count that is no whole number from 0 to 10 is refused before the figure is cleared: the
    // rows exist for ten notches only, and a fraction traces no closed outline.
    if (!count.empty() && !KirikomiSuuCheck(f, d, count)) return;
    PatTenClear(d);
    const int n = static_cast<int>(LeadingNumber(count));
    d.PatKazu = n;
    d.PatKazuNotNumber = false;
    d.SunpouA = number_in(d, "texta");
    d.SunpouB = number_in(d, "textb");
    d.SunpouD = number_in(d, "textd");
    d.SunpouK = number_in(d, "textk");
    d.SunpouS = number_in(d, "texts");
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
    open_nc_output(d);
  });
}

void Shim2Sakusei(Form3& d, double a, double b, double d0, double k) {
  const double pi = kPi;
  put_jump(d, 1, a - k + 3, -b);
  put(d, 2, a - k, -b);
  d.PatKakouShurui[2] = 1;
  put(d, 3, a - k, d0 - b - k);
  put_arc(d, 4, a, d0 - b, k, pi, -pi / 2);
  put(d, 5, a, 0);
  put(d, 6, 0, 0);
  put(d, 7, 0, d0 - b);
  put_arc(d, 8, k, d0 - b - k, k, pi / 2, -pi / 2);
  put(d, 9, k, -b);
  put(d, 10, a - k, -b);
  put_jump(d, 11, a + 5, 0);
  d.PatPathKazu = 11;
  d.PatGamenHaba = 2 * a;
  d.PatGentenXHi = 8;
  d.PatGentenYHi = 4;
}

void menushim2_Click(Form1& f, Form3& d) {
  trapped(f, [&] {
    d.SunpouA = 100, d.SunpouB = 100, d.SunpouD = 80, d.SunpouK = 5;
    Shim2Sakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, d.SunpouK);
    PatZukeiRender(f, d);
    sketch(f, d,
           {{"A", 100, 0, 0, 0, 0, 90},
            {"B", 120, -100, 120, 0, 0, 0},
            {"d", 100, -100, 100, -20, 0, 0},
            {"k", 0, -25, kPatNoSecondPoint, 0, 5, 45}},
           4);
    show_pair(d, "lbla", "texta", "A寸法");
    show_pair(d, "lblb", "textb", "B寸法");
    show_pair(d, "lbld", "textd", "D寸法");
    show_pair(d, "lblk", "textk", "K半径");
    d.w->figure_buttons["cmdshim2"]->SetVisible(true);
    PatSubClear(d);
    d.w->boxes["texta"]->SetFocus();
  });
}

void cmdshim2_Click(Form1& f, Form3& d) {
  trapped(f, [&] {
    d.SunpouA = number_in(d, "texta");
    d.SunpouB = number_in(d, "textb");
    d.SunpouK = number_in(d, "textk");
    d.SunpouD = number_in(d, "textd");
    Shim2Sakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, d.SunpouK);
    PatZukeiRender(f, d);
    d.PatSubKazu = 0;  // no sub-programs
    open_nc_output(d);
  });
}

}  // namespace vn
