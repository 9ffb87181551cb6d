// What the OpenGL tests of the 3D window share: whether OpenGL must be there, and the window
// opened on the form a real display uses.
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>

#include "shell/form_host.h"
#include "shell/qt_gl.h"
#include "shell/qt_ui.h"
#include "state/form1.h"
#include "viewer3d/form4.h"

namespace vn::qt {

// REQUIRE_GL=1: a test that finds no OpenGL fails instead of stopping quietly.
inline bool GlRequired() {
  const char* v = std::getenv("REQUIRE_GL");
  return v != nullptr && std::string(v) == "1";
}

// Opens the 3D window of `f` on the offscreen form at a device pixel ratio and sizes its picture
// to side × side. Its OpenGL, or null when the system gives none (a failure when OpenGL is
// required).
inline OffscreenGl* OpenOffscreen(Form1& f, std::unique_ptr<Form4>& w, int side, double ratio) {
  OffscreenGl* made = nullptr;
  SetGlService([&made, ratio](PictureBox& box) -> std::unique_ptr<Gl11> {
    auto gl = OffscreenGl::Create(box, ratio);
    made = gl.get();
    return gl;
  });
  w = MakeForm4(f);
  Form4_Load(f, *w);
  SetGlService(nullptr);
  if (made == nullptr) {
    if (GlRequired()) ADD_FAILURE() << "no OpenGL context";
    return nullptr;
  }
  w->form.ClientResized(side, side);
  return made;
}

// Opens the 3D window of `f` through `ui` on the widget form, shows its host and sizes its
// picture to side × side; `after` is the window's Ui from then on. The widget's OpenGL, or null
// when the system gives none (a failure when OpenGL is required) or the host never shows.
inline WidgetGl* OpenOnWidget(Form1& f, QtUi& ui, Ui& after, std::unique_ptr<Form4>& w, int side) {
  SetGlService(MakeQtGlFactory(ui));
  f.ui = &ui;
  w = MakeForm4(f);
  Form4_Load(f, *w);
  f.ui = &after;
  auto* widget_gl = dynamic_cast<WidgetGl*>(w->gl.get());
  if (widget_gl == nullptr) {
    if (GlRequired()) ADD_FAILURE() << "no OpenGL widget";
    return nullptr;
  }
  FormHost& host = ui.HostOf(w->form);
  host.show();
  if (!QTest::qWaitForWindowExposed(&host)) {
    ADD_FAILURE() << "the window was never shown";
    return nullptr;
  }
  w->form.ClientResized(side, side);
  return widget_gl;
}

}  // namespace vn::qt
