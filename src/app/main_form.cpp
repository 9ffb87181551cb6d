#include "app/main_form.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "annotate/text_entry.h"
#include "state/form1.h"
#include "app/command_buttons.h"
#include "app/help.h"
#include "app/keyboard.h"
#include "app/machine_menu.h"
#include "app/main_layout.h"
#include "app/menu.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "platform/dialog_units.h"
#include "platform/ui.h"
#include "interaction/settings.h"
#include "app/shutdown.h"
#include "base/color.h"
#include "base/cp932.h"
#include "base/numeric.h"
#include "files/undo.h"
#include "platform/after_events.h"
#include "files/value_during.h"
#include "canvas/mouse_down.h"
#include "input/value_keys.h"

namespace vn {

namespace {

FontSpec font_of(std::string_view name, double pt, bool bold) {
  return PointFont(name, pt, bold ? 700 : 400);
}

int px(double v) { return static_cast<int>(std::lround(v)); }

bool is_value_label(std::string_view n) {
  return n == "lblx" || n == "Lblkaisu" || n == "Lblofsetx" || n == "lbly" || n == "lblk" ||
         n == "lblr" || n == "Lblx2" || n == "Lbly2" || n == "Lblx3" || n == "lblxx" ||
         n == "Lbly3";
}

// The left edge of the nearest value box to the right of a label on the window, with a pixel
// between them; the label's own right edge when there is none.
int room_right(Form1& f, const Control& label) {
  int right = label.Left() + label.Width();
  int nearest = -1;
  for (const MainControlDesign& s : MainControlDesigns()) {
    if (s.parent != MainControlParent::kWindow) continue;
    if (s.kind != MainControlKind::kTextBox && s.kind != MainControlKind::kMultiLineTextBox)
      continue;
    const Control* b = s.member.get(f, s.index);
    const bool same_row =
        b->Top() < label.Top() + label.Height() && label.Top() < b->Top() + b->Height();
    if (!same_row || b->Left() <= label.Left()) continue;
    if (nearest < 0 || b->Left() < nearest) nearest = b->Left();
  }
  return nearest > 0 ? std::max(right, nearest - 1) : right;
}

}  // namespace

void LayoutMainForm(Form1& f, int inner_width, int inner_height, float gamen_hi) {
  MainLayoutBase base = MakeMainLayoutBase(inner_width, inner_height);
  f.MadoHaba = base.MadoHaba;
  f.MadoTakasa = base.MadoTakasa;
  f.WakuHaba = base.WakuHaba;
  f.WakuTakasa = base.WakuTakasa;
  f.MojiSize = MojiSizeFor(inner_height);

  PixelRect canvas = PlaceCanvas(base, gamen_hi);
  f.Picmain->Move(px(canvas.left), px(canvas.top), px(canvas.width),
                  px(canvas.top + canvas.height) - px(canvas.top));
  f.Picmain->SetBackColor(kBlack);
  f.Picmain->SetForeColor(0xC0C0C0);

  const FontSpec button_font = font_of(kButtonFont, kButtonFontSize, false);
  const FontSpec undo_font = font_of(kButtonFont, kUndoButtonFontSize, true);
  const FontSpec value_font = font_of(kButtonFont, f.MojiSize, false);

  for (const MainControlDesign& s : MainControlDesigns()) {
    Control* c = s.member.get(f, s.index);
    PixelRect r = PlaceMainControl(s, base);
    // Edges are rounded, not sizes, so that neighbours abut and the last ends where its
    // container does; the pixel that rounding may still add is taken off.
    const int left = px(r.left), top = px(r.top);
    int w = r.width < 0 ? c->Width() : px(r.left + r.width) - left;
    int h = r.height < 0 ? c->Height() : px(r.top + r.height) - top;
    const Control* box = c->Container();
    const int room_w = box ? box->Width() : inner_width,
              room_h = box ? box->Height() : inner_height;
    if (r.width >= 0) w = std::max(1, std::min(w, room_w - left));
    if (r.height >= 0) h = std::max(1, std::min(h, room_h - top));
    c->Move(left, top, w, h);

    if (s.kind == MainControlKind::kCommandButton || s.kind == MainControlKind::kOptionButton) {
      c->SetFont(s.name == "Optback" || s.name == "Optgo" ? undo_font : button_font);
    }
    if (s.back_colour != kNoColour) c->SetBackColor(s.back_colour);
    if (s.fore_colour != kNoColour) c->SetForeColor(s.fore_colour);
    if (IsPaletteHeading(s.name)) {
      c->SetBackColor(0x808000);
      c->SetForeColor(kWhite);
    }
    if (is_value_label(s.name) || s.name == "TextMoji") c->SetFont(value_font);
    if (s.name == "Lblfont") c->SetFont(font_of(kButtonFont, 0.8 * f.MojiSize, false));
    if (s.name == "lblStatus") c->SetFont(font_of(kButtonFont, kButtonFontSize, true));
    if (s.kind == MainControlKind::kLabel && r.width < 0) {
      auto* l = static_cast<Label*>(c);
      // The value labels keep the room they are given below; the others follow their text.
      l->AutoSize = !is_value_label(s.name) && s.name != "Lblfont";
      l->SizeToCaption();
      if (s.parent == MainControlParent::kWindow) {
        // Now that its size is known, it too ends inside the window.
        PixelRect sized =
            KeepInsideWindow({r.left, r.top, double(c->Width()), double(c->Height())}, base);
        c->Move(px(sized.left), px(sized.top), c->Width(), c->Height());
      }
    }
  }
  // A value label takes the captions of every command in turn ("Mジョイント", "NC番号", "回転角"),
  // not only the one it was sized to: it is given the room up to the box on its right, and the
  // host fits each caption into it.
  for (const MainControlDesign& s : MainControlDesigns()) {
    if (s.kind != MainControlKind::kLabel || s.parent != MainControlParent::kWindow) continue;
    if (!is_value_label(s.name) && s.name != "Lblfont") continue;
    Control* l = s.member.get(f, s.index);
    const int right = room_right(f, *l);
    if (right > l->Left() + l->Width())
      l->Move(l->Left(), l->Top(), right - l->Left(), l->Height());
  }
  // Lblfont's text is cleared; the snap kind "無" is the one chosen at start.
  f.Lblfont->SetCaption("");
  f.OptNoten->SetValue(true);
}

std::string HelpFilePath() { return AppPathGet() + std::string(kHelpFileName); }

void WheelProc(Form1& f, int delta) {
  static bool busy = false;  // a wheel message that arrives while one is handled only passes
  if (busy) return;
  RunWithValue(busy, true, false, [&] {
    if (delta < 0) {
      vbWheelMinus(f);
    } else {
      vbWheelPlus(f);
    }
  });
}

void Form_MouseDown(Form1& f, int button) {
  if (button != kRightButton || f.ui == nullptr || f.mnuPopup == nullptr || f.Closing) return;
  f.ui->PopupMenu(f.form, *f.mnuPopup);
}

void WireMainForm(Form1& f) {
  f.form.QueryUnload = [&f](int& cancel, int unload_mode) {
    Form_QueryUnload(f, cancel, unload_mode);
  };
  f.form.Unload = [&f] { Form_Unload(f); };
  f.form.MouseWheel = [&f](int delta, int, int, int) {
    if (!f.Closing) WheelProc(f, delta);
  };
  f.form.MouseDown = [&f](int button, int, float, float) { Form_MouseDown(f, button); };
  f.Timer2->OnTimer = [&f] { Timer2_Timer(f); };
  f.Picmain->Paint = [&f] { Picmain_Paint(f); };
  SetAfterEvents(&f, [&f] { UnDoButtonsFollow(f); });
  WireMainControls(f);
  WireCanvas(f);
  WireValueBoxes(f);
  WireTextMoji(f);
  WireKeyboard(f);
}

}  // namespace vn
