// The playback of the moving-figure recording that F11 starts, with its frame capture; not
// built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Plays the recorded table back (checking the recording, the table and the frame counter) and
// saves numbered frames when TextMoji names a folder; does nothing yet.
void FrameCaptureStart(Form1& f);

}  // namespace vn
