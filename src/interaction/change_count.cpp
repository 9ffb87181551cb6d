#include "interaction/change_count.h"

#include "state/form1.h"

namespace vn {

void ZukeiHozonZumi(Form1& f) { f.HozonHenkouKaunta = f.HenkouKaunta; }

bool ZukeiHenkouAri(const Form1& f) { return f.HenkouKaunta != f.HozonHenkouKaunta; }

}  // namespace vn
