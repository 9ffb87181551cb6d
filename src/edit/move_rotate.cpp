// The free move-rotate: the selection follows the cursor as an inverting preview, turned about
// the cursor, and a placement stores the moved and turned copy. Also select-all.
#include <cmath>

#include "annotate/dimension_lists.h"
#include "annotate/dimension_number.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "edit/group_stores.h"
#include "edit/transform.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "output/moving_figure.h"
#include "platform/surface.h"

namespace vn {

namespace {

bool selected_or_group_member(std::int32_t s) {
  return s == kJoutaiSelected || IsGroopSelectedCode(s);
}

// p moved by (dx, dy), then turned about (cx, cy).
void transform_point(Form1& f, double cx, double cy, double dx, double dy, double angle, double& x,
                     double& y) {
  TenKaiten(f, cx, cy, x + dx, y + dy, angle);
  x = f.KaitenTenX;
  y = f.KaitenTenY;
}

double reduce_angle(double a) {
  return a - 360.0 * static_cast<double>(IntDiv(RoundHalfEven(a), 360));
}

void load_text(Form1& f, const JMojiRecord& r) {
  f.MojiTakasa = r.Takasa;
  f.MojiText = r.Text;
  f.MojiHabaHi = r.HabaHi;
  f.MojiIro = r.Iro;
  f.MojiFont = r.Font;
}

void text_preview(Form1& f, double cx, double cy, double dx, double dy, double angle, bool blank) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai != kJoutaiSelected) continue;
    const JMojiRecord r = f.JMojiTable[i];
    double x = r.X, y = r.Y;
    transform_point(f, cx, cy, dx, dy, angle, x, y);
    f.MojiX = x;
    f.MojiY = y;
    load_text(f, r);
    if (blank) f.MojiIro = f.HaikeiIroL;
    f.MojiKakudo = ToInt32(r.Kakudo + angle);
    JMojiPrintSub(f, f.picmain);
  }
}

}  // namespace

