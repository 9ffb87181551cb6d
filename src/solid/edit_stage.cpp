// The edit stage of the 3D click: after the build stage, on the same click, the end of a window
// selection of solids, then the 3D edit command armed in Henshu3DKind. Each command collects its
// clicks here and hands the work to its own procedure.
#include <string>

#include "base/stored_flag.h"
#include "select/dimension_lists.h"
#include "base/numeric.h"
#include "interaction/command_reset.h"
#include "interaction/value_focus.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "select/selection_buttons.h"
#include "select/snap.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/attribute_report.h"
#include "solid/build/click_3d.h"
#include "solid/solid_cutting.h"
#include "solid/solid_display.h"
#include "solid/solid_move.h"
#include "solid/solid_shape_edits.h"
#include "solid/solid_step.h"
#include "solid/solid_turn.h"
#include "solid/solid_unfolding.h"
#include "solid/unfold/curved_unfold.h"
#include "solid/temp_points.h"
#include "solid/view_regions.h"
#include "state/cleared_codes.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "select/value_rows.h"

namespace vn {

namespace {

namespace K = Henshu3DKind;

constexpr int kCornerClick1 = 20, kCornerClick2 = 21;

struct Click {
  float x, y;
  bool right, left, middle;
};

std::uint8_t listed(const Form1& f, int slot) { return f.Senhozon3D[slot]; }
std::uint8_t type_of(const Form1& f, int n) { return f.Block3DTable[n].Kata; }

bool plate_or_pipe(std::uint8_t kata) {
  return BlockKata::IsPlate(kata) || BlockKata::IsPipe(kata);
}

void focus_optclear(Form1& f) {
  if (f.Optclear != nullptr) f.form.SetFocus(*f.Optclear);
}

// The new and the selected solids of the previous step kept or dropped by their display.
void settle(Form1& f) {
  Block3D2Kakutei(f);
  Block3D3Kakutei(f);
}

// The single point the snap found under the click.
bool one_snapped_point(Form1& f, const Click& c, double& px, double& py) {
  KrickTenKensaku(f, c.x, c.y);
  if (f.TenKensakuSu != 1) return false;
  px = f.TenKensakuX[0];
  py = f.TenKensakuY[0];
  return true;
}

// The commands on two picked solids: a third pick starts the list again.
template <class Work>
void on_second_pick(Form1& f, const Click& c, Work&& work) {
  settle(f);
  SenSentak(f, c.x, c.y);
  if (listed(f, 2) != 0) {
    Senhozon3DClear(f);
  } else if (listed(f, 1) != 0) {
    work();
    Senhozon3DClear(f);
  }
}

// ---- the end of a window selection

const char* selection_end_prompt(std::uint8_t kind) {
  switch (kind) {
    case K::Move:
    case K::Copy: return "基準点をマウスクリックせよ。又は移動座標量をテキストに打ち込め";
    case K::RotateMove:
    case K::RotateCopy:
      return "平面の回転中心点か[Ctrl]キーを押しながら軸となる立体線をマウスでクリックせよ。";
    case K::MirrorMove:
    case K::MirrorCopy: return "ミラー軸をマウスでクリックせよ。　";
    case K::ScaleMove:
    case K::ScaleCopy: return "拡大率をテキストに打ち込む事。";
    case K::MoveRotate: return "基準点をマウスクリックせよ。";
    default: return nullptr;
  }
}

void end_of_selection(Form1& f) {
  if (const char* p = selection_end_prompt(f.Henshu3DKind)) value_keys::prompt(f, p);
  f.HaniSentak = HaniSentak::None;
  f.SentakMode = SentakMode::None;
  SentakButtonReset(f);
  TextxSet(f);
}

// ---- kinds 1 and 2: the move vector

void move_by_vector(Form1& f) {
  if (f.Shinki3DHyoujiJoutai == HyoujiJoutai3D::Shown) Senstock3D00(f);
  Block3D3Kakutei(f);
  Block3DIdouFukusei(f);
  BatuTenClear(f);
  value_keys::prompt(f, "[Esc]キーで戻る。移動決定は右マウス");
}

void vector_point(Form1& f, double x, double y) {
  BatuTenStock(f, x, y);
  Idou3DTenSet(f, x, y);
  if (f.Ryouiki3DFlag == Ryouiki3DFlag::Completed) move_by_vector(f);
}

void move_copy(Form1& f, const Click& c) {
  if (c.left) {
    double px = 0, py = 0;
    if (one_snapped_point(f, c, px, py)) vector_point(f, px, py);
  } else if (c.middle) {
    BatuTenClear(f);
    vector_point(f, c.x, c.y);
  } else if (c.right) {
    f.Ryouiki3DFlag = Ryouiki3DFlag::Pending;
    f.ShoumenIdouDankai = f.HeimenIdouDankai = f.SokumenIdouDankai = IdouDankai::None;
    for (double& v : f.Idou3DTen) v = 0;
    zukeibackcolorreset(f);
  }
}

// ---- kinds 3 and 4: the centre or the axis of the turn

constexpr const char* kTurnAboutPoint = "点を中心とする回転角度を打て";

void turn(Form1& f, const Click& c) {
  Senhozon3DReset(f);
  if (c.left && f.CtrlOshi == StoredFlag::On) {
    SenJouhouHyouji(f, c.x, c.y);
    if (listed(f, 0) != 0) {
      value_keys::prompt(f, "立体の回転軸を回る回転角度を打て");
      TextxSet(f);
    }
  } else if (c.left) {
    double px = 0, py = 0;
    if (!one_snapped_point(f, c, px, py)) return;
    BatuTenClear(f);
    Kaiten3DChuusinSet(f, px, py);
    if (f.Ryouiki3DFlag == Ryouiki3DFlag::Pending) return;
    BatuTenStock(f, px, py);
    value_keys::prompt(f, kTurnAboutPoint);
    TextxSet(f);
  } else if (c.middle) {
    BatuTenClear(f);
    Kaiten3DChuusinSet(f, c.x, c.y);
    if (f.Ryouiki3DFlag == Ryouiki3DFlag::Pending) return;
    BatuTenStock(f, c.x, c.y);
    value_keys::prompt(f, kTurnAboutPoint);
    f.Textx->SetText(FormatSingle(c.x));
    f.Texty->SetText(FormatSingle(c.y));
    f.KaitenChuusinX = c.x;
    f.KaitenChuusinY = c.y;
    TextxSet(f);
  } else if (c.right) {
    Senhozon3DClear(f);
    SenhozonClear(f);
    TextxSet(f);
  }
}

// ---- kinds 5 to 8

void mirror(Form1& f, const Click& c) {
  if (!c.left) return;
  SenSentak(f, c.x, c.y);
  if (f.SenKouhoKazu != 0) Block3DMirror(f, f.SenKouho[0], c.x, c.y);
  SenhozonClear(f);
}

void scale(Form1& f, const Click& c) {
  if (!c.left) return;
  Ten3DKensaku(f, c.x, c.y);
  f.Kakudai3DBairitu = BoxNumber(f.Textx);
  if (f.Ten3DKensakuFlag == kTen3DFound) {
    Block3DKakudai(f, f.Kakudai3DBairitu, f.Ten3DKensakuTen[0], f.Ten3DKensakuTen[1],
                   f.Ten3DKensakuTen[2]);
  } else {
    value_keys::prompt(f, "立体点が無い");
    Block3DKakudai(f, f.Kakudai3DBairitu, 0, 0, 0);
  }
}

// ---- kinds 9 to 14

void corner(Form1& f, const Click& c) {
  if (!c.left) return;
  on_second_pick(f, c, [&] {
    Vec3 a = Pick3DTenAt(f, kCornerClick1), b = Pick3DTenAt(f, kCornerClick2);
    a.x = f.SenhozonX[0];
    a.y = f.SenhozonY[0];
    b.x = f.SenhozonX[1];
    b.y = f.SenhozonY[1];
    SetPick3DTen(f, kCornerClick1, a);
    SetPick3DTen(f, kCornerClick2, b);
    KadoSyori3D(f, BoxNumber(f.Textx), BoxNumber(f.Texty), f.GenzaiIro);
  });
}

void hole(Form1& f, const Click& c) {
  if (c.left) on_second_pick(f, c, [&] { AnaAke3D(f); });
}

void thickness(Form1& f, const Click& c) {
  if (c.left) {
    settle(f);
    SenSentak(f, c.x, c.y);
    const int n = listed(f, 0);
    if (n == 0 || !plate_or_pipe(type_of(f, n))) return;
    f.Textx->SetText(FormatGeneral(f.Block3DTable[n].Hankei));
    value_keys::prompt(f, "変更したい板の厚みを打て      ");
    TextxSet(f);
  } else if (c.right) {
    const int n = listed(f, 0);
    if (n == 0 || !plate_or_pipe(type_of(f, n))) return;
    Itaatu3DHenkou(f, n);
    Senhozon3DReset(f);
    SenhozonClear(f);
    TextxSet(f);
  }
}

// The middle click of the lengthening: the point the first solid is lengthened to.
void lengthen_to_point(Form1& f, const Click& c) {
  // The snap may overwrite the picked solid and line.
  const std::uint8_t solid = f.Senhozon3D[0];
  const std::int32_t line = f.KrickSen[0];
  double px = 0, py = 0;
  if (one_snapped_point(f, c, px, py)) {
    BatuTenClear(f);
    Kaiten3DChuusinSet(f, px, py);
    if (f.Ryouiki3DFlag == Ryouiki3DFlag::Pending) return;
    BatuTenStock(f, px, py);
  } else {
    f.TenKensakuX[0] = c.x;
    f.TenKensakuY[0] = c.y;
  }
  if (solid == 0) return;
  f.Senhozon3D[0] = solid;
  f.KrickSen[0] = line;
  Setsudan3DTen(f, f.TenKensakuX[0], f.TenKensakuY[0]);
  BatuTenClear(f);
  // Only the focused command button is released; the command stays armed.
  focus_optclear(f);
}

void lengthen(Form1& f, const Click& c) {
  if (c.left) {
    on_second_pick(f, c, [&] {
      Kouten3DStart(f);
      SetBusyCursor(f.ui, false);
    });
  } else if (c.middle) {
    lengthen_to_point(f, c);
  }
}

constexpr const char* kWrongType = "型が違います。";

void join(Form1& f, const Click& c) {
  if (!c.left) return;
  Ten3DKensaku(f, c.x, c.y);
  if (f.Ten3DKensakuFlag == kTen3DFound) {
    const int n = listed(f, 0);
    if (n != 0 && type_of(f, n) == BlockKata::Polyline) {
      PipeKeiTenRenketsu(f);
      f.Ten3DKensakuBlock = 0;
      BatuTenClear(f);
    }
    return;
  }
  SenSentak(f, c.x, c.y);
  if (f.SenKouhoKazu <= 0 || listed(f, 0) == 0) return;
  const int a = listed(f, 0), b = listed(f, 1);
  auto joinable = [&](int n) {
    return type_of(f, n) == BlockKata::Polyline || type_of(f, n) == BlockKata::Pipe;
  };
  if (b != 0) {
    if (joinable(a) && joinable(b)) {
      if (a == b) f.Senhozon3D[1] = 0;
      else Block3DRenketu(f, a, b);
    } else {
      value_keys::prompt(f, kWrongType);
      Senhozon3DClear(f);
    }
    return;
  }
  if (f.Ten3DKensakuBlock == 0) return;
  if (type_of(f, a) == BlockKata::Polyline) {
    PipeKeiTenRenketsu(f);
    BatuTenClear(f);
    f.Ten3DKensakuBlock = 0;
  } else {
    value_keys::prompt(f, kWrongType);
    Senhozon3DClear(f);
  }
}

void surface_development(Form1& f) {
  FormKyokumenShowModal(f);
  Kyokumen3DTenkai(f);
}

void unfold(Form1& f, const Click& c) {
  if (!c.left) return;
  SenSentak(f, c.x, c.y);
  const int n = listed(f, 0);
  if (n == 0) return;
  switch (type_of(f, n)) {
    case BlockKata::Plate:
    case BlockKata::ThickPlate: Ita3DTenkai(f, n); break;
    case BlockKata::Pipe:
    case BlockKata::ThickPipe: Kan3DTenkai(f, n); break;
    case BlockKata::Sphere: Kyuu3DTenkai(f); break;
    case BlockKata::SurfaceGrid: surface_development(f); break;
    default:
      Senhozon3DClear(f);
      ShowStatus(f.lblStatus, "型が違います");  // stays until the next status
      return;
  }
  Senhozon3DClear(f);
  ShowStatus(f.lblStatus, "");
}

// ---- kinds 16 to 23

void section(Form1& f, const Click& c) {
  if (!c.left) return;
  SenSentak(f, c.x, c.y);
  const int n = listed(f, 0);
  if (n == 0) return;
  const Block3DRecord& b = f.Block3DTable[n];
  if (b.Kata == BlockKata::Plate && b.AnaFlag == BlockFlag::No) {
    Danmen3DSakusei(f);
    ShowStatus(f.lblStatus, "");
  } else if (b.Kata == BlockKata::SurfaceGrid) {
    surface_development(f);
  } else {
    return;  // a plate with holes is not cut
  }
  Senhozon3DClear(f);
  SenhozonClear(f);
}

void drag_base(Form1& f, const Click& c) {
  f.Idou3DKrickSuu = 0;
  Kaiten3DChuusinSet(f, c.x, c.y);
  if (f.Ryouiki3DFlag == Ryouiki3DFlag::Pending) return;
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);
  if (f.Sentak3DHyoujiJoutai != HyoujiJoutai3D::Shown) return;
  value_keys::prompt(f, "移動点をマウス中央ボタンで打て");
  BatuTenStock(f, c.x, c.y);
  f.IdouKijunX = c.x;
  f.IdouKijunY = c.y;
  f.KaitenChuusinX = c.x;
  f.KaitenChuusinY = c.y;
  f.IdouDX = 0;
  f.IdouDY = 0;
  f.IdouKaitenKaku = 0;
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  Senstock3D200(f);
  Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, 0);
}

