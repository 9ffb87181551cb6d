// The rail sections of the catalogue: a dialog of twelve rails whose chosen profile is drawn as a
// preview and left in the welding buffers, in millimetres from the top centre of the head with y
// downwards, for the next click on the canvas to place at full size.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;
struct WeldSymbolBuffers;
class Surface;

inline constexpr int kRailCount = 12;

struct FormRail : DialogWindow {
  explicit FormRail(Form1& owner);
  PictureBox* PicRail = nullptr;  // the dialog's own drawing surface, under the buttons
  CommandButton* CmdEnd = nullptr;
  std::array<OptionButton*, kRailCount> OptRail{};
  std::int32_t RailHaba = 0;  // the inner width in pixels
  bool Chosen = false;        // a rail was chosen while the dialog was shown
};

// The caption of rail k.
const char* rail_caption(int k);

void Form_Load(FormRail& d);
void OptRail_Click(FormRail& d, int index);
void CmdEnd_Click(FormRail& d);
// Loads the dialog, shows it modally and unloads it; the buffers keep the last rail chosen.
// True when a rail was chosen this time.
bool FormRailShowModal(Form1& f);

// Draws the right half of a rail profile and its mirror about x = 0 at (ox, oy) pixels, `scale`
// pixels per millimetre, after emptying the buffers; buffers both halves in millimetres.
void RailKeijouPrint(WeldSymbolBuffers& b, Surface* target, const std::string& shape, float ox,
                     float oy, float scale);
// Stores the buffered profile with its origin at (x, y), y turned upwards.
void RailZukeiStock(Form1& f, double x, double y);

}  // namespace vn
