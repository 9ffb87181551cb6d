// Plain models of the controls of the program's windows, and a form as a named list of them.
//
// The program reads and writes the models; a host (the Qt one, or none in headless tests) builds
// widgets from them, mirrors every property change (through the observer) and forwards the user's
// actions as events. Geometry is in pixels of the form's client area (a frame's children: of the
// frame). Text is UTF-8.
//
// Events run through Events::Run: focus changes made inside a handler (SetFocus) update the model
// at once and queue LostFocus/GotFocus, which run after the outermost handler returns. A run-time
// error that no handler trapped ends at the outermost one (or at the queued event that raised
// it): the run-time error box, then the queued events run and the program goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace vn {

class Form;
class Control;

// Mouse buttons and shift mask as the events carry them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Virtual key codes used by the program.
inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyMenu = 18;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyF1 = 112;
inline constexpr int kKeyF2 = kKeyF1 + 1;
inline constexpr int kKeyF3 = kKeyF1 + 2;
inline constexpr int kKeyF4 = kKeyF1 + 3;
inline constexpr int kKeyF5 = kKeyF1 + 4;
inline constexpr int kKeyF6 = kKeyF1 + 5;
inline constexpr int kKeyF7 = kKeyF1 + 6;
inline constexpr int kKeyF8 = kKeyF1 + 7;
inline constexpr int kKeyF9 = kKeyF1 + 8;
inline constexpr int kKeyF10 = kKeyF1 + 9;
inline constexpr int kKeyF11 = kKeyF1 + 10;
inline constexpr int kKeyF12 = kKeyF1 + 11;

enum class ControlKind {
  TextBox,
  Label,
  CommandButton,
  OptionButton,
  CheckBox,
  Frame,
  ComboBox,
  ListBox,
  PictureBox,
  Timer,
  Menu,
  Other
};

// What changed, for the host's mirror.
enum class Property {
  Geometry,
  Visible,
  Enabled,
  Text,
  Caption,
  Value,
  Selection,
  Items,
  ListIndex,
  Font,
  Colors,
  Checked,
  Interval,
  Focus,
  ToolTip,
  Picture,
  Other
};

class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void PropertyChanged(Control& c, Property p) = 0;
};

// Handler types. Key codes are passed by reference: a handler that sets one to 0 swallows it.
using Handler = std::function<void()>;
using KeyHandler = std::function<void(int& key_code, int shift)>;
using KeyPressHandler = std::function<void(int& key_ascii)>;
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

// The event queue of the one window thread.
class Events {
 public:
  // Runs a handler; when it is the outermost one, the queued events run after it returns.
  static void Run(const Handler& h);
  // Queues an event to run after the running handler (at once when none runs).
  static void Post(Handler h);
  static bool Running();
  // Runs what is queued (the hosts call it when they return to the event loop).
  static void Drain();
  // Runs a handler as an outermost one with a queue of its own, for a modal window shown from
  // inside a handler: the window's events run and their focus events follow them while it is
  // shown; what the interrupted handlers queued waits until they go on.
  static void RunModal(const Handler& h);
};

