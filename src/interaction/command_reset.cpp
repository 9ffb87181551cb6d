#include "interaction/command_reset.h"

#include "platform/error_trap.h"

#include "base/runtime_error.h"
#include "platform/ui.h"
#include "state/cleared_codes.h"
#include "state/form1.h"
#include "state/slot_scan.h"

#include <string>

namespace vn {

namespace {

// The steps reach into every command, so the dispatch layer passes them in (UpperCalls).
void reset_steps(Form1& f) { f.Up.CommandResetSteps(f); }

}  // namespace

void HaikeiSenEnKesu(Form1& f) {
  // Lines and arcs in the background colour are few: the colour columns are looked through a
  // block at a time for them.
  const std::int32_t background = f.HaikeiIroL;
  const auto in_background = [background](std::int32_t c) { return c == background; };
  std::int32_t i = 0;
  EachSlotWhere(
      f.SenIro, i, 1, [&] { return f.SenSaigo; }, in_background,
      [&](std::int32_t k) { f.SenJoutai[k] = kJoutaiErased; });
  EachSlotWhere(
      f.EnIro, i, 1, [&] { return f.EnSaigo; }, in_background,
      [&](std::int32_t k) { f.EnJoutai[k] = kJoutaiErased; });
}

void SakuzuScratchClear(Form1& f) {
  f.SuusikiKekka = std::string();
  f.TenkaiTakasaKijun = TenkaiTakasaKijun::Unset;
  f.SenKakudo = 0;
  f.SenSeppen = 0;
  f.PenCX = f.PenCY = 0;
  f.PenX1 = f.PenY1 = f.PenX2 = f.PenY2 = 0;
  f.PenR = 0;
  f.PenKaishiKaku = f.PenShuuryouKaku = 0;
  f.SuisenAshiX = f.SuisenAshiY = f.SuisenKyori = 0;
  f.SenPrintX1 = f.SenPrintY1 = f.SenPrintX2 = f.SenPrintY2 = 0;
  f.EnPrintSX = f.EnPrintSY = f.EnPrintEX = f.EnPrintEY = 0;
  f.KaitenKaku = 0;
  f.NcPathKosuu = 0;
  f.StockNo = 0;
  f.GenzaiSen = 0;
  f.GenzaiEn = 0;
  f.SenKouhoKazu = 0;
  f.EnKouhoKazu = 0;
  f.KrickJoutai = KrickJoutai::Waiting;
  f.KakudoSenKijunFlag = KakudoSenKijunFlag::None;
  f.SetsuEnKouhoKazu = 0;
  f.SetsuEnKouhoNo = 0;
  f.Groopkk = 0;
  f.TenKensakuX[0] = 0;
  f.TenKensakuY[0] = 0;
}

void RunCommandReset(Form1& f) { zukeibackcolorreset(f); }

void zukeibackcolorreset(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(" zukeibackcolorreset "), [&] { reset_steps(f); });
}

}  // namespace vn
