#include "app/menu.h"

#include <string>
#include <string_view>

#include "state/form1.h"
#include "app/command_buttons.h"
#include "app/machine_menu.h"
#include "develop/bend_table_dialog.h"
#include "output/printing.h"
#include "output/moving_figure.h"
#include "solid/solid_menu.h"
#include "files/parts_library.h"
#include "select/colour_commands.h"
#include "nc/nc_program.h"
#include "annotate/symbol_weld.h"
#include "bom/bill_of_materials.h"
#include "bom/table_editor.h"
#include "catalog/standard_parts.h"
#include "app/help.h"
#include "interaction/settings.h"
#include "annotate/commands/dimension_value.h"
#include "catalog/piping_menu.h"
#include "develop/composition_menu.h"
#include "edit/commands/clipboard.h"
#include "edit/commands/files.h"
#include "edit/commands/attributes.h"
#include "edit/edit_tools.h"
#include "geometry/figure_menu.h"
#include "files/file_save.h"

namespace vn {

namespace {

using Single = void (*)(Form1&);
using Indexed = void (*)(Form1&, int);

struct SingleEntry {
  std::string_view name;
  Single handler;
};
struct IndexedEntry {
  std::string_view name;
  Indexed handler;
};

const SingleEntry kSingle[] = {
    {"mnuExit", mnuExit_Click},
    {"mnuPrinterWaku", mnuPrinterWaku_Click},
    {"mnuPrinterWakuJ", mnuPrinterWakuJ_Click},
    {"mnuHidukeOn", mnuHidukeOn_Click},
    {"mnuHidukeoff", mnuHidukeoff_Click},
    {"mnuCC", mnuCC_Click},
    {"mnuSirokuro", mnuSirokuro_Click},
    {"mnuCut", mnuCut_Click},
    {"mnuZcopy", mnuZcopy_Click},
    {"mnuHarituke", mnuHarituke_Click},
    {"mnutouroku", mnutouroku_Click},
    {"mnuyobidashi", mnuyobidashi_Click},
    {"mnuGmenIro", mnuGmenIro_Click},
    {"mnuNC", mnuNC_Click},
    {"mnuWell", mnuWell_Click},
    {"mnuDouble", mnuDouble_Click},
    {"mnuSunBai", mnuSunBai_Click},
    {"mnuJisun", mnuJisun_Click},
    {"mnuFont", mnuFont_Click},
    {"mnuPrinter", mnuPrinter_Click},
    {"mnuMaisu", mnuMaisu_Click},
    {"mnuGOUSEIGo", mnuGOUSEIGo_Click},
    {"mnuGouseiSet", mnuGouseiSet_Click},
    {"mnuzaiH", mnuzaiH_Click},
    {"mnuTable", mnuTable_Click},
    {"mnuWaku", mnuWaku_Click},
    {"mnuCheckD", mnuCheckD_Click},
    {"mnuHaikan", mnuHaikan_Click},
    {"mnuMoveOnOFF", mnuMoveOnOFF_Click},
    {"mnuBmptoAvi", mnuBmptoAvi_Click},
    {"mnuhelp", mnuhelp_Click},
};

const IndexedEntry kIndexed[] = {
    {"mnuF", mnuF_Click},     {"mnutext", mnutext_Click}, {"mnuZu", mnuZu_Click},
    {"mnuzai", mnuzai_Click}, {"mnu3D", mnu3D_Click},     {"mnupop", mnupop_Click},
};

}  // namespace

void mnuExit_Click(Form1& f) { f.form.RequestClose(0); }

void WireMainMenu(Form1& f) {
  for (const auto& up : f.form.Controls()) {
    if (up->Kind() != ControlKind::Menu) continue;
    Control* c = up.get();
    const std::string& name = c->Name();
    int index = c->Index();
    if (const MachineMenuItem* item = FindMachineMenuItem(name); item && item->code >= 0) {
      std::string n = name;
      c->Click = [&f, n] { MachineItemClick(f, n); };
      continue;
    }
    for (const auto& e : kSingle) {
      if (e.name == name) {
        Single h = e.handler;
        c->Click = [&f, h] { h(f); };
      }
    }
    for (const auto& e : kIndexed) {
      if (e.name == name && index >= 0) {
        Indexed h = e.handler;
        c->Click = [&f, h, index] { h(f, index); };
      }
    }
  }
}

}  // namespace vn
