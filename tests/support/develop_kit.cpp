/*
 * Plays a user's steps in the development dialog, reads what was drawn back out of Form1's tables,
 * and computes reference geometry to compare it with. The dialog steps run inside
 * Events::RunModal, and RunDevelopDialog queues its script as the dialog's answer before it sets
 * the focus that starts everything. PatternOf copies entries out of tables indexed from 1, so a
 * Pattern stays as it was when the form changes later. The two trace functions overwrite entity
 * states and the pen colour, let Loopkset work on them, and put both back. The 3D functions use no
 * form at all.
 */
#include "support/develop_kit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "develop/dialog/form2.h"
#include "outline/loop_trace.h"
#include "state/form1.h"
#include "viewer3d/viewer_window.h"

namespace vn::test {

// ---- the dialog

void DialogUser::open_menu() {
  Events::RunModal([&] { Events::Run(window().mnuview->Click); });
}

void DialogUser::choose(const std::string& menu_item) {
  open_menu();
  // The item is looked up only after the menu's click has run. A failed ASSERT leaves just this
  // function, so the script that called it goes on to its next step.
  auto it = window().menu_items.find(menu_item);
  ASSERT_NE(it, window().menu_items.end()) << "no menu item " << menu_item;
  Events::RunModal([&] { Events::Run(it->second->Click); });
}

void DialogUser::focus(Control* c) {
  ASSERT_NE(c, nullptr);
  Events::RunModal([&] { Events::Run([&] { window().form.SetFocus(*c); }); });
}

void DialogUser::press(const std::string& button) {
  Control* c = window().form.Find(button);
  ASSERT_NE(c, nullptr) << "no button " << button;
  // Press is called on the control directly, so the state a real click depends on is checked here;
  // the failure is recorded and nothing is focused or pressed.
  if (!c->Visible() || !c->Enabled()) {
    ADD_FAILURE() << button << " is hidden or disabled: a user cannot press it";
    return;
  }
  focus(c);
  // The cast is unchecked: the name must be that of a CommandButton, not of another kind of
  // control.
  Events::RunModal([&] { static_cast<CommandButton*>(c)->Press(); });
}

void DialogUser::select(const std::string& option) {
  OptionButton* o = window().option(option);
  ASSERT_NE(o, nullptr) << "no option " << option;
  focus(o);
  Events::RunModal([&] { o->Press(); });
}

void DialogUser::type(int box, const std::string& text) { type(window().box[box], text); }

// The Return key at the end is part of typing, so whatever the dialog does on Enter has run before
// the next step of a script.
void DialogUser::type(TextBox* box, const std::string& text) {
  ASSERT_NE(box, nullptr);
  if (!box->Visible()) {
    ADD_FAILURE() << box->Name() << " is hidden: a user cannot type into it";
    return;
  }
  focus(box);
  Events::RunModal([&] { box->UserEdited(text, static_cast<int>(text.size())); });
  key(kKeyReturn);
}

void DialogUser::key(int key_code) {
  Form& form = window().form;
  Events::RunModal([&] {
    // A key-down handler can use up the key by leaving 0, and then no key press follows. Of the
    // keys sent here only Return gets a key press; the key-up is sent in either case.
    const int left = form.DispatchKeyDown(key_code, 0);
    if (left != 0 && key_code == kKeyReturn) form.DispatchKeyPress(kKeyReturn);
    form.DispatchKeyUp(key_code, 0);
  });
}

void DialogUser::close() {
  Events::RunModal([&] { window().form.RequestClose(0); });
}

std::string DialogUser::focused() const {
  Control* c = d_.w->form.ActiveControl();
  return c ? c->Name() : std::string();
}

namespace {
// The user looks at the 3D window a 3D button opens and closes it with Esc.
void look_and_close(Form1& f) {
  // The Esc answer has to be in place before Form4ShowModal is called, and it goes ahead of
  // answers already queued. With a ui that is not a ScriptedUi no answer is added.
  if (auto* ui = dynamic_cast<ScriptedUi*>(f.ui))
    ui->AnswerModalFirst([](Form& form) { form.DispatchKeyDown(kKeyEscape, 0); });
  Form4ShowModal(f);
}
}  // namespace

void RunDevelopDialog(Scenario& s, const std::function<void(DialogUser&)>& script) {
  Form1& f = *s.f;
  // A test that watches the 3D window itself keeps its own.
  const Form4Shower own = ReplaceForm4Shower(look_and_close);
  // The replacement above returns the shower that was set before. If that was not the default
  // Form4ShowModal, it goes straight back in, and look_and_close is not used for this run.
  if (own != Form4ShowModal) ReplaceForm4Shower(own);
  // The script is held by value and the form by reference. This must come before the focus on
  // Opttenkai below, since the script runs as the answer to the dialog that follows from it.
  s.ui.AnswerModal([&f, script](Form&) {
    DialogUser user(TenkaiDialog(f));
    script(user);
  });
  s.focus(f.Opttenkai);
  ReplaceForm4Shower(own);
}

void RunDevelopKind(Scenario& s, const KindRun& run) {
  RunDevelopDialog(s, [&run](DialogUser& u) {
    u.choose(run.menu_item);
    for (const auto& [box, text] : run.values) u.type(box, text);
    u.press(run.button);
  });
}

// ---- the pattern

double Pattern::length() const {
  double n = 0;
  for (const PatternLine& l : lines) n += std::hypot(l.x2 - l.x1, l.y2 - l.y1);
  for (const PatternArc& a : arcs) {
    double sweep = a.end - a.start;
    // Angles run anticlockwise and may pass 0: from 350 to 10 the difference is -340, and adding
    // 360 gives a sweep of 20 degrees. Equal angles count as a full circle of 360.
    if (sweep <= 0) sweep += 360;
    n += a.r * sweep * 3.14159265358979323846 / 180;
  }
  return n;
}

// Entries come out in table order, which matters to callers that pass the lines on to StripChainOf
// as a chain.
Pattern PatternOf(const Form1& f, std::int32_t colour) {
  Pattern p;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased || f.SenIro[i] != colour) continue;
    p.lines.push_back({f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i], f.SenSenshu[i]});
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] == kJoutaiErased || f.EnIro[i] != colour) continue;
    p.arcs.push_back({f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i],
                      f.EnSenshu[i], f.EnSX[i], f.EnSY[i], f.EnEX[i], f.EnEY[i]});
  }
  return p;
}

