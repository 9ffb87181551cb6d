#include "files/exchange_pending.h"

#include "base/runtime_error.h"

namespace vn {

namespace {
// Until the exchange formats are built, a save or read in them fails loudly instead of
// reporting a success that wrote or read nothing.
[[noreturn]] void not_yet() { RaiseError(kErrInvalidArgument, "この形式はまだ扱えません。"); }
}  // namespace

void DxfYomikomiAto(Form1&) {}
void DwgHozon(Form1&) { not_yet(); }
void DwgYomikomi(Form1&) { not_yet(); }
void DwgHenkan(Form1&, const char*) { not_yet(); }

}  // namespace vn
