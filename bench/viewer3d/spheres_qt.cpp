// One frame of the 3D window's surface display of 100 spheres (180,000 quads) through Gl11 onto
// the offscreen target, side by side with the same immediate-mode calls made directly on an
// OpenGL 1.1 context of the same kind, drawing into a framebuffer of the same size and reading
// it back the same way. The ratio of the two is the cost of the window's layers (the Gl11 calls,
// the checked block reads, the normals worked out per cell) over bare immediate mode.
// Before timing, the two frames are compared pixel by pixel ("mismatched_pixels"). The two sides
// run in turn, 15 rounds; "ratio" is the median of the per-round ratios of the processor time,
// with its spread ("wall_ratio" the same by the clock on the wall).
// OpenGL needs an X server:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bash scripts/bench.sh viewer3d_spheres_qt
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>

#include "alternate.h"
#include "qt_images.h"

#include "platform/qt/qt_gl.h"
#include "platform/qt/qt_ui.h"
#include "state/form1.h"
#include "viewer3d/form4.h"

namespace {

constexpr int kSide = 600;
constexpr int kSpheres = 100;
constexpr double kRef = 500;    // the reference point on every axis: the middle of the spheres
constexpr double kRadius = 10;  // the spheres, 24 apart in a 10 x 10 square
constexpr double kPi = 3.14159265358979;

struct Window {
  std::unique_ptr<vn::qt::QtUi> ui;
  std::unique_ptr<vn::Form1> f;
  std::unique_ptr<vn::Form4> w;
  vn::qt::OffscreenGl* gl = nullptr;
};

void fill_spheres(vn::Form1& f) {
  for (int n = 1; n <= kSpheres; ++n) {
    vn::Block3DRecord& r = f.Block3DTable[n];
    r.Joutai = 1;
    r.Kata = 9;
    r.ChoutenKazu = 1900;
    r.Iro = n % 2 ? 0xFF : 0xFFFF00;
    r.Hankei = kRadius;
    const double cx = kRef + ((n - 1) % 10 - 4.5) * 24, cy = kRef + ((n - 1) / 10 - 4.5) * 24;
    const double cz = kRef + (n % 3 - 1) * 5;
    for (int i = 0; i <= 30; ++i)
      for (int j = 0; j <= 60; ++j) {
        const double polar = kPi * i / 30, around = 2 * kPi * j / 60;
        r.Chouten[61 * i + 10 + j] = {
            static_cast<float>(cx + kRadius * std::sin(polar) * std::cos(around)),
            static_cast<float>(cy + kRadius * std::cos(polar)),
            static_cast<float>(cz + kRadius * std::sin(polar) * std::sin(around))};
      }
  }
}

Window& window() {
  static Window* d = [] {
    auto* d = new Window;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "vornel-bench-viewer3d";
    std::filesystem::create_directories(folder);
    ::setenv("VORNEL_HOME", folder.c_str(), 1);
    vn::qt::InstallQtPlatform();
    d->ui = std::make_unique<vn::qt::QtUi>("Vornel");
    d->f = std::make_unique<vn::Form1>();
    vn::Form1& f = *d->f;
    f.ui = d->ui.get();
    f.Rittai3DHaba = 100;
    f.MitorizuKijunX = f.MitorizuKijunY = f.MitorizuKijunZ = kRef;
    f.TenkaiSyurui = 22;
    f.View3DIroMode = 0;
    fill_spheres(f);
    vn::SetGlService([d](vn::PictureBox& box) -> std::unique_ptr<vn::Gl11> {
      auto gl = vn::qt::OffscreenGl::Create(box, 1);
      d->gl = gl.get();
      return gl;
    });
    d->w = vn::MakeForm4(f);
    vn::Form4_Load(f, *d->w);
    d->w->form.ClientResized(kSide, kSide);
    // A turned view, as the user leaves it.
    for (int i = 0; i < 20; ++i) vn::Form4_KeyDown(f, *d->w, vn::kKeyLeft, 0);
    for (int i = 0; i < 25; ++i) vn::Form4_KeyDown(f, *d->w, vn::kKeyUp, 0);
    return d;
  }();
  return *d;
}

// The bare side: its own context and framebuffer, the window's camera and lights, and per frame
// the calls the surface display makes for spheres, written straight onto the 1.1 functions.
class Direct {
 public:
  bool init() {
    surface_.setFormat(vn::qt::GlFormat());
    surface_.create();
    context_.setFormat(vn::qt::GlFormat());
    if (!surface_.isValid() || !context_.create() || !context_.makeCurrent(&surface_)) return false;
    gl_ = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(&context_);
    if (gl_ == nullptr || !gl_->initializeOpenGLFunctions()) return false;
    fbo_ = std::make_unique<QOpenGLFramebufferObject>(QSize(kSide, kSide),
                                                      QOpenGLFramebufferObject::Depth);
    fbo_->bind();
    gl_->glViewport(0, 0, kSide, kSide);
    gl_->glMatrixMode(GL_PROJECTION);
    const float light0[4] = {-3, -3, 2, 0}, light1[4] = {2, 2, -1, 0};
    gl_->glLightfv(GL_LIGHT0, GL_POSITION, light0);
    gl_->glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, light0);
    gl_->glLightfv(GL_LIGHT1, GL_POSITION, light1);
    gl_->glEnable(GL_DEPTH_TEST);
    gl_->glEnable(GL_LIGHT0);
    gl_->glEnable(GL_LIGHT1);
    gl_->glEnable(GL_LIGHTING);
    return true;
  }

