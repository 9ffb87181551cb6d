// The NC program of the dialog's part in the Mitsubishi laser dialect: the length totals, the
// main program in absolute words that cuts the outline and calls one sub-program per placed
// sub-figure row, the sub-programs in incremental words, the length comments, and the save
// behind Enter in the file-name box.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/stored_flag.h"
#include "files/atomic_write.h"
#include "nc/nc_writers.h"
#include "pattern/form3.h"
#include "pattern/pattern_figures.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

double distance(const Form3& d, std::size_t i) {
  const double dx = d.PatX[i] - d.PatX[i - 1], dy = d.PatY[i] - d.PatY[i - 1];
  return std::sqrt(dx * dx + dy * dy);
}

// A sum formed wide and kept in its single-precision total.
void add(float& total, double v) { total = static_cast<float>(static_cast<double>(total) + v); }

bool option(const Form3& d, const char* name) {
  const auto it = d.w->options.find(name);
  return it != d.w->options.end() && it->second->Value();
}

class PatternProgram {
 public:
  PatternProgram(Form1& f, Form3& d) : f_(f), d_(d) {}

  std::vector<std::string> Run() {
    const auto n = static_cast<long long>(d_.PatPathKazu);
    for (long long i = 1; i <= n; ++i) words(PatIndex(i, kPatTenMax));
    jouken_ = option(d_, "opt1") ? "M98P9011" : option(d_, "opt3") ? "M98P9012" : "M98P9010";
    const std::string program_end = option(d_, "opt5") ? "M99" : "M30";
    f_.NcNamae = d_.w->Textfile->Text();

    add("(#_)%(#_)");
    add("(" + f_.NcNamae + ")");
    for (const char* line : {"#501=106", "#502=109", "M66", "G90", "G92X0.Y0."}) add(line);
    add("G00G40X" + d_.PatNcX[1] + "Y" + d_.PatNcY[1]);
    if (n >= 1 && d_.PatSubBangou[1] != 0) add("M98H" + FormatGeneral(d_.PatSubBangou[1]));
    for (long long i = 2; i <= n; ++i) element(PatIndex(i, kPatTenMax));
    add(program_end);
    const auto rows = static_cast<long long>(d_.PatSubKazu);
    for (long long r = 1; r <= rows; ++r) sub_program(static_cast<int>(PatIndex(r, kPatSubMax)));
    const float total = f_.NcCutNagasa + f_.NcOkuriNagasa + f_.NcKegakiNagasa;
    add("(CUTTING LENGTH=" + FormatSingle(f_.NcCutNagasa) + "MM)");
    add("(SEND= " + FormatSingle(f_.NcOkuriNagasa) + "MM)");
    add("(KEGAKI=" + FormatSingle(f_.NcKegakiNagasa) + "MM)");
    add("(TOTAL=" + FormatSingle(total) + "MM)");
    add("(#_)%(#_)");
    return std::move(lines_);
  }

 private:
  Form1& f_;
  Form3& d_;
  std::string jouken_;
  std::vector<std::string> lines_;

  void add(std::string line) { lines_.push_back(std::move(line)); }
  void add(std::initializer_list<std::string_view> pieces) {
    std::string line;
    for (std::string_view p : pieces) line += p;
    lines_.push_back(std::move(line));
  }
  static std::string w(double v) { return PatNcSuuchi(v); }

  void words(std::size_t i) {
    d_.PatNcX[i] = w(d_.PatX[i]);
    d_.PatNcY[i] = w(d_.PatY[i]);
    if (d_.PatHankei[i] == 0) return;
    const double r = d_.PatHankei[i], a = d_.PatKaishiKaku[i];
    d_.PatNcI[i] = w(-r * std::cos(a));
    d_.PatNcJ[i] = w(-r * std::sin(a));
  }

  std::string xy(std::size_t i) const { return "X" + d_.PatNcX[i] + "Y" + d_.PatNcY[i]; }

  void element(std::size_t i) {
    if (d_.PatIdou[i] == PatIdou::Jump) {
      const double sub = d_.PatSubBangou[PatIndex(static_cast<long long>(i), kPatSubMax)];
      if (sub != 0) {
        add("G00" + xy(i) + "G40");
        add("M98H" + FormatGeneral(sub));
      } else {
        add("M121");
        add("M199");
        add("G00" + xy(i) + "G40");
      }
      return;
    }
    if (d_.PatHankei[i] == 0) {
      const double kind = d_.PatKakouShurui[i];
      if (kind == kPatLeadIn || kind == kPatLeadInHole) {
        // The kerf goes to the scrap: outside an outline cut counter-clockwise (right, G42),
        // inside a hole cut counter-clockwise (left, G41).
        add(jouken_);
        add((kind == kPatLeadInHole ? "G09G01G41" : "G09G01G42") + xy(i));
      } else if (kind == kPatMarking) {
        marking();
        add("G01" + xy(i));
      } else {
        add("G01" + xy(i));
      }
      return;
    }
    const std::string ij = "I" + d_.PatNcI[i] + "J" + d_.PatNcJ[i];
    add((d_.PatKakudo[i] > 0 ? "G03" : "G02") + xy(i) + ij);
  }

