// The stop plate: a rectangular plate whose corners are rounded or chamfered each with its own
// size, carrying rows of holes, square holes or scribe marks laid out in columns and rows. Its
// menu item shows a default plate with its sketch; "入力続" stores one row after the other and
// "終(続の後押す)" builds the plate.
#include <array>
#include <cmath>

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
  for (const char* name : {"optana", "optnon", "optkegaki", "Optkaku"})
    d.w->options.at(name)->SetValue(false);
}

std::array<bool, 4> chamfers(const Form3& d) {
  std::array<bool, 4> c{};
  for (std::size_t i = 0; i < 4; ++i) c[i] = d.w->Check1[i]->Value() == 1;
  return c;
}

void build_and_show(Form1& f, Form3& d) {
  MawariZukeiSakusei(d, d.SunpouA, d.SunpouB, d.PatSubKazu, chamfers(d));
  PatZukeiRender(f, d);
  NcNyuuryokuHyouji(d);
  d.w->Textfile->SetFocus();
}

}  // namespace

void MawariZukeiSakusei(PatternBuffers& d, double a, double b, double rows,
                        const std::array<bool, 4>& chamfer) {
  // The whole count first: a plate that does not fit the tables changes nothing.
  const long long n_rows = PatLoopCount(rows);
  if (n_rows > kPatSubMax) RaiseError(kErrIndexOutOfRange);
  long long points = 0;
  for (long long r = 1; r <= n_rows; ++r) {
    const long long cols = PatLoopCount(d.RetuC[static_cast<std::size_t>(r)]);
    const long long per = PatLoopCount(d.RetuF[static_cast<std::size_t>(r)]);
    if (cols > kPatSubMax || per > kPatSubMax || (points += cols * per) > kPatSubMax)
      RaiseError(kErrIndexOutOfRange);
  }
  // Every positioning point, the end position included, needs a sub-figure number.
  if (points + 11 > kPatSubMax) RaiseError(kErrIndexOutOfRange);

  PatTenClear(d);
  long long n = 0;
  for (long long r = 1; r <= n_rows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    const long long cols = PatLoopCount(d.RetuC[i]), per = PatLoopCount(d.RetuF[i]);
    // Column by column, downwards in the odd columns and upwards in the even ones.
    for (long long j = 1; j <= cols; ++j) {
      for (long long k = 1; k <= per; ++k) {
        const double step = j % 2 == 1 ? static_cast<double>(per - k) : static_cast<double>(k - 1);
        PatPutEntry(d, ++n,
                    {.x = d.SubX[i] + static_cast<double>(j - 1) * d.SubPitchX[i],
                     .y = d.SubY[i] + step * d.SubPitchY[i] - b,
                     .idou = 1,
                     .sub = 10.0 * static_cast<double>(r)});
      }
    }
  }
  d.PatKazu = static_cast<double>(n + 1);

  // The outline: in from the right, once round counter-clockwise.
  const double r0 = d.RetuR[0], r1 = d.RetuR[1], r2 = d.RetuR[2], r3 = d.RetuR[3];
  const double pi = kPi;
  auto corner = [&](std::size_t c, double x, double y, double radius, double start) {
    PatEntry e{.x = x, .y = y};
    if (!chamfer[c]) e.hankei = radius, e.kaishi = start, e.kakudo = pi / 2;
    return e;
  };
  const PatEntry outline[] = {
      {.x = a + 3, .y = r3 - b, .idou = 1},
      {.x = a, .y = r3 - b, .kakou = 1},
      {.x = a, .y = -r0},
      corner(0, a - r0, 0, r0, 0),
      {.x = r1, .y = 0},
      corner(1, 0, -r1, r1, pi / 2),
      {.x = 0, .y = r2 - b},
      corner(2, r2, -b, r2, pi),
      {.x = a - r3, .y = -b},
      corner(3, a, r3 - b, r3, 3 * pi / 2),
      {.x = a + 10, .y = 0, .idou = 1},
  };
  for (const PatEntry& e : outline) PatPutEntry(d, ++n, e);
  d.PatPathKazu = static_cast<float>(n);
  d.PatGamenHaba = 2 * a;
  d.PatGentenYHi = 4;
  d.PatGentenXHi = 8;
}

