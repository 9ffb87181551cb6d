// The main window's bend table and its file "Go.TXT" in the program folder.
#pragma once

#include "develop/compose/bend_table_file.h"

namespace vn {

struct Form1;

// Rows 0..13 of GoItaatu and GoKyori.
BendTableValues BendTableOf(const Form1& f);

// Writes rows 0..13 to the program folder's "Go.TXT" (GoFileMei is set to its full name first).
// A failed write leaves the old file whole and raises the run-time error for the caller's trap.
void GoFileHozon(Form1& f);

}  // namespace vn
