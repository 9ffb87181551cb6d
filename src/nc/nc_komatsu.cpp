// The Komatsu programs. Without sub-programs (codes 4, 8) every hole is cut in place; with
// them (codes 3, 7) the main program, number 0001, calls one incremental sub-program per hole
// diameter and its motion blocks leave out the words that repeat the block before. Each
// contour, hole and punch opens with a sequence line, is entered by an arc from its pierce
// point and left by another; the two machines of a family differ only in the words of the
// outer contours.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/ascii.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "files/file_open.h"
#include "files/file_save.h"
#include "model/geometry.h"
#include "nc/commands/nc_path_commands.h"
#include "nc/nc_codes.h"
#include "nc/nc_komatsu.h"
#include "nc/nc_writers.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "state/dialect.h"
#include "state/form1.h"

namespace vn {

namespace {

// The words of the contours, from the machine's row: counter-clockwise machines compensate
// their outer contours right, enter and leave them by clockwise arcs and build a straight
// contour's closing arc from its right; the clockwise ones the other way round.
struct KomatsuSense {
  explicit KomatsuSense(const MachineRow& row)
      : outer_comp(row.outer_compensation), inner_comp(row.inner_compensation),
        outer_arc(row.outer_arc), side(row.clockwise ? 1 : -1) {}
  std::string outer_comp;  // "G42" or "G41"
  std::string inner_comp;  // the inner contours' and holes' compensation
  std::string outer_arc;   // "G02" or "G03"
  double side;             // -1 right of the last line, +1 left
};

enum class End { None, Hole, Inner, Outer };

// A coordinate text of the path read as a single; a text that is no number is a type mismatch.
float coordinate(const std::string& text) {
  const auto v = WholeNumber(text);
  if (!v) RaiseError(kErrTypeMismatch);
  if (!(std::fabs(*v) <= std::numeric_limits<float>::max())) RaiseError(kErrOverflow);
  return static_cast<float>(*v);
}

std::string K(double v) { return NcKeta3Moji(static_cast<float>(v)); }

std::string last_four(const std::string& digits) {
  return digits.size() <= 4 ? digits : digits.substr(digits.size() - 4);
}

// The start word of an outer contour by its cut length; it is never the short one.
const char* outer_start(float length) { return length >= 330 ? "M11" : "M11T2"; }
// The start word of an inner contour or a hole by its cut length.
const char* inner_start(float length) {
  return length < 330 ? "M11T1" : length < 2000 ? "M11T2" : "M11";
}

bool contains_no_case(const std::string& text, const std::string& word) {
  return LowerAscii(text).find(LowerAscii(word)) != std::string::npos;
}

// The point a written line moves to: X from its first "X" to its first "Y", Y from there up
// to its first "I" or its end.
void line_point(const std::string& line, float& x, float& y) {
  const std::size_t at_x = line.find('X'), at_y = line.find('Y');
  if (at_x == std::string::npos || at_y == std::string::npos || at_y < at_x)
    RaiseError(kErrInvalidArgument);
  const std::size_t at_i = line.find('I');
  x = coordinate(line.substr(at_x + 1, at_y - at_x - 1));
  y = coordinate(line.substr(
      at_y + 1, at_i == std::string::npos || at_i < at_y ? std::string::npos : at_i - at_y - 1));
}

// What both families share: the path's texts, the sequence numbers, the pierce and start
// point of the contour being cut and its end still to write.
class KomatsuRun {
 protected:
  KomatsuRun(Form1& f, NcProgramText& t, const KomatsuSense& d) : f_(f), t_(t), d_(d) {}
  virtual ~KomatsuRun() = default;

  Form1& f_;
  NcProgramText& t_;
  const KomatsuSense& d_;
  NcKomatsuKit k_;
  std::int32_t s_ = 0;
  End pending_ = End::None;
  float p0x_ = 0, p0y_ = 0, sx_ = 0, sy_ = 0;
  float lead_ = 0;
  float inner_lead_ = 0;  // the lead-in of the inner contour being cut
  float outer_lead_ = 0;  // the lead-in of the outer contour being cut
  long long n_ = 0;