// Both ends of every entity are added without merging, so a corner shared by two lines appears
// twice.
PatternSample SampleOf(const Pattern& p) {
  PatternSample s;
  for (const PatternLine& l : p.lines) {
    s.points.emplace_back(l.x1, l.y1);
    s.points.emplace_back(l.x2, l.y2);
  }
  for (const PatternArc& a : p.arcs) {
    s.points.emplace_back(a.sx, a.sy);
    s.points.emplace_back(a.ex, a.ey);
    s.circles.push_back({a.cx, a.cy, a.r});
  }
  return s;
}

TracedOutline TraceOutline(Form1& f, std::int32_t colour) {
  // Only the pattern's entities of that colour take part, as plain entities.
  std::vector<std::pair<std::int32_t, std::int32_t>> lines, arcs;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased) continue;
    // The state is saved before it is overwritten. Erased entries are neither changed nor saved,
    // so they stay out of the trace and need no restoring.
    lines.emplace_back(i, f.SenJoutai[i]);
    f.SenJoutai[i] = f.SenIro[i] == colour ? 1 : 0;
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] == kJoutaiErased) continue;
    arcs.emplace_back(i, f.EnJoutai[i]);
    f.EnJoutai[i] = f.EnIro[i] == colour ? 1 : 0;
  }
  const auto pen = f.PenIro;
  // Loopkset runs with the pen set to the traced colour; the caller's pen colour returns right
  // after it.
  f.PenIro = colour;
  Loopkset(f);
  f.PenIro = pen;
  TracedOutline t;
  t.elements = f.LoopKazu;
  t.closed = f.LoopTojiFlag == LoopTojiFlag::Closed;
  for (std::int32_t k = 0; k < f.LoopKazu; ++k) {
    const LoopElement& e = f.LoopGenzai[k];
    // Shoelace term of the chord from the element's start to its end. For a unit square from the
    // origin, run anticlockwise, the four terms are 0, 0.5, 0.5 and 0, which add up to 1.
    t.area += (e.HajimeX * e.OwariY - e.OwariX * e.HajimeY) / 2;
    if (e.Shurui == 2) {
      // The segment between the chord and the arc, on the side the arc bulges to.
      const std::int32_t n = e.Bangou;
      double sweep = f.EnShuuryouKaku[n] - f.EnKaishiKaku[n];
      if (sweep <= 0) sweep += 360;
      const double th = sweep * 3.14159265358979323846 / 180, r = f.EnR[n];
      // Area between arc and chord: with r = 2 and a sweep of 180 degrees it is 4 * pi / 2 = 2 pi,
      // the half disc. It also holds for sweeps above 180 degrees.
      const double seg = r * r * (th - std::sin(th)) / 2;
      // The trace may run an arc from either end. Begun at the arc's own start it goes
      // anticlockwise and the bulge adds to the signed area; begun at the other end the bulge is
      // taken off.
      const bool forward = std::hypot(e.HajimeX - f.EnSX[n], e.HajimeY - f.EnSY[n]) < 1e-6;
      t.area += forward ? seg : -seg;
    }
  }
  // A chain traced clockwise sums to a negative area, so the sign is dropped only once all terms
  // are in.
  t.area = std::abs(t.area);
  for (auto [i, st] : lines) f.SenJoutai[i] = st;
  for (auto [i, st] : arcs) f.EnJoutai[i] = st;
  return t;
}

