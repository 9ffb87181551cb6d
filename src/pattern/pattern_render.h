// Drawing the dialog's part: the contour renderer that fills the preview and the element list
// handed to the drawing, the renderer of one placed sub-figure, and the explanatory sketch.
#pragma once

#include <cstdint>

#include "base/color.h"
#include "pattern/pattern_buffers.h"

namespace vn {

class Surface;
class Ui;
struct PatternState;

inline constexpr std::int32_t kPatYellow = kYellow;
inline constexpr std::int32_t kPatGreen = kGreen;
inline constexpr std::int32_t kPatCyan = kCyan;

// Clears and rescales the preview, draws contour entries 1..kazu and rebuilds PatYouso. An error
// ends the render at that element with the "zukei" box; what was drawn and listed stays.
void draw_figure(PatternState& out, PatternBuffers& b, Surface& s, double haba, float kazu, Ui* ui);
// The sub-figure placed at element PatYousoNo: drawn and appended to PatYouso.
void subzukei(PatternState& out, PatternBuffers& b, Surface& s, Ui* ui);
// The sketch labels over the preview, extension lines of length l; never handed over.
void SetsumeiZuPrint(PatternBuffers& b, Surface& s, double l, Ui* ui);

}  // namespace vn
