// The OpenGL 1.1 calls of the 3D window on Qt, in two forms:
//  - OffscreenGl renders into a framebuffer object of an offscreen surface and, at each swap,
//    reads the frame back into an image and puts it on the picture box's surface. It works on
//    every platform with OpenGL, including where a shown QOpenGLWidget cannot be used (the
//    offscreen platform).
//  - WidgetGl draws on a QOpenGLWidget laid over the picture box's widget. The widget paints
//    when the system asks, so the calls of a frame are kept as a batch (gl_batch.h) and played
//    again on every paint: the first frame's set-up (camera, lights, switches) first, then the
//    latest frame.
// Both ask for a compatibility-profile context, take the 1.1 functions from
// QOpenGLVersionFunctionsFactory and draw a batch the same way: its state calls one by one, its
// primitives as draws from vertex arrays.
#pragma once

#include <QImage>
#include <QPointer>
#include <QSurfaceFormat>

#include <memory>
#include <vector>

#include "platform/gl11.h"
#include "platform/gl_batch.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLFunctions_1_1;
class QOpenGLWidget;

namespace vn::qt {

class QtUi;
class GlPictureWidget;

// The context format the 3D window asks for: compatibility profile, depth and double buffer.
QSurfaceFormat GlFormat();

// The calls made at once on the 1.1 functions.
class QtGl : public Gl11 {
 public:
  void MatrixMode(unsigned mode) override;
  void LoadIdentity() override;
  void LoadMatrixd(const double m[16]) override;
  void Frustum(double l, double r, double b, double t, double n, double f) override;
  void Translatef(float x, float y, float z) override;
  void Scalef(float x, float y, float z) override;
  void Rotated(double a, double x, double y, double z) override;
  void Lightfv(unsigned light, unsigned name, const float v[4]) override;
  void Enable(unsigned cap) override;
  void Viewport(int x, int y, int w, int h) override;
  void Clear(unsigned mask) override;
  void Begin(unsigned mode) override;
  void End() override;
  void Vertex3d(double x, double y, double z) override;
  void Normal3d(double x, double y, double z) override;
  void Color3d(double r, double g, double b) override;
  void LineWidth(float w) override;
  void LineStipple(int factor, std::uint16_t pattern) override;
  void DrawArrays(unsigned mode, const GlVertices& vertices, int first, int count) override;
  void DrawBatch(const std::shared_ptr<const GlBatch>& batch) override;

 protected:
  // The functions a call runs on; null when the context is lost (the call is dropped).
  virtual QOpenGLFunctions_1_1* gl() = 0;

 private:
  std::vector<unsigned> sequence_;  // 0, 1, 2, ...: the vertex numbers of the array draws
};

class OffscreenGl : public QtGl {
 public:
  // Null when no context with the 1.1 functions can be made. `ratio`: device pixels per pixel of
  // the picture box (the screen's, unless a test sets another).
  static std::unique_ptr<OffscreenGl> Create(PictureBox& box, double ratio);
  ~OffscreenGl() override;

  // The last frame shown, in device pixels.
  const QImage& LastFrame() const { return last_frame_; }

  void SwapBuffers() override;
  double DevicePixelRatio() const override { return ratio_; }

  // Inside a primitive the context cannot have changed: the vertices, normals and colours go
  // straight on without asking again.
  void Begin(unsigned mode) override;
  void End() override;

 protected:
  QOpenGLFunctions_1_1* gl() override { return inside_ ? inside_ : current(); }

 private:
  OffscreenGl(PictureBox& box, double ratio);
  bool init();
  // Makes the context current on a framebuffer of the picture's size; null when it cannot.
  // Cheap once it is: every call of a frame asks.
  QOpenGLFunctions_1_1* current();

  PictureBox& box_;
  double ratio_;
  std::unique_ptr<QOffscreenSurface> surface_;
  std::unique_ptr<QOpenGLContext> context_;
  std::unique_ptr<QOpenGLFramebufferObject> fbo_;
  int fbo_width_ = 0, fbo_height_ = 0;  // the picture's size the framebuffer was made for
  QOpenGLFunctions_1_1* f_ = nullptr;
  QOpenGLFunctions_1_1* inside_ = nullptr;  // the functions between Begin and End
  QImage last_frame_;
};

class WidgetGl : public GlRecorder {
 public:
  // Null when no context can be made; the widget is put over the picture box's widget of the
  // form's host.
  static std::unique_ptr<WidgetGl> Create(QtUi& ui, PictureBox& box);
  ~WidgetGl() override;

  // The widget it draws on.
  QOpenGLWidget* widget() const;

  void Clear(unsigned mask) override;
  void Viewport(int x, int y, int w, int h) override;
  void SwapBuffers() override;
  double DevicePixelRatio() const override;

  // The calls kept for the paints (a batch drawn counts as one): the frame shown, and the one
  // being drawn.
  std::size_t ShownCalls() const { return frame_ ? frame_->CallCount() : 0; }
  std::size_t PendingCalls() const { return GlRecorder::CallCount(); }

 private:
  explicit WidgetGl(GlPictureWidget* widget);
  friend class GlPictureWidget;
  void paint(QOpenGLFunctions_1_1& f);

  // Qt deletes it with the host window when that goes first.
  QPointer<GlPictureWidget> widget_;
  std::shared_ptr<const GlBatch> setup_;  // the calls before the first frame
  std::shared_ptr<const GlBatch> frame_;  // the latest frame shown
  int viewport_[4] = {};  // the latest viewport, kept for the paints of later frames
  bool has_viewport_ = false;
  bool set_up_ = false;
};

// The GL service of the Qt program: on the offscreen platform the offscreen form, elsewhere the
// widget form.
GlFactory MakeQtGlFactory(QtUi& ui);

}  // namespace vn::qt
