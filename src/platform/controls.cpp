#include "platform/controls.h"
#include "platform/after_events.h"

#include <algorithm>
#include <deque>
#include <new>
#include <utility>
#include <vector>

#include "base/cp932.h"
#include "base/scoped_set.h"
#include "base/utf8.h"
#include "platform/error_trap.h"

namespace vn {

// ------------------------------------------------------------------ events

namespace {

int g_depth = 0;
std::deque<Handler>& queue() {
  static std::deque<Handler> q;
  return q;
}
std::vector<std::pair<const void*, Handler>>& after_events() {
  static std::vector<std::pair<const void*, Handler>> hooks;
  return hooks;
}

void show_out_of_memory() {
  ShowRunTimeErrorBox(RuntimeError(kErrOutOfMemory, ErrorDescription(kErrOutOfMemory)));
}

// Byte offset of character i of UTF-8 text (clamped to the end).
size_t byte_offset(const std::string& s, int chars) {
  if (chars <= 0) return 0;
  int n = 0;
  for (size_t i = 0; i < s.size(); i += DecodeUtf8(s, i).length, ++n)
    if (n == chars) return i;
  return s.size();
}

// Stores a property's new value; true when it differs from the old one, so that the observer
// and the events hear only of real changes.
template <class T>
bool replace(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

void Events::Run(const Handler& h) {
  const bool outermost = g_depth == 0;
  try {
    const ScopedCount depth(g_depth);  // right again when the handler throws
    if (h) h();
  } catch (const RuntimeError& e) {
    // A nested handler's error goes on to the handler that raised the event; the outermost
    // one is the program's last trap: the box, then the program goes on.
    if (!outermost) throw;
    ShowRunTimeErrorBox(e);
  } catch (const std::bad_alloc&) {
    // Memory that could not be had (a file claiming a huge picture) is the run-time error of
    // that name, never the end of the program.
    if (!outermost) throw;
    show_out_of_memory();
  }
  if (g_depth == 0) Drain();
}

void Events::Post(Handler h) {
  if (!h) return;
  queue().push_back(std::move(h));
  if (g_depth == 0) Drain();
}

bool Events::Running() { return g_depth > 0; }

void Events::RunModal(const Handler& h) {
  std::deque<Handler> waiting;
  waiting.swap(queue());
  // Whatever the modal window left queued runs before the interrupted handlers' events.
  const ScopeExit requeue([&waiting] {
    for (auto& e : waiting) queue().push_back(std::move(e));
  });
  const ScopedSet modal_depth(g_depth, 0);
  try {
    if (h) h();
  } catch (const RuntimeError& e) {
    ShowRunTimeErrorBox(e);
  } catch (const std::bad_alloc&) {
    show_out_of_memory();
  }
  Drain();
}

void Events::Drain() {
  if (g_depth != 0) return;
  while (!queue().empty()) {
    Handler h = std::move(queue().front());
    queue().pop_front();
    try {
      const ScopedCount depth(g_depth);  // right again when the handler throws
      h();
    } catch (const RuntimeError& e) {
      // One failing queued event shows its box; the ones after it still run.
      ShowRunTimeErrorBox(e);
    } catch (const std::bad_alloc&) {
      show_out_of_memory();
    }
  }
  // Then the controls follow the state the events left. A copy: a hook may go meanwhile.
  if (after_events().empty()) return;
  const auto hooks = after_events();
  for (const auto& hook : hooks) {
    try {
      const ScopedCount depth(g_depth);
      hook.second();
    } catch (const RuntimeError& e) {
      ShowRunTimeErrorBox(e);
    } catch (const std::bad_alloc&) {
      show_out_of_memory();
    }
  }
}

void SetAfterEvents(const void* owner, Handler h) {
  auto& hooks = after_events();
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(),
                             [owner](const auto& hook) { return hook.first == owner; }),
              hooks.end());
  if (h) hooks.emplace_back(owner, std::move(h));
}

// ------------------------------------------------------------------ control

Control::Control(ControlKind kind, std::string name, int index)
    : kind_(kind), name_(std::move(name)), index_(index) {}
Control::~Control() = default;

void Control::SetContainer(Control* frame) {
  container_ = frame;
  changed(Property::Geometry);
}

void Control::Move(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width < 0 ? 0 : width;
  height_ = height < 0 ? 0 : height;
  changed(Property::Geometry);
}

void Control::SetVisible(bool v) {
  if (replace(visible_, v)) changed(Property::Visible);
}

void Control::SetEnabled(bool v) {
  if (replace(enabled_, v)) changed(Property::Enabled);
}

void Control::SetForeColor(std::int32_t c) {
  fore_color_ = c;
  has_colors_ = true;
  changed(Property::Colors);
}

void Control::SetBackColor(std::int32_t c) {
  back_color_ = c;
  has_colors_ = true;
  changed(Property::Colors);
}

void Control::SetFont(const FontSpec& f) {
  font_ = f;
  has_font_ = true;
  changed(Property::Font);
}

void Control::SetToolTipText(const std::string& t) {
  tool_tip_ = t;
  changed(Property::ToolTip);
}

void Control::SetFocus() {
  if (form_) form_->SetFocus(*this);
}

bool Control::HasFocus() const { return form_ && form_->ActiveControl() == this; }

bool Control::CanFocus() const { return true; }

void Control::changed(Property p) {
  if (observer_) observer_->PropertyChanged(*this, p);
}

// ------------------------------------------------------------------ text box

TextBox::TextBox(std::string name, int index)
    : Control(ControlKind::TextBox, std::move(name), index) {}

void TextBox::SetText(const std::string& t) {
  bool differs = t != text_;
  text_ = t;
  sel_start_ = 0;
  sel_length_ = 0;
  changed(Property::Text);
  if (differs && Change) Events::Run(Change);
}

void TextBox::SetSelStart(int v) {
  int n = Utf8CharCount(text_);
  sel_start_ = std::clamp(v, 0, n);
  sel_length_ = 0;
  changed(Property::Selection);
}

void TextBox::SetSelLength(int v) {
  int n = Utf8CharCount(text_);
  sel_length_ = std::clamp(v, 0, n - sel_start_);
  changed(Property::Selection);
}

std::string TextBox::SelText() const {
  size_t a = byte_offset(text_, sel_start_);
  size_t b = byte_offset(text_, sel_start_ + sel_length_);
  return text_.substr(a, b - a);
}

void TextBox::SelectAll() {
  sel_start_ = 0;
  sel_length_ = Utf8CharCount(text_);
  changed(Property::Selection);
}

void TextBox::UserEdited(const std::string& t, int caret) {
  bool differs = t != text_;
  text_ = t;
  sel_start_ = std::clamp(caret, 0, Utf8CharCount(text_));
  sel_length_ = 0;
  if (differs && Change) Events::Run(Change);
}

// ------------------------------------------------------------------ label and buttons

Label::Label(std::string name, int index) : Control(ControlKind::Label, std::move(name), index) {}

void Label::SetCaption(const std::string& c) {
  caption_ = c;
  changed(Property::Caption);
  if (AutoSize) SizeToCaption();
}

void Label::SizeToCaption() {
  const int h = Font().height > 0 ? Font().height : 12;
  const int w = (Cp932ByteLength(caption_) * h + 1) / 2 + 2;
  Move(Left(), Top(), std::max(w, 1), h * 3 / 2);
}

void ButtonBase::SetCaption(const std::string& c) {
  caption_ = c;
  changed(Property::Caption);
}

char32_t ButtonBase::Mnemonic() const {
  for (size_t i = 0; i + 1 < caption_.size(); ++i) {
    if (caption_[i] != '&') continue;
    if (caption_[i + 1] == '&') {
      ++i;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(caption_[i + 1]);
    if (c < 0x80) return static_cast<char32_t>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return 0;
  }
  return 0;
}

CommandButton::CommandButton(std::string name, int index)
    : ButtonBase(ControlKind::CommandButton, std::move(name), index) {}

void CommandButton::Press() {
  if (Click) Events::Run(Click);
}

OptionButton::OptionButton(std::string name, int index)
    : ButtonBase(ControlKind::OptionButton, std::move(name), index) {}

void OptionButton::SetValue(bool v) {
  if (!v) {
    if (value_) {
      value_ = false;
      changed(Property::Value);
    }
    return;
  }
  if (value_) return;
  if (form_) form_->option_chosen(*this);
  value_ = true;
  changed(Property::Value);
  if (Click) Events::Run(Click);
}

CheckBox::CheckBox(std::string name, int index)
    : ButtonBase(ControlKind::CheckBox, std::move(name), index) {}

void CheckBox::SetValue(int v) {
  if (!replace(value_, std::clamp(v, 0, 2))) return;
  changed(Property::Value);
  if (Click) Events::Run(Click);
}

Frame::Frame(std::string name, int index)
    : ButtonBase(ControlKind::Frame, std::move(name), index) {}

// ------------------------------------------------------------------ lists

void ListBase::AddItem(const std::string& item, int index) {
  if (index < 0 || index > ListCount()) index = ListCount();
  items_.insert(items_.begin() + index, item);
  if (list_index_ >= index) ++list_index_;
  changed(Property::Items);
}

void ListBase::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  items_.erase(items_.begin() + index);
  if (list_index_ == index) list_index_ = -1;
  else if (list_index_ > index) --list_index_;
  changed(Property::Items);
}

void ListBase::Clear() {
  items_.clear();
  list_index_ = -1;
  changed(Property::Items);
}

const std::string& ListBase::List(int i) const {
  static const std::string empty;
  if (i < 0 || i >= ListCount()) return empty;
  return items_[static_cast<size_t>(i)];
}

void ListBase::SetList(int i, const std::string& s) {
  if (i < 0 || i >= ListCount()) return;
  items_[static_cast<size_t>(i)] = s;
  changed(Property::Items);
}

void ListBase::SetListIndex(int i) {
  if (i < -1 || i >= ListCount()) i = -1;
  if (!replace(list_index_, i)) return;
  changed(Property::ListIndex);
  if (Click) Events::Run(Click);
}

ComboBox::ComboBox(std::string name, int index)
    : ListBase(ControlKind::ComboBox, std::move(name), index) {}

void ComboBox::SetText(const std::string& t) {
  bool differs = t != text_;
  text_ = t;
  changed(Property::Text);
  if (differs && Change) Events::Run(Change);
}

void ComboBox::SetListIndex(int i) {
  if (i < -1 || i >= ListCount()) i = -1;
  if (!replace(list_index_, i)) return;
  if (i >= 0) text_ = items_[static_cast<size_t>(i)];
  changed(Property::ListIndex);
  if (Click) Events::Run(Click);
}

void ComboBox::UserEdited(const std::string& t) {
  bool differs = t != text_;
  text_ = t;
  if (differs && Change) Events::Run(Change);
}

ListBox::ListBox(std::string name, int index)
    : ListBase(ControlKind::ListBox, std::move(name), index) {}

// ------------------------------------------------------------------ picture box

PictureBox::PictureBox(std::string name, int index)
    : Control(ControlKind::PictureBox, std::move(name), index), surface_(MakeSurface()) {
  width_ = 300;
  height_ = 200;
  fit_surface();
}

PictureBox::~PictureBox() = default;

void PictureBox::fit_surface() {
  int inset = border_style_ ? 4 : 0;
  surface_->Resize(std::max(1, width_ - inset), std::max(1, height_ - inset));
}

void PictureBox::Move(int left, int top, int width, int height) {
  bool resized = width != width_ || height != height_;
  Control::Move(left, top, width, height);
  if (resized) {
    fit_surface();
    if (Resize) Events::Run(Resize);
  }
}

void PictureBox::SetBackColor(std::int32_t c) {
  Control::SetBackColor(c);
  surface_->SetBackColor(c);
}

void PictureBox::SetBorderStyle(int b) {
  border_style_ = b ? 1 : 0;
  fit_surface();
  changed(Property::Geometry);
}

void PictureBox::MouseDownAt(int button, int shift, int px, int py) {
  if (!MouseDown) return;
  float x = static_cast<float>(surface_->FromPixelX(px));
  float y = static_cast<float>(surface_->FromPixelY(py));
  Events::Run([&] { MouseDown(button, shift, x, y); });
}

void PictureBox::MouseMoveAt(int button, int shift, int px, int py) {
  if (!MouseMove) return;
  float x = static_cast<float>(surface_->FromPixelX(px));
  float y = static_cast<float>(surface_->FromPixelY(py));
  Events::Run([&] { MouseMove(button, shift, x, y); });
}

void PictureBox::MouseUpAt(int button, int shift, int px, int py) {
  if (!MouseUp) return;
  float x = static_cast<float>(surface_->FromPixelX(px));
  float y = static_cast<float>(surface_->FromPixelY(py));
  Events::Run([&] { MouseUp(button, shift, x, y); });
}

// ------------------------------------------------------------------ timer and menu

Timer::Timer(std::string name, int index) : Control(ControlKind::Timer, std::move(name), index) {
  visible_ = false;
}

void Timer::SetInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  changed(Property::Interval);
}

