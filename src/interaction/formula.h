// The small formula language of the numeric boxes: sums, products, brackets, pi and six
// trigonometric functions in degrees, and the key filter that turns letter keys into pieces of
// formula. Every numeric box of the main window and of the dialogs goes through here.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "state/typed_values.h"

namespace vn {

// True when the value holds a number (or a text that reads as a number as a whole). A failed
// evaluation leaves the typed text, which is not numeric.
bool IsNumericValue(const FormulaValue& value);

// The value as a box shows it again: a double in the general 15-digit form, the integer as
// digits, the text as it stands, nothing for an empty value.
std::string FormulaValueText(const FormulaValue& value);

// A number as the value boxes show it: rounded half up to five decimals, as the evaluator leaves
// a typed value, in the general form ("20.96411", "100", "-2.5"). A value too large to scale
// is written as it is.
std::string BoxNumberText(double v);

// Evaluates the text held in the value and replaces it in place by the number it stands for,
// rounded to five decimals (halves up). An empty text gives the integer 0, "π" alone gives
// 3.14159265358979 unrounded, unbalanced brackets give the integer 0. A text that cannot be
// evaluated stays as it is. Never throws.
void SuusikiKeisan(FormulaValue& value);

// The four-operation core: "*" and "/" before "+" and "-", each rank left to right; every
// intermediate result goes through the 15-digit text form. Gives a double when the text held an
// operator, the integer 0 for "" and "0", otherwise the text itself (one operand). A division by
// an operand that reads 0 makes the whole expression 0. Throws RuntimeError on an overflow
// (6) and on 10 or more operators (9).
FormulaValue ShisokuKeisan(const std::string& text);

// What the key filter needs of a text box. Positions and lengths count characters (code
// points), as a text box counts them, not bytes of the UTF-8 text. Setting the caret clears the
// selection.
class FormulaKeyBox {
 public:
  virtual ~FormulaKeyBox() = default;
  virtual std::string Text() const = 0;
  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetSelStart(int position) = 0;
};

// The key filter of the numeric boxes, run first by their key-press handlers. The letters
// z x c v b n (either case) append "sin()" "cos()" "tan()" "atn()" "acos()" "asin()" with the
// caret between the brackets, a s p append "(" ")" "π" with the caret at the end; these keys
// give 0. Control codes 0-31 and the codes of ( ) * + - . / and the digits pass unchanged; every
// other key gives 0 (swallowed). The caller assigns the result back to its key code.
int SuusikiKeyPress(int key_ascii, FormulaKeyBox& box);

}  // namespace vn
