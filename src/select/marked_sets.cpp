#include "select/marked_sets.h"

#include "state/form1.h"
#include "base/numeric.h"
#include "interaction/value_focus.h"
#include "model/colors.h"
#include "model/primitives.h"
#include "model/redraw_mark_sets.h"
#include "platform/controls.h"
#include "select/point_markers.h"
#include "select/solid_sets.h"
#include "state/state_codes.h"

namespace vn {

namespace {

void point_print(Form1& f, std::int32_t i, std::int32_t colour) {
  f.PenCX = f.TenX[i];
  f.PenCY = f.TenY[i];
  f.PenIro = colour;
  TenPrint(f, f.PenCX, f.PenCY, f.PenIro);
}

std::int32_t point_colour(const Form1& f, std::int32_t i) {
  return static_cast<std::int32_t>(f.TenIro[i]);
}

// A circle or arc in the background colour drawn solid, so that a dashed one is wholly covered.
void circle_blank_solid(Form1& f, std::int32_t i) {
  f.PenCX = f.EnCX[i];
  f.PenCY = f.EnCY[i];
  f.PenR = f.EnR[i];
  f.PenKaishiKaku = f.EnKaishiKaku[i];
  f.PenShuuryouKaku = f.EnShuuryouKaku[i];
  f.EnkoSenshu = 0;
  EnkoPrint(f, f.PenCX, f.PenCY, f.PenR, f.HaikeiIroL, f.PenKaishiKaku, f.PenShuuryouKaku, 0);
}

bool copy_transform(const Form1& f) {
  return f.IdouMode == IdouMode::Copy || f.IdouMode == IdouMode::RotateCopy;
}

void set_text(TextBox* box, const std::string& s) {
  if (box != nullptr) box->SetText(s);
}

}  // namespace

// ---- settles

void En3Kakutei(Form1& f) {
  for (f.StockNo = 1; f.StockNo <= f.EnSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.EnJoutai[i] != kJoutaiNew) continue;
    if (f.En3Flag == 1) {
      f.EnJoutai[i] = kJoutaiPlain;
      f.EnWhiteFlag[i] = 0;
      EnPrint(f, i, f.EnIro[i]);
    } else if (f.En3Flag == 2) {
      f.EnJoutai[i] = kJoutaiErased;
    }
  }
  f.En3Flag = 0;
}

void Ten3Kakutei(Form1& f) {
  for (f.StockNo = 1; f.StockNo <= f.TenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.TenJoutai[i] != kJoutaiNew) continue;
    if (f.Ten3Flag == 1) {
      f.TenJoutai[i] = kJoutaiPlain;
      point_print(f, i, point_colour(f, i));
    } else if (f.Ten3Flag == 2) {
      f.TenJoutai[i] = kJoutaiErased;
    }
  }
  f.Ten3Flag = 0;
}

void Moji3Kakutei(Form1& f) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    JMojiRecord& m = f.JMojiTable[i];
    if (m.Joutai != kJoutaiNew) continue;
    if (f.Moji3Flag == 1) m.Joutai = kJoutaiPlain;
    else if (f.Moji3Flag == 2) m.Joutai = kJoutaiErased;
  }
  f.Moji3Flag = 0;
}

void Sen2Kakutei(Form1& f) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kJoutaiSelected) continue;
    if (f.Sen2Flag == 1) {
      f.SenJoutai[i] = kJoutaiPlain;
      SenPrint(f, i, f.SenIro[i]);
    } else if (f.Sen2Flag == 2) {
      f.SenJoutai[i] = kJoutaiErased;
    }
  }
  f.Sen2Flag = 0;
}

void En2Kakutei(Form1& f) {
  for (f.StockNo = 1; f.StockNo <= f.EnSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.EnJoutai[i] != kJoutaiSelected) continue;
    if (f.En2Flag == 1) {
      f.EnJoutai[i] = kJoutaiPlain;
      EnPrint(f, i, f.EnIro[i]);
    } else if (f.En2Flag == 2) {
      f.EnJoutai[i] = kJoutaiErased;
    }
  }
  f.En2Flag = 0;
}

void Ten2Kakutei(Form1& f) {
  for (f.StockNo = 1; f.StockNo <= f.TenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.TenJoutai[i] != kJoutaiSelected) continue;
    if (f.Ten2Flag == 1) {
      f.TenJoutai[i] = kJoutaiPlain;
      point_print(f, i, point_colour(f, i));
    } else if (f.Ten2Flag == 2) {
      f.TenJoutai[i] = kJoutaiErased;
    }
  }
  f.Ten2Flag = 0;
}