  void hand(const std::string& line) { ncinputK(t_, k_, line); }
  const std::string& X(long long e) const { return f_.NcX[e]; }
  const std::string& Y(long long e) const { return f_.NcY[e]; }
  std::string to(long long e) const { return X(e) + "Y" + Y(e); }
  std::string sequence() { return last_four("000" + std::to_string(++s_)); }
  long long hole_size(long long e) const {
    return static_cast<long long>(RoundHalfEven(f_.NcAnaBangou[e] / 10));
  }

  void begin() {
    n_ = static_cast<long long>(RoundHalfEven(f_.NcPathKazu));
    lead_ = static_cast<float>(f_.NcAproachNagasa);
    NcSheetSize(f_, t_);
  }
  // The start word of the inner contour beginning at element e + 1, then its lead-in from the
  // pierce point at element e: its points and its arc's words (NcAproach1).
  void inner_approach(long long e) {
    hand(inner_start(NcLoopNagasa(f_, static_cast<std::int32_t>(e + 1))));
    take_points(e);
    inner_lead_ = taken_lead();
    NcAproach1(k_, p0x_, p0y_, sx_, sy_, inner_lead_);
  }
  // The words of one path element: a rapid move goes to a hole, a punch point or the next
  // contour; a cut is an arc, or a line by the contour it opens, in the writer's form.
  void element(long long e) {
    if (NcHolds(f_.NcIdou[e], NcIdou::Rapid)) {
      if (f_.NcAnaBangou[e] != 0) hole(e);
      else if (NcHolds(f_.NcShurui[e], NcShurui::Punch)) punch(e);
      else contour_end(e);
      return;
    }
    const double kind = f_.NcShurui[e];
    if (f_.NcHankei[e] != 0) {
      if (NcHolds(kind, NcShurui::Marking)) hand("M11B2");
      arc(e);
    } else if (NcHolds(kind, NcShurui::OuterLeadIn)) {
      outer_lead_in(e);
    } else if (NcHolds(kind, NcShurui::Marking)) {
      hand("M11B2");
      marking_line(e);
    } else if (NcHolds(kind, NcShurui::InnerLeadIn)) {
      inner_lead_in(e);
    } else if (NcHolds(kind, NcShurui::OpenInner)) {
      hand("M11");
      open_inner_line(e);
    } else {
      plain_line(e);
    }
  }
  virtual void hole(long long e) = 0;
  virtual void punch(long long e) = 0;
  virtual void contour_end(long long e) = 0;
  virtual void arc(long long e) = 0;
  virtual void outer_lead_in(long long e) = 0;
  virtual void inner_lead_in(long long e) = 0;
  // The first line of a marking chain, after its marking word.
  virtual void marking_line(long long e) = 0;
  // The first line of an open inner chain, after its start word.
  virtual void open_inner_line(long long e) = 0;
  virtual void plain_line(long long e) = 0;
  // The set-up words from line `first` on, every element, and the closing words, `last` the
  // last of them.
  void body(int first, const char* last) {
    t_.Set(first++, "M50A" + f_.NcACode + ".");
    for (const char* line : {"M102", "G90", "G92X0.Y0.", "M17"}) t_.Set(first++, line);
    for (long long e = 1; e <= n_; ++e) element(e);
    for (const char* line : {"M13", "M103", "M18", "M30", last}) hand(line);
  }

