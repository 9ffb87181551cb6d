// What the OpenGL tests of the development previews share: one draw recorded and shaded by the
// fixed-function lighting of the 3D window (two directional lights, the default material or the
// tracked colour), and the check that the picture shows, at a point's projection, the colour of
// the nearest face or line there, as the test's own depth order finds it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "kernel/matrix4.h"
#include "platform/gl11.h"
#include "support/recording_gl.h"

namespace vn::test {

using Rgb = std::array<double, 3>;  // 0..255
using Xyz = std::array<double, 3>;

// A group as it reached the screen: its vertices as sent and the lit colour of each.
struct LitGroup {
  unsigned mode = 0;
  std::vector<Xyz> vertices;
  std::vector<Rgb> colours;
};

// The lighting of the 3D window: lights from (-3, -3, 2) and (2, 2, -1), global ambient 0.2,
// the default material (ambient 0.2, diffuse 0.8, no specular) or, with colour tracking, the
// current colour for both; normals as sent (not normalised), in model space since the view is
// held in the projection matrix.
inline std::vector<LitGroup> LightGroups(const std::vector<GlCall>& calls) {
  Rgb ambient[2] = {}, diffuse[2] = {};
  Xyz normal{0, 0, 1};
  Rgb current{1, 1, 1};
  bool tracking = false;
  const double l0 = std::sqrt(22.0), l1 = 3;
  const Xyz dir[2] = {{-3 / l0, -3 / l0, 2 / l0}, {2 / l1, 2 / l1, -1 / l1}};
  std::vector<LitGroup> out;
  bool open = false;
  for (const GlCall& c : calls) {
    const std::vector<double>& a = c.args;
    if (c.name == "Lightfv") {
      const int l = a[0] == gl::kLight0 ? 0 : 1;
      if (a[1] == gl::kAmbient) ambient[l] = {a[2], a[3], a[4]};
      if (a[1] == gl::kDiffuse) diffuse[l] = {a[2], a[3], a[4]};
    } else if (c.name == "Enable" && a[0] == gl::kColorMaterial) {
      tracking = true;
    } else if (c.name == "Color3d") {
      current = {a[0], a[1], a[2]};
    } else if (c.name == "Normal3d") {
      normal = {a[0], a[1], a[2]};
    } else if (c.name == "Begin") {
      out.push_back({static_cast<unsigned>(a[0]), {}, {}});
      open = true;
    } else if (c.name == "End") {
      open = false;
    } else if (c.name == "Vertex3d" && open) {
      Rgb lit{};
      for (int k = 0; k < 3; ++k) {
        const double ma = tracking ? current[k] : 0.2, md = tracking ? current[k] : 0.8;
        double v = 0.2 * ma;
        for (int l = 0; l < 2; ++l) {
          const double nl = normal[0] * dir[l][0] + normal[1] * dir[l][1] + normal[2] * dir[l][2];
          v += ambient[l][k] * ma + std::max(0.0, nl) * diffuse[l][k] * md;
        }
        lit[k] = std::clamp(v, 0.0, 1.0) * 255;
      }
      out.back().vertices.push_back({a[0], a[1], a[2]});
      out.back().colours.push_back(lit);
    }
  }
  return out;
}

// Records one redraw of the window through `draw`, with a recording context in place of the
// real one, and shades it.
template <class Window, class Draw>
std::vector<LitGroup> RecordLit(Window& w, Draw draw) {
  std::unique_ptr<Gl11> real = std::move(w.gl);
  auto recording = std::make_unique<RecordingGl>();
  RecordingGl* rec = recording.get();
  w.gl = std::move(recording);
  draw();
  std::vector<LitGroup> lit = LightGroups(rec->calls);
  w.gl = std::move(real);
  return lit;
}

// How many points were checked where they show themselves, and where a nearer face hides them.
struct ShadeCount {
  int visible = 0;
  int hidden = 0;
  int under_a_line = 0;  // left out: a nearer line runs over the hiding face
};

class PixelShades {
 public:
  PixelShades(const QImage& image, const Matrix4& view, const std::vector<LitGroup>& groups)
      : im_(image), view_(view) {
    for (const LitGroup& g : groups) {
      const auto& v = g.vertices;
      const auto& c = g.colours;
      if (g.mode == gl::kQuadStrip) {
        for (size_t i = 0; i + 3 < v.size(); i += 2) {
          add_triangle(v[i], v[i + 1], v[i + 2], c[i], c[i + 1], c[i + 2]);
          add_triangle(v[i + 1], v[i + 3], v[i + 2], c[i + 1], c[i + 3], c[i + 2]);
        }
      } else if (g.mode == gl::kTriangles) {
        for (size_t i = 0; i + 2 < v.size(); i += 3)
          add_triangle(v[i], v[i + 1], v[i + 2], c[i], c[i + 1], c[i + 2]);
      } else if (g.mode == gl::kLines) {
        for (size_t i = 0; i + 1 < v.size(); i += 2)
          lines_.push_back({at(v[i]), at(v[i + 1]), c[i]});
      } else if (g.mode == gl::kLineStrip || g.mode == gl::kLineLoop) {
        for (size_t i = 0; i + 1 < v.size(); ++i) lines_.push_back({at(v[i]), at(v[i + 1]), c[i]});
        if (g.mode == gl::kLineLoop && v.size() > 2)
          lines_.push_back({at(v.back()), at(v.front()), c.back()});
      }
      // A vertex's shade and, where it varies, its neighbours' in the group.
      for (size_t i = 0; i < v.size(); ++i) {
        std::vector<Rgb> around;
        for (size_t k = i >= 2 ? i - 2 : 0; k < std::min(v.size(), i + 3); ++k)
          around.push_back(c[k]);
        points_.push_back({v[i], box_of(around)});
      }
    }
  }

