#include "select/solid_sets.h"

#include "app/form1.h"
#include "model/redraw_mark_sets.h"
#include "solid/solid_display_pending.h"

namespace vn {

namespace {

constexpr int kSolidWalkLast = 200;

void draw_own(Form1& f, int n) {
  const Block3DRecord& b = f.Block3DTable[n];
  f.PenIro = b.Iro;
  f.EnkoSenshu = b.SenShu;
  Block3DIroPrint(f, n, f.PenIro);
}

void draw_blank(Form1& f, int n) {
  f.PenIro = f.HaikeiIroL;
  f.EnkoSenshu = 0;
  Block3DIroPrint(f, n, f.PenIro);
}

}  // namespace

void Block3D3Kakutei(Form1& f) {
  for (int n = 1; n <= kSolidWalkLast; ++n) {
    Block3DRecord& b = f.Block3DTable[n];
    if (b.Joutai == 3 && f.Shinki3DHyoujiJoutai == 1) {
      draw_own(f, n);
      b.Joutai = 1;
    }
  }
  f.Shinki3DHyoujiJoutai = 0;
}

void Block3D2Kakutei(Form1& f) {
  for (int n = 1; n <= kSolidWalkLast; ++n) {
    Block3DRecord& b = f.Block3DTable[n];
    if (b.Joutai != 2) continue;
    if (f.Sentak3DHyoujiJoutai == 2) {
      b.Joutai = 0;
      for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
        if (f.SenJoutai[i] == 5000 + n) f.SenJoutai[i] = 0;
      for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
        if (f.TenJoutai[i] == 5000 + n) f.TenJoutai[i] = 0;
    } else {
      draw_own(f, n);
      b.Joutai = 1;
    }
  }
  f.Sentak3DHyoujiJoutai = 0;
}

void Senstock3D00(Form1& f) {
  if (f.Shinki3DHyoujiJoutai != 1) return;
  f.Shinki3DHyoujiJoutai = 0;
  for (int n = 1; n <= kSolidWalkLast; ++n) {
    Block3DRecord& b = f.Block3DTable[n];
    if (b.Joutai != 3) continue;
    draw_blank(f, n);
    b.Joutai = 0;
    Zukei5000Kesu(f, static_cast<std::uint8_t>(n));
  }
}

void Senstock3D200(Form1& f) {
  const std::uint8_t m = f.KesuMode == 1 ? 3 : 2;
  if (f.Sentak3DHyoujiJoutai == 1) Block3DWhite(f, m);
  else if (f.Sentak3DHyoujiJoutai == 2) Block3DPrint2(f, m);
}

void Block3DWhite(Form1& f, std::uint8_t m) {
  f.Sentak3DHyoujiJoutai = 0;
  for (int n = 1; n <= kSolidWalkLast; ++n) {
    if (f.Block3DTable[n].Joutai != m) continue;
    draw_blank(f, n);
    f.Sentak3DHyoujiJoutai = 2;
  }
}

void Block3DPrint2(Form1& f, std::uint8_t m) {
  f.Sentak3DHyoujiJoutai = 0;
  for (int n = 1; n <= kSolidWalkLast; ++n)
    if (f.Block3DTable[n].Joutai == m) draw_own(f, n);
}

}  // namespace vn
