// The slide tests. The contour is turned and put into the start corner once per angle; the
// screen then reads one raster cell per contour point for the offsets (px, py) and shifts them
// by its rules until every point lies on a free cell; only such a position is moved to and
// confirmed by the exact fit test.
#include "nest/slide_search.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/numeric.h"
#include "nest/nesting.h"
#include "platform/error_trap.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

NestClock* g_clock = nullptr;

std::int64_t now_ms() { return g_clock != nullptr ? g_clock->Milliseconds() : sys::MilliClock(); }

// A search gives up after this many seconds (tested after each position the fit test refused).
constexpr double kTimeLimitSeconds = 30;
// NestSeikouNo once a search has screened a position: no key is this large.
constexpr std::int32_t kScreened = 100000;

enum class Screen { Recheck, EndOfAngle, Passed };

struct Scan {
  int placement;  // 1..4
  const char* tag;
  bool right() const { return placement == 3 || placement == 4; }
};

// The whole cells of a distance: rounded to a whole unit, then divided dropping the fraction.
long long cells(const Form1& f, double v) { return IntDiv(v, f.NestCellSize); }

// One pass over the contour points for the offsets (px, py); the first rule that applies to a
// point decides.
Screen screen(Form1& f, const Scan& s, long long& px, long long& py) {
  const long long gx = f.NestGridX, gy = f.NestGridY;
  const int p = s.placement;
  for (std::int32_t j = 0; j <= f.ImtoKazu - 1; ++j) {
    const long long qx = cells(f, f.ImtoTen[j].X - f.NcMadoXmin);
    const long long qy = cells(f, f.NcMadoYmax - f.ImtoTen[j].Y);
    long long c = s.right() ? px - gx + qx : px + qx;
    long long r = py + qy;
    if (p == 1) {
      c = std::llabs(c);
      r = std::llabs(r);
    }
    if (s.right()) {
      if (c > 1 && r < gy && f.NestGrid(c, r) != 0) {
        if (p == 3) --px;
        else ++py;
        return Screen::Recheck;
      }
      if (r > gy && c > gx) return Screen::EndOfAngle;
      if (c < 1) {
        px = gx;
        if (p == 3) {
          ++py;
          return Screen::Recheck;
        }
        py = 0;
        return Screen::EndOfAngle;
      }
      if (c > gx) {
        --px;
        return Screen::Recheck;
      }
      if (r < 0) {
        ++py;
        px = gx;
        return Screen::Recheck;
      }
      if (r > gy) {
        if (p == 3) {
          px = gx;
          return Screen::EndOfAngle;
        }
        py = 0;
        if (px > 1) {
          --px;
          return Screen::Recheck;
        }
        return Screen::EndOfAngle;
      }
    } else {
      if (c < gx && r < gy && f.NestGrid(c, r) != 0) {
        if (p == 2) ++py;
        else ++px;
        return Screen::Recheck;
      }
      if (r > gy && c > gx) return Screen::EndOfAngle;
      if (c > gx) {
        px = 0;
        if (p == 2) {
          py = 0;
          return Screen::EndOfAngle;
        }
        ++py;
        return Screen::Recheck;
      }
      if (c < 0) {
        ++px;
        return Screen::Recheck;
      }
      if (r < 0) {
        ++py;
        px = 0;
        return Screen::Recheck;
      }
      if (r > gy) {
        if (p == 2) {
          py = 0;
          ++px;
          return Screen::Recheck;
        }
        px = 0;
        return Screen::EndOfAngle;
      }
    }
  }
  return Screen::Passed;
}

// The whole move that takes a centre at `at` to where a move by `d` would round it.
float whole_move(std::int32_t at, double d) {
  return static_cast<float>(ToInt32(static_cast<double>(at) + static_cast<float>(d)) -
                            static_cast<double>(at));
}

// The next offsets after the fit test refused a screened position.
void after_refusal(const Form1& f, const Scan& s, long long& px, long long& py) {
  switch (s.placement) {
    case 3:
      --px;
      if (px < 1) px = f.NestGridX;
      break;
    case 2:
    case 4: ++py; break;
    default: ++px; break;
  }
}

