#include "platform/qt/app_main.h"

#include <QApplication>
#include <QLayout>
#include <memory>

#include "app/form1.h"
#include "app/main_form.h"
#include "app/splash.h"
#include "app/startup_rules.h"
#include "platform/qt/form_host.h"
#include "platform/qt/qt_ui.h"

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

}  // namespace

int RunApplication(QApplication& app, int argc, char** argv) {
  InstallQtPlatform();
  InstallJapaneseTranslation(app);
  QtUi ui("Vornel");
  auto splash = std::make_unique<SplashForm>();
  auto f = std::make_unique<Form1>();
  f->ui = &ui;
  f->KidouHikisu = JoinCommandLine(argc, argv);
  WireMainForm(*f);
  Form1* main = f.get();
  f->MeasureClient = [&ui, main] { measure_client(ui, main->form); };
  RunStartSequence(ui, *splash, *f);
  int rc = app.exec();
  return rc;
}

}  // namespace vn::qt