class Control {
 public:
  Control(ControlKind kind, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 unless in a control array
  Form* Parent() const { return form_; }
  Control* Container() const { return container_; }  // frame holding it, or null
  void SetContainer(Control* frame);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  virtual void Move(int left, int top, int width, int height);
  void SetLeft(int v) { Move(v, top_, width_, height_); }
  void SetTop(int v) { Move(left_, v, width_, height_); }
  void SetWidth(int v) { Move(left_, top_, v, height_); }
  void SetHeight(int v) { Move(left_, top_, width_, v); }

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  int TabIndex() const { return tab_index_; }
  void SetTabIndex(int v) { tab_index_ = v; }
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool v) { tab_stop_ = v; }
  std::int32_t ForeColor() const { return fore_color_; }
  std::int32_t BackColor() const { return back_color_; }
  void SetForeColor(std::int32_t c);
  virtual void SetBackColor(std::int32_t c);
  bool HasColors() const { return has_colors_; }  // colours were set by the program
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& f);
  bool HasFont() const { return has_font_; }
  const std::string& ToolTipText() const { return tool_tip_; }
  void SetToolTipText(const std::string& t);
  std::string Tag;

  // Focus (see Form::SetFocus).
  void SetFocus();
  bool HasFocus() const;
  virtual bool CanFocus() const;

  Handler Click, DblClick, GotFocus, LostFocus;
  KeyHandler KeyDown, KeyUp;
  KeyPressHandler KeyPress;
  MouseHandler MouseDown, MouseMove, MouseUp;

  void SetObserver(ControlObserver* o) { observer_ = o; }
  ControlObserver* Observer() const { return observer_; }

 protected:
  void changed(Property p);
  friend class Form;

  ControlKind kind_;
  std::string name_;
  int index_;
  Form* form_ = nullptr;
  Control* container_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 100, height_ = 25;
  bool visible_ = true;
  bool enabled_ = true;
  int tab_index_ = 0;
  bool tab_stop_ = true;
  std::int32_t fore_color_ = 0;
  std::int32_t back_color_ = 0xFFFFFF;
  bool has_colors_ = false;
  FontSpec font_;
  bool has_font_ = false;
  std::string tool_tip_;
  ControlObserver* observer_ = nullptr;
};

class TextBox : public Control {
 public:
  explicit TextBox(std::string name, int index = -1);
  const std::string& Text() const { return text_; }
  // Sets the text (caret at the start, nothing selected) and raises Change when it differs.
  void SetText(const std::string& t);
  // Selection in characters (not bytes).
  int SelStart() const { return sel_start_; }
  int SelLength() const { return sel_length_; }
  void SetSelStart(int v);
  void SetSelLength(int v);
  std::string SelText() const;
  void SelectAll();
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool v) { multi_line_ = v; }
  bool Locked() const { return locked_; }
  void SetLocked(bool v) { locked_ = v; }
  // The host reports what the user typed: the model takes it without echoing back.
  void UserEdited(const std::string& t, int caret);
  Handler Change;
  // No input method (the Japanese conversion stays off): set on boxes that take numbers only,
  // before the host builds the window.
  bool InputMethodOff = false;

 private:
  std::string text_;
  int sel_start_ = 0, sel_length_ = 0;
  bool multi_line_ = false;
  bool locked_ = false;
};

// The text of a box, or an empty text when there is no box (its form is not built).
inline std::string BoxText(const TextBox* box) { return box ? box->Text() : std::string(); }

class Label : public Control {
 public:
  explicit Label(std::string name, int index = -1);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool CanFocus() const override { return false; }
  int Alignment = 0;  // 0 left, 1 right, 2 centre
  int BorderStyle = 0;
  // A label that sizes itself to its text does so again whenever its caption changes.
  bool AutoSize = false;
  // Its size for its caption in its font: half-width characters take half the font height.
  void SizeToCaption();

 private:
  std::string caption_;
};

// Shows a text on a status line; where there is none (a form a test builds without one) nothing
// is shown.
inline void ShowStatus(Label* status_line, const std::string& text) {
  if (status_line != nullptr) status_line->SetCaption(text);
}

// Command buttons, option buttons and check boxes share a caption.
class ButtonBase : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  // The access key of the caption (the character after '&'), 0 when none.
  char32_t Mnemonic() const;

 protected:
  std::string caption_;
};

class CommandButton : public ButtonBase {
 public:
  explicit CommandButton(std::string name, int index = -1);
  // Pressing it from code or by the host: runs Click.
  void Press();
};

// Option buttons are exclusive within their group: the frame holding them, or the form.
class OptionButton : public ButtonBase {
 public:
  explicit OptionButton(std::string name, int index = -1);
  bool Value() const { return value_; }
  // Setting true clears the others of the group and raises Click when the value changed;
  // setting false raises nothing.
  void SetValue(bool v);
  // The user's click: focus (by the host), then value true and Click.
  void Press() { SetValue(true); }
  bool Style = false;  // false: round button; true: looks like a push button

