#include "interaction/formula.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/angle_orders.h"
#include "base/cp932.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "model/geometry.h"

namespace vn {
namespace {

// ---------------------------------------------------------------- text helpers
constexpr std::string_view kPiSign = "π";
constexpr std::string_view kPiText = "3.14159265358979";

// One expression holds at most this many operators: its operands fill eleven slots and every
// reduction reads the slot after the last one in use.
constexpr std::size_t kMaxOperators = 9;

bool is_operator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool ends_with_one_of(std::string_view s, std::string_view chars) {
  return !s.empty() && chars.find(s.back()) != std::string_view::npos;
}

// Every number a step computes is written in the 15-digit text form and read back from it.
std::string number_text(double v) {
  if (!std::isfinite(v)) RaiseError(kErrOverflow);
  return FormatGeneral(v);
}

// A result of the four-operation core as text: a number in its text form, one operand as it
// stands.
std::string result_text(const FormulaValue& r) {
  if (const auto* d = std::get_if<double>(&r)) return number_text(*d);
  if (const auto* i = std::get_if<std::int16_t>(&r)) return std::to_string(*i);
  return std::get<std::string>(r);
}

// A result of the four-operation core read with the leading-number reader.
double result_number(const FormulaValue& r) {
  if (const auto* d = std::get_if<double>(&r)) return *d;
  if (const auto* i = std::get_if<std::int16_t>(&r)) return *i;
  return LeadingNumber(std::get<std::string>(r));
}

std::vector<std::string> split(const std::string& text, std::string_view sep) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = text.find(sep, from);
    if (at == std::string::npos) break;
    pieces.push_back(text.substr(from, at - from));
    from = at + sep.size();
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

// ---------------------------------------------------------------- stages of the evaluation
enum class Function { kAcos, kAsin, kSin, kCos, kTan, kAtn };

double function_value(Function fn, double x) {
  switch (fn) {
    case Function::kSin: return std::sin(RadiansDividedFirst(x));
    case Function::kCos: return std::cos(RadiansDividedFirst(x));
    case Function::kTan: return std::tan(RadiansDividedFirst(x));
    case Function::kAcos: return Degrees(ArcCos(x));
    case Function::kAsin: return Degrees(ArcSin(x));
    case Function::kAtn: return Degrees(Atn2(x, 1.0));
  }
  return 0.0;
}

// Replaces every call "name(argument)" by its value. The argument is evaluated by the
// four-operation core alone and read as a leading number. A call right after a number or a
// ")" multiplies. A name without "(" right after it or without a ")" further on cannot be
// completed: the evaluation fails.
std::string function_stage(const std::string& text, std::string_view name, Function fn) {
  std::vector<std::string> pieces = split(text, name);
  std::string out = pieces[0];
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    if (piece.empty() || piece[0] != '(') RaiseError(kErrInvalidArgument);
    std::size_t close = piece.find(')');
    if (close == std::string::npos) RaiseError(kErrInvalidArgument);
    double x = result_number(ShisokuKeisan(piece.substr(1, close - 1)));
    double f = function_value(fn, x);
    std::string_view before = pieces[i - 1];
    if (i > 1) before.remove_prefix(1);  // an earlier call's piece, without its "("
    if (!before.empty() && !ends_with_one_of(before, "+-*/(")) out += '*';
    out += number_text(f);
    out.append(piece, close + 1, std::string::npos);
  }
  return out;
}

// Replaces every "π" by the constant. A π after a number, a ")" or another π multiplies; at
// the start or after an operator or "(" it stands alone.
std::string pi_stage(const std::string& text) {
  std::vector<std::string> pieces = split(text, kPiSign);
  std::string out = pieces[0];
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string& before = pieces[i - 1];
    bool at_start = before.empty() && i == 1;
    bool after_pi = before.empty() && i > 1;
    if (after_pi || (!at_start && !ends_with_one_of(before, "*(-+/"))) out += '*';
    out += kPiText;
    out += pieces[i];
  }
  return out;
}