void Moji2Kakutei(Form1& f) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    JMojiRecord& m = f.JMojiTable[i];
    if (m.Joutai != kJoutaiSelected) continue;
    if (f.Moji2Flag == 1) {
      m.Joutai = kJoutaiPlain;
      JMojiPrint(f, i, m.Iro);
    } else if (f.Moji2Flag == 2) {
      m.Joutai = kJoutaiErased;
    }
  }
  f.Moji2Flag = 0;
}

void Joutai3Kakutei(Form1& f) {
  Ten3Kakutei(f);
  En3Kakutei(f);
  Sen3Kakutei(f);
  Groop3000Kakutei(f);
  Moji3Kakutei(f);
}

void Joutai2Kakutei(Form1& f) {
  Ten2Kakutei(f);
  En2Kakutei(f);
  Sen2Kakutei(f);
  Moji2Kakutei(f);
  Groop2000Kakutei(f);
}

// ---- blank

void Sen3White(Form1& f) {
  f.Sen3Flag = 2;
  const bool erase = copy_transform(f);
  for (f.StockNo = 1; f.StockNo <= f.SenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    const std::int32_t s = f.SenJoutai[i];
    if (s == kJoutaiNew || (erase && s == kJoutaiSelected)) {
      SenPrint(f, i, f.HaikeiIroL);
      f.SenWhiteFlag[i] = 1;
      if (erase) {
        f.SenJoutai[i] = kJoutaiErased;
        f.Sen3Flag = 0;
      }
    }
  }
}

void En3White(Form1& f) {
  f.En3Flag = 2;
  const bool erase = copy_transform(f);
  for (f.StockNo = 1; f.StockNo <= f.EnSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    const std::int32_t s = f.EnJoutai[i];
    if (s == kJoutaiNew || (erase && s == kJoutaiSelected)) {
      circle_blank_solid(f, i);
      f.EnWhiteFlag[i] = 1;
      if (erase) {
        f.EnJoutai[i] = kJoutaiErased;
        f.En3Flag = 0;
      }
    }
  }
}

void Ten3White(Form1& f) {
  f.Ten3Flag = 2;
  const bool erase = copy_transform(f);
  for (f.StockNo = 1; f.StockNo <= f.TenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    const std::int32_t s = f.TenJoutai[i];
    if (s == kJoutaiNew || (erase && s == kJoutaiSelected)) {
      point_print(f, i, f.HaikeiIroL);
      if (erase) {
        f.TenJoutai[i] = kJoutaiErased;
        f.Ten3Flag = 0;
      }
    }
  }
}

void Moji3White(Form1& f) {
  f.Moji3Flag = 2;
  const bool erase = copy_transform(f);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    const std::int32_t s = f.JMojiTable[i].Joutai;
    if (erase) {
      if (s == kJoutaiNew || s == kJoutaiSelected) {
        JMojiPrint(f, i, f.HaikeiIroL);
        f.JMojiTable[i].Joutai = kJoutaiErased;
        f.Moji3Flag = 0;
      }
      continue;
    }
    if (s != kJoutaiNew) continue;
    JMojiPrint(f, i, f.HaikeiIroL);
    if (f.GouseiMode == GouseiMode::Compose || f.HaikanMode) f.JMojiTable[i].Joutai = kJoutaiErased;
    set_text(f.Textx3, FormatGeneral(f.MojiX));
    set_text(f.Texty3, FormatGeneral(f.MojiY));
    BatuTenClear(f);
  }
}

void Sen2White(Form1& f) {
  f.Sen2Flag = 0;
  for (f.StockNo = 1; f.StockNo <= f.SenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.SenJoutai[i] != kJoutaiSelected) continue;
    SenPrint(f, i, f.HaikeiIroL);
    f.SenWhiteFlag[i] = 1;
    f.Sen2Flag = 2;
  }
}

void En2White(Form1& f) {
  f.En2Flag = 0;
  for (f.StockNo = 1; f.StockNo <= f.EnSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.EnJoutai[i] != kJoutaiSelected) continue;
    circle_blank_solid(f, i);
    f.EnWhiteFlag[i] = 1;
    f.En2Flag = 2;
  }
}

