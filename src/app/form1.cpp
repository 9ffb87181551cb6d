#include "app/form1.h"

namespace vn {

Form1::Form1() = default;
Form1::~Form1() = default;

}  // namespace vn