// Replaces every bracketed group by its value, innermost first; a group right after a number
// or another group multiplies. Returns false when the numbers of "(" and ")" differ. A ")"
// before its "(" cannot be paired: the evaluation fails.
bool bracket_stage(std::string& text) {
  if (text.find('(') == std::string::npos) return true;
  std::size_t opens = 0, closes = 0;
  for (char c : text) {
    if (c == '(') ++opens;
    if (c == ')') ++closes;
  }
  if (opens != closes) return false;

  // One level per open group: the text of that group so far, and whether it ends with the value
  // of a group (which counts like the ")" it replaced).
  struct Level {
    std::string text;
    bool after_group = false;
  };
  std::vector<Level> levels(1);
  for (char c : text) {
    if (c == '(') {
      levels.emplace_back();
    } else if (c == ')') {
      if (levels.size() == 1) RaiseError(kErrInvalidArgument);
      std::string value = result_text(ShisokuKeisan(levels.back().text));
      levels.pop_back();
      Level& outer = levels.back();
      if (outer.after_group || (!outer.text.empty() && !ends_with_one_of(outer.text, "+-*/")))
        outer.text += '*';
      outer.text += value;
      outer.after_group = true;
    } else {
      levels.back().text += c;
      levels.back().after_group = false;
    }
  }
  text = std::move(levels[0].text);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- the public routines
bool IsNumericValue(const FormulaValue& value) {
  if (std::holds_alternative<double>(value) || std::holds_alternative<std::int16_t>(value))
    return true;
  if (const auto* s = std::get_if<std::string>(&value)) return WholeNumber(*s).has_value();
  return false;
}

std::string FormulaValueText(const FormulaValue& value) {
  if (const auto* d = std::get_if<double>(&value)) return FormatGeneral(*d);
  if (const auto* i = std::get_if<std::int16_t>(&value)) return std::to_string(*i);
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  return {};
}

FormulaValue ShisokuKeisan(const std::string& input) {
  if (input.empty() || input == "0") return std::int16_t{0};
  std::string text = input;
  if (text[0] == '.') text = "0" + text;

  // Operand k stands between operator k-1 and operator k. The first character is never an
  // operator, so a leading sign belongs to the first operand.
  std::vector<std::string> operands;
  std::vector<char> operators;
  std::size_t start = 0;
  bool after_operator = false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    if (!is_operator(c)) {
      after_operator = false;
      continue;
    }
    bool sign = c == '+' || c == '-';
    if (sign && after_operator) {  // the sign of the next operand: 2*-3, 5--3
      after_operator = false;
      continue;
    }
    if (sign && i >= 2 && (text[i - 1] == 'E' || text[i - 1] == 'e') && is_digit(text[i - 2])) {
      after_operator = false;  // the sign of an exponent: 1.5E-15
      continue;
    }
    if (operators.size() == kMaxOperators) RaiseError(kErrIndexOutOfRange);
    operands.push_back(text.substr(start, i - start));
    operators.push_back(c);
    start = i + 1;
    after_operator = true;
  }
  if (operators.empty()) return text;
  operands.push_back(text.substr(start));

  // Two passes, "*" and "/" first, then "+" and "-", each from left to right; a reduction puts
  // its result into the left operand and closes the gap.
  auto pass = [&](char op1, char op2) {
    std::size_t k = 0;
    while (k < operators.size()) {
      char op = operators[k];
      if (op != op1 && op != op2) {
        ++k;
        continue;
      }
      double a = LeadingNumber(operands[k]);
      double b = LeadingNumber(operands[k + 1]);
      double r;
      switch (op) {
        case '*': r = a * b; break;
        case '/':
          if (b == 0.0) return false;
          r = a / b;
          break;
        case '+': r = a + b; break;
        default: r = a - b; break;
      }
      operands[k] = number_text(r);
      operands.erase(operands.begin() + static_cast<std::ptrdiff_t>(k) + 1);
      operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return true;
  };
  // A division by an operand that reads 0 is not carried out, and the expression gives 0
  // wherever that division stands.
  if (!pass('*', '/')) return 0.0;
  pass('+', '-');
  return LeadingNumber(operands[0]);
}

void SuusikiKeisan(FormulaValue& value) {
  try {
    std::string text;
    if (std::holds_alternative<std::monostate>(value)) {
      value = std::int16_t{0};
      return;
    }
    if (const auto* s = std::get_if<std::string>(&value)) {
      if (s->empty()) {
        value = std::int16_t{0};
        return;
      }
      text = *s;
    } else {
      text = FormulaValueText(value);
    }
    if (text == kPiSign) {
      value = kPi;
      return;
    }

    // acos and asin before sin and cos, so that the later searches never meet their tails.
    text = function_stage(text, "acos", Function::kAcos);
    text = function_stage(text, "asin", Function::kAsin);
    text = function_stage(text, "sin", Function::kSin);
    text = function_stage(text, "cos", Function::kCos);
    text = function_stage(text, "tan", Function::kTan);
    text = function_stage(text, "atn", Function::kAtn);
    text = pi_stage(text);
    if (!bracket_stage(text)) {
      value = std::int16_t{0};
      return;
    }

    FormulaValue r = ShisokuKeisan(text);
    double x;
    if (const auto* s = std::get_if<std::string>(&r)) {
      std::optional<double> whole = WholeNumber(*s);
      if (!whole) return;  // not a number: the text stays as typed
      x = *whole;
    } else {
      x = result_number(r);
    }
    double scaled = x * 100000 + 0.5;
    if (!std::isfinite(scaled)) return;  // overflow: the text stays as typed
    value = std::floor(scaled) / 100000;
  } catch (const std::exception&) {
    // Any failure leaves the value as it came in: the text as typed.
  }
}

std::string BoxNumberText(double v) {
  const double scaled = std::floor(v * 100000 + 0.5);
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9e15) return FormatGeneral(v);
  return FormatGeneral(scaled / 100000);
}

namespace {

// The letter keys that type a piece of a formula, in either case. A function call goes at the
// end with the caret between its brackets; the other pieces put the caret at the end.
struct KeyPiece {
  char key;
  std::string_view piece;
  bool inside_brackets;
  // With the caret right after the first character (a box that shows only its starting 0, or
  // one just begun) the text is emptied first.
  bool restarts_after_first = false;
};
constexpr KeyPiece kKeyPieces[] = {
    {'z', "sin()", true, true}, {'x', "cos()", true},  {'c', "tan()", true},
    {'v', "atn()", true},       {'b', "acos()", true}, {'n', "asin()", true},
    {'a', "(", false},          {'s', ")", false},     {'p', kPiSign, false},
};

}  // namespace

int SuusikiKeyPress(int key_ascii, FormulaKeyBox& box) {
  const int lower = key_ascii >= 'A' && key_ascii <= 'Z' ? key_ascii - 'A' + 'a' : key_ascii;
  for (const KeyPiece& k : kKeyPieces) {
    if (k.key != lower) continue;
    std::string text = k.restarts_after_first && box.SelStart() == 1 ? std::string() : box.Text();
    text += k.piece;
    box.SetText(text);
    const int n = Utf8CharCount(text);
    box.SetSelStart(k.inside_brackets ? n - 1 : n);
    return 0;
  }
  if (key_ascii >= 0 && key_ascii <= 31) return key_ascii;
  if (key_ascii >= 40 && key_ascii <= 57 && key_ascii != 44) return key_ascii;
  return 0;
}

}  // namespace vn
