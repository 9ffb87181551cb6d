#include "model/redraw_mark_sets.h"

#include "state/form1.h"
#include "base/numeric.h"
#include "model/colors.h"
#include "model/primitives.h"
#include "state/colours.h"
#include "state/state_codes.h"

namespace vn {

namespace {

bool in3000(std::int32_t s) { return IsGroopNewCode(s); }
bool in2000(std::int32_t s) { return IsGroopSelectedCode(s); }

void point_print(Form1& f, std::int32_t i, std::int32_t colour) {
  f.PenCX = f.TenX[i];
  f.PenCY = f.TenY[i];
  f.PenIro = colour;
  TenPrint(f, f.PenCX, f.PenCY, f.PenIro);
}

std::int32_t point_colour(const Form1& f, std::int32_t i) {
  return static_cast<std::int32_t>(f.TenIro[i]);
}

void circle_solid(Form1& f, std::int32_t i, std::int32_t colour) {
  f.PenCX = f.EnCX[i];
  f.PenCY = f.EnCY[i];
  f.PenR = f.EnR[i];
  f.PenKaishiKaku = f.EnKaishiKaku[i];
  f.PenShuuryouKaku = f.EnShuuryouKaku[i];
  EnkoPrint(f, f.PenCX, f.PenCY, f.PenR, colour, f.PenKaishiKaku, f.PenShuuryouKaku, 0);
}

// Blanks every member whose state passes `member`; returns whether any was found.
template <class Pred>
bool blank_members(Form1& f, Pred member) {
  bool any = false;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (member(f.SenJoutai[i])) SenPrint(f, i, f.HaikeiIroL), f.SenWhiteFlag[i] = 1, any = true;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (member(f.TenJoutai[i])) point_print(f, i, f.HaikeiIroL), any = true;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (member(f.EnJoutai[i])) circle_solid(f, i, f.HaikeiIroL), f.EnWhiteFlag[i] = 1, any = true;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (member(f.JMojiTable[i].Joutai)) JMojiPrint(f, i, f.HaikeiIroL), any = true;
  return any;
}

// Shows every member in its own colour, or in `colour` when it is not -1.
template <class Pred>
bool show_members(Form1& f, Pred member, std::int32_t colour) {
  bool any = false;
  auto c = [&](std::int32_t own) { return colour == -1 ? own : colour; };
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (member(f.SenJoutai[i])) SenPrint(f, i, c(f.SenIro[i])), f.SenWhiteFlag[i] = 0, any = true;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (member(f.TenJoutai[i]))
      point_print(f, i, c(static_cast<std::int32_t>(f.TenIro[i]))), any = true;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (member(f.EnJoutai[i])) EnPrint(f, i, c(f.EnIro[i])), f.EnWhiteFlag[i] = 0, any = true;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (member(f.JMojiTable[i].Joutai)) JMojiPrint(f, i, c(f.JMojiTable[i].Iro)), any = true;
  return any;
}

}  // namespace

void Groop3000White(Form1& f) {
  blank_members(f, in3000);
  f.Groop3000Mode = Groop3000Mode::Blanked;
}

// Settles the marked members of one kind (2000 + g or 3000 + g): shown ones (mode 1) go back to
// their group g, blanked ones (mode 2) are erased; the last group met is redrawn.
static void settle_members(Form1& f, std::int16_t mode, bool (*in)(std::int32_t),
                           std::int32_t base) {
  const bool keep = mode == 1;
  const bool erase = mode == 2;
  f.Groopkk = 0;
  auto settle = [&](auto& column, std::int32_t last) {
    for (std::int32_t i = 1; i <= last; ++i) {
      const std::int32_t s = column[i];
      if (!in(s)) continue;
      if (keep) {
        f.Groopkk = s - base;
        column[i] = static_cast<std::remove_reference_t<decltype(column[i])>>(f.Groopkk);
      } else if (erase) {
        column[i] = 0;
      }
    }
  };
  settle(f.SenJoutai, f.SenSaigo);
  settle(f.EnJoutai, f.EnSaigo);
  settle(f.TenJoutai, f.TenSaigo);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    std::int16_t& s = f.JMojiTable[i].Joutai;
    if (!in(s)) continue;
    if (keep) s = static_cast<std::int16_t>(s - base);
    else if (erase) s = kJoutaiErased;
  }
  GroopPrint(f, f.Groopkk);
}

void Groop3000Print(Form1& f) {
  if (show_members(f, in3000, -1)) f.Groop3000Mode = Groop3000Mode::Shown;
}

void Groop3000Kirikae(Form1& f) {
  if (f.Groop3000Mode == Groop3000Mode::Shown) Groop3000White(f);
  else if (f.Groop3000Mode == Groop3000Mode::Blanked) Groop3000Print(f);
}

void Groop3000Kakutei(Form1& f) {
  if (f.Groop3000Mode == Groop3000Mode::None) return;
  settle_members(f, f.Groop3000Mode, in3000, kGroopNewBase);
  f.Groop3000Mode = Groop3000Mode::None;
}

void Groop2000White(Form1& f) {
  if (blank_members(f, in2000)) f.Groop2000Mode = Groop2000Mode::Blanked;
}

void Groop2000Print(Form1& f) {
  if (show_members(f, in2000, kSentakIro)) f.Groop2000Mode = Groop2000Mode::Shown;
}

void Groop2000Kirikae(Form1& f) {
  if (f.Groop2000Mode == Groop2000Mode::Shown) Groop2000White(f);
  else if (f.Groop2000Mode == Groop2000Mode::Blanked) Groop2000Print(f);
}

