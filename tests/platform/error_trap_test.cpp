#include "platform/error_trap.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "support/scripted_ui.h"

namespace vn::error_trap_test {
namespace {

const RuntimeError kIndexError(kErrIndexOutOfRange, ErrorDescription(kErrIndexOutOfRange));

// The boxes every trap of the program shows, word for word.
TEST(ErrorTrap, EachFormWordsTheBoxAsItsTrapDoes) {
  struct Case {
    ErrorBox box;
    std::string text;
  };
  const std::string d = kIndexError.description;
  const std::vector<Case> cases = {
      {ErrorBox::Tagged(" zukeibackcolorreset "), "9 zukeibackcolorreset " + d},
      {ErrorBox::Tagged("openflieiow  "), "9openflieiow  " + d},
      {ErrorBox::Tagged("線連結 "), "9線連結 " + d},
      {ErrorBox::Tagged("TEXTX= "), "9TEXTX= " + d},
      {ErrorBox::NoTag(), "9  " + d},
      {ErrorBox::Numbered(), " エラーNo9 :   " + d},
      {ErrorBox::Description(), d},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorTrapText(c.box, kIndexError), c.text);
    test::ScriptedUi ui;
    const auto trapped = RunUnderErrorTrap(&ui, c.box, [] { CheckIndex(5, 4); });
    ASSERT_TRUE(trapped.has_value()) << c.text;
    EXPECT_EQ(trapped->number, kErrIndexOutOfRange);
    ASSERT_EQ(ui.messages.size(), 1u) << c.text;
    EXPECT_EQ(ui.messages[0].prompt, c.text);
    EXPECT_EQ(ui.messages[0].style, kMbOkOnly);
    EXPECT_EQ(ui.messages[0].title, "");
  }
}

TEST(ErrorTrap, TheStepEndsAtTheErrorAndWhatItChangedStays) {
  test::ScriptedUi ui;
  std::vector<int> done;
  const auto trapped = RunUnderErrorTrap(&ui, ErrorBox::NoTag().Titled("Vornel"), [&] {
    done.push_back(1);
    RaiseError(kErrDivisionByZero);
    done.push_back(2);
  });
  EXPECT_EQ(done, std::vector<int>{1});
  ASSERT_TRUE(trapped.has_value());
  EXPECT_EQ(trapped->description, ErrorDescription(kErrDivisionByZero));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Vornel");
}

TEST(ErrorTrap, NoErrorNoBoxAndASilentTrapOrNoUiShowsNothing) {
  test::ScriptedUi ui;
  int runs = 0;
  EXPECT_FALSE(RunUnderErrorTrap(&ui, ErrorBox::NoTag(), [&] { ++runs; }).has_value());
  EXPECT_TRUE(RunUnderErrorTrap(&ui, ErrorBox::Silent(), [] { CheckIndex(-1, 4); }).has_value());
  EXPECT_TRUE(RunUnderErrorTrap(nullptr, ErrorBox::NoTag(), [] { CheckIndex(-1, 4); }).has_value());
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(ui.messages.empty());
}

// The hourglass a step held goes off however the step ends: its error box is shown with the
// normal cursor and the cursor stays normal afterwards. Without a Ui there is nothing to hold.
TEST(ErrorTrap, TheHourglassOfAFailingStepIsOffWhenItsBoxShows) {
  for (bool fails : {false, true}) {
    test::ScriptedUi ui;
    bool busy_inside = false;
    const auto trapped = RunUnderErrorTrap(&ui, ErrorBox::NoTag(), [&] {
      const BusyCursor hourglass(&ui);
      busy_inside = ui.busy;
      if (fails) CheckIndex(5, 4);
    });
    EXPECT_TRUE(busy_inside);
    EXPECT_EQ(trapped.has_value(), fails);
    EXPECT_FALSE(ui.busy) << fails;
  }
  EXPECT_NO_THROW({ const BusyCursor no_ui(nullptr); });
}

TEST(ErrorTrap, OnlyRunTimeErrorsAreTrapped) {
  test::ScriptedUi ui;
  EXPECT_THROW(RunUnderErrorTrap(&ui, ErrorBox::NoTag(), [] { throw std::logic_error("x"); }),
               std::logic_error);
  EXPECT_TRUE(ui.messages.empty());
}

// A tag that names state of the moment is read when the error comes, not when the trap is set.
TEST(ErrorTrap, AFormatterMakesTheTextWhenTheErrorComes) {
  test::ScriptedUi ui;
  int kind = 1;
  const ErrorBoxFormatter text = [&kind](const RuntimeError& e) {
    return ErrorBoxText(e, " walk sunf=" + std::to_string(kind) + " ");
  };
  RunUnderErrorTrap(&ui, text, [&] {
    kind = 4;
    RaiseError(kErrOverflow);
  });
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].prompt, "6 walk sunf=4 " + ErrorDescription(kErrOverflow));
}

// ---- the outermost dispatch

// Registers a scripted Ui as the one that shows the run-time error box.
struct RunTimeErrorUiScope {
  test::ScriptedUi ui;
  RunTimeErrorUiScope() { SetRunTimeErrorUi(&ui); }
  ~RunTimeErrorUiScope() { SetRunTimeErrorUi(nullptr); }
};

struct TwoBoxes {
  Form form{"Form1"};
  TextBox& a = form.Add<TextBox>("Textx");
  TextBox& b = form.Add<TextBox>("Texty");
  std::vector<std::string> log;
  TwoBoxes() {
    a.LostFocus = [this] { log.push_back("a lost"); };
    b.GotFocus = [this] { log.push_back("b got"); };
  }
};

