// The figure clipboard and the parts library on the canvas: a middle click pastes the clipboard
// or places the chosen part at the raw click (not snapped); a right click saves the pending set
// as a part, copies it or cuts it, and that ends the press. Only one branch is tried, in this
// order, and every other button goes on down the chain.
#include "app/form1.h"
#include "canvas/mouse_down_blocks.h"
#include "files/figure_clipboard.h"
#include "files/parts_library.h"
#include "select/marked_sets.h"

namespace vn {

namespace {

constexpr std::int16_t kRight = 2;
constexpr std::int16_t kMiddle = 4;

}  // namespace

BlockFlow clipboard_parts_block(Form1& f, MouseDownPress& p) {
  if (f.ClipMode == 4) {
    if (p.Button == kMiddle) {
      f.HaritukeX = p.X;
      f.HaritukeY = p.Y;
      BuhinHarituke(f);
    }
    return BlockFlow::kContinue;
  }
  if (f.BuhinMode == 2) {
    if (p.Button == kMiddle) {
      f.HaritukeX = p.X;
      f.HaritukeY = p.Y;
      BuhinYobidashi(f);
    }
    return BlockFlow::kContinue;
  }
  if (f.BuhinMode == 1) {
    if (p.Button != kRight) return BlockFlow::kContinue;
    BuhinHozon(f);
    return BlockFlow::kEndPress;
  }
  if (f.ClipMode == 3) {
    if (p.Button != kRight) return BlockFlow::kContinue;
    ZukeiKiritoriCopy(f);
    return BlockFlow::kEndPress;
  }
  if (f.ClipMode == 2) {
    if (p.Button != kRight) return BlockFlow::kContinue;
    Joutai3White(f);
    ZukeiKiritoriCopy(f);
    return BlockFlow::kEndPress;
  }
  return BlockFlow::kContinue;
}

}  // namespace vn
