#include "shell/app_main.h"

#include <QApplication>
#include <QLayout>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "state/form1.h"
#include "app/main_form.h"
#include "app/splash.h"
#include "app/startup_rules.h"
#include "files/file_open.h"
#include "files/undo.h"
#include "shell/form_host.h"
#include "shell/qt_gl.h"
#include "shell/qt_printer.h"
#include "shell/qt_surface.h"
#include "shell/qt_ui.h"

namespace vn::qt {

namespace {

// A hidden window lays itself out only when shown: settle the layout now and report the client
// area, so that the load step places the controls in the window's real inner size.
void measure_client(QtUi& ui, Form& form) {
  FormHost& host = ui.HostOf(form);
  host.resize(form.Width(), form.Height());
  if (host.layout()) host.layout()->activate();
  form.ClientResized(host.client()->width(), host.client()->height());
}

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// For the open benchmark only: with VORNEL_OPEN_TIMING naming a drawing, the program opens it
// once started, and when the canvas shows it prints the times of the start, of the open step
// and of the whole run up to then on standard error, and ends. It ends as the benchmark's run,
// not as the user's: no close question (an opened drawing may count as changed, and nobody is
// there to answer), only this run's undo files are removed.
void time_open_and_quit(QApplication& app, Form1& f, std::chrono::steady_clock::time_point start,
                        double start_seconds, const std::string& path) {
  QTimer::singleShot(0, &app, [&f, start, start_seconds, path] {
    const auto t0 = std::chrono::steady_clock::now();
    f.OpenFileMei = path;
    FileYomikomi(f);
    const double open_seconds = seconds_since(t0);
    QApplication::processEvents();  // the canvas paints what the open drew
    std::fprintf(stderr, "start %.3f open %.3f shown %.3f total %.3f entities %.0f\n",
                 start_seconds, open_seconds, seconds_since(t0), seconds_since(start),
                 f.ZukeiTotal + f.MojiKazu);
    UnDoFilesDelete(f);
    QCoreApplication::exit(0);
  });
}

// For the start benchmark only: with VORNEL_TIME_SHOWN set, the program reports on standard
// error when the canvas first paints after the start (a drawing named on the command line is
// open and drawn by then) and ends: "shown" and the seconds since main began, and the entities
// of the drawing. It ends as the open benchmark's run does.
void time_shown_and_quit(Form1& f, std::chrono::steady_clock::time_point start) {
  auto* canvas = dynamic_cast<QtSurface*>(f.picmain);
  if (canvas == nullptr) return;
  canvas->on_paint = [&f, canvas, start] {
    Form1* form = &f;
    const auto since = start;
    canvas->on_paint = nullptr;  // this closure is gone from here on: only the copies remain
    // After the paint: the window shows the image once the widget's paint event is done.
    QTimer::singleShot(0, [form, since] {
      Form1& f = *form;
      const auto start = since;
      std::fprintf(stderr, "shown %.3f entities %.0f\n", seconds_since(start),
                   f.ZukeiTotal + f.MojiKazu);
      std::fflush(stderr);
      UnDoFilesDelete(f);
      QCoreApplication::exit(0);
    });
  };
}

}  // namespace

int RunApplication(QApplication& app, int argc, char** argv, MediaServiceMaker media) {
  const auto start = std::chrono::steady_clock::now();
  InstallQtPlatform();
  InstallJapaneseTranslation(app);
  QtUi ui("Vornel");
  QtPrinter printer;
  SetPrinterService(&printer);
  SetGlService(MakeQtGlFactory(ui));
  if (media != nullptr) SetMediaPlayerService(media(ui));
  auto splash = std::make_unique<SplashForm>();
  auto f = std::make_unique<Form1>();
  f->ui = &ui;
  f->KidouHikisu = JoinCommandLine(argc, argv);
  WireMainForm(*f);
  Form1* main = f.get();
  f->MeasureClient = [&ui, main] { measure_client(ui, main->form); };
  RunStartSequence(ui, *splash, *f);
  const QByteArray timed = qgetenv("VORNEL_OPEN_TIMING");
  if (!timed.isEmpty())
    time_open_and_quit(app, *f, start, seconds_since(start), timed.toStdString());
  else if (qEnvironmentVariableIsSet("VORNEL_TIME_SHOWN"))
    time_shown_and_quit(*f, start);
  int rc = app.exec();
  SetMediaPlayerService(nullptr);
  SetGlService(nullptr);
  SetPrinterService(nullptr);
  return rc;
}

}  // namespace vn::qt