  // The lead-in element e runs from the pierce point, element e - 1, to the contour's start.
  void take_points(long long e) {
    p0x_ = coordinate(X(e - 1));
    p0y_ = coordinate(Y(e - 1));
    sx_ = coordinate(X(e));
    sy_ = coordinate(Y(e));
  }
  // The lead-in just taken: the typed one, unless the path shortened it to keep it in the
  // scrap. The arcs in and out are drawn to that length, or they would not end on the contour
  // and the closing arc would reach as far as the typed lead into whatever lies beside it.
  float taken_lead() const {
    const auto d = static_cast<float>(std::hypot(sx_ - p0x_, sy_ - p0y_));
    return d < lead_ - 0.002F ? d : lead_;
  }
  // Whether the outer lead-in e runs on in the direction of the contour's first line, so that
  // it needs no arc.
  bool lead_in_line(long long e) {
    if (f_.NcHankei[e + 1] != 0) return false;
    const double a1 = Atn2(sy_ - p0y_, sx_ - p0x_);
    const double a2 = Atn2(coordinate(Y(e + 1)) - sy_, coordinate(X(e + 1)) - sx_);
    return std::fabs(a2 - a1) < 0.1;
  }
  // The closing arc of an outer contour that ended with a line from (x, y) starts from the
  // point L beside the contour's start, across that line on the machine's side.
  void closing_arc_from_line(float x, float y, float& p1x, float& p1y) const {
    const double psi = Atn2(sy_ - y, sx_ - x) + d_.side * kHalfPi;
    p1x = static_cast<float>(sx_ + outer_lead_ * std::cos(psi));
    p1y = static_cast<float>(sy_ + outer_lead_ * std::sin(psi));
  }
  // The sequence line before the contour that the rapid move e leads to.
  void sequence_line(long long e) {
    if (e >= n_) return;
    const double next = f_.NcShurui[e + 1];
    if (NcHolds(next, NcShurui::OuterLeadIn) || NcHolds(next, NcShurui::InnerLeadIn) ||
        NcHolds(next, NcShurui::OpenInner))
      hand("N" + sequence() + "(CUT)");
    else if (NcHolds(next, NcShurui::Marking)) hand("N" + sequence() + "(MARK)");
  }
};

// Codes 4 and 8: one program, every line handed over as it is written.
class FlatWriter : KomatsuRun {
 public:
  FlatWriter(Form1& f, NcProgramText& t, const KomatsuSense& d) : KomatsuRun(f, t, d) {}

  void Run() {
    if (!(f_.NcPathKazu >= 1)) return;
    begin();
    f_.NcNamae = NcProgramName(BoxText(f_.Textr));
    t_.Set(0, "%");
    t_.Set(1, "O" + f_.NcNamae);
    t_.Set(2, "(Sheet Size:X" + t_.NcSheetX + "Y" + t_.NcSheetY + ":サブ無し)");
    body(3, "%");
  }

 private:
  void arc(long long e) override {
    hand(std::string(f_.NcKakudo[e] > 0 ? "G03X" : "G02X") + to(e) + "I" + f_.NcI[e] + "J" +
         f_.NcJ[e]);
  }
  void marking_line(long long e) override { hand("G01G40X" + to(e)); }
  void open_inner_line(long long e) override { hand("G01G40X" + to(e)); }
  void plain_line(long long e) override { hand("G01X" + to(e)); }

  void punch(long long e) override {
    if (!contains_no_case(k_.NcSaigoGyou, "M11B3")) hand("M13");
    hand("N" + sequence() + "(PUNC)");
    hand("G00X" + to(e));
    hand("M11B3");
  }

  void outer_lead_in(long long e) override {
    hand(outer_start(NcLoopNagasa(f_, static_cast<std::int32_t>(e + 1))));
    take_points(e);
    outer_lead_ = taken_lead();
    const std::string comp = "G01" + d_.outer_comp + "X";
    if (lead_in_line(e)) {
      hand(comp + to(e));
    } else {
      NcAproach2(k_, f_.NcKishu, p0x_, p0y_, sx_, sy_, outer_lead_);
      hand(comp + k_.NcAproachX + "Y" + k_.NcAproachY);
      hand(d_.outer_arc + ("X" + to(e)) + "I" + k_.NcAproachI + "J" + k_.NcAproachJ);
    }
    pending_ = End::Outer;
  }

  void inner_lead_in(long long e) override {
    inner_approach(e);
    hand("G01" + d_.inner_comp + "X" + k_.NcAproachX + "Y" + k_.NcAproachY);
    hand("G03X" + to(e) + "I" + k_.NcAproachI + "J" + k_.NcAproachJ);
    pending_ = End::Inner;
  }

