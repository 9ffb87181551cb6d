/*
 * Calls to these four selection and transformation entry points return at once, leaving the form
 * untouched.
 */
#include "edit/transform_keys_pending.h"

namespace vn {

void ZenSentak(Form1&) {}
void HeikouIdou(Form1&, double, double) {}
void SunpouHeikouIdou(Form1&, double, double) {}
void IdouKaitenStock(Form1&, double, double, double, double, double) {}

}  // namespace vn
