// The text commands. The canvas press: the middle button sets the text origin at the click,
// the left button at the snapped point or, when nothing is found there, picks the text under
// the click; the right button turns the box's text into strokes (text outline) or shows the
// picture or video the box names (text command). The function keys of the text command:
// underline, double underline and frame about the text placed last, the next origin one line
// down or to the right of the current text, and the current text encircled; and the keeping of
// TextMoji's text for F12 and F11.
#include "annotate/commands/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "annotate/text_entry.h"
#include "annotate/text_pick.h"
#include "state/form1.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/settings.h"
#include "interaction/value_boxes.h"
#include "base/color.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "select/snap.h"
#include "geometry/text_strokes.h"
#include "interaction/value_focus.h"
#include "model/construction.h"
#include "model/stores.h"
#include "output/picture_display.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/state_codes.h"
#include "select/point_markers.h"
#include "select/value_rows.h"

namespace vn {

namespace {

void show_font(Form1& f) {
  f.Lblfont->SetCaption(f.MainFontName);
}

void show_origin(Form1& f) {
  f.Textx3->SetText(FormatGeneral(f.MojiX));
  f.Texty3->SetText(FormatGeneral(f.MojiY));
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
  f.Text1->SetText(" 画像はjpg,bmp　動画は3gp,mp4,avi,mpg,mod,wmv");
  MojiKrick(f, p.X, p.Y);
  const std::string typed = f.TextMoji->Text();
  if (!shows_as_picture(typed)) return;
  // Pictures and videos live in the media folder: a name that would reach outside it is refused.
  const auto file = MediaFileOf(typed);
  if (!file) {
    if (f.ui != nullptr)
      f.ui->MsgBox(
          "画像の名前はファイル名だけで入力してください（\"..\" や絶対パスは使えません）: " + typed,
          kMbExclamation);
    return;
  }
  f.GazouFileMei = file->string();
  Form5ShowModal(f, f.GazouFileMei);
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
        f.GaikeiHabaHi = BoxNumber(f.Texty);
        if (f.GaikeiHabaHi < 0) {
          TextxSet(f);
          return BlockFlow::kEndPress;
        }
        MojiSenka(f);
        BatuTenClear(f);
      } else if (f.MojiMode == MojiMode::Text) {
        picture_link(f, p);
      }
      break;
    default: break;  // any other button (a side button comes as 0) places nothing
  }
  return BlockFlow::kContinue;
}

// ---- arming

void show_text_boxes(Form1& f, std::int32_t label_colour, const char* colour, const char* text) {
  ShowBox(f.Textx, f.lblx, "高さ");
  SetBoxText(f.Textx, WholeText(f.GamenHaba / 60));
  ShowBox(f.Texty, f.lbly, "幅比率");
  SetBoxText(f.Texty, "1");
  ShowBox(f.Texty2, f.Lbly2, "色");
  Lbly2Colour(f, label_colour);
  SetBoxText(f.Texty2, colour);
  ShowBox(f.TextMoji, nullptr);
  ArmPrompt(f, 0.22, text);
}

void OptTEXT_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.MojiMode = MojiMode::Text;
  f.MojiHenshuuNo = 0;
  show_text_boxes(
      f, kWhite, "7",
      "中・左マウスで画面の位置をクリック、高さ、角度、文字を書き込む。文字の左上が原点,"
      "[Enter]又は[F5](○囲む)を押す。右マウスはjpg画像表示\r\n"
      "[F1]--下線 [F2]--二重下線 [F3]--四角で囲む [F6]--原点を後ろに移動");
  ShowBox(f.Textx2, f.Lblx2, "角度");
  SetBoxText(f.Textx2, "0");
}

void OptMoji_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.MojiMode = MojiMode::Outline;
  HyoujiXY(f);
  SetLabelCaption(f.lblx, "高さ");
  SetBoxText(f.Textx, FormatGeneral(f.MainFontSize));
  SetLabelCaption(f.lbly, "幅比率");
  SetBoxText(f.Texty, "1");
  ShowBox(f.TextMoji, nullptr);
  ArmPrompt(f, 0.22,
             "マウスクリックして位置を決め、文字テキストに文字を書いてEnterキーを打て\r\n"
             "文字の左下が原点。Ctrlキーを押すと数字の単線、再度押すと解除する");
}

