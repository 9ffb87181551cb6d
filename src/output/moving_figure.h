// The moving figure: the recording of move-rotate steps, its playback with the frame capture,
// and the video made from numbered bitmaps.
#pragma once

#include <cstdint>
#include <filesystem>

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

// The replay of the moving-figure table; w x h: the capture size in pixels (frames are saved only
// when TextMoji names a frame folder).
void UgokuZukeiSaisei(Form1& f, float w, float h);
// Draws (or, after Insert, stores) the lines and arcs of state Groopkk moved by IdouDX, IdouDY
// and turned by angle about KaitenChuusinX, KaitenChuusinY.
void UgokuZukeiKomaIdou(Form1& f, double angle);
// Saves the top-left w x h pixels of the canvas as shown as the bitmap of frame n / 10.
void UgokuZukeiBmpHozon(Form1& f, const std::filesystem::path& folder, std::int32_t n, float w,
                        float h);

}  // namespace vn
