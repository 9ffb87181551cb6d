// Reading an NC program file into program lines, and the coordinate words of its blocks.
#include <cstddef>
#include <string>
#include <string_view>

#include "files/nc_text.h"

#include "base/ascii.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "files/text_kind.h"

namespace vn {

namespace {

// The fields of a text as a sequence: each read takes one, an end-of-file check comes between.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : t_(text) {}

  bool Ended() const { return i_ >= t_.size(); }

  // The next field; reading at the end of the text is error 62.
  std::string Next() {
    if (Ended()) RaiseError(kErrInputPastEnd);
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t')) ++i_;
    std::string field;
    if (i_ < t_.size() && t_[i_] == '"') {
      const std::size_t close = t_.find('"', i_ + 1);
      const std::size_t end = close == std::string_view::npos ? t_.size() : close;
      field.assign(t_.substr(i_ + 1, end - i_ - 1));
      i_ = end == t_.size() ? end : end + 1;
      // What follows the closing quote up to the delimiter is not part of the field.
      while (i_ < t_.size() && !delimiter(t_[i_])) ++i_;
    } else {
      const std::size_t start = i_;
      while (i_ < t_.size() && !delimiter(t_[i_])) ++i_;
      field.assign(t_.substr(start, i_ - start));
    }
    skip_delimiter();
    return field;
  }

 private:
  std::string_view t_;
  std::size_t i_ = 0;

  static bool delimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }

  void skip_delimiter() {
    if (i_ >= t_.size()) return;
    if (t_[i_] == '\r') {
      ++i_;
      if (i_ < t_.size() && t_[i_] == '\n') ++i_;
    } else {
      ++i_;
    }
  }
};

bool is_start_line(const std::string& field) {
  return field == "%" || field == "(#_)%(#_)" || field.find("()") != std::string::npos;
}

bool is_end_line(const std::string& field) { return field == "%" || field == "(#_)%(#_)"; }

// The position of the first occurrence of `word` in `text` from `from` on, case ignored.
std::size_t find_no_case(std::string_view text, std::string_view word, std::size_t from = 0) {
  if (word.empty() || text.size() < word.size()) return std::string_view::npos;
  for (std::size_t i = from; i + word.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < word.size() && LowerAscii(text[i + k]) == LowerAscii(word[k])) ++k;
    if (k == word.size()) return i;
  }
  return std::string_view::npos;
}

// The text after the letter `own` up to the first of `stop` or "G40" after it.
std::string word_up_to(std::string_view block, char own, char stop) {
  const std::size_t p = find_no_case(block, std::string_view(&own, 1));
  if (p == std::string_view::npos) return "";
  const std::string_view rest = block.substr(p);
  const std::size_t s = find_no_case(rest, std::string_view(&stop, 1));
  if (s != std::string_view::npos) return std::string(rest.substr(1, s - 1));
  const std::size_t g = find_no_case(rest, "G40");
  if (g != std::string_view::npos) return std::string(rest.substr(1, g - 1));
  return std::string(rest.substr(1));
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int32_t NcFileYomikomi(std::string_view text, Slots<std::string>& lines, std::string& name,
                            bool* longer) {
  if (longer != nullptr) *longer = false;
  FieldReader in(text);
  std::string field;
  while (!in.Ended()) {
    field = in.Next();
    if (is_start_line(field)) break;
  }
  lines[0] = field;
  const std::string second = in.Next();
  lines[1] = second;
  if (!second.empty() && second.front() == '(') {
    if (second.size() < 2) RaiseError(kErrInvalidArgument);
    name = second.substr(1, second.size() - 2);
  }
  std::int32_t n = 2;
  while (!in.Ended()) {
    field = in.Next();
    if (n > lines.Upper()) {
      // The program goes on past what the reader holds: what was read is drawn.
      if (longer != nullptr) *longer = true;
      break;
    }
    lines[n] = field;
    ++n;
    if (is_end_line(field)) break;
  }
  return n;
}

std::string NcProgramTrouble(std::string_view bytes) {
  if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) return "ファイルが空です。";
  if (const std::string kind = TextFileTrouble(bytes); !kind.empty()) return kind;
  // The reader's own steps up to the name line, storing nothing.
  FieldReader in(bytes);
  bool started = false;
  while (!in.Ended() && !started) started = is_start_line(in.Next());
  if (!started) return "プログラムの始まりの行(%)がありません。";
  if (in.Ended()) return "プログラムの始まりの行(%)の後に何もありません。";
  if (in.Next() == "(") return "プログラム名の行が「(」だけです。";
  return "";
}

std::string xPoint(std::string_view block) { return word_up_to(block, 'X', 'Y'); }
std::string yPoint(std::string_view block) { return word_up_to(block, 'Y', 'X'); }

std::string IPoint(std::string_view block) {
  const std::size_t pi = find_no_case(block, "I");
  if (pi == std::string_view::npos) return "";
  const std::size_t pj = find_no_case(block, "J");
  if (pj == std::string_view::npos) return std::string(block.substr(pi + 1));
  if (pj < pi) RaiseError(kErrInvalidArgument);
  return std::string(block.substr(pi + 1, pj - pi - 1));
}

std::string JPoint(std::string_view block) {
  const std::size_t pj = find_no_case(block, "J");
  if (pj == std::string_view::npos) return "";
  return std::string(block.substr(pj + 1));
}

double NcWordValue(std::string_view word) {
  // Blanks in an NC word do not count (as on the controls): the word is read without them.
  std::string copy;
  for (const char c : word)
    if (!blank(c)) copy += c;
  // Where the digits end an exponent letter may stand; "D" is read as "E".
  std::size_t i = 0;
  if (i < copy.size() && (copy[i] == '+' || copy[i] == '-')) ++i;
  while (i < copy.size() && (digit(copy[i]) || copy[i] == '.')) ++i;
  if (i < copy.size() && (copy[i] == 'D' || copy[i] == 'd')) copy[i] = 'E';
  return LeadingNumber(copy);
}

bool NcBlockHas(std::string_view block, std::string_view word) {
  return find_no_case(block, word) != std::string_view::npos;
}

NcMoveMode NcBlockMode(std::string_view block, NcMoveMode mode) {
  if (NcBlockHas(block, "G01")) mode = NcMoveMode::Straight;
  if (NcBlockHas(block, "G03")) mode = NcMoveMode::CounterClockwise;
  if (NcBlockHas(block, "G02")) mode = NcMoveMode::Clockwise;
  return mode;
}

bool NcIsCutCall(std::string_view block) {
  return NcBlockHas(block, "P9010") || NcBlockHas(block, "P9011");
}

bool NcIsMarkingCall(std::string_view block) {
  for (std::string_view word : {"P9012", "P9080", "P9019", "P9119", "S0"})
    if (NcBlockHas(block, word)) return true;
  return false;
}

long long NcSubHLabelLine(const Slots<std::string>& lines, long long from, long long count) {
  const std::string& call = lines[from];
  const std::size_t h = find_no_case(call, "H");
  if (h == std::string::npos) return 0;
  const std::string label = call.substr(h + 1);
  for (long long i = from; i < count; ++i) {
    const std::string& b = lines[i];
    const std::size_t n = find_no_case(b, "N");
    if (n != std::string::npos && b.compare(n + 1, std::string::npos, label) == 0) return i;
  }
  return 0;
}

}  // namespace vn
