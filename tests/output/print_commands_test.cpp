// The print buttons with their question per copy, a printer that fails, and the print options:
// the date, the font, the printer and the copies dialog.
#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "model/view.h"
#include "output/print_commands.h"
#include "output/print_drawing.h"
#include "output/printing.h"
#include "output/recording_printer.h"
#include "state/printing.h"
#include "support/scenario.h"

namespace vn::test::print_commands_test {
namespace {

// The style of the question per copy, which titles() uses to tell it from other boxes such as the
// printer error.
constexpr int kQuestion = kMbYesNo + kMbQuestion;

// A printer whose documents cannot be begun: every drawing call raises the printer error.
class RefusingPrinter : public RecordingPrinter {
 public:
  int aborted = 0;
  void Line(double, double, double, double, std::int32_t) override { refuse(); }
  void Arc(double, double, double, std::int32_t, double, double) override { refuse(); }
  void Circle(double, double, double, std::int32_t) override { refuse(); }
  void Dot(double, double, std::int32_t) override { refuse(); }
  void TextOut(int, int, const std::string&, const FontSpec&, std::int32_t) override { refuse(); }
  void AbortDoc() override { ++aborted; }

 private:
  // Raising here, before the base class is reached, means the refused call is not recorded either.
  [[noreturn]] static void refuse() { RaiseError(kErrPrinter, kErrPrinterText); }
};

// Makes its own printer the current service and starts from a fresh PrintState. The destructor
// takes the service away before the printer member is destroyed, so no pointer to a dead printer
// remains, and resets the state for the next test.
template <class P>
struct Installed {
  P printer;
  Installed() {
    PrintVars() = PrintState{};
    SetPrinterService(&printer);
  }
  ~Installed() {
    SetPrinterService(nullptr);
    PrintVars() = PrintState{};
  }
};

// Fixture for either printer type. Members are built in declaration order, so the printer is
// installed before the Scenario exists and removed only after the Scenario is gone.
template <class P>
class PrintButtons : public ::testing::Test {
 protected:
  PrintButtons() {
    f.HidukeInsatu = 0;
    f.GamenCX = 150;
    f.GamenCY = 0;
    f.GamenHaba = 300;
    f.GamenTakasa = f.GamenHi * 300;
    ApplyView(f);
    // The single line is drawn in 0xFF, a colour other than 0, so the colour and black buttons
    // give different results on the printer.
    add_line(f, 10, 5, 200, 5, 0xFF);
  }
  // Titles of the questions asked, in order. Boxes of another style are skipped, and each
  // question's prompt is checked on the way.
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const ShownMessage& m : s.shown_messages()) {
      if (m.style != kQuestion) continue;
      EXPECT_EQ(m.prompt, "印刷範囲は良いですか？");
      out.push_back(m.title);
    }
    return out;
  }
  // Counts finished documents only; one that is begun and then aborted has no EndDoc.
  std::size_t documents() const { return p.CallsOf("EndDoc").size(); }

  Installed<P> installed;
  P& p = installed.printer;
  Scenario s;
  Form1& f = *s.f;
};

using ColourAndBlack = PrintButtons<RecordingPrinter>;

TEST_F(ColourAndBlack, EveryCopyIsAskedForAndPrinted) {
  f.InsatuMaisu = 3;
  for (int i = 0; i < 3; ++i) s.answer(kIdYes, "印刷範囲");
  s.press(s.find("OptPrint"));
  EXPECT_EQ(titles(),
            (std::vector<std::string>{"最大枚数　1 /3", "最大枚数　2 /3", "最大枚数　3 /3"}));
  EXPECT_EQ(documents(), 3u);
  // A run completed to its last copy sets the count back to 1, unlike one ended early by No or by
  // an error.
  EXPECT_EQ(f.InsatuMaisu, 1);
  EXPECT_EQ(s.focused(), "Optclear");
  EXPECT_EQ(p.CallsOf("Line").front().color, 0xFF);
}

// Yes then No out of three copies: the second question is asked, but only one document is printed
// and the third question never comes.
TEST_F(ColourAndBlack, NoEndsTheRunAndKeepsTheCount) {
  f.InsatuMaisu = 3;
  s.answer(kIdYes);
  s.answer(kIdNo);
  s.press(s.find("Optprintblack"));
  EXPECT_EQ(titles(), (std::vector<std::string>{"最大枚数　1 /3", "最大枚数　2 /3"}));
  EXPECT_EQ(documents(), 1u);
  EXPECT_EQ(f.InsatuMaisu, 3);
  EXPECT_EQ(s.focused(), "Optclear");
  for (const PrinterCall& c : p.CallsOf("Line")) EXPECT_EQ(c.color, 0);
}

// A count of 0 is taken as 1, as the "1 /1" in the title shows.
TEST_F(ColourAndBlack, ACountNeverSetPrintsOneCopy) {
  f.InsatuMaisu = 0;
  s.answer(kIdYes);
  s.press(s.find("OptPrint"));
  EXPECT_EQ(titles(), (std::vector<std::string>{"最大枚数　1 /1"}));
  EXPECT_EQ(documents(), 1u);
  EXPECT_EQ(f.InsatuMaisu, 1);
}

