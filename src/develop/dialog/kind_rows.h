// A development kind's boxes as rows: which box it uses and under which caption, where its value
// is remembered and how that value comes back into the box, what the box must hold for the check
// to pass, and which development parameter it is handed over to. One set-up, one check and one
// hand-over walk a kind's rows; a kind keeps only its sketch and its odd rules, as the named
// predicates of its rows.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/stored_flag.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_set_up.h"
#include "platform/ui.h"
#include "state/develop_params.h"
#include "state/form1.h"

namespace vn {

// The mark of a box whose set-up shows the value last handed over rather than a remembered one.
struct ShowsHandedOver {};
// The mark of a box whose set-up text the kind writes itself.
struct ShownByTheKind {};

// Where a box's value is remembered between openings. A remembered value that is still empty
// leaves its box empty; a plain number is written as it stands (as `zero_shows` while it is 0);
// a text is kept as typed.
template <class M>
struct BoxMemorySlot {
  BoxMemorySlot() = default;
  BoxMemorySlot(ShowsHandedOver) : shows_handed_over(true) {}  // NOLINT
  BoxMemorySlot(TenkaiValue M::*v, ShowsHandedOver) : value(v), shows_handed_over(true) {}
  BoxMemorySlot(TenkaiValue M::*v, ShownByTheKind) : value(v), shown_by_the_kind(true) {}
  BoxMemorySlot(TenkaiValue M::*v) : value(v) {}  // NOLINT: a row names the member
  BoxMemorySlot(double M::*v, double zero = 0) : plain(v), zero_shows(zero) {}  // NOLINT
  BoxMemorySlot(std::string M::*v) : text(v) {}                                 // NOLINT
  TenkaiValue M::*value = nullptr;
  double M::*plain = nullptr;
  std::string M::*text = nullptr;
  double zero_shows = 0;
  bool shows_handed_over = false;
  bool shown_by_the_kind = false;
};

// What a box must hold: its number lies in low .. high, ends included, and the kind's own rule,
// which sees every box already read, does not refuse it. A division box (one with `counts`, or
// `counts_of` the boxes read) must also hold a count the kind takes, unless its own rule takes
// the place of that test; refused, it tells those counts. Any other refused box gets the focus
// back, after `message` when there is one.
template <class M>
struct BoxTest {
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  bool (*refuses)(const M&) = nullptr;
  bool (*refuses_with)(const M&, const Form2Window&) = nullptr;  // a rule that reads the options
  const char* message = nullptr;
  std::optional<DivisionRange> counts = std::nullopt;
  DivisionRange (*counts_of)(const M&) = nullptr;
};

// The form in which a box's text is handed over.
enum class HandOverForm {
  kNumber,         // the number the text begins with
  kRadians,        // that number read as degrees
  kDivisionCount,  // the division count, made whole and even
  kWholeText,      // the number the whole text reads
  kFloor,          // the number the text begins with, rounded down
};

// The development parameter a box is handed over to; none when both are null.
struct BoxHandOver {
  BoxHandOver() = default;
  BoxHandOver(TenkaiValue TenkaiParams::*v, HandOverForm f = HandOverForm::kNumber)  // NOLINT
      : value(v), form(f) {}
  BoxHandOver(double TenkaiParams::*v, HandOverForm f = HandOverForm::kNumber)  // NOLINT
      : plain(v), form(f) {}
  TenkaiValue TenkaiParams::*value = nullptr;
  double TenkaiParams::*plain = nullptr;
  HandOverForm form = HandOverForm::kNumber;
};

// A box's row. A box the kind tests twice, with other tests between, has a second row that holds
// only the box and the later test (no caption, memory or hand-over).
template <class M>
struct BoxRow {
  int box;
  const char* caption;
  BoxMemorySlot<M> memory;
  BoxTest<M> check;
  BoxHandOver to;  // written {} in the rows that only test
};

// The row of a kind's division box: whatever its caption, memory and test, the box hands its
// count over to the division count, made whole and even.
template <class M>
BoxRow<M> DivisionRow(const char* caption, BoxMemorySlot<M> memory, BoxTest<M> test) {
  return {kBoxBun, caption, memory, test, {&Form1::TenkaiBunkatu, HandOverForm::kDivisionCount}};
}

// A kind's rows, in the order its check tests them.
template <class M>
using BoxRows = std::vector<BoxRow<M>>;

// The rows of a kind whose first three boxes are its two sizes SD and D and its height H, each
// at least 1 and handed over as it stands, followed by the kind's own rows.
template <class M>
BoxRows<M> WithSizeRows(const char* sd, const char* d, const char* h,
                        std::initializer_list<BoxRow<M>> own) {
  BoxRows<M> rows = {
      {kBoxSD, sd, &M::SD, {.low = 1}, &Form1::TenkaiSD},
      {kBoxD, d, &M::D, {.low = 1}, &Form1::TenkaiD},
      {kBoxH, h, &M::H, {.low = 1}, &Form1::TenkaiH},
  };
  rows.insert(rows.end(), own);
  return rows;
}

// The rule of a division box whose count is tested for fit in a later row of the kind.
template <class M>
bool CountTestedLater(const M&) {
  return false;
}

// The rule of a division box (the kind's member Bun) that refuses too few or an odd count and
// leaves too many to a later row.
template <class M, int fewest>
bool TooFewOrOdd(const M& m) {
  return !DivisionCountFits(m.Bun, {fewest, m.Bun});
}

namespace kind_rows_detail {

inline double hand_over_number(const TextBox& box, HandOverForm form) {
  const double x = LeadingNumber(box.Text());
  switch (form) {
    case HandOverForm::kRadians: return RadiansDividedFirst(x);
    case HandOverForm::kWholeText: return WholeNumber(box.Text()).value_or(0);
    case HandOverForm::kFloor: return std::floor(x);
    default: return x;
  }
}

}  // namespace kind_rows_detail

// The set-up's part of the boxes: each row's box shown with its caption and given its remembered
// value (or the value last handed over, from `f`), then the focus into the first of them in focus
// order.
template <class M>
void SetUpKindBoxes(const TenkaiParams* f, Form2& d, const M& m, const BoxRows<M>& rows) {
  Form2Window& w = *d.w;
  int first = kBoxCount;
  for (const BoxRow<M>& r : rows) {
    if (r.caption == nullptr) continue;
    ShowTenkaiBox(d, r.box, r.caption);
    if (r.box < first) first = r.box;
  }
  for (const BoxRow<M>& r : rows) {
    const BoxMemorySlot<M>& s = r.memory;
    if (s.shown_by_the_kind) continue;
    if (s.shows_handed_over && f && r.to.value)
      w.box[r.box]->SetText(remembered_text(f->*r.to.value));
    else if (s.shows_handed_over && f && r.to.plain)
      w.box[r.box]->SetText(FormatGeneral(f->*r.to.plain));
    else if (s.value) w.box[r.box]->SetText(remembered_text(m.*s.value));
    else if (s.plain)
      w.box[r.box]->SetText(FormatGeneral(m.*s.plain != 0 ? m.*s.plain : s.zero_shows));
    else if (s.text) w.box[r.box]->SetText(m.*s.text);
  }
  w.form.SetFocus(*w.box[first]);
}

template <class M>
void SetUpKindBoxes(Form2& d, const M& m, const BoxRows<M>& rows) {
  SetUpKindBoxes(nullptr, d, m, rows);
}

// The end every kind's set-up shares: its buttons shown, the sketch's labels and line styles
// emptied for the next kind, and its boxes set up.
template <class M>
void EndKindSetUp(const TenkaiParams* f, Form2& d, const M& m, const BoxRows<M>& rows) {
  ShowKindButtons(d);
  SetumeiZuClear(d.sketch);
  SetUpKindBoxes(f, d, m, rows);
}

template <class M>
void EndKindSetUp(Form2& d, const M& m, const BoxRows<M>& rows) {
  EndKindSetUp(nullptr, d, m, rows);
}

// The check's part of the boxes: every box read into its remembered value, then the rows walked
// in order; the first that fails is refused and the check ends with false. On passing,
// each box is handed over and the answer is true.
template <class M>
bool CheckKindBoxes(Form1& f, Form2& d, M& m, const BoxRows<M>& rows) {
  Form2Window& w = *d.w;
  for (const BoxRow<M>& r : rows) {
    const std::string text = w.box[r.box]->Text();
    if (r.memory.value) m.*r.memory.value = LeadingNumber(text);
    else if (r.memory.plain) m.*r.memory.plain = LeadingNumber(text);
    else if (r.memory.text) m.*r.memory.text = text;
  }
  for (const BoxRow<M>& r : rows) {
    const BoxTest<M>& c = r.check;
    TextBox& box = *w.box[r.box];
    const bool division = c.counts || c.counts_of;
    const DivisionRange counts = c.counts_of ? c.counts_of(m) : c.counts.value_or(DivisionRange{});
    const double x = LeadingNumber(box.Text());
    const bool own_rule = c.refuses || c.refuses_with;
    const bool fits = own_rule ? !(c.refuses ? c.refuses(m) : c.refuses_with(m, w))
                               : !division || DivisionCountFits(x, counts);
    const bool fails = x < c.low || x > c.high || !fits;
    if (!fails) continue;
    if (division) {
      RefuseDivisionCount(f, d, counts);
      return false;
    }
    if (c.message && f.ui) f.ui->MsgBox(c.message, kMbOkOnly);
    w.form.SetFocus(box);
    return false;
  }
  for (const BoxRow<M>& r : rows) {
    const TextBox& box = *w.box[r.box];
    if (r.to.value && r.to.form == HandOverForm::kDivisionCount)
      f.*r.to.value = TenkaiBunkatuOf(box);
    else if (r.to.value) f.*r.to.value = kind_rows_detail::hand_over_number(box, r.to.form);
    else if (r.to.plain) f.*r.to.plain = kind_rows_detail::hand_over_number(box, r.to.form);
  }
  return true;
}

// The start of every kind's check: the kind and a failed state first, then the rows.
template <class M>
bool BeginKindCheck(Form1& f, Form2& d, std::uint8_t kind, M& m, const BoxRows<M>& rows) {
  f.TenkaiOK = 0;
  f.TenkaiSyurui = kind;
  return CheckKindBoxes(f, d, m, rows);
}

// The check of a kind with no rules beyond its rows; passed, the state the OK and 3D buttons
// look for.
template <class M>
void CheckKind(Form1& f, Form2& d, std::uint8_t kind, M& m, const BoxRows<M>& rows) {
  if (BeginKindCheck(f, d, kind, m, rows)) f.TenkaiOK = StoredFlag::On;
}

// The check of a kind that hands over more than its rows on passing (its option frames, a
// conversion of what was typed): `passed` runs once the rows have passed and been handed over,
// then the check leaves the state the OK and 3D buttons look for.
template <class M>
void CheckKind(Form1& f, Form2& d, std::uint8_t kind, M& m, const BoxRows<M>& rows,
               void (*passed)(Form1& f, const Form2Window& w)) {
  if (!BeginKindCheck(f, d, kind, m, rows)) return;
  passed(f, *d.w);
  f.TenkaiOK = StoredFlag::On;
}

}  // namespace vn
