// The back-plot of an NC program into the drawing: each machine family's words walked block by
// block, every move stored as a line, arc or point whose colour tells what it is.
#include <cmath>
#include <string>

#include "base/cp932.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "files/dxf/dxf.h"
#include "model/geometry.h"
#include "model/tables.h"
#include "nc/dialect.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"
#include "nc/nc_read.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

namespace {

double direction(double x1, double y1, double x2, double y2) {
  return SenKakudoSeppen(x1, y1, x2, y2).SenKakudo;
}

// The end point of an absolute move into PenX2, PenY2.
void end_point(Form1& f, const std::string& block) {
  const std::string x = xPoint(block), y = yPoint(block);
  f.PenX2 = x.empty() ? f.PenX1 : NcWordValue(x);
  f.PenY2 = y.empty() ? f.PenY1 : NcWordValue(y);
}

// The pen's arc about (PenCX, PenCY) from the current point to the end of the move. The pen holds
// an arc counter-clockwise from its start to its end, so a clockwise move is turned round.
void pen_arc(Form1& f, bool ccw, double here_x, double here_y, double end_x, double end_y) {
  const double a_here = direction(f.PenCX, f.PenCY, here_x, here_y);
  const double a_end = direction(f.PenCX, f.PenCY, end_x, end_y);
  f.PenKaishiKaku = ccw ? a_here : a_end;
  f.PenShuuryouKaku = ccw ? a_end : a_here;
  if (f.PenShuuryouKaku == 0) f.PenShuuryouKaku = 360;
  f.PenSX = ccw ? here_x : end_x;
  f.PenSY = ccw ? here_y : end_y;
  f.PenEX = ccw ? end_x : here_x;
  f.PenEY = ccw ? end_y : here_y;
}

void absolute_arc(Form1& f, const std::string& block, bool ccw) {
  end_point(f, block);
  const double i = NcWordValue(IPoint(block)), j = NcWordValue(JPoint(block));
  f.PenR = std::sqrt(i * i + j * j);
  const double gx = f.PenX1 + i, gy = f.PenY1 + j;
  if (f.PenX2 == f.PenX1 && f.PenY2 == f.PenY1) {
    f.PenCX = gx;
    f.PenCY = gy;
  } else {
    NcEnChuushinHosei(f, f.PenX2, f.PenY2, f.PenX1, f.PenY1, gx, gy);
  }
  pen_arc(f, ccw, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  f.Senshu = kDrawStyleSolid;
  if (ccw && f.PenKaishiKaku == f.PenShuuryouKaku) f.PenIro = kNcCircleColour;
  NcEnkoStock(f);
  f.PenX1 = f.PenX2;
  f.PenY1 = f.PenY2;
}

// The end of an incremental move: the sub-program point plus the X and Y values.
void sub_end(const NcSubPoint& s, const std::string& block, double& x, double& y) {
  x = s.SubGenzaiX + NcWordValue(xPoint(block));
  y = s.SubGenzaiY + NcWordValue(yPoint(block));
}

void sub_line(Form1& f, NcSubPoint& s, const std::string& block) {
  double x = 0, y = 0;
  sub_end(s, block, x, y);
  set_pen_line(f, s.SubGenzaiX, s.SubGenzaiY, x, y);
  s.SubGenzaiX = x;
  s.SubGenzaiY = y;
  f.PenIro = kNcRapidColour;
  f.Senshu = kDrawStyleDot;
  DxfSenStock(f);
}

void sub_arc(Form1& f, NcSubPoint& s, const std::string& block, bool ccw) {
  double x = 0, y = 0;
  sub_end(s, block, x, y);
  const double i = NcWordValue(IPoint(block)), j = NcWordValue(JPoint(block));
  f.PenR = std::sqrt(i * i + j * j);
  f.PenCX = s.SubGenzaiX + i;
  f.PenCY = s.SubGenzaiY + j;
  pen_arc(f, ccw, s.SubGenzaiX, s.SubGenzaiY, x, y);
  f.PenIro = kNcLeadColour;
  f.Senshu = kDrawStyleSolid;
  NcEnkoStock(f);
  s.SubGenzaiX = x;
  s.SubGenzaiY = y;
}

using Mode = NcMoveMode;

void move(Form1& f, Mode mode, const std::string& b) {
  switch (mode) {
    case Mode::Straight: NcG01Print(f, b); break;
    case Mode::Clockwise: NcG02Print(f, b); break;
    case Mode::CounterClockwise: NcG03Print(f, b); break;
    case Mode::None: break;
  }
}

// The Shibuya punch: a clockwise circle of 1 mm about the punch point, begun 0.5 to its right
// ("G02I-0.5J0"). A hole of 1 mm is cut counter-clockwise ("G03I-0.500") and stays a hole.
bool punch_circle(const std::string& block) {
  if (!NcBlockHas(block, "G02") || NcBlockHas(block, "G03")) return false;
  if (!xPoint(block).empty() || !yPoint(block).empty()) return false;
  const std::size_t i = block.find_first_of("Ii"), j = block.find_first_of("Jj");
  if (i == std::string::npos || (j != std::string::npos && j < i)) return false;
  const std::string jw = JPoint(block);
  return NcWordValue(IPoint(block)) == -0.5 && (jw.empty() || NcWordValue(jw) == 0);
}

bool is_text(const std::string& block, const char* text) {
  const std::string t(text);
  if (block.size() != t.size()) return false;
  return NcBlockHas(block, t);
}

// What a block of the main program asks the walk to do.
enum class Step { Skip, End, Rapid, Cut, Marking, SubH, SubP, Punch };

class Walk {
 public:
  Walk(Form1& f, std::int32_t count, const char* end_text)
      : f_(f), count_(count), end_text_(end_text), before_(stored()) {}

  template <class Tests>
  NcWalkEnd Run(Tests tests) {
    try {
      walk(tests);
    } catch (const MovesFull&) {
      end_.MovesCapped = true;
    }
    end_.Moves = stored() - before_;
    return end_;
  }

 private:
  Form1& f_;
  std::int32_t count_;
  const char* end_text_;
  long long before_;
  long long p_ = 0;
  NcWalkEnd end_;

  // The walk stops where the moves drawn reach the most a file may put into the drawing, as
  // a DXF read stops: a sub-program without its return word, called from every block, would
  // otherwise draw the whole program again at every call.
  struct MovesFull {};
  long long stored() const {
    return static_cast<long long>(f_.SenKazu) + f_.EnKazu + f_.TenKazu;
  }
  void room() const {
    if (static_cast<std::uint64_t>(stored() - before_) >= kNcMostMoves) throw MovesFull{};
  }

  // The next block of the main program; false past the last line read, where a program
  // without its end word ends.
  bool next() {
    if (++p_ < count_) return true;
    end_.MainEndMissing = true;
    return false;
  }

  template <class Tests>
  void walk(Tests tests) {
    p_ = 0;
    for (;;) {
      if (!next()) return;
      const std::string& b = at(p_);
      if (NcBlockHas(b, "G92")) {
        f_.PenX1 = NcWordValue(xPoint(b));
        f_.PenY1 = NcWordValue(yPoint(b));
        break;
      }
      if (is_text(b, end_text_)) return;
    }
    for (;;) {
      if (!next()) return;
      const std::string& b = at(p_);
      if (NcBlockHas(b, "G00")) break;
      if (is_text(b, end_text_)) return;
    }
    rapid();
    for (;;) {
      room();
      if (end_.MainEndMissing || !next()) return;
      const std::string& b = at(p_);
      switch (tests(b)) {
        case Step::End: return;
        case Step::Rapid: rapid(); break;
        case Step::Cut: NcSetsudanPrint(); break;
        case Step::Marking: NcKegakiPrint(); break;
        case Step::SubH: NcSubHPrint(); break;
        case Step::SubP: NcSubKomatuPrint(); break;
        case Step::Punch: NcTenPrint(f_); break;
        case Step::Skip: break;
      }
    }
  }

  // The next line of a sub-program after line `sub`; null, with the missing end noted, past
  // the lines read.
  const std::string* next_sub_line(long long& sub) {
    if (++sub < count_) return &at(sub);
    end_.SubEndMissing = true;
    return nullptr;
  }

  // Line i of the program; past the last line read, an empty line.
  const std::string& at(long long i) const {
    static const std::string none;
    return i < count_ ? f_.NcGyou[i] : none;
  }

  void rapid() {
    NcG00Print(f_, at(p_));
    f_.PenX1 = f_.PenX2;
    f_.PenY1 = f_.PenY2;
  }

  bool punch_start() {
    const PunchReading reading = MachineRowOf(f_.NcKishu).punch_reading;
    // Every Mitsubishi writer puts a punch as the cutting macro followed at once by the beam
    // off, so each of their machines reads it as a punch.
    if (reading == PunchReading::MacroBeamOff) {
      if (NcBlockHas(at(p_ + 1), "M121")) {
        NcTenPrint(f_);
        return true;
      }
    } else if (reading == PunchReading::SmallCircle) {
      if (punch_circle(at(p_ + 2)) || punch_circle(at(p_ + 1))) {
        f_.PenX1 -= 0.5;
        NcTenPrint(f_);
        return true;
      }
    }
    return false;
  }

  void NcSetsudanPrint() {
    if (punch_start()) return;
    Mode mode = Mode::None;
    for (;;) {
      room();
      if (!next()) return;
      const std::string& b = at(p_);
      f_.Senshu = kDrawStyleSolid;
      if (NcBlockHas(b, "M121") || NcBlockHas(b, "M13") || NcBlockHas(b, "M05") ||
          NcBlockHas(b, "M07"))
        return;
      mode = NcBlockMode(b, mode);
      if (NcBlockHas(b, "G01G4")) {
        f_.PenIro = kNcLeadColour;
      } else if (NcBlockHas(b, "G4")) {
        f_.PenIro = kNcRapidColour;
        f_.Senshu = kDrawStyleDot;
      } else {
        f_.PenIro = kNcContourColour;
      }
      move(f_, mode, b);
    }
  }

  void NcKegakiPrint() {
    f_.PenIro = kNcMarkingColour;
    f_.Senshu = kDrawStyleSolid;
    Mode mode = Mode::None;
    for (;;) {
      room();
      if (!next()) return;
      const std::string& b = at(p_);
      if (NcBlockHas(b, "M121") || NcBlockHas(b, "M05") || NcBlockHas(b, "G00") ||
          NcBlockHas(b, "M13"))
        return;
      mode = NcBlockMode(b, mode);
      move(f_, mode, b);
    }
  }

  // The walk goes on from where the sub-program left the head: after a hole with a micro-joint
  // that is short of the lead-in's end, below or above it, not on the call's line.
  void finish_sub(const NcSubPoint& s) {
    f_.PenX1 = s.SubGenzaiX;
    f_.PenY1 = s.SubGenzaiY;
  }

  NcSubPoint sub_point() const {
    NcSubPoint s;
    s.SubGenzaiX = s.ReturnX = f_.PenX1;
    s.SubGenzaiY = s.ReturnY = f_.PenY1;
    return s;
  }

  void NcSubHPrint() {
    f_.PenIro = kNcLeadColour;
    long long sub = NcSubHLabelLine(f_.NcGyou, p_, count_);
    if (sub == 0) return;
    NcSubPoint s = sub_point();
    for (;;) {
      room();
      // A sub-program without its return word ends with the lines read.
      const std::string* line = next_sub_line(sub);
      if (!line || NcBlockHas(*line, "M99")) break;
      const std::string& b = *line;
      // A G00 word wins over the other move words.
      if (NcBlockHas(b, "G00")) {
        NcSubG00Print(f_, s, b);
        continue;
      }
      switch (NcBlockMode(b, Mode::None)) {
        case Mode::Straight: NcSubG01Print(f_, s, b); break;
        case Mode::Clockwise: NcSubG02Print(f_, s, b); break;
        case Mode::CounterClockwise: NcSubG03Print(f_, s, b); break;
        case Mode::None: break;
      }
    }
    finish_sub(s);
  }

  // The whole value of a number text; a text that is none is a type mismatch.
  static long long whole_value(const std::string& text) {
    const auto v = WholeNumber(text);
    if (!v || !(std::fabs(*v) < 2147483647.0)) RaiseError(kErrTypeMismatch);
    return static_cast<long long>(RoundHalfEven(*v));
  }

  void NcSubKomatuPrint() {
    f_.PenIro = kNcLeadColour;
    const std::string& call = at(p_);
    const long long number = whole_value(call.substr(call.find_first_of("Pp") + 1));
    long long sub = 0;
    for (long long i = p_; i < count_; ++i) {
      const std::string& b = at(i);
      const std::size_t o = b.find_first_of("Oo");
      if (o != std::string::npos && whole_value(b.substr(o + 1, 4)) == number) {
        sub = i;
        break;
      }
    }
    if (sub == 0) return;
    for (;;) {
      const std::string* b = next_sub_line(sub);
      if (!b) return;
      if (NcBlockHas(*b, "G01")) break;
      if (NcBlockHas(*b, "M99")) return;
    }
    // The hole's fixed shape: lead-in line, lead-in arc, the circle in two arcs, lead-out arc,
    // lead-out line.
    NcSubPoint s = sub_point();
    NcSubG01Print(f_, s, at(sub));
    for (int k = 0; k < 4; ++k) NcSubG03Print(f_, s, at(++sub));
    NcSubG01Print(f_, s, at(++sub));
    finish_sub(s);
  }
};

}  // namespace

void NcG00Print(Form1& f, const std::string& block) {
  end_point(f, block);
  f.PenIro = kNcRapidColour;
  f.Senshu = kDrawStyleDot;
  DxfSenStock(f);
}

void NcG01Print(Form1& f, const std::string& block) {
  end_point(f, block);
  DxfSenStock(f);
  f.PenX1 = f.PenX2;
  f.PenY1 = f.PenY2;
}

void NcG02Print(Form1& f, const std::string& block) { absolute_arc(f, block, false); }
void NcG03Print(Form1& f, const std::string& block) { absolute_arc(f, block, true); }

void NcEnChuushinHosei(Form1& f, double ex, double ey, double sx, double sy, double gx,
                       double gy) {
  const double mx = (sx + ex) / 2, my = (sy + ey) / 2;
  const double theta = Radians(direction(ex, ey, sx, sy));
  const double u = (ex - mx) * std::cos(theta) + (ey - my) * std::sin(theta);
  const double r = f.PenR;
  const double d = r * r - u * u;
  double h = 0;
  if (d >= 0) {
    h = std::sqrt(d);
  } else {
    // The ends lie farther apart than the diameter: the circle through both ends nearest to the
    // one asked for has the chord as its diameter.
    f.PenR = std::fabs(u);
  }
  const double c1x = mx + h * std::sin(theta), c1y = my - h * std::cos(theta);
  const double c2x = mx - h * std::sin(theta), c2y = my + h * std::cos(theta);
  const double d1 = std::hypot(c1x - gx, c1y - gy), d2 = std::hypot(c2x - gx, c2y - gy);
  if (d1 < d2) {
    f.PenCX = c1x;
    f.PenCY = c1y;
  } else {
    f.PenCX = c2x;
    f.PenCY = c2y;
  }
}

void NcTenPrint(Form1& f) {
  f.PenCX = f.PenX1;
  f.PenCY = f.PenY1;
  DxfTenStock(f);
}

void NcEnkoStock(Form1& f) {
  double a1 = f.PenKaishiKaku, a2 = f.PenShuuryouKaku;
  if (f.PenR > 1000000 && std::floor(100000 * a1) == std::floor(100000 * a2)) return;
  // A block whose numbers overflow the arithmetic stores nothing rather than a broken entry.
  if (!std::isfinite(f.PenCX) || !std::isfinite(f.PenCY) || !std::isfinite(f.PenR) ||
      !std::isfinite(a1) || !std::isfinite(a2))
    return;
  f.EnKazu += 1;
  redim_circles(f, f.EnKazu);
  const std::int32_t n = f.EnKazu;
  f.EnSaigo = n;
  f.StockNo = n;
  f.EnJoutai[n] = kJoutaiPlain;
  f.EnCX[n] = Round15(f.PenCX);
  f.EnCY[n] = Round15(f.PenCY);
  f.EnR[n] = Round15(f.PenR);
  if (a1 < 0) a1 += 360;
  if (a2 <= 0) a2 += 360;
  if (a2 - 0.000001 < a1 && a1 < a2 + 0.000001) {
    a1 = 0;
    a2 = 360;
  }
  f.EnKaishiKaku[n] = Round15(a1);
  f.EnShuuryouKaku[n] = Round15(a2);
  f.EnSX[n] = f.PenSX;
  f.EnSY[n] = f.PenSY;
  f.EnEX[n] = f.PenEX;
  f.EnEY[n] = f.PenEY;
  f.EnIro[n] = f.PenIro;
  f.EnSenshu[n] = f.Senshu;
  f.EnWhiteFlag[n] = WhiteFlag::Shown;
  ++f.HenkouKaunta;  // the drawing changed since it was last saved
}

void NcSubG00Print(Form1& f, NcSubPoint& s, const std::string& block) { sub_line(f, s, block); }

void NcSubG01Print(Form1& f, NcSubPoint& s, const std::string& block) {
  sub_line(f, s, block);
  s.ReturnX = s.SubGenzaiX;
}

void NcSubG02Print(Form1& f, NcSubPoint& s, const std::string& block) {
  sub_arc(f, s, block, false);
}
void NcSubG03Print(Form1& f, NcSubPoint& s, const std::string& block) {
  sub_arc(f, s, block, true);
}

NcWalkEnd NcFilePrintMitubisi(Form1& f, std::int32_t count) {
  return Walk(f, count, "(#_)%(#_)").Run([](const std::string& b) {
    if (NcBlockHas(b, "M30") || NcBlockHas(b, "M99") || is_text(b, "(#_)%(#_)")) return Step::End;
    if (NcBlockHas(b, "H")) return Step::SubH;
    if (NcIsCutCall(b)) return Step::Cut;
    if (NcIsMarkingCall(b)) return Step::Marking;
    if (NcBlockHas(b, "G00")) return Step::Rapid;
    return Step::Skip;
  });
}

NcWalkEnd NcFilePrintSibuya(Form1& f, std::int32_t count) {
  return Walk(f, count, "%").Run([](const std::string& b) {
    if (NcBlockHas(b, "M30") || NcBlockHas(b, "M99") || is_text(b, "%")) return Step::End;
    if (NcBlockHas(b, "M03") || NcBlockHas(b, "M06")) return Step::Cut;
    if (NcBlockHas(b, "M04")) return Step::Marking;
    if (NcBlockHas(b, "G00")) return Step::Rapid;
    return Step::Skip;
  });
}

NcWalkEnd NcFilePrintKomatu(Form1& f, std::int32_t count) {
  return Walk(f, count, "%").Run([](const std::string& b) {
    if (NcBlockHas(b, "M30") || is_text(b, "%")) return Step::End;
    const std::size_t p = b.find_first_of("Pp");
    if (p != std::string::npos && p + 1 < b.size() && b[p + 1] >= '0' && b[p + 1] <= '9')
      return Step::SubP;
    if (NcBlockHas(b, "M11B3")) return Step::Punch;
    if (NcBlockHas(b, "M11B2")) return Step::Marking;
    if (NcBlockHas(b, "M11")) return Step::Cut;
    if (NcBlockHas(b, "G00")) return Step::Rapid;
    return Step::Skip;
  });
}

void NcFileRead(Form1& f, const std::string& text) {
  NcPathClear(f);
  // The program's coordinates are stored as they stand: no read offset.
  f.HaniXmin = 0;
  f.HaniYmin = 0;
  // The count of lines read is the reader's own: the path's element count stays 0.
  bool longer = false;
  const std::int32_t count = NcFileYomikomi(Cp932ToUtf8(text), f.NcGyou, f.NcNamae, &longer);

  // A machine code without a reader draws nothing.
  NcWalkEnd end;
  if (const MakerCode* maker = MakerCodeOf(MachineRowOf(f.NcKishu).maker))
    end = maker->back_plot(f, count);
  // A program cut at the reader's limit has no end word in what was read: the limit is the news.
  std::string note =
      longer ? "NCプログラムが読み込める" + std::to_string(f.NcGyou.Upper() + 1) +
                   "行より長いので、初めの" + std::to_string(count) + "行までを描きました。"
             : NcWalkEndNote(end);
  if (end.MovesCapped) {
    // The cap is the news; what the walk met before it (a missing M99) says why.
    note = "NCプログラムの移動が多すぎます。1つのファイルから描ける移動は " +
           std::to_string(kNcMostMoves) + " 個までなので、初めの " + std::to_string(end.Moves) +
           " 個までを描きました。" + (end.SubEndMissing ? "サブプログラムの終わり(M99)がありません。" : "");
  }
  if (!note.empty() && !f.OpenFileMei.empty()) note = f.OpenFileMei + ": " + note;
  if (!note.empty() && f.ui != nullptr) f.ui->MsgBox(note);
}

std::string NcWalkEndNote(const NcWalkEnd& end) {
  std::string note;
  if (end.MainEndMissing) note += "プログラムの終わり(M30)がありません。";
  if (end.SubEndMissing) note += "サブプログラムの終わり(M99)がありません。";
  if (!note.empty()) note += "ファイルの最後まで描きました。";
  return note;
}

}  // namespace vn
