// What the development previews' builds share.
#pragma once

#include <string>

namespace vn {

struct Form1;
struct PreviewStore;

// Forgets every preview entry a build writes (points, rows, reference points, working values),
// keeping the window's camera, zoom, mouse and picture state.
void ClearPreviewPoints(PreviewStore& s);

// Refuses a build whose angle is a right angle the figure cannot take: tells the user which box
// holds it and leaves no preview.
void RefusePreviewAngle(Form1& f, PreviewStore& s, const std::string& box, long long degrees);

}  // namespace vn
