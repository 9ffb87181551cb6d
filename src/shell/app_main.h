// Start of the program on Qt: the host of the main window and the event loop.
#pragma once

#include "platform/media_player.h"

class QApplication;

namespace vn::qt {

class QtUi;

// The maker of the media player's service (the program's is Qt Multimedia's, a library of its
// own); null: the program has no media player.
using MediaServiceMaker = MediaPlayerFactory (*)(QtUi& ui);

int RunApplication(QApplication& app, int argc, char** argv, MediaServiceMaker media = nullptr);

}  // namespace vn::qt
