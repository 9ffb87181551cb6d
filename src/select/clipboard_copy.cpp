#include "select/clipboard_copy.h"

#include <algorithm>
#include <string>

#include "state/form1.h"
#include "select/colour_commands.h"
#include "platform/error_trap.h"
#include "select/point_markers.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "select/window_select.h"
#include "state/state_codes.h"

namespace vn {

namespace {

struct KeptWindow {
  double left, right, top;
  float bottom;  // held in single precision across the redraws
};

void write_back(Form1& f, const KeptWindow& k) {
  f.GamenHidari = k.left;
  f.GamenMigi = k.right;
  f.GamenUe = k.top;
  f.GamenShita = k.bottom;
}

void set_text1(Form1& f, const char* t) {
  f.Text1->SetText(t);
}

}  // namespace

void WakuBmpCopy(Form1& f, float x, float y) {
  order_frame(f, x, y, f.GamenHidari, f.GamenMigi, f.GamenUe, f.GamenShita);
  const KeptWindow kept{f.GamenHidari, f.GamenMigi, f.GamenUe, static_cast<float>(f.GamenShita)};
  if (f.ClipMode == ClipMode::ImageCopy) {
    const bool black = f.HaikeiIro == 0;
    if (black) mnuGmenIro_Click(f);
    GentenBatuKesu(f);
    write_back(f, kept);
    WakuBmpCopySub(f);
    f.ClipMode = ClipMode::None;
    if (black) mnuGmenIro_Click(f);
  } else if (f.ClipMode == ClipMode::MonochromeImageCopy) {
    ShirokuroSet(f);
    GentenBatuKesu(f);
    write_back(f, kept);
    WakuBmpCopySub(f);
    ShirokuroModosu(f);
    f.ClipMode = ClipMode::None;
  } else {
    WakuNaiSentak(f, kJoutaiNew);
  }
}

void WakuBmpCopySub(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    if (!f.picmain || !f.ui) RaiseError(91);
    if (!(f.GamenHaba > 0)) RaiseError(11);
    const double k = f.PixelHaba / f.GamenHaba;
    const double l0 = f.GamenCX - f.GamenHaba / 2;
    const double t0 = f.GamenCY + f.GamenTakasa / 2;
    const double x1 = k * (f.GamenHidari - l0);
    const double x2 = k * (f.GamenMigi - l0);
    const double y1 = k * (t0 - f.GamenUe);
    const double y2 = k * (t0 - f.GamenShita);
    const int w = static_cast<int>(RoundHalfEven(x2 - x1));
    const int h = static_cast<int>(RoundHalfEven(y2 - y1));
    const int sx = static_cast<int>(RoundHalfEven(x1));
    const int sy = static_cast<int>(RoundHalfEven(y1));
    const Image image = f.picmain->CopyImage(sx, sy, w, h);
    f.ui->ClearClipboard();
    f.ui->SetClipboardImage(image);
    set_text1(f, f.ui->ClipboardHasImage() ? kBmpCopyDone : kBmpCopyFailed);
  });
}

}  // namespace vn