void mnumawari_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    Form3Window& w = *d.w;
    d.SunpouA = 500, d.SunpouB = 200;
    d.SubX[1] = 100, d.SubY[1] = 50, d.SubPitchX[1] = 250, d.SubPitchY[1] = 100;
    d.PatSubXNagasa[1] = 100, d.PatSubYNagasa[1] = 50;
    d.RetuC[1] = 2, d.RetuF[1] = 2, d.PatSubShurui[1] = PatSubShurui::Hole;
    d.PatSubKazu = 1;
    for (std::size_t i = 0; i < 4; ++i) d.RetuR[i] = 5;
    w.Textfile->SetVisible(false);
    w.Lblfail->SetVisible(false);
    w.frames.at("Frame1")->SetVisible(true);
    clear_options(d);
    MawariZukeiSakusei(d, d.SunpouA, d.SunpouB, d.PatSubKazu, chamfers(d));
    PatZukeiRender(f, d);
    PatSketch(f, d,
              {{"K", 150, -125, 50, -125, 0, 90},
               {"A", 500, 0, 0, 0, 0, 90},
               {"S", 150, -175, 150, -125, 0, 0},
               {"D", 100, -200, 350, -200, 0, 270},
               {"B", 500, -200, 500, 0, 0, 0},
               {"X", 0, -200, 100, -200, 0, 270},
               {"Y", 75, -150, 75, -200, 0, 180},
               {"E", 10, -50, 10, -150, 0, 180}},
              50);
    d.PatSubKazu = 0;
    PatSubClear(d);
    static constexpr const char* kCorners[] = {"右上のR", "左上のR", "左下のR", "右下のR"};
    for (std::size_t i = 0; i < 4; ++i) {
      w.Check1[i]->SetVisible(true);
      w.lblr[i]->SetVisible(true);
      w.Textr[i]->SetVisible(true);
    }
    w.Textr[0]->SetText("");
    for (std::size_t i = 0; i < 4; ++i) w.lblr[i]->SetCaption(kCorners[i]);
    w.labels.at("lbla")->SetCaption("Aの寸法");
    w.labels.at("lblb")->SetCaption("Bの寸法");
  });
}

void cmdmawarie_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    Form3Window& w = *d.w;
    const std::size_t r = PatKeepRow(d, PatNextRow(d));
    PatReadSizes(d, "AB");
    d.SubPitchY[r] = PatBoxNumber(d, "texte");
    d.SubX[r] = PatBoxNumber(d, "Textx");
    d.SubY[r] = PatBoxNumber(d, "Texty");
    d.PatSubXNagasa[r] = PatBoxNumber(d, "textk");
    d.PatSubYNagasa[r] = PatBoxNumber(d, "texts");
    d.RetuF[r] = LeadingNumber(w.textf1->Text());
    d.PatSubKadoR[r] = PatBoxNumber(d, "textkakur");
    // Two columns without a start are centred on the plate, one row without one is centred
    // vertically.
    if (d.RetuC[r] == 2 && d.SubX[r] == 0 && d.SubPitchX[r] != 0)
      d.SubX[r] = (d.SunpouA - d.SubPitchX[r]) / 2;
    if (d.SubY[r] == 0 && d.RetuF[r] == 1) d.SubY[r] = d.SunpouB / 2;
    for (std::size_t i = 0; i < 4; ++i) d.RetuR[i] = LeadingNumber(w.Textr[i]->Text());
    d.PatSubShurui[r] = d.SubShuruiSentaku;
    if (d.SubShuruiSentaku != PatSubShurui::None) {
      clear_options(d);
      w.frames.at("Frame1")->SetVisible(true);
      w.figure_buttons.at("cmdmawari")->SetVisible(true);
      d.PatZukeiAri = StoredFlag::On;
      return;
    }
    // The outline only: the rows stored so far are dropped.
    d.PatSubKazu = 0;
    build_and_show(f, d);
  });
}

void cmdmawari_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    // A plate that cannot be built ends here with the error box: nothing half-built is shown or
    // offered for the NC program.
    build_and_show(f, d);
    d.PatZukeiAri = StoredFlag::On;
  });
}

}  // namespace vn
