#include "shell/qt_gl.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QOpenGLWidget>

#include <algorithm>
#include <cmath>

#include "platform/controls.h"
#include "shell/qt_surface.h"
#include "shell/qt_ui.h"

namespace vn::qt {

QSurfaceFormat GlFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(2, 1);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  return format;
}

namespace {

QOpenGLFunctions_1_1* functions_of(QOpenGLContext* context) {
  auto* f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(context);
  if (f == nullptr || !f->initializeOpenGLFunctions()) return nullptr;
  return f;
}

int device_size(int logical, double ratio) {
  return std::max(1, static_cast<int>(std::lround(logical * ratio)));
}

}  // namespace

// ------------------------------------------------------------------ the calls

void QtGl::MatrixMode(unsigned mode) {
  if (auto* f = gl()) f->glMatrixMode(mode);
}
void QtGl::LoadIdentity() {
  if (auto* f = gl()) f->glLoadIdentity();
}
void QtGl::LoadMatrixd(const double m[16]) {
  if (auto* f = gl()) f->glLoadMatrixd(m);
}
void QtGl::Frustum(double l, double r, double b, double t, double n, double fa) {
  if (auto* f = gl()) f->glFrustum(l, r, b, t, n, fa);
}
void QtGl::Translatef(float x, float y, float z) {
  if (auto* f = gl()) f->glTranslatef(x, y, z);
}
void QtGl::Scalef(float x, float y, float z) {
  if (auto* f = gl()) f->glScalef(x, y, z);
}
void QtGl::Rotated(double a, double x, double y, double z) {
  if (auto* f = gl()) f->glRotated(a, x, y, z);
}
void QtGl::Lightfv(unsigned light, unsigned name, const float v[4]) {
  if (auto* f = gl()) f->glLightfv(light, name, v);
}
void QtGl::Enable(unsigned cap) {
  if (auto* f = gl()) f->glEnable(cap);
}
void QtGl::Viewport(int x, int y, int w, int h) {
  if (auto* f = gl()) f->glViewport(x, y, w, h);
}
void QtGl::Clear(unsigned mask) {
  if (auto* f = gl()) f->glClear(mask);
}
void QtGl::Begin(unsigned mode) {
  if (auto* f = gl()) f->glBegin(mode);
}
void QtGl::End() {
  if (auto* f = gl()) f->glEnd();
}
void QtGl::Vertex3d(double x, double y, double z) {
  if (auto* f = gl()) f->glVertex3d(x, y, z);
}
void QtGl::Normal3d(double x, double y, double z) {
  if (auto* f = gl()) f->glNormal3d(x, y, z);
}
void QtGl::Color3d(double r, double g, double b) {
  if (auto* f = gl()) f->glColor3d(r, g, b);
}
void QtGl::LineWidth(float w) {
  if (auto* f = gl()) f->glLineWidth(w);
}
void QtGl::LineStipple(int factor, std::uint16_t pattern) {
  if (auto* f = gl()) f->glLineStipple(factor, pattern);
}

void QtGl::DrawArrays(unsigned mode, const GlVertices& v, int first, int count) {
  QOpenGLFunctions_1_1* f = gl();
  if (f == nullptr || count <= 0) return;
  // The vertices go by their numbers 0, 1, 2, ... from `first`: OpenGL splits primitives given
  // by numbers into triangles the way it splits those sent one by one, so that the pixels are
  // those of the immediate calls (drawn as a plain array, Mesa splits quads the other way).
  if (sequence_.size() < static_cast<std::size_t>(count)) {
    const std::size_t from = sequence_.size();
    sequence_.resize(static_cast<std::size_t>(count));
    for (std::size_t i = from; i < sequence_.size(); ++i) sequence_[i] = static_cast<GLuint>(i);
  }
  const std::size_t at = 3 * static_cast<std::size_t>(first);
  f->glEnableClientState(GL_VERTEX_ARRAY);
  f->glEnableClientState(GL_NORMAL_ARRAY);
  f->glVertexPointer(3, GL_FLOAT, 0, v.positions.data() + at);
  f->glNormalPointer(GL_FLOAT, 0, v.normals.data() + at);
  if (v.colours.empty()) {
    f->glColor3f(v.colour[0], v.colour[1], v.colour[2]);
  } else {
    f->glEnableClientState(GL_COLOR_ARRAY);
    f->glColorPointer(3, GL_FLOAT, 0, v.colours.data() + at);
  }
  f->glDrawElements(mode, count, GL_UNSIGNED_INT, sequence_.data());
  if (!v.colours.empty()) f->glDisableClientState(GL_COLOR_ARRAY);
  f->glDisableClientState(GL_NORMAL_ARRAY);
  f->glDisableClientState(GL_VERTEX_ARRAY);
}

void QtGl::DrawBatch(const std::shared_ptr<const GlBatch>& batch) {
  if (batch) batch->PlayArrays(*this);
}

// ------------------------------------------------------------------ offscreen

OffscreenGl::OffscreenGl(PictureBox& box, double ratio) : box_(box), ratio_(ratio) {}

OffscreenGl::~OffscreenGl() {
  if (context_ && surface_ && context_->makeCurrent(surface_.get())) {
    fbo_.reset();
    context_->doneCurrent();
  }
}

std::unique_ptr<OffscreenGl> OffscreenGl::Create(PictureBox& box, double ratio) {
  std::unique_ptr<OffscreenGl> gl(new OffscreenGl(box, ratio));
  if (!gl->init()) return nullptr;
  return gl;
}

