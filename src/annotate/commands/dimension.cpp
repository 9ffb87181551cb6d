#include "annotate/commands/dimension.h"

#include <cstdint>

#include "select/dimension_lists.h"
#include "select/dimension_records.h"
#include "state/form1.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"

namespace vn {

// ---- arming

void SunpouButtonSet(Form1& f) {
  zukeibackcolorreset(f);
  Text1Kakudai(f);
  f.Text1->SetText(
      " 線分か線又は円,"
      "円弧などを左マウスでクリックせよ。必要ならばテキストに公差又は嵌合記号を打ち込め\r\n"
      " F12は文字を消す。F11は再文字表示。　[を押した場合　()が付き、]を押したら□が前に付く。\r\n"
      "「,」で区切ると「,」の前の文が寸法の前に付く,又「,」の後ろの文が寸法の後ろに付く。");
  ShowBoxes(f, {{&Form1::Textx, &Form1::lblx, "+交差", "0"},
                {&Form1::Texty, &Form1::lbly, "-交差", "0"},
                {&Form1::TextMoji, nullptr}});
  TextMojiHaba(f, 0.24);
  SetLabelCaption(f.Lblfont, "文字,嵌合");
  SetBoxText(f.TextMoji, "");
  TextxSet(f);
}

void SunpouButton_GotFocus(Form1& f, int kind) {
  SunpouButtonSet(f);
  f.SunpouShurui = static_cast<std::int16_t>(kind);
}

// ---- value-box rows

void dimension_x_row(Form1& f) { TextySet(f); }

void dimension_y_row(Form1& f) { TextMojiSet(f); }

void dimension_moji_row(Form1& f) { TextxSet(f); }

// ---- keys

void dimension_ctrl_key(Form1& f) { f.SunpouKigouCode = 1; }

void dimension_symbol_key(Form1& f, int key_ascii) {
  f.SunpouKigouCode = static_cast<std::uint8_t>(key_ascii);
}

// ---- the command reset

void dimension_reset(Form1& f) {
  if (f.KesuMode == KesuMode::EraseAllDone && f.Sunpou2Hyouji == 2) SunpouZenKesu(f);
  SunpouKariKettei(f, f.SunpouShurui, f.SunpouKariHyouji);
  f.SunpouKariHyouji = 0;
  Sunpou2Kesu(f);
  f.SunpouShurui = SunpouShurui::None;
  Sunpou3Kesu(f);
  Sunpou3Clear(f);
  f.Sunpou2Hyouji = 0;
  f.Sunpou3Hyouji = 0;
  for (int kind = 1; kind <= kSunpouKindUpper; ++kind) {
    f.SunpouHyou(kind, 0).Joutai = kJoutaiErased;
    for (int n = 0; n <= kSunpouNumberUpper; ++n) {
      if (f.SunpouHyou(kind, n).Joutai == kJoutaiSelected) f.SunpouHyou(kind, n).Joutai = kJoutaiErased;
    }
  }
}

}  // namespace vn
