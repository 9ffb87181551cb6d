#include "annotate/text_keys_pending.h"

namespace vn {

void MojiHenshuuKesu(Form1&) {}
void MaruMojiStock(Form1&, std::int32_t) {}

}  // namespace vn
