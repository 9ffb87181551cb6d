// The Shibuya program: no sub-programs; every hole is cut in place, and the cutting conditions
// travel as speed lines (T code, F speed, D power) written only when they change.
#include <string>
#include <utility>

#include "base/numeric.h"
#include "nc/commands/nc_path_commands.h"
#include "nc/nc_codes.h"
#include "nc/nc_path.h"
#include "nc/nc_writers.h"
#include "platform/controls.h"
#include "state/dialect.h"
#include "state/form1.h"

namespace vn {

namespace {

bool has_f(const std::string& line) { return line.find_first_of("Ff") != std::string::npos; }

class ShibuyaWriter {
 public:
  ShibuyaWriter(Form1& f, NcProgramText& t, const MachineRow& row)
      : f_(f), t_(t), outer_("G01" + std::string(row.outer_compensation) + "X"),
        inner_("G01" + std::string(row.inner_compensation) + "X") {}

  void Run() {
    t_.NcMaeFGyou.clear();
    if (!(f_.NcPathKazu >= 1)) return;
    NcSheetSize(f_, t_);
    f_.NcNamae = NcProgramName(BoxText(f_.Textr));
    start_ = BoxText(f_.TextMoji) == "M06" ? "M06" : "M03";
    t_.Set(0, "%");
    t_.Set(1, "O" + f_.NcNamae);
    t_.Set(2, "(SHEETSIZE:X" + t_.NcSheetX + "Y" + t_.NcSheetY + ")");
    t_.Set(3, "M94" + f_.NcZaishituSibuya + f_.NcJoukenSibuya);
    t_.Set(4, "G90G92X0.Y0.");
    t_.Set(5, "G64");
    const auto n = static_cast<long long>(RoundHalfEven(f_.NcPathKazu));
    for (long long i = 1; i <= n; ++i) element(i);
    add("M05");
    add("G00G40");
    add("M30");
    add("%");
  }

 private:
  Form1& f_;
  NcProgramText& t_;
  const std::string outer_;  // the outer contour's lead-in block
  const std::string inner_;  // the inner contours' and holes' lead-in block
  std::string start_;

  void add(std::string line) { NcSibuyaFGyou(t_, std::move(line)); }
  std::string X(long long i) const { return f_.NcX[i]; }
  std::string Y(long long i) const { return f_.NcY[i]; }

  void element(long long i) {
    if (NcHolds(f_.NcIdou[i], NcIdou::Rapid)) {
      if (f_.NcAnaBangou[i] != 0) hole(i);
      else if (NcHolds(f_.NcShurui[i], NcShurui::Punch)) punch(i);
      else {
        add("M05");
        add("G00X" + X(i) + "Y" + Y(i) + "G40");
      }
      return;
    }
    const double kind = f_.NcShurui[i];
    if (f_.NcHankei[i] == 0) {
      const std::string to = X(i) + "Y" + Y(i);
      if (NcHolds(kind, NcShurui::OuterLeadIn)) {
        add("T4F" + f_.NcKousoku + "D" + f_.NcDSoto);
        add(start_);
        add(outer_ + to);
      } else if (NcHolds(kind, NcShurui::Marking)) {
        add("T7F4000D0");
        add("M04");
        add("G01G40X" + to);
      } else if (NcHolds(kind, NcShurui::InnerLeadIn)) {
        add("T4F" + f_.NcChuusoku + "D" + f_.NcDUchi);
        add(start_);
        add(inner_ + to);
      } else if (NcHolds(kind, NcShurui::OpenInner)) {
        add("T4F" + f_.NcChuusoku + "D0");
        add(start_);
        add("G01G40X" + to);
      } else {
        add("G01X" + to);
      }
      return;
    }
    if (NcHolds(kind, NcShurui::Marking)) {
      add("T7F5000D13");
      add("M04");
    }
    add(std::string(f_.NcKakudo[i] > 0 ? "G03X" : "G02X") + X(i) + "Y" + Y(i) + "I" + f_.NcI[i] +
        "J" + f_.NcJ[i]);
  }

  // The hole in place: from the pierce point along +X to the circle, then the full circle
  // counter-clockwise.
  void hole(long long i) {
    const auto k = static_cast<long long>(f_.NcAnaBangou[i] / 10);
    if (f_.NcAnaBangou[i - 1] == 0) add("M05");
    add("G00X" + X(i) + "Y" + Y(i) + "G40");
    NcSibuyaAnaGyou(f_, t_, f_.NcAnaKei[k]);
    add(t_.NcAnaCode);
    add(start_);
    add(inner_ + NcKeta3Set(LeadingNumber(X(i)) + f_.NcAnaJouken[k]));
    add("G03I-" + NcKeta3Magnitude(f_.NcAnaKei[k] / 2));
    add("M05");
  }

  // A punch point: a dwell with the beam on, or with no dwell a 1 mm circle about the point.
  void punch(long long i) {
    add("M05");
    const std::string& stop = f_.NcPunchStop;
    if (stop != "0" && stop != "0.0") {
      add("G00X" + X(i) + "Y" + Y(i) + "G40");
      add("M04");
      add("T8");
      add("G04X" + stop);
      return;
    }
    add("G00G40X" + FormatGeneral(LeadingNumber(X(i)) + 0.5) + "Y" + Y(i) + "G40");
    add("T2F" + f_.NcTeisoku + "D" + f_.NcDUchi);
    add(start_);
    add("G02I-0.5J0");
  }
};

}  // namespace

void NcSibuyaFGyou(NcProgramText& t, std::string line) {
  if (has_f(line)) {
    if (line == t.NcMaeFGyou) return;
    t.NcMaeFGyou = line;
  }
  t.Append(6, std::move(line));
}

void NcSibuyaAnaGyou(Form1& f, NcProgramText& t, double diameter) {
  const float thickness = f.NcItaatuSibuya;
  const double limit = thickness < 4.5F ? 2 * static_cast<double>(thickness) : thickness;
  if (diameter < 4) t.NcAnaCode = "T1F" + f.NcStopSibuya + "D" + f.NcDUchi;
  else if (diameter <= limit) t.NcAnaCode = "T2F" + f.NcTeisoku + "D" + f.NcDUchi;
  else t.NcAnaCode = "T3F" + f.NcChuusoku + "D" + f.NcDUchi;
}

void NcSibuya(Form1& f, NcProgramText& t, const MachineRow& row) {
  ShibuyaWriter(f, t, row).Run();
}

}  // namespace vn