void drag_destination(Form1& f, const Click& c) {
  Kaiten3DChuusinSet(f, c.x, c.y);
  if (f.Ryouiki3DFlag == Ryouiki3DFlag::Pending) return;
  ++f.Idou3DKrickSuu;
  BatuTenStock(f, c.x, c.y);
  value_keys::prompt(f, "決定はEnterキー　");
  if (f.Idou3DKrickSuu == 2) {
    f.Idou3DKrickSuu = 1;
    Idou3DSakiPrint(f);
  }
  f.Idou3DSakiX = c.x;
  f.Idou3DSakiY = c.y;
  f.Idou3DSakiKaku = f.IdouKaitenKaku;
  Idou3DSakiPrint(f);
}

void drag_finish(Form1& f) {
  Idou3DSakiPrint(f);
  Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  Idou3DSakiIdou(f);
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  BatuTenClear(f);
  SenhozonClear(f);
  f.Idou3DSakiX = f.Idou3DSakiY = 0;
  f.IdouKaitenKaku = 0;
  f.Idou3DKrickSuu = 0;
  f.Idou3DSakiKaku = 0;
  focus_optclear(f);
  zukeibackcolorreset(f);
}

void move_rotate(Form1& f, const Click& c) {
  if (c.middle) {
    if (f.BatuTenFlag[0] == BatuTenFlag::Free) drag_base(f, c);
    else drag_destination(f, c);
  } else if (c.right && f.BatuTenFlag[0] != BatuTenFlag::Free &&
             f.BatuTenFlag[1] != BatuTenFlag::Free) {
    drag_finish(f);
  }
}