  void marking() {
    for (const char* line : {"M198", "S0", "M#502", "M120"}) add(line);
  }

  // The entry into a hole's outline from its centre along `axis`: straight in for a small one,
  // otherwise a rapid move to 5 before the outline first.
  void entry(const char* axis, double half, const std::string& code) {
    if (2 * half < 11) {
      add(jouken_);
      add(code);
      add({"G09G01G41", axis, w(half)});
    } else {
      add({"G00", axis, w(half - 5)});
      add(jouken_);
      add(code);
      add({"G09G01G41", axis, "5.0"});
    }
  }

  void sub_program(int r) {
    const auto u = static_cast<std::size_t>(r);
    const std::string code = PatAnaMCode(d_, r, jouken_);
    add({"N", std::to_string(10LL * r)});
    add("G91");
    const double kind = d_.PatSubShurui[u];
    const double k = d_.PatSubXNagasa[u], s = d_.PatSubYNagasa[u], rr = d_.PatSubKadoR[u];
    if (kind == PatSubShurui::Hole) {
      if (k > s) {
        entry("Y", s / 2, code);
        add({"G01X-", w((k - s) / 2)});
        add({"G03Y-", w(s), "J-", w(s / 2)});
        add({"G01X", w(k - s)});
        add({"G03Y", w(s), " J", w(s / 2)});
        add({"G01X-", w((k - s) / 2)});
      } else if (k < s) {
        entry("X", k / 2, code);
        add({"G01Y", w((s - k) / 2)});
        add({"G03X-", w(k), "I-", w(k / 2)});
        add({"G01Y-", w(s - k)});
        add({"G03X", w(k), "I", w(k / 2)});
        add({"G01Y", w((s - k) / 2)});
      } else {
        entry("X", s / 2, code);
        add({"G03I-", w(s / 2)});
      }
    } else if (kind == PatSubShurui::Square) {
      // Cut counter-clockwise like the round holes, so the kerf is taken on the inside (G41).
      // A corner whose radius writes as nought is where its two sides meet: an arc of radius
      // 0 is a block a controller may refuse.
      const bool round_corners = std::floor(1000 * rr + 0.5) != 0;
      auto corner = [&](std::initializer_list<std::string_view> arc) {
        if (round_corners) add(arc);
      };
      entry("X", k / 2, code);
      add({"G01Y", w((s - 2 * rr) / 2)});
      corner({"G03X-", w(rr), "Y", w(rr), "I-", w(rr)});
      add({"G01X-", w(k - 2 * rr)});
      corner({"G03X-", w(rr), "Y-", w(rr), "J-", w(rr)});
      add({"G01Y-", w(s - 2 * rr)});
      corner({"G03X", w(rr), "Y-", w(rr), "I", w(rr)});
      add({"G01X", w(k - 2 * rr)});
      corner({"G03X", w(rr), "Y", w(rr), "J", w(rr)});
      add({"G01Y", w((s - 2 * rr) / 2)});
    } else if (kind == PatSubShurui::Scribe) {
      marking();
      add({"G01X", w(k), "Y", w(s)});
    }
    for (const char* line : {"M121", "M199", "G90", "M99"}) add(line);
  }
};

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void print_no_data(Form3& d, bool on) {
  d.w->LblNcNone->SetCaption(on ? "NCファイルデータがありません" : "");
  d.w->LblNcNone->SetVisible(on);
}

}  // namespace

std::string PatNcSuuchi(double v) {
  const double n = std::floor(1000 * v + 0.5);
  if (!(std::fabs(n / 1000) < 2147483648.0)) RaiseError(kErrOverflow);
  // Every word in three decimals, also just below zero: a blank inside a word, or a sign before
  // a zero, is not read alike by every control.
  return NcKeta3Set(v);
}

void PatSubNagasaKeisan(Form1& f, Form3& d) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    const std::size_t i = PatIndex(d.PatYousoNo, kPatSubMax);
    d.PatSubNo = d.PatSubBangou[i] / 10;
    const std::size_t k = PatIndex(static_cast<long long>(RoundHalfEven(d.PatSubNo)), kPatSubMax);
    const double a = d.PatSubXNagasa[k], b = d.PatSubYNagasa[k], kind = d.PatSubShurui[k];
    if (kind == PatSubShurui::Hole) {
      if (a > b) add(f.NcCutNagasa, 5 + kPi * b + 2 * (a - b));
      else if (a < b) add(f.NcCutNagasa, 5 + kPi * a + 2 * (b - a));
      else add(f.NcCutNagasa, 5 + kPi * a);
    } else if (kind == PatSubShurui::Square) {
      const double r = d.PatSubKadoR[k];
      if (r != 0) add(f.NcCutNagasa, 5 + 2 * (a + b) - 8 * r + 2 * kPi * r);
      else add(f.NcCutNagasa, 5 + 2 * (a + b));
    }
  });
}

