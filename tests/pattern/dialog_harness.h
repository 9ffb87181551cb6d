// The pattern-parts dialog opened from the main window's button for a test's script, and the
// checks the figure tests share: the contour entries, the area the drawing measures for a
// handed-over figure, the labels the sketch printed, an arc element against its own centre and
// angles, and the number an error box starts with.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "nc/part_conversion.h"
#include "outline/measure.h"
#include "pattern/form3.h"
#include "pattern/pattern_buffers.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test {

class PatternDialogHarness : public ::testing::Test {
 protected:
  // Opens the dialog and runs `script` in it; the dialog closes afterwards (without drawing,
  // unless the script pressed "主画面描画").
  void open(const std::function<void(Form3&)>& script) {
    w.ui.AnswerModal([script](Form&) {
      ASSERT_NE(PatternDialogOpen(), nullptr);
      script(*PatternDialogOpen());
    });
    w.press(f.OptPatern);
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const ShownMessage& m : w.ui.messages) out.push_back(m.prompt);
    return out;
  }
  // The one message shown since `w.ui.messages` was last cleared.
  std::string only_message() const {
    return w.ui.messages.size() == 1 ? w.ui.messages[0].prompt : std::string("(not one)");
  }
  // The area command's report for a click at (x, y) on a figure handed to the drawing, in cm2
  // (negative when it found no closed figure).
  double measured_area(double x, double y) {
    w.press(f.Optsenbun);  // the next command takes the copied entities as drawn
    f.ZokuseiMode = ZokuseiMode::AreaCentroid;
    f.Textx->SetText("");
    f.Texty->SetText("7.85");
    MensekiJuusin(f, x, y, CuttingPathMeasureSteps());
    if (f.LoopTojiFlag != LoopTojiFlag::Closed) return -1;
    const std::string& text = f.Text1->Text();
    const std::string label = "図形の面積＝";
    const auto at = text.find(label);
    if (at == std::string::npos) return -1;
    return LeadingNumber(std::string_view(text).substr(at + label.size()));
  }
  Scenario w;
  Form1& f = *w.f;
};

using PatternPartTest = PatternDialogHarness;

inline TextBox& PatBox(Form3& d, const char* name) { return *d.w->boxes.at(name); }

// One contour entry as a test expects it: the end point, the radius (0 straight) and whether it
// is a positioning point.
struct PatWant {
  double x, y, r;
  int jump;
};

inline void ExpectPatEntries(const PatternBuffers& d, const std::vector<PatWant>& want,
                             double tolerance) {
  ASSERT_EQ(d.PatPathKazu, static_cast<float>(want.size()));
  for (std::size_t n = 0; n < want.size(); ++n) {
    SCOPED_TRACE("entry " + std::to_string(n + 1));
    EXPECT_NEAR(d.PatX[n + 1], want[n].x, tolerance);
    EXPECT_NEAR(d.PatY[n + 1], want[n].y, tolerance);
    EXPECT_NEAR(d.PatHankei[n + 1], want[n].r, tolerance);
    EXPECT_EQ(d.PatIdou[n + 1], want[n].jump);
  }
}

// Every field of the contour entries 1..count, to compare two builds.
inline std::vector<std::vector<double>> PatAllFields(const PatternBuffers& d) {
  std::vector<std::vector<double>> out;
  for (std::size_t n = 1; n <= static_cast<std::size_t>(d.PatPathKazu); ++n)
    out.push_back({d.PatX[n], d.PatY[n], static_cast<double>(d.PatIdou[n]), d.PatHankei[n],
                   d.PatKaishiKaku[n], d.PatKakudo[n], d.PatKakouShurui[n], d.PatSubBangou[n]});
  return out;
}

// The texts printed on the preview since it was last cleared of calls, run together.
inline std::string PrintedOnPreview(Form3& d) {
  auto* s = dynamic_cast<RecordingSurface*>(&d.w->pct1->surface());
  std::string out;
  if (s)
    for (const SurfaceCall& c : s->CallsOf("Print")) out += c.text;
  return out;
}

// An error box in the form without a tag: the number, two blanks, the description.
inline bool IsErrorBox(const std::string& prompt, int number) {
  return prompt.rfind(std::to_string(number) + "  ", 0) == 0;
}

// The centre of the arc element that ends at entry i, from the vertex before it, its radius and
// its start angle.
struct PatArcCentre {
  double x, y;
};
inline PatArcCentre ArcCentreOf(const PatternBuffers& b, std::size_t i) {
  const double r = b.PatHankei[i], s = b.PatKaishiKaku[i];
  return {b.PatX[i - 1] - r * std::cos(s), b.PatY[i - 1] - r * std::sin(s)};
}

// The arc element i ends at its own vertex: where its centre, radius, start and sweep put it.
inline void ExpectArcEndsAtItsVertex(const PatternBuffers& b, std::size_t i,
                                     double tolerance = 1e-9) {
  const PatArcCentre c = ArcCentreOf(b, i);
  const double r = b.PatHankei[i], e = b.PatKaishiKaku[i] + b.PatKakudo[i];
  EXPECT_NEAR(c.x + r * std::cos(e), b.PatX[i], tolerance) << "arc " << i;
  EXPECT_NEAR(c.y + r * std::sin(e), b.PatY[i], tolerance) << "arc " << i;
}

}  // namespace vn::test
