// Connects the zoom, colour, line-type, group, erase and selection buttons, the redraw timer
// and the canvas repaint of the main window to their handlers.
#include "state/form1.h"
#include "app/main_form.h"
#include "select/colour_commands.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "edit/commands/display.h"
#include "edit/edit_tools.h"
#include "select/erase_commands.h"
#include "select/groups.h"
#include "select/line_type_colour.h"
#include "select/selection_buttons.h"
#include "edit/commands/selection.h"

namespace vn {

namespace {

void on_focus(Control* c, Form1& f, void (*h)(Form1&)) {
  c->GotFocus = [&f, h] { h(f); };
}
void on_click(Control* c, Form1& f, void (*h)(Form1&)) {
  c->Click = [&f, h] { h(f); };
}

}  // namespace

void WireDisplayButtons(Form1& f) {
  on_focus(f.cmdzuum, f, cmdzuum_GotFocus);
  on_click(f.cmdzuum, f, cmdzuum_Click);
  on_focus(f.cmdall, f, cmdall_gotfocus);
  on_click(f.cmdall, f, cmdall_Click);
  for (std::size_t i = 0; i < f.cmdIro.size(); ++i)
    f.cmdIro[i]->GotFocus = [&f, i] { cmdIro_GotFocus(f, static_cast<std::int16_t>(i)); };
  for (std::size_t i = 0; i < f.cmdJissen.size(); ++i)
    f.cmdJissen[i]->GotFocus = [&f, i] { cmdJissen_GotFocus(f, static_cast<std::int16_t>(i)); };
  on_focus(f.cmdirohenkan, f, cmdirohenkan_GotFocus);
  on_click(f.Cmdgroop, f, Cmdgroop_Click);
  on_click(f.Cmdgroopkaijo, f, Cmdgroopkaijo_Click);
  on_focus(f.cmdKesu, f, cmdKesu_GotFocus);
  // 色消 with Shift held erases everything in view but the current colour and line type.
  f.Cmdirokesu->GotFocus = [&f] {
    const bool shift_held = f.ShiftFlag == 1;
    f.ShiftFlag = 0;
    Cmdirokesu_GotFocus(f, shift_held);
  };
  on_focus(f.CmdhasenKesu, f, CmdhasenKesu_GotFocus);
  on_focus(f.CmdTenKesu, f, CmdTenKesu_GotFocus);
  on_focus(f.CmdsunpouKesu, f, CmdsunpouKesu_GotFocus);
  on_focus(f.CmdTextkesu, f, CmdTextkesu_GotFocus);
  on_focus(f.CmdPkesu, f, CmdPkesu_GotFocus);
  on_focus(f.CmdEnkesu, f, CmdEnkesu_GotFocus);
  on_focus(f.cmdCls, f, cmdCls_GotFocus);
  on_focus(f.CmdGamenSentak, f, CmdGamenSentak_GotFocus);
  on_click(f.cmdHani, f, cmdHani_Click);
  on_click(f.cmdHaniigai, f, cmdHaniigai_Click);
  on_click(f.cmdNozoku, f, cmdNozoku_Click);
  on_click(f.cmdTuika, f, cmdTuika_Click);
  on_click(f.cmdFukum, f, cmdFukum_Click);
  f.Timer2->OnTimer = [&f] { Timer2_Timer(f); };
  f.Picmain->Paint = [&f] { Picmain_Paint(f); };
}

}  // namespace vn
