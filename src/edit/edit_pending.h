// Editing services the file commands call that are not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Sets Groopkk to the next free group number (defined with the groups, select/groups.cpp).
void Groopkk2000(Form1& f);

}  // namespace vn
