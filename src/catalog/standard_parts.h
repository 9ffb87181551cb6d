// The standard-part and steel-section catalogues: the menu items, which show a part's window
// and arm its placement, and the windows and drawers of the parts.
#pragma once

namespace vn {

struct Form1;

// The menu items of the standard-part catalogues (index 0 to 9).
void mnuzai_Click(Form1& f, int index);

// The bend angle of an elbow from its chosen table column (`ZaiA`): 45° for column 2, 90° for
// 3 and 4, 180° for 5 and 6; any other column leaves `zai_b`.
float ElboKakudo(float zai_a, float zai_b);

// The windows of the parts that are not rolled sections: each is shown modally and gives true
// when the user made a choice before it went.
bool FormPipeShowModal(Form1& f);
bool FormElboShowModal(Form1& f);
bool FormBoltShowModal(Form1& f);
bool FormFrangShowModal(Form1& f);

// Their drawers, with the placement's argument convention (see ZaiHaichi).
void KoukanHaichi(Form1& f, double& x, double& y);
void ElboHaichi(Form1& f, double& x, double& y);
void BoltHaichi(Form1& f, double& x, double& y);
void FrangHaichi(Form1& f, double& x, double& y);

}  // namespace vn
