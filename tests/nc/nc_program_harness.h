// A main window whose cutting path is laid element by element, with the hole sizes it goes to,
// and the NC program the selected machine's writer makes of it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nc/nc_harness.h"
#include "nc/nc_program.h"
#include "state/form1.h"

namespace vn::test {

// One path element: a rapid move (idou 1) or a cut, its kind, end point, arc and hole code.
struct Step {
  double idou = 0, kind = 0, x = 0, y = 0, r = 0, start = 0, sweep = 0, hole = 0;
};
inline Step RapidTo(double x, double y, double kind = 0) { return {1, kind, x, y}; }
inline Step HoleAt(double x, double y, int size) { return {1, 0, x, y, 0, 0, 0, 10.0 * size}; }
inline Step CutTo(double x, double y, double kind = 0) { return {0, kind, x, y}; }
inline Step ArcTo(double x, double y, double r, double start, double sweep, double kind = 0) {
  return {0, kind, x, y, r, start, sweep};
}

// The boxes the writers read and the cutting conditions of the tests: middle speed 900 apart
// from the high 1500, no punch dwell, thickness 6.
inline void ProgramConditions(Form1& f) {
  f.TextMoji->SetText("");
  f.Textr->SetText("1000");
  f.NcNamae.clear();
  f.NcTeisoku = "400";
  f.NcChuusoku = "900";
  f.NcKousoku = "1500";
  f.NcDUchi = "10";
  f.NcDSoto = "13";
  f.NcPunchStop = "0";
  f.NcItaatuSibuya = 6;
  f.NcZaishituSibuya = "Z1";
  f.NcJoukenSibuya = "I5";
  f.NcStopSibuya = "200";
}

class NcProgramHarness : public NcHarness {
 protected:
  void SetUp() override {
    NcHarness::SetUp();
    ProgramConditions(f);
    f.NcCutNagasa = f.NcOkuriNagasa = f.NcKegakiNagasa = 0;
  }

  // A fresh path of these elements, with its words.
  void Lay(const std::vector<Step>& steps) {
    NcPathClear(f);
    f.NcPathKosuu = static_cast<std::int32_t>(steps.size());
    NcPathReDim(f);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const auto k = static_cast<long long>(i + 1);
      const Step& s = steps[i];
      f.NcIdou[k] = s.idou;
      f.NcShurui[k] = s.kind;
      f.NcXSuuchi[k] = s.x;
      f.NcYSuuchi[k] = s.y;
      f.NcHankei[k] = s.r;
      f.NcKaishiKaku[k] = s.start;
      f.NcKakudo[k] = s.sweep;
      f.NcAnaBangou[k] = s.hole;
    }
    f.NcPathKazu = static_cast<float>(steps.size());
    NcPathMojiHenkan(f);
  }
  // Hole size k: its diameter, lead-in and the line type of its circles.
  void HoleSize(int k, double diameter, double lead, std::uint8_t type = 0) {
    f.NcAnaKei[k] = diameter;
    f.NcAnaJouken[k] = lead;
    f.NcPathByte[k] = type;
    f.NcAnaKeiKazu = static_cast<std::int16_t>(std::max<int>(f.NcAnaKeiKazu, k));
  }
  std::vector<std::string> Program(std::uint8_t code) {
    f.NcKishu = code;
    return NcProgramBuild(f);
  }
};

// The lines from the first one equal to `from` on, `count` of them (fewer at the end).
inline std::vector<std::string> LinesFrom(const std::vector<std::string>& lines,
                                          const std::string& from, std::size_t count) {
  const auto at = std::find(lines.begin(), lines.end(), from);
  const auto end = lines.end() - at < static_cast<long>(count) ? lines.end() : at + count;
  return std::vector<std::string>(at, end);
}

}  // namespace vn::test
