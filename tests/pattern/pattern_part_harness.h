// The pattern-parts dialog opened from the main window for the tests of its parts: a script runs
// inside the open dialog; helpers read the labels the sketch printed, test an arc element
// against its own centre and angles, and read the number an error box starts with.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "pattern/form3.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test {

class PatternPartTest : public ::testing::Test {
 protected:
  // Opens the dialog from its button and runs `script` in it.
  void open(const std::function<void(Form3&)>& script) {
    w.ui.AnswerModal([script](Form&) {
      ASSERT_NE(PatternDialogOpen(), nullptr);
      script(*PatternDialogOpen());
    });
    w.press(f.OptPatern);
  }
  // The one message shown since `w.ui.messages` was last cleared.
  std::string only_message() const {
    return w.ui.messages.size() == 1 ? w.ui.messages[0].prompt : std::string("(not one)");
  }
  Scenario w;
  Form1& f = *w.f;
};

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

// The centre of the arc element i, from the vertex before it, its radius and its start angle.
struct PatArcCentre {
  double x, y;
};
inline PatArcCentre ArcCentreOf(const PatternBuffers& b, int i) {
  const double r = b.PatHankei[i], s = b.PatKaishiKaku[i];
  return {b.PatX[i - 1] - r * std::cos(s), b.PatY[i - 1] - r * std::sin(s)};
}

// The arc element i ends at its own vertex: where its centre, radius, start and sweep put it.
inline void ExpectArcEndsAtItsVertex(const PatternBuffers& b, int i, double tolerance = 1e-9) {
  const PatArcCentre c = ArcCentreOf(b, i);
  const double r = b.PatHankei[i], e = b.PatKaishiKaku[i] + b.PatKakudo[i];
  EXPECT_NEAR(c.x + r * std::cos(e), b.PatX[i], tolerance) << "arc " << i;
  EXPECT_NEAR(c.y + r * std::sin(e), b.PatY[i], tolerance) << "arc " << i;
}

}  // namespace vn::test
