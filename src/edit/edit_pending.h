// Editing services the file commands call that are not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Sets Groopkk to the next free group number; does nothing yet (Groopkk keeps its value).
void Groopkk2000(Form1& f);

}  // namespace vn
