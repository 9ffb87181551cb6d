// The development kit of the scenario harness: runs a development kind as a user does (the
// development button, the view menu, the kind's item, values typed with Enter, the kind's
// button), collects the pattern it drew by colour and measures it, and gives small 3D geometry
// written from the geometry itself, to check patterns against.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "develop/dialog/form2.h"
#include "support/scenario.h"

namespace vn::test {

// ---- the dialog, driven as a user drives it (each step runs and drains its own events)

class DialogUser {
 public:
  explicit DialogUser(Form2& d) : d_(d) {}
  Form2& dialog() { return d_; }
  Form2Window& window() { return *d_.w; }
  // Opens the view menu (its title's click), then chooses the item of that name.
  void choose(const std::string& menu_item);
  void open_menu();
  void focus(Control* c);
  // A click on a button: the focus first, then its press.
  void press(const std::string& button);
  // Focuses an option button and presses it.
  void select(const std::string& option);
  // Focuses the box, puts the text in as typed and presses Enter.
  void type(int box, const std::string& text);
  void type(TextBox* box, const std::string& text);
  void key(int key_code);
  // The close box.
  void close();
  std::string focused() const;

 private:
  Form2& d_;
};

// Presses the development button; `script` acts in the dialog while it is shown.
void RunDevelopDialog(Scenario& s, const std::function<void(DialogUser&)>& script);

// One kind run headlessly: its menu item, the values typed in order (box number, text) with
// Enter, and the button pressed at the end.
struct KindRun {
  std::string menu_item;
  std::vector<std::pair<int, std::string>> values;
  std::string button;
};
void RunDevelopKind(Scenario& s, const KindRun& run);

// ---- the pattern

struct PatternLine {
  double x1, y1, x2, y2;
  int line_type;
};
struct PatternArc {
  double cx, cy, r, start, end;  // degrees, anticlockwise from start to end
  int line_type;
  double sx, sy, ex, ey;  // the arc's own end points
};
struct Pattern {
  std::vector<PatternLine> lines;
  std::vector<PatternArc> arcs;
  double length() const;  // of every line and arc
};
// The lines and arcs of one colour that are not erased.
Pattern PatternOf(const Form1& f, std::int32_t colour);

// Points along a pattern: both ends of each line and arc, and for each arc its circle.
struct PatternSample {
  std::vector<std::pair<double, double>> points;
  struct Circle {
    double cx, cy, r;
  };
  std::vector<Circle> circles;
};
PatternSample SampleOf(const Pattern& p);

// The closed outline of one colour as the program's own loop engine traces it: the entities of
// that colour are made plain, one loop is traced, and the states go back. `elements` is the
// number of elements traced, `closed` whether the chain closed; `area` the area it encloses
// (arcs as their segments).
struct TracedOutline {
  int elements = 0;
  bool closed = false;
  double area = 0;
};
TracedOutline TraceOutline(Form1& f, std::int32_t colour);
// Every chain of one colour as the loop engine finds them one after the other, each set aside
// before the next is traced, for patterns of several pieces: whether it closed and its
// elements (lines and arcs by table index).
struct TracedChain {
  bool closed = false;
  std::vector<std::int32_t> lines, arcs;
};
std::vector<TracedChain> TraceOutlines(Form1& f, std::int32_t colour);

// True when every coordinate, radius and angle of the tables is a finite number.
bool AllFinite(const Form1& f, std::string* where = nullptr);

// Where a curve stored as a chain of three-point arcs misses the points p[0] ... p[2m] it should
// pass: for each k an arc or line of the pattern from p[2k] to p[2k + 2] (either way round), and
// for an arc its circle through p[2k + 1] (a chord stands for an arc too flat to store). Empty
// when the chain passes every point within tol, else the first point missed. An arc's ends are
// worked out again from its centre and angles, which a nearly straight stretch fixes poorly:
// give tol room for that.
std::string ChainMisses(const Pattern& p, const std::vector<std::pair<double, double>>& points,
                        double tol);

// The developed points of a corner's strip lines stored as one chain, B(0)-T(0), T(0)-T(1),
// T(1)-B(1), B(1)-B(2), ..., B(n)-T(n), whichever way round each line was stored: its bottom
// points B and top points T, 0..n. `lines` holds the chain's 2n + 1 lines in order.
struct StripChain {
  std::vector<std::pair<double, double>> B, T;
};
StripChain StripChainOf(const std::vector<PatternLine>& lines, int n);

// ---- 3D geometry, from the geometry

struct P3 {
  double x = 0, y = 0, z = 0;
};
P3 operator+(P3 a, P3 b);
P3 operator-(P3 a, P3 b);
P3 operator*(P3 a, double k);
double Dot(P3 a, P3 b);
P3 Cross(P3 a, P3 b);
double Norm(P3 a);
double Distance(P3 a, P3 b);

struct Plane {
  P3 point, normal;  // normal need not be of unit length
  double SignedDistance(P3 p) const;
};
// Where the segment a-b meets the plane; false when parallel or outside the segment.
bool SegmentPlane(P3 a, P3 b, const Plane& pl, P3& at);

// A right circular cylinder about an axis through `base` along `axis` (unit length).
struct Cylinder {
  P3 base, axis;
  double radius;
  // The point at angle t (radians, from `ref`, a unit vector across the axis) and height h.
  P3 At(P3 ref, double t, double h) const;
  double DistanceFromSurface(P3 p) const;
};
// A right circular cone with its apex, axis (unit, from the apex into the cone) and half angle.
struct Cone {
  P3 apex, axis;
  double half_angle;
  double DistanceFromSurface(P3 p) const;  // along the normal, measured in the meridian plane
};
// Where the line p + t d meets the cylinder: the parameters t (0, 1 or 2 of them).
std::vector<double> LineCylinder(P3 p, P3 d, const Cylinder& c);

// The length of the meridian of an ellipse of half axes a and b over a quarter turn (the
// complete elliptic integral, by the arithmetic-geometric mean).
double QuarterEllipse(double a, double b);
// The surface area of a spheroid of equatorial radius a and polar half axis c.
double SpheroidArea(double a, double c);

}  // namespace vn::test
