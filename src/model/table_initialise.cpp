#include "state/form1.h"
#include "model/tables.h"
#include "model/table_traits.h"
#include "state/pick_lists.h"
#include "state/state_codes.h"

namespace vn {

void HairetsuShokika(Form1& f) {
  f.SunpouHyou.Clear();

  f.SenJoutai.Free();
  f.EnJoutai.Free();
  f.TenJoutai.Free();
  f.JMojiTable.Free();

  f.SenSaigo = 1;
  f.EnSaigo = 1;
  f.TenSaigo = 1;

  // Lines: entries 0 and 1; the second ends and the intercept are cleared, the state column is
  // new (0), the other columns keep whatever entries 0 and 1 held.
  f.SenKazu = 1;
  redim_lines(f, 1);
  f.SenX2.Fresh(1);
  f.SenY2.Fresh(1);
  f.SenSeppenArr.Fresh(1);
  f.SenJoutai.Fresh(1);

  f.EnKazu = 1;
  redim_circles(f, 1);
  f.EnJoutai.Fresh(1);

  f.TenKazu = 1;
  redim_points(f, 1);
  f.TenJoutai.Fresh(1);

  pick_lists_initialise(f);

  f.IroHenkanKiroku.Fresh(1);
  f.IroHenkanKirokuKazu = 0;

  f.JMojiKazu = 1;
  f.MojiKazu = 1;
  f.JMojiTable.Fresh(1);
}

bool CompactTables(Form1& f) {
  f.EnSaigo = last_live<CircleTraits>(f);
  f.SenSaigo = last_live<LineTraits>(f);
  f.TenSaigo = last_live<PointTraits>(f);
  f.MojiKazu = last_live<TextTraits>(f);

  bool moved = false;
  moved |= compact_table<TextTraits>(f);
  moved |= compact_table<LineTraits>(f);
  moved |= compact_table<CircleTraits>(f);
  moved |= compact_table<PointTraits>(f);

  f.SenKazu = f.SenSaigo;
  f.EnKazu = f.EnSaigo;
  f.TenKazu = f.TenSaigo;
  f.JMojiKazu = f.MojiKazu;
  return moved;
}

}  // namespace vn
