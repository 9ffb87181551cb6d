#include "select/solid_sets.h"

#include <algorithm>
#include <vector>

#include "state/form1.h"
#include "state/command_queries.h"
#include "model/redraw_mark_sets.h"
#include "state/state_codes.h"
#include "select/solid_picks.h"
#include "select/window_frame_tests.h"
#include "select/window_select.h"
#include "state/colours.h"
#include "select/dimension_lists.h"

namespace vn {

namespace {

constexpr int kSolidWalkLast = 200;

void draw_own(Form1& f, int n) {
  const Block3DRecord& b = f.Block3DTable[n];
  f.PenIro = b.Iro;
  f.EnkoSenshu = b.SenShu;
  f.Up.Block3DIroPrint(f, n, f.PenIro);
}

void draw_blank(Form1& f, int n) {
  f.PenIro = f.HaikeiIroL;
  f.EnkoSenshu = 0;
  f.Up.Block3DIroPrint(f, n, f.PenIro);
}

}  // namespace

void Block3D3Kakutei(Form1& f) {
  for (int n = 1; n <= kSolidWalkLast; ++n) {
    Block3DRecord& b = f.Block3DTable[n];
    if (b.Joutai == Block3DJoutai::New && f.Shinki3DHyoujiJoutai == HyoujiJoutai3D::Shown) {
      draw_own(f, n);
      b.Joutai = Block3DJoutai::Shown;
    }
  }
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Rest;
  f.Idou3DMoto.clear();
}

void Block3D2Kakutei(Form1& f) {
  for (int n = 1; n <= kSolidWalkLast; ++n) {
    Block3DRecord& b = f.Block3DTable[n];
    if (b.Joutai != Block3DJoutai::Selected) continue;
    if (f.Sentak3DHyoujiJoutai == HyoujiJoutai3D::Blanked) {
      b.Joutai = Block3DJoutai::Free;
      for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
        if (f.SenJoutai[i] == kBlockCodeBase + n) f.SenJoutai[i] = kJoutaiErased;
      for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
        if (f.TenJoutai[i] == kBlockCodeBase + n) f.TenJoutai[i] = kJoutaiErased;
    } else {
      draw_own(f, n);
      b.Joutai = Block3DJoutai::Shown;
    }
  }
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Rest;
}

void Senstock3D00(Form1& f) {
  if (f.Shinki3DHyoujiJoutai != HyoujiJoutai3D::Shown) return;
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Rest;
  std::vector<bool> dropped(kSolidWalkLast + 1, false);
  for (int n = 1; n <= kSolidWalkLast; ++n) {
    Block3DRecord& b = f.Block3DTable[n];
    if (b.Joutai != Block3DJoutai::New) continue;
    draw_blank(f, n);
    b.Joutai = Block3DJoutai::Free;
    Zukei5000Kesu(f, static_cast<std::uint8_t>(n));
    dropped[static_cast<std::size_t>(n)] = true;
  }
  // A solid the move moved in place comes back as it was: selected, its projection stored
  // again, and blanked as the move's sources are while it is shown.
  for (BlockStore::MovedSolid& m : f.Idou3DMoto) {
    if (m.n < 1 || m.n > kSolidWalkLast || !dropped[static_cast<std::size_t>(m.n)] || !m.before)
      continue;
    f.Block3DTable[m.n] = *m.before;
    f.PenIro = f.Block3DTable[m.n].Iro;
    if (f.Up.BLOCK0DRAW != nullptr) f.Up.BLOCK0DRAW(f, static_cast<std::uint8_t>(m.n));
    draw_blank(f, m.n);
  }
  f.Idou3DMoto.clear();
}

void Senstock3D200(Form1& f) {
  const std::uint8_t m = ErasingSelection(f) ? 3 : 2;
  if (f.Sentak3DHyoujiJoutai == HyoujiJoutai3D::Shown) Block3DWhite(f, m);
  else if (f.Sentak3DHyoujiJoutai == HyoujiJoutai3D::Blanked) Block3DPrint2(f, m);
}

void Block3DWhite(Form1& f, std::uint8_t m) {
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Rest;
  for (int n = 1; n <= kSolidWalkLast; ++n) {
    if (f.Block3DTable[n].Joutai != m) continue;
    draw_blank(f, n);
    f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Blanked;
  }
}

void Block3DPrint2(Form1& f, std::uint8_t m) {
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Rest;
  for (int n = 1; n <= kSolidWalkLast; ++n)
    if (f.Block3DTable[n].Joutai == m) draw_own(f, n);
}

namespace {

bool strictly_inside(const Form1& f, double x, double y) {
  return f.GamenHidari < x && x < f.GamenMigi && f.GamenShita < y && y < f.GamenUe;
}

// Any of the three view positions of a 3D point strictly inside the window.
bool point_solid_inside(const Form1& f, const Block3DRecord& b) {
  const double x = b.Chouten[1].X, y = b.Chouten[1].Y, z = b.Chouten[1].Z;
  return strictly_inside(f, -x, z) || strictly_inside(f, -x, -y) || strictly_inside(f, z, -y);
}

bool line_meets_window(Form1& f, std::int32_t i) {
  double x1 = f.SenX1[i], y1 = f.SenY1[i], x2 = f.SenX2[i], y2 = f.SenY2[i];
  f.MugenSenFlag = f.SenMugen[i];
  SenWakuKoutenHantei(f, x1, y1, x2, y2);
  return f.WakuKoutenFlag == WakuKoutenFlag::Meets;
}

bool both_ends_inside(const Form1& f, std::int32_t i) {
  return strictly_inside(f, f.SenX1[i], f.SenY1[i]) && strictly_inside(f, f.SenX2[i], f.SenY2[i]);
}

}  // namespace

void WakuNaiSentak3DSet(Form1& f, float x, float y) {
  order_frame(f, x, y, f.GamenHidari, f.GamenMigi, f.GamenUe, f.GamenShita);
  WakuNaiSentak3D(f, EraseArmed(f) ? 3 : 2);
}

void WakuNaiSentak3D(Form1& f, std::uint8_t a) {
  if (f.HaniSentak == HaniSentak::Inside) {
    for (int n = 1; n <= kLastUserBlock; ++n) {
      Block3DRecord& b = f.Block3DTable[n];
      if (b.Joutai == Block3DJoutai::Shown && b.Kata == BlockKata::Point &&
          point_solid_inside(f, b))
        b.Joutai = a;
    }
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      f.SenKouhoKazu = 1;
      f.EnKouhoKazu = 0;
      const std::int32_t s = f.SenJoutai[i];
      if (s > kBlockCodeBase && f.SenIro[i] != kJikuIro) {
        const bool take =
            f.FukumMode == FukumMode::Touching ? line_meets_window(f, i) : both_ends_inside(f, i);
        if (take) f.Block3DTable[s - kBlockCodeBase].Joutai = a;
      } else if (s > kSunpouCodeBase && s <= kSunpouCodeLast && both_ends_inside(f, i)) {
        Sunpou2Stock(f, s, 0, 0, 0);
      }
    }
  } else if (f.HaniSentak == HaniSentak::Outside) {
    for (int n = 1; n <= kLastUserBlock; ++n) {
      Block3DRecord& b = f.Block3DTable[n];
      if (b.Joutai == Block3DJoutai::Free || b.Kata != BlockKata::Point) continue;
      b.Joutai = a;
      if (point_solid_inside(f, b)) b.Joutai = Block3DJoutai::Shown;
    }
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      const std::int32_t s = f.SenJoutai[i];
      if (s > kBlockCodeBase && f.SenIro[i] != kJikuIro) {
        Block3DRecord& b = f.Block3DTable[s - kBlockCodeBase];
        b.Joutai = a;
        const bool back =
            f.FukumMode == FukumMode::Touching ? both_ends_inside(f, i) : line_meets_window(f, i);
        if (back) b.Joutai = Block3DJoutai::Shown;
      } else if (s > kSunpouCodeBase && s <= kSunpouCodeLast) {
        Sunpou2Stock(f, s, 0, 0, 0);
        if (both_ends_inside(f, i)) Sunpou2Nozoku(f, s);
      }
    }
  }
  if (!EraseArmed(f)) {
    Block3D2SentakIro(f);
  } else {
    f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    f.Kesu3DFlag = Kesu3DFlag::MarksErasing;
  }
}

}  // namespace vn
