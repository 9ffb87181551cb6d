#include "platform/workbook.h"

#include "base/runtime_error.h"

namespace vn {

int ColumnPixels(double characters) {
  // Excel's standard font has digits 7 pixels wide and a column 5 pixels of padding.
  if (characters <= 0) return 0;
  if (characters < 1) return static_cast<int>(characters * 12 + 0.5);
  return static_cast<int>(characters * 7 + 0.5) + 5;
}

double PointsToSheetPixels(double points) { return points * 4.0 / 3.0; }

namespace {

// Constant-initialised, so an installation made while the program's statics are built holds.
constinit WorkbookMaker installed_maker = nullptr;

}  // namespace

bool InstallXlsxWorkbook(WorkbookMaker make) {
  installed_maker = make;
  return true;
}

std::unique_ptr<Workbook> NewXlsxWorkbook() {
  if (installed_maker == nullptr) RaiseError(kErrCannotCreateObject);
  return installed_maker();
}

}  // namespace vn