// ---- value-box rows

void text_x_row(Form1& f) { TextySet(f); }

void outline_x_row(Form1& f, double v) {
  if (v < 1 || v > 1000000) {
    value_keys::prompt(f, "不適当な大きさです。");
    TextxSet(f);
  } else {
    f.MainFontSize = v;
    TextySet(f);
  }
}

void outline_y_row(Form1& f) { TextMojiSet(f); }

void text_y_row(Form1& f) { Textx2Set(f); }

bool text_y2_row(Form1& f) {
  Texty2Set(f);
  return true;
}

void text_colour_key(Form1& f, int& key) {
  // One digit: the colour number of the text, shown by the label's colour.
  const double v = LeadingNumber(std::string(1, static_cast<char>(key)));
  f.SuusikiKekka = v;
  value_keys::show(f.Texty2, std::string());
  if (0 <= v && v < 8) {
    MojiIroBangouSet(f);
  } else {
    value_keys::show(f.Texty2, std::string("4"));
    key = 0;
    Texty2Set(f);
  }
}

void text_colour_enter(Form1& f, int& key) {
  key = 0;
  TextMojiSet(f);
}

void MojiIroBangouSet(Form1& f) {
  const double v = value_keys::value(f);
  for (int i = 0; i < 8; ++i) {
    if (v == i) Lbly2Colour(f, kNumberedColours[static_cast<std::size_t>(i)]);
  }
}

// ---- the text box

// Every line of the box as a text of its own, each one text height below the previous.
void text_moji_row(Form1& f) {
  const int n = TextMojiGyouSu(f.TextMoji);
  for (int i = 0; i < n; ++i) {
    f.MojiText = TextMojiGyou(f.TextMoji, i);
    if (f.MojiHenshuuNo != 0 && f.MojiHenshuuNo <= f.MojiKazu) {
      const JMojiRecord& r = f.JMojiTable[f.MojiHenshuuNo];
      if (r.X == f.MojiX && r.Y == f.MojiY) {
        MojiHenshuuKesu(f);
        f.MojiText = TextMojiGyou(f.TextMoji, i);
      }
    }
    f.MojiTakasa = value_keys::number(f.Textx);
    f.MojiFont = f.MainFontName;
    f.MojiKakudo = ToInt32(value_keys::number(f.Textx2));
    f.MojiHabaHi = value_keys::number(f.Texty);
    f.MojiIro = typed_text_colour(f);
    f.MojiX = value_keys::number(f.Textx3);
    f.MojiY = value_keys::number(f.Texty3);
    f.BatuTenX[kLastTextMarkerSlot] = f.MojiX;
    f.BatuTenY[kLastTextMarkerSlot] = f.MojiY;
    JMojiStock(f, f.MojiKakudo, f.MojiX, f.MojiY, f.MojiTakasa, f.MojiText);
    BatuTenClear(f);
    f.MojiY = f.MojiY - f.MojiTakasa;
    BatuTenStock(f, f.MojiX, f.MojiY);
    show_origin(f);
    TextMojiSet(f);
  }
  f.MojiHenshuuNo = 0;
}

void outline_moji_row(Form1& f) {
  BatuTenClear(f);
  MojiSenka(f);
}

void text_f5_key(Form1& f) {
  // The main window's keys answer F5 on a text being edited first: they erase it and place it
  // encircled. A second circle here would put the same text on top of it.
  if (f.MojiHenshuuNo != 0 && f.MojiHenshuuNo <= f.MojiKazu &&
      f.JMojiTable[f.MojiHenshuuNo].Joutai == kJoutaiErased) {
    f.MojiHenshuuNo = 0;
    return;
  }
  MaruMojiStock(f, value_keys::number(f.Textx2));
}

// ---- keys

// Ctrl turns the single-stroke font on and, pressed again, off, as the prompt says.
void outline_ctrl_key(Form1& f) { f.MojiCtrlFlag = !f.MojiCtrlFlag; }

// The function keys of the text command.