void Timer::Tick() {
  if (enabled_ && interval_ > 0 && OnTimer) Events::Run(OnTimer);
}

Menu::Menu(std::string name, int index) : Control(ControlKind::Menu, std::move(name), index) {}

void Menu::SetCaption(const std::string& c) {
  caption_ = c;
  changed(Property::Caption);
}

void Menu::SetChecked(bool v) {
  checked_ = v;
  changed(Property::Checked);
}

// ------------------------------------------------------------------ form

Form::Form(std::string name) : name_(std::move(name)) {}
Form::~Form() {
  *alive_ = false;
  if (observer_) observer_->FormDestroyed(*this);
}

void Form::adopt(std::unique_ptr<Control> c) {
  c->form_ = this;
  controls_.push_back(std::move(c));
  if (observer_) observer_->ControlAdded(*this, *controls_.back());
}

Control* Form::Find(const std::string& name, int index) const {
  for (auto& c : controls_)
    if (c->Name() == name && c->Index() == index) return c.get();
  return nullptr;
}

std::vector<Control*> Form::Array(const std::string& name) const {
  std::vector<Control*> out;
  for (auto& c : controls_)
    if (c->Name() == name && c->Index() >= 0) out.push_back(c.get());
  std::sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->Index() < b->Index(); });
  return out;
}

