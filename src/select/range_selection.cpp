#include "select/range_selection.h"

#include "select/selection_buttons.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "state/marks.h"

namespace vn {

void range_selection_end(Form1& f) {
  f.Sen3Flag = MarkDisplay::Undecided;
  f.En3Flag = MarkDisplay::Undecided;
  f.Ten3Flag = MarkDisplay::Undecided;
  f.Groop3000Mode = Groop3000Mode::None;
  SentakButtonReset(f);
}

}  // namespace vn
