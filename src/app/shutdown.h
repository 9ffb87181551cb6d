// Closing the main window: the close question and the dated backup, then removing this run's
// undo snapshots and writing the settings.
#pragma once

namespace vn {

struct Form1;

// May set cancel to keep the window open. The reason for closing is not examined.
void Form_QueryUnload(Form1& f, int& cancel, int unload_mode);
// Runs once the window really closes.
void Form_Unload(Form1& f);

// True when closing should ask whether to save: the drawing holds a line, circle or point, and
// it changed since it was last saved or was never saved.
bool ZukeiHozonShitsumon(const Form1& f);

}  // namespace vn
