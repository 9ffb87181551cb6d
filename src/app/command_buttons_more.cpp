// The development and pattern-parts buttons and the 3D buttons.
#include <initializer_list>
#include <string>

#include "app/command_buttons.h"
#include "base/color.h"
#include "base/stored_flag.h"
#include "interaction/arming_steps.h"
#include "interaction/box_arming.h"
#include "state/pen_set.h"
#include "interaction/command_reset.h"
#include "output/moving_figure.h"
#include "nest/nesting.h"
#include "solid/solid_display.h"
#include "interaction/value_boxes.h"
#include "base/numeric.h"
#include "base/scoped_set.h"
#include "develop/development.h"
#include "develop/kind_table.h"
#include "files/file_open.h"
#include "files/file_save.h"
#include "interaction/value_focus.h"
#include "model/stores.h"
#include "pattern/pattern_dialog.h"
#include "platform/error_trap.h"
#include "solid/solid_step.h"
#include "solid/view_axes.h"
#include "state/state_codes.h"
#include "select/value_rows.h"

namespace vn {

namespace {

constexpr std::int32_t k3dOff = 0xFFFFC0;
constexpr std::int32_t k3dOn = kCyan;
constexpr std::int32_t kBuildArmed = Rgb(255, 128, 16);
constexpr const char* kDevelopmentDrawn = "展開図を描きました。";
constexpr const char* kDevelopmentCancelled = "展開図は描きませんでした。";
constexpr const char* kSolidsNotSaved = "保存しませんでした。3Dのデータはそのまま残しました。";

}  // namespace

// ---- Development

void RunTenkaiGenerator(Form1& f, int kind) {
  if (TenkaiGenerator g = TenkaiGeneratorOf(kind)) g(f);  // kinds without one draw nothing
}

void Opttenkai_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  Text1Haba(f, 0.4);
  f.TenkaiSyurui = TenkaiSyurui::None;
  TenkaiDialogShow(f);
  // The reset emptied the prompt: it says how the dialog ended, unless the generator left a
  // word of its own there.
  const auto say = [&f](const char* text) {
    if (f.Text1 != nullptr && f.Text1->Text().empty()) f.Text1->SetText(text);
  };
  if (f.TenkaiOK == StoredFlag::Off) {
    say(kDevelopmentCancelled);
    return;
  }
  f.PenSenshu = 0;
  const auto entries = [&f] {
    return static_cast<long long>(f.SenSaigo) + f.EnSaigo + f.TenSaigo + f.MojiKazu;
  };
  const long long before = entries();
  // A generator that fails shows the error box; what it stored stays, and the stores must not
  // keep the generator's pens afterwards.
  {
    const ScopedSet developing(f.TenkaiChuu, true, false);
    RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { RunTenkaiGenerator(f, f.TenkaiSyurui); });
  }
  ZentaiHyouji(f);
  say(entries() > before ? kDevelopmentDrawn : kDevelopmentCancelled);
  FocusOn(f, f.Optclear);
}

// ---- Pattern parts

void OptPatern_GotFocus(Form1& f) {
  if (RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
        zukeibackcolorreset(f);
        PatternDialogShow(f);
        FocusOn(f, f.Optclear);
        if (f.PatSyugamen != StoredFlag::Off) {
          const auto kazu =
              static_cast<std::int32_t>(f.PatYouso.size()) - 1;  // never past the list
          for (std::int32_t i = 1; i <= f.PatYousoKazu && i <= kazu; ++i) {
            const PatternElement& e = f.PatYouso[static_cast<std::size_t>(i)];
            if (e.Shurui == PatternElementKind::Line) {
              set_pen_line(f, e.X1, e.Y1, e.X2, e.Y2);
              f.PenIro = ToInt32(e.Iro);
              SenStock(f);
            } else {
              set_pen_arc(f, e.X1, e.Y1, e.Hankei, e.KaishiKaku, e.ShuuryouKaku);
              f.PenIro = ToInt32(e.Iro);
              EnStock(f);
            }
          }
        }
        f.PatSyugamen = 0;
      })) {
    // The elements stored so far stay. The copy mark goes too: left set, it would make every
    // later line and circle take the pen colour instead of the current one.
    f.PatSyugamen = 0;
  }
}

// ---- 3D

