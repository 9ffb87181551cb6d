#include "output/moving_figure_pending.h"

namespace vn {

void UgokuZukeiToroku(Form1&) {}
void UgokuZukeiLblSet(Form1&) {}

}  // namespace vn
