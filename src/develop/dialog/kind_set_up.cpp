#include "develop/dialog/kind_set_up.h"

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/kind_table.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace vn {

namespace {
constexpr double kRadiansPerDegree = kPi / 180;
}  // namespace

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
}

void SketchPointPath(SketchState& z, std::initializer_list<std::pair<double, double>> points,
                     std::initializer_list<int> moves, std::initializer_list<int> dash_dot) {
  int i = 0;
  for (const auto& [x, y] : points) {
    z.SetumeiX[i] = x;
    z.SetumeiY[i] = y;
    ++i;
  }
  z.SetumeiTenKazu = i - 1;
  for (int m : moves) z.SetumeiIdou[m] = SetumeiIdou::Move;
  for (int k : dash_dot) z.SetumeiSenSyurui[k] = kDrawStyleDashDot;
}

void PrintKindPath(Form2& d, Surface& s) {
  d.sketch.SetumeiYohaku = 5;
  SetumeiZuPrint(s, d.sketch, d.GamenHiritu);
}

void PrintKindSketch(Form2& d, Surface& s, void (*fill)(SketchState&),
                     void (*labels)(SketchState&)) {
  SketchState& z = d.sketch;
  fill(z);
  PrintKindPath(d, s);
  labels(z);
  PrintKindLabels(s, z, 150);
}

void PrintKindLabels(Surface& s, SketchState& z, double extension) {
  z.SetumeiHojoNagasa = extension;
  SetumeiMojiPrint(s, z);
}

void PrintInstructionLines(Surface& s, double top, std::initializer_list<const char*> lines) {
  s.SetForeColor(kInstructionOrange);
  s.SetCurrentY(top);
  for (const char* line : lines) {
    s.SetCurrentX(s.ScaleLeft());
    s.Print(line);
  }
}

SketchPath::SketchPath(SketchState& z, double x, double y) : z_(z) {
  z_.SetumeiX[0] = x;
  z_.SetumeiY[0] = y;
  z_.SetumeiTenKazu = 0;
}

void SketchPath::line(double x, double y, int style) { step(x, y, 0, 0, 0, 0, style); }

void SketchPath::move(double x, double y) { step(x, y, 1, 0, 0, 0, 0); }

void SketchPath::arc(double x, double y, double r, double start, double sweep) {
  step(x, y, 0, r, start, sweep, 0);
}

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
  z_.SetumeiTenKazu = ++n_;
  z_.SetumeiX[n_] = x;
  z_.SetumeiY[n_] = y;
  z_.SetumeiIdou[n_] = idou;
  z_.SetumeiHankei[n_] = r;
  z_.SetumeiKaishiKaku[n_] = start * kRadiansPerDegree;
  z_.SetumeiEnkoKaku[n_] = sweep * kRadiansPerDegree;
  z_.SetumeiSenSyurui[n_] = style;
}

void SketchTwoPointLabel(SketchState& z, int i, const char* text, double x1, double y1, double x2,
                         double y2, double direction) {
  z.SetumeiMojiRetu[i] = text;
  z.SetumeiMojiX1[i] = x1, z.SetumeiMojiY1[i] = y1;
  z.SetumeiMojiX2[i] = x2, z.SetumeiMojiY2[i] = y2;
  z.SetumeiMojiKakudo[i] = direction;
  z.SetumeiHikidasi[i] = 0;
  z.SetumeiHikidasiKaku[i] = 0;
}

void SketchLeaderLabel(SketchState& z, int i, const char* text, double x, double y, double length,
                       double direction, double turn) {
  z.SetumeiMojiRetu[i] = text;
  z.SetumeiMojiX1[i] = x, z.SetumeiMojiY1[i] = y;
  z.SetumeiMojiX2[i] = kSketchNoSecondPoint, z.SetumeiMojiY2[i] = 0;
  z.SetumeiMojiKakudo[i] = direction;
  z.SetumeiHikidasi[i] = length;
  z.SetumeiHikidasiKaku[i] = turn;
}

}  // namespace vn