  void frame(const vn::Form1& f, const double view[16]) {
    context_.makeCurrent(&surface_);
    fbo_->bind();
    QOpenGLFunctions_1_1& g = *gl_;
    g.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g.glLoadMatrixd(view);
    const double kx = f.MitorizuKijunX, ky = f.MitorizuKijunY, kz = f.MitorizuKijunZ;
    for (int n = 1; n <= kSpheres; ++n) {
      const vn::Block3DRecord& r = f.Block3DTable[n];
      g.glEnable(GL_LINE_STIPPLE);
      g.glLineStipple(1, 0xFFFF);
      const float c[4] = {r.Iro == 0xFF ? 1.f : 0.f, r.Iro == 0xFF ? 0.f : 1.f,
                          r.Iro == 0xFF ? 0.f : 1.f, 0};
      for (int pass = 0; pass < 2; ++pass)
        for (GLenum light : {GL_LIGHT0, GL_LIGHT1}) {
          g.glLightfv(light, GL_DIFFUSE, c);
          g.glLightfv(light, GL_AMBIENT, c);
          g.glLightfv(light, GL_SPECULAR, c);
        }
      g.glNormal3d(1, 1, 1);
      g.glColor3d(1, 1, 1);
      g.glLineWidth(1);
      for (int i = 0; i <= 29; ++i)
        for (int j = 0; j <= 59; ++j) {
          const int v = 61 * i + 10 + j;
          const vn::Block3DPoint& p = r.Chouten[v];
          g.glBegin(GL_QUAD_STRIP);
          g.glNormal3d(-(p.X - kx) / kx, -(p.Y - ky) / ky, -(p.Z - kz) / kz);
          for (int k : {v, v + 1, v + 61, v + 62}) {
            const vn::Block3DPoint& q = r.Chouten[k];
            g.glVertex3d(kx - q.X, ky - q.Y, kz - q.Z);
          }
          g.glEnd();
        }
    }
    g.glFinish();
    image_ = fbo_->toImage().convertToFormat(QImage::Format_RGB32);
  }
  const QImage& image() const { return image_; }

 private:
  QOffscreenSurface surface_;
  QOpenGLContext context_;
  QOpenGLFunctions_1_1* gl_ = nullptr;
  std::unique_ptr<QOpenGLFramebufferObject> fbo_;
  QImage image_;
};

constexpr int kRounds = 15;

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long mismatched(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return static_cast<long>(a.width()) * a.height();
  long n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
  return n;
}

void BM_SpheresThroughGl11AgainstDirectCalls(benchmark::State& state) {
  Window& d = window();
  if (d.gl == nullptr) {
    state.SkipWithError("no OpenGL context (run under an X server)");
    return;
  }
  Direct direct;
  if (!direct.init()) {
    state.SkipWithError("no OpenGL context for the direct side");
    return;
  }
  vn::bench::ReportLoad(state);
  auto ours = [&] { vn::RittaiSaiga(*d.f, *d.w); };
  auto bare = [&] { direct.frame(*d.f, d.w->view.m); };
  ours();
  bare();
  const QImage& a = d.gl->LastFrame();
  const long differing = mismatched(a, direct.image());
  state.counters["lit_share"] = static_cast<double>(vn::bench::LitPixels(a)) / (kSide * kSide);
  state.counters["mismatched_pixels"] = static_cast<double>(differing);
  if (differing > vn::bench::LitPixels(a) / 1000) {
    const std::string why = "the frames differ in " + std::to_string(differing) + " pixels";
    state.SkipWithError(why.c_str());
    return;
  }
  // Each side is timed by the processor time of the whole process (the rasteriser's threads
  // included), which other builds on the machine disturb far less than the clock on the wall.
  std::vector<double> wall[2];
  auto timed = [&](const std::function<void()>& side, std::vector<double>& on_wall) {
    const double cpu = cpu_seconds();
    on_wall.push_back(vn::bench::Seconds(side));
    return cpu_seconds() - cpu;
  };
  std::vector<std::vector<double>> t;
  for (auto _ : state) {
    t = vn::bench::Alternate(
        kRounds, {[&] { return timed(ours, wall[0]); }, [&] { return timed(bare, wall[1]); }});
  }
  state.counters["gl11_ms"] = vn::bench::Median(t[0]) * 1e3;
  state.counters["direct_ms"] = vn::bench::Median(t[1]) * 1e3;
  state.counters["quads"] = 1800.0 * kSpheres;
  vn::bench::Report(state, "ratio", vn::bench::RatioOf(t[0], t[1]));
  vn::bench::Report(state, "wall_ratio", vn::bench::RatioOf(wall[0], wall[1]));
}
BENCHMARK(BM_SpheresThroughGl11AgainstDirectCalls)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // OpenGL comes from the X server: the xcb platform wherever there is a display.
  if (qEnvironmentVariableIsSet("DISPLAY")) qputenv("QT_QPA_PLATFORM", "xcb");
  // Mesa's software rasteriser runs on the calling thread unless told otherwise: its worker
  // threads wait for each other by spinning, which on a busy machine swamps the difference the
  // benchmark measures in noise. LP_NUM_THREADS set outside is kept.
  if (!qEnvironmentVariableIsSet("LP_NUM_THREADS")) qputenv("LP_NUM_THREADS", "0");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
