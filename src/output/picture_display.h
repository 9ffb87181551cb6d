// The picture and video display that the text command's right click opens: the window "画像"
// shows a JPEG or BMP picture (scaled down to 0.9 of the screen when larger) or plays a video in
// the media player; a missing file shows the default picture FNO.bmp of the media folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/media_player.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;

// The folder of the pictures and videos: the setting "Folder" of section "Media" in the settings
// file when it is set, else "CG" in the program folder (the per-user data folder).
std::filesystem::path MediaFolder();
// The file a picture name typed into the text box stands for: a plain relative name inside the
// media folder; nothing for an absolute name or one that climbs out with "..".
std::optional<std::filesystem::path> MediaFileOf(const std::string& typed);
// Makes the media folder when it does not exist, with FNO.bmp converted from FNO.JPG of the
// program folder (or of the executable's folder) when there is one.
void MediaFolderPrepare(Form1& f);

struct Form5 : DialogWindow {
  explicit Form5(Form1& owner);
  PictureBox* Picture1 = nullptr;  // hidden
  PictureBox* WindowsMediaPlayer1 = nullptr;  // the player's place
  PictureBox* Image1 = nullptr;
  std::unique_ptr<MediaPlayer> player;
  std::string file;  // the full path shown
};

// Shows the picture or starts the video of w.file (or the default picture when it is missing).
void Form_Load(Form5& w);
// Esc stops the player and closes the window.
void Form_KeyDown(Form5& w, int& key_code, int shift);
void Form_Unload(Form5& w);

// Shows the picture or video in the file modally.
void Form5ShowModal(Form1& f, const std::string& file);

}  // namespace vn
