#include "solid/solid_step.h"

#include "state/form1.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/solid_sets.h"
#include "solid/block_store.h"
#include "state/state_codes.h"

namespace vn {

namespace {

void erase_projection(Form1& f, int n) {
  const std::int32_t code = kBlockCodeBase + n;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == code) f.SenJoutai[i] = kJoutaiErased;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == code) f.TenJoutai[i] = kJoutaiErased;
}

}  // namespace

void Block0Stock(Form1& f) {
  if (f.Block3DTable[0].Joutai == Block3DJoutai::Free) return;
  const int n = Block3DAkiBangou(f);
  if (n == 0) {
    if (f.ui != nullptr) f.ui->MsgBox(kTooManyBlocks, kMbOkOnly);
    f.Block3DTable[0].Joutai = Block3DJoutai::Free;
    // The dropped work block's projection goes with it: left behind, the next commit would
    // re-tag it into an unrelated solid.
    erase_projection(f, 0);
    return;
  }
  f.Block3DTable[n] = f.Block3DTable[0];
  f.Block3DTable[n].Joutai = Block3DJoutai::Shown;
  f.Block3DTable[0].Joutai = Block3DJoutai::Free;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kBlockCodeBase) f.SenJoutai[i] = kBlockCodeBase + n;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == kBlockCodeBase)
      f.TenJoutai[i] = static_cast<std::int16_t>(kBlockCodeBase + n);
  ++f.HenkouKaunta;
}

void Block3DZenKettei(Form1& f) {
  Block0Stock(f);
  Block3D3Kakutei(f);
  Block3D2Kakutei(f);
  Block3DKesuKettei(f);
  f.lblStatus->SetCaption("");
}

void Block3DKesuKettei(Form1& f) {
  if (f.Kesu3DFlag == Kesu3DFlag::MarksErasing) {
    for (int n = 1; n <= 200; ++n) {
      if (f.Block3DTable[n].Joutai != Block3DJoutai::New) continue;
      f.Block3DTable[n].Joutai = Block3DJoutai::Free;
      erase_projection(f, n);
      ++f.HenkouKaunta;
    }
  }
  f.Kesu3DFlag = Kesu3DFlag::Off;
}

void Block3DZenClear(Form1& f) {
  for (int k = 1; k < kBlankBlock; ++k) f.Block3DTable[k] = f.Block3DTable[kBlankBlock];
  f.Idou3DMoto.clear();
}

void Block0TemplateSet(Form1& f) { f.Block3DTable[0] = f.Block3DTable[kBlankBlock]; }

}  // namespace vn
