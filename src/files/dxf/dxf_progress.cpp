/*
 * Throttles the display of a long read: steps are counted, every 256th looks at the clock, and one
 * that is due rewrites the percentage and runs window events, during which the stop flag may be
 * raised.
 */
#include "files/dxf/dxf_progress.h"

#include <chrono>
#include <cmath>

#include "state/form1.h"
#include "platform/controls.h"
#include "platform/ui.h"

namespace vn {

namespace {

constexpr double kQuiet = 1.0;         // seconds before the progress shows
constexpr double kEvery = 0.1;         // seconds between two looks at the window events
constexpr unsigned kClockEvery = 256;  // entities between two looks at the clock

}  // namespace

double DxfTokeiNow(Form1& f) {
  if (f.DxfTokei) return f.DxfTokei();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DxfProgress::DxfProgress(Form1& f, std::string caption)
    : f_(f), caption_(std::move(caption)), running_(f.DxfYomikomiChu, true) {}

DxfProgress::~DxfProgress() {
  if (shown_) f_.lblStatus->SetCaption("");
}

bool DxfProgress::Step(double done) {
  if (++calls_ % kClockEvery != 0) return f_.DxfYomikomiChuushi;
  const double now = DxfTokeiNow(f_);
  if (now - f_.DxfYomikomiKaishi < kQuiet || now < next_show_) return f_.DxfYomikomiChuushi;
  next_show_ = now + kEvery;
  // The negated test also turns NaN into 0; a plain done < 0 would let it through to the undefined
  // cast to int.
  if (!(done >= 0)) done = 0;
  if (done > 1) done = 1;
  f_.lblStatus->SetCaption(caption_ + " " + std::to_string(static_cast<int>(done * 100)) +
                           "%  Escで中止");
  shown_ = true;
  if (f_.ui) {
    ++event_runs_;
    f_.ui->DoEvents();
  }
  // Read again after DoEvents, so a stop raised during those events takes effect at this entity.
  return f_.DxfYomikomiChuushi;
}

}  // namespace vn
