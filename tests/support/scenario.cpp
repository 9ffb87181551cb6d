/*
 * Sets up a main form in one of several degrees of completeness and then works it as a user would,
 * by mouse, keys, presses and typing. Input goes through the form's dispatchers, or straight to
 * the canvas handlers when the canvas is the scenario's own, and the event queue is drained after
 * each step so that a test sees the settled state. Misuse, such as pressing a hidden control, is
 * reported as a test failure rather than quietly carried out.
 */
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/main_form.h"
#include "app/startup.h"
#include "canvas/mouse_down.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_up.h"
#include "model/tables.h"
#include "model/view.h"
#include "state/view.h"

namespace vn::test {

namespace {

// Whether a user can reach the control: it and every frame holding it shown and enabled.
bool reachable(const Control& c) {
  // One hidden or disabled frame anywhere up the chain is enough to put the control out of reach.
  for (const Control* k = &c; k != nullptr; k = k->Container())
    if (!k->Visible() || !k->Enabled()) return false;
  return true;
}

int utf8_chars(const std::string& s) {
  int n = 0;
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
}

// The character a key types, as the host hands it to KeyPress; 0 when it types none.
int character_of(int key_code, int shift) {
  if (key_code == kKeyReturn || key_code == kKeyEscape || key_code == kKeyBack ||
      key_code == kKeySpace)
    return key_code;
  if (key_code >= '0' && key_code <= '9') return key_code;
  // Letter key codes are the capitals, so without Shift 32 is added: 65 for A becomes 97 for a.
  if (key_code >= 'A' && key_code <= 'Z') return (shift & kShiftMask) ? key_code : key_code + 32;
  return 0;
}

}  // namespace

CanvasPixel PixelOf(const Surface& s, double x, double y) {
  return {static_cast<int>(std::lround(s.ToPixelX(x))),
          static_cast<int>(std::lround(s.ToPixelY(y)))};
}

// Goes back from a whole pixel, so the result is the pixel's own place and not the exact point
// that PixelOf was given.
PressPoint PointOfPixel(const Surface& s, CanvasPixel p) {
  return {static_cast<float>(s.FromPixelX(p.x)), static_cast<float>(s.FromPixelY(p.y))};
}

Scenario::Scenario() : platform(std::in_place) {
  // The screen size and the ui are in place before the form is wired and loaded, since loading may
  // ask for them.
  ui.screen.width = 1920;
  ui.screen.height = 1080;
  f = std::make_unique<Form1>();
  f->ui = &ui;
  f->form.ClientResized(1920, 1000);
  WireMainForm(*f);
  Form_Load(*f);
  // Drops messages from loading, so that a test finds only those it caused itself.
  ui.messages.clear();
}

Scenario::Scenario(CanvasOnly setup) : own_canvas_(std::make_unique<RecordingSurface>()) {
  f = std::make_unique<Form1>();
  if (setup.with_ui) f->ui = &ui;
  reset_canvas();
}

void Scenario::reset_canvas() {
  // ADD_FAILURE does not stop the test, so the return is needed to keep a null canvas from being
  // used.
  if (!own_canvas_) {
    ADD_FAILURE() << "only a window on a canvas of its own starts afresh";
    return;
  }
  own_canvas_->Resize(1203, 902);
  f->picmain = own_canvas_.get();
  // These values belong together: 300 * 0.75 = 225. They are set before ApplyView so that it works
  // on the new view.
  f->GamenHi = 0.75f;
  f->PixelHaba = 1200;
  f->GamenCX = 0;
  f->GamenCY = 0;
  f->GamenHaba = 300;
  f->GamenTakasa = 225;
  ApplyView(*f);
  HairetsuShokika(*f);
  f->SentakHaba = 2;
  f->GenzaiIro = 0x00FFFF;
}

Scenario::Scenario(TablesOnly) {
  f = std::make_unique<Form1>();
  f->ui = &ui;
}

// Makes no form; f has to be filled before the methods that use it are called.
Scenario::Scenario(Hosted) {}

Scenario::~Scenario() = default;

void Scenario::focus(Control* c) {
  // A failed ASSERT leaves only this function; the caller carries on.
  ASSERT_NE(c, nullptr);
  Events::Run([&] { f->form.SetFocus(*c); });
  Events::Drain();
}

void Scenario::press(Control* c) {
  ASSERT_NE(c, nullptr);
  if (!reachable(*c)) {
    ADD_FAILURE() << c->Name() << " is hidden or disabled: a user cannot press it";
    return;
  }
  switch (c->Kind()) {
    case ControlKind::CommandButton:
      // Focus moves and the queue drains first, so whatever the change of focus sets off is over
      // before the press.
      focus(c);
      static_cast<CommandButton*>(c)->Press();
      break;
    case ControlKind::OptionButton:
      focus(c);
      static_cast<OptionButton*>(c)->Press();
      break;
    case ControlKind::CheckBox:
      focus(c);
      static_cast<CheckBox*>(c)->Press();
      break;
    default:
      // Other kinds have no Press here: their Click handler is run directly, if one is set.
      if (c->CanFocus()) focus(c);
      if (c->Click) Events::Run(c->Click);
      break;
  }
  Events::Drain();
}

void Scenario::hold_keys(int shift, bool down) {
  for (int k : {kKeyShift, kKeyControl}) {
    const int mask = k == kKeyShift ? kShiftMask : kCtrlMask;
    if (!(shift & mask)) continue;
    // On release the mask no longer holds the bit of the key going up.
    if (down) f->form.DispatchKeyDown(k, shift);
    else f->form.DispatchKeyUp(k, shift & ~mask);
    Events::Drain();
  }
}

void Scenario::mouse(Mouse what, int button, int shift, double x, double y) {
  Surface* s = f->picmain;
  ASSERT_NE(s, nullptr) << "the window has no canvas";
  const CanvasPixel p = PixelOf(*s, x, y);
  PictureBox* box = f->Picmain;
  // Compares addresses: only when the form's own picture box holds the current canvas can the
  // event go through the box.
  if (box != nullptr && &box->surface() == s) {
    // The canvas picture box converts the pixel as it does for the host.
    switch (what) {
      case Mouse::kDown: box->MouseDownAt(button, shift, p.x, p.y); break;
      case Mouse::kMove: box->MouseMoveAt(button, shift, p.x, p.y); break;
      case Mouse::kUp: box->MouseUpAt(button, shift, p.x, p.y); break;
    }
  } else {
    // A canvas of its own: the same conversion, straight to the canvas's handlers.
    PressPoint q = PointOfPixel(*s, p);
    Events::Run([&] {
      switch (what) {
        case Mouse::kDown: Picmain_MouseDown(*f, button, shift, q.x, q.y); break;
        case Mouse::kMove: Picmain_MouseMove(*f, button, shift, q.x, q.y); break;
        case Mouse::kUp: Picmain_MouseUp(*f, button, shift, q.x, q.y); break;
      }
    });
  }
  Events::Drain();
}

// A full click: modifier keys down, button down and up at one point, modifier keys up.
void Scenario::click(double x, double y, int button, int shift) {
  hold_keys(shift, true);
  mouse(Mouse::kDown, button, shift, x, y);
  mouse(Mouse::kUp, button, shift, x, y);
  hold_keys(shift, false);
}

void Scenario::mouse_down(double x, double y, int button, int shift) {
  // Shift goes along only as a mask; unlike click, no modifier key events are sent.
  mouse(Mouse::kDown, button, shift, x, y);
}

void Scenario::mouse_up(double x, double y, int button, int shift) {
  mouse(Mouse::kUp, button, shift, x, y);
}

void Scenario::move(double x, double y, int buttons, int shift) {
  mouse(Mouse::kMove, buttons, shift, x, y);
}

void Scenario::type(TextBox* box, const std::string& text) {
  ASSERT_NE(box, nullptr);
  if (!reachable(*box)) {
    ADD_FAILURE() << box->Name() << " is hidden or disabled: a user cannot type into it";
    return;
  }
  focus(box);
  // The text arrives as one edit with its length in characters, not bytes. Return follows through
  // the form, so the box must have the focus by now.
  box->UserEdited(text, utf8_chars(text));
  Events::Drain();
  key(kKeyReturn);
}

void Scenario::key(int key_code, int shift) {
  const int left = f->form.DispatchKeyDown(key_code, shift);
  Events::Drain();
  const int ch = character_of(key_code, shift);
  // A KeyDown handler can swallow the key by leaving 0, and then no KeyPress follows; KeyUp is
  // sent either way.
  if (left != 0 && ch != 0) {
    f->form.DispatchKeyPress(ch);
    Events::Drain();
  }
  f->form.DispatchKeyUp(key_code, shift);
  Events::Drain();
}

void Scenario::answer(int answer, const std::string& contains) {
  ui.AnswerMsgBox(answer, contains);
}

std::string Scenario::prompt() const { return f->Text1 ? f->Text1->Text() : std::string(); }

std::string Scenario::status() const {
  return f->lblStatus ? f->lblStatus->Caption() : std::string();
}

Control* Scenario::find(const std::string& name, int index) const {
  return f->form.Find(name, index);
}

std::string Scenario::focused() const {
  Control* c = f->form.ActiveControl();
  return c ? c->Name() : "";
}

RecordingSurface& Scenario::canvas() {
  if (own_canvas_) return *own_canvas_;
  auto* r = dynamic_cast<RecordingSurface*>(f->picmain);
  if (r == nullptr) {
    ADD_FAILURE() << "the canvas does not record";
    // A reference must be returned, so after the failure the test gets a spare surface that the
    // form does not draw on; later calls return the same one.
    own_canvas_ = std::make_unique<RecordingSurface>();
    return *own_canvas_;
  }
  return *r;
}

CanvasPixel Scenario::pixel(double x, double y) const {
  if (f->picmain == nullptr) {
    ADD_FAILURE() << "the window has no canvas";
    return {};
  }
  return PixelOf(*f->picmain, x, y);
}

}  // namespace vn::test
