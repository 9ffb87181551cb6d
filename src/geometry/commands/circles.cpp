// The canvas steps of the circle command (figure kind 5) and the arc command (figure kind 7):
// each press adds one constraint (a marked point, or a line or circle picked by the snap) until
// the mix matches a construction, which is then run. Prompts tell the user what is missing.
#include <string>

#include "state/form1.h"
#include "select/value_rows.h"
#include "interaction/box_arming.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "base/numeric.h"
#include "geometry/commands/circles.h"
#include "select/snap.h"
#include "geometry/circles.h"
#include "interaction/value_focus.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "state/constants.h"

namespace vn {

using namespace value_keys;

namespace {

constexpr const char* kChooseRed = "赤円なら[Shift]キーで円を選択せよ。";
constexpr const char* kEscCancels = "[Esc]キーで取り消し";
constexpr const char* kOneMorePoint = "もう一点を打つか、半径を打ち込め";
constexpr const char* kChooseAny = "円、線、点、を選ぶか、円の半径を打て。";

// The constraints collected so far.
struct Constraints {
  int marked = 0;  // 0, 1 or 2 marked points
  int lines = 0;   // picked lines, up to 3
  int circles = 0;
  bool same_circle = false;  // the first two circle picks are one circle
  bool radius = false;       // the radius box is not empty
};

Constraints constraints(const Form1& f) {
  Constraints c;
  if (f.BatuTenFlag[1] != BatuTenFlag::Free) c.marked = 2;
  else if (f.BatuTenFlag[0] != BatuTenFlag::Free) c.marked = 1;
  while (c.lines < 3 && f.Senhozon[c.lines] != 0) ++c.lines;
  while (c.circles < 3 && f.Enhozon[c.circles] != 0) ++c.circles;
  c.same_circle = c.circles >= 2 && f.Enhozon[0] == f.Enhozon[1];
  c.radius = !f.Textr->Text().empty();
  return c;
}

double radius_box(const Form1& f) { return BoxNumber(f.Textr); }
void mark(Form1& f, double x, double y) { BatuTenStock(f, x, y); }

// What a circle command asks next after a point, by the circles picked so far.
struct NextPick {
  const char* two_circles;  // two different circles: no circle passes
  const char* one_circle;
  const char* nothing;
};

// A point given with no line picked and no point marked: beside two picks of one circle it
// makes the circle through the point; otherwise the point is marked (unless two different
// circles are picked) and the radius box takes the focus.
void point_beside_circles(Form1& f, const Constraints& c, double x, double y, const NextPick& ask) {
  if (c.circles >= 2) {
    if (c.same_circle) {
      SetsuEnEnTen(f, x, y);
      return;
    }
    prompt(f, ask.two_circles);
  } else {
    prompt(f, c.circles == 1 ? ask.one_circle : ask.nothing);
    mark(f, x, y);
  }
  TextrSet(f);
}

void circle_middle(Form1& f, const Constraints& c, double x, double y) {
  if (c.marked == 2) {
    SantenEn(f, x, y);
    prompt(f, "三点を通る円を描いた。");
  } else if (c.marked == 1) {
    mark(f, x, y);
    if (c.lines >= 1) {
      SetsuEnNitenSen(f);
      prompt(f, "二点と接線の円を描いた。[Shift]キーで円を選択せよ。");
    } else if (c.circles >= 1) {
      SetsuEnNitenEn(f);
      prompt(f, "二点と接円の円を描いた。[Shift]キーで円を選択せよ。");
    } else {
      prompt(f, "円、線、点、を選ぶか、円の半径を打て。又、左マウスをクリックせよ");
      TextrSet(f);
    }
  } else if (c.lines >= 2) {
    mark(f, x, y);
    SetsuEnTenNisen(f);
  } else if (c.lines == 1) {
    if (c.circles >= 1) {
      mark(f, x, y);
      SetsuEnTenSenEn(f);
    } else {
      prompt(f, "最後に円、線、点、を選ぶか、円の半径を打て。");
      mark(f, x, y);
      TextrSet(f);
    }
  } else {
    point_beside_circles(f, c, x, y,
                         {"円は描けない、線をクリックするか、円の半径を打て。", "線か点を選べ",
                          "次に、円、線、点、を選ぶか、円の半径を打て。"});
  }
}

void circle_left_on_point(Form1& f, const Constraints& c, double sx, double sy) {
  if (c.marked == 2) {
    SantenEn(f, sx, sy);
    prompt(f, "3点円を描いた。");
  } else if (c.marked == 1) {
    if (c.lines >= 1) {
      mark(f, sx, sy);
      SetsuEnNitenSen(f);
    } else if (c.circles >= 1) {
      mark(f, sx, sy);
      SetsuEnNitenEn(f);
    } else {
      prompt(f, kChooseAny);
      mark(f, sx, sy);
      TextrSet(f);
    }
  } else if (c.lines >= 2) {
    mark(f, sx, sy);
    SetsuEnTenNisen(f);
    TextxSet(f);
  } else if (c.lines == 1) {
    if (c.circles >= 1) {
      mark(f, sx, sy);
      SetsuEnTenSenEn(f);
      prompt(f, kChooseRed);
    } else {
      prompt(f, kChooseAny);
      mark(f, sx, sy);
      TextrSet(f);
    }
  } else {
    point_beside_circles(
        f, c, sx, sy,
        {"円はかけない。線をクリックするか、円の半径を打て。", "線を選ぶか、円の半径を打て。",
         "円、線、点をクリックするか、円の半径を打て。"});
  }
}

// Says the text, when there is one.
void say(Form1& f, const char* text) {
  if (text != nullptr) prompt(f, text);
}

// The step the circle and arc trees share once the lines are counted: the figure touching all
// the picks when `picks_fit`, else with a point marked the one through it touching the picks
// (then `made` is said, when there is one), else the radius box takes the focus (after `ask`,
// when there is one).
void touching_figure(Form1& f, bool picks_fit, void (*touch_picks)(Form1&), bool point,
                     void (*touch_with_point)(Form1&), const char* made, const char* ask) {
  if (picks_fit) {
    touch_picks(f);
  } else if (point) {
    touch_with_point(f);
    say(f, made);
  } else {
    say(f, ask);
    TextrSet(f);
  }
}

// The circle command's left pick with no line picked.
void circle_no_line(Form1& f, const Constraints& c) {
  if (c.circles >= 3) {
    SetsuEnSanen(f);
    prompt(f, kChooseRed);
  } else if (c.circles == 2) {
    if (c.same_circle && c.marked >= 1) {
      SetsuEnEnTen(f, f.BatuTenX[0], f.BatuTenY[0]);
    } else {
      prompt(f, "円、線を選ぶか、円の半径を打て。");
      TextrSet(f);
    }
  } else if (c.circles == 1) {
    if (c.marked == 2) {
      SetsuEnNitenEn(f);
      prompt(f, kChooseRed);
    } else if (c.marked == 1) {
      prompt(f, "線、点、を選ぶか、円の半径を打て。");
      TextrSet(f);
    } else {
      prompt(f, "円、線、点、を選べ。");
    }
  } else {
    prompt(f, "円、線、点、を選べ。");
    TextxSet(f);
  }
}

void circle_right(Form1& f, const Constraints& c) {
  if (c.marked == 2) {
    ChuushinTenEn(f);
  } else if (c.marked == 1) {
    if (!c.radius && c.lines >= 1) ChuushinSenEn(f);
    else if (c.radius && c.lines >= 1) REnTenSen(f, radius_box(f));
    else if (c.circles >= 1) ChuushinEnEn(f);
    else if (c.radius) ChuushinREn(f, radius_box(f));
  } else if (c.radius) {
    f.PenR = radius_box(f);
    if (c.lines >= 2) REnNisen(f, f.PenR);
    else if (c.lines == 1 && c.circles >= 1) REnSenEn(f, f.PenR);
    else if (c.lines == 0 && c.circles >= 2) REnNien(f, f.PenR);
  }
}

// The second point of an arc with one marked: beside a picked line or circle it makes the arc
// through both points touching it (with the line, Esc takes it back); with neither the radius
// box takes the focus. Says which it was.
enum class ArcTouching { Line, Circle, Nothing };
ArcTouching arc_second_point(Form1& f, const Constraints& c, double x, double y) {
  mark(f, x, y);
  if (c.lines >= 1) {
    SetsuEnkoNitenSen(f);
    prompt(f, kEscCancels);
    return ArcTouching::Line;
  }
  if (c.circles >= 1) {
    SetsuEnkoNitenEn(f);
    return ArcTouching::Circle;
  }
  TextrSet(f);
  return ArcTouching::Nothing;
}

void arc_middle(Form1& f, const Constraints& c, double x, double y) {
  if (c.marked == 2) {
    if (f.BatuTenFlag[kBandEndSlot] == kArcCentreArmed) {
      REnkoChuushin(f, x, y);
      prompt(f, "");
    } else {
      SantenEnko(f, x, y);
      prompt(f, kEscCancels);
    }
  } else if (c.marked == 1) {
    const ArcTouching t = arc_second_point(f, c, x, y);
    if (t == ArcTouching::Circle) prompt(f, kEscCancels);
    else if (t == ArcTouching::Nothing) prompt(f, kOneMorePoint);
  } else if (c.lines >= 2) {
    prompt(f, kOneMorePoint);
    TextrSet(f);
  } else if (c.lines == 1) {
    mark(f, x, y);
    if (c.circles >= 1) {
      SetsuEnTenSenEn(f);
    } else {
      prompt(f, kOneMorePoint);
      TextrSet(f);
    }
  } else if (c.circles >= 2) {
    prompt(f, kOneMorePoint);
    TextrSet(f);
  } else {
    prompt(f, kOneMorePoint);
    mark(f, x, y);
    TextrSet(f);
  }
}

void arc_left_on_point(Form1& f, const Constraints& c, double sx, double sy) {
  f.Textx->SetText(FormatGeneral(sx));
  f.Texty->SetText(FormatGeneral(sy));
  if (c.marked == 2) {
    SantenEnko(f, sx, sy);
    prompt(f, kEscCancels);
  } else if (c.marked == 1) {
    arc_second_point(f, c, sx, sy);
  } else if (c.lines >= 2) {
    SenhozonClear(f);
    TextxSet(f);
  } else if (c.lines == 1) {
    mark(f, sx, sy);
    if (c.circles >= 1) {
      SetsuEnTenSenEn(f);
      prompt(f, kEscCancels);
    } else {
      TextrSet(f);
    }
  } else if (c.circles >= 2) {
    TextrSet(f);
  } else {
    mark(f, sx, sy);
    TextrSet(f);
  }
}

// The arc command's left pick with no line picked.
void arc_no_line(Form1& f, const Constraints& c) {
  if (c.circles >= 3) {
    SetsuEnSanen(f);
  } else if (c.circles == 2) {
    TextrSet(f);
  } else if (c.circles == 1) {
    if (c.marked == 2) {
      SetsuEnkoNitenEn(f);
      prompt(f, kEscCancels);
    } else {
      TextrSet(f);
    }
  } else {
    TextxSet(f);
  }
}

void arc_right(Form1& f, const Constraints& c) {
  if (c.marked == 2) {
    ChuushinTenEn(f);
    prompt(f, kEscCancels);
  } else if (c.marked == 1) {
    if (!c.radius && c.lines >= 1) {
      ChuushinSenEn(f);
    } else if (c.radius && c.lines >= 1) {
      REnkoTenSen(f, radius_box(f));
      prompt(f, kEscCancels);
    } else if (c.circles >= 1) {
      ChuushinEnEn(f);
    } else if (c.radius) {
      // Arms the arc of this radius about the point: a middle click after the second point.
      f.BatuTenFlag[kBandEndSlot] = kArcCentreArmed;
    }
  } else if (c.lines >= 2 && c.radius) {
    f.PenR = radius_box(f);
    REnkoNisen(f, f.PenR);
    prompt(f, kEscCancels);
  }
}

// What the circle and the arc command do at a left click that picked a line or circle: what
// each says after a figure it made (nothing where null), the figure through two marked points
// touching the picked line, what it asks before the radius box takes the focus, and its step
// when no line is picked.
struct EntityPickSteps {
  const char* three_lines_made;
  const char* two_lines_made;
  const char* line_and_circle_made;
  void (*two_points_and_line)(Form1&);
  const char* two_points_and_line_made;
  const char* ask;
  void (*no_line)(Form1&, const Constraints&);
};

void left_on_entity(Form1& f, const Constraints& c, const EntityPickSteps& s) {
  if (c.lines >= 3) {
    SetsuEnSansen(f);
    say(f, s.three_lines_made);
  } else if (c.lines == 2) {
    touching_figure(f, c.circles >= 1, SetsuEnNisenEn, c.marked >= 1, SetsuEnTenNisen,
                    s.two_lines_made, s.ask);
  } else if (c.lines == 0) {
    s.no_line(f, c);
  } else if (c.circles >= 1) {
    touching_figure(f, c.circles >= 2, SetsuEnSenNien, c.marked >= 1, SetsuEnTenSenEn,
                    s.line_and_circle_made, s.ask);
  } else if (c.marked == 2) {
    s.two_points_and_line(f);
    say(f, s.two_points_and_line_made);
  } else {
    say(f, s.ask);
    if (c.marked == 1) TextrSet(f);
    else TextxSet(f);
  }
}

// What the circle and the arc command do at each button.
struct CircleSteps {
  void (*middle)(Form1&, const Constraints&, double, double);
  void (*left_on_point)(Form1&, const Constraints&, double, double);
  EntityPickSteps left_on_entity;
  void (*right)(Form1&, const Constraints&);
};

constexpr CircleSteps kCircleSteps{
    circle_middle,
    circle_left_on_point,
    {kChooseRed, nullptr, kChooseRed, SetsuEnNitenSen, nullptr, kChooseAny, circle_no_line},
    circle_right};
constexpr CircleSteps kArcSteps{
    arc_middle,
    arc_left_on_point,
    {nullptr, kEscCancels, kEscCancels, SetsuEnkoNitenSen, kEscCancels, nullptr, arc_no_line},
    arc_right};

void circle_or_arc_press(Form1& f, const MouseDownPress& p, const CircleSteps& steps) {
  f.PenKaishiKaku = 0;
  f.PenShuuryouKaku = 360;
  if (p.Button == kMiddleButton) {
    steps.middle(f, constraints(f), p.X, p.Y);
  } else if (p.Button == kLeftButton) {
    double sx = 0, sy = 0;
    const bool on_point = TakePressPoint(f, p, sx, sy);
    // The snap may have picked the entity under the click: read the constraints afterwards.
    const Constraints c = constraints(f);
    if (on_point) steps.left_on_point(f, c, sx, sy);
    else left_on_entity(f, c, steps.left_on_entity);
  } else if (p.Button == kRightButton) {
    steps.right(f, constraints(f));
  }
}

}  // namespace

bool circle_kind_press(Form1& f, MouseDownPress& p) {
  if (f.ZukeiShurui == ZukeiShurui::Circle) circle_or_arc_press(f, p, kCircleSteps);
  else if (f.ZukeiShurui == ZukeiShurui::Arc) circle_or_arc_press(f, p, kArcSteps);
  else return false;
  return true;
}

// ---- Arming

void Opten_GotFocus(Form1& f) {
  ArmBoxes(f,
           {{&Form1::Textx, &Form1::lblx, "x座標"},
            {&Form1::Texty, &Form1::lbly, "y座標"},
            {&Form1::Textr, &Form1::lblr, "半径"}},
           0.22, "中心点か,接線か、円周点をクリックせよ。", TextxSet);
  f.ZukeiShurui = ZukeiShurui::Circle;
}

void Optenko_GotFocus(Form1& f) {
  ArmBoxes(f,
           {{&Form1::Textx, &Form1::lblx, "x座標"},
            {&Form1::Texty, &Form1::lbly, "y座標"},
            {&Form1::Textr, &Form1::lblr, "半径"}},
           0.32,
           "円周点を３個クリックせよ。又は、左クリックで中心線を選択して、半径を打ち込んで、[Enter]"
           "を押した後、通過する二つの任意点を中マウスでクリックせよ。");
  f.ZukeiShurui = ZukeiShurui::Arc;
}

// ---- Value rows

// The circle command with a typed point: returns true when the chain ends.
bool circle_y_row(Form1& f) {
  const bool marker0 = f.BatuTenFlag[0] == BatuTenFlag::InUse;
  if (f.BatuTenFlag[1] == BatuTenFlag::InUse) {
    f.SagyouTenX = typed_x(f);
    f.SagyouTenY = typed_y(f);
    SantenEn(f, f.SagyouTenX, f.SagyouTenY);
    return true;
  }
  if (marker0) {
    mark_typed_point(f);
    if (f.Senhozon[0] != 0) {
      SetsuEnNitenSen(f);
    } else if (f.Enhozon[0] != 0) {
      SetsuEnNitenEn(f);
    } else {
      Textx2Set(f);
    }
    return true;
  }
  if (f.Senhozon[1] != 0) {
    SetsuEnTenSenEn(f);
    return false;
  }
  if (f.Senhozon[0] == 0 && f.Enhozon[1] != 0) {
    f.SagyouTenX = typed_x(f);
    f.SagyouTenY = typed_y(f);
    SetsuEnEnTen(f, f.SagyouTenX, f.SagyouTenY);
    return true;
  }
  if (f.Senhozon[0] == 0 && f.Enhozon[0] != 0) {  // one circle picked
    mark_typed_point(f);
    Textx2Set(f);
    return true;
  }
  if (f.Senhozon[0] == 0) {  // nothing picked: the centre or the first point
    mark_typed_point(f);
    TextrSet(f);
    return true;
  }
  if (f.Enhozon[0] == 0) {  // one line picked
    mark_typed_point(f);
    Textx2Set(f);
    return true;
  }
  return false;  // a line and a circle picked: nothing to hand over yet
}

// The third point: the circle through the three marked points.
void circle_y3_row(Form1& f) {
  const double x = number(f.Textx3), y = number(f.Texty3);
  BatuTenStock(f, x, y);
  SantenEn(f, x, y);
}

namespace {

// One construction of a typed radius, and whether the box's Enter chain ends after it.
struct RadiusStep {
  void (*make)(Form1&, double);
  bool ends;
};

// A command's constructions of a typed radius, by what is marked and picked.
struct RadiusSteps {
  RadiusStep two_points, point_and_line, point_and_circle, point_alone, two_lines, two_circles,
      line_and_circle;
};

// The arc command's canvas step reads it: a middle click after the second point then draws the
// arc of this radius about the first point.
void arm_arc_about_point(Form1& f, double) { f.BatuTenFlag[kBandEndSlot] = kArcCentreArmed; }

constexpr RadiusSteps kCircleRadius{{REnNiten, false},   {REnTenSen, false}, {REnTenEn, false},
                                    {ChuushinREn, true}, {REnNisen, true},   {REnNien, false},
                                    {REnSenEn, true}};
constexpr RadiusSteps kArcRadius{
    {REnkoNiten, false}, {REnkoTenSen, false}, {REnTenEn, false}, {arm_arc_about_point, false},
    {REnkoNisen, true},  {REnNien, true},      {REnSenEn, true}};

// The figure of radius PenR the marks and picks call for; true when the Enter chain ends.
bool radius_construction(Form1& f, const RadiusSteps& s) {
  const RadiusStep* step = nullptr;
  if (f.BatuTenFlag[1] == BatuTenFlag::InUse) {
    step = &s.two_points;
  } else if (f.BatuTenFlag[0] == BatuTenFlag::InUse) {
    step = f.Senhozon[0] != 0  ? &s.point_and_line
           : f.Enhozon[0] != 0 ? &s.point_and_circle
                               : &s.point_alone;
  } else if (f.Senhozon[1] != 0) {
    step = &s.two_lines;
  } else if (f.Senhozon[0] == 0 && f.Enhozon[1] != 0) {
    step = &s.two_circles;
  } else if (f.Senhozon[0] != 0 && f.Enhozon[0] != 0) {
    step = &s.line_and_circle;
  }
  if (step == nullptr) return false;
  step->make(f, f.PenR);
  return step->ends;
}

}  // namespace

bool circle_r_row(Form1& f) {
  f.PenKaishiKaku = 0;
  f.PenShuuryouKaku = 360;
  if (f.PenR <= 0) {
    Textx2Set(f);
    return true;
  }
  return radius_construction(f, kCircleRadius);
}

bool arc_r_row(Form1& f) {
  if (f.PenR <= 0) return true;
  return radius_construction(f, kArcRadius);
}

// ---- Enter

// Enter with nothing typed: the circle about the marked centre through the second marked point,
// or touching the picked line or circle.
void circle_enter(Form1& f) {
  if (f.BatuTenFlag[1] != BatuTenFlag::Free) {
    ChuushinTenEn(f);
  } else if (f.BatuTenFlag[0] != BatuTenFlag::Free) {
    if (f.Senhozon[0] != 0) ChuushinSenEn(f);
    else if (f.Enhozon[0] != 0) ChuushinEnEn(f);
  }
}

}  // namespace vn
