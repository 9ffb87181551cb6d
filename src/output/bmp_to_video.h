// The frames-to-video window: one chosen bitmap lists the bitmaps of its folder (in frame
// order, all of the first one's size and bit count), and "Write AVI..." writes them as the frames
// of one AVI video at 1 to 30 frames per second, Motion JPEG or uncompressed as the small
// compression dialog chooses. The video goes to a temporary file first: a cancel, a frame that no
// longer loads or a failed write leaves no video behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/video_writer.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;
class Ui;

struct fMain : DialogWindow {
  explicit fMain(Form1& owner);
  ListBox* lstDIBList = nullptr;
  CommandButton* cmdFileOpen = nullptr;
  CommandButton* cmdClearList = nullptr;
  CommandButton* cmdWriteAVI = nullptr;
  Label* lblfps = nullptr;
  TextBox* txtFPS = nullptr;
  PictureBox* imgPreview = nullptr;
  Label* lblStatus = nullptr;
  // The format every listed bitmap has: that of the first one accepted.
  bool first_accepted = false;
  int first_width = 0, first_height = 0, first_bit_count = 0;
  // The folder of the last choice (empty at first).
  std::string last_folder;
};

// The help lines of the empty list.
void Form_Load(fMain& w);
// Chooses one bitmap and lists its folder's .bmp files.
void cmdFileOpen_Click(fMain& w);
// Empties the list and forgets the first format.
void cmdClearList_Click(fMain& w);
// Asks for the video file and the compression, then writes every listed bitmap as a frame.
void cmdWriteAVI_Click(fMain& w);

// The frame rate of the rate box's text: its leading number rounded, held to 1 ... 30.
int FramesPerSecond(const std::string& text);

// The small compression dialog: Motion JPEG or uncompressed; nothing when cancelled.
std::optional<VideoCodec> ChooseVideoCodec(Ui& ui);

}  // namespace vn
