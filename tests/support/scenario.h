// A headless main window for scenario tests, driven by the verbs a user has: press a button,
// click or move on the canvas at drawing coordinates, type into a box and press Enter, press a
// key, answer the next dialog; then read the prompt, the status line and the messages shown.
//
// The window lives in a temporary program folder (VORNEL_HOME) on the scripted Ui, with
// recording surfaces for its picture boxes. A dialog that the test did not queue an answer for
// fails the test (see ScriptedUi).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/form1.h"
#include "platform/controls.h"
#include "support/recording_surface.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::test {

// A pixel of the canvas's client area (inside its border), as the host reports mouse actions.
struct CanvasPixel {
  int x = 0, y = 0;
};
// The drawing point a mouse handler receives for a pixel.
struct PressPoint {
  float x = 0, y = 0;
};

// The pixel a drawing point falls on (the nearest pixel corner), and the point a mouse handler
// gets back for a pixel: the user units of that corner, within half a pixel of the point asked
// for, in single precision as the events carry them.
CanvasPixel PixelOf(const Surface& s, double x, double y);
PressPoint PointOfPixel(const Surface& s, CanvasPixel p);

class Scenario {
 public:
  // The main window after its load step: a 1920 x 1000 client on a 1920 x 1080 screen, every
  // handler wired; the messages of the load are cleared.
  Scenario();
  // The main window's state on a recording canvas of its own, without the load step: 1203 x 902
  // pixels (PixelHaba 1200), screen aspect 0.75, a view 300 wide and 225 high about the origin,
  // empty tables, the pick tolerance 2, the current colour yellow. with_ui: the scripted Ui is
  // the window's Ui (else the window has none and shows nothing).
  struct CanvasOnly {
    bool with_ui = true;
  };
  explicit Scenario(CanvasOnly setup);
  // Puts a CanvasOnly window back into that state (for table tests that start each case afresh).
  void reset_canvas();
  // The main window's state on the scripted Ui with neither the load step nor a canvas.
  struct TablesOnly {};
  explicit Scenario(TablesOnly);
  virtual ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  // ---- the user's verbs
  // Moves the focus onto a control the way a click or Tab does; its focus events run.
  virtual void focus(Control* c);
  // A click on a button: the focus first (most commands arm on it), then the button's own
  // press (its Click; an option button is chosen, a check box toggles). A menu item or a label
  // only raises Click.
  virtual void press(Control* c);
  // A click on the canvas at a drawing point: press and release of the button there. Shift and
  // Ctrl in `shift` are held as keys around the click, since the commands read held keys from
  // the keyboard's flags rather than from the mouse event.
  virtual void click(double x, double y, int button = kLeftButton, int shift = 0);
  virtual void mouse_down(double x, double y, int button = kLeftButton, int shift = 0);
  virtual void mouse_up(double x, double y, int button = kLeftButton, int shift = 0);
  // The cursor moves to a drawing point; buttons: the held buttons.
  virtual void move(double x, double y, int buttons = 0, int shift = 0);
  // Focuses the box, puts the text into it as typed, then presses Enter.
  virtual void type(TextBox* box, const std::string& text);
  // A key pressed and released (key down, its character, key up) through the window.
  virtual void key(int key_code, int shift = 0);
  // The next message box is answered with `answer` (kIdYes, ...); when `contains` is given its
  // prompt must contain it.
  virtual void answer(int answer, const std::string& contains = "");

  // ---- what the user sees
  std::string prompt() const;  // the prompt box (Text1)
  std::string status() const;  // the status line
  virtual const std::vector<ShownMessage>& shown_messages() const { return ui.messages; }
  Control* find(const std::string& name, int index = -1) const;
  std::string focused() const;  // the name of the control with the focus, "" when none
  // The canvas the drawing goes to, with its recorded calls.
  RecordingSurface& canvas();
  // The pixel of the canvas under a drawing point.
  CanvasPixel pixel(double x, double y) const;

 private:
  std::unique_ptr<RecordingSurface> own_canvas_;  // outlives the window that draws on it

 public:
  TempHome home;
  std::optional<HeadlessPlatform> platform;
  ScriptedUi ui;
  std::unique_ptr<Form1> f;

 protected:
  // For a variant with another host: the program folder only; the variant makes the window
  // once its platform is in place.
  struct Hosted {};
  explicit Scenario(Hosted);

 private:
  enum class Mouse { kDown, kMove, kUp };
  void mouse(Mouse what, int button, int shift, double x, double y);
  void hold_keys(int shift, bool down);
};

}  // namespace vn::test
