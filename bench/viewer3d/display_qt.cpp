// The 3D window as a user meets it: on a real display (the xcb platform, under Xvfb here), the
// widget form at the size the window gives itself on the screen (a square of 0.98 of the
// screen's height: 1058 x 1058 pixels on a 1920 x 1080 screen; "picture_px" is the side as the
// picture box has it), 100 spheres of 1,800 quads. Per key press that turns the view, from the
// key to the frame shown on the window, side by side with a plain vertex-buffer draw of the same
// scene in the same widget's context: the scene's quads with their normals in one buffer
// object, per sphere its light colour and one glDrawArrays. Before timing, the two frames are
// read back from the X server and compared ("mismatched_pixels": pixels apart by more than 8 in
// a channel; the peer lights the spheres by their exact radius, the window by its mesh's
// normals). The sides run in turn, 15 rounds of 5 key presses each; "ratio" is the median of
// the rounds' ratios of the wall-clock time, with its spread; beside each side's wall time per
// press ("key_ms", "peer_key_ms") its processor time per press ("key_cpu_ms",
// "peer_key_cpu_ms": this process's threads; the X server's share of showing the frame is in
// its own process and not counted). Both sides draw through the same Mesa context on the same
// thread, its software rasteriser kept on the calling thread for both (LP_NUM_THREADS=0 unless
// set outside, see main); the program draws on one thread.
// Memory, at the window's real size: the growth of the resident size that the scene brings
// ("scene_mb": the window's drawing from the first frame on, and the highest over it while it
// made its arrays; "peer_scene_mb": the peer's buffer, after), and the same by the allocator's
// count of bytes handed out ("..._allocated_mb"); "window_resident_mb" is the whole process's
// resident size with the window up and its scene drawn. The window draws first, so its figures
// include what Mesa keeps for rasterising a frame of this size, which the peer then finds in
// the same context; "kept_arrays_mb" is the window's own arrays. "process_peak_mb" is what the
// target is held to: the largest resident size of the whole process (as /usr/bin/time reports
// it, what the GL driver holds included) with the scene drawn, less the same with the empty
// viewer, each in a run of its own ("process_peak_empty_mb", "process_peak_scene_mb").
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" bash scripts/bench.sh viewer3d_display_qt
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QOpenGLWidget>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alternate.h"
#include "cpu_time.h"
#include "program_run.h"
#include "qt_images.h"

#include "kernel/matrix4.h"
#include "shell/form_host.h"
#include "shell/qt_gl.h"
#include "shell/qt_ui.h"
#include "state/form1.h"
#include "viewer3d/form4.h"

