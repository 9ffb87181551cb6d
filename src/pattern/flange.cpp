// The flange: a circular plate with an optional centre hole, circles of bolt holes and straight
// scribe marks. Its menu item shows a default flange with its sketch; "入力続" stores one row of
// holes or one scribe mark after the other, and "終(続の後押す)" builds the whole flange.
#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/stored_flag.h"
#include "pattern/figure_entries.h"
#include "pattern/form3.h"
#include "pattern/pattern_buffers.h"
#include "pattern/plate_figures.h"
#include "state/form1.h"

namespace vn {

namespace {

void clear_options(Form3& d) {
  for (const char* name : {"optfana", "optfnon", "optfkegaki"})
    d.w->options.at(name)->SetValue(false);
}

}  // namespace

void FuranjiZukeiSakusei(PatternBuffers& d, double a, double b, double rows) {
  // The whole count first: a flange that does not fit the tables changes nothing.
  const long long n_rows = PatLoopCount(rows);
  if (n_rows > kPatSubMax) RaiseError(kErrIndexOutOfRange);
  long long points = 0;
  for (long long i = 1; i <= n_rows; ++i) {
    const long long c = PatLoopCount(d.RetuC[static_cast<std::size_t>(i)]);
    if (c > kPatSubMax || (points += c) > kPatSubMax) RaiseError(kErrIndexOutOfRange);
  }
  // Every positioning point, the end point included, needs a sub-figure number.
  if (points + (b != 0 ? 7 : 4) > kPatSubMax) RaiseError(kErrIndexOutOfRange);

  PatTenClear(d);
  const double pi = kPi;
  long long n = 0;
  for (d.LoopI = 1; d.LoopI <= n_rows; ++d.LoopI) {
    const auto i = static_cast<std::size_t>(d.LoopI);
    const double c = d.RetuC[i];
    const long long count = PatLoopCount(c);
    for (d.LoopJ = 1; d.LoopJ <= count; ++d.LoopJ) {
      PatEntry e;
      if (d.PatSubShurui[i] == PatSubShurui::Hole) {
        const double t = d.SubKakudo[i] + pi * 2 * (d.LoopJ - 1) / c;
        e.x = a / 2 + d.SubPitchX[i] / 2 * std::cos(t);
        e.y = -a / 2 + d.SubPitchX[i] / 2 * std::sin(t);
      } else if (d.PatSubShurui[i] == PatSubShurui::Scribe) {
        e.x = d.SubX[i];
        e.y = d.SubY[i];
      }
      e.idou = 1;
      e.sub = 10.0 * d.LoopI;
      PatPutEntry(d, ++n, e);
    }
  }
  ++n;
  if (b != 0) {
    // Pierced 3 inside the hole (at the centre of a hole too small for that), led in radially,
    // cut clockwise.
    PatPutEntry(d, n, {.x = b < 7 ? a / 2 : a / 2 + b / 2 - 3, .y = -a / 2, .idou = 1});
    PatPutEntry(d, n + 1, {.x = a / 2 + b / 2, .y = -a / 2, .kakou = 1});
    PatPutEntry(d, n + 2, {.x = a / 2 + b / 2, .y = -a / 2, .hankei = b / 2, .kakudo = -kTwoPi});
    n += 3;
  }
  // The outline: pierced 3 outside at 45 degrees, cut counter-clockwise.
  const double s = std::sin(pi / 4);
  PatPutEntry(d, n, {.x = a / 2 + s * (a / 2 + 3), .y = -a / 2 + s * (a / 2 + 3), .idou = 1});
  PatPutEntry(d, n + 1, {.x = a / 2 + s * a / 2, .y = -a / 2 + s * a / 2, .kakou = 1});
  PatPutEntry(d, n + 2,
              {.x = a / 2 + s * a / 2,
               .y = -a / 2 + s * a / 2,
               .hankei = a / 2,
               .kaishi = pi / 4,
               .kakudo = kTwoPi});
  PatPutEntry(d, n + 3, {.x = a + 5, .y = 0, .idou = 1});
  d.PatKazu = static_cast<double>(n);
  d.PatPathKazu = static_cast<float>(n + 3);
  d.PatGamenHaba = 2 * a;
  d.PatGentenYHi = 4;
  d.PatGentenXHi = 8;
}

void mnufranji_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    d.SunpouA = 500, d.SunpouB = 200;
    d.SubPitchX[1] = 350, d.PatSubXNagasa[1] = 50, d.PatSubYNagasa[1] = 50;
    d.SubKakudo[1] = kPi / 4, d.RetuC[1] = 4, d.PatSubShurui[1] = PatSubShurui::Hole;
    d.PatSubKazu = 1;
    d.w->frames.at("Frame2")->SetVisible(true);
    clear_options(d);
    FuranjiZukeiSakusei(d, d.SunpouA, d.SunpouB, d.PatSubKazu);
    PatZukeiRender(f, d);
    PatSketch(f, d,
              {{"K", 399, -126, 349, -126, 0, 90},
               {"A", 500, 0, 0, 0, 0, 90},
               {"S", 490, -180, kPatNoSecondPoint, 0, 0, 0},
               {"D", 374, -126, 126, -374, 0, 135}},
              50);
    // The default row was only for the picture: the user starts with none.
    d.PatSubKazu = 0;
    PatSubClear(d);
    d.w->labels.at("lbla")->SetCaption("A外径");
    d.w->labels.at("lblb")->SetCaption("B内径");
  });
}

