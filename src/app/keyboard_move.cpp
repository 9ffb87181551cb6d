// The arrow keys inside the commands that use them: turning the move-rotate and 3D-move
// previews, the origin move, placing a nesting figure again, and F12's step back of the
// moving-figure recording.

#include "interaction/command_reset.h"
#include "state/form1.h"
#include "app/keyboard.h"
#include "app/keyboard_steps.h"
#include "nest/nesting.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "annotate/commands/dimension_value.h"
#include "bom/table_editor.h"
#include "edit/trims.h"
#include "edit/transform.h"
#include "files/file_open.h"
#include "model/extents.h"
#include "model/redraw_mark_sets.h"
#include "select/marked_sets.h"
#include "solid/solid_display.h"

namespace vn {

namespace {

void status(Form1& f, const std::string& text) {
  if (f.lblStatus != nullptr) f.lblStatus->SetCaption(text);
}

void draw_move_preview(Form1& f) {
  SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

double cell_value(Form1& f, int column, int row) {
  return LeadingNumber(HyouCellText(f, column, row));
}

}  // namespace

void IdouKaitenKeyKaiten(Form1& f, double step) {
  draw_move_preview(f);
  IdouKaitenMojiWhite(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  f.IdouKaitenKaku = f.IdouKaitenKaku + step;
  draw_move_preview(f);
  IdouKaitenMojiPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

void Idou3DKeyKaiten(Form1& f, std::int16_t step) {
  Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  f.IdouKaitenKaku = f.IdouKaitenKaku + step;
  Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

void GentenIdouJikkou(Form1& f) {
  status(f, "移動中");
  if (f.picmain != nullptr) f.picmain->Cls();
  HeikouIdou(f, f.IdouDX, f.IdouDY);
  SunpouHeikouIdou(f, f.IdouDX, f.IdouDY);
  f.Sunpou2Hyouji = 0;
  IdouModeClear(f);
  zukeibackcolorreset(f);
  f.Sunpou3Hyouji = 0;
  if (f.Optclear != nullptr) f.form.SetFocus(*f.Optclear);
  ZentaiHyouji(f);
  status(f, "");
}

void KeyMoveRotate(Form1& f, int key) {
  if (f.HaniSentak != 0) {
    status(f, "決定せよ");
    return;
  }
  switch (key) {
    case kKeyLeft: IdouKaitenKeyKaiten(f, 5); break;
    case kKeyUp: IdouKaitenKeyKaiten(f, 0.5); break;
    case kKeyRight: IdouKaitenKeyKaiten(f, -5); break;
    case kKeyDown: IdouKaitenKeyKaiten(f, -0.5); break;
    default: break;
  }
}

bool Key3DMove(Form1& f, int key) {
  if (f.HaniSentak != 0) {
    status(f, "決定せよ");
    return true;
  }
  switch (key) {
    case kKeyLeft: Idou3DKeyKaiten(f, 10); break;
    case kKeyUp: Idou3DKeyKaiten(f, 5); break;
    case kKeyRight: Idou3DKeyKaiten(f, -10); break;
    case kKeyDown: Idou3DKeyKaiten(f, -5); break;
    default: break;
  }
  return false;
}

void KeyOriginMove(Form1& f, int key) {
  Joutai2Kakutei(f);
  SenEnHani(f);
  if (f.HaniAri == 0) return;
  ZenSentak(f);
  switch (key) {
    case kKeyLeft:
      f.IdouDX = -f.HaniXmin;
      f.IdouDY = -f.HaniYmin;
      break;
    case kKeyUp:
      f.IdouDX = -f.HaniXmin;
      f.IdouDY = -f.HaniYmax;
      break;
    case kKeyRight:
      f.IdouDX = -f.HaniXmax;
      f.IdouDY = -f.HaniYmax;
      break;
    case kKeyDown:
      f.IdouDX = -f.HaniXmax;
      f.IdouDY = -f.HaniYmin;
      break;
    default: return;
  }
  GentenIdouJikkou(f);
}

void KeyNestArrows(Form1& f, int key) {
  switch (key) {
    case kKeyLeft: NestTeOki(f, 0, static_cast<float>(f.NestMasuY + 1)); break;
    case kKeyUp:
      f.NestKaitenKaku = ToInt32(f.NestKaitenKaku + box_value(f.textk));
      NestTeOki(f, 0, 0);
      break;
    case kKeyRight:
      NestTeOki(f, static_cast<float>(f.NestMasuX + 1), static_cast<float>(f.NestMasuY));
      break;
    case kKeyDown:
      f.NestKaitenKaku = ToInt32(f.NestKaitenKaku + 5.0);
      NestTeOki(f, 0, 0);
      break;
    default: break;
  }
}

void KeyRecordingStepBack(Form1& f) {
  const double frames = box_value(f.Textx);
  const double counter = box_value(f.Textr);
  const std::int32_t q = IntDiv(frames, 4);
  if (counter <= q) return;
  draw_move_preview(f);
  f.Groop3000Mode = Groop3000Mode::Shown;
  Groop3000Kirikae(f);
  Joutai3Kakutei(f);
  if (f.Textr != nullptr) f.Textr->SetText(FormatGeneral(counter - q));
  const double k = box_value(f.Textr);
  const double group = box_value(f.Texty);
  const std::int32_t q2 = IntDiv(box_value(f.Textx), 4);
  const std::int32_t row = ToInt32((k - q2) * 10 + group - 9);
  // The table has no rows before the first; a group code that points there is an error of the
  // recording, reported by the key handler like a row past the end.
  if (row < 0) RaiseError(kErrIndexOutOfRange);
  f.KaitenChuusinX = cell_value(f, 4, row);
  f.KaitenChuusinY = cell_value(f, 5, row);
  f.IdouDX = cell_value(f, 2, row);
  f.IdouDY = cell_value(f, 3, row);
  f.IdouKaitenKaku = cell_value(f, 6, row);
  f.MoveONFlag = 2;
  IdouKaitenStock(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  draw_move_preview(f);
  f.MoveONFlag = 1;
}

}  // namespace vn
