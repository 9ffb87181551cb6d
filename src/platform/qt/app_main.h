// Start of the program on Qt: the host of the main window and the event loop.
#pragma once

class QApplication;

namespace vn::qt {

int RunApplication(QApplication& app, int argc, char** argv);

}  // namespace vn::qt