TEST_F(ColourAndBlack, TheRangeIsMarkedBeforeTheQuestionAndGoesWithTheCommand) {
  // No frame shown: the print-range frame is drawn for the question, and goes with the command,
  // whether it printed or not: the canvas is cleared after it and no redraw draws it again.
  for (const int answer : {kIdNo, kIdYes}) {
    f.PrintWakuMode = PrintWakuMode::None;
    s.canvas().ClearCalls();
    s.answer(answer);
    s.press(s.find("Optclear"));
    s.press(s.find("OptPrint"));
    EXPECT_EQ(f.PrintWakuMode, PrintWakuMode::None) << answer;
    const auto& calls = s.canvas().calls;
    // Positions in the list of canvas calls; comparing them shows whether a Cls came after the
    // last line in the frame's colour.
    std::size_t last_frame = 0, frame = 0, last_clear = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].op == "LineTo" && calls[i].color == 0xAAAA00) {
        ++frame;
        last_frame = i;
      }
      if (calls[i].op == "Cls") last_clear = i;
    }
    // At least four lines, one for each side; this also makes sure last_frame is a real position
    // and not its starting 0.
    EXPECT_GE(frame, 4u) << answer;
    EXPECT_GT(last_clear, last_frame) << answer << ": the frame stays on the canvas";
  }
  // Two runs, but the one answered No printed nothing.
  EXPECT_EQ(documents(), 1u);
  // The real-size frame shown stays what it is.
  s.press(s.find("mnuPrinterWakuJ"));
  s.canvas().ClearCalls();
  s.answer(kIdYes);
  s.press(s.find("Optclear"));
  s.press(s.find("OptPrint"));
  EXPECT_EQ(f.PrintWakuMode, PrintWakuMode::SheetFrame);
  for (const auto& c : s.canvas().CallsOf("LineTo")) EXPECT_NE(c.color, 0xAAAA00);
  EXPECT_EQ(documents(), 2u);
}

using FailingPrinter = PrintButtons<RefusingPrinter>;

// Only one Yes is needed: the first copy fails, so no second question is asked, the error box
// follows the first question, and the count stays at 3.
TEST_F(FailingPrinter, ShowsTheErrorAbandonsTheDocumentAndEndsTheRun) {
  f.InsatuMaisu = 3;
  s.answer(kIdYes);
  s.press(s.find("OptPrint"));
  EXPECT_EQ(titles(), (std::vector<std::string>{"最大枚数　1 /3"}));
  ASSERT_EQ(s.shown_messages().size(), 2u);
  EXPECT_EQ(s.shown_messages()[1].prompt, "482  プリンタ エラーです。");
  EXPECT_EQ(p.aborted, 1);
  EXPECT_EQ(documents(), 0u);
  EXPECT_EQ(f.InsatuMaisu, 3);
  // The canvas has its own view back, not the print window.
  EXPECT_DOUBLE_EQ(f.GamenTakasa, double(f.GamenHi) * f.GamenHaba);
  EXPECT_EQ(s.focused(), "Optclear");
}

using PrintOptions = PrintButtons<RecordingPrinter>;

TEST_F(PrintOptions, TheCopiesDialogTakesTheTypedNumber) {
  // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. Text that is no number, an
  // empty box and 99999 all give 1.
  const struct {
    const char* typed;  // nullptr: closed without typing
    int copies;
  } cases[] = {{nullptr, 1}, {"3", 3}, {"2.5", 2}, {"3.5", 4}, {"abc", 1}, {"", 1}, {"99999", 1}};
  for (const auto& c : cases) {
    // Starting from 7 shows that the dialog does not keep the old count: closed untouched, it
    // gives the 1 its box opens with.
    f.InsatuMaisu = 7;
    const char* typed = c.typed;
    s.ui.AnswerModal([typed](Form& form) {
      EXPECT_EQ(form.Caption(), "印刷枚数");
      auto* box = dynamic_cast<TextBox*>(form.Find("TextP"));
      // A failed ASSERT leaves only this lambda, which is enough to keep the null box from being
      // used below.
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->Text(), "1");
      if (typed != nullptr) box->SetText(typed);
    });
    s.press(s.find("mnuMaisu"));
    EXPECT_EQ(f.InsatuMaisu, c.copies) << (c.typed ? c.typed : "(untouched)");
  }
  EXPECT_EQ(CopiesOfText("12", 1), 12);
  EXPECT_EQ(CopiesOfText("-2", 1), -2);
}

TEST_F(PrintOptions, TheFontDialogSetsTheTextFontAndACancelLeavesIt) {
  f.MainFontName = "ＭＳ Ｐゴシック";
  f.MainFontSize = 9;
  s.ui.AnswerFont(false);
  s.press(s.find("mnuFont"));
  EXPECT_EQ(f.MainFontName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(f.MainFontSize, 9);
  FontSpec chosen;
  chosen.name = "IPAMincho";
  chosen.height = 16;
  s.ui.AnswerFont(true, chosen);
  s.press(s.find("mnuFont"));
  EXPECT_EQ(f.MainFontName, "IPAMincho");
  // The chosen height of 16 is stored as a size of 12, three quarters of it.
  EXPECT_EQ(f.MainFontSize, 12);
  EXPECT_EQ(s.prompt(), "IPAMincho");
}

TEST_F(PrintOptions, ThePrinterMenuKeepsAConfirmedSetUpOnly) {
  PrinterSettings a3;
  a3.device_name = p.current;
  a3.paper_code = 8;
  a3.orientation = kOrientationLandscape;
  // An empty answer stands for a cancelled dialog, after which the paper code is still 9.
  p.dialog_answer.reset();
  s.press(s.find("mnuPrinter"));
  EXPECT_EQ(PrintVars().PrinterYoushi, 9);
  p.dialog_answer = a3;
  s.press(s.find("mnuPrinter"));
  EXPECT_EQ(PrintVars().PrinterYoushi, 8);
  EXPECT_NE(s.prompt().find("A3"), std::string::npos) << s.prompt();
}

}  // namespace
}  // namespace vn::test::print_commands_test
