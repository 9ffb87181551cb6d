#include "select/segment_store.h"

#include "state/form1.h"
#include "state/pen_set.h"
#include "state/command_queries.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"

namespace vn {

void SenbunStock(Form1& f) {
  if (ChainingSegments(f) && f.CtrlFlag == CtrlFlag::Held) {
    set_pen_line(f, f.SenX1[0], f.SenY1[0], f.SenX2[0], f.SenY2[0]);
    f.SenX1[0] = 0;
    f.SenY1[0] = 0;
    f.SenX2[0] = 0;
    f.SenY2[0] = 0;
  }
  BatuTenClear(f);
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  SenStock(f);
}

void SenbunKettei(Form1& f) {
  SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  SenbunStock(f);
  EnhozonClear(f);
  SenhozonClear(f);
}

}  // namespace vn