void Form::changed(Property p) {
  if (observer_) observer_->FormChanged(*this, p);
}

void Form::SetCaption(const std::string& c) {
  caption_ = c;
  changed(Property::Caption);
}

void Form::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed(Property::Geometry);
}

void Form::ClientResized(int width, int height) {
  if (width == client_width_ && height == client_height_) return;
  client_width_ = width;
  client_height_ = height;
  if (Resize) Events::Run(Resize);
}

void Form::SetWindowState(int s) {
  window_state_ = s;
  changed(Property::Geometry);
}

void Form::SetVisible(bool v) {
  if (replace(visible_, v)) changed(Property::Visible);
}

void Form::option_chosen(OptionButton& o) {
  for (auto& c : controls_) {
    if (c.get() == &o || c->Kind() != ControlKind::OptionButton) continue;
    if (c->Container() != o.Container()) continue;
    auto& other = static_cast<OptionButton&>(*c);
    if (other.value_) {
      other.value_ = false;
      other.changed(Property::Value);
    }
  }
}

namespace {

// The controls belong to the form whose liveness flag the events hold: a dialog closed and
// destroyed inside a handler drops the focus events it left in the queue.
void queue_focus_events(const std::shared_ptr<bool>& alive, Control* old_c, Control* new_c) {
  if (old_c && old_c->LostFocus)
    Events::Post([alive, old_c] {
      if (*alive && old_c->LostFocus) old_c->LostFocus();
    });
  if (new_c && new_c->GotFocus)
    Events::Post([alive, new_c] {
      if (*alive && new_c->GotFocus) new_c->GotFocus();
    });
}

}  // namespace

