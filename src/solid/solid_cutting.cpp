#include "solid/solid_cutting.h"

#include "platform/controls.h"
#include "state/form1.h"

namespace vn {

void Block3DSetsudan(Form1& f) {
  const Block3DRecord& a = f.Block3DTable[f.Senhozon3D[0]];
  const Block3DRecord& b = f.Block3DTable[f.Senhozon3D[1]];
  if (b.Kata != 1) f.Text1->SetText("多角形の厚み無を選択せよ。");
  switch (a.Kata) {
    case 1:
    case 2: Takakukei3DBunkatu(f); return;
    case 5:
    case 6: PP3DCUT(f); return;
    default: return;
  }
}

}  // namespace vn
