// The OpenGL 1.1 calls the 3D window makes: the fixed-function pipeline on the drawing area of
// one picture box, double-buffered, in immediate mode or from vertex arrays.
//
// The arguments and constants are OpenGL's own (matrices column by column, enumerants by their
// OpenGL values), so that an implementation passes them on unchanged. The Qt program gives a
// form on its windows and one that renders off the screen into the picture box's image; core
// tests record the calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vn {

class PictureBox;
class GlBatch;

// Vertex arrays: three floats per vertex in each. Without colours every vertex has `colour`.
struct GlVertices {
  std::vector<float> positions, normals, colours;
  float colour[3] = {1, 1, 1};
};

namespace gl {
inline constexpr unsigned kModelView = 0x1700;
inline constexpr unsigned kProjection = 0x1701;
inline constexpr unsigned kLight0 = 0x4000;
inline constexpr unsigned kLight1 = 0x4001;
inline constexpr unsigned kAmbient = 0x1200;
inline constexpr unsigned kDiffuse = 0x1201;
inline constexpr unsigned kSpecular = 0x1202;
inline constexpr unsigned kPosition = 0x1203;
inline constexpr unsigned kSpotDirection = 0x1204;
inline constexpr unsigned kDepthTest = 0x0B71;
inline constexpr unsigned kLighting = 0x0B50;
inline constexpr unsigned kColorMaterial = 0x0B57;
inline constexpr unsigned kLineStipple = 0x0B24;
inline constexpr unsigned kColorBufferBit = 0x4000;
inline constexpr unsigned kDepthBufferBit = 0x0100;
inline constexpr unsigned kLines = 0x0001;
inline constexpr unsigned kLineLoop = 0x0002;
inline constexpr unsigned kLineStrip = 0x0003;
inline constexpr unsigned kTriangles = 0x0004;
inline constexpr unsigned kTriangleStrip = 0x0005;
inline constexpr unsigned kQuads = 0x0007;
inline constexpr unsigned kQuadStrip = 0x0008;
inline constexpr unsigned kPolygon = 0x0009;
}  // namespace gl

class Gl11 {
 public:
  virtual ~Gl11() = default;

  virtual void MatrixMode(unsigned mode) = 0;
  virtual void LoadIdentity() = 0;
  // A whole matrix, 16 values column by column.
  virtual void LoadMatrixd(const double m[16]) = 0;
  virtual void Frustum(double left, double right, double bottom, double top, double near_plane,
                       double far_plane) = 0;
  virtual void Translatef(float x, float y, float z) = 0;
  virtual void Scalef(float x, float y, float z) = 0;
  virtual void Rotated(double angle_degrees, double x, double y, double z) = 0;
  virtual void Lightfv(unsigned light, unsigned name, const float value[4]) = 0;
  virtual void Enable(unsigned capability) = 0;
  virtual void Viewport(int x, int y, int width, int height) = 0;
  virtual void Clear(unsigned mask) = 0;
  virtual void Begin(unsigned mode) = 0;
  virtual void End() = 0;
  virtual void Vertex3d(double x, double y, double z) = 0;
  virtual void Normal3d(double x, double y, double z) = 0;
  virtual void Color3d(double r, double g, double b) = 0;
  virtual void LineWidth(float width) = 0;
  virtual void LineStipple(int factor, std::uint16_t pattern) = 0;
  // Primitives of one mode from `count` vertices of the arrays from vertex `first`. Unless a
  // form draws arrays itself, the vertices go one by one between Begin and End.
  virtual void DrawArrays(unsigned mode, const GlVertices& vertices, int first, int count);
  // A recorded batch of calls (gl_batch.h). Unless a form draws the arrays itself, the calls
  // are made one by one as they were recorded. A form that keeps calls to draw later keeps the
  // batch alive.
  virtual void DrawBatch(const std::shared_ptr<const GlBatch>& batch);
  // Shows the back buffer.
  virtual void SwapBuffers() = 0;

  // Device pixels per logical pixel of the drawing area: the viewport is the picture box's size
  // times this.
  virtual double DevicePixelRatio() const = 0;
};

// Makes the OpenGL context for a picture box and makes it current; null when the system gives
// none (or no service is installed). Setting a service gives back the one it replaces.
using GlFactory = std::function<std::unique_ptr<Gl11>(PictureBox& box)>;
GlFactory SetGlService(GlFactory factory);
std::unique_ptr<Gl11> CreateGl11(PictureBox& box);

}  // namespace vn