void IdouKaitenStock(Form1& f, double cx, double cy, double dx, double dy, double angle) {
  if (f.IdouMode == IdouMode::MoveRotate && f.MoveONFlag == 1) UgokuZukeiToroku(f);

  const std::int32_t moji_upper = f.MojiKazu;
  for (std::int32_t i = 1; i <= moji_upper; ++i) {
    if (f.JMojiTable[i].Joutai != kJoutaiSelected) continue;
    const JMojiRecord r = f.JMojiTable[i];
    double x = r.X, y = r.Y;
    transform_point(f, cx, cy, dx, dy, angle, x, y);
    f.MojiX = x;
    f.MojiY = y;
    load_text(f, r);
    f.MojiKakudo = ToInt32(r.Kakudo + angle);
    JMojiStock(f, f.MojiKakudo, x, y, r.Takasa, r.Text);
  }

  const std::int32_t sen_upper = f.SenSaigo;
  for (std::int32_t i = 1; i <= sen_upper; ++i) {
    if (f.SenJoutai[i] != kJoutaiSelected) continue;
    double x1 = f.SenX1[i], y1 = f.SenY1[i], x2 = f.SenX2[i], y2 = f.SenY2[i];
    transform_point(f, cx, cy, dx, dy, angle, x1, y1);
    transform_point(f, cx, cy, dx, dy, angle, x2, y2);
    f.PenX1 = x1;
    f.PenY1 = y1;
    f.PenX2 = x2;
    f.PenY2 = y2;
    SenKakudoSeppen(f, x1, y1, x2, y2);
    f.MugenSenFlag = f.SenMugen[i];
    const std::int32_t colour = f.SenIro[i];
    const std::uint8_t type = f.SenSenshu[i];
    f.PenIro = colour;
    f.PenSenshu = type;
    const std::int32_t was = f.SenKazu;
    SenStock(f);
    if (f.SenKazu > was) {
      f.SenIro[f.StockNo] = colour;
      f.SenSenshu[f.StockNo] = type;
    }
  }

  const std::int32_t en_upper = f.EnSaigo;
  for (std::int32_t i = 1; i <= en_upper; ++i) {
    if (f.EnJoutai[i] != kJoutaiSelected) continue;
    double x = f.EnCX[i], y = f.EnCY[i];
    transform_point(f, cx, cy, dx, dy, angle, x, y);
    double s = f.EnKaishiKaku[i], e = f.EnShuuryouKaku[i];
    const double z = f.EnZentaiKaku[i];
    if (!(s == 0 && e == 360)) {
      s += angle;
      e += angle;
    }
    const std::int32_t colour = f.EnIro[i];
    const std::uint8_t type = f.EnSenshu[i];
    f.PenCX = x;
    f.PenCY = y;
    f.PenR = f.EnR[i];
    f.PenKaishiKaku = s;
    f.PenShuuryouKaku = e;
    f.PenZentaiKaku = z == 0 ? 0 : z + angle;  // a cut full circle keeps its seam on the copy
    f.PenIro = colour;
    f.PenSenshu = type;
    const std::int32_t was = f.EnKazu;
    EnStock(f);
    if (f.EnKazu > was) {
      f.EnIro[f.StockNo] = colour;
      f.EnSenshu[f.StockNo] = type;
    }
  }

  const std::int32_t ten_upper = f.TenSaigo;
  for (std::int32_t i = 1; i <= ten_upper; ++i) {
    if (f.TenJoutai[i] != kJoutaiSelected) continue;
    double x = f.TenX[i], y = f.TenY[i];
    transform_point(f, cx, cy, dx, dy, angle, x, y);
    f.PenCX = x;
    f.PenCY = y;
    f.PenIro = static_cast<std::int32_t>(f.TenIro[i]);
    TenStock(f);
  }

  if (f.Groop2000Mode == Groop2000Mode::None) return;
  GroopSentakList(f);
  Groopkk2000(f);
  const std::int32_t base = f.Groopkk;
  for (std::int32_t t = 0; t <= f.GroopSentakKazu; ++t) {
    const std::int32_t code = f.GroopSentakHyou[t];
    if (code == 0) continue;
    const std::int32_t kk = base + t;
    const std::int32_t su = f.SenSaigo;
    for (std::int32_t i = 1; i <= su; ++i) {
      if (f.SenJoutai[i] != code) continue;
      double x1 = f.SenX1[i], y1 = f.SenY1[i], x2 = f.SenX2[i], y2 = f.SenY2[i];
      transform_point(f, cx, cy, dx, dy, angle, x1, y1);
      transform_point(f, cx, cy, dx, dy, angle, x2, y2);
      GroopSenStock(f, x1, y1, x2, y2, f.SenIro[i], f.SenSenshu[i], f.SenMugen[i], kk);
    }
    const std::int32_t eu = f.EnSaigo;
    for (std::int32_t i = 1; i <= eu; ++i) {
      if (f.EnJoutai[i] != code) continue;
      double x = f.EnCX[i], y = f.EnCY[i];
      transform_point(f, cx, cy, dx, dy, angle, x, y);
      double s = f.EnKaishiKaku[i], e = f.EnShuuryouKaku[i];
      if (!(s == 0 && e == 360)) {
        s += angle;
        e += angle;
      }
      GroopEnStock(f, x, y, f.EnR[i], s, e, f.EnZentaiKaku[i], f.EnSenshu[i], f.EnIro[i], kk);
    }
    const std::int32_t tu = f.TenSaigo;
    for (std::int32_t i = 1; i <= tu; ++i) {
      if (f.TenJoutai[i] != code) continue;
      double x = f.TenX[i], y = f.TenY[i];
      transform_point(f, cx, cy, dx, dy, angle, x, y);
      GroopTenStock(f, x, y, f.TenIro[i], kk);
    }
    const std::int32_t mu = f.MojiKazu;
    for (std::int32_t i = 1; i <= mu; ++i) {
      if (f.JMojiTable[i].Joutai != code) continue;
      const JMojiRecord r = f.JMojiTable[i];
      double x = r.X, y = r.Y;
      transform_point(f, cx, cy, dx, dy, angle, x, y);
      load_text(f, r);
      f.MojiX = x;
      f.MojiY = y;
      f.MojiKakudo = ToInt32(r.Kakudo + angle);
      GroopJMojiStock(f, f.MojiKakudo, x, y, r.Takasa, r.Text, kk);
    }
  }
}