 private:
  friend class Form;
  bool value_ = false;
};

class CheckBox : public ButtonBase {
 public:
  explicit CheckBox(std::string name, int index = -1);
  int Value() const { return value_; }  // 0 unchecked, 1 checked, 2 grey
  // Raises Click when the value changes.
  void SetValue(int v);
  void Press() { SetValue(value_ == 1 ? 0 : 1); }

 private:
  int value_ = 0;
};

class Frame : public ButtonBase {
 public:
  explicit Frame(std::string name, int index = -1);
  bool CanFocus() const override { return false; }
};

// Combo and list boxes: a list of items and the selected index (-1: none).
class ListBase : public Control {
 public:
  using Control::Control;
  void AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int i) const;
  void SetList(int i, const std::string& s);
  int ListIndex() const { return list_index_; }
  // Raises Click when the index changes.
  void SetListIndex(int i);
  const std::vector<std::string>& Items() const { return items_; }

 protected:
  std::vector<std::string> items_;
  int list_index_ = -1;
};

class ComboBox : public ListBase {
 public:
  explicit ComboBox(std::string name, int index = -1);
  // The edit text: the selected item, or what was typed (style 0).
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t);
  void SetListIndex(int i);
  void UserEdited(const std::string& t);
  int Style = 0;  // 0 drop-down with edit, 2 drop-down list
  // Items the drop-down list shows without scrolling; 0 the system's height.
  int DropDownItems = 0;
  Handler Change;

 private:
  std::string text_;
};

class ListBox : public ListBase {
 public:
  explicit ListBox(std::string name, int index = -1);
};

// A picture box owns its drawing surface; mouse events carry user coordinates of the surface.
class PictureBox : public Control {
 public:
  explicit PictureBox(std::string name, int index = -1);
  ~PictureBox() override;
  Surface& surface() { return *surface_; }
  const Surface& surface() const { return *surface_; }
  void Move(int left, int top, int width, int height) override;
  void SetBackColor(std::int32_t c) override;
  int BorderStyle() const { return border_style_; }
  void SetBorderStyle(int b);  // 0 none, 1 fixed single (2 pixels each side)
  // The host reports mouse actions in client pixels: converted to user units, then raised.
  void MouseDownAt(int button, int shift, int px, int py);
  void MouseMoveAt(int button, int shift, int px, int py);
  void MouseUpAt(int button, int shift, int px, int py);
  // Raised when the screen image must be drawn again (after a resize).
  Handler Paint;
  Handler Resize;

 private:
  void fit_surface();
  std::unique_ptr<Surface> surface_;
  int border_style_ = 0;
};

// A timer ticks every Interval milliseconds while enabled and its interval is above 0.
class Timer : public Control {
 public:
  explicit Timer(std::string name, int index = -1);
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool CanFocus() const override { return false; }
  // One tick (the host's timer, or a test): runs the Timer handler when enabled.
  void Tick();
  Handler OnTimer;

 private:
  int interval_ = 0;
};

// A menu item; items with a parent menu form its drop-down. Caption "-" is a separator.
class Menu : public Control {
 public:
  explicit Menu(std::string name, int index = -1);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  Menu* ParentMenu() const { return parent_menu_; }
  void SetParentMenu(Menu* m) { parent_menu_ = m; }
  bool CanFocus() const override { return false; }
  std::string Shortcut;  // e.g. "Ctrl+S", empty when none

 private:
  std::string caption_;
  bool checked_ = false;
  Menu* parent_menu_ = nullptr;
};

class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void FormChanged(Form& f, Property p) = 0;
  // A control was added after the host was built.
  virtual void ControlAdded(Form& f, Control& c) {}
  // The form is being destroyed (its controls still exist during the call).
  virtual void FormDestroyed(Form& f) {}
};

