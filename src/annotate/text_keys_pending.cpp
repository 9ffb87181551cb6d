/*
 * Two services taking the main window, whose empty bodies change nothing.
 */
#include "annotate/text_keys_pending.h"

namespace vn {

void Sunpou3Kirikae(Form1&) {}
void SunpouKirikae(Form1&, std::int16_t, std::int32_t) {}

}  // namespace vn
