#include "develop/compose/bend_table.h"

#include <string>

#include "interaction/settings.h"
#include "state/form1.h"

namespace vn {

BendTableValues BendTableOf(const Form1& f) {
  BendTableValues t;
  for (int i = 0; i < kBendTableRows; ++i) {
    t.thickness[i] = f.GoItaatu[i];
    t.distance[i] = f.GoKyori[i];
  }
  return t;
}

void GoFileHozon(Form1& f) {
  f.GoFileMei = AppPathGet() + std::string(kBendTableFileName);
  WriteBendTableFile(f.GoFileMei, BendTableOf(f));
}

}  // namespace vn