  // The hole in place, counter-clockwise from its point of largest x: the lead-in, the circle
  // in two arcs (the second the last 2.5 mm, with the piece-drop word), the lead-out.
  void hole(long long e) override {
    const long long k = hole_size(e);
    if (f_.NcAnaBangou[e - 1] == 0) hand("M13");
    hand("N" + sequence() + "(CUT)");
    hand("G00X" + to(e) + "G40");
    const double d = f_.NcAnaKei[k];
    hand(inner_start(static_cast<float>(kPi * d)));
    p0x_ = coordinate(X(e));
    p0y_ = coordinate(Y(e));
    const std::string c = NcMagnitudeText(f_.NcAnaJouken[k]);
    const std::string xe = NcKeta3Set(static_cast<double>(*WholeNumber(X(e))) + coordinate(c));
    sx_ = coordinate(xe);
    sy_ = p0y_;
    const float lead = coordinate(c);
    NcAproach1(k_, p0x_, p0y_, sx_, sy_, lead);
    hand("G01" + d_.inner_comp + "X" + k_.NcAproachX + "Y" + k_.NcAproachY);
    hand("G03X" + xe + "Y" + Y(e) + "I" + k_.NcAproachI + "J" + k_.NcAproachJ);
    const double r = d / 2;
    const float z = static_cast<float>(Divide(2.5, r));
    const double cz = r * std::cos(z), sz = r * std::sin(z);
    hand("G03X" + K(sx_ - r + cz) + "Y" + K(sy_ - sz) + "I-" + K(r));
    // The centre lies -cos z * r across from where the first arc ends; for a hole so small
    // that 2.5 mm is more than a quarter turn that is a positive offset, written without a
    // second minus.
    const std::string back = K(cz);
    const std::string i_word = back.front() == '-' ? "I" + back.substr(1) : "I-" + back;
    hand("G03X" + xe + "Y" + Y(e) + i_word + "J" + K(sz) + "M22");
    NcAproach3(k_, p0x_, p0y_, sx_, sy_, lead);
    hand("G03X" + k_.NcAproachX + "Y" + k_.NcAproachY + "I" + k_.NcAproachI);
    hand("G01X" + k_.NcAproachQX + "Y" + k_.NcAproachQY);
    hand("G40G00");
    hand("M13");
    pending_ = End::Hole;
  }

  void contour_end(long long e) override {
    if (pending_ == End::Inner) {
      NcAproach3(k_, p0x_, p0y_, sx_, sy_, inner_lead_);
      hand("G03X" + k_.NcAproachX + "Y" + k_.NcAproachY + "I" + k_.NcAproachI + "J" +
           k_.NcAproachJ + "M22");
      hand("G01X" + k_.NcAproachQX + "Y" + k_.NcAproachQY);
    } else if (pending_ == End::Outer) {
      float p1x = p0x_, p1y = p0y_;
      const long long last = k_.NcSaigoGyouBangou;
      if (t_.NcGyou[last].find_first_of("IJ") == std::string::npos) {
        float x = 0, y = 0;
        line_point(t_.NcGyou[last - 1], x, y);
        closing_arc_from_line(x, y, p1x, p1y);
      }
      GaikeiEnd(k_, f_.NcKishu, p1x, p1y, sx_, sy_, outer_lead_);
      hand(d_.outer_arc + ("X" + k_.NcAproachX) + "Y" + k_.NcAproachY + "I" + k_.NcAproachI +
           "J" + k_.NcAproachJ + "M22");
    }
    if (pending_ != End::Hole) hand("M13");
    sequence_line(e);
    hand("G00X" + to(e) + "G40");
    pending_ = End::None;
  }
};

// Codes 3 and 7: the main program of motion blocks, then the hole sub-programs.
class SubWriter : KomatsuRun {
 public:
  SubWriter(Form1& f, NcProgramText& t, const KomatsuSense& d) : KomatsuRun(f, t, d) {}