void cmdfranjie_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    Form3Window& w = *d.w;
    const double m = PatNextRow(d);
    const double a = PatBoxNumber(d, "texta"), b = PatBoxNumber(d, "textb");
    // A ring whose hole is not smaller than its outside is refused before anything is kept:
    // the row count, the row and A and B stay as they were.
    if (a <= b) {
      w.boxes.at("texta")->SetFocus();
      return;
    }
    const std::size_t r = PatKeepRow(d, m);
    d.SunpouA = a, d.SunpouB = b;
    d.SubCX[r] = PatBoxNumber(d, "Textx");
    d.SubCY[r] = PatBoxNumber(d, "Texty");
    d.SubNagasa[r] = PatBoxNumber(d, "textk");
    d.SubKakudo[r] = RadiansDividedFirst(PatBoxNumber(d, "texte"));
    if (d.SubShuruiSentaku == PatSubShurui::Scribe) {
      // A scribe mark of length L at the inclination, centred on the typed point.
      const double l = d.SubNagasa[r], t = d.SubKakudo[r];
      d.SubX[r] = d.SubCX[r] - l / 2 * std::cos(t);
      d.SubY[r] = d.SubCY[r] - l / 2 * std::sin(t);
      d.PatSubYNagasa[r] = l * std::sin(t);
      d.PatSubXNagasa[r] = l * std::cos(t);
      d.RetuC[r] = 1;
    } else {
      d.SubY[r] = d.SubCY[r];
      d.PatSubYNagasa[r] = d.SubNagasa[r];
      d.PatSubXNagasa[r] = d.SubNagasa[r];
      d.SubX[r] = d.SubCX[r];
    }
    d.PatSubShurui[r] = d.SubShuruiSentaku;
    if (!w.options.at("optfnon")->Value()) {
      clear_options(d);
      w.frames.at("Frame2")->SetVisible(true);
      w.figure_buttons.at("cmdfranji")->SetVisible(true);
      w.labels.at("lblm")->SetVisible(true);
      w.boxes.at("Textm")->SetVisible(true);
      d.PatZukeiAri = StoredFlag::On;
      return;
    }
    // The plain ring: the rows stored so far are dropped.
    d.PatSubKazu = 0;
    FuranjiZukeiSakusei(d, d.SunpouA, d.SunpouB, d.PatSubKazu);
    PatZukeiRender(f, d);
    w.Textfile->SetVisible(true);
    w.Lblfail->SetVisible(true);
    NcNyuuryokuHyouji(d);
    w.Textfile->SetFocus();
  });
}

void cmdfranji_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    // A flange that cannot be built ends here with the error box: nothing half-built is shown
    // or offered for the NC program.
    FuranjiZukeiSakusei(d, d.SunpouA, d.SunpouB, d.PatSubKazu);
    PatZukeiRender(f, d);
    PatOpenNcOutput(d);
  });
}

}  // namespace vn
