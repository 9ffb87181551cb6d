// The main window: its own variables, the placing of its controls in proportion to the window,
// and the wiring of its window events and menu bar.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/change_count.h"
#include "app/main_form_controls.h"

namespace vn {

struct Form1;

// How far the load step came; the shutdown writes the settings only after a complete one, so a
// start that stopped half-way never overwrites good settings with values it did not read.
enum class LoadStage : std::uint8_t { kNotRun, kStopped, kComplete };

struct MainFormState : DrawingChangeState {
  // Base measures of the layout, read once after the window size has been set.
  float MadoHaba = 0;    // inner width, pixels
  float MadoTakasa = 0;  // inner height, pixels
  float WakuHaba = 0;    // 11 * MadoHaba, layout units of the frames
  float WakuTakasa = 0;  // 15 * MadoTakasa
  std::int16_t CaptionTakasa = 0;  // caption height in layout units (MadoWakuSize)

  std::uint8_t NcKishu40CF = 0;  // 1: the 40CF model within machine code 0
  std::string KidouHikisu;       // the program's command line

  // Set by a host whose window learns its client size only later: called once the window has
  // its size and before the layout reads the inner size, so that it reports that size now.
  std::function<void()> MeasureClient;

  LoadStage Form1LoadStage = LoadStage::kNotRun;
  bool Closing = false;  // set once the window really closes
};

// Places every control from the window's inner size (pixels) and the screen's height-to-width
// ratio; sets the base measures and MojiSize and the fonts that follow from it.
void LayoutMainForm(Form1& f, int inner_width, int inner_height, float gamen_hi);

// Connects the window's events and every menu item to their handlers.
void WireMainForm(Form1& f);
// The zoom, colour, line-type, group and erase buttons, the redraw timer and the canvas repaint.
void WireDisplayButtons(Form1& f);

// The text of the Help menu item's file: the program folder followed by the help file name.
std::string HelpFilePath();

// The mouse wheel over the main window: one step per notch; a nested step only passes.
void WheelProc(Form1& f, int delta);

}  // namespace vn
