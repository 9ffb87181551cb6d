#include "select/select_pending.h"

#include "app/form1.h"
#include "files/file_state.h"

namespace vn {

void ZenKesu(Form1& f) {
  HairetsuShokika(f);
  CompactTables(f);
  for (int b = 1; b <= 100; ++b) f.Block3DTable[b].Joutai = 0;
  f.Block3DKazu = 0;
  if (f.UnDoMode == kUnDoNormal) f.FileMei.clear();
  f.OpenFileMei.clear();
}

}  // namespace vn
