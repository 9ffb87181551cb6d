#include "interaction/formula.h"

#include <gtest/gtest.h>

#include <string>

#include "base/numeric.h"
#include "base/runtime_error.h"

namespace vn::formula_test {
namespace {

// What a text should give: a double, the whole number 0, or the text kept as typed.
enum class Gives { kNumber, kIntegerZero, kSameText };
struct Case {
  const char* text;
  Gives gives;
  double number = 0;
};

FormulaValue Evaluate(const std::string& text) {
  FormulaValue v = text;
  SuusikiKeisan(v);
  return v;
}

void ExpectCase(const Case& c) {
  FormulaValue v = Evaluate(c.text);
  switch (c.gives) {
    case Gives::kNumber:
      ASSERT_TRUE(std::holds_alternative<double>(v))
          << '"' << c.text << "\" -> " << FormulaValueText(v);
      EXPECT_EQ(std::get<double>(v), c.number) << '"' << c.text << '"';
      break;
    case Gives::kIntegerZero:
      ASSERT_TRUE(std::holds_alternative<std::int16_t>(v)) << '"' << c.text << '"';
      EXPECT_EQ(std::get<std::int16_t>(v), 0) << '"' << c.text << '"';
      break;
    case Gives::kSameText:
      ASSERT_TRUE(std::holds_alternative<std::string>(v))
          << '"' << c.text << "\" -> " << FormulaValueText(v);
      EXPECT_EQ(std::get<std::string>(v), c.text);
      EXPECT_FALSE(IsNumericValue(v)) << '"' << c.text << '"';
      break;
  }
}

TEST(SuusikiKeisan, EdgeCaseTable) {
  const Case cases[] = {
      {"", Gives::kIntegerZero},
      {"π", Gives::kNumber, 3.14159265358979},  // not rounded
      {"π/2", Gives::kNumber, 1.5708},
      {"2π", Gives::kNumber, 6.28319},
      {"(1+2)π", Gives::kNumber, 9.42478},
      {"3+4*2", Gives::kNumber, 11},
      {"10-4-3", Gives::kNumber, 3},
      {"8/4/2", Gives::kNumber, 1},
      {"-5+3", Gives::kNumber, -2},
      {"2*-3", Gives::kNumber, -6},
      {"5--3", Gives::kNumber, 8},
      {"1/3", Gives::kNumber, 0.33333},
      {".5*2", Gives::kNumber, 1},
      {"5*", Gives::kNumber, 0},  // an empty operand reads 0
      {"2sin(30)", Gives::kNumber, 1},
      {"sin(30)cos(60)", Gives::kNumber, 0.25},
      {"10*cos(120)", Gives::kNumber, -5},
      // cos 90 degrees comes out near 1.6E-15 and travels as one operand in E form
      {"100*cos(90)+5", Gives::kNumber, 5},
      {"atn(1)", Gives::kNumber, 45},
      {"acos(0.5)", Gives::kNumber, 60},
      {"acos(2)", Gives::kNumber, 0},
      {"asin(2)", Gives::kNumber, 90},
      {"sin(π)", Gives::kNumber, 0},  // pi inside an argument reads 0
      {"sin()", Gives::kNumber, 0},
      {"(1+2)*(3+4)", Gives::kNumber, 21},
      {"2(3+4)", Gives::kNumber, 14},
      {"(sin(30))", Gives::kNumber, 0.5},
      {"(1+2", Gives::kIntegerZero},
      {"1+2)", Gives::kNumber, 3},
      {"5/0", Gives::kNumber, 0},
      {"12abc", Gives::kSameText},
      {"+", Gives::kSameText},
      {"1+2+3+4+5+6+7+8+9+10", Gives::kNumber, 55},  // 9 operators
      {"1+1+1+1+1+1+1+1+1+1+1", Gives::kSameText},   // 10 operators
  };
  for (const Case& c : cases) ExpectCase(c);
}

// A number as the value boxes show it: five decimals rounded half up, no trailing zeros.
TEST(BoxNumberText, FiveDecimalsAsATypedValueIsLeft) {
  const struct {
    double v;
    const char* text;
  } cases[] = {{20.964109420729, "20.96411"}, {-20.964109420729, "-20.96411"},
               {0.866025403784439, "0.86603"}, {12.5, "12.5"},
               {100, "100"},                   {-0.000004, "0"},
               {1.000005, "1.00001"},          {2.999996, "3"},
               {1e20, "1E+20"},                {0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(BoxNumberText(c.v), c.text) << c.v;
}

TEST(SuusikiKeisan, NestedBracketsAreEvaluatedInnermostFirst) {
  const Case cases[] = {
      {"(1+(2*3))", Gives::kNumber, 7},
      {"2*(3+(4-1))", Gives::kNumber, 12},
      {"((5))", Gives::kNumber, 5},
      {"2((1+1)(2+1))", Gives::kNumber, 12},
      {"((1+2)*(3+4))/7", Gives::kNumber, 3},
      {"5-(1-3)", Gives::kNumber, 7},  // a negative group value becomes the operand's sign
      {"(1+2)(3+4)", Gives::kNumber, 21},
      {"(1+2)3", Gives::kNumber, 33},  // text after a group is joined as it stands
      {"(1+2", Gives::kIntegerZero},
      {")1+2(", Gives::kSameText},  // a ")" before its "(" cannot be paired
  };
  for (const Case& c : cases) ExpectCase(c);
}

TEST(SuusikiKeisan, EveryPiAfterANumberOrAPiMultiplies) {
  const Case cases[] = {
      {"2ππ", Gives::kNumber, 19.73921}, {"ππ", Gives::kNumber, 9.8696},
      {"πππ", Gives::kNumber, 31.00628}, {"-π", Gives::kNumber, -3.14159},
      {"(ππ)", Gives::kNumber, 9.8696},  {"sin(30)π", Gives::kNumber, 1.5708},
  };
  for (const Case& c : cases) ExpectCase(c);
}

TEST(SuusikiKeisan, TextThatCannotBeCompletedStaysAsTyped) {
  const Case cases[] = {
      {"sin30", Gives::kSameText},     // no "(" after the name
      {"sin(30", Gives::kSameText},    // no ")"
      {"acos(-2)", Gives::kSameText},  // no value below -1
      {"asin(-1.5)", Gives::kSameText},
      {"1e308*10", Gives::kSameText},  // overflow
      {"1e400", Gives::kSameText},
      {"2(1+1+1+1+1+1+1+1+1+1+1)", Gives::kSameText},  // a group with 10 operators
      {"sin(1+1+1+1+1+1+1+1+1+1+1)", Gives::kSameText},
      {"*5", Gives::kSameText},
      {"1..2", Gives::kSameText},
      {"1,5", Gives::kSameText},
      {"\xcf", Gives::kSameText},  // half a character
  };
  for (const Case& c : cases) ExpectCase(c);
}

TEST(SuusikiKeisan, DivisionByZeroGivesZeroWhereverItStands) {
  const Case cases[] =
      {
          {"5/0", Gives::kNumber, 0},     {"1+5/0", Gives::kNumber, 0},
          {"5/0+1", Gives::kNumber, 0},   {"5/(1-1)", Gives::kNumber, 0},
          {"3+(5/0)", Gives::kNumber, 3},  // the group is 0, the rest goes on
          {"5/abc", Gives::kNumber, 0},
      };
  for (const Case& c : cases) ExpectCase(c);
}

TEST(SuusikiKeisan, InverseFunctionsAtTheEndsOfTheirRange) {
  const Case cases[] = {
      {"acos(-1)", Gives::kNumber, 180},
      {"asin(-1)", Gives::kNumber, -90},
      {"asin(0.5)", Gives::kNumber, 30},
      {"acos(1)", Gives::kNumber, 0},
      {"atn(-1)", Gives::kNumber, -45},
      {"2acos(0)", Gives::kNumber, 180},
      // names are lower case only: "SIN" is an operand that reads 0 and multiplies the group
      {"SIN(30)", Gives::kNumber, 0},
      {"tan(45)+sin(90)", Gives::kNumber, 2},
  };
  for (const Case& c : cases) ExpectCase(c);
}

TEST(SuusikiKeisan, RoundsToFiveDecimalsAndTakesNumbersAsText) {
  const Case cases[] = {
      {"2/3", Gives::kNumber, 0.66667},
      {"-1/3", Gives::kNumber, -0.33333},
      {"-2/3", Gives::kNumber, -0.66667},
      {"1.5E-3*2", Gives::kNumber, 0.003},  // exponent sign is not an operator
      {" 12 ", Gives::kNumber, 12},
      {"0", Gives::kNumber, 0},
  };
  for (const Case& c : cases) ExpectCase(c);

  FormulaValue empty;
  SuusikiKeisan(empty);
  ASSERT_TRUE(std::holds_alternative<std::int16_t>(empty));

  FormulaValue number = 1.234567;
  SuusikiKeisan(number);
  EXPECT_EQ(std::get<double>(number), 1.23457);
}

TEST(ShisokuKeisan, GivesTextForOneOperandAndZeroForNothing) {
  EXPECT_EQ(std::get<std::int16_t>(ShisokuKeisan("")), 0);
  EXPECT_EQ(std::get<std::int16_t>(ShisokuKeisan("0")), 0);
  EXPECT_EQ(std::get<std::string>(ShisokuKeisan("12")), "12");
  EXPECT_EQ(std::get<std::string>(ShisokuKeisan(".5")), "0.5");
  EXPECT_EQ(std::get<std::string>(ShisokuKeisan("1.5E-15")), "1.5E-15");
  // every step goes through the 15-digit text form
  EXPECT_EQ(std::get<double>(ShisokuKeisan("1/3*3")), 0.999999999999999);
  EXPECT_EQ(std::get<double>(ShisokuKeisan("2*-3+1E+2")), 94);
}

TEST(ShisokuKeisan, FailsOnTenOperatorsAndOnOverflow) {
  auto error_of = [](const char* text) {
    try {
      ShisokuKeisan(text);
    } catch (const RuntimeError& e) {
      return e.number;
    }
    return 0;
  };
  EXPECT_EQ(error_of("1+1+1+1+1+1+1+1+1+1"), 0);
  EXPECT_EQ(error_of("1+1+1+1+1+1+1+1+1+1+1"), kErrIndexOutOfRange);
  EXPECT_EQ(error_of("1e300*1e300"), kErrOverflow);
  EXPECT_EQ(error_of("1e300/1e-300"), kErrOverflow);
  EXPECT_EQ(error_of("1e999+1"), kErrOverflow);
}

TEST(FormulaValue, IsShownAgainInTheBox) {
  EXPECT_EQ(FormulaValueText(Evaluate("10/4")), "2.5");
  EXPECT_EQ(FormulaValueText(Evaluate("")), "0");
  EXPECT_EQ(FormulaValueText(Evaluate("12abc")), "12abc");
  EXPECT_EQ(FormulaValueText(FormulaValue{}), "");
  EXPECT_TRUE(IsNumericValue(Evaluate("(1+2")));
  EXPECT_TRUE(IsNumericValue(Evaluate("π")));
}

// ---------------------------------------------------------------- the key filter
struct FakeBox : FormulaKeyBox {
  std::string text;
  int sel_start = 0, sel_length = 0;
  FakeBox(std::string t, int caret, int length = 0)
      : text(std::move(t)), sel_start(caret), sel_length(length) {}
  std::string Text() const override { return text; }
  int SelStart() const override { return sel_start; }
  int SelLength() const override { return sel_length; }
  void SetText(const std::string& t) override {
    text = t;
    sel_start = 0;
    sel_length = 0;
  }
  void SetSelStart(int p) override {
    sel_start = p;
    sel_length = 0;
  }
};

TEST(SuusikiKeyPress, LetterShortcutsAppendPiecesOfFormula) {
  struct KeyCase {
    const char* before;
    int caret;
    char key;
    const char* after;
    int caret_after;
  } cases[] = {
      {"0", 1, 'z', "sin()", 4},  // caret after the first character: emptied first
      {"2", 0, 'z', "2sin()", 5},   {"25", 2, 'Z', "25sin()", 6}, {"2", 1, 'x', "2cos()", 5},
      {"", 0, 'c', "tan()", 4},     {"", 0, 'V', "atn()", 4},     {"3", 0, 'b', "3acos()", 6},
      {"3", 0, 'N', "3asin()", 6},  {"2", 0, 'a', "2(", 2},       {"2(1", 1, 's', "2(1)", 4},
      {"2", 0, 'p', "2π", 2},  // the caret counts characters, not bytes
      {"2π", 2, 'x', "2πcos()", 6}, {"1+2", 3, 'P', "1+2π", 4},
  };
  for (const auto& c : cases) {
    FakeBox box(c.before, c.caret);
    EXPECT_EQ(SuusikiKeyPress(c.key, box), 0) << c.key;
    EXPECT_EQ(box.text, c.after) << c.before << " + " << c.key;
    EXPECT_EQ(box.sel_start, c.caret_after) << c.before << " + " << c.key;
  }
}

TEST(SuusikiKeyPress, PiecesGoAtTheEndWhateverIsSelected) {
  FakeBox box("123", 0, 3);
  EXPECT_EQ(SuusikiKeyPress('a', box), 0);
  EXPECT_EQ(box.text, "123(");
  EXPECT_EQ(box.sel_start, 4);
  EXPECT_EQ(box.sel_length, 0);
}

TEST(SuusikiKeyPress, PassesFormulaKeysAndSwallowsTheRest) {
  for (int key : std::initializer_list<int>{13, 8, 27, 0, 31, '(', ')', '*', '+', '-', '.', '/',
                                            '0', '5', '9'}) {
    FakeBox box("1", 1);
    EXPECT_EQ(SuusikiKeyPress(key, box), key) << key;
    EXPECT_EQ(box.text, "1");
  }
  for (int key : std::initializer_list<int>{',', ' ', 'q', 'e', 'E', 'y', ':', '\'', '!', 32, 58,
                                            127, -1, 0x3C0, 65535}) {
    FakeBox box("1", 1);
    EXPECT_EQ(SuusikiKeyPress(key, box), 0) << key;
    EXPECT_EQ(box.text, "1");
  }
}

}  // namespace
}  // namespace vn::formula_test
