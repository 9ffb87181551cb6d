// The main window: its own variables, the placing of its controls in proportion to the window,
// and the wiring of its window events and menu bar.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "interaction/change_count.h"
#include "state/main_form.h"
#include "state/main_form_controls.h"

namespace vn {

struct Form1;

// Places every control from the window's inner size (pixels) and the screen's height-to-width
// ratio; sets the base measures and MojiSize and the fonts that follow from it.
void LayoutMainForm(Form1& f, int inner_width, int inner_height, float gamen_hi);

// Connects the window's events and every menu item to their handlers.
void WireMainForm(Form1& f);
// Walks the control and menu tables and connects each row's handler to the control it made.
void WireMainControls(Form1& f);

// The text of the Help menu item's file: the program folder followed by the help file name.
std::string HelpFilePath();

// A press on the main window beside its controls: the right button pops up mnuPopup at the
// cursor.
void Form_MouseDown(Form1& f, int button);

// The mouse wheel over the main window: one step per notch; a nested step only passes.
void WheelProc(Form1& f, int delta);

// Closes every other window of the program (dialogs, palettes, the 3D window).
void CloseOtherWindows(Form1& f);

}  // namespace vn
