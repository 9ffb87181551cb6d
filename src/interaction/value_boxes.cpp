#include "interaction/value_boxes.h"

#include <cmath>
#include <initializer_list>

#include "state/form1.h"
#include "base/color.h"

namespace vn {

namespace {

int px(double v) { return static_cast<int>(std::lround(v)); }

void show(std::initializer_list<Control*> cs) {
  for (Control* c : cs)
    c->SetVisible(true);
}

}  // namespace

void Text1Haba(Form1& f, double width_fraction) {
  f.Text1->Move(0, 0, px(width_fraction * f.MadoHaba), px(0.048 * f.MadoTakasa));
}

void Text1Kakudai(Form1& f) { Text1Haba(f, 0.32); }
void Text1Haba30(Form1& f) { Text1Haba(f, 0.3); }

void TextMojiHaba(Form1& f, double width_fraction) {
  f.TextMoji->Move(px(0.08 * f.MadoHaba), px(0.0467 * f.MadoTakasa),
                   px(width_fraction * f.MadoHaba), px(0.0225 * f.MadoTakasa));
}

void NyuryokuBoxKakusu(Form1& f) {
  for (Control* c : std::initializer_list<Control*>{f.Textx, f.lblx, f.Texty, f.lbly, f.Textx2,
                                                    f.Lblx2, f.Texty2, f.Lbly2}) {
    c->SetVisible(false);
  }
  Lbly2Colour(f, kBlack);
  for (Control* c : std::initializer_list<Control*>{f.Textx3, f.Lblx3, f.Texty3, f.Lbly3, f.Textr,
                                                    f.lblr, f.textk, f.lblk, f.Textbun, f.lblxx,
                                                    f.Lblofsetx, f.Lblkaisu, f.TextMoji}) {
    c->SetVisible(false);
  }
}

void Lbly2Colour(Form1& f, std::int32_t colour) {
  const int light = 299 * RedOf(colour) + 587 * GreenOf(colour) + 114 * BlueOf(colour);
  f.Lbly2->SetForeColor(colour);
  f.Lbly2->SetBackColor(light > 128 * 1000 ? kBlack : kButtonFace);
}

void HyoujiXY(Form1& f) { show({f.Textx, f.Texty, f.lblx, f.lbly}); }
void HyoujiXYXY2(Form1& f) {
  show({f.Textx, f.Texty, f.lblx, f.lbly, f.Textx2, f.Texty2, f.Lblx2, f.Lbly2});
}
void HyoujiXYR(Form1& f) { show({f.Textx, f.Texty, f.Textr, f.lblx, f.lbly, f.lblr}); }
void HyoujiXYK(Form1& f) { show({f.Textx, f.Texty, f.textk, f.lblx, f.lbly, f.lblk}); }
void Hyouji6(Control* a, Control* b, Control* c, Control* d, Control* e, Control* g) {
  show({a, b, c, d, e, g});
}
void Hyouji8(Control* a, Control* b, Control* c, Control* d, Control* e, Control* g, Control* h,
             Control* i) {
  show({a, b, c, d, e, g, h, i});
}

}  // namespace vn