namespace {

// Width of a text at height h: half the height per half-width character cell.
std::int32_t text_width(const std::string& text, double h) {
  return ToInt32(h / 2 * MojiByteSu(text));
}

struct LastTextOrigin {
  float x, y;
};

LastTextOrigin last_text(const Form1& f) {
  return {static_cast<float>(f.BatuTenX[kLastTextMarkerSlot]),
          static_cast<float>(f.BatuTenY[kLastTextMarkerSlot])};
}

// A horizontal line at height y below the text placed last, from half a height before it to half
// a height after its end, turned with the text.
void text_rule(Form1& f, LastTextOrigin o, float h, float w, float y) {
  const auto a = static_cast<float>(f.MojiKakudo);
  MojiSenStock(f, o.x, o.y, o.x - h / 2, y, o.x + w + h / 2, y, a);
}

}  // namespace

void TextMojiKrok(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("TextMojiKrok  "), [&] {
    const std::string& t = f.TextMoji->Text();
    if (t.find_first_not_of(' ') != std::string::npos) f.TextMojiHozon = t;
  });
}

void MojiIchiIdou(Form1& f, float dx, float dy) {
  BatuTenClear(f);
  f.MojiY = f.MojiY + dy;
  f.MojiX = f.MojiX + dx;
  BatuTenStock(f, f.MojiX, f.MojiY);
  f.Textx3->SetText(FormatGeneral(f.MojiX));
  f.Texty3->SetText(FormatGeneral(f.MojiY));
  TextMojiSet(f);
}

void MojiSenStock(Form1& f, float cx, float cy, float x1, float y1, float x2, float y2, float a) {
  TenKaiten(f, cx, cy, x1, y1, a);
  f.PenX1 = f.KaitenTenX;
  f.PenY1 = f.KaitenTenY;
  TenKaiten(f, cx, cy, x2, y2, a);
  f.PenX2 = f.KaitenTenX;
  f.PenY2 = f.KaitenTenY;
  SenStock(f);
}

void MojiKasenStock(Form1& f, float h, std::uint8_t n) {
  // The origin is read once: the marker clear between the two lines leaves it alone, but the
  // second line must run under the same text as the first whatever happens to the slot.
  const LastTextOrigin o = last_text(f);
  f.MojiHaba = text_width(f.MojiText, h);
  const auto w = static_cast<float>(f.MojiHaba);
  text_rule(f, o, h, w, o.y - h);
  BatuTenClear(f);
  if (n == 1) return;
  text_rule(f, o, h, w, static_cast<float>(o.y - 1.1 * h));
}

void MojiWakuStock(Form1& f, float h) {
  BatuTenClear(f);
  const LastTextOrigin o = last_text(f);
  f.MojiHaba = text_width(f.MojiText, h);
  const auto w = static_cast<float>(f.MojiHaba);
  const auto a = static_cast<float>(f.MojiKakudo);
  const float left = o.x - h / 2;
  const float right = o.x + w + h / 2;
  const auto bottom = static_cast<float>(o.y - 1.1 * h);
  const auto top = static_cast<float>(o.y + 0.2 * h);
  MojiSenStock(f, o.x, o.y, left, bottom, right, bottom, a);
  MojiSenStock(f, o.x, o.y, left, top, right, top, a);
  MojiSenStock(f, o.x, o.y, left, bottom, left, top, a);
  MojiSenStock(f, o.x, o.y, right, bottom, right, top, a);
}

void KeyTextCommand(Form1& f, int key) {
  f.MojiHaba = text_width(f.MojiText, f.MojiTakasa);
  const auto h = static_cast<float>(f.MojiTakasa);
  switch (key) {
    case kKeyF6:
      MojiIchiIdou(f, static_cast<float>(f.MojiHaba + f.MojiTakasa),
                   static_cast<float>(f.BatuTenY[kLastTextMarkerSlot] - f.MojiY));
      break;
    case kKeyF1: MojiKasenStock(f, h, 1); break;
    case kKeyF2: MojiKasenStock(f, h, 2); break;
    case kKeyF3: MojiWakuStock(f, h); break;
    case kKeyF4: MojiIchiIdou(f, 0, -h); break;
    case kKeyF5:
      if (f.MojiHenshuuNo != 0) {
        const JMojiRecord& r = f.JMojiTable[f.MojiHenshuuNo];
        if (r.X == f.MojiX && r.Y == f.MojiY) {
          MojiHenshuuKesu(f);
          MaruMojiStock(f, f.MojiKakudo);
        }
      }
      break;
    default: break;  // any other key does nothing in the text command
  }
}

}  // namespace vn
