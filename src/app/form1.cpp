#include "state/form1.h"

#include "files/file_save.h"
#include "platform/after_events.h"
#include "select/erase_commands.h"
#include "app/command_buttons.h"
#include "select/dimension_number.h"
#include "app/command_reset_steps.h"
#include "app/keyboard.h"
#include "annotate/commands/text.h"
#include "nc/nc_path.h"
#include "edit/trims.h"
#include "edit/transform.h"
#include "select/candidate_circles.h"
#include "geometry/dxf_spline.h"
#include "edit/figure_builders.h"
#include "interaction/value_focus.h"
#include "nc/nc_program.h"
#include "select/group_stores.h"
#include "nest/auto_nesting.h"
#include "nest/manual_placement.h"
#include "output/moving_figure.h"
#include "output/printing.h"
#include "select/marked_sets.h"
#include "solid/projection.h"
#include "solid/solid_display.h"

namespace vn {

Form1::Form1() {
  // The file commands keep their own handles of the main window's controls.
  FileCommandControls& files = *this;
  files.MainForm = &form;
  files.Text1 = MainFormControls::Text1;
  files.lblStatus = MainFormControls::lblStatus;
  files.Optback = MainFormControls::Optback;
  files.Optgo = MainFormControls::Optgo;
  files.Optclear = MainFormControls::Optclear;
  files.Commandjibairitu = MainFormControls::Commandjibairitu;

  // The calls the lower layers make upward.
  Up.IowBackupHozon = &::vn::IowBackupHozon;
  Up.BLOCK0DRAW = &::vn::BLOCK0DRAW;
  Up.Block0PreviewPrint = &::vn::Block0PreviewPrint;
  NestCopyStock = &::vn::HeikouCopyStock;
  NestEdit.HeikouCopy = &::vn::HeikouCopy;
  NestEdit.GroopSentakSet = &::vn::GroopSentakSet;
  Up.Block3DDragPrint = &::vn::Block3DDragPrint;
  Up.Block3DIroPrint = &::vn::Block3DIroPrint;
  Up.Block3DMinMax = &::vn::Block3DMinMax;
  Up.WireWithinSlots = &::vn::WireWithinSlots;
  Up.Block3DZenPrint = &::vn::Block3DZenPrint;
  Up.CommandResetSteps = &::vn::CommandResetSteps;
  Up.DxfSplineTsukaten = &::vn::DxfSplineTsukaten;
  Up.InsatuWaku = &::vn::InsatuWaku;
  Up.Iro3DHihyoujiHantei = &::vn::Iro3DHihyoujiHantei;
  Up.NcFileRead = &::vn::NcFileRead;
  Up.NcNamaeOf = &::vn::NcNamaeOf;
  Up.NcPathKazuOf = &::vn::NcPathKazuOf;
  Up.NcPathPrint = &::vn::NcPathPrint;
  Up.NcProgramBuild = &::vn::NcProgramBuild;
  Up.PatQKaku = &::vn::PatQKaku;
  Up.PaternZukeiPrint = &::vn::PaternZukeiPrint;
  Up.SanmenMojiPrint = &::vn::SanmenMojiPrint;
  Up.SentakIdouPrint = &::vn::SentakIdouPrint;
  Up.SetsuEnKouhoKettei = &::vn::SetsuEnKouhoKettei;
  Up.SetsuEnKouhoPrint = &::vn::SetsuEnKouhoPrint;
  Up.SunpouRePrint = &::vn::SunpouRePrint;
  Up.TextFocusSet = &::vn::TextFocusSet;
  Up.TextMojiKrok = &::vn::TextMojiKrok;
  Up.YoushiWakuPrint = &::vn::YoushiWakuPrint;
  Up.UgokuZukeiToroku = &::vn::UgokuZukeiToroku;
  Up.UgokuZukeiLblSet = &::vn::UgokuZukeiLblSet;
}

Form1::~Form1() { SetAfterEvents(this, nullptr); }

}  // namespace vn
