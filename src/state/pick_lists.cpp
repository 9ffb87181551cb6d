#include "state/pick_lists.h"

namespace vn {

namespace {
void initialise_list(Slots<std::int32_t>& idx, Slots<double>& x, Slots<double>& y,
                     std::int32_t& count) {
  count = 0;
  idx.Redim(10);
  x.Redim(10);
  y.Redim(10);
}
}  // namespace

void pick_lists_initialise(PickLists& p) {
  initialise_list(p.Senhozon, p.SenhozonX, p.SenhozonY, p.SenhozonKazu);
  initialise_list(p.Enhozon, p.EnhozonX, p.EnhozonY, p.EnhozonKazu);
  initialise_list(p.Tenhozon, p.TenhozonX, p.TenhozonY, p.TenhozonKazu);
  initialise_list(p.Senhozon2, p.Senhozon2X, p.Senhozon2Y, p.Senhozon2Kazu);
  initialise_list(p.Enhozon2, p.Enhozon2X, p.Enhozon2Y, p.Enhozon2Kazu);
  initialise_list(p.Tenhozon2, p.Tenhozon2X, p.Tenhozon2Y, p.Tenhozon2Kazu);
}

}  // namespace vn
