// The clipboard and image commands of the edit menu and the canvas pop-up: their arming and
// their canvas clicks. The image copy takes the two corners of its frame by snapped points and
// copies the framed canvas at the second. The figure clipboard and the parts library: a middle
// click pastes the clipboard or places the chosen part at the raw click (not snapped); a right
// click saves the pending set as a part, copies it or cuts it, and that ends the press. Only one
// of those branches is tried, in that order, and every other button goes on down the chain.
#include "edit/commands/clipboard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "state/form1.h"
#include "interaction/value_boxes.h"
#include "model/redraw.h"
#include "model/view.h"
#include "select/pick_list_ops.h"
#include "select/snap.h"
#include "files/figure_clipboard.h"
#include "files/file_open.h"
#include "files/parts_library.h"
#include "select/colour_commands.h"
#include "select/window_select.h"
#include "platform/error_trap.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "state/state_codes.h"
#include "select/marked_sets.h"
#include "select/point_markers.h"

namespace vn {

namespace {

// The clipboard commands' prompt box is wider than the default.
void clip_prompt(Form1& f, const std::string& text) {
  Text1Haba(f, 0.35);
  f.Text1->SetText(text);
}

int px(double v) { return static_cast<int>(std::lround(v)); }

void bitmap_copy_arm(Form1& f, std::uint8_t mode, const char* first_line) {
  TrappedNoTag(f, [&] {
    zukeibackcolorreset(f);
    f.Picture1->Move(0, px(0.075 * f.MadoTakasa), px(0.888 * f.MadoHaba / 2),
                     px(f.Picmain->Width() * static_cast<double>(f.GamenHi) / 2));
    f.ClipMode = mode;
    FocusOn(f, f.Optclear);
    f.HaniSentak = HaniSentak::Inside;
    clip_prompt(f, std::string(first_line) +
                       "\r\n又は、左マウスでコピーしたい図形の対角線上の特異点をクリックする。"
                       "\r\nそして、その画像をワードやエクセルに貼り付ける事が出来る｡");
  });
}

void arm_parts(Form1& f) {
  f.Optclear->SetFocus();
  zukeibackcolorreset(f);
  SaigaZen(f);
}

constexpr const char* kPopupLine = "又、フォームを右マウスクリックしてもポップアップが現れるぞ｡";

}  // namespace

void mnuCC_Click(Form1& f) {
  bitmap_copy_arm(f, ClipMode::ImageCopy,
                  "コピーしたい部分を中マウスで作った白枠で囲うと枠内の画像がコピーされる。");
}

void mnuSirokuro_Click(Form1& f) {
  bitmap_copy_arm(f, ClipMode::MonochromeImageCopy,
                  "コピーしたい部分を中マウスで作った白枠で囲うと枠内の白黒画像がコピーされる。");
}

void ZukeiClipSentakSet(Form1& f) {
  FocusOn(f, f.Optclear);
  f.HaniSentak = HaniSentak::Inside;
  f.SentakMode = SentakMode::PartFrame;
  clip_prompt(
      f, std::string(
             "コピーしたい図形を中マウスで作った白枠で囲うか、左マウスで図形をクリックせよ｡\r\n"
             "そして、右マウスをクリックせよ｡\r\n") +
             kPopupLine);
}

void mnuCut_Click(Form1& f) {
  TrappedNoTag(f, [&] {
    zukeibackcolorreset(f);
    f.ClipMode = ClipMode::Cut;
    ZukeiClipSentakSet(f);
  });
}

void mnuZcopy_Click(Form1& f) {
  TrappedNoTag(f, [&] {
    zukeibackcolorreset(f);
    f.ClipMode = ClipMode::Copy;
    ZukeiClipSentakSet(f);
  });
}

void mnuHarituke_Click(Form1& f) {
  zukeibackcolorreset(f);
  f.ClipMode = ClipMode::Paste;
  // The canvas places the paste at a middle click on the raw cursor point.
  clip_prompt(f, std::string("貼り付け位置の左上を中マウスでクリックせよ｡\r\n") + kPopupLine);
}

void mnupop_Click(Form1& f, int index) {
  switch (index) {
    case 0: mnuCC_Click(f); break;
    case 1: mnuSirokuro_Click(f); break;
    case 3: mnuCut_Click(f); break;
    case 4: mnuZcopy_Click(f); break;
    case 5: mnuHarituke_Click(f); break;
    default: break;  // 2 is the separator
  }
}

// ---- Parts

void mnutouroku_Click(Form1& f) {
  arm_parts(f);
  f.BuhinMode = BuhinMode::Register;
  f.SentakMode = SentakMode::PartFrame;
  f.HaniSentak = HaniSentak::Inside;
  parts_prompt(
      f,
      "画面の部品を白枠で囲め,又部品を左クリックせよそして、右マウスをクリックすると部品保存"
      "ダイアログが現れる｡");
}

void mnuyobidashi_Click(Form1& f) {
  arm_parts(f);
  f.BuhinMode = BuhinMode::Place;
  parts_prompt(f, "画面を中マウスクリックせよ。");
  FileHirakuDialog(f);
}

// ---- Canvas clicks

StepFlow image_frame_block(Form1& f, MouseDownPress& p) {
  KrickTenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu > 0) BatuTenStock(f, f.TenKensakuX[0], f.TenKensakuY[0]);
  if (f.BatuTenFlag[1] > BatuTenFlag::Free) {  // both corners are marked
    f.WakuKaishiX = f.BatuTenX[0];
    f.WakuKaishiY = f.BatuTenY[0];
    p.X = static_cast<float>(f.BatuTenX[1]);
    p.Y = static_cast<float>(f.BatuTenY[1]);
    BatuTenClear(f);
    WakuBmpCopy(f, p.X, p.Y);
    f.ClipMode = ClipMode::None;
  }
  return StepFlow::kGoOn;
}

namespace {

// A middle click places at the raw cursor point; the press goes on down the chain either way.
StepFlow place_on_middle_click(Form1& f, const MouseDownPress& p, void (*place)(Form1&)) {
  if (p.Button == kMiddleButton) {
    f.HaritukeX = p.X;
    f.HaritukeY = p.Y;
    place(f);
  }
  return StepFlow::kGoOn;
}

// A right click runs `finish` and ends the press; any other button goes on down the chain.
StepFlow finish_on_right_click(Form1& f, const MouseDownPress& p, void (*finish)(Form1&)) {
  if (p.Button != kRightButton) return StepFlow::kGoOn;
  finish(f);
  return StepFlow::kEnd;
}

void cut_pending(Form1& f) {
  Joutai3White(f);
  ZukeiKiritoriCopy(f);
}

}  // namespace

StepFlow clipboard_parts_block(Form1& f, MouseDownPress& p) {
  if (f.ClipMode == ClipMode::Paste) return place_on_middle_click(f, p, BuhinHarituke);
  if (f.BuhinMode == BuhinMode::Place) return place_on_middle_click(f, p, BuhinYobidashi);
  if (f.BuhinMode == BuhinMode::Register) return finish_on_right_click(f, p, BuhinHozon);
  if (f.ClipMode == ClipMode::Copy) return finish_on_right_click(f, p, ZukeiKiritoriCopy);
  if (f.ClipMode == ClipMode::Cut) return finish_on_right_click(f, p, cut_pending);
  return StepFlow::kGoOn;
}

// ---- The image copies

namespace {

// The framed window, kept across the colour switches and redraws of the copy.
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

void set_text1(Form1& f, const char* t) { f.Text1->SetText(t); }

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