  void Run() {
    k_.ClearBlock();
    k_.ClearMemory();
    if (!(f_.NcPathKazu >= 1)) return;
    begin();
    // The main program is 0001 whatever name was typed; the sub-programs follow it.
    f_.NcNamae = "0001";
    t_.Set(0, "%");
    t_.Set(1, "O0001(Main:Sheet Size:X" + t_.NcSheetX + "Y" + t_.NcSheetY + ":サブ有り)");
    body(2, " ");
    for (std::int32_t k = 1; k <= f_.NcAnaKeiKazu; ++k)
      if (NcAnaDouituBangou(f_, k) == k) sub_program(k);
    hand("%");
  }

 private:
  void sub(const std::string& line) { NcGyouTsuikaSub(t_, k_, line); }

  // A motion block to (x, y); an arc with its centre offset; `tail` closes the block and, with
  // `tail_in_line`, the line handed over too.
  void block(const std::string& g, const std::string& x, const std::string& y,
             const std::string& i = "", const std::string& j = "", const std::string& tail = "",
             bool tail_in_line = true) {
    k_.NcBlockG = g;
    k_.NcBlockX = x;
    k_.NcBlockY = y;
    k_.NcBlockI = i;
    k_.NcBlockJ = j;
    k_.NcBlockMatsubi = tail;
    std::string line = g + "X" + x + "Y" + y;
    if (g == "G02" || g == "G03") line += "I" + i + "J" + j;
    if (tail_in_line) line += tail;
    hand(line);
  }

  // The hole cut by its sub-program.
  void hole(long long e) override {
    const auto k = static_cast<std::int32_t>(hole_size(e));
    if (f_.NcAnaBangou[e - 1] == 0) hand("M13");
    hand("N" + sequence() + "(CUT)");
    block("G00", X(e), Y(e), "", "", "G40");
    hand("M98P" + std::to_string(NcAnaDouituBangou(f_, k) + 1));
  }
  void punch(long long e) override {
    if (!contains_no_case(k_.NcSaigoGyou, "M11B3")) hand("M13");
    hand("N" + sequence() + "(PUNC)");
    block("G00", X(e), Y(e));
    hand("M11B3");
  }
  void arc(long long e) override {
    block(f_.NcKakudo[e] > 0 ? "G03" : "G02", X(e), Y(e), f_.NcI[e], f_.NcJ[e]);
  }
  void marking_line(long long e) override {
    hand("G41");
    block("G01", X(e), Y(e));
  }
  void open_inner_line(long long e) override { block("G01", X(e), Y(e), "", "", "G40", false); }
  void plain_line(long long e) override { block("G01", X(e), Y(e)); }

  void outer_lead_in(long long e) override {
    hand(outer_start(NcLoopNagasa(f_, static_cast<std::int32_t>(e + 1))));
    take_points(e);
    outer_lead_ = taken_lead();
    if (lead_in_line(e)) {
      hand(d_.outer_comp);
      block("G01", X(e), Y(e));
    } else {
      NcAproach2(k_, f_.NcKishu, p0x_, p0y_, sx_, sy_, outer_lead_);
      const std::string i = k_.NcAproachI, j = k_.NcAproachJ;
      hand(d_.outer_comp);
      block("G01", k_.NcAproachX, k_.NcAproachY);
      block(d_.outer_arc, X(e), Y(e), i, j);
    }
    pending_ = End::Outer;
  }

  void inner_lead_in(long long e) override {
    inner_approach(e);
    const std::string i = k_.NcAproachI, j = k_.NcAproachJ;
    hand(d_.inner_comp);
    block("G01", k_.NcAproachX, k_.NcAproachY);
    block("G03", X(e), Y(e), i, j);
    pending_ = End::Inner;
  }

