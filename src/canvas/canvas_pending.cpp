#include "canvas/canvas_pending.h"

namespace vn {

void IdouKaitenMojiWhite(Form1&, double, double, double, double, double) {}
void IdouKaitenMojiPrint(Form1&, double, double, double, double, double) {}
void KousaZukeiSentaku(Form1&, float, float) {}

}  // namespace vn
