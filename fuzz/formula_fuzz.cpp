// Feeds arbitrary bytes to the formula evaluator and the key filter of the numeric boxes. Beyond
// the sanitizers it checks what callers rely on: the evaluator never throws, and leaves either
// the integer 0, a finite double, or the text exactly as typed; the key filter only ever appends
// to the text and keeps the caret inside it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/cp932.h"
#include "base/runtime_error.h"
#include "interaction/formula.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "formula_fuzz: %s for %zu bytes\n", what, text.size());
  std::abort();
}

struct Box : vn::FormulaKeyBox {
  std::string text;
  int sel_start = 0, sel_length = 0;
  std::string Text() const override { return text; }
  int SelStart() const override { return sel_start; }
  int SelLength() const override { return sel_length; }
  void SetText(const std::string& t) override {
    text = t;
    sel_start = sel_length = 0;
  }
  void SetSelStart(int p) override {
    sel_start = p;
    sel_length = 0;
  }
};

// The characters of the box as the text box counts them: a byte that begins no UTF-8 character
// (a stray continuation byte) is shown as one sign, so it counts as one.
int char_count(const std::string& s) { return vn::Utf8CharCount(s); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  vn::FormulaValue value = text;
  try {
    vn::SuusikiKeisan(value);
  } catch (...) {
    fail("SuusikiKeisan threw", text);
  }
  if (const auto* s = std::get_if<std::string>(&value)) {
    if (*s != text) fail("a failed evaluation changed the text", text);
  } else if (const auto* d = std::get_if<double>(&value)) {
    if (!std::isfinite(*d)) fail("a result that is not finite", text);
    if (!vn::IsNumericValue(value)) fail("a result that is not numeric", text);
  } else if (const auto* i = std::get_if<std::int16_t>(&value)) {
    if (*i != 0) fail("an integer result other than 0", text);
  } else {
    fail("an empty result", text);
  }

  // The core alone may fail only with the program's run-time error.
  try {
    vn::ShisokuKeisan(text);
  } catch (const vn::RuntimeError&) {
  } catch (...) {
    fail("ShisokuKeisan threw something else", text);
  }

  // The key filter: the first two bytes make the key code, the rest is the box.
  if (size >= 2) {
    Box box;
    box.text = text.substr(2);
    int length = char_count(box.text);
    box.sel_start = length == 0 ? 0 : data[0] % (length + 1);
    int key = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    std::string before = box.text;
    // "sin()" after the first character of a box replaces the text; every other piece appends.
    if ((key == 'z' || key == 'Z') && box.sel_start == 1) before.clear();
    int result = vn::SuusikiKeyPress(key, box);
    if (result != 0 && result != key) fail("the key filter changed a key", text);
    if (result != 0 && box.text != before) fail("a passed key changed the text", text);
    if (box.text.compare(0, before.size(), before) != 0)
      fail("the key filter did more than append", text);
    if (box.sel_start < 0 || box.sel_start > char_count(box.text))
      fail("the caret left the text", text);
  }
  return 0;
}
