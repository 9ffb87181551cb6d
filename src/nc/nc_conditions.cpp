#include "nc/nc_conditions.h"

#include <map>
#include <memory>

namespace vn {

namespace {

std::map<const Form1*, std::unique_ptr<NcConditions>>& by_window() {
  static std::map<const Form1*, std::unique_ptr<NcConditions>> conditions;
  return conditions;
}

}  // namespace

NcConditions& NcJouken(Form1& f) {
  std::unique_ptr<NcConditions>& c = by_window()[&f];
  if (!c) c = std::make_unique<NcConditions>();
  return *c;
}

void NcJoukenForget(const Form1* f) { by_window().erase(f); }

}  // namespace vn
