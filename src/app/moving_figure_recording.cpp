// The moving figure's recording: the switch of the menu item "MoveOFF"/"MoveON", the value boxes
// a recorded step reads (frames per second, group number, frame counter, frame folder) and the
// step recorder that writes the move-rotate state into the table editor's moving-figure table
// (here in the main window's layer, which reaches both the table editor and the output).
#include <cmath>

#include "base/numeric.h"
#include "base/stored_flag.h"
#include "bom/table_editor.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"
#include "output/moving_figure.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kRecordingPrompt =
    "データ作成 "
    "：移動図形を作成→グループ化する→「移動回転」コマンドで図形を動かす→ファイルを保存する｡"
    "  　F 数(Frames/sec)は4,8,16,24\r\n"
    "再生：[F11]を押すと図形が動く。Bmp名前があるとBmp作成する.[Insert]でストップ";

int px(double v) { return static_cast<int>(std::lround(v)); }

bool recordable_rate(double fps) { return fps == 4 || fps == 8 || fps == 16 || fps == 24; }

}  // namespace

void UgokuZukeiLblSet(Form1& f) {
  Hyouji6(f.Textx, f.lblx, f.Texty, f.lbly, f.Textr, f.lblr);
  f.lblx->SetCaption("Ｆ　数");
  f.lbly->SetCaption("G番号");
  f.lblr->SetCaption("駒　数");
  f.Lblx2->SetCaption("x座標");
  f.Lbly2->SetCaption("y座標");
  Text1Kakudai(f);
  TextxSet(f);
}

void mnuMoveOnOFF_Click(Form1& f) {
  // The reset switches recording off itself unless the free move-rotate is armed.
  zukeibackcolorreset(f);
  if (f.mnuMoveOnOFF->Caption() == "MoveON") {
    f.mnuMoveOnOFF->SetCaption("MoveOFF");
    f.MoveONFlag = MoveONFlag::Off;
    return;
  }
  f.mnuMoveOnOFF->SetCaption("MoveON");
  f.MoveONFlag = MoveONFlag::Recording;
  f.TextMoji->SetVisible(true);
  f.Lblfont->SetVisible(true);
  f.TextMoji->SetText("");
  f.TextMoji->Move(px(0.08 * f.MadoHaba), px(0.051 * f.MadoTakasa), px(0.24 * f.MadoHaba),
                   px(0.022 * f.MadoTakasa));
  f.Lblfont->SetCaption("Bmp名前");
  f.Textx->SetText("8");
  f.Texty->SetText("0");
  f.Textr->SetText("0");
  UgokuZukeiLblSet(f);
  f.Text1->SetText(kRecordingPrompt);
  // Recording on: the editor lays out the moving-figure table as it loads.
  if (f.HyouHyoujiChuu == StoredFlag::Off) FormExShowMoving(f);
}

void UgokuZukeiToroku(Form1& f) {
  const double fps = BoxNumber(f.Textx);
  if (!recordable_rate(fps)) {
    f.Text1->SetText("Ｆ数が間違っている");
    return;
  }
  const double group = BoxNumber(f.Texty);
  if (group < 9 || group >= 20) return;
  // The steps go into the open table; an editor closed meanwhile is opened again so that the
  // step is not lost.
  if (f.HyouHyoujiChuu != StoredFlag::On || !f.HyouWindow) FormExShowMoving(f);
  if (!f.HyouWindow) return;
  const double counter = BoxNumber(f.Textr);
  const double angle = f.IdouKaitenKaku;
  MovetoFG1(*f.HyouWindow, static_cast<float>(counter), static_cast<std::uint8_t>(group - 9),
            static_cast<std::uint8_t>(fps), f.IdouDX, f.IdouDY, f.KaitenChuusinX, f.KaitenChuusinY,
            angle);
  f.Textr->SetText(FormatGeneral(counter + IntDiv(fps, 4)));
}

}  // namespace vn
