#include "output/frame_capture_pending.h"

namespace vn {

void FrameCaptureStart(Form1&) {}

}  // namespace vn
