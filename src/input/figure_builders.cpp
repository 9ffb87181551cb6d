// Stand-ins until the builders are written (see PENDING.md).
#include "input/figure_builders.h"

namespace vn {

void NagasaSenStock(Form1&) {}
void SessenNagasaSen(Form1&) {}
void FrangiAnaStock(Form1&) {}
void ZukeiHairetsu(Form1&) {}
void ShikakuStock(Form1&, double&, double&, double&, double&) {}
void NagaanaStock(Form1&, double&, double&, double&, double&) {}

}  // namespace vn
