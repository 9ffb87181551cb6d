#include "platform/controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/recording_surface.h"
#include "support/scripted_ui.h"

namespace vn::controls_test {
namespace {

struct SampleForm {
  Form form{"Form1"};
  CommandButton& button = form.Add<CommandButton>("cmdGo");
  TextBox& box = form.Add<TextBox>("Textx");
  Frame& frame = form.Add<Frame>("Frame1");
  OptionButton& a = form.Add<OptionButton>("Opt", 0);
  OptionButton& b = form.Add<OptionButton>("Opt", 1);
  OptionButton& c = form.Add<OptionButton>("OptOther");
  std::vector<std::string> log;
  SampleForm() {
    a.SetContainer(&frame);
    b.SetContainer(&frame);
    button.GotFocus = [this] { log.push_back("button got"); };
    button.LostFocus = [this] { log.push_back("button lost"); };
    box.GotFocus = [this] { log.push_back("box got"); };
    box.LostFocus = [this] { log.push_back("box lost"); };
  }
};

TEST(Focus, SetFocusInAHandlerRaisesFocusEventsAfterItReturns) {
  SampleForm s;
  s.box.SetFocus();  // outside any handler: at once
  EXPECT_EQ(s.log, (std::vector<std::string>{"box got"}));
  s.log.clear();
  s.box.KeyPress = [&](int& k) {
    s.button.SetFocus();
    EXPECT_TRUE(s.button.HasFocus());  // the model changes at once
    s.log.push_back("handler end");
  };
  EXPECT_EQ(s.form.DispatchKeyPress(13), 13);
  EXPECT_EQ(s.log, (std::vector<std::string>{"handler end", "box lost", "button got"}));
  // Focus handlers that move the focus again run after themselves too.
  s.log.clear();
  s.box.GotFocus = [&] {
    s.log.push_back("box got");
    s.button.SetFocus();
    s.log.push_back("box got end");
  };
  s.box.SetFocus();
  EXPECT_EQ(s.log, (std::vector<std::string>{"button lost", "box got", "box got end", "box lost",
                                             "button got"}));
}

// A dialog shown, left and destroyed inside a handler: the focus events it queued wait behind
// that handler and are dropped with the form, never run on its freed controls. Shown through
// RunModal, its focus events run while it is shown.
TEST(Focus, AFormsQueuedFocusEventsDieWithIt) {
  std::vector<std::string> log;
  struct Dialog {
    Form form{"FormGouREtu"};
    TextBox& rows = form.Add<TextBox>("TextGyo");
    TextBox& cols = form.Add<TextBox>("TextREtu");
    explicit Dialog(std::vector<std::string>& log) {
      rows.GotFocus = [&log] { log.push_back("rows got"); };
      rows.LostFocus = [&log] { log.push_back("rows lost"); };
      cols.GotFocus = [&log] { log.push_back("cols got"); };
    }
  };
  Events::Run([&] {
    auto d = std::make_unique<Dialog>(log);
    d->rows.SetFocus();
    d->cols.SetFocus();
    d->form.UserFocus(&d->rows);
  });
  EXPECT_TRUE(log.empty());

  Events::Run([&] {
    auto d = std::make_unique<Dialog>(log);
    Events::RunModal([&] {
      d->rows.SetFocus();
      d->cols.SetFocus();
    });
    log.push_back("shown");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"rows got", "rows lost", "cols got", "shown"}));
}

TEST(Focus, HiddenOrDisabledControlsAndRepeatedFocusRaiseNothing) {
  SampleForm s;
  s.box.SetVisible(false);
  s.box.SetFocus();
  s.button.SetEnabled(false);
  s.button.SetFocus();
  EXPECT_EQ(s.form.ActiveControl(), nullptr);
  s.button.SetEnabled(true);
  s.button.SetFocus();
  s.button.SetFocus();
  s.form.UserFocus(&s.button);
  EXPECT_EQ(s.log, (std::vector<std::string>{"button got"}));
}

TEST(OptionButtons, AreExclusiveWithinTheirContainerAndClickOnChange) {
  SampleForm s;
  int clicks = 0;
  s.a.Click = [&] { ++clicks; };
  s.c.SetValue(true);
  s.a.SetValue(true);
  s.a.SetValue(true);
  EXPECT_EQ(clicks, 1);
  s.b.SetValue(true);
  EXPECT_FALSE(s.a.Value());
  EXPECT_TRUE(s.b.Value());
  EXPECT_TRUE(s.c.Value());  // another group
  EXPECT_EQ(s.form.Array("Opt"), (std::vector<Control*>{&s.a, &s.b}));
  EXPECT_EQ(s.form.Find("Opt", 1), &s.b);
}

// The host mirrors every property it is told of, and a Click runs a command: a setter that
// stores the value already held tells nobody.
struct PropertyLog : ControlObserver, FormObserver {
  std::vector<Property> seen;
  void PropertyChanged(Control&, Property p) override { seen.push_back(p); }
  void FormChanged(Form&, Property p) override { seen.push_back(p); }
};

TEST(Controls, OnlyARealChangeIsToldToTheHostAndClicks) {
  // The log outlives the form: the controls tell it of their end.
  PropertyLog log;
  Form form("Form3");
  auto& check = form.Add<CheckBox>("Check1");
  auto& list = form.Add<ListBox>("List1");
  int clicks = 0;
  check.Click = list.Click = [&] { ++clicks; };
  for (Control* c : {static_cast<Control*>(&check), static_cast<Control*>(&list)})
    c->SetObserver(&log);
  form.SetObserver(&log);
  list.AddItem("SS400");
  log.seen.clear();
  check.SetVisible(true);  // already so
  check.SetEnabled(false);
  check.SetEnabled(false);
  check.SetValue(5);  // held as 2, grey
  check.SetValue(2);
  EXPECT_EQ(check.Value(), 2);
  list.SetListIndex(0);
  list.SetListIndex(0);
  list.SetListIndex(3);  // out of range: none chosen
  list.SetListIndex(-1);
  form.SetVisible(true);
  form.SetVisible(true);
  EXPECT_EQ(log.seen,
            (std::vector<Property>{Property::Enabled, Property::Value, Property::ListIndex,
                                   Property::ListIndex, Property::Visible}));
  EXPECT_EQ(clicks, 3);
}

TEST(Keys, KeyPreviewSeesKeysFirstAndMaySwallowThem) {
  SampleForm s;
  std::vector<std::string> log;
  s.form.KeyDown = [&](int& k, int shift) {
    log.push_back("form " + std::to_string(k));
    if (k == kKeyEscape) k = 0;
  };
  s.box.KeyDown = [&](int& k, int) { log.push_back("box " + std::to_string(k)); };
  s.box.SetFocus();
  s.form.DispatchKeyDown(kKeyF1, 0);  // no key preview: only the box
  s.form.KeyPreview = true;
  s.form.DispatchKeyDown(kKeyF1, 0);
  EXPECT_EQ(s.form.DispatchKeyDown(kKeyEscape, 0), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"box 112", "form 112", "box 112", "form 27"}));
}

