#include "develop/kind_table.h"

#include <array>

#include "develop/development.h"
#include "develop/dialog/form2.h"

namespace vn {

namespace {

std::vector<TenkaiKind> make_kinds() {
  // kind, menu item, its caption, dialog caption, OK button, its caption, check, 3D button, its
  // caption, generator; then the dialog's steps: set-up, check, the 3D window's half-width; then
  // the option frames of the set-up.
  std::vector<TenkaiKind> k = {
      {TenkaiSyurui::IrregularCylinder, "menuikei", "異形円筒", "異形展開", "CMDIKEI", "異形展開実行", "IkeiCheck", "Cmd3Dikei",
       "立体画像", IkeiTenkaizu, menuikei_Click, IkeiCheck, Ikei3DHaba},
      {TenkaiSyurui::BranchPipe, "menusoukan", "円筒相関", "円筒相関", "cmdsoukan", "枝管展開", "SoukanCheck", nullptr,
       nullptr, SoukanTenkaizu, menusoukan_Click, SoukanCheck, nullptr},
      {TenkaiSyurui::BranchHole, "menusoukan", "円筒相関", "円筒相関", "cmdsoukanana", "母管穴の展開", "SoukanAnaCheck",
       "Cmd3DSoukan", "立体画像", SoukanAnaTenkaizu, menusoukan_Click, SoukanAnaCheck,
       SoukanAnaHaba3D},
      {TenkaiSyurui::Spiral, "menuuzu", "渦巻き展開", "渦巻き展開", "cmduzu", "渦巻き展開", "UzuCheck", "Cmd3DUzu",
       "立体画像", UzuTenkaizu, menuuzu_Click, UzuCheck, Uzu3DHaba},
      {TenkaiSyurui::EqualPipe, "menudoukei", "同形円筒上下カット", "同径円筒", "cmddoukei", "同径管展開", "DoukeiCheck",
       "Cmd3dDoukei", "立体画像", DoukeiTenkaizu, menudoukei_Click, DoukeiCheck,
       DoukeiRittai3DHaba, {"Frame2", "Frame5"}},
      {TenkaiSyurui::ObliqueSection, "menuentoudanmen", "円筒斜め切り断面", "円筒斜め切り断面", "cmdentoudanmen",
       "円筒斜切断面", "EntouDanmenCheck", "Cmd3Dentoudanmen", "立体画像", EntouDanmenTenkaizu,
       menuentoudanmen_Click, EntouDanmenCheck, EntouDanmenRittai3DHaba, {"Frame6"}},
      {TenkaiSyurui::ConeCut, "menuensuidcut", "円錐下面カット", "円錐下面カット", "cmdensuicut", "円錐下面カット",
       "EnsuicutCheck", "Cmd3DEnsuicut", "立体図形", EnsuicutTenkaizu, menuensuidcut_Click,
       EnsuicutCheck, Ensuicut3DHaba},
      {TenkaiSyurui::SquareToSquare, "mnukakukaku", "角角R展開", "角角展開", "CmdKaku", "角角展開", "KakuKakuCheck",
       "Cmd3DKakuKaku", "立体画像", KakuKakuTenkaizu, mnukakukaku_Click, KakuKakuCheck,
       KakuKaku3DHaba, {"frmkaku"}},
      {TenkaiSyurui::SquareToRound, "menukakumaru", "角丸展開", "角丸", "Cmdkakumaru", "角丸展開", "KakumaruCheck",
       "Cmd3Dkakumaru", "立体画像", KakumaruTenkaizu, menukakumaru_Click, KakumaruCheck,
       Kakumaru3DHaba},
      {TenkaiSyurui::ConeBranch, "menuensui", "円錐と円筒相関", "円錐相関", "cmdensuiEda", "円錐管展開", "EnsuiEdaCheck",
       "Cmd3DEnsuikan", "立体画像", EnsuiEdaTenkaizu, menuensui_Click, EnsuiEdaCheck,
       EnsuiEda3DHaba, {"Frame2", "Frame7"}},
      {TenkaiSyurui::Manhole1, "menumanhole1", "マンホールー１", "マンホール１", "CmdM1", "マンホールー１",
       "Manhole1Check", "Cmd3DM1", "立体画像", Manhole1Tenkaizu, menumanhole1_Click, Manhole1Check,
       ManholeRittai3DHaba},
      {TenkaiSyurui::Manhole2, "menumanhole2", "マンホールー２", "マンホール２", "CmdM2", "マンホールー２",
       "Manhole2Check", "Cmd3DM2", "立体画像", Manhole2Tenkaizu, menumanhole2_Click, Manhole2Check,
       ManholeRittai3DHaba},
      {TenkaiSyurui::Hood, "menuHisashi", "ひさし", "庇", "CmdHisashi", "マンホール庇", "HisashiCheck",
       "Cmd3DHisashi", "立体画像", HisashiTenkaizu, menuHisashi_Click, HisashiCheck,
       HisashiRittai3DHaba},
      {TenkaiSyurui::Bucket, "mnuDkakukaku", "バケット展開", "バケット", "CmdBaket", "バケット展開", "BaketCheck",
       "Cmd3DBaket", "立体画像", BaketTenkaizu, mnuDkakukaku_Click, BaketCheck, Baket3DHaba, {"frmkaku"}},
      {TenkaiSyurui::Rib, "menRib", "斜め支柱リブ", "斜め支柱に付くリブ", "CMDRIV", "リブ展開", "RibCheck",
       "Cmd3DRiv", "立体画像", RibTenkaizu, menRib_Click, RibCheck, RibRittai3DHaba},
      {TenkaiSyurui::Box, "menuBox", "箱", "箱展開", "CmdBox", "箱展開", "BoxCheck", nullptr, nullptr, BoxTenkaizu,
       menuBox_Click, BoxCheck, nullptr},
      {TenkaiSyurui::Screw, "mnuSc", "スクリュー", "スクリュー", "CmdSc", "スクリュー", "ScrewCheck", "Cmd3Dsc",
       "立体画像", ScrewTenkaizu, mnuSc_Click, ScrewCheck, ScrewRittai3DHaba},
      {TenkaiSyurui::Gear, "mnuGear", "歯車", "歯車", "CmdGear", "歯車", "GearCheck", nullptr, nullptr, GearPrint,
       mnuGear_Click, GearCheck, nullptr},
      {TenkaiSyurui::EccentricCone, "mnuJougo", "偏芯円錐展開", "偏芯円錐展開", "CmdHEnsui", "偏芯円錐", "HEnsuiCheck",
       "Cmd3DHensui", "立体図形", HEnsuiTenkaizu, mnuJougo_Click, HEnsuiCheck, HEnsui3DHaba},
      {TenkaiSyurui::LobsterBack, "mnuEbi", "海老管", "海老管", "CmdEbi", "海老管", "EbiCheck", nullptr, nullptr,
       EbiTenkaizu, mnuEbi_Click, EbiCheck, nullptr, {"Frame5"}},
      {TenkaiSyurui::DishedHeadFilm, "mnuQT", "鏡板貼付フイルム", "鏡板貼り付けフイルム", "CmdQT", "鏡板貼付フイルム",
       "KagamiFilmCheck", nullptr, nullptr, KagamiFilmTenkaizu, mnuQT_Click, KagamiFilmCheck,
       nullptr},
  };
  return k;
}

std::vector<TenkaiKind>& kinds() {
  static std::vector<TenkaiKind> k = make_kinds();
  return k;
}

}  // namespace

const std::vector<TenkaiKind>& TenkaiKinds() { return kinds(); }

const TenkaiKind* TenkaiKindOf(int kind) {
  for (const TenkaiKind& row : kinds())
    if (row.kind == kind) return &row;
  return nullptr;
}

TenkaiGenerator TenkaiGeneratorOf(int kind) {
  const TenkaiKind* row = TenkaiKindOf(kind);
  return row ? row->generator : nullptr;
}

TenkaiGenerator ReplaceTenkaiGenerator(int kind, TenkaiGenerator g) {
  for (TenkaiKind& row : kinds()) {
    if (row.kind != kind) continue;
    TenkaiGenerator old = row.generator;
    row.generator = g;
    return old;
  }
  return nullptr;
}

}  // namespace vn