namespace {

void set_visible(std::initializer_list<Control*> cs, bool v) {
  for (Control* c : cs)
    if (c) c->SetVisible(v);
}

void show_3d_controls(Form1& f, bool on) {
  set_visible({f.Label3di,      f.Label3dc,    f.Opt3dHeikouI, f.Opt3dHeikouC, f.Opt3dKaitenI,
               f.Opt3dKaitenC,  f.Opt3DMirror, f.Opt3DMirrorC, f.Opt3DKakudai, f.Opt3DKakudaiC,
               f.Opt3DIK,       f.Opt3DM,      f.Opt3Dmaru,    f.Opt3DAna,     f.Opt3Dmen,
               f.Opt3Dkakugiri, f.Opt3Ddock,   f.Opt3Dhenkei,  f.Opt3dHyouji,  f.Opt3dDanmen,
               f.CmdBlockTen,   f.CmdBlock},
              on);
  set_visible({f.OptNc, f.CmdIMT, f.OptPatern, f.Opttenkai, f.OptBitMap, f.OptKigou}, !on);
}

// Items 0..9 of the 3D menu; switching off leaves the separator 7 as it is.
void enable_3d_menu(Form1& f, bool on) {
  for (int i = 0; i <= 9; ++i) {
    if (i == 7 && !on) continue;
    if (i < static_cast<int>(f.mnu3D.size()))
      f.mnu3D[static_cast<std::size_t>(i)]->SetEnabled(on);
  }
}

void switch_3d_off(Form1& f) {
  f.Cmd3d->SetBackColor(k3dOff);
  Jiku3DKesu(f);
  f.RittaiMode = RittaiMode::Off;
  Block3DZenClear(f);
  // The projections of the solids stay as plain lines; their points go.
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] >= kBlockCodeBase) f.SenJoutai[i] = kJoutaiPlain;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] >= kBlockCodeBase) f.TenJoutai[i] = kJoutaiErased;
  SanmenMojiKesu(f);
  show_3d_controls(f, false);
  enable_3d_menu(f, false);
}

void switch_3d_on(Form1& f) {
  f.RittaiMode = RittaiMode::On;
  Jiku3DStock(f);
  SanmenMojiPrint(f);
  f.Cmd3d->SetBackColor(k3dOn);
  show_3d_controls(f, true);
  Text1Kakudai(f);
  enable_3d_menu(f, true);
}

}  // namespace

void Cmd3d_GotFocus(Form1& f) {
  TrappedNoTag(f, [&] {
    zukeibackcolorreset(f);
    if (f.RittaiMode == RittaiMode::Off) {
      switch_3d_on(f);
      return;
    }
    const int answer = f.ui ? f.ui->MsgBox("iowで保存しないと3Dのデータが消えます。保存しますか？",
                                           kMbYesNoCancel, "立体図形")
                            : kIdNo;
    if (answer == kIdCancel) return;
    // The solids live only in the 3D mode: without the file they asked to keep, they stay, and
    // the mode with them.
    if (answer == kIdYes && !IowHozon3D(f)) {
      value_keys::prompt(f, kSolidsNotSaved);
      return;
    }
    switch_3d_off(f);
  });
}

void CmdBlock_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.CmdBlock->SetBackColor(kBuildArmed);
  f.Sakusei3DMode = Sakusei3DMode::FromFigures;
  ShowBoxes(f, {{&Form1::Textx, &Form1::lblx, " 形番", "1"},
                {&Form1::Texty, &Form1::lbly, "円分割 ", "0"},
                {&Form1::Textr, &Form1::lblr, "線分割", "0"}});
  TextxSet(f);
  Text1Kakudai(f);
  value_keys::prompt(f,
                     "型番：1－平板 2－パイプ断面（パイプ断面同士又パイプ断面と立体点との連結）\r\n"
                     "      3－点   4-線");
}

void CmdBlockTen_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  Text1Haba(f, 0.25);
  f.CmdBlockTen->SetBackColor(kBuildArmed);
  f.Sakusei3DMode = Sakusei3DMode::FromPoints;
  ShowBoxes(f, {{&Form1::Textx, &Form1::lblx, " 型 番", "3"},
                {&Form1::Texty, &Form1::lbly, " X座標"},
                {&Form1::Textr, &Form1::lblr, " Y座標"},
                {&Form1::Textx2, &Form1::Lblx2, "Z座標"},
                {&Form1::Texty2, &Form1::Lbly2, "球の半径"}});
  TextxSet(f);
  Text1Haba(f, 0.22);
  value_keys::prompt(f,
                     "型番  3--点  4--線  5--多角形 6--球 7--エルボ  8--連結管 \r\n"
                     " 　　 9--スプライン 10--スクリュー   14--回転体 \r\n"
                     " 　　 15--パイプ(60分割)で切る球    ");
}

// ---- Nesting

void CmdNest_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  Text1Kakudai(f);
  ShowBoxes(f, {{&Form1::Textx, &Form1::lblx, "種類", "2"},
                {&Form1::Texty, &Form1::lbly, "隙間", "5"},
                {&Form1::textk, &Form1::lblk, "回転角", "180"},
                {&Form1::Textx2, &Form1::Lblx2, "精度mm", "2"},
                {&Form1::Texty2, &Form1::Lbly2, "配置", std::to_string(f.NestHaichi).c_str()}});
  f.CmdNest->SetBackColor(0x8855FF);
  f.cmdHani->SetBackColor(kArmedButtonColour);
  f.cmdTuika->SetBackColor(kArmedButtonColour);
  f.HaniSentak = HaniSentak::Inside;
  f.NestMode = NestMode::On;
  Text1Haba(f, 0.22);
  value_keys::prompt(f,
                     "　種類:1--手動 2--自動 配置 1-左→右 2-左下 3-右→左 4-右下\r\n"
                     "　スタートは白枠をクリック。 ネスティング最大数199\r\n"
                     "　手動:[Esc]-取り消し [↑↓]-図形角度変更 [→←]-図形の移動");
  TextxSet(f);
  NestPartTableShokika(f);
}

}  // namespace vn