// A form: a window with its controls in the order they were added (which is also the order the
// host builds them in), its menu, its own events and the focus.
class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }

  // Adds a control (the form keeps it); returns it for setting up.
  template <class T>
  T& Add(std::string name, int index = -1) {
    auto c = std::make_unique<T>(std::move(name), index);
    T& r = *c;
    adopt(std::move(c));
    return r;
  }
  Control* Find(const std::string& name, int index = -1) const;
  // Members of a control array, by index order.
  std::vector<Control*> Array(const std::string& name) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Window properties.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Move(int left, int top, int width, int height);  // outer geometry, pixels
  // The client area (below the menu), pixels. The host reports it; Resize is raised.
  int ScaleWidth() const { return client_width_; }
  int ScaleHeight() const { return client_height_; }
  void ClientResized(int width, int height);
  int WindowState() const { return window_state_; }  // 0 normal, 1 minimised, 2 maximised
  void SetWindowState(int s);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool KeyPreview = false;
  std::int32_t BackColor = 0xF0F0F0;
  int BorderStyle = 2;  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog
  bool ShowInTaskbar = true;
  int StartUpPosition = 0;  // 0 where Move put it, 2 centred on the screen
  // The window this one belongs to: it stays above its owner and goes with it; null for none.
  Form* Owner = nullptr;
  // A click on the form's own client area (not on a control).
  Handler Click, DblClick;
  // A mouse button pressed on the form's own client area: button 1 left, 2 right, 4 middle;
  // position in client pixels.
  MouseHandler MouseDown;

  // Focus: the control that has it in the model, or null.
  Control* ActiveControl() const { return active_; }
  // Moves the focus (model at once; LostFocus and GotFocus queued). Ignored for a control that
  // is hidden, disabled or cannot take the focus.
  void SetFocus(Control& c);
  // The host reports a focus change made by the user (Tab, click).
  void UserFocus(Control* c);

  // The host hands every key to the form: with KeyPreview the form's handlers see it first; a
  // key left non-zero then goes to the control that has the focus. Returns the key that is left
  // (0 swallowed). The character of a key (DispatchKeyPress) goes to the control that had the
  // focus when that key went down, as the system posts it there before the key-down handlers
  // run; a handler that moves the focus does not redirect it.
  int DispatchKeyDown(int key_code, int shift);
  // auto_repeat: the release belongs to a held key's auto-repeat (the key is still down), not
  // to the user letting go; KeyAutoRepeat() tells the handlers so while they run.
  int DispatchKeyUp(int key_code, int shift, bool auto_repeat = false);
  bool KeyAutoRepeat() const { return key_auto_repeat_; }
  int DispatchKeyPress(int key_ascii);

  // Form events.
  Handler Load, Activate, Resize, Unload;
  // Closing: set cancel non-zero to keep the window; mode 0 means the user closed it.
  std::function<void(int& cancel, int unload_mode)> QueryUnload;
  KeyHandler KeyDown, KeyUp;
  KeyPressHandler KeyPress;
  // Mouse wheel over the form: delta in notches × 120, positive away from the user; position in
  // the form's client pixels.
  std::function<void(int delta, int shift, int x, int y)> MouseWheel;

  // The close request (title bar or code): runs QueryUnload, then Unload unless cancelled.
  // Returns true when the form closed.
  bool RequestClose(int unload_mode = 0);

  void SetObserver(FormObserver* o) { observer_ = o; }
  FormObserver* Observer() const { return observer_; }

 private:
  friend class Control;
  friend class OptionButton;
  void adopt(std::unique_ptr<Control> c);
  void changed(Property p);
  void option_chosen(OptionButton& o);
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 640, height_ = 480;
  int client_width_ = 640, client_height_ = 480;
  int window_state_ = 0;
  bool visible_ = false;
  Control* active_ = nullptr;
  // False once the form is gone: the focus events it queued then do nothing, however long they
  // wait behind the handler that closed it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // The control that had the focus when the last key went down: that key's character goes to
  // it even when a key-down handler moved the focus on.
  Control* key_down_target_ = nullptr;
  FormObserver* observer_ = nullptr;
  bool key_auto_repeat_ = false;
};

}  // namespace vn
