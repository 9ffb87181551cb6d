#include "develop/kind_table.h"

#include <array>

#include "develop/development.h"
#include "develop/dialog/form2.h"

namespace vn {

namespace {

std::vector<TenkaiKind> make_kinds() {
  // kind, menu item, its caption, dialog caption, OK button, its caption, check, 3D button, its
  // caption, generator.
  std::vector<TenkaiKind> k = {
      {TenkaiSyurui::IrregularCylinder, "menuikei", "異形円筒", "異形展開", "CMDIKEI",
       "異形展開実行", "IkeiCheck", "Cmd3Dikei", "立体画像", IkeiTenkaizu},
      {TenkaiSyurui::BranchPipe, "menusoukan", "円筒相関", "円筒相関", "cmdsoukan", "枝管展開",
       "SoukanCheck", nullptr, nullptr, SoukanTenkaizu},
      {TenkaiSyurui::BranchHole, "menusoukan", "円筒相関", "円筒相関", "cmdsoukanana",
       "母管穴の展開", "SoukanAnaCheck", "Cmd3DSoukan", "立体画像", SoukanAnaTenkaizu},
      {TenkaiSyurui::Spiral, "menuuzu", "渦巻き展開", "渦巻き展開", "cmduzu", "渦巻き展開",
       "UzuCheck", "Cmd3DUzu", "立体画像", UzuTenkaizu},
      {TenkaiSyurui::EqualPipe, "menudoukei", "同形円筒上下カット", "同径円筒", "cmddoukei",
       "同径管展開", "DoukeiCheck", "Cmd3dDoukei", "立体画像", DoukeiTenkaizu},
      {TenkaiSyurui::ObliqueSection, "menuentoudanmen", "円筒斜め切り断面", "円筒斜め切り断面",
       "cmdentoudanmen", "円筒斜切断面", "EntouDanmenCheck", "Cmd3Dentoudanmen", "立体画像",
       EntouDanmenTenkaizu},
      {TenkaiSyurui::ConeCut, "menuensuidcut", "円錐下面カット", "円錐下面カット", "cmdensuicut",
       "円錐下面カット", "EnsuicutCheck", "Cmd3DEnsuicut", "立体図形", EnsuicutTenkaizu},
      {TenkaiSyurui::SquareToSquare, "mnukakukaku", "角角R展開", "角角展開", "CmdKaku", "角角展開",
       "KakuKakuCheck", "Cmd3DKakuKaku", "立体画像", KakuKakuTenkaizu},
      {TenkaiSyurui::SquareToRound, "menukakumaru", "角丸展開", "角丸", "Cmdkakumaru", "角丸展開",
       "KakumaruCheck", "Cmd3Dkakumaru", "立体画像", KakumaruTenkaizu},
      {TenkaiSyurui::ConeBranch, "menuensui", "円錐と円筒相関", "円錐相関", "cmdensuiEda",
       "円錐管展開", "EnsuiEdaCheck", "Cmd3DEnsuikan", "立体画像", EnsuiEdaTenkaizu},
      {TenkaiSyurui::Manhole1, "menumanhole1", "マンホールー１", "マンホール１", "CmdM1",
       "マンホールー１", "Manhole1Check", "Cmd3DM1", "立体画像", Manhole1Tenkaizu},
      {TenkaiSyurui::Manhole2, "menumanhole2", "マンホールー２", "マンホール２", "CmdM2",
       "マンホールー２", "Manhole2Check", "Cmd3DM2", "立体画像", Manhole2Tenkaizu},
      {TenkaiSyurui::Hood, "menuHisashi", "ひさし", "庇", "CmdHisashi", "マンホール庇",
       "HisashiCheck", "Cmd3DHisashi", "立体画像", HisashiTenkaizu},
      {TenkaiSyurui::Bucket, "mnuDkakukaku", "バケット展開", "バケット", "CmdBaket", "バケット展開",
       "BaketCheck", "Cmd3DBaket", "立体画像", BaketTenkaizu},
      {TenkaiSyurui::Rib, "menRib", "斜め支柱リブ", "斜め支柱に付くリブ", "CMDRIV", "リブ展開",
       "RibCheck", "Cmd3DRiv", "立体画像", RibTenkaizu},
      {TenkaiSyurui::Box, "menuBox", "箱", "箱展開", "CmdBox", "箱展開", "BoxCheck", nullptr,
       nullptr, BoxTenkaizu},
      {TenkaiSyurui::Screw, "mnuSc", "スクリュー", "スクリュー", "CmdSc", "スクリュー",
       "ScrewCheck", "Cmd3Dsc", "立体画像", ScrewTenkaizu},
      {TenkaiSyurui::Gear, "mnuGear", "歯車", "歯車", "CmdGear", "歯車", "GearCheck", nullptr,
       nullptr, GearPrint},
      {TenkaiSyurui::EccentricCone, "mnuJougo", "偏芯円錐展開", "偏芯円錐展開", "CmdHEnsui",
       "偏芯円錐", "HEnsuiCheck", "Cmd3DHensui", "立体図形", HEnsuiTenkaizu},
      {TenkaiSyurui::LobsterBack, "mnuEbi", "海老管", "海老管", "CmdEbi", "海老管", "EbiCheck",
       nullptr, nullptr, EbiTenkaizu},
      {TenkaiSyurui::DishedHeadFilm, "mnuQT", "鏡板貼付フイルム", "鏡板貼り付けフイルム", "CmdQT",
       "鏡板貼付フイルム", "KagamiFilmCheck", nullptr, nullptr, KagamiFilmTenkaizu},
  };
  for (TenkaiKind& row : k) {
    if (row.kind == TenkaiSyurui::DishedHeadFilm) {
      row.setup = mnuQT_Click;
      row.check = KagamiFilmCheck;
    }
    if (row.kind == TenkaiSyurui::EccentricCone) {
      row.setup = mnuJougo_Click;
      row.check = HEnsuiCheck;
      row.haba_3d = HEnsui3DHaba;
    }
    if (row.kind == TenkaiSyurui::IrregularCylinder) {
      row.setup = menuikei_Click;
      row.check = IkeiCheck;
      row.haba_3d = Ikei3DHaba;
    }
    if (row.kind == TenkaiSyurui::Spiral) {
      row.setup = menuuzu_Click;
      row.check = UzuCheck;
      row.haba_3d = Uzu3DHaba;
    }
    if (row.kind == TenkaiSyurui::SquareToRound) {
      row.setup = menukakumaru_Click;
      row.check = KakumaruCheck;
      row.haba_3d = Kakumaru3DHaba;
    }
    if (row.kind == TenkaiSyurui::SquareToSquare) {
      row.setup = mnukakukaku_Click;
      row.check = KakuKakuCheck;
      row.haba_3d = KakuKaku3DHaba;
    }
    if (row.kind == TenkaiSyurui::Bucket) {
      row.setup = mnuDkakukaku_Click;
      row.check = BaketCheck;
      row.haba_3d = Baket3DHaba;
    }
    if (row.kind == TenkaiSyurui::Rib) {
      row.setup = menRib_Click;
      row.check = RibCheck;
      row.haba_3d = RibRittai3DHaba;
    }
    if (row.kind == TenkaiSyurui::Box) {
      row.setup = menuBox_Click;
      row.check = BoxCheck;
    }
    if (row.kind == TenkaiSyurui::Screw) {
      row.setup = mnuSc_Click;
      row.check = ScrewCheck;
      row.haba_3d = ScrewRittai3DHaba;
    }
    if (row.kind == TenkaiSyurui::BranchPipe) {
      row.setup = menusoukan_Click;
      row.check = SoukanCheck;
    }
    if (row.kind == TenkaiSyurui::BranchHole) {
      row.setup = menusoukan_Click;
      row.check = SoukanAnaCheck;
      row.haba_3d = SoukanAnaHaba3D;
    }
    if (row.kind == TenkaiSyurui::Manhole1) {
      row.setup = menumanhole1_Click;
      row.check = Manhole1Check;
      row.haba_3d = ManholeRittai3DHaba;
    }
    if (row.kind == TenkaiSyurui::Manhole2) {
      row.setup = menumanhole2_Click;
      row.check = Manhole2Check;
      row.haba_3d = ManholeRittai3DHaba;
    }
    if (row.kind == TenkaiSyurui::Hood) {
      row.setup = menuHisashi_Click;
      row.check = HisashiCheck;
      row.haba_3d = HisashiRittai3DHaba;
    }
    if (row.kind == TenkaiSyurui::Gear) {
      row.setup = mnuGear_Click;
      row.check = GearCheck;
    }
    if (row.kind == TenkaiSyurui::ConeCut) {
      row.setup = menuensuidcut_Click;
      row.check = EnsuicutCheck;
      row.haba_3d = Ensuicut3DHaba;
    }
    if (row.kind == TenkaiSyurui::ConeBranch) {
      row.setup = menuensui_Click;
      row.check = EnsuiEdaCheck;
      row.haba_3d = EnsuiEda3DHaba;
    }
    if (row.kind == TenkaiSyurui::EqualPipe) {
      row.setup = menudoukei_Click;
      row.check = DoukeiCheck;
      row.haba_3d = DoukeiRittai3DHaba;
    }
    if (row.kind == TenkaiSyurui::ObliqueSection) {
      row.setup = menuentoudanmen_Click;
      row.check = EntouDanmenCheck;
      row.haba_3d = EntouDanmenRittai3DHaba;
    }
    if (row.kind == TenkaiSyurui::LobsterBack) {
      row.setup = mnuEbi_Click;
      row.check = EbiCheck;
    }
  }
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