std::vector<TracedChain> TraceOutlines(Form1& f, std::int32_t colour) {
  // States are saved by table index, with slot 0 unused. Erased entries are saved too, because the
  // loop below erases more entities and the restore writes back the whole range.
  std::vector<std::int32_t> lines(f.SenSaigo + 1), arcs(f.EnSaigo + 1);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    lines[i] = f.SenJoutai[i];
    if (f.SenJoutai[i] != kJoutaiErased) f.SenJoutai[i] = f.SenIro[i] == colour ? 1 : 0;
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    arcs[i] = f.EnJoutai[i];
    if (f.EnJoutai[i] != kJoutaiErased) f.EnJoutai[i] = f.EnIro[i] == colour ? 1 : 0;
  }
  const auto pen = f.PenIro;
  f.PenIro = colour;
  std::vector<TracedChain> chains;
  // Each trace that finds something sets aside at least one entity, so this bound leaves room for
  // one chain per entity and a last, empty trace, which ends the loop.
  for (std::int32_t n = 0; n <= f.SenSaigo + f.EnSaigo; ++n) {
    Loopkset(f);
    if (f.LoopKazu == 0) break;
    TracedChain c;
    c.closed = f.LoopTojiFlag == LoopTojiFlag::Closed;
    for (std::int32_t k = 0; k < f.LoopKazu; ++k) {
      const LoopElement& e = f.LoopGenzai[k];
      (e.Shurui == 1 ? c.lines : c.arcs).push_back(e.Bangou);
    }
    chains.push_back(c);
    // Set aside, so that the next trace starts at another piece.
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == kJoutaiLoop) f.SenJoutai[i] = kJoutaiErased;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnJoutai[i] == kJoutaiLoop) f.EnJoutai[i] = kJoutaiErased;
    // The chain's own elements are erased by index as well, so they are out of the next trace even
    // if Loopkset left them in a state other than kJoutaiLoop.
    for (std::int32_t i : c.lines) f.SenJoutai[i] = kJoutaiErased;
    for (std::int32_t i : c.arcs) f.EnJoutai[i] = kJoutaiErased;
  }
  f.PenIro = pen;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenJoutai[i] = lines[i];
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) f.EnJoutai[i] = arcs[i];
  return chains;
}

// Erased entries are checked too. The search stops at the first bad entry, and `where` is written
// only then; on success it keeps its old content.
bool AllFinite(const Form1& f, std::string* where) {
  auto bad = [&](const char* what, std::int32_t i) {
    if (where) *where = std::string(what) + " " + std::to_string(i);
    return false;
  };
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    for (double v : {f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i], f.SenKakudoArr[i]})
      if (!std::isfinite(v)) return bad("line", i);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    for (double v : {f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i],
                     f.EnSX[i], f.EnSY[i], f.EnEX[i], f.EnEY[i]})
      if (!std::isfinite(v)) return bad("circle", i);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    for (double v : {f.TenX[i], f.TenY[i]})
      if (!std::isfinite(v)) return bad("point", i);
  return true;
}