void Form::SetFocus(Control& c) {
  if (c.Parent() != this || !c.Visible() || !c.Enabled() || !c.CanFocus()) return;
  if (active_ == &c) return;
  Control* old_c = active_;
  active_ = &c;
  changed(Property::Focus);
  queue_focus_events(alive_, old_c, &c);
}

void Form::UserFocus(Control* c) {
  if (c == active_) return;
  if (c && (c->Parent() != this || !c->CanFocus())) return;
  Control* old_c = active_;
  active_ = c;
  queue_focus_events(alive_, old_c, c);
}

int Form::DispatchKeyDown(int key_code, int shift) {
  key_down_target_ = active_;
  Events::Run([&] {
    if (KeyPreview && KeyDown) KeyDown(key_code, shift);
    if (key_code != 0 && active_ && active_->KeyDown) active_->KeyDown(key_code, shift);
  });
  return key_code;
}

int Form::DispatchKeyUp(int key_code, int shift, bool auto_repeat) {
  // The flag holds while this release's handlers run, and is put back even if one throws.
  const ScopedSet repeat(key_auto_repeat_, auto_repeat);
  key_down_target_ = nullptr;
  Events::Run([&] {
    if (KeyPreview && KeyUp) KeyUp(key_code, shift);
    if (key_code != 0 && active_ && active_->KeyUp) active_->KeyUp(key_code, shift);
  });
  return key_code;
}

int Form::DispatchKeyPress(int key_ascii) {
  Control* target = key_down_target_ != nullptr ? key_down_target_ : active_;
  key_down_target_ = nullptr;
  Events::Run([&] {
    if (KeyPreview && KeyPress) KeyPress(key_ascii);
    if (key_ascii != 0 && target && target->KeyPress) target->KeyPress(key_ascii);
  });
  return key_ascii;
}

bool Form::RequestClose(int unload_mode) {
  int cancel = 0;
  if (QueryUnload) Events::Run([&] { QueryUnload(cancel, unload_mode); });
  if (cancel != 0) return false;
  if (Unload) Events::Run(Unload);
  SetVisible(false);
  return true;
}

}  // namespace vn
