// The cut of the two picked solids: the first by the plane of the second.
#include "platform/controls.h"
#include "solid/solid_cutting.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kFlatPolygon = 1;

}  // namespace

void Block3DSetsudan(Form1& f) {
  const Block3DRecord& a = f.Block3DTable[f.Senhozon3D[0]];
  const Block3DRecord& b = f.Block3DTable[f.Senhozon3D[1]];
  // Only a flat polygon without thickness is one face: the slots of a pipe or of a thick plate
  // read as a face would cut along a plane nobody drew.
  if (b.Kata != kFlatPolygon) {
    f.Text1->SetText("多角形の厚み無を選択せよ。");
    return;
  }
  switch (a.Kata) {
    case BlockKata::Plate:
    case BlockKata::ThickPlate: Takakukei3DBunkatu(f); return;
    case BlockKata::Pipe:
    case BlockKata::ThickPipe: PP3DCUT(f); return;
    default: return;  // a solid of any other type is not cut
  }
}

}  // namespace vn