namespace {

constexpr int kSpheres = 100;
constexpr int kPressesPerRound = 5;
constexpr int kRounds = 15;
constexpr double kRef = 500;    // the reference point on every axis: the middle of the spheres
constexpr double kRadius = 10;  // the spheres, 24 apart in a 10 x 10 square
constexpr double kPi = 3.14159265358979;
// Set in a run of this program that only shows the viewer for the process's peak: "empty" or
// "scene".
constexpr char kPeakOnly[] = "VN_VIEWER3D_PEAK_ONLY";

double sphere_centre(int n, int axis) {
  if (axis == 0) return kRef + ((n - 1) % 10 - 4.5) * 24;
  if (axis == 1) return kRef + ((n - 1) / 10 - 4.5) * 24;
  return kRef + (n % 3 - 1) * 5;
}

void fill_spheres(vn::Form1& f, std::uint8_t shown) {
  for (int n = 1; n <= kSpheres; ++n) {
    vn::Block3DRecord& r = f.Block3DTable[n];
    r.Joutai = shown;
    r.Kata = 9;
    r.ChoutenKazu = 1900;
    r.Iro = n % 2 ? 0xFF : 0xFFFF00;
    r.Hankei = kRadius;
    const double cx = sphere_centre(n, 0), cy = sphere_centre(n, 1), cz = sphere_centre(n, 2);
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

double mb(long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// The bytes the allocator has handed out and not had back (the driver's buffers among them).
long long allocated() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

// The peer: one buffer of the quads (position and normal, three floats each, in view
// coordinates) and, while `on`, the widget's paints draw it instead of the window's frame.
class Peer : public QObject {
 public:
  Peer(QOpenGLWidget* widget, const vn::Form1& f) : widget_(widget) {
    widget_->makeCurrent();
    gl_ = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(widget_->context());
    if (gl_ == nullptr || !gl_->initializeOpenGLFunctions()) gl_ = nullptr;
    std::vector<float> data;
    for (int n = 1; n <= kSpheres; ++n) {
      const vn::Block3DRecord& r = f.Block3DTable[n];
      const double c[3] = {sphere_centre(n, 0), sphere_centre(n, 1), sphere_centre(n, 2)};
      for (int i = 0; i <= 29; ++i)
        for (int j = 0; j <= 59; ++j) {
          const int v = 61 * i + 10 + j;
          // The quad strip's order as OpenGL splits it: the two new corners last.
          for (int k : {v + 61, v, v + 1, v + 62}) {
            const vn::Block3DPoint& p = r.Chouten[k];
            const double q[3] = {p.X, p.Y, p.Z};
            for (int a = 0; a < 3; ++a) data.push_back(static_cast<float>(kRef - q[a]));
            for (int a = 0; a < 3; ++a) data.push_back(static_cast<float>((c[a] - q[a]) / kRadius));
          }
        }
    }
    buffer_.create();
    buffer_.bind();
    buffer_.allocate(data.data(), static_cast<int>(data.size() * sizeof(float)));
    buffer_.release();
    widget_->doneCurrent();
    widget_->installEventFilter(this);
  }
  ~Peer() override {
    widget_->removeEventFilter(this);
    widget_->makeCurrent();
    buffer_.destroy();
    widget_->doneCurrent();
  }
  bool ok() const { return gl_ != nullptr; }
  vn::Matrix4 view;
  bool on = false;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!on || o != widget_ || e->type() != QEvent::Paint) return false;
    widget_->makeCurrent();  // binds the widget's framebuffer, which the window shows
    draw();
    return true;
  }

 private:
  void draw() {
    QOpenGLFunctions_1_1& g = *gl_;
    const int w = static_cast<int>(std::lround(widget_->width() * widget_->devicePixelRatioF()));
    const int h = static_cast<int>(std::lround(widget_->height() * widget_->devicePixelRatioF()));
    g.glViewport(0, 0, w, h);
    g.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g.glMatrixMode(GL_MODELVIEW);
    g.glLoadIdentity();
    const float light0[4] = {-3, -3, 2, 0}, light1[4] = {2, 2, -1, 0};
    g.glLightfv(GL_LIGHT0, GL_POSITION, light0);
    g.glLightfv(GL_LIGHT1, GL_POSITION, light1);
    g.glEnable(GL_DEPTH_TEST);
    g.glEnable(GL_LIGHT0);
    g.glEnable(GL_LIGHT1);
    g.glEnable(GL_LIGHTING);
    g.glMatrixMode(GL_PROJECTION);
    g.glLoadMatrixd(view.m);
    buffer_.bind();
    g.glEnableClientState(GL_VERTEX_ARRAY);
    g.glEnableClientState(GL_NORMAL_ARRAY);
    g.glVertexPointer(3, GL_FLOAT, 6 * sizeof(float), nullptr);
    g.glNormalPointer(GL_FLOAT, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    for (int n = 1; n <= kSpheres; ++n) {
      const bool red = n % 2 != 0;
      const float c[4] = {red ? 1.f : 0.f, red ? 0.f : 1.f, red ? 0.f : 1.f, 0};
      for (GLenum light : {GL_LIGHT0, GL_LIGHT1}) {
        g.glLightfv(light, GL_DIFFUSE, c);
        g.glLightfv(light, GL_AMBIENT, c);
        g.glLightfv(light, GL_SPECULAR, c);
      }
      g.glDrawArrays(GL_QUADS, (n - 1) * 1800 * 4, 1800 * 4);
    }
    g.glDisableClientState(GL_NORMAL_ARRAY);
    g.glDisableClientState(GL_VERTEX_ARRAY);
    buffer_.release();
  }

  QOpenGLWidget* widget_;
  QOpenGLFunctions_1_1* gl_ = nullptr;
  QOpenGLBuffer buffer_{QOpenGLBuffer::VertexBuffer};
};

// What the X server shows of the picture.
QImage shown(vn::qt::FormHost& host, QWidget* picture) {
  const QPoint at = picture->mapTo(&host, QPoint(0, 0));
  return host.screen()
      ->grabWindow(host.winId(), at.x(), at.y(), picture->width(), picture->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

long mismatched(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return static_cast<long>(a.width()) * a.height();
  long n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      n += std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
           std::abs(qBlue(p) - qBlue(q)) > 8;
    }
  return n;
}

void BM_DisplayKeyPressAgainstAVertexBuffer(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "vornel-bench-viewer3d";
  std::filesystem::create_directories(folder);
  ::setenv("VORNEL_HOME", folder.c_str(), 1);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    state.SkipWithError("needs an X server (the widget form)");
    return;
  }
  // The whole process's peak, as /usr/bin/time gives it (the largest resident size the system
  // saw, what the GL driver holds included): this program run on its own with the empty viewer
  // and with the scene, in turn, 3 rounds.
  if (std::getenv(kPeakOnly) == nullptr) {
    std::vector<double> empty_peak, scene_peak, grown;
    bool failed = false;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    const std::vector<std::string> args{"--benchmark_filter=BM_DisplayKeyPressAgainstAVertexBuffer"};
    for (int round = 0; round < 3; ++round) {
      double peak[2] = {0, 0};
      for (int k = 0; k < 2; ++k) {
        const int side = round % 2 ? 1 - k : k;
        const vn::bench::ProgramRun r =
            vn::bench::RunProgram(self, args, {{kPeakOnly, side == 0 ? "empty" : "scene"}});
        failed = failed || !WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0;
        peak[side] = static_cast<double>(r.peak_kb) * 1024;
      }
      empty_peak.push_back(mb(static_cast<long long>(peak[0])));
      scene_peak.push_back(mb(static_cast<long long>(peak[1])));
      grown.push_back(scene_peak.back() - empty_peak.back());
    }
    if (failed) {
      state.SkipWithError("a run of the viewer on its own failed");
      return;
    }
    vn::bench::Report(state, "process_peak_empty_mb", vn::bench::Spread(empty_peak));
    vn::bench::Report(state, "process_peak_scene_mb", vn::bench::Spread(scene_peak));
    vn::bench::Report(state, "process_peak_mb", vn::bench::Spread(grown));
  }
  vn::qt::InstallQtPlatform();
  vn::qt::QtUi ui("Vornel");
  auto f = std::make_unique<vn::Form1>();
  f->ui = &ui;
  f->Rittai3DHaba = 100;
  f->MitorizuKijunX = f->MitorizuKijunY = f->MitorizuKijunZ = kRef;
  f->TenkaiSyurui = 22;
  f->View3DIroMode = 0;
  fill_spheres(*f, 0);  // written, not shown yet
  vn::SetGlService(vn::qt::MakeQtGlFactory(ui));
  std::unique_ptr<vn::Form4> w = vn::MakeForm4(*f);
  vn::Form4_Load(*f, *w);
  auto* widget_gl = dynamic_cast<vn::qt::WidgetGl*>(w->gl.get());
  if (widget_gl == nullptr) {
    state.SkipWithError("no OpenGL widget");
    return;
  }
  vn::qt::FormHost& host = ui.HostOf(w->form);
  host.show();
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while ((host.windowHandle() == nullptr || !host.windowHandle()->isExposed()) &&
         std::chrono::steady_clock::now() < give_up)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  if (host.windowHandle() == nullptr || !host.windowHandle()->isExposed()) {
    state.SkipWithError("the window was never shown");
    return;
  }
  // The window at the size it gave itself, as the host's resize hands it to the form.
  QApplication::processEvents();
  QOpenGLWidget* widget = widget_gl->widget();
  QWidget* picture = widget->parentWidget();
  auto press = [&] {
    vn::Form4_KeyDown(*f, *w, vn::kKeyLeft, 0);
    widget->repaint();
  };
  // A turned view, as the user leaves it, of nothing yet.
  for (int i = 0; i < 25; ++i) vn::Form4_KeyDown(*f, *w, vn::kKeyUp, 0);
  press();
  QApplication::processEvents();
  // A run of this program for the whole process's peak alone: the empty viewer shown, or the
  // scene drawn in it as below, and then the end (the parent reads the peak as the system
  // accounts for it at the exit).
  if (const char* only = std::getenv(kPeakOnly)) {
    if (std::string(only) == "scene") {
      fill_spheres(*f, 1);
      for (int i = 0; i < 3; ++i) press();
    }
    std::fflush(nullptr);
    std::_Exit(0);
  }
  vn::bench::ReportLoad(state);

  // The window's scene: from the spheres shown to a few frames drawn.
  const long long before = vn::bench::ResidentBytes(), before_allocated = allocated();
  vn::bench::ResetPeak();
  fill_spheres(*f, 1);
  for (int i = 0; i < 3; ++i) press();
  const long long peak = vn::bench::PeakResidentBytes();
  const long long ours = vn::bench::ResidentBytes(), ours_allocated = allocated();
  state.counters["window_resident_mb"] = mb(ours);

  // The peer goes before the window's context, which takes the widget with it.
  auto peer_made = std::make_unique<Peer>(widget, *f);
  Peer& peer = *peer_made;
  auto close = [&] {
    peer_made.reset();
    w->gl.reset();
    host.hide();
    vn::SetGlService(nullptr);
  };
  if (!peer.ok()) {
    state.SkipWithError("no 1.1 functions for the peer");
    return close();
  }
  auto peer_press = [&] {
    peer.view = peer.view * vn::rotation_matrix(1, 0, 0, 1);
    peer.on = true;
    widget->repaint();
    peer.on = false;
  };
  peer.view = w->view;
  for (int i = 0; i < 3; ++i) peer_press();
  const long long with_peer = vn::bench::ResidentBytes(), with_peer_allocated = allocated();

  // The same view on both sides, read back from the display.
  press();
  peer.view = w->view;
  peer.on = true;
  widget->repaint();
  peer.on = false;
  const QImage peer_frame = shown(host, picture);
  widget->repaint();
  const QImage our_frame = shown(host, picture);
  const long lit = vn::bench::LitPixels(our_frame);
  const long pixels = static_cast<long>(our_frame.width()) * our_frame.height();
  state.counters["picture_px"] = w->Picture1->Width();
  state.counters["frame_w"] = our_frame.width();
  state.counters["frame_h"] = our_frame.height();
  state.counters["lit_share"] = static_cast<double>(lit) / static_cast<double>(pixels);
  state.counters["mismatched_pixels"] = static_cast<double>(mismatched(our_frame, peer_frame));
  // The window as it places itself: a square of 0.98 of the screen's height.
  const int own_side = static_cast<int>(std::lround(0.98 * host.screen()->size().height()));
  if (std::abs(our_frame.width() - own_side) > 4 || std::abs(our_frame.height() - own_side) > 4) {
    state.SkipWithError("the window is not at the size it gives itself on the screen");
    return close();
  }
  if (pixels == 0 || lit < pixels / 10) {
    state.SkipWithError("the window shows too little of the scene");
    return close();
  }

  std::vector<std::vector<double>> t;
  std::vector<double> key_cpu, peer_key_cpu;
  auto presses = [&](const std::function<void()>& one, std::vector<double>& cpu) {
    const vn::bench::WallAndCpu r = vn::bench::Timed([&] {
      for (int i = 0; i < kPressesPerRound; ++i) one();
    });
    cpu.push_back(r.cpu / kPressesPerRound);
    return r.wall / kPressesPerRound;
  };
  for (auto _ : state) {
    t = vn::bench::Alternate(kRounds, {[&] { return presses(press, key_cpu); },
                                       [&] { return presses(peer_press, peer_key_cpu); }});
  }
  auto spread = [&](const std::vector<double>& v, const std::string& name) {
    state.counters[name + "_ms"] = vn::bench::Median(v) * 1e3;
    state.counters[name + "_ms_low"] = *std::min_element(v.begin(), v.end()) * 1e3;
    state.counters[name + "_ms_high"] = *std::max_element(v.begin(), v.end()) * 1e3;
  };
  spread(t[0], "key");
  spread(t[1], "peer_key");
  spread(key_cpu, "key_cpu");
  spread(peer_key_cpu, "peer_key_cpu");
  vn::bench::Report(state, "ratio", vn::bench::RatioOf(t[0], t[1]));
  state.counters["scene_mb"] = mb(ours - before);
  state.counters["scene_peak_mb"] = mb(peak - before);
  state.counters["peer_scene_mb"] = mb(with_peer - ours);
  state.counters["scene_allocated_mb"] = mb(ours_allocated - before_allocated);
  if (const auto& kept = w->kept[vn::kSurfaceDisplay].batch)  // six floats a vertex
    state.counters["kept_arrays_mb"] = mb(static_cast<long long>(kept->VertexCount()) * 24);
  state.counters["peer_allocated_mb"] = mb(with_peer_allocated - ours_allocated);
  state.counters["quads"] = 1800.0 * kSpheres;
  close();
}
BENCHMARK(BM_DisplayKeyPressAgainstAVertexBuffer)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // The widget form needs the X server: the xcb platform wherever there is a display.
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
