#include "state/form1.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/surface.h"

namespace vn {

void ApplyView(Form1& f) {
  if (f.picmain == nullptr) return;
  const double half_w = f.GamenHaba / 2;
  const double half_h = static_cast<double>(f.GamenHi) * f.GamenHaba / 2;
  f.picmain->Scale(f.GamenCX - half_w, f.GamenCY + half_h, f.GamenCX + half_w, f.GamenCY - half_h);
}

void StartViewFirstScale(Form1& f) {
  f.ShokiHaba = 300;
  if (f.picmain != nullptr) {
    const double half_h = 150.0 * static_cast<double>(f.GamenHi);
    f.picmain->Scale(-150, half_h, 150, -half_h);
  }
  f.GamenCX = 0;
  f.GamenCY = 0;
  f.GamenHaba = f.ShokiHaba;
}

void StartViewFinal(Form1& f) {
  f.GamenHaba = 1.2 * f.GamenHaba;
  f.GamenTakasa = static_cast<double>(f.GamenHi) * f.GamenHaba;
  ApplyView(f);
}

void StartView(Form1& f, int canvas_width_px, float gamen_hi) {
  f.GamenHi = gamen_hi;
  f.PixelHaba = static_cast<float>(canvas_width_px - 3);
  StartViewFirstScale(f);
  StartViewFinal(f);
}

void ZuumReset(Form1& f) {
  f.ZuumMode = ZuumMode::None;
  f.cmdzuum->SetBackColor(kZuumButtonRest);
  f.cmdall->SetBackColor(kZuumButtonRest);
}

std::uint8_t CanvasDrawStyle(const Form1& f) {
  return static_cast<std::uint8_t>(f.picmain != nullptr ? f.picmain->DrawStyle() : 0);
}

}  // namespace vn
