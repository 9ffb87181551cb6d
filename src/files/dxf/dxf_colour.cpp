#include "files/dxf/dxf_colour.h"

#include "base/color.h"
#include "state/form1.h"

namespace vn {

std::int32_t DxfForegroundColour(const Form1& f) { return f.HaikeiIro == kWhite ? kBlack : kWhite; }

std::int32_t DxfShownColour(const Form1& f, std::int32_t colour) {
  return colour == f.HaikeiIroL || colour == f.HaikeiIro ? DxfForegroundColour(f) : colour;
}

}  // namespace vn