  // Checks the point p (as sent). Where a face lies clearly nearer over it, its projection
  // shows the shade of a nearer face that comes within a few pixels of it (hidden); else a pixel
  // beside it shows the shade of a group that sent p (between p's shade and its neighbours' in
  // that group, where the shade varies along it), of a nearer face whose edge runs by, or of a
  // line passing over it (visible). Points under a nearer line on a hiding face are left out.
  // ±2 per channel.
  void Expect(const Xyz& p, ShadeCount& count) const {
    const Screen s = at(p);
    ASSERT_TRUE(s.x > 3 && s.x < im_.width() - 3 && s.y > 3 && s.y < im_.height() - 3)
        << "off the picture";
    const double same = s.w * kDepthShare;
    std::vector<Shade> around;  // nearer faces within a few pixels
    bool covered = false;
    double cover_w = s.w;
    for (const Triangle& t : triangles_) {
      if (t.holds(p)) continue;
      double w = 0, edge_w = 0;
      const double d = t.inside_by(s.x, s.y, w, edge_w);
      if (d < -kEdge || edge_w >= s.w - same) continue;
      around.push_back(box_of({t.c[0], t.c[1], t.c[2]}));
      if (d >= 0 && w < s.w - s.w * kCoverShare) covered = true, cover_w = std::min(cover_w, w);
    }
    std::vector<Shade> want = around;
    if (!covered)
      for (const Sent& q : points_)
        if (std::abs(q.p[0] - p[0]) + std::abs(q.p[1] - p[1]) + std::abs(q.p[2] - p[2]) < 1e-9)
          want.push_back(q.shade);
    for (const Line& l : lines_) {
      double w = 0;
      if (l.distance(s.x, s.y, w) > kEdge || w > cover_w + same) continue;
      if (covered) return void(++count.under_a_line);
      want.push_back(box_of({l.c}));
    }
    const int r = covered ? 1 : 2;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        const QRgb px = im_.pixel(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy);
        const Rgb got{double(qRed(px)), double(qGreen(px)), double(qBlue(px))};
        for (const Shade& c : want)
          if (c.holds(got)) {
            ++(covered ? count.hidden : count.visible);
            return;
          }
      }
    const QRgb px = im_.pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    const Rgb first = want.empty() ? Rgb{} : want[0].low;
    ADD_FAILURE() << (covered ? "hidden" : "visible") << " point (" << p[0] << ", " << p[1] << ", "
                  << p[2] << ") at " << s.x << ", " << s.y << " shows " << qRed(px) << " "
                  << qGreen(px) << " " << qBlue(px) << ", wanted for example from " << first[0]
                  << " " << first[1] << " " << first[2] << " (" << want.size() << " shades)";
  }

