#include "nc/commands/nc_path_commands.h"

#include <cstdint>
#include <string>

#include "base/ascii.h"
#include "base/numeric.h"
#include "base/utf8.h"
#include "files/file_save.h"
#include "interaction/value_focus.h"
#include "nc/nc_path.h"
#include "nc/nc_start.h"
#include "nc/part_conversion.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "state/form1.h"
#include "state/kinds.h"

namespace vn {

namespace {

// The middle button of both modes: a rapid move to the raw point, then the x box.
void positioning_move(Form1& f, const MouseDownPress& p) {
  NcPathIdouStock(f, p.X, p.Y);
  TextxSet(f);
}

}  // namespace

std::string NcProgramName(const std::string& typed) {
  std::string out;
  for (std::size_t i = 0; i < typed.size();) {
    const Utf8Char ch = DecodeUtf8(typed, i);
    char32_t code = ch.code;
    if (code == 0x3000) code = ' ';
    else if (code >= 0xFF01 && code <= 0xFF5E) code -= 0xFEE0;
    if (ch.valid && code < 0x80) {
      out += LowerAscii(static_cast<char>(code));
    } else {
      out.append(typed, i, ch.length);
    }
    i += ch.length;
  }
  return out;
}

// A press that builds the path by hand: the left button adds to it by `add` and shows the time
// again, the middle one moves the positioning point.
template <class Add>
StepFlow path_press(Form1& f, MouseDownPress& p, Add add) {
  if (p.Button == kLeftButton) {
    add();
    f.LoopKazu = 0;
    NcJikanHyouji(f);
  } else if (p.Button == kMiddleButton) {
    positioning_move(f, p);
  }
  return StepFlow::kGoOn;
}

StepFlow nc_manual_block(Form1& f, MouseDownPress& p) {
  EnhozonClear(f);
  SenhozonClear(f);
  TenhozonClear(f);
  return path_press(f, p, [&] { LoopKrickJunbi(f, p.X, p.Y); });
}

StepFlow nc_semi_block(Form1& f, MouseDownPress& p) {
  EnhozonClear(f);
  SenhozonClear(f);
  LoopStockClear(f);
  return path_press(f, p, [&] {
    const BusyCursor hourglass(f.ui);
    NcKrick(f, p.X, p.Y);
  });
}

StepFlow nc_auto_click(Form1& f, MouseDownPress& p) {
  SenhozonClear(f);
  EnhozonClear(f);
  SenSentak(f, p.X, p.Y);
  LoopKrickset(f);
  LoopJoutaiClear(f);
  SenhozonClear(f);
  EnhozonClear(f);
  if (f.LoopTojiFlag != LoopTojiFlag::Closed) return StepFlow::kEnd;
  f.NcMode = NcMode::Batch;
  LoopMinMax(f, 0);
  NcMadoFromHani(f);
  NcJidouset(f);
  TextrSet(f);
  return StepFlow::kGoOn;
}

void nc_offset_x_row(Form1& f) {
  if (MachineRowOf(f.NcKishu).typed_joint) {
    f.NcHoseiChi = static_cast<float>(BoxNumber(f.Textx));
    if (f.NcHoseiChi > 50) {
      f.NcHoseiChi = 5;
      f.Textx->SetText("5");
    }
  } else {
    f.NcHoseiChi = 0;
    f.Textx->SetText("0");
  }
  TextySet(f);
}

void nc_auto_y_row(Form1& f) {
  NcJidouset(f);
  f.LoopKazu = 0;
  TextrSet(f);
}

void nc_words_y_row(Form1& f) {
  NcPathMojiHenkan(f);
  TextrSet(f);
  LoopJoutaiClear(f);
}

void nc_program_name_r_row(Form1& f) {
  LoopJoutaiClear(f);
  f.NcNamae = NcProgramName(f.Textr->Text());
  FileHozon(f, FileHozonKind::Nc);
  TextxSet(f);
}

}  // namespace vn