  void contour_end(long long e) override {
    if (pending_ == End::Inner) {
      NcAproach3(k_, p0x_, p0y_, sx_, sy_, inner_lead_);
      const std::string qx = k_.NcAproachQX, qy = k_.NcAproachQY;
      block("G03", k_.NcAproachX, k_.NcAproachY, k_.NcAproachI, k_.NcAproachJ, "M22");
      block("G01", qx, qy);
    } else if (pending_ == End::Outer) {
      float p1x = p0x_, p1y = p0y_;
      if (k_.NcSaigoGyou.find_first_of("IJ") == std::string::npos) {
        float x = 0, y = 0;
        line_point(k_.NcMaeGyou, x, y);
        closing_arc_from_line(x, y, p1x, p1y);
      }
      GaikeiEnd(k_, f_.NcKishu, p1x, p1y, sx_, sy_, outer_lead_);
      block(d_.outer_arc, k_.NcAproachX, k_.NcAproachY, k_.NcAproachI, k_.NcAproachJ, "M22");
    }
    hand("M13");
    sequence_line(e);
    block("G00", X(e), Y(e), "", "", "G40");
    pending_ = End::None;
  }

  // The sub-program of hole size k, from the hole's pierce point in incremental words: the
  // lead-in to the circle's point of largest x, the circle counter-clockwise in two arcs, the
  // lead-out back onto the lead-in line.
  void sub_program(std::int32_t k) {
    const double r = f_.NcAnaKei[k] / 2;
    const float lh = coordinate(NcKeta3Set(NcMagnitudeText(f_.NcAnaJouken[k])));
    const auto lead = static_cast<float>(f_.NcAnaJouken[k]);
    const float z = static_cast<float>(Divide(2.5, r));
    const double cz = r * std::cos(z), sz = r * std::sin(z);
    hand("O" + last_four("000" + std::to_string(k + 1)) + "(Sub)");
    hand("G91");
    hand("G00X0.Y0.");
    hand(inner_start(static_cast<float>(kPi * f_.NcAnaKei[k])));
    NcAproach1(k_, 0, 0, lh, 0, lead);
    const float ax = coordinate(k_.NcAproachX);
    sub(d_.inner_comp);
    sub("G01X" + k_.NcAproachX + "Y" + k_.NcAproachY);
    sub("G03X" + K(lh - ax) + "Y" + k_.NcAproachJ + "I" + k_.NcAproachI + "J" + k_.NcAproachJ);
    sub("G03X" + K(cz - r) + "Y" + K(-sz) + "I-" + K(r));
    sub("G03X" + K(r - cz) + "Y" + K(sz) + "I" + K(-cz) + "J" + K(sz) + "M22");
    NcAproach3(k_, 0, 0, lh, 0, lead);
    const float bx = coordinate(k_.NcAproachX);
    sub("G03X" + K(bx - lh) + "Y" + k_.NcAproachY + "I" + k_.NcAproachI);
    sub("G01X" + K(coordinate(k_.NcAproachQX) - bx) + "Y-" + k_.NcAproachY);
    sub("G40G00");
    hand("M13");
    hand("G90");
    hand("M99");
  }
};

// Runs a writer; a run-time error shows the box of the routine it came from, or the writer's
// own, and ends the save: a program cut short would leave the machine mid-sheet.
template <class Writer>
void run_reporting(Form1& f, const char* tag, Writer&& writer) {
  try {
    writer();
  } catch (const NcTaggedError& e) {
    ShowErrorBox(f.ui, ErrorBox::Tagged(e.tag), e);
    throw NcProgramFailed();
  } catch (const RuntimeError& e) {
    ShowErrorBox(f.ui, ErrorBox::Tagged(tag), e);
    throw NcProgramFailed();
  }
}

void flat(Form1& f, NcProgramText& t, const KomatsuSense& d) {
  run_reporting(f, "コマツ  ", [&] { FlatWriter(f, t, d).Run(); });
}

void with_subs(Form1& f, NcProgramText& t, const KomatsuSense& d) {
  run_reporting(f, "コマツSUB  ", [&] { SubWriter(f, t, d).Run(); });
}

}  // namespace

void NcKomatu(Form1& f, NcProgramText& t, const MachineRow& row) {
  const KomatsuSense d(row);
  if (row.sub_programs) with_subs(f, t, d);
  else flat(f, t, d);
}

}  // namespace vn