bool OffscreenGl::init() {
  surface_ = std::make_unique<QOffscreenSurface>();
  surface_->setFormat(GlFormat());
  surface_->create();
  if (!surface_->isValid()) return false;
  context_ = std::make_unique<QOpenGLContext>();
  context_->setFormat(GlFormat());
  if (!context_->create() || !context_->makeCurrent(surface_.get())) return false;
  f_ = functions_of(context_.get());
  return f_ != nullptr && current() != nullptr;
}

QOpenGLFunctions_1_1* OffscreenGl::current() {
  const bool current = QOpenGLContext::currentContext() == context_.get();
  if (!current && !context_->makeCurrent(surface_.get())) return nullptr;
  if (!fbo_ || box_.Width() != fbo_width_ || box_.Height() != fbo_height_) {
    fbo_width_ = box_.Width();
    fbo_height_ = box_.Height();
    const QSize size(device_size(fbo_width_, ratio_), device_size(fbo_height_, ratio_));
    fbo_.reset();
    fbo_ = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::Depth);
    fbo_->bind();
  } else if (!current) {
    // The framebuffer stays bound while the context stays current.
    fbo_->bind();
  }
  return f_;
}

void OffscreenGl::Begin(unsigned mode) {
  inside_ = current();
  if (inside_) inside_->glBegin(mode);
}
void OffscreenGl::End() {
  if (QOpenGLFunctions_1_1* g = gl()) g->glEnd();
  inside_ = nullptr;
}

void OffscreenGl::SwapBuffers() {
  QOpenGLFunctions_1_1* g = current();
  if (g == nullptr) return;
  g->glFinish();
  last_frame_ = fbo_->toImage().convertToFormat(QImage::Format_RGB32);
  QImage shown = last_frame_;
  if (ratio_ != 1)
    shown = last_frame_.scaled(std::max(1, box_.Width()), std::max(1, box_.Height()),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  box_.surface().PaintImage(FromQImage(shown), 0, 0);
}

// ------------------------------------------------------------------ widget

class GlPictureWidget : public QOpenGLWidget {
 public:
  explicit GlPictureWidget(QWidget* parent) : QOpenGLWidget(parent) {
    setFormat(GlFormat());
    // The picture box's own widget below takes the mouse, as it does for every picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  WidgetGl* owner = nullptr;

 protected:
  void initializeGL() override { f_ = functions_of(context()); }
  void paintGL() override {
    if (f_ && owner) owner->paint(*f_);
  }

 private:
  QOpenGLFunctions_1_1* f_ = nullptr;
};

WidgetGl::WidgetGl(GlPictureWidget* widget) : widget_(widget) { widget_->owner = this; }

WidgetGl::~WidgetGl() {
  if (!widget_) return;
  widget_->owner = nullptr;
  delete widget_.data();
}

std::unique_ptr<WidgetGl> WidgetGl::Create(QtUi& ui, PictureBox& box) {
  // A trial context tells at once whether the system gives one: the widget makes its own only
  // when it is first shown.
  QOpenGLContext trial;
  trial.setFormat(GlFormat());
  if (!trial.create()) return nullptr;
  auto* widget = NewWidgetOver<GlPictureWidget>(ui, box);
  if (widget == nullptr) return nullptr;
  widget->show();
  return std::unique_ptr<WidgetGl>(new WidgetGl(widget));
}

namespace {

// The calls of a paint, on the widget's context made current by Qt.
class PaintGl : public QtGl {
 public:
  explicit PaintGl(QOpenGLFunctions_1_1& f) : f_(f) {}
  void SwapBuffers() override {}
  double DevicePixelRatio() const override { return 1; }

 protected:
  QOpenGLFunctions_1_1* gl() override { return &f_; }

 private:
  QOpenGLFunctions_1_1& f_;
};

}  // namespace

void WidgetGl::paint(QOpenGLFunctions_1_1& f) {
  PaintGl paint(f);
  if (setup_) setup_->Play(paint);
  if (has_viewport_) paint.Viewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  if (frame_) frame_->Play(paint);
}

void WidgetGl::Clear(unsigned mask) {
  // A frame begins. The calls before the first frame set the context up; every paint plays
  // them first. A frame that ended without its swap (a run-time error stopped the draw) is
  // dropped, so that frames failing again and again do not pile up: the widget keeps the frame
  // before.
  std::shared_ptr<const GlBatch> before = Take();
  if (!set_up_) setup_ = std::move(before);
  set_up_ = true;
  GlRecorder::Clear(mask);
}

void WidgetGl::Viewport(int x, int y, int w, int h) {
  viewport_[0] = x, viewport_[1] = y, viewport_[2] = w, viewport_[3] = h;
  has_viewport_ = true;
  GlRecorder::Viewport(x, y, w, h);
}

void WidgetGl::SwapBuffers() {
  frame_ = Take();
  if (widget_) widget_->update();
}
QOpenGLWidget* WidgetGl::widget() const { return widget_; }

double WidgetGl::DevicePixelRatio() const { return widget_ ? widget_->devicePixelRatioF() : 1; }

GlFactory MakeQtGlFactory(QtUi& ui) {
  return [&ui](PictureBox& box) -> std::unique_ptr<Gl11> {
    // A shown QOpenGLWidget brings the offscreen platform down: render off the screen there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
      return OffscreenGl::Create(box, 1);
    return WidgetGl::Create(ui, box);
  };
}

}  // namespace vn::qt
