// The Mitsubishi programs: a fixed header, the main program walking the path, one sub-program
// per hole size that the main program calls at each hole, and the length comments.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "nc/nc_codes.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"
#include "nc/nc_writers.h"
#include "platform/controls.h"
#include "state/dialect.h"
#include "state/form1.h"

namespace vn {

namespace {

// The words the machines differ in, from the machine's row; the 40CF flag chooses the marking
// macro, and on the machines that follow it with "M110", that too.
struct MitsubishiDialect {
  std::string line2;
  std::string line3;
  std::string marking;
  bool m110;                  // "M110" after the marking macro
  std::string outer;          // the outer contour's lead-in block
  std::string inner;          // the inner contour's lead-in block
  std::string hole;           // a hole's lead-in block, counter-clockwise
};

MitsubishiDialect dialect_of(const Form1& f, const MachineRow& row) {
  const bool model_40cf = f.NcKishu40CF == NcKishu40CF::Model40CF;
  return {std::string(row.line_501),
          std::string(row.line_502),
          std::string(model_40cf ? row.marking_40cf : row.marking),
          model_40cf && row.m110_with_40cf,
          "G01" + std::string(row.outer_compensation) + "X",
          "G01" + std::string(row.inner_compensation) + "X",
          "G09G01" + std::string(row.inner_compensation) + "X"};
}

class MitsubishiWriter {
 public:
  MitsubishiWriter(Form1& f, NcProgramText& t, const MitsubishiDialect& d) : f_(f), t_(t), d_(d) {}

  void Run() {
    const auto n = static_cast<long long>(RoundHalfEven(f_.NcPathKazu));
    if (!(f_.NcPathKazu >= 1)) return;
    NcSheetSize(f_, t_);
    t_.Set(0, "(#_)%(#_)");
    t_.Set(1, "(" + f_.NcNamae + "  maxX" + t_.NcSheetX + " maxY" + t_.NcSheetY + ")");
    t_.Set(2, d_.line2);
    t_.Set(3, d_.line3);
    t_.Set(4, "M66");
    t_.Set(5, "G90");
    t_.Set(6, "G92X0.Y0.");
    t_.Set(7, "G00G40X" + X(1) + "Y" + Y(1));
    first_element();
    for (long long i = 2; i <= n; ++i) element(i);
    add("M121");
    add("M199");
    add("G00G40");
    add(BoxText(f_.TextMoji) == "m99" ? "M99" : "M30");
    const std::vector<std::uint8_t> types = size_types(n);
    for (long long k = 1; k <= f_.NcAnaKeiKazu; ++k)
      hole_program(k, types[static_cast<std::size_t>(k)]);
    trailer();
    f_.NcGyakuFlag = false;  // the clockwise holes asked for with Ctrl hold for one program
  }

 private:
  Form1& f_;
  NcProgramText& t_;
  const MitsubishiDialect& d_;

  void add(std::string line) { NcGyouTsuika(t_, std::move(line)); }
  std::string X(long long i) const { return f_.NcX[i]; }
  std::string Y(long long i) const { return f_.NcY[i]; }
  std::string hole_call(long long i) const { return "M98H" + NcMagnitudeText(f_.NcAnaBangou[i]); }
  std::string rapid(long long i) const { return "G00X" + X(i) + "Y" + Y(i) + "G40"; }

  void marking_lines() {
    add(d_.marking);
    if (d_.m110) add("M110");
  }

  void first_element() {
    if (f_.NcAnaBangou[1] != 0) {
      add(hole_call(1));
    } else if (NcHolds(f_.NcShurui[1], NcShurui::Punch)) {
      add("M98P9010");
    } else if (NcHolds(f_.NcShurui[1], NcShurui::Marking)) {
      marking_lines();
      add("G01G40X" + X(1) + "Y" + Y(1));
    }
  }

