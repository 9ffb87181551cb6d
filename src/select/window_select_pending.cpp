#include "select/window_select_pending.h"

#include "app/form1.h"

namespace vn {

void Joutai3Sentak(Form1&, std::uint8_t) {}
void Joutai2SentakIro(Form1&) {}
void Joutai2Kakutei(Form1&) {}

void Joutai2Modosu(Form1& f) {
  auto back = [](auto s) -> decltype(s) {
    if (s == 2) return 1;
    if (s > 2000 && s < 3000) return static_cast<decltype(s)>(s - 2000);
    return s;
  };
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) f.TenJoutai[i] = back(f.TenJoutai[i]);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenJoutai[i] = back(f.SenJoutai[i]);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) f.EnJoutai[i] = back(f.EnJoutai[i]);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) f.JMojiTable[i].Joutai = back(f.JMojiTable[i].Joutai);
}

}  // namespace vn

namespace vn {

void Senhozon2Stock(Form1&, double, double) {}
void SenIroPrint(Form1&, std::int32_t, std::int32_t) {}

}  // namespace vn