void Ten2White(Form1& f) {
  f.Ten2Flag = 0;
  for (f.StockNo = 1; f.StockNo <= f.TenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.TenJoutai[i] != kJoutaiSelected) continue;
    point_print(f, i, f.HaikeiIroL);
    f.Ten2Flag = 2;
  }
}

void Moji2White(Form1& f) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai != kJoutaiSelected) continue;
    JMojiPrint(f, i, f.HaikeiIroL);
    f.Moji2Flag = 2;
  }
}

// ---- show

void Sen3Print(Form1& f) {
  for (f.StockNo = 1; f.StockNo <= f.SenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.SenJoutai[i] != kJoutaiNew) continue;
    f.SenWhiteFlag[i] = 0;
    SenPrint(f, i, f.SenIro[i]);
    f.Sen3Flag = 1;
  }
}

void En3Print(Form1& f) {
  for (f.StockNo = 1; f.StockNo <= f.EnSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.EnJoutai[i] != kJoutaiNew) continue;
    f.EnWhiteFlag[i] = 0;
    EnPrint(f, i, f.EnIro[i]);
    f.En3Flag = 1;
  }
}

void Ten3Print(Form1& f) {
  for (f.StockNo = 1; f.StockNo <= f.TenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.TenJoutai[i] != kJoutaiNew) continue;
    point_print(f, i, point_colour(f, i));
    f.Ten3Flag = 1;
  }
}

void Moji3Print(Form1& f) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai != kJoutaiNew) continue;
    JMojiPrint(f, i, f.JMojiTable[i].Iro);
    f.Moji3Flag = 1;
  }
}

void Sen2Print(Form1& f) {
  f.Sen2Flag = 0;
  for (f.StockNo = 1; f.StockNo <= f.SenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.SenJoutai[i] != kJoutaiSelected) continue;
    f.SenWhiteFlag[i] = 0;
    SenPrint(f, i, kSentakIro);
    f.Sen2Flag = 1;
  }
}

void En2Print(Form1& f) {
  f.En2Flag = 0;
  for (f.StockNo = 1; f.StockNo <= f.EnSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.EnJoutai[i] != kJoutaiSelected) continue;
    f.EnWhiteFlag[i] = 0;
    EnPrint(f, i, kSentakIro);
    f.En2Flag = 1;
  }
}

void Ten2Print(Form1& f) {
  f.Ten2Flag = 0;
  for (f.StockNo = 1; f.StockNo <= f.TenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.TenJoutai[i] != kJoutaiSelected) continue;
    point_print(f, i, 0xFFFFFF);
    f.Ten2Flag = 1;
  }
}

void Moji2Print(Form1& f) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai != kJoutaiSelected) continue;
    JMojiPrint(f, i, kSentakIro);
    f.Moji2Flag = 1;
  }
}

// ---- toggles

void Sen3Kirikae(Form1& f) {
  if (f.Sen3Flag == 1) {
    f.Sen3Flag = 0;
    Sen3White(f);
  } else if (f.Sen3Flag == 2) {
    f.Sen3Flag = 0;
    Sen3Print(f);
  }
}

void Sen2Kirikae(Form1& f) {
  if (f.Sen2Flag == 1) Sen2White(f);
  else if (f.Sen2Flag == 2) Sen2Print(f);
}

void En3Kirikae(Form1& f) {
  if (f.En3Flag == 0) return;
  if (f.En3Flag == 1) En3White(f);
  else En3Print(f);
}
void Ten3Kirikae(Form1& f) {
  if (f.Ten3Flag == 0) return;
  if (f.Ten3Flag == 1) Ten3White(f);
  else Ten3Print(f);
}
void Moji3Kirikae(Form1& f) {
  if (f.Moji3Flag == 0) return;
  if (f.Moji3Flag == 1) Moji3White(f);
  else Moji3Print(f);
}
void En2Kirikae(Form1& f) {
  if (f.En2Flag == 0) return;
  if (f.En2Flag == 1) En2White(f);
  else En2Print(f);
}
void Ten2Kirikae(Form1& f) {
  if (f.Ten2Flag == 0) return;
  if (f.Ten2Flag == 1) Ten2White(f);
  else Ten2Print(f);
}
void Moji2Kirikae(Form1& f) {
  if (f.Moji2Flag == 0) return;
  if (f.Moji2Flag == 1) Moji2White(f);
  else Moji2Print(f);
}

