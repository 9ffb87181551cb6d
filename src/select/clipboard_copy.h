// The framed part of the canvas to the clipboard as a bitmap ("画像コピー", "白黒画像コピー"),
// or, for the other clipboard modes, the window selection of the frame as pending.
#pragma once

namespace vn {

struct Form1;

inline constexpr const char* kBmpCopyDone = "クリップボードにビットマップ画像が書き込まれました。";
inline constexpr const char* kBmpCopyFailed =
    "クリップボードにビットマップ画像が書き込まれせんでした。";

// The window from the held corner to (x, y). ClipMode 1 copies it as drawn on a white canvas,
// ClipMode 5 in black and white; both set ClipMode back to 0. Any other mode runs the window
// selection WakuNaiSentak(3) over it.
void WakuBmpCopy(Form1& f, float x, float y);
// Copies the canvas rectangle of the window in GamenHidari..GamenShita at the current zoom
// (PixelHaba / GamenHaba pixels per drawing unit) to the clipboard; reports in Text1.
void WakuBmpCopySub(Form1& f);

}  // namespace vn
