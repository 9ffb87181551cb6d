// The keys of the text box TextMoji: F5 encircles the text of the text command, Enter hands what
// the box holds to the armed command (texts, strokes, the leader's text, a dimension's text).
#include <array>
#include <string>

#include "annotate/commands/dimension.h"
#include "annotate/commands/leader.h"
#include "annotate/commands/text.h"
#include "state/command_queries.h"
#include "state/form1.h"
#include "base/runtime_error.h"
#include "input/value_box_steps.h"
#include "input/value_keys.h"
#include "input/value_keys_common.h"
#include "interaction/event_rows.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/marked_sets.h"

namespace vn {

namespace {

void key_down(Form1& f, int key) {
  TextBox* box = f.TextMoji;
  if (box == nullptr) return;
  if (box->Font().name != f.MainFontName) {
    FontSpec font = box->Font();
    font.name = f.MainFontName;
    box->SetFont(font);
  }
  if (box->Text().empty() || f.MojiMode != MojiMode::Text || key != kKeyF5) return;
  text_f5_key(f);
}

using E = StateEvent;

StepFlow ends(void (*row)(Form1&), Form1& f) {
  row(f);
  return StepFlow::kEnd;
}

// Each row ends the Enter, so the first command that matches is the only one to get the text.
const std::array<EventRow<E>, 4> kEnterRows = {{
    {"strokes", when<writing_outlines>, [](Form1& f, E&) { return ends(outline_moji_row, f); }},
    {"texts", when<writing_texts>, [](Form1& f, E&) { return ends(text_moji_row, f); }},
    {"leader text", when<DrawingLeader>, [](Form1& f, E&) { return ends(leader_moji_row, f); }},
    {"dimensions", when<dimensioning>, [](Form1& f, E&) { return ends(dimension_moji_row, f); }},
}};

void key_press(Form1& f, int& key) {
  f.Up.TextMojiKrok(f);
  Moji3Kakutei(f);
  if (key != kKeyReturn) return;
  key = 0;  // the box gets no line break
  E e;
  RunEventRows<E>(kEnterRows, f, e);
}

}  // namespace

void TextMoji_KeyDown(Form1& f, int& key, int) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(" TextMoji_Keydown "), [&] { key_down(f, key); });
}

void TextMoji_KeyPress(Form1& f, int& key) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("TextMojiKeypress  "), [&] { key_press(f, key); });
}

void WireTextMoji(Form1& f) {
  f.TextMoji->KeyDown = [&f](int& key, int shift) { TextMoji_KeyDown(f, key, shift); };
  f.TextMoji->KeyPress = [&f](int& key) { TextMoji_KeyPress(f, key); };
}

}  // namespace vn