// ---- erase at once

void Sen3Kesu(Form1& f) {
  for (f.StockNo = 1; f.StockNo <= f.SenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.SenJoutai[i] != kJoutaiNew) continue;
    f.SenJoutai[i] = kJoutaiErased;
    SenPrint(f, i, f.HaikeiIroL);
    f.Sen3Flag = 0;
  }
}

void En3Kesu(Form1& f) {
  for (f.StockNo = 1; f.StockNo <= f.EnSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.EnJoutai[i] != kJoutaiNew) continue;
    f.EnJoutai[i] = kJoutaiErased;
    circle_blank_solid(f, i);
    f.En3Flag = 0;
  }
}

void Ten3Kesu(Form1& f) {
  for (f.StockNo = 1; f.StockNo <= f.TenSaigo; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (f.TenJoutai[i] != kJoutaiNew) continue;
    f.TenJoutai[i] = kJoutaiErased;
    point_print(f, i, f.HaikeiIroL);
    f.Ten3Flag = 0;
  }
}

// ---- pick finishers

void Joutai3White(Form1& f) {
  f.Ten3Flag = 1;
  f.En3Flag = 1;
  f.Sen3Flag = 1;
  Ten3Kirikae(f);
  En3Kirikae(f);
  Sen3Kirikae(f);
  f.Groop3000Mode = Groop3000Mode::Shown;
  Groop3000Kirikae(f);
  f.Moji3Flag = 1;
  Moji3Kirikae(f);
  Senstock3D200(f);
  f.Sunpou2Hyouji = 1;
  f.Up.Sunpou2Kirikae(f);
}

void Joutai3Sentak(Form1& f, std::uint8_t a) {
  if (f.KesuMode == KesuMode::Erase) {
    Joutai3White(f);
    return;
  }
  auto pending_group = [](std::int32_t s) { return IsGroopNewCode(s); };
  if (f.GroopMode == GroopMode::Ungroup) {
    auto done = [&] { set_text(f.Text1, "解除しました"); };
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
      if (pending_group(f.TenJoutai[i])) f.TenJoutai[i] = a, done();
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (pending_group(f.SenJoutai[i])) f.SenJoutai[i] = a, done();
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (pending_group(f.EnJoutai[i])) f.EnJoutai[i] = a, done();
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
      const std::int32_t s = f.JMojiTable[i].Joutai;
      if (s == kJoutaiNew || pending_group(s)) f.JMojiTable[i].Joutai = a, done();
    }
    return;
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kJoutaiNew || pending_group(f.SenJoutai[i])) SenPrint(f, i, kSentakIro);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == kJoutaiNew || pending_group(f.EnJoutai[i])) EnPrint(f, i, kSentakIro);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == kJoutaiNew || pending_group(f.TenJoutai[i]))
      point_print(f, i, kSentakIro);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    const std::int32_t s = f.JMojiTable[i].Joutai;
    if (s == kJoutaiNew || pending_group(s)) JMojiPrint(f, i, kSentakIro);
  }
  set_text(f.Text1, "決定は右マウスクリック");
}

void Joutai2SentakIro(Form1& f) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kJoutaiSelected) SenPrint(f, i, kSentakIro), f.Sen2Flag = 1;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == kJoutaiSelected) EnPrint(f, i, kSentakIro), f.En2Flag = 1;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == kJoutaiSelected) point_print(f, i, kSentakIro), f.Ten2Flag = 1;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai == kJoutaiSelected) JMojiPrint(f, i, kSentakIro), f.Moji2Flag = 1;
  auto sel_group = [](std::int32_t s) { return IsGroopSelectedCode(s); };
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (sel_group(f.SenJoutai[i]))
      SenPrint(f, i, kSentakIro), f.Groop2000Mode = Groop2000Mode::Shown;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (sel_group(f.EnJoutai[i])) EnPrint(f, i, kSentakIro), f.Groop2000Mode = Groop2000Mode::Shown;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (sel_group(f.TenJoutai[i]))
      point_print(f, i, kSentakIro), f.Groop2000Mode = Groop2000Mode::Shown;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (sel_group(f.JMojiTable[i].Joutai)) JMojiPrint(f, i, kSentakIro);
  if (f.MoveONFlag != 0) {
    if (f.Groopkk < 10) set_text(f.Text1, "グループ図形をクリックせよ");
    set_text(f.Texty, std::to_string(f.Groopkk));
  }
}

