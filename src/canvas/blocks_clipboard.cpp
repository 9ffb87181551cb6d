// The canvas clicks of the clipboard commands. The image copy takes the two corners of its frame
// by snapped points and copies the framed canvas at the second. The figure clipboard and the
// parts library: a middle click pastes the clipboard or places the chosen part at the raw click
// (not snapped); a right click saves the pending set as a part, copies it or cuts it, and that
// ends the press. Only one of those branches is tried, in that order, and every other button
// goes on down the chain.
#include "state/form1.h"
#include "canvas/mouse_down_blocks.h"
#include "select/snap.h"
#include "files/figure_clipboard.h"
#include "files/parts_library.h"
#include "select/clipboard_copy.h"
#include "select/marked_sets.h"
#include "select/point_markers.h"

namespace vn {

BlockFlow image_frame_block(Form1& f, MouseDownPress& p) {
  KrickTenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu > 0) BatuTenStock(f, f.TenKensakuX[0], f.TenKensakuY[0]);
  if (f.BatuTenFlag[1] > 0) {  // both corners are marked
    f.WakuKaishiX = f.BatuTenX[0];
    f.WakuKaishiY = f.BatuTenY[0];
    p.X = static_cast<float>(f.BatuTenX[1]);
    p.Y = static_cast<float>(f.BatuTenY[1]);
    BatuTenClear(f);
    WakuBmpCopy(f, p.X, p.Y);
    f.ClipMode = ClipMode::None;
  }
  return BlockFlow::kContinue;
}

BlockFlow clipboard_parts_block(Form1& f, MouseDownPress& p) {
  if (f.ClipMode == ClipMode::Paste) {
    if (p.Button == kMiddleButton) {
      f.HaritukeX = p.X;
      f.HaritukeY = p.Y;
      BuhinHarituke(f);
    }
    return BlockFlow::kContinue;
  }
  if (f.BuhinMode == BuhinMode::Place) {
    if (p.Button == kMiddleButton) {
      f.HaritukeX = p.X;
      f.HaritukeY = p.Y;
      BuhinYobidashi(f);
    }
    return BlockFlow::kContinue;
  }
  if (f.BuhinMode == BuhinMode::Register) {
    if (p.Button != kRightButton) return BlockFlow::kContinue;
    BuhinHozon(f);
    return BlockFlow::kEndPress;
  }
  if (f.ClipMode == ClipMode::Copy) {
    if (p.Button != kRightButton) return BlockFlow::kContinue;
    ZukeiKiritoriCopy(f);
    return BlockFlow::kEndPress;
  }
  if (f.ClipMode == ClipMode::Cut) {
    if (p.Button != kRightButton) return BlockFlow::kContinue;
    Joutai3White(f);
    ZukeiKiritoriCopy(f);
    return BlockFlow::kEndPress;
  }
  return BlockFlow::kContinue;
}

}  // namespace vn
