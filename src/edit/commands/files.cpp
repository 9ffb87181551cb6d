// The file commands: the file menu's items and the Esc step of a DXF read. Reading and writing
// the files is the file services' work (files/).
#include "edit/commands/files.h"

#include <string>

#include "base/assert.h"
#include "files/dwg_exchange.h"
#include "files/file_open.h"
#include "files/file_save.h"
#include "interaction/command_reset.h"
#include "model/redraw.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "select/dimension_records.h"

namespace vn {

void mnuF_Click(Form1& f, int index) {
  // The menu ends silently on errors.
  RunUnderErrorTrap(nullptr, ErrorBox::Silent(), [&] {
    zukeibackcolorreset(f);
    SaigaZen(f);
    f.Optclear->SetFocus();
    switch (index) {
      case 0: FileHirakuDialog(f); break;
      case 1: FileHozon(f, FileHozonKind::Drawing); break;
      case 2: UwagakiHozon(f); break;
      case 3: {
        // DWG <-> DXF conversion of a chosen file.
        prompt_to_top_left(f);
        SunpouKariKettei(f, f.SunpouShurui, f.SunpouKariHyouji);
        FileDialogRequest req;
        req.title = "ファイルの変換";
        req.filters = {{"DXFファイル(*.dxf)", "*.dxf"},
                       {"dwgファイル(*.dwg)", "*.dwg"},
                       {"AllFiles(*,*)", "*.*"}};
        const std::string path = f.ui ? f.ui->OpenFile(req) : std::string();
        if (!path.empty()) DwgHenkan(f, path.c_str());
        break;
      }
      default: VN_ASSERT(false, "a file menu item other than the four");
    }
  });
}

void dxf_read_esc(Form1& f) { f.DxfYomikomiChuushi = true; }

}  // namespace vn
