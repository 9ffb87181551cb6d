// The bill of materials' procedures that are not built yet (PENDING.md): the workbook writers
// only build the lists the bill would print, so the cutting plan can still be drawn.
#include "bom/bill_of_materials_window.h"
#include "bom/steel_lists.h"
#include "bom/table_editor.h"
#include "state/form1.h"

namespace vn {

namespace {
void lists_only(Form1& f) {
  if (ZaiListSakusei != -1) return;
  KouzaiListSakusei(f);
  KouzaiRiyouritu();
  BuhinListSakusei(f);
}
}  // namespace

void EXCELOPEN1(Form1& f) { lists_only(f); }
void EXCELOPEN2(Form1& f) { lists_only(f); }

}  // namespace vn
