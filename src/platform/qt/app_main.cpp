#include "platform/qt/app_main.h"

#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QMainWindow>

namespace vn::qt {

int RunApplication(QApplication& app, int argc, char** argv) {
  InstallQtPlatform();
  QMainWindow window;
  window.setWindowTitle("VN308");
  window.resize(1024, 700);
  window.show();
  return app.exec();
}

}  // namespace vn::qt
