#include "platform/workbook.h"

#include "platform/installed.h"

namespace vn {

int ColumnPixels(double characters) {
  // Excel's standard font has digits 7 pixels wide and a column 5 pixels of padding.
  if (characters <= 0) return 0;
  if (characters < 1) return static_cast<int>(characters * 12 + 0.5);
  return static_cast<int>(characters * 7 + 0.5) + 5;
}

double PointsToSheetPixels(double points) { return points * 4.0 / 3.0; }

namespace {
constinit Installed<WorkbookMaker> installed_maker;
}  // namespace

bool InstallXlsxWorkbook(WorkbookMaker make) { return installed_maker.Install(make); }

std::unique_ptr<Workbook> NewXlsxWorkbook() { return installed_maker.Required()(); }

}  // namespace vn