void Groop2000Kakutei(Form1& f) {
  if (f.Groop2000Mode == Groop2000Mode::None) return;
  settle_members(f, f.Groop2000Mode, in2000, kGroopSelectedBase);
  f.Groop2000Mode = Groop2000Mode::None;
}

void Sen3Kakutei(Form1& f) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kJoutaiNew) continue;
    if (f.Sen3Flag == 1) {
      SenPrint(f, i, f.SenIro[i]);
      f.SenJoutai[i] = kJoutaiPlain;
      f.SenWhiteFlag[i] = 0;
    } else if (f.Sen3Flag == 2) {
      f.SenJoutai[i] = kJoutaiErased;
    }
  }
  f.Sen3Flag = 0;
}

void JoutaiZenKakutei(Form1& f) {
  if (f.Ten3Flag == 0) {
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
      if (f.TenJoutai[i] == kJoutaiNew)
        f.TenJoutai[i] = kJoutaiPlain, point_print(f, i, ToInt32(f.TenIro[i]));
      if (in3000(f.TenJoutai[i]))
        f.TenJoutai[i] = static_cast<std::int16_t>(f.TenJoutai[i] - kGroopNewBase),
        point_print(f, i, ToInt32(f.TenIro[i]));
    }
  }
  if (f.Sen3Flag == 0) {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] == kJoutaiNew) f.SenJoutai[i] = kJoutaiPlain, SenPrint(f, i, f.SenIro[i]);
      if (in3000(f.SenJoutai[i])) f.SenJoutai[i] -= kGroopNewBase, SenPrint(f, i, f.SenIro[i]);
    }
  }
  if (f.En3Flag == 0) {
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      if (f.EnJoutai[i] == kJoutaiNew) f.EnJoutai[i] = kJoutaiPlain, EnPrint(f, i, f.EnIro[i]);
      if (in3000(f.EnJoutai[i])) f.EnJoutai[i] -= kGroopNewBase, EnPrint(f, i, f.EnIro[i]);
    }
  }
  if (f.Moji3Flag == 0) {
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
      JMojiRecord& m = f.JMojiTable[i];
      if (m.Joutai == kJoutaiNew) m.Joutai = kJoutaiPlain, JMojiPrint(f, i, m.Iro);
      if (in3000(m.Joutai))
        m.Joutai = static_cast<std::int16_t>(m.Joutai - kGroopNewBase), JMojiPrint(f, i, m.Iro);
    }
  }
  if (f.Groop2000Mode == Groop2000Mode::None && f.Sen2Flag == 0 && f.En2Flag == 0 &&
      f.Ten2Flag == 0)
    Joutai2Modosu(f);
  auto drop_solids = [&](std::uint8_t state) {
    for (int n = 1; n <= 100; ++n) {
      Block3DRecord& b = f.Block3DTable[n];
      if (b.Joutai != state) continue;
      b.Joutai = 1;
      f.PenIro = b.Iro;
      f.EnkoSenshu = b.SenShu;
      f.Up.Block3DIroPrint(f, n, f.PenIro);
    }
  };
  if (f.Sentak3DHyoujiJoutai == 0) drop_solids(2);
  if (f.Shinki3DHyoujiJoutai == 0) drop_solids(3);
}

void Joutai2Modosu(Form1& f) {
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    std::int16_t& s = f.TenJoutai[i];
    if (s == kJoutaiSelected) s = kJoutaiPlain, point_print(f, i, ToInt32(f.TenIro[i]));
    else if (in2000(s))
      s = static_cast<std::int16_t>(s - kGroopSelectedBase),
      point_print(f, i, ToInt32(f.TenIro[i]));
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    std::int32_t& s = f.SenJoutai[i];
    if (s == kJoutaiSelected) s = kJoutaiPlain, SenPrint(f, i, f.SenIro[i]);
    else if (in2000(s)) s -= kGroopSelectedBase, SenPrint(f, i, f.SenIro[i]);
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    std::int32_t& s = f.EnJoutai[i];
    if (s == kJoutaiSelected) s = kJoutaiPlain, EnPrint(f, i, f.EnIro[i]);
    else if (in2000(s)) s -= kGroopSelectedBase, EnPrint(f, i, f.EnIro[i]);
  }
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    JMojiRecord& m = f.JMojiTable[i];
    if (m.Joutai == kJoutaiSelected) m.Joutai = kJoutaiPlain, JMojiPrint(f, i, m.Iro);
    else if (in2000(m.Joutai))
      m.Joutai = static_cast<std::int16_t>(m.Joutai - kGroopSelectedBase), JMojiPrint(f, i, m.Iro);
  }
}

void GroopBackPrint(Form1& f, std::uint8_t g) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != g) continue;
    f.PenIro = f.HaikeiIroL;
    f.SenPrintX1 = f.SenX1[i];
    f.SenPrintY1 = f.SenY1[i];
    f.SenPrintX2 = f.SenX2[i];
    f.SenPrintY2 = f.SenY2[i];
    f.SenPrintKakudo = f.SenKakudoArr[i] / 180 * kPi;
    SenClipPrint(f, f.SenPrintX1, f.SenPrintY1, f.SenPrintX2, f.SenPrintY2, f.HaikeiIroL, 0,
                 f.SenPrintKakudo);
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == g) point_print(f, i, f.HaikeiIroL);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == g) circle_solid(f, i, f.HaikeiIroL);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai == g) JMojiPrint(f, i, f.HaikeiIroL);
}

void Zukei5000Kesu(Form1& f, std::uint8_t n) {
  const std::int32_t code = kBlockCodeBase + n;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == code) f.SenJoutai[i] = kJoutaiErased;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == code) f.TenJoutai[i] = kJoutaiErased;
}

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

}  // namespace vn
