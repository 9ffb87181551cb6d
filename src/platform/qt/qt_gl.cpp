#include "platform/qt/qt_gl.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QOpenGLWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/controls.h"
#include "platform/qt/form_host.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_ui.h"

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

template <class F>
void QtGl::send(F f) {
  if (QOpenGLFunctions_1_1* g = now()) f(*g);
  else keep(Call(std::move(f)));
}

void QtGl::MatrixMode(unsigned mode) {
  send([=](QOpenGLFunctions_1_1& f) { f.glMatrixMode(mode); });
}
void QtGl::LoadIdentity() {
  send([](QOpenGLFunctions_1_1& f) { f.glLoadIdentity(); });
}
void QtGl::LoadMatrixd(const double m[16]) {
  std::array<double, 16> a;
  std::copy(m, m + 16, a.begin());
  send([a](QOpenGLFunctions_1_1& f) { f.glLoadMatrixd(a.data()); });
}
void QtGl::Frustum(double l, double r, double b, double t, double n, double fa) {
  send([=](QOpenGLFunctions_1_1& f) { f.glFrustum(l, r, b, t, n, fa); });
}
void QtGl::Translatef(float x, float y, float z) {
  send([=](QOpenGLFunctions_1_1& f) { f.glTranslatef(x, y, z); });
}
void QtGl::Scalef(float x, float y, float z) {
  send([=](QOpenGLFunctions_1_1& f) { f.glScalef(x, y, z); });
}
void QtGl::Rotated(double a, double x, double y, double z) {
  send([=](QOpenGLFunctions_1_1& f) { f.glRotated(a, x, y, z); });
}
void QtGl::Lightfv(unsigned light, unsigned name, const float v[4]) {
  const std::array<float, 4> a = {v[0], v[1], v[2], v[3]};
  send([=](QOpenGLFunctions_1_1& f) { f.glLightfv(light, name, a.data()); });
}
void QtGl::Enable(unsigned cap) {
  send([=](QOpenGLFunctions_1_1& f) { f.glEnable(cap); });
}
void QtGl::Viewport(int x, int y, int w, int h) {
  Call c = [=](QOpenGLFunctions_1_1& f) { f.glViewport(x, y, w, h); };
  viewport_set(c);
  send(std::move(c));
}
void QtGl::Clear(unsigned mask) {
  frame_begins();
  send([=](QOpenGLFunctions_1_1& f) { f.glClear(mask); });
}
void QtGl::Begin(unsigned mode) {
  send([=](QOpenGLFunctions_1_1& f) { f.glBegin(mode); });
}
void QtGl::End() {
  send([](QOpenGLFunctions_1_1& f) { f.glEnd(); });
}
void QtGl::Vertex3d(double x, double y, double z) {
  send([=](QOpenGLFunctions_1_1& f) { f.glVertex3d(x, y, z); });
}
void QtGl::Normal3d(double x, double y, double z) {
  send([=](QOpenGLFunctions_1_1& f) { f.glNormal3d(x, y, z); });
}
void QtGl::Color3d(double r, double g, double b) {
  send([=](QOpenGLFunctions_1_1& f) { f.glColor3d(r, g, b); });
}
void QtGl::LineWidth(float w) {
  send([=](QOpenGLFunctions_1_1& f) { f.glLineWidth(w); });
}
void QtGl::LineStipple(int factor, std::uint16_t pattern) {
  send([=](QOpenGLFunctions_1_1& f) { f.glLineStipple(factor, pattern); });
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
  return f_ != nullptr && gl() != nullptr;
}

QOpenGLFunctions_1_1* OffscreenGl::gl() {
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
  inside_ = gl();
  if (inside_) inside_->glBegin(mode);
}
void OffscreenGl::End() {
  if (QOpenGLFunctions_1_1* g = now()) g->glEnd();
  inside_ = nullptr;
}
void OffscreenGl::Vertex3d(double x, double y, double z) {
  if (QOpenGLFunctions_1_1* g = now()) g->glVertex3d(x, y, z);
}
void OffscreenGl::Normal3d(double x, double y, double z) {
  if (QOpenGLFunctions_1_1* g = now()) g->glNormal3d(x, y, z);
}
void OffscreenGl::Color3d(double r, double g, double b) {
  if (QOpenGLFunctions_1_1* f = now()) f->glColor3d(r, g, b);
}

void OffscreenGl::SwapBuffers() {
  QOpenGLFunctions_1_1* g = gl();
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
  if (!trial.create() || box.Parent() == nullptr) return nullptr;
  QWidget* picture = ui.HostOf(*box.Parent()).WidgetOf(box);
  if (picture == nullptr) return nullptr;
  auto* widget = new GlPictureWidget(picture);
  auto* layout = picture->layout() ? picture->layout() : new QVBoxLayout(picture);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(widget);
  widget->show();
  return std::unique_ptr<WidgetGl>(new WidgetGl(widget));
}

void WidgetGl::paint(QOpenGLFunctions_1_1& f) {
  for (const Call& c : setup_) c(f);
  for (const Call& c : viewport_) c(f);
  for (const Call& c : frame_) c(f);
}

void WidgetGl::frame_begins() {
  if (set_up_) {
    // A frame that ended without its swap (a run-time error stopped the draw) is dropped, so
    // that frames failing again and again do not pile up: the widget keeps the frame before.
    pending_.clear();
    return;
  }
  // The calls before the first frame set the context up; every paint plays them first.
  setup_ = std::move(pending_);
  pending_.clear();
  set_up_ = true;
}

void WidgetGl::SwapBuffers() {
  frame_ = std::move(pending_);
  pending_.clear();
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
