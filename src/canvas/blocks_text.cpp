// The canvas press of the text commands: the middle button sets the text origin at the click,
// the left button at the snapped point or, when nothing is found there, picks the text under
// the click; the right button turns the box's text into strokes (text outline) or shows the
// picture or video the box names (text command).
#include <algorithm>
#include <cctype>

#include "annotate/text_entry.h"
#include "annotate/text_pick.h"
#include "state/form1.h"
#include "interaction/settings.h"
#include "base/numeric.h"
#include "canvas/mouse_down_blocks.h"
#include "select/snap.h"
#include "geometry/text_strokes.h"
#include "interaction/value_focus.h"
#include "output/picture_display.h"
#include "platform/controls.h"
#include "select/point_markers.h"

namespace vn {

namespace {

void show_font(Form1& f) {
  if (f.Lblfont != nullptr) f.Lblfont->SetCaption(f.MainFontName);
}

void show_origin(Form1& f) {
  if (f.Textx3 != nullptr) f.Textx3->SetText(FormatGeneral(f.MojiX));
  if (f.Texty3 != nullptr) f.Texty3->SetText(FormatGeneral(f.MojiY));
}

void origin_at(Form1& f, double x, double y) {
  show_font(f);
  BatuTenStock(f, x, y);
  f.MojiX = x;
  f.MojiY = y;
  show_origin(f);
  TextxSet(f);
}

bool shows_as_picture(const std::string& file) {
  if (file.size() < 3) return false;
  std::string ext = file.substr(file.size() - 3);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* e : {"jpg", "bmp", "3gp", "mp4", "avi", "mpg", "mod", "wmv"})
    if (ext == e) return true;
  return false;
}

void picture_link(Form1& f, const MouseDownPress& p) {
  if (f.Text1 != nullptr) f.Text1->SetText(" 画像はjpg,bmp　動画は3gp,mp4,avi,mpg,mod,wmv");
  MojiKrick(f, p.X, p.Y);
  // Pictures and videos live in the CG folder of the program folder.
  f.GazouFileMei = AppPathGet() + "CG/" + (f.TextMoji != nullptr ? f.TextMoji->Text() : "");
  if (shows_as_picture(f.GazouFileMei)) Form5ShowModal(f, f.GazouFileMei);
}

}  // namespace

BlockFlow text_block(Form1& f, MouseDownPress& p) {
  BatuTenClear(f);
  switch (p.Button) {
    case kMiddleButton: origin_at(f, p.X, p.Y); break;
    case kLeftButton:
      KrickTenKensaku(f, p.X, p.Y);
      if (f.TenKensakuSu > 0) {
        origin_at(f, f.TenKensakuX[0], f.TenKensakuY[0]);
      } else {
        MojiKrick(f, p.X, p.Y);
        show_origin(f);
        f.BatuTenX[kLastTextMarkerSlot] = f.MojiX;
        f.BatuTenY[kLastTextMarkerSlot] = f.MojiY;
      }
      break;
    case kRightButton:
      if (f.MojiMode == MojiMode::Outline) {
        f.SenMojiHabaHi = f.Texty != nullptr ? LeadingNumber(f.Texty->Text()) : 0;
        if (f.SenMojiHabaHi < 0) {
          TextxSet(f);
          return BlockFlow::kEndPress;
        }
        MojiSenka(f);
        BatuTenClear(f);
      } else if (f.MojiMode == MojiMode::Text) {
        picture_link(f, p);
      }
      break;
    default: break;
  }
  return BlockFlow::kContinue;
}

}  // namespace vn