  void element(long long i) {
    if (NcHolds(f_.NcIdou[i], NcIdou::Rapid)) {
      if (f_.NcAnaBangou[i] != 0) {
        // Holes in a row follow each other without the beam-off pair between them.
        if (f_.NcAnaBangou[i - 1] == 0) {
          add("M121");
          add("M199");
        }
        add(rapid(i));
        add(hole_call(i));
      } else {
        add("M121");
        add("M199");
        add(rapid(i));
        if (NcHolds(f_.NcShurui[i], NcShurui::Punch)) add("M98P9010");
      }
      return;
    }
    const double kind = f_.NcShurui[i];
    if (f_.NcHankei[i] == 0) {
      const std::string to = X(i) + "Y" + Y(i);
      if (NcHolds(kind, NcShurui::OuterLeadIn)) {
        add("M98P9010");
        add(d_.outer + to);
      } else if (NcHolds(kind, NcShurui::Marking)) {
        marking_lines();
        add("G01G40X" + to);
      } else if (NcHolds(kind, NcShurui::InnerLeadIn)) {
        add("M98P9010");
        add(d_.inner + to);
      } else if (NcHolds(kind, NcShurui::OpenInner)) {
        add("M98P9010");
        add("G01G40X" + to);
      } else {
        add("G01X" + to);
      }
      return;
    }
    if (NcHolds(kind, NcShurui::Marking)) marking_lines();
    add(std::string(f_.NcKakudo[i] > 0 ? "G03X" : "G02X") + X(i) + "Y" + Y(i) + "I" + f_.NcI[i] +
        "J" + f_.NcJ[i]);
  }

  // The line type of each hole size 1..NcAnaKeiKazu: the one its holes' rapid moves carry (0
  // for a size no element of the path's n reaches).
  std::vector<std::uint8_t> size_types(long long n) const {
    const long long sizes = std::max<long long>(f_.NcAnaKeiKazu, 0);
    std::vector<std::uint8_t> types(static_cast<std::size_t>(sizes) + 1, 0);
    std::vector<bool> seen(types.size(), false);
    for (long long i = 1; i <= n; ++i) {
      if (!NcHolds(f_.NcIdou[i], NcIdou::Rapid) || f_.NcAnaBangou[i] == 0) continue;
      const auto k = static_cast<std::size_t>(static_cast<long long>(f_.NcAnaBangou[i] / 10));
      if (k < 1 || k > static_cast<std::size_t>(sizes) || seen[k]) continue;
      seen[k] = true;
      types[k] = f_.NcPathByte[i];
    }
    return types;
  }

  // The sub-program of hole size k (its holes drawn in line type `type`), in incremental words
  // from the pierce point: the lead-in to the circle's point of largest x, then the circle, or
  // all of it but the joint's bridge.
  void hole_program(long long k, std::uint8_t type) {
    const bool clockwise_holes = f_.NcGyakuFlag;
    const double joint = type == 2 ? LeadingNumber(BoxText(f_.Textx)) : 0.0;
    NcAnaMcodeSet(t_, f_.NcAnaKei[k]);
    add("N" + FormatGeneral(10.0 * static_cast<double>(k)));
    add("G91");
    add("M98P9010");
    if (type != 1) add(t_.NcAnaCode);
    add((clockwise_holes ? std::string("G09G01G42X") : d_.hole) +
        NcKeta3Magnitude(f_.NcAnaJouken[k]));
    const double r = f_.NcAnaKei[k] / 2;
    if (joint > 0 && r > 0) {
      const double a = joint / r;
      const std::string dx = NcKeta3Magnitude(r - r * std::cos(a));
      const std::string dy = NcKeta3Set(NcMagnitudeTextSingle(static_cast<float>(r * std::sin(a))));
      // Counter-clockwise the bridge is left just below the start point; clockwise (G42
      // compensation) the cut runs the other way round and leaves it just above.
      if (clockwise_holes) add("G02X-" + dx + "Y" + dy + "I-" + NcKeta3Magnitude(r));
      else add("G03X-" + dx + "Y-" + dy + "I-" + NcKeta3Magnitude(r));
    } else {
      add(std::string(clockwise_holes ? "G02I-" : "G03I-") + NcKeta3Magnitude(r));
    }
    add("M121");
    add("M199");
    add("G90");
    add("M99");
  }

  // The lengths of the path this program cuts, walked afresh: the totals of the last estimate
  // are shared with the path display, which empties them on every redraw.
  void trailer() {
    const NcHoleCut holes = NcProgramHoleCut(f_);
    const NcPathNagasa l = NcPathNagasaKeisan(f_, &holes);
    const float cut = l.cut, send = l.send, mark = l.mark;
    add("(CUTTING LENGTH=" + FormatSingle(cut) + "MM)");
    add("(SEND= " + FormatSingle(send) + "MM)");
    add("(KEGAKI=" + FormatSingle(mark) + "MM)");
    add("(TOTAL=" + FormatSingle(cut + send + mark) + "MM)");
    add("(#_)%(#_)");
  }
};

}  // namespace

void NcMitubisi(Form1& f, NcProgramText& t, const MachineRow& row) {
  const MitsubishiDialect d = dialect_of(f, row);
  MitsubishiWriter(f, t, d).Run();
}

}  // namespace vn