TEST(OutermostDispatch, AnUntrappedErrorShowsTheBoxOnceAndTheQueuedFocusEventsStillRun) {
  RunTimeErrorUiScope scope;
  TwoBoxes w;
  w.a.SetFocus();
  w.log.clear();
  bool after_error = false;
  w.a.KeyPress = [&](int&) {
    w.b.SetFocus();
    // A nested event's error goes on up to the handler that raised it.
    Events::Run([] { CheckIndex(7, 4); });
    after_error = true;
  };
  EXPECT_NO_THROW(w.form.DispatchKeyPress(13));
  EXPECT_FALSE(after_error);
  ASSERT_EQ(scope.ui.messages.size(), 1u);
  EXPECT_EQ(scope.ui.messages[0].prompt, "9  " + kIndexError.description);
  EXPECT_EQ(w.log, (std::vector<std::string>{"a lost", "b got"}));
  EXPECT_TRUE(w.b.HasFocus());
  EXPECT_FALSE(Events::Running());

  // The program goes on: the next event runs as usual.
  w.b.KeyPress = [&](int& k) { k = 0; };
  EXPECT_EQ(w.form.DispatchKeyPress(65), 0);
  EXPECT_EQ(scope.ui.messages.size(), 1u);
}

// Memory that cannot be had (a file claiming a huge table) is error 7 in the box, from a handler,
// a nested one, a queued event or a modal window's, and the program goes on.
TEST(OutermostDispatch, MemoryThatCannotBeHadIsTheOutOfMemoryBox) {
  RunTimeErrorUiScope scope;
  const auto claim = [] { throw std::bad_alloc(); };
  EXPECT_NO_THROW(Events::Run(claim));
  EXPECT_NO_THROW(Events::Run([&] { Events::Run(claim); }));
  EXPECT_NO_THROW(Events::Run([&] { Events::Post(claim); }));
  EXPECT_NO_THROW(Events::Run([&] { Events::RunModal(claim); }));
  ASSERT_EQ(scope.ui.messages.size(), 4u);
  for (const auto& m : scope.ui.messages) EXPECT_EQ(m.prompt, "7  メモリが不足しています。");
  EXPECT_FALSE(Events::Running());
}

TEST(OutermostDispatch, AHandlerThatTrapsItsOwnErrorsShowsOnlyItsOwnBox) {
  RunTimeErrorUiScope scope;
  TwoBoxes w;
  w.a.SetFocus();
  w.a.KeyPress = [&](int&) {
    RunUnderErrorTrap(&scope.ui, ErrorBox::Tagged(" own "),
                      [] { Events::Run([] { RaiseError(kErrOverflow); }); });
  };
  w.form.DispatchKeyPress(13);
  ASSERT_EQ(scope.ui.messages.size(), 1u);
  EXPECT_EQ(scope.ui.messages[0].prompt, "6 own " + ErrorDescription(kErrOverflow));
}

TEST(OutermostDispatch, AFailingQueuedEventDoesNotStopTheOnesAfterIt) {
  RunTimeErrorUiScope scope;
  TwoBoxes w;
  w.a.SetFocus();
  w.log.clear();
  w.a.LostFocus = [] { RaiseError(kErrDivisionByZero); };
  w.b.SetFocus();  // outside a handler: the focus events run at once
  ASSERT_EQ(scope.ui.messages.size(), 1u);
  EXPECT_EQ(scope.ui.messages[0].prompt, "11  " + ErrorDescription(kErrDivisionByZero));
  EXPECT_EQ(w.log, (std::vector<std::string>{"b got"}));
}

TEST(OutermostDispatch, WithoutAUiTheErrorIsDroppedAndTheProgramGoesOn) {
  TwoBoxes w;
  w.a.SetFocus();
  w.a.KeyPress = [](int&) { CheckIndex(9, 4); };
  EXPECT_NO_THROW(w.form.DispatchKeyPress(13));
}

// The last resort of a windowing-system event: library failures get the box of the error they
// stand for, and the events the failed one queued still run.
TEST(OutermostDispatch, AShellEventLetsNothingThrough) {
  struct Case {
    std::function<void()> fail;
    std::string text;
  };
  const std::vector<Case> cases = {
      {[] { RaiseError(kErrOverflow); }, "6  " + ErrorDescription(kErrOverflow)},
      {[] { throw std::bad_alloc(); }, "7  " + ErrorDescription(kErrOutOfMemory)},
      {[] { (void)std::string("abc").at(10); }, "5  " + ErrorDescription(kErrInvalidArgument)},
  };
  for (const Case& c : cases) {
    RunTimeErrorUiScope scope;
    TwoBoxes w;
    w.a.SetFocus();
    w.log.clear();
    // Fails inside the handler the event runs.
    EXPECT_NO_THROW(RunShellEvent([&] {
      Events::Run([&] {
        w.b.SetFocus();
        c.fail();
      });
    }));
    ASSERT_EQ(scope.ui.messages.size(), 1u) << c.text;
    EXPECT_EQ(scope.ui.messages[0].prompt, c.text);
    EXPECT_EQ(w.log, (std::vector<std::string>{"a lost", "b got"})) << c.text;
    EXPECT_FALSE(Events::Running());
  }
}

}  // namespace
}  // namespace vn::error_trap_test