bool slide(Form1& f, const Scan& s, float start_col, float start_row, double angle_step) {
  NestSearchState& ns = f;
  const bool right = s.right();
  const long long gx = f.NestGridX;
  const std::int16_t cs = f.NestCellSize;
  ns.NestKaishiByou = ToInt32(static_cast<double>(now_ms()) / 1000);
  float step = static_cast<float>(ToInt32(std::fabs(angle_step)) % 360);
  if (step < 5) step = 5;
  if (right) {
    if (start_col == 0) start_col = static_cast<float>(gx);
    ns.NestSaikaiIchi[0] = static_cast<std::int32_t>(gx);
  }
  while (f.NestKakudo <= 360) {
    ImtoKaiten(f, f.NestKakudo);
    const double dy = f.NcMadoYmax - (static_cast<double>(f.NestIchiY) + f.NestHaniY[0]);
    const double dx = right ? f.NcMadoXmax - (static_cast<double>(f.NestIchiX) + f.NestHaniX[1])
                            : f.NcMadoXmin - (static_cast<double>(f.NestIchiX) + f.NestHaniX[0]);
    // The centre follows the contour in whole units, and the group is later moved by the
    // centre's displacement: the contour moves by the same whole units, so that the outline
    // tested is the one the group lands on.
    ImtoIdou(f, whole_move(f.NestIchiX, dx), whole_move(f.NestIchiY, dy));
    long long px, py;
    if (ns.NestSeikouNo == ns.NestGenzai) {
      px = ns.NestSaikaiIchi[0];
      py = ns.NestSaikaiIchi[1];
    } else {
      px = ToInt32(start_col);
      py = ToInt32(start_row);
    }
    // Every later angle starts in the corner.
    start_col = right ? static_cast<float>(gx) : 0.0f;
    start_row = 0;
    for (;;) {
      const Screen outcome = screen(f, s, px, py);
      ns.NestSeikouNo = kScreened;
      if (outcome == Screen::Recheck) continue;
      if (outcome == Screen::EndOfAngle) break;
      const float sx = static_cast<float>(right ? (px - gx) * cs : px * cs);
      const float sy = static_cast<float>(-py * cs);
      ImtoIdou(f, sx, sy);
      if (ImtoNestImtHantei(f) == kNestFits) {
        ns.NestOkiIchi[0] = ToInt16(static_cast<double>(px));
        ns.NestOkiIchi[1] =
            ToInt16(static_cast<double>(cells(f, f.NcMadoYmax - f.NestIchiY - f.NestHaniY[0]) - 1));
        ns.NestSeikouNo = ns.NestGenzai;
        ns.NestSaikaiIchi[0] = right ? static_cast<std::int32_t>(gx) : 0;
        ns.NestSaikaiIchi[1] = 0;
        return true;
      }
      ImtoIdou(f, -sx, -sy);
      after_refusal(f, s, px, py);
      // A long search lets the window answer.
      if (f.ui != nullptr) f.ui->DoEvents();
      if (static_cast<double>(now_ms()) / 1000 - ns.NestKaishiByou > kTimeLimitSeconds)
        return false;
    }
    f.NestKakudo = ToInt32(f.NestKakudo + static_cast<double>(step));
    if (f.ImtoTen[0].SenBangou == kContourRound) return false;
  }
  return false;
}

ErrorBoxFormatter tagged(const char* tag) {
  return [tag](const RuntimeError& e) {
    return std::string(tag) + std::to_string(e.number) + " :   " + e.description;
  };
}

bool run_test(Form1& f, const Scan& s, float column, float row, double step) {
  bool found = false;
  const auto failed =
      RunUnderErrorTrap(f.ui, tagged(s.tag), [&] { found = slide(f, s, column, row, step); });
  return !failed && found;
}

}  // namespace

void SetNestClock(NestClock* clock) { g_clock = clock; }

std::int64_t NestClockNow() { return now_ms(); }

NestSearchState& NestSearch(Form1& f) { return f; }

bool nesthanteir(Form1& f, float column, float row, double step) {
  return run_test(f, {1, " nesthanteir エラーNo"}, column, row, step);
}

bool nesthanteiD(Form1& f, float column, float row, double step) {
  return run_test(f, {2, " nesthanteiD エラーNo"}, column, row, step);
}

bool nesthanteil(Form1& f, float column, float row, double step) {
  return run_test(f, {3, " nesthanteil エラーNo"}, column, row, step);
}

// The columns-from-the-right test reports its errors under the name of the rows-from-the-right
// one, as the program always has.
bool nesthanteiRD(Form1& f, float column, float row, double step) {
  return run_test(f, {4, " nesthanteil エラーNo"}, column, row, step);
}

bool nesthantei2(Form1& f, float column, float row, double step) {
  bool found = false;
  const auto failed = RunUnderErrorTrap(f.ui, tagged(" nesthantei2 エラーNo"), [&] {
    switch (f.NestHaichi) {
      case 2: found = nesthanteiD(f, column, row, step); break;
      case 3: found = nesthanteil(f, column, row, step); break;
      case 4: found = nesthanteiRD(f, column, row, step); break;
      default: found = nesthanteir(f, column, row, step); break;
    }
  });
  return !failed && found;
}

}  // namespace vn
