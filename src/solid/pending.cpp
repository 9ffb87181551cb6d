// The solids' procedures that are not built yet: each does nothing, and no colour is hidden in
// 3D (PENDING.md).
#include "solid/build/click_3d.h"
#include "solid/elbow_pieces.h"
#include "solid/pipe_builders.h"
#include "solid/solid_display.h"
#include "solid/solid_menu.h"
#include "solid/solid_step.h"

namespace vn {

void Block3DDragPrint(Form1&, double, double, double, double, double) {}
void PatQKaku(Form1&, double) {}
void PatQKakuKesu(Form1&, double) {}
void Block3DHani(Form1&) {}
void Iro3DHihyoujiHantei(Form1&, std::int32_t, std::int16_t& flag) { flag = 0; }


void Opt3dHyouji_GotFocus(Form1&) {}
void mnu3D_Click(Form1&, int) {}

void PatQKouhoKettei(Form1&) {}
void Block0TemplateSet(Form1&) {}
void Idou3DKaitenKettei(Form1&) {}
void Idou3DKaitenPreviewKesu(Form1&) {}

bool Ebikan3DSet(Form1&, float, double, double, float) { return false; }

void Kaitentai3DSakusei(Form1&, float) {}
void PipeKyuuCut(Form1&) {}
void Elbo3DSakusei(Form1&) {}
void RenketuSenKensaku(Form1&) {}
void RenketuKan3DSakusei(Form1&) {}
void Pipe3DSetuzoku(Form1&) {}
void solid_edit_stage(Form1&, float, float, bool, bool, bool) {}

}  // namespace vn
