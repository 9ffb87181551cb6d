// A fixture for the development previews' tests: the 3D window loaded for a kind on recorded
// OpenGL calls, its draw read back as calls, and stored points as the draws send them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "state/form1.h"
#include "support/gl_groups.h"
#include "support/recording_gl.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_paint.h"
#include "viewer3d/viewer_draws.h"

namespace vn::test {

class PreviewWindowTest : public testing::Test {
 protected:
  // Runs the window's load step for the kind: the store is cleared and the kind's build runs.
  const PreviewStore& load(int kind) {
    f.TenkaiSyurui = static_cast<std::uint8_t>(kind);
    w = MakeForm4(f);
    Form4_Load(f, *w);
    return w->store;
  }
  // One redraw of the loaded preview.
  std::vector<GlCall> draw() {
    gl_service.last->calls.clear();
    RittaiSaiga(f, *w);
    return gl_service.last->calls;
  }
  // A stored point less the pan offsets.
  GlPoint sent(double x, double y, double z) const {
    return {x - f.MitorizuKijunX, y - f.MitorizuKijunY, z - f.MitorizuKijunZ};
  }
  GlPoint rim_sent(int r, int i) const {
    const RimRef p = PreviewRim(w->store, r);
    return sent(p.x[i], p.y[i], p.z[i]);
  }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  RecordingGlService gl_service;
  std::unique_ptr<Form4> w;
};

}  // namespace vn::test
