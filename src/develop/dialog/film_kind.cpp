// Kind 27 of the development dialog: the film stuck on an ellipsoidal dished head, given by the
// head's short and long axes and the number of film pieces.
#include <string>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_set_up.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kOutline = 0x00FFFF;  // RGB(255, 255, 0)

}  // namespace

void mnuQT_Click(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  w.form.SetCaption("鏡板貼り付けフイルム");
  d.HyoujiSyurui = 27;

  Surface& s = w.pct1->surface();
  sketch_picture_start(s);

  SketchState& z = d.sketch;
  z.SetumeiX[0] = 0, z.SetumeiY[0] = 0;
  z.SetumeiIdou[1] = 1, z.SetumeiX[1] = 100, z.SetumeiY[1] = -200;
  z.SetumeiSenSyurui[2] = 3, z.SetumeiX[2] = 900, z.SetumeiY[2] = -200;
  z.SetumeiIdou[3] = 1, z.SetumeiX[3] = 500, z.SetumeiY[3] = 0;
  z.SetumeiSenSyurui[4] = 3, z.SetumeiX[4] = 500, z.SetumeiY[4] = -400;
  z.SetumeiTenKazu = 4;
  z.SetumeiHaba = 1500;
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, d.GamenHiritu);
  SetumeiDaen(s, 500, -200, 400, 0.5, kOutline);

  z.SetumeiHojoNagasa = 100;
  z.SetumeiMojiRetu[0] = "D";
  z.SetumeiMojiX1[0] = 100, z.SetumeiMojiY1[0] = -200;
  z.SetumeiMojiX2[0] = 900, z.SetumeiMojiY2[0] = -200;
  z.SetumeiMojiKakudo[0] = 90;
  z.SetumeiMojiRetu[1] = "SD";
  z.SetumeiMojiX1[1] = 500, z.SetumeiMojiY1[1] = -400;
  z.SetumeiMojiX2[1] = 500, z.SetumeiMojiY2[1] = 0;
  z.SetumeiMojiKakudo[1] = 180;
  SetumeiMojiPrint(s, z);

  PrintInstructionLines(
      s, 150, {"楕円体鏡板の表面に貼り付けるフイルムの展開", "分割数はフイルムの分割数である。"});
  s.Refresh();

  ShowTenkaiBox(d, kBoxSD, "SD 短軸長さ");
  ShowTenkaiBox(d, kBoxD, "D 長軸長さ");
  ShowTenkaiBox(d, kBoxH, "分割数");
  SetumeiZuClear(z);

  w.Txtsd->SetText(remembered_text(d.film.SD));
  w.txtd->SetText(remembered_text(d.film.D));
  w.txth->SetText(FormatGeneral(d.film.Bunkatu));
  w.ok("CmdQT")->SetVisible(true);
  w.form.SetFocus(*w.Txtsd);
  (void)f;
}

void KagamiFilmCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  f.TenkaiOK = 0;
  f.TenkaiSyurui = 27;
  d.film.SD = LeadingNumber(w.Txtsd->Text());
  d.film.D = LeadingNumber(w.txtd->Text());
  d.film.Bunkatu = LeadingNumber(w.txth->Text());
  const double sd = d.film.SD, dd = d.film.D, h = d.film.Bunkatu;
  TextBox* fails = nullptr;
  if (dd < 1) fails = w.txtd;
  else if (sd < 1) fails = w.Txtsd;
  else if (dd < sd) fails = w.Txtsd;
  else if (h < 2 || h > 500) fails = w.txth;
  if (fails) {
    w.form.SetFocus(*fails);
    return;
  }
  f.TenkaiD = LeadingNumber(w.txtd->Text());
  f.TenkaiSD = LeadingNumber(w.Txtsd->Text());
  f.TenkaiH = LeadingNumber(w.txth->Text());
  f.TenkaiOK = -1;
}

}  // namespace vn
