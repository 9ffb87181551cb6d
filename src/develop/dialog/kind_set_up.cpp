/*
 * Fills the sketch arrays and drives the calls that put a development kind's explanatory picture
 * on the dialog. A set-up begins with BeginKindSetUp, which stores the kind that ShowKindButtons
 * later looks up. In between, a path is written into the shared SketchState, either from a list of
 * points or step by step through SketchPath, and PrintKindSketch draws it and then its labels.
 * Instruction lines are printed straight onto the surface.
 */
#include "develop/dialog/kind_set_up.h"

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/kind_table.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace vn {

// The kind must have a row in the kind table, because its caption is read straight from the
// lookup's result.
Surface& BeginKindSetUp(Form2& d, std::uint8_t kind, bool bold) {
  d.w->form.SetCaption(TenkaiKindOf(kind)->caption);
  d.HyoujiSyurui = kind;
  Surface& s = d.w->pct1->surface();
  sketch_picture_start(s, bold);
  return s;
}

void ShowKindButtons(Form2& d) {
  const TenkaiKind* k = TenkaiKindOf(d.HyoujiSyurui);
  d.w->ok(k->ok)->SetVisible(true);
  if (k->button_3d != nullptr) d.w->buttons_3d.at(k->button_3d)->SetVisible(true);
  for (const char* frame : k->frames) d.w->frames.at(frame)->SetVisible(true);
}

void SketchPointPath(SketchState& z, std::initializer_list<std::pair<double, double>> points,
                     std::initializer_list<int> moves, std::initializer_list<int> dash_dot) {
  int i = 0;
  for (const auto& [x, y] : points) {
    z.SetumeiX[i] = x;
    z.SetumeiY[i] = y;
    ++i;
  }
  // Holds the index of the last point, not the number of points: 19 points give 18, since point 0
  // is only the start.
  z.SetumeiTenKazu = i - 1;
  for (int m : moves) z.SetumeiIdou[m] = SetumeiIdou::Move;
  for (int k : dash_dot) z.SetumeiSenSyurui[k] = kDrawStyleDashDot;
}

void PrintKindPath(Form2& d, Surface& s) {
  d.sketch.SetumeiYohaku = 5;
  SetumeiZuPrint(s, d.sketch, d.GamenHiritu);
}

void PrintKindLabels(Surface& s, SketchState& z, SketchLabels labels, double extension) {
  int i = 0;
  for (const SketchLabel& l : labels) {
    z.SetumeiMojiRetu[i] = l.text;
    z.SetumeiMojiX1[i] = l.x1, z.SetumeiMojiY1[i] = l.y1;
    z.SetumeiMojiX2[i] = l.x2, z.SetumeiMojiY2[i] = l.y2;
    z.SetumeiMojiKakudo[i] = l.direction;
    z.SetumeiHikidasi[i] = l.leader;
    z.SetumeiHikidasiKaku[i] = l.turn;
    ++i;
  }
  // The empty text ends the list, so longer lists written earlier don't show through: four labels
  // clear entry 4. A full array has no room for the mark.
  if (i < kSketchPoints) z.SetumeiMojiRetu[i].clear();
  z.SetumeiHojoNagasa = extension;
  SetumeiMojiPrint(s, z);
}

void PrintKindSketch(Form2& d, Surface& s, double width, SketchLabels labels, double extension) {
  d.sketch.SetumeiHaba = width;
  PrintKindPath(d, s);
  PrintKindLabels(s, d.sketch, labels, extension);
}

void PrintKindSketch(Form2& d, Surface& s, void (*fill)(SketchState&), SketchLabels labels) {
  fill(d.sketch);
  PrintKindPath(d, s);
  PrintKindLabels(s, d.sketch, labels, 150);
}

// A sweep of 0 stands for the whole circle, so step i must end where it starts. In the rib's
// sketch points 15 and 16 are both (83, -50), and radius 25 puts the centre at x = 58.
void SketchFullCircle(SketchState& z, int i, double r) {
  z.SetumeiHankei[i] = r;
  z.SetumeiKaishiKaku[i] = 0;
  z.SetumeiEnkoKaku[i] = 0;
}

void SketchUnderlineOff(Surface& s) {
  FontSpec font = s.Font();
  font.underline = false;
  s.SetFont(font);
}

void PrintLines(Surface& s, std::int32_t colour, double x, double top,
                std::initializer_list<const char*> lines) {
  s.SetForeColor(colour);
  s.SetCurrentY(top);
  // Only x is set again for each line; the loop relies on Print to move the height down.
  for (const char* line : lines) {
    s.SetCurrentX(x);
    s.Print(line);
  }
}

void PrintInstructionLines(Surface& s, double top, std::initializer_list<const char*> lines) {
  PrintLines(s, kInstructionOrange, s.ScaleLeft(), top, lines);
}

SketchPath::SketchPath(SketchState& z, double x, double y) : z_(z) {
  z_.SetumeiX[0] = x;
  z_.SetumeiY[0] = y;
  z_.SetumeiTenKazu = 0;
}

void SketchPath::line(double x, double y, int style) { step(x, y, 0, 0, 0, 0, style); }

void SketchPath::lines(std::initializer_list<std::array<double, 2>> points) {
  for (const auto& [x, y] : points) line(x, y);
}

void SketchPath::move(double x, double y) { step(x, y, 1, 0, 0, 0, 0); }

void SketchPath::arc(double x, double y, double r, double start, double sweep) {
  step(x, y, 0, r, start, sweep, 0);
}

void SketchPath::centre_lines(std::initializer_list<std::array<double, 4>> lines) {
  for (const auto& [x1, y1, x2, y2] : lines) {
    move(x1, y1);
    line(x2, y2, kDrawStyleDashDot);
  }
}

// Y grows upwards. With left 0, top 100 and r 10, the first arc leaves (10, 100) at 90 degrees and
// ends at (0, 90).
void SketchPath::rounded_rectangle(double left, double top, double right, double bottom, double r) {
  line(left + r, top);
  arc(left, top - r, r, 90, 90);
  line(left, bottom + r);
  arc(left + r, bottom, r, 180, 90);
  line(right - r, bottom);
  arc(right, bottom + r, r, 270, 90);
  line(right, top - r);
  arc(right - r, top, r, 0, 90);
}

void SketchPath::step(double x, double y, int idou, double r, double start, double sweep,
                      int style) {
  // The index rises before the writes, as the constructor has filled point 0. Each field is set,
  // zeros included, so no value from an earlier path survives in this step.
  z_.SetumeiTenKazu = ++n_;
  z_.SetumeiX[n_] = x;
  z_.SetumeiY[n_] = y;
  z_.SetumeiIdou[n_] = idou;
  z_.SetumeiHankei[n_] = r;
  z_.SetumeiKaishiKaku[n_] = RadiansByDegreeOf(start, kPi);
  z_.SetumeiEnkoKaku[n_] = RadiansByDegreeOf(sweep, kPi);
  z_.SetumeiSenSyurui[n_] = style;
}

}  // namespace vn
