#include "canvas/pointer_rows.h"

#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

void RunPointerRows(Form1& f, std::span<const EventRow<CanvasPointer>> rows, int button, float x,
                    float y) {
  CanvasPointer e{button, x, y};
  RunUnderErrorTrap(f.ui, ErrorBox::Numbered(), [&] { RunEventRows<CanvasPointer>(rows, f, e); });
}

}  // namespace vn