 private:
  static constexpr double kEdge = 2.5;         // pixels
  static constexpr double kDepthShare = 1e-5;  // of the distance: the same surface
  static constexpr double kCoverShare = 1e-3;  // of the distance: clearly nearer

  struct Screen {
    double x = 0, y = 0, w = 1;
  };
  // The shades a pixel may take: each channel between low and high, ±2.
  struct Shade {
    Rgb low, high;
    bool holds(const Rgb& c) const {
      for (int k = 0; k < 3; ++k)
        if (c[k] < low[k] - 2 || c[k] > high[k] + 2) return false;
      return true;
    }
  };
  struct Sent {
    Xyz p;
    Shade shade;
  };
  static Shade box_of(const std::vector<Rgb>& colours) {
    Shade b{colours[0], colours[0]};
    for (const Rgb& c : colours)
      for (int k = 0; k < 3; ++k)
        b.low[k] = std::min(b.low[k], c[k]), b.high[k] = std::max(b.high[k], c[k]);
    return b;
  }
  struct Triangle {
    Xyz p[3];
    Screen s[3];
    Rgb c[3];
    bool holds(const Xyz& q) const {
      for (const Xyz& v : p)
        if (std::abs(v[0] - q[0]) + std::abs(v[1] - q[1]) + std::abs(v[2] - q[2]) < 1e-9)
          return true;
      return false;
    }
    // The least distance in pixels of (x, y) inside the three edges (negative outside), the
    // depth of the triangle's plane there and the depth of its nearest point.
    double inside_by(double x, double y, double& w, double& edge_w) const {
      const double area =
          (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
      if (std::abs(area) < 1e-9) return -1e9;
      double least = 1e9, b[3], clamped[3], sum = 0;
      for (int k = 0; k < 3; ++k) {
        const Screen& a = s[(k + 1) % 3];
        const Screen& c = s[(k + 2) % 3];
        const double cross = (c.x - a.x) * (y - a.y) - (c.y - a.y) * (x - a.x);
        b[k] = cross / area;
        clamped[k] = std::max(0.0, b[k]);
        sum += clamped[k];
        const double len = std::hypot(c.x - a.x, c.y - a.y);
        least = std::min(least, cross / (area > 0 ? 1 : -1) / len);
      }
      w = 1 / (b[0] / s[0].w + b[1] / s[1].w + b[2] / s[2].w);
      edge_w = sum / (clamped[0] / s[0].w + clamped[1] / s[1].w + clamped[2] / s[2].w);
      return least;
    }
  };
  struct Line {
    Screen a, b;
    Rgb c;
    double distance(double x, double y, double& w) const {
      const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
      const double t = l2 == 0 ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0, 1.0);
      w = 1 / ((1 - t) / a.w + t / b.w);
      return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
    }
  };

  Screen at(const Xyz& p) const {
    double c[4];
    for (int r = 0; r < 4; ++r)
      c[r] = view_.at(r, 0) * p[0] + view_.at(r, 1) * p[1] + view_.at(r, 2) * p[2] + view_.at(r, 3);
    return {(c[0] / c[3] + 1) * im_.width() / 2, (1 - c[1] / c[3]) * im_.height() / 2, c[3]};
  }
  void add_triangle(const Xyz& a, const Xyz& b, const Xyz& c, const Rgb& ca, const Rgb& cb,
                    const Rgb& cc) {
    triangles_.push_back({{a, b, c}, {at(a), at(b), at(c)}, {ca, cb, cc}});
  }

  const QImage& im_;
  const Matrix4& view_;
  std::vector<Triangle> triangles_;
  std::vector<Line> lines_;
  std::vector<Sent> points_;
};

}  // namespace vn::test
