// The Vornel executable: builds the Qt platform and the main window, then runs the event loop.
#include <QApplication>

#include "shell/app_main.h"
#include "shell/qt_media.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return vn::qt::RunApplication(app, argc, argv, &vn::qt::MakeQtMediaFactory);
}