void sphere_by_points(Form1& f, const Click& c) {
  Ten3DBlock0Hozon(f);
  Senhozon3DReset(f);
  if (c.left) {
    Ten3DKrickStock(f, c.x, c.y);
    value_keys::prompt(f, std::to_string(f.TsukatenKazu) + "番の点を表示した。");
    ShowStatus(f.lblStatus, FormatGeneral(f.Kouho3DTenKazu));
  } else if (c.right) {
    const int n = f.TsukatenKazu;
    if (n >= 3) {
      for (int k = 0; k < n; ++k)
        SetPick3DTen(f, k + 1, {f.BatuTenX[k], f.BatuTenY[k], f.BatuTenZ[k]});
      Kyuu3DTenSakusei(f, static_cast<float>(BoxNumber(f.Texty)), ToByte(BoxNumber(f.Textx)));
      KariTen3DClear(f);
      Senhozon3DReset(f);
      f.Kouho3DTenKazu = 0;
    }
    // A single answer left by a construction becomes the work solid, once: a further right
    // click must not draw it again or take it over a later work solid.
    if (f.PatQKouhoKazu == 1) {
      const long long k = kFirstCandidateBlock + static_cast<long long>(f.PatQKouhoNo);
      CheckIndex(k, kBlock3DUpper);
      f.Block3DTable[0] = f.Block3DTable[k];
      BLOCK0DRAW(f, 0);
      f.PatQKouhoKazu = 0;
    }
    TextxSet(f);
  }
}

