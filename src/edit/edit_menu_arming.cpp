#include <cmath>
#include <string>

#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "state/form1.h"
#include "interaction/value_boxes.h"
#include "edit/edit_menu.h"
#include "model/redraw.h"
#include "model/view.h"
#include "select/pick_list_ops.h"

namespace vn {

namespace {

// The clipboard commands' prompt box is wider than the default.
void clip_prompt(Form1& f, const std::string& text) {
  Text1Haba(f, 0.35);
  if (f.Text1) f.Text1->SetText(text);
}

int px(double v) { return static_cast<int>(std::lround(v)); }

void bitmap_copy_arm(Form1& f, std::uint8_t mode, const char* first_line) {
  TrappedNoTag(f, [&] {
    zukeibackcolorreset(f);
    if (f.Picture1 && f.Picmain) {
      f.Picture1->Move(0, px(0.075 * f.MadoTakasa), px(0.888 * f.MadoHaba / 2),
                       px(f.Picmain->Width() * static_cast<double>(f.GamenHi) / 2));
    }
    f.ClipMode = mode;
    FocusOn(f, f.Optclear);
    f.HaniSentak = 1;
    clip_prompt(f, std::string(first_line) +
                       "\r\n又は、左マウスでコピーしたい図形の対角線上の特異点をクリックする。"
                       "\r\nそして、その画像をワードやエクセルに貼り付ける事が出来る｡");
  });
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
  f.HaniSentak = 1;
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

void mnuCheckD_Click(Form1& f) {
  TrappedNoTag(f, [&] {
    FocusOn(f, f.Picmain);
    FocusOn(f, f.Optclear);
    zukeibackcolorreset(f);
    SaigaCls(f);
    SenhozonClear(f);
    EnhozonClear(f);
    ZuumReset(f);
    f.DouituCheckMode = DouituCheckMode::Armed;
    ShowBox(f.Textx, f.lblx, "誤差");
    SetBoxText(f.Textx, "0.01");
    Text1Kakudai(f);
    if (f.Text1) {
      f.Text1->SetText(
          "画面上の二つの図形（同じ傾き）が同一かどうかチェックします。\r\n"
          "チェックしたい図形を其々グループ化せよ。\r\n"
          "そして、一番目の図形の基準と成る特異点近くの線をクリックせよ。");
    }
  });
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

}  // namespace vn
