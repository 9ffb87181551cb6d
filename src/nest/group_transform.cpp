#include "nest/group_transform.h"

#include "model/stores.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "nest/nesting.h"
#include "select/marked_sets.h"

namespace vn {

namespace {

void turn_move(Form1& f, double k, double cx, double cy, double dx, double dy, double& x,
               double& y) {
  TenKaiten(f, cx, cy, x, y, k);
  x = f.KaitenTenX + dx;
  y = f.KaitenTenY + dy;
}

}  // namespace

void GroopKaitenIdou(Form1& f, std::int32_t g, double dx, double dy, double cx, double cy) {
  GroopKaitenIdouKaku(f, g, f.GroopKaitenKaku, dx, dy, cx, cy);
}

void GroopKaitenIdouKaku(Form1& f, std::int32_t g, double k, double dx, double dy, double cx,
                         double cy) {
  bool changed = false;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != g) continue;
    turn_move(f, k, cx, cy, dx, dy, f.SenX1[i], f.SenY1[i]);
    turn_move(f, k, cx, cy, dx, dy, f.SenX2[i], f.SenY2[i]);
    SenKakudoSeppen(f, f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]);
    f.SenKakudoArr[i] = Round15(f.SenKakudo);
    f.SenSeppenArr[i] = Round15(f.SenSeppen);
    changed = true;
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] != g) continue;
    turn_move(f, k, cx, cy, dx, dy, f.EnCX[i], f.EnCY[i]);
    turn_move(f, k, cx, cy, dx, dy, f.EnSX[i], f.EnSY[i]);
    turn_move(f, k, cx, cy, dx, dy, f.EnEX[i], f.EnEY[i]);
    if (!is_full_circle_entry(f, i)) {
      f.EnKaishiKaku[i] += k;
      f.EnShuuryouKaku[i] += k;
    }
    changed = true;
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenJoutai[i] != g) continue;
    turn_move(f, k, cx, cy, dx, dy, f.TenX[i], f.TenY[i]);
    changed = true;
  }
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    JMojiRecord& r = f.JMojiTable[i];
    if (r.Joutai != g) continue;
    turn_move(f, k, cx, cy, dx, dy, r.X, r.Y);
    r.Kakudo += k;
    changed = true;
  }
  if (changed) ++f.HenkouKaunta;  // the drawing changed since it was last saved
  if (ShowsTransformedGroup(f)) GroopPrint(f, g);
}

void GroopKesu(Form1& f, std::int32_t g) {
  // Group 0 is the erased state itself: erasing it changes nothing.
  if (g == 0) return;
  bool changed = false;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == g) f.SenJoutai[i] = kJoutaiErased, changed = true;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == g) f.TenJoutai[i] = kJoutaiErased, changed = true;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == g) f.EnJoutai[i] = kJoutaiErased, changed = true;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai == g) f.JMojiTable[i].Joutai = kJoutaiErased, changed = true;
  if (changed) ++f.HenkouKaunta;
}

}  // namespace vn
