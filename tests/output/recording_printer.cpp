#include "output/recording_printer.h"

#include "state/printing.h"

namespace vn::test {

InstalledPrinter::InstalledPrinter() {
  PrintVars() = PrintState{};
  SetPrinterService(&printer);
}

InstalledPrinter::~InstalledPrinter() {
  SetPrinterService(nullptr);
  PrintVars() = PrintState{};
}

}  // namespace vn::test
