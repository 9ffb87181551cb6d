#include "state/main_form_controls.h"

#include "app/main_form.h"
#include "app/main_layout.h"
#include "state/form1.h"
#include "platform/captioned.h"

namespace vn {

namespace {

template <class T>
T* add_control(Form& form, const MainControlDesign& s) {
  return &form.Add<T>(std::string(s.name), s.index);
}

// A label or a button, with the row's caption.
template <class T>
T* add_captioned(Form& form, const MainControlDesign& s) {
  T* c = add_control<T>(form, s);
  c->SetCaption(std::string(s.caption));
  return c;
}

// Connects one event of a row's control; an indexed handler is given the row's entry.
void connect(Form1& f, Handler& event, const MainHandler::Slot& slot, int index) {
  if (slot.plain != nullptr) {
    event = [&f, h = slot.plain] { h(f); };
  } else if (slot.indexed != nullptr) {
    event = [&f, h = slot.indexed, index] { h(f, index); };
  }
}

template <class Row>
void wire_rows(Form1& f, std::span<const Row> rows) {
  for (const Row& row : rows) {
    if (row.handler.empty()) continue;
    Control* c = row.member.get(f, row.index);
    connect(f, c->GotFocus, row.handler.got_focus, row.index);
    connect(f, c->Click, row.handler.click, row.index);
    connect(f, c->LostFocus, row.handler.lost_focus, row.index);
  }
}

}  // namespace

void WireMainControls(Form1& f) {
  wire_rows(f, MainControlDesigns());
  wire_rows(f, MainMenuRows());
}

MainFormControls::MainFormControls() {
  Control* frame_ten = nullptr;
  Control* fram_zukei = nullptr;
  for (const MainControlDesign& s : MainControlDesigns()) {
    Control* made = nullptr;
    std::string_view n = s.name;
    switch (s.kind) {
      case MainControlKind::kPictureBox: made = add_control<PictureBox>(form, s); break;
      case MainControlKind::kTextBox:
      case MainControlKind::kMultiLineTextBox: {
        TextBox* t = add_control<TextBox>(form, s);
        t->SetMultiLine(s.kind == MainControlKind::kMultiLineTextBox);
        t->SetText(std::string(s.caption));
        made = t;
        break;
      }
      case MainControlKind::kLabel: {
        Label* l = add_captioned<Label>(form, s);
        if (IsPaletteHeading(n)) l->Alignment = 2;  // centred
        made = l;
        break;
      }
      case MainControlKind::kCommandButton: made = add_captioned<CommandButton>(form, s); break;
      case MainControlKind::kOptionButton: {
        auto* o = add_captioned<OptionButton>(form, s);
        o->Style = true;  // graphical: looks like a push button, stays pressed while chosen
        made = o;
        break;
      }
      case MainControlKind::kFrame: {
        auto* fr = add_control<Frame>(form, s);
        if (n == "FrameTen") frame_ten = fr;
        if (n == "FramZukei") fram_zukei = fr;
        made = fr;
        break;
      }
    }
    if (s.parent == MainControlParent::kFrameTen) made->SetContainer(frame_ten);
    if (s.parent == MainControlParent::kFramZukei) made->SetContainer(fram_zukei);
    made->SetVisible(s.visible);
    if (!s.tool_tip.empty()) made->SetToolTipText(std::string(s.tool_tip));
    s.member.bind(*this, made, s.index);
  }
  // Controls the layout leaves at their design places.
  Picmain = &form.Add<PictureBox>("Picmain");
  Picture1 = &form.Add<PictureBox>("Picture1");
  Picture2 = &form.Add<PictureBox>("Picture2");
  TextKazu = &form.Add<TextBox>("TextKazu");
  Label2 = &form.Add<Label>("Label2");
  Timer2 = &form.Add<Timer>("Timer2");
  Picture1->SetVisible(false);
  Picture2->SetVisible(false);
  TextKazu->SetVisible(false);
  Label2->SetVisible(false);
  // The menu bar.
  for (const MainMenuRow& s : MainMenuRows()) {
    Menu& m = AddCaptioned<Menu>(form, std::string(s.name), s.index, std::string(s.caption));
    m.SetVisible(s.visible);
    if (!s.parent.empty()) m.SetParentMenu(static_cast<Menu*>(form.Find(std::string(s.parent))));
    s.member.bind(*this, &m, s.index);
  }
}

MainFormControls::~MainFormControls() = default;

}  // namespace vn
