// Development services the F10 key calls; not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Lists the bend angles of the one-sheet development for a bend allowance; does nothing yet.
void HEnsuiMageKakudo(Form1& f, double kyokushin_ryou);

}  // namespace vn
