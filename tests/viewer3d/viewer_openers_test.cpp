// The openers of the 3D window on the whole main window: F10 in figure composition and a 3D
// button of the development dialog, answered in the window itself.
#include <gtest/gtest.h>

#include <string>

#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "viewer3d/viewer_window.h"

namespace vn::test::viewer_openers_test {
namespace {

// Z ends at 3 because each of the three Left presses adds one degree about z, and the closing Yes
// key leaves -1 in View3DKotae.
TEST(ViewerOpeners, F10InTheCompositionShowsTheTurnedViewAndKeepsItsAngles) {
  Scenario s;
  Form1& f = *s.f;
  f.GouseiMode = GouseiMode::Compose;
  f.Block3DTable[0].Hankei = 3.2;
  // A leftover angle of 30 is planted here, so the zero expected for X below shows that opening
  // the window starts the record afresh.
  f.Block3DTable[0].Chouten[2001].X = 30;
  f.Rittai3DHaba = 100;
  std::string caption;
  // The answer is queued before F10 is sent, because the key call does not return until the modal
  // window has closed.
  s.ui.AnswerModal([&](Form& form) {
    caption = form.Caption();
    for (int i = 0; i < 3; ++i) form.DispatchKeyDown(kKeyLeft, 0);
    form.DispatchKeyDown(kKeyYes, 0);
  });
  s.key(kKeyF10);
  EXPECT_EQ(caption, "立体画像");
  EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::Composition);
  EXPECT_EQ(f.View3DKotae, -1);
  const Block3DPoint& angles = f.Block3DTable[0].Chouten[2001];
  EXPECT_NEAR(angles.X, 0, 1e-5);
  EXPECT_NEAR(angles.Y, 0, 1e-5);
  EXPECT_NEAR(angles.Z, 3, 1e-5);
}

std::string g_caption;
bool g_dialog_open = false;
// Takes the place of the usual shower: it notes whether the dialog is still visible, queues an
// answer that reads the caption and leaves with Esc, then runs the real Form4ShowModal.
void look_at_caption(Form1& f) {
  g_dialog_open = TenkaiDialog(f).w->form.Visible();
  if (auto* ui = dynamic_cast<ScriptedUi*>(f.ui))
    ui->AnswerModalFirst([](Form& form) {
      g_caption = form.Caption();
      form.DispatchKeyDown(kKeyEscape, 0);
    });
  Form4ShowModal(f);
}

TEST(ViewerOpeners, TheDialogs3DButtonShowsThePreviewOfItsKind) {
  Scenario s;
  g_caption.clear();
  const Form4Shower old = ReplaceForm4Shower(look_at_caption);
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menusoukan");
    Form2Window& w = u.window();
    w.Txtsd->SetText("80"), w.txtd->SetText("200"), w.txth->SetText("400");
    w.txtu2->SetText("300"), w.TXTBUN->SetText("24");
    u.press("Cmd3DSoukan");
    EXPECT_TRUE(w.form.Visible());
    u.press("Cmdcan");
  });
  // The previous shower is put back so that later tests do not run look_at_caption.
  ReplaceForm4Shower(old);
  EXPECT_EQ(g_caption, "相関展開");
  EXPECT_TRUE(g_dialog_open);
  EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::None);
}

}  // namespace
}  // namespace vn::test::viewer_openers_test