void YMinusJoutaiSet(Form1& f, std::int32_t a, std::int32_t b) {
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == a && f.TenY[i] < 0) f.TenJoutai[i] = static_cast<std::int16_t>(b);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == a && f.SenY1[i] < 0) f.SenJoutai[i] = b;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == a && f.EnSY[i] < 0) f.EnJoutai[i] = b;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai == a && f.JMojiTable[i].Y < 0)
      f.JMojiTable[i].Joutai = static_cast<std::int16_t>(b);
}

// ---- pick lists on the canvas

void SenSentakIroPrint(Form1& f, std::int32_t n) { SenPrint(f, n, kSentakIro); }

void SenWhite(Form1& f) {
  SenPrint(f, f.GenzaiSen, f.HaikeiIroL);
  f.SenWhiteFlag[f.GenzaiSen] = 1;
}

void SenhozonWhite(Form1& f) {
  for (std::int32_t k = 0; k <= f.SenhozonKazu; ++k) {
    if (f.Senhozon[k] == 0) continue;
    f.GenzaiSen = f.Senhozon[k];
    SenWhite(f);
  }
}

void SenhozonSentakIro(Form1& f) {
  for (std::int32_t k = 0; k <= f.SenhozonKazu - 1; ++k) {
    const std::int32_t n = f.Senhozon[k];
    if (n < 1 || n > 4999) continue;
    f.GenzaiSen = n;
    f.SenWhiteFlag[n] = 0;
    SenPrint(f, n, kSentakIro);
  }
}

void Senhozon2SentakIro(Form1& f) {
  for (f.StockNo = 0; f.StockNo <= f.Senhozon2Kazu; ++f.StockNo) {
    const std::int32_t n = f.Senhozon2[f.StockNo];
    if (n == 0) continue;
    f.SenWhiteFlag[n] = 0;
    SenPrint(f, n, kSentakIro);
  }
}

void EnWhite(Form1& f) {
  EnPrint(f, f.GenzaiEn, f.HaikeiIroL);
  f.EnWhiteFlag[f.GenzaiEn] = 1;
}

void EnhozonWhite(Form1& f) {
  for (std::int32_t k = 0; k <= f.EnhozonKazu; ++k) {
    if (f.Enhozon[k] == 0) continue;
    f.GenzaiEn = f.Enhozon[k];
    EnWhite(f);
  }
}

void EnhozonSentakIro(Form1& f) {
  for (std::int32_t k = 0; k <= f.EnhozonKazu - 1; ++k) {
    const std::int32_t n = f.Enhozon[k];
    if (n == 0) continue;
    f.GenzaiEn = n;
    f.EnWhiteFlag[n] = 0;
    EnPrint(f, n, kSentakIro);
  }
}

void Enhozon2SentakIro(Form1& f) {
  for (std::int32_t k = 0; k <= f.Enhozon2Kazu; ++k) {
    const std::int32_t n = f.Enhozon2[k];
    if (n == 0) continue;
    EnPrint(f, n, kSentakIro);
    f.EnWhiteFlag[n] = 0;
  }
}

void EnSentakIroPrint(Form1& f, std::int32_t n) {
  EnPrint(f, n, kSentakIro);
  f.EnWhiteFlag[n] = 0;
  if (f.ZukeiShurui == ZukeiShurui::Line) TextxSet(f);
}

void EnSentakIroPrint(Form1& f) { EnSentakIroPrint(f, f.EnKouho[0]); }

void GroopPrint(Form1& f, std::int32_t g) {
  if (g < 10) return;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == g) EnPrint(f, i, f.EnIro[i]);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == g) point_print(f, i, point_colour(f, i));
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == g) SenPrint(f, i, f.SenIro[i]);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai == g) JMojiPrint(f, i, f.JMojiTable[i].Iro);
}

void toggle_selected_sets(Form1& f) {
  if (f.Ten2Flag != 0) Ten2Kirikae(f);
  if (f.En2Flag != 0) En2Kirikae(f);
  if (f.Sen2Flag != 0) Sen2Kirikae(f);
  if (f.Groop2000Mode != Groop2000Mode::None) Groop2000Kirikae(f);
  if (f.Moji2Flag != 0) Moji2Kirikae(f);
}

}  // namespace vn
