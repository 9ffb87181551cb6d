#include "annotate/dimension_pick_pending.h"

#include "app/form1.h"

namespace vn {

void SunpouKrickSentak(Form1&, double, double) {}
std::int32_t Sunpou2ListTop(const Form1&) { return 0; }
std::uint8_t SunpouKetaGet(Form1&) { return 1; }
void SunpouZenSentak(Form1&) {}
void suujikakusaub(Form1&) {}

void SunpouBangouSet(Form1& f) {
  f.SunpouShurui = static_cast<std::int16_t>(f.Groopkk / 200);
  f.SunpouBangou = f.Groopkk % 200;
}

}  // namespace vn
