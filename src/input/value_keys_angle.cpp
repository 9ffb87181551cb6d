// Enter in the radius box and in the angle box: circles and arcs of a typed radius, and the
// direction of the angle line, the ellipse axis, the first flange hole and the grid tilt.
#include <cmath>
#include <string>

#include "annotate/symbol_finish.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "edit/corners.h"
#include "edit/commands/corner.h"
#include "geometry/circles.h"
#include "model/construction.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "input/value_keys_common.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "select/picked_loop.h"
#include "state/constants.h"

namespace vn {

using namespace value_keys;

namespace {

// a less whole multiples of m: the quotient from the rounded value, its fraction dropped.
// Values too large for a 32-bit quotient use the floating-point remainder instead of failing.
double less_whole_turns(double a, double m) {
  if (std::fabs(a) < 2e9) return a - m * IntDiv(a, m);
  return std::fmod(a, m);
}

// Any angle into 0 <= a < 360.
double reduce_angle(double a) {
  a = less_whole_turns(a, 360);
  if (a < 0) a += 360;
  return a;
}

bool circle_radius_rows(Form1& f) {
  f.PenKaishiKaku = 0;
  f.PenShuuryouKaku = 360;
  if (f.PenR <= 0) {
    Textx2Set(f);
    return true;
  }
  const double r = f.PenR;
  if (f.BatuTenFlag[1] == 1.0) {
    REnNiten(f, r);
  } else if (f.BatuTenFlag[0] == 1.0) {
    if (f.Senhozon[0] != 0) {
      REnTenSen(f, r);
    } else if (f.Enhozon[0] != 0) {
      REnTenEn(f, r);
    } else {
      ChuushinREn(f, r);
      return true;
    }
  } else if (f.Senhozon[1] != 0) {
    REnNisen(f, r);
    return true;
  } else if (f.Senhozon[0] == 0 && f.Enhozon[1] != 0) {
    REnNien(f, r);
  } else if (f.Senhozon[0] != 0 && f.Enhozon[0] != 0) {
    REnSenEn(f, r);
    return true;
  }
  return false;
}

bool arc_radius_rows(Form1& f) {
  if (f.PenR <= 0) return true;
  const double r = f.PenR;
  if (f.BatuTenFlag[1] == 1.0) {
    REnkoNiten(f, r);
  } else if (f.BatuTenFlag[0] == 1.0) {
    if (f.Senhozon[0] != 0) {
      REnkoTenSen(f, r);
    } else if (f.Enhozon[0] != 0) {
      REnTenEn(f, r);
    } else {
      // The arc command's canvas step reads it: a middle click after the second point then
      // draws the arc of this radius about the first point.
      f.BatuTenFlag[kBandEndSlot] = kArcCentreArmed;
    }
  } else if (f.Senhozon[1] != 0) {
    REnkoNisen(f, r);
    return true;
  } else if (f.Senhozon[0] != 0 && f.Enhozon[0] != 0) {
    REnSenEn(f, r);
    return true;
  } else if (f.Senhozon[0] == 0 && f.Enhozon[1] != 0) {
    REnNien(f, r);
    return true;
  }
  return false;
}

// The angle line: the typed direction of the line of typed length, from the reference line
// when one was picked.
void angle_line_direction(Form1& f, double v) {
  f.MugenSenFlag = 0;
  if (f.KrickJoutai == 1) {
    const std::int32_t ref = f.KakudoKijunSen;
    if (f.KijunSenFlag == 1 && ref > 0 && ref <= f.SenSaigo) {
      // Measured from the foot of the base point towards the foot of the line's pick point.
      SuisenAshi(f, ref, f.BatuTenSaigoX, f.BatuTenSaigoY);
      const double x1 = f.SuisenAshiX, y1 = f.SuisenAshiY;
      SuisenAshi(f, ref, f.SenhozonX[0], f.SenhozonY[0]);
      f.PenX1 = x1;
      f.PenY1 = y1;
      f.PenX2 = f.SuisenAshiX;
      f.PenY2 = f.SuisenAshiY;
      SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
      v = f.SenKakudo + v;
      f.SuusikiKekka = v;
    }
    f.NagasaSenKakudo = v;
    Textx2Set(f);
    prompt(f, "長さを打て");
  } else if (f.EnKouhoKazu != 0) {
    if (f.KijunSenFlag == 1 && f.SenKouho[0] > 0) {
      v = less_whole_turns(f.SenKakudoArr[f.SenKouho[0]] + v, 180);
      f.SuusikiKekka = v;
    }
    f.NagasaSenKakudo = v;
    f.EnKouhoBangou = f.EnKouho[0];
    Textx2Set(f);
  }
}

}  // namespace

void Textr_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Textr, key)) return;
  if (f.NcMode != NcMode::None) {
    // The NC program name and its save come with the NC programs.
    TextxSet(f);
    return;
  }
  if (!evaluate(f, f.Textr)) return;
  f.PenR = value(f);
  if (f.GouseiMode == GouseiMode::Compose) TextxSet(f);
  if (f.KadoShurui >= KadoShurui::SquareGroove && f.KadoShurui <= KadoShurui::UGroove) {
    groove_r_row(f);
  }
  if (f.ZukeiShurui == ZukeiShurui::Circle && circle_radius_rows(f)) return;
  if (f.ZukeiShurui == ZukeiShurui::Arc && arc_radius_rows(f)) return;
  if (f.KadoShurui == KadoShurui::Round || f.KadoShurui == KadoShurui::LapCorner) {
    round_r_row(f);
  }
}

void Textk_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.textk, key)) return;
  if (!evaluate(f, f.textk)) return;
  double v = reduce_angle(value(f));
  f.SuusikiKekka = v;
  show(f.textk, v);
  f.SenKakudo = v;
  if (f.NestMode != NestMode::None) {
    if (std::fabs(v) > 180) show(f.textk, std::string("180"));
    Textx2Set(f);
  }
  if (f.KigouMode == KigouMode::On)
    SiageKigouChi(f, v);  // places the symbol and moves the focus itself
  switch (f.ZukeiShurui) {
    case ZukeiShurui::AngleLine: angle_line_direction(f, v); break;
    case ZukeiShurui::Ellipse:
      f.ZukeiKakudo = number(f.textk);
      Textx2Set(f);
      prompt(f, "長軸の長さを打て");
      break;
    case ZukeiShurui::Flange:
      f.ZukeiKakudo = number(f.textk);
      Textx2Set(f);
      prompt(f, "ピッチ円直径を打て。");
      break;
    case ZukeiShurui::Grid:
      f.ZukeiKakudo = number(f.textk);
      Textx2Set(f);
      prompt(f, "Yの数を打て");
      break;
    case ZukeiShurui::PlacedRectangle:
      TextxSet(f);
      prompt(f,
             "パターン-1:x=max,y=max 2:x=max,y=min 3:x=min,y=max 4:x=max,y=max 5:x=min,y=min "
             "6:x=min,y=min");
      break;
    case ZukeiShurui::LobsterBack: Textx2Set(f); break;
    default: break;
  }
}

}  // namespace vn