void PatNcNagasaKeisan(Form1& f, Form3& d) {
  f.NcKegakiNagasa = 0, f.NcCutNagasa = 0, f.NcOkuriNagasa = 0;
  f.NcPiasKazu = 0;
  const auto n = static_cast<long long>(d.PatPathKazu);
  for (d.PatYousoNo = 1; d.PatYousoNo <= n; ++d.PatYousoNo) {
    const std::size_t i = PatIndex(d.PatYousoNo, kPatTenMax);
    if (d.PatIdou[i] == PatIdou::Jump) {
      f.NcPiasKazu += 1;
      add(f.NcOkuriNagasa, distance(d, i));
      if (d.PatSubBangou[PatIndex(d.PatYousoNo, kPatSubMax)] != 0) PatSubNagasaKeisan(f, d);
    } else if (d.PatHankei[i] == 0) {
      add(f.NcCutNagasa, distance(d, i));
    } else {
      if (kTwoPiBelow < d.PatKaishiKaku[i] && d.PatKaishiKaku[i] < kTwoPi) d.PatKaishiKaku[i] = 0;
      add(f.NcCutNagasa, std::fabs(d.PatKakudo[i] * d.PatHankei[i]));
    }
  }
  f.NcPiasKazu -= 1;
  const double t = Divide(f.NcKegakiNagasa, f.NcKegakiSokudo) +
                   Divide(f.NcCutNagasa, f.NcSetsudanSokudo[0]) +
                   Divide(f.NcOkuriNagasa, f.NcSetsudanSokudo[1]) +
                   static_cast<double>(f.NcPiasJikan) * f.NcPiasKazu / 60;
  f.NcGoukeiJikan = static_cast<float>(std::floor(100 * t) / 100);
}

std::string PatAnaMCode(const Form3& d, int row, const std::string& jouken) {
  if (jouken == "M98P9012") return "";
  const auto u = static_cast<std::size_t>(row);
  const double k = d.PatSubXNagasa[u], s = d.PatSubYNagasa[u];
  const double v = k > s ? k : s;
  if (v < 4) return "M103";
  if (v < 10) return "M104";
  if (v < 20) return "M105";
  return "M106";
}

std::vector<std::string> PatNcProgram(Form1& f, Form3& d) {
  PatNcNagasaKeisan(f, d);
  return PatternProgram(f, d).Run();
}

void PatNcKakikomi(Form1& f, Form3& d) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    print_no_data(d, false);
    const std::vector<std::string> lines = PatNcProgram(f, d);
    std::string text;
    for (const std::string& line : lines) text += Utf8ToCp932(line) + "\r\n";
    // The whole program or none: the old file stays as it was until the new one is complete.
    const std::filesystem::path target = std::filesystem::u8path(d.PatNcFileMei);
    RefuseReadOnlyTarget(target);
    AtomicWriteFile(target, text);
    d.w->form.SetCaption(d.PatNcFileMei + "保存した");
    SetBusyCursor(f.ui, false);
  });
}

void PatNcHozon(Form1& f, Form3& d) {
  if (f.ui == nullptr) return;
  FileDialogRequest request;
  request.title = "ファイルを保存";
  request.filters = {{"NCファイル(*.NC)", "*.NC"}};
  // The program belongs beside the drawing it was made for; a drawing never saved has no
  // folder, and the dialog then starts in the current one.
  if (!f.FileMei.empty())
    request.folder = std::filesystem::path(f.FileMei).parent_path().string();
  d.PatNcFileMei = f.ui->SaveFile(request);
  if (d.PatNcFileMei.empty()) return;
  const std::string& path = d.PatNcFileMei;
  const std::size_t name = path.find_last_of("/\\");
  const std::size_t dot = path.find_last_of('.');
  const bool no_ext = dot == std::string::npos || (name != std::string::npos && dot < name);
  const std::string ext = no_ext ? "" : lower(path.substr(dot));
  if (no_ext) {
    d.PatNcFileMei += ".NC";
  } else if (ext != ".nc") {
    f.ui->MsgBox("NCファイルの名前は .NC で終わります", kMbOkOnly + kMbExclamation,
                 "ファイルを保存");
    return;
  }
  // Only a figure this dialog built is written: the main window's cutting path is another
  // program's.
  if (d.PatZukeiAri == StoredFlag::On && d.PatPathKazu > 0) PatNcKakikomi(f, d);
  else print_no_data(d, true);
}

}  // namespace vn