// A key-down handler that moves the focus on does not take the key's character with it: the
// character goes to the control that had the focus when the key went down. A character that
// comes without its key going down goes to the focus.
TEST(Keys, CharacterGoesWhereItsKeyWentDown) {
  SampleForm s;
  TextBox& other = s.form.Add<TextBox>("Texty");
  std::vector<std::string> log;
  s.form.KeyPreview = true;
  s.form.KeyDown = [&](int&, int) { other.SetFocus(); };
  s.box.KeyPress = [&](int& k) { log.push_back("box " + std::to_string(k)); };
  other.KeyPress = [&](int& k) { log.push_back("other " + std::to_string(k)); };
  s.box.SetFocus();
  s.form.DispatchKeyDown(kKeyReturn, 0);
  s.form.DispatchKeyPress(13);
  s.form.DispatchKeyUp(kKeyReturn, 0);
  s.form.DispatchKeyPress(65);  // no key went down for it
  EXPECT_EQ(log, (std::vector<std::string>{"box 13", "other 65"}));
}

TEST(TextBox, SelectionCountsCharactersAndEditsRaiseChange) {
  SampleForm s;
  int changes = 0;
  s.box.Change = [&] { ++changes; };
  s.box.SetText("寸法12");
  s.box.SetText("寸法12");
  EXPECT_EQ(changes, 1);
  s.box.SetSelStart(1);
  s.box.SetSelLength(2);
  EXPECT_EQ(s.box.SelText(), "法1");
  s.box.SelectAll();
  EXPECT_EQ(s.box.SelLength(), 4);
  s.box.UserEdited("寸法123", 5);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(s.box.Text(), "寸法123");
}

TEST(Controls, ListsMenusTimersAndMnemonics) {
  Form f("Form2");
  auto& combo = f.Add<ComboBox>("Combo1");
  int clicks = 0;
  combo.Click = [&] { ++clicks; };
  combo.AddItem("SS400");
  combo.AddItem("SUS304");
  combo.SetListIndex(1);
  EXPECT_EQ(combo.Text(), "SUS304");
  combo.SetListIndex(5);
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(clicks, 2);
  auto& t = f.Add<Timer>("Timer2");
  int ticks = 0;
  t.OnTimer = [&] { ++ticks; };
  t.Tick();  // interval 0: does not tick
  t.SetInterval(1000);
  t.Tick();
  t.SetEnabled(false);
  t.Tick();
  EXPECT_EQ(ticks, 1);
  auto& m = f.Add<Menu>("mnuhelp");
  m.SetCaption("Help(&H)");
  auto& b = f.Add<CommandButton>("cmdzuum");
  b.SetCaption("ズーム(&Z)");
  EXPECT_EQ(b.Mnemonic(), U'Z');
  int closes = 0;
  f.QueryUnload = [&](int& cancel, int) { cancel = closes++ == 0; };
  EXPECT_FALSE(f.RequestClose());
  EXPECT_TRUE(f.RequestClose());
}

TEST(PictureBox, MouseEventsCarryUserCoordinates) {
  test::HeadlessPlatform platform;
  Form f("Form1");
  auto& pic = f.Add<PictureBox>("Picmain");
  pic.Move(0, 0, 401, 301);
  pic.surface().Scale(-200, 150, 200, -150);
  float gx = 0, gy = 0;
  int gb = 0;
  pic.MouseDown = [&](int b, int, float x, float y) {
    gb = b;
    gx = x;
    gy = y;
  };
  pic.MouseDownAt(kMiddleButton, 0, 401, 0);
  EXPECT_EQ(gb, kMiddleButton);
  EXPECT_FLOAT_EQ(gx, 200);
  EXPECT_FLOAT_EQ(gy, 150);
  EXPECT_FLOAT_EQ(pic.surface().ScaleHeight(), -300);
  EXPECT_NE(dynamic_cast<test::RecordingSurface*>(&pic.surface()), nullptr);
}

}  // namespace
}  // namespace vn::controls_test