std::string ChainMisses(const Pattern& p, const std::vector<std::pair<double, double>>& points,
                        double tol) {
  auto near = [tol](double x1, double y1, std::pair<double, double> q) {
    return std::hypot(x1 - q.first, y1 - q.second) <= tol;
  };
  auto joins = [&](double x1, double y1, double x2, double y2, std::pair<double, double> a,
                   std::pair<double, double> b) {
    return (near(x1, y1, a) && near(x2, y2, b)) || (near(x1, y1, b) && near(x2, y2, a));
  };
  auto where = [&](std::size_t i) {
    return "point " + std::to_string(i) + " (" + std::to_string(points[i].first) + ", " +
           std::to_string(points[i].second) + ")";
  };
  // Steps from one arc end to the next, with the point between as the middle. Adding 2 to k,
  // rather than subtracting from the size, keeps the unsigned test right for an empty list; fewer
  // than three points give no check and an empty result.
  for (std::size_t k = 0; k + 2 < points.size(); k += 2) {
    const auto a = points[k], mid = points[k + 1], b = points[k + 2];
    bool found = false;
    for (const PatternArc& arc : p.arcs) {
      if (!joins(arc.sx, arc.sy, arc.ex, arc.ey, a, b)) continue;
      if (std::abs(std::hypot(mid.first - arc.cx, mid.second - arc.cy) - arc.r) > tol)
        return where(k + 1) + " is off its arc";
      found = true;
      break;
    }
    // A line only has to join the two ends; the middle point is not measured against it.
    for (const PatternLine& l : p.lines) found = found || joins(l.x1, l.y1, l.x2, l.y2, a, b);
    if (!found) return "no arc or chord from " + where(k) + " to " + where(k + 2);
  }
  return "";
}

StripChain StripChainOf(const std::vector<PatternLine>& lines, int n) {
  using Pt = std::pair<double, double>;
  auto same = [](Pt a, Pt b) { return std::hypot(a.first - b.first, a.second - b.second) < 1e-7; };
  // The chain's vertices: each line's end shared with the next line, after the first line's
  // other end.
  std::vector<Pt> v;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    const Pt a{lines[k].x1, lines[k].y1}, b{lines[k].x2, lines[k].y2};
    const Pt c{lines[k + 1].x1, lines[k + 1].y1}, e{lines[k + 1].x2, lines[k + 1].y2};
    // Whichever end of this line also belongs to the next line is the shared vertex; ends within
    // 1e-7 count as the same. The first line also gives its other end, as the chain's start.
    const bool b_shared = same(b, c) || same(b, e);
    if (k == 0) v.push_back(b_shared ? a : b);
    v.push_back(b_shared ? b : a);
  }
  if (!lines.empty()) {
    const Pt a{lines.back().x1, lines.back().y1}, b{lines.back().x2, lines.back().y2};
    // A chain of one line has no vertex yet, so both its ends are taken in stored order. Otherwise
    // only the end not already in the list is added.
    if (v.empty()) v.push_back(a);
    v.push_back(same(a, v.back()) ? b : a);
  }
  StripChain s{std::vector<Pt>(n + 1), std::vector<Pt>(n + 1)};
  // 2n + 1 joined lines give 2n + 2 vertices. With fewer, the result keeps its n + 1 points in B
  // and T, all zero.
  if (v.size() < static_cast<std::size_t>(2 * n + 2)) return s;
  for (int j = 0; j + 2 <= n; j += 2) {
    // The chain goes up one strip line and down the next, so four vertices serve two values of j,
    // and n has to be even. For n = 2, v0 to v5 are B0, T0, T1, B1, B2, T2.
    s.B[j] = v[2 * j], s.T[j] = v[2 * j + 1], s.T[j + 1] = v[2 * j + 2], s.B[j + 1] = v[2 * j + 3];
  }
  s.B[n] = v[2 * n], s.T[n] = v[2 * n + 1];
  return s;
}

// ---- 3D geometry

