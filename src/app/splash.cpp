#include "app/splash.h"

#include <string>

#include "base/color.h"
#include "state/form1.h"
#include "app/startup.h"
#include "platform/dialog_units.h"
#include "platform/ui.h"

namespace vn {

namespace {

int tw(int twips) { return TwipsToPixels(twips); }

FontSpec splash_font(double pt) { return PointFont("ＭＳ Ｐゴシック", pt, 700); }

void close_splash(SplashForm& s) {
  if (s.closed) return;
  s.closed = true;
  if (s.ui) s.ui->Unload(s.form);
}

}  // namespace

SplashForm::SplashForm() {
  form.BorderStyle = 3;
  form.KeyPreview = true;
  form.BackColor = 0x402000;
  Frame1 = &form.Add<Frame>("Frame1");
  lblCompanyProduct = &form.Add<Label>("lblCompanyProduct");
  lblProductName = &form.Add<Label>("lblProductName");
  lblVersion = &form.Add<Label>("lblVersion");
  for (Label* l : {lblCompanyProduct, lblProductName, lblVersion}) l->SetContainer(Frame1);
}

void frmSplash_Load(SplashForm& s) {
  const int w = tw(11790), h = tw(10095);
  s.form.Move(0, 0, w, h);
  s.form.SetCaption("");
  s.Frame1->Move(0, 0, w, h);
  s.Frame1->SetBackColor(0x402000);
  s.lblCompanyProduct->SetCaption("ＶＯＲＮＥＬ");
  s.lblCompanyProduct->SetFont(splash_font(36));
  s.lblCompanyProduct->SetForeColor(kRed);
  s.lblCompanyProduct->SetBackColor(0x402000);
  s.lblCompanyProduct->Move(tw(1560), tw(480), 560, 64);
  s.lblProductName->SetCaption(kProgramTitle);
  s.lblProductName->SetFont(splash_font(12));
  s.lblProductName->SetForeColor(kWhite);
  s.lblProductName->SetBackColor(0x402000);
  s.lblProductName->Move(tw(2520), tw(1140), 80, 22);
  s.lblVersion->SetCaption("ﾊﾞｰｼﾞｮﾝ " + std::to_string(kVersionMajor) + "." +
                           std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision));
  s.lblVersion->SetFont(splash_font(12));
  s.lblVersion->SetForeColor(kWhite);
  s.lblVersion->SetBackColor(0x402000);
  s.lblVersion->Alignment = 1;
  s.lblVersion->Move(tw(6360), tw(1320), 140, 22);
  s.form.KeyPress = [&s](int&) { close_splash(s); };
  s.Frame1->Click = [&s] { close_splash(s); };
}

void RunStartSequence(Ui& ui, SplashForm& splash, Form1& f) {
  splash.ui = &ui;
  frmSplash_Load(splash);
  ScreenMetrics screen = ui.Screen();
  splash.form.Move((screen.width - splash.form.Width()) / 2,
                   (screen.height - splash.form.Height()) / 2, splash.form.Width(),
                   splash.form.Height());
  ui.Show(splash.form);
  ui.DoEvents();
  f.ui = &ui;
  Form_Load(f);
  // The window was set to appear maximised; that takes effect when it is shown.
  f.form.SetWindowState(2);
  ui.Show(f.form);
  close_splash(splash);
}

}  // namespace vn