void cut(Form1& f, const Click& c) {
  if (c.left) on_second_pick(f, c, [&] { Block3DSetsudan(f); });
}

void attributes(Form1& f, const Click& c) {
  if (c.left) Block3DZokuseiKrick(f, c.x, c.y);
}

void sphere_conversion(Form1& f, const Click& c) {
  if (!c.left) return;
  settle(f);
  SenSentak(f, c.x, c.y);
  if (listed(f, 0) != 0) KaitentaiKyuuHenkan(f);
}

void edit_command(Form1& f, const Click& c) {
  switch (f.Henshu3DKind) {
    case K::Move:
    case K::Copy: move_copy(f, c); return;
    case K::RotateMove:
    case K::RotateCopy: turn(f, c); return;
    case K::MirrorMove:
    case K::MirrorCopy: mirror(f, c); return;
    case K::ScaleMove:
    case K::ScaleCopy: scale(f, c); return;
    case K::RoundCorner: corner(f, c); return;
    case K::Hole: hole(f, c); return;
    case K::Thickness: thickness(f, c); return;
    case K::Modify: lengthen(f, c); return;
    case K::Join: join(f, c); return;
    case K::Unfold: unfold(f, c); return;
    case K::Section: section(f, c); return;
    case K::MoveRotate: move_rotate(f, c); return;
    case K::SphereThreePoints: sphere_by_points(f, c); return;
    case K::Cut: cut(f, c); return;
    case K::Attributes: attributes(f, c); return;
    case K::SphereToUnfolded: sphere_conversion(f, c); return;
    default: return;  // the 3D display, the menu's turn and no command: nothing on the canvas
  }
}

}  // namespace

void solid_edit_stage(Form1& f, float x, float y, bool right, bool left, bool middle) {
  if (right && f.HaniSentak > HaniSentak::None) {
    end_of_selection(f);
    return;
  }
  if (f.KesuMode == KesuMode::None && f.HaniSentak > HaniSentak::None) {
    value_keys::prompt(f, "右マウスをクリックして図形選択を終了する事。");
    return;
  }
  edit_command(f, {x, y, right, left, middle});
}

}  // namespace vn
