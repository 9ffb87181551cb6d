// The moving figure: the recording of move-rotate steps, its playback with the frame capture,
// and the video made from numbered bitmaps.
#pragma once

namespace vn {

struct Form1;

// Records the current move-rotate step as an animation step.
void UgokuZukeiToroku(Form1& f);
// Prepares the value boxes for a recorded step of the moving figure.
void UgokuZukeiLblSet(Form1& f);
// Plays the recorded table back (checking the recording, the table and the frame counter) and
// saves numbered frames when TextMoji names a folder.
void FrameCaptureStart(Form1& f);
// The menu items that switch the recording and that make a video from numbered bitmaps.
void mnuMoveOnOFF_Click(Form1& f);
void mnuBmptoAvi_Click(Form1& f);

}  // namespace vn
