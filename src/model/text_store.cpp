#include "app/form1.h"
#include "base/color.h"
#include "base/cp932.h"
#include "model/pending.h"
#include "model/primitives.h"
#include "model/stores.h"

namespace vn {

void JMojiStock(Form1& f, std::int32_t angle, double x, double y, double height,
                const std::string& text) {
  if (text.find_first_not_of(' ') == std::string::npos) return;
  if (f.MojiIro == kWhite && f.HaikeiIro == kWhite) f.MojiIro = kBlack;

  ++f.JMojiKazu;
  redim_texts(f, f.JMojiKazu);
  f.MojiKazu = f.JMojiKazu;
  const std::int32_t i = f.JMojiKazu;
  f.StockNo = i;
  ++f.HenkouKaunta;  // the drawing changed since it was last saved
  JMojiRecord& r = f.JMojiTable[i];
  r.Joutai = 3;
  r.Takasa = height;
  r.X = x;
  r.Y = y;
  r.Text = text;
  r.Kakudo = angle % 360;
  r.HabaHi = f.MojiHabaHi;
  r.Font = f.MojiFont;
  r.Iro = f.MojiIro;

  f.Moji3Flag = 1;
  ShowTextOrigin(f, x, y);
  JMojiPrintSub(f, f.picmain);
}

int MojiByteSu(std::string_view text) { return Cp932ByteLength(text); }

}  // namespace vn