void SentakIdouPrint(Form1& f, double cx, double cy, double dx, double dy, double angle) {
  if (f.picmain != nullptr) f.picmain->SetDrawMode(kDrawModeNotMergePen);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (selected_or_group_member(f.SenJoutai[i])) IdouKaitenSen(f, i, angle, 0);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (selected_or_group_member(f.EnJoutai[i])) IdouKaitenEn(f, i, angle, 0);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (!selected_or_group_member(f.TenJoutai[i])) continue;
    double x = f.TenX[i], y = f.TenY[i];
    transform_point(f, cx, cy, dx, dy, angle, x, y);
    TenPrint(f, x, y, 0);
  }
  if (f.picmain != nullptr) f.picmain->SetDrawMode(kDrawModeCopyPen);
}

void IdouKaitenSen(Form1& f, std::int32_t i, double angle, std::int32_t colour) {
  double x1 = f.SenX1[i], y1 = f.SenY1[i], x2 = f.SenX2[i], y2 = f.SenY2[i];
  transform_point(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, angle, x1, y1);
  transform_point(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, angle, x2, y2);
  if (f.SaiseiStockFlag == -1) {
    f.PenX1 = x1;
    f.PenY1 = y1;
    f.PenX2 = x2;
    f.PenY2 = y2;
    f.PenIro = colour;
    SenStock(f);
    return;
  }
  // The clipping runs along the turned line, so its direction is the turned one.
  SenClipPrint(f, x1, y1, x2, y2, colour, 0, (f.SenKakudoArr[i] + angle) / 180 * kPi);
}

void IdouKaitenEn(Form1& f, std::int32_t i, double angle, std::int32_t colour) {
  double x = f.EnCX[i], y = f.EnCY[i];
  transform_point(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, angle, x, y);
  double s = f.EnKaishiKaku[i], e = f.EnShuuryouKaku[i];
  if (!(s == 0 && e == 360)) {
    s += angle;
    e += angle;
  }
  s = reduce_angle(s);
  e = reduce_angle(e);
  if (s < 0) s += 360;
  if (e <= 0) e += 360;
  if (s > e - 1e-6 && s < e + 1e-6) {
    s = 0;
    e = 360;
  }
  double r = f.EnR[i];
  if (f.SaiseiStockFlag == -1) {
    f.PenCX = x;
    f.PenCY = y;
    f.PenR = r;
    f.PenKaishiKaku = s;
    f.PenShuuryouKaku = e;
    f.PenIro = colour;
    EnStock(f);
    return;
  }
  EnkoPrint(f, x, y, r, colour, s, e, 0);
}

void IdouKaitenMojiPrint(Form1& f, double cx, double cy, double dx, double dy, double angle) {
  text_preview(f, cx, cy, dx, dy, angle, false);
}

void IdouKaitenMojiWhite(Form1& f, double cx, double cy, double dx, double dy, double angle) {
  text_preview(f, cx, cy, dx, dy, angle, true);
}

void ZenSentak(Form1& f) {
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    const std::int32_t s = f.TenJoutai[i];
    if (s == kJoutaiPlain) f.TenJoutai[i] = kJoutaiSelected;
    else if (s > kSunpouCodeBase && s <= kSunpouCodeLast) Sunpou2Stock(f, s, 0, 0, 0);
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kJoutaiPlain) f.SenJoutai[i] = kJoutaiSelected;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == kJoutaiPlain) f.EnJoutai[i] = kJoutaiSelected;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai == kJoutaiPlain) f.JMojiTable[i].Joutai = kJoutaiSelected;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (!IsGroopCode(f.TenJoutai[i])) continue;
    f.TenJoutai[i] = static_cast<std::int16_t>(f.TenJoutai[i] + kGroopSelectedBase);
    f.Groop2000Mode = Groop2000Mode::Shown;
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (!IsGroopCode(f.SenJoutai[i])) continue;
    f.SenJoutai[i] += kGroopSelectedBase;
    f.Groop2000Mode = Groop2000Mode::Shown;
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (!IsGroopCode(f.EnJoutai[i])) continue;
    f.EnJoutai[i] += kGroopSelectedBase;
    f.Groop2000Mode = Groop2000Mode::Shown;
  }
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (IsGroopCode(f.JMojiTable[i].Joutai)) f.JMojiTable[i].Joutai = kJoutaiSelected;
}

}  // namespace vn