P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator*(P3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3 Cross(P3 a, P3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Norm(P3 a) { return std::sqrt(Dot(a, a)); }
double Distance(P3 a, P3 b) { return Norm(a - b); }

double Plane::SignedDistance(P3 p) const { return Dot(p - point, normal) / Norm(normal); }

// The signed distances of the ends give the place by proportion: 2 and -1 give t = 2/3. Equal
// distances mean parallel, also when the segment lies in the plane. An end on the plane counts as
// a meeting, and `at` is untouched on false.
bool SegmentPlane(P3 a, P3 b, const Plane& pl, P3& at) {
  const double da = pl.SignedDistance(a), db = pl.SignedDistance(b);
  if (da == db) return false;
  const double t = da / (da - db);
  if (t < 0 || t > 1) return false;
  at = a + (b - a) * t;
  return true;
}

P3 Cylinder::At(P3 ref, double t, double h) const {
  // The angle turns from ref towards axis x ref: with the axis along z and ref along x, a quarter
  // turn lies on y.
  const P3 side = Cross(axis, ref);
  return base + axis * h + ref * (radius * std::cos(t)) + side * (radius * std::sin(t));
}

// Negative inside and positive outside; the cylinder is taken as endless, without end faces.
double Cylinder::DistanceFromSurface(P3 p) const {
  const P3 v = p - base;
  const P3 across = v - axis * Dot(v, axis);
  return Norm(across) - radius;
}

double Cone::DistanceFromSurface(P3 p) const {
  const P3 v = p - apex;
  const double along = Dot(v, axis);
  // Negative inside the cone, 0 where across = along * tan(half_angle). Behind the apex the
  // distance is to that line carried on, not to the apex itself.
  const double across = Norm(v - axis * along);
  // In the meridian plane the surface is the line at the half angle from the axis.
  return across * std::cos(half_angle) - along * std::sin(half_angle);
}

std::vector<double> LineCylinder(P3 p, P3 d, const Cylinder& c) {
  const P3 w = p - c.base;
  // With the parts along the axis removed, this is a line against a circle. For radius 1 about z,
  // p = (-2, 0, 0) and d = (1, 0, 0): a = 1, b = -4, k = 3, so t is 1 and 3, smaller first. A line
  // parallel to the axis gives a = 0 and no result, even on the surface.
  const P3 dp = d - c.axis * Dot(d, c.axis);
  const P3 wp = w - c.axis * Dot(w, c.axis);
  const double a = Dot(dp, dp), b = 2 * Dot(dp, wp), k = Dot(wp, wp) - c.radius * c.radius;
  if (a == 0) return {};
  const double disc = b * b - 4 * a * k;
  if (disc < 0) return {};
  if (disc == 0) return {-b / (2 * a)};
  const double r = std::sqrt(disc);
  return {(-b - r) / (2 * a), (-b + r) / (2 * a)};
}

double QuarterEllipse(double a, double b) {
  // Perimeter/4 = (pi/2) * (a0^2 - sum 2^(n-1) c_n^2) / agm(a, b) with a0 = a.
  double x = a, y = b, sum = (a * a - b * b) / 2, pow2 = 1;
  for (int i = 0; i < 40 && std::abs(x - y) > 1e-15 * x; ++i) {
    const double nx = (x + y) / 2, ny = std::sqrt(x * y);
    // Taken from the old x and y, so it must come before they are replaced by their means.
    const double c = (x - y) / 2;
    pow2 *= 2;
    sum += pow2 * c * c / 2;
    x = nx;
    y = ny;
  }
  return 3.14159265358979323846 / 2 * (a * a - sum) / x;
}

double SpheroidArea(double a, double c) {
  constexpr double pi = 3.14159265358979323846;
  // For a sphere e would be 0 and both formulas below would divide by it, so nearly equal axes
  // take the sphere's area.
  if (std::abs(a - c) < 1e-12 * a) return 4 * pi * a * a;
  if (c < a) {
    const double e = std::sqrt(1 - c * c / (a * a));
    return 2 * pi * a * a + pi * c * c / e * std::log((1 + e) / (1 - e));
  }
  const double e = std::sqrt(1 - a * a / (c * c));
  return 2 * pi * a * a * (1 + c / (a * e) * std::asin(e));
}

}  // namespace vn::test
