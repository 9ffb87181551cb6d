// A Gl11 that records every call as a name and its numbers, for the core tests of the 3D window.
#pragma once

#include <string>
#include <vector>

#include "platform/gl11.h"

namespace vn::test {

struct GlCall {
  std::string name;
  std::vector<double> args;
};

class RecordingGl : public Gl11 {
 public:
  std::vector<GlCall> calls;
  double ratio = 1;

  // The calls of one name, in order.
  std::vector<GlCall> Named(const std::string& name) const;
  // The names of the calls, in order.
  std::vector<std::string> Names() const;

  void MatrixMode(unsigned mode) override { add("MatrixMode", {double(mode)}); }
  void LoadIdentity() override { add("LoadIdentity", {}); }
  void LoadMatrixd(const double m[16]) override {
    add("LoadMatrixd", std::vector<double>(m, m + 16));
  }
  void Frustum(double l, double r, double b, double t, double n, double f) override {
    add("Frustum", {l, r, b, t, n, f});
  }
  void Translatef(float x, float y, float z) override { add("Translatef", {x, y, z}); }
  void Scalef(float x, float y, float z) override { add("Scalef", {x, y, z}); }
  void Rotated(double a, double x, double y, double z) override { add("Rotated", {a, x, y, z}); }
  void Lightfv(unsigned light, unsigned name, const float v[4]) override {
    add("Lightfv", {double(light), double(name), v[0], v[1], v[2], v[3]});
  }
  void Enable(unsigned cap) override { add("Enable", {double(cap)}); }
  void Viewport(int x, int y, int w, int h) override {
    add("Viewport", {double(x), double(y), double(w), double(h)});
  }
  void Clear(unsigned mask) override { add("Clear", {double(mask)}); }
  void Begin(unsigned mode) override { add("Begin", {double(mode)}); }
  void End() override { add("End", {}); }
  void Vertex3d(double x, double y, double z) override { add("Vertex3d", {x, y, z}); }
  void Normal3d(double x, double y, double z) override { add("Normal3d", {x, y, z}); }
  void Color3d(double r, double g, double b) override { add("Color3d", {r, g, b}); }
  void LineWidth(float w) override { add("LineWidth", {w}); }
  void LineStipple(int factor, std::uint16_t pattern) override {
    add("LineStipple", {double(factor), double(pattern)});
  }
  void SwapBuffers() override { add("SwapBuffers", {}); }
  double DevicePixelRatio() const override { return ratio; }

 private:
  void add(std::string name, std::vector<double> args) {
    calls.push_back({std::move(name), std::move(args)});
  }
};

// Installs a GL service that gives recording contexts (or none, with `fail`) while it lives,
// and puts the one before back at its end; `last` is the context made most recently, owned by
// the window that asked for it. The scripted Ui installs one: headless windows get contexts.
class RecordingGlService {
 public:
  explicit RecordingGlService(bool fail = false);
  ~RecordingGlService();
  RecordingGlService(const RecordingGlService&) = delete;
  RecordingGlService& operator=(const RecordingGlService&) = delete;
  RecordingGl* last = nullptr;
  int made = 0;

 private:
  GlFactory previous_;
};

}  // namespace vn::test
